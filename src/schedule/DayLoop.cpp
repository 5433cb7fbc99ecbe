// One pass of a course's lesson loop: the cells tried before any day choice, the day loop over the week,
// the relaxations when every day refused, and the last resort that forces a lesson and lists the conflict.
#include "schedule/RuleBreaks.h"
#include "schedule/RulePredicates.h"
#include "schedule/Scheduler.h"

#include "core/Formatting.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "schedule/CellFields.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

namespace schedule {

using namespace Module1;

void Scheduler::place(int day, int period)
{
    m_store.Clbbrb(m_st.grade, m_st.cls, day, period, m_s.mCourse, m_s.mCourseTeacher, m_s.mCourseRoom,
        m_st.daysWithCourse, 1);
    m_journal.emplace_back(day, period);
    m_st.currentPeriod = period;
}

int Scheduler::pairRuleAt(int d) const
{
    const int c = m_s.mCourse;
    if (m_st.pairCourse != c)
        return H7l8lnfp(m_s, d, m_st.grade, m_st.cls, c);
    return pairRuleBrokenBy(m_s, m_st.pair, [&](int partner) { return courseLessonsOn(d, partner); });
}

int Scheduler::teacherLessonsOn(int day, int teacher) const
{
    const int P = gPeriodsPerDay;
    const QString* first = P >= 1 ? teacherDay(day, teacher, P) : nullptr;
    return first ? lessonsAmong(first, P) : HDtrbykjs(day, teacher);
}

int Scheduler::teacherLessonsIn(int day, int teacher, int from, int to) const
{
    const bool located = from >= 1 && from <= to
        && Located::within(from, m_teacherWeeks.periodLo, m_teacherWeeks.periodHi)
        && Located::within(to, m_teacherWeeks.periodLo, m_teacherWeeks.periodHi);
    if (const QString* first = located ? m_teacherWeeks.find(day, from, teacher) : nullptr)
        return lessonsAmong(first, to - from + 1);
    int n = 0;
    for (int q = from; q <= to; ++q)
        n += teacherTeaches(teacher, day, q) ? 1 : 0;
    return n;
}

int Scheduler::courseLessonsOn(int day, int course) const
{
    const int P = gPeriodsPerDay;
    const QString* first = P >= 1 ? classDay(day, P) : nullptr;
    if (!first)
        return HDtbbmkjs(m_st.grade, m_st.cls, day, course);
    const cells::FieldDigits digits(course);
    int n = 0;
    for (int p = 0; p < P; ++p)
        n += classCourseIs(first[p * m_classWeek.periodStride], digits) ? 1 : 0;
    return n;
}

bool Scheduler::lessonPass()
{
    locateCells();
    const int Nj = m_st.grade;
    const int c = m_s.mCourse, t = m_s.mCourseTeacher;
    const int P = gPeriodsPerDay;
    const Mode mode = decideMode();

    // Remembered cells of the course box, before the course's first lesson.
    if (m_s.mPlacedCount == 0) {
        for (int k = 0; k <= 3; ++k) {
            const QString& cell = m_s.mCriticalCells[std::size_t(k)];
            if (cell.size() < 10 || platform::ValInt(cell.mid(0, 3)) != c
                || platform::ValInt(cell.mid(3, 3)) != t)
                continue;
            const int day = platform::ValInt(cell.mid(6, 2));
            const int period = platform::ValInt(cell.mid(8, 2));
            if (day < gFirstWeekday || day > gLastWeekday || period < 1 || period > P)
                continue;
            m_st.currentDay = m_st.startDay = day;
            if (mode == Mode::Block) {
                m_st.currentPeriod = m_st.referencePeriod = period;
                return dayLoop(Entry::BlockSearch, day, period);
            }
            if (k >= 1)
                return dayLoop(Entry::PeriodSearch, day, period);
            if (classCell(day, period).isEmpty() && H5l6lnfp(m_s, day, period, Nj, c) == 0) {
                place(day, period);
                endOfPass();
                return true;
            }
        }
    }
    auto otherTeacherFree = [&](int d, int p, bool exceptOwn) {
        // The teachers' cells of the time lie side by side: located once for the class's teachers.
        const QString* row = m_teacherWeeks.find(d, p);
        for (const int rt : m_rowTeachers) {
            if (rt < 1 || (exceptOwn && rt == t))
                continue;
            const bool located
                = row && Located::within(rt, m_teacherWeeks.teacherLo, m_teacherWeeks.teacherHi);
            if ((located ? row[rt - m_teacherWeeks.teacherLo] : teacherCell(rt, d, p)).isEmpty())
                return true;
        }
        return false;
    };
    // A course without a teacher first takes the cells none of the class's teachers can use.
    if (t == 0) {
        for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
            for (int p = 1; p <= P; ++p)
                if (classCell(d, p).isEmpty() && !otherTeacherFree(d, p, false)
                    && H5l6lnfp(m_s, d, p, Nj, c) == 0) {
                    m_st.currentDay = d;
                    place(d, p);
                    endOfPass();
                    return true;
                }
    }
    // A single lesson first tries a cell where no other teacher of the class is free. Once a pass of the
    // course finds none, the passes after it find none either with the same teacher: between them only the
    // course's lessons are written, which fill cells of the class and write other teachers' cells (joint
    // lessons, pair blocks) only at the times of those lessons; the teacher's own cells do not count. The
    // last resort, whose repairs move other lessons, asks for the search again.
    if (mode != Mode::Block && !(m_st.noOtherOnlyCell && m_st.otherOnlyTeacher == t)) {
        // The other teachers' places in a time's row of teacher cells, when every one of them is located.
        std::vector<std::ptrdiff_t>& others = m_otherTeacherPlaces;
        if (!m_othersBuilt || m_othersOf != t || m_othersLo != m_teacherWeeks.teacherLo
            || m_othersHi != m_teacherWeeks.teacherHi) {
            others.clear();
            m_othersLocated = true;
            for (const int rt : m_rowTeachers) {
                if (rt < 1 || rt == t)
                    continue;
                m_othersLocated = m_othersLocated
                    && Located::within(rt, m_teacherWeeks.teacherLo, m_teacherWeeks.teacherHi);
                others.push_back(rt - m_teacherWeeks.teacherLo);
            }
            m_othersBuilt = true;
            m_othersOf = t;
            m_othersLo = m_teacherWeeks.teacherLo;
            m_othersHi = m_teacherWeeks.teacherHi;
        }
        const bool located = m_othersLocated;
        const bool teacherPeriods = Located::within(P, m_teacherWeeks.periodLo, m_teacherWeeks.periodHi);
        const bool classPeriods = Located::within(P, m_classWeek.periodLo, m_classWeek.periodHi);
        const int F = gFirstWeekday, La = gLastWeekday;
        // The first cells of the week's first day, when every day is located; day d's lie (d - F) *
        // dayStride further on.
        const QString* classWeek = classPeriods ? m_classWeek.findDays(F, La, 1) : nullptr;
        const QString* teacherWeek = located && teacherPeriods ? m_teacherWeeks.findDays(F, La, 1) : nullptr;
        for (int d = F; d <= La; ++d) {
            const QString* week = classWeek ? classWeek + std::ptrdiff_t(d - F) * m_classWeek.dayStride
                                            : (classPeriods ? m_classWeek.find(d, 1) : nullptr);
            const bool dayLocated = week != nullptr;
            // The teachers' cells of the day's first period; a later period's lie periodStride further on.
            const QString* rows = teacherWeek ? teacherWeek + std::ptrdiff_t(d - F) * m_teacherWeeks.dayStride
                : located && teacherPeriods   ? m_teacherWeeks.find(d, 1)
                                              : nullptr;
            const auto someOtherFree = [&](int p) {
                if (!rows)
                    return otherTeacherFree(d, p, true);
                const QString* row = rows + (p - 1) * m_teacherWeeks.periodStride;
                for (const std::ptrdiff_t at : others)
                    if (row[at].isEmpty())
                        return true;
                return false;
            };
            for (int p = 1; p <= P; ++p)
                if ((dayLocated ? week[(p - 1) * m_classWeek.periodStride] : classCell(d, p)).isEmpty()
                    && !someOtherFree(p)) {
                    m_st.currentDay = m_st.startDay = d;
                    return dayLoop(Entry::PeriodSearch, d, p);
                }
        }
        m_st.noOtherOnlyCell = true;
        m_st.otherOnlyTeacher = t;
    }
    const int day = chooseDay(mode);
    return dayLoop(mode == Mode::Block ? Entry::BlockStart : Entry::DayChecks, day, 0);
}

bool Scheduler::dayLoop(Entry entry, int day, int period)
{
    const int c = m_s.mCourse;
    bool plannedSingle = m_st.mode == Mode::Single;
    while (true) {
        bool refused = false;
        switch (entry) {
        case Entry::DayChecks:
            if (!dayChecks(day, plannedSingle)) {
                refused = true;
                break;
            }
            period = c == 0 || isSelfStudy(c) ? gPeriodsPerDay : firstCandidate(day);
            entry = Entry::PeriodSearch;
            continue;
        case Entry::PeriodSearch:
            if (periodSearch(day, period)) {
                endOfPass();
                return true;
            }
            refused = true;
            break;
        case Entry::BlockStart:
            period = blockStart(day);
            entry = Entry::BlockSearch;
            continue;
        case Entry::BlockSearch:
            if (blockSearch(day, period))
                return true; // the block write decides between the next lesson and the next course
            refused = true;
            break;
        }
        if (!refused)
            continue;
        // The next day.
        day = day + 1 > gLastWeekday ? day - gLastWeekday + gFirstWeekday : day + 1;
        m_st.currentDay = day;
        m_st.attempts = 0;
        m_st.startAttempts = 0;
        ++m_st.refusedDays;
        const bool block = entry == Entry::BlockSearch;
        if (day != m_st.startDay && m_st.refusedDays < gDaysPerWeek) {
            entry = block ? Entry::BlockStart : Entry::DayChecks;
            continue;
        }
        // Every day tried: the relaxations, then the last resort.
        if (isMain(c) && !isFinalGrade() && m_s.mSecondRound == 0) {
            m_s.mSecondRound = 1;
            entry = block ? Entry::BlockStart : Entry::DayChecks;
            continue;
        }
        if (block) {
            m_st.mode = Mode::Single;
            plannedSingle = false;
            entry = Entry::DayChecks;
            continue;
        }
        return lastResort();
    }
}

bool Scheduler::relaxedCheck(int d, int p, int pairRule) const
{
    const int Nj = m_st.grade;
    const int c = m_s.mCourse, t = m_s.mCourseTeacher, r = m_s.mCourseRoom;
    if (pairRule != 0)
        return false;
    if (c == 0)
        return true;
    return HJshik(d, p, r) == 0 && (t == 0 || teacherCell(t, d, p).isEmpty())
        && H5l6lnfp(m_s, d, p, Nj, c) == 0
        && !(p == 1 && (courseNameIs(c, u"美术") || courseNameIs(c, u"音乐") || courseNameIs(c, u"体育")))
        && !(p < 3 && (courseNameIs(c, u"空课") || courseNameIs(c, u"自修") || courseNameIs(c, u"自习")))
        && (m_st.jointTeacher == 0 || teacherCell(m_st.jointTeacher, d, p).isEmpty())
        // The teacher's daily maximum holds here as in the day checks: a lesson over it would leave the
        // class finished with a rule broken that nobody is told of.
        && (t == 0 || gTeacherDailyLessonLimit < 1 || teacherLessonsOn(d, t) < gTeacherDailyLessonLimit);
}

int Scheduler::addedTeacherGaps(int d, int p) const
{
    const int t = m_s.mCourseTeacher;
    const int P = std::min(gPeriodsPerDay, 63);
    if (t < 1 || p < 1 || p > P)
        return 0;
    std::uint64_t taught = 0;
    for (int q = 1; q <= P; ++q)
        if (teacherTeaches(t, d, q))
            taught |= std::uint64_t(1) << q;
    const auto gaps = [](std::uint64_t bits) {
        return bits == 0 ? 0
                         : (63 - std::countl_zero(bits)) - std::countr_zero(bits) + 1 - std::popcount(bits);
    };
    return gaps(taught | (std::uint64_t(1) << p)) - gaps(taught);
}

bool Scheduler::lastResort()
{
    m_st.noOtherOnlyCell = false; // the repairs below may move other teachers' lessons
    const int c = m_s.mCourse;
    const int P = gPeriodsPerDay;
    bool anyFree = false;
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d) {
        int filled = 0;
        for (int p = 1; p <= P; ++p)
            filled += classCell(d, p).isEmpty() ? 0 : 1;
        m_s.mDayFilledCount[std::size_t(d)] = filled;
        anyFree = anyFree || filled < P;
    }
    if (!anyFree) {
        // No free cell left in the class's week: the driver takes back what this run placed.
        m_st.failed = true;
        return false;
    }
    // Every free cell of the week, day by day and period by period, is tried under the relaxed check
    // before a lesson is forced. The first walk keeps to the periods the course does not avoid on days
    // that hold less than the course's even share of the week (its weekly lessons over the days, rounded
    // up), the second to the periods it does not avoid, the third takes any cell the check passes.
    const int days = std::max(1, gDaysPerWeek);
    const int share = evenDayShare(c, m_st.grade, m_st.weekly, days);
    // Between the second and the third walk the repairs try the cells that keep the course's periods and
    // spread at the cost of a preference of another kind (a course-pair day): a lesson in a period its
    // course avoids is the last thing given up before the hard rules.
    // Of the cells a walk allows, the one that leaves the teacher's day with the fewest free periods
    // between his lessons is taken (the first of those in the week's order).
    // A course's second lesson on a day is a repeat that the class feels every week, a day shared with
    // the course of its pair (or a day without it) only a preference given up: before the walk that lets the
    // course repeat, one more walk keeps the spread and the periods on the days the pair rule refuses.
    constexpr int kPairGivenUp = 1;
    for (int walk = 0; walk < 4; ++walk) {
        if (walk == 3 && placeByRepair(false))
            return true;
        if (walk == kPairGivenUp && (c == 0 || coursePair(c).type == 0))
            continue;
        const bool spread = walk <= kPairGivenUp;
        int bestDay = 0, bestPeriod = 0, bestGaps = 0;
        for (int d = gFirstWeekday; d <= gLastWeekday && !(bestDay > 0 && bestGaps < 0); ++d) {
            // (A free cell reads as the empty lesson: its share says nothing.)
            if (spread && c != 0 && courseLessonsOn(d, c) >= share)
                continue;
            int pairRule = -1; // pairRuleAt(d), asked at the day's first free cell the walk allows
            for (int p = 1; p <= P; ++p) {
                if (!classCell(d, p).isEmpty() || (walk < 3 && AvoidsPeriod(c, p)))
                    continue;
                if (pairRule < 0)
                    pairRule = walk == kPairGivenUp ? 0 : pairRuleAt(d);
                if (!relaxedCheck(d, p, pairRule))
                    continue;
                const int gaps = addedTeacherGaps(d, p);
                if (bestDay == 0 || gaps < bestGaps) {
                    bestDay = d;
                    bestPeriod = p;
                    bestGaps = gaps;
                }
                if (bestGaps < 0)
                    break; // filling a gap is the best a cell can do
            }
        }
        if (bestDay > 0) {
            m_st.currentDay = bestDay;
            place(bestDay, bestPeriod);
            endOfPass();
            return true;
        }
    }
    // The preferences give way before the hard rules: a cell that keeps the hard rules, or one that the
    // moves of other lessons make keep them.
    if (placeByRepair(true))
        return true;
    // Forced into the earliest free cell on a day the course-pair rules allow: the conflict resolution
    // leaves a lesson on a day those rules refuse where it is. Only when every such day is full, into
    // the earliest free cell of the week.
    for (int pass = 0; pass < 2; ++pass)
        for (int d = gFirstWeekday; d <= gLastWeekday; ++d) {
            if (pass == 0 && pairRuleAt(d) != 0)
                continue;
            for (int p = 1; p <= P; ++p)
                if (classCell(d, p).isEmpty()) {
                    forcePlacement(d, p);
                    endOfPass();
                    return true;
                }
        }
    return false; // not reached: a free cell was found above
}

