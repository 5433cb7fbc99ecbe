#include "schedule/WeekRange.h"

#include "core/Model.h"

namespace schedule {

using namespace Module1;

int RegularPeriodsPerDay()
{
    // The regular range starts at period 1 whenever it is narrower than the day, so its last period is its
    // count.
    return gRegularLastPeriod;
}

void NarrowToRegularLessons()
{
    gLastWeekday = gRegularLastWeekday;
    gDaysPerWeek = gRegularLastWeekday - gFirstWeekday + 1;
    gPeriodsPerDay = RegularPeriodsPerDay();
}

void WidenToWholeWeek(const SchedulingSession& s)
{
    if (s.mWholeWeekLastWeekday <= 0)
        return;
    gLastWeekday = s.mWholeWeekLastWeekday;
    gDaysPerWeek = s.mWholeWeekDays > 0 ? s.mWholeWeekDays : gLastWeekday - gFirstWeekday + 1;
    if (s.mWholeWeekPeriods > 0)
        gPeriodsPerDay = s.mWholeWeekPeriods;
}

bool GainedEveningPeriods()
{
    return gEveningPeriods >= 1 && gTimetableFilePeriods > 0 && gTimetableFilePeriods < gPeriodsPerDay;
}

} // namespace schedule
