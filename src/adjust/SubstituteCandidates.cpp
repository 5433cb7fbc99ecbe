/*
 * Finds teachers who could cover an absent teacher's lesson and puts them in order, keeping the
 * list as one string of 3-digit teacher codes throughout. AbsentLessonOf decodes the timetable
 * cell into the lesson that SubstituteCandidates searches for; that function gathers codes by
 * preference and, except for the fewest-busy-periods choice, reorders them in passes. Its result
 * can hold repeats, so CandidatesToShow has to clean it before display, and PlanCandidateGrids
 * then fits the number of candidates to the grids. Timetable and teacher data come from shared
 * globals, which are only read here.
 */
#include "adjust/SubstituteCandidates.h"

#include "core/Labels.h"
#include "core/Model.h"
#include "platform/VbString.h"

#include <QStringList>
#include <algorithm>
#include <functional>

namespace adjust {

using namespace Module1;
using platform::Code;
using platform::ValInt;

namespace {

QString candidateTeacherCell(int layer, int d, int p, int t)
{
    // Indexes outside the timetable read as an empty cell, which the callers count as free.
    return gTeacherTimetable.inBounds({ layer, d, p, t }) ? gTeacherTimetable(layer, d, p, t) : QString();
}

// The grade every class of unified lesson u belongs to; 0 when they belong to several (or to none).
int unifiedLessonGrade(int u)
{
    if (u < 1 || u > gUnifiedLessonCount || !gUnifiedLessons.inBounds({ 2, u }))
        return 0;
    // -1 means no class has been read yet, so the first one sets the grade. "03010302" gives 3,
    // "03010401" gives 0, and an empty list ends as 0 through the max below.
    int grade = -1;
    for (const QString& code : PackedItems(gUnifiedLessons(2, u), 4)) {
        const int g = ValInt(code.left(2));
        if (grade >= 0 && g != grade)
            return 0;
        grade = g;
    }
    return std::max(grade, 0);
}

// What the ordering passes ask of one candidate.
struct Candidate {
    bool teachesCourse = false;
    bool teachesGrade = false;
    // Separates a teacher without any course and grade entry from one whose entries merely do not
    // match; the last two ordering passes put the former at the back.
    bool hasItems = false;
    bool free = false; // his cell is empty
    bool lesson = false; // his cell holds a lesson (a block code is neither)
};

Candidate candidateOf(int t, const AbsentLesson& lesson, int layer)
{
    Candidate c;
    if (gTeacherCourseGrades.inBounds({ t })) {
        const QStringList items = PackedItems(gTeacherCourseGrades[t], 5);
        c.hasItems = !items.isEmpty();
        for (const QString& item : items) {
            // The two flags are collected independently over all items: with "01203" and "01504",
            // a lesson of course 12 in grade 4 sets both, though no single item matches both.
            c.teachesCourse = c.teachesCourse || ValInt(item.left(3)) == lesson.course;
            c.teachesGrade = c.teachesGrade || ValInt(item.mid(3, 2)) == lesson.grade;
        }
    }
    const QString cell = candidateTeacherCell(layer, lesson.day, lesson.period, t);
    c.free = cell.isEmpty();
    // Values 1 to 9 are blocks, so a blocked teacher is neither free nor in a lesson and can be
    // ranked between the two.
    c.lesson = !cell.isEmpty() && platform::Val(cell) > 9;
    return c;
}

bool teachesCourse(int t, int course)
{
    if (!gTeacherCourseGrades.inBounds({ t }))
        return false;
    for (const QString& item : PackedItems(gTeacherCourseGrades[t], 5))
        if (ValInt(item.left(3)) == course)
            return true;
    return false;
}

bool teachesGrade(int t, int grade)
{
    if (!gTeacherCourseGrades.inBounds({ t }))
        return false;
    for (const QString& item : PackedItems(gTeacherCourseGrades[t], 5))
        if (ValInt(item.mid(3, 2)) == grade)
            return true;
    return false;
}

// Teacher t once more for each other unified lesson of the course that he teaches.
void appendUnifiedLessonTeacher(QString& codes, int t, const AbsentLesson& lesson)
{
    const QString code = Code(t, 3);
    for (int k = 1; k <= gUnifiedLessonCount; ++k) {
        // The lesson to be covered is skipped by its own number; for a lesson of one class that
        // number is 0 and nothing is skipped.
        if (k == lesson.unifiedLesson || !gUnifiedLessons.inBounds({ 5, k }))
            continue;
        if (ValInt(gUnifiedLessons(4, k)) == lesson.course
            && PackedListContains(gUnifiedLessons(5, k), code, 3))
            codes += code;
    }
}

// The N teachers with the fewest busy periods (lessons and blocks) on the lesson's day, then by code.
QString fewestBusyPeriods(const AbsentLesson& lesson, int count)
{
    QStringList keys;
    for (int t = 1; t <= gTeacherCount; ++t) {
        if (t == lesson.teacher)
            continue;
        int busy = 0;
        // Layer 1 is read whatever layer is being edited, and any value above 0 counts, blocks
        // included.
        for (int p = 1; p <= gPeriodsPerDay; ++p)
            busy += platform::Val(candidateTeacherCell(1, lesson.day, p, t)) > 0 ? 1 : 0;
        // With fixed widths the text sort orders by busy periods first and code second: "03012"
        // (teacher 12, 3 busy) comes before "05004" (teacher 4, 5 busy).
        keys << Code(busy, 2) + Code(t, 3);
    }
    keys.sort();
    QString codes;
    for (qsizetype i = 0; i < keys.size() && i < count; ++i)
        codes += keys[i].right(3);
    return codes;
}

// One ordering pass: from the last position to the first, a candidate the test names goes to the end.
void orderingPass(QString& codes, const std::function<bool(int)>& moveToEnd)
{
    // Going backwards, a move shifts only positions already visited, so each code is tested once.
    // Codes left in place keep their order, but moved ones end up reversed: moving 001 and 003 in
    // "001002003" gives "002003001".
    for (int i = int(codes.size() / 3) - 1; i >= 0; --i)
        if (moveToEnd(ValInt(codes.mid(i * 3, 3))))
            MoveCandidateToEnd(codes, i);
}

} // namespace

AbsentLesson AbsentLessonOf(int teacher, int day, int period, const QString& cell)
{
    AbsentLesson l;
    l.teacher = teacher;
    l.day = day;
    l.period = period;
    l.course = ValInt(cell.left(3));
    if (cell.mid(3, 1) == u"9") {
        l.unifiedLesson = ValInt(cell.mid(4, 3));
        l.grade = unifiedLessonGrade(l.unifiedLesson);
    } else {
        // "0120305" gives course 12, grade 3, class 5; in the unified branch cls stays 0, which is
        // what makes the same-class search refuse.
        l.grade = ValInt(cell.mid(3, 2));
        l.cls = ValInt(cell.mid(5, 2));
    }
    return l;
}

CandidateList SubstituteCandidates(const AbsentLesson& lesson, int preference, int count, int layer)
{
    CandidateList out;
    QString& codes = out.codes;
    switch (preference) {
    case int(SubstitutePreference::SameSubject):
        for (int t = 1; t <= gTeacherCount; ++t) {
            if (t == lesson.teacher)
                continue;
            if (teachesCourse(t, lesson.course))
                codes += Code(t, 3);
            appendUnifiedLessonTeacher(codes, t, lesson);
        }
        break;
    case int(SubstitutePreference::SameGrade):
        // A unified lesson over several grades has grade 0, so the search stops with an outcome of
        // its own instead of an empty list.
        if (lesson.grade == 0) {
            out.outcome = CandidateSearch::GradeUnknown;
            return out;
        }
        for (int t = 1; t <= gTeacherCount; ++t) {
            if (t != lesson.teacher && teachesGrade(t, lesson.grade))
                codes += Code(t, 3);
            appendUnifiedLessonTeacher(codes, t, lesson);
        }
        break;
    case int(SubstitutePreference::SameClass): {
        if (lesson.grade == 0 || lesson.cls == 0) {
            out.outcome = CandidateSearch::ClassUnknown;
            return out;
        }
        const int rows = gClassCourseCount.inBounds({ lesson.grade, lesson.cls })
            ? gClassCourseCount(lesson.grade, lesson.cls)
            : 0;
        for (int r = 1; r <= rows; ++r) {
            if (!gClassCourseData.inBounds({ r, 2, lesson.grade, lesson.cls }))
                break;
            const int t = gClassCourseData(r, 2, lesson.grade, lesson.cls);
            // Rows without a teacher hold 0 and are passed over; someone teaching the class two
            // courses is listed twice.
            if (t > 0 && t != lesson.teacher)
                codes += Code(t, 3);
        }
        break;
    }
    case int(SubstitutePreference::MostFreePeriods):
        // Returns before the passes, which would destroy the order by busy periods.
        codes = fewestBusyPeriods(lesson, count);
        return out;
    default:
        return out;
    }

    const auto look = [&](int t) { return candidateOf(t, lesson, layer); };
    // Later passes outweigh earlier ones. Teachers of the grade come first, ordered free, blocked,
    // in a lesson. The third pass reverses the others, and the last two put them right: free,
    // blocked, then those in a lesson or without items.
    if (preference == int(SubstitutePreference::SameSubject)) {
        orderingPass(codes, [&](int t) { return !look(t).free; });
        orderingPass(codes, [&](int t) { return look(t).lesson; });
        orderingPass(codes, [&](int t) { return !look(t).teachesGrade; });
        orderingPass(codes, [&](int t) {
            const Candidate c = look(t);
            return !c.teachesGrade && (!c.free || !c.hasItems);
        });
        orderingPass(codes, [&](int t) {
            const Candidate c = look(t);
            return !c.teachesGrade && (c.lesson || !c.hasItems);
        });
    } else {
        // Here being free outweighs the course. The result is free teachers of the course, free
        // others with items, the course's blocked and then busy teachers, the blocked others with
        // items, and last the others in a lesson or without items.
        orderingPass(codes, [&](int t) { return !look(t).teachesCourse; });
        orderingPass(codes, [&](int t) { return !look(t).free; });
        orderingPass(codes, [&](int t) { return look(t).lesson; });
        orderingPass(codes, [&](int t) {
            const Candidate c = look(t);
            return !c.teachesCourse && (!c.free || !c.hasItems);
        });
        orderingPass(codes, [&](int t) {
            const Candidate c = look(t);
            return !c.teachesCourse && (c.lesson || !c.hasItems);
        });
    }
    return out;
}

void MoveCandidateToEnd(QString& codes, int i)
{
    // A position outside the list, or one whose code is incomplete, leaves the string unchanged.
    if (i < 0 || (i + 1) * 3 > codes.size())
        return;
    const QString code = codes.mid(i * 3, 3);
    codes.remove(i * 3, 3);
    codes += code;
}

QString CandidatesToShow(QString codes, int most, int absentTeacher)
{
    // Repeats go before the cut so that they use up no places. The absent teacher is taken out
    // after it, so the result can be one code shorter than the limit.
    RemoveDuplicatePackedCodes(codes, 3);
    codes = codes.left(std::max(0, most) * 3);
    const QString absent = Code(absentTeacher, 3);
    QString out;
    for (const QString& code : PackedItems(codes, 3))
        if (code != absent)
            out += code;
    return out;
}

CandidateGrids PlanCandidateGrids(int candidates, int gridLimit, int gridCount)
{
    CandidateGrids plan;
    // With gridLimit 20 and gridCount 16 the last grid is 15; as candidates start at grid 2, at
    // most 14 of them fit. The minimum of 1 keeps the upper bound of the clamp below from falling
    // under 0.
    plan.lastGrid = std::max(1, std::min(gridLimit, gridCount - 1));
    plan.shown = std::clamp(candidates, 0, std::min(kMaxCandidateGrids, plan.lastGrid - 1));
    return plan;
}

} // namespace adjust
