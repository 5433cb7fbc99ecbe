/*
 * Brings the model's tables to the sizes its counts ask for, in one pass over classes, courses,
 * rooms, teachers and bell times. Each group first works out its upper bounds, raising them where
 * stored data needs more room than the plain count, and then hands them to shape. Some bounds are
 * read from tables of the same model, so the order of steps within a group matters.
 */
#include "core/ModelShape.h"

#include "core/Model.h"
#include "core/ModelValues.h"
#include "platform/VbArray.h"
#include "platform/VbString.h"

#include <algorithm>

namespace Module1 {

using platform::Bounds;

namespace {

// Resizes only when the bounds differ: the timetables are large, and copying them to the same shape would
// only cost time.
template <class T, int N>
void shape(platform::VbArray<T, N>& table, const typename platform::VbArray<T, N>::BoundList& b)
{
    if (table.bounds() != b || table.empty())
        table.redimPreserve(b);
}

void shapeClassTables()
{
    // The maximum is only raised, never lowered: if it is 6 and the largest grade now has 4
    // classes, the tables keep 6 columns.
    for (int g = gFirstGrade; g <= gLastGrade; ++g)
        gMaxClassesPerGrade = std::max(gMaxClassesPerGrade, gClassesPerGrade[g]);
    // With no classes at all the class range is still 1..1.
    gMaxClassesPerGrade = std::max(gMaxClassesPerGrade, 1);
    gGradeCount = gLastGrade - gFirstGrade + 1;
    const Bounds grades { gFirstGrade, gLastGrade }, classes { 1, gMaxClassesPerGrade };
    shape(gClassNames, { grades, classes });
    shape(gHeadTeacher, { grades, classes });
    shape(gClassStudentCount, { grades, classes });
    shape(gClassDataFinished, { grades, classes });
    shape(gClassCourseCount, { grades, classes });
    shape(gClassScheduleOrder, { grades, classes });
    shape(gClassScheduled, { grades, classes });

    // At least a row per course (and the window's least number), and every row a class holds.
    int rows = std::max(gCourseCount, kMinClassCourseRows);
    // Reads gClassCourseCount for the whole new range, so this must come after that table was
    // shaped above. With 12 courses and a class holding 45 rows the result is 45; without such a
    // class it stays at 40.
    for (int g = gFirstGrade; g <= gLastGrade; ++g)
        for (int c = 1; c <= gMaxClassesPerGrade; ++c)
            rows = std::max(rows, gClassCourseCount(g, c));
    shape(gClassCourseData, { Bounds { 1, rows }, Bounds { 1, 5 }, grades, classes });

    // Unlike the other class tables, this one also has a class 0.
    shape(gClassTimetable,
        { Bounds { 1, 2 }, Bounds { 0, kMaxDayIndex }, Bounds { 0, kMaxPeriodIndex }, grades,
            Bounds { 0, gMaxClassesPerGrade } });
}

void shapeCourseTables()
{
    const int n = std::max(gCourseCount, 0);
    shape(gCourseNames, { Bounds { 0, n } });
    shape(gCourseShortNames, { Bounds { 0, n } });
    shape(gCourseKind, { Bounds { 0, n } });
    shape(gCourseWatchMark, { Bounds { 0, n } });
    shape(gCoursePeriodMask, { Bounds { 0, std::max(n, 50) } });
    shape(gCourseBlockPeriods, { Bounds { 0, 2 }, Bounds { 1, 2 }, Bounds { 0, n } });
    shape(gCourseBlockCount, { Bounds { 0, 2 }, Bounds { 0, n } });
    // A rule list may hold more items than there are courses (pairs of courses): none is cut.
    int items = n;
    // Item 0 of each rule type holds its item count as text. Before the first shaping the table
    // has no such elements, so both ends are tested before reading. With 12 courses and "20" in
    // type 7, all nine types get items 0..20.
    if (gCourseRuleTable.inBounds({ 1, 0 }) && gCourseRuleTable.inBounds({ 9, 0 }))
        for (int type = 1; type <= 9; ++type)
            items = std::max(items, platform::ValInt(gCourseRuleTable(type, 0)));
    shape(gCourseRuleTable, { Bounds { 1, 9 }, Bounds { 0, items } });
    shape(gCourseRuleN, { Bounds { 1, 9 }, Bounds { 1, items } });
    shape(gCourseRulePairs, { Bounds { 7, 8 }, Bounds { 1, 2 }, Bounds { 1, items } });
}

void shapeRoomTables()
{
    const int n = std::max(gRoomCount, 0);
    shape(gRoomNames, { Bounds { 0, n } });
    shape(gRoomShortNames, { Bounds { 0, n } });
    shape(gRoomCapacity, { Bounds { 0, n } });
    shape(gRoomLessonCount, { Bounds { 0, n } });
    shape(gRoomUnifiedLessonCount, { Bounds { 0, n } });
    shape(gRoomTimetable,
        { Bounds { 1, 2 }, Bounds { 0, kMaxDayIndex }, Bounds { 0, kMaxPeriodIndex }, Bounds { 0, n + 2 } });
}

void shapeTeacherTables()
{
    const int bound = std::max(gTeacherArrayBound, 0);
    // The names themselves are the count's source: they only grow to hold every teacher counted.
    const int names = std::max({ bound, gTeacherCount, 1 });
    // A larger name table is left alone, so lowering the bound cuts no names. With bound 0 and 80
    // teachers counted it becomes 0..80.
    if (gTeacherNames.empty() || gTeacherNames.ubound(2) < names)
        gTeacherNames.redimPreserve({ { 0, 3 }, { 0, names } });
    shape(gTeacherTimetable,
        { Bounds { 1, 2 }, Bounds { 0, kMaxDayIndex }, Bounds { 0, kMaxPeriodIndex },
            Bounds { 0, bound + 2 } });
    shape(gTeacherUnifiedLessonCount, { Bounds { 0, bound } });
    shape(gTeacherCourseGrades, { Bounds { 0, bound } });
    int members = bound;
    // Lists 1 to 4 have a stored count, list 0 has none. The longest list sets the width for all
    // five.
    for (int list = 1; list <= 4; ++list)
        members = std::max(members, gTeacherRuleCounts[list]);
    shape(gTeacherRuleMembers, { Bounds { 0, 4 }, Bounds { 1, members } });
}

} // namespace

void ShapeModelToCounts()
{
    // gClassesPerGrade is indexed by grade 1..20, so a range outside that must not reach the
    // loops. While both grades are still 0, the class tables are skipped.
    if (gFirstGrade >= 1 && gLastGrade >= gFirstGrade && gLastGrade <= kMaxGradeCode)
        shapeClassTables();
    shapeCourseTables();
    shapeRoomTables();
    shapeTeacherTables();
    // An out-of-range period count leaves the bell table as it was.
    if (gPeriodsPerDay >= 0 && gPeriodsPerDay <= kMaxPeriodIndex)
        shape(gBellSchedule, { Bounds { 1, 2 }, Bounds { 0, gPeriodsPerDay } });
}

} // namespace Module1
