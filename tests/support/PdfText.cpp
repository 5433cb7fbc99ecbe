/*
 * Recovers text from a PDF by searching its bytes with regular expressions instead of parsing its
 * structure. For text runs, the file is cut into numbered objects, font names are tied to their
 * ToUnicode maps, and the glyph codes inside each BT ... ET block are then translated through the
 * map of the font in force. For the character set, only the maps themselves are read, straight
 * from the streams. The layout text comes from the external pdftotext program instead.
 */
#include "support/PdfText.h"

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <map>

namespace testkit {

namespace {

// The streams of a PDF, inflated where they are compressed.
QList<QByteArray> pdfStreams(const QByteArray& pdf)
{
    QList<QByteArray> streams;
    // The lookbehind keeps the tail of "endstream" from being taken as the start of another
    // stream.
    static const QRegularExpression start(QStringLiteral("(?<!end)stream\\r?\\n"));
    // Latin-1 gives one QChar per byte, so match offsets in this string are also valid byte
    // offsets in pdf.
    const QString latin = QString::fromLatin1(pdf);
    for (auto it = start.globalMatch(latin); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const qsizetype from = m.capturedEnd();
        const qsizetype to = pdf.indexOf("endstream", from);
        if (to < 0)
            break;
        const QByteArray data = pdf.mid(from, to - from);
        // qUncompress wants the expected length first; it grows its buffer when the guess is short.
        QByteArray framed("\x00\x10\x00\x00", 4);
        framed += data;
        const QByteArray inflated = qUncompress(framed);
        // qUncompress returns an empty array for data that isn't zlib, so an uncompressed stream
        // is kept as it stands.
        streams << (inflated.isEmpty() ? data : inflated);
    }
    return streams;
}

// Four hex digits make one UTF-16 unit, and the units are joined before decoding so that surrogate
// pairs combine: "D83DDE00" adds the single character U+1F600. Leftover digits short of four are
// ignored.
void addUtf16Hex(std::set<char32_t>& out, const QString& hex)
{
    std::u16string units;
    for (qsizetype i = 0; i + 4 <= hex.size(); i += 4)
        units.push_back(static_cast<char16_t>(hex.mid(i, 4).toUInt(nullptr, 16)));
    for (const char32_t c : QString::fromStdU16String(units).toUcs4())
        out.insert(c);
}

QByteArray inflated(const QByteArray& data)
{
    // The explicit length 4 is needed because the literal contains zero bytes, at which a plain C
    // string would end.
    QByteArray framed("\x00\x10\x00\x00", 4);
    framed += data;
    const QByteArray out = qUncompress(framed);
    return out.isEmpty() ? data : out;
}

// The objects of a PDF by number: the text from "N 0 obj" to "endobj".
std::map<int, QByteArray> pdfObjects(const QByteArray& pdf)
{
    // Keyed by object number, so a number met again keeps its later text, and iteration runs in
    // number order, whatever the order in the file.
    std::map<int, QByteArray> objects;
    static const QRegularExpression head(QStringLiteral("(?<![0-9])([0-9]+) 0 obj"));
    const QString latin = QString::fromLatin1(pdf);
    for (auto it = head.globalMatch(latin); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const qsizetype end = pdf.indexOf("endobj", m.capturedEnd());
        if (end > 0)
            objects[m.captured(1).toInt()] = pdf.mid(m.capturedEnd(), end - m.capturedEnd());
    }
    return objects;
}

// The data of an object's stream, inflated.
QByteArray streamOf(const QByteArray& object)
{
    static const QRegularExpression start(QStringLiteral("stream\\r?\\n"));
    const QRegularExpressionMatch m = start.match(QString::fromLatin1(object));
    if (!m.hasMatch())
        return {};
    const qsizetype to = object.indexOf("endstream", m.capturedEnd());
    const QByteArray data = object.mid(m.capturedEnd(), to - m.capturedEnd());
    // Only the part before the stream, the object's dictionary, is asked for the filter, so bytes
    // inside the data can't trigger inflating.
    return object.left(m.capturedStart()).contains("/FlateDecode") ? inflated(data) : data;
}

// Returns a string because one glyph code may stand for several characters, as a ligature does:
// "00660069" gives "fi".
QString utf16Hex(const QString& hex)
{
    std::u16string units;
    for (qsizetype i = 0; i + 4 <= hex.size(); i += 4)
        units.push_back(static_cast<char16_t>(hex.mid(i, 4).toUInt(nullptr, 16)));
    return QString::fromStdU16String(units);
}

// A ToUnicode map: the text of each glyph code.
std::map<uint, QString> toUnicodeMap(const QByteArray& cmapBytes)
{
    std::map<uint, QString> map;
    static const QRegularExpression hex(QStringLiteral("<([0-9A-Fa-f]+)>"));
    const QString cmap = QString::fromLatin1(cmapBytes);
    for (const QString& section : { QStringLiteral("bfchar"), QStringLiteral("bfrange") }) {
        qsizetype at = 0;
        while ((at = cmap.indexOf(QStringLiteral("begin") + section, at)) >= 0) {
            const qsizetype end = cmap.indexOf(QStringLiteral("end") + section, at);
            // Expects one mapping per line; the section's own opening line holds no hex value and
            // so adds nothing.
            for (const QString& line : cmap.mid(at, end - at).split(QLatin1Char('\n'))) {
                QStringList values;
                for (auto it = hex.globalMatch(line); it.hasNext();)
                    values << it.next().captured(1);
                if (section == u"bfchar" && values.size() == 2)
                    map[values[0].toUInt(nullptr, 16)] = utf16Hex(values[1]);
                if (section == u"bfrange" && values.size() >= 3) {
                    const uint lo = values[0].toUInt(nullptr, 16), hi = values[1].toUInt(nullptr, 16);
                    for (uint c = lo; c <= hi; ++c) {
                        // A bracketed list names a text per code: "<0003> <0004> [<0041> <0061>]"
                        // maps 3 to "A" and 4 to "a". Without brackets the destination counts up
                        // with the code: "<0003> <0005> <0041>" maps 3, 4 and 5 to "A", "B" and
                        // "C".
                        if (line.contains(QLatin1Char('[')))
                            map[c] = utf16Hex(values.value(static_cast<qsizetype>(2 + c - lo)));
                        else {
                            const char32_t first = values[2].toUInt(nullptr, 16) + (c - lo);
                            map[c] = QString::fromUcs4(&first, 1);
                        }
                    }
                }
            }
            at = end;
        }
    }
    return map;
}

} // namespace

// Gives one run per text block, in order of object number, which need not be page order. A file
// that can't be opened gives an empty list, just like one without text.
QStringList pdfTextRuns(const QString& path)
{
    QStringList runs;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return runs;
    const std::map<int, QByteArray> objects = pdfObjects(f.readAll());
    // The fonts by the names the pages use ("/F7 7 0 R"), each with its ToUnicode map.
    std::map<QString, std::map<uint, QString>> fonts;
    static const QRegularExpression fontRef(QStringLiteral("/(F[0-9]+) ([0-9]+) 0 R"));
    static const QRegularExpression toUnicode(QStringLiteral("/ToUnicode ([0-9]+) 0 R"));
    // Fonts are gathered in a pass of their own, since a page's content may have a lower object
    // number than the object naming its fonts. The table is shared by the whole document, so it
    // relies on a name meaning the same font throughout.
    for (const auto& [number, object] : objects) {
        (void)number;
        for (auto it = fontRef.globalMatch(QString::fromLatin1(object)); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const auto font = objects.find(m.captured(2).toInt());
            if (font == objects.end())
                continue;
            const QRegularExpressionMatch u = toUnicode.match(QString::fromLatin1(font->second));
            if (u.hasMatch() && objects.count(u.captured(1).toInt()))
                fonts[m.captured(1)] = toUnicodeMap(streamOf(objects.at(u.captured(1).toInt())));
        }
    }
    // One alternation for both operators keeps font changes and shown strings in content order.
    // Group 1 is set for a font change, group 2 for a shown string; only hex strings followed by
    // Tj are recognised.
    static const QRegularExpression op(QStringLiteral("/(F[0-9]+) [-0-9.]+ Tf|<([0-9A-Fa-f]+)> *Tj"));
    for (const auto& [number, object] : objects) {
        (void)number;
        const QByteArray content = streamOf(object);
        if (!content.contains("BT"))
            continue;
        const QString text = QString::fromLatin1(content);
        qsizetype at = 0;
        while ((at = text.indexOf(QStringLiteral("BT\n"), at)) >= 0) {
            const qsizetype end = text.indexOf(QStringLiteral("ET"), at);
            QString run;
            // Starts empty for each block, so codes shown before the block selects a font come out
            // as "?", as do codes that the font's map lacks.
            const std::map<uint, QString>* font = nullptr;
            for (auto it = op.globalMatch(text.mid(at, end - at)); it.hasNext();) {
                const QRegularExpressionMatch m = it.next();
                if (!m.captured(1).isEmpty()) {
                    const auto found = fonts.find(m.captured(1));
                    font = found == fonts.end() ? nullptr : &found->second;
                    continue;
                }
                const QString codes = m.captured(2);
                // Glyph codes are two bytes wide, so "00240003" is read as the codes 0x24 and
                // 0x03.
                for (qsizetype i = 0; i + 4 <= codes.size(); i += 4) {
                    const uint code = codes.mid(i, 4).toUInt(nullptr, 16);
                    run += font && font->count(code) ? font->at(code) : QStringLiteral("?");
                }
            }
            // Added even when empty, so a block that shows no recognised string still counts as a
            // run.
            runs << run;
            at = end < 0 ? text.size() : end;
        }
    }
    return runs;
}

// Collects what the embedded maps can produce, whether or not a page draws it. An unreadable file
// gives an empty set.
std::set<char32_t> pdfTextCharacters(const QString& path)
{
    std::set<char32_t> out;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return out;
    static const QRegularExpression hex(QStringLiteral("<([0-9A-Fa-f]+)>"));
    for (const QByteArray& s : pdfStreams(f.readAll())) {
        if (!s.contains("begincmap"))
            continue;
        const QString cmap = QString::fromLatin1(s);
        // bfchar: "<src> <dst>" pairs; bfrange: "<lo> <hi> <dst>" or "<lo> <hi> [<dst> ...]".
        for (const QString& section : { QStringLiteral("bfchar"), QStringLiteral("bfrange") }) {
            qsizetype at = 0;
            while ((at = cmap.indexOf(QStringLiteral("begin") + section, at)) >= 0) {
                const qsizetype end = cmap.indexOf(QStringLiteral("end") + section, at);
                const QStringList lines = cmap.mid(at, end - at).split(QLatin1Char('\n'));
                for (const QString& line : lines) {
                    QStringList values;
                    for (auto it = hex.globalMatch(line); it.hasNext();)
                        values << it.next().captured(1);
                    // The number of leading values that are glyph codes rather than text; a line
                    // with nothing after them has no destination and is skipped.
                    const int sources = section == u"bfchar" ? 1 : 2;
                    if (values.size() <= sources)
                        continue;
                    if (section == u"bfrange" && !line.contains(QLatin1Char('['))) {
                        const uint lo = values[0].toUInt(nullptr, 16), hi = values[1].toUInt(nullptr, 16);
                        const uint first = values[2].toUInt(nullptr, 16);
                        // The codes themselves don't matter here, so only the destinations are
                        // counted up: "<0003> <0005> <0041>" adds U+0041 to U+0043. The test hi >=
                        // lo stops a reversed range, whose unsigned difference would wrap to a
                        // huge number.
                        for (uint c = 0; c <= hi - lo && hi >= lo; ++c)
                            out.insert(first + c);
                        continue;
                    }
                    // Reached by bfchar lines and bracketed ranges, where each remaining value is
                    // a complete text of its own.
                    for (qsizetype v = sources; v < values.size(); ++v)
                        addUtf16Hex(out, values[v]);
                }
                at = end;
            }
        }
    }
    return out;
}

QString pdfTextLayout(const QString& path, bool* available)
{
    const bool there = !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
    // Lets the caller tell a missing pdftotext from a PDF without text, since both give an empty
    // string; the pointer may be null.
    if (available)
        *available = there;
    if (!there)
        return {};
    QProcess p;
    // The final "-" makes pdftotext write to standard output, from where the text is read, instead
    // of to a file.
    p.start(QStringLiteral("pdftotext"), { QStringLiteral("-layout"), path, QStringLiteral("-") });
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace testkit
