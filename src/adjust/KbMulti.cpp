/*
 * Sizes and fills a screenful of small timetable grids, and binds the shared common-period scan to
 * the weekdays from gFirstWeekday to gLastWeekday. The capacity from MultiGridCapacity goes into
 * NextScreenful, whose `next` is the `from` of the following call.
 */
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
    // Two rows of three with ratio 3 in a "D" layout give 6 - 6 = 0; a key ending in 1 then leaves
    // 6 - 4 = 2.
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
    // Codes {5, 0, 7, 0} with capacity 2 yield 5 and 7, and `next` becomes 4.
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

CommonPeriodLists ScanCommonPeriods(const std::vector<int>& codes, bool rooms, bool busyView)
{
    return schedule::ScanCommonPeriods(codes, rooms, busyView, gFirstWeekday, gLastWeekday);
}

bool NoCommonPeriod(const CommonPeriodLists& lists)
{
    return schedule::NoCommonPeriod(lists, gFirstWeekday, gLastWeekday);
}

} // namespace adjust
