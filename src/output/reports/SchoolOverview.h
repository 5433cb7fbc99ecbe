#pragma once
// The school overview ("学校总表"): the lessons of every class of the chosen scope in one table, either one
// column per class with the days running down in blocks of period rows, or one row per class with the
// days running across in blocks of period columns, cut into strips of days. Written as a box-drawn text
// table or as a worksheet; the worksheet is also the exchange format the scheduling window imports.
#include "output/state/PrintViewState.h"
#include "output/state/PrintWindow.h"
#include "output/state/PrintWindowState.h"

#include <QString>
#include <utility>
#include <vector>

namespace output {

// The class-name column of the school overview with the days across, in characters: the class name width
// when the cells show neither teachers nor rooms, class and teacher name widths together with
// "格内课程教师同行", else the wider of the two. The view's width estimate and the builder both take it from
// here.
int schoolOverviewFirstColumnWidth(const PrintViewState& v);

// Text lines of one lesson cell: (1 with "格内课程教师同行", else course shown + teacher shown) + room shown.
int schoolOverviewCellLines(const PrintViewState& v);

// The classes of the overview in order, as (grade, class): in the class scope the chosen classes
// (mOverviewClasses) whose grade has classes, in the grade scopes every class of every chosen grade
// (mOverviewGrades), with or without lessons.
std::vector<std::pair<int, int>> schoolOverviewClasses(const PrintWindowState& s, const PrintViewState& v);

// Line `line` (from 1) of the lesson cell whose parts Bjbkcjsjshi has just set, fitted to the body column
// (a longer text whole); the cell options choose course, teacher and room per line.
QString schoolOverviewCellLine(const PrintWindowState& s, PrintViewState& v, int line);
// Appends that line to mOutputText; nothing on worksheets.
void XxzbyjkIh(const PrintWindowState& s, PrintViewState& v, int line);

// One lesson cell of the class-column layout: in text line `line` of it (blanks for an added period
// after the day), on worksheets the whole cell at (mTableRowCount, mExcelColumn).
void Xxzbnrs(const PrintWindowState& s, PrintViewState& v, int line, int grade, int cls, int day, int period);

// One class row of the day-column layout over the strip's days (2-digit day numbers): in text its
// mCellLines lines, on worksheets the class cell in column 1 and the lesson cells after it, then the next
// row. A strip day that is not among the chosen days (the padding of the last strip) or lies beyond the
// cycle shows blank cells.
void Xxzbnrh(
    PrintWindowState& s, PrintViewState& v, PrintWindow& w, int grade, int cls, const QString& stripDays);

// Appends the heading cell of a class column (line 1 the class name, line 2 the head teacher when the cells
// show teachers) centred in the body column, then its bar ("┃" after a grade's last class and the last
// column).
void Xxzbbjh(PrintViewState& v, int grade, int cls, int line, bool lastColumn);

// A rule line of the class-column layout with its line end: the margin, the left part, then per class
// column the fill and the inner joint (within a grade), the grade joint (between grades) or the end.
QString HZkbS(PrintWindowState& s, PrintViewState& v, PrintWindow& w, const QString& left,
    const QString& fill, const QString& innerJoint, const QString& gradeJoint, const QString& end);

// Builds the school overview: on worksheets the exchange sheet (Dcxtxxzb), in own printing the text table
// of the chosen arrangement appended to mOutputText.
void Xsxxzb(PrintWindowState& s, PrintViewState& v, PrintWindow& w);

// The worksheet of the school overview from row mTableRowCount on, `days` the number of chosen days.
void Dcxtxxzb(PrintWindowState& s, PrintViewState& v, PrintWindow& w, int days);

} // namespace output
