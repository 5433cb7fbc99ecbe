#pragma once
// The bell times of the school day as the printed tables show them.
#include <QString>

namespace output {

// The start (x 1) or end (x 2) time of a period from gBellSchedule as five full-width characters, a
// leading "０" shown as "　" ("08:00" and "8:00" give "　８：００"); "" for a period beyond the day or without
// a time.
QString HSj24g12qj(int x, int period);

} // namespace output
