#pragma once
// What new conditions start with and the derived values of the conditions window that need no widgets:
// the default course list, the sizes of the course-rule model, the make-up flag from the regular range,
// the courses that research and preparation entries block at one period, and the texts of a failed
// opening.
#include <QString>
#include <QStringList>

namespace setup {

// The default course list, one entry per course in code order: the name, the short name in parentheses
// and the kind digit ("语文(语文)1"; "空课(╳　)3" first).
QStringList defaultCourseEntries();

struct CourseEntry {
    QString name;
    QString shortName;
    int kind = 2; // 1 main, 2 ordinary, 3 minor
};
CourseEntry parseCourseEntry(const QString& entry);

// The course model becomes the default list: count, names, short names and kinds (the periods to avoid
// stay as they are); the course arrays grow to the new count and never shrink; name width 2, short-name
// length 2.
void applyDefaultCourses();

// The course-rule model sized to the course count, its contents kept: the table by types 1..9 and items
// 0..gCourseCount, n by types 1..9 and items 1..gCourseCount, the pairs by types 7..8, members 1..2 and
// items 1..gCourseCount.
void resizeCourseRuleModel();

// The marks the last-weekday combo offers after the given first weekday: days first..14 (..13 after
// day 0, which shows as "０").
QStringList lastWeekdayItems(int firstWeekday);

// True when the regular range covers the whole cycle (last regular day and period are the cycle's last):
// then there are no separate make-up lessons.
bool regularRangeCoversCycle();

// How many courses the do-not-schedule entries for "教研活动" or "备课活动", given by grade and course,
// block at that day and period (each course counted once).
int researchBlockedCourses(int day, int period);

// The message of a failure while the window opens, by failure number: 13 date type, 53 file missing,
// 380 property value, any other its number.
QString openingFailureText(int code);

} // namespace setup
