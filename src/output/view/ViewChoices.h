#pragma once
// What a view reads from the window's options before it starts: the chosen weekdays and periods as packed
// lists with their half-day counts, and what the cells and the space around the tables show. The option
// handlers keep these up to date as the user changes them; "查看" reads them afresh so that a view never
// starts from values an option change has not passed on.
#include "output/state/PrintViewState.h"
#include "output/state/PrintWindowState.h"
#include "output/state/SelectionPage.h" // collectPeriods, the periods every view reads

namespace output {

// The cell contents, name styles, attached lists and first-column choice of the options.
void readCellChoices(const PrintWindowState& s, PrintViewState& v);

} // namespace output
