#pragma once
// The rules of the settings window that need no widget: the display values its OK derives from the
// page-3 lists, the label offsets it stores, and the watched-course list.
#include <QList>
#include <QString>
#include <QStringList>

namespace schedule {
class TimetableStore;
} // namespace schedule

namespace shell {

// A timetable font size from its list index: 8 for 0, 9 for 1, else 2 x index + 6.
int timetableFontSize(int index);
// Course-name characters in class cells from their list index: 1 for 0, else 2 x index.
int classCourseChars(int index);
// The class width as a multiple of the teacher width that OK stores: index + 1, but 2 instead of 1 when
// the teacher font is smaller than the class font or the course names take more than one character.
int okWidthRatio(int listIndex, double teacherFontSize, int classFontSize, int courseChars);
// The message when more course-name characters are chosen than the longest course name needs; "" when
// the choice fits (or no course names are known).
QString courseCharsWarning(int longestCourseName, int chosenChars);
// An offset box's text as whole millimetres: its numeric value rounded, halves to the even number.
int offsetMillimetres(const QString& text);

// The watched-course list: "读入全校条件后" and "本框才会有内容" while no course is known, else one line
// per course code 0 .. gCourseCount - 1, the code in 3 digits and the name ("000空课").
QStringList watchedCourseLines();
// The lines whose code is one of the 3-digit groups of gWatchedCourses (indexes into the lines).
QList<int> watchedCourseRows(const QStringList& lines);
// The codes of the chosen lines in list order, one after another (what OK stores under "k").
QString watchedCoursesFrom(const QStringList& lines, const QList<int>& chosenRows);

// True while the scheduling window of that store holds work that closing and reopening it would lose: a
// lesson in a parking place, or conflicts of the scheduler not yet resolved.
bool schedulingWorkWouldBeLost(schedule::TimetableStore& store);
// The message when the settings window leaves the scheduling window open for that reason.
QString schedulingWindowKeptText();

} // namespace shell
