#pragma once
// Copying and moving a rectangle of cells to a cell of another sheet, perhaps of another workbook: values
// and formulas, formats, font runs, the merged areas inside it and the heights of its rows, as the
// spreadsheet's copy (or cut) and paste of a range does.
#include "platform/Workbook.h"

namespace platform {

// Pastes a copy of the rectangle so that its top-left cell lands on (row, column) of `to`. What the
// destination rectangle held is replaced; merged areas that meet it end first. Rows of the source with a
// height of their own give the destination rows that height; whole rows carry their row formats too.
// `to` may be the sheet itself; the copy is taken before anything is written.
void copyRange(const Worksheet& from, const CellRange& range, Worksheet& to, int row, int column);
// Cut and paste: copyRange, then the source rectangle is emptied of values, formats and merged areas
// (the parts of it that the destination covers on the same sheet keep what was pasted).
void moveRange(Worksheet& from, const CellRange& range, Worksheet& to, int row, int column);

} // namespace platform
