/*
 * Formats bell times for the tables from the first five characters of a stored entry, with a
 * leading zero blanked. One form gives full-width text of fixed width, the other half-width text
 * without padding; the overloads without a model use gModel.
 */
#include "output/layout/BellTimes.h"

#include "core/Formatting.h"
#include "core/Model.h"
#include "platform/VbString.h"

using namespace Module1;

namespace output {

QString HSj24g12qj(const ModelValues& m, int x, int period)
{
    if (period < 1 || period > m.gPeriodsPerDay || !m.gBellSchedule.inBounds({ x, period }))
        return {};
    const QString stored = m.gBellSchedule(x, period).trimmed();
    if (stored.isEmpty())
        return {};
    QString time = ToFullWidth(stored.left(5));
    // "08:00" keeps its width, the zero becoming a full-width blank; "8:00" gets one blank in
    // front.
    if (time.startsWith(u'０'))
        time[0] = platform::kFullBlank;
    // A time stored without its leading zero ("8:00") stands right-aligned in the five characters.
    return platform::Repeat(platform::kFullBlank, kBellTimeWidth - static_cast<int>(time.size())) + time;
}

QString HSj24g12qj(int x, int period)
{
    return HSj24g12qj(gModel, x, period);
}

QString HSj24g12bj(const ModelValues& m, int x, int period)
{
    if (!m.gBellSchedule.inBounds({ x, period }))
        return {};
    QString time = m.gBellSchedule(x, period).left(5);
    if (time.startsWith(u'0'))
        time[0] = QLatin1Char(' ');
    return time;
}

QString HSj24g12bj(int x, int period)
{
    return HSj24g12bj(gModel, x, period);
}

} // namespace output
