#pragma once
// Worksheet formatting the spreadsheet builders share once their cells are written: the body font over
// the table and the vertical rule lines of a block of cells.
#include "output/state/PrintViewState.h"

#include <QString>

namespace output {

// The block A2 to (mTableRowCount, lastColumn) of gExcelSheet, as its address ("A2:AB40").
QString bodyBlockAddress(const PrintViewState& v, int lastColumn);
// The body block (A2 to mTableRowCount, lastColumn) gets the body font (mBodyFontName, mBodyFontSize).
void A2Xztzhyhzd(const PrintViewState& v, int lastColumn);

// FrmDykb::Scxx: the right edge of every cell of rows r1..r2, columns c1..c2 of gExcelSheet in the style
// (2 continuous medium, 3 continuous thick, any other value that line style with the weight as it is). A
// reversed range draws nothing.
void Scxx(int firstRow, int lastRow, int firstColumn, int lastColumn, int style);

} // namespace output
