/*
 * Finishes worksheets whose contents are already written. The block height and width computed here
 * define the source area and the step with which formats are copied down a sheet, so they have to
 * match the rows and columns the tables really take. Separate helpers style the title rows, and
 * one splits a sheet of stacked blocks into a sheet per block.
 */
#include "output/sheets/WorksheetTitleRows.h"

#include "core/Model.h"
#include "platform/PageFit.h"
#include "platform/Workbook.h"

using namespace Module1;
using platform::CellRange;

namespace output {

int blockHeightRows(const PrintWindowState& s, const PrintViewState& v)
{
    const int title = s.ChkJbt ? 1 : 0;
    const int lists = v.mOutsideTeacherRows + v.mOutsideRoomRows + v.mUnifiedLessonRows;
    // Across, 5 weekdays with a title row and no lists, footnote or bells make 5 + 1 + 4 = 10
    // rows.
    if (s.Pl == 1)
        return v.mSelectedWeekdayCount + title + lists + v.mFootnoteLineCount + gAppendBellSchedule + 4;
    return v.mSelectedPeriodCount + title + lists + v.mFootnoteLineCount + v.mAfterPeriodRows + 3;
}

int blockWidthColumns(const PrintWindowState& s, const PrintViewState& v)
{
    const int tables = std::max(v.mTablesPerRow, 1);
    // Two across tables of 8 periods take (8 + 2) * 2 - 1 = 19 columns; the minus one drops the
    // last gap.
    if (s.Pl == 1)
        return std::max((v.mSelectedPeriodCount + 2) * tables - 1, 3);
    return std::max((v.mSelectedWeekdayCount + gAppendBellSchedule + 3) * tables - 1, 4);
}

void Erbzbbt(const TableSource& src, const PrintWindowState& s, const PrintViewState& v)
{
    platform::Worksheet& sheet = *src.sheet;
    const CellRange titleRows = CellRange::rows(1, 2);
    sheet.setWrapText(titleRows, false);
    sheet.setHorizontalAlignment(titleRows, platform::HAlign::Center);
    sheet.setFont(CellRange::rows(1, 1),
        platform::FontChange { .name = s.CMDialog1[0].name, .size = s.CMDialog1[0].pointSize });
    sheet.setRowHeight(1, 1, 30.75);
    const bool fontsDiffer = v.mExtraFontName != v.mBodyFontName || v.mExtraFontSize != v.mBodyFontSize;
    if (s.kind() == TimetableKind::SchoolOverview && (s.ChkBnfjs || s.ChkBnfjshi) && fontsDiffer
        && v.mTableRowCount >= 2) {
        // The narrower range is used only if the table reaches row 6 and column 2; otherwise whole
        // rows from 2 are taken.
        const CellRange cells = s.ChkTh && s.Pl == 1 && v.mTableRowCount >= 6 && v.mExcelColumn >= 2
            ? CellRange(6, 2, v.mTableRowCount, v.mExcelColumn)
            : CellRange::rows(2, v.mTableRowCount);
        sheet.setCharactersFont(cells, 1, src.model.gPrintCourseNameWidth,
            platform::FontChange { .name = v.mBodyFontName, .size = static_cast<double>(v.mBodyFontSize) });
    }
    sheet.setFillColor(titleRows, platform::excelPaletteColor(2));
}

void A1ztzhyhzd(const PrintViewState& v)
{
    gExcelSheet->setFont(
        CellRange::cell(1, 1), { .name = v.mTitleFontName, .size = static_cast<double>(v.mTitleFontSize) });
}

void Fzzbge(const PrintWindowState& s, const PrintViewState& v)
{
    const int height = blockHeightRows(s, v);
    const CellRange first(1, 1, height, blockWidthColumns(s, v));
    // With a height of 10 the copies start at rows 11, 21 and so on.
    for (int i = 2; i <= v.mRowsOfTables; ++i)
        gExcelSheet->copyFormats(first, CellRange::cell((i - 1) * height + 1, 1));
}

void blocksOnSheetsOfTheirOwn(platform::Worksheet& sheet, int blockRows, int headingRows, int blocks)
{
    platform::Workbook* book = Module1::gExcelWorkbook.get();
    if (!book || blocks < 2 || blockRows < 1)
        return;
    int index = 0;
    // The sheet is found by identity, not by name, and one that belongs to another workbook leaves
    // the index at 0.
    for (int i = 1; i <= book->sheetCount(); ++i)
        if (&book->sheet(i) == &sheet)
            index = i;
    if (index == 0)
        return;
    const int first = 3;
    const int lastBlockEnd = first + blocks * blockRows - 1;
    // Each copy lands directly after the source, so going from the last block to the second leaves
    // them in ascending order. The source must stay whole until the loop ends, because every copy
    // is taken from it.
    for (int b = blocks; b >= 2; --b) {
        platform::Worksheet& copy = book->sheet(book->copySheet(index, index + 1));
        const int start = first + (b - 1) * blockRows;
        // Later blocks go first, since deleting the earlier ones would shift these row numbers.
        // With 3 blocks of 10 rows, the copy for block 2 loses rows 23 to 32, then rows 3 to 12.
        if (start + blockRows <= lastBlockEnd)
            copy.deleteRows(start + blockRows, lastBlockEnd - start - blockRows + 1);
        copy.deleteRows(first, start - first);
        platform::repeatHeadingRows(copy, 1, first + headingRows - 1);
    }
    sheet.deleteRows(first + blockRows, lastBlockEnd - first - blockRows + 1);
    platform::repeatHeadingRows(sheet, 1, first + headingRows - 1);
    book->setActiveSheet(index);
}

} // namespace output
