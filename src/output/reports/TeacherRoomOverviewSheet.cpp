// The worksheet of the teacher and room overviews: title and start-date rows, the blocks of weekdays
// (layout "横") or the weekdays down (layout "竖"), row heights, the formats of the first block or weekday
// copied to the others, fills, column widths, the unified-lesson lines and the footer.
#include "core/ExcelHelpers.h"
#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Model.h"
#include "output/layout/CellFitting.h"
#include "output/layout/FirstColumns.h"
#include "output/layout/NameHelpers.h"
#include "output/layout/PageGeometry.h"
#include "output/layout/TableHeading.h"
#include "output/reports/ReportSteps.h"
#include "output/reports/SchoolOverview.h"
#include "output/reports/TeacherRoomOverview.h"
#include "output/reports/TeacherRoomTimetableSheets.h"
#include "output/sheets/HeaderCells.h"
#include "output/sheets/OverviewHeader.h"
#include "output/sheets/SheetCellWriters.h"
#include "output/sheets/SheetColumns.h"
#include "output/sheets/SheetFormatting.h"
#include "output/sheets/WorksheetTitleRows.h"
#include "platform/PageFit.h"
#include "platform/VbString.h"
#include "platform/Workbook.h"

using namespace Module1;
using platform::CellRange;

namespace output {

namespace {

// Lays the timetable entries of the selected teachers or rooms out on one worksheet and then
// formats it. With Pl equal to 1, names run down the rows and weekdays across in one or more
// blocks; otherwise weekdays and periods run down and each name has a column. Either way, values
// are written first, the first block or weekday is formatted in full, and its formats are copied
// to the rest. The steps share mTableRowCount and mExcelColumn as a cursor, so their order
// matters, and the legend continues from the table's last row. The sheet helpers dereference
// src.sheet, which must be set.
platform::Worksheet& ovSheet(const TableSource& src)
{
    return *src.sheet;
}

bool ovTeachers(const PrintWindowState& s)
{
    return s.kind() == TimetableKind::TeacherOverview;
}

void ovRowHeights(const TableSource& src, int first, int last, double points)
{
    // An empty range is skipped: with no names, n = 0, the name rows of a block would run from r +
    // 3 + g up to r + 2 + g.
    if (first <= last)
        ovSheet(src).setRowHeight(first, last, points);
}

void ovMerge(const TableSource& src, int row1, int column1, int row2, int column2)
{
    // Single cells and reversed ranges are left alone, so callers can pass a half-day of one
    // period without testing for it.
    if (row1 <= row2 && column1 <= column2 && (row1 < row2 || column1 < column2))
        ovSheet(src).merge(CellRange(row1, column1, row2, column2));
}

void ovFill(const TableSource& src, int rgb, int row1, int column1, int row2, int column2)
{
    // Empty parts arrive here as reversed ranges, for example the evening columns when no evening
    // or added period is selected, and fill nothing.
    if (row1 >= 1 && column1 >= 1 && row1 <= row2 && column1 <= column2)
        ovSheet(src).setFillColor(CellRange(row1, column1, row2, column2), rgb);
}

// The chosen fill's colour, or nothing when nothing is to be filled ("白" over the whole table).
std::optional<int> overviewFill(const PrintWindowState& s)
{
    const std::optional<int> colour = HDise(s);
    // Colour 2 still fills when a partial scheme, index 1 or higher, is chosen; an index of 0 or
    // less leaves the sheet unfilled.
    if (!colour || (*colour == 2 && s.CmbDswz.index <= 0))
        return std::nullopt;
    return platform::excelPaletteColor(*colour);
}

// The lines of a teacher or room row (layout "横").
int acrossRowLines(const PrintWindowState& s, const PrintViewState& v)
{
    // Counting starts at one line. A teacher overview that shows class and room without ChkTh gets
    // 3, and formatAcross then makes its name rows 3.8 font sizes high: 38 points at size 10.
    int lines = 1;
    if (v.mCellShowsClass == 1 && !s.ChkTh)
        ++lines;
    if ((ovTeachers(s) && v.mCellShowsRoom == 1) || (!ovTeachers(s) && v.mCellShowsTeacher == 1))
        ++lines;
    return lines;
}

// ---- Layout "横"
// -------------------------------------------------------------------------------------------

void fillAcross(const TableSource& src, const PrintWindowState& s, const PrintViewState& v, int n, int last,
    int lastColumn, int perBlock)
{
    const std::optional<int> rgb = overviewFill(s);
    if (!rgb)
        return;
    const int p = v.mSelectedPeriodCount;
    const int mo = v.mMorningCount, af = v.mAfternoonCount;
    switch (s.CmbDswz.index) {
    case 0: // "整个课表"
        ovFill(src, *rgb, 3, 1, n + 5, lastColumn);
        break;
    case 1: // "隔行"
        for (int r = 6; r <= n + 5; r += 2)
            ovFill(src, *rgb, r, 1, r, lastColumn);
        break;
    case 2: // "隔列"
        for (int c = 2; c <= lastColumn; c += 2)
            ovFill(src, *rgb, 5, c, n + 5, c);
        break;
    case 3: // "首行首列"
        ovFill(src, *rgb, 3, 1, 5, lastColumn);
        ovFill(src, *rgb, 6, 1, last, 1);
        break;
    case 4: // "非首行列"
        ovFill(src, *rgb, 6, 2, n + 5, lastColumn);
        break;
    case 5: // "正课": the morning and afternoon periods of every weekday group
        // Column 1 holds the names, so weekday k starts at (k - 1) * p + 2. With p = 8, four
        // morning and three afternoon periods, weekday 2 fills columns 10 to 16.
        for (int k = 1; k <= perBlock; ++k)
            ovFill(src, *rgb, 5, (k - 1) * p + 2, n + 5, (k - 1) * p + 1 + mo + af);
        break;
    case 6: // "补课": the evening and added periods
        // Starts right after the regular periods and ends at the weekday's last column: in the
        // same example, weekday 2 fills column 17 alone.
        for (int k = 1; k <= perBlock; ++k)
            ovFill(src, *rgb, 5, (k - 1) * p + 2 + mo + af, n + 5, (k - 1) * p + 1 + p);
        break;
    default:
        break;
    }
}

// Right borders at `first`, then every `step` columns, while within `lastColumn`.
void rightBordersEvery(int row1, int row2, int first, int step, int lastColumn, int style)
{
    // With no period selected the step is 0 and the loop below would never get past lastColumn.
    if (step < 1)
        return;
    for (int c = first; c <= lastColumn; c += step)
        ExcelColumnRightBorders(row1, row2, c, style);
}

// Works out borders, merges and alignment for block 1 and copies them down to the later blocks. It
// takes the table's last row from mTableRowCount, so it must run after the rows are written and
// before the legend moves that count on.
void formatAcross(
    const TableSource& src, const PrintWindowState& s, PrintViewState& v, int n, int blocks, int perBlock)
{
    const ModelValues& m = src.model;
    // Used both as a flag and as a number of rows: it must be 0 or 1, because 1 adds one heading
    // row to each block and shifts every row formula below by one.
    const int g = m.gAppendBellSchedule;
    const int p = v.mSelectedPeriodCount;
    const int mo = v.mMorningCount, af = v.mAfternoonCount, ev = v.mEveningCount;
    const int lastColumn = 1 + perBlock * p;
    const int last = v.mTableRowCount;
    const int blockEnd = n + 5 + g;
    const float size = v.mBodyFontSize;

    // Row heights of every block.
    const int lines = acrossRowLines(s, v);
    for (int b = 1; b <= blocks; ++b) {
        // A block takes three heading rows, the optional extra one and n name rows. With n = 10
        // and g = 1, block 2 starts at row 17, its extra row is 20 and its names fill rows 21 to
        // 30. writeAcrossSheet uses the same formula, so change both together.
        const int r = 3 + (b - 1) * (n + 3 + g);
        ovRowHeights(src, r, r + 2, 2.0 * size);
        if (g == 1)
            ovRowHeights(src, r + 3, r + 3, 2.5 * size);
        ovRowHeights(src, r + 3 + g, r + 2 + g + n, (lines + 0.8) * size);
    }

    // The formats of block 1.
    ovSheet(src).setWrapText(CellRange::rows(3, blockEnd), true);
    ovSheet(src).setHorizontalAlignment(CellRange::rows(3, 5 + g), platform::HAlign::Center);
    ovSheet(src).setHorizontalAlignment(
        CellRange::rows(6 + g, blockEnd), platform::hAlignFromExcel(Hdqzsp(s)));
    ovSheet(src).setVerticalAlignment(CellRange::rows(6 + g, blockEnd), platform::vAlignFromExcel(Hdqzsz(s)));
    // The corner cells lie in the rows centred above, so their own alignment has to be set after
    // that.
    ovSheet(src).setHorizontalAlignment(CellRange(4 + g, 1, 5 + g, 1), platform::hAlignFromExcel(1));
    ovSheet(src).setVerticalAlignment(CellRange(4 + g, 1, 5 + g, 1), platform::vAlignFromExcel(-4130));
    ExcelRowBorders(3, 1, lastColumn, kExcelEdgeTop, kExcelLineTableTop);
    ExcelRowBorders(3, 1, lastColumn, kExcelEdgeBottom, kExcelLineMedium);
    ExcelRowBorders(5 + g, 1, lastColumn, kExcelEdgeBottom, kExcelLineThick);
    // Thin grid lines come only with a chosen colour other than 2. The half-day and weekday column
    // edges are drawn after them, because they set the same borders and must win on their columns.
    const std::optional<int> colour = HDise(s);
    if (colour && *colour != 2) {
        for (int r = 4; r <= blockEnd; ++r)
            ExcelRowBorders(r, 1, lastColumn, kExcelEdgeBottom, kExcelLineThin);
        for (int c = 2; c <= lastColumn; ++c)
            ExcelColumnRightBorders(5, last, c, kExcelLineThin);
    }
    // The half-day and weekday edges step by the selected periods of a weekday.
    if (af > 0)
        rightBordersEvery(4, blockEnd, mo + 1, p, lastColumn, kExcelLineMedium);
    // Without afternoon periods this draws the edge after the morning, since af adds nothing to mo
    // + 1.
    if (ev > 0)
        rightBordersEvery(4, blockEnd, mo + af + 1, p, lastColumn, kExcelLineMedium);
    rightBordersEvery(3, blockEnd, p + 1, p, lastColumn, kExcelLineThick);
    ExcelColumnRightBorders(3, last, 1, kExcelLineThick);
    // Sets the edges between weekdays to medium again but stops one column short, so the table's
    // outer right edge keeps its thick line. With p = 8 and 5 weekdays, columns 9, 17, 25 and 33
    // become medium and column 41 stays thick.
    rightBordersEvery(3, last, p + 1, p, lastColumn - 1, kExcelLineMedium);
    // u is the first column of a weekday. With 4 morning, 3 afternoon and 1 evening period, u = 2
    // merges columns 2 to 5 and 6 to 8 in row 4 and 2 to 9 in row 3; the single evening cell is
    // left as it is.
    for (int u = 2; u <= lastColumn; u += std::max(p, 1)) {
        if (mo > 0)
            ovMerge(src, 4, u, 4, u + mo - 1);
        if (af > 0)
            ovMerge(src, 4, u + mo, 4, u + mo + af - 1);
        if (ev > 0)
            ovMerge(src, 4, u + mo + af, 4, u + mo + af + ev - 1);
        ovMerge(src, 3, u, 3, u + p - 1);
    }
    // Fitting replaces the heading heights given to block 1 above. The height for a range of weeks
    // is derived from the fitted row 5, so it has to follow: 14 points and 3 weeks make 42.
    ovSheet(src).autoFitRows(CellRange::rows(2, 5 + g));
    if (v.mConsecutiveDates == 1)
        ovRowHeights(src, 3 + g, 3 + g, ovSheet(src).rowHeight(5) * v.mDateRangeWeeks);
    // The fill precedes the copying of formats below, so that later blocks receive block 1's fill
    // with the rest.
    fillAcross(src, s, v, n, last, lastColumn, perBlock);
    ovMerge(src, 1, 1, 1, lastColumn);
    ovMerge(src, 2, 1, 2, lastColumn);
    // The title and the block's heading rows on every printed page; blocks after the first bring their own
    // weekdays, so a sheet of several blocks repeats the title only.
    platform::repeatHeadingRows(ovSheet(src), 1, blocks == 1 ? 5 + g : 2);
    // Blocks that stay on one sheet (their runs of consecutive lessons are merged after the view): each
    // later block starts a printed page of its own, under its own weekday heading. Otherwise each block
    // gets a sheet of its own at the end of the sheet.
    if (s.ChkLpkhb)
        for (int b = 2; b <= blocks; ++b)
            ovSheet(src).addPageBreak(3 + (b - 1) * (n + 3 + g));
    // The target is a whole number of blocks high. With n = 10, g = 0 and two blocks, rows 3 to 15
    // are copied onto rows 16 to 28.
    if (blocks > 1 && last >= blockEnd + 1)
        ovSheet(src).copyFormats(
            CellRange(3, 1, blockEnd, lastColumn), CellRange(blockEnd + 1, 1, last, lastColumn));
    ovSheet(src).select(CellRange::cell(1, 1));

    // Column widths: the names (with their codes) and the cells.
    const bool teachers = ovTeachers(s);
    int names = teachers ? m.gPrintTeacherNameWidth : m.gPrintRoomNameWidth;
    // Xsjsjshirbzb writes the code as three digits, so the column is at least 3 characters wide.
    // When ChkTh is set and no room or teacher text is shown, 3 more are added for the code: a
    // name width of 4 becomes 7.
    if (v.mAppendHeadOrCode == 1) {
        names = std::max(names, 3);
        if (s.ChkTh && (teachers ? v.mCellShowsRoom == 0 : v.mCellShowsTeacher == 0))
            names += 3;
    } else {
        names = std::max(names, 2);
    }
    ovSheet(src).setColumnWidth(1, 1, HXzlk(v, names));
    if (lastColumn >= 2)
        ovSheet(src).setColumnWidth(2, lastColumn, HXzlk(v, v.mColumnWidthChars));
}

// Writes each block's headings and then one row per code through Xsjsjshirbzb. perBlock is the
// number of weekdays side by side, and the selected codes repeat in every block with other
// weekdays.
void writeAcrossSheet(
    const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w, int perBlock, int blocks)
{
    const ModelValues& m = src.model;
    const QStringList codes = PackedItems(v.mSelectedTeacherRoomCodes, 3);
    const int n = static_cast<int>(codes.size());
    const int g = m.gAppendBellSchedule;
    int done = 0;
    for (int b = 1; b <= blocks; ++b) {
        v.mTableRowCount = 3 + (b - 1) * (n + 3 + g);
        // Xsjsjshirbzb takes the weekdays of its cells from mBlockWeekdays, so this must be set
        // before the block's rows are written.
        v.mBlockWeekdays = overviewBlockWeekdays(v, b, perBlock, true);
        Jsxxzbhp27h(s, v, w, overviewBlockWeekdays(v, b, perBlock, false), 0, 0);
        // Steps over the extra heading row. Xsjsjshirbzb raises the row count before it writes, so
        // the count must stand on the last heading row here.
        v.mTableRowCount += g;
        for (const QString& code : codes) {
            Xsjsjshirbzb(src, s, v, w, code.toInt(), 1);
            ++done;
            w.setProgress(done * 40 / std::max(blocks * n, 1));
        }
        if (b < blocks)
            ++v.mTableRowCount;
    }
    Erbzbbt(src, s, v);
    w.setProgress(42);
    formatAcross(src, s, v, n, blocks, perBlock);
    w.setProgress(85);
}

// ---- Layout "竖" ------------------------------------------------------------------------------------------

QString downHeaderText(const TableSource& src, const PrintWindowState& s, PrintViewState& v, int code)
{
    const ModelValues& m = src.model;
    QString text;
    if (v.mAppendHeadOrCode == 1) {
        QString digits
            = FullWidthNumberZeroPadded(static_cast<int>(NumberText(m.gTeacherCount).size()), code);
        text = HDqsp(s, v, digits) + platform::kCrLf;
    }
    if (ovTeachers(s)) {
        // Style 0 takes the stored name directly, and only there are full-width blanks removed on
        // request; the other styles get their text from HJsm.
        QString name = v.mTeacherNameStyle != 0 ? HJsm(m, v, code) : m.gTeacherNames(0, code);
        if (v.mTeacherNameStyle == 0 && v.mDropBlankInTwoCharNames == 1)
            name.remove(platform::kFullBlank);
        return text + name;
    }
    return text + (v.mRoomNameStyle == 1 ? m.gRoomNames[code] : m.gRoomShortNames[code]);
}

// Formats rows 4 to p + 3, the first weekday, and copies them over the other weekdays. With 8
// periods and 5 days, rows 4 to 11 are copied onto rows 12 to 43. It reads the cell texts back
// from the sheet, so they must already be written.
void formatDown(
    const TableSource& src, const PrintWindowState& s, PrintViewState& v, PrintWindow& w, int n, int days)
{
    const ModelValues& m = src.model;
    const int g = m.gAppendBellSchedule;
    const int p = v.mSelectedPeriodCount;
    const int mo = v.mMorningCount, af = v.mAfternoonCount, ev = v.mEveningCount;
    const int lastColumn = g + 3 + n;
    const int last = 3 + days * p;
    const int firstDayEnd = p + 3;
    const bool teachers = ovTeachers(s);

    // The attached font on what follows the course part of the first weekday's cells.
    platform::FontChange attached;
    // A size of 0 or less is not passed on, so the change then carries the font name alone.
    attached.name = v.mExtraFontName;
    if (v.mExtraFontSize > 0)
        attached.size = static_cast<double>(v.mExtraFontSize);
    const int lead = s.ChkTh ? m.gPrintCourseNameWidth : v.mColumnWidthChars;
    for (int r = 4; r <= g + p + 3; ++r)
        for (int c = g + 4; c <= lastColumn; ++c) {
            const int length = static_cast<int>(ovSheet(src).text(r, c).size());
            // Character positions count from 1. With a lead of 2 and a text of 5 characters,
            // characters 3 to 5 take the attached font; shorter texts have nothing attached.
            if (length > lead)
                ovSheet(src).setCharactersFont(CellRange::cell(r, c), lead + 1, length - lead, attached);
        }
    ovSheet(src).setWrapText(CellRange::rows(3, g + p + 3), true);
    ovSheet(src).setHorizontalAlignment(CellRange(4, 1, g + p + 3, g + 3), platform::HAlign::Center);
    if (lastColumn >= g + 4) {
        ovSheet(src).setHorizontalAlignment(
            CellRange::columns(g + 4, lastColumn), platform::hAlignFromExcel(Hdqzsp(s)));
        ovSheet(src).setVerticalAlignment(
            CellRange::columns(g + 4, lastColumn), platform::vAlignFromExcel(Hdqzsz(s)));
    }
    // The column alignment above also covers the heading row, so row 3 is centred afterwards, and
    // its second cell then gets its own setting last.
    ovSheet(src).setHorizontalAlignment(CellRange::rows(3, 3), platform::HAlign::Center);
    ovSheet(src).setHorizontalAlignment(CellRange::cell(3, 2), platform::hAlignFromExcel(1));
    ovSheet(src).setVerticalAlignment(CellRange::cell(3, 2), platform::vAlignFromExcel(-4130));
    w.setProgress(65);
    ExcelRowBorders(3, 1, lastColumn, kExcelEdgeTop, kExcelLineTableTop);
    ExcelRowBorders(3, 1, lastColumn, kExcelEdgeBottom, kExcelLineThick);
    w.setProgress(70);
    // A half-day gets a line below it only if another follows; the weekday's last row has the
    // thick line instead. With 4, 3 and 1 periods, rows 7 and 10 are medium and row 11 is thick.
    // The lines start at column 2 because column 1 is merged over the whole weekday.
    if (mo > 0 && (af > 0 || ev > 0))
        ExcelRowBorders(mo + 3, 2, lastColumn, kExcelEdgeBottom, kExcelLineMedium);
    if (af > 0 && ev > 0)
        ExcelRowBorders(mo + af + 3, 2, lastColumn, kExcelEdgeBottom, kExcelLineMedium);
    ExcelRowBorders(firstDayEnd, 1, lastColumn, kExcelEdgeBottom, kExcelLineThick);
    w.setProgress(75);
    ExcelColumnRightBorders(3, firstDayEnd, 1, kExcelLineThin);
    ExcelColumnRightBorders(3, firstDayEnd + 1, 2, kExcelLineThin);
    if (g == 1)
        ExcelColumnRightBorders(3, firstDayEnd, 3, kExcelLineThin);
    ExcelColumnRightBorders(3, firstDayEnd, g + 3, kExcelLineMedium);
    w.setProgress(80);
    ovMerge(src, 1, 1, 1, lastColumn);
    ovMerge(src, 2, 1, 2, lastColumn);
    ovMerge(src, 4, 1, firstDayEnd, 1);
    if (mo > 0)
        ovMerge(src, 4, 2, mo + 3, 2);
    if (af > 0)
        ovMerge(src, mo + 4, 2, mo + af + 3, 2);
    if (ev > 0)
        ovMerge(src, mo + af + 4, 2, firstDayEnd, 2);
    w.setProgress(85);
    // The fill on the first weekday's rows (the others take its formats); "正课" and "补课" by the chosen
    // periods of the half-days.
    Zbspds(src, s,
        DaysDownFill {
            .lastColumn = lastColumn, .periods = p, .regularPeriods = mo + af, .bodyLastRow = firstDayEnd });
    // Every further weekday takes the first one's formats.
    if (days > 1)
        ovSheet(src).copyFormats(
            CellRange(4, 1, firstDayEnd, lastColumn), CellRange(firstDayEnd + 1, 1, last, lastColumn));
    w.setProgress(90);
    ovSheet(src).setColumnWidth(1, 1, HXzlk(v, v.mConsecutiveDates == 1 ? 6 : 1));
    ovSheet(src).setColumnWidth(2, 3, HXzlk(v, 1.6));
    if (g == 1)
        ovSheet(src).setColumnWidth(4, 4, HXzlk(v, 3));
    if (lastColumn >= g + 4)
        ovSheet(src).setColumnWidth(g + 4, lastColumn, HXzlk(v, v.mColumnWidthChars));
    // With ChkLpkhb the height is computed from the number of lines shown instead of being fitted
    // to the text: two lines at size 10 give 25 points.
    if (s.ChkLpkhb) {
        int lines = (teachers ? v.mCellShowsCourse : v.mCellShowsClass) == 1 && !s.ChkTh ? 2 : 1;
        if ((teachers ? v.mCellShowsRoom : v.mCellShowsTeacher) == 1)
            ++lines;
        ovRowHeights(src, 4, last, (lines + 0.5) * v.mBodyFontSize);
    } else {
        ovSheet(src).autoFitRows(CellRange::rows(2, last));
    }
    // Must follow the fitting above, which also covers row 3 and would replace this fixed height.
    ovRowHeights(src, 3, 3, 3.0 * v.mBodyFontSize);
    platform::repeatHeadingRows(ovSheet(src), 1, 3); // the title and the name headings on every printed page
    ovSheet(src).select(CellRange::cell(1, 1));
}

// Writes the name headings in row 3, then one row per weekday and period with a cell for each
// code. The cursor is raised before each cell is written, so it is always parked one row or column
// ahead of the first target.
void writeDownSheet(const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w)
{
    const ModelValues& m = src.model;
    const QStringList codes = PackedItems(v.mSelectedTeacherRoomCodes, 3);
    const QStringList days = PackedItems(v.mSelectedWeekdays, 2).mid(0, v.mSelectedWeekdayCount);
    const QStringList periods = PackedItems(v.mSelectedPeriods, 2);
    const int g = m.gAppendBellSchedule;
    const bool teachers = ovTeachers(s);

    v.mExcelColumn = 1;
    ovSheet(src).setText(3, 1, v.mConsecutiveDates == 1 ? QStringLiteral("日期") : QStringLiteral("星期"));
    v.mTableRowCount = 3;
    Btxx(s, v);
    // Without the bell column, column 4 is the first name column, so this word has to be written
    // before the loop below, which then replaces it.
    ovSheet(src).setText(3, 4, QStringLiteral("时间"));
    v.mExcelColumn = g + 3;
    w.setProgress(2);
    for (const QString& code : codes) {
        ++v.mExcelColumn;
        ovSheet(src).setText(3, v.mExcelColumn, downHeaderText(src, s, v, code.toInt()));
    }
    v.mTableRowCount = 3;
    w.setProgress(5);
    const int total = std::max(static_cast<int>(days.size() * periods.size()), 1);
    int done = 0;
    for (const QString& day : days) {
        const int xq = day.toInt();
        // The row count still stands on the previous weekday's last row, hence the + 1; the label
        // goes beside the weekday's first period.
        ovSheet(src).setText(v.mTableRowCount + 1, 1,
            v.mConsecutiveDates == 1 ? HExceJnrqjh(src, v, xq) : m.gDayLabels(v.mWeekdayNameStyle, xq));
        for (const QString& period : periods) {
            const int jc = period.toInt();
            ++v.mTableRowCount;
            v.mExcelColumn = 2;
            Spwbjc(src, s, v, jc);
            // Puts the cursor back on the last leading column, whatever the period cells did to
            // it, so that the first code lands in column g + 4.
            v.mExcelColumn = 3 + g;
            for (const QString& code : codes) {
                const int c = code.toInt();
                // The line number 0 has no effect on a worksheet, where HXsytyjjsjshib returns the
                // whole cell at once. The column moves on for empty texts too, which keeps each
                // cell under its name.
                const QString text = HXsytyjjsjshib(src, s, v, c, 0, xq, jc);
                ++v.mExcelColumn;
                if (teachers)
                    Bjjskjbg(s, v, c, xq, jc, text);
                else
                    Bjjshikjbg(s, v, c, xq, jc, text);
            }
            ++done;
            w.setProgress(5 + std::min(done * 55 / total, 50));
        }
    }
    Erbzbbt(src, s, v);
    formatDown(src, s, v, w, static_cast<int>(codes.size()), static_cast<int>(days.size()));
}

// The unified-lesson lines under the table and the closing line above the footer.
void writeSheetLegend(const TableSource& src, const PrintWindowState& s, PrintViewState& v, int lastColumn)
{
    const ModelValues& m = src.model;
    if (m.gUnifiedLessonCount > 0 && v.mUnifiedLessonsOutside == 1) {
        if (s.Pl == 1)
            ExcelRowBorders(v.mTableRowCount + 1, 1, lastColumn, kExcelEdgeTop, kExcelLineTableTop);
        for (int n = 1; n <= m.gUnifiedLessonCount; ++n) {
            const QString text = overviewLegendText(src, s, n);
            if (text.isEmpty())
                continue;
            // Raised only for a text that exists, so skipped lessons leave no blank rows.
            ++v.mTableRowCount;
            ovSheet(src).setText(v.mTableRowCount, 1, text);
            ovSheet(src).setFont(CellRange::cell(v.mTableRowCount, 1), platform::FontChange { .size = 10.0 });
        }
    }
    // The closing line is the top edge of the next free row, and the count stays there. A table
    // ending at row 20 with two legend texts uses rows 21 and 22 and has its line on top of row
    // 23.
    ++v.mTableRowCount;
    ExcelRowBorders(v.mTableRowCount, 1, lastColumn, kExcelEdgeTop, kExcelLineTableTop);
}

} // namespace

// Runs the whole report inside writeReportSheet: title rows, measures, table, legend, footer and,
// where needed, the split into sheets. The measures and the cutting into blocks come before the
// table because its writers depend on them.
void writeTeacherRoomOverviewSheet(
    const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w)
{
    const ModelValues& m = src.model;
    const QString report = ovTeachers(s) ? QStringLiteral("教师总表") : QStringLiteral("教室总表");
    writeReportSheet(report, [&] {
        // In Excel the text format keeps entries such as 007 as typed, but only if it is set
        // before they are written.
        ovSheet(src).setNumberFormat(CellRange::all(), QStringLiteral("@"));
        composeOverviewTitle(src, s, v, w);
        ovSheet(src).setText(1, 1, s.TxtBtnr);
        ovSheet(src).setText(2, 1, overviewStartText(s, v) + QStringLiteral("起使用"));
        v.mTableRowCount = 3;
        v.mExcelColumn = 1;
        setOverviewRoomNameWidth(src, s, v);
        v.mCellLines = 1;
        v.mColumnWidthChars = HLk(s, v);
        const int perBlock = v.mTablesPerRow;
        // This leaves only the lambda: the title rows stay, and no table, legend or footer is
        // written.
        if (perBlock < 1)
            return;
        const int blocks = cutOverviewIntoBlocks(src, v, perBlock);
        ovSheet(src).setFont(CellRange::all(),
            platform::FontChange { .name = v.mBodyFontName, .size = static_cast<double>(v.mBodyFontSize) });
        int lastColumn = 0;
        if (s.Pl == 1) {
            writeAcrossSheet(src, s, v, w, perBlock, blocks);
            lastColumn = 1 + perBlock * v.mSelectedPeriodCount;
        } else {
            writeDownSheet(src, s, v, w);
            lastColumn = m.gAppendBellSchedule + 3 + v.mSelectedTeacherRoomCount;
            // Puts the count on the table's last row, from which the legend goes on: 5 weekdays of
            // 8 periods end at row 43.
            v.mTableRowCount = 3 + v.mSelectedWeekdayCount * v.mSelectedPeriodCount;
        }
        writeSheetLegend(src, s, v, lastColumn);
        Bgjw(s, v, w);
        // Several blocks across: a sheet for each, so that every printed page carries its weekdays. Runs
        // of consecutive lessons merged after the view keep the rows of one sheet.
        if (s.Pl == 1 && blocks > 1 && !s.ChkLpkhb) {
            // The split comes last, when the table, legend and footer are in place. The block
            // height and heading rows passed on must match the spacing used by writeAcrossSheet.
            const int n = static_cast<int>(PackedItems(v.mSelectedTeacherRoomCodes, 3).size());
            blocksOnSheetsOfTheirOwn(
                ovSheet(src), n + 3 + m.gAppendBellSchedule, 3 + m.gAppendBellSchedule, blocks);
        }
        w.setProgress(100);
    });
}

} // namespace output
