#include "platform/gui/PrintFonts.h"

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>
#include <QStandardPaths>
#include <QStringList>
#include <algorithm>

namespace platform {

namespace {

// The characters that share their glyphs with unified ideographs and come before them: the CJK radicals
// (supplement and Kangxi).
constexpr quint32 kRadicalsFirst = 0x2E80;
constexpr quint32 kRadicalsLast = 0x2FDF;

// What the printed copies of the fonts are called: the installed family with this word instead of its
// first one, as long as it, so that the name table can be changed in place.
const QByteArray kFamilyWord = QByteArrayLiteral("Noto");
const QByteArray kPrintWord = QByteArrayLiteral("KvPr");

quint32 be16(const QByteArray& d, qsizetype at)
{
    if (at < 0 || at + 2 > d.size())
        return 0;
    return (quint32(quint8(d[at])) << 8) | quint8(d[at + 1]);
}

quint32 be32(const QByteArray& d, qsizetype at)
{
    return at < 0 || at + 4 > d.size() ? 0 : (be16(d, at) << 16) | be16(d, at + 2);
}

void put16(QByteArray& d, qsizetype at, quint32 v)
{
    if (at < 0 || at + 2 > d.size())
        return;
    d[at] = char((v >> 8) & 0xFF);
    d[at + 1] = char(v & 0xFF);
}

void put32(QByteArray& d, qsizetype at, quint32 v)
{
    put16(d, at, v >> 16);
    put16(d, at + 2, v & 0xFFFF);
}

// A segmented subtable (format 4): each segment that meets the radicals loses them; a segment of glyph
// indices has them set to glyph 0, a segment of one delta is cut short (or left one character long,
// mapped to glyph 0, when it lies wholly among them).
void dropRadicalsFormat4(QByteArray& d, qsizetype table)
{
    const quint32 segCount = be16(d, table + 6) / 2;
    const qsizetype ends = table + 14;
    const qsizetype starts = ends + 2 * segCount + 2;
    const qsizetype deltas = starts + 2 * segCount;
    const qsizetype ranges = deltas + 2 * segCount;
    for (quint32 i = 0; i < segCount; ++i) {
        const quint32 start = be16(d, starts + 2 * i);
        const quint32 end = be16(d, ends + 2 * i);
        if (end < kRadicalsFirst || start > kRadicalsLast || start == 0xFFFF)
            continue;
        const qsizetype rangeAt = ranges + 2 * i;
        const quint32 rangeOffset = be16(d, rangeAt);
        if (rangeOffset != 0) {
            for (quint32 c = std::max(start, kRadicalsFirst); c <= std::min(end, kRadicalsLast); ++c)
                put16(d, rangeAt + rangeOffset + 2 * (c - start), 0);
        } else if (start >= kRadicalsFirst && end <= kRadicalsLast) {
            put16(d, starts + 2 * i, end);
            put16(d, deltas + 2 * i, (0x10000 - end) & 0xFFFF);
        } else if (start < kRadicalsFirst && end <= kRadicalsLast) {
            put16(d, ends + 2 * i, kRadicalsFirst - 1);
        } else if (start >= kRadicalsFirst && end > kRadicalsLast) {
            put16(d, starts + 2 * i, kRadicalsLast + 1);
        }
    }
}

// A subtable of groups (format 12): each group that meets the radicals is cut short (or left one
// character long, mapped to glyph 0, when it lies wholly among them).
void dropRadicalsFormat12(QByteArray& d, qsizetype table)
{
    const quint32 groups = be32(d, table + 12);
    for (quint32 i = 0; i < groups; ++i) {
        const qsizetype g = table + 16 + 12 * qsizetype(i);
        if (g + 12 > d.size())
            return;
        const quint32 start = be32(d, g);
        const quint32 end = be32(d, g + 4);
        const quint32 glyph = be32(d, g + 8);
        if (end < kRadicalsFirst || start > kRadicalsLast)
            continue;
        if (start >= kRadicalsFirst && end <= kRadicalsLast) {
            put32(d, g, end);
            put32(d, g + 8, 0);
        } else if (start < kRadicalsFirst && end <= kRadicalsLast) {
            put32(d, g + 4, kRadicalsFirst - 1);
        } else if (start >= kRadicalsFirst && end > kRadicalsLast) {
            put32(d, g, kRadicalsLast + 1);
            put32(d, g + 8, glyph + (kRadicalsLast + 1 - start));
        }
    }
}

void dropRadicals(QByteArray& d, qsizetype cmap)
{
    const quint32 count = be16(d, cmap + 2);
    QList<qsizetype> done;
    for (quint32 i = 0; i < count; ++i) {
        const qsizetype table = cmap + be32(d, cmap + 4 + 8 * qsizetype(i) + 4);
        if (done.contains(table))
            continue;
        done << table;
        const quint32 format = be16(d, table);
        if (format == 4)
            dropRadicalsFormat4(d, table);
        else if (format == 12)
            dropRadicalsFormat12(d, table);
    }
}

// The family word in the name table's strings (one byte or two bytes a character) becomes the print word.
void renameFamily(QByteArray& d, qsizetype name, quint32 length)
{
    const qsizetype end = std::min<qsizetype>(name + length, d.size());
    QByteArray wide, printWide;
    for (int i = 0; i < kFamilyWord.size(); ++i) {
        wide += '\0';
        wide += kFamilyWord[i];
        printWide += '\0';
        printWide += kPrintWord[i];
    }
    for (const auto& [from, to] : { std::pair { kFamilyWord, kPrintWord }, std::pair { wide, printWide } }) {
        for (qsizetype at = d.indexOf(from, name); at >= 0 && at + from.size() <= end;
             at = d.indexOf(from, at + from.size()))
            d.replace(at, to.size(), to);
    }
}

// Every face of a font file or collection: its cmap without the radicals, its names with the print word.
bool patchFaces(QByteArray& d)
{
    QList<qsizetype> faces;
    if (d.startsWith("ttcf")) {
        const quint32 n = be32(d, 8);
        for (quint32 i = 0; i < n; ++i)
            faces << be32(d, 12 + 4 * qsizetype(i));
    } else {
        faces << 0;
    }
    QList<qsizetype> cmaps, names;
    bool any = false;
    for (qsizetype face : faces) {
        const quint32 tables = be16(d, face + 4);
        for (quint32 t = 0; t < tables; ++t) {
            const qsizetype record = face + 12 + 16 * qsizetype(t);
            const QByteArray tag = d.mid(record, 4);
            const qsizetype offset = be32(d, record + 8);
            const quint32 length = be32(d, record + 12);
            if (tag == "cmap" && !cmaps.contains(offset)) {
                cmaps << offset;
                dropRadicals(d, offset);
                any = true;
            } else if (tag == "name" && !names.contains(offset)) {
                names << offset;
                renameFamily(d, offset, length);
            }
        }
    }
    return any;
}

// The installed font files of the family word, by file name.
QStringList installedFontFiles()
{
    QStringList folders = QStandardPaths::standardLocations(QStandardPaths::FontsLocation);
    folders << QStringLiteral("/usr/share/fonts") << QStringLiteral("/usr/local/share/fonts");
    QStringList files;
    for (const QString& folder : folders) {
        QDirIterator it(folder, { QStringLiteral("*CJK*.ttc"), QStringLiteral("*CJK*.otf") }, QDir::Files,
            QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
    }
    files.removeDuplicates();
    return files;
}

// The file of an installed family and weight: its name holds the family's words without blanks ("Noto
// Serif CJK SC" in "NotoSerifCJK-Regular.ttc"; "Noto Sans Mono CJK SC" in the sans collection).
QString fileOf(const QString& family, bool bold)
{
    QString words = family.section(u' ', 0, 1);
    words.remove(u' ');
    const QString weight = bold ? QStringLiteral("-Bold.") : QStringLiteral("-Regular.");
    for (const QString& file : installedFontFiles()) {
        const QString name = QFileInfo(file).fileName();
        if (name.startsWith(words + QStringLiteral("CJK")) && name.contains(weight))
            return file;
    }
    return {};
}

} // namespace

QByteArray fontWithoutRadicals(const QByteArray& fontFile)
{
    QByteArray d = fontFile;
    return patchFaces(d) ? d : QByteArray();
}

QString printFamily(const QString& installedFamily, bool bold)
{
    if (!installedFamily.startsWith(QString::fromLatin1(kFamilyWord) + QLatin1Char(' ')))
        return installedFamily;
    static QHash<QString, QString> loaded;
    const QString key = installedFamily + (bold ? QStringLiteral("|b") : QString());
    if (const auto it = loaded.constFind(key); it != loaded.constEnd())
        return it->isEmpty() ? installedFamily : *it;
    QString result;
    const QString path = fileOf(installedFamily, bold);
    QFile file(path);
    if (!path.isEmpty() && file.open(QIODevice::ReadOnly)) {
        const QByteArray patched = fontWithoutRadicals(file.readAll());
        const int id = patched.isEmpty() ? -1 : QFontDatabase::addApplicationFontFromData(patched);
        const QString wanted = QString::fromLatin1(kPrintWord) + installedFamily.mid(kFamilyWord.size());
        if (id >= 0 && QFontDatabase::applicationFontFamilies(id).contains(wanted))
            result = wanted;
    }
    loaded.insert(key, result);
    return result.isEmpty() ? installedFamily : result;
}

} // namespace platform
