/*
 * Rebuilds the course tables in Module1 from a fixed list of text entries and works out small
 * values from the model's globals. The parser splits each entry into its parts, and
 * applyDefaultCourses writes them at the matching index, so an entry's place in the list becomes
 * its course code. The other functions return labels, flags, counts or messages and leave the
 * model alone, apart from the resizing of the rule arrays, which reads gCourseCount and so has to
 * follow a change of it.
 */
#include "setup/ConditionsDefaults.h"

#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Model.h"
#include "core/ModelShape.h"
#include "platform/VbString.h"

#include <QSet>

using namespace Module1;

namespace setup {

QStringList defaultCourseEntries()
{
    return { QStringLiteral("空课(╳　)3"), QStringLiteral("语文(语文)1"), QStringLiteral("数学(数学)1"),
        QStringLiteral("英语(英语)1"), QStringLiteral("物理(物理)2"), QStringLiteral("化学(化学)2"),
        QStringLiteral("思想政治(思政)2"), QStringLiteral("道德法制(道法)2"), QStringLiteral("历史(历史)2"),
        QStringLiteral("地理(地理)2"), QStringLiteral("生物(生物)2"), QStringLiteral("体育(体育)3"),
        QStringLiteral("美术(美术)3"), QStringLiteral("音乐(音乐)3"), QStringLiteral("综合实践(实践)2"),
        QStringLiteral("社会实践(社实)3"), QStringLiteral("信息(信息)2"), QStringLiteral("科学(科学)2"),
        QStringLiteral("体育健康(体健)3"), QStringLiteral("选修(选修)2"), QStringLiteral("班会(班会)3"),
        QStringLiteral("自习(自习)3"), QStringLiteral("体育活动(体活)3"), QStringLiteral("课外活动(活动)3"),
        QStringLiteral("书法(书法)3"), QStringLiteral("卫生(卫生)3"), QStringLiteral("艺术(艺术)3") };
}

// "语文(语文)1" gives 语文 as name and short name and kind 1. Text without both parentheses comes back
// with empty names and kind 2.
CourseEntry parseCourseEntry(const QString& entry)
{
    CourseEntry out;
    const qsizetype open = entry.indexOf(QLatin1Char('('));
    const qsizetype close = entry.indexOf(QLatin1Char(')'), open + 1);
    if (open < 0 || close < 0)
        return out;
    out.name = entry.left(open);
    out.shortName = entry.mid(open + 1, close - open - 1);
    // The last character decides, so an entry that ends in neither 1 nor 3, even one that ends in
    // the parenthesis itself, is of kind 2.
    out.kind = entry.endsWith(QLatin1Char('1')) ? 1 : entry.endsWith(QLatin1Char('3')) ? 3 : 2;
    return out;
}

void applyDefaultCourses()
{
    const QStringList entries = defaultCourseEntries();
    const int count = int(entries.size());
    gCourseNameWidth = 2;
    // The old count is read before it is overwritten, because the test below compares the two; a
    // shorter list on arrays that are long enough skips the reshaping.
    const int before = gCourseCount;
    gCourseCount = count;
    if (count > before || gCourseNames.ubound() < count)
        ShapeModelToCounts();
    for (int k = 0; k < count; ++k) {
        const CourseEntry e = parseCourseEntry(entries[k]);
        gCourseNames[k] = e.name;
        gCourseShortNames[k] = e.shortName;
        gCourseKind[k] = e.kind;
    }
    gCourseShortNameLength = 2;
}

void resizeCourseRuleModel()
{
    // Item 0 exists in this table alone, because mirrorRuleList keeps the number of entries there;
    // the entries start at 1.
    gCourseRuleTable.redimPreserve({ { 1, 9 }, { 0, gCourseCount } });
    gCourseRuleN.redimPreserve({ { 1, 9 }, { 1, gCourseCount } });
    gCourseRulePairs.redimPreserve({ { 7, 8 }, { 1, 2 }, { 1, gCourseCount } });
}

QStringList lastWeekdayItems(int firstWeekday)
{
    QStringList items;
    for (int d = firstWeekday; d <= (firstWeekday == 0 ? 13 : 14); ++d)
        items << (d == 0 ? QStringLiteral("０") : Module1::gDayLabels(0, d));
    return items;
}

bool regularRangeCoversCycle()
{
    return gRegularLastWeekday == gLastWeekday && gRegularLastPeriod == gPeriodsPerDay;
}

int researchBlockedCourses(int day, int period)
{
    // Day 3 and period 5 give "0305", the four-character form that is looked up in the entry's
    // packed periods.
    const QString cell = NumberZeroPadded(2, day) + NumberZeroPadded(2, period);
    QSet<int> courses;
    for (int i = 1; i <= gTeacherBlockCount && gTeacherBlocks.inBounds({ 4, i }); ++i) {
        const QString reason = platform::Trim(gTeacherBlocks(2, i));
        if (reason != QStringLiteral("教研活动") && reason != QStringLiteral("备课活动"))
            continue;
        const QString scope = gTeacherBlocks(4, i);
        if (!scope.startsWith(QStringLiteral("年级")) || !PackedListContains(gTeacherBlocks(1, i), cell, 4))
            continue;
        const qsizetype at = scope.indexOf(QStringLiteral("课程"));
        if (at < 0)
            continue;
        // The two characters of 课程 are skipped; what follows is either 全部 or packed codes of three
        // characters each.
        const QString courseScope = scope.mid(at + 2);
        if (courseScope.startsWith(QStringLiteral("全部"))) {
            // Code 0, which is 空课 in the default list, is left out when all courses are meant.
            for (int k = 1; k < gCourseCount; ++k)
                courses.insert(k);
            continue;
        }
        for (const QString& code : PackedItems(courseScope, 3))
            courses.insert(code.toInt());
    }
    return int(courses.size());
}

QString openingFailureText(int code)
{
    switch (code) {
    case 13:
        return QStringLiteral("　　") + gVersionText
            + QStringLiteral(
                "日期类型不匹配！按“确定”按钮后，本窗口将不打开。请检查开学日期，它应是“年/月/日”的形式。");
    case 53:
        return gVersionText + QStringLiteral("文件不存在！");
    case 380:
        return gVersionText + QStringLiteral("非法属性值！");
    default:
        return gVersionText + QStringLiteral("错误代码：") + NumberText(code);
    }
}

} // namespace setup
