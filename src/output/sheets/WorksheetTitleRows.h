#pragma once
// Finishing pieces of exported worksheets: the two title rows of the overview sheets, the title cell of
// the reports, and the formats of the first row of timetables copied to every further row of timetables
// on one sheet.
#include "output/state/PrintViewState.h"
#include "output/state/PrintWindowState.h"
#include "output/state/TableSource.h"
#include "platform/Workbook.h"

namespace output {

// Rows of one row of timetables on a worksheet (its days or periods, the title row, the attached lists,
// the footnote lines, the bell times or the added period rows, and its header and gap rows), and its
// columns (each table's first columns, body columns and gap column, the last gap left out).
int blockHeightRows(const PrintWindowState& s, const PrintViewState& v);
int blockWidthColumns(const PrintWindowState& s, const PrintViewState& v);
// Rows 1 and 2 of the source's worksheet centred, unwrapped and white, row 1 in the title font and 30.75
// points high; in the school overview with teachers or rooms in the cells and an attached font other than the
// body font, the course name that leads each lesson cell set in the body font.
void Erbzbbt(const TableSource& src, const PrintWindowState& s, const PrintViewState& v);
// Cell A1 of gExcelSheet, where the reports write their title, in the title font's name and size.
void A1ztzhyhzd(const PrintViewState& v);
// Copies the formats of the first row of timetables to the first row of every further one
// (mRowsOfTables of them).
void Fzzbge(const PrintWindowState& s, const PrintViewState& v);

// A sheet of gExcelWorkbook holding `blocks` blocks of weekdays from row 3, each `blockRows` rows (its first
// `headingRows` rows its heading), the rows below the last block a legend: a spreadsheet repeats one set of
// heading rows on every printed page, so every block after the first moves to a copy of the sheet placed
// after it, with the title rows above it and the legend below, and each sheet repeats the title and its
// block's heading on every page. Nothing happens for one block or a sheet of no workbook.
void blocksOnSheetsOfTheirOwn(platform::Worksheet& sheet, int blockRows, int headingRows, int blocks);

} // namespace output
