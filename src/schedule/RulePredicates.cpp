#include "schedule/RulePredicates.h"

#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "schedule/CellFields.h"
#include "schedule/ChecksSupport.h"
#include "schedule/CourseRuleCodes.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace schedule {

using namespace Module1;

namespace {

// The cells of periods 1..gPeriodsPerDay of one class (or one teacher) on a weekday of layer 1 lie at
// equal distances in the timetable's storage: the first of them and the distance, so that a day is read
// without the checked access of every index. Null when a cell of the day lies outside the timetable
// (the checked access then reports it as before).
struct DayCells {
    const QString* first = nullptr;
    std::ptrdiff_t stride = 0;
};

// The cell at an index inside the timetable's bounds, read from its storage (row-major, the last index
// fastest) without checking the index again.
template <class Timetable, std::size_t N>
const QString* cellInside(const Timetable& timetable, const std::array<int, N>& idx)
{
    const auto& b = timetable.bounds();
    std::size_t off = 0;
    for (std::size_t d = 0; d < N; ++d)
        off = off * std::size_t(b[d].size()) + std::size_t(idx[d] - b[d].lo);
    return timetable.raw().data() + off;
}

DayCells classDayCells(int Nj, int Bj, int Xq)
{
    const int P = gPeriodsPerDay;
    const auto& b = gClassTimetable.bounds();
    if (P < 1 || !gClassTimetable.inBounds({ 1, Xq, 1, Nj, Bj }) || !b[2].contains(P))
        return {};
    return { cellInside(gClassTimetable, std::array<int, 5> { 1, Xq, 1, Nj, Bj }),
        std::ptrdiff_t(b[3].size()) * b[4].size() };
}

DayCells teacherDayCells(int Xq, int Jsh)
{
    const int P = gPeriodsPerDay;
    const auto& b = gTeacherTimetable.bounds();
    if (P < 1 || !gTeacherTimetable.inBounds({ 1, Xq, 1, Jsh }) || !b[2].contains(P))
        return {};
    return { cellInside(gTeacherTimetable, std::array<int, 4> { 1, Xq, 1, Jsh }),
        std::ptrdiff_t(b[3].size()) };
}

const QString& classCellText(int Nj, int Bj, int Xq, int Jc)
{
    return gClassTimetable(1, Xq, Jc, Nj, Bj);
}

int courseOf(const QString& cell)
{
    return cells::classCourse(cell);
}

// The partner of course c in the first pair item of rule type 7 or 8 that holds it; item 0 when none.
int pairItem(int type, int c, int& partner)
{
    const int items = ruleItemCount(type);
    for (int i = 1; i <= items; ++i) {
        if (!gCourseRulePairs.inBounds({ type, 2, i }))
            break;
        const int a = gCourseRulePairs(type, 1, i);
        const int b = gCourseRulePairs(type, 2, i);
        if (a == c || b == c) {
            partner = a == c ? b : a;
            return i;
        }
    }
    return 0;
}

} // namespace

int evenDayShare(int course, int grade, int weekly, int days)
{
    days = std::max(1, days);
    weekly = std::max(1, weekly);
    int run = 0;
    bool everyLesson = false;
    if (course >= 1 && hasRule(course, 4)) {
        run = HLxkcNz(course, 4);
        everyLesson = true;
    } else if (course >= 1 && hasRule(course, 3) && grade == gHighestClassGrade) {
        run = HLxkcNz(course, 3);
        everyLesson = true;
    } else if (course >= 1 && hasRule(course, 2)) {
        run = HLxkcNz(course, 2);
    } else if (course >= 1 && gChineseDoubleLesson == 1 && courseNameIs(course, u"语文")) {
        run = 2;
    }
    if (run < 2)
        return (weekly + days - 1) / days;
    if (everyLesson) {
        const int runs = (weekly + run - 1) / run;
        return std::max(1, (runs + days - 1) / days * run);
    }
    const int units = weekly >= run ? weekly - run + 1 : weekly;
    return std::max(1, (units + days - 1) / days);
}

bool asksForRuns(int course, int grade)
{
    return course >= 1
        && (hasRule(course, 2) || hasRule(course, 4) || (hasRule(course, 3) && grade == gHighestClassGrade)
            || (gChineseDoubleLesson == 1 && courseNameIs(course, u"语文")));
}

int ruleItemCount(int type)
{
    if (!gCourseRuleTable.inBounds({ type, 0 }))
        return 0;
    // The predicates ask for the count at every candidate cell: plain digits, as the readers write the
    // count, are read directly; any other text takes the general reading.
    const QString& text = gCourseRuleTable(type, 0);
    const bool plainDigits = !text.isEmpty() && text.size() <= 9
        && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    return plainDigits ? cells::field(text, 0, int(text.size())) : std::max(0, platform::ValInt(text));
}

