// A single lesson on a day: the day checks and the first candidate period (the period search that walks on
// from it is in PeriodSearch.cpp).
#include "schedule/RulePredicates.h"
#include "schedule/Scheduler.h"

#include "core/Labels.h"
#include "core/Model.h"
#include "schedule/CellFields.h"

#include <algorithm>
#include <vector>

namespace schedule {

using namespace Module1;

// Returns false at the first reason to keep a lesson of the current course off day d. True only
// lets the day through: the period is still to be found. On the way it may store the rule's daily
// number in m_st.blockLength.
bool Scheduler::dayChecks(int d, bool plannedSingle)
{
    const int Nj = m_st.grade, Bj = m_st.cls;
    const int c = m_s.mCourse, t = m_s.mCourseTeacher;
    const int D = gDaysPerWeek, P = gPeriodsPerDay, W = m_st.weekly;
    const int n = m_s.mLessonsLeft[c];
    const int h = m_st.daysWithCourse;
    // Avoided days count only when the course has one to three lessons fewer than the week has
    // days: with 5 days, for 2, 3 or 4 weekly lessons. An avoided day outside 1..D counts as not
    // set.
    if (W == D - 1 || W == D - 2 || W == D - 3) {
        const bool avoided = (m_st.avoided1 >= 1 && m_st.avoided1 <= D && d == m_st.avoided1)
            || (m_st.avoided2 >= 1 && m_st.avoided2 <= D && d == m_st.avoided2);
        if (avoided)
            return false;
    }
    if (d >= 0 && d <= 15 && m_s.mDayFilledCount[std::size_t(d)] == P)
        return false;
    int s = 0;
    const QString* dayCells = classDay(d, P);
    const cells::FieldDigits course(c);
    // The course's own lessons of the day (unified lessons of it do not count).
    const auto ownLesson = [&](const QString& cell, int p) {
        return !cell.isEmpty() && classCourseIs(cell, course) && unifiedLessonAt(d, p) == 0;
    };
    // dayCells points at period 1 of the class's day, with the following periods one stride apart.
    // When the day could not be located, the same count is made cell by cell.
    if (c >= 1 && dayCells) {
        for (int p = 1; p <= P; ++p)
            s += ownLesson(dayCells[(p - 1) * m_classWeek.periodStride], p) ? 1 : 0;
    } else if (c >= 1) {
        for (int p = 1; p <= P; ++p)
            s += ownLesson(classCell(d, p), p) ? 1 : 0;
    }
    if (m_s.mSchedulingPhase < 2 && Nj > gNoConsecutiveGrade && c >= 1) {
        // Rule 4, or rule 3 in the highest class grade, gives the number of lessons a day may
        // hold. With N = 2, a day holding one still passes and a day holding two is refused.
        if (hasRule(c, 4) || (hasRule(c, 3) && Nj == gHighestClassGrade)) {
            const int N = hasRule(c, 4) ? HLxkcNz(c, 4) : HLxkcNz(c, 3);
            m_st.blockLength = N;
            if (s >= N)
                return false;
        } else if (s >= 1 && D > 0 && s >= double(W) / D) {
            // Without such a rule the weekly average is the limit: 7 lessons over 5 days give 1.4,
            // so a day with one lesson passes and a day with two does not; 5 lessons give 1.0, so
            // one is already enough. The division is done in double to keep the fraction.
            return false;
        }
    }
    // A planned single lesson does not double a day while the days still without the course can
    // take all the lessons left: with D = 5, h = 2 and n = 3, three days wait for three lessons.
    if (m_s.mSchedulingPhase < 2 && plannedSingle && s == 1 && D - h >= n)
        return false;
    if (s == 2) {
        // Only a day that already holds the course twice asks how many days hold it twice.
        int h2 = 0;
        for (int day = gFirstWeekday; day <= gLastWeekday; ++day) {
            int k = 0;
            const QString* cellsOfDay = classDay(day, P);
            for (int p = 1; p <= P; ++p) {
                const QString& cell = classCellOf(cellsOfDay, day, p);
                // Unlike s, this count includes unified lessons of the course.
                k += !cell.isEmpty() && classCourseIs(cell, course) ? 1 : 0;
            }
            h2 += k >= 2 ? 1 : 0;
        }
        // A third lesson waits while the days not yet holding the course twice suffice for the
        // lessons left: with D = 5, h2 = 1 and n = 4 the day is refused.
        if (D - h2 >= n)
            return false;
    }
    // The week is tight when the teacher's full days f make D == h + n + f + 1: the days are counted only
    // when that can hold, and only until they pass the number it asks for.
    const int fullDaysWanted = D - h - n - 1;
    const auto teacherFullDays = [&] {
        int f = 0;
        // Counting stops one past the wanted number, so the result is exact up to fullDaysWanted
        // and beyond that means only "more".
        for (int day = gFirstWeekday; day <= gLastWeekday && f <= fullDaysWanted; ++day) {
            // The teacher's cells of the day, read through the located first period.
            const QString* first = teacherDay(day, t, P);
            bool full = true;
            if (first) {
                for (int p = 0; p < P && full; ++p)
                    full = !first[p * m_teacherWeeks.periodStride].isEmpty();
            } else {
                for (int p = 1; p <= P && full; ++p)
                    full = !teacherCell(t, day, p).isEmpty();
            }
            f += full ? 1 : 0;
        }
        return f;
    };
    // With D = 5, h = 1 and n = 2 the wanted number is 1: if the teacher has exactly one full day,
    // the class's fullest day without the course is refused below. A negative wanted number can
    // never be met, so the teacher's days are not counted then.
    if (m_st.avoided1 == 0 && fullDaysWanted >= 0 && teacherFullDays() == fullDaysWanted) {
        int busiest = 0, most = 0;
        for (int day = gFirstWeekday; day <= gLastWeekday; ++day) {
            // One walk over the located day answers both: whether it holds the course (the walk stops
            // there) and how many of its cells are filled.
            const QString* cellsOfDay = P >= 1 ? classDay(day, P) : nullptr;
            int filled = 0;
            bool holdsCourse = false;
            if (cellsOfDay) {
                for (int p = 0; p < P && !holdsCourse; ++p) {
                    const QString& cell = cellsOfDay[p * m_classWeek.periodStride];
                    if (cell.isEmpty())
                        continue;
                    ++filled;
                    // Stopping early leaves filled incomplete, which does no harm: a day that
                    // holds the course is skipped before filled is used.
                    holdsCourse = c >= 1 && classCourseIs(cell, course);
                }
            } else {
                holdsCourse = c >= 1 && courseLessonsOn(day, c) > 0;
                filled = holdsCourse ? 0 : P - HDtbbkkjs(Nj, Bj, day);
            }
            if (holdsCourse)
                continue;
            // The strict comparison keeps the earlier of two equally full days. A wholly empty day
            // is never chosen, so busiest stays 0 when no day qualifies.
            if (filled >= 1 && filled > most) {
                most = filled;
                busiest = day;
            }
        }
        if (busiest > 0 && d == busiest)
            return false;
    }
    // At the limit the day is already closed, as one more lesson would exceed it.
    if (t >= 1 && teacherLessonsOn(d, t) >= gTeacherDailyLessonLimit)
        return false;
    if (pairRuleAt(d) == 1)
        return false;
    return true;
}

// Looks for a free period beside a lesson the teacher already has on day d. A value of 0 means no
// suggestion, and firstCandidate then chooses by the half of the day.
RuleVerdict Scheduler::teacherNeighbourPeriod(int d)
{
    const int Nj = m_st.grade;
    const int c = m_s.mCourse, t = m_s.mCourseTeacher, room = m_s.mCourseRoom;
    const int M = gMorningPeriods, A = gAfternoonPeriods, E = gEveningPeriods, P = gPeriodsPerDay;
    if (m_s.mSchedulingPhase >= 2 || gTeacherRuleCounts[3] < 1)
        return { 0, "the teacher is not asked for lessons side by side" };
    // The range test comes first, so callers may pass q - 1 or q + 1 without checking the ends of
    // the day. Class, teacher and room must be free, and H5l6lnfp must return 0.
    auto usable = [&](int q) {
        return q >= 1 && q <= P && classCell(d, q).isEmpty() && teacherCell(t, d, q).isEmpty()
            && HJshik(d, q, room) == 0 && H5l6lnfp(m_s, d, q, Nj, c) == 0;
    };
    // The first three characters of the teacher's cell are the course code. A meeting is never a
    // lesson to sit beside; the "体活" courses are left out only where orActivity is set, in the
    // afternoon search.
    auto lessonCourseIsMeeting = [&](int q, bool orActivity) {
        const int other = cells::field(teacherCell(t, d, q), 0, 3);
        return isMeetingCourse(other) || (orActivity && courseNameStarts(other, QStringLiteral("体活")));
    };
    const int members = gTeacherRuleCounts[3];
    // When the rule counts as many members as there are teachers it applies to everyone: the
    // member list is not read and one pass is enough.
    const bool everyone = members == gTeacherCount;
    for (int i = 1; i <= (everyone ? 1 : members); ++i) {
        if (!everyone && gTeacherRuleMembers(3, i) != t)
            continue;
        for (int q = 1; q <= M; ++q) {
            if (!(Nj > gNoConsecutiveGrade && t >= 1 && teacherTeaches(t, d, q)
                    && !lessonCourseIsMeeting(q, false)))
                continue;
            // The period before a lesson is preferred, except for period 1, which has none. The
            // period after is tried only when q < M, so the search does not cross noon: with M =
            // 4, a lesson in period 3 tries 2 and then 4, one in period 4 tries only 3.
            if (q == 1) {
                if (usable(q + 1))
                    return { q + 1, "after the teacher's first morning lesson" };
            } else if (usable(q - 1)) {
                return { q - 1, "before the teacher's morning lesson" };
            } else if (q + 1 <= P && q < M && usable(q + 1)) {
                return { q + 1, "after the teacher's morning lesson" };
            }
        }
        if (A + E < 1)
            continue;
        // After noon the class's own cell must also hold a lesson of kind "0" in that period, so
        // fewer lessons qualify here than in the morning.
        for (int q = M + 1; q <= P; ++q) {
            const QString& own = classCell(d, q);
            if (!(t >= 1 && teacherTeaches(t, d, q) && !lessonCourseIsMeeting(q, true) && own.size() >= 10
                    && own.at(9) == u'0'))
                continue;
            // The first afternoon period does not look back, since the period before it belongs to
            // the morning.
            if (q > M + 1 && usable(q - 1))
                return { q - 1, "before the teacher's afternoon lesson" };
            if (q < P && usable(q + 1))
                return { q + 1, "after the teacher's afternoon lesson" };
        }
    }
    return { 0, "no free period next to a lesson of the teacher" };
}

// Chooses the half of day d for the current course: 1 is the morning, 2 the afternoon with the
// evening. The first rule that applies decides, so the order of the tests is their priority. The
// two teacher counts in m_st are written only when no rule applies and the free periods are
// compared.
RuleVerdict Scheduler::halfOfDay(int d)
{
    const int Nj = m_st.grade;
    const int c = m_s.mCourse, t = m_s.mCourseTeacher;
    const int M = gMorningPeriods, A = gAfternoonPeriods, E = gEveningPeriods, P = gPeriodsPerDay;
    const int D = gDaysPerWeek, W = m_st.weekly;
    const int kind = gCourseKind.inBounds({ c }) ? gCourseKind[c] : 2;
    const bool rule1 = hasRule(c, 1);
    auto allZero = [&](int from, int to) {
        for (int k = from; k <= to; ++k)
            if (maskAt(c, k) != u'0')
                return false;
        return true;
    };
    // A make-up day whose morning still has a free period is not decided here and falls through to
    // the rules below.
    if (m_s.mSchedulingPhase >= 2 && d > gRegularLastWeekday) {
        bool morningTaken = true;
        for (int q = 1; q <= M && morningTaken; ++q)
            morningTaken = !classCell(d, q).isEmpty();
        if (morningTaken)
            return { 2, "the make-up day's morning is taken" };
    }
    if (m_s.mSchedulingPhase == 2 && gRegularLastWeekday == D)
        return { 2, "make-up lessons go to the afternoon" };
    const int maskSize = gCoursePeriodMask.inBounds({ c }) ? int(gCoursePeriodMask[c].size()) : 0;
    // Tests the mask to its end, evening included: with M = 4 and a mask of 8 characters, "0" in
    // periods 5 to 8 picks the morning. The later test of M + 1 to M + A also picks it when only
    // the evening is allowed.
    if (allZero(M + 1, std::max(M + 1, maskSize)))
        return { 1, "the mask refuses the afternoon" };
    if (allZero(1, M))
        return { 2, "the mask refuses the morning" };
    if (A >= 1 && allZero(M + 1, M + A))
        return { 1, "the mask refuses the afternoon periods" };
    if (M == 0)
        return { 2, "the day has no morning" };
    if (A + E == 0)
        return { 1, "the day has no afternoon" };
    if (Nj <= primaryLastGrade()
        && (courseNameStarts(c, QStringLiteral("语文")) || courseNameStarts(c, QStringLiteral("数学")))) {
        // The first lesson of such a course on a day goes to the morning, a further one to the
        // afternoon.
        for (int q = 1; q <= M; ++q)
            if (!classCell(d, q).isEmpty() && courseAt(d, q) == c)
                return { 2, "the primary main course already holds the morning" };
        return { 1, "a primary main course goes to the morning" };
    }
    if (rule1) {
        // False only when the course has more weekly lessons than there are days, none is placed
        // yet and no block is under way. With 5 days and 6 lessons, the first single lesson is
        // thus sent to the afternoon.
        const bool settled = D >= W || m_s.mPlacedCount != 0 || m_st.blockFlag;
        if (HLxkcNz(c, 1) <= M)
            return { settled ? 1 : 2, "a morning course" };
        int m = 0;
        for (int day = gFirstWeekday; day <= gLastWeekday; ++day)
            for (int q = 1; q <= M; ++q)
                m += !classCell(day, q).isEmpty() && courseAt(day, q) == c ? 1 : 0;
        // With W = 6 the bound is 4, so the course goes to the afternoon once it holds five
        // morning lessons in the week.
        if (W * 0.5 + 1 < m)
            return { 2, "a morning course with enough mornings" };
        return { m < 2 || m_s.mPlacedCount != 0 || m_st.blockFlag ? 1 : 2,
            "a morning course short of mornings" };
    }
    if (kind == 1 && !isFinalGrade())
        return { 1, "a main course goes to the morning" };
    if (kind == 3)
        return { 2, "a minor course goes to the afternoon" };
    int morning = 0, afternoon = 0;
    // The day's cells of the teacher and the class, through their located first periods.
    const QString* taught = teacherDay(d, t, P);
    const QString* own = classDay(d, P);
    for (int q = 1; q <= P; ++q) {
        const QString& lesson = taught ? taught[(q - 1) * m_teacherWeeks.periodStride] : teacherCell(t, d, q);
        // A period counts as taken when either the teacher or the class is busy, because the
        // lesson needs both.
        const bool taken = teacherHasLesson(lesson) || !classCellOf(own, d, q).isEmpty();
        (q <= M ? morning : afternoon) += taken ? 1 : 0;
    }
    m_st.teacherMorningCount = morning;
    m_st.teacherAfternoonCount = afternoon;
    const int FM = M - morning, FA = A + E - afternoon;
    // With M = 4 and 3 taken, and 4 later periods with 2 taken, FM = 1 and FA = 2, so the
    // afternoon wins. On a tie a course of kind 1 goes to the afternoon and the others to the
    // morning.
    return { FA < FM ? 1 : FA > FM ? 2 : (kind == 1 ? 2 : 1), "the freer half" };
}

// Turns the half into a first period to try. It reads m_st.half, so halfOfDay's result must be
// stored there beforehand. Most paths do not look at whether the period is free; the period search
// deals with that.
RuleVerdict Scheduler::candidateOfHalf(int d)
{
    const int Nj = m_st.grade;
    const int c = m_s.mCourse, t = m_s.mCourseTeacher;
    const int M = gMorningPeriods, A = gAfternoonPeriods, E = gEveningPeriods, P = gPeriodsPerDay;
    const int D = gDaysPerWeek;
    const int kind = gCourseKind.inBounds({ c }) ? gCourseKind[c] : 2;
    if (m_s.mSchedulingPhase == 2) {
        // When the week has no day beyond the regular ones, make-up lessons go after the
        // afternoon: with M = 4, A = 3 and P = 9 the draw is 8 or 9. Without evening periods the
        // last period is taken.
        if (D == gRegularLastWeekday)
            return { M + A + 1 <= P ? m_draws.next(M + A + 1, P) : P, "a make-up lesson in the evening" };
        if (m_st.half != 2 || M + 1 > P)
            return { M >= 1 ? m_draws.next(1, M) : 1, "a make-up lesson in the morning" };
        int p = 0;
        // At most 21 draws look for a period free for class and teacher; if all fail, the last one
        // drawn is returned although it is taken.
        for (int k = 0; k < 21; ++k) {
            p = m_draws.next(M + 1, P);
            if (classCell(d, p).isEmpty() && teacherCell(t, d, p).isEmpty())
                break;
        }
        return { p, "a make-up lesson in the afternoon" };
    }
    // Takes the last or the last but one period; the test for P < 2 keeps a one-period day from
    // yielding 0.
    if (kind == 3)
        return { P < 2 ? P : P - m_draws.next(0, 1), "a minor course at the end of the day" };
    if (courseNameStarts(c, QStringLiteral("空课")))
        return { m_st.half == 1 ? M : P, "a free period at the end of its half" };
    if (m_st.half != 2)
        return morningCandidate(d);
    // With M = 4 the draw is period 5 or 6, and in the last grade of a stage period 5 alone.
    if (hasRule(c, 1) && m_s.mPlacedCount == 0)
        return { M + m_draws.next(1, isStageLastGrade(Nj) ? 1 : 2),
            "a morning course's first lesson after noon" };
    if (maskAt(c, M + 1) == u'1') {
        int days = 0;
        // Counts the days on which the class already has something in the first afternoon period.
        // From three such days on the lesson is spread over the whole afternoon and evening: with
        // M = 4 and A + E = 4, over periods 5 to 8.
        for (int day = gFirstWeekday; day <= gLastWeekday; ++day)
            days += cells::field(classCell(day, M + 1), 0, 6) > 0 ? 1 : 0;
        if (days >= 3 && A + E >= 1)
            return { M + m_draws.next(1, A + E), "the first afternoon period is held on three days" };
        return { M + 1, "the first afternoon period" };
    }
    // A draw among the afternoon and evening periods the mask allows; with none, the first afternoon
    // period, which the period search will refuse.
    std::vector<int> allowed;
    for (int q = M + 1; q <= P; ++q)
        if (maskAt(c, q) == u'1')
            allowed.push_back(q);
    if (allowed.empty())
        return { M + 1, "the mask allows no afternoon period" };
    // Both ends of a draw are included, hence size - 1; the empty list has been dealt with above.
    return { allowed[std::size_t(m_draws.next(0, int(allowed.size()) - 1))],
        "an afternoon period the mask allows" };
}

// Proposes a morning period through a ladder of rules, the first match winning. Some rungs answer
// without looking at the cell, so the period may be taken, and some lead past noon to M + 1.
RuleVerdict Scheduler::morningCandidate(int d)
{
    const int Nj = m_st.grade;
    const int c = m_s.mCourse, t = m_s.mCourseTeacher;
    const int M = gMorningPeriods, A = gAfternoonPeriods, E = gEveningPeriods;
    const int kind = gCourseKind.inBounds({ c }) ? gCourseKind[c] : 2;
    const bool rule1 = hasRule(c, 1);
    int f1 = 0;
    // Counts the days whose first period this course already holds, so that it does not keep
    // claiming it all week.
    for (int day = gFirstWeekday; day <= gLastWeekday; ++day)
        f1 += !classCell(day, 1).isEmpty() && courseAt(day, 1) == c ? 1 : 0;
    const bool primaryOrJunior = Nj < juniorLastGrade() + 1;
    if (m_st.itemIndex >= 3 && kind != 3 && classCell(d, 1).isEmpty())
        return { 1, "a later course takes a free first period" };
    if ((kind == 1 || m_s.mSecondRound == 1) && f1 == 2)
        return { rule1 ? 2 : M + 1, "a main course holds the first period twice" };
    // Only courses that the test above let through get here, so kind 1 no longer occurs.
    if (M != 1 && f1 == 2) {
        // An ordinary course that already holds period 1 twice: with no afternoon either, period 1.
        return { rule1 ? 2 : (A + E >= 1 ? M + 1 : 1), "the course holds the first period twice" };
    }
    const QString mask = gCoursePeriodMask.inBounds({ c }) ? gCoursePeriodMask[c] : QString();
    // Period 1 is proposed even when it is taken; staggered or the period search moves on from it.
    if ((kind == 1 && !isFinalGrade()) || (c >= 1 && rule1 && primaryOrJunior))
        return { 1, "a main or morning course starts the day" };
    if ((maskAt(c, 1) == u'1' && mask.endsWith(QStringLiteral("00"))) || (rule1 && primaryOrJunior))
        return { 1, "the mask keeps the course early" };
    // From here to the second-period tests, courses without rule 1 take what is free, period 1
    // before period 2. Kind 1 gets there only where the mask allows it.
    if (!rule1 && kind != 1 && classCell(d, 1).isEmpty())
        return { 1, "the first period is free" };
    if (!rule1 && maskAt(c, 1) == u'1' && classCell(d, 1).isEmpty())
        return { 1, "the mask allows the free first period" };
    if (!rule1 && kind == 2 && classCell(d, 2).isEmpty())
        return { 2, "the second period is free" };
    if (!rule1 && maskAt(c, 2) == u'1' && classCell(d, 2).isEmpty())
        return { 2, "the mask allows the free second period" };
    // Both counts stay 0 without rule 1, so they mean something only in tests that also ask for
    // rule1.
    int T1 = 0, T2 = 0;
    if (rule1)
        for (int day = gFirstWeekday; day <= gLastWeekday; ++day) {
            T1 += teacherTeaches(t, day, 1) ? 1 : 0;
            T2 += teacherTeaches(t, day, 2) ? 1 : 0;
        }
    if (rule1 && T1 == 0)
        return { 1, "the teacher has no first period yet" };
    if (rule1 && T2 == 0 && Nj <= juniorLastGrade())
        return { 2, "the teacher has no second period yet" };
    const int U = rule1 ? HLxkcNz(c, 1) : M;
    // The rule's number, or else the whole morning, bounds the draw; the inner maximum keeps the
    // range valid when that number is 0.
    int p = m_draws.next(1, std::max(1, U));
    // A teacher with many first periods is spared another: up to the last junior grade a drawn 1
    // becomes 2 from the fourth on, above it from the third on. School types 7 and 11 are exempt.
    if (p == 1 && rule1 && gSchoolType != 7 && gSchoolType != 11 && T1 > (Nj > juniorLastGrade() ? 2 : 3))
        p = 2;
    return { p, "a draw in the morning" };
}

// Moves the candidate off the reference period and brings it back into the day. The result is
// still only a starting point and may be taken.
int Scheduler::staggered(int d, int p)
{
    const int Nj = m_st.grade;
    const int c = m_s.mCourse, t = m_s.mCourseTeacher, room = m_s.mCourseRoom;
    const int A = gAfternoonPeriods, E = gEveningPeriods, P = gPeriodsPerDay;
    const bool rule1 = hasRule(c, 1);
    if (p == m_st.referencePeriod && m_st.referencePeriod >= 1 && A >= 1 && gEveningAsMorning == 0) {
        if (rule1) {
            // A course with rule 1 moves one period earlier. Only a reference period of 1 leaves
            // the day this way, and then period 2 and period 3 are tried for class, teacher and
            // room.
            --p;
            if (p < 1) {
                if (classCell(d, 2).isEmpty() && teacherCell(t, d, 2).isEmpty() && HJshik(d, 2, room) == 0)
                    p = 2;
                else if (classCell(d, 3).isEmpty() && teacherCell(t, d, 3).isEmpty()
                    && HJshik(d, 3, room) == 0)
                    p = 3;
                else
                    p = A + E >= 1 ? 5 : 1;
            }
        } else if (m_draws.next(1, 2) == 1) {
            // Other courses step to either side at random and wrap around: with P = 8, period 1
            // goes back to 8, and period 8 goes on to 1.
            p = p - 1 < 1 ? P : p - 1;
        } else {
            p = p + 1 > P ? 1 : p + 1;
        }
    }
    // A course with rule 1 that would start the day gives way when the class, the teacher or the
    // room is already busy in period 1.
    if (rule1 && p == 1 && m_st.half == 1
        && (!classCell(d, 1).isEmpty() || !teacherCell(t, d, 1).isEmpty() || HJshik(d, 1, room) == 1)) {
        if (!isStageLastGrade(Nj)) {
            if (teacherCell(t, d, 2).isEmpty() && HJshik(d, 2, room) == 0)
                p = 2;
            else if (teacherCell(t, d, 3).isEmpty() && HJshik(d, 3, room) == 0)
                p = 3;
        } else {
            // In the last grade of a stage any period of the day may be drawn; a 1 becomes 2
            // because period 1 has just been found taken.
            p = m_draws.next(1, P);
            if (p == 1)
                p = 2;
        }
    }
    if (p < 1)
        p = 1;
    // A draw counted from noon can pass the end of a short day: with M = 4 and P = 5, period 6
    // becomes period 1.
    if (p > P)
        p -= P;
    return p;
}

// Gives the period from which the search on day d starts. A place beside one of the teacher's
// lessons wins; otherwise the half is chosen and stored first, because candidateOfHalf and
// staggered read it from m_st.
int Scheduler::firstCandidate(int d)
{
    int p = teacherNeighbourPeriod(d).value;
    if (p == 0) {
        m_st.half = halfOfDay(d).value;
        p = candidateOfHalf(d).value;
    }
    p = staggered(d, p);
    // Both flags are cleared with each new candidate, so that nothing noted for an earlier one
    // carries over into the walk that starts here.
    m_st.firstRefusal = false;
    m_st.afternoonExhausted = false;
    return p;
}

} // namespace schedule
