// The course-rule checks of finished class timetables: at most n classes of a grade or of the school with
// a course at one period (types 5 and 6), and pairs of courses on the same or on different days (7 and 8).
#include "schedule/Checks.h"
#include "schedule/ChecksSupport.h"
#include "schedule/RulePredicates.h"

#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Model.h"
#include "platform/VbString.h"

#include <algorithm>
#include <array>

namespace schedule {

using namespace Module1;

namespace {

// The number of items of a rule type (item 0 holds it as text), held to the rule table.
int ruleItems(int type)
{
    if (!gCourseRuleTable.inBounds({ type, 0 }))
        return 0;
    return std::clamp(platform::ValInt(gCourseRuleTable(type, 0)), 0, gCourseRuleTable.ubound(2));
}

// The first course 1..gCourseCount with the item's name (trailing blanks aside); 0 when none has it.
int courseNamed(const QString& item)
{
    const QString name = platform::TrimRight(item);
    if (name.isEmpty())
        return 0;
    const int last = std::min(gCourseCount, gCourseNames.ubound());
    for (int j = 1; j <= last; ++j)
        if (platform::TrimRight(gCourseNames[j]) == name)
            return j;
    return 0;
}

int ruleN(int type, int item)
{
    return gCourseRuleN.inBounds({ type, item }) ? gCourseRuleN(type, item) : 0;
}

// Classes of the grade whose long-term cell at that time belongs to the course (unified lessons included).
int classesWithCourse(int grade, int course, int day, int period)
{
    int count = 0;
    for (int cls = 1; cls <= checks::classesOf(grade); ++cls)
        if (checks::cellCourse(checks::longTermCell(grade, cls, day, period)) == course)
            ++count;
    return count;
}

// Types 7 and 8: for each class and pair whose two courses both occur in the class's week, the days
// with one of them (type 7) or with both (type 8).
void checkPairs(int type, CheckReport& report)
{
    const int pairs = std::min(ruleItems(type), gCourseRulePairs.empty() ? 0 : gCourseRulePairs.ubound(3));
    if (pairs < 1 || !gCourseRulePairs.inBounds({ type, 1, 1 }))
        return;
    const int lastWeekday = checks::boundedLastWeekday(gLastWeekday);
    const int periods = checks::boundedPeriods(gPeriodsPerDay);
    for (const int grade : checks::gradesWithClasses()) {
        for (int cls = 1; cls <= checks::classesOf(grade); ++cls) {
            for (int j = 1; j <= pairs; ++j) {
                const int first = gCourseRulePairs(type, 1, j);
                const int second = gCourseRulePairs(type, 2, j);
                std::array<bool, kMaxDayIndex + 1> hasFirst {}, hasSecond {};
                for (int day = gFirstWeekday; day <= lastWeekday; ++day) {
                    for (int period = 1; period <= periods; ++period) {
                        const int course = checks::cellCourse(checks::longTermCell(grade, cls, day, period));
                        hasFirst[std::size_t(day)] = hasFirst[std::size_t(day)] || course == first;
                        hasSecond[std::size_t(day)] = hasSecond[std::size_t(day)] || course == second;
                    }
                }
                const auto any = [](const auto& days) {
                    return std::find(days.begin(), days.end(), true) != days.end();
                };
                if (!any(hasFirst) || !any(hasSecond))
                    continue;
                for (int day = gFirstWeekday; day <= lastWeekday; ++day) {
                    const bool a = hasFirst[std::size_t(day)];
                    const bool b = hasSecond[std::size_t(day)];
                    const QString where
                        = checks::className(grade, cls) + checks::dayName(day) + QStringLiteral("有");
                    if (type == 7 && a != b)
                        report.addResult(where + checks::courseName(a ? first : second) + QStringLiteral("无")
                            + checks::courseName(a ? second : first));
                    else if (type == 8 && a && b)
                        report.addResult(where + checks::courseName(first) + QStringLiteral("和")
                            + checks::courseName(second));
                }
            }
        }
    }
}

} // namespace

void CheckSamePeriodRules(const SchedulingSession& session, CheckReport& report)
{
    const int lastWeekday = checks::wholeWeekLastWeekday(session);
    const int periods = checks::boundedPeriods(gRegularLastPeriod);
    const std::vector<int> grades = checks::gradesWithClasses();
    for (int type = 5; type <= 6; ++type) {
        for (int k = 1; k <= ruleItems(type); ++k) {
            const int course = courseNamed(gCourseRuleTable(type, k));
            if (course == 0)
                continue;
            const int n = ruleN(type, k);
            for (int day = gFirstWeekday; day <= lastWeekday; ++day) {
                for (int period = 1; period <= periods; ++period) {
                    int school = 0;
                    for (const int grade : grades) {
                        const int count = classesWithCourse(grade, course, day, period);
                        school += count;
                        if (type == 5 && count > n)
                            report.addResult(samePeriodExcessText(5, grade, course, day, period, count, n));
                    }
                    if (type == 6 && school > n)
                        report.addResult(samePeriodExcessText(6, 0, course, day, period, school, n));
                }
            }
        }
    }
}

void CheckSameDayPairs(CheckReport& report)
{
    checkPairs(7, report);
}

void CheckSeparateDayPairs(CheckReport& report)
{
    checkPairs(8, report);
}

} // namespace schedule
