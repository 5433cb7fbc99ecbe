// The swaps of the class master table without widgets: the verdict on a candidate step by step on a
// small school, the lessons that cannot be chosen, and where a clicked cell stands.
#include "check/FloatingSwap.h"
#include "check/MasterTable.h"

#include "core/CellCoding.h"
#include "core/Formatting.h"
#include "core/Model.h"
#include "schedule/SwapEngine.h"
#include "support/PrintSchool.h"

#include <map>

using namespace Module1;

namespace {

class FloatingSwapTest : public testkit::PrintSchoolTest {
protected:
    void SetUp() override
    {
        PrintSchoolTest::SetUp();
        gTeacherDailyLessonLimit = 8;
        gMakeUpSeparate = 0;
        gAdjustRange = 0;
        gNoConsecutiveGrade = 20; // no course wants double periods unless a case says so
    }
    // Class 初一1班 (7, 1) holds only the lessons given (course t taught by teacher t, no room), every other
    // class is free; the teacher and room timetables are made from the classes.
    void week(const std::map<std::pair<int, int>, int>& lessons, QChar kind = kKindOrdinary)
    {
        for (int layer = 1; layer <= 2; ++layer)
            for (int d = 1; d <= 5; ++d)
                for (int p = 1; p <= 8; ++p) {
                    for (int g = 7; g <= 8; ++g)
                        for (int c = 1; c <= 2; ++c)
                            gClassTimetable(layer, d, p, g, c) = QString();
                    for (int t = 0; t <= kTeachers + 2; ++t)
                        gTeacherTimetable(layer, d, p, t) = QString();
                    for (int r = 0; r <= kRooms + 2; ++r)
                        gRoomTimetable(layer, d, p, r) = QString();
                }
        for (const auto& [at, course] : lessons)
            for (int layer = 1; layer <= 2; ++layer)
                gClassTimetable(layer, at.first, at.second, 7, 1) = ClassCellText(course, course, 0, kind);
        schedule::DimensionSessionTables(session);
        store->Bjkbsjjjskb(7, 1);
    }
    // The verdict on swapping the lesson at (d1, p1) with (d2, p2).
    QString judge(int d1, int p1, int d2, int p2)
    {
        schedule::SwapEngine engine(*store);
        session.mSwapDay1 = d1;
        session.mSwapPeriod1 = p1;
        return check::judgeSwapCandidate(engine, 7, 1, d2, p2);
    }
    static QString dayLabel(int d) { return gDayLabels(2, d); }
};

} // namespace

TEST_F(FloatingSwapTest, RangesRefuseBothWaysOnlyWhenKeptApart)
{
    gRegularLastPeriod = 6;
    week({ { { 1, 1 }, 1 }, { { 2, 7 }, 2 } });
    EXPECT_EQ(judge(1, 1, 2, 7).left(1), QStringLiteral("2")); // ranges not kept apart
    gMakeUpSeparate = 1;
    gAdjustRange = 1;
    EXPECT_EQ(judge(1, 1, 2, 7), QStringLiteral("0语文在正课范围内，不能和补课范围的课互调！"));
    EXPECT_EQ(judge(2, 7, 1, 1), QStringLiteral("0数学在补课范围内，不能和正课范围的课互调！"));
}

TEST_F(FloatingSwapTest, HardRulesComeFromTheEngine)
{
    week({ { { 1, 1 }, 1 }, { { 1, 2 }, 1 } });
    // Two free periods, and the same course and teacher.
    EXPECT_TRUE(judge(1, 3, 1, 4).startsWith(u"0")) << judge(1, 3, 1, 4).toStdString();
    EXPECT_EQ(judge(1, 1, 1, 2), QStringLiteral("0同课程同教师，调课无意义"));
    // The teacher of the first lesson busy in another class at the candidate's period.
    gClassTimetable(1, 2, 1, 8, 1) = gClassTimetable(2, 2, 1, 8, 1) = ClassCellText(1, 1, 0, kKindOrdinary);
    store->Bjkbsjjjskb(8, 1);
    const QString busy = judge(1, 1, 2, 1);
    EXPECT_TRUE(busy.startsWith(u"0") && busy.endsWith(QStringLiteral("不空"))) << busy.toStdString();
}

