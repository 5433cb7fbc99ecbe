/*
 * Picks a date rule from the mode word and the chosen item, then turns the rule into a start and
 * end date. An empty result tells the caller that there is no range to propose.
 */
#include "output/state/DateRange.h"
#include "core/DateRange.h"
#include "core/Formatting.h"
#include "platform/Errors.h"

namespace output {

RangeRule rangeRule(const QString& mode, PrintItem item)
{
    // Calendar tests come before the Keep test, so a calendar word in the mode also overrides an
    // item that would keep its range.
    if (mode == u"年历" || item == PrintItem::YearCalendar)
        return RangeRule::YearCalendar;
    if (mode == u"校历" || mode == u"行事历" || mode == u"进度表" || item == PrintItem::SchoolCalendar
        || item == PrintItem::ActivityCalendar || item == PrintItem::TeachingProgress)
        return RangeRule::TermCalendar;
    if (item == PrintItem::LessonChanges || item == PrintItem::Notices)
        return RangeRule::Keep;
    return RangeRule::ComingWeek;
}

QDate termCalendarEnd(const QDate& start)
{
    // A start on 20 February 2025 ends on 4 July 2025; one on 1 June or later, such as 1 September
    // 2025, ends on 15 January 2026.
    if (start < QDate(start.year(), 6, 1))
        return QDate(start.year(), 7, 4);
    return QDate(start.year() + 1, 1, 15);
}

std::optional<DateRange> proposedRange(
    RangeRule rule, const QDate& today, const QString& termStart, int daysPerWeek)
{
    switch (rule) {
    case RangeRule::YearCalendar:
        return DateRange { QDate(today.year(), 1, 1), QDate(today.year(), 12, 31) };
    case RangeRule::TermCalendar: {
        // A term start that is no date (none stored yet) proposes nothing.
        QDate start;
        try {
            start = Module1::DateFromText(termStart);
        } catch (const platform::RuntimeError&) {
            return std::nullopt;
        }
        return DateRange { start, termCalendarEnd(start) };
    }
    case RangeRule::ComingWeek:
        return DateRange { today, Module1::ComingWeekEnd(today, daysPerWeek) };
    case RangeRule::Keep:
        break;
    }
    return std::nullopt;
}

} // namespace output
