#pragma once
// The timetable views of the print-and-export window (item 0): class and blank timetables, teacher and
// room timetables, laid out in rows of tables and pages in the preview or on a worksheet, and the merge of
// consecutive lessons on the worksheet every timetable view ends with.
#include "output/state/PrintViewState.h"
#include "output/state/PrintWindow.h"
#include "output/state/PrintWindowState.h"
#include "output/state/TableSource.h"
#include "platform/Workbook.h"

namespace output {

// The weekdays of a view ("全周" or the weekday list) into mSelectedWeekdays and mSelectedWeekdayCount.
void Bxxq(const TableSource& src, const PrintWindowState& s, PrintViewState& v);
void Bxxq(const PrintWindowState& s, PrintViewState& v); // of the program's model

// Class timetables (kind 0, and the merged kind built as it) and blank timetables (kind 7). A view that
// gives no table ends with the advice to choose classes, in both outputs.
void Ckbjkb(const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w);

// The school overview (kind 6): the grades and classes of the scope, the title and the line of the date
// the timetable is used from, around the overview table (schoolOverviewTable, ViewRegistry.h); in own
// printing the width estimate and the too-wide notice.
void Ckxxzb(const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w);
// The school overview's estimated width in characters (own printing), from the class-name column width
// the table builder uses, `nameColumn`.
int schoolOverviewWidth(const TableSource& src, const PrintWindowState& s, PrintViewState& v, int nameColumn);

// Teacher (kind 1) and room (kind 2) timetables.
void Ckjsjshikb(const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w);

// ---- Pieces, for tests ------------------------------------------------------------------------------------

// The width of one class or blank timetable in body characters (step 6 of the class view).
int classTableWidth(const TableSource& src, const PrintWindowState& s, const PrintViewState& v);
// The title line over a row of tables: mTitleIndent blanks and the title for each table, each title
// starting where its table starts, counted in title characters.
QString titleRowText(const PrintWindowState& s, const PrintViewState& v);
// The teacher list under class timetables: entries per line, gap and lines (mOutsideTeacherRows).
void sizeTeacherList(const TableSource& src, const PrintWindowState& s, PrintViewState& v);
// The room list under class timetables: entries per line, gap and lines (mOutsideRoomRows).
void sizeRoomList(const TableSource& src, const PrintWindowState& s, PrintViewState& v);
// The rows the unified lessons over several classes take under the teacher or room tables to be built.
int unifiedLessonRows(
    const TableSource& src, const PrintWindowState& s, const PrintViewState& v, int tablesToBuild);
// The worksheet rows between rows of tables: gap heights within a page and page breaks before the first
// row of tables of every page; `blockRows` the sheet rows of one row of tables with its gap row. A page
// takes at most the chosen rows of tables per page, and no more than its printable height holds, measured
// from the rows' real heights: a row of tables never runs over a page's end unless it is taller than a page.
void layOutSheetPages(const TableSource& src, const PrintWindowState& s, const PrintViewState& v,
    int blockRows, int progressFrom, int progressSpan, PrintWindow& w);
// The height in points a worksheet page prints on: the sheet's paper as its page is turned, less its top
// and bottom margins.
double sheetPrintableHeight(const platform::Worksheet& sheet);

// Merges the runs of consecutive lessons recorded in mMergeCells on the worksheet ("连排课合并"): across
// in the horizontal arrangement, down in the vertical one. A run that would cut another merged area is
// left as it is.
void mergeConsecutiveLessons(const TableSource& src, const PrintWindowState& s, PrintViewState& v);
void mergeConsecutiveLessons(const PrintWindowState& s, PrintViewState& v); // of the program's model

} // namespace output
