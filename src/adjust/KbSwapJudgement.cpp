#include "adjust/KbSwapJudgement.h"

#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "schedule/ChecksSupport.h"
#include "schedule/RulePredicates.h"
#include "schedule/SwapEngine.h"

namespace adjust {

using namespace schedule;
using namespace Module1;

namespace {

QString teacherText(int teacher)
{
    return NumberZeroPadded(3, teacher) + checks::teacherName(teacher);
}

// The teacher's cell on layer L at (d, p); "" outside the teacher columns.
QString teacherCell(int layer, int d, int p, int teacher)
{
    if (teacher < 1 || teacher > gTeacherCount || !gTeacherTimetable.inBounds({ layer, d, p, teacher }))
        return {};
    return gTeacherTimetable(layer, d, p, teacher);
}

bool inRegularRange(int d, int p)
{
    return d <= gRegularLastWeekday && p <= gRegularLastPeriod;
}

// One of the two periods is the last morning period and the other the period after it.
bool isMorningAfternoonPair(int pA, int pB)
{
    return (pA == gMorningPeriods && pB == gMorningPeriods + 1)
        || (pB == gMorningPeriods && pA == gMorningPeriods + 1);
}

int count(const SwapCandidate& c, int course, int day)
{
    return HDtbbmkjs(c.grade, c.cls, day, course);
}

QString classCell(int layer, int d, int p, int grade, int cls)
{
    return gClassTimetable.inBounds({ layer, d, p, grade, cls }) ? gClassTimetable(layer, d, p, grade, cls)
                                                                 : QString();
}

SwapJudgement betterNot(const QString& reason, bool placeable)
{
    return { BetterNot, reason, placeable };
}

// Test 3: two courses preferably on the same day; the list ends at the first pair the class lacks.
QString sameDayPairReason(const SwapCandidate& c)
{
    const int a = c.chosen.course, b = c.candidate.course;
    const int dA = c.chosen.day, dB = c.candidate.day;
    for (int i = 1; i <= ruleItemCount(7); ++i) {
        const int first = gCourseRulePairs(7, 1, i), second = gCourseRulePairs(7, 2, i);
        if (HBjymkc(c.grade, c.cls, first) == 0 || HBjymkc(c.grade, c.cls, second) == 0)
            break;
        bool hit = false;
        if (a == first || a == second) {
            const int other = a == first ? second : first;
            hit = count(c, a, dA) == 1 || count(c, other, dA) == 1 || count(c, other, dB) == 0;
        }
        if (!hit && (b == first || b == second))
            hit = count(c, b, dB) >= 1;
        if (hit)
            return QStringLiteral("3　　") + courseName(first) + QStringLiteral("和") + courseName(second)
                + QStringLiteral("需要尽量排在同一天，请检查是否符合该要求");
    }
    return {};
}

// Test 4: two courses preferably not on the same day.
QString apartPairReason(const SwapCandidate& c)
{
    const int a = c.chosen.course, b = c.candidate.course;
    for (int i = 1; i <= ruleItemCount(8); ++i) {
        const int first = gCourseRulePairs(8, 1, i), second = gCourseRulePairs(8, 2, i);
        bool hit = false;
        if (a == first || a == second)
            hit = count(c, a == first ? second : first, c.candidate.day) >= 1;
        if (!hit && (b == first || b == second))
            hit = count(c, b == first ? second : first, c.chosen.day) >= 1;
        if (hit)
            return QStringLiteral("3　　") + courseName(first) + QStringLiteral("和") + courseName(second)
                + QStringLiteral("尽量不要在同一天，请检查是否符合该要求");
    }
    return {};
}

// Test 6: a teacher of one lesson is not free at the other lesson's cell.
QString teacherCellReason(const SwapCandidate& c, int jointA, int jointB)
{
    const int L = c.layer;
    const SwapCell& A = c.chosen;
    const SwapCell& B = c.candidate;
    const bool pair = isMorningAfternoonPair(A.period, B.period);
    const bool mustMove = !c.mustMoveList.isEmpty();
    const auto reason = [](int course, const QString& role, int teacher, int d, int p, const QString& cell) {
        return QStringLiteral("3　　") + courseName(course) + role + teacherText(teacher)
            + DayPeriodText(d, p) + HBpyy(cell);
    };
    const QString teacher = QStringLiteral("教师");
    const QString joint = QStringLiteral("的合教教师");
    const QString atB = teacherCell(L, B.day, B.period, A.teacher);
    if (A.teacher >= 1 && !atB.isEmpty() && ((A.teacher != B.teacher && !(atB == u"3" && pair)) || mustMove))
        return reason(A.course, teacher, A.teacher, B.day, B.period, atB);
    const QString atA = teacherCell(L, A.day, A.period, B.teacher);
    if (B.teacher >= 1 && !atA.isEmpty() && ((B.teacher != A.teacher && !(atA == u"3" && pair)) || mustMove))
        return reason(B.course, teacher, B.teacher, A.day, A.period, atA);
    if (const QString cell = teacherCell(L, B.day, B.period, jointA); jointA >= 1 && !cell.isEmpty())
        return reason(A.course, joint, jointA, B.day, B.period, cell);
    if (const QString cell = teacherCell(L, A.day, A.period, jointB); jointB >= 1 && !cell.isEmpty())
        return reason(B.course, joint, jointB, A.day, A.period, cell);
    return {};
}

// The teacher's lessons of the day: those of his timetable, and the lessons forced in where his cell holds
// another lesson (their conflict records), which his timetable does not show.
int lessonsOfDay(const SchedulingSession& s, int day, int teacher)
{
    int n = HDtrbykjs(day, teacher);
    for (const ConflictRecord& r : s.mConflictRecords)
        if (r.day == day
            && ((r.teacher == teacher && !r.displacedTeacherCell.isEmpty())
                || (r.jointTeacher == teacher && !r.displacedJointCell.isEmpty())))
            ++n;
    return n;
}

// Test 8: after the exchange a teacher would teach more lessons on the day his lesson goes to than the daily
// maximum allows (a lesson that stays on its day counts there too: a day already over the maximum stays so).
QString dailyLoadReason(const SchedulingSession& s, const SwapCandidate& c)
{
    const int limit = gTeacherDailyLessonLimit;
    if (limit < 1)
        return {};
    const SwapCell& A = c.chosen;
    const SwapCell& B = c.candidate;
    // The lessons of `teacher` on `day` once his lesson from `from` is there and the other lesson has
    // moved.
    const auto after = [&](int teacher, int from, int day, const SwapCell& other) {
        int n = lessonsOfDay(s, day, teacher);
        if (from != day)
            ++n;
        if (other.teacher == teacher && other.day == day && from != day)
            --n;
        return n;
    };
    const auto check = [&](const SwapCell& moving, const SwapCell& other) -> QString {
        const int teacher = moving.teacher;
        // A parking place is no day of the week.
        if (teacher < 1 || teacher > gTeacherCount || other.day < gFirstWeekday)
            return {};
        const int lessons = after(teacher, moving.day, other.day, other);
        if (lessons <= limit)
            return {};
        return QStringLiteral("3　　") + courseName(moving.course) + QStringLiteral("教师")
            + teacherText(teacher) + checks::dayName(other.day) + QStringLiteral("已有")
            + NumberText(lessons - 1)
            + QStringLiteral("节课，已经大于或等于在“全校排课条件”第4页设定的每天排课节数最大值")
            + NumberText(limit);
    };
    if (QString r = check(A, B); !r.isEmpty())
        return r;
    return check(B, A);
}

// A consecutive-lesson rule of the course that applies to the class: type 4 always, type 3 in the highest
// grade only. The rule's n, 0 when none applies.
int blockRule(int course, int grade, int type)
{
    if (!hasRule(course, type) || (type == 3 && grade != gHighestClassGrade))
        return 0;
    return HLxkcNz(course, type);
}

// Test 9: the other day already holds a whole block of the course.
QString blockReason(const SwapCandidate& c)
{
    const auto check = [&c](int course, int day) -> QString {
        for (const int type : { 4, 3 }) {
            const int n = blockRule(course, c.grade, type);
            if (n > 0 && count(c, course, day) >= n)
                return QStringLiteral("3班级课表") + checks::dayName(day) + QStringLiteral("已有")
                    + NumberText(n) + QStringLiteral("节") + courseName(course);
        }
        return {};
    };
    if (QString r = check(c.chosen.course, c.candidate.day); !r.isEmpty())
        return r;
    return check(c.candidate.course, c.chosen.day);
}

// Test 10: a course without an applicable block rule would be twice on one day.
QString twiceReason(const SwapCandidate& c)
{
    const auto plain = [&c](int course) {
        return course != 0 && !hasRule(course, 4) && !(hasRule(course, 3) && c.grade == gHighestClassGrade);
    };
    const SwapCell& A = c.chosen;
    const SwapCell& B = c.candidate;
    if (plain(A.course) && count(c, A.course, A.day) < 2 && count(c, A.course, B.day) >= 1)
        return QStringLiteral("3班级课表") + checks::dayName(B.day) + QStringLiteral("已有")
            + courseName(A.course);
    if (plain(B.course) && count(c, B.course, B.day) < 2 && count(c, B.course, A.day) >= 1)
        return QStringLiteral("3班级课表") + checks::dayName(A.day) + QStringLiteral("已有")
            + courseName(B.course);
    return {};
}

// Test 12: the exchange in a copy of the week, scored by the double periods it keeps or makes.
int doublePeriodScore(SchedulingSession& s, const SwapCandidate& c)
{
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
        for (int p = 1; p <= gPeriodsPerDay; ++p)
            if (d >= 0 && d < int(s.mSwapPreviewWeek.size()) && p < int(s.mSwapPreviewWeek[0].size()))
                s.mSwapPreviewWeek[size_t(d)][size_t(p)] = classCell(1, d, p, c.grade, c.cls);
    const SwapCell& A = c.chosen;
    const SwapCell& B = c.candidate;
    std::swap(s.mSwapPreviewWeek[size_t(A.day)][size_t(A.period)],
        s.mSwapPreviewWeek[size_t(B.day)][size_t(B.period)]);
    const auto score = [&](const SwapCell& from, const SwapCell& to) {
        if (from.course == 0 || isSelfStudy(from.course))
            return 0;
        const int before = HDqlp(c.grade, c.cls, from.day, from.period);
        const int after = HDhlp(s, to.day, to.period);
        if (before == after)
            return 0;
        return after == HXylp(c.grade, c.cls, from.day, from.course, from.teacher) ? 1 : -1;
    };
    return score(A, B) + score(B, A);
}

} // namespace

SwapJudgement JudgeSwapCandidate(SwapEngine& engine, const SwapCandidate& c)
{
    SchedulingSession& s = engine.session();
    const SwapCell& A = c.chosen;
    const SwapCell& B = c.candidate;

    // 0. Regular and make-up lessons keep to their own range.
    if (gMakeUpSeparate == 1 && gAdjustRange == 1) {
        const bool aIn = inRegularRange(A.day, A.period), bIn = inRegularRange(B.day, B.period);
        const QString where = QStringLiteral("0　　") + DayPeriodText(B.day, B.period) + courseName(B.course);
        if (!aIn && bIn)
            return { Impossible, where + QStringLiteral("在正课范围内，不能和补课范围的课互调！"), false };
        if (aIn && !bIn)
            return { Impossible, where + QStringLiteral("在补课范围内，不能和正课范围的课互调！"), false };
    }

    // 1. Feasibility.
    s.mSwapDay1 = A.day;
    s.mSwapPeriod1 = A.period;
    s.mSwapTeacher1 = A.teacher;
    s.mSwapRoom1 = A.room;
    s.mSwapDay2 = B.day;
    s.mSwapPeriod2 = B.period;
    s.mSwapTeacher2 = B.teacher;
    s.mSwapRoom2 = B.room;
    if (!engine.Jcnftk(A.course, B.course, c.grade, c.cls)) {
        const QString stored = s.mSwapReasons.inBounds({ B.day, B.period, s.mParkingSlot })
            ? s.mSwapReasons(B.day, B.period, s.mParkingSlot)
            : QString();
        return { Impossible, stored.isEmpty() ? QStringLiteral("0") : stored, false };
    }
    const int jointA = s.mJointTeacher1, jointB = s.mJointTeacher2;

    // 2. Teaching research of the chosen lesson's teacher at the candidate's cell.
    if (A.teacher >= 1 && platform::ValInt(teacherCell(c.layer, B.day, B.period, A.teacher)) == 7)
        return betterNot(QStringLiteral("3　　") + courseName(A.course) + QStringLiteral("教师")
                + teacherText(A.teacher) + DayPeriodText(B.day, B.period) + QStringLiteral("有教研活动"),
            false);

    const bool sameDay = A.day == B.day;
    // 3 and 4. Course pairs on one day or apart.
    if (!sameDay) {
        if (QString r = sameDayPairReason(c); !r.isEmpty())
            return betterNot(r, false);
        if (QString r = apartPairReason(c); !r.isEmpty())
            return betterNot(r, false);
    }

    // 5. A cell changed on the temporary layer.
    if (c.layer == 2
        && classCell(2, B.day, B.period, c.grade, c.cls).left(9)
            != classCell(1, B.day, B.period, c.grade, c.cls).left(9))
        return betterNot(QStringLiteral("3")
                + QStringLiteral(
                    "　　该节已临时调课。如果是多节循环调课（例如，某天的前3节课是“语数地”，现在需要"
                    "改成“地语数”)，请按“是”；如果不是多节循环调课，为避免混乱，最好不再调该节课"),
            false);

    // 6. The teachers at their new cells.
    if (QString r = teacherCellReason(c, jointA, jointB); !r.isEmpty())
        return betterNot(r, true);
    // 7. A crowded day.
    if (sameDay && count(c, A.course, A.day) >= 3)
        return betterNot(QStringLiteral("3　　") + courseName(A.course) + QStringLiteral("在班级课表的")
                + checks::dayName(A.day) + QStringLiteral("已有") + NumberText(count(c, A.course, A.day) - 1)
                + QStringLiteral("节，不宜再放在") + checks::dayName(A.day),
            true);
    // 8. The teachers' daily loads.
    if (QString r = dailyLoadReason(s, c); !r.isEmpty())
        return betterNot(r, true);
    if (!sameDay) {
        // 9. Consecutive-lesson rules.
        if (QString r = blockReason(c); !r.isEmpty())
            return betterNot(r, true);
        // 10. A course twice on one day.
        if (QString r = twiceReason(c); !r.isEmpty())
            return betterNot(r, true);
        // 11. Preferred: neither lesson needs a double period and neither course is on the other day.
        if (HXylp(c.grade, c.cls, A.day, A.course, A.teacher) == 0
            && HXylp(c.grade, c.cls, B.day, B.course, B.teacher) == 0 && count(c, A.course, B.day) == 0
            && count(c, B.course, A.day) == 0)
            return { Preferred, {}, true };
    }
    // 12. Double periods.
    const int score = doublePeriodScore(s, c);
    if (score < 0)
        return betterNot(QStringLiteral("3破坏已有的需要的连排或产生不需要的连排"), true);
    return { score > 0 ? Preferred : Possible, {}, true };
}

} // namespace adjust
