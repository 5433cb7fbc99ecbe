#pragma once
// The time of day comes through here so that backup names, dates and NowText can be fixed in tests.
#include <QDateTime>
#include <functional>

namespace platform {

QDateTime now();
QDate today();
// Replaces the clock (tests); an empty function restores the system clock.
void setClock(std::function<QDateTime()> clock);

} // namespace platform
