#pragma once
// The teaching summary of a teacher as the timetable windows show it beside the teacher's grid.
#include <QString>

namespace Module1 {

// Clrkqk: a teacher's teaching text (course short name + 2-character scope per group) with each course
// named once, in short names (full = false) or full names; blanks removed, and "小" in a primary school.
void Clrkqk(QString& a, bool full);

} // namespace Module1
