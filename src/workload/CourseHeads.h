#pragma once
// Counting a teacher's periods from the long-term teacher timetable into course heads (one course in one
// grade) over the chosen days and periods, a date range or a span of the week; the workload table's
// headings and head-teacher cell.
#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

namespace workload {

struct CourseHead {
    int course = 0;
    int grade = 0;
    int periods = 0;
    bool operator==(const CourseHead&) const = default;
};

struct CountChoices {
    // "方式一" with "星期", "方式一" with "日期", or "方式二" (the span).
    enum class Way { Weekdays, Dates, Span };
    Way way = Way::Weekdays;
    QString weekdays; // packed 2-digit day numbers ("星期")
    QString periods; // packed 2-digit period numbers ("星期" and "日期")
    QDate rangeStart, rangeEnd; // "日期", both days counted
    int spanStartDay = 0, spanStartPeriod = 0, spanEndDay = 0, spanEndPeriod = 0; // "方式二"
    bool countClassMeeting = false; // "班会参加统计"
};

// The lesson item of one slot of a teacher's long-term timetable: course code × 100 + the grade it is
// counted for; 0 when the slot holds no counted lesson.
int LessonItem(int teacher, int day, int period, bool countClassMeeting);
// The day of the teaching cycle a date stands for: its weekday (Monday 1), plus 7 in the even weeks of a
// two-week cycle counted from the week of the term start.
int CycleDayOfDate(const QDate& date);
// The lesson items of one teacher under the choices, in the order of the days and periods visited.
std::vector<int> LessonItems(int teacher, const CountChoices& choices);
// Runs of equal items as course heads, in ascending order of course and grade.
std::vector<CourseHead> TallyCourseHeads(std::vector<int> items);
std::vector<CourseHead> CountTeacher(int teacher, const CountChoices& choices);

// The 7-character item of a course head in the table and the files: course text, grade name, periods
// right-aligned in 3 (a one-character course text or grade name padded with "　").
QString CourseHeadText(const CourseHead& head);

// The headings of the workload table with h course-head columns.
QStringList WorkloadHeadings(int maxHeads);
// The head-teacher cell of a teacher: the class name when he heads one class, "２个班" for two, "" for
// none; classCount receives the number.
QString HeadTeacherCell(int teacher, int& classCount);

} // namespace workload
