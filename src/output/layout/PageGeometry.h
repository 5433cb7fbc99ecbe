#pragma once
// Paper, margins, gaps, body row height and column width of the print-and-export window's tables, and the
// fit of the chosen rows per page and tables per row: a table that does not fit is reported, or the
// number is lowered with the user's consent (through the window, so that the list's handler runs), or a
// worksheet export goes on when the user says so. A declined question sets mViewCancelled.
#include "output/state/PrintViewState.h"
#include "output/state/PrintWindow.h"
#include "output/state/PrintWindowState.h"

#include <QString>

namespace output {

// Paper width in twips (the centimetres typed × 567).
double HZkd(const PrintWindowState& s);

// The top margin in lines (possibly negative; 0 when there is none) and the vertical fit of the rows of
// timetables; writes the margin into TxtSbj and the gap into TxtSzjj.
int HSbj(PrintWindowState& s, PrintViewState& v, PrintWindow& w);
// mLineEnd (set to CR LF first) repeated HSbj times; empty for 0 or less.
QString HSbjkh(PrintWindowState& s, PrintViewState& v, PrintWindow& w);
// mLineEnd repeated mTableGapLines times.
QString HSzjjkh(const PrintViewState& v);
// The left margin in characters (possibly negative; 0 when there is none) and the horizontal fit of the
// tables per row; writes the margin into TxtZbj and the gap into TxtSpjj. An overview with the days across
// whose one day is wider than the paper (beside the typed margin) gets the day's periods in parts
// (mPeriodParts, one day a block) when the view may cut tables; a typed margin that would push the tables
// past the paper's edge is refused naming the widest that fits.
int Hzbj(PrintWindowState& s, PrintViewState& v, PrintWindow& w);
// The left-margin blanks: centred by hand for one table per row, else Hzbj's margin; never negative.
QString HZbjkg(PrintWindowState& s, PrintViewState& v, PrintWindow& w);
// The body row height in points: the typed height, or the body size × (cell lines + 0.5), three-line
// cells a little more.
double HHg(const PrintWindowState& s, const PrintViewState& v);
// The body column width in characters: the default of the kind or the typed width, at least the widest
// unified-lesson scope for teacher and room tables.
int HLk(const PrintWindowState& s, const PrintViewState& v);
// The default body column width of the current timetable kind from what the cells show; 0 for kind 8.
int HLkmrz(const PrintWindowState& s, const PrintViewState& v);

// A table too big for the paper: marks the view (mTooBig) and shows `message`, except in the dispatcher's
// trial views, which only mark it.
void reportTooBig(PrintViewState& v, const QString& message);

// The smallest body font size the window chooses by itself to fit a table to the paper: smaller print is
// hard to read.
constexpr double kSmallestFittingFontSize = 8;
// The largest body font size below `currentSize`, in half points down to kSmallestFittingFontSize, at
// which a line of `widthChars` body characters fits across a paper `paperCm` wide with one character to
// spare (as the views count the paper's characters); 0 when none does.
double fittingBodyFontSize(double currentSize, double paperCm, int widthChars);

// Own printing: a table of mTableWidthChars (with the typed left margin when it is not centred) that does
// not fit across the paper with `spare` characters to spare asks the view dispatcher for the largest
// smaller body font at which it fits (mFittingBodyFontSize) and stops the view (mViewCancelled), which the
// dispatcher runs again in that font; true when it asked. A table that fits, a worksheet, or a table no
// font down to kSmallestFittingFontSize fits asks nothing.
bool askForFittingFont(const PrintWindowState& s, PrintViewState& v, int spare);

// The notice after a text table that is still wider than the paper: by how many characters, and what to
// change on the "格式" page.
QString tableWiderThanPaperMessage(int excess);

// The advice shown when rows of tables do not fit the page, and the question asked instead on worksheets.
QString rowsTooTallAdvice();
QString rowsTooTallExportQuestion();

// The column width of x characters of the body font: one character d / 4.8, else x × d / 6, where d is
// 1.06 times the width the body size has in the table of sizes (size × 1.15 for other sizes).
double HXzlk(const PrintViewState& v, double x);

} // namespace output
