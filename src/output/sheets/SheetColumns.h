#pragma once
// Worksheet column widths and cell alignment codes of exported timetables: a width in body characters as
// a column width, the width of a timetable's first column, and the two alignment lists of the window as
// the alignment codes of worksheet cells.
#include "output/layout/PageGeometry.h"
#include "output/state/PrintViewState.h"
#include "output/state/PrintWindowState.h"

namespace output {

// The width of a timetable's first column: the period column down (one character for class timetables,
// 1.02 for the others), the weekday names or dates across.
double Hxqrqjclk(const PrintWindowState& s, const PrintViewState& v);
// The horizontal alignment code of CmbDqfs(0): 0 → 2, 1 → 3, 2 → 4, 3 → 6, any other → 8.
int Hdqzsp(const PrintWindowState& s);
// The vertical alignment code of CmbDqfs(1): 0 → −4108, 1 → −4107, 2 → −4130, any other → −4117.
int Hdqzsz(const PrintWindowState& s);

} // namespace output
