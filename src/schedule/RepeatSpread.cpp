// The scheduler's last steps for a class that stands with no conflict: lessons that repeat their course on
// a day beyond its even share move, by one exchange within the class, to a day below the share; the
// teachers' free periods are packed; the repeats that are left, a run the rules ask for counted as one
// lesson, fall by exchanges within the class, or by a lesson of another class of the same teacher moving
// out of the way first.
#include "schedule/RuleBreaks.h"
#include "schedule/RulePredicates.h"
#include "schedule/Scheduler.h"

#include "core/Model.h"
#include "schedule/CellFields.h"
#include "schedule/RepeatCount.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <initializer_list>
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

// The class's courses over its week, read once and kept up to date by the pass that reads them, so that
// an exchange is judged by its repeats before it is made. A cell without a lesson of the class holds 0.
class Scheduler::RepeatWeek {
public:
    using Run = AskedRuns;

    RepeatWeek(int g, int c)
        : m_grade(g)
        , m_first(gFirstWeekday)
        , m_days(gLastWeekday - gFirstWeekday + 1)
        , m_periods(gPeriodsPerDay)
        , m_cells(std::size_t(std::max(0, m_days * m_periods)), 0)
    {
        for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
            for (int p = 1; p <= m_periods; ++p) {
                const QString& cell = gClassTimetable(1, d, p, g, c);
                at(d, p) = cells::isClassLesson(cell) ? cells::classCourse(cell) : 0;
            }
    }
    int& at(int d, int p) { return m_cells[std::size_t((d - m_first) * m_periods + p - 1)]; }
    int at(int d, int p) const { return m_cells[std::size_t((d - m_first) * m_periods + p - 1)]; }
    void exchange(int d1, int p1, int d2, int p2) { std::swap(at(d1, p1), at(d2, p2)); }

    // Periods p and p + 1 are consecutive lessons of a day: not across the end of the morning or of the
    // afternoon.
    bool joined(int p) const
    {
        const int M = gMorningPeriods, A = gAfternoonPeriods;
        return p >= 1 && p < m_periods && p != M && p != M + A;
    }

    // The course's lessons on each day beyond its even share, a run its rules ask for counting as one
    // (at most once a week when they ask for one run a week); self-study has none.
    int repeats(int course) const
    {
        if (course < 1 || isSelfStudy(course))
            return 0;
        const Run run = runOf(course);
        int weekly = 0;
        for (const int k : m_cells)
            weekly += k == course ? 1 : 0;
        if (weekly == 0)
            return 0;
        const int units = lessonUnits(weekly, run);
        const int share = std::max(1, (units + m_days - 1) / std::max(1, m_days));
        int over = 0;
        bool onceUsed = false;
        for (int d = m_first; d < m_first + m_days; ++d) {
            int onDay = 0;
            for (int p = 1; p <= m_periods;) {
                if (at(d, p) != course) {
                    ++p;
                    continue;
                }
                int length = 1;
                while (joined(p + length - 1) && at(d, p + length) == course)
                    ++length;
                p += length;
                onDay += dayRunUnits(length, run, onceUsed);
            }
            over += std::max(0, onDay - share);
        }
        return over;
    }

    // The lesson at (d, p) may leave its cell without breaking a run its course's rules ask for: it stands
    // alone, or at an end of a run longer than the rules ask for.
    bool mayLeave(int d, int p) const
    {
        const int course = at(d, p);
        const Run run = runOf(course);
        if (run.length < 2)
            return true;
        const bool before = joined(p - 1) && at(d, p - 1) == course;
        const bool after = joined(p) && at(d, p + 1) == course;
        if (!before && !after)
            return true;
        if (before && after)
            return false;
        int length = 1;
        for (int q = p; before && joined(q - 1) && at(d, q - 1) == course; --q)
            ++length;
        for (int q = p; after && joined(q) && at(d, q + 1) == course; ++q)
            ++length;
        return length - 1 >= run.length;
    }