void Scheduler::forcePlacement(int d, int p)
{
    const int Nj = m_st.grade, Bj = m_st.cls;
    const int c = m_s.mCourse, r = m_s.mCourseRoom;
    m_st.currentDay = d;
    m_st.currentPeriod = p;
    ConflictRecord record;
    record.grade = Nj;
    record.cls = Bj;
    record.day = d;
    record.period = p;
    record.course = c;
    record.room = r;
    record.jointTeacher = m_st.jointTeacher;
    m_store.Clbbyjk(Nj, Bj, d, p, c, m_s.mCourseTeacher, r, m_st.daysWithCourse, 1);
    m_journal.emplace_back(d, p);
    if (isMeetingCourse(c))
        m_s.mCourseTeacher = gHeadTeacher(Nj, Bj);
    const int t = m_s.mCourseTeacher;
    record.teacher = t;
    // Only the cells that already hold a lesson or a block of the teacher's requirements stay as they are
    // and go into the record: the teacher, joint teacher or room that is free (or blocked only by a
    // block derived from his own lessons) gets the lesson as any placement gives it, so that nobody looks
    // free while the forced lesson uses him.
    const auto keeps = [](const QString& cell) { return !cell.isEmpty() && !cells::isDerivedBlock(cell); };
    TimetableStore::Kept kept;
    if (t >= 1 && keeps(teacherCell(t, d, p))) {
        kept.teacher = true;
        record.displacedTeacherCell = teacherCell(t, d, p);
    }
    if (gJointTeachingCount >= 1 && t >= 1 && record.jointTeacher >= 1
        && keeps(teacherCell(record.jointTeacher, d, p))) {
        kept.joint = true;
        record.displacedJointCell = teacherCell(record.jointTeacher, d, p);
    }
    if (gRoomCount >= 1 && r >= 1 && !gRoomTimetable(1, d, p, r).isEmpty()) {
        kept.room = true;
        record.displacedRoomCell = gRoomTimetable(1, d, p, r);
    }
    m_store.Sjjrbjshib(t, d, p, c, r, Nj, Bj, 1, kept);
    DropConflictRecord(m_s, Nj, Bj, d, p);
    // A record only where some cell was kept: when only a rule refused the cell, the lesson is entered
    // like any other.
    if (kept.teacher || kept.joint || kept.room)
        m_s.mConflictRecords.push_back(record);
    m_s.mConflictCells += NumberZeroPadded(2, d) + NumberZeroPadded(2, p);
}

void Scheduler::endOfPass()
{
    if (m_s.mLessonsLeft[m_s.mCourse] >= 1)
        m_s.mSecondRound = 0;
}

} // namespace schedule
