#pragma once
// The subject overview ("学科总表"): one table for the whole choice that shows, for every chosen weekday and
// period, which chosen classes have one of the chosen courses then, with their teachers and, on request,
// their rooms; the teaching-research time of the course under the course list's cursor is marked ("教研").
// The entries of every cell are gathered into a grid (weekday, period, place) first, so that each table row
// is as many lines high as its fullest cell; then the text table is written.
#include "core/ModelValues.h"
#include "output/state/PrintViewState.h"
#include "output/state/PrintWindow.h"
#include "output/state/PrintWindowState.h"
#include "output/state/TableSource.h"

#include <QString>

namespace output {

// Adds class (nj, bj)'s entry of weekday xq, period jc to the grid when its lesson there is of a
// chosen course (an empty lesson without teacher counts as course 空课), and raises ykb, the cell's entry
// count. An entry holds fixed-width parts: the course's short name (only with several courses chosen and
// "课表内附课程"), the class name, the teacher text and, with rooms in the cells, CR LF and the room text.
// Then the teaching-research marker of the current course of the course list ("教研", with the stage in
// front in a two-stage school) is put in the place after the cell's class entries when the time lies in
// that course's research block; it is not counted, a later entry takes its place, and it is left out when
// the cell has no place for it.
void Ytsjjsz(const TableSource& src, Module1::TextArray3& grid, const PrintWindowState& s,
    const PrintViewState& v, int xq, int jc, int nj, int bj, int& ykb);

// The line of entry k of cell (xq, jc): the course part (when entries carry one), the class part with
// "课表内附班级", the teacher part with "课表内附教师"; "" for no entry. A marker shows in the course and
// class parts.
QString subjectOverviewEntryLine(const TableSource& src, const Module1::TextArray3& grid,
    const PrintWindowState& s, const PrintViewState& v, int xq, int jc, int k);
// The room line of entry k of cell (xq, jc): its room part; "" for no entry or a marker.
QString subjectOverviewRoomLine(const Module1::TextArray3& grid, int xq, int jc, int k);

// The worksheet text of cell (xq, jc) of a row of `rowLines` lines: every entry's line, with rooms in the
// cells its room line under it, entries one under another, lines joined by CR LF.
QString HXkbgnnr(const TableSource& src, const Module1::TextArray3& grid, const PrintWindowState& s,
    const PrintViewState& v, int xq, int jc, int rowLines);
// Gives the room lines of the text a just written into the worksheet cell (mTableRowCount, mExcelColumn)
// the attached-contents font, where it differs from the body font: the room width and the line end after
// each line break that begins a room line. Only with rooms in the cells.
void Xkzbsyfjztzh(const TableSource& src, const PrintViewState& v, const QString& a);

// Builds the subject overview: gathers the entries of every weekday and period of the cycle, sets the
// row line counts, the first column and table width, the title ("…课表", "（临时）" for the temporary
// layer; the title box by the title mode) and the left margin. A margin that does not fit in text output
// or a declined page-fit question ends the build with the progress bar at 0. In text output the table is
// written into mOutputText with the start-date line "…起使用", header, rows and bottom rule, and shown;
// a table wider than the paper is written whole and then reported. In worksheet output a new workbook
// gets the title and start line, the header block, one row per weekday (across) or period (down) with a
// cell per chosen period or weekday holding its entries and their room lines, merges, fills, alignment,
// borders and sizes, then the footnote and stamp; a failure while writing is reported and leaves no
// workbook.
void Xsxkzb(const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w);

// The message for a subject overview `excess` characters wider than the paper.
QString subjectOverviewTooWideMessage(int excess);

} // namespace output
