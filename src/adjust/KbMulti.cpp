#include "adjust/KbMulti.h"

#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Model.h"
#include "platform/VbString.h"

#include <algorithm>

namespace adjust {

using namespace Module1;

int MultiGridCapacity(int rows, int columns, int classWidthRatio, const QString& layoutKey)
{
    const bool large = layoutKey.startsWith(u'D');
    int capacity = rows * columns - classWidthRatio * (large ? 2 : 1);
    if (capacity == 0) {
        const int d = layoutKey.isEmpty() ? 0 : platform::ValInt(layoutKey.right(1));
        capacity = rows * columns - (large ? 4 * d : d);
    }
    return std::min(capacity, 50);
}

Screenful NextScreenful(const std::vector<int>& codes, int from, int capacity)
{
    Screenful s;
    int i = std::max(0, from);
    const int n = int(codes.size());
    while (i < n && int(s.codes.size()) < capacity) {
        if (codes[std::size_t(i)] > 0)
            s.codes.push_back(codes[std::size_t(i)]);
        ++i;
    }
    // Codes 0 right after the last grid count as shown too, so that a screenful never ends on them.
    while (i < n && codes[std::size_t(i)] <= 0)
        ++i;
    s.next = i;
    return s;
}

QString PeriodCode(int day, int period)
{
    return NumberZeroPadded(2, day) + NumberZeroPadded(2, period);
}

CommonPeriodLists ScanCommonPeriods(const std::vector<int>& codes, bool rooms, bool busyView)
{
    CommonPeriodLists lists;
    const auto& table = rooms ? gRoomTimetable : gTeacherTimetable;
    const int layer = gTimetableLayer == 2 ? 2 : 1;
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
        for (int p = 1; p <= gPeriodsPerDay; ++p)
            for (const int code : codes) {
                const double value = table.inBounds({ layer, d, p, code }) ? platform::Val(table(layer, d, p, code)) : 0;
                if (busyView ? value == 0 : value > 9) {
                    lists.notCommon += PeriodCode(d, p);
                    break;
                }
                if (value >= 1 && value <= 9)
                    lists.blocked += PeriodCode(d, p);
            }
    RemoveDuplicatePackedCodes(lists.blocked, 4);
    return lists;
}

namespace {

bool holdsPeriodCode(const QString& list, const QString& code)
{
    for (int i = 0; i + 4 <= list.size(); i += 4)
        if (QStringView(list).mid(i, 4) == code)
            return true;
    return false;
}

} // namespace

bool NoCommonPeriod(const CommonPeriodLists& lists)
{
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
        for (int p = 1; p <= gPeriodsPerDay; ++p)
            if (!holdsPeriodCode(lists.notCommon, PeriodCode(d, p)))
                return false;
    return true;
}

int CommonPeriodBackColour(const CommonPeriodLists& lists, int day, int period)
{
    const QString code = PeriodCode(day, period);
    if (holdsPeriodCode(lists.notCommon, code))
        return kCommonWhite;
    if (holdsPeriodCode(lists.blocked, code))
        return kCommonOrange;
    return kCommonRed;
}

} // namespace adjust
