/*
 * Supplies the date and time from one replaceable function held in a static, so setClock changes
 * now() and today() together.
 */
#include "platform/Clock.h"

namespace platform {
namespace {
std::function<QDateTime()>& clockFn()
{
    static std::function<QDateTime()> f;
    return f;
}
} // namespace

QDateTime now()
{
    return clockFn() ? clockFn()() : QDateTime::currentDateTime();
}
QDate today()
{
    return now().date();
}
void setClock(std::function<QDateTime()> clock)
{
    clockFn() = std::move(clock);
}

} // namespace platform
