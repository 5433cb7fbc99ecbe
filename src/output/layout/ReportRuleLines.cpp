/*
 * Builds the box-drawing lines and filler rows of the report tables as text, words the class
 * entries and formats the finished worksheets. For the teacher and room reports the column widths
 * are computed in one place, and the rule lines, blank rows and continuation cells all take them
 * from there, which keeps the bars aligned. The text lines start with the left margin and are
 * appended to the view's output or to a string of the caller. The worksheet formatting relies on
 * the view's row count, so the rows must be written first. Several functions have a short form
 * that passes the program's global model.
 */
#include "output/layout/ReportRuleLines.h"

#include "core/ExcelHelpers.h"
#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Model.h"
#include "output/layout/NameHelpers.h"
#include "output/layout/PageGeometry.h"
#include "platform/VbString.h"
#include "platform/Workbook.h"

#include <cmath>

using namespace Module1;
using platform::CellRange;

namespace output {

namespace {

// The line style of the top edge of a report worksheet's header row (drawn double).
constexpr int kReportHeaderTopLineStyle = 9;

QString repeatedRuleText(const QString& piece, int times)
{
    return times > 0 ? piece.repeated(times) : QString();
}

// Without half-width blanks at either end; full-width blanks stay.
QString trimHalfWidthBlanks(const QString& text)
{
    qsizetype first = 0, last = text.size() - 1;
    while (first <= last && text[first] == QLatin1Char(' '))
        ++first;
    while (last >= first && text[last] == QLatin1Char(' '))
        --last;
    // For a text of blanks alone, first ends one past last, so the length is 0 and the result is
    // empty.
    return text.mid(first, last - first + 1);
}

bool isTeacherReport(const PrintWindowState& s)
{
    return s.item() == PrintItem::TeacherAssignments;
}

// The blank cells of the grid up to the thin bar after the course column.
QString reportGridLeadCells(const ModelValues& m, const ReportGridWidths& g)
{
    // Index 0 holds the thin bar and index 1 the thick one. The order of columns and bars here
    // must match the rule lines of Jsrkfgbx, where a4 stands at a thin bar and a3 at a thick one.
    const QString thin = m.gTableColumnBars[0];
    const QString thick = m.gTableColumnBars[1];
    QString out = thick;
    if (g.code > 0)
        out += platform::FullBlanks(g.code) + thin;
    out += platform::FullBlanks(g.name) + thick;
    if (g.headTeacher > 0)
        out += platform::FullBlanks(g.headTeacher) + thin;
    out += platform::FullBlanks(2) + thick + platform::FullBlanks(g.course) + thin;
    return out;
}

} // namespace

int reportDigitCount(int n)
{
    return static_cast<int>(QString::number(std::max(n, 0)).size());
}

ReportGridWidths reportGridWidths(const ModelValues& m, const PrintWindowState& s, const PrintViewState& v)
{
    ReportGridWidths g;
    const bool teachers = isTeacherReport(s);
    // A width left at 0 drops the column together with its bar in the rule lines and the blank
    // cells alike.
    if (v.mAppendHeadOrCode == 1)
        g.code = reportDigitCount(teachers ? m.gTeacherCount : m.gRoomCount);
    // Name styles 1 and 2 fix the column at 1 or 2 characters; any other style takes the model's
    // print width. Rooms ignore the style.
    if (teachers)
        g.name = v.mTeacherNameStyle == 1 ? 1 : v.mTeacherNameStyle == 2 ? 2 : m.gPrintTeacherNameWidth;
    else
        g.name = m.gPrintRoomNameWidth;
    if (teachers && m.gHeadTeacherPresence[0] == 1)
        g.headTeacher = m.gPrintClassNameWidth;
    g.course = m.gPrintCourseNameWidth;
    return g;
}

ReportGridWidths reportGridWidths(const PrintWindowState& s, const PrintViewState& v)
{
    return reportGridWidths(gModel, s, v);
}

// The parts add up to the table's width. With code 2, name 4, no head teacher column, course 6 and
// lastWidth 20, the line has 34 fill characters and 6 bar signs, 40 in all after the margin. For
// the bars to meet, lastWidth must equal the mLastColumnWidth that Khj uses.
void Jsrkfgbx(const ModelValues& m, PrintWindowState& s, PrintViewState& v, PrintWindow& w, const QString& a1,
    const QString& a2, const QString& a3, const QString& a4, const QString& a5, int lastWidth)
{
    const ReportGridWidths g = reportGridWidths(m, s, v);
    QString line = HZbjkg(s, v, w) + a1;
    if (g.code > 0)
        line += repeatedRuleText(a2, g.code) + a4;
    line += repeatedRuleText(a2, g.name) + a3;
    if (g.headTeacher > 0)
        line += repeatedRuleText(a2, g.headTeacher) + a4;
    line += repeatedRuleText(a2, 2) + a3;
    line += repeatedRuleText(a2, g.course) + a4;
    line += repeatedRuleText(a2, lastWidth) + a5 + platform::kCrLf;
    v.mOutputText += line;
}

void Jsrkfgbx(PrintWindowState& s, PrintViewState& v, PrintWindow& w, const QString& a1, const QString& a2,
    const QString& a3, const QString& a4, const QString& a5, int lastWidth)
{
    Jsrkfgbx(gModel, s, v, w, a1, a2, a3, a4, a5, lastWidth);
}

void Khj(const ModelValues& m, PrintWindowState& s, PrintViewState& v, PrintWindow& w)
{
    const ReportGridWidths g = reportGridWidths(m, s, v);
    v.mOutputText += HZbjkg(s, v, w) + reportGridLeadCells(m, g) + platform::FullBlanks(v.mLastColumnWidth)
        + m.gTableColumnBars[1] + platform::kCrLf;
}

void Khj(PrintWindowState& s, PrintViewState& v, PrintWindow& w)
{
    Khj(gModel, s, v, w);
}

// Leaves the line open after the course column's bar: the caller still has to add the class list,
// the closing bar and the line end.
void Qwlk(const ModelValues& m, PrintWindowState& s, PrintViewState& v, PrintWindow& w)
{
    v.mOutputText += HZbjkg(s, v, w) + reportGridLeadCells(m, reportGridWidths(m, s, v));
}

void Qwlk(PrintWindowState& s, PrintViewState& v, PrintWindow& w)
{
    Qwlk(gModel, s, v, w);
}

void Bjmjh(
    const TableSource& src, const PrintWindowState& s, const PrintViewState& v, int p, int j, QString& text)
{
    const ModelValues& m = src.model;
    const auto& table = v.mRoomCourseTable;
    // Testing index 2 of the third dimension covers both values read for the entry, its code at 1
    // and its weekly periods at 2.
    if (j < 1 || !table.inBounds({ p, j, 2 }) || table(p, j, 1).isEmpty())
        return;
    const QString entry = table(p, j, 1);
    // The j-th code of the row's class list decides whether the entry is a class or a unified lesson.
    QString code = table(p, 0, 2).mid((j - 1) * 4, 4);
    // A class list too short for position j falls back on the entry's own code.
    if (code.size() < 4)
        code = entry;
    QString out;
    // A leading 9 marks a unified lesson, with its number in the next three digits: "9012" is
    // lesson 12. Any other entry is two 2-digit numbers, so "0305" gives HBjm 3 and 5.
    if (!code.startsWith(QLatin1Char('9'))) {
        out = HBjm(m, v, entry.left(2).toInt(), entry.mid(2, 2).toInt());
        out.remove(QChar(0x3000));
    } else {
        const int lesson = code.mid(1, 3).toInt();
        // The number is padded to as many digits as the count of unified lessons has, three for a
        // count of 120, so all such codes are equally long.
        if (s.ChkLpkhb)
            out = QStringLiteral("统一课代码")
                + FullWidthNumberZeroPadded(reportDigitCount(m.gUnifiedLessonCount), lesson);
        else
            out = UnifiedLessonClassListText(m, lesson, src.toSheet);
    }
    if (s.ChkBhjm || src.toSheet)
        out += (src.toSheet ? QStringLiteral(" ") : QStringLiteral("　"))
            + Hs1(src.toSheet, 1, table(p, j, 2).toInt());
    // The output is assigned here alone, which is why the early return leaves the caller's text as
    // it was.
    text = trimHalfWidthBlanks(out);
}

void Bjmjh(const PrintWindowState& s, const PrintViewState& v, int p, int j, QString& text)
{
    Bjmjh(programTableSource(), s, v, p, j, text);
}

void Jsjshiqkbdcgs(const ModelValues& m, platform::Worksheet& sheet, const PrintWindowState& s,
    const PrintViewState& v, PrintWindow& w, int lastColumn)
{
    if (lastColumn < 1)
        return;
    const int lastRow = v.mTableRowCount;
    // Doubles as a column offset: a code column moves the name and everything after it one column
    // to the right.
    const int code = v.mAppendHeadOrCode == 1 ? 1 : 0;
    // 1. Fonts: the title in A1, the body from A2 to the last row.
    sheet.setFont(
        CellRange::cell(1, 1), { .name = v.mTitleFontName, .size = static_cast<double>(v.mTitleFontSize) });
    // With fewer than two rows there is no body, and the range would run backwards.
    if (lastRow >= 2)
        sheet.setFont(CellRange(2, 1, lastRow, lastColumn),
            { .name = v.mBodyFontName, .size = static_cast<double>(v.mBodyFontSize) });
    // 2. The three title rows across the table, and the header's class-list cell.
    for (int r = 1; r <= 3; ++r)
        if (lastColumn > 1)
            sheet.merge(CellRange(r, 1, r, lastColumn));
    const int classListColumn = code == 1 ? 6 : 5;
    // A class list that occupies a single column needs no merging.
    if (lastColumn > classListColumn)
        sheet.merge(CellRange(4, classListColumn, 4, lastColumn));
    // 3. White behind the titles.
    sheet.setFillColor(CellRange(1, 1, 3, lastColumn), platform::excelPaletteColor(2));
    // 4. Centred cells, column A general.
    sheet.setHorizontalAlignment(CellRange::all(), platform::hAlignFromExcel(3));
    // Has to follow the centring of the whole sheet, which would otherwise override it.
    sheet.setHorizontalAlignment(CellRange::columns(1, 1), platform::hAlignFromExcel(1));
    // 5. Widths fitted to the texts, the name column to the name width.
    ExcelAutoFitColumns();
    const int nameWidth = isTeacherReport(s) ? m.gPrintTeacherNameWidth : m.gPrintRoomNameWidth;
    // Set after the automatic fit, which would otherwise replace this width. The name is in column
    // 1, or in column 2 behind a code column.
    sheet.setColumnWidth(code + 1, code + 1, HXzlk(v, nameWidth));
    // 6. Row heights of the title and, with a header row, of the header.
    sheet.setRowHeight(1, 1, 30.75);
    // With ChkBwfjshi set, row 4 gets neither the header height nor, below, the medium bottom
    // edge; the double top edge is drawn in both cases.
    if (!s.ChkBwfjshi)
        sheet.setRowHeight(4, 4, 22.5);
    w.setProgress(70);
    // 8.-14. Borders: the header's double top and medium bottom edge, medium lines right of the name and
    // the periods (the course for room tables and one-line teacher tables), a thin line right of the code.
    ExcelRowBorders(4, 1, lastColumn, 3, kReportHeaderTopLineStyle);
    w.setProgress(75);
    if (!s.ChkBwfjshi)
        ExcelRowBorders(4, 1, lastColumn, 4, 2);
    // The vertical lines run from row 3 to the row before the last, so the last row is left
    // without them.
    ExcelColumnRightBorders(3, lastRow - 1, code + 1, 2);
    w.setProgress(80);
    // With a code column this is column 4 for room usage or ChkTh and column 5 otherwise; without
    // one, 3 or 4.
    const int periodsColumn = s.item() == PrintItem::RoomUsage || s.ChkTh ? 3 + code : 4 + code;
    ExcelColumnRightBorders(3, lastRow - 1, periodsColumn, 2);
    if (code == 1)
        ExcelColumnRightBorders(3, lastRow - 1, 1, 1);
}

void Jsjshiqkbdcgs(const PrintWindowState& s, const PrintViewState& v, PrintWindow& w, int lastColumn)
{
    if (gExcelSheet)
        Jsjshiqkbdcgs(gModel, *gExcelSheet, s, v, w, lastColumn);
}

void Jsbx(PrintWindowState& s, PrintViewState& v, PrintWindow& w, const QString& a1, const QString& a2,
    const QString& a3, const QString& a4, int cells)
{
    // Rounds to the nearest whole number, under the default rounding mode with halves going to the
    // even one: 6.5 gives 6 and 7.5 gives 8.
    const int width = static_cast<int>(std::nearbyint(v.mCellWidth));
    QString line = HZbjkg(s, v, w) + a1;
    for (int i = 1; i <= cells; ++i) {
        line += repeatedRuleText(a2, width);
        // The addition binds before the choice, so the line end comes with a4 after the last cell
        // and not after each junction. This needs cells to be at least 1; with 0 the line stops
        // after a1 and is not ended.
        line += i < cells ? a3 : a4 + platform::kCrLf;
    }
    v.mOutputText += line;
}

void Xsljsbbx(const ModelValues& m, PrintWindowState& s, PrintViewState& v, PrintWindow& w, QString& out,
    const QString& a1, const QString& a2, const QString& a3, const QString& a4, const QString& a5,
    int lastWidth)
{
    QString line = HZbjkg(s, v, w) + a1;
    // These two items share a layout of three fixed columns, a narrower fourth and an optional
    // fifth, and differ in the widths of the third and fourth.
    if (s.item() == PrintItem::ActivityCalendar || s.item() == PrintItem::TeachingProgress) {
        const bool activities = s.item() == PrintItem::ActivityCalendar;
        line += repeatedRuleText(a5, 4) + a2;
        line += repeatedRuleText(a5, s.LstYrgs.current > 0 ? 5 : 6) + a2;
        // The typed number is added to a base width: "10" gives 36 for the activity calendar and
        // 42 for teaching progress. Text that does not start with a number counts as 0.
        const double content = platform::Val(s.CmbZjmgkd.text) + (activities ? 26 : 32);
        line += repeatedRuleText(a5, static_cast<int>(std::nearbyint(content))) + a3;
        line += repeatedRuleText(a5, activities ? 4 : 2);
        // The junction belongs to the optional column, so without that column the right end
        // follows the fourth one directly.
        if (lastWidth > 0)
            line += a3 + repeatedRuleText(a5, lastWidth);
        line += a4;
    } else {
        // At least 2 wide even for fewer than 10 teachers, unlike the code column of the report
        // grid, which follows the digit count.
        const int codeWidth = m.gTeacherCount >= 100 ? 3 : 2;
        for (int t = 1; t <= v.mTablesPerRow; ++t) {
            if (v.mAppendHeadOrCode == 1)
                line += repeatedRuleText(a5, codeWidth) + a2;
            line += repeatedRuleText(a5, m.gTeacherNameWidth) + a2 + repeatedRuleText(a5, 2) + a2
                + repeatedRuleText(a5, 2);
            // Tables side by side share one a3 between them. Two tables without codes and with
            // names 4 wide take 10 characters each, 23 with the two ends and the shared junction.
            line += t < v.mTablesPerRow ? a3 : a4;
        }
    }
    // Goes to the caller's string, not to the view's output as in the other rule-line functions.
    out += line + platform::kCrLf;
}

void Xsljsbbx(PrintWindowState& s, PrintViewState& v, PrintWindow& w, QString& out, const QString& a1,
    const QString& a2, const QString& a3, const QString& a4, const QString& a5, int lastWidth)
{
    Xsljsbbx(gModel, s, v, w, out, a1, a2, a3, a4, a5, lastWidth);
}

} // namespace output
