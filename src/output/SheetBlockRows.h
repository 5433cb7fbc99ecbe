#pragma once
// The worksheet geometry of exported timetables: where each table of a row of tables starts, which rows
// after periods a vertical class timetable carries, how many rows one block row takes (from exactly what
// the builders write), the column widths of teacher and room tables and the workbook with one worksheet
// per table.
#include "output/PrintViewState.h"
#include "output/PrintWindow.h"
#include "output/PrintWindowState.h"

#include <QString>
#include <QStringList>

namespace output {

// The first worksheet column of table position p: (periods + 2) × (p − 1) + 1 across, (weekdays + bell
// column + 3) × (p − 1) + 1 down; one empty column stands between two tables.
int sheetTableFirstColumn(const PrintWindowState& s, const PrintViewState& v, int p);
// Writes the header row of table position p on the current worksheet (rows across periods): the corner
// cell, "时间" under it when a bell-time row is shown, then the period headings.
void writeSheetTableHeader(const PrintWindowState& s, PrintViewState& v, int p, int bells, const QStringList& periods);
// The rows after periods in use in this export: only vertical class timetables carry them.
int extraRowsInUse(const PrintWindowState& s);
// The rows after periods a vertical class block row writes: the first row after period 0 and every row
// after a selected period.
int extraRowsWritten(const PrintWindowState& s, const PrintViewState& v);
// The rows of the lists under the tables a worksheet block row writes: the teacher and room lists of class
// timetables, the unified-lesson lines of teacher and room timetables, the footnote lines.
int sheetListRows(const PrintWindowState& s, const PrintViewState& v);
// The rows one block row takes on the worksheet: title, heading, header, bell row, body rows with the rows
// after periods, the lists and footnote, and one empty row.
int sheetBlockHeight(const PrintWindowState& s, const PrintViewState& v);

// Column widths of teacher and room table p across (weekday column, gap, periods) and down (half-day,
// period and bell-time columns, gap, weekdays), mTableFirstColumn and mTableLastColumn set by the caller.
void Jsjshibhplk(const PrintWindowState& s, const PrintViewState& v, int p);
void Jsjshibsplk(const PrintWindowState& s, const PrintViewState& v, int p);
// A workbook with one worksheet per table, named by the teacher's or room's code and name or by the
// class name (names made valid and distinct); gExcelSheet the first. False when the export cannot start
// (StartExcel has said why) or a sheet cannot be made: the export ends then with nothing left half-made.
bool DyExcelYzyb(const PrintWindowState& s, const PrintViewState& v, int zs);

} // namespace output
