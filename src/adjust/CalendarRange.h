#pragma once
// The rules of the calendar window "日历" without its widgets: the range proposed when it opens, the day
// count, what a picked start or end date and a typed leave reason become, and the confirmation that rebuilds
// the temporary layer (layer 2) for the chosen range.
#include "core/DateRange.h"

#include <QDate>
#include <QString>

namespace schedule {
class TimetableStore;
} // namespace schedule

namespace adjust {

// The earliest start date the calendar takes.
inline const QString kEarliestRangeStart = QStringLiteral("2000/01/02");

// Today as a date text ("YYYY/MM/DD") from the program's clock.
QString TodayDateText();

// The date a date text stands for (Module1::RangeDateOf, shared with the print window).
using Module1::RangeDateOf;

// The range proposed when the calendar opens: outside modes "代课" and "调课" always today to today + 6
// days (+ 13 with a cycle of 8 days or more); in those two modes a range chosen before is kept and only a
// missing (or unreadable) end or start is proposed afresh. Both ends are left as date texts.
void ProposeRangeAtLoad(const QString& today);

// gDateRangeDays from gRangeStartDate and gRangeEndDate; returns it.
int CountRangeDays();

// A start date picked: gRangeStartDate holds the start in force afterwards (a date before 2000/01/02
// becomes 2000/01/02 with a message; in mode "调课" a date before today is refused and the previous start
// put back, with a warning), and the day count is made anew.
void StartDatePicked(const QDate& picked, const QString& today);
// An end date picked: taken when it is not before the start and, in mode "调课", not before today; else
// refused with a warning and the previous end put back. The day count follows a date taken. True when
// taken.
bool EndDatePicked(const QDate& picked, const QString& today);

// The leave reason as typed: a text of 3 or more characters is cut to its first 2 with a message; the text
// to keep is returned.
QString LeaveReasonTyped(const QString& text);
// The leave reason a substitution records: "" for an empty or blank text, a one-character reason followed
// by "　", else the text.
QString LeaveReasonOf(const QString& text);

// The hint of the substitution state once a range is confirmed; teacherItem is the teacher box's chosen
// item (3-digit code and name).
QString SubstitutionRangeHint(const QString& teacherItem);

// The confirmation's rebuild: refused with the warning "开始日期不可在结束日期之后！" and nothing changed
// when the start lies after the end; else layer 1 is copied into layer 2 and the temporary changes, then
// the substitutions, of the range are replayed onto it. True when the layer was rebuilt.
bool ConfirmRange(schedule::TimetableStore& store);

} // namespace adjust
