#pragma once
// The frame the overview tables share (teacher, room and school overviews and the two statistics tables):
// the header rows of a table with the days across in blocks of period columns, as text rows or worksheet
// cells, the label of its first column, the rule lines across its day blocks, the first columns of a text
// line of a table with the days down, and the rule lines across its teacher or room columns.
#include "output/state/PrintViewState.h"
#include "output/state/PrintWindow.h"
#include "output/state/PrintWindowState.h"

#include <QString>

namespace output {

// The header of one strip of a table with the days across: the strip's days are 2-digit day numbers;
// before and after are the blanks around each day's label. Text: day or date rows, half-day row, period
// row and their rules (the lessons-per-day table one row of day names and "全周"). Worksheet: the day
// labels in row mTableRowCount, half-day labels, period numbers and bell times in the rows below, the
// corner cell; mTableRowCount ends two rows on (the lessons-per-day table leaves it).
void Jsxxzbhp27h(
    PrintWindowState& s, PrintViewState& v, PrintWindow& w, const QString& stripDays, int before, int after);
// Appends the first-column label of a header row, x characters wide: first (or second with consecutive
// dates) at the left and last at the right; the day label "星期"/"日期" only on the middle date row.
void Btsl(PrintViewState& v, int x, const QString& first, const QString& second, const QString& last);
// A rule line across dayCount day blocks, with its line end: the lead-in a, per period column the fill,
// the half-day joint after a half-day's last period and the period joint after the others, the day joint
// between blocks; the head-teacher column of the teacher overview ruled through. The lessons-per-day
// table: one column per day of the week and one for the whole week.
QString HZkbH(PrintWindowState& s, PrintViewState& v, PrintWindow& w, const QString& a, const QString& fill,
    const QString& periodJoint, const QString& halfDayJoint, const QString& dayJoint, const QString& end,
    int dayCount);
// A rule line of the overview header as HZkbH makes it, with "╂" between day blocks and the head-teacher
// column left open (end, its fill, its end).
QString HZkbH1(PrintWindowState& s, PrintViewState& v, PrintWindow& w, const QString& a, const QString& fill,
    const QString& periodJoint, const QString& halfDayJoint, const QString& end,
    const QString& headTeacherEnd, const QString& headTeacherFill, int dayCount);
// Appends the margin, "┃", the day column of line `line` of a day block (its date in week `line`, or the
// day's name on the middle line) and the half-day, period and time columns of period row jc.
void Zbspq7l(
    PrintWindowState& s, PrintViewState& v, PrintWindow& w, int line, int lineInCell, int day, int jc);
// A rule line across the teacher or room columns of an overview with the days down, with its line end.
QString Hjsszkbs(PrintWindowState& s, PrintViewState& v, PrintWindow& w, const QString& a,
    const QString& fill, const QString& joint, const QString& timeJoint, const QString& end);

} // namespace output
