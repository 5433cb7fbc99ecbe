// The course order of automatic scheduling: the keys that sort a class's courses by how hard each is to
// place, the remembered cells of the slot scan and the lessons still to place.
#include "SchedulerFixture.h"

#include "core/Model.h"
#include "schedule/CourseOrder.h"

using namespace Module1;
using namespace schedule;

namespace {

class CourseOrderTest : public testkit::SchedulerTest {
protected:
    void SetUp() override
    {
        SchedulerTest::SetUp();
        // A week of 5 days of 8 periods. Chinese (row 1, teacher 1) avoids period 8 (5 cells) and its
        // teacher is busy in 13 more cells: 18 cells the course cannot use. Teachers 2 to 4 are free all
        // week, so the slot scan writes only row 4 and leaves row 1 at 0.
        gPeriodsPerDay = 8;
        gRegularLastPeriod = 8;
        setRow(7, 1, 1, kChinese, 1, 6);
        setRow(7, 1, 2, kMaths, 2, 1);
        setRow(7, 1, 3, kComputing, 3, 1);
        setRow(7, 1, 4, kMaths, 4, 1);
        gCoursePeriodMask[kChinese] = QStringLiteral("11111110") + QString(12, u'1');
        for (int d = 1; d <= 3; ++d)
            for (int p = 1; p <= (d == 3 ? 1 : 6); ++p)
                teacherCell(1, d, p, 1) = QStringLiteral("2");
    }

