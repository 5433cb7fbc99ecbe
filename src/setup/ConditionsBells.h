#pragma once
// The bell schedule of the conditions window without widgets: a typed time completed and checked, the
// end time of a period from its start and the lesson length, and a time shown in the 12- or 24-hour
// clock.
#include <QString>

namespace setup {

// A typed bell time after completion ("8" -> "08:00", "8:15" -> "08:15", "8：15" -> "08:15") and the
// checks of length, colon, characters, hour and minutes. refusal is "" when the time is accepted;
// otherwise it holds the message, shown in the warning box when warning is true, else as information.
struct BellEntry {
    QString time;
    QString refusal;
    bool warning = false;
};
BellEntry checkedBellTime(const QString& typed, bool twentyFourHour, bool morningRow);

// The end of a period that starts at start and lasts minutes: "08:00" + 45 -> "08:45", "11:50" + 45 ->
// "12:35", "08:00" + 90 -> "09:30". Hours are not wrapped.
QString bellEndTime(const QString& start, int minutes);

// A time of an afternoon or evening period in the chosen clock: the 24-hour clock turns hours 1-11
// into 13-23, the 12-hour clock turns hours above 12 back; 12 stays 12. A text without a colon stays.
QString bellTimeInClock(const QString& time, bool twentyFourHour);

} // namespace setup
