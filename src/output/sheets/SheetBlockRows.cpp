/*
 * Computes where exported timetables stand on a worksheet, sets their column widths and prepares a
 * workbook with one sheet per table. sheetBlockGeometry gathers the result for one block row from
 * extraRowPositions, sheetListRows and sheetBlockHeight, so that positions and heights rest on the
 * same counts. The header and width functions write through gExcelSheet, which must be set before
 * they run; DyExcelYzyb sets it to the first sheet it has named.
 */
#include "output/sheets/SheetBlockRows.h"

#include "core/ExcelHelpers.h"
#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "output/layout/FirstColumns.h"
#include "output/sheets/HeaderCells.h"
#include "output/sheets/SheetColumns.h"
#include "output/state/SheetKind.h"
#include "platform/Errors.h"
#include "platform/VbString.h"
#include "platform/Workbook.h"

#include <algorithm>

using namespace Module1;

namespace output {

int sheetTableFirstColumn(const PrintWindowState& s, const PrintViewState& v, int p)
{
    // Across, 6 periods give a step of 8 (weekday column, periods, gap), so table 2 starts in
    // column 9. SheetBlockGeometry::firstColumn repeats this formula, and the two must change
    // together.
    const int step
        = s.Pl == 1 ? v.mSelectedPeriodCount + 2 : v.mSelectedWeekdayCount + gAppendBellSchedule + 3;
    return step * (p - 1) + 1;
}

void writeSheetTableHeader(
    const PrintWindowState& s, PrintViewState& v, int p, int bells, const QStringList& periods)
{
    // mTableRowCount must already be the table's top header row. Btxx needs mExcelColumn on the
    // corner; it then moves one column right before each period and ends on the last period's
    // column.
    const int first = sheetTableFirstColumn(s, v, p);
    v.mExcelColumn = first;
    Btxx(s, v);
    if (bells == 1)
        gExcelSheet->setText(v.mTableRowCount + 2, first, QStringLiteral("时间"));
    for (const QString& period : periods) {
        ++v.mExcelColumn;
        Hpwbjcsj(s, v, period.toInt());
    }
}

int extraRowsInUse(const PrintWindowState& s)
{
    // The sum counts rows switched on, not rows written: a row after an unselected period counts
    // here but gets no position in extraRowPositions.
    if (sheetKind(s) != TimetableKind::Class || s.Pl != 0)
        return 0;
    return s.Jhjnr[0] + s.Jhjnr[1] + s.Jhjnr[2];
}

QList<int> extraRowPositions(const PrintWindowState& s, const PrintViewState& v)
{
    QList<int> positions;
    if (extraRowsInUse(s) == 0)
        return positions;
    // The period is padded to two digits to match the packed items. With periods 01, 02 and 03
    // selected, a row after period 2 is found at index 1 and gets position 2. An unselected period
    // gives no row, while two rows after the same period are both kept.
    const QStringList periods = PackedItems(v.mSelectedPeriods, 2);
    bool beforeFirst = false;
    for (std::size_t k = 0; k < 3; ++k) {
        if (s.Jhjnr[k] != 1)
            continue;
        if (s.Jhjjc[k] == 0) {
            // Only the first row before the first period is written.
            if (!beforeFirst)
                positions << 0;
            beforeFirst = true;
        } else if (const qsizetype i = periods.indexOf(NumberZeroPadded(2, s.Jhjjc[k])); i >= 0) {
            positions << static_cast<int>(i) + 1;
        }
    }
    return positions;
}

int extraRowsWritten(const PrintWindowState& s, const PrintViewState& v)
{
    // Counting the positions instead of the switches keeps the block height free of rows that are
    // never written.
    return static_cast<int>(extraRowPositions(s, v).size());
}

int sheetListRows(const PrintWindowState& s, const PrintViewState& v)
{
    // Footnote lines count for every kind of table; the other lists depend on the kind and its
    // options.
    const TimetableKind kind = sheetKind(s);
    int rows = v.mFootnoteLineCount;
    if (kind == TimetableKind::Class) {
        if (v.mAppendTeacherList == 1)
            rows += v.mOutsideTeacherRows;
        if (gRoomCount > 0 && v.mAppendRoomList == 1)
            rows += v.mOutsideRoomRows;
    } else if ((kind == TimetableKind::Teacher || kind == TimetableKind::Room) && gUnifiedLessonCount > 0
        && v.mUnifiedLessonsOutside == 1) {
        rows += v.mUnifiedLessonRows;
    }
    return rows;
}

int sheetBlockHeight(const PrintWindowState& s, const PrintViewState& v)
{
    // Across, 5 weekdays with title and bell times take 5 + 1 + 4 + 1 = 11 rows before lists; the
    // 4 are heading, half-day, period and empty row. Down, the 3 are heading, header and empty
    // row, and bell times add a column instead of a row.
    const int title = s.ChkJbt ? 1 : 0;
    if (s.Pl == 1)
        return v.mSelectedWeekdayCount + title + 4 + gAppendBellSchedule + sheetListRows(s, v);
    return v.mSelectedPeriodCount + title + 3 + extraRowsWritten(s, v) + sheetListRows(s, v);
}

int SheetBlockGeometry::firstColumn(int table) const
{
    const int step = across ? periods + 2 : weekdays + bells + 3;
    return step * (table - 1) + 1;
}

int SheetBlockGeometry::lastColumn(int table) const
{
    // Down, with 5 weekdays and bell times, table 1 covers columns 1 to 8 and table 2 starts in
    // column 10, leaving column 9 empty.
    return firstColumn(table) + (across ? periods : weekdays + bells + 1);
}

int SheetBlockGeometry::extraRowsUpTo(int p) const
{
    // The positions need not be sorted and may repeat, so the whole list is counted. With
    // positions 2, 0, 2 and p = 2, this gives 3, extraRowsBefore gives 1 and extraRowsAfter gives
    // 0.
    return static_cast<int>(std::count_if(extraRows.begin(), extraRows.end(), [p](int x) { return x <= p; }));
}

int SheetBlockGeometry::extraRowsBefore(int p) const
{
    return static_cast<int>(std::count_if(extraRows.begin(), extraRows.end(), [p](int x) { return x < p; }));
}

int SheetBlockGeometry::extraRowsAfter(int p) const
{
    return static_cast<int>(std::count_if(extraRows.begin(), extraRows.end(), [p](int x) { return x > p; }));
}

bool SheetBlockGeometry::extraRowAt(int p) const
{
    return extraRows.contains(p);
}

SheetBlockGeometry sheetBlockGeometry(const PrintWindowState& s, const PrintViewState& v, int ph)
{
    SheetBlockGeometry g;
    g.blockRow = ph;
    g.kind = sheetKind(s);
    g.across = s.Pl == 1;
    g.tables = v.mTablesPerRow;
    g.title = s.ChkJbt ? 1 : 0;
    g.bells = gAppendBellSchedule == 1 ? 1 : 0;
    g.weekdays = v.mSelectedWeekdayCount;
    g.periods = v.mSelectedPeriodCount;
    g.morning = v.mMorningCount;
    g.afternoon = v.mAfternoonCount;
    g.evening = v.mEveningCount;
    const SelectedHalfDays h = selectedHalfDays(v);
    // A negative first period becomes 0, the value that stands for none in this structure.
    g.firstMorning = std::max(h.firstMorning, 0);
    g.firstAfternoon = std::max(h.firstAfternoon, 0);
    g.firstEvening = std::max(h.firstEvening, 0);
    g.extraRows = extraRowPositions(s, v);
    g.listRows = sheetListRows(s, v);
    g.height = sheetBlockHeight(s, v);
    // Blocks are stacked at equal height: with height 11, block row 2 starts in row 12. This holds
    // only while the settings behind the height are the same for all block rows.
    g.firstRow = (ph - 1) * g.height + 1;
    g.tableTop = g.firstRow + g.title + 1;
    // Across, with tableTop 3, 5 weekdays and bell times, rows 3 to 5 are headings and the
    // weekdays fill rows 6 to 10, so the bottom is 3 + 5 + 1 + 1 = 10.
    g.tableBottom = g.across ? g.tableTop + g.weekdays + g.bells + 1
                             : g.tableTop + g.periods + static_cast<int>(g.extraRows.size());
    return g;
}

void Jsjshibhplk(const PrintWindowState& s, const PrintViewState& v, int p)
{
    (void)s;
    platform::Worksheet& sheet = *gExcelSheet;
    const int c = v.mTableFirstColumn;
    // Consecutive dates decide the first column's width before unified lessons do; Hxqrqjclk is
    // asked only when neither is set.
    const double first = v.mConsecutiveDates != 0 ? HXzlk(v, 4)
        : v.mUnifiedLessonsOutside != 0           ? HXzlk(v, 3)
                                                  : Hxqrqjclk(s, v);
    sheet.setColumnWidth(c, c, first);
    // The gap lies left of its table, so it is set from the second table on, and never for a
    // column before the first.
    if (p > 1 && p <= v.mTablesPerRow && c > 1)
        sheet.setColumnWidth(c - 1, c - 1, HXzlk(v, v.mTableGapChars));
    if (v.mTableLastColumn > c)
        sheet.setColumnWidth(c + 1, v.mTableLastColumn, HXzlk(v, v.mColumnWidthChars));
}

void Jsjshibsplk(const PrintWindowState& s, const PrintViewState& v, int p)
{
    platform::Worksheet& sheet = *gExcelSheet;
    const int c = v.mTableFirstColumn;
    const int bells = gAppendBellSchedule;
    // The comparison relies on the order of TimetableKind: kinds after Class get slightly wider
    // label columns.
    const double k = sheetKind(s) > TimetableKind::Class ? 0.02 : 0;
    if (bells == 1) {
        sheet.setColumnWidth(c, c + 1, HXzlk(v, 1.1 + k));
        sheet.setColumnWidth(c + 2, c + 2, HXzlk(v, v.mCourseTeacherSameLine == 1 ? 6 : 3));
    } else {
        sheet.setColumnWidth(c, c, HXzlk(v, 1.8 + k));
        sheet.setColumnWidth(c + 1, c + 1, HXzlk(v, 1.7 + k));
    }
    if (p > 1 && p <= v.mTablesPerRow && c > 1)
        sheet.setColumnWidth(c - 1, c - 1, HXzlk(v, v.mTableGapChars));
    // Weekday columns follow the half-day, period and optional bell-time columns: with c = 1 and
    // bell times they start in column 4. The test skips a table without weekday columns.
    if (v.mTableLastColumn >= c + bells + 2)
        sheet.setColumnWidth(c + bells + 2, v.mTableLastColumn, HXzlk(v, v.mColumnWidthChars * 1.1));
}

bool DyExcelYzyb(const PrintWindowState& s, const PrintViewState& v, int zs)
{
    if (!StartExcel())
        return false;
    const TimetableKind kind = sheetKind(s);
    QStringList names;
    for (int i = 1; i <= zs; ++i) {
        if (kind == TimetableKind::Teacher || kind == TimetableKind::Room) {
            // Codes are packed three characters each and Mid counts from 1, so table 2 reads
            // characters 4 to 6. A code outside the name list still names its sheet, by number
            // alone.
            const int code
                = static_cast<int>(platform::Val(platform::Mid(v.mSelectedTeacherRoomCodes, 3 * i - 2, 3)));
            const bool known = kind == TimetableKind::Teacher ? code >= 0 && code <= gTeacherNames.ubound(2)
                                                              : code >= 0 && code <= gRoomNames.ubound();
            names << NumberZeroPadded(3, code)
                    + (known ? (kind == TimetableKind::Teacher ? gTeacherNames(0, code) : gRoomNames[code])
                             : QString());
        } else {
            // Each class takes four characters, two for each index: table 2 reads from positions 5
            // and 7. Indexes outside gClassNames give an empty name instead of an access beyond
            // the array.
            const int g = static_cast<int>(platform::Val(platform::Mid(v.mSelectedClasses, 4 * i - 3, 2)));
            const int c = static_cast<int>(platform::Val(platform::Mid(v.mSelectedClasses, 4 * i - 1, 2)));
            const bool known = g >= gClassNames.lbound(1) && g <= gClassNames.ubound(1)
                && c >= gClassNames.lbound(2) && c <= gClassNames.ubound(2);
            names << (known ? platform::Trim(gClassNames(g, c)) : QString());
        }
    }
    try {
        platform::Workbook& book = *gExcelWorkbook;
        // Sheets are only added until there are zs of them; if the workbook already has more, the
        // surplus stays.
        while (book.sheetCount() < zs)
            book.addSheet(book.sheetCount() + 1);
        for (int i = 1; i <= zs; ++i)
            book.renameSheet(i, names[i - 1]); // made valid and distinct by the workbook
        book.setActiveSheet(1);
        gExcelSheet = book.sheetRef(1);
    } catch (const platform::RuntimeError&) {
        // The failed export is ended before the message is shown, and the false result tells the
        // caller not to go on writing.
        EndFailedExcelExport();
        ShowError(QStringLiteral("　　") + gVersionEditionText
            + QStringLiteral("无法创建工作簿的工作表，导出没有完成。"));
        return false;
    }
    return true;
}

} // namespace output
