// The day on which a lesson or block of a course is tried first: spacing from the previous lesson,
// freest days, fixed days of some subjects, the teacher's doubles and the spread of a course over the week.
#include "schedule/RulePredicates.h"
#include "schedule/Scheduler.h"

#include "core/Model.h"
#include "schedule/CellFields.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

namespace schedule {

using namespace Module1;

// Returns a day from a to b with the most free cells, drawing among ties so that equal days share
// the load. The result is 0 only for an empty range, which freestDay relies on to fall back to a
// draw.
int Scheduler::Jskkzd(int a, int b, int periods)
{
    // The free cells of each day and the freest days, on the stack for a week of up to 16 days.
    const std::size_t span = b >= a ? std::size_t(b - a + 1) : 0;
    std::array<int, 16> countsHere {}, daysHere {};
    std::vector<int> countsElsewhere, daysElsewhere;
    if (span > countsHere.size()) {
        countsElsewhere.resize(span);
        daysElsewhere.resize(span);
    }
    int* const counts = span > countsHere.size() ? countsElsewhere.data() : countsHere.data();
    int* const days = span > daysHere.size() ? daysElsewhere.data() : daysHere.data();
    const cells::FieldDigits noCourse(0);
    // Starting below zero lets a range with no free cell at all still tie at 0 and yield a day.
    int best = -1;
    for (int d = a; d <= b; ++d) {
        int n = 0;
        const QString* day = classDay(d, periods);
        for (int p = 1; p <= periods; ++p) {
            const QString& cell = classCellOf(day, d, p);
            // A cell of course 0 is free only if it is long enough to hold a tenth character and
            // that character is below "5"; the size test must come before at(9).
            n += cell.isEmpty() || (classCourseIs(cell, noCourse) && cell.size() >= 10 && cell.at(9) < u'5')
                ? 1
                : 0;
        }
        counts[d - a] = n;
        best = std::max(best, n);
    }
    int found = 0;
    for (int d = a; d <= b; ++d)
        if (counts[d - a] == best)
            days[found++] = d;
    if (found == 0)
        return 0;
    return days[m_draws.next(0, found - 1)];
}

// The counterpart of Jskkzd for lessons: the day with the most cells of a real course. Ties go to
// the earliest day without a draw, and 0 means that no day holds a lesson, so callers must supply
// a day themselves.
int Scheduler::Jsykzd(int a, int b, int periods)
{
    int best = 0;
    int day = 0;
    for (int d = a; d <= b; ++d) {
        int n = 0;
        const QString* cellsOfDay = classDay(d, periods);
        for (int p = 1; p <= periods; ++p) {
            const QString& cell = classCellOf(cellsOfDay, d, p);
            n += !cell.isEmpty() && cells::classCourse(cell) != 0 ? 1 : 0;
        }
        if (n > best) {
            best = n;
            day = d;
        }
    }
    return day;
}

// Moves a proposed day forward until the block fits under the course's daily share. At most one
// round of the week is tried; if no day fits, the proposal stands, so the caller gets a day in
// either case.
int Scheduler::spreadCheck(int day)
{
    const int c = m_s.mCourse;
    const int D = std::max(1, gDaysPerWeek);
    // Rounds up: 6 lessons over 5 days give (6 + 4) / 5 = 2 a day. With 4 lessons the cap is 1, so
    // a block of two fits nowhere and the first proposal is returned.
    const int cap = (m_st.itemLessons + D - 1) / D;
    const int first = day;
    for (int tries = 0; c >= 1 && tries < D; ++tries) {
        // The result takes two characters per lesson, hence the halving.
        if (HXqxyykjs(m_st.grade, m_st.cls, day, c).size() / 2 + m_st.blockLength <= cap)
            return day;
        day = wrapDay(day + 1);
    }
    return c >= 1 ? first : day;
}

// Records the day for firstLessonDay, so it has to run before that method. When no morning reaches
// the threshold, the day recorded earlier is left as it was.
void Scheduler::noteBusiestMorningDay()
{
    const int t = m_s.mCourseTeacher;
    const int M = gMorningPeriods, last = gLastWeekday;
    // A lesson, or a block code 5 to 9 (numeric value above 4).
    const auto counts = [](const QString& cell) {
        return cell.size() >= 2 ? teacherHasLesson(cell)
                                : cell.size() == 1 && cell.at(0) > u'4' && cell.at(0) <= u'9';
    };
    // The teacher's morning cells of a day are located once when they all lie in the located range.
    const bool periodsLocated
        = M >= 1 && Located::within(M, m_teacherWeeks.periodLo, m_teacherWeeks.periodHi);
    const std::ptrdiff_t stride = m_teacherWeeks.periodStride;
    const QString* week
        = periodsLocated ? m_teacherWeeks.findDays(gFirstWeekday, last, 1, t < 0 ? 0 : t) : nullptr;
    // Starting at 1 means a day needs at least two counted mornings periods to be recorded; on
    // equal counts the earlier day stays.
    int max = 1;
    for (int d = gFirstWeekday; d <= last; ++d) {
        int n = 0;
        const QString* first
            = week ? week + std::ptrdiff_t(d - gFirstWeekday) * m_teacherWeeks.dayStride : nullptr;
        if (first) {
            // Here p counts from 0 because the located pointer already stands on period 1; the
            // fallback below asks for the same cells one by one.
            for (int p = 0; p < M; ++p)
                n += counts(first[p * stride]) ? 1 : 0;
        } else {
            for (int p = 1; p <= M; ++p)
                n += counts(teacherCell(t, d, p)) ? 1 : 0;
        }
        if (n > max) {
            max = n;
            m_st.busiestMorningDay = d;
        }
    }
}

// Used once a lesson of the course is placed; it measures from m_st.currentDay, which chooseDay
// left at the day of its previous choice.
RuleVerdict Scheduler::nextLessonDay()
{
    const int Nj = m_st.grade, Bj = m_st.cls, c = m_s.mCourse;
    const bool apartMakeUp
        = gMakeUpSeparate == 1 && m_s.mSchedulingPhase == 2 && gRegularLastWeekday < gLastWeekday;
    if (apartMakeUp)
        return { wrapDay(HDtbbmkjszsxq(Nj, Bj, c)), "a make-up lesson on the day with fewest of the course" };
    if (isMain(c) && !isFinalGrade() && m_st.lastBlockDay == 3) {
        const int d1 = wrapDay(m_st.currentDay + 1), d2 = wrapDay(m_st.currentDay + 2);
        // Equal counts go to the later day, leaving a day between the lessons.
        return { HDtbbkkjs(Nj, Bj, d1) > HDtbbkkjs(Nj, Bj, d2) ? d1 : d2, "the freer of the next two days" };
    }
    return { wrapDay(m_st.currentDay + m_s.mSpacing), "the spacing from the previous lesson" };
}

RuleVerdict Scheduler::freestDay(const char* rule)
{
    const int F = gFirstWeekday, La = gLastWeekday;
    int day = Jskkzd(F, La, gPeriodsPerDay);
    if (day < F || day > La)
        day = m_draws.next(F, La);
    return { day, rule };
}

// Chooses by the number of lessons left, since few lessons need a good start while many will cover
// the week anyway. Besides returning a day, the four-lesson cases write the avoided days into
// m_st.
RuleVerdict Scheduler::firstLessonDay()
{
    const int c = m_s.mCourse;
    const int L = m_s.mLessonsLeft[c];
    const int D = gDaysPerWeek, F = gFirstWeekday, La = gLastWeekday, P = gPeriodsPerDay;
    if (gMakeUpSeparate == 1 && m_s.mSchedulingPhase == 2 && gRegularLastWeekday < La)
        return { gRegularLastWeekday + 1, "make-up lessons start after the regular week" };
    if (L == 1)
        return freestDay("one lesson goes to the freest day");
    if (L == 2) {
        int best = 0, day = 0;
        for (int d = F; d <= La; ++d) {
            // Starting on day 3 of five would leave at most two days on either side for the second
            // lesson.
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
            return { m_draws.next(F, La), "two lessons and no free day: a draw" };
        return { day, "two lessons start on the freest day but the middle one" };
    }
    if (L == 3) {
        if (D == 5) // the first day of the week, also when the week does not begin on day 1
            return { F, "three lessons of a five-day week start on its first day" };
        if (D != 6)
            return { m_draws.next(F, La), "three lessons: a draw" };
        int day = freestDay("").value;
        // Wraps within six days, adding 6 because the remainder of a negative number is negative
        // in C++: from day 1, d - 2 = -1 becomes 5 and d - 4 = -3 becomes 3, so days 1, 3 and 5
        // are tested.
        auto notFull = [&](int d) {
            d = ((d - 1) % 6 + 6) % 6 + 1;
            return m_s.mDayFilledCount[std::size_t(d)] < P;
        };
        // The search begins at the freest day and takes the first start whose three alternate days
        // all have room.
        for (int k = 0, d = day; k < D; ++k, d = wrapDay(d + 1))
            if (notFull(d) && notFull(d - 2) && notFull(d - 4))
                return { d, "three lessons of a six-day week on every other day" };
        return { day, "three lessons of a six-day week on the freest day" };
    }
    if (L == 4) {
        if (D == 5) {
            m_st.avoided1 = Jsykzd(F, La, P);
            // A week without lessons has no fullest day, so one is drawn.
            if (m_st.avoided1 == 0)
                m_st.avoided1 = m_draws.next(F, La);
            return freestDay("four lessons avoid the fullest day");
        }
        if (D != 6)
            return { m_draws.next(F, La), "four lessons: a draw" };
        // Only the first half is searched because the second avoided day lies three days on:
        // fullest day 2 avoids 2 and 5.
        m_st.avoided1 = Jsykzd(1, 3, P);
        if (m_st.avoided1 == 0)
            m_st.avoided1 = m_draws.next(1, 3);
        m_st.avoided2 = wrapDay(m_st.avoided1 + 3);
        // Redrawn while it hits an avoided day; four of the six days are always open.
        int day = m_draws.next(F, La);
        // The redraws are capped so that an unlucky sequence cannot hang the scheduler; the scan
        // below then settles it. With 1 and 4 avoided and day 1 drawn, it stops at 2.
        for (int k = 0; k < 64 && (day == m_st.avoided1 || day == m_st.avoided2); ++k)
            day = m_draws.next(F, La);
        for (int d = F; d <= La && (day == m_st.avoided1 || day == m_st.avoided2); ++d)
            day = d;
        return { day, "four lessons of a six-day week avoid two days" };
    }
    // A value below 1 means no busy morning has been recorded, and the course falls through to the
    // general cases.
    if (hasRule(c, 1) && m_st.busiestMorningDay >= 1)
        return { m_st.busiestMorningDay, "a morning course on the teacher's busiest morning" };
    if (D == 6)
        return freestDay("many lessons of a six-day week start on the freest day");
    return { m_draws.next(F, La), "many lessons: a draw" };
}

// Finds a day where the teacher already has two adjacent cells with identical text for this course
// and where the block keeps within the daily limit. Returns 0 if there is none, which
// firstBlockDay takes as undecided.
RuleVerdict Scheduler::teacherDoubleDay()
{
    const int c = m_s.mCourse, t = m_s.mCourseTeacher, P = gPeriodsPerDay;
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d) {
        // Stops one short of the last period because each step also reads p + 1.
        for (int p = 1; p <= P - 1; ++p) {
            const QString& cell = teacherCell(t, d, p);
            if (cell.size() >= 10 && cells::field(cell, 0, 3) == c && teacherCell(t, d, p + 1) == cell) {
                // The limit is inclusive: 4 lessons and a block of 2 pass a limit of 6. Once a
                // double is found on a full day, further doubles there cannot help, so the search
                // moves to the next day.
                if (teacherLessonsOn(d, t) + m_st.blockLength <= gTeacherDailyLessonLimit)
                    return { d, "next to the teacher's double of the course" };
                break;
            }
        }
    }
    return { 0, "no double of the teacher has room for the block" };
}

// Gives three subjects, recognised by how the course name begins, a day of their own: with a week
// starting on day 1, days 3 and 4 and the last weekday. The day counts only while the class has
// none of the course on it; otherwise 0 leaves the choice open.
RuleVerdict Scheduler::fixedSubjectDay()
{
    const int c = m_s.mCourse, F = gFirstWeekday;
    int fixed = 0;
    if (courseNameStarts(c, QStringLiteral("语文")))
        fixed = wrapDay(F + 2);
    else if (courseNameStarts(c, QStringLiteral("数学")))
        fixed = wrapDay(F + 3);
    else if (courseNameStarts(c, QStringLiteral("英语")))
        fixed = gLastWeekday;
    if (fixed > 0 && HXqxyykjs(m_st.grade, m_st.cls, fixed, c).isEmpty())
        return { fixed, "the subject's own day" };
    return { 0, "no own day of the subject is free of it" };
}

// Tries the teacher's doubles first, then the subject's own day; 0 hands the choice to
// freeBlockDay. A teacher found in list 4 never gets the subject's day, even when no double has
// room.
RuleVerdict Scheduler::firstBlockDay()
{
    const int t = m_s.mCourseTeacher;
    bool inList4 = false;
    const int members = gTeacherRuleCounts[4];
    for (int i = 1; i <= members && !inList4; ++i)
        inList4 = gTeacherRuleMembers.inBounds({ 4, i }) && gTeacherRuleMembers(4, i) == t;
    // A list as long as the teacher count is taken to cover everyone, so membership need not be
    // found.
    if (t >= 1 && (inList4 || (members >= 1 && members == gTeacherCount))) {
        const RuleVerdict v = teacherDoubleDay();
        if (v.value > 0)
            return v;
    }
    if (!inList4 && gSchoolType >= 2) {
        const RuleVerdict v = fixedSubjectDay();
        if (v.value > 0)
            return v;
    }
    return { 0, "no day is settled for the first block" };
}

// Prefers the first day whose evening already holds two adjacent cells, and otherwise the day with
// the highest free count. If every count is 0, the current day is kept.
RuleVerdict Scheduler::freeBlockDay()
{
    const int Nj = m_st.grade, Bj = m_st.cls;
    const int M = gMorningPeriods, A = gAfternoonPeriods, E = gEveningPeriods, P = gPeriodsPerDay;
    if (E >= 1) {
        // The first evening period: 4 morning and 3 afternoon periods give 8. With three evening
        // periods, either 8 and 9 or 9 and 10 must be held.
        const int e1 = M + A + 1;
        for (int d = gFirstWeekday; d <= gLastWeekday; ++d) {
            auto held = [&](int p) { return p <= P && !classCell(d, p).isEmpty(); };
            if (((E == 2 || E == 3) && held(e1) && held(e1 + 1))
                || ((E == 3 || E == 4) && held(e1 + 1) && held(e1 + 2)))
                return { d, "a day whose evening is held" };
        }
    }
    int best = 0, day = m_st.currentDay;
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d) {
        const int n = HDtbbkkjs(Nj, Bj, d);
        if (n > best) {
            best = n;
            day = d;
        }
    }
    return { day, "the day with most free cells" };
}

