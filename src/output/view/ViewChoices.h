#pragma once
// What a view reads from the window's options before it starts: the chosen weekdays and periods as packed
// lists with their half-day counts, and what the cells and the space around the tables show. The option
// handlers keep these up to date as the user changes them; "查看" reads them afresh so that a view never
// starts from values an option change has not passed on.
#include "output/state/PrintViewState.h"
#include "output/state/PrintWindowState.h"

namespace output {

// FrmDykb::Bxjc: the periods of "全天", of the ticked half-days and of the period list (entry i is period
// i + 1), in day order, with the first, last and count of each half-day.
void collectPeriods(const PrintWindowState& s, PrintViewState& v);

// The cell contents, name styles, attached lists and first-column choice of the options.
void readCellChoices(const PrintWindowState& s, PrintViewState& v);

} // namespace output
