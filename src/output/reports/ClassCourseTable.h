#pragma once
// The class course table ("班级课程情况表"), a worksheet only: for the chosen classes their courses with
// teachers, weekly and make-up periods, the school's totals per course and the whole-school unified
// lessons under the table. Four layouts by "包含全校所有课程" and the orientation: A (all courses, a class a
// row: the exchange form the class-data window imports again), B (all courses, a class a column group),
// C and D (each class's own courses, blocks of rows or a column a class).
#include "output/state/PrintViewState.h"
#include "output/state/PrintWindow.h"
#include "output/state/PrintWindowState.h"
#include "output/state/TableSource.h"

#include <QString>

namespace output {

// The whole-school unified lessons as the footnote lists them ("全校统一课：班会 1节 班主任　"); "" when
// the school has none of kind 5 or 6.
QString classCourseFootnote(const TableSource& src, const PrintViewState& v);

// The builder of item 5: the questions (a yes to the first sets "包含全校所有课程", "附各科每周节数" and 横
// through the window), the row content, the title and the worksheet; the closing message after a whole
// table only. A failure while writing is reported and leaves no workbook.
void Ckbjkc(const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w);

} // namespace output