int primaryLastGrade()
{
    return gSchoolSystemYears[0];
}
int juniorLastGrade()
{
    return gSchoolSystemYears[0] + gSchoolSystemYears[1];
}
int finalGrade()
{
    return gSchoolSystemYears[0] + gSchoolSystemYears[1] + gSchoolSystemYears[2];
}
bool isStageLastGrade(int grade)
{
    return grade == primaryLastGrade() || grade == juniorLastGrade() || grade == finalGrade();
}

QString courseName(int course)
{
    return gCourseNames.inBounds({ course }) ? platform::TrimRight(gCourseNames[course]) : QString();
}

namespace {

// text.startsWith(prefix), compared character by character in place.
bool nameStartsWith(QStringView text, QStringView prefix)
{
    if (text.size() < prefix.size())
        return false;
    for (qsizetype i = 0; i < prefix.size(); ++i)
        if (text[i] != prefix[i])
            return false;
    return true;
}

// The course's name as the table holds it (trailing blanks included); null outside the table.
const QString* courseNameCell(int course)
{
    if (!gCourseNames.inBounds({ course }))
        return nullptr;
    return &gCourseNames.raw()[std::size_t(course - gCourseNames.bounds()[0].lo)];
}

} // namespace

bool courseNameIs(int course, QStringView name)
{
    const QString* cell = courseNameCell(course);
    if (!cell)
        return name.isEmpty();
    // A whole name that does not begin with `name` never gives it, one of the same length always does; a
    // longer one gives it when blanks alone follow and `name` ends in a character the trimming keeps.
    const QStringView full(*cell);
    if (!nameStartsWith(full, name))
        return false;
    if (full.size() == name.size())
        return true;
    if (!name.isEmpty() && platform::isTrimBlank(name.back()))
        return false;
    for (qsizetype i = name.size(); i < full.size(); ++i)
        if (!platform::isTrimBlank(full[i]))
            return false;
    return true;
}

bool courseNameStarts(int course, const QString& prefix)
{
    // A prefix that ends in a character the trimming keeps is a beginning of the name exactly when it is
    // one of the name without its trailing blanks: the name is read in place.
    if (!prefix.isEmpty() && !platform::isTrimBlank(prefix.back())) {
        const QString* cell = courseNameCell(course);
        return cell && nameStartsWith(*cell, prefix);
    }
    return courseName(course).startsWith(prefix);
}

// The course names are read in place: the prefixes hold no blanks, so a name starts with one exactly when
// the name without its trailing blanks does.
bool isMeetingCourse(int course)
{
    const QString* name = courseNameCell(course);
    return name
        && (nameStartsWith(*name, u"班会") || nameStartsWith(*name, u"校会") || nameStartsWith(*name, u"晨会")
            || nameStartsWith(*name, u"校班会"));
}

bool isSelfStudy(int course)
{
    const QString* name = courseNameCell(course);
    return name && (nameStartsWith(*name, u"自习") || nameStartsWith(*name, u"自修"));
}

QString HBpyy(const QString& code)
{
    if (code == u"2")
        return QStringLiteral("要求不排");
    if (code == u"3")
        return QStringLiteral("因下午首节和上午末节或下午末节和晚上首节不都排而不排");
    if (code == u"4")
        return QStringLiteral("因两人不同时排某节而不排");
    if (code == u"6")
        return QStringLiteral("有会议");
    if (code == u"7")
        return QStringLiteral("有教研活动");
    if (code == u"8")
        return QStringLiteral("有备课活动");
    return QStringLiteral("其他活动");
}

int HJshik(int Xq, int Jc, int Jshih)
{
    if (gRoomCount < 1 || Jshih < 1 || !gRoomTimetable.inBounds({ 1, Xq, Jc, Jshih }))
        return 0;
    return gRoomTimetable(1, Xq, Jc, Jshih).isEmpty() ? 0 : 1;
}

