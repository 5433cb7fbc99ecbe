/*
 * Tests the checks that limit how many classes have a course in the same period and those that tie
 * two courses to the same day or keep them apart. Each test writes rules and lessons into the
 * shared model globals, runs a check and compares the complete result list, so wording and order
 * both matter. A rule's item count is kept as text at index 0 of gCourseRuleTable, and the names,
 * limits and pairs it governs start at index 1.
 */
#include "CheckFixture.h"

#include "core/Model.h"
#include "schedule/Checks.h"

using namespace Module1;
using testkit::CheckTest;

namespace {

class CourseRuleCheckTest : public CheckTest {
protected:
    void SetUp() override
    {
        CheckTest::SetUp();
        gCourseRuleN.redim({ { 1, 9 }, { 0, gCourseCount } });
        gCourseRulePairs.redim({ { 7, 8 }, { 1, 2 }, { 1, gCourseCount } });
    }

    // Numbers the pairs from 1 and stores their count last, as text: two pairs for type 7 fill
    // columns 1 and 2 and set the count to "2". The list must not be longer than gCourseCount, the
    // upper bound given to the array in SetUp.
    static void setPairs(int type, std::initializer_list<std::pair<int, int>> pairs)
    {
        int j = 0;
        for (const auto& [first, second] : pairs) {
            ++j;
            gCourseRulePairs(type, 1, j) = first;
            gCourseRulePairs(type, 2, j) = second;
        }
        gCourseRuleTable(type, 0) = QString::number(j);
    }

    static void putMaths(int grade, int cls, int day, int period)
    {
        putLesson(grade, cls, day, period, kMaths, 2, 0);
    }
};

} // namespace

TEST_F(CourseRuleCheckTest, SamePeriodLimitsPerGradeAndForTheSchool)
{
    // Rule 5: at most 2 classes of a grade; rule 6: at most 4 of the school; "物理" names no course.
    setSamePeriodRules({ QStringLiteral("数学"), QStringLiteral("物理") }, { QStringLiteral("数学") });
    gCourseRuleN(5, 1) = 2;
    gCourseRuleN(5, 2) = 0;
    gCourseRuleN(6, 1) = 4;
    gRegularLastPeriod = 6;
    gLastWeekday = 4; // narrowed by the window: the whole week is still checked
    // Three classes exceed the grade limit of 2 on Monday period 1 and Friday period 3. The three
    // on Tuesday period 7 lie past gRegularLastPeriod and give no item.
    for (int c = 1; c <= 3; ++c) {
        putMaths(7, c, 1, 1);
        putMaths(7, c, 5, 3);
        putMaths(7, c, 2, 7); // a make-up period
    }
    // Monday period 1 now has 3 + 2 = 5 classes in the school, over the limit of 4, while grade 8
    // alone just reaches its limit of 2.
    putMaths(8, 1, 1, 1);
    putCell(8, 2, 1, 1, QStringLiteral("0020010017")); // a unified lesson of maths counts too
    putMaths(8, 1, 2, 2);

    schedule::CheckSamePeriodRules(session, report);
    EXPECT_EQ(report.results,
        QStringList({
            QStringLiteral("初一年级的数学星期一第1节的班级数为3，大于设定值2！"),
            QStringLiteral("初一年级的数学星期五第3节的班级数为3，大于设定值2！"),
            QStringLiteral("全校的数学星期一第1节的班级数为5，大于设定值4！"),
        }));
    EXPECT_TRUE(dialogs->prompts.empty());
}

TEST_F(CourseRuleCheckTest, RulesWithoutItemsGiveNothing)
{
    for (int c = 1; c <= 3; ++c)
        putMaths(7, c, 1, 1);
    gCourseRuleTable(5, 0) = QString();
    gCourseRuleTable(6, 0) = QStringLiteral("0");
    // Leftover entries must not matter: rule 6 keeps a name and type 7 half a pair, but their
    // count is "0".
    gCourseRuleTable(6, 1) = QStringLiteral("数学");
    gCourseRuleTable(7, 0) = QStringLiteral("0");
    gCourseRulePairs(7, 1, 1) = kMaths;
    schedule::CheckSamePeriodRules(session, report);
    schedule::CheckSameDayPairs(report);
    schedule::CheckSeparateDayPairs(report);
    EXPECT_TRUE(report.results.isEmpty());
}

TEST_F(CourseRuleCheckTest, PairsOnTheSameDay)
{
    // No class has computing, so the second pair gives no item, even where maths is taught.
    setPairs(7, { { kChinese, kMaths }, { kComputing, kMaths } });
    putLesson(7, 1, 1, 1, kChinese, 1, 0);
    putMaths(7, 1, 1, 2);
    putMaths(7, 1, 2, 2);
    putLesson(7, 2, 3, 1, kChinese, 1, 0); // 7/2 has no maths at all: no item for the pair
    putMaths(7, 3, 1, 1);
    putLesson(7, 3, 1, 2, kChinese, 1, 0);
    putLesson(7, 3, 4, 8, kChinese, 1, 0);

    schedule::CheckSameDayPairs(report);
    EXPECT_EQ(report.results,
        QStringList(
            { QStringLiteral("初一１班星期二有数学无语文"), QStringLiteral("初一３班星期四有语文无数学") }));
}

TEST_F(CourseRuleCheckTest, PairsOnSeparateDays)
{
    setPairs(8, { { kChinese, kMaths } });
    putLesson(7, 1, 1, 1, kChinese, 1, 0);
    putMaths(7, 1, 1, 5);
    putMaths(7, 1, 2, 2);
    putLesson(7, 1, 3, 3, kChinese, 1, 0);
    // The unified maths lesson shares Wednesday with the Chinese lesson, so it must count for the
    // second item.
    putCell(7, 1, 3, 8, QStringLiteral("0020010017"));
    putLesson(8, 2, 2, 1, kChinese, 1, 0);

    schedule::CheckSeparateDayPairs(report);
    EXPECT_EQ(report.results,
        QStringList(
            { QStringLiteral("初一１班星期一有语文和数学"), QStringLiteral("初一１班星期三有语文和数学") }));
}