    CourseItem itemOfRow(int row, bool subtractPlaced = false)
    {
        for (const CourseItem& item : Xskc(session, 7, 1, subtractPlaced).items)
            if (item.row == row)
                return item;
        ADD_FAILURE() << "no item for row " << row;
        return {};
    }
};

TEST_F(CourseOrderTest, KeyOfARowOrderedByDifficulty)
{
    struct Case {
        const char* what;
        const char* ruleCodes; // of Chinese
        int weekly;
        int key;
    };
    const Case cases[] = {
        // 18 + (8 - 4) * 5 / 1.5 + 6 = 37.33
        { "the worked example: rule 1 with N1 = 4", "40000000", 6, 863 },
        { "no rule: the cells it cannot use and its lessons", "00000000", 6, 876 },
        // 18 + (8 - 12) * 5 / 1.5 + 6 = 10.67: a value of 12 counts as 12, not as 0
        { "rule 1 with N1 = 12", "c0000000", 6, 889 },
        // (18 + 6) * 2.5 = 60: a value of 12 is above 2
        { "rule 4 with N4 = 12", "000c0000", 6, 840 },
        { "rule 4 with N4 = 2", "00020000", 6, 852 },
        { "rule 2 adds 2", "02000000", 6, 874 },
        // 18 - 40 + 6 = -16: the key stays at 900
        { "a score below 0 keeps the key at 900", "k0000000", 6, 900 },
        { "one free cell more than the lessons: 99", "40000000", 21, 801 },
        { "two free cells more than the lessons: 95", "40000000", 20, 805 },
        // (18 + 13.33 + 1) / 2 = 16.17
        { "one lesson a week halves the score", "40000000", 1, 884 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gCourseRuleCodes[kChinese] = QString::fromLatin1(c.ruleCodes);
        setRow(7, 1, 1, kChinese, 1, c.weekly);
        EXPECT_EQ(itemOfRow(1).key, c.key);
    }
}

TEST_F(CourseOrderTest, ScoreAboveNineHundredSortsFirstWithKeyZero)
{
    // A long week of 15 days of 20 periods; Chinese avoids periods 2 to 20 (285 cells). Rules 1 (N1 = 1),
    // 3 (the highest grade) and 4 (N4 = 3): (285 + 19 * 15 / 1.5 + 6) * 2 * 2.5 = 2405.
    gLastWeekday = gRegularLastWeekday = 15;
    gDaysPerWeek = 15;
    gPeriodsPerDay = gRegularLastPeriod = 20;
    for (int d = 1; d <= 3; ++d)
        for (int p = 1; p <= 6; ++p)
            teacherCell(1, d, p, 1).clear();
    gCoursePeriodMask[kChinese] = QStringLiteral("1") + QString(19, u'0');
    gCourseRuleCodes[kChinese] = QStringLiteral("10230000");
    gHighestClassGrade = 7;
    const CourseOrder order = Xskc(session, 7, 1, false);
    ASSERT_FALSE(order.items.empty());
    EXPECT_EQ(order.items.front().row, 1);
    EXPECT_EQ(order.items.front().key, 0);
}

TEST_F(CourseOrderTest, ListedOrderGivesEqualKeysInCourseCodeOrder)
{
    gClassScheduleOrder(7, 1) = 2;
    gCourseRuleCodes[kComputing] = QStringLiteral("40000000"); // rules do not count in the listed order
    std::vector<int> courses;
    for (const CourseItem& item : Xskc(session, 7, 1, false).items) {
        EXPECT_EQ(item.key, 895);
        courses.push_back(item.course);
    }
    EXPECT_EQ(courses, (std::vector<int> { kChinese, kMaths, kMaths, kComputing }));
}

TEST_F(CourseOrderTest, SlotScanHintsAndTheUrgentTeacherlessRow)
{
    // At day 5 period 8 the class is free and every teacher of the class is busy: the first row without a
    // teacher gets 99, plus its make-up lessons, and hint 0 names the cell with teacher "000".
    setRow(7, 1, 5, kComputing, 0, 2, 1);
    for (int t = 1; t <= 4; ++t)
        teacherCell(1, 5, 8, t) = QStringLiteral("2");
    session.mCriticalCells = { QString(), QStringLiteral("kept1"), QStringLiteral("kept2"), QString() };
    EXPECT_EQ(itemOfRow(5).key, 800);
    EXPECT_EQ(session.mCriticalCells[0], QStringLiteral("0030000508"));
    // Three teachers free where teacher 1 is busy: the last such slot (day 3 period 1) wins, and names the
    // highest free row's course and teacher.
    EXPECT_EQ(session.mCriticalCells[3], QStringLiteral("0020040301"));
    // No slot has one or two free teachers: those hints keep their text.
    EXPECT_EQ(session.mCriticalCells[1], QStringLiteral("kept1"));
    EXPECT_EQ(session.mCriticalCells[2], QStringLiteral("kept2"));
}

TEST_F(CourseOrderTest, PlacedLessonsLowerTheCountsStillToPlace)
{
    gMakeUpSeparate = 1;
    gRegularLastPeriod = 6; // periods 7 and 8 hold make-up lessons
    struct Case {
        const char* what;
        int weekly, makeUp;
        std::vector<std::pair<int, int>> placed; // day, period of Maths lessons of teacher 2
        int lessonsLeft, makeUpLeft;
        bool overPlaced;
    };
    const Case cases[] = {
        { "a regular lesson lowers the first count only", 5, 2, { { 4, 2 } }, 4, 2, false },
        { "a make-up lesson lowers both", 5, 2, { { 4, 7 } }, 4, 1, false },
        // Five regular lessons of a course of 4 regular and 1 make-up lesson: none is left to place, in
        // the make-up periods neither.
        { "regular lessons beyond the regular count leave no make-up lesson", 5, 1,
            { { 4, 1 }, { 4, 2 }, { 4, 3 }, { 4, 4 }, { 4, 5 } }, 0, 0, false },
        { "a lesson more than the row asks for", 2, 0, { { 4, 1 }, { 4, 2 }, { 4, 3 } }, 0, 0, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int p = 1; p <= 8; ++p)
            classCell(1, 4, p, 7, 1).clear();
        setRow(7, 1, 2, kMaths, 2, c.weekly, c.makeUp);
        setRow(7, 1, 4, kComputing, 4, 1);
        for (const auto& [d, p] : c.placed)
            classCell(1, d, p, 7, 1) = QStringLiteral("0020020000");
        // A unified lesson of the course never counts.
        classCell(1, 4, 6, 7, 1) = QStringLiteral("0020010005");
        const CourseOrder order = Xskc(session, 7, 1, true);
        EXPECT_EQ(order.overPlaced, c.overPlaced);
        const CourseItem item = itemOfRow(2, true);
        EXPECT_EQ(item.lessons, c.lessonsLeft);
        EXPECT_EQ(item.makeUp, c.makeUpLeft);
    }
}

} // namespace
