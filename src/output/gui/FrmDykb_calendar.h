#pragma once
// The calendar entries of the main window ("校历", "行事历", "进度表", "年历"): the print-and-export window
// opens with the caller's caption on the calendar's item, with the item list locked so that the window
// stays on that table, and shows the table at once. And the week box of the activity calendar and the
// progress table: a number of blank lines picked for the week shown is kept for the next view.

class FrmDykb;

namespace output {
// Fills the main window's showCalendarTable with this window.
void registerCalendarTables();
// Connects "该周增加空白行数": for items 12 and 13 in own printing, the week of "周次" and the number picked
// are appended to mWeekBlankLines (emptied when the window loads).
void connectWeekBlankLines(FrmDykb& w);
} // namespace output
