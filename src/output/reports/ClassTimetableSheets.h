#pragma once
// Class and blank timetables, several side by side in rows of tables: the parts of one lesson cell, the
// heading line above every table and the whole block row (heading, header, body rows, the teacher and
// room lists under the tables, the footnote) as a box-drawn text table.
#include "output/state/PrintViewState.h"
#include "output/state/PrintWindow.h"
#include "output/state/PrintWindowState.h"
#include "output/state/SheetKind.h"
#include "output/state/TableSource.h"

#include <QString>
#include <functional>

namespace output {

// The grade and class of table position p (from 1) of block row r: entry (r − 1) × tables per row + p of
// mSelectedClasses; grade and class 0 past the end of the list.
std::pair<int, int> classOfTable(const PrintViewState& v, int r, int p);

// The parts of the body cell of class (nj, bj) at weekday xq, period jc of table position p: sets
// mCellCourseText, mCellTeacherText and mCellRoomText, the cell's room text for the room line, and for
// class timetables collects the table's teacher and room list entries (each course and teacher text once,
// each course and room text once). A free cell, the empty lesson, a cell of a blank timetable or one past
// the last weekday gives blanks of the print widths and collects nothing.
void Bjbkcjsjshi(const TableSource& src, const PrintWindowState& s, PrintViewState& v, int nj, int bj, int xq,
    int jc, int p);

// The headings of the tables of block row r (bxs tables chosen in all): the school, what the table is for
// and the start date, one line, or a second line with the head teacher and the date when a heading does not
// fit its table. Text output only here.
void Xsbsfnr(const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w, int r, int bxs);

// The header and the body rows of the current row of tables in the text: with the weekdays down (Pl 1) the
// bell-time rows when they are appended, then weekdayRow for each chosen weekday with the rule between
// weekdays and the bottom rule; across, periodRow for each chosen period with the heavy rule after the
// last period of a half-day, the bottom rule after the last period and the light rule otherwise. The lines
// between rows ("加框方式") come before and after each row as chosen.
void writeBlockRowTables(PrintWindowState& s, PrintViewState& v, PrintWindow& w,
    const std::function<void(int xq)>& weekdayRow, const std::function<void(int jc)>& periodRow);

// Builds block row r of class, blank or merged timetables: the list state reset, then the headings, the
// header, the body rows with their cell, teacher, room and filler lines and rules, the teacher and room
// lists under the tables and the footnote.
void Xsbjzb(const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w, int r);

// The teacher-list entries a line under a class timetable: the entries the table width takes, changed by
// "表外教师列数增加" (CmbMzksxq) but never more than fit the table, at least 1.
int teacherListPerLine(const TableSource& src, const PrintWindowState& s, const PrintViewState& v);

// The text of the teacher (rooms false) or room list entries of table position p, sorted by course code
// and laid out in lines (filled into mListLines from line 1); the number of lines used.
int layOutClassListEntries(
    const TableSource& src, const PrintWindowState& s, PrintViewState& v, int p, bool rooms);

} // namespace output
