#pragma once
// The print fixture school with a view state prepared as the view dispatcher prepares it for the frame,
// first-column and header procedures of the timetable sheets: a selection of periods by half-day and of
// weekdays, one table per row, no margin.
#include "core/Formatting.h"
#include "core/Model.h"
#include "output/state/PrintViewState.h"
#include "output/state/PrintWindowState.h"
#include "support/PrintSchool.h"
#include "support/RecordingPrintWindow.h"

#include <initializer_list>

namespace testkit {

class TimetableSheetTest : public PrintSchoolTest {
protected:
    void SetUp() override
    {
        PrintSchoolTest::SetUp();
        s.ChkZdjz[0].value = 0;
        s.TxtZbj = QStringLiteral("0");
        v.mPaperWidthChars = 200;
        v.mColumnWidthChars = 4;
        v.mCellLines = 1;
        selectWeekdays({ 1, 2, 3, 4, 5 });
        selectPeriods({ 1, 2, 3, 4 }, { 5, 6, 7 }, { 8 });
    }

    // The selection as the period boxes leave it: periods morning first, their counts and the last ones.
    void selectPeriods(std::initializer_list<int> morning, std::initializer_list<int> afternoon,
        std::initializer_list<int> evening)
    {
        v.mSelectedPeriods.clear();
        for (const auto& half : { morning, afternoon, evening })
            for (int p : half)
                v.mSelectedPeriods += Module1::NumberZeroPadded(2, p);
        v.mMorningCount = static_cast<int>(morning.size());
        v.mAfternoonCount = static_cast<int>(afternoon.size());
        v.mEveningCount = static_cast<int>(evening.size());
        v.mSelectedPeriodCount = v.mMorningCount + v.mAfternoonCount + v.mEveningCount;
        v.mHalfDayCountsText = QString::number(v.mMorningCount) + QString::number(v.mAfternoonCount)
            + QString::number(v.mEveningCount);
        v.mLastSelectedPeriod = v.mSelectedPeriods.isEmpty() ? 0 : v.mSelectedPeriods.right(2).toInt();
    }

    void selectWeekdays(std::initializer_list<int> days)
    {
        v.mSelectedWeekdays.clear();
        for (int d : days)
            v.mSelectedWeekdays += Module1::NumberZeroPadded(2, d);
        v.mSelectedWeekdayCount = static_cast<int>(days.size());
    }

    // Bell times for periods 1 to `periods`: period p from (7 + p):00 to (7 + p):45.
    static void fillBellSchedule(int periods)
    {
        Module1::gBellSchedule.redim({ { 1, 2 }, { 0, periods } });
        for (int p = 1; p <= periods; ++p) {
            Module1::gBellSchedule(1, p) = QStringLiteral("%1:00").arg(7 + p, 2, 10, QLatin1Char('0'));
            Module1::gBellSchedule(2, p) = QStringLiteral("%1:45").arg(7 + p, 2, 10, QLatin1Char('0'));
        }
    }

    // The output lines without their line ends (the text ends with one).
    QStringList outputLines() const
    {
        QStringList lines = v.mOutputText.split(QStringLiteral("\r\n"));
        if (!lines.isEmpty() && lines.back().isEmpty())
            lines.removeLast();
        return lines;
    }

    // The lines of a report's box table: from its top rule to its bottom rule; empty when there is none.
    QStringList boxTableLines() const
    {
        const QStringList lines = outputLines();
        int first = -1, last = -1;
        for (int i = 0; i < lines.size(); ++i) {
            if (first < 0 && lines[i].contains(u'┏'))
                first = i;
            if (lines[i].contains(u'┗'))
                last = i;
        }
        return first < 0 || last < first ? QStringList() : lines.mid(first, last - first + 1);
    }

    output::PrintWindowState s;
    output::PrintViewState v;
    RecordingPrintWindow window { s, v };
};

} // namespace testkit
