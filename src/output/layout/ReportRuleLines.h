#pragma once
// Rule lines, blank rows and class entries of the teacher and room report tables of the print-and-export
// window, and the final layout of their worksheets.
//
// The teacher assignment table (item 6) and the room usage table (item 7) share one grid, left to right:
// an optional code column (as wide as the teacher or room count has digits, shown with "附教师代码" /
// "附教室代码"), the name column, for the teacher table a head teacher's class column when the school has
// head teachers, the periods column (2), the course column and the class-list column (mLastColumnWidth).
// A thick bar stands left of the first column, right of the name, the periods and the class list; thin
// bars elsewhere. Every line begins with the left margin of HZbjkg; nothing here counts lines.
#include "output/state/PrintViewState.h"
#include "output/state/PrintWindow.h"
#include "output/state/PrintWindowState.h"
#include "output/state/TableSource.h"

#include <QString>

namespace Module1 {
struct ModelValues;
} // namespace Module1

namespace platform {
class Worksheet;
} // namespace platform

namespace output {

// The digits of a count written in half-width digits (0 for a negative count counts as "0"): the width of a
// code or count column.
int reportDigitCount(int n);

// The column widths of the teacher-and-room grid for the chosen item, name and code options. The rule
// lines, blank rows and continuation cells all use these widths, so that every line of a table is equally
// long: the name column is the teacher's print name width (1 or 2 for the abbreviations) or the room's,
// the course column gPrintCourseNameWidth.
struct ReportGridWidths {
    int code = 0; // 0 when the code column is not shown
    int name = 0;
    int headTeacher = 0; // 0 when the column is absent
    int course = 0;
};
ReportGridWidths reportGridWidths(
    const Module1::ModelValues& m, const PrintWindowState& s, const PrintViewState& v);
ReportGridWidths reportGridWidths(const PrintWindowState& s, const PrintViewState& v); // of Module1::gModel

// One rule line of the grid: left end a1, fill a2, junction a3 at a thick bar, a4 at a thin bar, right end
// a5; the last column lastWidth characters wide. E.g. the top rule "┏", "━", "┳", "┯", "┓".
void Jsrkfgbx(const Module1::ModelValues& m, PrintWindowState& s, PrintViewState& v, PrintWindow& w,
    const QString& a1, const QString& a2, const QString& a3, const QString& a4, const QString& a5,
    int lastWidth);
void Jsrkfgbx(PrintWindowState& s, PrintViewState& v, PrintWindow& w, const QString& a1, const QString& a2,
    const QString& a3, const QString& a4, const QString& a5, int lastWidth); // of Module1::gModel
// One blank row of the grid across all columns, ended by CR LF.
void Khj(const Module1::ModelValues& m, PrintWindowState& s, PrintViewState& v, PrintWindow& w);
void Khj(PrintWindowState& s, PrintViewState& v, PrintWindow& w); // of Module1::gModel
// The blank cells before the class list of a continuation row, up to the bar after the course column.
void Qwlk(const Module1::ModelValues& m, PrintWindowState& s, PrintViewState& v, PrintWindow& w);
void Qwlk(PrintWindowState& s, PrintViewState& v, PrintWindow& w); // of Module1::gModel

// The text of class entry j of course row p of mRoomCourseTable: the class name without blanks, or for a
// unified lesson "统一课代码" and its number ("统一课代码代替班级") or the classes it names; with
// "附各班每周节数" (and always on worksheets) a separator ("　", on worksheets " ") and the weekly periods.
// An empty entry (or one outside the table) leaves text as it was. The classes a unified lesson names
// come from the source's model (UnifiedLessonClassListText), in the signs of its output method.
void Bjmjh(
    const TableSource& src, const PrintWindowState& s, const PrintViewState& v, int p, int j, QString& text);
void Bjmjh(const PrintWindowState& s, const PrintViewState& v, int p, int j, QString& text); // of the program

// The worksheet layout of the teacher assignment and room usage tables after all rows are written:
// fonts, merged title rows, white title background, alignment, column widths, row heights and the
// borders of the header and the name, periods and code columns. lastColumn is the table's last column.
void Jsjshiqkbdcgs(const Module1::ModelValues& m, platform::Worksheet& sheet, const PrintWindowState& s,
    const PrintViewState& v, PrintWindow& w, int lastColumn);
// The same on the export's sheet (nothing without one), of Module1::gModel.
void Jsjshiqkbdcgs(const PrintWindowState& s, const PrintViewState& v, PrintWindow& w, int lastColumn);

// One rule line of `cells` equal cells of round(mCellWidth) characters (teachers-by-subject and
// teachers-by-grade tables): left end a1, fill a2, junction a3 between cells, right end a4.
void Jsbx(PrintWindowState& s, PrintViewState& v, PrintWindow& w, const QString& a1, const QString& a2,
    const QString& a3, const QString& a4, int cells);

// One rule line appended to `out`: of the activity calendar (item 12) and the teaching-progress table
// (item 13) with their date, weekday and content columns and an optional last column of lastWidth; for
// any other item of the teacher names table, mTablesPerRow tables of code, name and two abbreviation
// columns (their widths from the model's teachers). a1 left end, a2 and a3 junctions, a4 right end, a5 fill.
void Xsljsbbx(const Module1::ModelValues& m, PrintWindowState& s, PrintViewState& v, PrintWindow& w,
    QString& out, const QString& a1, const QString& a2, const QString& a3, const QString& a4,
    const QString& a5, int lastWidth);
// The same of the program's model.
void Xsljsbbx(PrintWindowState& s, PrintViewState& v, PrintWindow& w, QString& out, const QString& a1,
    const QString& a2, const QString& a3, const QString& a4, const QString& a5, int lastWidth);

} // namespace output
