// The date range that choosing an item of the print window proposes.
#include "output/state/DateRange.h"

#include <gtest/gtest.h>

using output::PrintItem;
using output::RangeRule;

namespace {

// The end follows from the month of the term's start text: February to May gives 4 July of that
// year, June to December 15 January of the next. The cases of 31 May and 1 June pin the boundary.
TEST(DateRangeTest, TermCalendarsEndInJulyOrJanuaryWhateverThePadding)
{
    struct Case {
        const char* start;
        QDate end;
    };
    const Case cases[] = {
        { "2023/ 2/ 6", QDate(2023, 7, 4) },
        { "2023/02/06", QDate(2023, 7, 4) },
        { "2023/ 5/31", QDate(2023, 7, 4) },
        { "2023/ 6/ 1", QDate(2024, 1, 15) },
        { "2023/ 9/ 1", QDate(2024, 1, 15) },
        { "2023/12/01", QDate(2024, 1, 15) },
    };
    for (const Case& c : cases) {
        // Today lies in 2026 on purpose: the expected years can then come only from the start
        // text.
        const auto range = output::proposedRange(
            RangeRule::TermCalendar, QDate(2026, 9, 1), QString::fromLatin1(c.start), 5);
        ASSERT_TRUE(range.has_value()) << c.start;
        EXPECT_EQ(range->end, c.end) << c.start;
    }
    // A start text that is no date gives no range, not a guessed one.
    EXPECT_FALSE(
        output::proposedRange(RangeRule::TermCalendar, QDate(2026, 9, 1), QStringLiteral("开学"), 5));
}

TEST(DateRangeTest, YearCalendarAndTheComingWeek)
{
    const QDate today(2026, 9, 1);
    const auto year = output::proposedRange(RangeRule::YearCalendar, today, QString(), 5);
    ASSERT_TRUE(year.has_value());
    EXPECT_EQ(year->start, QDate(2026, 1, 1));
    // Both end days count, and 2026 is no leap year.
    EXPECT_EQ(year->days(), 365);
    const auto week = output::proposedRange(RangeRule::ComingWeek, today, QString(), 5);
    ASSERT_TRUE(week.has_value());
    EXPECT_EQ(week->start, today);
    EXPECT_EQ(week->end, QDate(2026, 9, 7));
    // The week is a minimum: with 5 the range still has seven days counting today, with 14 it
    // grows to fourteen.
    EXPECT_EQ(output::proposedRange(RangeRule::ComingWeek, today, QString(), 14)->end, QDate(2026, 9, 14));
    EXPECT_FALSE(output::proposedRange(RangeRule::Keep, today, QString(), 5));
}

// The words 年历 and 校历 decide whatever the item is; with another word the item decides, and items
// without a range of their own keep the present dates.
TEST(DateRangeTest, TheRuleFollowsTheCalendarWordThenTheItem)
{
    EXPECT_EQ(output::rangeRule(QStringLiteral("查班"), PrintItem::YearCalendar), RangeRule::YearCalendar);
    EXPECT_EQ(output::rangeRule(QStringLiteral("年历"), PrintItem::Substitutions), RangeRule::YearCalendar);
    EXPECT_EQ(output::rangeRule(QStringLiteral("校历"), PrintItem::LessonChanges), RangeRule::TermCalendar);
    EXPECT_EQ(
        output::rangeRule(QStringLiteral("查班"), PrintItem::ActivityCalendar), RangeRule::TermCalendar);
    EXPECT_EQ(output::rangeRule(QStringLiteral("查班"), PrintItem::Substitutions), RangeRule::ComingWeek);
    EXPECT_EQ(output::rangeRule(QStringLiteral("查班"), PrintItem::LessonChanges), RangeRule::Keep);
    EXPECT_EQ(output::rangeRule(QStringLiteral("调课"), PrintItem::Notices), RangeRule::Keep);
}

} // namespace
