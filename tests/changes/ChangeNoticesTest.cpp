// The texts of the notices of a temporary swap and of a forced change: the choice of the dated or the range
// wording, the eight texts of each, joint teachers, head teachers, primary classes, and the refusal when a
// swapped weekday has no date in the range.
#include "RecordFixture.h"

#include "changes/ChangeNotices.h"
#include "core/DateRange.h"
#include "core/Model.h"

using namespace Module1;
using namespace changes;
using testkit::RecordTest;

namespace {

class ChangeNoticesTest : public RecordTest {
protected:
    void SetUp() override
    {
        RecordTest::SetUp();
        gSchoolShortName = QStringLiteral("一中");
        gHeadTeacher.redim({ { 7, 8 }, { 1, 3 } });
        gHeadTeacher(7, 1) = 3;
        setRange("2026/08/31", "2026/09/06");
    }
    static void setRange(const char* start, const char* end)
    {
        gRangeStartDate = QString::fromUtf8(start);
        gRangeEndDate = QString::fromUtf8(end);
        gDateRangeDays = HBxts(gRangeStartDate, gRangeEndDate);
    }
    // 张三's 数学 on Monday 1 swapped with 李四's 语文 on Wednesday 3 in 初一１班.
    static CurrentChange swap(int day2 = 3, int period2 = 3)
    {
        return change(1, 1, 1, kMaths, 0, 2, kChinese, 0, day2, period2);
    }
    static QStringList texts()
    {
        QStringList t;
        for (int i = 0; i <= 7; ++i)
            t << gChangeNoticeTexts[i];
        return t;
    }
};

} // namespace

TEST_F(ChangeNoticesTest, TheWordingFollowsTheCycleAndTheRangeLength)
{
    EXPECT_TRUE(ChosenRangeNamesDates()); // 7 days
    setRange("2026/08/31", "2026/09/07");
    EXPECT_FALSE(ChosenRangeNamesDates()); // 8 days
    setRange("2026/08/31", "2026/09/02");
    gDaysPerWeek = 10;
    EXPECT_FALSE(ChosenRangeNamesDates()); // a two-week cycle
    gDaysPerWeek = 5;
    // A one-day range stands for the week from its day: the dated wording, gDateRangeDays the cycle.
    setRange("2026/09/02", "2026/09/02");
    EXPECT_EQ(Lsdktzjsz(swap(), 1, 2, 7, 1), 0);
    EXPECT_EQ(gDateRangeDays, 5);
    EXPECT_TRUE(gChangeNoticeTexts[2].contains(QStringLiteral("２６年９月７日星期一第１节")));
}

TEST_F(ChangeNoticesTest, SwapTextsInTheDatedWording)
{
    EXPECT_EQ(Lsdktzjsz(swap(), 1, 2, 7, 1), 0);
    EXPECT_EQ(texts(),
        QStringList({ QStringLiteral("　　　　　　　　　　一中教师临时调课通知"),
            QStringLiteral("张　三老师：您好！"),
            QStringLiteral("　　初一１班  ２６年８月３１日星期一第１节 数学　　 临时调至 "
                           "２６年９月２日星期三第３节。"),
            QStringLiteral("李　四老师：您好！"),
            QStringLiteral("　　初一１班 ２６年９月２日星期三 第３节 语文　　 临时调至 "
                           "２６年８月３１日星期一 第１节。"),
            QStringLiteral("　　　　　　　　　　一中班级临时调课通知"),
            QStringLiteral("初一１班（班主任：王　五老师）："),
            QStringLiteral("　　２６年８月３１日星期一 第１节 数学　　 和 ２６年９月２日星期三第３节 "
                           "语文　　 临时对调。") }));

    // Two periods of one weekday: the date is named once.
    Lsdktzjsz(swap(1, 4), 1, 2, 7, 1);
    EXPECT_EQ(gChangeNoticeTexts[2],
        QStringLiteral("　　初一１班  ２６年８月３１日星期一第１节 数学　　 临时调至 第４节。"));
    EXPECT_EQ(gChangeNoticeTexts[4],
        QStringLiteral("　　初一１班 ２６年８月３１日星期一 第４节 语文　　 临时调至  第１节。"));
}

TEST_F(ChangeNoticesTest, SwapTextsInTheRangeWordingWithJointTeachersAndWithoutAHeadTeacher)
{
    setRange("2026/08/31", "2026/09/13");
    CurrentChange c = swap();
    c.changePartner1 = 6;
    c.changePartner2 = 4;
    gJointTeachingCount = 1;
    gHeadTeacher(7, 1) = 0;
    EXPECT_EQ(Lsdktzjsz(c, 1, 2, 7, 1), 0);
    const QString h = QStringLiteral("　　２６年８月３１日 至 ２６年９月１３日期间，");
    EXPECT_EQ(texts(),
        QStringList({ QStringLiteral("　　　　　　　　　　一中教师临时调课通知"),
            QStringLiteral("张　三和周　八老师：您好！"),
            h + QStringLiteral("初一１班 星期一 第１节 数学　　 临时调至 星期三 第３节。"),
            QStringLiteral("李　四和赵　六老师：您好！"),
            h + QStringLiteral("初一１班 星期三 第３节 语文　　 临时调至 星期一 第１节。"),
            QStringLiteral("　　　　　　　　　　一中班级临时调课通知"), QStringLiteral("初一１班："),
            h + QStringLiteral("星期一 第１节 数学　　 和 星期三 第３节 语文　　 临时对调。") }));
}

