#pragma once
// What the timetable checks ask of the windows around them: the checking window's result and check-item
// lists, and the moves of the windows after the user let a check delete class timetables.
#include <QString>

namespace schedule {

// The checking window implements the lists; the scheduling window (or whoever runs the checks for it)
// forwards the window moves. Tests record every call.
class CheckReport {
public:
    virtual ~CheckReport() = default;

    // ---- The checking window's lists ------------------------------------------------------------------
    // Appends one item to the result list (LstJcjg). The checks never clear it.
    virtual void addResult(const QString& item) = 0;
    // Selects the check of each course's weekly lessons against the class data in the check-item list
    // (LstJcxm), the check whose findings the lesson-count check reports.
    virtual void selectWeeklyCountsCheck() = 0;

    // ---- The scheduling window after class timetables were deleted --------------------------------------
    // Selects the option "已排" (OptYp), so that the class box lists the scheduled classes.
    virtual void showScheduledClasses() = 0;
    // The class's timetable was deleted (its lessons, scheduled mark and the scheduled count are already
    // changed in the model): the class box drops or renews its item and the "已排"/"未排" captions follow.
    virtual void classTimetableDeleted(int grade, int cls) = 0;
    // Closes the scheduling window and opens the class-data window, where the classes are set up again.
    virtual void leaveForClassData() = 0;
    // The scheduling window's close command ("关闭").
    virtual void closeSchedulingWindow() = 0;
    // Closes the checking window (only asked while the checks run inside it).
    virtual void closeCheckingWindow() = 0;
};

} // namespace schedule
