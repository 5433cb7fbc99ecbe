#pragma once
// The unified lessons that take periods of one class, as the class-data window lists them: the whole
// school's, its grade's and those it shares with other classes, each with its course, periods, teachers,
// rooms and number, and the periods each group takes.
#include <QString>

namespace setup {

// One line describing unified lesson n, ending in a line break.
QString UnifiedLessonLine(int n);

struct ClassUnifiedLessons {
    QString title; // "<class>班的统一课", "统一课" when the school has none
    QString text;
};
// The list for the class (grade code, class number); "无" when the school has no unified lessons.
ClassUnifiedLessons UnifiedLessonsOfClass(int grade, int cls);

} // namespace setup
