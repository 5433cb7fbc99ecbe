// Spacing of a course's lessons over the week and the placement mode (single lesson or block) of each pass.
#include "schedule/RulePredicates.h"
#include "schedule/Scheduler.h"

#include "core/Model.h"
#include "schedule/CellFields.h"

#include <algorithm>
#include <cstddef>

namespace schedule {

using namespace Module1;

int Scheduler::computeSpacing()
{
    const int c = m_s.mCourse;
    const int W = m_st.weekly;
    const int D = gDaysPerWeek;
    int basis = W;
    if (gMakeUpSeparate == 1 && gRegularLastWeekday < m_s.mWholeWeekLastWeekday && m_s.mSchedulingPhase == 1)
        basis = W - m_st.makeUp;
    // No lessons (or inconsistent counts) leave nothing to divide by: the spacing is then one day.
    const int x = basis > 0 ? m_st.freeDays / basis : 0;
    int s = x;
    if (W > 0 && basis > 0 && double(m_st.freeDays) / W != x)
        s = m_draws.next(x, x + 1);
    if (s == 0)
        s = 1;
    const bool topGrade = m_st.grade == gHighestClassGrade;
    if (hasRule(c, 4) || (hasRule(c, 3) && topGrade)) {
        s *= hasRule(c, 4) ? HLxkcNz(c, 4) : HLxkcNz(c, 3);
        if (W == 6 && m_st.freeDays == 5)
            s = 2;
        if (s > D - 1)
            s = D - 1;
    }
    return s;
}

Mode Scheduler::decideMode()
{
    const int c = m_s.mCourse;
    const int t = m_s.mCourseTeacher;
    const int L = m_s.mLessonsLeft[c];
    const int D = gDaysPerWeek;
    Mode mode = Mode::Single;
    if (m_s.mSchedulingPhase == 2) {
        mode = gMakeUpConsecutive == 0 || L < 2 ? Mode::Single : Mode::Block;
    } else if (L == 1 || (m_st.weekly < 2 * D && (c == 0 || isSelfStudy(c)))) {
        mode = Mode::Single;
    } else {
        m_st.availableDays = 0;
        const int M = gMorningPeriods, A = gAfternoonPeriods;
        // The class's and the teacher's cells of a day, read through their located first periods.
        const int P = gPeriodsPerDay;
        const cells::FieldDigits course(c);
        const bool periodsLocated = Located::within(1, m_classWeek.periodLo, m_classWeek.periodHi)
            && Located::within(P, m_classWeek.periodLo, m_classWeek.periodHi)
            && Located::within(1, m_teacherWeeks.periodLo, m_teacherWeeks.periodHi)
            && Located::within(P, m_teacherWeeks.periodLo, m_teacherWeeks.periodHi);
        const int F = gFirstWeekday, La = gLastWeekday;
        const QString* ownWeek = periodsLocated ? m_classWeek.findDays(F, La, 1) : nullptr;
        const QString* taughtWeek = ownWeek ? m_teacherWeeks.findDays(F, La, 1, t < 0 ? 0 : t) : nullptr;
        // A day counts when the class, the teacher and the room have a free period together and the class
        // holds no lesson of the course in the morning and afternoon. The cells come from classAt and
        // teacherAt: through the located day without a test per cell where both are located.
        const int room = m_s.mCourseRoom;
        const auto dayCounts = [&](int d, const auto& classAt, const auto& teacherAt) {
            int p = 1;
            while (p <= P && !(classAt(p).isEmpty() && teacherAt(p).isEmpty() && HJshik(d, p, room) == 0))
                ++p;
            if (p > P)
                return false;
            for (int q = 1; q <= std::min(M + A, P); ++q) {
                const QString& cell = classAt(q);
                if (!cell.isEmpty() && classCourseIs(cell, course))
                    return false;
            }
            return true;
        };
        const std::ptrdiff_t classStride = m_classWeek.periodStride,
                             teacherStride = m_teacherWeeks.periodStride;
        for (int d = F; d <= La; ++d) {
            // The day's first cells (the class's located, the teacher's only when the class's are too).
            const QString* own = ownWeek ? ownWeek + std::ptrdiff_t(d - F) * m_classWeek.dayStride : nullptr;
            const QString* taught
                = taughtWeek ? taughtWeek + std::ptrdiff_t(d - F) * m_teacherWeeks.dayStride : nullptr;
            bool counts = false;
            if (own && taught) {
                counts = dayCounts(
                    d, [&](int p) -> const QString& { return own[(p - 1) * classStride]; },
                    [&](int p) -> const QString& { return taught[(p - 1) * teacherStride]; });
            } else {
                counts = dayCounts(
                    d,
                    [&](int p) -> const QString& {
                        return own ? own[(p - 1) * classStride] : classCell(d, p);
                    },
                    [&](int p) -> const QString& {
                        return taught ? taught[(p - 1) * teacherStride] : teacherCell(t, d, p);
                    });
            }
            m_st.availableDays += counts ? 1 : 0;
        }
        const bool blockRule = hasRule(c, 4) || (hasRule(c, 3) && m_st.grade == gHighestClassGrade);
        const int pairDigit = HLxkcNz(c, 8) > 9 ? 0 : HLxkcNz(c, 8);
        if (blockRule && L >= m_st.blockLength)
            mode = Mode::Block;
        else if (courseNameIs(c, u"语文") && gChineseDoubleLesson == 1 && m_s.mCourseBlocksPlaced == 0)
            mode = Mode::Block;
        else if (hasRule(c, 2) && L >= m_st.blockLength)
            mode = m_s.mCourseBlocksPlaced == 0 ? Mode::Block : Mode::SingleAfterBlock;
        else if (m_st.grade > gNoConsecutiveGrade
            && L - pairDigit > m_st.availableDays - (hasRule(c, 8) ? 1 : 0))
            mode = Mode::Block;
    }
    if (mode == Mode::Block) {
        if (hasRule(c, 4))
            m_st.blockLength = HLxkcNz(c, 4);
        else if (hasRule(c, 3) && m_st.grade == gHighestClassGrade)
            m_st.blockLength = HLxkcNz(c, 3);
        else
            m_st.blockLength = 2;
        if (L < m_st.blockLength)
            m_st.blockLength = L;
    }
    m_st.mode = mode;
    return mode;
}

} // namespace schedule
