#pragma once
// The opening and closing of a table view's output: the top margin and title line that start the text,
// the footnote, stamp and link lines that end a report (in the text or on the worksheet), the end of a
// timetable view with its row titles in the title font, and the title font of the preview's first title.
#include "output/state/PrintViewState.h"
#include "output/state/PrintWindow.h"
#include "output/state/PrintWindowState.h"
#include "output/state/TableSource.h"

#include <QDate>
#include <QString>

namespace output {

// The calendar title of the school calendar, activity calendar, progress table and year calendar,
// composed from the school's full name and the start of the date range (gRangeStartDate): the year
// calendar "…２０２４年年历", the others "…２３～２４学年度第１学期校历". The school year and term are those
// of the start date; digits are full-width except on worksheets with "半角" chosen. Empty for other
// items, and for the activity calendar unless the automatic title is chosen.
QString calendarTableTitle(const TableSource& src, const PrintWindowState& s);
QString calendarTableTitle(const PrintWindowState& s); // of the program's model

// The stamp line under a report: "本表使用《Kelvora》软件", the version, "版编排打印，", the date and its
// weekday ("星期日" on a Sunday).
QString footerStampLine(const QDate& today);
// The installation's link line, written after the stamp line: a label and the support web page address that
// the installation keeps (setting "u", the address the about window opens), or a greeting when none is set.
QString footerLinkLine();

// Starts mOutputText afresh with the top margin, mTitleIndent blanks, the title box's text (set first to
// the calendar title, or the lesson statistics titles of the teacher overview) and a line end, a blank
// line except for the calendars with their own layout and the class check, and a margin line. Sets
// mTableRowCount to 3, or 4 with the blank line. Callers test mViewCancelled after it (the margins may
// ask the user to lower the rows or tables per page).
void Bgkt(const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w);
void Bgkt(PrintWindowState& s, PrintViewState& v, PrintWindow& w); // of the program's model

// Ends a report with its footnote and stamp. Worksheets: the footnote lines under every table of the row from
// mTableRowCount on and the stamp line below them in column 1. Text: the footnote as typed, the stamp and
// link lines (together on one line for tables 63 or more characters wide), then the preview shows the text at
// the paper's width with the title in the title font when "附标题" is ticked. mTableRowCount counts the lines
// written. The notices of temporary changes get no stamp and no link line. The stamp carries the program
// clock's date.
void Bgjw(PrintWindowState& s, PrintViewState& v, PrintWindow& w);

// Ends a timetable view in the text: the preview shows mOutputText at the paper's width; with "附标题"
// ticked and title and body fonts that differ, the title line of every row of tables gets the title font.
void Bgjw1(PrintWindowState& s, PrintViewState& v, PrintWindow& w);

// Shows mOutputText in the preview at the paper's width and completes the progress bar.
void Bgjw2(PrintWindowState& s, PrintViewState& v, PrintWindow& w);

// Gives the preview's first title line (after the top margin: the indent, the title and one more
// character) the title font of the font dialog.
void Ztzh(PrintWindowState& s, PrintViewState& v, PrintWindow& w);

// Splits the footnote (TxtFz) into mFootnoteLines: at every "&", each line filled with "　" to the table
// width less one; without "&" into pieces of that width (plus the extra characters of Cmbfzmhzszj), the
// last filled with "　". As many lines as the text needs; a width below 1 gives one line of the whole
// text. No lines when the footnote is empty or is not to be printed.
void Jsfz(const PrintWindowState& s, PrintViewState& v);

} // namespace output
