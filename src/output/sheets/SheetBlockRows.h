#pragma once
// The worksheet geometry of exported timetables: where each table of a row of tables starts, which rows
// after periods a vertical class timetable carries, how many rows one block row takes (from exactly what
// the builders write), the column widths of teacher and room tables and the workbook with one worksheet
// per table.
#include "output/state/PrintViewState.h"
#include "output/state/PrintWindow.h"
#include "output/state/PrintWindowState.h"

#include <QString>
#include <QStringList>

namespace output {

// The first worksheet column of table position p: (periods + 2) × (p − 1) + 1 across, (weekdays + bell
// column + 3) × (p − 1) + 1 down; one empty column stands between two tables.
int sheetTableFirstColumn(const PrintWindowState& s, const PrintViewState& v, int p);
// Writes the header row of table position p on the current worksheet (rows across periods): the corner
// cell, "时间" under it when a bell-time row is shown, then the period headings.
void writeSheetTableHeader(
    const PrintWindowState& s, PrintViewState& v, int p, int bells, const QStringList& periods);
// The rows after periods in use in this export: only vertical class timetables carry them.
int extraRowsInUse(const PrintWindowState& s);
// The rows after periods a vertical class block row writes: the first row after period 0 and every row
// after a selected period.
int extraRowsWritten(const PrintWindowState& s, const PrintViewState& v);
// Where those rows stand: for each, the number of selected periods above it (0 before the first period),
// in the order the rows of the after-period lists come.
QList<int> extraRowPositions(const PrintWindowState& s, const PrintViewState& v);
// The rows of the lists under the tables a worksheet block row writes: the teacher and room lists of class
// timetables, the unified-lesson lines of teacher and room timetables, the footnote lines.
int sheetListRows(const PrintWindowState& s, const PrintViewState& v);
// The rows one block row takes on the worksheet: title, heading, header, bell row, body rows with the rows
// after periods, the lists and footnote, and one empty row.
int sheetBlockHeight(const PrintWindowState& s, const PrintViewState& v);

// The rows and columns of block row `ph` (from 1) of timetables on a worksheet, from exactly what the
// builders write. Across (weekdays down, periods across): the title row (with a title), the heading row,
// the half-day row tableTop, the period row, the bell-time row (with bell times), the weekday rows down
// to tableBottom. Down: the title and heading rows, the header row tableTop, the period rows with the
// rows after periods among them down to tableBottom. Then the lists and the footnote, and one empty row.
struct SheetBlockGeometry {
    int blockRow = 1; // from 1
    TimetableKind kind = TimetableKind::Class; // class, teacher, room or blank
    bool across = false; // weekdays down, periods across
    int tables = 1; // tables side by side
    int title = 0; // 1 with a title row
    int bells = 0; // 1 with bell times
    int weekdays = 0, periods = 0; // selected
    int morning = 0, afternoon = 0, evening = 0; // selected periods of each half-day
    int firstMorning = 0, firstAfternoon = 0, firstEvening = 0; // first selected period of each, 0 none
    QList<int> extraRows; // positions of the rows after periods (extraRowPositions)
    int listRows = 0; // lists and footnote under the tables
    int height = 0; // rows of the block, its last row empty
    int firstRow = 0; // the block's first row (the title row with a title)
    int tableTop = 0; // the half-day row across, the header row down
    int tableBottom = 0; // the last weekday row across, the last period or after-period row down

    // The table's first column (weekday names across, half-day labels down) and its last column.
    int firstColumn(int table) const;
    int lastColumn(int table) const;
    // Rows after periods standing below at most p selected periods, below fewer than p, below more than p,
    // right below the p-th.
    int extraRowsUpTo(int p) const;
    int extraRowsBefore(int p) const;
    int extraRowsAfter(int p) const;
    bool extraRowAt(int p) const;
};
SheetBlockGeometry sheetBlockGeometry(const PrintWindowState& s, const PrintViewState& v, int ph);

// Column widths of teacher and room table p across: weekday column, gap, periods (mTableFirstColumn and
// mTableLastColumn set by the caller).
void Jsjshibhplk(const PrintWindowState& s, const PrintViewState& v, int p);
// Column widths of teacher and room table p down: half-day, period and bell-time columns, gap, weekdays.
void Jsjshibsplk(const PrintWindowState& s, const PrintViewState& v, int p);
// A workbook with one worksheet per table, named by the teacher's or room's code and name or by the
// class name (names made valid and distinct); gExcelSheet the first. False when the export cannot start
// (StartExcel has said why) or a sheet cannot be made: the export ends then with nothing left half-made.
bool DyExcelYzyb(const PrintWindowState& s, const PrintViewState& v, int zs);

} // namespace output
