#pragma once
// The calendar in effect: the whole week the scheduling window keeps, or the regular lessons without the
// make-up days and periods. Scheduling a class's regular lessons and the window's "正课" view narrow the
// calendar the same way.
#include "schedule/SchedulingSession.h"

namespace schedule {

// The periods of a day that regular lessons use.
int RegularPeriodsPerDay();
// gLastWeekday, gDaysPerWeek and gPeriodsPerDay narrowed to the regular lessons.
void NarrowToRegularLessons();
// The three values put back to the whole week the session keeps (nothing when it keeps none yet).
void WidenToWholeWeek(const SchedulingSession& s);

} // namespace schedule
