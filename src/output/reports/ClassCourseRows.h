#pragma once
// The content of the class course table ("班级课程情况表"): the slots of one class (its course rows, joint
// teaching, the unified lessons it takes and the rooms), the cut of a slot's teacher text into the teacher,
// weekly and make-up cells of the worksheet, the school's course totals and the sizing of unified lessons.
//
// A teacher text is made of fixed-width pieces side by side, and the cut reads them back at the same
// places: the teacher field (with codes, the teacher code in k digits, k the digits of gTeacherCount, then
// the name filled with "　" to N = gPrintTeacherNameWidth characters; without a teacher, blanks of the same
// width), the weekly piece (2 characters, right-aligned) and the make-up piece ("(", the count in 1 or 2
// characters by gMaxCourseMakeUpLessons, ")"). The pieces are made only by the functions below.
#include "output/state/PrintViewState.h"
#include "output/state/PrintWindowState.h"
#include "output/state/TableSource.h"

#include <QString>

namespace output {

// ---- The pieces -------------------------------------------------------------------------------------

// k: the digits of gTeacherCount.
int teacherCodeWidth(const TableSource& src);
// The teacher code in k digits ("007" for teacher 7 of 120).
QString teacherCodePiece(const TableSource& src, int teacher);
// The teacher field of a row without a teacher: k half-width blanks with codes, then N "　".
QString noTeacherField(const TableSource& src, const PrintViewState& v);
// The weekly piece: the count right-aligned in 2 characters (" 5").
inline constexpr int kWeeklyPieceWidth = 2;
QString weeklyPiece(int count);
// The make-up piece: "(", the count right-aligned in 1 character (2 when gMaxCourseMakeUpLessons is above
// 9), ")".
QString makeUpPiece(const TableSource& src, int count);

// ---- Row content ------------------------------------------------------------------------------------

// Fills v.mRowContent for class (nj, bj) afresh: slot i for row i = 1 to gCourseCount of the class data (a
// row the class holds no data for reads as course 0), and slot gMaxClassCourseCount + g for the g-th unified
// lesson naming the class (once per time its class list names it), which replaces the course and teacher
// texts and the course code of a course row there. Texts by "包含全校所有课程" (ChkBwzfbfjs),
// "附各科每周节数" (ChkBhjm), the code, name and teacher-list options of the view; rooms only when the school
// has rooms. Whole-school unified lessons get no slot. The slot list grows as needed.
void Jsbjkcqknr(const TableSource& src, const PrintWindowState& s, PrintViewState& v, int nj, int bj);
// The number of slots of class (nj, bj) in v.mRowContent, and slot j (from 1); an empty slot past the end.
int courseSlotCount(const PrintViewState& v, int nj, int bj);
const CourseSlot& courseSlot(const PrintViewState& v, int nj, int bj, int j);
// The first slot of class (nj, bj) that holds the course, by its code; 0 when none does.
int findCourseSlot(const PrintViewState& v, int nj, int bj, int course);

// ---- Teacher and period cells -----------------------------------------------------------------------

// Writes the teacher text of slot j of class (nj, bj) on gExcelSheet from (mTableRowCount, mExcelColumn):
// without counts the whole text in one cell; with counts the teacher cell, the weekly cell to its right and,
// with make-up periods apart, the make-up cell after it. mExcelColumn is left on the last column reached. A
// failure of the sheet reaches the caller.
void Xsjsjs(const TableSource& src, const PrintWindowState& s, PrintViewState& v, int nj, int bj, int j);

// ---- Course totals ----------------------------------------------------------------------------------

// The weekly periods of the course summed over the class data of every class of the school, chosen or
// not; 0 when no class takes it.
int HJsgkzjs1(const TableSource& src, int course);
// The weekly make-up periods of the course summed the same way.
int HJsgkbkjs(const TableSource& src, int course);

// ---- Unified-lesson sizing --------------------------------------------------------------------------

// Raises mUnifiedLessonSlots to the number of entries of grade and class unified lessons (kinds 7 and 8)
// naming class (nj, bj) (twice when named twice), and mMaxUnifiedPeriods to the largest day-period count of
// those lessons.
void Jsbjtykzdznr(const TableSource& src, PrintViewState& v, int nj, int bj);
// Sizes the unified lessons of class (nj, bj) for the teacher lists of class timetables: only lessons with
// a teacher count, a whole-school lesson with every entry of its class list; mMaxUnifiedPeriods is raised
// over every unified lesson.
void Jsbjtykzdznr1(const TableSource& src, PrintViewState& v, int nj, int bj);

} // namespace output
