#pragma once
// The week box of the activity calendar and the progress table: a number of blank lines picked for the week
// shown is kept for the next view.

class DykbHost;

namespace output {
// Connects "该周增加空白行数": for items 12 and 13 in own printing, the week of "周次" and the number picked
// are appended to mWeekBlankLines (emptied when the window loads).
void connectWeekBlankLines(DykbHost& w);
} // namespace output
