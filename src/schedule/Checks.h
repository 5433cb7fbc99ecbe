#pragma once
// The checks of finished timetables: class timetables against the unified lessons, the teacher and room
// timetables and the class data, lesson counts, course rules 5 to 8, and even teaching progress.
#include "schedule/CheckReport.h"
#include "schedule/SchedulingSession.h"
#include "schedule/TimetableStore.h"

#include <QString>

namespace schedule {

// Every check reads the long-term layer only and never changes gLastWeekday or gPeriodsPerDay. Inside the
// checking window (the first two characters of gOperationMode are "检查") findings go to its result list;
// elsewhere most of them come as information boxes. The scheduling window's whole week is the session's
// mWholeWeekLastWeekday and mWholeWeekPeriods (gLastWeekday and gPeriodsPerDay while they are unset).

// ---- Class timetables that the checks may delete
// ------------------------------------------------------------ Both checks below end with a question whether
// to delete the timetables of the classes they found. On "y" the timetable file is backed up first (label
// "检查删除班级课表前自动"; a failed backup asks before going on), every lesson of each class's whole week is
// deleted on both layers, unified and locked lessons included, through the store, the class is marked
// unscheduled, and the windows move on. They return true exactly when classes were deleted; the scheduling
// window is then being closed, and the caller must not go on with its own work.

// Each class timetable holds every unified lesson exactly where and as the whole-school conditions place
// it (the window's Jctykct). Reports lesson by lesson unless gClassSwapMode is set, offers to delete the
// classes found and then leaves for the class-data window. When the user keeps them, it offers to bring
// the teacher and room timetables into line with the class timetables (rebuilt from them).
bool CheckUnifiedLessons(TimetableStore& store, CheckReport& report);

// Every ordinary lesson of every class stands in its teacher's and its room's timetable, and its teacher
// is one that the class data name for the course (the window's Jckcct). Offers to delete the classes whose
// teacher cells differ, then closes the scheduling window.
bool CheckTimetableConsistency(TimetableStore& store, CheckReport& report);

// ---- Lesson counts of the scheduled classes
// -------------------------------------------------------------------

// Make-up lessons (outside the regular range) of each course against the class data; one warning when
// any differs (the window's Jcbkjsbhyq). Nothing without separate make-up lessons.
void CheckMakeUpLessonCounts(const SchedulingSession& session);
// Lessons of each course in the week (gLastWeekday, gPeriodsPerDay as they are) against the class data,
// one result item per difference; in "检查教师" and "查班" also a warning (the window's
// Jckbgkjshbjsjbyzdbj).
void CheckWeeklyLessonCounts(CheckReport& report);

// ---- Course rules (result items only)
// -------------------------------------------------------------------------

// Types 5 "同级同节最多N班" and 6 "全校同节最多N班" over the regular periods of the whole week (Jc56lkc).
void CheckSamePeriodRules(const SchedulingSession& session, CheckReport& report);
// Type 7 "两科尽量排在同一天": days with one course of a pair but not the other (Jc7lkc).
void CheckSameDayPairs(CheckReport& report);
// Type 8 "两科尽量不排在同一天": days with both courses of a pair (Jc8lkc).
void CheckSeparateDayPairs(CheckReport& report);

// ---- Teaching progress
// ----------------------------------------------------------------------------------------

// Whether the teacher gives the course to the classes of the grade in an even rotation through the week
// (the window's HJdbyz): "" when even or when the teacher has no such entry, otherwise the 5-character
// entry (course and grade) of gTeacherCourseGrades whose lessons are uneven. Evening lessons do not count.
QString CheckTeachingProgress(int teacher, int course, int grade);

} // namespace schedule
