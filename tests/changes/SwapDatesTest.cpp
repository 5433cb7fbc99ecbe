// Whether a temporary swap of two weekdays can be announced for the chosen date range: the notices name a
// date for each weekday when the cycle and the range have at most 7 days (a one-day range standing for a
// whole cycle), and name the range otherwise.
#include "changes/ChangeNotices.h"
#include "core/Model.h"
#include "support/TestEnv.h"

using namespace Module1;
using namespace changes;

namespace {

using SwapDatesTest = testkit::ModelTest;

TEST_F(SwapDatesTest, EachSwappedWeekdayNeedsADateInARangeThatNamesDates)
{
    struct Case {
        int days; // gDaysPerWeek
        const char* start;
        const char* end;
        int day1, day2;
        bool namesDates;
        bool allowed;
    };
    // 2026/08/31 is a Monday.
    const Case cases[] = {
        { 5, "2026/08/31", "2026/09/06", 1, 5, true, true }, // a whole week
        { 5, "2026/09/01", "2026/09/02", 2, 3, true, true }, // Tuesday and Wednesday only
        { 5, "2026/09/01", "2026/09/02", 1, 3, true, false }, // no Monday in it
        { 5, "2026/09/05", "2026/09/06", 1, 2, true, false }, // a weekend
        { 5, "2026/09/02", "2026/09/02", 1, 5, true, true }, // one day: the week from Wednesday
        { 7, "2026/09/02", "2026/09/02", 6, 2, true, true },
        { 5, "2026/08/31", "2026/09/07", 1, 5, false, true }, // 8 days: the notices name the range
        { 14, "2026/09/01", "2026/09/02", 1, 9, false, true }, // a two-week cycle names the range
        { 5, "2026/09/06", "2026/08/31", 1, 2, false, true }, // not a range in order: no dates to check
        { 5, "", "", 1, 2, false, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.start) + ".." + c.end + " " + std::to_string(c.day1) + "/"
            + std::to_string(c.day2) + " of " + std::to_string(c.days));
        gDaysPerWeek = c.days;
        gRangeStartDate = QString::fromLatin1(c.start);
        gRangeEndDate = QString::fromLatin1(c.end);
        EXPECT_EQ(ChosenRangeNamesDates(), c.namesDates);
        EXPECT_EQ(SwapWeekdaysInChosenRange(c.day1, c.day2), c.allowed);
    }
}

TEST_F(SwapDatesTest, TheDateOfAWeekdayIsTheFirstInTheRangeAndAOneDayRangeRunsACycle)
{
    gDaysPerWeek = 5;
    gRangeStartDate = QStringLiteral("2026/09/02");
    gRangeEndDate = QStringLiteral("2026/09/02");
    ASSERT_EQ(ChosenRangeDates().size(), 7u);
    EXPECT_EQ(DateOfWeekdayInChosenRange(3), QDate(2026, 9, 2));
    EXPECT_EQ(DateOfWeekdayInChosenRange(1), QDate(2026, 9, 7));
    gRangeEndDate = QStringLiteral("2026/09/03");
    EXPECT_FALSE(DateOfWeekdayInChosenRange(1).isValid());
    gRangeEndDate = QStringLiteral("2026/09/15");
    EXPECT_EQ(ChosenRangeDates().size(), 14u);
    EXPECT_EQ(DateOfWeekdayInChosenRange(2), QDate(2026, 9, 8));
    gRangeEndDate = QStringLiteral("日期");
    EXPECT_TRUE(ChosenRangeDates().empty());
}

} // namespace
