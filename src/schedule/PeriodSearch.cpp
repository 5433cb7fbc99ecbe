// The period search of a single lesson on a day: from the first candidate it walks the morning backwards
// and the afternoon and evening forwards until a period passes every named rule of the period. Each rule
// answers 1 with the reason when it refuses the period, 0 when it lets it pass; the rules are asked in a
// fixed order and the first refusal decides.
#include "schedule/RulePredicates.h"
#include "schedule/Scheduler.h"

#include "core/Model.h"
#include "schedule/CellFields.h"

namespace schedule {

using namespace Module1;

namespace {

constexpr RuleVerdict kPasses { 0, "the rule lets the period pass" };
constexpr RuleVerdict kClassTaken { 1, "the class has a lesson then" };
constexpr RuleVerdict kTeacherTaken { 1, "the teacher is taken or blocked then" };

} // namespace

bool Scheduler::courseHolds(int day, int q) const
{
    return q >= 1 && q <= gPeriodsPerDay && !classCell(day, q).isEmpty() && courseAt(day, q) == m_s.mCourse;
}

RuleVerdict Scheduler::besideBlockRule(int d, int p)
{
    const int c = m_s.mCourse;
    if (hasRule(c, 2) && m_s.mCourseBlocksPlaced >= 1 && (courseHolds(d, p - 1) || courseHolds(d, p + 1)))
        return { 1, "a single lesson of a block course stays off its block" };
    return kPasses;
}

RuleVerdict Scheduler::takenCellRule(int d, int p)
{
    const int t = m_s.mCourseTeacher;
    if (!classCell(d, p).isEmpty())
        return kClassTaken;
    if (t >= 1 && !teacherCell(t, d, p).isEmpty())
        return kTeacherTaken;
    if (HJshik(d, p, m_s.mCourseRoom) == 1)
        return { 1, "the room is taken then" };
    if (H5l6lnfp(m_s, d, p, m_st.grade, m_s.mCourse) == 1)
        return { 1, "the course's classes at one time are at their limit" };
    return kPasses;
}

RuleVerdict Scheduler::firstPeriodRule([[maybe_unused]] int d, int p)
{
    if (p != 1)
        return kPasses;
    int n = 0;
    for (int day = gFirstWeekday; day <= gLastWeekday; ++day)
        n += courseHolds(day, 1) ? 1 : 0;
    const int kind = gCourseKind.inBounds({ m_s.mCourse }) ? gCourseKind[m_s.mCourse] : 2;
    if (n == 2 && gMorningPeriods != 1 && (kind >= 2 || m_st.grade > primaryLastGrade()))
        return { 1, "the course holds the first period on two days" };
    return kPasses;
}

RuleVerdict Scheduler::lastPeriodRule([[maybe_unused]] int d, int p)
{
    const int c = m_s.mCourse, M = gMorningPeriods, P = gPeriodsPerDay;
    if (p != P || c < 1 || isSelfStudy(c))
        return kPasses;
    int n = 0;
    for (int day = gFirstWeekday; day <= gLastWeekday; ++day)
        n += courseHolds(day, P) ? 1 : 0;
    const int kind = gCourseKind.inBounds({ c }) ? gCourseKind[c] : 2;
    const int allowed = hasRule(c, 3) || maskAt(c, M + 1) == u'0' || kind == 3 ? 2 : 1;
    bool onlyLast = maskAt(c, P) == u'1';
    for (int k = 1; k < P && onlyLast; ++k)
        onlyLast = maskAt(c, k) == u'0';
    if (n == allowed && m_s.mSchedulingPhase < 2 && gEveningPeriods != 1 && gEveningAsMorning == 0
        && !onlyLast)
        return { 1, "the course holds the last period as often as it may" };
    return kPasses;
}

RuleVerdict Scheduler::teacherLoadRule(int d, int p)
{
    const int c = m_s.mCourse, t = m_s.mCourseTeacher;
    const int M = gMorningPeriods, P = gPeriodsPerDay, D = gDaysPerWeek;
    if (t < 1) {
        if (m_st.itemIndex < m_st.itemCount - 1 && D > 0) {
            int n = 0;
            for (int q = 1; q <= P; ++q)
                n += courseHolds(d, q) ? 1 : 0;
            if (n > m_st.weekly / D + 1)
                return { 1, "a course without a teacher holds more than its share of the day" };
        }
        return kPasses;
    }
    const int kind = gCourseKind.inBounds({ c }) ? gCourseKind[c] : 2;
    if (p == M) {
        int n = 0;
        for (int day = gFirstWeekday; day <= gLastWeekday; ++day)
            n += teacherTeaches(t, day, M) ? 1 : 0;
        if (n > (kind == 3 ? D / 2.0 + 2 : D / 2.0))
            return { 1, "the teacher has the last morning period on too many days" };
    }
    // The teacher's lessons of the half are kept for the later steps of the pass.
    int n = 0;
    if (p > M) {
        n = teacherLessonsIn(d, t, M + 1, P);
        m_st.teacherAfternoonCount = n;
        if (n > (gEveningPeriods == 0 ? 2 : 3))
            return { 1, "the teacher's afternoon is full" };
    } else {
        n = teacherLessonsIn(d, t, 1, M);
        m_st.teacherMorningCount = n;
        if (n > D / 2.0)
            return { 1, "the teacher's morning is full" };
    }
    if (P >= gTeacherDailyLessonLimit) {
        // The day's lessons of the teacher: the half counted above and the other half.
        const int day = M >= 0 && M <= P
            ? n + (p > M ? teacherLessonsIn(d, t, 1, M) : teacherLessonsIn(d, t, M + 1, P))
            : teacherLessonsOn(d, t);
        if (day == gTeacherDailyLessonLimit)
            return { 1, "the teacher has his daily maximum" };
    }
    return kPasses;
}

RuleVerdict Scheduler::periodMaskRule([[maybe_unused]] int d, int p)
{
    if (maskAt(m_s.mCourse, p) == u'0')
        return { 1, "the course avoids the period" };
    return kPasses;
}

RuleVerdict Scheduler::jointTeacherRule(int d, int p)
{
    if (gJointTeachingCount >= 1 && m_st.jointTeacher >= 1 && !teacherCell(m_st.jointTeacher, d, p).isEmpty())
        return { 1, "the joint teacher is taken then" };
    return kPasses;
}

RuleVerdict Scheduler::aroundBreakRule(int d, int p)
{
    const int t = m_s.mCourseTeacher, M = gMorningPeriods, A = gAfternoonPeriods;
    if (t < 1)
        return kPasses;
    const auto inList = [t](int list) {
        const int count = gTeacherRuleCounts[list];
        if (count < 1)
            return false;
        if (count == gTeacherCount)
            return true;
        for (int i = 1; i <= count; ++i)
            if (gTeacherRuleMembers.inBounds({ list, i }) && gTeacherRuleMembers(list, i) == t)
                return true;
        return false;
    };
    const auto busy = [&](int q) { return q >= 1 && q <= gPeriodsPerDay && !teacherCell(t, d, q).isEmpty(); };
    // The two periods either side of a break: the teacher of the list has at most one of them.
    const auto oneOf = [&](int list, int before) {
        return (p == before || p == before + 1) && inList(list)
            && ((p == before && busy(before + 1)) || (p == before + 1 && busy(before)));
    };
    if (oneOf(1, M))
        return { 1, "the teacher has the other period around noon" };
    if (oneOf(2, M + A))
        return { 1, "the teacher has the other period around the evening break" };
    return kPasses;
}

RuleVerdict Scheduler::teacherPairRule(int d, int p)
{
    const int t = m_s.mCourseTeacher;
    if (t < 1)
        return kPasses;
    const auto pairBusy = [&](const IntArray2& table, int pairs) {
        for (int i = 1; i <= pairs; ++i) {
            if (!table.inBounds({ 2, i }))
                break;
            const int a = table(1, i), b = table(2, i);
            const int other = a == t ? b : b == t ? a : 0;
            if (other >= 1 && !teacherCell(other, d, p).isEmpty())
                return true;
        }
        return false;
    };
    if (p == gMorningPeriods && pairBusy(gTeacherPairsMorningLastTable, gTeacherPairsNotMorningLast))
        return { 1, "the teacher's partner has the last morning period" };
    if (pairBusy(gTeacherPairsSamePeriodTable, gTeacherPairsNotSamePeriod))
        return { 1, "the teacher's partner teaches then" };
    return kPasses;
}

RuleVerdict Scheduler::besideOwnLessonRule(int d, int p)
{
    const int c = m_s.mCourse;
    if (c >= 1 && m_st.availableDays < m_s.mLessonsLeft[c]
        && (courseHolds(d, p - 1) || courseHolds(d, p + 1)))
        return { 1, "with fewer free days than lessons left, no lesson beside the course's own" };
    return kPasses;
}

RuleVerdict Scheduler::periodRefusal(int d, int p)
{
    // The rules in their order; each is named where it is called, so that the compiler may inline it.
    // Most periods are refused for a taken cell of the class or the teacher: where the rule before
    // takenCellRule cannot refuse (no single lesson of a block course after its block), those cells give
    // takenCellRule's answer without the calls.
    const int t = m_s.mCourseTeacher;
    if (!(m_s.mCourseBlocksPlaced >= 1 && hasRule(m_s.mCourse, 2))) {
        if (!classCell(d, p).isEmpty())
            return kClassTaken;
        if (t >= 1 && !teacherCell(t, d, p).isEmpty())
            return kTeacherTaken;
    }
    RuleVerdict v;
    const auto refuses = [&](RuleVerdict(Scheduler::*rule)(int, int)) __attribute__((always_inline))
    {
        v = (this->*rule)(d, p);
        return v.value != 0;
    };
    if (refuses(&Scheduler::besideBlockRule) || refuses(&Scheduler::takenCellRule)
        || refuses(&Scheduler::firstPeriodRule) || refuses(&Scheduler::lastPeriodRule)
        || refuses(&Scheduler::teacherLoadRule) || refuses(&Scheduler::periodMaskRule)
        || refuses(&Scheduler::jointTeacherRule) || refuses(&Scheduler::aroundBreakRule)
        || refuses(&Scheduler::teacherPairRule) || refuses(&Scheduler::besideOwnLessonRule))
        return v;
    return { 0, "the period keeps every rule" };
}

bool Scheduler::nextCandidate(int d, int& p)
{
    const int c = m_s.mCourse;
    const int M = gMorningPeriods, A = gAfternoonPeriods, E = gEveningPeriods, P = gPeriodsPerDay;
    const int D = gDaysPerWeek;
    // Whether the mask allows one of periods 1..P-1, asked only at the first refusal.
    const auto anyAllowed = [&] {
        for (int k = 1; k <= P - 1; ++k)
            if (maskAt(c, k) == u'1')
                return true;
        return false;
    };
    // The first refusal tries the period before (the one after, for make-up lessons) once.
    if (!m_st.firstRefusal && anyAllowed()) {
        m_st.firstRefusal = true;
        if (m_s.mSchedulingPhase < 2)
            p = p - 1 < 1 ? P : p - 1;
        else
            p = p <= M + A && gRegularLastWeekday == D ? p + E : p + 1;
        return true;
    }
    if (p > M) {
        // The afternoon and evening forwards, round to their first period.
        ++p;
        if (p > P) {
            if (m_s.mSchedulingPhase < 2)
                p = M + 1;
            else
                p = p - P + (d <= gRegularLastWeekday ? M + A : 0);
        }
        if (++m_st.attempts >= A + E) {
            m_st.attempts = 0;
            m_st.afternoonExhausted = true;
            if (m_s.mSchedulingPhase == 2 || hasRule(c, 7))
                return false;
            p = M < 1 ? P : M;
        }
        return true;
    }
    // The morning backwards, round to its last period (a main or morning course to the one after its
    // previous lesson).
    --p;
    if (p < 1) {
        const int kind = gCourseKind.inBounds({ c }) ? gCourseKind[c] : 2;
        const bool mainOutsideFinal = kind == 1 && !isFinalGrade() && m_s.mSecondRound == 0;
        if (hasRule(c, 1) || mainOutsideFinal) {
            p = m_s.mPlacedCount >= 1 ? m_st.referencePeriod + 1 : M - 1;
            if (p > M)
                p -= M;
        } else {
            p = M < 1 ? P : M;
        }
    }
    if (++m_st.attempts >= M) {
        m_st.attempts = 0;
        if (m_st.afternoonExhausted || hasRule(c, 7) || A + E < 1 || M + 1 > P)
            return false;
        p = M + 1;
    }
    return true;
}

bool Scheduler::periodSearch(int d, int p)
{
    const int P = gPeriodsPerDay;
    // Three half passes of at most P candidates each end every search; the bound keeps it so whatever
    // the counters carried over from earlier lessons.
    for (int guard = 0; guard < 4 * P + 8; ++guard) {
        if (p < 1)
            p = 1;
        if (p > P)
            p -= P;
        if (p < 1 || p > P)
            p = 1;
        if (m_candidates)
            m_candidates->emplace_back(d, p);
        if (periodRefusal(d, p).value == 0) {
            place(d, p);
            m_st.referencePeriod = p;
            m_st.currentDay = d;
            return true;
        }
        if (!nextCandidate(d, p))
            return false;
    }
    return false;
}

} // namespace schedule
