// The conditions window's frame without widgets: the closing's warning about periods to avoid, the
// crowding and room-load warnings of the page switch, the daily-limit tip, lesson lengths, bell times, the
// page-③ default items and the lists written into the model.
#include "support/TestEnv.h"

#include "core/Formatting.h"
#include "core/Model.h"
#include "setup/ConditionsFrame.h"
#include "setup/ConditionsWindow.h"

using namespace Module1;

namespace {

class ConditionsWindowFrameTest : public testkit::ModelTest {
protected:
    // Fills the course tables so that a name's place in the list is its course number. The calls
    // put 空课 at 0 and gCourseCount counts it, so the last course number is gCourseCount - 1.
    static void courses(const QStringList& names)
    {
        gCourseCount = int(names.size());
        gCourseNames.redim({ { 0, gCourseCount } });
        gCoursePeriodMask.redim({ { 0, std::max(gCourseCount, 50) } });
        for (int k = 0; k < gCourseCount; ++k) {
            gCourseNames[k] = names[k];
            // A '1' leaves a period free to use and a '0' marks it as one to avoid; twenty ones
            // therefore mean that the course avoids nothing.
            gCoursePeriodMask[k] = QString(20, QLatin1Char('1'));
        }
    }
};

TEST_F(ConditionsWindowFrameTest, ClosingWarnsAboutCoursesThatAvoidTooManyRegularPeriods)
{
    courses({ QStringLiteral("空课"), QStringLiteral("语文"), QStringLiteral("数学"), QStringLiteral("自习"),
        QStringLiteral("体活　　"), QStringLiteral("英语") });
    // The warning counts the zeros in the first seven places of the mask, so the three zeros of 英语
    // in places 8 to 10 do not add up to a warning.
    gRegularLastPeriod = 7;
    gCoursePeriodMask[1] = QStringLiteral("00011111111111111111"); // 3 of 7: listed
    gCoursePeriodMask[2] = QStringLiteral("00111111111111111111"); // 2 of 7: not
    gCoursePeriodMask[3] = QStringLiteral("00000011111111111111"); // 自习 with 6: not
    gCoursePeriodMask[4] = QStringLiteral("00000001111111111111"); // 体活 with all 7: listed
    gCoursePeriodMask[5] = QStringLiteral("11111110001111111111"); // only after the regular day: not
    // The courses share one sentence in the order of their numbers, and 体活 appears without the two
    // filling blanks of its stored name.
    const QString w = setup::avoidPeriodWarning();
    EXPECT_TRUE(w.startsWith(QStringLiteral(
        "　　在“②课程及指定位置尽量不排”页，语文每天有3节尽量不排，太多；体活每天有7节尽量不排，太多；\r\n")))
        << w.toStdString();
    EXPECT_FALSE(w.contains(QStringLiteral("数学")));
    EXPECT_FALSE(w.contains(QStringLiteral("自习")));
    EXPECT_FALSE(w.contains(QStringLiteral("英语")));
    // With the two listed courses freed, the masks of 数学, 自习 and 英语 are still set; the empty text
    // shows that none of them warns by itself.
    gCoursePeriodMask[1] = QString(20, QLatin1Char('1'));
    gCoursePeriodMask[4] = QString(20, QLatin1Char('1'));
    EXPECT_TRUE(setup::avoidPeriodWarning().isEmpty());
}

TEST_F(ConditionsWindowFrameTest, PageSwitchWarnsAboutCrowdedEntriesAndRoomsNearTheWeek)
{
    gTeacherCount = 50;
    gTeacherBlockCount = 2;
    // The first index picks the field, here 4 with the teacher codes, and the second the number of
    // the “不排” entry.
    gTeacherBlocks.redim({ { 1, 4 }, { 1, 2 } });
    QString codes;
    for (int t = 1; t <= 21; ++t)
        codes += NumberZeroPadded(3, t);
    // Three digits a teacher make 63 characters for 21 teachers, and 21 of 50 is 42 %. The first
    // 60 characters hold 20 teachers, exactly 40 %, which is still accepted.
    gTeacherBlocks(4, 1) = codes;
    gTeacherBlocks(4, 2) = codes.left(60); // 20 teachers: not above 40 %
    EXPECT_EQ(setup::crowdedBlockEntryText(1),
        QStringLiteral("　　第1次“不排”中，在相同的节次同时不排的教师数为21，是全校教师数的42%"
                       "，有可能使排课难度增大，质量下降，建议修改！"));
    EXPECT_TRUE(setup::crowdedBlockEntryText(2).isEmpty());
    // Entry 1 still holds its 21 codes here, so the empty text comes from the teacher count of 0,
    // for which no percentage exists.
    gTeacherCount = 0;
    EXPECT_TRUE(setup::crowdedBlockEntryText(1).isEmpty());

    gPeriodsPerDay = 8;
    gDaysPerWeek = 5;
    gRoomCount = 3;
    gRoomNames.redim({ { 0, 3 } });
    gRoomUnifiedLessonCount.redim({ { 0, 3 } });
    // The week has 8 × 5 = 40 periods. Room 1 with 41 is above it, room 2 with 32 is at 80 % and
    // counts as near, and room 3 with 31 is not named.
    const int load[] = { 41, 32, 31 };
    for (int r = 1; r <= 3; ++r) {
        // The stored names end in two blanks; the texts expected below have 教室 directly after the
        // number, so the blanks must be cut.
        gRoomNames[r] = QStringLiteral("室") + QString::number(r) + QStringLiteral("  ");
        gRoomUnifiedLessonCount[r] = load[r - 1];
    }
    const QString tip = setup::roomLoadTipText();
    // The first line break separates the rooms above the week from the rooms near it. The
    // assertion has to stop the test when there is none, because left(-1) and mid(-1) both give
    // the whole text and the checks would no longer tell the parts apart.
    const qsizetype nearPart = tip.indexOf(QStringLiteral("\r\n"));
    ASSERT_GT(nearPart, 0);
    EXPECT_TRUE(tip.left(nearPart).contains(QStringLiteral("室1教室安排的节数41，")));
    EXPECT_FALSE(tip.left(nearPart).contains(QStringLiteral("室2")));
    EXPECT_TRUE(tip.left(nearPart).contains(QStringLiteral("大于每周总节数40，")));
    // A room above the week is named in the second part as well, so room 1 stands in both.
    EXPECT_TRUE(tip.mid(nearPart).contains(QStringLiteral("室1教室安排了41节，室2教室安排了32节，")));
    EXPECT_FALSE(tip.contains(QStringLiteral("室3")));
    gRoomUnifiedLessonCount[1] = 0;
    gRoomUnifiedLessonCount[2] = 0;
    EXPECT_TRUE(setup::roomLoadTipText().isEmpty());
}

TEST_F(ConditionsWindowFrameTest, SmallDailyLimitLessonLengthsAndBellTimes)
{
    struct Limit {
        int limit, periods;
        bool tooSmall;
    };
    // In these cases a limit is too small when twice its value stays below the periods of the day:
    // 2 × 4 = 8 is enough for 8 periods but not for 9.
    const Limit limits[]
        = { { 1, 8, true }, { 3, 8, true }, { 4, 8, false }, { 4, 9, true }, { 5, 9, false } };
    for (const Limit& c : limits)
        EXPECT_EQ(setup::dailyLimitTooSmall(c.limit, c.periods), c.tooSmall) << c.limit << ' ' << c.periods;

    const std::pair<int, const char*> lengths[]
        = { { 0, "50" }, { 1, "50" }, { 4, "45" }, { 7, "40" }, { 11, "45" } };
    for (const auto& c : lengths)
        EXPECT_EQ(setup::defaultLessonLength(c.first), QString::fromLatin1(c.second)) << c.first;

    struct Bell {
        const char* stored;
        const char* shown;
        int hour;
    };
    // A bare hour becomes two digits with “:00”. A time with minutes keeps its digits, so 8:15
    // gets no zero in front, and loses only blanks at its end. An empty time stays empty and has
    // the hour 0.
    const Bell bells[] = { { "8", "08:00", 8 }, { "11", "11:00", 11 }, { "8:15", "8:15", 8 },
        { "13:30  ", "13:30", 13 }, { "", "", 0 } };
    for (const Bell& b : bells) {
        const setup::BellTime t = setup::normalisedBellTime(QString::fromLatin1(b.stored));
        EXPECT_EQ(t.text, QString::fromLatin1(b.shown)) << b.stored;
        EXPECT_EQ(t.hour, b.hour) << b.stored;
    }
}

TEST_F(ConditionsWindowFrameTest, ListsWrittenIntoTheModelReadBackAsTheyWere)
{
    courses({ QStringLiteral("空课"), QStringLiteral("语文"), QStringLiteral("数学") });
    setup::mirrorRuleList(1,
        { setup::ruleListItem(QStringLiteral("语文"), 3), setup::ruleListItem(QStringLiteral("数学"), 12) });
    // Column 0 holds the number of items as text and the items start at column 1. The name goes in
    // padded to nine characters, and its n goes into gCourseRuleN at the same place.
    EXPECT_EQ(gCourseRuleTable(1, 0), QStringLiteral("2"));
    EXPECT_EQ(gCourseRuleTable(1, 2), PadToNineChars(QStringLiteral("数学")));
    EXPECT_EQ(gCourseRuleN(1, 2), 12);
    setup::mirrorRuleList(7, { QStringLiteral("001语文&002数学") });
    EXPECT_EQ(gCourseRuleTable(7, 1), QStringLiteral("001语文&002数学"));
    // For a rule about two courses the item text is kept whole and the two course numbers are also
    // taken from its codes: 001 goes to side 1 and 002 to side 2, both under item 1.
    EXPECT_EQ(gCourseRulePairs(7, 1, 1), 1);
    EXPECT_EQ(gCourseRulePairs(7, 2, 1), 2);
    setup::mirrorRuleList(1, {});
    // An emptied list leaves an empty text as its count, not "0"; code that reads the count must
    // accept both forms.
    EXPECT_TRUE(gCourseRuleTable(1, 0).isEmpty());
    // A list longer than the course table grows the tables.
    QStringList many;
    for (int i = 0; i < 5; ++i)
        many << QStringLiteral("001语文&002数学");
    setup::mirrorRuleList(8, many);
    EXPECT_EQ(gCourseRuleTable(8, 0), QStringLiteral("5"));
    // Three names were set up, so item 5 can be read here only after the tables have grown.
    EXPECT_EQ(gCourseRulePairs(8, 2, 5), 2);

    setup::mirrorTeacherList(3, { QStringLiteral("004张三"), QStringLiteral("017李四") });
    // The teacher count is a number, so an emptied list gives 0 here. The member is the number in
    // the first three characters: 017李四 is stored as 17.
    EXPECT_EQ(gTeacherRuleCounts[3], 2);
    EXPECT_EQ(gTeacherRuleMembers(3, 2), 17);
    setup::mirrorTeacherList(3, {});
    EXPECT_EQ(gTeacherRuleCounts[3], 0);
}

TEST_F(ConditionsWindowFrameTest, DefaultItemsOfTheGradeAndSchoolLimits)
{
    courses(
        { QStringLiteral("空课"), QStringLiteral("物理"), QStringLiteral("体育"), QStringLiteral("科学") });
    gSchoolType = 4;
    gMaxClassesPerGrade = 13;
    gTotalClassCount = 36;
    // 体育 and 科学 are in the course table too, but the limit within a grade names neither of them
    // for this school type.
    EXPECT_EQ(setup::defaultSameGradeItems(), QStringList { setup::ruleListItem(QStringLiteral("物理"), 3) });
    EXPECT_EQ(setup::defaultSameTimeItems(),
        (QStringList { setup::ruleListItem(QStringLiteral("物理"), 5),
            setup::ruleListItem(QStringLiteral("体育"), 4) }));
    // A primary school: no grade limits, 科学 in place of 物理.
    gSchoolType = 7;
    EXPECT_TRUE(setup::defaultSameGradeItems().isEmpty());
    // The table still contains 物理, so 科学 in first place comes from the school type and not from a
    // missing course.
    EXPECT_EQ(setup::defaultSameTimeItems().first(), setup::ruleListItem(QStringLiteral("科学"), 5));
    // Small schools: every n at least 1.
    gSchoolType = 4;
    gTotalClassCount = 11;
    gMaxClassesPerGrade = 2;
    // The items are parsed back so that the n of both lists can be compared without the names.
    for (const QString& item : setup::defaultSameTimeItems() + setup::defaultSameGradeItems())
        EXPECT_EQ(setup::parseRuleListItem(item).n, 1) << item.toStdString();
}

} // namespace
