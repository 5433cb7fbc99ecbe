// The checks of an add to a course-rule list by its n and size, the course test of single-course lists
// and the grade number of the no-consecutive-grade items.
#include "support/TestEnv.h"

#include "core/Model.h"
#include "setup/ConditionsRules.h"
#include "setup/ConditionsWindow.h"

using namespace Module1;
using namespace Qt::StringLiterals;

namespace {

using ConditionsRulesTest = testkit::ModelTest;

TEST_F(ConditionsRulesTest, AddRefusalsByNAndListSize)
{
    // The three limits have different values, so a check of n against the wrong limit shows in the
    // number of the message.
    gPeriodsPerDay = 8;
    gMaxClassesPerGrade = 12;
    gTotalClassCount = 36;
    // Types 1, 5 and 6 accept an n equal to their limit (8, 12 and 36) and refuse one more. The
    // size check looks at the items already in the list: type 6 takes another at 19 and refuses at
    // 20, while type 7 passes at 40. The mirrors flag is true for the refusals of a too large n
    // and false for a too small n or a full list.
    const struct {
        int type, n, count;
        const char16_t* text; // empty: accepted
        bool mirrors;
    } cases[] = {
        { 1, 8, 0, u"", false },
        { 1, 9, 0, u"“甲”中的n值不能大于每天节数8！", true },
        { 1, 1, 0, u"", false },
        { 2, 1, 0, u"“甲”中的n值不能小于2！添加无效。", false },
        { 4, 9, 0, u"“甲”中的n值不能大于每天节数8！", true },
        { 5, 12, 0, u"", false },
        { 5, 13, 0, u"“甲”中的n值不能大于年级的班级数的最大值12添加无效。！", true },
        { 6, 36, 19, u"", false },
        { 6, 37, 0, u"“甲”中的n值不能大于全校班级数36！添加无效。", true },
        { 6, 2, 20, u"框内已有20个课程，不能再添加！添加无效。", false },
        { 7, 0, 40, u"", false },
    };
    for (const auto& c : cases) {
        const setup::RuleAddRefusal r = setup::ruleAddRefusal(c.type, u"甲"_s, c.n, c.count);
        EXPECT_EQ(r.text, QString::fromUtf16(c.text)) << c.type << " n=" << c.n;
        EXPECT_EQ(r.mirrors, c.mirrors) << c.type << " n=" << c.n;
    }
    EXPECT_FALSE(setup::ruleAddRefusal(6, u"甲"_s, 2, 20).warning) << "the full list is information";
}

TEST_F(ConditionsRulesTest, CourseInListAndGradeItems)
{
    const QStringList items { setup::ruleListItem(u"语文"_s, 3), u"数学　　　　 3"_s };
    EXPECT_TRUE(setup::ruleListNamesCourse(items, u"语文"_s));
    EXPECT_TRUE(setup::ruleListNamesCourse(items, u"数学　　"_s)) << "stored names keep their filling blanks";
    EXPECT_FALSE(setup::ruleListNamesCourse(items, u"英语"_s));
    // The blank already in the name counts towards the filling, so the n keeps its column.
    EXPECT_EQ(setup::allCoursesRuleItem(u"语文　"_s, u"2"_s), u"语文　　　　　　　 2"_s);
    EXPECT_EQ(setup::noConsecutiveGradeOf(u"无"_s), 0);
    // The leading digits are read as a decimal number, with or without a zero in front.
    EXPECT_EQ(setup::noConsecutiveGradeOf(u"09初三"_s), 9);
    EXPECT_EQ(setup::noConsecutiveGradeOf(u"7初一"_s), 7);
}

} // namespace
