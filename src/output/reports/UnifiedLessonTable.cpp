/*
 * Lists the unified lessons either as a text in three sections (whole school, grade, class) or as
 * a worksheet with one row per lesson. Cktyk is the entry: it sets the title, lets Bgkt prepare
 * the view, then writes the sheet, shows a short text in a message box or adds the text to the
 * preview. unifiedLessonText goes through the lessons once per section and leaves the part common
 * to all kinds to Tyksx. Lessons are numbered from 1, and the first index of gUnifiedLessons picks
 * the field: 1 kind, 3 times, 4 course, 5 teachers, 6 rooms. Times, teachers and rooms are packed
 * codes of fixed length, so the item lengths given to PackedItems must fit the field.
 */
#include "output/reports/UnifiedLessonTable.h"

#include "core/ExcelHelpers.h"
#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "output/layout/NameHelpers.h"
#include "output/layout/TableHeading.h"
#include "output/layout/Titles.h"
#include "output/reports/ReportSteps.h"
#include "output/sheets/SheetColumns.h"
#include "output/sheets/WorksheetTitleRows.h"
#include "platform/Errors.h"
#include "platform/PageFit.h"
#include "platform/VbNumbers.h"
#include "platform/VbString.h"
#include "platform/Workbook.h"

using namespace Module1;
using platform::CellRange;
using platform::kFullBlank;

