/*
 * Brings typed bell times into the five-character form "hh:mm" and calculates with that form.
 * checkedBellTime gives back either the completed time or a refusal message; the two functions
 * after it check nothing themselves and rely on text of that shape.
 */
#include "setup/ConditionsBells.h"

#include "core/Formatting.h"
#include "platform/VbString.h"

#include <algorithm>

using namespace Module1;

namespace setup {

namespace {

bool isBellDigit(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QChar(0xFF10);
}

BellEntry refusedBellTime(const QString& message, bool warning)
{
    return { QString(), message, warning };
}

} // namespace

BellEntry checkedBellTime(const QString& typed, bool twentyFourHour, bool morningRow)
{
    // The order matters: "8" first becomes "8:00" and only then has the four characters that earn
    // a leading zero.
    QString t = platform::Trim(typed);
    if (t.size() == 1 || t.size() == 2)
        t += QStringLiteral(":00");
    if (t.size() == 4)
        t.prepend(QLatin1Char('0'));
    if (t.size() != 5)
        return refusedBellTime(QStringLiteral("时间必需是5个字符！请重新输入！"), false);
    if (t[2] == QLatin1Char(';') || t[2] == QChar(0xFF1B) || t[2] == QChar(0xFF1A))
        t[2] = QLatin1Char(':');
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        // Refuses both a colon elsewhere and another character at index 2, so the fixed cuts for
        // hour and minute below hold.
        if ((i == 2) != (c == QLatin1Char(':')))
            return refusedBellTime(
                QStringLiteral("时间的第3个字符必需是冒号，其他字符不能是冒号！请重新输入！"), false);
        if (c != QLatin1Char(':') && !isBellDigit(c))
            return refusedBellTime(QStringLiteral("“") + c
                    + QStringLiteral("”是不合法字符！请重新输入，只能输入半角阿拉伯数字或冒号！"),
                false);
    }
    // A full-width "０" is taken as the digit it stands for.
    t.replace(QChar(0xFF10), QLatin1Char('0'));
    const int hour = t.left(2).toInt();
    const int minute = t.right(2).toInt();
    if (!twentyFourHour && hour > 12)
        return refusedBellTime(QStringLiteral("12小时制的“时”不能超过12！请重新输入！"), true);
    if (twentyFourHour && hour > 24)
        return refusedBellTime(QStringLiteral("24小时制的“时”不能超过24！请重新输入！"), true);
    if (minute > 59)
        return refusedBellTime(QStringLiteral("“分”不能超过59！请重新输入！"), true);
    // Only the 24-hour clock still gets here with an hour above 12, such as "13:00".
    if (morningRow && hour > 12)
        return refusedBellTime(QStringLiteral("上午的“时”不能大于12！"), true);
    return { t, QString(), false };
}

QString bellEndTime(const QString& start, int minutes)
{
    int hour = int(platform::Val(start.left(2)));
    int minute = int(platform::Val(start.right(2))) + std::max(minutes, 0);
    // "23:50" + 20 makes minute 70, so the result is "24:10".
    hour += minute / 60;
    minute %= 60;
    return NumberZeroPadded(2, hour) + QLatin1Char(':') + NumberZeroPadded(2, minute);
}

QString bellTimeInClock(const QString& time, bool twentyFourHour)
{
    const qsizetype colon = time.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return time;
    int hour = int(platform::Val(time.left(colon)));
    // Hour 0 stays as it is in both clocks.
    if (twentyFourHour && hour >= 1 && hour <= 11)
        hour += 12;
    else if (!twentyFourHour && hour > 12)
        hour -= 12;
    else
        return time;
    return NumberZeroPadded(2, hour) + time.mid(colon);
}

} // namespace setup
