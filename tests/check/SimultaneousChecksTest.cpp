// Checks 15 to 18 on a small school of three teachers and two rooms, one day of three periods (two
// weeks of such days for the cycle case): the colour of every picker cell, the counter, the two period
// lists, the member lines and the texts with and without a common period.
#include "check/SimultaneousChecks.h"
#include "check/CheckRunner.h"

#include "core/Model.h"
#include "schedule/CommonPeriods.h"
#include "support/CheckItems.h"
#include "support/TestEnv.h"

using namespace Module1;
using check::CheckId;
using check::CheckRun;
using schedule::kCommonOrange;
using schedule::kCommonRed;
using schedule::kCommonWhite;
using testkit::checkItem;

namespace {

// Fills the timetables of a few teachers and rooms by hand, runs the four common-period checks and
// compares the colour grid, the count, the period lists and the texts. Short strings become a
// teacher's cells, the selected codes are wrapped into the check's sets, and the grid is flattened
// for comparison. The model's globals carry over from step to step within a test, so a case that
// needs a blank table must clear it first.
constexpr int R = kCommonRed;
constexpr int O = kCommonOrange;
constexpr int W = kCommonWhite;

class SimultaneousChecksTest : public testkit::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        gPeriodsPerDay = 3;
        gFirstWeekday = 1;
        gLastWeekday = 1;
        gDaysPerWeek = 1;
        // With 1 the grid has a row per day and a column per period; with 0, as in the cycle test,
        // the rows are periods.
        gTimetableOrientation = 1;
        gTeacherCount = 3;
        gRoomCount = 2;
        gTeacherTimetable.redim({ { 1, 2 }, { 0, 15 }, { 0, 20 }, { 0, 4 } });
        gRoomTimetable.redim({ { 1, 2 }, { 0, 15 }, { 0, 20 }, { 0, 3 } });
        gTeacherNames.redim({ { 0, 3 }, { 0, 3 } });
        gTeacherNames(0, 1) = QStringLiteral("张三");
        gTeacherNames(0, 2) = QStringLiteral("李四");
        gTeacherNames(0, 3) = QStringLiteral("王五");
        gRoomNames.redim({ { 0, 2 } });
        gRoomNames(1) = QStringLiteral("实验室");
        gRoomNames(2) = QStringLiteral("机房");
    }
    // One teacher's day: "L" a lesson, "6" or another digit a block, "." free.
    static void teacherDay(int teacher, const char* cells, int day = 1, int layer = 1)
    {
        // Stops at the end of the string, so "" writes nothing and leaves the teacher's old cells.
        // "L.6" puts a ten-character lesson into period 1, empties period 2 and puts the
        // one-character block 6 into period 3.
        for (int j = 1; cells[j - 1]; ++j) {
            const char c = cells[j - 1];
            gTeacherTimetable(layer, day, j, teacher) = c == 'L' ? QStringLiteral("0020701001")
                : c == '.'                                       ? QString()
                                                                 : QString(QChar(c));
        }
    }
    static check::CheckSets members(const QString& teachers, const QString& rooms = {})
    {
        check::CheckSets sets;
        // Codes are three digits each, and the findings keep their order.
        sets.teacherCodes = teachers;
        sets.roomCodes = rooms;
        return sets;
    }
    static std::vector<int> colours(const CheckRun& r)
    {
        std::vector<int> out;
        // Needs r.common to hold a result. It goes row by row, so with one day as the only row the
        // vector is periods 1 to 3.
        for (const auto& row : r.common->cellColours)
            out.insert(out.end(), row.begin(), row.end());
        return out;
    }
};

} // namespace

