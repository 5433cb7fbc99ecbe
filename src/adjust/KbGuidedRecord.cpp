// The undo record of a guided placing change.
#include "adjust/KbGuidedRecord.h"

#include "core/Formatting.h"
#include "platform/VbString.h"

#include <algorithm>

using namespace Module1;

namespace adjust {

// Everything before the colour has a fixed width, 18 characters in all, so ReadGuidedChange finds
// each field by position. The colour's width varies and the ";" ends it. A record made with no
// periods holds "00" as its period and an empty list, which the reader turns down.
QString GuidedChangeRecord(const GuidedChange& c)
{
    QString r = NumberZeroPadded(2, c.grade) + NumberZeroPadded(2, c.cls) + NumberZeroPadded(2, c.day)
        + NumberZeroPadded(2, c.periods.empty() ? 0 : c.periods.front()) + NumberZeroPadded(3, c.course)
        + NumberZeroPadded(3, c.teacher) + NumberZeroPadded(3, c.room)
        + NumberText(std::clamp(c.blockLength, 0, 9)) + NumberText(c.colour) + QStringLiteral(";")
        + (c.removal ? QStringLiteral("-") : QStringLiteral("+"));
    for (const int p : c.periods)
        r += NumberZeroPadded(2, p);
    if (c.removal)
        r += c.kind;
    return r;
}

std::optional<GuidedChange> ReadGuidedChange(const QString& r)
{
    // A ";" before index 18 would cut into the fixed fields, and the sign must still follow it.
    const qsizetype mark = r.indexOf(u';');
    if (r.size() < 18 || mark < 18 || mark + 1 >= r.size())
        return std::nullopt;
    const QChar sign = r.at(mark + 1);
    if (sign != u'+' && sign != u'-')
        return std::nullopt;
    GuidedChange c;
    c.grade = platform::ValInt(r.mid(0, 2));
    c.cls = platform::ValInt(r.mid(2, 2));
    c.day = platform::ValInt(r.mid(4, 2));
    // Positions 6 and 7, the first period, are skipped because the list after the sign begins with
    // it.
    c.course = platform::ValInt(r.mid(8, 3));
    c.teacher = platform::ValInt(r.mid(11, 3));
    c.room = platform::ValInt(r.mid(14, 3));
    c.blockLength = platform::ValInt(r.mid(17, 1));
    c.colour = platform::ValInt(r.mid(18, mark - 18));
    c.removal = sign == u'-';
    QString rest = r.mid(mark + 2);
    if (c.removal) {
        if (rest.isEmpty())
            return std::nullopt;
        // The kind digit has to come off before the length test, since only then is the rest whole
        // two-digit pairs.
        c.kind = rest.back();
        rest.chop(1);
    }
    if (rest.isEmpty() || rest.size() % 2 != 0)
        return std::nullopt;
    for (qsizetype i = 0; i < rest.size(); i += 2)
        c.periods.push_back(platform::ValInt(rest.mid(i, 2)));
    // Course, teacher and room may be zero.
    if (c.grade <= 0 || c.cls <= 0 || c.day <= 0 || c.periods.front() <= 0)
        return std::nullopt;
    return c;
}

} // namespace adjust
