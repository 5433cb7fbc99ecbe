// The periods of a day cut into parts for overviews whose day is wider than the paper, and the choice of a
// view narrowed to one part while it is written.
#include "output/layout/PeriodParts.h"

#include "core/Formatting.h"
#include "output/layout/FirstColumns.h"
#include "output/state/PrintViewState.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

using namespace output;

namespace {

// The view's choice: the periods of each half-day in turn.
PrintViewState periodChoice(std::initializer_list<int> morning, std::initializer_list<int> afternoon,
    std::initializer_list<int> evening)
{
    PrintViewState v;
    for (const auto& half : { morning, afternoon, evening })
        for (const int p : half)
            v.mSelectedPeriods += Module1::NumberZeroPadded(2, p);
    v.mMorningCount = static_cast<int>(morning.size());
    v.mAfternoonCount = static_cast<int>(afternoon.size());
    v.mEveningCount = static_cast<int>(evening.size());
    v.mSelectedPeriodCount = v.mMorningCount + v.mAfternoonCount + v.mEveningCount;
    return v;
}

// A part as "first-last" of its periods, with its size.
QString spanOf(const QString& part)
{
    return QStringLiteral("%1-%2/%3")
        .arg(part.left(2).toInt())
        .arg(part.right(2).toInt())
        .arg(part.size() / 2);
}

TEST(PeriodPartsTest, WholeHalfDaysGoTogetherWhileTheyFitAndALongHalfDayIsCutEvenly)
{
    const std::initializer_list<int> eight1 { 1, 2, 3, 4, 5, 6, 7, 8 };
    const std::initializer_list<int> eight2 { 9, 10, 11, 12, 13, 14, 15, 16 };
    const std::initializer_list<int> four { 17, 18, 19, 20 };
    struct Case {
        PrintViewState v;
        int most;
        QStringList spans;
    };
    const Case cases[] = {
        { periodChoice(eight1, eight2, four), 14, { "1-8/8", "9-20/12" } },
        { periodChoice(eight1, eight2, four), 12, { "1-8/8", "9-20/12" } },
        { periodChoice(eight1, eight2, four), 11, { "1-8/8", "9-16/8", "17-20/4" } },
        { periodChoice(eight1, eight2, four), 20, { "1-20/20" } },
        // Half-days longer than a part: even pieces, the longer first; the evening joins no longer piece.
        { periodChoice(eight1, eight2, four), 5, { "1-4/4", "5-8/4", "9-12/4", "13-16/4", "17-20/4" } },
        { periodChoice({ 1, 2, 3, 4, 5, 6, 7 }, {}, {}), 3, { "1-3/3", "4-5/2", "6-7/2" } },
        // Only some periods chosen: the parts hold the chosen ones.
        { periodChoice({ 2, 3, 4 }, { 6, 7 }, {}), 3, { "2-4/3", "6-7/2" } },
        { periodChoice(eight1, eight2, four), 1, {} },
        { periodChoice(eight1, eight2, four), 0, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.most) + " " + c.v.mSelectedPeriods.toStdString());
        QStringList spans;
        const QStringList parts = cutPeriodsIntoParts(c.v, c.most);
        QString joined;
        for (const QString& part : parts) {
            spans << spanOf(part);
            joined += part;
            EXPECT_LE(part.size() / 2, c.most);
        }
        if (c.most == 1) {
            // One period a part: every period in turn.
            EXPECT_EQ(parts.size(), 20);
            EXPECT_EQ(joined, c.v.mSelectedPeriods);
            continue;
        }
        EXPECT_EQ(spans, c.spans);
        if (!parts.isEmpty()) {
            EXPECT_EQ(joined, c.v.mSelectedPeriods) << "every chosen period once, in order";
        }
    }
}

// While a part is written the view's choice is the part's: its half-days keep the half-day each period has
// in the whole day, so that the heavy bars fall after a half-day's last period and the part's last.
TEST(PeriodPartsTest, APartNarrowsTheChoiceAndTheDayComesBack)
{
    PrintViewState v
        = periodChoice({ 1, 2, 3, 4, 5, 6, 7, 8 }, { 9, 10, 11, 12, 13, 14, 15, 16 }, { 17, 18, 19, 20 });
    v.mHalfDayCountsText = QStringLiteral("884");
    v.mHalfDayPeriodTotal = 20;
    v.mLastSelectedPeriod = 20;
    const PrintViewState before = v;
    {
        const PeriodPartInView part(v, QStringLiteral("0708091011"));
        EXPECT_EQ(v.mSelectedPeriods, QStringLiteral("0708091011"));
        EXPECT_EQ(v.mSelectedPeriodCount, 5);
        EXPECT_EQ(v.mMorningCount, 2);
        EXPECT_EQ(v.mAfternoonCount, 3);
        EXPECT_EQ(v.mEveningCount, 0);
        EXPECT_EQ(v.mMorningFirst, 7);
        EXPECT_EQ(v.mMorningLast, 8);
        EXPECT_EQ(v.mAfternoonFirst, 9);
        EXPECT_EQ(v.mAfternoonLast, 11);
        EXPECT_EQ(v.mHalfDayCountsText, QStringLiteral("230"));
        EXPECT_EQ(v.mHalfDayPeriodTotal, 5);
        EXPECT_EQ(v.mLastSelectedPeriod, 11);
        const SelectedHalfDays h = selectedHalfDays(v);
        EXPECT_EQ(h.lastMorning, 8);
        EXPECT_EQ(h.lastAfternoon, 11);
        EXPECT_EQ(h.last, 11);
        QString bars;
        for (const int p : { 7, 8, 9, 10, 11 })
            Jjfgx(v, p, bars);
        EXPECT_EQ(bars, QStringLiteral("│┃││┃"));
    }
    EXPECT_EQ(v.mSelectedPeriods, before.mSelectedPeriods);
    EXPECT_EQ(v.mSelectedPeriodCount, 20);
    EXPECT_EQ(v.mMorningCount, 8);
    EXPECT_EQ(v.mAfternoonCount, 8);
    EXPECT_EQ(v.mEveningCount, 4);
    EXPECT_EQ(v.mHalfDayCountsText, QStringLiteral("884"));
    EXPECT_EQ(v.mHalfDayPeriodTotal, 20);
    EXPECT_EQ(v.mLastSelectedPeriod, 20);
    EXPECT_EQ(periodPartCount(v), 1);
    v.mPeriodParts = cutPeriodsIntoParts(v, 10);
    EXPECT_EQ(periodPartCount(v), 3);
}

} // namespace
