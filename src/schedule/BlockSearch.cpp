// A block of consecutive lessons on a day: where its search starts, the tests of one start and the
// stepping from one start to the next, and the write of an accepted block.
#include "schedule/RulePredicates.h"
#include "schedule/Scheduler.h"

#include "core/Model.h"

namespace schedule {

using namespace Module1;

// Picks the start to try first: by phase, rules and the teacher's load for a course's first block,
// and by the previous block's position after that. It can change the caller's day as well as
// m_st.blockLength.
int Scheduler::blockStart(int& day)
{
    const int c = m_s.mCourse, t = m_s.mCourseTeacher;
    const int M = gMorningPeriods, A = gAfternoonPeriods, E = gEveningPeriods, P = gPeriodsPerDay;
    const int D = gDaysPerWeek;
    // A reference, so the assignment of 2 further down reaches m_st.blockLength, which blockSearch
    // reads for its tests and its write.
    int& L = m_st.blockLength;
    int s = 1;
    if (m_s.mPlacedCount == 0) {
        if (m_s.mSchedulingPhase == 2 && E >= 1) {
            if (E <= 2)
                s = M + A + 1;
            else if (E == 3)
                s = M + A + m_draws.next(1, 2);
            else
                s = m_draws.next(1, 2) == 1 ? M + A + 1 : M + A + 3;
        } else {
            int morning = 0, afternoon = 0;
            for (int q = 1; q <= M; ++q)
                morning += teacherTeaches(t, day, q) ? 1 : 0;
            for (int q = M + 1; q <= M + A && q <= P; ++q)
                afternoon += teacherTeaches(t, day, q) ? 1 : 0;
            m_st.teacherMorningCount = morning;
            m_st.teacherAfternoonCount = afternoon;
            if (isMain(c) && !isFinalGrade()) {
                // The block either ends with the morning or opens the afternoon: with M = 4 and L
                // = 2 it starts at 3 or 5. Without an afternoon, period 1 takes the place of M +
                // 1.
                s = m_draws.next(1, 2) == 1 ? M - L + 1 : (M >= P ? 1 : M + 1);
            } else if (hasRule(c, 1) || hasRule(c, 4)
                || (hasRule(c, 3) && m_st.grade == gHighestClassGrade)) {
                s = 1;
            } else if (morning == 0 && afternoon == 0) {
                const int r = m_draws.next(1, 3);
                s = r == 1 || M == P ? 1 : r == 2 ? M - L + 1 : M + 1;
            } else {
                // A half of the day that has no periods counts as busy, so the branches below
                // never choose a start in it.
                const bool busyMorning = morning > 0 || M < 1;
                const bool busyAfternoon = afternoon > 0 || M >= P;
                if (busyMorning && busyAfternoon) {
                    // Busy in both halves: a double period at the end of the morning, on another day
                    // whose two cells are free when there is one.
                    s = M - L + 1;
                    L = 2;
                    // The loop runs on after a match, so a later free day replaces an earlier one.
                    // With no match, day keeps the caller's value.
                    for (int d = gFirstWeekday; d <= gLastWeekday; ++d) {
                        if (s >= 1 && s + 1 <= P && classCell(d, s).isEmpty() && classCell(d, s + 1).isEmpty()
                            && d != m_s.mBlockMarkerDay) {
                            day = d;
                            m_s.mBlockMarkerDay = d;
                        }
                    }
                } else if (busyMorning) {
                    s = M + 1;
                } else {
                    s = m_st.grade <= primaryLastGrade() ? 2 : M - L + 1;
                }
            }
        }
    } else {
        // After writeBlock, currentPeriod is the last period of the block just written, while
        // referencePeriod is the start this method last returned.
        const int r0 = m_st.referencePeriod, p = m_st.currentPeriod;
        if (hasRule(c, 1) && D >= m_s.mLessonsLeft[c]) {
            bool period1 = false;
            for (int d = gFirstWeekday; d <= gLastWeekday && !period1; ++d)
                period1 = !classCell(d, 1).isEmpty() && courseAt(d, 1) == c;
            // With M = 4 and L = 2, a block that ended at period 4 is followed by a start at 1,
            // unless the course already has a first period on some weekday; one that ended at 2 is
            // followed by a start at 3.
            if (p == M - L + 2 && !period1)
                s = 1;
            else if (p == M - L && p != M - L + 2)
                s = M - L + 1;
            else
                s = m_draws.next(1, 2) == 1 ? 1 : M - L + 1;
        } else if (isMain(c) && !isFinalGrade() && L < p) {
            // Steps back one block length and wraps to the late starts: with P = 8 and L = 2,
            // reference 5 gives 3, and reference 1 gives -1 + 7 = 6.
            s = r0 - L;
            if (s < 1)
                s += P - L + 1;
        } else {
            s = r0 + L;
            if (s > P - L + 1)
                s = 1;
        }
    }
    m_st.currentPeriod = s;
    m_st.referencePeriod = s;
    return s;
}

// Tests starts on the one day d until a block fits or the attempts run out. True means the block
// has been written; false leaves the timetable as it was.
bool Scheduler::blockSearch(int d, int s)
{
    const int Nj = m_st.grade, Bj = m_st.cls;
    const int c = m_s.mCourse, room = m_s.mCourseRoom;
    const int M = gMorningPeriods, A = gAfternoonPeriods, E = gEveningPeriods, P = gPeriodsPerDay;
    const int D = std::max(1, gDaysPerWeek), W = m_st.weekly;
    const int L = m_st.blockLength;
    if (L < 1)
        return false;
    while (true) {
        const int t = m_s.mCourseTeacher;
        if (s < 1)
            s += P;
        bool ok = true;
        // Weekly lessons divided by days, rounded up: 6 lessons over 5 days allow 2 a day, 5 allow
        // 1. Only lessons already on the day are counted, not the block's own length.
        const int cap = (W + D - 1) / D;
        if (c >= 1 && courseLessonsOn(d, c) >= cap)
            ok = false;
        // A block never spans the end of the morning or of the afternoon.
        if (ok
            && !((M >= L || s > M) && (A + E >= L || s <= M) && s != M && s != M + A && s + L - 1 <= P
                && s >= 1))
            ok = false;
        // Every period of the block must pass; the first failure ends the loop. The joint teacher
        // and the room are tested only when their number is at least 1.
        for (int k = s; ok && k < s + L; ++k) {
            if (!classCell(d, k).isEmpty() || !teacherCell(t, d, k).isEmpty())
                ok = false;
            else if (m_st.jointTeacher >= 1 && !teacherCell(m_st.jointTeacher, d, k).isEmpty())
                ok = false;
            else if (gRoomCount >= 1 && room >= 1 && !gRoomTimetable(1, d, k, room).isEmpty())
                ok = false;
            else if ((hasRule(c, 5) || hasRule(c, 6)) && s <= gRegularLastPeriod
                && H5l6lnfp(m_s, d, k, Nj, c) == 1)
                ok = false;
            else if (maskAt(c, k) != u'1')
                ok = false;
        }
        // With a limit of 6 and a block of 2, a teacher who has 4 lessons that day passes and one
        // who has 5 does not.
        if (ok && t >= 1 && P >= gTeacherDailyLessonLimit
            && teacherLessonsOn(d, t) > gTeacherDailyLessonLimit - L)
            ok = false;
        // Type 7 pairs need the partner course on this day already; type 8 pairs forbid it. A
        // partner numbered 0 counts as absent.
        for (int type = 7; ok && type <= 8; ++type) {
            for (int i = 1; i <= ruleItemCount(type) && ok; ++i) {
                if (!gCourseRulePairs.inBounds({ type, 2, i }))
                    break;
                const int a = gCourseRulePairs(type, 1, i), b = gCourseRulePairs(type, 2, i);
                if (a != c && b != c)
                    continue;
                const bool partnerOnDay = courseLessonsOn(d, a == c ? b : a) > 0 && (a == c ? b : a) != 0;
                if ((type == 7 && !partnerOnDay) || (type == 8 && partnerOnDay))
                    ok = false;
            }
        }
        if (ok) {
            if (d > gLastWeekday)
                d -= D;
            // Has to come before writeBlock, so that the head teacher is the course's teacher
            // while the lessons are placed.
            if (isMeetingCourse(c))
                m_s.mCourseTeacher = gHeadTeacher(Nj, Bj);
            m_st.blockFlag = true;
            writeBlock(d, s, L);
            return true;
        }
        m_st.blockFlag = false;
        // startAttempts is not reset here, so attempts counted before the call shorten the search.
        // Starting from 0 with P = 8, nine starts are tested.
        if (m_st.startAttempts >= P)
            return false;
        if (hasRule(c, 1) && m_s.mPlacedCount == 0 && s <= M) {
            s += L;
            if (s > P)
                s -= P;
            if (s > P - L + 1)
                s -= P;
            // Once set, a main course also steps forward by single periods; stepping back by L
            // would return it to the morning starts just tried.
            m_st.forwardFlag = true;
        } else if (isMain(c) && !isFinalGrade() && !m_st.forwardFlag) {
            // With P = 8 and L = 2 the starts run 7, 5, 3, 1, 6, 4, 2, so the wrap reaches the
            // even starts too.
            s -= L;
            if (s < 1)
                s += P - L + 1;
        } else {
            ++s;
            if (s > P)
                s -= P;
            // True for the first start whose block would run past the day: with P = 8 and L = 2,
            // start 8 becomes 1.
            if (P == s + L - 2)
                s = 1;
        }
        m_st.currentPeriod = s;
        ++m_st.startAttempts;
    }
}

void Scheduler::writeBlock(int day, int s, int length)
{
    const int c = m_s.mCourse;
    for (int k = 0; k < length; ++k)
        place(day, s + k);
    // Counts blocks, not lessons: a double period adds 1.
    ++m_s.mCourseBlocksPlaced;
    // For a course with rule 3 that is not a main course outside the final grade, lastBlockDay
    // keeps its earlier value.
    if (!hasRule(c, 3) || (isMain(c) && !isFinalGrade()))
        m_st.lastBlockDay = day;
    m_st.currentDay = day;
    // The block's last period, not its start: a block of 2 from period 3 leaves 4, which
    // blockStart compares with the end of the morning for the next block.
    m_st.currentPeriod = s + length - 1;
}

} // namespace schedule
