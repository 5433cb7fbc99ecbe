/*
 * Builds picker items by putting a zero-padded 3-digit code before each name. The quick finds turn
 * the codes returned by the matcher into items, so its order is kept.
 */
#include "core/Pickers.h"

#include "core/Formatting.h"
#include "core/Model.h"

namespace Module1 {

QStringList TeacherQuickFind(const QString& text)
{
    QStringList found;
    for (const int t : QuickFindTeachers(text, kConditionsFindRules))
        found << NumberZeroPadded(3, t) + gTeacherNames(0, t);
    return found;
}

QStringList CourseQuickFind(const QString& text)
{
    QStringList found;
    for (const int c : QuickFindCourses(text, kConditionsCourseFindRules))
        found << NumberZeroPadded(3, c) + gCourseNames[c];
    return found;
}

QStringList TeacherItems(bool withNone)
{
    QStringList out;
    if (withNone)
        out << QStringLiteral("000无");
    // Teachers start at 1 because 000 is the none item; the course list starts at 0, where "空课"
    // stands.
    for (int t = 1; t <= gTeacherCount; ++t)
        out << NumberZeroPadded(3, t) + gTeacherNames(0, t);
    return out;
}

QStringList CourseItems()
{
    QStringList out;
    for (int k = 0; k < gCourseCount; ++k)
        out << NumberZeroPadded(3, k) + gCourseNames[k];
    return out;
}

} // namespace Module1
