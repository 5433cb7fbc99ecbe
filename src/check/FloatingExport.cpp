/*
 * Lays the grid's texts out on the shared worksheet gExcelSheet and drives the workbook around it.
 * exportFloatingTable starts Excel, has writeFloatingSheet fill the sheet, then saves under the
 * title or cleans up after a failure. writeFloatingSheet sets the sheet-wide formats first and
 * leaves the rest to writeWeekSheet or MasterSheet, depending on the mode word. Sheet row 1 holds
 * the title, so grid row r lands on sheet row r + 2. Period counts, orientation and name widths
 * are read from globals, which must still agree with the grid handed over.
 */
#include "check/FloatingExport.h"

#include "check/FloatingCells.h"
#include "check/FloatingGrid.h"
#include "check/MasterTable.h"
#include "core/ExcelHelpers.h"
#include "core/Formatting.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "platform/Errors.h"
#include "platform/VbString.h"
#include "platform/Workbook.h"

#include <cmath>
#include <new>

using namespace Module1;
using platform::CellRange;

namespace check {

namespace {

// The day's half-days as runs of periods from 1: the morning, the afternoon when there is one, the
// evening when there is one; {first, count} each.
std::vector<std::pair<int, int>> sheetHalfDayRuns()
{
    // With 4 morning, 3 afternoon and 2 evening periods the runs are {1, 4}, {5, 3} and {8, 2}. An
    // empty half-day yields no run, so that no label group of zero length is ever merged.
    const int M = gMorningPeriods, A = gAfternoonPeriods, E = gEveningPeriods;
    std::vector<std::pair<int, int>> runs;
    if (M > 0)
        runs.emplace_back(1, M);
    if (A > 0)
        runs.emplace_back(M + 1, A);
    if (E > 0)
        runs.emplace_back(M + A + 1, E);
    return runs;
}

// The grades that have classes, with their class counts, in order.
std::vector<std::pair<int, int>> sheetGrades()
{
    std::vector<std::pair<int, int>> grades;
    for (int g = gFirstGrade; g <= gLastGrade; ++g)
        if (gClassesPerGrade[g] > 0)
            grades.emplace_back(g, gClassesPerGrade[g]);
    return grades;
}

int sheetClassCount()
{
    // Sums the same grades that the merges and grade borders walk through, so the last group ends
    // exactly on the table's last line.
    int n = 0;
    for (const auto& grade : sheetGrades())
        n += grade.second;
    return n;
}

// A group label kept in the group's first cell only: the others cleared, the whole group merged.
void mergeSheetGroup(const CellRange& group)
{
    // The clearing comes before the merge, so the merged range holds one text at most, that of its
    // top left cell.
    platform::Worksheet& sheet = *gExcelSheet;
    for (int r = group.firstRow; r <= group.lastRow; ++r)
        for (int c = group.firstColumn; c <= group.lastColumn; ++c)
            if (r != group.firstRow || c != group.firstColumn)
                sheet.clear(CellRange::cell(r, c));
    sheet.merge(group);
}

// ---- One week ---------------------------------------------------------------------------------------------

void writeWeekSheet(const FloatingExportSource& s)
{
    platform::Worksheet& sheet = *gExcelSheet;
    const int D = gDaysPerWeek, P = gPeriodsPerDay, M = gMorningPeriods, A = gAfternoonPeriods,
              E = gEveningPeriods;
    const bool daysDown = gTimetableOrientation == 1;
    // X counts the data columns and Y the data rows, both without headings: 5 days of 8 periods
    // give X = 8 and Y = 5 with the days down, and the reverse otherwise.
    const int X = daysDown ? P : D, Y = daysDown ? D : P;

    for (int r = 0; r < s.grid.rows; ++r)
        for (int c = 0; c < s.grid.cols; ++c) {
            const QString text = platform::Trim(s.grid.at(r, c));
            if (!text.isEmpty())
                sheet.setText(r + 2, c + 1, text);
        }
    // The title goes back to general alignment after the sheet-wide centring. As left-aligned text
    // in an unmerged, narrow A1 it can run on over the empty cells to its right.
    sheet.setText(1, 1, floatingSheetTitle(s));
    sheet.setHorizontalAlignment(CellRange::cell(1, 1), platform::HAlign::General);

    if (daysDown) {
        ExcelRowBorders(2, 1, P + 1, kExcelEdgeTop, kExcelLineTableTop);
        ExcelRowBorders(2, 1, P + 1, kExcelEdgeBottom, kExcelLineThick);
        ExcelRowsBottomBorders(3, D + 2, P + 1, kExcelLineMedium);
        ExcelColumnRightBorders(2, D + 2, 1, kExcelLineThick);
        // Column 1 holds the day labels, so period k stands in column k + 1 and M + 1 is the last
        // morning column. Without afternoon periods there is no such boundary to draw.
        if (A > 0)
            ExcelColumnRightBorders(2, D + 2, M + 1, kExcelLineMedium);
        if (E > 0)
            ExcelColumnRightBorders(2, D + 2, M + A + 1, kExcelLineMedium);
    } else {
        ExcelRowBorders(2, 1, D + 1, kExcelEdgeTop, kExcelLineTableTop);
        ExcelRowBorders(2, 1, D + 1, kExcelEdgeBottom, kExcelLineThick);
        // Here period k stands on row k + 2, below title and heading, so the line under row M + 2
        // closes the morning.
        if (A > 0)
            ExcelRowBorders(M + 2, 1, D + 1, kExcelEdgeBottom, kExcelLineMedium);
        if (E > 0)
            ExcelRowBorders(M + A + 2, 1, D + 1, kExcelEdgeBottom, kExcelLineMedium);
        ExcelColumnRightBorders(2, P + 2, 1, kExcelLineThick);
        // Between the weekdays; the last weekday's column has none.
        for (int c = 2; c <= D; ++c)
            ExcelColumnRightBorders(2, P + 2, c, kExcelLineMedium);
    }
    // Wrapping starts below the heading; a wrapped title would be squeezed into the narrow first
    // column.
    sheet.setWrapText(CellRange::rows(3, Y + 2), true);
    sheet.setFillColor(CellRange(1, 1, 1, X + 1), platform::excelPaletteColor(2));
    if (daysDown) {
        sheet.setRowHeight(1, 1, 30);
        sheet.setRowHeight(2, 2, 22.5);
    } else {
        sheet.setRowHeight(1, 2, 30);
    }
    sheet.setColumnWidth(1, 1, 4);
    // The width is counted in full-width characters, while Excel counts in digit widths, of which
    // such a character takes about two.
    sheet.setColumnWidth(2, X + 1, floatingViewWidth(s.listCaption) * 2);
}

// ---- Master tables ----------------------------------------------------------------------------------------

class MasterSheet {
public:
    explicit MasterSheet(const FloatingExportSource& s)
        : m_source(s)
        , m_kind(masterKind(s.mode))
        , m_sheet(*gExcelSheet)
    {
        m_classes = m_kind.lines == MasterKind::Classes;
        m_teachers = m_kind.lines == MasterKind::Teachers;
        // The number of table lines, one per class, teacher or room; byRows derives the last row
        // from it and byColumns the last column.
        m_lines = m_classes ? sheetClassCount() : m_teachers ? gTeacherCount : gRoomCount;
        // Only the mode is set in this view, the other fields keep their defaults. The resulting
        // width is the field length by which cutFullText splits lesson texts, so it must match the
        // one the grid was filled with.
        FloatingView view;
        view.mode = s.mode;
        m_width = HGkd(view);
    }

