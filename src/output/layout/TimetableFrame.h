#pragma once
// The box-drawn frame of text timetables: the header above the body (rules, half-day labels, period
// numbers, weekday names or dates), the rules between body rows and the bottom rule. Every procedure
// builds one whole output line for all tables of the current row of tables: the left margin, one segment
// per table, the gap between tables and the line end.
#include "output/state/PrintViewState.h"
#include "output/state/PrintWindow.h"
#include "output/state/PrintWindowState.h"
#include "output/state/TableSource.h"

#include <QString>

namespace output {

// The head-teacher column of the teacher overview ("附班主任"): 3 characters with short class names, the
// printed class-name width with full names, in the header rows as in the body rows.
int headTeacherColumnWidth(const Module1::ModelValues& m, const PrintWindowState& s);
int headTeacherColumnWidth(const PrintWindowState& s); // of Module1::gModel

// A rule line: per table the lead-in a, then per body column cd fill characters e and the junction of the
// column's boundary: d after the last column, c after the last period of a half-day or between weekdays,
// b between other periods. Columns are periods in the horizontal layout of kinds 0 to 3 and 7, weekdays
// otherwise.
QString HBx1(PrintWindowState& s, PrintViewState& v, PrintWindow& w, const QString& a, const QString& b,
    const QString& c, const QString& d, const QString& e, int cd);
// The half-day label line: per table a, then a label cell for each half-day with selected periods. The
// overviews (kinds 4 to 6) get the line without margin, gap and line end.
QString HBx2(PrintWindowState& s, PrintViewState& v, PrintWindow& w, const QString& a, int cd);
// A half-day label cell over z columns of cd characters with its closing "┃": the two characters at a
// third and two thirds of the span; a one-period half-day in one-character columns shows a1 alone.
QString HBtbt(int cd, int z, const QString& a1, const QString& a2);
// The column-label line: period numbers (horizontal layout) or weekday names (vertical), reduced as HBx2
// for the overviews.
QString HBx4(PrintWindowState& s, PrintViewState& v, PrintWindow& w, const QString& a, int cd);
// The date line of week row `week` of a vertical table with consecutive dates.
QString HBx4a(PrintWindowState& s, PrintViewState& v, PrintWindow& w, const QString& a, int cd, int week);

// The whole header of the current row of tables, appended to mOutputText: five lines across (top rule,
// half-day labels, rule, period numbers, middle rule), three lines down with weekday names, two plus one
// per week with consecutive dates.
void Btx(PrintWindowState& s, PrintViewState& v, PrintWindow& w);
// Horizontal layout: the middle rule, under the header and between weekday rows.
void Bzxxqh(PrintWindowState& s, PrintViewState& v, PrintWindow& w);
// Horizontal layout: the bottom rule.
void Bdx(PrintWindowState& s, PrintViewState& v, PrintWindow& w);
// Vertical layout: the light rule under a period row.
void Jjxxql(PrintWindowState& s, PrintViewState& v, PrintWindow& w);
// Vertical layout: the heavy rule under the last period of a half-day.
void Wjxxql(PrintWindowState& s, PrintViewState& v, PrintWindow& w);
// Vertical layout: the rule under period row jc, light or heavy (nothing after the last period of the day).
void Bzxxql(PrintWindowState& s, PrintViewState& v, PrintWindow& w, int jc);
// Vertical layout: the bottom rule.
void Bdxxql(PrintWindowState& s, PrintViewState& v, PrintWindow& w);

} // namespace output
