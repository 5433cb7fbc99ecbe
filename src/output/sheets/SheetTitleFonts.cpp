/*
 * Lays out one block row of exported timetables on gExcelSheet once its texts are written, taking
 * row and column positions from a SheetBlockGeometry. The line count of a body cell divides the
 * body row height into mLineHeight, which in turn sizes the heading and header rows. The height of
 * the list rows is measured on block row 1 and kept in mListRowHeight, so that block row has to be
 * handled before the later ones. Half-day labels are corrected in place: cells are read first, and
 * labels are moved or cleared where added rows shift a half-day.
 */
#include "output/sheets/SheetTitleFonts.h"

#include "core/Formatting.h"
#include "core/Model.h"
#include "output/layout/PageGeometry.h"
#include "output/state/SheetKind.h"
#include "platform/VbNumbers.h"
#include "platform/VbString.h"
#include "platform/Workbook.h"

using namespace Module1;
using platform::CellRange;

namespace output {

namespace {

// Whole rows first..last of the sheet, or nothing when the range is empty.
void setSheetRowsHeight(int first, int last, double points)
{
    // Rows count from 1; a last row below the first means there is nothing to set, which lets
    // callers pass ranges of zero rows.
    if (first >= 1 && last >= first)
        gExcelSheet->setRowHeight(first, last, points);
}

void autoFitSheetRows(int first, int last)
{
    if (first >= 1 && last >= first)
        gExcelSheet->autoFitRows(CellRange::rows(first, last));
}

void setSheetRowsFont(int first, int last, const platform::FontChange& change)
{
    if (first >= 1 && last >= first)
        gExcelSheet->setFont(CellRange::rows(first, last), change);
}

// The attached font of the lists under the tables, its size only when one was chosen.
platform::FontChange attachedListFont(const PrintViewState& v)
{
    platform::FontChange change { .name = v.mExtraFontName };
    if (v.mExtraFontSize > 0)
        change.size = static_cast<double>(v.mExtraFontSize);
    return change;
}

// The half-day column of one vertical table: labels go only to the table's own rows, and a row after a
// period whose text starts in this column (it spans the table) keeps that text.
class HalfDayColumn {
public:
    HalfDayColumn(const SheetBlockGeometry& g, int column)
        : m_top(g.tableTop)
        , m_bottom(g.tableBottom)
        , m_column(column)
    {
    }
    bool holds(int row, const QString& label) const { return gExcelSheet->text(row, m_column) == label; }
    void put(int row, const QString& label) const
    {
        if (writable(row))
            gExcelSheet->setText(row, m_column, label);
    }
    // Clearing goes through put, so a text merged across columns survives it too.
    void clear(int row) const { put(row, QString()); }

private:
    bool writable(int row) const
    {
        // The header row at m_top is excluded and the last row included. Only the width of the
        // merge is tested, so a cell merged downwards can still take a label.
        return row > m_top && row <= m_bottom && gExcelSheet->mergeArea(row, m_column).columnCount() == 1;
    }
    int m_top, m_bottom, m_column;
};

} // namespace

int sheetBodyCellLines(const PrintWindowState& s, const PrintViewState& v)
{
    const TimetableKind kind = sheetKind(s);
    const bool across = s.Pl == 1;
    const bool bells = gAppendBellSchedule == 1;
    const bool sameLine = static_cast<bool>(s.ChkTh);
    if (kind == TimetableKind::Teacher || kind == TimetableKind::Room) {
        const bool classLine = !sameLine && v.mCellShowsCourse == 1 && v.mCellShowsClass == 1;
        const bool lastLine = (kind == TimetableKind::Teacher && v.mCellShowsRoom == 1)
            || (kind == TimetableKind::Room && v.mCellShowsTeacher == 1);
        // Down, bell times and a separate class line share one extra line; across, bell times add
        // none. A vertical teacher table with bells, course, class and room gives 1 + 1 + 1 = 3.
        return 1 + ((across ? classLine : bells || classLine) ? 1 : 0) + (lastLine ? 1 : 0);
    }
    const bool teacherLine = v.mCellShowsTeacher == 1 && !sameLine;
    return 1 + ((across ? teacherLine : teacherLine || bells) ? 1 : 0) + (v.mCellShowsRoom == 1 ? 1 : 0);
}

float sheetHeadingFontSize(const PrintWindowState& s, const PrintViewState& v, const SheetBlockGeometry& g)
{
    const float body = v.mBodyFontSize;
    if (!s.ChkZdabksx)
        return body;
    // The heading's length in characters.
    int n = static_cast<int>(platform::TrimHalfWidthRight(gSchoolShortName).size()) + 1;
    // Only class headings add the class and teacher names to the length; the other kinds count the
    // school name and one more character.
    if (g.kind == TimetableKind::Class)
        n += gPrintClassNameWidth + gPrintTeacherNameWidth + 1 + (s.ChkBhjm ? 2 : 0);
    if (s.ChkFqyrq)
        n += 6;
    // The width it has: the body columns of a class table; teacher, room and blank headings run from
    // their text's column to the table's last column.
    const double column = v.mColumnWidthChars + 0.5;
    double width = 0;
    // With mColumnWidthChars 6 a column counts 6.5, so an across class table of 8 periods is 6.5 *
    // 8 + 3 = 55 characters wide.
    if (g.kind == TimetableKind::Class)
        width = g.across ? column * g.periods + 3 : column * g.weekdays + 4;
    else
        width = (g.lastColumn(g.tables) - g.firstColumn(g.tables) + 2 - v.mHeadingTextColumn) * column;
    const int a = platform::CInt(width);
    // A heading that fits keeps the body size, so the division below only ever shrinks.
    if (n <= 0 || a >= n)
        return body;
    // A heading of 40 characters over a width of 30 at body size 12 gives 30 / 40 * 12 = 9, then
    // 10 or 8 with one of the ChkZhzj options.
    float size = static_cast<float>(a) / static_cast<float>(n) * body;
    if (s.ChkZhzj[0])
        size += 1;
    else if (s.ChkZhzj[1])
        size -= 1;
    return size < 6 ? 6.f : size;
}

void Dcsztzh(const PrintWindowState& s, const PrintViewState& v, const SheetBlockGeometry& g, int tableTop,
    int tableBottom)
{
    platform::Worksheet& sheet = *gExcelSheet;
    if (g.title == 1) {
        setSheetRowsFont(g.firstRow, g.firstRow, { .name = v.mTitleFontName });
        setSheetRowsFont(g.firstRow, g.firstRow, { .size = static_cast<double>(v.mTitleFontSize) });
    }
    if (v.mBodyFontSize > 24 && v.mTableFirstColumn >= 1)
        sheet.setFont(CellRange::cell(tableTop, v.mTableFirstColumn), { .size = 24.0 });
    setSheetRowsFont(
        tableTop - 1, tableTop - 1, { .size = static_cast<double>(sheetHeadingFontSize(s, v, g)) });
    // The lists and footnote under the tables (rows after periods stand above tableBottom).
    const bool classLists
        = g.kind == TimetableKind::Class && (v.mAppendTeacherList == 1 || v.mAppendRoomList == 1);
    const bool teacherRoomLists = (g.kind == TimetableKind::Teacher || g.kind == TimetableKind::Room)
        && (!s.TxtFz.isEmpty() || v.mAppendRoomList == 1);
    // With no list rows the range ends before it starts and setSheetRowsFont ignores it.
    if (classLists || teacherRoomLists)
        setSheetRowsFont(tableBottom + 1, tableBottom + g.listRows, attachedListFont(v));
}

void sheetRowHeights(PrintWindowState& s, PrintViewState& v, PrintWindow& w, const SheetBlockGeometry& g)
{
    const double h = HHg(s, v);
    const int lines = std::max(sheetBodyCellLines(s, v), 1);
    const bool weekdayNames = s.OptXqrq == 0;
    const int top = g.tableTop;
    const int bottom = g.tableBottom;
    if (g.across) {
        // Across, the body starts at top + bells + 2, so the rows above it are left alone here;
        // down, it starts right under the header row.
        if (weekdayNames) {
            v.mLineHeight = h / lines;
            w.setTxtZwhg(NumberText(h));
            setSheetRowsHeight(top + g.bells + 2, bottom, h);
        } else {
            // Fitted rows can differ in height, so there is no common height to divide. The line
            // height comes from the font instead: size 12 gives 18. The height shown in the window
            // stays as it was.
            autoFitSheetRows(top + g.bells + 2, bottom);
            v.mLineHeight = static_cast<double>(v.mBodyFontSize) * 1.5;
        }
    } else {
        v.mLineHeight = h / lines;
        w.setTxtZwhg(NumberText(h));
        setSheetRowsHeight(top + 1, bottom, h);
    }
    if (g.title == 1)
        setSheetRowsHeight(g.firstRow, g.firstRow, static_cast<double>(v.mTitleFontSize) * 1.5);
    // Needs the mLineHeight set above: a body row of 36 points with 2 lines gives 18, and a
    // heading row of 21.6.
    setSheetRowsHeight(g.firstRow + g.title, g.firstRow + g.title, v.mLineHeight * 1.2);
    if (!g.across) {
        if (weekdayNames)
            setSheetRowsHeight(top, top, v.mLineHeight * 2);
        else
            autoFitSheetRows(top, top);
    }
    if (g.listRows <= 0)
        return;
    // The first list row is measured after fitting, and its height stands for all list rows of
    // later block rows. This must run for block row 1 first, or mListRowHeight is stale.
    if (g.blockRow == 1) {
        autoFitSheetRows(bottom + 1, bottom + g.listRows);
        v.mListRowHeight = gExcelSheet->rowHeight(bottom + 1);
    } else if (g.across || s.CmbKbfbfs == 0) {
        setSheetRowsHeight(bottom + 1, bottom + g.listRows, v.mListRowHeight);
    }
}

// Row ra is the header, so the last row of a half-day is ra plus the periods so far plus the rows
// added up to there. Each half-day is settled from its own counts, and HalfDayColumn drops writes
// outside the table or onto spanning texts.
void sheetHalfDayLabels(const SheetBlockGeometry& g)
{
    const QString up = QStringLiteral("上"), noon = QStringLiteral("午"), down = QStringLiteral("下"),
                  night = QStringLiteral("晚");
    const int ra = g.tableTop;
    const int pm = g.morning, pa = g.afternoon, pe = g.evening;
    for (int k = 1; k <= g.tables; ++k) {
        const HalfDayColumn cells(g, g.firstColumn(k));
        if (pm > 0) {
            cells.put(ra + 1, up);
            // An "上" already standing one row lower is removed so that the label shows once.
            if (cells.holds(ra + 2, up))
                cells.clear(ra + 2);
            // A morning of one period has a second row only if a row was added before or after it.
            // With one such row "午" goes to ra + 2, with both to ra + 3, and with none the single
            // row keeps "上".
            if (pm == 1) {
                const int j = (g.extraRowAt(0) ? 1 : 0) + (g.extraRowAt(1) ? 1 : 0);
                if (j > 0) {
                    cells.clear(ra + 2);
                    cells.put(ra + j + 1, noon);
                }
            } else if (pa == 0 && pe == 0) {
                const int j = g.extraRowsUpTo(pm);
                // The row above the last is cleared unless it holds the first label: with 2
                // periods and no added rows it is ra + 1, which must keep its "上".
                if (!cells.holds(ra + pm + j - 1, up))
                    cells.clear(ra + pm + j - 1);
                cells.put(ra + pm + j, noon);
            }
        }
        if (pa > 0) {
            // With 4 morning and 3 afternoon periods, one row added up to period 4 and two up to
            // period 7, "下" goes to ra + 6 and "午" to ra + 9.
            cells.put(ra + pm + g.extraRowsUpTo(pm) + 1, down);
            const int j = g.extraRowsUpTo(pm + pa);
            if (pa > 1 && j > 0 && !cells.holds(ra + pm + pa + j - 1, down))
                cells.clear(ra + pm + pa + j - 1);
            // A single afternoon period followed by a row: "下" on the period, "午" on the row.
            cells.put(ra + pm + pa + j, g.extraRowAt(pm + pa) || pa != 1 ? noon : down);
        }
        if (pe > 0) {
            // In a table of evening periods only, a row added before the first period becomes the
            // evening's first row and takes the label from the row below.
            if (pm == 0 && pa == 0 && g.extraRowAt(0)) {
                cells.clear(ra + 2);
                cells.put(ra + 1, night);
            }
            if ((gEveningPeriods == 1 && gAfternoonPeriods == 0)
                || (gEveningPeriods == 0 && gEveningAsMorning == 1)) {
                cells.put(g.tableBottom, night);
            } else {
                if (g.extraRowAt(g.periods) && !cells.holds(g.tableBottom - 1, night))
                    cells.clear(g.tableBottom - 1);
                cells.put(g.tableBottom, up);
            }
        }
    }
}

void sheetLeftMargin(const PrintWindowState& s, const PrintViewState& v)
{
    // A margin of 2 at body size 13 gives 1 / 0.035, about 28.6 points.
    gExcelSheet->pageSetup().leftMargin
        = platform::Val(s.TxtZbj) * static_cast<double>(v.mBodyFontSize) / 26 / 0.035;
}

} // namespace output
