#pragma once
// The texts of the notices of a temporary swap ("调课") or a temporary forced change ("强行改课"): one to
// each teacher concerned and one to the class, composed into gChangeNoticeTexts (0 title of the teacher
// notices, 1 and 2 salutation and body of the first lesson's teacher, 3 and 4 of the second's, 5 title of
// the class notice, 6 its salutation, 7 its body) for the print window to lay out.
#include "changes/RecordFiles.h"

#include <QDate>
#include <QString>
#include <vector>

namespace changes {

// The class's name as the notices show it: gClassNames without a leading "小" or "　" in a primary school
// (school type 7).
QString HBjm1(int grade, int cls);

// A class's name as the notices word it before the rest of the sentence: the name, then `gap` and "班".
// A name that already ends in "班" ("初一２班", also padded with blanks) is given without its padding, so
// the notice never reads "初一２班班".
QString ClassNameWithBan(const QString& name, const QString& gap = QString());

// ---- The dates a temporary swap's notices name (the swap checks them before it records anything) -------

// True when the notices of a change name dates: the cycle has at most 7 days and the chosen range
// gRangeStartDate..gRangeEndDate at most 7 days. A range of one day stands for a whole cycle from its
// start. Otherwise the notices name the range, and any weekday of the cycle fits it.
bool ChosenRangeNamesDates();
// The dates that ChosenRangeNamesDates searches: from the range start, the days of the range; a one-day
// range stands for the cycle from that day (the calendar week, or two weeks in a cycle of more than 7
// days). Empty when the range is not two dates in order.
std::vector<QDate> ChosenRangeDates();
// The first of those dates that falls on weekday `day` (Monday 1 .. Sunday 7); invalid when none does.
QDate DateOfWeekdayInChosenRange(int day);
// True when a temporary swap of weekdays day1 and day2 can be announced for the chosen range: the notices
// name the range, or each of the two weekdays has a date in it.
bool SwapWeekdaysInChosenRange(int day1, int day2);

// The dates of the chosen range (DateOfWeekdayInChosenRange) on which weekdays day1 and day2 (Monday 1) fall,
// as the dated notices name them ("２６年９月２日星期三"); "" for a weekday the range does not reach.
struct SwapDates {
    QString first;
    QString second;
    bool found() const { return !first.isEmpty() && !second.isEmpty(); }
};
SwapDates SwapNoticeDates(int day1, int day2);

// The notices of a swap of the first slot (teacher n1) and the second (teacher n2) of class (grade, cls),
// in the range wording or, within one week, the dated wording. Returns noticeRefused: 1 when a swapped
// weekday has no date in the range (the user is told; texts 0 and 1 are new, 2 to 7 as they were), else 0.
// A one-day range in the dated wording leaves gDateRangeDays at the cycle length.
int Lsdktzjsz(const CurrentChange& change, int n1, int n2, int grade, int cls);

// The notices of a forced change of the first slot of class (grade, cls): to the teacher who loses the
// lesson (texts 1 and 2, empty without one), to the teacher who gains it (3 and 4, empty without one) and
// to the class; text 0 is empty when neither teacher is there.
void Lsxgtzjsz(const CurrentChange& change, int grade, int cls);

} // namespace changes
