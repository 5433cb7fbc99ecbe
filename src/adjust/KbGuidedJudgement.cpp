// Guided placing by class: the verdict on one period for the chosen course.
#include "adjust/KbGuidedJudgement.h"

#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "schedule/RulePredicates.h"
#include "schedule/TimetableStore.h"

using namespace Module1;

namespace {

const QString& longTermTeacherCell(int t, int d, int p)
{
    static const QString none;
    return t > 0 && gTeacherTimetable.inBounds({ 1, d, p, t }) ? gTeacherTimetable(1, d, p, t) : none;
}

const QString& longTermClassCell(int g, int c, int d, int p)
{
    static const QString none;
    return gClassTimetable.inBounds({ 1, d, p, g, c }) ? gClassTimetable(1, d, p, g, c) : none;
}

QString teacherCodeAndName(int t)
{
    const QString name
        = gTeacherNames.inBounds({ 0, t }) ? platform::TrimRight(gTeacherNames(0, t)) : QString();
    return NumberZeroPadded(3, t) + name;
}

QString classNameOf(int g, int c)
{
    return gClassNames.inBounds({ g, c }) ? platform::TrimRight(gClassNames(g, c)) : QString();
}

// A class cell holds a lesson when its leading digits read above 9 (an empty lesson "000..." does not).
bool classCellHoldsLesson(const QString& cell)
{
    return platform::Val(cell.left(10)) > 9;
}

// The block codes that discourage a period, with their texts; code 9 and anything else do not.
QString blockText(const QString& cell)
{
    if (cell.size() != 1)
        return {};
    switch (cell.at(0).unicode()) {
    case u'2':
        return QStringLiteral("要求本节不排");
    case u'3':
        return QStringLiteral("因下午首节和上午末节不都排而不排");
    case u'4':
        return QStringLiteral("因两人不同时排某节而不排");
    case u'6':
        return QStringLiteral("本节有会议");
    case u'7':
        return QStringLiteral("本节有教研话动");
    case u'8':
        return QStringLiteral("本节有备课话动");
    default:
        return {};
    }
}

// True when some class cell of the day holds the course.
bool dayHoldsCourse(int g, int c, int d, int course)
{
    for (int p = 1; p <= gPeriodsPerDay; ++p) {
        const QString& cell = longTermClassCell(g, c, d, p);
        if (!cell.trimmed().isEmpty() && platform::ValInt(cell.left(3)) == course)
            return true;
    }
    return false;
}

QString fullCourseName(int course)
{
    return schedule::courseName(course);
}

// The limit of rule type 5 or 6 the course has reached at the period, -1 when none: the items named as the
// course, each compared with the course's n value.
int reachedLimit(const schedule::SchedulingSession& s, int type, const adjust::GuidedSubject& x, int d, int p)
{
    const auto& byCourse = type == 5 ? s.gradeRuleItemsOfCourse : s.schoolRuleItemsOfCourse;
    if (x.course < 0 || x.course >= int(byCourse.size()))
        return -1;
    const int n = schedule::HLxkcNz(x.course, type);
    for (const int i : byCourse[size_t(x.course)]) {
        int count = 0;
        if (type == 5 && s.mGradeSamePeriodClasses.inBounds({ i, x.grade, d, p }))
            count = s.mGradeSamePeriodClasses(i, x.grade, d, p);
        else if (type == 6 && s.mSchoolSamePeriodClasses.inBounds({ i, d, p }))
            count = s.mSchoolSamePeriodClasses(i, d, p);
        if (count >= n)
            return n;
    }
    return -1;
}

} // namespace

