/*
 * Turns the view's row count and a given last column into the range under row 1, as an address or
 * as a font change, and draws right cell edges row by row.
 */
#include "output/sheets/SheetBodyFormat.h"

#include "core/ExcelHelpers.h"
#include "core/Formatting.h"
#include "core/Model.h"
#include "platform/Workbook.h"

using namespace Module1;

namespace output {

QString bodyBlockAddress(const PrintViewState& v, int lastColumn)
{
    return QStringLiteral("A2:") + ExcelColumnLetters(lastColumn) + NumberText(v.mTableRowCount);
}

void A2Xztzhyhzd(const PrintViewState& v, int lastColumn)
{
    // Row 1 is not part of the body, so a row count of 1 leaves no range to format.
    if (lastColumn < 1 || v.mTableRowCount < 2)
        return;
    gExcelSheet->setFont(platform::CellRange(2, 1, v.mTableRowCount, lastColumn),
        { .name = v.mBodyFontName, .size = static_cast<double>(v.mBodyFontSize) });
}

void Scxx(int firstRow, int lastRow, int firstColumn, int lastColumn, int style)
{
    for (int row = firstRow; row <= lastRow; ++row)
        ExcelRowBorders(row, firstColumn, lastColumn, 2, style);
}

} // namespace output
