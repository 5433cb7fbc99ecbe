#pragma once
// The lesson cells of exported timetables: the worksheet text of a class cell, the writers of class,
// teacher and room cells with the runs of equal consecutive lessons they record for merging, the fonts of
// the parts of a cell, and the run maps built before an export.
#include "output/state/PrintViewState.h"
#include "output/state/PrintWindowState.h"

#include <QString>

namespace output {

// The worksheet text of the class cell whose parts Bjbkcjsjshi has just set: course, teacher and room
// joined by CR LF as the cells show them (course and teacher on one line with "格内课程教师同行"); sets
// mCellLeadRawLength to the length of the course part.
QString HXxzbyjk(const PrintWindowState& s, PrintViewState& v);

// What the run map says of a cell: 0 no run, n > 0 the first cell of a run with n further cells, -1 a
// cell that follows within a run. table is 0 class, 1 teacher, 2 room.
int lessonRunAt(const PrintViewState& v, int table, int code, int xq, int jc);

// Writes the class cell (nj, bj) at (xq, jc) into (mTableRowCount, mExcelColumn): a run's first cell is
// recorded in mMergeCells and written, a following cell or a free cell writes nothing, any other cell is
// written when its text is not empty. The course part keeps the body font when the attached font differs.
void Bjbjkjbg(const PrintWindowState& s, PrintViewState& v, int nj, int bj, int xq, int jc);
// Writes the teacher cell at (xq, jc) as Bjbjkjbg a class cell, with its text a; counts of "各节有课天数统计"
// are written as numbers.
void Bjjskjbg(const PrintWindowState& s, PrintViewState& v, int teacher, int xq, int jc, const QString& a);
// Writes the room cell at (xq, jc) as Bjbjkjbg a class cell, with its text a; counts are written as
// numbers, except in a run's first cell.
void Bjjshikjbg(const PrintWindowState& s, PrintViewState& v, int room, int xq, int jc, const QString& a);
// Bjjskjbg for teacher kinds (1, 4), Bjjshikjbg for room kinds.
void writeTeacherRoomCell(
    const PrintWindowState& s, PrintViewState& v, int code, int xq, int jc, const QString& a);
// The body font on the leading course part of the current cell (only what differs from the attached font).
void Syzwztzh(const PrintWindowState& s, PrintViewState& v, const QString& a);
// The attached font on the rest of the current cell after its course part.
void Syfjztzh(const PrintWindowState& s, PrintViewState& v, const QString& a);

// The run maps of an export with "连排课合并": within each half-day of each day, every run of two or more
// consecutive displayed periods whose cells of the printed layer are the same lesson (first nine
// characters alike); displayed periods are consecutive when both are selected, their numbers follow one
// another and no row after the first of them stands between (vertical class timetables).
void Xgbjlpkdm(const PrintWindowState& s, PrintViewState& v); // the run map of the class timetables
void Xgjslpkdm(const PrintWindowState& s, PrintViewState& v); // the run map of the teacher timetables
void Xgjshilpkdm(const PrintWindowState& s, PrintViewState& v); // the run map of the room timetables

} // namespace output
