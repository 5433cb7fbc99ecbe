#pragma once
// The tables of the print-and-export window by number: the items of its item list (CmbXiangmu) and the
// timetable kinds of item 0 (CmbKbzl). The numbers are the lists' positions; they are kept in the
// print-format file (a table's format kind is its timetable kind, or its item + 10) and in gPrintRequest,
// so no value may change.

namespace output {

enum class PrintItem : int {
    Timetables = 0, // 课表: the timetable kind chooses the table
    LessonChanges = 1, // 临时调课表
    Substitutions = 2, // 临时代课表
    SchoolConditions = 3, // 全校排课条件
    HeadTeachers = 4, // 班主任和人数
    ClassCourses = 5, // 班级课程情况表
    TeacherAssignments = 6, // 教师任课情况表
    RoomUsage = 7, // 教室上课情况表
    TeachersBySubject = 8, // 学科教师表
    TeachersByGrade = 9, // 年级教师表
    UnifiedLessons = 10, // 统一课表
    SchoolCalendar = 11, // 校历
    ActivityCalendar = 12, // 行事历
    TeachingProgress = 13, // 教学进度表
    YearCalendar = 14, // 年历
    TeacherNames = 15, // 教师及其简称表
    DailyTimes = 16, // 作息时间表
    Notices = 17, // 临时调课通知 / 临时代课通知
};

enum class TimetableKind : int {
    Class = 0, // 班级课表
    Teacher = 1, // 教师课表
    Room = 2, // 教室课表
    SubjectOverview = 3, // 学科总表
    TeacherOverview = 4, // 教师总表
    RoomOverview = 5, // 教室总表
    SchoolOverview = 6, // 学校总表
    Blank = 7, // 空白课表
    Merged = 8, // 合并课表
};

// The format kind (the first subscript of printSetting) of a timetable kind or of an item.
constexpr int formatKind(TimetableKind kind)
{
    return static_cast<int>(kind);
}
constexpr int formatKind(PrintItem item)
{
    return static_cast<int>(item) + 10;
}

// Format kind 30 belongs to no table: it is the slot of one setting of the print window, the body row height
// its row-height box shows when the window opens (field 51 of the slot, where every kind keeps its row
// height). It keeps that place in the print-format file; no table takes it as its format kind. The format
// kinds no table uses yet, free for a new one, are 9, 28 and 29.
inline constexpr int kOpeningRowHeightFormatKind = 30;

// The three overviews (teachers, rooms, the school), whose tables have the days across in blocks.
constexpr bool isOverview(TimetableKind kind)
{
    return kind >= TimetableKind::TeacherOverview && kind <= TimetableKind::SchoolOverview;
}

} // namespace output
