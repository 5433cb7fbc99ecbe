#pragma once
// The first columns of timetable body rows: the half-day, period and bell-time columns of vertical
// tables, the weekday names or dates of horizontal ones, in text and on worksheets; the date labels of
// consecutive-date tables; and the temporary replacement of the find-and-replace frame.
#include "output/state/PrintViewState.h"
#include "output/state/PrintWindowState.h"
#include "output/state/TableSource.h"

#include <QList>
#include <QString>

namespace output {

// The selected periods of a view by half-day: counts, first and last period of each (-1 when the
// half-day has none), the first and last selected period overall. Periods come morning first.
struct SelectedHalfDays {
    QList<int> periods;
    int morning = 0, afternoon = 0, evening = 0;
    int firstMorning = -1, lastMorning = -1;
    int firstAfternoon = -1, lastAfternoon = -1;
    int firstEvening = -1, lastEvening = -1;
    int first = -1, last = -1;
};
SelectedHalfDays selectedHalfDays(const PrintViewState& v);
// The period column's width: 2 once a selected period is numbered 10 or more, else 1.
int periodColumnWidth(const PrintViewState& v);
// A weekday name or date label fitted for a column of the given width: centred with blanks, one
// character too wide as it is, two or more too wide cut from the left to keep its last characters.
QString centredLabel(const QString& label, int width);

// Sets mFirstColumnWidth, the first column of timetables and the subject overview: on worksheets 4 for
// dates across, 6 down with bell times, else 3; in text the date or weekday-name width across, and down the
// half-day and period columns (3, or 4 from period 10) plus the drawn time column and its bar (6, or 12
// with one-line cells and in the subject overview).
void Jsslkd(const PrintWindowState& s, PrintViewState& v);
// Appends to mOutputText the first columns of line p (from 1) of period row jc of a vertical text table:
// "┃", the half-day character, "│", the period cell, "┃", and with bell times the time cell and "┃".
void Xsq5l(const PrintWindowState& s, PrintViewState& v, int jc, int p);
// Writes the half-day, period and (with bell times) time cells of period row jc into gExcelSheet from
// (mTableRowCount, mExcelColumn); leaves mExcelColumn on the last of them.
void Xsq5lE(const PrintWindowState& s, PrintViewState& v, int jc);
// Appends the bar after period cell jc: "┃" after the last period of a half-day, else "│" (the model's
// column bars).
void Jjfgx(const Module1::ModelValues& m, const PrintViewState& v, int jc, QString& line);
void Jjfgx(const PrintViewState& v, int jc, QString& line); // of the program's model
// Horizontal tables: appends the weekday name or date of line `line` of weekday row xq to mOutputText,
// or writes the weekday or date cell at (mTableRowCount, mExcelColumn) on the source's worksheet.
void Xsxqrq(const TableSource& src, const PrintWindowState& s, PrintViewState& v, int xq, int line);
// Stores the date of weekday xq in week row `week` (from 1) in mDateLabels: the range's start plus
// (week - 1) × gDaysPerWeek + (xq - gFirstWeekday) days, as "　９月１５日" in text and " 9月15日" on
// worksheets; mDateTextWidth blanks after the range's end. Without a range start the entry is left.
void Xqsrq(const TableSource& src, PrintViewState& v, int xq, int week);
void Xqsrq(PrintViewState& v, int xq, int week); // of the program's source
// The worksheet text of a weekday cell: with consecutive dates the dates of that weekday in every week of
// the range, one per line (days after the range left out), else the weekday's name.
QString HExceJnrqjh(const TableSource& src, PrintViewState& v, int xq);
QString HExceJnrqjh(PrintViewState& v, int xq); // of the program's source

// Prepares mFindText, mFindLength and mReplaceText from the two find-and-replace boxes: the sought text
// without "　", made full-width, padded like a body cell when it is the name of course 1; the replacement
// trimmed, inner half-width blanks made "　", padded the same way, then filled with "　" to the sought
// text's length (with own printing an empty replacement becomes blanks). A replacement longer than the
// sought text is refused with a message; false then, and both texts are left empty so that nothing is
// replaced.
bool prepareFindAndReplace(const PrintWindowState& s, PrintViewState& v);
// The text with every occurrence of mFindText replaced whole by mReplaceText while "同时替换" is ticked;
// the text keeps its length.
QString HTh(const PrintWindowState& s, const PrintViewState& v, const QString& text);

} // namespace output
