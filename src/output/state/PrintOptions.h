#pragma once
// The option handlers of the print-and-export window that keep the view state: what the window runs when
// the user (or code, as a user would) changes the number of tables per row or rows per page, and the two
// rules that derive those numbers for a view.
#include "output/state/PrintViewState.h"
#include "output/state/PrintWindow.h"
#include "output/state/PrintWindowState.h"

namespace output {

// The entries of the two number lists as the window fills them: "1" to "7" and "1" to "14".
QStringList tablesPerRowEntries();
QStringList rowsPerPageEntries();

// Click of CmbMyps (acts only while user events are enabled): field 24 of the current kind := the list
// index, the print button disabled, mRowsPerPage := the chosen number, ChkZdjz(1) enabled and ticked and
// captioned "竖直自动间距" in worksheet output with more than one row per page, else "竖直自动居中".
void CmbMyps_Click(PrintWindowState& state, PrintViewState& view, PrintWindow& window);
// Click of CmbMpzs: the same with field 23, mTablesPerRow and ChkZdjz(0) ("水平自动间距"/"水平自动居中").
void CmbMpzs_Click(PrintWindowState& state, PrintViewState& view, PrintWindow& window);

// Click of OptPl: the arrangement stored as field 17 of the current kind, then Jsmpzs.
void OptPl_Click(PrintWindowState& state, PrintViewState& view);

// The check box of the snapshot named by its control name ("ChkBwzfbfjs", "ChkWb(1)", "ChkZdjz(0)"), or
// nullptr for a name the snapshot does not hold.
CheckSnapshot* checkBox(PrintWindowState& state, const QString& control);

// FrmDykb::Jsmyps: mRowsPerPage from CmbMyps for item 0 with kinds 0 to 2 and 7 (1 for kinds 0 to 2 on
// worksheets with one table per sheet or workbook); 1 for everything else.
void Jsmyps(const PrintWindowState& state, PrintViewState& view);
// FrmDykb::Jsmpzs: mTablesPerRow from CmbMpzs for item 0 with kinds 0 to 2 and 7, for kinds 4 to 6 in the
// horizontal arrangement, and for item 15 (1 for kinds 0 to 2 on worksheets with one table per sheet or
// workbook); 1 for everything else.
void Jsmpzs(const PrintWindowState& state, PrintViewState& view);

} // namespace output
