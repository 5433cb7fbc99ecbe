/*
 * Judges, for one class, whether the lesson chosen first may trade places with another cell, and
 * maps clicked table cells back to weekdays, periods and classes. The first place is read from the
 * engine's session, which must hold it before judgeSwapCandidate runs; the candidate is written
 * into the same session for the hard check. The tests then run one after another and the first
 * objection is returned, so their order decides which reason the user sees. The text starts with a
 * digit that swapVerdictColour turns into a colour.
 */
#include "check/FloatingSwap.h"

#include "check/MasterTable.h"
#include "core/CellCoding.h"
#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "schedule/RulePredicates.h"
#include "schedule/SwapEngine.h"

#include <utility>

using namespace Module1;

namespace check {

namespace {

QString swapDayLabel(int day)
{
    return gDayLabels.inBounds({ 2, day }) ? gDayLabels(2, day) : QString();
}

QString swapTeacherText(int t)
{
    const QString name = gTeacherNames.inBounds({ 0, t }) ? gTeacherNames(0, t) : QString();
    return NumberZeroPadded(3, t) + name;
}

// Lessons of the course on the weekday in the class's long-term week.
int lessonsOn(int grade, int cls, int day, int course)
{
    // HXqxyykjs returns two elements for each lesson, so half its size is the count.
    return int(schedule::HXqxyykjs(grade, cls, day, course).size()) / 2;
}

bool inMakeUpRange(int day, int period)
{
    return day > gRegularLastWeekday || period > gRegularLastPeriod;
}

// Rules 7 and 8 for a course moving to a weekday: a pair whose other course is missing there (7) or is
// there (8); "" when no pair objects.
QString pairRuleVerdict(int type, int course, int grade, int cls, int day)
{
    const int items = schedule::ruleItemCount(type);
    for (int i = 1; i <= items; ++i) {
        if (!gCourseRulePairs.inBounds({ type, 2, i }))
            break;
        const int a = gCourseRulePairs(type, 1, i), b = gCourseRulePairs(type, 2, i);
        if (course != a && course != b)
            continue;
        const int other = course == a ? b : a;
        const bool there = lessonsOn(grade, cls, day, other) > 0;
        if (type == 7 && !there)
            return QStringLiteral("3因为") + schedule::courseName(a) + QStringLiteral("和")
                + schedule::courseName(b) + QStringLiteral("需要尽量排在同一天，所以尽量不要调");
        if (type == 8 && there)
            return QStringLiteral("3因为") + schedule::courseName(a) + QStringLiteral("和")
                + schedule::courseName(b) + QStringLiteral("尽量不要在同一天，所以尽量不要调");
    }
    return QString();
}

// Rules 4 and 3 (runs of n; rule 3 in the top grade only) for a course moving to a weekday.
QString runRuleVerdict(int course, int grade, int cls, int day)
{
    // Rule 4 is asked first, so its length is the one reported when both object. With n = 2, one
    // lesson on the target day still lets a second join it; two do not.
    for (int type : { 4, 3 }) {
        if (!schedule::hasRule(course, type) || (type == 3 && grade != gLastGrade))
            continue;
        const int n = schedule::HLxkcNz(course, type);
        if (lessonsOn(grade, cls, day, course) >= n)
            return QStringLiteral("3班级课表") + swapDayLabel(day) + QStringLiteral("已有")
                + QString::number(n) + QStringLiteral("节") + schedule::courseName(course);
    }
    return QString();
}

// The double-period score of one lesson moving from (day, period) to (toDay, toPeriod).
int doublePeriodScore(const schedule::SchedulingSession& s, int grade, int cls, int course, int teacher,
    int day, int period, int toDay, int toPeriod)
{
    // The state after is asked of the session, whose preview week must already hold the exchanged
    // cells. No change scores 0; a change scores 1 when it ends in the state HXylp wants and -1
    // otherwise.
    const int before = schedule::HDqlp(grade, cls, day, period);
    const int after = schedule::HDhlp(s, toDay, toPeriod);
    if (before == after || course == 0 || schedule::isSelfStudy(course))
        return 0;
    return after == schedule::HXylp(grade, cls, day, course, teacher) ? 1 : -1;
}

} // namespace

// Colours keep red in the lowest byte, so 65535 is yellow (red 255, green 255) and 65280 pure
// green. The unified test comes first and hides even a refusal.
int swapVerdictColour(const QString& verdict, bool unifiedLesson)
{
    if (unifiedLesson)
        return 32768;
    const QChar digit = verdict.isEmpty() ? QChar(u'1') : verdict.at(0);
    if (digit == u'0')
        return 16576;
    if (digit == u'2')
        return 65280;
    if (digit == u'3')
        return 8438015;
    return 65535;
}

QString judgeSwapCandidate(schedule::SwapEngine& engine, int grade, int cls, int d2, int k2)
{
    schedule::SchedulingSession& s = engine.session();
    const int day1 = s.mSwapDay1, period1 = s.mSwapPeriod1;
    int course1 = 0, teacher1 = 0, room1 = 0, course2 = 0, teacher2 = 0, room2 = 0;
    QString kind;
    DecodeClassCell(grade, cls, day1, period1, course1, teacher1, room1, kind);
    const QString name1 = schedule::courseName(course1);

    // 1. A lesson stays in its range, regular or make-up, when the school keeps them apart.
    if (gMakeUpSeparate == 1 && gAdjustRange == 1) {
        const bool firstMakeUp = inMakeUpRange(day1, period1), candidateMakeUp = inMakeUpRange(d2, k2);
        if (firstMakeUp && !candidateMakeUp)
            return QStringLiteral("0") + name1 + QStringLiteral("在补课范围内，不能和正课范围的课互调！");
        if (!firstMakeUp && candidateMakeUp)
            return QStringLiteral("0") + name1 + QStringLiteral("在正课范围内，不能和补课范围的课互调！");
    }
    // 3-4. The candidate, and the engine's hard rules.
    DecodeClassCell(grade, cls, d2, k2, course2, teacher2, room2, kind);
    // The engine's check gets only the courses and the class as arguments; the rest of the swap
    // stands in these session fields, so they are set before the call.
    s.mSwapDay2 = d2;
    s.mSwapPeriod2 = k2;
    s.mSwapTeacher1 = teacher1;
    s.mSwapTeacher2 = teacher2;
    s.mSwapRoom1 = room1;
    s.mSwapRoom2 = room2;
    const QString name2 = schedule::courseName(course2);
    // The slot is emptied first because a refusal returns it; text left from an earlier judgement
    // of this cell could otherwise be shown again.
    if (s.mSwapReasons.inBounds({ d2, k2, 0 }))
        s.mSwapReasons(d2, k2, 0).clear();
    if (!engine.Jcnftk(course1, course2, grade, cls, schedule::SwapRules::FloatingWindow))
        return s.mSwapReasons.inBounds({ d2, k2, 0 }) ? s.mSwapReasons(d2, k2, 0) : QStringLiteral("0");
    // 5-6. Course pairs on the same day, or not.
    for (int type : { 7, 8 }) {
        // Each course is tested on the day it moves to: the first on the candidate's day, the
        // second on the first lesson's day.
        QString v = pairRuleVerdict(type, course1, grade, cls, d2);
        if (v.isEmpty())
            v = pairRuleVerdict(type, course2, grade, cls, day1);
        if (!v.isEmpty())
            return v;
    }
    // 7. Each teacher at the other lesson's period: free, the same teacher, or the lunch block "3" that
    // moves.
    const int M = gMorningPeriods;
    // With four morning periods this pair is periods 4 and 5, in either order.
    const bool lunchPair = (period1 == M && k2 == M + 1) || (period1 == M + 1 && k2 == M);
    // Values up to 9 are marks, not lessons, and only they get HBpyy's text added. Teacher 0 and
    // cells outside the table raise no objection, and a teacher who gives both lessons merely
    // trades his own periods.
    const auto teacherVerdict = [&](int course, int teacher, int other, int day, int period) {
        const QString cell = gTeacherTimetable.inBounds({ 1, day, period, teacher })
            ? gTeacherTimetable(1, day, period, teacher)
            : QString();
        if (cell.isEmpty() || teacher < 1 || teacher == other || (cell == u"3" && lunchPair))
            return QString();
        return QStringLiteral("3") + schedule::courseName(course) + QStringLiteral("教师")
            + swapTeacherText(teacher) + DayPeriodText(day, period)
            + (platform::Val(cell) > 9 ? QString() : schedule::HBpyy(cell));
    };
    if (QString v = teacherVerdict(course1, teacher1, teacher2, d2, k2); !v.isEmpty())
        return v;
    if (QString v = teacherVerdict(course2, teacher2, teacher1, day1, period1); !v.isEmpty())
        return v;
    // 8. A second lesson of the course on the same day.
    if (d2 == day1 && lessonsOn(grade, cls, day1, course1) - 1 > 1)
        return QStringLiteral("3") + name1 + QStringLiteral("在班级课表的") + swapDayLabel(day1)
            + QStringLiteral("已有") + QString::number(lessonsOn(grade, cls, day1, course1) - 1)
            + QStringLiteral("节，不宜再放在") + swapDayLabel(day1);
    // 9. The teachers' daily limit; a swap within one day adds no lesson to it.
    const int limit = gTeacherDailyLessonLimit + (d2 == day1 ? 1 : 0);
    const auto limitVerdict = [&](int course, int teacher, int day) {
        if (teacher <= 0)
            return QString();
        const int n = schedule::HDtrbykjs(day, teacher);
        if (n < limit)
            return QString();
        return QStringLiteral("3　　") + schedule::courseName(course) + QStringLiteral("教师")
            + swapTeacherText(teacher) + swapDayLabel(day) + QStringLiteral("已有") + QString::number(n)
            + QStringLiteral("节课，已经大于或等于在“全校条件”第4页设定的每天排课节数最大值")
            + QString::number(limit);
    };
    if (QString v = limitVerdict(course1, teacher1, d2); !v.isEmpty())
        return v;
    if (QString v = limitVerdict(course2, teacher2, day1); !v.isEmpty())
        return v;
    // 10-12. Runs of n lessons.
    if (d2 != day1) {
        if (QString v = runRuleVerdict(course1, grade, cls, d2); !v.isEmpty())
            return v;
        if (QString v = runRuleVerdict(course2, grade, cls, day1); !v.isEmpty())
            return v;
    }
    // 13. One lesson of a course a day, unless its rules ask for runs.
    const auto onePerDay = [&](int course, int from, int to) {
        // The objection needs the course to be single on its old day and already present on the
        // new one. A course with two lessons on the old day, or one whose rules want runs, may
        // meet itself again.
        if (course <= 0 || to == from || lessonsOn(grade, cls, from, course) >= 2
            || lessonsOn(grade, cls, to, course) < 1 || schedule::hasRule(course, 4)
            || (schedule::hasRule(course, 3) && grade == gLastGrade))
            return QString();
        return QStringLiteral("3班级课表") + swapDayLabel(to) + QStringLiteral("已有")
            + schedule::courseName(course);
    };
    if (QString v = onePerDay(course1, day1, d2); !v.isEmpty())
        return v;
    if (QString v = onePerDay(course2, d2, day1); !v.isEmpty())
        return v;
    // 14. Different days, no double period wanted and neither course there yet: recommended.
    if (d2 != day1 && schedule::HXylp(grade, cls, day1, course1, teacher1) == 0
        && schedule::HXylp(grade, cls, d2, course2, teacher2) == 0 && lessonsOn(grade, cls, d2, course1) == 0
        && lessonsOn(grade, cls, day1, course2) == 0)
        return QStringLiteral("2");
    // 15. Double periods made or broken, on the week as it would be after the swap.
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
        for (int p = 1; p <= gPeriodsPerDay; ++p)
            s.mSwapPreviewWeek[size_t(d)][size_t(p)] = gClassTimetable(1, d, p, grade, cls);
    // The preview is refilled from the long-term week on each call that gets this far, and the
    // exchange must come before the scoring that relies on it. The indices are used unchecked, so
    // both places must lie inside the preview array.
    std::swap(s.mSwapPreviewWeek[size_t(day1)][size_t(period1)], s.mSwapPreviewWeek[size_t(d2)][size_t(k2)]);
    const int score = doublePeriodScore(s, grade, cls, course1, teacher1, day1, period1, d2, k2)
        + doublePeriodScore(s, grade, cls, course2, teacher2, d2, k2, day1, period1);
    // The two scores add up: one double period gained and one lost give 0 and a plain 1, a net
    // loss gives 3 and a net gain 2.
    if (score < 0)
        return QStringLiteral("3破坏已有的需要的连排或产生不需要的连排");
    return score == 0 ? QStringLiteral("1") : QStringLiteral("2");
}

bool isLockedLesson(int grade, int cls, int day, int period)
{
    if (!gClassTimetable.inBounds({ 1, day, period, grade, cls }))
        return false;
    const QString m = platform::Mid(gClassTimetable(1, day, period, grade, cls), 10, 1);
    return m == u"1" || m == u"3";
}

bool isUnifiedLesson(int grade, int cls, int day, int period)
{
    if (FindUnifiedLessonAt(grade, cls, day, period) > 0)
        return true;
    if (!gClassTimetable.inBounds({ 1, day, period, grade, cls }))
        return false;
    // The tenth character is compared as text: an empty kind sorts below "5", so a free cell is
    // not unified.
    const QString m = platform::Mid(gClassTimetable(1, day, period, grade, cls), 10, 1);
    return m >= u"5" && m <= u"8";
}

bool masterCellDayPeriod(const MasterKind& kind, int index, int& day, int& period)
{
    // Reverses masterPeriodIndex. In a class table by rows with weekdays from 1 and 8 periods,
    // column 12 less 3 is 9, so the weekday is 1 + 9 / 8 = 2 and the period 9 % 8 + 1 = 2. A
    // heading gives a negative offset and leaves day and period as they were.
    const int first = masterPeriodIndex(kind, gFirstWeekday, 1);
    const int offset = index - first;
    if (offset < 0 || gPeriodsPerDay < 1 || offset >= gDaysPerWeek * gPeriodsPerDay)
        return false;
    day = gFirstWeekday + offset / gPeriodsPerDay;
    period = offset % gPeriodsPerDay + 1;
    return true;
}

bool classOfColumnHeading(const QString& row0, const QString& row1, int& grade, int& cls)
{
    // The headings pad the grade's name with "　", and full texts keep a class name's brackets: names are
    // compared without blanks and brackets on both sides.
    const auto bare
        = [](QString s) { return platform::Trim(s.remove(QChar(0x3000)).remove(u'（').remove(u'）')); };
    const QString gradeName = bare(row0);
    bool gradeFound = false;
    for (int g = gFirstGrade; g >= 1 && g <= gLastGrade && !gradeFound; ++g)
        gradeFound = gGradeNames.inBounds({ g }) && bare(gGradeNames[g]) == gradeName;
    if (!gradeFound)
        return false;
    // Class names start with their grade's name, so the two heading texts are joined before
    // comparing; grade and cls stay untouched when nothing matches.
    const QString wanted = gradeName + bare(row1);
    for (int g = gFirstGrade; g >= 1 && g <= gLastGrade; ++g)
        for (int c = 1; gClassesPerGrade.inBounds({ g }) && c <= gClassesPerGrade[g]; ++c)
            if (bare(gClassNames(g, c)) == wanted) {
                grade = g;
                cls = c;
                return true;
            }
    return false;
}

bool classBySerial(int n, int& grade, int& cls)
{
    // Counts in the same order as masterClassOrder, so serial n is entry n - 1 there. The first
    // class counts as 1, so an n of 0 or less finds nothing.
    int i = 0;
    for (int g = gFirstGrade; g >= 1 && g <= gLastGrade; ++g)
        for (int c = 1; gClassesPerGrade.inBounds({ g }) && c <= gClassesPerGrade[g]; ++c)
            if (++i == n) {
                grade = g;
                cls = c;
                return true;
            }
    return false;
}

} // namespace check
