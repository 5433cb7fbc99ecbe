// The day on which a lesson or block of a course is tried first: spacing from the previous lesson,
// freest days, fixed days of some subjects, the teacher's doubles and the spread of a course over the week.
#include "schedule/RulePredicates.h"
#include "schedule/Scheduler.h"

#include "core/Model.h"
#include "schedule/CellFields.h"

#include <vector>

namespace schedule {

using namespace Module1;

int Scheduler::Jskkzd(int a, int b, int periods)
{
    std::vector<int> counts;
    int best = -1;
    for (int d = a; d <= b; ++d) {
        int n = 0;
        for (int p = 1; p <= periods; ++p) {
            const QString& cell = classCell(d, p);
            n += cell.isEmpty() || (courseAt(d, p) == 0 && cell.size() >= 10 && cell.at(9) < u'5') ? 1 : 0;
        }
        counts.push_back(n);
        best = std::max(best, n);
    }
    std::vector<int> days;
    for (int d = a; d <= b; ++d)
        if (counts[std::size_t(d - a)] == best)
            days.push_back(d);
    if (days.empty())
        return 0;
    return days[std::size_t(m_draws.next(0, int(days.size()) - 1))];
}

int Scheduler::Jsykzd(int a, int b, int periods)
{
    int best = 0;
    int day = 0;
    for (int d = a; d <= b; ++d) {
        int n = 0;
        for (int p = 1; p <= periods; ++p)
            n += !classCell(d, p).isEmpty() && courseAt(d, p) != 0 ? 1 : 0;
        if (n > best) {
            best = n;
            day = d;
        }
    }
    return day;
}

int Scheduler::spreadCheck(int day)
{
    const int c = m_s.mCourse;
    const int D = std::max(1, gDaysPerWeek);
    const int cap = (m_st.itemLessons + D - 1) / D;
    const int first = day;
    for (int tries = 0; c >= 1 && tries < D; ++tries) {
        if (HXqxyykjs(m_st.grade, m_st.cls, day, c).size() / 2 + m_st.blockLength <= cap)
            return day;
        day = wrapDay(day + 1);
    }
    return c >= 1 ? first : day;
}

int Scheduler::chooseDay(Mode mode)
{
    const int Nj = m_st.grade, Bj = m_st.cls;
    const int c = m_s.mCourse, t = m_s.mCourseTeacher;
    const int L = m_s.mLessonsLeft[c];
    const int D = gDaysPerWeek, F = gFirstWeekday, La = gLastWeekday, P = gPeriodsPerDay;
    const int M = gMorningPeriods, A = gAfternoonPeriods, E = gEveningPeriods;
    const bool apartMakeUp = gMakeUpSeparate == 1 && m_s.mSchedulingPhase == 2 && gRegularLastWeekday < La;
    int day = m_st.currentDay;

    if (mode != Mode::Block) {
        int max = 1;
        for (int d = F; d <= La; ++d) {
            int n = 0;
            for (int p = 1; p <= M; ++p) {
                // A lesson, or a block code 5 to 9 (numeric value above 4).
                const QString& cell = teacherCell(t, d, p);
                n += teacherHasLesson(cell) || (cell.size() == 1 && cell.at(0) > u'4' && cell.at(0) <= u'9')
                    ? 1
                    : 0;
            }
            if (n > max) {
                max = n;
                m_st.busiestMorningDay = d;
            }
        }
        if (m_s.mPlacedCount >= 1) {
            if (apartMakeUp) {
                day = wrapDay(HDtbbmkjszsxq(Nj, Bj, c));
            } else if (isMain(c) && !isFinalGrade() && m_st.lastBlockDay == 3) {
                const int d1 = wrapDay(m_st.currentDay + 1), d2 = wrapDay(m_st.currentDay + 2);
                day = HDtbbkkjs(Nj, Bj, d1) > HDtbbkkjs(Nj, Bj, d2) ? d1 : d2;
            } else {
                day = wrapDay(m_st.currentDay + m_s.mSpacing);
            }
        } else if (apartMakeUp) {
            day = gRegularLastWeekday + 1;
        } else if (L == 1) {
            day = Jskkzd(F, La, P);
            if (day < F || day > La)
                day = m_draws.next(F, La);
        } else if (L == 2) {
            int best = 0;
            day = 0;
            for (int d = F; d <= La; ++d) {
                if (D == 5 && d == 3)
                    continue;
                int n = 0;
                for (int p = 1; p <= P; ++p)
                    n += classCell(d, p).isEmpty() || courseAt(d, p) == 0 ? 1 : 0;
                if (n > best) {
                    best = n;
                    day = d;
                }
            }
            if (day == 0)
                day = m_draws.next(F, La);
        } else if (L == 3) {
            if (D == 5) {
                // The first day of the week, also when the week does not begin on day 1.
                day = F;
            } else if (D == 6) {
                day = Jskkzd(F, La, P);
                if (day < F || day > La)
                    day = m_draws.next(F, La);
                auto notFull = [&](int d) {
                    d = ((d - 1) % 6 + 6) % 6 + 1;
                    return m_s.mDayFilledCount[std::size_t(d)] < P;
                };
                for (int k = 0, d = day; k < D; ++k, d = wrapDay(d + 1))
                    if (notFull(d) && notFull(d - 2) && notFull(d - 4)) {
                        day = d;
                        break;
                    }
            } else {
                day = m_draws.next(F, La);
            }
        } else if (L == 4) {
            if (D == 5) {
                m_st.avoided1 = Jsykzd(F, La, P);
                if (m_st.avoided1 == 0)
                    m_st.avoided1 = m_draws.next(F, La);
                day = Jskkzd(F, La, P);
                if (day < F || day > La)
                    day = m_draws.next(F, La);
            } else if (D == 6) {
                m_st.avoided1 = Jsykzd(1, 3, P);
                if (m_st.avoided1 == 0)
                    m_st.avoided1 = m_draws.next(1, 3);
                m_st.avoided2 = wrapDay(m_st.avoided1 + 3);
                // Redrawn while it hits an avoided day; four of the six days are always open.
                day = m_draws.next(F, La);
                for (int k = 0; k < 64 && (day == m_st.avoided1 || day == m_st.avoided2); ++k)
                    day = m_draws.next(F, La);
                for (int d = F; d <= La && (day == m_st.avoided1 || day == m_st.avoided2); ++d)
                    day = d;
            } else {
                day = m_draws.next(F, La);
            }
        } else {
            if (hasRule(c, 1) && m_st.busiestMorningDay >= 1) {
                day = m_st.busiestMorningDay;
            } else if (D == 6) {
                day = Jskkzd(F, La, P);
                if (day < F || day > La)
                    day = m_draws.next(F, La);
            } else {
                day = m_draws.next(F, La);
            }
        }
        m_st.currentDay = day;
        m_st.startDay = day;
        return day;
    }

    // Blocks.
    const int B = m_st.blockLength;
    bool spread = true;
    if (m_s.mSchedulingPhase == 2) {
        std::vector<int> days;
        int smallest = P;
        for (int d = F; d <= La; ++d) {
            if (HDtbbkkjs(Nj, Bj, d) <= 0)
                continue;
            const int k = HDtbbmkjs(Nj, Bj, d, c);
            if (k < smallest) {
                smallest = k;
                days = { d };
            } else if (k == smallest && d >= 2) {
                days.push_back(d);
            }
        }
        day = days.size() >= 2 ? days[std::size_t(m_draws.next(1, int(days.size())) - 1)]
            : days.size() == 1 ? days[0]
                               : 1;
        spread = false;
    } else if (D == 1) {
        day = F;
        spread = false;
    } else if (m_s.mPlacedCount >= 1) {
        day = wrapDay(m_st.currentDay + m_s.mSpacing + (m_st.weekly > D && gSchoolType >= 2 ? D / 2 - 1 : 0));
    } else {
        bool settled = false;
        bool inList4 = false;
        const int members = gTeacherRuleCounts[4];
        for (int i = 1; i <= members && !inList4; ++i)
            inList4 = gTeacherRuleMembers.inBounds({ 4, i }) && gTeacherRuleMembers(4, i) == t;
        if (t >= 1 && (inList4 || (members >= 1 && members == gTeacherCount))) {
            for (int d = F; d <= La && !settled; ++d) {
                for (int p = 1; p <= P - 1; ++p) {
                    const QString& cell = teacherCell(t, d, p);
                    if (cell.size() >= 10 && cells::field(cell, 0, 3) == c
                        && teacherCell(t, d, p + 1) == cell) {
                        if (HDtrbykjs(d, t) + B <= gTeacherDailyLessonLimit) {
                            day = d;
                            settled = true;
                        }
                        break;
                    }
                }
            }
        }
        if (!settled && !inList4 && gSchoolType >= 2) {
            int fixed = 0;
            if (courseNameStarts(c, QStringLiteral("语文")))
                fixed = wrapDay(F + 2);
            else if (courseNameStarts(c, QStringLiteral("数学")))
                fixed = wrapDay(F + 3);
            else if (courseNameStarts(c, QStringLiteral("英语")))
                fixed = La;
            if (fixed > 0 && HXqxyykjs(Nj, Bj, fixed, c).isEmpty()) {
                day = fixed;
                settled = true;
            }
        }
        if (settled) {
            spread = false;
        } else {
            bool found = false;
            if (E >= 1) {
                const int e1 = M + A + 1;
                for (int d = F; d <= La && !found; ++d) {
                    auto held = [&](int p) { return p <= P && !classCell(d, p).isEmpty(); };
                    if (((E == 2 || E == 3) && held(e1) && held(e1 + 1))
                        || ((E == 3 || E == 4) && held(e1 + 1) && held(e1 + 2))) {
                        day = d;
                        found = true;
                    }
                }
            }
            if (!found) {
                int best = 0;
                for (int d = F; d <= La; ++d) {
                    const int n = HDtbbkkjs(Nj, Bj, d);
                    if (n > best) {
                        best = n;
                        day = d;
                    }
                }
            }
        }
    }
    if (day < F || day > La)
        day = wrapDay(day < 1 ? F : day);
    if (spread)
        day = spreadCheck(day);
    m_st.currentDay = day;
    m_st.startDay = day;
    return day;
}

} // namespace schedule
