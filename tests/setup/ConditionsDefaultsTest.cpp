// What new conditions start with and the values the conditions window derives without widgets: the default
// course list, the make-up flag from the regular range, the courses research and preparation entries
// block, and the texts of a failed opening.
#include "support/TestEnv.h"

#include "core/Model.h"
#include "setup/ConditionsDefaults.h"

using namespace Module1;

namespace {

class ConditionsDefaultsTest : public testkit::ModelTest { };

TEST_F(ConditionsDefaultsTest, DefaultCourseListReplacesTheCoursesAndKeepsTheArraysAndMasks)
{
    // A school with more courses than the list: the count drops to 27, the arrays keep their size and
    // the periods to avoid stay as they were.
    gCourseCount = 40;
    gCourseNames.redim({ { 0, 40 } });
    gCourseShortNames.redim({ { 0, 40 } });
    gCourseKind.redim({ { 0, 40 } });
    gCoursePeriodMask.redim({ { 0, 50 } });
    gCourseNames[39] = QStringLiteral("旧课");
    gCoursePeriodMask[4] = QStringLiteral("00111111000000000000");
    setup::applyDefaultCourses();
    EXPECT_EQ(gCourseCount, 27);
    EXPECT_EQ(gCourseNames.ubound(), 40);
    EXPECT_EQ(gCourseNames[39], QStringLiteral("旧课"));
    EXPECT_EQ(gCoursePeriodMask[4], QStringLiteral("00111111000000000000"));
    EXPECT_EQ(gCourseNameWidth, 2);
    EXPECT_EQ(gCourseShortNameLength, 2);
    struct Case {
        int code;
        const char16_t* name;
        const char16_t* shortName;
        int kind;
    };
    const Case cases[] = { { 0, u"空课", u"╳　", 3 }, { 1, u"语文", u"语文", 1 }, { 3, u"英语", u"英语", 1 },
        { 6, u"思想政治", u"思政", 2 }, { 11, u"体育", u"体育", 3 }, { 14, u"综合实践", u"实践", 2 },
        { 16, u"信息", u"信息", 2 }, { 21, u"自习", u"自习", 3 }, { 23, u"课外活动", u"活动", 3 },
        { 26, u"艺术", u"艺术", 3 } };
    for (const Case& c : cases) {
        EXPECT_EQ(gCourseNames[c.code], QString::fromUtf16(c.name)) << c.code;
        EXPECT_EQ(gCourseShortNames[c.code], QString::fromUtf16(c.shortName)) << c.code;
        EXPECT_EQ(gCourseKind[c.code], c.kind) << c.code;
    }

    // A school with fewer courses: the arrays grow to the list, masks up to 50 at least.
    gCourseCount = 3;
    gCourseNames.redim({ { 0, 3 } });
    gCourseShortNames.redim({ { 0, 3 } });
    gCourseKind.redim({ { 0, 3 } });
    gCourseWatchMark.redim({ { 0, 3 } });
    gCoursePeriodMask.redim({ { 0, 3 } });
    setup::applyDefaultCourses();
    EXPECT_EQ(gCourseCount, 27);
    EXPECT_GE(gCourseKind.ubound(), 27);
    EXPECT_GE(gCourseWatchMark.ubound(), 27);
    EXPECT_EQ(gCoursePeriodMask.ubound(), 50);
    EXPECT_EQ(gCourseNames[26], QStringLiteral("艺术"));

    setup::resizeCourseRuleModel();
    EXPECT_EQ(gCourseRuleTable.ubound(2), 27);
    EXPECT_EQ(gCourseRuleN.ubound(2), 27);
    EXPECT_EQ(gCourseRulePairs.ubound(3), 27);
}

TEST_F(ConditionsDefaultsTest, MakeUpLessonsExistWhenTheRegularRangeLeavesPartOfTheCycle)
{
    struct Case {
        int lastWeekday, regularLastWeekday, periods, regularLastPeriod;
        bool covers;
    };
    const Case cases[] = { { 5, 5, 8, 8, true }, { 6, 5, 8, 8, false }, { 5, 5, 10, 8, false },
        { 7, 5, 11, 8, false }, { 12, 12, 7, 7, true } };
    for (const Case& c : cases) {
        gLastWeekday = c.lastWeekday;
        gRegularLastWeekday = c.regularLastWeekday;
        gPeriodsPerDay = c.periods;
        gRegularLastPeriod = c.regularLastPeriod;
        EXPECT_EQ(setup::regularRangeCoversCycle(), c.covers) << c.lastWeekday << ' ' << c.periods;
    }
}

TEST_F(ConditionsDefaultsTest, ResearchAndPreparationEntriesBlockTheirCoursesOnce)
{
    gCourseCount = 10;
    gTeacherBlockCount = 5;
    gTeacherBlocks.redim({ { 1, 4 }, { 1, 5 } });
    auto entry = [](int i, const char16_t* cells, const char16_t* reason, const char16_t* scope) {
        gTeacherBlocks(1, i) = QString::fromUtf16(cells);
        gTeacherBlocks(2, i) = QString::fromUtf16(reason);
        gTeacherBlocks(3, i) = QStringLiteral("非全体");
        gTeacherBlocks(4, i) = QString::fromUtf16(scope);
    };
    entry(1, u"01010102", u"教研活动", u"年级全校课程001002");
    entry(2, u"0101", u"备课活动", u"年级0708课程002003"); // 002 counted once at 0101
    entry(3, u"0101", u"开会", u"年级全校课程004005"); // another reason
    entry(4, u"0101", u"教研活动", u"001002003004"); // teachers, not grade and course
    entry(5, u"0201", u"教研活动", u"年级全校课程全部"); // every course but 空课
    EXPECT_EQ(setup::researchBlockedCourses(1, 1), 3);
    EXPECT_EQ(setup::researchBlockedCourses(1, 2), 2);
    EXPECT_EQ(setup::researchBlockedCourses(1, 3), 0);
    EXPECT_EQ(setup::researchBlockedCourses(2, 1), 9);
}

TEST_F(ConditionsDefaultsTest, FailedOpeningNamesItsCause)
{
    gVersionText = QStringLiteral("9.0");
    EXPECT_EQ(setup::openingFailureText(53), QStringLiteral("9.0文件不存在！"));
    EXPECT_EQ(setup::openingFailureText(380), QStringLiteral("9.0非法属性值！"));
    EXPECT_EQ(setup::openingFailureText(9), QStringLiteral("9.0错误代码：9"));
    EXPECT_TRUE(setup::openingFailureText(13).contains(QStringLiteral("日期类型不匹配！")));
    EXPECT_FALSE(setup::openingFailureText(13).contains(QStringLiteral("windows")));
}

} // namespace
