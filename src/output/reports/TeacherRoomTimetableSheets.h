#pragma once
// Teacher and room timetables, several side by side in rows of tables: the text of a teacher or room cell
// (one line of it in text tables, the whole cell on worksheets), the rows of the teacher and room
// overviews and statistics, and the whole block row of teacher and room timetables as a text table with
// the course–room list and the list of unified lessons over several classes.
#include "output/state/PrintViewState.h"
#include "output/state/PrintWindow.h"
#include "output/state/PrintWindowState.h"
#include "output/state/TableSource.h"

#include <QString>

namespace output {

// The cell of teacher (kinds 1 and 4) or room (kinds 2 and 5) `code` at weekday xq, period jc. Text output:
// line p (from 1) fitted to the body column; worksheets: the whole cell, its lines joined by CR LF, or ""
// when nothing is to be written. Keeps the cell's first and second texts in mCellFirstTexts and
// mCellSecondTexts and the lengths of the leading course text.
QString HXsytyjjsjshib(
    const TableSource& src, const PrintWindowState& s, PrintViewState& v, int code, int p, int xq, int jc);

// One line p of the row of teacher or room `code` of an overview or statistics table: the name column,
// the cells of the block's weekdays (or the counts) and, for teachers, the class they head. Worksheets:
// one row, the name cell then the cells.
void Xsjsjshirbzb(
    const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w, int code, int p);

// The cells of weekday xq of the table of `code`, one per selected period (text: line p with its bars).
void Xsytjsjshib(const TableSource& src, PrintWindowState& s, PrintViewState& v, int xq, int code, int p);
// The cells of period jc of the table of `code`, one per weekday of the packed 2-digit list.
void Xsyjjsjshib(const TableSource& src, PrintWindowState& s, PrintViewState& v, const QString& weekdays,
    int jc, int code, int p);

// Builds block row r of teacher or room timetables: headings, header, body rows and rules, the course–room
// list (teachers), the list of unified lessons over several classes and the footnote.
void XsYpjsjshizb(const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w, int r);

// The lines of the course–room list of the teacher at table position p (text only): every distinct course
// and room met in any period of the cycle; the number of lines used.
int collectCourseRoomList(const TableSource& src, PrintViewState& v, int p, int teacher);
// The lines of the list of unified lessons over several classes met in the table of `code` at position p,
// one lesson a line; the number of lines used.
int collectUnifiedLessonList(
    const TableSource& src, const PrintWindowState& s, PrintViewState& v, int p, int code);

} // namespace output