TEST_F(SimultaneousChecksTest, ColoursCounterAndListsOfTheTeacherChecks)
{
    // The count is red plus orange cells, notCommon lists the white periods, and a listed period
    // is four digits, day then period. In the first case teacher 1 has a meeting in period 1 and
    // teacher 2 is free: the cell is white, but the meeting is still listed, so 0101 stands in
    // both lists.
    struct Case {
        CheckId item;
        const char* days[3]; // teachers 1 to 3
        QString codes;
        std::vector<int> colours;
        int count;
        QString notCommon, blocked;
    } cases[] = {
        // 15: a free member after an earlier member's meeting makes the period white.
        { CheckId::CommonBusyTeachers, { "6LL", ".LL", "LL6" }, QStringLiteral("001002"), { W, R, R }, 2,
            QStringLiteral("0101"), QStringLiteral("0101") },
        // Orange where nobody is free and one has an activity; the code stands once for two activities.
        { CheckId::CommonBusyTeachers, { "6LL", "6L2", "LL6" }, QStringLiteral("001002003"), { O, R, O }, 3,
            {}, QStringLiteral("01010103") },
        // 16: a lesson makes the period white; free with an activity is orange.
        { CheckId::CommonFreeTeachers, { "..2", "L..", "..." }, QStringLiteral("001002"), { W, R, O }, 2,
            QStringLiteral("0101"), QStringLiteral("0103") },
        // One member is a group of its own.
        { CheckId::CommonFreeTeachers, { "L.6", "", "" }, QStringLiteral("001"), { W, R, O }, 2,
            QStringLiteral("0101"), QStringLiteral("0103") },
        { CheckId::CommonBusyTeachers, { "L.6", "", "" }, QStringLiteral("001"), { R, W, O }, 2,
            QStringLiteral("0102"), QStringLiteral("0103") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.codes.toStdString() + " " + std::to_string(checkItem(c.item)));
        // The cases share one table and an empty day string clears nothing, so old cells would
        // stay without this.
        gTeacherTimetable.fill(QString());
        for (int t = 0; t < 3; ++t)
            teacherDay(t + 1, c.days[t]);
        const CheckRun r = check::runCheck(checkItem(c.item), members(c.codes), 9, gModel, {});
        ASSERT_TRUE(r.built);
        ASSERT_TRUE(r.common.has_value());
        EXPECT_EQ(colours(r), c.colours);
        EXPECT_EQ(r.common->count, c.count);
        EXPECT_EQ(r.common->notCommon, c.notCommon);
        EXPECT_EQ(r.common->blocked, c.blocked);
        // One finding per selected member: nine characters of codes make three.
        ASSERT_EQ(int(r.findings.size()), int(c.codes.size()) / 3);
        EXPECT_EQ(r.findings[0].line(), u"001张三");
        EXPECT_EQ(r.hint, u"选择上框中某教师则显示该教师课表");
        EXPECT_FALSE(r.nothingFound);
    }
}

TEST_F(SimultaneousChecksTest, TextsWithoutACommonPeriod)
{
    // The two days complement each other: in each period one teacher has a lesson and the other is
    // free, so there is neither a common busy nor a common free period. The rooms get the same
    // kind of pattern, so one selection serves all four checks.
    teacherDay(1, "L.L");
    teacherDay(2, ".L.");
    gRoomTimetable(1, 1, 1, 1) = QStringLiteral("0020701001");
    gRoomTimetable(1, 1, 2, 2) = QStringLiteral("0020701001");
    gRoomTimetable(1, 1, 3, 2) = QStringLiteral("0020701001");
    check::CheckSets sets;
    sets.teacherCodes = QStringLiteral("001002");
    sets.roomCodes = QStringLiteral("001002");
    // The teacher checks tell of an empty result in the summary alone and leave nothingFound
    // false; the room checks set it and give a text as well.
    struct Case {
        CheckId item;
        bool nothingFound;
        const char16_t* nothingText;
        const char16_t* summary;
    } cases[] = {
        { CheckId::CommonBusyTeachers, false, u"", u"　　被选中教师没有同时有课的节次。" },
        { CheckId::CommonFreeTeachers, false, u"", u"　　被选中教师没有同时无课的节次。" },
        { CheckId::CommonBusyRooms, true, u"同时有课的教室。", u"　　被选中教室没有同时有课的节次。" },
        { CheckId::CommonFreeRooms, true, u"同时无课的教室。", u"　　被选中教室没有同时无课的节次。" },
    };
    for (const Case& c : cases) {
        const CheckRun r = check::runCheck(checkItem(c.item), sets, 9, gModel, {});
        // Member lines appear only when there is a common period.
        EXPECT_TRUE(r.findings.empty()) << checkItem(c.item);
        EXPECT_EQ(colours(r), (std::vector<int> { W, W, W })) << checkItem(c.item);
        EXPECT_EQ(r.common->count, 0);
        EXPECT_EQ(r.nothingFound, c.nothingFound) << checkItem(c.item);
        EXPECT_EQ(r.nothingFoundText, QString::fromUtf16(c.nothingText)) << checkItem(c.item);
        EXPECT_EQ(r.summary, QString::fromUtf16(c.summary)) << checkItem(c.item);
        EXPECT_TRUE(r.hint.isEmpty());
    }
}

