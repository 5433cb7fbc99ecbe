#pragma once
// The format of timetables exported to a worksheet: wrapping, alignment, fills, borders, merged cells,
// column widths, fonts and row heights of a block row (a row of tables side by side). Block row 1 is
// formatted in full; the format copy after the last block row carries its formats to the others, so
// later block rows get only what that copy does not carry.
#include "output/state/PrintViewState.h"
#include "output/state/PrintWindow.h"
#include "output/state/PrintWindowState.h"

#include <optional>

namespace output {

// The colour index of the fill chosen in "底色": 白 2, 黄 6, 绿 4, 橙 40, 红 3, 蓝 8, 紫 24, 灰 15, found
// by the entry's place in the full list (the list without "白" starts at 黄). No value for a typed
// colour or no choice.
std::optional<int> HDise(const PrintWindowState& s);

// Formats block row ph (from 1) of class, blank, teacher or room timetables just written on gExcelSheet:
// the after-period row count and the list row counts of the view set to what the builders wrote; on
// block row 1 wrapping, alignment by "格内水平对齐" and "格内竖直对齐", the fill of "底色" where
// "位置" puts it, fonts, borders (a double top line, thick lines under the header and right of the
// first column, medium lines between half-days), merged title and half-day cells and column widths; on
// every block row the row heights and, down, the half-day labels and the left margin. Leaves "A5"
// selected.
void Zbdcjgs(PrintWindowState& s, PrintViewState& v, PrintWindow& w, int ph);

} // namespace output