    void write()
    {
        // The cells have to be in place first, since the layout steps clear repeated labels and
        // merge around the ones that stay.
        copyCells();
        if (m_kind.byRows)
            byRows();
        else
            byColumns();
        m_sheet.setText(1, 1, floatingSheetTitle(m_source));
        finish();
    }

private:
    // The sheet column of grid column c; 0 for the serial numbers, which the sheet leaves out.
    int sheetColumn(int c) const
    {
        // Teacher and room tables by rows swap their first two columns, so the name from grid
        // column 0 lands in the wide sheet column 2. No column is dropped here, and the periods
        // start in sheet column 3.
        if (!m_classes && m_kind.byRows)
            return c == 0 ? 2 : c == 1 ? 1 : c + 1;
        // Columns before the serial number move right by one for the 1-based sheet; those after it
        // keep their number because one column has gone. By columns, grid columns 0, 1, 2, 3, 4
        // become 1, 2, 3, none, 4.
        const int serial = m_kind.byRows ? 2 : 3;
        return c < serial ? c + 1 : c == serial ? 0 : c;
    }
    // Whether grid cell (r, c) is a lesson cell that the export boxes cut.
    bool isCut(int r, int c) const
    {
        // Without full texts the cells have no fixed-width fields, so cutting them would damage
        // short names.
        if (!m_kind.fullTexts)
            return false;
        if (!m_classes && m_kind.byRows)
            return c >= 2;
        return m_kind.byRows ? r >= 3 && c >= 3 : r >= 2 && c >= 4;
    }
    void copyCells()
    {
        // The second and third field depend on the table: teacher and room for classes, class and
        // room for teachers, class and teacher for rooms. The chosen options are translated into
        // these positions once, before the loop.
        const bool second = m_classes ? m_source.withTeachers : m_source.withClasses;
        const bool third = m_classes ? m_source.withRooms && gRoomCount > 0
            : m_teachers             ? m_source.withRooms
                                     : m_source.withTeachers;
        const GridTexts& g = m_source.grid;
        for (int r = 0; r < g.rows; ++r)
            for (int c = 0; c < g.cols; ++c) {
                const int column = sheetColumn(c);
                if (column == 0)
                    continue;
                QString text = g.at(r, c);
                if (isCut(r, c))
                    text = cutFullText(text, m_width, second, third);
                // Trimming follows the cut because a shortened field can end in blanks, and a cell
                // left empty by it is not written at all.
                text = platform::TrimRight(text);
                if (!text.isEmpty())
                    m_sheet.setText(r + 2, column, text);
            }
    }
    // The weekday and half-day labels of the period columns (by rows) or rows (by columns) in `line`:
    // every day's P periods from `first` on, each day's half-days in `halfLine`.
    void dayGroups(int line, int halfLine, int first)
    {
        const int P = gPeriodsPerDay;
        // One helper serves both directions: `at` is the fixed row or column, `from` and `to` run
        // along the periods.
        const auto group = [](bool rows, int at, int from, int to) {
            mergeSheetGroup(rows ? CellRange(at, from, at, to) : CellRange(from, at, to, at));
        };
        for (int k = 0; k < gDaysPerWeek; ++k) {
            // With 8 periods a day and first = 3, the second day starts at 11 and ends at 18. Its
            // afternoon run {5, 3} then covers 15 to 17.
            const int start = first + k * P;
            group(m_kind.byRows, line, start, start + P - 1);
            for (const auto& [period, count] : sheetHalfDayRuns())
                group(m_kind.byRows, halfLine, start + period - 1, start + period + count - 2);
        }
    }
    double bodyWidth() const
    {
        if (!m_kind.fullTexts)
            return gCourseShortNameLength * 1.5;
        const int T = gTeacherNameWidth, R = gRoomNameWidth, C = gCourseNameWidth, K = gClassNameWidth;
        // Cell texts wrap, so a column needs room for the widest single field, not for all three
        // side by side.
        int w = 0;
        if (m_classes)
            w = MaxOfThree(R, T, C);
        else if (m_teachers)
            w = MaxOfThree(R, K, C);
        else
            w = MaxOfThree(T, K, C);
        // A column of its own per teacher or room holds its name too.
        if (!m_kind.byRows && !m_classes)
            w = std::max(w, m_teachers ? T : R);
        return w * 1.5;
    }

