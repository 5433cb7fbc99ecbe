/*
 * Counts days between two date texts, treating a text that cannot be parsed as an invalid date
 * instead of raising an error.
 */
#include "core/DateRange.h"

#include "core/Formatting.h"
#include "platform/Errors.h"

namespace Module1 {

QDate RangeDateOf(const QString& dateText)
{
    if (dateText.trimmed().isEmpty())
        return {};
    try {
        return DateFromText(dateText);
    } catch (const platform::RuntimeError&) {
        return {};
    }
}

int HBxts(const QString& start, const QString& end)
{
    const QDate s = RangeDateOf(start), e = RangeDateOf(end);
    if (!s.isValid() || !e.isValid() || e < s)
        return 0;
    // daysTo leaves out the start: 2024/03/05 to 2024/03/07 gives 2 + 1 = 3.
    return int(s.daysTo(e)) + 1;
}

QDate ComingWeekEnd(const QDate& start, int daysPerWeek)
{
    return start.addDays(daysPerWeek >= 8 ? 13 : 6);
}

} // namespace Module1
