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
// The day has gained evening periods since the timetable file was written: the file's periods per day were
// recorded (only a timetable file that exists records them) and are fewer than the day has now, and the day
// has evening periods. The lessons of such a day are placed over the whole week at once.
bool GainedEveningPeriods();

} // namespace schedule
