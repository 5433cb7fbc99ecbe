#pragma once
// The school overview ("学校总表"): the lessons of every class of the chosen scope in one table, either one
// column per class with the days running down in blocks of period rows, or one row per class with the
// days running across in blocks of period columns, cut into strips of days. Written as a box-drawn text
// table or as a worksheet; the worksheet is also the exchange format the scheduling window imports.
#include "output/state/PrintViewState.h"
#include "output/state/PrintWindow.h"
#include "output/state/PrintWindowState.h"
#include "output/state/TableSource.h"

#include <QString>
#include <utility>
#include <vector>

namespace output {

// The class-name column of the school overview with the days across, in characters: the class name width
// when the cells show neither teachers nor rooms, class and teacher name widths together with
// "格内课程教师同行", else the wider of the two. The view's width estimate and the builder both take it from
// here.
int schoolOverviewFirstColumnWidth(const TableSource& src, const PrintViewState& v);

// The date the overview is used from, as the line under the title writes it before "起使用": the range's
// first day with consecutive dates, else the start date of the window.
QString schoolOverviewStartText(const PrintWindowState& s, const PrintViewState& v);

// Text lines of one lesson cell: (1 with "格内课程教师同行", else course shown + teacher shown) + room shown.
int schoolOverviewCellLines(const PrintViewState& v);

// The classes of the overview in order, as (grade, class): in the class scope the chosen classes
// (mOverviewClasses) whose grade has classes, in the grade scopes every class of every chosen grade
// (mOverviewGrades), with or without lessons.
std::vector<std::pair<int, int>> schoolOverviewClasses(
    const TableSource& src, const PrintWindowState& s, const PrintViewState& v);

// Line `line` (from 1) of the lesson cell whose parts Bjbkcjsjshi has just set, fitted to the body column
// (a longer text whole); the cell options choose course, teacher and room per line.
QString schoolOverviewCellLine(
    const TableSource& src, const PrintWindowState& s, PrintViewState& v, int line);
// Appends that line to mOutputText; nothing on worksheets.
void XxzbyjkIh(const TableSource& src, const PrintWindowState& s, PrintViewState& v, int line);

// One lesson cell of the class-column layout: in text line `line` of it (blanks for an added period
// after the day), on worksheets the whole cell at (mTableRowCount, mExcelColumn).
void Xxzbnrs(const TableSource& src, const PrintWindowState& s, PrintViewState& v, int line, int grade,
    int cls, int day, int period);

// One class row of the day-column layout over the strip's days (2-digit day numbers): in text its
// mCellLines lines, on worksheets the class cell in column 1 and the lesson cells after it, then the next
// row. A strip day that is not among the chosen days (the padding of the last strip) or lies beyond the
// cycle shows blank cells.
void Xxzbnrh(const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w, int grade,
    int cls, const QString& stripDays);

// Appends the heading cell of a class column (line 1 the class name, line 2 the head teacher when the cells
// show teachers) centred in the body column, then its bar ("┃" after a grade's last class and the last
// column).
void Xxzbbjh(const TableSource& src, PrintViewState& v, int grade, int cls, int line, bool lastColumn);

// A rule line of the class-column layout with its line end: the margin, the left part, then per class
// column the fill and the inner joint (within a grade), the grade joint (between grades) or the end.
QString HZkbS(const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w,
    const QString& left, const QString& fill, const QString& innerJoint, const QString& gradeJoint,
    const QString& end);

// Builds the school overview: on worksheets the exchange sheet (Dcxtxxzb), in own printing the text table
// of the chosen arrangement appended to mOutputText.
void Xsxxzb(const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w);

// The worksheet of the school overview from row 3 on, under the title in A1 and the start date in A2:
// the header rows, one row (days across, in strips of days) or column (days down) per class with its
// lessons, fonts, borders, merges, fills, alignment, the first strip's or day's formats copied to the
// others, row heights, column widths, the footnote and the stamp row. `days` is the number of chosen days.
void Dcxtxxzb(const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w, int days);

// The heading cell of a class column on the worksheet at (mTableRowCount, mExcelColumn): the class name
// padded with "　" to cellWidth, and with teachers in the cells a line break and the head teacher's name
// (full name with "姓名", else the two-character form; "　" removed with "删两字姓名中空格"). The column
// moves on by one.
void Xxzbbjh1(
    const TableSource& src, const PrintWindowState& s, PrintViewState& v, int grade, int cls, int cellWidth);

// The first day block of an overview sheet with the days down, as its fill reads it: rows 3 (headings)
// to 3 + periods, columns 1 to lastColumn with the labels in the first 3 (4 with bell times).
struct DaysDownFill {
    int lastColumn = 0;
    int periods = 0; // the day's rows
    int regularPeriods = 0; // rows of "正课" from row 4; "补课" takes the rows after them
    int bodyLastRow = 0; // the last row "非首行列" fills
};

// The fill of "底色" over the first day block of an overview with the days down, by "位置" (整个课表,
// 隔行, 隔列, 首行首列, 非首行列, 正课, 补课). White with "整个课表" and a typed colour or position fill
// nothing; the bell-time column counts with the first columns. The school and the teacher and room
// overviews share it.
void Zbspds(const TableSource& src, const PrintWindowState& s, const DaysDownFill& block);

} // namespace output
