#include "ConditionsTestSupport.h"

using namespace Module1;
using namespace conditionstest;

namespace {

QStringList blocks(const QStringList& entries)
{
    QStringList l { QStringLiteral(" %1 ").arg(entries.size()) };
    if (!entries.isEmpty())
        l << QStringLiteral("'各次不排的星期节次集合，不排原因，教师是否是全体教师或全体班主任，除班主任外的"
                            "人号集合（或年级课程）：")
          << entries;
    return l << QStringLiteral("'统一课次数：");
}

// A school of type 2 with two classes in grade 7 (head teachers 3 and none), 10 teachers, courses 0..5,
// days 1 to 5 with 8 periods.
class ConditionsBlocksTest : public ConditionsTest {
protected:
    void SetUp() override
    {
        ConditionsTest::SetUp();
        setTeachers(10);
        gSchoolType = 2;
        gFirstWeekday = 1, gLastWeekday = 5, gPeriodsPerDay = 8;
        gFirstGrade = 7, gLastGrade = 12;
        gClassesPerGrade[7] = 2;
        gHeadTeacher.redim({ { 7, 12 }, { 1, 2 } });
        gHeadTeacher(7, 1) = 3;
        gCourseCount = 6;
        gCourseBlockPeriods.redim({ { 0, 2 }, { 1, 2 }, { 0, 6 } });
        gCourseBlockCount.redim({ { 0, 2 }, { 0, 6 } });
    }
    QString mark(int layer, int day, int period, int teacher) const
    {
        return gTeacherTimetable(layer, day, period, teacher);
    }
};

} // namespace

TEST_F(ConditionsBlocksTest, ReasonsAreNormalisedAndMarkTheTeachersOnBothLayers)
{
    struct {
        const char* reason;
        const char* normalised;
        const char* code;
    } cases[] = { { "全", "全体教师会议", "6" }, { "行", "行政会议", "6" }, { "支书会", "支书会议", "6" },
        { "教研活动", "教研活动", "7" }, { "备课", "备课", "8" }, { "教师要求", "教师要求不排", "2" },
        { "外出", "外出", "9" } };
    QStringList entries;
    int teacher = 0;
    for (const auto& c : cases)
        entries << QStringLiteral("0102,") + QString::fromUtf8(c.reason) + QStringLiteral(",非全体,")
                + QStringLiteral("%1").arg(++teacher, 3, 10, QLatin1Char('0'));
    EXPECT_EQ(reader(blocks(entries)).readTeacherBlocks(), ConditionsReader::Next::Continue);
    EXPECT_EQ(stream().readText(), QStringLiteral("'统一课次数："));
    EXPECT_EQ(gTeacherBlockCount, 7);
    teacher = 0;
    for (const auto& c : cases) {
        ++teacher;
        EXPECT_EQ(gTeacherBlocks(2, teacher), QString::fromUtf8(c.normalised)) << c.reason;
        EXPECT_EQ(mark(1, 1, 2, teacher), QString::fromUtf8(c.code)) << c.reason;
        EXPECT_EQ(mark(2, 1, 2, teacher), QString::fromUtf8(c.code)) << c.reason;
        EXPECT_EQ(mark(1, 1, 3, teacher), QString()) << c.reason;
    }
    EXPECT_TRUE(dialogs->prompts.empty());
}

TEST_F(ConditionsBlocksTest, AllTeachersAndAllHeadTeachers)
{
    reader(blocks({ QStringLiteral("01020203,全体教师会议,全体教师,0"),
               QStringLiteral("0408,班主任会议,全体班主任,0") }))
        .readTeacherBlocks();
    for (int t = 1; t <= 10; ++t) {
        EXPECT_EQ(mark(1, 1, 2, t), QStringLiteral("6"));
        EXPECT_EQ(mark(2, 2, 3, t), QStringLiteral("6"));
    }
    EXPECT_EQ(mark(1, 1, 2, 0), QString()) << "no teacher 0 among all teachers";
    EXPECT_EQ(mark(1, 4, 8, 3), QStringLiteral("6"));
    EXPECT_EQ(mark(2, 4, 8, 3), QStringLiteral("6"));
    EXPECT_EQ(mark(1, 4, 8, 0), QStringLiteral("6")) << "the class without a head teacher marks teacher 0";
    EXPECT_EQ(mark(1, 4, 8, 4), QString());
}

TEST_F(ConditionsBlocksTest, PositionsAndTeachersOutsideTheirRangeAreAskedUntilTheyFit)
{
    dialogs->answerInput(QStringLiteral("6")); // day 7: still outside the week
    dialogs->answerInput(QStringLiteral("3"));
    dialogs->answerInput(QStringLiteral("2")); // period 9
    dialogs->answerInput(QStringLiteral("11")); // teacher 12: still above 10
    dialogs->answerInput(QStringLiteral("9"));
    reader(blocks({ QStringLiteral("07020109,外出,非全体,002012") })).readTeacherBlocks();
    EXPECT_EQ(gTeacherBlocks(1, 1), QStringLiteral("03020102"));
    EXPECT_EQ(gTeacherBlocks(4, 1), QStringLiteral("002009"));
    EXPECT_EQ(mark(1, 3, 2, 9), QStringLiteral("9")) << "the repaired teacher at the repaired positions";
    EXPECT_EQ(mark(2, 1, 2, 2), QStringLiteral("9"));
    const QStringList t = dialogs->texts();
    ASSERT_EQ(t.size(), 5);
    EXPECT_EQ(t[0],
        QStringLiteral("　　第1次“不排”（原因：外出）的星期7不在1和5间，需修改！请用半角数字输入第1次不排的星"
                       "期（1～5）:"));
    EXPECT_EQ(t[2],
        QStringLiteral("　　第1次“不排”（原因：外出）的节次9不在1和8间，需修改！请用半角数字输入第1次不排的节"
                       "次（1～8）:"));
    EXPECT_EQ(t[3],
        QStringLiteral("　　第1次“不排”（原因：外出）的第2位教师的代码012大于教师数10，需修改！请用半角数字输"
                       "入第1次不排的新的"
                       "教师代码（1～10）:"));
}

