#pragma once
// The swaps on the class master table of the floating timetable window, without widgets: the verdict on
// one candidate for the lesson chosen first, on top of the swap engine's hard check (SwapRules::
// FloatingWindow) and the rule predicates, and where a clicked cell of the table stands.
#include <QString>

namespace schedule {
class SwapEngine;
} // namespace schedule

namespace check {

struct MasterKind;

// The verdict colours of a candidate's text: "0" refused, "1" (or empty) allowed, "2" recommended, "3"
// allowed but better not; a unified lesson is green whatever its verdict.
int swapVerdictColour(const QString& verdict, bool unifiedLesson);
inline constexpr int kSwapCandidateBack = 16744576;

// Judges the candidate (d2, k2) of class (grade, cls) for the lesson chosen first at the session's
// (mSwapDay1, mSwapPeriod1), whose teacher and room are mSwapTeacher1 and mSwapRoom1: the regular and
// make-up ranges, the engine's hard check, the course pair rules 7 and 8, the teachers' periods, the same
// day, the teachers' daily limit, the run rules 4 and 3, one lesson a day, and the double periods. Sets
// the session's mSwapDay2, mSwapPeriod2, mSwapTeacher2 and mSwapRoom2 to the candidate. The verdict's
// first character is its digit, the rest the reason shown.
QString judgeSwapCandidate(schedule::SwapEngine& engine, int grade, int cls, int d2, int k2);

// The lesson of the class cell (layer 1) at (day, period): kind "1" and "3" are locked; kinds 5 to 8 make
// a unified lesson.
bool isLockedLesson(int grade, int cls, int day, int period);
bool isUnifiedLesson(int grade, int cls, int day, int period);

// Where a cell of a class master table stands: the weekday and period of period cell `index` (the column
// of a table by rows, the row of a table by columns); false for a heading.
bool masterCellDayPeriod(const MasterKind& kind, int index, int& day, int& period);

// The class of a table by columns from the texts of rows 0 and 1 of its column: the grade whose name is
// row 0's text, the first class whose name is row 0's and row 1's texts, both compared without "　", "（"
// and "）". False when none matches.
bool classOfColumnHeading(const QString& row0, const QString& row1, int& grade, int& cls);
// The n-th class (from 1) grade by grade; false when there are fewer.
bool classBySerial(int n, int& grade, int& cls);

} // namespace check
