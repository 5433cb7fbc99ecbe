// The course-rule code string of every course, built from the rule items of the conditions.
#include "schedule/CourseRuleCodes.h"
#include "core/Model.h"
#include "schedule/RulePredicates.h"
#include "support/TestEnv.h"

using namespace Module1;

namespace {

// Checks how rule items become one code character per rule type for each course, and how the
// numbers behind them are read back. SetUp builds a small model of four courses with empty rule
// lists; each test adds items, then calls BuildCourseRuleCodes, since the codes and values reflect
// the table only as it was at the last build. Model globals carry all the data between these
// steps.
class CourseRuleCodesTest : public testkit::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        gCourseCount = 4; // codes 0..3
        gCourseNames.redim({ { 0, gCourseCount } });
        const QStringList names = { QStringLiteral("空课　　"), QStringLiteral("语文　　"),
            QStringLiteral("数学　　"), QStringLiteral("体育"), QString() };
        // The loop runs one past the last code, so names needs gCourseCount + 1 entries; the
        // fifth, empty one fills the spare slot.
        for (int c = 0; c <= gCourseCount; ++c)
            gCourseNames[c] = names[c];
        gCourseRuleTypeCount = 8;
        gCourseRuleTable.redim({ { 1, 9 }, { 0, 4 } });
        gCourseRuleN.redim({ { 1, 9 }, { 1, 4 } });
        // Column 0 holds the item count as text, and addItem reads it before writing, so it must
        // start at "0".
        for (int t = 1; t <= 9; ++t)
            gCourseRuleTable(t, 0) = QStringLiteral("0");
    }

    static void addItem(int type, const QString& name, int n)
    {
        // Items fill columns from 1 up, and the table ends at column 4, so a type takes at most
        // four items.
        const int f = gCourseRuleTable(type, 0).toInt() + 1;
        gCourseRuleTable(type, 0) = QString::number(f);
        gCourseRuleTable(type, f) = name;
        gCourseRuleN(type, f) = n;
    }
};

TEST_F(CourseRuleCodesTest, OneCharacterPerRuleTypeForTheCourseItNames)
{
    addItem(1, QStringLiteral("语文　　　　　"), 4); // trailing blanks on both sides do not count
    addItem(2, QStringLiteral("数学"), 15);
    addItem(5, QStringLiteral("体育"), 25);
    addItem(6, QStringLiteral("体育"), 10);
    // Its 3 must not replace the "a" that the 10 above gives 体育 at position 6.
    addItem(6, QStringLiteral("音乐"), 3); // a course the school does not have
    addItem(8, QStringLiteral("001语文&002数学"), 0); // pair items name no single course
    schedule::BuildCourseRuleCodes();

    ASSERT_EQ(gCourseRuleCodes.lbound(), 0);
    ASSERT_EQ(gCourseRuleCodes.ubound(), gCourseCount);
    EXPECT_EQ(gCourseRuleCodes[0], QStringLiteral("00000000"));
    EXPECT_EQ(gCourseRuleCodes[1], QStringLiteral("40000000"));
    EXPECT_EQ(gCourseRuleCodes[2], QStringLiteral("0f000000"));
    EXPECT_EQ(gCourseRuleCodes[3], QStringLiteral("0000za00"));
    EXPECT_EQ(gCourseRuleCodes[gCourseCount], QString()); // the spare slot after the last code
}

TEST_F(CourseRuleCodesTest, CharacterOfN)
{
    const struct {
        int n;
        // Digits run to 9 and letters from a (10) to k (20); from 21 up every tested value gives
        // z.
        char16_t c;
    } cases[] = { { 0, u'0' }, { 1, u'1' }, { 9, u'9' }, { 10, u'a' }, { 15, u'f' }, { 20, u'k' },
        { 21, u'z' }, { 25, u'z' }, { 100, u'z' } };
    for (const auto& c : cases)
        EXPECT_EQ(schedule::CourseRuleCodeChar(c.n), QChar(c.c)) << c.n;
}

TEST_F(CourseRuleCodesTest, EveryValueIsReadBackWhole)
{
    addItem(1, QStringLiteral("体育"), 9);
    addItem(5, QStringLiteral("体育"), 15);
    // 25 and 21 both become z, so the character alone cannot give them back; the reads below must
    // still tell them apart.
    addItem(6, QStringLiteral("体育"), 25);
    addItem(6, QStringLiteral("数学"), 21);
    schedule::BuildCourseRuleCodes();
    EXPECT_EQ(gCourseRuleCodes[3], QStringLiteral("9000fz00"));
    EXPECT_EQ(gCourseRuleCodes[2], QStringLiteral("00000z00"));
    const struct {
        int course, type, n;
    } cases[] = { { 3, 1, 9 }, { 3, 5, 15 }, { 3, 6, 25 }, { 2, 6, 21 }, { 3, 2, 0 }, { 1, 6, 0 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(schedule::HLxkcNz(c.course, c.type), c.n);
        EXPECT_EQ(schedule::hasRule(c.course, c.type), c.n > 0);
    }
}

TEST_F(CourseRuleCodesTest, BuildingAgainStartsFromNothing)
{
    addItem(3, QStringLiteral("数学"), 2);
    schedule::BuildCourseRuleCodes();
    EXPECT_EQ(gCourseRuleCodes[2], QStringLiteral("00200000"));
    // Only the count is cleared: the name and its 2 stay in column 1, so the rebuild must go by
    // the count and overwrite the old "2".
    gCourseRuleTable(3, 0) = QStringLiteral("0");
    schedule::BuildCourseRuleCodes();
    EXPECT_EQ(gCourseRuleCodes[2], QStringLiteral("00000000"));
}

TEST_F(CourseRuleCodesTest, TheModelResetForgetsTheRuleValues)
{
    addItem(5, QStringLiteral("体育"), 25);
    schedule::BuildCourseRuleCodes();
    // Without this check the 0 after the reset could pass simply because no value was ever stored.
    ASSERT_EQ(schedule::CourseRuleValue(3, 5), 25);
    ResetModel();
    EXPECT_EQ(schedule::CourseRuleValue(3, 5), 0);
}

} // namespace
