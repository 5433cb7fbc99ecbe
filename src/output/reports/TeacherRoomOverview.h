#pragma once
// The teacher overview ("教师总表", timetable kind 4) and the room overview ("教室总表", kind 5): every
// chosen teacher or room in one table. Layout "横": one row per teacher or room and one column per weekday ×
// period, the weekdays cut into blocks of mTablesPerRow weekdays, each block a table of its own; layout
// "竖": one column per teacher or room and one band of rows per weekday and period. The selection, the
// title and the blocks of weekdays are shared by the text table and the worksheet.
#include "output/state/PrintViewState.h"
#include "output/state/PrintWindow.h"
#include "output/state/PrintWindowState.h"
#include "output/state/TableSource.h"

#include <QString>

namespace output {

// The word of the overview in its messages: "教师" (kind 4) or "教室" (kind 5).
QString overviewWord(const PrintWindowState& s);

// Takes the chosen teachers (kind 4) or rooms (kind 5) into mSelectedTeacherRoomCodes and
// mSelectedTeacherRoomCount. False, after telling the user, when the list box has nothing chosen without
// "全部" (teachers chosen by code or name, or rooms) or when no chosen teacher or room is left.
bool chooseOverviewTables(const TableSource& src, const PrintWindowState& s, PrintViewState& v);

// Composes the automatic title ("…课表", "（临时）" on the temporary layer); with "自动确定标题内容" the
// title box gets the school's name by OptXxm and that title.
void composeOverviewTitle(
    const TableSource& src, const PrintWindowState& s, PrintViewState& v, PrintWindow& w);

// The text the start-date line begins with: the first date of the range with consecutive dates, else the
// timetable's start date, in full-width digits.
QString overviewStartText(const PrintWindowState& s, const PrintViewState& v);

// The width of the room names by the room-name style (full names or short names), when the cells show
// rooms and in the room overview; set before any width is taken so that the widths and the lines agree.
void setOverviewRoomNameWidth(const TableSource& src, const PrintWindowState& s, const PrintViewState& v);

// Cuts the chosen weekdays into blocks of `perBlock` weekdays: extends mSelectedWeekdays with the days
// after its last one until it fills the last block, and returns the number of blocks (mTableRowCount).
int cutOverviewIntoBlocks(const TableSource& src, PrintViewState& v, int perBlock);

// The weekday codes of block `block` (from 1). With `forCells` a position that only fills the block (past
// the mSelectedWeekdayCount chosen days) is given a day outside every cycle, so that its cells stay
// empty; its label comes from the codes without `forCells`.
QString overviewBlockWeekdays(const PrintViewState& v, int block, int perBlock, bool forCells);

// The legend line of unified lesson n under the overview, without margin and line end: "多班", its
// number, the course, the classes (in the text its classes, on the worksheet its scope) and the rooms
// (teacher overview) or teachers (room overview); "" for a lesson that is not listed (only kinds 7 and 8
// with a teacher are).
QString overviewLegendText(const TableSource& src, const PrintWindowState& s, int n);

// The message when the table is `width` characters wide on paper of `paper` characters.
QString overviewTooWideMessage(const PrintWindowState& s, int width, int paper);

// Builds the overview of the window's choice: the selection with its messages, then the text table into
// mOutputText or the worksheet.
void Xsjsjshizb(const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w);

// The text table (own printing), after the selection.
void writeTeacherRoomOverviewText(
    const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w);

// The worksheet, after the selection: a failure while writing is reported and leaves no workbook.
void writeTeacherRoomOverviewSheet(
    const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w);

} // namespace output
