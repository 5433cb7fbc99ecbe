/*
 * Checks the up to three extra rows that can follow a period of a class timetable, from stored
 * setting to window state and back. Settings 63 to 65 of kind 0 hold one row each, as two digits
 * for the period and then the text. Loading the frame splits them into `Jhjjc`, `Jhjnr` and
 * `afterPeriodText`; a later choice changes that state and joins both halves into the setting
 * again. The frame therefore has to be loaded before a choice is made.
 */
#include "output/sheets/ExtraRows.h"
#include "core/Model.h"
#include "output/state/PrintFormatSettings.h"
#include "support/TestEnv.h"

using namespace Module1;
using output::printSetting;

class ExtraRowsTest : public testkit::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        gPeriodsPerDay = 8;
        gMorningPeriods = 4;
        gInterfaceLevel = 1;
        gOutputToExcel = 1;
        output::fillPrintSettingDefaults(4);
    }
    output::PrintWindowState state;
};

TEST_F(ExtraRowsTest, FrameShowsOnlyForAdvancedTimetableExportAndServesVerticalClassTimetables)
{
    struct Case {
        int item, level, excel, kind, layout;
        bool visible, enabled;
    };
    // The frame is visible only with item 0, level 1 and worksheet output together; being enabled
    // takes kind 0 and layout 0 as well.
    const Case cases[] = {
        { 0, 1, 1, 0, 0, true, true },
        { 0, 1, 1, 1, 0, true, false },
        { 0, 1, 1, 0, 1, true, false },
        { 0, 1, 1, 7, 0, true, false },
        { 0, 1, 0, 0, 0, false, false },
        { 0, 0, 1, 0, 0, false, false },
        { 5, 1, 1, 0, 0, false, false },
        { 17, 1, 1, 0, 0, false, false },
    };
    for (const Case& c : cases) {
        state.Xiangmu = c.item;
        state.Kbzl = c.kind;
        state.Pl = c.layout;
        gInterfaceLevel = c.level;
        gOutputToExcel = c.excel;
        const auto frame = output::loadExtraRowFrame(state);
        EXPECT_EQ(frame.visible, c.visible) << c.item << c.level << c.excel << c.kind << c.layout;
        EXPECT_EQ(frame.enabled, c.enabled) << c.item << c.level << c.excel << c.kind << c.layout;
    }
}

TEST_F(ExtraRowsTest, StoredRowsLoadIntoTheFrame)
{
    struct Case {
        int row;
        const char* stored;
        int period, contentIndex;
        const char* content;
        int used;
    };
    // The first two characters are cut off whether or not they are a number, so "加午休" leaves
    // period 0 and "休". A period beyond the day is lowered to its last, here 12 to 8. Text missing
    // from the row's list gets index -1 but still counts as used.
    const Case cases[] = {
        { 0, "00不加", 0, 0, "不加", 0 }, { 0, "0", 0, 0, "不加", 0 }, // an empty stored row was read as "0"
        { 1, "03加课间操", 3, 4, "加课间操", 1 },
        { 2, "12加午休", 8, 6, "加午休", 1 }, // more periods than the day has
        { 2, "05加升旗", 5, -1, "加升旗", 1 }, // typed earlier, not in the list
        { 1, "06活动", 6, 9, "活动", 1 }, // only the second row offers it
        { 0, "06活动", 6, -1, "活动", 1 }, { 0, "加午休", 0, -1, "休", 1 }, // not two digits plus text
        { 0, "-1加午休", 0, 6, "加午休", 1 }, // no period chosen when it was stored
    };
    for (const Case& c : cases) {
        printSetting(0, 63 + c.row) = QString::fromUtf8(c.stored);
        const auto frame = output::loadExtraRowFrame(state);
        ASSERT_TRUE(frame.visible);
        const auto& r = frame.rows[c.row];
        EXPECT_EQ(r.period, c.period) << c.stored;
        EXPECT_EQ(r.contentIndex, c.contentIndex) << c.stored;
        EXPECT_EQ(r.content, QString::fromUtf8(c.content)) << c.stored;
        EXPECT_EQ(state.Jhjjc[c.row], c.period) << c.stored;
        EXPECT_EQ(state.Jhjnr[c.row], c.used) << c.stored;
        EXPECT_EQ(state.afterPeriodText[c.row], QString::fromUtf8(c.content)) << c.stored;
        // The lowered period stays in the state only: "12加午休" loads as 8 and is still stored with
        // 12.
        EXPECT_EQ(printSetting(0, 63 + c.row), QString::fromUtf8(c.stored)) << "loading writes nothing";
    }
}

TEST_F(ExtraRowsTest, ChoicesAreKeptInKindZeroWhileUserEventsAreOn)
{
    state.Kbzl = 4; // another kind is current; the rows still belong to class timetables
    output::loadExtraRowFrame(state);

    // Only the text is passed in; the 04 in the setting is the period that loading left in the
    // state.
    EXPECT_TRUE(output::extraRowContentChanged(state, 1, QStringLiteral("加课间操")));
    EXPECT_EQ(printSetting(0, 64), "04加课间操");
    EXPECT_EQ(printSetting(4, 64), "");
    EXPECT_EQ(state.Jhjnr[1], 1);

    EXPECT_TRUE(output::extraRowPeriodChosen(state, 1, 2));
    EXPECT_EQ(printSetting(0, 64), "02加课间操");
    EXPECT_EQ(state.Jhjjc[1], 2);

    EXPECT_TRUE(output::extraRowContentChanged(state, 2, QStringLiteral("升旗仪式")));
    EXPECT_EQ(printSetting(0, 65), "08升旗仪式");

    // With user events off, both calls return false and still update the state, but the settings
    // keep their earlier text.
    gUserEventsEnabled = false;
    EXPECT_FALSE(output::extraRowContentChanged(state, 1, QStringLiteral("不加")));
    EXPECT_FALSE(output::extraRowPeriodChosen(state, 0, 7));
    EXPECT_EQ(printSetting(0, 64), "02加课间操");
    EXPECT_EQ(printSetting(0, 63), "00不加");
    EXPECT_EQ(state.Jhjnr[1], 0);
    EXPECT_EQ(state.Jhjjc[0], 7);
    // Row 1 was cleared by "不加", while row 2 keeps its text from before events went off.
    EXPECT_EQ(state.Jhjnr, (std::array<int, 3> { 0, 0, 1 }));
}

TEST_F(ExtraRowsTest, ListsOfTheFrame)
{
    gPeriodsPerDay = 3;
    EXPECT_EQ(output::extraRowPeriods(), (QStringList { "0", "1", "2", "3" }));
    // Nine entries have indexes 0 to 8, so "活动" at index 9 exists for row 1 alone.
    EXPECT_EQ(output::extraRowContents(0).size(), 9);
    EXPECT_EQ(output::extraRowContents(0).first(), "不加");
    EXPECT_EQ(output::extraRowContents(1).last(), "活动");
    EXPECT_EQ(output::extraRowContents(2), output::extraRowContents(0));
    EXPECT_THROW(output::extraRowContents(3), platform::RuntimeError);
}
