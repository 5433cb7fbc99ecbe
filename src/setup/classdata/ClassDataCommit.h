#pragma once
// The commit of one class's course rows into the class data: the checks that refuse it, the removal of
// the changed courses' lessons from an already scheduled timetable, storing the rows and the
// joint-teaching records, and the class's completeness. Every course-row command of the class-data window
// ends here; the window then saves the class-data file.
#include "setup/classdata/ClassDataStatistics.h"

#include <QString>
#include <functional>

namespace setup {

// What the commit needs of the windows around it; empty functions stand for windows that are not open.
struct CommitHooks {
    // An open scheduling window saves its timetable; false when it refused or failed (the commit stops).
    std::function<bool()> saveSchedulingWindow;
    // The scheduling window is closed (it reads the timetable again when it next opens).
    std::function<void()> closeSchedulingWindow;
    // Tip 19: the class's timetable loses the lessons of the changed courses.
    std::function<void(const QString& text)> showScheduledClassTip;
};

struct CommitRequest {
    int grade = 0;
    int cls = 0;
    CourseRows rows; // the class's course rows, in grid order
    QString changedCourseCodes; // packed 3-digit codes whose lessons leave the timetable
    bool orderChangedByToolbar = false; // the timetable is neither read nor written
    int scheduleOrder = 1; // 1 by difficulty, 2 in the listed order
    PeriodTriple weekPeriods {};
};

enum class CommitStatus {
    Committed,
    Refused, // a check refused the rows (its message was shown); nothing changed
};

struct CommitResult {
    CommitStatus status = CommitStatus::Refused;
    PeriodStatistics statistics;
    bool complete = false;
    bool timetableRewritten = false; // the class had lessons: they were taken out and the file rewritten
    int lessonsRemoved = 0;
    bool committed() const { return status == CommitStatus::Committed; }
};

// Why the rows cannot be committed, "" when they can: the text of the refusal, shown in the error box when
// error is set and in the information box otherwise.
struct RowsRefusal {
    QString text;
    bool error = false;
    bool refused() const { return !text.isEmpty(); }
};
RowsRefusal RefusalOfRows(const CommitRequest& request, const PeriodStatistics& statistics);

// The refusing checks alone (empty lesson with a teacher, joint teacher equal to the teacher, a row of 0
// periods, a negative unassigned count in the basic interface); shows the first refusal and returns false.
bool CheckRowsBeforeCommit(const CommitRequest& request, const PeriodStatistics& statistics);

// Runs the commit. A refused commit leaves the timetables, the timetable file and the class data as they
// were. The save of the class-data file is the caller's.
CommitResult CommitClassRows(const CommitRequest& request, const CommitHooks& hooks = {});

// True when the class's long-term timetable holds a lesson other than a unified lesson.
bool ClassHasLessons(int grade, int cls);

// Takes the lesson at day and period out of the class's timetable on both layers, and out of its teacher,
// joint teacher and room timetables with the blocks that hung on it.
void RemoveClassLesson(int day, int period, int grade, int cls);

// The class-data window's recount of complete classes.
void RecountClassesWithData();

} // namespace setup
