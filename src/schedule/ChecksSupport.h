#pragma once
// What the timetable checks share: the walk over the school's classes and week, names as the check texts
// show them, and the deletion of whole class timetables and rebuild of the teacher and room timetables.
#include "schedule/CheckReport.h"
#include "schedule/SchedulingSession.h"
#include "schedule/TimetableStore.h"

#include <QString>
#include <vector>

namespace schedule::checks {

inline const QString kLineEnd = QStringLiteral("\r\n");

// True inside the checking window: the first two characters of gOperationMode are "检查".
bool inCheckMode();

// The scheduling window's whole week (the session's values; gLastWeekday and gPeriodsPerDay while the
// window has not set them), held to the timetable's bounds.
int wholeWeekLastWeekday(const SchedulingSession& session);
int wholeDayPeriods(const SchedulingSession& session);
// A last weekday and a period count held to the timetable's bounds.
int boundedLastWeekday(int lastWeekday);
int boundedPeriods(int periods);

// Classes 1..n of the grade that the class timetable and the class names hold; 0 for a grade outside them.
int classesOf(int grade);
// The grades with classes, gFirstGrade to gLastGrade ascending.
std::vector<int> gradesWithClasses();

// The long-term class cell.
const QString& longTermCell(int grade, int cls, int weekday, int period);
// The kind digit of a class cell (character 10) read as a number; 0 for a free or short cell.
int cellKind(const QString& cell);
// The course a cell is counted for: its first three characters read as a number (a free cell is 0).
int cellCourse(const QString& cell);

// ---- Names as the check texts show them
// --------------------------------------------------------------------- The class's code: grade and class
// with 2 digits each.
QString classCode(int grade, int cls);
// The class name as stored (padded with "　") and without its trailing blanks.
QString storedClassName(int grade, int cls);
QString className(int grade, int cls);
// The course name without blanks at either end; "" for a code outside the course table.
QString courseName(int course);
// The long day name ("星期三"); "" outside the day labels.
QString dayName(int weekday);
// The teacher's and the room's name as stored; "" for a code outside the tables.
QString teacherName(int teacher);
QString roomName(int room);

// ---- Deleting class timetables
// ----------------------------------------------------------------------------------
struct ClassRef {
    int grade = 0;
    int cls = 0;
    friend bool operator==(const ClassRef&, const ClassRef&) = default;
};

// Backs up the timetable file ("检查删除班级课表前自动"), then deletes every lesson of each class's whole
// week on both layers, unified and locked lessons included: the class cells are emptied and the lessons
// erased from the teacher and room timetables through the store. The class is marked unscheduled
// (gScheduledClassCount follows), the timetable is marked changed and the report hears of each class.
// Returns false, deleting nothing, when the backup failed and the user would not go on.
bool DeleteClassTimetables(TimetableStore& store, CheckReport& report, const std::vector<ClassRef>& classes);

// Makes the teacher and room timetables of both layers follow the class timetables: the lessons and the
// derived blocks "3"/"4" are taken out, a unified lesson stays only where some class still holds it, the
// blocks of the teachers' requirements stay; then every class is entered again as when the scheduling
// window loads, and the lessons where the temporary layer differs are written on that layer.
void RebuildTeacherAndRoomTimetables(TimetableStore& store);

} // namespace schedule::checks
