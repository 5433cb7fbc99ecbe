#pragma once
// The date range that choosing an item of the print window proposes (FrmDykb::Ksjsrq without the
// pickers): the year calendar covers this year, the term calendars the term from its start, the
// substitution records the coming week (two weeks in a cycle of 8 days or more); other items keep the
// range they have.
#include "output/state/TableKinds.h"

#include <QDate>
#include <QString>
#include <optional>

namespace output {

struct DateRange {
    QDate start;
    QDate end;
    // Days from the start to the end, both included.
    int days() const { return static_cast<int>(start.daysTo(end)) + 1; }
};

// Which rule sets the range: by the mode word (the calendars' words win) or else by the item.
enum class RangeRule { YearCalendar, TermCalendar, ComingWeek, Keep };
RangeRule rangeRule(const QString& mode, PrintItem item);

// The end of a term calendar: 4 July of the start's year for a start before 1 June, else 15 January of
// the next year. Month and day are compared as a date, whatever padding the stored text carried.
QDate termCalendarEnd(const QDate& start);

// The proposed range; nothing for Keep and for a term start that is no date.
std::optional<DateRange> proposedRange(
    RangeRule rule, const QDate& today, const QString& termStart, int daysPerWeek);

} // namespace output
