/*
 * Sizes the shared session tables from the loaded model and keeps the bookkeeping of lessons
 * forced into a class. A forced lesson shows up in three forms: a packed 4-digit day-and-period
 * code in the conflict list, the kind digit at index 9 of its timetable cell, and a conflict
 * record. MarkForcedLessons carries the list over into the cells, so it has to run before
 * ForgetConflicts empties the list. IsForcedLesson accepts either of these two forms, while
 * ForcedLessonCells reads the cells alone. Records are dropped separately, by cell or by class.
 */
#include "schedule/SchedulingSession.h"

#include "core/Model.h"
#include "platform/VbString.h"

#include <algorithm>
#include <cstddef>

namespace schedule {

using namespace Module1;

namespace {

// Items of a course rule type: row 0 holds their number as text, rows 1.. the course names.
int storedRuleItemCount(int type)
{
    if (!gCourseRuleTable.inBounds({ type, 0 }))
        return 0;
    // The number is stored as text, so it is clamped to the rows that exist: "12" in a table whose
    // last row is 9 gives 9, and a negative number gives 0.
    return std::clamp(platform::ValInt(gCourseRuleTable(type, 0)), 0, gCourseRuleTable.ubound(2));
}

// For every course code, the items of the rule type whose name, without trailing blanks, is the course's.
std::vector<std::vector<int>> itemsByCourse(int type, int items)
{
    std::vector<std::vector<int>> byCourse;
    // Without items the result has no entries at all, so a reader must check its size before
    // indexing it by course code.
    if (items < 1 || gCourseNames.empty())
        return byCourse;
    byCourse.resize(std::size_t(gCourseNames.ubound() + 1));
    for (int c = std::max(0, gCourseNames.lbound()); c <= gCourseNames.ubound(); ++c) {
        const QString name = platform::TrimRight(gCourseNames[c]);
        for (int i = 1; i <= items; ++i)
            if (platform::TrimRight(gCourseRuleTable(type, i)) == name)
                byCourse[std::size_t(c)].push_back(i);
    }
    return byCourse;
}

} // namespace

void DimensionSessionTables(SchedulingSession& session)
{
    const int gradeItems = storedRuleItemCount(5);
    const int schoolItems = storedRuleItemCount(6);
    // Emptied first, so that a rule type without items leaves no counts of an earlier load behind.
    session.mGradeSamePeriodClasses = {};
    session.mSchoolSamePeriodClasses = {};
    if (gradeItems > 0)
        session.mGradeSamePeriodClasses.redim(
            { { 1, gradeItems }, { gFirstGrade, gLastGrade }, { 0, kMaxDayIndex }, { 0, kMaxPeriodIndex } });
    if (schoolItems > 0)
        session.mSchoolSamePeriodClasses.redim(
            { { 1, schoolItems }, { 0, kMaxDayIndex }, { 0, kMaxPeriodIndex } });
    session.gradeRuleItemsOfCourse = itemsByCourse(5, gradeItems);
    session.schoolRuleItemsOfCourse = itemsByCourse(6, schoolItems);

    session.mLessonsLeft.redim({ { 0, std::max(0, gCourseCount) } });
    session.mTeacherGrid.redim({ { 0, std::max({ 0, gTeacherArrayBound, gTeacherCount }) } });
    // Slot 0 is the grid's own swaps; one more per parking place in use (at most 8).
    session.mSwapReasons.redim(
        { { 0, kMaxDayIndex }, { 1, 20 }, { 0, std::clamp(gParkingCellCount, 0, 8) } });
}

void ForgetConflicts(SchedulingSession& session)
{
    // The conflict records are not touched here; they go through DropConflictRecord and
    // DropConflictRecords.
    session.mConflictCells.clear();
    session.mConflictGrade = 0;
    session.mConflictClass = 0;
    session.mConflictSwapCount = 0;
    session.mResolvingConflicts = 0;
    session.mConflictTotal = 0;
}

bool IsForcedLesson(const SchedulingSession& session, int grade, int cls, int day, int period)
{
    if (!gClassTimetable.inBounds({ 1, day, period, grade, cls }))
        return false;
    const QString& cell = gClassTimetable(1, day, period, grade, cls);
    // A cell shorter than ten characters has no kind digit; the null character matches neither
    // kind below.
    const QChar kind = cell.size() >= 10 ? cell.at(9) : QChar();
    if (kind == u'2' || kind == u'3')
        return true;
    // The list speaks for one class only, and an emptied cell no longer holds the lesson its code
    // was noted for.
    if (grade != session.mConflictGrade || cls != session.mConflictClass || cell.isEmpty())
        return false;
    const QString code = platform::Code(day, 2) + platform::Code(period, 2);
    for (qsizetype i = 0; i + 4 <= session.mConflictCells.size(); i += 4)
        if (QStringView(session.mConflictCells).mid(i, 4) == code)
            return true;
    return false;
}

void MarkForcedLessons(const SchedulingSession& session)
{
    const int g = session.mConflictGrade, c = session.mConflictClass;
    for (qsizetype i = 0; i + 4 <= session.mConflictCells.size(); i += 4) {
        const int d = platform::ValInt(session.mConflictCells.mid(i, 2));
        const int p = platform::ValInt(session.mConflictCells.mid(i + 2, 2));
        for (int layer = 1; layer <= 2; ++layer) {
            if (!gClassTimetable.inBounds({ layer, d, p, g, c }))
                continue;
            QString& cell = gClassTimetable(layer, d, p, g, c);
            // Kinds "2" and "3" match neither branch, so marking the same list twice changes
            // nothing.
            if (cell.size() >= 10 && cell.at(9) == u'0')
                cell[9] = u'2';
            else if (cell.size() >= 10 && cell.at(9) == u'1')
                cell[9] = u'3';
        }
    }
}

bool HoldsForcedLesson(const SchedulingSession& session, int grade, int cls)
{
    if (gClassTimetable.empty())
        return false;
    const auto& b = gClassTimetable.bounds();
    for (int d = b[1].lo; d <= b[1].hi; ++d)
        for (int p = b[2].lo; p <= b[2].hi; ++p)
            if (IsForcedLesson(session, grade, cls, d, p))
                return true;
    return false;
}

QString ForcedLessonCells(int grade, int cls)
{
    QString list;
    if (gClassTimetable.empty())
        return list;
    const auto& b = gClassTimetable.bounds();
    // This check covers the three fixed indexes; together with the loop limits below it keeps the
    // pointer arithmetic inside the storage.
    if (!b[0].contains(1) || !b[3].contains(grade) || !b[4].contains(cls))
        return list;
    // The class's cells lie at equal distances in the storage: located from its first cell.
    const std::ptrdiff_t periodStride = std::ptrdiff_t(b[3].size()) * b[4].size();
    // With 6 grades, 10 classes and periods 0..20, one period is 60 cells further on and one day
    // 21 * 60 = 1260.
    const std::ptrdiff_t dayStride = std::ptrdiff_t(b[2].size()) * periodStride;
    const QString* origin = &gClassTimetable(1, b[1].lo, b[2].lo, grade, cls);
    // Starting at 1 leaves out period 0, which is no period of the day.
    const int firstPeriod = std::max(b[2].lo, 1);
    for (int d = std::max(b[1].lo, gFirstWeekday); d <= b[1].hi; ++d) {
        // The day's cells from its first period on, one period stride apart.
        const QString* cell = origin + (d - b[1].lo) * dayStride + (firstPeriod - b[2].lo) * periodStride;
        for (int p = firstPeriod; p <= b[2].hi; ++p, cell += periodStride)
            if (cell->size() >= 10 && cell->at(9) == u'2')
                list += platform::Code(d, 2) + platform::Code(p, 2);
    }
    return list;
}

void DropConflictRecord(SchedulingSession& session, int grade, int cls, int day, int period)
{
    // Removes every record of the cell, duplicates included; finding none is no error.
    std::erase_if(session.mConflictRecords, [&](const ConflictRecord& r) {
        return r.grade == grade && r.cls == cls && r.day == day && r.period == period;
    });
}

void DropConflictRecords(SchedulingSession& session, int grade, int cls)
{
    std::erase_if(
        session.mConflictRecords, [&](const ConflictRecord& r) { return r.grade == grade && r.cls == cls; });
}

} // namespace schedule
