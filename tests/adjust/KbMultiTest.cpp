// Several timetables at once: the grids a screenful fills, the paging over the selected codes, and the
// common busy and free periods of several teachers or rooms.
#include "adjust/KbMulti.h"
#include "core/Model.h"
#include "support/TestEnv.h"

using namespace Module1;

namespace {

TEST(KbMultiTest, GridCapacity)
{
    struct Case {
        int rows, columns, ratio;
        const char* key;
        int capacity;
    };
    const Case cases[] = {
        { 4, 6, 3, "Xz2", 21 }, // small layout: the class grid takes the ratio once
        { 4, 6, 3, "Dz2", 18 }, // large layout: twice
        { 2, 2, 2, "Dz2", -4 }, // 4 - 4 is 0, then 4 - 4 x 2
        { 2, 2, 4, "Xz4", 0 }, // 4 - 4 is 0, then 4 - 4
        { 3, 3, 9, "Xz2", 7 }, // 9 - 9 is 0, then 9 - 2
        { 10, 8, 1, "Xz1", 50 }, // capped
    };
    for (const Case& c : cases)
        EXPECT_EQ(
            adjust::MultiGridCapacity(c.rows, c.columns, c.ratio, QString::fromLatin1(c.key)), c.capacity)
            << c.rows << "x" << c.columns << " " << c.key;
}

TEST(KbMultiTest, ScreenfulsPageThroughTheSelectionAndPassOverCodeZero)
{
    const std::vector<int> codes { 5, 0, 7, 9, 11, 0 };
    adjust::Screenful s = adjust::NextScreenful(codes, 0, 2);
    EXPECT_EQ(s.codes, (std::vector<int> { 5, 7 }));
    EXPECT_EQ(s.next, 3);
    s = adjust::NextScreenful(codes, s.next, 2);
    EXPECT_EQ(s.codes, (std::vector<int> { 9, 11 }));
    EXPECT_EQ(s.next, 6) << "the trailing 0 counts as shown: no screenful is left";
    // No grid to fill: nothing is shown and the paging stays where it was.
    s = adjust::NextScreenful(codes, 0, 0);
    EXPECT_TRUE(s.codes.empty());
    EXPECT_EQ(s.next, 0);
}

class KbCommonPeriodsTest : public testkit::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        gFirstWeekday = 1;
        gLastWeekday = 2;
        gPeriodsPerDay = 2;
        gTeacherCount = 3;
        gRoomCount = 2;
        gTeacherTimetable.redim({ { 1, 2 }, { 0, 15 }, { 0, 20 }, { 0, 5 } });
        gRoomTimetable.redim({ { 1, 2 }, { 0, 15 }, { 0, 20 }, { 0, 4 } });
        gTimetableLayer = 1;
    }
    static void teacher(int t, int day, int period, const QString& cell, int layer = 1)
    {
        gTeacherTimetable(layer, day, period, t) = cell;
    }
};

TEST_F(KbCommonPeriodsTest, BusyViewMarksCommonPeriodsRedOrangeWhereBlocked)
{
    const QString lesson = QStringLiteral("0010701001");
    teacher(1, 1, 1, lesson);
    teacher(2, 1, 1, QStringLiteral("6")); // a block code at the same period
    teacher(3, 1, 1, QStringLiteral("7"));
    teacher(1, 1, 2, lesson); // teacher 2 free
    teacher(2, 1, 2, QString());
    teacher(1, 2, 1, lesson);
    teacher(2, 2, 1, lesson);
    teacher(3, 2, 1, lesson);
    const adjust::CommonPeriodLists lists = adjust::ScanCommonPeriods({ 1, 2, 3 }, false, true);
    EXPECT_EQ(lists.blocked, QStringLiteral("0101"));
    EXPECT_EQ(lists.notCommon, QStringLiteral("01020202"));
    EXPECT_EQ(adjust::CommonPeriodBackColour(lists, 1, 1), adjust::kCommonOrange);
    EXPECT_EQ(adjust::CommonPeriodBackColour(lists, 1, 2), adjust::kCommonWhite);
    EXPECT_EQ(adjust::CommonPeriodBackColour(lists, 2, 1), adjust::kCommonRed);
    EXPECT_FALSE(adjust::NoCommonPeriod(lists));
}

TEST_F(KbCommonPeriodsTest, FreeViewAndNoCommonPeriod)
{
    const QString lesson = QStringLiteral("0010701001");
    teacher(1, 1, 1, QStringLiteral("2")); // blocked and free
    teacher(2, 1, 2, lesson);
    teacher(1, 2, 1, lesson);
    teacher(2, 2, 2, lesson);
    adjust::CommonPeriodLists lists = adjust::ScanCommonPeriods({ 1, 2 }, false, false);
    EXPECT_EQ(adjust::CommonPeriodBackColour(lists, 1, 1), adjust::kCommonOrange);
    EXPECT_EQ(adjust::CommonPeriodBackColour(lists, 1, 2), adjust::kCommonWhite);
    EXPECT_EQ(lists.notCommon, QStringLiteral("010202010202"));
    // "有课": one of the two is free at every period.
    lists = adjust::ScanCommonPeriods({ 1, 2 }, false, true);
    EXPECT_TRUE(adjust::NoCommonPeriod(lists));
}

TEST_F(KbCommonPeriodsTest, ScanReadsTheChosenLayerAndRangeAndRooms)
{
    const QString lesson = QStringLiteral("0010701001");
    for (int t = 1; t <= 2; ++t)
        teacher(t, 1, 1, lesson, 2);
    gTimetableLayer = 2;
    adjust::CommonPeriodLists lists = adjust::ScanCommonPeriods({ 1, 2 }, false, true);
    EXPECT_EQ(adjust::CommonPeriodBackColour(lists, 1, 1), adjust::kCommonRed);
    // Only the range in force is scanned.
    gLastWeekday = 1;
    gPeriodsPerDay = 1;
    lists = adjust::ScanCommonPeriods({ 1, 2 }, false, true);
    EXPECT_EQ(lists.notCommon, QString());
    // Rooms read the room timetable.
    gRoomTimetable(2, 1, 1, 1) = lesson;
    lists = adjust::ScanCommonPeriods({ 1, 2 }, true, true);
    EXPECT_EQ(lists.notCommon, QStringLiteral("0101"));
}

} // namespace
