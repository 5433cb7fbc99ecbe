/*
 * Decides whether a course rule may be added and builds or reads the texts of the rule items.
 * Course names are compared and stored through ruleCourseBare, so padding never makes two equal
 * names differ.
 */
#include "setup/ConditionsRules.h"

#include "core/Formatting.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "setup/ConditionsWindow.h"

using namespace Module1;

namespace setup {

namespace {

// Full-width blanks go wherever they stand, also inside the name; Trim then takes the half-width
// ones at the ends.
QString ruleCourseBare(QString s)
{
    return platform::Trim(s.remove(QChar(0x3000)));
}

} // namespace

RuleAddRefusal ruleAddRefusal(int type, const QString& caption, int n, int listCount)
{
    const QString head = QStringLiteral("“") + caption + QStringLiteral("”中的n值不能");
    // A full list is reported first, whatever n is.
    if ((type == 5 || type == 6) && listCount >= 20)
        return { QStringLiteral("框内已有20个课程，不能再添加！添加无效。"), false, false };
    if (type >= 1 && type <= 4 && n > gPeriodsPerDay)
        return { head + QStringLiteral("大于每天节数") + NumberText(gPeriodsPerDay) + QStringLiteral("！"),
            true, true };
    if (type == 5 && n > gMaxClassesPerGrade)
        return { head + QStringLiteral("大于年级的班级数的最大值") + NumberText(gMaxClassesPerGrade)
                + QStringLiteral("添加无效。！"),
            true, true };
    if (type == 6 && n > gTotalClassCount)
        return { head + QStringLiteral("大于全校班级数") + NumberText(gTotalClassCount)
                + QStringLiteral("！添加无效。"),
            true, true };
    if (type >= 2 && type <= 4 && n < 2)
        return { head + QStringLiteral("小于2！添加无效。"), true, false };
    // An empty text means accepted. Types 7 and 8 always end here, and type 1 has no lower limit.
    return {};
}

bool ruleListNamesCourse(const QStringList& items, const QString& courseName)
{
    const QString name = ruleCourseBare(courseName);
    for (const QString& item : items)
        if (ruleCourseBare(parseRuleListItem(item).name) == name)
            return true;
    return false;
}

QString allCoursesRuleItem(const QString& courseName, const QString& nText)
{
    // "语文" gets seven full-width blanks; a name above nine characters is not cut.
    return ruleCourseBare(courseName).leftJustified(9, QChar(0x3000)) + QLatin1Char(' ') + nText;
}

int noConsecutiveGradeOf(const QString& item)
{
    return item.isEmpty() || item == QStringLiteral("无") ? 0 : platform::ValInt(item.left(2));
}

} // namespace setup
