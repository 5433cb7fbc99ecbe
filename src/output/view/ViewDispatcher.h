#pragma once
// The view of the print-and-export window: one call builds the table the window's choice asks for, as a
// text table in the preview (own printing) or as cells of a worksheet. It resets the state of the last
// view, reads the fonts and the paper, prepares the pieces of the too-wide message, runs the item's checks,
// calls the builder the registry holds for the choice, checks the height of a text table against the paper
// and finishes: printing and saving enabled in the preview, or the workbook saved and opened.
#include "output/state/PrintViewState.h"
#include "output/state/PrintWindow.h"
#include "output/state/PrintWindowState.h"
#include "output/state/TableSource.h"

#include <QString>

namespace output {

// How a view was started: at once by a caller or by "查看" (a worksheet built this way is saved and opened
// at the end), or by the export button, which sets up the page and saves the workbook itself.
enum class ViewStart {
    AtOnce,
    Export,
};

// Builds the table the window's choice asks for ("查看"). A declined question or a stop sets mViewCancelled
// to 1; a failure while building ends the view with the progress at 0, no half-made workbook and the run-time
// error box. In own printing a table too big for the paper is viewed again, without a word, in the nearest
// layout that holds it (a smaller body font, the other arrangement, the paper turned); when none holds it
// whole, the same layouts again with leave to cut a table too wide into parts one under another
// (mMayCutTables); only a table that still does not fit is refused. The hint says what was chosen.
void Ck(PrintWindowState& s, PrintViewState& v, PrintWindow& w, ViewStart start = ViewStart::AtOnce);

// FrmDykb::Cktyb, the end of a finished view: on worksheets (an export under way) the workbook is saved and
// opened unless the export button saves it; in own printing "打印" and "保存" are enabled and gOperationMode
// gets back the mode word the view started with.
void Cktyb(PrintWindowState& s, PrintViewState& v, PrintWindow& w, ViewStart start = ViewStart::AtOnce);

// ---- The steps some tables take after their builders (their rows' `after`) ---------------------------

// The school's conditions: the line count, and the tip with the height the text needs when the paper is
// too low.
bool afterSchoolConditions(const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w);
// The teachers' assignments (own printing): the line count, and the tip about the last column's width
// (with unified lessons or "每位教师占用一行") and the height message when the paper is too low.
bool afterTeacherAssignments(const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w);
// The teachers and their short names (own printing): the lines the teachers take in the table's rows, and
// the height check.
bool afterTeacherNames(const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w);
// The daily times: a school without a bell schedule stops the view (false); in own printing the lines of
// the periods, and the height check.
bool afterDailyTimes(const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w);

// ---- The pieces of a view, for the window and for tests -------------------------------------------------

// The paper's height in body lines: round(height cm × 798) \ round(body size × 29.7), with 598.5 for
// worksheets.
int paperHeightLines(double heightCm, double bodySize, bool worksheet);
// Whole centimetres that `lines` text lines (top margin included) take at the body size.
int tableHeightCm(int lines, double bodySize);

// The name widths of a view from the name styles and the school type.
void setPrintNameWidths(const PrintViewState& v);

// The width-message pieces (mWidthMsgHead, mWidthMsgAdvice, mWidthMsgAdviceFull) for the choice.
void setWidthMessages(const PrintWindowState& s, PrintViewState& v);

// The merged regular and make-up timetable shows the whole day whatever the period boxes say.
void selectWholeDay(PrintViewState& v);

// The height message of an item: "　　本表格用<size>号字打印需要高度为<cm>" and the item's tail.
QString heightMessage(const PrintWindowState& s, const PrintViewState& v);
// The largest paper side the window takes, in centimetres: what a wide-format roll printer prints (a 1.5 m
// wide roll, and banners of up to 3 m); beyond it no printer takes the paper.
constexpr double kLargestPaperCm = 300;
// The message that refuses the typed paper of own printing: a width or height that is not a number above
// 0 and at most kLargestPaperCm centimetres; then the typed margins and gaps that are used (those not
// worked out by "自动居中"): whole numbers from 0 to less than the paper's width in characters or height
// in lines. The message names the box and the range. Empty when everything can be used (always for
// worksheets, which take the paper's name and their own margins).
QString paperSizeProblem(const PrintWindowState& s);
// The message that refuses the typed number of copies: a whole number from 1 to kMostCopies. Empty when
// it can be used.
constexpr int kMostCopies = 999;
QString copiesProblem(const QString& typed);

} // namespace output
