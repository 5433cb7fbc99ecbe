#pragma once
// The legend of the class codes that teacher timetables show in their cells (HBjdmsm): which characters
// stand for which grades and classes.
#include <QString>

namespace schedule {

// One character per class number (more than 9 classes in a grade with 2-digit codes, or more than 9
// grades), two digits for the class (3-digit codes), one digit (at most 9 classes); "" otherwise.
QString ClassCodeLegend();

} // namespace schedule
