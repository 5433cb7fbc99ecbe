#pragma once
// "复制格式" of the print-and-export window: the user formats one row of exported class, teacher or room
// timetables by hand in a spreadsheet program and saves the workbook; the command then lays that row's
// cell formats and row heights onto every row of tables of the saved workbook. Exports go to .xlsx files
// that the user opens elsewhere, so the command works on the file the last export saved.
#include "output/state/PrintViewState.h"
#include "output/state/PrintWindowState.h"

#include <QString>

namespace output {

// The worksheet rows of one row of tables of the last view: for rows that are weekdays (Pl 1) the
// weekdays, the title row, the attached teacher and room lists, the note lines, the bell schedule and 4;
// for columns that are weekdays the periods, the rows after periods, the title row, the lists, the note
// lines and 3; in both the lines of unified lessons under the tables, which the sheet's rows of tables
// hold too.
int formatCopyRowHeight(const PrintWindowState& s, const PrintViewState& v);
// The rows of tables of the last view: its tables (class timetables, or the chosen teachers or rooms)
// divided by the tables per row, rounded up.
int formatCopyRowCount(const PrintWindowState& s, const PrintViewState& v);

// Called when an export has saved its workbook at path: for class, teacher and room timetables on
// worksheets the workbook is kept in v.mSavedTimetableExport with the rows of the view; any other
// export leaves nothing to copy formats in. An empty path (the save was cancelled) changes nothing.
void recordSavedExport(const PrintWindowState& s, PrintViewState& v, const QString& path);

// The command: checks that the saved workbook is still there and still the export's, asks which row of
// tables ("把第几排的格式复制到全部表格？"), copies its formats onto every row of tables (after one table
// per sheet, the table of that sheet onto the table of every sheet), keeps the old file beside it and
// says what was done. Each refusal says why and changes nothing; a cancelled question ends quietly.
void copyRowOfTablesFormat(const PrintViewState& v);

} // namespace output
