// The class-data window's headless parts: numbers of cells, look-ups, joint-teaching records, period
// statistics and the overload tips.
#include "DemoSchool.h"

#include "core/Formatting.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "setup/classdata/ClassDataStatistics.h"

using namespace Module1;
using namespace setup;

namespace {

// These tests work on the global tables of Module1: SetUp loads the demonstration school before
// each test, and a test then overwrites just the counts and cells it needs. The functions under
// test read those globals directly, so a count and its table have to be set together before the
// call. Expected values are either worked out by hand for a week of 40 periods or taken from the
// loaded names. Some calls also write to the globals or to their arguments, and the tests check
// those effects as well as the return values.
class ClassDataStatisticsTest : public setuptest::DemoSchoolTest {
protected:
    void SetUp() override
    {
        DemoSchoolTest::SetUp();
        loadDemo(false);
        first = setuptest::DemoClass(0);
    }

    // Whole-school unified lessons of one period each, at the given day-and-period codes ("0101").
    static void setWholeSchoolUnifiedLessons(const QStringList& positions, int course)
    {
        // The count and the table's second bound must agree, because readers go from 1 to the
        // count. With no positions the table still gets one column, so its upper bound does not
        // fall below its lower bound of 1.
        gUnifiedLessonCount = int(positions.size());
        gUnifiedLessons.redim({ { 1, 7 }, { 1, std::max(gUnifiedLessonCount, 1) } });
        for (int n = 1; n <= gUnifiedLessonCount; ++n) {
            gUnifiedLessons(1, n) = QStringLiteral("7");
            // The class list 0000 stands for the whole school, so such a lesson takes periods from
            // whichever class is being computed.
            gUnifiedLessons(2, n) = QStringLiteral("0000");
            gUnifiedLessons(3, n) = positions[n - 1];
            // Table columns count from 1 and the list from 0, hence n - 1 above. The course is
            // stored as three digits, so course 1 becomes 001.
            gUnifiedLessons(4, n) = NumberZeroPadded(3, course);
        }
    }