TEST_F(ConditionsBlocksTest, ResearchByCourseIsKeptPerStage)
{
    dialogs->answerInput(QStringLiteral("6")); // course 6 does not exist either (codes 0..5)
    dialogs->answerInput(QStringLiteral("4"));
    reader(blocks({ QStringLiteral("02030204,教研活动,非全体,年级初中课程001002"),
               QStringLiteral("0305,教研活动,非全体,年级高中课程009"),
               QStringLiteral("0406,教研活动,非全体,年级全校课程全部") }))
        .readTeacherBlocks();
    EXPECT_EQ(gCourseBlockPeriods(1, 1, 1), 2);
    EXPECT_EQ(gCourseBlockPeriods(1, 2, 1), 3);
    EXPECT_EQ(gCourseBlockCount(1, 1), 2);
    EXPECT_EQ(gCourseBlockCount(1, 2), 2);
    EXPECT_EQ(gCourseBlockCount(2, 4), 1) << "the repaired course";
    EXPECT_EQ(gCourseBlockPeriods(2, 1, 4), 3);
    EXPECT_EQ(gTeacherBlocks(4, 2), QStringLiteral("年级高中课程009")) << "the entry keeps its text";
    EXPECT_EQ(gCourseBlockStageUsed[0], 0);
    EXPECT_EQ(gCourseBlockStageUsed[1], 1);
    EXPECT_EQ(gCourseBlockStageUsed[2], 1);
    EXPECT_EQ(dialogs->texts().first(),
        QStringLiteral("　　第2次“不排”（原因：教研活动）的课程号是9，但是全校课程数只有6，需修改！请用半角数"
                       "字输入第2次不排的课程号（1～5）："));
    for (int t = 0; t <= 10; ++t)
        EXPECT_EQ(mark(1, 2, 3, t), QString()) << "a scope by grade and course marks no teacher";
}

TEST_F(ConditionsBlocksTest, PendingDeletionOfABlockedTeacherIsRefusedAndTheReadGoesOn)
{
    gDeletedTeacherCode = 4;
    EXPECT_EQ(reader(blocks({ QStringLiteral("0101,外出,非全体,001"),
                         QStringLiteral("0102,外出,非全体,003004"), QStringLiteral("0103,外出,非全体,005") }))
                  .readTeacherBlocks(),
        ConditionsReader::Next::Continue);
    EXPECT_EQ(gDeletedTeacherCode, 0);
    EXPECT_EQ(dialogs->texts(),
        QStringList { QStringLiteral(
            "4号教师教师4是“全校条件”模块的“⑥教师指定位置不排”中的第2个不排的教师，不能删除！") });
    EXPECT_EQ(mark(1, 1, 2, 4), QStringLiteral("9")) << "the teacher stays, since the deletion is cancelled";
    EXPECT_EQ(mark(1, 1, 3, 5), QStringLiteral("9")) << "the entries after the refusal are read";
}

TEST_F(ConditionsBlocksTest, WithoutTeachersATeacherCodeIsRefusedWithAMessageAndTheReadGoesOn)
{
    setTeachers(0);
    EXPECT_EQ(
        reader(blocks({ QStringLiteral("0101,外出,非全体,001"), QStringLiteral("0102,外出,非全体,000") }))
            .readTeacherBlocks(),
        ConditionsReader::Next::Continue);
    ASSERT_EQ(dialogs->prompts.size(), 1u) << "nothing could be typed that passes: no input box";
    EXPECT_EQ(dialogs->prompts[0].kind, testkit::Prompt::Info);
    EXPECT_EQ(dialogs->prompts[0].text,
        QStringLiteral("　　第1次“不排”（原因：外出）的第1位教师的代码001大于教师数0，需修改！\r\n"
                       "　　现在没有可以输入的值（1～0），此项作废，记为0。"));
    EXPECT_EQ(gTeacherBlocks(4, 1), QStringLiteral("000"));
    EXPECT_EQ(gTeacherBlocks(1, 2), QStringLiteral("0102")) << "the next entry is read";
}

TEST_F(ConditionsBlocksTest, NoEntries)
{
    gCourseBlockCount(1, 2) = 1; // from an earlier read: the flag describes what the tables hold
    EXPECT_EQ(reader(blocks({})).readTeacherBlocks(), ConditionsReader::Next::Continue);
    EXPECT_EQ(gTeacherBlockCount, 0);
    EXPECT_EQ(gCourseBlockStageUsed[1], 1);
    EXPECT_EQ(stream().readText(), QStringLiteral("'统一课次数："));
}