TEST_F(ChangeNoticesTest, AWeekdayWithoutADateInTheRangeIsRefused)
{
    for (int i = 0; i <= 7; ++i)
        gChangeNoticeTexts[i] = QStringLiteral("旧");
    setRange("2026/09/01", "2026/09/03"); // Tuesday to Thursday
    EXPECT_EQ(Lsdktzjsz(swap(), 1, 2, 7, 1), 1); // Monday is not in it
    EXPECT_TRUE(dialogs->saw(QStringLiteral("所选临时调课的星期不在日历框选择的日期范围内")));
    const QStringList t = texts();
    EXPECT_EQ(t[0], QStringLiteral("　　　　　　　　　　一中教师临时调课通知"));
    EXPECT_EQ(t[1], QStringLiteral("张　三老师：您好！"));
    for (int i = 2; i <= 7; ++i)
        EXPECT_EQ(t[i], QStringLiteral("旧")) << i;
    EXPECT_FALSE(SwapNoticeDates(1, 3).found());
    EXPECT_TRUE(SwapNoticeDates(2, 4).found());
}

TEST_F(ChangeNoticesTest, TheNoticesRefuseExactlyTheSwapsThatTheSwapCheckRefuses)
{
    // The swap records first and composes the notices after: the two must judge a range alike, or a swap
    // the check let through would end with the notices' refusal.
    const std::pair<const char*, const char*> ranges[]
        = { { "2026/09/01", "2026/09/03" }, { "2026/09/02", "2026/09/02" }, { "2026/08/31", "2026/09/07" },
              { "", "" }, { "2026/09/06", "2026/08/31" } };
    for (const auto& [start, end] : ranges) {
        SCOPED_TRACE(std::string(start) + ".." + end);
        setRange(start, end);
        const bool allowed = SwapWeekdaysInChosenRange(1, 3);
        EXPECT_EQ(Lsdktzjsz(swap(), 1, 2, 7, 1), allowed ? 0 : 1);
    }
}

TEST_F(ChangeNoticesTest, ForcedChangeTextsLeaveOutTheTeachersThatAreNotThere)
{
    setRange("2026/09/01", "2026/09/03");
    Lsxgtzjsz(change(2, 4, 1, kMaths, 0, 2, kChinese, 0), 7, 1);
    const QString s = QStringLiteral("２０２６年９月１日星期二"),
                  u = QStringLiteral("２０２６年９月３日星期四");
    EXPECT_EQ(texts(),
        QStringList({ QStringLiteral("　　　　　　　　　　一中教师临时改课通知"),
            QStringLiteral("张　三老师：您好！"),
            QStringLiteral("　　") + s + QStringLiteral(" 至 ") + u
                + QStringLiteral("期间 初一１班 星期二 第４节 数学　　 临时取消。"),
            QStringLiteral("李　四老师：您好！"),
            QStringLiteral("　　") + s + QStringLiteral(" 至 ") + u
                + QStringLiteral("期间 初一１班 星期二 第４节 临时改上 语文　　。"),
            QStringLiteral("　　　　　　　　　　一中班级临时改课通知"),
            QStringLiteral("初一１班（班主任：王　五老师）："),
            QStringLiteral("　　") + s + QStringLiteral("  至") + u
                + QStringLiteral("期间 星期二 第４节 数学　　 临时改为 语文　　。") }));

    Lsxgtzjsz(change(2, 4, 0, 0, 0, 2, kChinese, 0), 7, 1);
    EXPECT_TRUE(gChangeNoticeTexts[1].isEmpty() && gChangeNoticeTexts[2].isEmpty());
    EXPECT_FALSE(gChangeNoticeTexts[0].isEmpty());
    Lsxgtzjsz(change(2, 4, 1, kMaths, 0, 0, 0, 0), 7, 1);
    EXPECT_TRUE(gChangeNoticeTexts[3].isEmpty() && gChangeNoticeTexts[4].isEmpty());
    Lsxgtzjsz(change(2, 4, 0, 0, 0, 0, 0, 0), 7, 1);
    EXPECT_TRUE(gChangeNoticeTexts[0].isEmpty());
    EXPECT_FALSE(gChangeNoticeTexts[7].isEmpty());
}

TEST_F(ChangeNoticesTest, APrimaryClassLosesItsLeadingMark)
{
    gClassNames(7, 2) = QStringLiteral("小一２班");
    EXPECT_EQ(HBjm1(7, 2), QStringLiteral("小一２班"));
    gSchoolType = 7;
    EXPECT_EQ(HBjm1(7, 2), QStringLiteral("一２班"));
    gClassNames(7, 2) = QStringLiteral("　一２班");
    EXPECT_EQ(HBjm1(7, 2), QStringLiteral("一２班"));
}