    void byRows()
    {
        const int P = gPeriodsPerDay, M = gMorningPeriods, A = gAfternoonPeriods, E = gEveningPeriods;
        // Two label columns precede the periods, and the title with three heading rows precedes
        // the lines: 5 days of 8 periods end in column 42, and 20 lines end on row 24.
        const int D = gDaysPerWeek, Z = D * P + 2, lastRow = m_lines + 4;
        if (m_classes) {
            // r is the last row already used, starting with the headings. Grades of 3 and 4
            // classes take rows 5 to 7 and 8 to 11.
            int r = 4;
            for (const auto& grade : sheetGrades()) {
                mergeSheetGroup(CellRange(r + 1, 1, r + grade.second, 1));
                r += grade.second;
            }
        }
        // Only the row 2 texts of the label columns may remain, because both columns are merged
        // over rows 2 to 4 just below.
        m_sheet.clear(CellRange(3, 1, 4, 2));
        dayGroups(2, 3, 3);
        m_sheet.merge(CellRange(2, 1, 4, 1));
        m_sheet.merge(CellRange(2, 2, 4, 2));

        if (m_classes) {
            m_sheet.setColumnWidth(1, 2, 4);
        } else {
            m_sheet.setColumnWidth(1, 1, 3.0);
            m_sheet.setColumnWidth(2, 2, (m_teachers ? gTeacherNameWidth : gRoomNameWidth) * 1.5);
        }
        m_sheet.setColumnWidth(3, Z, bodyWidth());
        m_sheet.setRowHeight(2, 2, 22.5);

        ExcelRowBorders(2, 1, Z, kExcelEdgeTop, kExcelLineTableTop);
        // The line starts at column 3, since the merged label cells to its left span all heading
        // rows.
        ExcelRowBorders(2, 3, Z, kExcelEdgeBottom, kExcelLineMedium);
        ExcelRowBorders(4, 1, Z, kExcelEdgeBottom, kExcelLineThick);
        if (m_classes) {
            // After every grade but the school's last.
            int r = 4;
            for (const auto& [grade, count] : sheetGrades()) {
                r += count;
                if (grade < gLastGrade)
                    ExcelRowBorders(r, 1, Z, kExcelEdgeBottom, kExcelLineMedium);
            }
        }
        ExcelColumnRightBorders(2, lastRow, 2, kExcelLineThick);
        // Each day but the last gets a closing line; the last day ends at the table's edge.
        for (int k = 1; k < D; ++k)
            ExcelColumnRightBorders(2, lastRow, k * P + 2, kExcelLineThick);
        // Half-day lines begin on row 3, as the weekday label on row 2 is one merged cell across
        // the whole day.
        for (int k = 0; k < D; ++k) {
            if (A > 0)
                ExcelColumnRightBorders(3, lastRow, M + 2 + k * P, kExcelLineMedium);
            if (E > 0)
                ExcelColumnRightBorders(3, lastRow, M + A + 2 + k * P, kExcelLineMedium);
        }
        m_sheet.merge(CellRange(1, 1, 1, Z));
    }