    // The course's repeats fall when one of its lessons on the day is taken out: the day is over its
    // share.
    bool overOnDay(int d, int course)
    {
        const int all = repeats(course);
        if (all == 0)
            return false;
        for (int p = 1; p <= m_periods; ++p)
            if (at(d, p) == course) {
                at(d, p) = 0;
                const int without = repeats(course);
                at(d, p) = course;
                if (without < all)
                    return true;
            }
        return false;
    }

    // What the class's repeats fall by when the lesson at (d1, p1) goes to (d2, p2) and the lesson there
    // to (d1, p1); with a third cell (d3 >= 1) the lesson at (d2, p2) goes there instead and the lesson
    // at (d3, p3) to (d1, p1).
    int fall(int d1, int p1, int d2, int p2, int d3, int p3)
    {
        const int k1 = at(d1, p1), k2 = at(d2, p2), k3 = d3 >= 1 ? at(d3, p3) : 0;
        const auto sum = [&] { return repeats(k1) + repeats(k2) + (k3 != k1 && k3 != k2 ? repeats(k3) : 0); };
        const int before = sum();
        exchange(d1, p1, d2, p2);
        if (d3 >= 1)
            exchange(d1, p1, d3, p3);
        const int after = sum();
        if (d3 >= 1)
            exchange(d1, p1, d3, p3);
        exchange(d1, p1, d2, p2);
        return before - after;
    }

private:
    Run runOf(int course) const
    {
        for (const auto& [k, run] : m_runs)
            if (k == course)
                return run;
        m_runs.emplace_back(course, askedRunsOf(course, m_grade));
        return m_runs.back().second;
    }

    int m_grade, m_first, m_days, m_periods;
    std::vector<int> m_cells;
    mutable std::vector<std::pair<int, Run>> m_runs;
};

int Scheduler::weekGaps(std::initializer_list<int> teachers) const
{
    int n = 0;
    std::vector<int> seen;
    for (const int t : teachers)
        if (t >= 1 && std::find(seen.begin(), seen.end(), t) == seen.end()) {
            seen.push_back(t);
            for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
                n += teacherDayGaps(t, d);
        }
    return n;
}

bool Scheduler::mayComeBack(
    const RepeatWeek& week, const StandingLesson& L, int d2, int p2, StandingLesson& M) const
{
    const int g = m_st.grade, c = m_st.cls;
    if (gClassTimetable(1, d2, p2, g, c).isEmpty())
        return true;
    return placedThisRun(d2, p2) && M.read(g, c, d2, p2) && week.mayLeave(d2, p2)
        && freeFor(M, L.day, L.period) && keepsPreferences(M, L.day, L.period, shareOf(g, c, M.course));
}

Scheduler::RepeatMove Scheduler::repeatExchange(
    RepeatWeek& week, const StandingLesson& L, int addedGaps, std::vector<std::pair<int, int>>& taken)
{
    const int g = m_st.grade, c = m_st.cls, d = L.day, p = L.period;
    const int shareL = shareOf(g, c, L.course);
    RepeatMove best;
    for (int d2 = gFirstWeekday; d2 <= gLastWeekday; ++d2)
        for (int p2 = 1; p2 <= gPeriodsPerDay; ++p2) {
            if ((d2 == d && p2 == p) || week.at(d2, p2) == L.course)
                continue;
            if (week.at(d2, p2) == 0 && !gClassTimetable(1, d2, p2, g, c).isEmpty())
                continue;
            const int fall = week.fall(d, p, d2, p2, 0, 0);
            if (fall <= 0 || (best.d2 > 0 && fall < best.fall) || !keepsPreferences(L, d2, p2, shareL))
                continue;
            if (!freeFor(L, d2, p2)) {
                if (L.teacher >= 1 && teacherHasLesson(teacherCell(L.teacher, d2, p2)))
                    taken.emplace_back(d2, p2);
                continue;
            }
            StandingLesson M;
            if (!mayComeBack(week, L, d2, p2, M))
                continue;
            const int before = weekGaps({ L.teacher, M.teacher });
            exchangeCells(g, c, d, p, d2, p2);
            const bool broken = LessonRuleBreak(m_store, g, c, d2, p2, true) != RuleBreak::None
                || (M.course >= 1 && LessonRuleBreak(m_store, g, c, d, p, true) != RuleBreak::None);
            const int delta = weekGaps({ L.teacher, M.teacher }) - before;
            exchangeCells(g, c, d, p, d2, p2);
            if (!broken && delta <= addedGaps && best.better(fall, delta))
                best = { d2, p2, 0, 0, fall, delta };
        }
    return best;
}

