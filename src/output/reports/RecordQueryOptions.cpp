/*
 * Turns an option number or a picked date text into a small result for the caller to show. The
 * three functions that take the model also store the resulting range there, start and end
 * together. Dates are compared as text, which gives calendar order as long as they are written
 * YYYY/MM/DD with leading zeros.
 */
#include "output/reports/RecordQueryOptions.h"

#include "core/DateRange.h"
#include "core/Formatting.h"
#include "core/ModelValues.h"

using namespace Module1;

namespace output {

RecordQueryFrames recordQueryFrames(int option)
{
    RecordQueryFrames f;
    switch (option) {
    case 0:
        f.classes = true;
        break;
    case 1:
    case 2:
        f.dates = true;
        break;
    case 3:
    case 6:
        f.courses = true;
        break;
    case 4:
    case 7:
        f.teachers = true;
        break;
    default:
        f.rooms = true;
        break;
    }
    return f;
}

void presetRecordRange(ModelValues& m, const QString& today)
{
    m.gRangeStartDate = today;
    const QDate t = RangeDateOf(today);
    // Both ends belong to the range, so seven days need 6 added: a start of 2026/09/01 ends on
    // 2026/09/07. If today cannot be read as a date, the end is the same text as the start.
    m.gRangeEndDate = t.isValid() ? DateTextSlashed(t.addDays(m.gDaysPerWeek >= 8 ? 13 : 6)) : today;
}

QString termEndOf(const QString& date)
{
    const int year = date.left(4).toInt();
    // 2026/05/31 gives 2026/07/04, while 2026/06/01 already gives 2027/01/15.
    if (date.mid(5) < QStringLiteral("06/01"))
        return QString::number(year).rightJustified(4, u'0') + QStringLiteral("/07/04");
    return QString::number(year + 1).rightJustified(4, u'0') + QStringLiteral("/01/15");
}

StartPick recordStartPicked(
    ModelValues& m, const QString& picked, const QString& mode, const QString& endPicker)
{
    StartPick r;
    r.start = picked;
    const bool termCalendar = mode == u"行事历" || mode == u"校历" || mode == u"进度表";
    const bool yearCalendar = mode == u"年历";
    if ((termCalendar || yearCalendar) && r.start < kEarliestCalendarStart) {
        r.start = kEarliestCalendarStart;
        r.clamped = true;
    }
    if (termCalendar) {
        // The count runs to the term's end, while the stored range still ends at the end picker.
        r.dayCount = HBxts(r.start, termEndOf(r.start));
        r.end = endPicker;
    } else if (yearCalendar) {
        r.dayCount = HBxts(r.start, endPicker);
        r.end = endPicker;
    } else {
        r.dayCount = 1;
        r.end = r.start;
    }
    m.gRangeStartDate = r.start;
    m.gRangeEndDate = r.end;
    return r;
}

EndPick recordEndPicked(ModelValues& m, const QString& start, const QString& picked, int item)
{
    EndPick r;
    if (picked >= start) {
        r.end = picked;
        r.dayCount = HBxts(start, picked);
    } else {
        r.refused = true;
        if (item >= 11 && item <= 13) {
            // The previous end has to be read before the assignment below replaces it.
            r.end = m.gRangeEndDate;
            r.dayCount = HBxts(start, r.end);
        } else {
            r.end = start;
            r.dayCount = 1;
        }
    }
    m.gRangeStartDate = start;
    m.gRangeEndDate = r.end;
    return r;
}

} // namespace output
