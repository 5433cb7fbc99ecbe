// The capacity warnings of the courses limited to so many classes at one time.
#include "core/CapacityWarnings.h"

#include "core/Formatting.h"
#include "core/Model.h"
#include "core/UnifiedLessonPlacement.h"
#include "platform/VbString.h"

#include <algorithm>

namespace Module1 {

namespace {

// Builds the warning text by weighing demand against supply for courses named in rule types 5 and
// 6. CapacityWarnings resolves each rule item to a course by name, sums the periods that the class
// data ask for, and derives the slots from the allowed periods per day, the days per week and the
// rule's n. Type 5 is judged grade by grade, type 6 once for the whole school. Everything is read
// from the shared model globals, so they must be filled before the call.
const QString kLineBreak = QStringLiteral("\r\n");

// The course whose name is the rule item's text, 0 when none.
int courseOfRuleItem(int type, int item)
{
    // Rule items are linked to courses by name only, so a renamed course no longer matches its
    // item. Trailing blanks are ignored, the first match wins, and the entry at gCourseCount
    // itself is not compared.
    const QString text = platform::TrimRight(gCourseRuleTable(type, item));
    for (int c = 1; c <= gCourseCount - 1 && c <= gCourseNames.ubound(); ++c)
        if (platform::TrimRight(gCourseNames[c]) == text)
            return c;
    return 0;
}

// The periods of a day in which the course may stand.
int allowedPeriodsPerDay(int course)
{
    // With gMakeUpSeparate at 1, only morning and afternoon periods count, matching the demand,
    // which then leaves out column 4.
    const int limit = gMakeUpSeparate == 1 ? gMorningPeriods + gAfternoonPeriods : gPeriodsPerDay;
    const QString mask = course <= gCoursePeriodMask.ubound() ? gCoursePeriodMask[course] : QString();
    if (mask.isEmpty())
        return limit;
    int allowed = 0;
    // Character j of the mask stands for period j, and '1' allows it: "1110100" gives 4.
    for (int j = 1; j <= mask.size(); ++j)
        if (mask.at(j - 1) == QLatin1Char('1') && (gMakeUpSeparate != 1 || j <= limit))
            ++allowed;
    // Without separation the loop counts the whole mask, so one longer than the day is cut here:
    // nine '1's in a 7-period day give 7.
    return std::min(allowed, limit);
}

int ruleItemCount(int type)
{
    // Column 0 of a rule row holds its item count as text. Bounding it by the table's width keeps
    // the callers' item index valid.
    if (type > gCourseRuleTable.ubound(1))
        return 0;
    return std::min(platform::ValInt(gCourseRuleTable(type, 0)), gCourseRuleTable.ubound(2));
}

} // namespace

QString CapacityWarnings()
{
    QString out;
    const QString s = gMakeUpSeparate == 1 ? QStringLiteral("正课") : QString();
    const auto regularPeriods = [](int g, int l, int course) {
        int need = 0;
        const int n = std::min(gClassCourseCount(g, l), gClassCourseData.ubound(1));
        // A course may fill several rows of one class, so they are summed. A row with 5 in column
        // 3 and 1 in column 4 adds 4 when gMakeUpSeparate is 1, and 5 when it is 0.
        for (int i = 1; i <= n; ++i)
            if (gClassCourseData(i, 1, g, l) == course)
                need += gClassCourseData(i, 3, g, l) - gClassCourseData(i, 4, g, l) * gMakeUpSeparate;
        return need;
    };
    const auto entries = [](int g, int l, int course) {
        int k = 0;
        const int n = std::min(gClassCourseCount(g, l), gClassCourseData.ubound(1));
        for (int i = 1; i <= n; ++i)
            if (gClassCourseData(i, 1, g, l) == course)
                ++k;
        return k;
    };

    for (int item = 1; item <= ruleItemCount(5); ++item) {
        const int course = courseOfRuleItem(5, item);
        if (course == 0)
            continue;
        const QString name = platform::Trim(gCourseNames[course]);
        const int a = allowedPeriodsPerDay(course);
        const int n = gCourseRuleN(5, item);
        for (int g = gFirstGrade; g <= gLastGrade && g >= 1; ++g) {
            // Past this check class 1 exists, which the query for unified periods below relies on.
            if (gClassesPerGrade[g] < 1)
                continue;
            int need = 0;
            for (int l = 1; l <= gClassesPerGrade[g]; ++l)
                need += regularPeriods(g, l, course);
            if (need < 1)
                continue;
            // Class 1 stands for the whole grade here; unified periods of the other classes are
            // not looked at.
            const int u = UnifiedPeriodsOfClass(g, 1);
            // With 5 days, a = 7, u = 1 and n = 2 this is (35 - 1) * 2 = 68. A need of 69 is too
            // much, 62 to 68 is close (above 61.2), and 61 or less gives no line.
            const int cap = std::max((gDaysPerWeek * a - u) * n, 0);
            QString x, y;
            if (cap < need) {
                x = QStringLiteral("节，全年级需要排的节数大于可提供的节数，");
                y = QStringLiteral(
                    "课表无法编排！需要在“全校排课条件”模块的“课程”页增加“年级最多n班同时排”的n值。");
            } else if (need > 0.9 * cap) {
                x = QStringLiteral("节，全年级需要排的节数接近可提供的节数，");
                y = QStringLiteral(
                    "课表编排的难度大！可以在学校的仪器数量足够的前提下在“全校排课条件”模块的“课程”页增加“年"
                    "级最多n班"
                    "同时排”的n值，或者先用“人班”、“人师”方式排好这些难排的课，再“机排”其他课。");
            } else {
                continue;
            }
            // The ending is kept in two parts, x and y, so that s can stand between them.
            out += QStringLiteral("　") + platform::Trim(gGradeNames[g]) + QStringLiteral("年级每周") + s
                + QStringLiteral("共需要排") + name + NumberText(need) + QStringLiteral("节，") + s
                + QStringLiteral("可提供排该课程的空位") + NumberText(cap) + x + s + y + kLineBreak;
        }
    }

    for (int item = 1; item <= ruleItemCount(6); ++item) {
        const int course = courseOfRuleItem(6, item);
        if (course == 0)
            continue;
        const int a = allowedPeriodsPerDay(course);
        // Both sums run over all grades, so an item of this type yields at most one line.
        int need = 0;
        int u = 0;
        for (int g = gFirstGrade; g <= gLastGrade && g >= 1; ++g)
            for (int l = 1; l <= gClassesPerGrade[g]; ++l) {
                need += regularPeriods(g, l, course);
                u += entries(g, l, course) * UnifiedPeriodsOfClass(g, l);
            }
        const int cap = (gDaysPerWeek * a * gTotalClassCount - u) * gCourseRuleN(6, item);
        const QString head = QStringLiteral("　　全校每周需要排") + platform::TrimRight(gCourseNames[course])
            + NumberText(need) + QStringLiteral("节，可提供排该课程的空位") + NumberText(cap);
        // The close warning starts earlier than for a grade, above 0.8 of the capacity: for 100
        // slots, 81 to 100 periods are close and 101 are too many.
        if (cap < need)
            out += head
                + QStringLiteral("节，全校需要排的节数大于可提供的节数，课表无法编排！需要在“全校排课条件”模"
                                 "块的“课程特殊要求”"
                                 "页增加“全校最多n班同时排”的n值。")
                + kLineBreak;
        else if (need > 0.8 * cap)
            out += head
                + QStringLiteral(
                    "节，全校需要排的节数接近可提供的节数，课表编排的难度大！可以在学校的教室、场地数量足够的"
                    "前提下"
                    "在“全校排课条件”模块的“课程”页增加“全校最多n班同时排”的n值，或者先用“人班”、“人师”方式排"
                    "好这些难排的课，再“机排”其他课，或者在“全校排课条件”模块的“课程特殊要求”页增加“全校最多n"
                    "班"
                    "同时排”的n值。")
                + kLineBreak;
    }
    return out;
}

} // namespace Module1