TEST_F(FloatingSwapTest, SoftRulesAskForAConfirmation)
{
    // Rule 7: 语文 and 数学 preferably on one day. 语文 moving to a day without 数学 is advised against.
    week({ { { 1, 1 }, 1 }, { { 1, 2 }, 2 }, { { 2, 1 }, 3 } });
    gCourseRuleTable(7, 0) = QStringLiteral("1");
    gCourseRulePairs.redim({ { 7, 8 }, { 1, 2 }, { 0, 1 } });
    gCourseRulePairs(7, 1, 1) = 1;
    gCourseRulePairs(7, 2, 1) = 2;
    EXPECT_EQ(judge(1, 1, 2, 1), QStringLiteral("3因为语文和数学需要尽量排在同一天，所以尽量不要调"));
    // Rule 8: not on one day; 语文 moving next to 数学 is advised against.
    gCourseRuleTable(7, 0) = QStringLiteral("0");
    gCourseRuleTable(8, 0) = QStringLiteral("1");
    gCourseRulePairs(8, 1, 1) = 1;
    gCourseRulePairs(8, 2, 1) = 2;
    week({ { { 1, 1 }, 1 }, { { 2, 2 }, 2 }, { { 2, 1 }, 3 } });
    EXPECT_EQ(judge(1, 1, 2, 1), QStringLiteral("3因为语文和数学尽量不要在同一天，所以尽量不要调"));
}

TEST_F(FloatingSwapTest, DailyLimitCountsOneMoreWithinADay)
{
    // Teacher 1 has two lessons on Tuesday; with a limit of 2 a 语文 moving there is too many.
    gTeacherDailyLessonLimit = 2;
    gClassTimetable(1, 2, 5, 8, 1) = gClassTimetable(2, 2, 5, 8, 1) = QString();
    week({ { { 1, 1 }, 1 }, { { 2, 1 }, 3 } });
    for (int p : { 5, 6 })
        gClassTimetable(1, 2, p, 8, 1) = gClassTimetable(2, 2, p, 8, 1)
            = ClassCellText(1, 1, 0, kKindOrdinary);
    store->Bjkbsjjjskb(8, 1);
    const QString v = judge(1, 1, 2, 1);
    EXPECT_EQ(v,
        QStringLiteral("3　　语文教师001") + gTeacherNames(0, 1) + dayLabel(2)
            + QStringLiteral("已有2节课，已经大于或等于在“全校条件”第4页设定的每天排课节数最大值2"));
    // Within Monday the limit is one more: 3.
    for (int p : { 5, 6 })
        gClassTimetable(1, 1, p, 8, 1) = gClassTimetable(2, 1, p, 8, 1)
            = ClassCellText(1, 1, 0, kKindOrdinary);
    store->Bjkbsjjjskb(8, 1);
    const QString sameDay = judge(1, 1, 1, 3);
    EXPECT_TRUE(sameDay.endsWith(QStringLiteral("最大值3"))) << sameDay.toStdString();
}

TEST_F(FloatingSwapTest, OneLessonADayRunsAndRecommendation)
{
    // 语文 to Tuesday, where it already has a lesson: one a day.
    week({ { { 1, 1 }, 1 }, { { 2, 1 }, 1 }, { { 2, 2 }, 3 } });
    EXPECT_EQ(judge(1, 1, 2, 2), QStringLiteral("3班级课表") + dayLabel(2) + QStringLiteral("已有语文"));
    // With a run rule of 2 (type 4) the same move is judged by the run: Tuesday does not have 2 yet.
    gCourseRuleCodes[1] = QStringLiteral("00020000");
    EXPECT_NE(judge(1, 1, 2, 2).left(1), QStringLiteral("0"));
    gClassTimetable(1, 2, 3, 7, 1) = gClassTimetable(2, 2, 3, 7, 1) = ClassCellText(1, 1, 0, kKindOrdinary);
    store->Bjkbsjjjskb(7, 1);
    EXPECT_EQ(judge(1, 1, 2, 2), QStringLiteral("3班级课表") + dayLabel(2) + QStringLiteral("已有2节语文"));
    // Neither course on the other day and no double period wanted: recommended.
    week({ { { 1, 1 }, 1 }, { { 2, 1 }, 3 } });
    gCourseRuleCodes[1] = QStringLiteral("00000000");
    EXPECT_EQ(judge(1, 1, 2, 1), QStringLiteral("2"));
}

