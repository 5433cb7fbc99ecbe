#include "support/PdfText.h"

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace testkit {

namespace {

// The streams of a PDF, inflated where they are compressed.
QList<QByteArray> pdfStreams(const QByteArray& pdf)
{
    QList<QByteArray> streams;
    static const QRegularExpression start(QStringLiteral("(?<!end)stream\\r?\\n"));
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
        streams << (inflated.isEmpty() ? data : inflated);
    }
    return streams;
}

void addUtf16Hex(std::set<char32_t>& out, const QString& hex)
{
    std::u16string units;
    for (qsizetype i = 0; i + 4 <= hex.size(); i += 4)
        units.push_back(static_cast<char16_t>(hex.mid(i, 4).toUInt(nullptr, 16)));
    for (const char32_t c : QString::fromStdU16String(units).toUcs4())
        out.insert(c);
}

} // namespace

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
                    const int sources = section == u"bfchar" ? 1 : 2;
                    if (values.size() <= sources)
                        continue;
                    if (section == u"bfrange" && !line.contains(QLatin1Char('['))) {
                        const uint lo = values[0].toUInt(nullptr, 16), hi = values[1].toUInt(nullptr, 16);
                        const uint first = values[2].toUInt(nullptr, 16);
                        for (uint c = 0; c <= hi - lo && hi >= lo; ++c)
                            out.insert(first + c);
                        continue;
                    }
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
    if (available)
        *available = there;
    if (!there)
        return {};
    QProcess p;
    p.start(QStringLiteral("pdftotext"), { QStringLiteral("-layout"), path, QStringLiteral("-") });
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace testkit
