#pragma once
// Pieces the timetable sheets and overviews share: an empty body row across the tables of a row, the end
// of one table's part of a line, and the footnote split into lines and written under every table.
#include "output/layout/TableHeading.h"
#include "output/state/PrintViewState.h"
#include "output/state/PrintWindow.h"
#include "output/state/PrintWindowState.h"

#include <QString>

namespace output {

// Appends one empty body row for all tables of the row of timetables ("格内加空行"), with the bars of a
// lesson row; leaves mTableInRow at mTablesPerRow + 1.
void Bjjszbjkh(PrintWindowState& s, PrintViewState& v, PrintWindow& w);
// Appends to the line the gap when table p is not the last of the row, else the line end.
void Mzbbjw(const PrintViewState& v, QString& line, int p);
// Writes every footnote line under every table of the row: text lines into mOutputText, or cells in the
// first column of every table from row mTableRowCount on, which ends after the last footnote row.
void Xsfz(PrintWindowState& s, PrintViewState& v, PrintWindow& w);

} // namespace output