    setuptest::ClassRef first;
};

TEST_F(ClassDataStatisticsTest, CellNumbersRoundHalvesToEvenAndCodesComeFromThreeCharacters)
{
    const struct {
        const char16_t* text;
        // Both halves go to the even neighbour: 2.5 falls to 2 while 3.5 rises to 4. Empty or
        // non-numeric text gives 0, and in the last case the leading blank and the text after the
        // digit are ignored.
        int whole;
    } cases[] = { { u"2.5", 2 }, { u"3.5", 4 }, { u"5", 5 }, { u"", 0 }, { u"abc", 0 }, { u" 7节", 7 } };
    for (const auto& c : cases)
        EXPECT_EQ(CellWhole(QString::fromUtf16(c.text)), c.whole) << QString::fromUtf16(c.text).toStdString();
    EXPECT_EQ(CellCode(QStringLiteral("012张　三")), 12);
    // Only 007 is read, so the fourth character does not turn the result into 71.
    EXPECT_EQ(CellCode(QStringLiteral("0071")), 7);
}

TEST_F(ClassDataStatisticsTest, StatisticsOfAFiveByEightWeekWithAndWithoutSeparateMakeUp)
{
    // Unified lessons reduce the periods left to set, so those of the demonstration school are
    // switched off to keep the first sums plain.
    gUnifiedLessonCount = 0;
    CourseRows rows(3);
    // The second cell holds the weekly periods and the third the make-up periods. The rows add up
    // to 6 + 5 + 5 = 16 periods and 1 + 0 + 2 = 3 make-up periods, the blank cell counting as 0.
    rows[0] = { QStringLiteral("001语文"), QStringLiteral("6"), QStringLiteral("1"), {}, {}, {} };
    rows[1] = { QStringLiteral("002数学"), QStringLiteral("5"), QStringLiteral(""), {}, {}, {} };
    rows[2] = { QStringLiteral("003英语"), QStringLiteral("5"), QStringLiteral("2"), {}, {}, {} };

    gMakeUpSeparate = 0;
    PeriodStatistics s = ComputePeriodStatistics(first.grade, first.cls, rows, WeekPeriods());
    EXPECT_EQ(s.week[0], 40);
    EXPECT_EQ(s.set[0], 16);
    EXPECT_EQ(s.toSet[0], 40);
    // 40 periods to set less the 16 in the rows leave 24, which is why the class is not complete.
    EXPECT_EQ(s.unassigned[0], 24);
    EXPECT_EQ(s.set[2], 0) << "make-up periods are not summed unless scheduled apart";
    EXPECT_EQ(s.unassigned[2], 0);
    EXPECT_FALSE(s.complete());

    gMakeUpSeparate = 1;
    // With 5 days of 8 periods, periods 1 to 6 are regular (5 x 6 = 30) and periods 7 and 8 are
    // make-up (5 x 2 = 10). The 3 make-up periods in the rows then leave 7.
    gRegularLastPeriod = 6;
    s = ComputePeriodStatistics(first.grade, first.cls, rows, WeekPeriods());
    EXPECT_EQ(s.week[1], 30);
    EXPECT_EQ(s.week[2], 10);
    EXPECT_EQ(s.set[2], 3);
    EXPECT_EQ(s.unassigned[2], 7);

    // A whole-school unified lesson in a make-up position counts in both columns.
    setWholeSchoolUnifiedLessons({ QStringLiteral("0101"), QStringLiteral("0108") }, 1);
    // Period 1 is regular and period 8 lies beyond the last regular period 6. Both lessons lower
    // the whole week: 40 - 2 = 38 to set, less 16 gives 22. Just the second lowers the make-up
    // column: 10 - 1 - 3 = 6.
    s = ComputePeriodStatistics(first.grade, first.cls, rows, WeekPeriods());
    EXPECT_EQ(s.unified[0], 2);
    EXPECT_EQ(s.unified[2], 1);
    EXPECT_EQ(s.toSet[0], 38);
    EXPECT_EQ(s.unassigned[0], 22);
    EXPECT_EQ(s.unassigned[2], 6);
}

TEST_F(ClassDataStatisticsTest, EveryDemonstrationClassFillsItsWeek)
{
    for (const auto& [g, l] : ClassesInOrder())
        EXPECT_TRUE(ComputePeriodStatistics(g, l, RowsOfClass(g, l), WeekPeriods()).complete())
            << g << "/" << l;
}

TEST_F(ClassDataStatisticsTest, TeacherTipsAtFortyPeriods)
{
    // The loads below are chosen around a week of 40 periods, so a demonstration school of another
    // size must stop the test here.
    ASSERT_EQ(gPeriodsPerDay * gDaysPerWeek, 40);
    // The demonstration loads are cleared so that no other teacher can add a line to the tip.
    for (int t = 1; t <= gTeacherCount; ++t)
        gTeacherLessonCount[t] = 0;
    // 36 is the highest load that gives no tip in a week of 40, and 37 is the first that does.
    gTeacherLessonCount[1] = 36;
    EXPECT_EQ(TeacherLoadTip(), QString());
    gTeacherLessonCount[1] = 37;
    const QString name = platform::Trim(gTeacherNames(0, 1));
    EXPECT_EQ(TeacherLoadTip(),
        QStringLiteral("　　001") + name
            + QStringLiteral(
                "老师的任课节数太多（37节），排课会困难。建议先用“人工编排教师课表（人师）”方式排")
            + name + QStringLiteral("的课表，再用“机排”方式编排各班级课表。"));
    // A load above the whole week gives two lines for the same teacher: first that scheduling is
    // impossible, then the heavy-load advice already seen at 37.
    gTeacherLessonCount[1] = 41;
    const QString tip = TeacherLoadTip();
    EXPECT_TRUE(tip.startsWith(QStringLiteral("　　001") + name
        + QStringLiteral("老师的任课节数41大于全周总节数40，无法排课！\r\n　　001")));
    EXPECT_TRUE(tip.contains(QStringLiteral("任课节数太多（41节）")));
}

TEST_F(ClassDataStatisticsTest, TheRoomTipNamesTheLastOverloadedRoom)
{
    ASSERT_GE(gRoomCount, 2);
    for (int r = 1; r <= gRoomCount; ++r)
        gRoomLessonCount[r] = 0;
    EXPECT_EQ(RoomLoadTip(), QString());
    // Both rooms are overloaded, and the tip starts with room 002 although room 001 has the higher
    // load.
    gRoomLessonCount[1] = 41;
    gRoomLessonCount[2] = 38;
    const QString tip = RoomLoadTip();
    EXPECT_TRUE(tip.startsWith(QStringLiteral("　　002") + platform::Trim(gRoomNames[2])))
        << tip.toStdString();
    EXPECT_TRUE(tip.contains(QStringLiteral("排课会困难")));
}

TEST_F(ClassDataStatisticsTest, JointTeachingRecordsOfAClass)
{
    gJointTeachingCount = 3;
    gJointTeaching.redim({ { 1, 4 }, { 1, 3 } });
    // The first three values are what a record is looked up by. The first two records share them
    // and differ in the fourth, which shows below which record was found or moved.
    const int rows[3][4] = { { 7, 1, 3, 5 }, { 7, 1, 3, 6 }, { 7, 2, 4, 8 } };
    // The table takes the field first and the record second, both from 1, so the indices are
    // swapped and raised by one.
    for (int i = 0; i < 3; ++i)
        for (int f = 0; f < 4; ++f)
            gJointTeaching(f + 1, i + 1) = rows[i][f];
    EXPECT_EQ(JointRecordOf(7, 1, 3), 2) << "the last match wins";
    EXPECT_EQ(JointRecordOf(7, 1, 4), 0);
    DeleteJointRecord(1);
    EXPECT_EQ(gJointTeachingCount, 2);
    EXPECT_EQ(gJointTeaching(4, 1), 6);
    EXPECT_EQ(gJointTeaching(4, 2), 8) << "later records move down";
    // Deleting record 1 left one record for 7, 1, 3 and one for 7, 2, 4, so these two calls empty
    // the list.
    DeleteJointRecordsOf(7, 1, 3);
    DeleteJointRecordsOf(7, 2, 4);
    EXPECT_EQ(gJointTeachingCount, 0);
}

TEST_F(ClassDataStatisticsTest, LookUps)
{
    // The unified lesson that gives a course to a class.
    gUnifiedLessonCount = 4;
    // The look-up is tested on row 2, the classes as four digits each (grade, then class), and row
    // 4, the course; the other rows stay unset.
    gUnifiedLessons.redim({ { 1, 7 }, { 1, 4 } });
    gUnifiedLessons(2, 1) = QStringLiteral("0701");
    gUnifiedLessons(4, 1) = QStringLiteral("009");
    gUnifiedLessons(2, 2) = QStringLiteral("07010702");
    gUnifiedLessons(4, 2) = QStringLiteral("005");
    gUnifiedLessons(2, 3) = QStringLiteral("0000");
    gUnifiedLessons(4, 3) = QStringLiteral("004");
    gUnifiedLessons(2, 4) = QStringLiteral("0800");
    gUnifiedLessons(4, 4) = QStringLiteral("011");
    // The start value -1 tells an untouched variable from a search that found nothing, which
    // writes 0.
    int found = -1;
    UnifiedLessonOfCourse(7, 2, 5, found);
    EXPECT_EQ(found, 2);
    UnifiedLessonOfCourse(7, 3, 5, found);
    EXPECT_EQ(found, 0);
    UnifiedLessonOfCourse(8, 5, 4, found);
    EXPECT_EQ(found, 3);
    // A grade's lesson gives its course to every class of that grade, and to no other.
    UnifiedLessonOfCourse(8, 5, 11, found);
    EXPECT_EQ(found, 4);
    UnifiedLessonOfCourse(7, 5, 11, found);
    EXPECT_EQ(found, 0);
    gUnifiedLessonCount = 0;
    found = -1;
    UnifiedLessonOfCourse(7, 2, 5, found);
    EXPECT_EQ(found, -1) << "no unified lessons: the caller's value stays";

    // A teacher by name: a two-character name typed with a blank.
    gTeacherNames(0, 3) = QStringLiteral("王　五");
    // The stored name has a full-width blank and the typed one an ordinary blank. The look-up
    // rewrites its argument to the stored form, so the caller's text changes too.
    QString typed = QStringLiteral("王 五");
    EXPECT_EQ(TeacherCodeOfName(typed), QStringLiteral("003"));
    EXPECT_EQ(typed, QStringLiteral("王　五"));
    QString unknown = QStringLiteral("A1");
    EXPECT_EQ(TeacherCodeOfName(unknown), QString());
    // The argument is widened and spaced even when no teacher matches and the returned code is
    // empty.
    EXPECT_EQ(unknown, QStringLiteral("Ａ　１"));
}

TEST_F(ClassDataStatisticsTest, MeetingRowsTakeTheHeadTeacherAndTheLoads)
{
    int meeting = 0;
    for (int c = 1; c < gCourseCount && meeting == 0; ++c)
        if (IsClassMeetingCourse(c))
            meeting = c;
    // If the demonstration school has no class-meeting course, course 1 is renamed to serve as
    // one.
    if (meeting == 0) {
        meeting = 1;
        gCourseNames[meeting] = QStringLiteral("班会");
    }
    const int head = gHeadTeacher(first.grade, first.cls);
    ASSERT_GE(head, 1);
    // The rows need a teacher who is not the head teacher, otherwise no row would change hands.
    const int other = head == 1 ? 2 : 1;
    CourseRows rows { { CourseCellText(meeting), QStringLiteral("1"), {}, TeacherCellText(other), {}, {} },
        { CourseCellText(meeting == 1 ? 2 : 1), QStringLiteral("4"), {}, TeacherCellText(other), {}, {} } };
    const int headLoad = gTeacherLessonCount[head];
    const int otherLoad = gTeacherLessonCount[other];
    // The result lists the changed rows counted from 0. The second row has the same teacher but an
    // ordinary course, so it stays as it is.
    EXPECT_EQ(GiveMeetingRowsToHeadTeacher(first.grade, first.cls, rows), std::vector<int> { 0 });
    EXPECT_EQ(rows[0].teacher, TeacherCellText(head));
    EXPECT_EQ(rows[1].teacher, TeacherCellText(other));
    // The load moves with the row's single period: one more for the head teacher, one less for the
    // former teacher. The 4 periods of the other row do not move.
    EXPECT_EQ(gTeacherLessonCount[head], headLoad + 1);
    EXPECT_EQ(gTeacherLessonCount[other], otherLoad - 1);
}

} // namespace
