#pragma once
// The calendar entries of the main window ("校历", "行事历", "进度表", "年历"): the print-and-export window
// opens with the caller's caption on the calendar's item, with the item list locked so that the window
// stays on that table, and shows the table at once.

namespace output {
// Fills the main window's showCalendarTable with this window.
void registerCalendarTables();
} // namespace output