TEST_F(FloatingSwapTest, DoublePeriodScore)
{
    // Within Monday: 语文, which wants double periods (run rule), at 1-2; moving its second lesson to
    // period 4 breaks the pair (−1).
    gNoConsecutiveGrade = 0;
    gCourseRuleCodes[1] = QStringLiteral("00020000");
    week({ { { 1, 1 }, 1 }, { { 1, 2 }, 1 }, { { 1, 4 }, 3 }, { { 2, 1 }, 2 } });
    EXPECT_EQ(judge(1, 2, 1, 4), QStringLiteral("3破坏已有的需要的连排或产生不需要的连排"));
    // An unwanted pair broken scores +1: recommended.
    gCourseRuleCodes[1] = QStringLiteral("00000000");
    gNoConsecutiveGrade = 20;
    EXPECT_EQ(judge(1, 2, 1, 4), QStringLiteral("2"));
    // Self-study counts for nothing either way: score 0, allowed.
    gNoConsecutiveGrade = 0;
    gCourseRuleCodes[1] = QStringLiteral("00020000");
    gCourseNames[1] = QStringLiteral("自习");
    EXPECT_EQ(judge(1, 2, 1, 4), QStringLiteral("1"));
}

TEST_F(FloatingSwapTest, LockedAndUnifiedLessons)
{
    week({ { { 1, 1 }, 1 } }, kKindLocked);
    EXPECT_TRUE(check::isLockedLesson(7, 1, 1, 1));
    week({ { { 1, 1 }, 1 } }, kKindTeacherBusyLocked);
    EXPECT_TRUE(check::isLockedLesson(7, 1, 1, 1));
    week({ { { 1, 1 }, 1 } }, kKindTeacherBusy);
    EXPECT_FALSE(check::isLockedLesson(7, 1, 1, 1));
    for (QChar kind : { u'5', u'6', u'7', u'8' }) {
        week({ { { 1, 1 }, 1 } }, kind);
        EXPECT_TRUE(check::isUnifiedLesson(7, 1, 1, 1)) << kind.toLatin1();
    }
    week({ { { 1, 1 }, 1 } });
    EXPECT_FALSE(check::isUnifiedLesson(7, 1, 1, 1));
    EXPECT_EQ(check::swapVerdictColour(QString(), false), 65535);
    EXPECT_EQ(check::swapVerdictColour(QStringLiteral("0x"), false), 16576);
    EXPECT_EQ(check::swapVerdictColour(QStringLiteral("2"), false), 65280);
    EXPECT_EQ(check::swapVerdictColour(QStringLiteral("3x"), false), 8438015);
    EXPECT_EQ(check::swapVerdictColour(QStringLiteral("0x"), true), 32768);
}

