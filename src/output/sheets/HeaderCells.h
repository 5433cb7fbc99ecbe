#pragma once
// The heading pieces of timetable grids: the corner cell of a worksheet table with its diagonal, the
// header cells of a period column (across) or a period row (the overviews down), and the line of bell
// times of a text table.
#include "output/state/PrintViewState.h"
#include "output/state/PrintWindow.h"
#include "output/state/PrintWindowState.h"
#include "output/state/TableSource.h"

#include <QString>

namespace output {

// The corner cell of the worksheet table whose first cell is (mTableRowCount, mExcelColumn), or the fixed
// corner of the overviews: merged, with the column label over the row label ("　节次" over "星期") and a
// diagonal from its top left to its bottom right. The position is left as it was.
void Btxx(const PrintWindowState& s, const PrintViewState& v);
// Across: the half-day label ("上午", or "上" for a one-period morning in one-character columns; only into
// an empty cell), the period label and, with bell times, the period's times in the column mExcelColumn from
// row mTableRowCount down.
void Hpwbjcsj(const PrintWindowState& s, const PrintViewState& v, int jc);
// Down, in the overviews: the half-day, period and bell-time cells of period row jc in columns 2 to 4 of
// row mTableRowCount of the source's worksheet, cells already filled left alone; mExcelColumn becomes 3.
void Spwbjc(const TableSource& src, const PrintWindowState& s, PrintViewState& v, int jc);
// Appends one line of bell times to mOutputText: the label (a, "时" or "间") in the first column, then the
// start (x 1) or end (x 2) time of every selected period.
void Sjh(PrintWindowState& s, PrintViewState& v, PrintWindow& w, const QString& a, int x);
// The prologue of a text timetable: the header of the current row of tables (Btx) and, with the weekdays
// down (Pl 1) and the bell schedule appended, the two lines of bell times ("时", "间") and the rule under
// them.
void writeTimetableHeader(PrintWindowState& s, PrintViewState& v, PrintWindow& w);

} // namespace output
