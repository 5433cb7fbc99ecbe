#pragma once
// The teacher and course pickers' logic that needs no widget, shared by every window with such a picker:
// which quick-find texts are refused, the matches of a quick find, and the sorts by code and by name.
// Items are the 3-digit code followed by the name ("001张三"); "000无" and "000空课" are the none items.
#include <QString>
#include <QStringList>
// The sorts by code and by name of the pickers' lists.
#include "core/QuickFind.h"

namespace Module1 {

// A quick-find text the pickers refuse: one blank of either width, or a text that compares between "a"
// and "z" or between "A" and "Z" (a half-width letter typed as the first character).
bool QuickFindRefused(const QString& text);

// The text a teacher quick find searches for: trailing half-width blanks become one "　", and a
// half-width blank as second character becomes "　". Course quick finds take only the first rule
// (secondBlank false).
QString QuickFindSearchText(const QString& text, bool secondBlank = true);

// The teachers a quick find lists, in code order: every teacher whose name holds the search text, up
// to the teacher whose code is the number the text starts with, which ends the list.
QStringList TeacherQuickFind(const QString& text);
// The courses a quick find lists in the same way, codes 1 to gCourseCount - 1 ("空课" never).
QStringList CourseQuickFind(const QString& text);

// Every teacher in code order, with "000无" first when withNone; every course in code order.
QStringList TeacherItems(bool withNone);
QStringList CourseItems();

} // namespace Module1