namespace output {

namespace {

// Begins every section heading, every entry and the 无 line, so that they share one left edge.
const QString kUnifiedFiller = QStringLiteral("　　");
// The longest list the scheduling window shows in a message box instead of the print-and-export window.
constexpr int kUnifiedMessageBoxLimit = 516;
// The line style of the top edge of a report's header row: the tables' top line.
constexpr int kUnifiedHeaderTopLine = 9;

// The digits of the highest number, which gives all codes of a list the same length: 9 lessons
// need one digit, 10 need two.
int unifiedLessonDigits(const ModelValues& m)
{
    return static_cast<int>(QString::number(m.gUnifiedLessonCount).size());
}

// The running number of an entry within its section: one full-width digit below 10, then two.
QString unifiedEntryNumber(const ModelValues& m, int k)
{
    return k < 10 ? m.gFullWidthDigits[k] : FullWidthNumberBlankPadded(2, k);
}

// Tells the two fixed words from packed teacher codes. Callers ask this before they read the field
// as a number, since a word holds no code and would pass for a lesson without teachers.
bool unifiedTeacherWord(const QString& field)
{
    return field == QStringLiteral("班主任") || field == QStringLiteral("全体教师");
}

// Whole-school lessons "5" and "6", grade lessons "7", class lessons: every kind after "7".
bool unifiedSchoolKind(const QString& kind)
{
    return kind == QStringLiteral("5") || kind == QStringLiteral("6");
}

// Chooses the wording by kind: the whole school, the grades, or for other kinds the class list. In
// a grade item of four characters the first two are the grade's number.
QString unifiedSheetClassCell(const ModelValues& m, int n)
{
    // Fills the two characters of 全校 up to the class-name width: a width of 6 adds four full
    // blanks.
    const QString pad = m.gClassNameWidth > 2 ? platform::FullBlanks(m.gClassNameWidth - 2) : QString();
    const int kind = platform::ValInt(m.gUnifiedLessons(1, n));
    if (kind == 5 || kind == 6)
        return QStringLiteral("全校") + pad;
    if (kind == 7) {
        QString text;
        for (const QString& group : PackedItems(m.gUnifiedLessonScopes[n], 4))
            text += m.gGradeNames[platform::ValInt(group.left(2))] + pad;
        return text;
    }
    return UnifiedLessonClassListText(m, n, true);
}

// Writes all cells first and formats afterwards, since the fitted widths and heights depend on the
// contents. Lesson n stands in row n + 2, below the title and the column names.
void writeUnifiedLessonSheet(const TableSource& src, PrintViewState& v, PrintWindow& w)
{
    const ModelValues& m = src.model;
    platform::Worksheet& sheet = *src.sheet;
    sheet.setNumberFormat(CellRange::all(), QStringLiteral("@"));
    sheet.setText(1, 1, m.gSchoolFullName + v.mAutoTitle);
    const bool rooms = m.gRoomCount > 0;
    // A school without rooms gets no room column. Its name is the last in `headers`, so a shorter
    // loop is enough to leave it out.
    const int last = rooms ? 7 : 6;
    static const char16_t* const headers[]
        = { u"代码", u"类型", u"班级", u"星期节次", u"课程", u"教师", u"教室" };
    for (int c = 1; c <= last; ++c)
        sheet.setText(2, c, QString::fromUtf16(headers[c - 1]));
    platform::repeatHeadingRows(sheet, 2, 2); // on every printed page

    for (int n = 1; n <= m.gUnifiedLessonCount; ++n) {
        const int row = n + 2;
        const int kind = platform::ValInt(m.gUnifiedLessons(1, n));
        sheet.setText(row, 1, unifiedLessonSheetCode(m, n));
        if (kind == 5 || kind == 6)
            sheet.setText(row, 2, QStringLiteral("全校统一课"));
        else if (kind == 7)
            sheet.setText(row, 2, QStringLiteral("年级统一课"));
        else
            sheet.setText(row, 2, QStringLiteral("班级统一课") + unifiedLessonCode(m, n));
        sheet.setText(row, 3, unifiedSheetClassCell(m, n));
        QString times;
        // Two digits of day, then two of period: "0305" is day 3, period 5.
        for (const QString& code : PackedItems(m.gUnifiedLessons(3, n), 4))
            times += DayPeriodText(m, platform::ValInt(code.left(2)), platform::ValInt(code.mid(2, 2)));
        sheet.setText(row, 4, times);
        sheet.setText(row, 5, m.gCourseNames[platform::ValInt(m.gUnifiedLessons(4, n))]);
        const QString teachers = m.gUnifiedLessons(5, n);
        // A word is written as it stands and codes become number and name; a field of zeros leaves
        // the cell empty.
        if (unifiedTeacherWord(teachers)) {
            sheet.setText(row, 6, teachers);
        } else if (platform::Val(teachers) > 0) {
            QString text;
            for (const QString& code : PackedItems(teachers, 3))
                text += NumberText(platform::ValInt(code)) + m.gTeacherNames(0, platform::ValInt(code));
            sheet.setText(row, 6, text);
        }
        const QString roomCodes = m.gUnifiedLessons(6, n);
        if (platform::Val(roomCodes) > 0) {
            QStringList names;
            for (const QString& code : PackedItems(roomCodes, 3))
                names << m.gRoomNames[platform::ValInt(code)];
            // One room per line within the cell, which shows as such only because wrapping is
            // turned on for these rows below.
            sheet.setText(row, 7, names.join(platform::kCrLf));
        }
        // Reaches 90 with the last lesson and leaves the rest to the formatting: lesson 2 of 8
        // gives 22.
        w.setProgress(n * 90 / m.gUnifiedLessonCount);
    }
    v.mTableRowCount = m.gUnifiedLessonCount + 2;

    const int rowsEnd = v.mTableRowCount;
    sheet.merge(CellRange(1, 1, 1, last));
    sheet.setHorizontalAlignment(CellRange::rows(1, 2), platform::hAlignFromExcel(3));
    ExcelRowBorders(2, 1, last, 3, kUnifiedHeaderTopLine);
    ExcelRowBorders(2, 1, last, 4, 3);
    ExcelColumnRightBorders(2, rowsEnd, 1, 3);
    // Comes before the font and the column widths, which are read from v.
    A1ztzhyhzd(v);
    w.setProgress(95);
    sheet.setFont(CellRange(2, 1, rowsEnd, last),
        { .name = v.mBodyFontName, .size = static_cast<double>(v.mBodyFontSize) });
    sheet.setColumnWidth(1, 1, HXzlk(v, 2));
    sheet.setColumnWidth(2, 2, HXzlk(v, 6));
    sheet.setColumnWidth(3, 3, HXzlk(v, m.gClassNameWidth));
    sheet.setColumnWidth(4, 4, v.mBodyFontSize);
    // Only course, teachers and rooms are fitted to their contents; the first four columns have
    // the widths set above.
    sheet.autoFitColumns(CellRange(1, 5, rowsEnd, last));
    sheet.setWrapText(CellRange::rows(1, 1), false);
    sheet.setWrapText(CellRange::rows(2, rowsEnd), true);
    sheet.setRowHeight(1, 1, 30.75);
    sheet.setRowHeight(2, 2, 22.5);
    // Last of the size steps, because the height of a wrapped row depends on its font and column
    // widths.
    if (rowsEnd >= 3)
        sheet.autoFitRows(CellRange::rows(3, rowsEnd));
    sheet.setFillColor(CellRange(1, 1, 1, last), platform::excelPaletteColor(2));
    sheet.select(CellRange::cell(3, 1));
    w.setProgress(100);
}

} // namespace

// Full-width code for the text output: lesson 3 of 12 is ０３.
QString unifiedLessonCode(const ModelValues& m, int n)
{
    return FullWidthNumberZeroPadded(unifiedLessonDigits(m), n);
}

// The same code in half-width digits for the worksheet: lesson 3 of 12 is 03.
QString unifiedLessonSheetCode(const ModelValues& m, int n)
{
    return NumberZeroPadded(unifiedLessonDigits(m), n);
}

// Appends to `text` instead of returning, so the caller can put the number and the class or grade
// part in front. Course, times, teachers, rooms and code follow in that order, closed by a line
// end.
void Tyksx(const ModelValues& m, const PrintViewState& v, int n, QString& text)
{
    text += platform::TrimRight(HKcm(m, v, platform::ValInt(m.gUnifiedLessons(4, n))));
    text += kFullBlank + DayPeriodListText(m, m.gUnifiedLessons(3, n)) + kFullBlank;

    const QString teachers = m.gUnifiedLessons(5, n);
    const QStringList codes = PackedItems(teachers, 3);
    if (unifiedTeacherWord(teachers)) {
        text += teachers;
    } else if (platform::Val(teachers) <= 0) {
        text += QStringLiteral("无教师"); // "000": a column of zeros names nobody
    } else if (codes.size() == m.gTeacherCount) {
        // Decided by the number of codes alone; the codes are not compared with the teachers.
        text += QStringLiteral("全部教师");
    } else {
        const QString newLine = platform::kCrLf + platform::FullBlanks(4);
        // Up to three teachers stay on the entry's line. Longer lists begin on a line of their own
        // and break after every tenth: 12 teachers give a line of ten and a line of two.
        if (codes.size() > 3)
            text += newLine;
        for (int i = 0; i < codes.size(); ++i) {
            const int code = platform::ValInt(codes[i]);
            text += NumberZeroPadded(3, code) + HJsm(m, v, code) + QLatin1Char(' ');
            if ((i + 1) % 10 == 0)
                text += newLine;
        }
    }

    const QString rooms = m.gUnifiedLessons(6, n);
    if (platform::Val(rooms) > 0 && m.gRoomCount > 0)
        for (const QString& code : PackedItems(rooms, 3))
            text += QLatin1Char(' ') + m.gRoomNames[platform::ValInt(code)];
    // Kind 8 is left out here because its code already stands in the head of its entry, as the 多班
    // code.
    if (platform::ValInt(m.gUnifiedLessons(1, n)) < 8)
        text += QStringLiteral("　统一课代码：") + unifiedLessonCode(m, n);
    text += platform::kCrLf;
}

QString unifiedLessonText(const TableSource& src, const PrintViewState& v)
{
    const ModelValues& m = src.model;
    const QString& F = kUnifiedFiller;
    QString t = QStringLiteral("　统一课班级示例：“高三１")
        + (src.toSheet ? QStringLiteral("/") : QStringLiteral("／"))
        + QStringLiteral("３”表示高三１和高三３两个班，“高三１～３”表示高三１、２、３共３个班")
        + platform::kCrLf;

    // `takes` picks the kinds of a section, and `writeHead` adds what belongs between the number
    // and the common part, so it must append to `t` itself. The count restarts in each section,
    // and a section without entries says 无.
    const auto section = [&](const QString& heading, auto takes, auto writeHead) {
        t += F + QStringLiteral("　　") + heading + platform::kCrLf;
        int k = 0;
        for (int n = 1; n <= m.gUnifiedLessonCount; ++n) {
            if (!takes(m.gUnifiedLessons(1, n)))
                continue;
            ++k;
            t += F + QStringLiteral("（") + unifiedEntryNumber(m, k) + QStringLiteral("）");
            writeHead(n);
            Tyksx(m, v, n, t);
        }
        if (k == 0)
            t += F + QStringLiteral("无") + platform::kCrLf;
    };
    section(QStringLiteral("（一）全校统一课："), unifiedSchoolKind, [](int) {});
    section(
        QStringLiteral("（二）年级统一课："), [](const QString& kind) { return kind == QStringLiteral("7"); },
        [&](int n) {
            t += UnifiedLessonScopeText(m, n, src.toSheet) + platform::kCrLf + QStringLiteral("　　　　　");
        });
    // A comparison of texts, not numbers, which sorts the kinds rightly as long as they are one
    // character long.
    section(
        QStringLiteral("（三）班级统一课："), [](const QString& kind) { return kind > QStringLiteral("7"); },
        [&](int n) {
            t += UnifiedLessonClassListText(m, n, src.toSheet);
            if (platform::ValInt(m.gUnifiedLessons(1, n)) == 8)
                t += platform::kCrLf + QStringLiteral("　　　　　在教师课表的代码：多班")
                    + unifiedLessonCode(m, n);
            t += kFullBlank;
        });
    t += platform::kCrLf;
    return t;
}

// For callers without a table source of their own: takes the one from programTableSource().
QString unifiedLessonText(const PrintViewState& v)
{
    return unifiedLessonText(programTableSource(), v);
}

void Cktyk(const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w)
{
    const ModelValues& m = src.model;
    // Returns before the title, the window or the sheet is touched.
    if (m.gUnifiedLessonCount < 1) {
        ShowInfo(QStringLiteral("没有在“全校排课条件”模块中设置统一课！"));
        return;
    }

    // Mid counts from 1, so this takes the last two digits of the year at the head of the date.
    // 2026 gives ２６～２７; the remainder by 100 turns the year after 99 into 00.
    const int y = platform::ValInt(platform::Mid(m.gSchoolYearStartDate, 3, 2));
    v.mAutoTitle = FullWidthNumberZeroPadded(2, y) + QStringLiteral("～")
        + FullWidthNumberZeroPadded(2, (y + 1) % 100) + QStringLiteral("学年度统一课");
    // With any other setting the title already in the box stays. This has to come before the
    // indent, which is measured on s.TxtBtnr.
    if (s.OptQdbtnrfs == 0)
        w.setTxtBtnr(
            (s.OptXxm == 0 ? platform::TrimRight(m.gSchoolShortName) : m.gSchoolFullName) + v.mAutoTitle);
    // Centres the title over a width of 30 times the ratio, rounded to the nearest blank: ratio
    // 1.5 and 20 characters give (45 - 20) / 2 + 0.5 = 13. A title wider than that gets 0.
    const double indent = (v.mBodyToTitleRatio * 30 - static_cast<double>(s.TxtBtnr.size())) / 2 + 0.5;
    v.mTitleIndent = std::max(static_cast<int>(platform::Int(indent)), 0);

    Bgkt(s, v, w);
    if (v.mViewCancelled == 1)
        return;

    if (src.toSheet) {
        writeReportSheet(QStringLiteral("统一课表"), [&] { writeUnifiedLessonSheet(src, v, w); });
        return;
    }

    const bool quietProgress = m.gOperationMode == QStringLiteral("课表");
    const QString text = unifiedLessonText(src, v);
    if (!quietProgress)
        w.setProgress(60);

    // Both conditions are needed: in 查统 mode a text above the limit still goes to the preview
    // window.
    if (m.gOperationMode == QStringLiteral("查统") && text.size() <= kUnifiedMessageBoxLimit) {
        ShowMessageTitled(text, QStringLiteral("统一课"));
        gOperationMode = gSavedOperationMode;
        // The table has been shown: the view ends here, and the window goes.
        v.mViewCancelled = 1;
        w.unload();
        return;
    }

    v.mOutputText += text;
    // Counts the line ends in the text itself, so the extra lines of long teacher lists are
    // included.
    v.mTableRowCount += static_cast<int>(text.count(platform::kCrLf));
    w.showWindow();
    w.setPreviewFont(0, 0, v.mBodyFontName, v.mBodyFontSize, v.mBodyFontBold);
    w.setProgress(100);
    Hgdt(w, 3);
    Bgjw(s, v, w);
}

} // namespace output
