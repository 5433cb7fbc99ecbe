#pragma once
// The day cells of the school calendar, year calendar, activity calendar and teaching-progress table: month
// and day texts, lunar day names, and the festival and exam notes of each week's remarks column.
#include "output/reports/Lunar.h"
#include "output/state/TableSource.h"
#include "platform/VbArray.h"

#include <QString>
#include <array>

namespace Module1 {
struct ModelValues;
} // namespace Module1

namespace output {

// The choices of the print-and-export window that the day cells read; the window fills it from its
// controls before a calendar is built.
struct CalendarDayOptions {
    int Yrgs
        = -1; // month-day format (LstYrgs): 0 "×月×日", 1 "×月×", 2 "最简"; -1, nothing chosen, acts as 1
    int Szbqj = 1; // digits (OptSzbqj): 1 "全角", 0 "半角" (worksheets only)
    int Bwzfbfjs = 0; // 1 when "附农历" (ChkBwzfbfjs) is ticked: lunar day names and festivals in the cells
    std::array<QString, 2> Zc { QStringLiteral("11"),
        QStringLiteral("20") }; // "期中", "期末" weeks; "0" none
    int mLastColumnWidth = 6; // characters of the remarks column ("末列字数")
    int mReportItem
        = 11; // 11 school calendar, 12 activity calendar, 13 teaching-progress table, 14 year calendar
};

// The state of one calendar view that the day cells keep. Before the first cell the builder empties the
// remarks and sets mRangeStart, mRangeEnd, mFirstWeekBlankDays and mTitleText; the view dispatcher sets
// mYearOffset and the two festival marks to 0.
struct CalendarView {
    QString mRangeStart; // the first day of the range, "YYYY/MM/DD"
    QString mRangeEnd; // the last day of the range, "YYYY/MM/DD"
    platform::VbArray<QString, 1> mWeekRemarks { { 0, 60 } }; // remarks of each week row, by week number
    int mFirstWeekBlankDays = 0; // empty cells (0 to 6) before the start date in week 1
    int mYearOffset = 0; // 1 once a 1 January after the first day of the range has been made
    QString mTitleText; // the builder's kind word: "校历", "年历", "行事历" or "进度表"
    int mDragonBoatNoted = 0; // 0, or the lunar year whose 端午 has been noted in this view
    int mMidAutumnNoted = 0; // 0, or the lunar year whose 中秋 has been noted in this view
    int mWidestRemark = 0; // characters of the longest week remark (one less with half-width digits)
};

// FrmDykb::HSzbqj: the number X in full-width digits with "　" in front up to Z characters; in a worksheet
// (src.toSheet) with half-width digits chosen, its plain digits ("5").
QString HSzbqj(const TableSource& src, const CalendarDayOptions& options, int Z, int X);

// The name of a lunar day as the day cells show it: the month's name on its first day ("春节", "二月",
// "冬月", "腊月", "闰四" for a leap month), then "初二" … "初十", "十一" … "十九", "二十", "二一" … "二九",
// "三十"; the numerals are the model's.
QString lunarDayName(const Module1::ModelValues& m, const LunarDate& date);

// FrmDykb::HGnnr: the text of the day cell in column Xqxh (0 to 6) of week row Zs (1 to 60). Tt counts the
// days of the range (view.mRangeStart to view.mRangeEnd) already made; a cell inside the range describes
// mRangeStart + Tt days and adds 1 to Tt, an empty cell leaves it (blanks in a text table, "" in a
// worksheet). Z is the width term of the month number (written in Z + 1 characters). On the way the
// festivals of the day and, in the school calendar, the exam weeks are noted in mWeekRemarks(Zs), which is
// fitted to mLastColumnWidth after every cell, and mWidestRemark is updated. The range dates must be dates
// (run-time error 13 otherwise); the callers check the range first.
QString HGnnr(const TableSource& src, CalendarView& view, const CalendarDayOptions& options, int Zs, int Xqxh,
    int& Tt, int Z);

} // namespace output
