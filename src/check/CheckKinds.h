#pragma once
// The named kinds the checks are told apart by: each built-in check by its own identity, what its objects
// are, what a finding names, how its findings are exported, and which group of checks it belongs to. Code
// that treats checks differently compares these, never the checks' numbers or places in the list.

namespace check {

// The built-in checks by identity. Each row of the check table (CheckDef.h) carries its id, so a row may
// move or a check be inserted anywhere without another check's code changing; the numbers in the comments
// are the list numbers the checks show today. Checks added later have no name here (`None`): they are
// told apart by their row of the check table.
enum class CheckId : int {
    None = -1,
    WeeklyPeriodExcess = 0, // ( 1) a period of the week too often
    DailyLessonExcess, // ( 2) too many lessons in a day
    LessonsInChosenPeriods, // ( 3) n lessons in some periods of some days
    MorningAfternoonJoin, // ( 4) the morning's last and the afternoon's first period
    AfternoonEveningJoin, // ( 5) the afternoon's last and the evening's first period
    HalfOrWholeDays, // ( 6) lessons in half a day or all day
    BusyInMarkedPeriods, // ( 7) lessons in the marked periods
    FreeInMarkedPeriods, // ( 8) no lessons in the marked periods
    CrossSubject, // ( 9) more than one subject
    CrossGrade, // (10) more than one grade
    UnevenProgress, // (11) classes of a grade and course at different points
    BrokenHalfDays, // (12) gaps within half a day
    HalfDayCount, // (13) n or more lessons in half a day
    HalfDayRun, // (14) n lessons in a row in half a day
    CommonBusyTeachers, // (15) teachers with lessons at the same time
    CommonFreeTeachers, // (16) teachers free at the same time
    CommonBusyRooms, // (17) rooms in use at the same time
    CommonFreeRooms, // (18) rooms free at the same time
    TeacherRequests, // (19) lessons in periods teachers asked to keep free
    CourseAvoidances, // (20) lessons in periods a course avoids
    SameDayPairs, // (21) two courses wanted on the same day
    ApartDayPairs, // (22) two courses wanted on different days
    MakeUpCounts, // (23) make-up lessons of a course
    SamePeriodCounts, // (24) classes with the same course in one period
    TimetableConsistency, // (25) class timetables against the teacher and room timetables
    WeeklyCounts, // (26) lessons of each course against the class data
};

// The built-in check at item `item` of the check list, `None` for an added check or no check.
CheckId checkIdAt(int item);
// True when check item `item` is the built-in check `id`.
bool isCheck(int item, CheckId id);

// What the object frame of a check offers.
enum class CheckObjects { Teachers, Rooms, Classes, WholeSchool };

// What a finding of a check names: a click on it opens that teacher's, room's or class's timetable.
enum class FindingObject { None, Teacher, Room, Class };

// How the findings of a check leave the window: a worksheet of code, name and result columns (teachers,
// teachers whose result follows the name after one separating "　", rooms, classes), or for the check
// whose findings are text, that text copied to the clipboard.
enum class ExportStyle { Teachers, TeachersSeparated, Rooms, Classes, TextToClipboard };

// The groups of checks in list order. The floating window shows a finding's timetable by the group of the
// check that found it (the time-pattern checks with narrower cells, for example).
enum class CheckGroup {
    TimePatterns, // ( 1) to ( 8)
    SubjectsAndGrades, // ( 9) to (11)
    HalfDays, // (12) to (14)
    CommonPeriods, // (15) to (18): the common periods painted on the period picker
    Requirements, // (19) to (22)
    Consistency, // (23) to (26)
};

} // namespace check
