/*
 * Copies a load grid of the class-data window into the sheet gExcelSheet points at, then adds
 * title, borders and page set-up. The caller must have set gExcelSheet first. Grid row i lands in
 * sheet row i + 2, since row 1 holds the title.
 */
#include "setup/classdata/LoadTableExport.h"

#include "core/ExcelHelpers.h"
#include "core/Model.h"
#include "platform/Workbook.h"

namespace setup {

using namespace Module1;
using platform::CellRange;

namespace {

constexpr int kTopBorder = 3;
constexpr int kBottomBorder = 4;
constexpr int kTableTopLine = 9;
constexpr int kMediumLine = 2;

} // namespace

QString LoadTableTitle(LoadTable table)
{
    return table == LoadTable::Teachers ? QStringLiteral("教师任课节数表") : QStringLiteral("教室上课节数表");
}

void WriteLoadTableSheet(LoadTable table, const std::vector<QStringList>& gridRows, int columns, int count)
{
    platform::Worksheet& sheet = *gExcelSheet;
    // The highest index is count + 1: the header, the "000" row and count entries. With 40
    // teachers that is 42 grid rows, in sheet rows 2 to 43.
    for (int i = 0; i < int(gridRows.size()) && i <= count + 1; ++i) {
        const QStringList& cells = gridRows[size_t(i)];
        for (int j = 0; j < columns && j < cells.size(); ++j)
            sheet.setText(i + 2, j + 1, cells[j]);
    }
    const int lastColumn = table == LoadTable::Teachers ? 3 : 4;
    sheet.setText(1, 1, LoadTableTitle(table));
    // Replaces the grid's short column heading, so it has to come after the copy.
    if (table == LoadTable::Teachers)
        sheet.setText(2, 3, QStringLiteral("节数"));
    sheet.merge(CellRange(1, 1, 1, lastColumn));
    ExcelAutoFitColumns();
    ExcelRowBorders(2, 1, lastColumn, kTopBorder, kTableTopLine);
    ExcelRowBorders(2, 1, lastColumn, kBottomBorder, kMediumLine);
    // Ends at count + 3, the sheet row of the last entry, even when the quick find left rows
    // empty.
    ExcelColumnRightBorders(2, count + 3, 2, kMediumLine);

    // The finish: centred header and title, the title's font and height, the page set-up.
    sheet.setHorizontalAlignment(CellRange::rows(2, 2), platform::HAlign::Center);
    sheet.setFont(CellRange::cell(1, 1), { .name = QStringLiteral("黑体"), .size = 16 });
    sheet.setRowHeight(1, 1, 30.75);
    sheet.setHorizontalAlignment(CellRange::rows(1, 1), platform::HAlign::Center);
    sheet.select(CellRange::cell(2, 1));
    sheet.pageSetup().printGridlines = true;
    sheet.pageSetup().centerHorizontally = true;
}

} // namespace setup
