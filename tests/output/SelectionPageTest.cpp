// The weekdays and periods chosen on the print window's first page, collected into the view state that
// every table builder reads.
#include "output/state/SelectionPage.h"

#include "core/Model.h"
#include "output/view/TimetableViews.h"
#include "support/TestEnv.h"

using namespace Module1;

namespace {

// Each test sets the model's day shape and the window's controls in state, then checks the text
// and counts that collection writes into a view state.
class SelectionPageTest : public testkit::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        day(4, 4, 2);
        gFirstWeekday = 1;
        gLastWeekday = 5;
        gDaysPerWeek = 5;
    }
    // Clears both as-morning flags, so a test that needs one must set it after this call. The
    // fixture's 4, 4, 2 makes periods 1-4 morning, 5-8 afternoon and 9-10 evening.
    static void day(int morning, int afternoon, int evening)
    {
        gMorningPeriods = morning;
        gAfternoonPeriods = afternoon;
        gEveningPeriods = evening;
        gPeriodsPerDay = morning + afternoon + evening;
        gAfternoonAsMorning = 0;
        gEveningAsMorning = 0;
    }
    // "全天" off and the half-day boxes as given (morning, afternoon, evening).
    void halves(bool m, bool a, bool e)
    {
        // Has to be off, because while it is on every period is collected and the three boxes have
        // no effect.
        state.ChkQt.value = 0;
        state.ChkWb[0].value = m ? 1 : 0;
        state.ChkWb[1].value = a ? 1 : 0;
        state.ChkWb[2].value = e ? 1 : 0;
    }
    // Starts from a new view state on each call, so nothing from an earlier collection carries
    // over; the controls in state do persist between calls.
    output::PrintViewState collect()
    {
        output::PrintViewState v;
        output::collectPeriods(state, v);
        return v;
    }
    output::PrintWindowState state;
};

TEST_F(SelectionPageTest, HalfDaysCollectTheirPeriods)
{
    halves(true, false, true);
    const output::PrintViewState v = collect();
    EXPECT_EQ(v.mSelectedPeriods, QStringLiteral("010203040910"));
    EXPECT_EQ(v.mSelectedPeriodCount, 6);
    // One digit per half day: four morning periods, no afternoon, two evening. A half day left out
    // also reports 0 as its first and last period.
    EXPECT_EQ(v.mHalfDayCountsText, QStringLiteral("402"));
    EXPECT_EQ(v.mHalfDayPeriodTotal, 6);
    EXPECT_EQ(v.mMorningFirst, 1);
    EXPECT_EQ(v.mMorningLast, 4);
    EXPECT_EQ(v.mAfternoonFirst, 0);
    EXPECT_EQ(v.mAfternoonLast, 0);
    EXPECT_EQ(v.mEveningFirst, 9);
    EXPECT_EQ(v.mEveningLast, 10);
    EXPECT_EQ(v.mLastSelectedPeriod, 10);

    state.ChkQt.value = 1; // the whole day whatever the boxes say
    EXPECT_EQ(collect().mSelectedPeriods, QStringLiteral("01020304050607080910"));
}

TEST_F(SelectionPageTest, BlankPeriodsGoToTheLastHalfDayWhateverWasChosen)
{
    halves(true, false, false);
    state.CmbZjkkjs.text = QStringLiteral("2");
    const output::PrintViewState v = collect();
    // Blank periods are numbered after the day's last one, 4 + 4 + 2 = 10, so they become 11 and
    // 12. They count as evening although that box is off.
    EXPECT_EQ(v.mSelectedPeriods, QStringLiteral("010203041112"));
    EXPECT_EQ(v.mHalfDayCountsText, QStringLiteral("402"));
    EXPECT_EQ(v.mLastSelectedPeriod, 12);

    day(4, 4, 0); // no evening: the afternoon takes them
    EXPECT_EQ(collect().mSelectedPeriods, QStringLiteral("010203040910"));

    // No more than the period-indexed tables hold.
    day(10, 9, 0);
    // The day already has 19 periods, so of nine blanks only number 20 fits; the morning box is
    // still the only one ticked.
    state.CmbZjkkjs.text = QStringLiteral("9");
    const output::PrintViewState full = collect();
    EXPECT_EQ(full.mSelectedPeriods, QStringLiteral("0102030405060708091020"));
    EXPECT_EQ(full.mLastSelectedPeriod, kMaxPeriodIndex);
}

TEST_F(SelectionPageTest, TheListWinsOverTheBoxesAndSortsByHalfDay)
{
    halves(true, true, true);
    // Positions count from zero, so entries 1, 5 and 9 are periods 2, 6 and 10, one in each half
    // day.
    state.LstJc.selected = { false, true, false, false, false, true, false, false, false, true };
    const output::PrintViewState v = collect();
    EXPECT_EQ(v.mSelectedPeriods, QStringLiteral("020610"));
    EXPECT_EQ(v.mHalfDayCountsText, QStringLiteral("111"));
}

TEST_F(SelectionPageTest, DaysWithoutTheirOwnMorning)
{
    // The afternoon counts as the morning: collected with nothing ticked.
    day(4, 0, 0);
    gAfternoonAsMorning = 1;
    halves(false, false, false);
    output::PrintViewState v = collect();
    EXPECT_EQ(v.mSelectedPeriods, QStringLiteral("01020304"));
    EXPECT_EQ(v.mAfternoonCount, 4);
    EXPECT_EQ(v.mMorningCount, 0);

    // The evening counts as the morning: its periods go to the evening group.
    day(3, 2, 0);
    gEveningAsMorning = 1;
    halves(false, true, false);
    v = collect();
    // Ordered by half-day group, not by number: afternoon periods 4 and 5 come before 1 to 3,
    // which are counted as evening.
    EXPECT_EQ(v.mSelectedPeriods, QStringLiteral("0405010203"));
    EXPECT_EQ(v.mHalfDayCountsText, QStringLiteral("023"));
}

TEST_F(SelectionPageTest, WeekdaysFromTheWholeWeekOrTheList)
{
    output::PrintViewState v;
    output::Bxxq(state, v);
    EXPECT_EQ(v.mSelectedWeekdays, QStringLiteral("0102030405"));
    EXPECT_EQ(v.mSelectedWeekdayCount, 5);
    state.ChkQz.value = 0;
    state.LstXq.selected = { true, false, true };
    // Reuses the same view state, so the second call must replace the five days, not append to
    // them.
    output::Bxxq(state, v);
    EXPECT_EQ(v.mSelectedWeekdays, QStringLiteral("0103"));
    EXPECT_EQ(v.mSelectedWeekdayCount, 2);
}

} // namespace
