/*
 * Finds the periods when all the chosen teachers or rooms are busy, or all free, and colours cells
 * accordingly. One scan fills two strings of four-digit period codes; the emptiness test and the
 * colouring then only search those strings. They must be given the lists of a scan that covered
 * the same days.
 */
#include "schedule/CommonPeriods.h"

#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Model.h"
#include "platform/VbString.h"

using namespace Module1;

namespace schedule {

QString PeriodCode(int day, int period)
{
    return NumberZeroPadded(2, day) + NumberZeroPadded(2, period);
}

CommonPeriodLists ScanCommonPeriods(
    const std::vector<int>& codes, bool rooms, bool busyView, int firstDay, int lastDay)
{
    CommonPeriodLists lists;
    const auto& table = rooms ? gRoomTimetable : gTeacherTimetable;
    const int layer = gTimetableLayer == 2 ? 2 : 1;
    for (int d = firstDay; d <= lastDay; ++d)
        for (int p = 1; p <= gPeriodsPerDay; ++p)
            for (const int code : codes) {
                // A code outside the table counts as 0, that is, free.
                const double value
                    = table.inBounds({ layer, d, p, code }) ? platform::Val(table(layer, d, p, code)) : 0;
                // Block codes 1 to 9 fail neither view: busy fails only on 0, free only on values
                // above 9.
                if (busyView ? value == 0 : value > 9) {
                    lists.notCommon += PeriodCode(d, p);
                    break;
                }
                if (value >= 1 && value <= 9)
                    lists.blocked += PeriodCode(d, p);
            }
    // Several members can be blocked at one period, each adding its code; notCommon needs no such
    // step because the break follows its first entry.
    RemoveDuplicatePackedCodes(lists.blocked, 4);
    return lists;
}

namespace {

bool holdsPeriodCode(const QString& list, const QString& code)
{
    // Steps by whole codes: in "03050306" a plain substring search would wrongly find "0503".
    for (int i = 0; i + 4 <= list.size(); i += 4)
        if (QStringView(list).mid(i, 4) == code)
            return true;
    return false;
}

} // namespace

bool NoCommonPeriod(const CommonPeriodLists& lists, int firstDay, int lastDay)
{
    for (int d = firstDay; d <= lastDay; ++d)
        for (int p = 1; p <= gPeriodsPerDay; ++p)
            if (!holdsPeriodCode(lists.notCommon, PeriodCode(d, p)))
                return false;
    return true;
}

int CommonPeriodBackColour(const CommonPeriodLists& lists, int day, int period)
{
    const QString code = PeriodCode(day, period);
    // Tested first because a period can be in both lists: with values 5 then 0 in the busy view,
    // it is blocked, then not common, and shows white.
    if (holdsPeriodCode(lists.notCommon, code))
        return kCommonWhite;
    if (holdsPeriodCode(lists.blocked, code))
        return kCommonOrange;
    return kCommonRed;
}

} // namespace schedule
