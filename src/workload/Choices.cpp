/*
 * Turns the state of the workload window's controls into packed lists: fixed-width codes joined
 * without separators, which a reader must cut by the same width. The ranges of days, periods,
 * grades and courses come from the school data in Module1, so that must be loaded first. Classes
 * are built on the chosen grades, and teachers picked by class and course are built on the chosen
 * courses and classes.
 */
#include "workload/Choices.h"

#include "core/ClassIndexes.h"
#include "core/Labels.h"
#include "core/Model.h"
#include "platform/VbString.h"

using namespace Module1;

namespace workload {
namespace {

// A position outside the list counts as not chosen, so a loop may run past a shorter or empty
// list.
bool chosen(const std::vector<bool>& v, int i)
{
    return i >= 0 && size_t(i) < v.size() && v[size_t(i)];
}

bool hasClasses(int g)
{
    return g >= 1 && g <= kMaxGradeCode && gClassesPerGrade[g] > 0;
}

} // namespace

QString ChosenWeekdays(const ChoiceControls& c)
{
    QString days;
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
        if (c.allWeek || chosen(c.dayChosen, d - gFirstWeekday))
            days += platform::Code(d, 2);
    return days;
}

QString ChosenPeriods(const ChoiceControls& c)
{
    QString periods;
    bool anyListed = false;
    for (bool b : c.periodChosen)
        anyListed = anyListed || b;
    // One listed period is enough to set allDay and halfDay aside.
    if (anyListed) {
        for (int p = 1; p <= gPeriodsPerDay; ++p)
            if (chosen(c.periodChosen, p - 1))
                periods += platform::Code(p, 2);
        return periods;
    }
    // With 4 morning, 3 afternoon and 9 daily periods the bounds are 0, 4, 7, 9, so the parts
    // cover periods 1 to 4, 5 to 7 and 8 to 9.
    const int parts[4] = { 0, gMorningPeriods, gMorningPeriods + gAfternoonPeriods, gPeriodsPerDay };
    for (int i = 0; i < 3; ++i)
        if (c.allDay || c.halfDay[i])
            for (int p = parts[i] + 1; p <= parts[i + 1]; ++p)
                periods += platform::Code(p, 2);
    return periods;
}

QString ChosenGrades(const ChoiceControls& c, int& count)
{
    QString grades;
    // Under Scope::Classes neither branch below runs, so the result is empty and count stays 0.
    count = 0;
    if (c.scope == ChoiceControls::Scope::School) {
        for (int g = gFirstGrade; g <= gLastGrade; ++g)
            if (hasClasses(g)) {
                grades += platform::Code(g, 2);
                ++count;
            }
    } else if (c.scope == ChoiceControls::Scope::Grades) {
        for (int i = 0; i < int(c.gradeItems.size()); ++i)
            if (chosen(c.gradeChosen, i) && hasClasses(c.gradeItems[size_t(i)])) {
                grades += platform::Code(c.gradeItems[size_t(i)], 2);
                ++count;
            }
    }
    return grades;
}

QString GradesTakingPart(const ChoiceControls& c)
{
    int count = 0;
    if (!c.byClassAndCourse) {
        ChoiceControls all = c;
        all.scope = ChoiceControls::Scope::School;
        return ChosenGrades(all, count);
    }
    if (c.scope != ChoiceControls::Scope::Classes)
        return ChosenGrades(c, count);
    QString grades;
    // A class code starts with its grade: 0802, 0701 and 0702 give 080707, which becomes 0708 once
    // repeats are dropped and the rest sorted.
    for (const QString& code : c.classCodes)
        grades += code.left(2);
    RemoveDuplicatePackedCodes(grades, 2);
    SortPackedCodes(grades, 2);
    return grades;
}

QString ChosenCourses(const ChoiceControls& c)
{
    QString courses;
    // The position in courseChosen is the course code itself, not the code minus one as for
    // periods.
    for (int k = 1; k < gCourseCount; ++k)
        if (c.allCourses || chosen(c.courseChosen, k))
            courses += platform::Code(k, 3);
    return courses;
}

QString ChosenClasses(const ChoiceControls& c)
{
    if (c.scope == ChoiceControls::Scope::Classes)
        return c.classCodes.join(QString());
    int count = 0;
    QString classes;
    // ChosenGrades lets through only grades accepted by hasClasses, which keeps this index in
    // range; grade 7 with two classes adds 07010702.
    for (const QString& g : PackedItems(ChosenGrades(c, count), 2))
        for (int k = 1; k <= gClassesPerGrade[g.toInt()]; ++k)
            classes += g + platform::Code(k, 2);
    return classes;
}

QString ClassCourseTeachers(const QString& courses, const QString& classes)
{
    return ClassCourseTeacherCodes(courses, classes);
}

QString ChosenTeachers(const ChoiceControls& c)
{
    if (c.byClassAndCourse)
        return ClassCourseTeachers(ChosenCourses(c), ChosenClasses(c));
    QString teachers;
    for (int i = 0; i < int(c.listedTeachers.size()); ++i)
        if (c.allTeachers || chosen(c.teacherChosen, i))
            teachers += platform::Code(c.listedTeachers[size_t(i)], 3);
    return teachers;
}

} // namespace workload