TEST_F(SimultaneousChecksTest, RoomsInUseAtEveryPeriodAndTheTemporaryLayer)
{
    // Writes to layer 2 alone, so what the checks see depends on gTimetableLayer.
    for (int j = 1; j <= 3; ++j)
        for (int room = 1; room <= 2; ++room)
            gRoomTimetable(2, 1, j, room) = QStringLiteral("0020701001");
    const check::CheckSets sets = members({}, QStringLiteral("002001"));
    // The long-term layer is empty: both rooms are free throughout.
    CheckRun r = check::runCheck(checkItem(CheckId::CommonBusyRooms), sets, 9, gModel, {});
    EXPECT_EQ(colours(r), (std::vector<int> { W, W, W }));
    r = check::runCheck(checkItem(CheckId::CommonFreeRooms), sets, 9, gModel, {});
    EXPECT_EQ(colours(r), (std::vector<int> { R, R, R }));
    // The temporary layer, when chosen, has both rooms in use at every period.
    gTimetableLayer = 2;
    r = check::runCheck(checkItem(CheckId::CommonBusyRooms), sets, 9, gModel, {});
    EXPECT_EQ(colours(r), (std::vector<int> { R, R, R }));
    EXPECT_EQ(r.common->count, 3);
    QStringList lines;
    for (const check::Finding& f : r.findings)
        lines << f.line();
    EXPECT_EQ(lines, (QStringList { QStringLiteral("002机房"), QStringLiteral("001实验室") }));
    EXPECT_EQ(r.summary, u"　　被选中教室在课表中红色的节次都有课,在课表中橙色的节次都有活动。");
    EXPECT_TRUE(r.hint.isEmpty()) << "the runner's finish gives the room hint";
}

TEST_F(SimultaneousChecksTest, TwoWeekCycleAndPeriodsAsRows)
{
    gLastWeekday = 14;
    gDaysPerWeek = 14;
    gPeriodsPerDay = 2;
    // Days 1 to 13 have their lesson in period 1 and day 14 in period 2, so a grid cut off after
    // one week or with its axes swapped would show. One lesson a day gives the count of 14.
    for (int d = 1; d <= 14; ++d)
        teacherDay(1, d == 14 ? ".L" : "L.", d);
    CheckRun r = check::runCheck(
        checkItem(CheckId::CommonBusyTeachers), members(QStringLiteral("001")), 9, gModel, {});
    // Tested before the rows are indexed, because [13] on a shorter vector is undefined.
    ASSERT_EQ(r.common->cellColours.size(), 14u);
    EXPECT_EQ(r.common->cellColours[0], (std::vector<int> { R, W }));
    EXPECT_EQ(r.common->cellColours[13], (std::vector<int> { W, R }));
    EXPECT_EQ(r.common->count, 14);
    // Rows are periods: row j, column day.
    gTimetableOrientation = 0;
    r = check::runCheck(
        checkItem(CheckId::CommonBusyTeachers), members(QStringLiteral("001")), 9, gModel, {});
    ASSERT_EQ(r.common->cellColours.size(), 2u);
    ASSERT_EQ(r.common->cellColours[0].size(), 14u);
    EXPECT_EQ(r.common->cellColours[0][0], R);
    EXPECT_EQ(r.common->cellColours[1][13], R);
    EXPECT_EQ(r.common->cellColours[0][13], W);
}