// Decides in order of precedence: make-up phase, one-day week, spacing from an earlier block,
// settled first day, free day. Only the spacing and the free day pass through spreadCheck; a
// settled day is kept even if it exceeds the daily share.
RuleVerdict Scheduler::blockDay()
{
    const int Nj = m_st.grade, Bj = m_st.cls, c = m_s.mCourse;
    const int D = gDaysPerWeek, F = gFirstWeekday, La = gLastWeekday, P = gPeriodsPerDay;
    auto inWeek = [&](RuleVerdict v) {
        if (v.value < F || v.value > La)
            v.value = wrapDay(v.value < 1 ? F : v.value);
        return v;
    };
    // The spacing and the freest day are kept only while the course stays spread over the week.
    auto spread = [&](RuleVerdict v) {
        v = inWeek(v);
        v.value = spreadCheck(v.value);
        return v;
    };
    if (m_s.mSchedulingPhase == 2) {
        std::vector<int> days;
        int smallest = P;
        for (int d = F; d <= La; ++d) {
            if (HDtbbkkjs(Nj, Bj, d) <= 0)
                continue;
            const int k = courseLessonsOn(d, c);
            // A smaller count restarts the list and an equal one extends it: counts 2, 1, 1, 0, 0
            // leave days 4 and 5, between which a draw decides.
            if (k < smallest) {
                smallest = k;
                days = { d };
            } else if (k == smallest && d >= 2) {
                days.push_back(d);
            }
        }
        // With no candidate the result is day 1, which inWeek moves into the week if it starts
        // later.
        const int day = days.size() >= 2 ? days[std::size_t(m_draws.next(1, int(days.size())) - 1)]
            : days.size() == 1           ? days[0]
                                         : 1;
        return inWeek({ day, "a make-up block on a day with fewest of the course" });
    }
    if (D == 1)
        return inWeek({ F, "the week has one day" });
    // A course with more weekly lessons than days gets a wider step: in a five-day week 5 / 2 - 1
    // = 1 extra, so day 1 with spacing 2 leads to day 4.
    if (m_s.mPlacedCount >= 1)
        return spread(
            { wrapDay(m_st.currentDay + m_s.mSpacing + (m_st.weekly > D && gSchoolType >= 2 ? D / 2 - 1 : 0)),
                "the spacing from the previous block" });
    const RuleVerdict settled = firstBlockDay();
    if (settled.value > 0)
        return inWeek(settled);
    return spread(freeBlockDay());
}

// The entry point for both modes; only the day of the verdict is used here, not its rule text.
int Scheduler::chooseDay(Mode mode)
{
    int day = 0;
    if (mode == Mode::Block) {
        day = blockDay().value;
    } else {
        // Must precede firstLessonDay, which reads the day recorded here.
        if (m_st.morningCourseAhead)
            noteBusiestMorningDay();
        day = (m_s.mPlacedCount >= 1 ? nextLessonDay() : firstLessonDay()).value;
    }
    // Written only after the choice, because the rules above still need the previous day in
    // currentDay.
    m_st.currentDay = day;
    m_st.startDay = day;
    return day;
}

} // namespace schedule
