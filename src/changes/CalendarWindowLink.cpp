/*
 * Keeps one shared set of calendar-window callbacks and forwards show and unload requests, doing
 * nothing where a callback is empty.
 */
#include "changes/CalendarWindowLink.h"

namespace changes {

CalendarWindowCalls& calendarWindow()
{
    static CalendarWindowCalls calls;
    return calls;
}

void ShowCalendarWindow()
{
    if (calendarWindow().show)
        calendarWindow().show();
}

void UnloadCalendarWindow()
{
    if (calendarWindow().unload)
        calendarWindow().unload();
}

} // namespace changes
