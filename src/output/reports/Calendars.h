#pragma once
// The four calendar tables of the print-and-export window: the school calendar ("校历", item 11) and the
// year calendar ("年历", item 14) with one row of seven day cells per week, and the activity calendar
// ("行事历", item 12) and teaching-progress table ("进度表", item 13) with one block per week for the plan.
// Each is built as a text table drawn with box-drawing characters (own printing) or as a worksheet.
//
// Ranges of any number of weeks are built: the week remarks grow with the range.
#include "output/reports/CalendarDays.h"
#include "output/state/PrintViewState.h"
#include "output/state/PrintWindow.h"
#include "output/state/PrintWindowState.h"
#include "output/state/TableSource.h"

#include <QString>
#include <utility>

namespace output {

// The remarks heading of a calendar text table for a remarks column of Mlzs characters, with the closing
// bar: "┃" for 0, "注┃" for 1, "备注┃" for 2, centred "备注" for more ("　　备注　　┃" for 6).
QString Jbz(int Mlzs);

// The month-day text of a date "YYYY/MM/DD", six characters: "　９月　２日", "１０月１５日", or with
// half-width digits " 9月 2日".
QString HYr(const PrintWindowState& s, const QString& date);

// The rows of weeks a range of dates ("YYYY/MM/DD") takes when each week begins on weekday `weekStart`
// (0 Sunday … 6 Saturday); 0 for an empty or reversed range.
int rangeWeekCount(const QString& start, const QString& end, int weekStart);

// The extra blank lines of week `week` from the packed groups of mWeekBlankLines ("0305": week 3, five
// lines): half of each group's lines (rounded down) go above the week, the rest below. Groups of one week
// add up; groups of other weeks and an incomplete last group change nothing.
std::pair<int, int> weekBlankLines(const QString& groups, int week);

// Builds the school calendar (item 11) or the year calendar (item 14) of the range DTPicker1..DTPicker2.
// Refused with a message and nothing built: an end before the start, a year calendar of more than 366
// days.
void Ckxlnl(const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w);

// Builds the activity calendar (item 12) or the teaching-progress table (item 13) of the range. Refused
// with a message and nothing built: an end before the start; in own printing a third column narrower
// than its four-character heading.
void Ckxsljdb(const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w);

} // namespace output
