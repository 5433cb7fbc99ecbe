#pragma once
// Date ranges as the program keeps them: two date texts ("YYYY/MM/DD"), both ends counted. The calendar
// window, the print window's date pickers, the record tables and the calendars count their days here.
#include <QDate>
#include <QString>

namespace Module1 {

// The date a date text stands for; an invalid date when the text is empty or not a date.
QDate RangeDateOf(const QString& dateText);

// The days from start to end, both counted: 1 from a date to itself, 0 when the end lies before the start
// or either text is no date.
int HBxts(const QString& start, const QString& end);

// The last day of the range proposed from `start` for temporary changes and substitutions: the coming
// week, or two weeks in a cycle of 8 days or more.
QDate ComingWeekEnd(const QDate& start, int daysPerWeek);

} // namespace Module1
