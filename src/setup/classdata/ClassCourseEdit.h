#pragma once
// One course edited in many classes at once: its teacher, its room, and its weekly or make-up periods set
// to, raised by or lowered by a number. Every class whose rows change goes through the commit of its
// rows, so a scheduled class loses the changed course's lessons and every class's completeness is worked
// out again; the weekly loads of teachers, joint teachers and rooms follow. 0 periods means the class
// does not take the course: a class without it gets it only with periods above 0, and a row whose
// periods fall to 0 leaves the class.
#include "setup/classdata/ClassDataCommit.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace setup {

struct CourseEditRequest {
    int course = -1; // the course edited; -1 when none is chosen (refused)
    bool editTeacher = false;
    int teacher = 0; // 0 takes the teacher away
    bool editRoom = false;
    int room = 0;
    bool editPeriods = false;
    bool makeUpPeriods = false; // the make-up count instead of the weekly total (make-up kept apart)
    enum class Operation { SetTo, Raise, Lower } operation = Operation::SetTo;
    int value = 0;
    std::vector<std::array<int, 2>> classes; // (grade, class) in order
};

// The class's rows with the edit applied to every row of the course. The course's code goes into
// changedCodes when the class's lessons of it no longer match (teacher or room changed, total lowered,
// make-up count changed, row removed).
CourseRows EditCourseInRows(const CourseRows& rows, const CourseEditRequest& request, QString& changedCodes);

struct CourseEditOutcome {
    bool refused = false; // refused before anything changed (its message was shown)
    int classesChanged = 0;
    QStringList classesKept; // names of the classes whose new rows could not be committed
    bool stopped = false; // the scheduling window did not save: the classes after it were left
};

// Refuses an edit without a course, a teacher for the empty lesson and an empty range; otherwise commits
// every class whose rows change, and keeps (and names) a class whose new rows the commit would refuse or
// whose make-up periods would exceed its total. The save is the caller's.
CourseEditOutcome ApplyCourseEdit(
    const CourseEditRequest& request, const PeriodTriple& weekPeriods, const CommitHooks& hooks = {});

} // namespace setup
