// Find and temporary replace in the preview: all at once with the report, one by one, the too-long
// replacement, the partial replacement's refusals, an empty replacement, a replacement holding the sought
// text, and the report when nothing is found.
#include "output/view/FindReplace.h"
#include "core/Model.h"
#include "output/TimetableSheetFixture.h"

using namespace output;
using namespace Module1;

namespace {

class FindReplaceTest : public testkit::TimetableSheetTest {
protected:
    void SetUp() override
    {
        TimetableSheetTest::SetUp();
        gOutputToExcel = 0;
        v.mOutputText = text;
        s.ChkGs.value = 1;
        s.OptCz = 1;
    }
    void look(const QString& find, const QString& with, bool replacing)
    {
        s.TxtCz = { find, with };
        s.ChkTsth.value = replacing ? 1 : 0;
    }
    const QString text = QStringLiteral("┃数学┃语文┃\r\n┃英语┃数学┃\r\n┃数学┃体育┃");
};

TEST_F(FindReplaceTest, AllAtOnceWithTheReport)
{
    look(QStringLiteral("数学"), QStringLiteral("语"), true);
    const FindOutcome out = findAndReplace(s, v, text);
    ASSERT_TRUE(out.ran);
    EXPECT_TRUE(out.textChanged);
    EXPECT_EQ(out.text, QStringLiteral("┃语　┃语文┃\r\n┃英语┃语　┃\r\n┃语　┃体育┃"));
    EXPECT_EQ(out.text.size(), text.size());
    EXPECT_EQ(out.coloured, (std::vector<int> { 1, 13, 19 }));
    EXPECT_EQ(out.report,
        QStringLiteral("　　替换完毕！一共查找到3个“数学”，已把3个“数学”替换成“语　”，用红字显示。"));
    EXPECT_TRUE(dialogs->prompts.empty());
}

TEST_F(FindReplaceTest, OneByOneThenTheReport)
{
    look(QStringLiteral("数学"), QStringLiteral("语"), true);
    s.OptCz = 0;
    QString t = text;
    for (int press = 1; press <= 3; ++press) {
        const FindOutcome out = findAndReplace(s, v, t);
        ASSERT_TRUE(out.ran);
        t = out.text;
        EXPECT_EQ(t.count(QStringLiteral("数学")), 3 - press);
        EXPECT_EQ(out.coloured.size(), static_cast<std::size_t>(press));
        EXPECT_EQ(out.report.isEmpty(), press < 3) << press;
    }
    EXPECT_EQ(v.mReplaceCount, 3);
    // Once more: a new search from the first occurrence, which finds nothing left.
    const FindOutcome again = findAndReplace(s, v, t);
    EXPECT_EQ(v.mFindMatchCount, 0);
    EXPECT_TRUE(again.report.endsWith(QStringLiteral("请注意查找和替换的内容不能添加或遗漏空格！")));
}

TEST_F(FindReplaceTest, RefusalsLeaveThePreview)
{
    look(QStringLiteral("数学"), QStringLiteral("语文课"), true);
    EXPECT_FALSE(findAndReplace(s, v, text).ran);
    ASSERT_EQ(dialogs->prompts.size(), 1u);
    EXPECT_TRUE(dialogs->prompts[0].text.contains(QStringLiteral("”是2个字，替换的内容“语文课”是3个字")));

    // Partial replacement: no occurrence in the first table.
    dialogs->prompts.clear();
    look(QStringLiteral("体育"), QStringLiteral("语"), true);
    s.OptCz = 2;
    s.CmbThjs.text = QStringLiteral("1");
    v.mSelectedClasses.clear();
    const QString tables = QStringLiteral("┏数学┛\r\n┏体育┛");
    EXPECT_FALSE(findAndReplace(s, v, tables).ran);
    EXPECT_EQ(dialogs->texts(), QStringList { QStringLiteral("　　第一张课表中没有“体育”，不能部分替换！") });
}

TEST_F(FindReplaceTest, PartialReplacementNeedsEqualWeeklyCounts)
{
    // Class 0701 has 数学 once more than class 0702.
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
        for (int p = 1; p <= gPeriodsPerDay; ++p) {
            gClassTimetable(1, d, p, 7, 1) = QStringLiteral("0000000000");
            gClassTimetable(1, d, p, 7, 2) = QStringLiteral("0000000000");
        }
    gClassTimetable(1, 1, 1, 7, 1) = QStringLiteral("0020010000");
    gClassTimetable(1, 1, 2, 7, 1) = QStringLiteral("0020010000");
    gClassTimetable(1, 1, 1, 7, 2) = QStringLiteral("0020010000");
    const QString name = gCourseNames(2).trimmed();
    EXPECT_FALSE(equalWeeklyCounts(name, QStringLiteral("07010702")));
    gClassTimetable(1, 1, 2, 7, 2) = QStringLiteral("0020010000");
    EXPECT_TRUE(equalWeeklyCounts(name, QStringLiteral("07010702")));
}

TEST_F(FindReplaceTest, EmptyAndSelfContainingReplacementsAndNothingFound)
{
    // An empty replacement erases with blanks of the same length.
    look(QStringLiteral("数学"), QString(), true);
    EXPECT_EQ(findAndReplace(s, v, text).text, QStringLiteral("┃　　┃语文┃\r\n┃英语┃　　┃\r\n┃　　┃体育┃"));

    // A replacement holding the sought text: each occurrence is replaced once and the search ends.
    v.mFindStepCount = 0;
    look(QStringLiteral("数学"), QStringLiteral("数学"), true);
    const FindOutcome same = findAndReplace(s, v, text);
    EXPECT_EQ(same.text, text);
    EXPECT_EQ(v.mReplaceCount, 3);

    // Finding only, nothing there.
    v.mFindStepCount = 0;
    look(QStringLiteral("化学"), QString(), false);
    const FindOutcome none = findAndReplace(s, v, text);
    EXPECT_FALSE(none.textChanged);
    EXPECT_EQ(none.report,
        QStringLiteral(
            "查找完毕！一共查找到0个“化学”，用红字显示。请注意查找和替换的内容不能添加或遗漏空格！"));
}

} // namespace