    void byColumns()
    {
        const int P = gPeriodsPerDay, M = gMorningPeriods, A = gAfternoonPeriods, E = gEveningPeriods;
        // Three label columns come before the lines, and the title with two heading rows comes
        // before the periods, so period p of day k (from 0) is on row k * P + p + 3.
        const int D = gDaysPerWeek, Z = m_lines + 3, lastRow = D * P + 3;
        if (m_classes) {
            int c = 3;
            for (const auto& grade : sheetGrades()) {
                mergeSheetGroup(CellRange(2, c + 1, 2, c + grade.second));
                c += grade.second;
            }
        }
        m_sheet.clear(CellRange(3, 1, 3, 3));
        m_sheet.merge(CellRange(1, 1, 1, Z));
        for (int c = 1; c <= 3; ++c)
            m_sheet.merge(CellRange(2, c, 3, c));
        // Weekdays go to column 1 and half-days to column 2, starting on row 4. Column 3 keeps one
        // label per period and is not grouped.
        dayGroups(1, 2, 4);

        m_sheet.setColumnWidth(1, 1, 6);
        m_sheet.setColumnWidth(2, 3, 4);
        // With no lines at all Z is 3, and the range from 4 to Z would run backwards.
        if (Z >= 4)
            m_sheet.setColumnWidth(4, Z, bodyWidth());
        if (!m_classes) {
            // The lower limit of 1 keeps the division below from dividing by zero.
            const int L = std::max(1, gCourseShortNameLength);
            const int n = m_kind.fullTexts ? 1 : m_teachers ? gTeacherNameWidth : gRoomNameWidth;
            // Estimates how many wrapped text lines a name needs, halves rounded up, at 12 points
            // each: 5 characters in columns of 2 give 2.5, hence 3 lines and 36 points.
            m_sheet.setRowHeight(3, 3, std::floor(double(n) / L + 0.5) * 12);
        }

        ExcelRowBorders(2, 1, Z, kExcelEdgeTop, kExcelLineTableTop);
        ExcelRowBorders(3, 1, Z, kExcelEdgeBottom, kExcelLineThick);
        for (int k = 1; k < D; ++k)
            ExcelRowBorders(k * P + 3, 1, Z, kExcelEdgeBottom, kExcelLineThick);
        for (int k = 0; k < D; ++k) {
            if (A > 0)
                ExcelRowBorders(M + 3 + k * P, 1, Z, kExcelEdgeBottom, kExcelLineMedium);
            if (E > 0)
                ExcelRowBorders(M + A + 3 + k * P, 1, Z, kExcelEdgeBottom, kExcelLineMedium);
        }
        ExcelColumnRightBorders(2, lastRow, 3, kExcelLineThick);
        ExcelColumnRightBorders(2, lastRow, 1, kExcelLineThin);
        if (m_classes) {
            int c = 3;
            for (const auto& [grade, count] : sheetGrades()) {
                c += count;
                if (grade < gLastGrade)
                    ExcelColumnRightBorders(2, lastRow, c, kExcelLineMedium);
            }
        }
    }