namespace {

// The n of the first item of the course's rule `type` whose count at that time is at least n + over;
// -1 when none is.
int firstItemOver(
    const SchedulingSession& s, int type, int Xq, int Jc, int Nj, int course, int over, int& classes)
{
    if (Jc > gRegularLastPeriod || !hasRule(course, type))
        return -1;
    if (type == 5 ? s.mGradeSamePeriodClasses.empty() : s.mSchoolSamePeriodClasses.empty())
        return -1;
    const auto& byCourse = type == 5 ? s.gradeRuleItemsOfCourse : s.schoolRuleItemsOfCourse;
    if (course < 0 || course >= int(byCourse.size()))
        return -1;
    for (const int i : byCourse[std::size_t(course)]) {
        const int n = gCourseRuleN.inBounds({ type, i }) ? gCourseRuleN(type, i) : 0;
        classes
            = type == 5 ? s.mGradeSamePeriodClasses(i, Nj, Xq, Jc) : s.mSchoolSamePeriodClasses(i, Xq, Jc);
        if (classes >= n + over)
            return n;
    }
    return -1;
}

} // namespace

int samePeriodLimit(const SchedulingSession& s, int type, int Xq, int Jc, int Nj, int course)
{
    int classes = 0;
    return firstItemOver(s, type, Xq, Jc, Nj, course, 0, classes);
}

int samePeriodExcess(const SchedulingSession& s, int type, int Xq, int Jc, int Nj, int course, int& classes)
{
    return firstItemOver(s, type, Xq, Jc, Nj, course, 1, classes);
}

QString samePeriodExcessText(int type, int Nj, int course, int Xq, int Jc, int classes, int n)
{
    const QString who = type == 5
        ? (gGradeNames.inBounds({ Nj }) ? gGradeNames[Nj] : QString()) + QStringLiteral("年级的")
        : QStringLiteral("全校的");
    return who + checks::courseName(course) + DayPeriodText(Xq, Jc) + QStringLiteral("的班级数为")
        + NumberText(classes) + QStringLiteral("，大于设定值") + NumberText(n) + QStringLiteral("！");
}

int H5l6lnfp(const SchedulingSession& s, int Xq, int Jc, int Nj, int Bkch)
{
    if (!hasRule(Bkch, 5) && !hasRule(Bkch, 6))
        return 0; // no limit to reach
    const bool reached
        = samePeriodLimit(s, 5, Xq, Jc, Nj, Bkch) >= 0 || samePeriodLimit(s, 6, Xq, Jc, Nj, Bkch) >= 0;
    return reached ? 1 : 0;
}

CoursePair coursePair(int course)
{
    CoursePair pair;
    for (const int type : { 7, 8 })
        if (const int i = pairItem(type, course, pair.partner); i > 0) {
            pair.type = type;
            pair.item = i;
            return pair;
        }
    return pair;
}

int pairRuleBroken(const SchedulingSession& s, const CoursePair& pair, int Xq, int Nj, int Bj)
{
    return pairRuleBrokenBy(s, pair, [&](int partner) { return HDtbbmkjs(Nj, Bj, Xq, partner); });
}

int H7l8lnfp(const SchedulingSession& s, int Xq, int Nj, int Bj, int Bkch)
{
    return pairRuleBroken(s, coursePair(Bkch), Xq, Nj, Bj);
}

int HBjymkc(int Nj, int Bj, int X)
{
    for (int r = 1; r <= gClassCourseCount(Nj, Bj); ++r)
        if (gClassCourseData(r, 1, Nj, Bj) == X)
            return 1;
    return 0;
}

int HDtbbkkjs(int Nj, int Bj, int Xq)
{
    int n = 0;
    if (const DayCells day = classDayCells(Nj, Bj, Xq); day.first) {
        for (int p = 0; p < gPeriodsPerDay; ++p)
            n += day.first[p * day.stride].isEmpty() ? 1 : 0;
        return n;
    }
    for (int p = 1; p <= gPeriodsPerDay; ++p)
        n += classCellText(Nj, Bj, Xq, p).isEmpty() ? 1 : 0;
    return n;
}

int HDtbbmkjs(int Nj, int Bj, int Xq, int Kch)
{
    int n = 0;
    if (const DayCells day = classDayCells(Nj, Bj, Xq); day.first) {
        const cells::FieldDigits course(Kch);
        for (int p = 0; p < gPeriodsPerDay; ++p)
            n += classCourseIs(day.first[p * day.stride], course) ? 1 : 0;
        return n;
    }
    for (int p = 1; p <= gPeriodsPerDay; ++p)
        n += courseOf(classCellText(Nj, Bj, Xq, p)) == Kch ? 1 : 0;
    return n;
}

int HDtbbmkjszsxq(int Nj, int Bj, int Kch)
{
    int best = gPeriodsPerDay;
    int result = 0;
    for (int d = gDaysPerWeek; d >= 1; --d) {
        int j = 0;
        int k = 0;
        for (int p = 1; p <= gPeriodsPerDay; ++p) {
            const QString& cell = classCellText(Nj, Bj, d, p);
            j += courseOf(cell) == Kch ? 1 : 0;
            k += cell.isEmpty() ? 0 : 1;
        }
        if (j < best && k < gPeriodsPerDay) {
            result = d;
            best = j;
            if (j == 0)
                break;
        }
    }
    return result;
}

