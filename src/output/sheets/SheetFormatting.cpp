#include "output/sheets/SheetFormatting.h"

#include "core/ExcelHelpers.h"
#include "core/Model.h"
#include "output/sheets/SheetBlockRows.h"
#include "output/sheets/SheetColumns.h"
#include "output/sheets/SheetTitleFonts.h"
#include "output/state/SheetKind.h"
#include "platform/Workbook.h"

#include <algorithm>
#include <array>

using namespace Module1;
using platform::CellRange;

namespace output {

namespace {

// The rectangle of columns c1..c2 and rows r1..r2, or nothing when a count of 0 leaves it empty.
std::optional<CellRange> blockRect(int c1, int c2, int r1, int r2)
{
    if (c1 < 1 || r1 < 1 || c2 < c1 || r2 < r1)
        return std::nullopt;
    return CellRange(r1, c1, r2, c2);
}

std::optional<CellRange> blockWholeRows(int r1, int r2)
{
    if (r1 < 1 || r2 < r1)
        return std::nullopt;
    return CellRange::rows(r1, r2);
}

void alignAcross(const std::optional<CellRange>& range, int code)
{
    if (range)
        gExcelSheet->setHorizontalAlignment(*range, platform::hAlignFromExcel(code));
}

void alignDown(const std::optional<CellRange>& range, int code)
{
    if (range)
        gExcelSheet->setVerticalAlignment(*range, platform::vAlignFromExcel(code));
}

void wrapRange(const std::optional<CellRange>& range, bool wrap)
{
    if (range)
        gExcelSheet->setWrapText(*range, wrap);
}

void mergeRange(const std::optional<CellRange>& range)
{
    if (range)
        gExcelSheet->merge(*range);
}

// Edge 1 of the first column's cells from row r1 to r2, set directly in the outer style.
void outerLeftEdge(int column, int r1, int r2)
{
    for (int r = r1; r <= r2; ++r)
        gExcelSheet->setBorderLineStyle(CellRange::cell(r, column), platform::BorderIndex::Left,
            platform::lineStyleFromExcel(kExcelLineTableTop));
}

// The fill of table k (columns c0..c1) by the colour and the place chosen.
void fillBlockTable(const PrintWindowState& s, const SheetBlockGeometry& g, int k, int c0, int c1)
{
    const std::optional<int> colour = HDise(s);
    const int place = s.CmbDswz.index;
    if (!colour || (*colour == 2 && place <= 0))
        return;
    const int rgb = platform::excelPaletteColor(*colour);
    const auto fill = [rgb](const std::optional<CellRange>& range) {
        if (range)
            gExcelSheet->setFillColor(*range, rgb);
    };
    const int ra = g.tableTop, rz = g.tableBottom, b = g.bells, t = g.title;
    const int weekend = gLastWeekday == 7 ? 2 : gLastWeekday == 6 ? 1 : 0;
    const int evening = gEveningPeriods;
    const int dayHalves = g.morning + g.afternoon;
    switch (place) {
    case 0: // "整个课表"
        fill(blockRect(c0, c1, ra, rz));
        break;
    case 1: // "隔行": the first body row of block row 1 and every second one after it
        if (g.across) {
            for (int i = ra + b + 2; i <= rz; ++i)
                if ((i + t + b) % 2 == 0)
                    fill(blockRect(c0, c1, i, i));
        } else {
            for (int i = ra + 1; i <= rz; ++i)
                if ((i + t) % 2 == 1)
                    fill(blockRect(c0 + 1, c1, i, i));
        }
        break;
    case 2: // "隔列": by the worksheet column's parity
        if (g.across) {
            for (int i = c0 + 1; i <= c1; ++i)
                if (i % 2 == 0)
                    fill(blockRect(i, i, ra + 1, rz));
        } else {
            for (int i = c0 + b + 2; i <= c1; ++i)
                if ((i + b * k) % 2 == 1)
                    fill(blockRect(i, i, ra, rz));
        }
        break;
    case 3: // "首行首列"
        if (g.across) {
            fill(blockRect(c0, c1, ra, ra + b + 1));
            fill(blockRect(c0, c0, ra, rz));
        } else {
            fill(blockRect(c0, c1, ra, ra));
            fill(blockRect(c0, c0 + b + 1, ra, rz));
        }
        break;
    case 4: // "非首行列"
        if (g.across)
            fill(blockRect(c0 + 1, c1, ra + b + 2, rz));
        else
            fill(blockRect(c0 + b + 2, c1, ra + 1, rz));
        break;
    case 5: // "正课": without the school's evening periods and weekend days
        if (g.across)
            fill(blockRect(c0 + 1, c1 - evening, ra + 1, rz - weekend));
        else
            fill(blockRect(c0 + b + 2, c1 - weekend, ra + 1, rz - evening));
        break;
    case 6: // "补课": the evening periods, then from the sixth weekday on
        if (g.across) {
            if (evening > 0)
                fill(blockRect(c0 + dayHalves + 1, c1, ra + 1, rz));
            if (gDaysPerWeek > 5)
                fill(blockRect(c0, c1, ra + b + 7, rz));
        } else {
            if (evening > 0)
                fill(blockRect(c0 + 1, c1, ra + dayHalves + 1, rz));
            if (gDaysPerWeek > 5)
                fill(blockRect(c0 + b + 7, c1, ra, rz));
        }
        break;
    default:
        break;
    }
}

// The last row of the block, which stays empty: formats of the block row stop there.
int blockLastRow(const SheetBlockGeometry& g)
{
    return g.firstRow + g.height - 1;
}

// Across, block row 1: whole rows, then alignment and fill of every table.
void formatAcrossRowsAndAlignment(const PrintWindowState& s, PrintViewState& v, const SheetBlockGeometry& g)
{
    const int r0 = g.firstRow, ra = g.tableTop, rz = g.tableBottom, b = g.bells, t = g.title;
    wrapRange(blockWholeRows(ra - 1, ra - 1), false);
    wrapRange(blockWholeRows(ra + b + 2, rz), true);
    if (t == 1)
        alignAcross(blockWholeRows(r0, r0), 3);
    alignAcross(blockWholeRows(ra, ra + b + 1), 3);
    alignDown(blockWholeRows(r0 + 1, r0 + 1), Hdqzsz(s));
    for (int k = 1; k <= g.tables; ++k) {
        const int c0 = g.firstColumn(k), c1 = g.lastColumn(k);
        v.mTableFirstColumn = c0;
        v.mTableLastColumn = c1;
        alignAcross(CellRange::columns(c0, c0), 3);
        alignAcross(blockRect(c0, c0, r0 + t, r0 + t), 1);
        if (s.ChkFqyrq)
            alignAcross(blockRect(c1, c1, ra - 1, ra - 1), 4);
        alignAcross(blockRect(c0, c0, rz + 1, rz + 1), 1);
        // The body from the first weekday row, on over the rows under the table within the block.
        const auto body
            = blockRect(c0 + 1, c1, rz - g.weekdays + 1, std::min(rz + g.periods - 1, blockLastRow(g)));
        alignAcross(body, Hdqzsp(s));
        alignDown(body, Hdqzsz(s));
        alignAcross(blockRect(c0, c0, ra, ra + 1), 1);
        if (b == 1)
            alignDown(blockRect(c0, c0, ra, ra + 1), -4130);
        fillBlockTable(s, g, k, c0, c1);
    }
}

// Down, block row 1: whole rows, then alignment and fill of every table.
void formatDownRowsAndAlignment(const PrintWindowState& s, PrintViewState& v, const SheetBlockGeometry& g)
{
    const int r0 = g.firstRow, ra = g.tableTop, rz = g.tableBottom, t = g.title;
    wrapRange(blockWholeRows(r0, r0), false);
    wrapRange(blockWholeRows(ra, rz), true);
    if (t == 1)
        alignAcross(blockWholeRows(r0, r0), 3);
    alignAcross(blockWholeRows(ra, ra), 3);
    alignDown(blockWholeRows(r0 + 1, r0 + 1), Hdqzsz(s));
    for (int k = 1; k <= g.tables; ++k) {
        const int c0 = g.firstColumn(k), c1 = g.lastColumn(k);
        v.mTableFirstColumn = c0;
        v.mTableLastColumn = c1;
        alignAcross(CellRange::columns(c0, c0 + 1), 3);
        alignAcross(blockRect(c0, c0, r0 + t, r0 + t), 1);
        if (s.ChkFqyrq)
            alignAcross(blockRect(c1, c1, ra - 1, ra - 1), 4);
        alignDown(blockWholeRows(ra, ra), 2);
        alignAcross(blockRect(c0, c0, rz + 1, rz + 1), 1);
        // From the bell-time (or first weekday) column, down to the row under the table.
        const auto body = blockRect(c0 + 2, c1, ra + 1, std::min(rz + 1, blockLastRow(g)));
        alignAcross(body, Hdqzsp(s));
        alignDown(body, Hdqzsz(s));
        alignAcross(blockRect(c0, c0 + 1, ra, ra), 1);
        fillBlockTable(s, g, k, c0, c1);
    }
}

// The lists and footnote under the tables: left-aligned in the body size.
void formatAttachedRows(const PrintWindowState& s, const PrintViewState& v, const SheetBlockGeometry& g)
{
    const bool attached = g.kind == TimetableKind::Teacher || g.kind == TimetableKind::Room
        || (g.kind == TimetableKind::Class
            && (!s.TxtFz.isEmpty() || v.mAppendRoomList == 1 || v.mAppendTeacherList == 1));
    if (!attached)
        return;
    const auto rows
        = blockWholeRows(g.tableBottom + 1, std::min(g.tableBottom + g.listRows + 1, blockLastRow(g)));
    alignAcross(rows, 1);
    if (rows)
        gExcelSheet->setFont(*rows, { .size = static_cast<double>(v.mBodyFontSize) });
}

// Across, block row 1: borders, merged cells and column widths of every table.
void bordersAcross(const PrintWindowState& s, PrintViewState& v, const SheetBlockGeometry& g)
{
    const int r0 = g.firstRow, ra = g.tableTop, rz = g.tableBottom, b = g.bells;
    const int pm = g.morning, pa = g.afternoon, pe = g.evening;
    const bool wholeDay = static_cast<bool>(s.ChkQt);
    for (int k = 1; k <= g.tables; ++k) {
        const int c0 = g.firstColumn(k), c1 = g.lastColumn(k);
        v.mTableFirstColumn = c0;
        v.mTableLastColumn = c1;
        ExcelRowBorders(ra, c0, c1, kExcelEdgeTop, kExcelLineTableTop);
        ExcelRowBorders(ra, c0, c1, kExcelEdgeBottom, kExcelLineThin);
        ExcelRowBorders(ra + b + 1, c0, c1, kExcelEdgeBottom, kExcelLineThick);
        // Thin lines under every row; the thick line under the header keeps its weight.
        for (int i = 1; i <= g.weekdays + 1; ++i)
            ExcelRowBorders(ra + i, c0, c1, kExcelEdgeBottom, kExcelLineThin);
        ExcelRowBorders(rz, c0, c1, kExcelEdgeBottom, kExcelLineTableTop);
        outerLeftEdge(c0, ra, rz);
        ExcelColumnRightBorders(ra, rz, c0, kExcelLineThick);
        if (pm > 0
            && (g.firstMorning > 0 || gEveningAsMorning == 1 || gAfternoonAsMorning == 1 || s.ChkWb[0]
                || wholeDay))
            for (int j = 1; j <= pm - 1; ++j)
                ExcelColumnRightBorders(ra + 1, rz, c0 + j, kExcelLineThin);
        if (pa > 0 && (s.ChkWb[1] || g.firstAfternoon > 0 || wholeDay)) {
            ExcelColumnRightBorders(ra, rz, c0 + pm, kExcelLineMedium);
            for (int j = 1; j <= pa - 1; ++j)
                ExcelColumnRightBorders(ra + 1, rz, c0 + pm + j, kExcelLineThin);
        }
        if (pe > 0 && (g.firstEvening > 0 || s.ChkWb[2] || wholeDay)) {
            ExcelColumnRightBorders(ra, rz, c0 + pm + pa, kExcelLineMedium);
            for (int j = 1; j <= pe - 1; ++j)
                ExcelColumnRightBorders(ra + 1, rz, c0 + pm + pa + j, kExcelLineThin);
        }
        ExcelColumnRightBorders(ra, rz, c1, kExcelLineTableTop);
        if (g.title == 1)
            mergeRange(blockRect(c0, c1, r0, r0));
        if (pm > 0 && (gEarlyStudyFirstPeriod == 1 || g.firstMorning > 0 || s.ChkWb[0] || wholeDay))
            mergeRange(blockRect(c0 + 1, c0 + pm, ra, ra));
        if (pa > 0 && (g.firstAfternoon > 0 || s.ChkWb[1] || wholeDay))
            mergeRange(blockRect(c0 + pm + 1, c0 + pm + pa, ra, ra));
        if (pe > 0 && (s.ChkWb[2] || g.firstEvening > 0 || wholeDay))
            mergeRange(blockRect(c0 + pm + pa + 1, c0 + g.periods, ra, ra));
        Jsjshibhplk(s, v, k);
    }
}

// Down, block row 1: borders, merged cells and column widths of every table. Medium lines part the
// half-days; the rows after periods move them down.
void bordersDown(const PrintWindowState& s, PrintViewState& v, const SheetBlockGeometry& g)
{
    const int r0 = g.firstRow, ra = g.tableTop, rz = g.tableBottom;
    const int pm = g.morning, pa = g.afternoon, pe = g.evening;
    const int extra = static_cast<int>(g.extraRows.size());
    for (int k = 1; k <= g.tables; ++k) {
        const int c0 = g.firstColumn(k), c1 = g.lastColumn(k);
        v.mTableFirstColumn = c0;
        v.mTableLastColumn = c1;
        ExcelRowBorders(ra, c0, c1, kExcelEdgeTop, kExcelLineTableTop);
        ExcelRowBorders(ra, c0, c1, kExcelEdgeBottom, kExcelLineThick);
        for (int i = 1; i <= pm + extra - 1; ++i)
            ExcelRowBorders(ra + i, c0 + 1, c1, kExcelEdgeBottom, kExcelLineThin);
        if (pm > 0 && (pa > 0 || pe > 0)) {
            const int jm = g.extraRowsBefore(pm) + (pm == 1 && g.extraRowAt(1) ? 1 : 0);
            ExcelRowBorders(ra + pm + jm, c0, c1, kExcelEdgeBottom, kExcelLineMedium);
        }
        if (g.firstAfternoon > 0) {
            const int jl = g.extraRowsUpTo(pm);
            if (g.extraRowAt(pm)) {
                // A row right after the morning (a noon break) spans the table between medium lines.
                ExcelRowBorders(ra + pm + jl, c0, c1, kExcelEdgeBottom, kExcelLineMedium);
                mergeRange(blockRect(c0, c1, ra + pm + jl, ra + pm + jl));
            }
            const int a = g.extraRowsAfter(pm) > 0 ? 1 : 0;
            for (int r = ra + pm + jl + 1; r <= ra + pm + pa + jl + a; ++r)
                ExcelRowBorders(r, c0 + 1, c1, kExcelEdgeBottom, kExcelLineThin);
        }
        if (g.firstEvening > 0) {
            if (pm > 0 || pa > 0) {
                const int je = g.extraRowsUpTo(pm + pa);
                if (pa > 0 && pe > 0)
                    ExcelRowBorders(ra + pm + pa + je, c0, c1, kExcelEdgeBottom, kExcelLineMedium);
                const int b = g.extraRowsAfter(pm + pa) > 0 ? 1 : 0;
                for (int r = ra + pm + pa + je + 1; r <= ra + g.periods + je + b; ++r)
                    ExcelRowBorders(r, c0 + 1, c1, kExcelEdgeBottom, kExcelLineThin);
            } else {
                for (int r = ra + 1; r <= ra + g.periods + extra; ++r)
                    ExcelRowBorders(r, c0 + 1, c1, kExcelEdgeBottom, kExcelLineThin);
            }
        }
        ExcelRowBorders(rz, c0, c1, kExcelEdgeBottom, kExcelLineTableTop);
        outerLeftEdge(c0, ra, rz);
        ExcelColumnRightBorders(ra, rz, c0, kExcelLineThin);
        for (int c = c0 + 1; c <= c0 + g.weekdays + g.bells; ++c)
            ExcelColumnRightBorders(ra, rz, c, kExcelLineMedium);
        ExcelColumnRightBorders(ra, rz, c1, kExcelLineTableTop);
        if (g.title == 1)
            mergeRange(blockRect(c0, c1, r0, r0));
        Jsjshibsplk(s, v, k);
    }
}

// The row counts of the view set to what the builders write, so that every user of the block's rows
// counts the same rows: rows after periods only in vertical class tables, teacher and room lists only
// under class tables, unified-lesson lines only under teacher and room tables.
void settleWrittenRowCounts(const PrintWindowState& s, PrintViewState& v)
{
    const TimetableKind kind = sheetKind(s);
    v.mAfterPeriodRows = extraRowsWritten(s, v);
    if (kind != TimetableKind::Class || v.mAppendTeacherList != 1)
        v.mOutsideTeacherRows = 0;
    if (kind != TimetableKind::Class || gRoomCount <= 0 || v.mAppendRoomList != 1)
        v.mOutsideRoomRows = 0;
    if ((kind != TimetableKind::Teacher && kind != TimetableKind::Room) || gUnifiedLessonCount <= 0
        || v.mUnifiedLessonsOutside != 1)
        v.mUnifiedLessonRows = 0;
}

} // namespace

std::optional<int> HDise(const PrintWindowState& s)
{
    static constexpr std::array<int, 8> colours { 2, 6, 4, 40, 3, 8, 24, 15 };
    const ComboSnapshot& box = s.CmbDise;
    if (box.index < 0
        || (!box.text.isEmpty() && box.index < box.items.size() && box.text != box.items[box.index]))
        return std::nullopt;
    const int place = box.items.size() < 8 ? box.index + 1 : box.index;
    if (place >= static_cast<int>(colours.size()))
        return std::nullopt;
    return colours[static_cast<std::size_t>(place)];
}

void Zbdcjgs(PrintWindowState& s, PrintViewState& v, PrintWindow& w, int ph)
{
    settleWrittenRowCounts(s, v);
    const SheetBlockGeometry g = sheetBlockGeometry(s, v, ph);
    if (ph == 1) {
        if (g.across)
            formatAcrossRowsAndAlignment(s, v, g);
        else
            formatDownRowsAndAlignment(s, v, g);
        formatAttachedRows(s, v, g);
        Dcsztzh(s, v, g, g.tableTop, g.tableBottom);
        if (g.across)
            bordersAcross(s, v, g);
        else
            bordersDown(s, v, g);
    }
    if (!g.across) {
        sheetHalfDayLabels(g);
        sheetLeftMargin(s, v);
    }
    sheetRowHeights(s, v, w, g);
    gExcelSheet->select(CellRange::parse(QStringLiteral("A5")));
}

} // namespace output
