#pragma once
// How the checking window reaches the scheduling window for the checks that run the scheduling window's
// own rule checks (24 to 26): the scheduling window fills in `schedulingCheckHost()` while it exists. An
// empty member, or a null store, means the scheduling window is not there.
#include <functional>

namespace schedule {
class TimetableStore;
} // namespace schedule

namespace check {

struct SchedulingCheckHost {
    // The timetable store of the loaded scheduling window, or null.
    std::function<schedule::TimetableStore*()> store;
    // The moves of the scheduling window after a check deleted class timetables.
    std::function<void()> showScheduledClasses;
    std::function<void(int grade, int cls)> classTimetableDeleted;
    std::function<void()> leaveForClassData;
    std::function<void()> closeSchedulingWindow;
};
SchedulingCheckHost& schedulingCheckHost();

} // namespace check
