// The judgement of one candidate cell in the swap state (adjust::JudgeSwapCandidate) on the swap fixture's
// school: class 7/1 has 数学 of teacher 1 on Monday period 1 and 语文 of teacher 2 on Tuesday period 2.
#include "SwapFixture.h"

#include "adjust/KbSwapJudgement.h"
#include "core/CellCoding.h"
#include "core/Model.h"

using namespace Module1;

namespace {

class SwapJudgementTest : public testkit::SwapTest {
protected:
    void SetUp() override
    {
        SwapTest::SetUp();
        gTeacherDailyLessonLimit = 6;
    }
    // The candidate of moving the lesson at (d1, p1) of class 7/1 to (d2, p2), cells decoded as the swap
    // state's first click does.
    adjust::SwapCandidate candidate(int d1, int p1, int d2, int p2, int layer = 1) const
    {
        adjust::SwapCandidate c;
        c.grade = 7;
        c.cls = 1;
        c.layer = layer;
        QString kind;
        c.chosen = { d1, p1 };
        DecodeClassCell(7, 1, d1, p1, c.chosen.course, c.chosen.teacher, c.chosen.room, kind);
        c.candidate = { d2, p2 };
        DecodeClassCell(7, 1, d2, p2, c.candidate.course, c.candidate.teacher, c.candidate.room, kind);
        return c;
    }
    adjust::SwapJudgement judge(const adjust::SwapCandidate& c)
    {
        return adjust::JudgeSwapCandidate(engine, c);
    }
    // The temporary layer as a copy of the long-term one, and the window on it.
    static void useTemporaryLayer()
    {
        for (int d = 0; d <= 7; ++d)
            for (int p = 0; p <= 8; ++p) {
                for (int g = 7; g <= 8; ++g)
                    for (int c = 0; c <= 3; ++c)
                        gClassTimetable(2, d, p, g, c) = gClassTimetable(1, d, p, g, c);
                for (int t = 0; t <= kTeachers; ++t)
                    gTeacherTimetable(2, d, p, t) = gTeacherTimetable(1, d, p, t);
                for (int r = 0; r <= kRooms; ++r)
                    gRoomTimetable(2, d, p, r) = gRoomTimetable(1, d, p, r);
            }
        gTimetableLayer = 2;
    }
};

TEST_F(SwapJudgementTest, TwoLessonsOnDaysWithoutTheOtherCourseArePreferredAndASameDayMoveOnlyPossible)
{
    const adjust::SwapJudgement apart = judge(candidate(1, 1, 2, 2));
    EXPECT_EQ(apart.level, adjust::Preferred);
    EXPECT_TRUE(apart.placeable);
    EXPECT_TRUE(apart.reason.isEmpty());
    // The same day skips the preference test; nothing of the double-period score changes.
    const adjust::SwapJudgement sameDay = judge(candidate(1, 1, 1, 3));
    EXPECT_EQ(sameDay.level, adjust::Possible);
    EXPECT_TRUE(sameDay.placeable);
    // The swap cells were handed to the feasibility check.
    EXPECT_EQ(session.mSwapDay2, 1);
    EXPECT_EQ(session.mSwapPeriod2, 3);
}

TEST_F(SwapJudgementTest, ABlockRefusesOnTheLongTermLayerAndIsBetterNotOnTheTemporaryOne)
{
    teacherCell(1, 2, 3, 1) = QStringLiteral("2"); // teacher 1 asked not to teach on Tuesday period 3
    const adjust::SwapJudgement longTerm = judge(candidate(1, 1, 2, 3));
    EXPECT_EQ(longTerm.level, adjust::Impossible);
    EXPECT_TRUE(longTerm.reason.startsWith(u'0')) << longTerm.reason.toStdString();
    EXPECT_FALSE(longTerm.placeable);

    useTemporaryLayer();
    const adjust::SwapJudgement temporary = judge(candidate(1, 1, 2, 3, 2));
    EXPECT_EQ(temporary.level, adjust::BetterNot) << temporary.reason.toStdString();
    EXPECT_TRUE(temporary.reason.startsWith(QStringLiteral("3　　数学教师001张　三")));
    EXPECT_TRUE(temporary.placeable);
}

TEST_F(SwapJudgementTest, TheLunchBlockCountsOnlyOutsideTheLastMorningAndFirstAfternoonPair)
{
    // Teacher 1's 数学 on Monday period 4 (the last morning period); block 3 on Tuesday periods 5 and 6.
    remove(7, 1, 1, 1);
    place(7, 1, 1, kMorning, kMaths, 1, kLab);
    teacherCell(1, 2, kMorning + 1, 1) = QStringLiteral("3");
    teacherCell(1, 2, kMorning + 2, 1) = QStringLiteral("3");
    useTemporaryLayer();
    EXPECT_NE(judge(candidate(1, kMorning, 2, kMorning + 1, 2)).level, adjust::BetterNot);
    const adjust::SwapJudgement notThePair = judge(candidate(1, kMorning, 2, kMorning + 2, 2));
    EXPECT_EQ(notThePair.level, adjust::BetterNot);
    EXPECT_TRUE(notThePair.reason.startsWith(QStringLiteral("3　　数学教师001")));
}

TEST_F(SwapJudgementTest, AMustMoveListMakesAnyEntryInTheTeachersNewCellBetterNot)
{
    // Both lessons are teacher 1's: without a must-move list the own lesson at the other cell is no reason.
    place(7, 1, 3, 2, kChinese, 1, 0);
    EXPECT_NE(judge(candidate(1, 1, 3, 2)).level, adjust::BetterNot);
    adjust::SwapCandidate c = candidate(1, 1, 3, 2);
    c.mustMoveList = QStringLiteral("0101");
    const adjust::SwapJudgement j = judge(c);
    EXPECT_EQ(j.level, adjust::BetterNot);
    EXPECT_TRUE(j.reason.startsWith(QStringLiteral("3　　数学教师001张　三"))) << j.reason.toStdString();
}

TEST_F(SwapJudgementTest, TheDailyLimitIsOneHigherOnTheSameDay)
{
    gTeacherDailyLessonLimit = 2;
    // Teacher 2 teaches class 7/2 on Monday period 2 and class 7/1 on Monday period 4.
    place(7, 2, 1, 2, kChinese, 2, 0);
    place(7, 1, 1, 4, kChinese, 2, 0);
    const adjust::SwapJudgement sameDay = judge(candidate(1, 4, 1, 1));
    EXPECT_NE(sameDay.level, adjust::BetterNot) << sameDay.reason.toStdString();
    // From Tuesday to Monday teacher 2 would have a third lesson there: two reach the limit of 2.
    const adjust::SwapJudgement otherDay = judge(candidate(2, 2, 1, 1));
    EXPECT_EQ(otherDay.level, adjust::BetterNot);
    EXPECT_TRUE(otherDay.reason.startsWith(QStringLiteral("3　　语文教师002李　四")));
    EXPECT_TRUE(otherDay.reason.contains(QStringLiteral("已有2节课")));
    EXPECT_TRUE(otherDay.reason.endsWith(u'2'));
}

TEST_F(SwapJudgementTest, TheSameDayPairListStopsAtTheFirstPairTheClassLacks)
{
    // Class 7/1 has 语文 and 数学; pair 1 is 语文 with 信息技术 (which the class lacks), pair 2 语文 with
    // 数学.
    gClassCourseCount.redim({ { 7, 8 }, { 0, 3 } });
    gClassCourseData.redim({ { 1, 3 }, { 1, 5 }, { 7, 8 }, { 0, 3 } });
    gClassCourseCount(7, 1) = 2;
    gClassCourseData(1, 1, 7, 1) = kChinese;
    gClassCourseData(2, 1, 7, 1) = kMaths;
    gCourseRulePairs.redim({ { 7, 8 }, { 1, 2 }, { 1, 4 } });
    gCourseRuleTable(7, 0) = QStringLiteral("1");
    gCourseRulePairs(7, 1, 1) = kChinese;
    gCourseRulePairs(7, 2, 1) = kMaths;
    // 数学 moved from Monday to Wednesday: 语文 is not on Wednesday.
    const adjust::SwapJudgement applicable = judge(candidate(1, 1, 3, 3));
    EXPECT_EQ(applicable.level, adjust::BetterNot);
    EXPECT_EQ(applicable.reason, QStringLiteral("3　　语文和数学需要尽量排在同一天，请检查是否符合该要求"));
    EXPECT_FALSE(applicable.placeable);

    gCourseRuleTable(7, 0) = QStringLiteral("2");
    gCourseRulePairs(7, 1, 2) = kChinese;
    gCourseRulePairs(7, 2, 2) = kMaths;
    gCourseRulePairs(7, 1, 1) = kChinese;
    gCourseRulePairs(7, 2, 1) = kComputing;
    EXPECT_NE(judge(candidate(1, 1, 3, 3)).level, adjust::BetterNot);
}

TEST_F(SwapJudgementTest, DoublePeriodsScoreTheExchangeButSelfStudyNever)
{
    // 数学 must stand in double periods (rule 4, two lessons): Monday 1 and 2, and Wednesday 4 alone.
    gCourseRuleCodes[kMaths][3] = QLatin1Char('2');
    place(7, 1, 1, 2, kMaths, 1, kLab);
    place(7, 1, 3, 4, kMaths, 1, kLab);
    // Monday period 2 moved to Thursday 3 breaks a needed double: the score is below 0.
    const adjust::SwapJudgement breaks = judge(candidate(1, 2, 4, 3));
    EXPECT_EQ(breaks.level, adjust::BetterNot) << breaks.reason.toStdString();
    EXPECT_EQ(breaks.reason, QStringLiteral("3破坏已有的需要的连排或产生不需要的连排"));
    // A single lesson of Tuesday 6 moved to Wednesday 3 joins Wednesday 4 into one: above 0.
    remove(7, 1, 1, 2);
    place(7, 1, 2, 6, kMaths, 1, kLab);
    EXPECT_EQ(judge(candidate(2, 6, 3, 3)).level, adjust::Preferred);
    // The same moves of a self-study lesson score nothing either way.
    gCourseNames[kMaths] = QStringLiteral("自习　　");
    EXPECT_EQ(judge(candidate(2, 6, 3, 3)).level, adjust::Possible);
}

TEST_F(SwapJudgementTest, ACourseTwiceOnADayIsBetterNotUnlessBothCellsAreOnTheSameDay)
{
    place(7, 1, 2, 5, kMaths, 1, kLab); // 数学 on Tuesday period 5 as well
    // 数学 from Monday to Tuesday period 3 would stand twice on Tuesday.
    const adjust::SwapJudgement twice = judge(candidate(1, 1, 2, 3));
    EXPECT_EQ(twice.level, adjust::BetterNot);
    EXPECT_EQ(twice.reason, QStringLiteral("3班级课表星期二已有数学"));
    EXPECT_TRUE(twice.placeable);
    // Within Tuesday the test is skipped.
    EXPECT_NE(judge(candidate(2, 5, 2, 3)).level, adjust::BetterNot);
}

} // namespace
