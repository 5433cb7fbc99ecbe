/*
 * Keeps the print formats of the table kinds as texts in one shared array, fills them with
 * defaults and carries them to and from a GBK text file. Access goes through printSetting, which
 * checks the bounds. Reading replaces only the values the file holds, so defaults belong before
 * the read: filling them afterwards would overwrite what was loaded. On the way in, a value passes
 * decodeValue and repairedOnRead, and repairKind then corrects each kind as a whole. Writing puts
 * out the complete table, with encodeValue producing the quoted form that decodeQuoted undoes.
 */
#include "output/state/PrintFormatSettings.h"

#include "core/Messages.h"
#include "core/Model.h"
#include "output/state/TableKinds.h"
#include "output/state/TableRegistration.h"
#include "platform/Checked.h"
#include "platform/Errors.h"
#include "platform/FieldReader.h"
#include "platform/Gbk.h"
#include "platform/SideFiles.h"
#include "platform/VbString.h"

#include <QFile>
#include <QStringList>
#include <algorithm>
#include <vector>

namespace output {

using namespace Module1;

namespace {

constexpr int kKinds = kPrintSettingKinds; // 31 table kinds, 0 to 30
constexpr int kFields = kPrintSettingCount; // 90 fields, 1 to 90
constexpr int kOldFields = 60; // fields per kind in files without the version tag
constexpr double kFullFileVersion = 26.32; // the tag from which a file holds all 90 fields

const QString kNoExtraRow = QStringLiteral("不加");

QString num(int n)
{
    return QString::number(n);
}

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// Strips spaces and tabs only. QString::trimmed would also remove other white space, such as the
// full-width space, which may belong to a title. A text of blanks gives an empty result.
QString trimBlanks(const QString& s)
{
    int b = 0, e = s.size();
    while (b < e && isBlank(s.at(b)))
        ++b;
    while (e > b && isBlank(s.at(e - 1)))
        --e;
    return s.mid(b, e - b);
}

// Surrogates are judged one at a time, so a character outside the basic plane becomes two escapes,
// one for each half. ASCII skips the encoder test.
bool hasNoGbkForm(QChar c)
{
    return c.isSurrogate() || (c.unicode() >= 0x80 && !platform::gbk::canEncode(QString(c)));
}

// A value that the plain form cannot carry is written between quotes with backslash escapes. Older files
// never hold such a value: their writer wrote every value plainly.
bool needsQuoting(const QString& v)
{
    // An empty value is written as nothing after the second comma. On reading, repairedOnRead
    // decides what that means for the field: it stays empty for 61 and gets a default for the
    // others.
    if (v.isEmpty())
        return false;
    // decodeValue trims a plain value, so blanks at either end survive only inside quotes.
    if (isBlank(v.front()) || isBlank(v.back()))
        return true;
    bool ascii = true;
    // A backslash alone does not call for quotes: escapes are undone only in the quoted form, so a
    // plain a\b reads back unchanged. The ascii flag saves the encoder call for plain ASCII
    // values.
    for (QChar c : v) {
        if (c == QLatin1Char(',') || c == QLatin1Char('"') || c == QLatin1Char('\r')
            || c == QLatin1Char('\n'))
            return true;
        ascii = ascii && c.unicode() < 0x80;
    }
    return !ascii && !platform::gbk::canEncode(v);
}

QString encodeValue(const QString& v)
{
    if (!needsQuoting(v))
        return v;
    QString out = QStringLiteral("\"");
    for (QChar c : v) {
        if (c == QLatin1Char('\\'))
            out += QStringLiteral("\\\\");
        else if (c == QLatin1Char('"'))
            out += QStringLiteral("\\\"");
        else if (c == QLatin1Char('\r'))
            out += QStringLiteral("\\r");
        else if (c == QLatin1Char('\n'))
            out += QStringLiteral("\\n");
        else if (hasNoGbkForm(c))
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out + QLatin1Char('"');
}

// The quoted form written by encodeValue; false when text is not exactly such a form.
bool decodeQuoted(const QString& text, QString& value)
{
    // The length test keeps a single quote mark from serving as both the opening and the closing
    // one.
    if (text.size() < 2 || text.front() != QLatin1Char('"') || text.back() != QLatin1Char('"'))
        return false;
    QString out;
    const int end = text.size() - 1;
    for (int i = 1; i < end; ++i) {
        const QChar c = text.at(i);
        // encodeValue escapes inner quotes, so a bare one shows that the text was written in
        // another form. decodeValue then falls back to splitFields.
        if (c == QLatin1Char('"'))
            return false;
        if (c != QLatin1Char('\\')) {
            out += c;
            continue;
        }
        // A backslash right before the closing quote has nothing to escape, so the text is not in
        // the escaped form.
        if (++i >= end)
            return false;
        const QChar e = text.at(i);
        if (e == QLatin1Char('\\') || e == QLatin1Char('"')) {
            out += e;
        } else if (e == QLatin1Char('r')) {
            out += QLatin1Char('\r');
        } else if (e == QLatin1Char('n')) {
            out += QLatin1Char('\n');
        } else if (e == QLatin1Char('u') && i + 4 < end) {
            // The condition above ensures that four characters lie between the u and the closing
            // quote. Two escaped surrogate halves join again simply by being appended in turn.
            bool ok = false;
            const ushort u = text.mid(i + 1, 4).toUShort(&ok, 16);
            if (!ok)
                return false;
            out += QChar(u);
            // Skips the four digits; the loop's own step then moves on to the next character.
            i += 4;
        } else {
            return false;
        }
    }
    // The output is assigned only after the whole text has been decoded, so a refusal leaves the
    // caller's value as it was.
    value = out;
    return true;
}

// The value of a record: everything after the second comma, so that a comma typed into a title cannot
// shift the record. A plain value loses the blanks around it, as older files were read; a quoted one
// that is not in the escaped form is read as older versions read a quoted item.
QString decodeValue(const QString& rest)
{
    // Trimming happens before the quotes are removed, so blanks inside the quotes are kept.
    const QString t = trimBlanks(rest);
    if (!t.startsWith(QLatin1Char('"')))
        return t;
    QString v;
    if (decodeQuoted(t, v))
        return v;
    return platform::FieldReader::splitFields(t).value(0);
}

bool parseWhole(const QString& text, int& n)
{
    const QString t = trimBlanks(text);
    bool ok = false;
    if (t.size() <= 4) {
        // A failed conversion sets n to 0, so callers may use n only when the result is true. A
        // text such as "12.0" fails here and goes on to parseNumber.
        n = t.toInt(&ok);
        if (ok)
            return true; // the written form; anything else goes the long way
    }
    double v = 0;
    if (!platform::FieldReader::parseNumber(text, v))
        return false;
    const std::optional<int> whole = platform::wholeNumberIn(v, -1000000000, 1000000000);
    if (!whole)
        return false;
    n = *whole;
    return true;
}

// Repairs of one stored value as it is read.
QString repairedOnRead(int field, const QString& value)
{
    // The order of the tests matters: field 61 must leave before the empty tests, and the three
    // font names must be caught before the general rule turns an empty text into "0".
    if (field == 61)
        return value; // an empty footnote stays empty
    if ((field == 35 || field == 38 || field == 39) && (value.isEmpty() || value == QLatin1String("0")))
        return QStringLiteral("宋体");
    if (value.isEmpty())
        return QStringLiteral("0");
    return value;
}

bool isOneOf(const QString& v, std::initializer_list<const char*> allowed)
{
    for (const char* a : allowed)
        if (v == QLatin1String(a))
            return true;
    return false;
}

// Repairs of a kind once its records are read.
void repairKind(int k)
{
    // The references point into the live table, so a kind without a single record in the file is
    // corrected as well.
    QString& f20 = printSetting(k, 20);
    if (!isOneOf(f20, { "0", "1" }))
        f20 = QStringLiteral("1");
    QString& f22 = printSetting(k, 22);
    if (!isOneOf(f22, { "0", "1" }))
        f22 = QStringLiteral("1");
    QString& f43 = printSetting(k, 43);
    if (!isOneOf(f43, { "0", "1" }))
        f43 = QStringLiteral("0");
    QString& f53 = printSetting(k, 53);
    // As text, "10" lies between "0" and "2" and is kept, while "20" sorts after "2" and becomes
    // "1".
    if (!(f53 >= QLatin1String("0") && f53 <= QLatin1String("2"))) // text order, as stored
        f53 = QStringLiteral("1");
    QString& f54 = printSetting(k, 54);
    if (!isOneOf(f54, { "0", "1", "2" }))
        f54 = QStringLiteral("0");
    // This repair depends on two fields, and records may come in any order, so it can run only
    // after the whole file has been read.
    QString& f60 = printSetting(k, 60);
    if (f60 == QLatin1String("0") && printSetting(k, 59) == QLatin1String("1"))
        f60 = QStringLiteral("3");
}

QString damageHint(const PrintSettingsReadResult& r)
{
    QString text = QStringLiteral("　　打印导出格式文件有错：");
    if (!r.skippedLines.isEmpty()) {
        QStringList shown;
        // At most ten line numbers are listed; with twelve skipped lines the first ten appear,
        // followed by 等.
        for (int i = 0; i < r.skippedLines.size() && i < 10; ++i)
            shown << num(r.skippedLines.at(i));
        text += QStringLiteral("第") + shown.join(QStringLiteral("、"))
            + (r.skippedLines.size() > 10 ? QStringLiteral("等") : QString())
            + QStringLiteral("行无法读取，已跳过；");
    }
    if (r.missingRecords > 0)
        text += QStringLiteral("缺少") + num(r.missingRecords)
            + QStringLiteral("项格式，这些格式保持原来的设置；");
    text += QStringLiteral("其他格式已经读入。下次保存打印导出格式时将重写这个文件。");
    return text;
}

// Both titles must end in the five characters 26.32, because readPrintSettingsFile takes the
// version from the end of the header. With a different ending that reads lower, it would expect
// only 60 fields per kind.
QString headerTitle(PrintSettingsWriter writer)
{
    return writer == PrintSettingsWriter::PrintWindow
        ? QStringLiteral("版打印导出格式文件（用户不能修改、删除、隐藏、改名、改路径！）适用版本>=26.32")
        : QStringLiteral("版打印设置文件（用户不能修改、删除、隐藏、改名、改路径！）适用版本>=26.32");
}

QString afterPeriodStart(int period)
{
    return platform::Code(period, 2) + kNoExtraRow;
}

} // namespace

QString printSettingsFileName()
{
    return QStringLiteral("Kelvora打印导出格式（不可删除、隐藏、改名、改路径）.txt");
}

QString olderPrintSettingsFileName()
{
    return QStringLiteral("Kelvora打印导出格式2110.txt");
}

QString printSettingsFilePath()
{
    return platform::sideFileFolder() + printSettingsFileName();
}

// Returns a reference to the live element, so callers both read and assign through it. A kind or
// field out of range throws instead of touching a neighbouring element. Field 0 is allowed here,
// though the file neither holds nor accepts it.
QString& printSetting(int kind, int field)
{
    if (kind < 0 || kind >= kKinds || field < 0 || field > kFields)
        throw platform::RuntimeError(
            platform::kSubscriptRange, QStringLiteral("print setting %1 of kind %2").arg(field).arg(kind));
    // The values of one field lie side by side for all 31 kinds: field 40 of kind 2 is element 40
    // * 31 + 2 = 1242.
    return gPrintSettings[field * kKinds + kind];
}

// This is an alias for one table element, so the value is saved and loaded with the other formats.
QString& openingRowHeightSetting()
{
    return printSetting(kOpeningRowHeightFormatKind, 51);
}

// Takes its values from the view registrations and from globals such as gCourseNameWidth,
// gSchoolType and gPeriodsPerDay, which must be set before the call. Fields it does not assign,
// such as 14, 23 and 44, keep what they held, so this is not a full reset.
void fillPrintSettingDefaults(int defaultColumnWidth)
{
    const std::vector<ViewRegistration> rows = viewRegistrations();
    for (const ViewRegistration& r : rows) {
        if (!r.describes())
            continue;
        if (r.widthChoiceDefault >= 0)
            printSetting(r.formatKind, 10) = num(r.widthChoiceDefault);
        if (r.isCalendar())
            printSetting(r.formatKind, 15) = QStringLiteral("1");
    }

    for (int k = 0; k < kKinds; ++k) {
        // The rows whose print format is kind k (item 0 and its class timetables share kind 0).
        const auto anyRow = [&rows, k](auto has) {
            return std::any_of(rows.begin(), rows.end(), [k, &has](const ViewRegistration& r) {
                return r.describes() && r.formatKind == k && has(r);
            });
        };
        auto set = [k](int field, const QString& v) { printSetting(k, field) = v; };
        const QString zero = QStringLiteral("0"), one = QStringLiteral("1");
        for (int f = 1; f <= 6; ++f)
            set(f, zero);
        // Has to follow the loop above, which has just set field 2 to "0" for every kind.
        if (k == formatKind(TimetableKind::Class))
            set(2, one);
        if (k <= formatKind(TimetableKind::RoomOverview))
            set(7, zero);
        set(8, one);
        set(11, QStringLiteral("2"));
        set(12, zero);
        set(13, zero);
        const bool vertical = anyRow([](const ViewRegistration& r) { return r.uprightByDefault; });
        set(17, vertical ? zero : one);
        set(18, zero);
        set(19, one);
        set(20, one);
        set(21, one);
        set(22, zero);
        set(24, one);
        set(26, one);
        set(27, one);
        set(28, QStringLiteral("2"));
        set(29, QStringLiteral("2"));
        // Field 30 is set only for kinds with one of these two traits; the others keep their
        // value. A kind that has both ends with "7", as the later assignment wins.
        if (anyRow([](const ViewRegistration& r) { return r.lastColumnBox; }))
            set(30, zero);
        if (anyRow([](const ViewRegistration& r) { return r.isTermCalendar(); }))
            set(30, QStringLiteral("7"));
        set(31, QStringLiteral("21"));
        set(32, QStringLiteral("29.7"));
        set(33, one);
        set(34, one);
        set(35, QStringLiteral("黑体"));
        set(37, QStringLiteral("False"));
        set(38, QStringLiteral("宋体"));
        set(39, QStringLiteral("宋体"));

        const bool timetable = k <= formatKind(TimetableKind::Room) || k == formatKind(PrintItem::Timetables);
        int bodySize = 9;
        int titleSize = 14;
        if (timetable) {
            // A width of 2 gives size 14, 3 or 4 gives 12, and above 4 gives 10. The title is two
            // larger, so a width of 3 yields 12 and 14.
            bodySize = gCourseNameWidth == 2 ? 14 : (gCourseNameWidth > 4 ? 10 : 12);
            titleSize = bodySize + 2;
        }
        // A positive size in a registration replaces the computed one, and the last such row of
        // the kind wins. The title was worked out earlier, so a row that changes only the body
        // leaves it alone. Fields 40, 42 and 51 follow the final body size, the last at twice its
        // value: 9 gives 18.
        for (const ViewRegistration& r : rows)
            if (r.describes() && r.formatKind == k) {
                if (r.bodySizeDefault > 0)
                    bodySize = r.bodySizeDefault;
                if (r.titleSizeDefault > 0)
                    titleSize = r.titleSizeDefault;
            }
        set(40, num(bodySize));
        set(36, num(titleSize));
        set(41, QStringLiteral("False"));
        set(42, num(bodySize));
        set(43, num(gHasBellSchedule));
        set(45, gSchoolType > 1 ? zero : one);
        set(46, one);
        set(47, one);
        set(48, zero);
        set(49, one);
        set(50, zero);
        set(51, num(2 * bodySize));
        set(52, one);
        for (int f = 53; f <= 56; ++f)
            set(f, zero);
        set(57, one);
        set(59, zero);
        set(60, num(defaultColumnWidth));
        set(61, QString());
        set(62, QStringLiteral("9"));
        set(66, one);
    }

    const int classKind = formatKind(TimetableKind::Class);
    printSetting(classKind, 63) = QStringLiteral("00") + kNoExtraRow;
    printSetting(classKind, 64) = afterPeriodStart(gMorningPeriods);
    printSetting(classKind, 65) = afterPeriodStart(gPeriodsPerDay);
    printSetting(formatKind(TimetableKind::Merged), 1) = QStringLiteral("1");
    // This global lies outside the settings table, yet filling the defaults resets it too.
    gAppendBellSchedule = gHasBellSchedule;
}

// Must run before readPrintSettingsFile, which looks only under the current name. If both files
// exist, the current one wins and the older one is removed, so its formats are not merged.
void migrateOlderPrintSettingsFile()
{
    const QString older = platform::sideFileFolder() + olderPrintSettingsFileName();
    if (!QFile::exists(older))
        return;
    const QString current = printSettingsFilePath();
    if (QFile::exists(current))
        QFile::remove(older);
    else
        QFile::rename(older, current);
}

PrintSettingsReadResult readPrintSettingsFile()
{
    PrintSettingsReadResult r;
    QStringList lines;
    // A file saved again as UTF-8 would read as garbled formats: the table stays as it is.
    if (platform::gbk::isUtf8File(printSettingsFilePath())) {
        Module1::ShowInfo(
            platform::gbk::utf8FileMessage(QStringLiteral("打印格式文件"), printSettingsFilePath()));
        return r;
    }
    // fileRead is still false here, and no value has been changed, so the caller can tell this
    // case from a file with damaged lines.
    if (!platform::readGbkLines(printSettingsFilePath(), lines))
        return r;
    r.fileRead = true;

    const QString header
        = lines.isEmpty() ? QString() : platform::FieldReader::splitFields(lines.first()).value(0);
    // The count only decides which absent records are reported: a header ending in 26.31 expects
    // 60 fields, so the absence of 61 to 90 is not called damage. Records for those fields are
    // still stored if present. An empty file has no header, reads as version 0 and also expects
    // 60.
    r.fieldsPerKind = platform::Val(platform::Right(header, 5)) >= kFullFileVersion ? kFields : kOldFields;

    // Each line is one record: kind, field and the rest of the line as the value. Records are stored where
    // they say, so a line out of order or a damaged line costs nothing but itself.
    std::vector<bool> seen(static_cast<size_t>(kKinds * (kFields + 1)), false);
    for (int i = 1; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        if (trimBlanks(line).isEmpty())
            continue;
        const int c1 = line.indexOf(QLatin1Char(','));
        const int c2 = c1 < 0 ? -1 : line.indexOf(QLatin1Char(','), c1 + 1);
        int kind = 0, field = 0;
        // The comma test comes first so that the text is cut only at positions that exist. The
        // range tests keep printSetting from throwing, so a bad number costs one line rather than
        // the whole read.
        if (c2 < 0 || !parseWhole(line.left(c1), kind) || !parseWhole(line.mid(c1 + 1, c2 - c1 - 1), field)
            || kind < 0 || kind >= kKinds || field < 1 || field > kFields) {
            r.skippedLines << i + 1;
            continue;
        }
        // If a kind and field occur twice, the later line wins, and recordsStored counts both.
        printSetting(kind, field) = repairedOnRead(field, decodeValue(line.mid(c2 + 1)));
        seen[static_cast<size_t>(field * kKinds + kind)] = true;
        ++r.recordsStored;
    }
    // Runs over every kind, so the pass both counts the gaps and applies repairKind to values that
    // were in the table before the read.
    for (int k = 0; k < kKinds; ++k) {
        for (int f = 1; f <= r.fieldsPerKind; ++f)
            if (!seen[static_cast<size_t>(f * kKinds + k)])
                ++r.missingRecords;
        repairKind(k);
    }
    if (!r.skippedLines.isEmpty() || r.missingRecords > 0)
        ShowInfo(damageHint(r));
    return r;
}

bool readPrintSettingsFileOncePerRun()
{
    if (gPrintSettingsFileRead)
        return false;
    // Set before the read, so a file that is absent or refused is not tried again in this run. The
    // result true means that a read was attempted, not that it succeeded.
    gPrintSettingsFileRead = true;
    readPrintSettingsFile();
    return true;
}

// Writes all 31 * 90 = 2790 records, whatever file was read before. Saving thus turns a 60-field
// file into a full one, with a header that tells the reader to expect 90.
platform::SaveResult writePrintSettingsFile(PrintSettingsWriter writer)
{
    platform::GbkTextWriter w;
    w.writeLine(QStringLiteral("'Kelvora") + gVersionText + headerTitle(writer));
    for (int k = 0; k < kKinds; ++k) {
        for (int f = 1; f <= kFields; ++f) {
            w.write(platform::GbkTextWriter::numberField(k) + QLatin1Char(','));
            w.write(platform::GbkTextWriter::numberField(f) + QLatin1Char(','));
            w.writeLine(encodeValue(printSetting(k, f)));
        }
    }
    return w.commit(printSettingsFilePath());
}

// Reports a failure to the user itself, so callers need the result only to decide how to go on.
bool savePrintSettingsFile(PrintSettingsWriter writer)
{
    const platform::SaveResult r = writePrintSettingsFile(writer);
    if (!r.ok)
        ShowError(QStringLiteral("　　打印导出格式没有保存，原来的打印导出格式文件保持不变。")
            + QStringLiteral("\r\n") + r.errorText);
    return r.ok;
}

bool savePrintFormats(const PrintWindowState& state, bool titleAttached, const QString& titleText)
{
    // The title must be in field 14 of the current kind before the save below, or the file would
    // get the previous one. Commas and quotes in it are handled by encodeValue. Without an
    // attached title the stored one stays.
    if (titleAttached)
        printSetting(state.HXmkb(), 14) = titleText;
    return savePrintSettingsFile(PrintSettingsWriter::PrintWindow);
}
} // namespace output
