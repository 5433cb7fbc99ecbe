#pragma once
// The periods at which all chosen teachers or rooms have lessons (or all are free), as the scheduling
// window's common-period views and the checking window's checks 15 to 18 show them.
#include <QString>
#include <vector>

namespace schedule {

// "0305": weekday and period with two digits each.
QString PeriodCode(int day, int period);

// The two period lists of a common-period scan: `notCommon` the periods at which some chosen teacher or
// room fails the condition (free when looking for lessons, a lesson when looking for free periods),
// `blocked` those at which one looked at holds a block code (1..9), each once, in scan order. Members
// after the one that made a period not common are not looked at.
struct CommonPeriodLists {
    QString notCommon;
    QString blocked;
};
// Scans layer gTimetableLayer over the days firstDay..lastDay and periods 1..gPeriodsPerDay.
CommonPeriodLists ScanCommonPeriods(
    const std::vector<int>& codes, bool rooms, bool busyView, int firstDay, int lastDay);
// True when no period of the days firstDay..lastDay is common.
bool NoCommonPeriod(const CommonPeriodLists& lists, int firstDay, int lastDay);
// A cell's background: red, orange where blocked, white where not common.
int CommonPeriodBackColour(const CommonPeriodLists& lists, int day, int period);

inline constexpr int kCommonRed = 0x0000FF;
inline constexpr int kCommonOrange = 0x80C0FF;
inline constexpr int kCommonWhite = 0xFFFFFF;

} // namespace schedule
