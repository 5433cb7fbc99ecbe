#pragma once
// What the scheduling window's load derives from the conditions and the class data that no file stores:
// each teacher's main course, the do-not-schedule entries scoped by grade and course, the research and
// preparation blocks a teacher keeps, and the head teachers' lessons at the edges of the week.
#include "schedule/SchedulingSession.h"
#include "schedule/TimetableStore.h"

#include <QString>

namespace adjust {

// The main course of one teacher from packed groups of course (3 digits) + periods (2 digits): the course
// of the group with the most periods, the smaller course code on equal periods; `kept` when there is no
// group.
int MainCourseOfGroups(const QString& groups, int kept);
// The teacher's groups: class-data entries, joint-teaching rows and unified lessons that name the teacher,
// repeated groups removed.
QString TeachingGroupsOf(int teacher);
// Jszdkch: the main course of every teacher 1..gTeacherCount into the session's mTeacherMainCourse.
void Jszdkch(schedule::SchedulingSession& s);

// The block code a do-not-schedule reason gives at load: "6" for a meeting ("会", but not a reason ending
// in "社会"), "7" research ("研"), "8" preparation ("备"), else "2".
QString ScopedBlockCode(const QString& reason);
// The stage slot (0..2) whose research time a scoped entry over these grades (2 digits each) records.
int ResearchStageSlot(const QString& grades);

// The research and preparation blocks kept by each teacher's main course (step 32), the head teachers'
// lessons at the edges of the week (step 38) and the scoped do-not-schedule entries (step 27).
void KeepResearchBlocksByMainCourse(schedule::SchedulingSession& s);
void PlaceHeadTeacherEdgeLessons(schedule::TimetableStore& store);
void PlaceScopedTeacherBlocks(schedule::SchedulingSession& s);

} // namespace adjust
