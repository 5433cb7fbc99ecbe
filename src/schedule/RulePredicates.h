#pragma once
// The rule predicates of the scheduling window: read-only questions over the long-term class, teacher and
// room timetables and the course rules, asked by the scheduler, the swap checks and the course box.
#include "core/Model.h"
#include "schedule/CellFields.h"
#include "schedule/SchedulingSession.h"

#include <QString>
#include <cstddef>

namespace schedule {

// Reason text of a teacher block code ("2" "要求不排" ... anything unknown "其他活动").
QString HBpyy(const QString& code);
// 1 when room Jshih is taken at that weekday and period; 0 when free or rooms are not scheduled.
int HJshik(int Xq, int Jc, int Jshih);
// 1 when course Bkch at that weekday and period in a class of grade Nj reaches a limit of rule 5 or 6.
int H5l6lnfp(const SchedulingSession& s, int Xq, int Jc, int Nj, int Bkch);
// The limit n of the first item of course rule `type` (5 the grade's classes, 6 the school's) that the
// course reaches at that weekday and period, -1 when none is reached; periods after gRegularLastPeriod are
// never limited.
int samePeriodLimit(const SchedulingSession& s, int type, int Xq, int Jc, int Nj, int course);
// The limit n of the first item of course rule `type` that the classes already counted at that weekday
// and period go beyond (more than n classes, a lesson placed there counted), -1 when none does; `classes`
// gets that item's count.
int samePeriodExcess(const SchedulingSession& s, int type, int Xq, int Jc, int Nj, int course, int& classes);
// "全校的体育星期四第7节的班级数为5，大于设定值3！": how a limit of rule 5 (grade Nj) or 6 is broken.
QString samePeriodExcessText(int type, int Nj, int course, int Xq, int Jc, int classes, int n);
// 1 when course Bkch on weekday Xq in the class goes against a pair rule of type 7 or 8.
int H7l8lnfp(const SchedulingSession& s, int Xq, int Nj, int Bj, int Bkch);
// The pair rule a course answers to: the first item of rule 7 that holds it, else the first of rule 8
// (type 0: none), with the other course of the pair.
struct CoursePair {
    int type = 0;
    int item = 0;
    int partner = 0;
};
CoursePair coursePair(int course);
// H7l8lnfp for a course whose pair rule is already looked up.
int pairRuleBroken(const SchedulingSession& s, const CoursePair& pair, int Xq, int Nj, int Bj);
// pairRuleBroken with the partner's lessons of the day counted by partnerLessons(partner) (HDtbbmkjs of
// the class and day), asked only when the rule needs them.
template <class PartnerLessons>
int pairRuleBrokenBy(const SchedulingSession& s, const CoursePair& pair, PartnerLessons partnerLessons)
{
    if (pair.type == 7) {
        const int i = pair.item;
        const int turn = i < int(s.mSameDayPairTurn.size()) ? s.mSameDayPairTurn[std::size_t(i)] : 0;
        return turn != 0 && partnerLessons(pair.partner) == 0 ? 1 : 0;
    }
    if (pair.type == 8)
        return partnerLessons(pair.partner) >= 1 ? 1 : 0;
    return 0;
}
// 1 when a course row of the class has course X.
int HBjymkc(int Nj, int Bj, int X);
// Empty cells of the class on the weekday, periods 1..gPeriodsPerDay.
int HDtbbkkjs(int Nj, int Bj, int Xq);
// Cells of the class on the weekday whose course is Kch (an empty cell reads as course 0).
int HDtbbmkjs(int Nj, int Bj, int Xq, int Kch);
// The day with the fewest lessons of Kch that still has a free cell (ties to the later day); 0 when none.
int HDtbbmkjszsxq(int Nj, int Bj, int Kch);
// The teacher's lessons on the weekday (block codes do not count).
int HDtrbykjs(int Xq, int Jsh);
// The n value of rule type Lx of course Kch ("1".."9", "a".."k" = 10..20, "z" the number kept for values
// above 20, anything else 0). Every reader of a rule value goes through here.
int HLxkcNz(int Kch, int Lx);
// The periods (2 digits each) of the weekday that hold course Kch in the class; "" when none.
QString HXqxyykjs(int Nj, int Bj, int Xq, int Kch);
// 1 when a lesson of Kch on the weekday must form a double period.
int HXylp(int Nj, int Bj, int Xq, int Kch, int Jsh);
// 1 when the class cell belongs to a double period before a swap.
int HDqlp(int Nj, int Bj, int Xq, int Jc);
// 1 when the cell belongs to a double period after the swap, on mSwapPreviewWeek.
int HDhlp(const SchedulingSession& s, int Xq, int Jc);

// Small readers shared by the scheduler's steps ------------------------------------------------------------

// A course has a rule-k code when character k of its rule codes is above "0". Inline: the scheduler asks
// it at nearly every step of a lesson.
[[gnu::always_inline]] inline bool hasRule(int course, int type)
{
    using Module1::gCourseRuleCodes;
    if (!gCourseRuleCodes.inBounds({ course }))
        return false;
    const QString& codes = gCourseRuleCodes.raw()[std::size_t(course - gCourseRuleCodes.bounds()[0].lo)];
    return type >= 1 && type <= codes.size() && codes.at(type - 1) > u'0';
}
// Items of a course rule type (row 0 of gCourseRuleTable as a number).
int ruleItemCount(int type);
// The lessons of a course that one day of the class may hold before a further one repeats the course on
// that day: its even share of the week, where a run of consecutive lessons the course's rules ask for
// counts as one lesson (every lesson in runs of n under rule 4, or rule 3 in the top grade; one run a week
// under rule 2, and a double 语文 when "语文至少1次2节连排" is set). At least 1.
int evenDayShare(int course, int grade, int weekly, int days);
// The course's rules ask for runs of consecutive lessons in a class of the grade (rules 2 and 4, rule 3 in
// the top grade, 语文 when "语文至少1次2节连排" is set).
bool asksForRuns(int course, int grade);
// Grade codes computed from the school's stage years: the last primary grade, the last junior grade and
// the final grade.
int primaryLastGrade();
int juniorLastGrade();
int finalGrade();
bool isStageLastGrade(int grade);
// A teacher cell holds a lesson (numeric value above 9: block codes and empty cells do not count). Lessons
// are 10 digits; block codes are one digit from 2 to 9.
inline bool teacherHasLesson(const QString& cell)
{
    if (cell.size() < 2)
        return false;
    // A lesson's course code is read first: a digit above 0 in its first or second place settles it.
    const char16_t a = cell.at(0).unicode(), b = cell.at(1).unicode();
    if ((a > u'0' && a <= u'9') || (a == u'0' && b > u'0' && b <= u'9'))
        return true;
    return cells::isTaken(cell);
}
// cells::classCourse(cell) == course.value, read from the characters in place: three digits that match
// are that number, three that do not are another; any other cell is read as classCourse reads it.
inline bool classCourseIs(const QString& cell, const cells::FieldDigits& course)
{
    if (course.inRange && cell.size() >= 3) {
        const QChar* c = cell.constData();
        const char16_t a = c[0].unicode(), b = c[1].unicode(), e = c[2].unicode();
        if (a == course.d[0] && b == course.d[1] && e == course.d[2])
            return true;
        if (a >= u'0' && a <= u'9' && b >= u'0' && b <= u'9' && e >= u'0' && e <= u'9')
            return false;
    }
    return cells::classCourse(cell) == course.value;
}
// The course name without trailing blanks; "" outside the course table.
QString courseName(int course);
// courseName(course) == name, for a name without trailing blanks, mostly read in place.
bool courseNameIs(int course, QStringView name);
bool courseNameStarts(int course, const QString& prefix);
// Meeting courses ("班会", "校会", "晨会", "校班会") take the class's head teacher.
bool isMeetingCourse(int course);
// Self-study ("自习", "自修").
bool isSelfStudy(int course);
// The course's period mask character for a period ('0' beyond the mask).
[[gnu::always_inline]] inline QChar maskAt(int course, int period)
{
    using Module1::gCoursePeriodMask;
    if (!gCoursePeriodMask.inBounds({ course }) || period < 1)
        return u'0';
    const QString& mask = gCoursePeriodMask.raw()[std::size_t(course - gCoursePeriodMask.bounds()[0].lo)];
    return period <= mask.size() ? mask.at(period - 1) : QChar(u'0');
}

} // namespace schedule
