#pragma once
// The list of unified lessons ("统一课表"): in the text, three numbered sections (whole-school, grade and
// class lessons), each entry naming who takes the lesson, the course, the days and periods, the teachers,
// the rooms and the lesson's code; on a worksheet one row per lesson. Every unified lesson is listed; the
// course-name and teacher-name options change only how the text names them. From the scheduling window
// ("查统") a short list is shown in a message box instead of the print-and-export window.
#include "output/state/PrintViewState.h"
#include "output/state/PrintWindow.h"
#include "output/state/PrintWindowState.h"
#include "output/state/TableSource.h"

#include <QString>

namespace output {

// The code of lesson n: n in full-width digits, zero-padded to the digits of the lesson count (with 12
// lessons, lesson 3 is "０３"); the half-width form on the worksheet.
QString unifiedLessonCode(const Module1::ModelValues& m, int n);
QString unifiedLessonSheetCode(const Module1::ModelValues& m, int n);

// Appends the tail of lesson n's text entry: course, days and periods, teachers ("无教师", "班主任",
// "全体教师", "全部教师" or codes and names, more than three on a line of their own, ten to a line),
// rooms when the school has rooms, "统一课代码：" and the code for whole-school and grade lessons, and a
// line end.
void Tyksx(const Module1::ModelValues& m, const PrintViewState& v, int n, QString& text);

// The text of the list below the common heading: the example line and the three sections, each line
// ending in CR LF; the class lists in the signs of the output method of the source.
QString unifiedLessonText(const TableSource& src, const PrintViewState& v);
QString unifiedLessonText(const PrintViewState& v); // of programTableSource()

// Builds the list as the output path says: no unified lessons → a message and nothing else; the title
// box by the title mode; the common heading; then the text handed to the preview and ended, or the
// worksheet. In the operation mode "查统" a text of at most 516 characters goes into a message box titled
// "统一课", gOperationMode goes back to gSavedOperationMode and the window is unloaded. mTableRowCount
// counts the lines of the text.
void Cktyk(const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w);

} // namespace output