TEST_F(FloatingSwapTest, ClickedCellsInBothLayouts)
{
    for (const QString& word : { QStringLiteral("查班级总表1H"), QStringLiteral("查班级总表2S") }) {
        const check::MasterKind kind = check::masterKind(word);
        int d = 0, p = 0;
        ASSERT_TRUE(check::masterCellDayPeriod(kind, check::masterPeriodIndex(kind, 3, 5), d, p));
        EXPECT_EQ(d, 3);
        EXPECT_EQ(p, 5);
        EXPECT_FALSE(check::masterCellDayPeriod(kind, check::masterPeriodIndex(kind, 1, 1) - 1, d, p));
        EXPECT_FALSE(check::masterCellDayPeriod(kind, check::masterPeriodIndex(kind, 5, 8) + 1, d, p));
    }
    int g = 0, c = 0;
    ASSERT_TRUE(check::classBySerial(3, g, c));
    EXPECT_EQ(g * 10 + c, 81);
    EXPECT_FALSE(check::classBySerial(5, g, c));
    // A table by columns names the grade in row 0 and the class in row 1, brackets kept.
    gClassNames(8, 2) = QStringLiteral("初二（２）班");
    ASSERT_TRUE(
        check::classOfColumnHeading(gGradeNames[8] + QStringLiteral(" "), QStringLiteral("（２）班"), g, c));
    EXPECT_EQ(g * 10 + c, 82);
    g = c = 0;
    ASSERT_TRUE(check::classOfColumnHeading(gGradeNames[8], QStringLiteral("２　班"), g, c));
    EXPECT_EQ(g * 10 + c, 82);
    EXPECT_FALSE(check::classOfColumnHeading(QStringLiteral("高一"), QStringLiteral("（２）班"), g, c));
}

TEST_F(FloatingSwapTest, TeachersPeriodsAndTheSameDay)
{
    // The lunch pair: teacher 1's block "3" after the morning moves with his lesson; no verdict from it.
    ASSERT_EQ(gMorningPeriods, 4);
    week({ { { 2, 4 }, 1 }, { { 2, 5 }, 3 } });
    for (int layer = 1; layer <= 2; ++layer)
        gTeacherTimetable(layer, 2, 5, 1) = QStringLiteral("3");
    EXPECT_FALSE(judge(2, 4, 2, 5).startsWith(u'3')) << judge(2, 4, 2, 5).toStdString();
    EXPECT_FALSE(judge(2, 4, 2, 5).startsWith(u'0')) << judge(2, 4, 2, 5).toStdString();
    // Teacher 1's cell holding an old "0" at the candidate's period: better not.
    for (int layer = 1; layer <= 2; ++layer)
        gTeacherTimetable(layer, 2, 5, 1) = QStringLiteral("0");
    EXPECT_TRUE(judge(2, 4, 2, 5).startsWith(QStringLiteral("3语文教师001") + gTeacherNames(0, 1)))
        << judge(2, 4, 2, 5).toStdString();
    // Three 语文 on Monday: a move within Monday keeps too many there.
    week({ { { 1, 1 }, 1 }, { { 1, 2 }, 1 }, { { 1, 3 }, 1 }, { { 1, 6 }, 3 } });
    EXPECT_EQ(judge(1, 1, 1, 6),
        QStringLiteral("3语文在班级课表的") + dayLabel(1) + QStringLiteral("已有2节，不宜再放在")
            + dayLabel(1));
}

TEST_F(FloatingSwapTest, TopGradeRunRuleAndSelfStudyNames)
{
    // A type-3 run rule counts in the top grade only: in 初一 the one-a-day rule still speaks.
    gCourseRuleCodes[1] = QStringLiteral("00200000");
    week({ { { 1, 1 }, 1 }, { { 2, 1 }, 1 }, { { 2, 2 }, 3 } });
    ASSERT_NE(gLastGrade, 7);
    EXPECT_EQ(judge(1, 1, 2, 2), QStringLiteral("3班级课表") + dayLabel(2) + QStringLiteral("已有语文"));
    // "自修" is self-study as "自习" is: a broken pair of it counts for nothing.
    gCourseRuleCodes[1] = QStringLiteral("00020000");
    gNoConsecutiveGrade = 0;
    gCourseNames[1] = QStringLiteral("自修");
    week({ { { 1, 1 }, 1 }, { { 1, 2 }, 1 }, { { 1, 4 }, 3 }, { { 2, 1 }, 2 } });
    EXPECT_EQ(judge(1, 2, 1, 4), QStringLiteral("1"));
}