Scheduler::RepeatMove Scheduler::repeatCycle(RepeatWeek& week, const StandingLesson& L)
{
    const int g = m_st.grade, c = m_st.cls, d = L.day, p = L.period;
    const int shareL = shareOf(g, c, L.course);
    RepeatMove best;
    for (int d2 = gFirstWeekday; d2 <= gLastWeekday; ++d2)
        for (int p2 = 1; p2 <= gPeriodsPerDay; ++p2) {
            StandingLesson M;
            if ((d2 == d && p2 == p) || week.at(d2, p2) == L.course || !placedThisRun(d2, p2)
                || !M.read(g, c, d2, p2) || !week.mayLeave(d2, p2) || !freeFor(L, d2, p2)
                || !keepsPreferences(L, d2, p2, shareL))
                continue;
            const int shareM = shareOf(g, c, M.course);
            for (int d3 = gFirstWeekday; d3 <= gLastWeekday; ++d3)
                for (int p3 = 1; p3 <= gPeriodsPerDay; ++p3) {
                    if ((d3 == d && p3 == p) || (d3 == d2 && p3 == p2))
                        continue;
                    const int k3 = week.at(d3, p3);
                    const bool third = !gClassTimetable(1, d3, p3, g, c).isEmpty();
                    if (k3 == L.course || k3 == M.course || (third && k3 == 0))
                        continue;
                    const int fall = week.fall(d, p, d2, p2, d3, p3);
                    if (fall <= 0 || (best.d2 > 0 && fall < best.fall))
                        continue;
                    if (!freeFor(M, d3, p3) || !keepsPreferences(M, d3, p3, shareM))
                        continue;
                    StandingLesson N;
                    if (third
                        && (!placedThisRun(d3, p3) || !N.read(g, c, d3, p3) || !week.mayLeave(d3, p3)
                            || !freeFor(N, d, p) || !keepsPreferences(N, d, p, shareOf(g, c, N.course))))
                        continue;
                    const int before = weekGaps({ L.teacher, M.teacher, N.teacher });
                    exchangeCells(g, c, d, p, d2, p2);
                    exchangeCells(g, c, d, p, d3, p3);
                    const bool broken = LessonRuleBreak(m_store, g, c, d2, p2, true) != RuleBreak::None
                        || LessonRuleBreak(m_store, g, c, d3, p3, true) != RuleBreak::None
                        || (third && LessonRuleBreak(m_store, g, c, d, p, true) != RuleBreak::None);
                    const int delta = weekGaps({ L.teacher, M.teacher, N.teacher }) - before;
                    exchangeCells(g, c, d, p, d3, p3);
                    exchangeCells(g, c, d, p, d2, p2);
                    // Three lessons move: the cycle adds no free period.
                    if (!broken && delta <= 0 && best.better(fall, delta))
                        best = { d2, p2, d3, p3, fall, delta };
                }
        }
    return best;
}