    void finish()
    {
        m_sheet.setRowHeight(1, 1, 30.75);
        m_sheet.setHorizontalAlignment(CellRange::rows(1, 1), platform::HAlign::Center);
        // The size for the whole sheet must be set before the title's own font, or it would shrink
        // the title to 9 as well.
        m_sheet.setFont(CellRange::all(), { .size = 9 });
        m_sheet.setFont(CellRange::cell(1, 1), { .name = QStringLiteral("黑体"), .size = 18 });
        m_sheet.setWrapText(CellRange::all(), true);
    }

    // Held by reference, so the source has to outlive this object; writeFloatingSheet uses it
    // within a single statement.
    const FloatingExportSource& m_source;
    MasterKind m_kind;
    // Bound at construction, so gExcelSheet must already point to a sheet by then.
    platform::Worksheet& m_sheet;
    bool m_classes = false;
    bool m_teachers = false;
    int m_lines = 0;
    int m_width = 0;
};

} // namespace

int floatingViewWidth(const QString& listCaption)
{
    const int T = gTeacherNameWidth, R = gRoomNameWidth, C = gCourseNameWidth, K = gClassNameWidth;
    if (listCaption == u"班级")
        return MaxOfThree(R, T, C);
    if (listCaption == u"教师")
        return MaxOfThree(R, C, K);
    return MaxOfThree(T, C, K);
}

QString cutFullText(const QString& text, int width, bool second, bool third)
{
    // With width 4, fields sit at 0 to 3, 4 to 7 and 8 to 11. Second alone keeps 0 to 7, third
    // alone joins 0 to 3 with 8 to 11. A text shorter than that simply yields what it has.
    // Full-width blanks are removed only when the course stands alone.
    if (second && third)
        return text;
    if (second)
        return text.left(2 * width);
    if (third)
        return text.left(width) + text.mid(2 * width);
    return text.left(width).remove(platform::kFullBlank);
}

QString floatingSheetTitle(const FloatingExportSource& source)
{
    if (!isMasterTableMode(source.mode))
        return platform::TrimRight(gSchoolShortName) + source.frameCaption;
    const int year = static_cast<int>(platform::Val(gSchoolYearStartDate.left(4)));
    // The next year is counted on all four digits before the last two are taken, so 1999 gives 99
    // and 00. Mid counts from 1, so characters 2 and 3 of the mode word name the table's subject.
    return platform::TrimRight(gSchoolFullName) + FullWidthNumberBlankPadded(4, year).right(2)
        + QStringLiteral("～") + FullWidthNumberBlankPadded(4, year + 1).right(2)
        + QStringLiteral("学年度全校") + platform::Mid(source.mode, 2, 2) + QStringLiteral("总课表");
}

void writeFloatingSheet(const FloatingExportSource& source)
{
    platform::Worksheet& sheet = *gExcelSheet;
    // Text format has to precede the writing, otherwise Excel could turn entries that look like
    // numbers or dates into values.
    sheet.setNumberFormat(CellRange::all(), QStringLiteral("@"));
    sheet.setHorizontalAlignment(CellRange::all(), platform::HAlign::Center);
    if (isMasterTableMode(source.mode))
        MasterSheet(source).write();
    else
        writeWeekSheet(source);
    sheet.select(CellRange::cell(1, 1));
    sheet.pageSetup().printGridlines = true;
    sheet.pageSetup().centerHorizontally = true;
}

QString exportFloatingTable(const FloatingExportSource& source)
{
    if (!StartExcel())
        return {};
    ShowInfo(QStringLiteral("按“确定”后需要等待一会，不要做任何操作，直至发出叫声导出完成……"));
    // Stays true until the sheet is complete, so both handlers can be empty and share the clean-up
    // below. Other exception types pass on to the caller.
    bool failed = true;
    try {
        writeFloatingSheet(source);
        failed = false;
    } catch (const platform::RuntimeError&) {
    } catch (const std::bad_alloc&) {
    }
    if (failed) {
        EndFailedExcelExport();
        ShowError(floatingExportErrorText());
        return {};
    }
    const QString saved = ShowExcelWorkbook(floatingSheetTitle(source));
    // An empty path means there is no saved file; the workbook is dropped and no further message
    // is shown from here.
    if (saved.isEmpty()) {
        EndFailedExcelExport();
        return {};
    }
    CompletionBeep();
    return saved;
}

QString floatingExportErrorText()
{
    return gVersionEditionText + QStringLiteral("机动课表模块的CmdDc_Click'把表格内容导出到Excel")
        + gErrorReportSuffix;
}

} // namespace check