int HDtrbykjs(int Xq, int Jsh)
{
    int n = 0;
    if (const DayCells day = teacherDayCells(Xq, Jsh); day.first) {
        for (int p = 0; p < gPeriodsPerDay; ++p)
            n += teacherHasLesson(day.first[p * day.stride]) ? 1 : 0;
        return n;
    }
    for (int p = 1; p <= gPeriodsPerDay; ++p)
        n += teacherHasLesson(gTeacherTimetable(1, Xq, p, Jsh)) ? 1 : 0;
    return n;
}

int HLxkcNz(int Kch, int Lx)
{
    if (!gCourseRuleCodes.inBounds({ Kch }) || Lx < 1 || Lx > gCourseRuleCodes[Kch].size())
        return 0;
    const QChar c = gCourseRuleCodes[Kch].at(Lx - 1);
    if (c == u'z')
        return CourseRuleValue(Kch, Lx); // above 20: the number kept beside the codes
    if (c > u'9')
        return c >= u'a' && c <= u'k' ? c.unicode() - u'a' + 10 : 0;
    return c >= u'0' ? c.unicode() - u'0' : 0;
}

QString HXqxyykjs(int Nj, int Bj, int Xq, int Kch)
{
    QString periods;
    for (int p = 1; p <= gPeriodsPerDay; ++p) {
        const QString& cell = classCellText(Nj, Bj, Xq, p);
        if (!cell.isEmpty() && courseOf(cell) == Kch)
            periods += QStringLiteral("%1").arg(p, 2, 10, QChar(u'0'));
    }
    return periods;
}

int HXylp(int Nj, int Bj, int Xq, int Kch, int Jsh)
{
    if (Nj <= gNoConsecutiveGrade)
        return 0;
    if (hasRule(Kch, 4) || (hasRule(Kch, 3) && Nj == gHighestClassGrade))
        return 1;
    const int P = gPeriodsPerDay;
    if (gCourseKind.inBounds({ Kch }) && gCourseKind[Kch] == 1 && Nj != finalGrade()) {
        for (int i = 1; i <= P - 1; ++i)
            if (courseOf(classCellText(Nj, Bj, Xq, i)) == Kch
                || courseOf(classCellText(Nj, Bj, Xq, i + 1)) == Kch)
                return 1;
        return 0;
    }
    int count = 0;
    int doubles = 0;
    int extras = 0;
    int freeDays = 0;
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d) {
        int previous = 0;
        int onDay = 0;
        bool teacherFree = false;
        for (int j = 1; j <= P; ++j) {
            if (gTeacherTimetable(1, d, j, Jsh).isEmpty())
                teacherFree = true;
            const QString& cell = classCellText(Nj, Bj, d, j);
            if (cell.isEmpty() || courseOf(cell) != Kch)
                continue;
            ++count;
            if (++onDay >= 2)
                ++extras;
            if (j > 1 && previous == j - 1)
                ++doubles; // paired with the previous lesson, which stays unpaired no longer
            else
                previous = j;
            if (previous != j)
                previous = 0;
        }
        freeDays += teacherFree ? 1 : 0;
    }
    return count > freeDays && count - freeDays >= doubles && count - freeDays >= extras ? 1 : 0;
}

namespace {
// Two neighbouring cells form a double period when both hold the same lesson. Two free cells do not.
template <typename CellAt> int doublePeriodAt(int Jc, CellAt cellAt)
{
    const QString& here = cellAt(Jc);
    if (here.isEmpty())
        return 0;
    if (Jc > 1 && Jc != gMorningPeriods + 1 && cellAt(Jc - 1) == here)
        return 1;
    if (Jc < gPeriodsPerDay && Jc != gMorningPeriods && cellAt(Jc + 1) == here)
        return 1;
    return 0;
}
} // namespace

int HDqlp(int Nj, int Bj, int Xq, int Jc)
{
    return doublePeriodAt(Jc, [&](int p) -> const QString& { return classCellText(Nj, Bj, Xq, p); });
}

int HDhlp(const SchedulingSession& s, int Xq, int Jc)
{
    if (Xq < 0 || Xq > 15 || Jc < 1 || Jc > 20)
        return 0;
    return doublePeriodAt(Jc, [&](int p) -> const QString& {
        return s.mSwapPreviewWeek[std::size_t(Xq)][std::size_t(std::clamp(p, 0, 20))];
    });
}

} // namespace schedule