bool Scheduler::repeatTwoSteps(
    const RepeatWeek& week, const StandingLesson& L, int d2, int p2, int addedGaps, bool keep, int& delta)
{
    const int g = m_st.grade, c = m_st.cls, d = L.day, p = L.period;
    const int limit = gTeacherDailyLessonLimit;
    const QString& held = teacherCell(L.teacher, d2, p2);
    StandingLesson X, M;
    if (!cells::isClassLessonForm(held) || !X.read(cells::lessonGrade(held), cells::lessonClass(held), d2, p2)
        || (X.grade == g && X.cls == c) || X.teacher != L.teacher)
        return false;
    if ((L.joint >= 1 && !teacherCell(L.joint, d2, p2).isEmpty()) || HJshik(d2, p2, L.room) != 0
        || !mayComeBack(week, L, d2, p2, M))
        return false;
    // At the daily maximum on (d2, p2)'s day, X leaves the day.
    const bool leaveDay = d2 != d && limit >= 1 && HDtrbykjs(d2, L.teacher) >= limit;
    const RepeatWeek xBefore(X.grade, X.cls);
    std::vector<Exchange> done;
    if (!moveAway(X, { L.teacher, L.joint }, L.room, leaveDay, done))
        return false;
    const Exchange away = done.back();
    // X leaves its teacher a place under the daily maximum on its new day.
    if (away.d2 != away.d1 && limit >= 1 && HDtrbykjs(away.d2, X.teacher) + 2 > limit) {
        undoExchanges(done);
        return false;
    }
    const QString& swapped = gClassTimetable(1, away.d1, away.p1, X.grade, X.cls);
    const int partner = cells::isClassLesson(swapped) ? cells::classCourse(swapped) : 0;
    const int partnerTeacher = cells::isClassLesson(swapped) ? cells::classTeacher(swapped) : 0;
    const RepeatWeek xAfter(X.grade, X.cls);
    bool holds = xAfter.repeats(X.course) + xAfter.repeats(partner)
            <= xBefore.repeats(X.course) + xBefore.repeats(partner)
        && freeFor(L, d2, p2);
    if (holds) {
        exchangeCells(g, c, d, p, d2, p2);
        done.push_back({ g, c, d, p, d2, p2 });
        holds = LessonRuleBreak(m_store, g, c, d2, p2, true) == RuleBreak::None
            && (M.course < 1 || LessonRuleBreak(m_store, g, c, d, p, true) == RuleBreak::None);
    }
    const int after = weekGaps({ L.teacher, M.teacher, partnerTeacher });
    const std::vector<Exchange> made = done;
    undoExchanges(done);
    delta = after - weekGaps({ L.teacher, M.teacher, partnerTeacher });
    // The two steps move lessons of two classes: one free period more than an exchange.
    holds = holds && delta <= addedGaps + 1;
    if (holds && keep)
        for (const Exchange& e : made)
            exchangeCells(e.grade, e.cls, e.d1, e.p1, e.d2, e.p2);
    return holds;
}

int Scheduler::settleRepeats(int addedGaps)
{
    if (gTimetableLayer != 1)
        return 0;
    const int g = m_st.grade, c = m_st.cls;
    RepeatWeek week(g, c);
    int moved = 0;
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
        for (int p = 1; p <= gPeriodsPerDay; ++p) {
            StandingLesson L;
            if (!placedThisRun(d, p) || !L.read(g, c, d, p) || L.course < 1 || isSelfStudy(L.course)
                || !week.mayLeave(d, p) || !week.overOnDay(d, L.course))
                continue;
            // Cells where L's teacher has another class's lesson: the two steps' candidates.
            std::vector<std::pair<int, int>> taken;
            RepeatMove move = repeatExchange(week, L, addedGaps, taken);
            if (move.d2 == 0)
                move = repeatCycle(week, L);
            if (move.d2 > 0) {
                exchangeCells(g, c, d, p, move.d2, move.p2);
                week.exchange(d, p, move.d2, move.p2);
                if (move.d3 > 0) {
                    exchangeCells(g, c, d, p, move.d3, move.p3);
                    week.exchange(d, p, move.d3, move.p3);
                }
                ++moved;
                continue;
            }
            for (const auto& [d2, p2] : taken) {
                int delta = 0;
                const int fall = week.fall(d, p, d2, p2, 0, 0);
                if (repeatTwoSteps(week, L, d2, p2, addedGaps, false, delta) && move.better(fall, delta))
                    move = { d2, p2, 0, 0, fall, delta };
            }
            int delta = 0;
            if (move.d2 > 0 && repeatTwoSteps(week, L, move.d2, move.p2, addedGaps, true, delta)) {
                week.exchange(d, p, move.d2, move.p2);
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
    // The class's repeats, a run its rules ask for counted as one: an exchange never raises them.
    RepeatWeek week(g, c);
    const auto raisesRepeats
        = [&](int d1, int p1, int d2, int p2) { return week.fall(d1, p1, d2, p2, 0, 0) < 0; };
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
                    if (raisesRepeats(d, p, d2, p2))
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
                    week.exchange(d, p, d2, p2);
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
