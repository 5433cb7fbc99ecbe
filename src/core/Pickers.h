#pragma once
// The items of the conditions window's teacher and course pickers: the 3-digit code followed by the name
// ("001张三"; "000无" and "000空课" are the none items), the whole lists and the lists a quick find gives
// under that window's rules (core/QuickFind.h holds the rules, the matcher and the sorts).
#include "core/QuickFind.h"
#include <QString>
#include <QStringList>

namespace Module1 {

// The teachers a quick find lists, in code order: every teacher whose name holds the search text, up
// to the teacher whose code is the number the text starts with, which ends the list.
QStringList TeacherQuickFind(const QString& text);
// The courses a quick find lists in the same way, codes 1 to gCourseCount - 1 ("空课" never).
QStringList CourseQuickFind(const QString& text);

// Every teacher in code order, with "000无" first when withNone; every course in code order.
QStringList TeacherItems(bool withNone);
QStringList CourseItems();

} // namespace Module1
