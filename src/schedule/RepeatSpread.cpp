// The scheduler's last step for a class that stands with no conflict: lessons that repeat their course on
// a day beyond its even share move, by one exchange within the class, to a day below the share.
#include "schedule/RuleBreaks.h"
#include "schedule/RulePredicates.h"
#include "schedule/Scheduler.h"

#include "core/Model.h"
#include "schedule/CellFields.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <utility>
#include <vector>

namespace schedule {

using namespace Module1;

bool Scheduler::placedThisRun(int day, int period) const
{
    return std::find(m_journal.begin(), m_journal.end(), std::pair(day, period)) != m_journal.end();
}

int Scheduler::teacherDayGaps(int teacher, int day) const
{
    if (teacher < 1)
        return 0;
    const int P = std::min(gPeriodsPerDay, 63);
    std::uint64_t taught = 0;
    for (int q = 1; q <= P; ++q)
        if (teacherTeaches(teacher, day, q))
            taught |= std::uint64_t(1) << q;
    if (taught == 0)
        return 0;
    return (63 - std::countl_zero(taught)) - std::countr_zero(taught) + 1 - std::popcount(taught);
}

int Scheduler::spreadRepeats(int addedGaps)
{
    if (gTimetableLayer != 1)
        return 0;
    const int g = m_st.grade, c = m_st.cls;
    const int P = gPeriodsPerDay;
    const auto courseAt = [&](int d, int p) {
        if (p < 1 || p > P)
            return -1;
        const QString& cell = gClassTimetable(1, d, p, g, c);
        return cells::isClassLesson(cell) ? cells::classCourse(cell) : -1;
    };
    // A lesson with one of its own course beside it is part of a double lesson: it stays when the
    // course's rules ask for such runs.
    const auto paired = [&](int d, int p, int course) {
        return asksForRuns(course, g) && (courseAt(d, p - 1) == course || courseAt(d, p + 1) == course);
    };
    // The free periods of the teachers of both lessons on both days.
    const auto gapsOf = [&](int t1, int t2, int d1, int d2) {
        int n = teacherDayGaps(t1, d1) + teacherDayGaps(t1, d2);
        if (t2 >= 1 && t2 != t1)
            n += teacherDayGaps(t2, d1) + teacherDayGaps(t2, d2);
        return n;
    };
    int moved = 0;
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
        for (int p = 1; p <= P; ++p) {
            StandingLesson L;
            if (!placedThisRun(d, p) || !L.read(g, c, d, p) || L.course < 1 || isSelfStudy(L.course)
                || paired(d, p, L.course))
                continue;
            const int share = shareOf(g, c, L.course);
            if (courseLessonsOn(d, L.course) <= share)
                continue;
            int bestDay = 0, bestPeriod = 0, bestDelta = addedGaps + 1;
            for (int d2 = gFirstWeekday; d2 <= gLastWeekday; ++d2) {
                if (d2 == d || courseLessonsOn(d2, L.course) >= share)
                    continue;
                for (int p2 = 1; p2 <= P; ++p2) {
                    if (!freeFor(L, d2, p2) || !keepsPreferences(L, d2, p2, share))
                        continue;
                    StandingLesson M;
                    const bool exchange = !gClassTimetable(1, d2, p2, g, c).isEmpty();
                    if (exchange) {
                        if (!placedThisRun(d2, p2) || !M.read(g, c, d2, p2) || M.course == L.course
                            || paired(d2, p2, M.course))
                            continue;
                        if (!freeFor(M, d, p) || !keepsPreferences(M, d, p, shareOf(g, c, M.course)))
                            continue;
                    }
                    const int before = gapsOf(L.teacher, exchange ? M.teacher : 0, d, d2);
                    exchangeCells(g, c, d, p, d2, p2);
                    const bool broken = LessonRuleBreak(m_store, g, c, d2, p2, true) != RuleBreak::None
                        || (exchange && LessonRuleBreak(m_store, g, c, d, p, true) != RuleBreak::None);
                    const int delta = gapsOf(L.teacher, exchange ? M.teacher : 0, d, d2) - before;
                    exchangeCells(g, c, d, p, d2, p2);
                    if (!broken && delta < bestDelta) {
                        bestDay = d2;
                        bestPeriod = p2;
                        bestDelta = delta;
                    }
                }
            }
            if (bestDay > 0) {
                exchangeCells(g, c, d, p, bestDay, bestPeriod);
                ++moved;
            }
        }
    return moved;
}

int Scheduler::compactGaps(int rounds)
{
    if (gTimetableLayer != 1)
        return 0;
    const int g = m_st.grade, c = m_st.cls;
    const int P = std::min(gPeriodsPerDay, 63);
    // The periods each teacher teaches on each day, read once and read again after an exchange.
    const auto readTaught = [&](int t, int d) {
        std::uint64_t bits = 0;
        for (int q = 1; q <= P; ++q)
            if (teacherTeaches(t, d, q))
                bits |= std::uint64_t(1) << q;
        return bits;
    };
    std::vector<int> teachers;
    std::vector<std::uint64_t> taught; // [teacher's place][day - first weekday]
    const int days = gLastWeekday - gFirstWeekday + 1;
    const auto placeOf = [&](int t) {
        const auto at = std::find(teachers.begin(), teachers.end(), t);
        if (at != teachers.end())
            return std::size_t(at - teachers.begin());
        teachers.push_back(t);
        for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
            taught.push_back(readTaught(t, d));
        return teachers.size() - 1;
    };
    const auto taughtOn = [&](int t, int d) {
        return taught[placeOf(t) * std::size_t(days) + std::size_t(d - gFirstWeekday)];
    };
    const auto reread = [&](int t, int d) {
        if (t >= 1)
            taught[placeOf(t) * std::size_t(days) + std::size_t(d - gFirstWeekday)] = readTaught(t, d);
    };
    const auto gapsIn = [](std::uint64_t bits) {
        return bits == 0 ? 0
                         : (63 - std::countl_zero(bits)) - std::countr_zero(bits) + 1 - std::popcount(bits);
    };
    // The change of a teacher's free periods when his lesson at (d1, p1) goes to (d2, p2).
    const auto moveDelta = [&](int t, int d1, int p1, int d2, int p2) {
        if (t < 1)
            return 0;
        const std::uint64_t from = std::uint64_t(1) << p1, to = std::uint64_t(1) << p2;
        if (d1 == d2) {
            const std::uint64_t bits = taughtOn(t, d1);
            return gapsIn((bits & ~from) | to) - gapsIn(bits);
        }
        const std::uint64_t a = taughtOn(t, d1), b = taughtOn(t, d2);
        return gapsIn(a & ~from) + gapsIn(b | to) - gapsIn(a) - gapsIn(b);
    };
    const auto courseAt = [&](int d, int p) {
        if (p < 1 || p > P)
            return -1;
        const QString& cell = gClassTimetable(1, d, p, g, c);
        return cells::isClassLesson(cell) ? cells::classCourse(cell) : -1;
    };
    const auto paired = [&](int d, int p, int course) {
        return asksForRuns(course, g) && (courseAt(d, p - 1) == course || courseAt(d, p + 1) == course);
    };
    // The courses' even shares: an exchange within the class leaves each course's week as it was.
    std::vector<std::pair<int, int>> shares;
    const auto shareOfCourse = [&](int course) {
        for (const auto& [k, share] : shares)
            if (k == course)
                return share;
        shares.emplace_back(course, shareOf(g, c, course));
        return shares.back().second;
    };
    const auto roomUnderMaximum = [&](int t, int d) {
        return t < 1 || gTeacherDailyLessonLimit < 1 || HDtrbykjs(d, t) + 2 <= gTeacherDailyLessonLimit;
    };
    int made = 0;
    for (int round = 0; round < rounds; ++round) {
        int madeInRound = 0;
        // The first exchange that takes the lesson at (d, p) somewhere with fewer free periods.
        const auto improveFrom = [&](int d, int p) {
            StandingLesson A;
            if (!placedThisRun(d, p) || !A.read(g, c, d, p) || A.teacher < 1 || paired(d, p, A.course))
                return false;
            for (int d2 = gFirstWeekday; d2 <= gLastWeekday; ++d2)
                for (int p2 = 1; p2 <= P; ++p2) {
                    if (d2 == d && p2 == p)
                        continue;
                    StandingLesson B;
                    const bool exchange = !gClassTimetable(1, d2, p2, g, c).isEmpty();
                    if (exchange
                        && (!placedThisRun(d2, p2) || !B.read(g, c, d2, p2) || B.course == A.course
                            || paired(d2, p2, B.course)))
                        continue;
                    // The gaps first, from the teachers' periods alone (one teacher of both lessons
                    // keeps his periods).
                    if (exchange && B.teacher == A.teacher)
                        continue;
                    const int delta = moveDelta(A.teacher, d, p, d2, p2)
                        + (exchange ? moveDelta(B.teacher, d2, p2, d, p) : 0);
                    if (delta >= 0)
                        continue;
                    // A lesson that changes days leaves its teacher a place under the daily maximum
                    // on the new day: the classes still to come may need it.
                    if (d2 != d
                        && (!roomUnderMaximum(A.teacher, d2)
                            || (exchange && !roomUnderMaximum(B.teacher, d))))
                        continue;
                    if (!freeFor(A, d2, p2) || !keepsPreferences(A, d2, p2, shareOfCourse(A.course)))
                        continue;
                    if (exchange
                        && (!freeFor(B, d, p) || !keepsPreferences(B, d, p, shareOfCourse(B.course))))
                        continue;
                    exchangeCells(g, c, d, p, d2, p2);
                    if (LessonRuleBreak(m_store, g, c, d2, p2, true) != RuleBreak::None
                        || (exchange && LessonRuleBreak(m_store, g, c, d, p, true) != RuleBreak::None)) {
                        exchangeCells(g, c, d, p, d2, p2);
                        continue;
                    }
                    for (const int t : { A.teacher, A.joint, B.teacher, B.joint })
                        for (const int day : { d, d2 })
                            reread(t, day);
                    return true;
                }
            return false;
        };
        for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
            for (int p = 1; p <= P; ++p)
                madeInRound += improveFrom(d, p) ? 1 : 0;
        made += madeInRound;
        if (madeInRound == 0)
            break;
    }
    return made;
}

} // namespace schedule
