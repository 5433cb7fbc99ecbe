#pragma once
// How windows above the calendar window "日历" (FrmRl, in the scheduling window's folder) open and close it
// without including it: FrmRl fills in `calendarWindow()` when it registers. An empty member means the
// window is not there (tests without widgets); callers then do nothing.
#include <functional>

namespace changes {

struct CalendarWindowCalls {
    // Shows the window modeless; a window not loaded is loaded first (its load proposes the range).
    std::function<void()> show;
    // Unloads the window when it is loaded.
    std::function<void()> unload;
    // Whether the window is loaded.
    std::function<bool()> isLoaded;
};
CalendarWindowCalls& calendarWindow();

// The calls through the link; harmless when the window has not registered.
void ShowCalendarWindow();
void UnloadCalendarWindow();

} // namespace changes
