#pragma once
// The teacher assignment table ("教师任课情况表", item 6 of the print-and-export window): for every chosen
// teacher his courses, the classes of each course with their weekly periods and his weekly total, under a
// totals line and, when the school has unified lessons, a note on how their class scopes read.
//
// The text table uses the teacher-and-room grid of ReportRuleLines: code (with "附教师代码"), name, head
// teacher's class (when the school has head teachers), periods, course and the class list, whose width
// is the chosen "末列字数" or, with "自动", what the line leaves.
#include "output/state/PrintViewState.h"
#include "output/state/PrintWindow.h"
#include "output/state/PrintWindowState.h"
#include "output/state/TableSource.h"

#include <QString>

namespace output {

// The "末列字数" list index "自动" picks for a line of lineChars characters: what the line leaves after
// the code, name, head-teacher and course columns (less 17 more in the text table, excel 0), divided by
// the room of one class entry. Kept within 1 to 30.
int teacherAssignmentAutoIndex(
    const Module1::ModelValues& m, const PrintViewState& v, int lineChars, int excel);
// The width the list index stands for: index × (gPrintClassNameWidth + 3).
int teacherAssignmentWidthOfIndex(const Module1::ModelValues& m, int index);

// The totals line: "　共有", the number of teachers, "人" with the class-meeting remark when the report
// covers every teacher, and the periods of the week. Digits are full-width in the text table; on the
// worksheet (the source's output method) plain, except the teacher count of a choice by class and course.
QString teacherAssignmentTotalsLine(
    const TableSource& src, const PrintWindowState& s, int teachers, bool allTeachers);

// The header row of the text table, appended to mOutputText; mTableRowCount advances by one.
void Jsrkqkbxmh(const Module1::ModelValues& m, PrintWindowState& s, PrintViewState& v, PrintWindow& w);

// The worksheet has a row (or several) per teacher: code (with "附教师代码"), name, the class he is head
// teacher of, his weekly total, then a course and its class pairs (class name, weekly periods) as many to
// a row as the class column's width holds; with "每位教师占用一行" all his courses and pairs on one row.
// A teacher's fixed cells and each course cell are merged over their rows; without "附各班每周节数" the
// periods columns are hidden. A failure while writing it discards the workbook and says so.
//
// Builds the report: with teachers chosen by class and course their set first; the title, the totals
// and note lines and the class-list width; then the text table (shown through Bgjw) or, on worksheets,
// the worksheet. No teacher, a table wider than the paper, a teacher with more than 20 courses or a full
// class name wider than the class column end the report with a message.
void Ckjsrk(const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w);

} // namespace output