namespace adjust {

int GuidedVerdictColour(GuidedVerdict verdict)
{
    switch (verdict) {
    case GuidedVerdict::Red:
        return guided::Red;
    case GuidedVerdict::Orange:
        return guided::Orange;
    case GuidedVerdict::Blue:
        return guided::LightBlue;
    case GuidedVerdict::Yellow:
        break;
    }
    return guided::Yellow;
}

schedule::CellMark GuidedVerdictMark(GuidedVerdict verdict)
{
    switch (verdict) {
    case GuidedVerdict::Red:
        return schedule::CellMark::Refused;
    case GuidedVerdict::Orange:
        return schedule::CellMark::Discouraged;
    case GuidedVerdict::Blue:
        return schedule::CellMark::Required;
    case GuidedVerdict::Yellow:
        break;
    }
    return schedule::CellMark::Allowed;
}

GuidedJudgement JudgeGuidedPeriod(const schedule::SchedulingSession& s, const GuidedSubject& x, int d, int p)
{
    const auto red = [](const QString& reason) { return GuidedJudgement { GuidedVerdict::Red, reason }; };
    const auto orange = [](const QString& reason) {
        return GuidedJudgement { GuidedVerdict::Orange, reason };
    };
    const QString dp = DayPeriodText(d, p);
    const int t = x.teacher;
    const int j
        = gJointTeachingCount > 0 ? schedule::TimetableStore::jointTeacher(x.grade, x.cls, x.course) : 0;

    // 1. A unified lesson of the class at the period decides alone.
    if (gUnifiedLessonCount >= 1) {
        if (const int u = FindUnifiedLessonAt(x.grade, x.cls, d, p); u >= 1) {
            const bool withCourse
                = gUnifiedLessons.inBounds({ 4, u }) && platform::ValInt(gUnifiedLessons(4, u)) > 0;
            if (withCourse)
                return red(
                    dp + QStringLiteral("已排统一课（统一课序号：") + NumberText(u) + QStringLiteral("）"));
            return orange(
                dp + QStringLiteral("已排统一课空课（统一课序号：") + NumberText(u) + QStringLiteral("）"));
        }
    }
    // 2-4. The teacher, the joint-teaching teacher or the room busy.
    if (const QString& cell = longTermTeacherCell(t, d, p); schedule::teacherHasLesson(cell)) {
        const QString what = cell.mid(3, 1) == u"9"
            ? QStringLiteral("统一课")
            : classNameOf(platform::ValInt(cell.mid(3, 2)), platform::ValInt(cell.mid(5, 2)))
                + QStringLiteral("的") + platform::Trim(fullCourseName(platform::ValInt(cell.left(3))));
        return red(dp + QStringLiteral("教师") + teacherCodeAndName(t) + QStringLiteral("的课表有") + what);
    }
    if (schedule::teacherHasLesson(longTermTeacherCell(j, d, p)))
        return red(dp + QStringLiteral("合教教师") + teacherCodeAndName(j) + QStringLiteral("课表不空"));
    if (gRoomCount > 0 && x.room > 0 && gRoomTimetable.inBounds({ 1, d, p, x.room })
        && !gRoomTimetable(1, d, p, x.room).isEmpty()) {
        const QString room
            = gRoomNames.inBounds({ x.room }) ? platform::TrimRight(gRoomNames[x.room]) : QString();
        return red(dp + QStringLiteral("教室") + room + QStringLiteral("课表不空"));
    }
    // 5. An ordinary lesson in the class cell: the click may replace it.
    const QString& classCell = longTermClassCell(x.grade, x.cls, d, p);
    if (classCellHoldsLesson(classCell) && classCell.mid(9, 1) == u"0")
        return orange(dp + QStringLiteral("班级课表不空"));
    // 6-7. Blocked teachers.
    if (const QString text = blockText(longTermTeacherCell(t, d, p)); t > 0 && !text.isEmpty())
        return orange(
            NumberZeroPadded(3, t) + QStringLiteral("号教师") + teacherCodeAndName(t).mid(3) + text);
    if (const QString text = blockText(longTermTeacherCell(j, d, p)); j > 0 && !text.isEmpty())
        return orange(QStringLiteral("合教教师") + teacherCodeAndName(j) + text);
    // 8-9. The same-period limits: the grade's when the course has one, else the school's; regular periods.
    const QString course = platform::Trim(fullCourseName(x.course));
    if (p <= gRegularLastPeriod) {
        if (schedule::hasRule(x.course, 5)) {
            if (const int n = reachedLimit(s, 5, x, d, p); n >= 0)
                return orange(
                    QStringLiteral("本年级在本节排") + course + QStringLiteral("的班数已满") + NumberText(n));
        } else if (schedule::hasRule(x.course, 6)) {
            if (const int n = reachedLimit(s, 6, x, d, p); n >= 0)
                return orange(
                    QStringLiteral("全校在本节排") + course + QStringLiteral("的班数已满") + NumberText(n));
        }
    }
    // 10. Same day: once the other course of a pair has nothing left to place, a day without it is orange.
    for (int i = 1; i <= schedule::ruleItemCount(7); ++i) {
        if (!gCourseRulePairs.inBounds({ 7, 2, i }))
            break;
        const int a = gCourseRulePairs(7, 1, i), b = gCourseRulePairs(7, 2, i);
        const int other = x.course == a ? b : x.course == b ? a : -1;
        if (other < 0 || !x.lessonsLeft.contains(other) || x.lessonsLeft.value(other) != 0)
            continue;
        if (!dayHoldsCourse(x.grade, x.cls, d, other))
            return orange(fullCourseName(a) + QStringLiteral("和") + fullCourseName(b)
                + QStringLiteral("需要尽量在同一天"));
    }
    // 11. Not on the same day.
    for (int i = 1; i <= schedule::ruleItemCount(8); ++i) {
        if (!gCourseRulePairs.inBounds({ 8, 2, i }))
            break;
        const int a = gCourseRulePairs(8, 1, i), b = gCourseRulePairs(8, 2, i);
        const int other = x.course == a ? b : x.course == b ? a : -1;
        if (other >= 0 && dayHoldsCourse(x.grade, x.cls, d, other))
            return orange(fullCourseName(a) + QStringLiteral("和") + fullCourseName(b)
                + QStringLiteral("需要尽量不在同一天"));
    }
    // 12. An empty cell that no other teacher of the class can use must take this course.
    if (classCell.isEmpty()) {
        for (int r = 1;
             gClassCourseCount.inBounds({ x.grade, x.cls }) && r <= gClassCourseCount(x.grade, x.cls); ++r) {
            const int other = gClassCourseData(r, 2, x.grade, x.cls);
            if (other > 0 && other != t && gTeacherTimetable.inBounds({ 1, d, p, other })
                && gTeacherTimetable(1, d, p, other).isEmpty())
                return {};
        }
        return { GuidedVerdict::Blue, {} };
    }
    // 13. Any other lesson left in the class cell (locked, forced, a unified lesson not found above).
    if (platform::ValInt(classCell.left(3)) > 0)
        return orange(dp + classNameOf(x.grade, x.cls) + QStringLiteral("班级课表该节已排课"));
    return {};
}

bool IsFreePlace(const GuidedJudgement& judgement, int grade, int cls, int day, int period)
{
    return judgement.verdict == GuidedVerdict::Blue
        || (judgement.verdict == GuidedVerdict::Yellow
            && longTermClassCell(grade, cls, day, period).isEmpty());
}

QString BluePeriodMessage(int course, bool withTeacher, int day, int period)
{
    const QString dp = DayPeriodText(day, period);
    if (withTeacher) {
        const QString name = platform::Trim(fullCourseName(course));
        return QStringLiteral("　　因为在该班的任课教师中，只有") + name + QStringLiteral("教师的课表") + dp
            + QStringLiteral("空，所以，") + dp + QStringLiteral("（蓝背景色）一定要排") + name
            + QStringLiteral("或不需要教师的课程。");
    }
    return QStringLiteral("　　因为在该班的任课教师中，每个教师的课表") + dp
        + QStringLiteral("都不空，所以，") + dp + QStringLiteral("（蓝背景色）一定要排不需要教师的课程。");
}

} // namespace adjust
