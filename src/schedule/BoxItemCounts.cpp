/*
 * Keeps each count inside the item's own text, read and overwritten in place by position.
 */
#include "schedule/BoxItemCounts.h"

#include "core/Formatting.h"
#include "core/Model.h"
#include "platform/VbString.h"

namespace schedule::boxitems {

int itemCount(const QString& item, int at)
{
    return platform::ValInt(platform::Mid(item, at, 2));
}

void setItemCount(QString& item, int at, int count)
{
    // For `at` 13 this pads to 14 characters, so both count positions exist.
    if (item.size() < at + 1)
        item = item.leftJustified(at + 1, QLatin1Char(' '));
    item.replace(at - 1, 2, Module1::NumberBlankPadded(2, count));
}

bool outsideRegularRange(int weekday, int period)
{
    using namespace Module1;
    // The limits themselves still count as regular.
    return period > gRegularLastPeriod || period < gRegularFirstPeriod || weekday > gRegularLastWeekday;
}

} // namespace schedule::boxitems
