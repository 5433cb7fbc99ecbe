#pragma once
// The choices of the print-and-export window's selection panel as packed code lists (grades 2 digits,
// classes 4, courses, teachers and rooms 3), the number of tables a view will produce, the grade range of
// a scope, and the font name shown on the font buttons.
// Whether a class, course or teacher has lessons is looked up in the long-term layer, whatever layer is
// shown, over the days of the week and the periods of the day. Each is read from the model it is given; the
// forms without a model read the program's (Module1::gModel).
#include "output/state/PrintViewState.h"
#include "output/state/PrintWindowState.h"

#include <QString>

namespace Module1 {
struct ModelValues;
} // namespace Module1

namespace output {

// mScopeFirstGrade and mScopeLastGrade of the chosen scope: the stage's grades for the two stage options,
// the school's grades for "全校", the current grade of the grade list for "年级"; unchanged for "班级".
void Jsnjfw(const Module1::ModelValues& m, const PrintWindowState& s, PrintViewState& v);
void Jsnjfw(const PrintWindowState& s, PrintViewState& v); // of Module1::gModel
// The chosen grades that have classes; sets mSelectedGradeCount.
QString HBxnjjh(const Module1::ModelValues& m, const PrintWindowState& s, PrintViewState& v);
QString HBxnjjh(const PrintWindowState& s, PrintViewState& v); // of Module1::gModel
// The chosen classes: the selected items of the class list (scope "班级", in list order) or the classes of
// the chosen grades, grade by grade; without "含无课的课表" only classes with a lesson of a course.
QString HBxbjjh(const Module1::ModelValues& m, const PrintWindowState& s, PrintViewState& v);
QString HBxbjjh(const PrintWindowState& s, PrintViewState& v); // of Module1::gModel
// The chosen courses; without "含无课的课表" only courses some class has.
QString HBxkcjh(const Module1::ModelValues& m, const PrintWindowState& s);
QString HBxkcjh(const PrintWindowState& s); // of Module1::gModel
// The chosen teachers: by code or name from the teacher list, or by class and course (Csbjxkjsjh, which
// reads the classes' teachers of the program's model); for teacher timetables and the teacher overview
// only teachers with a filled cell unless "含无课的课表".
QString HBxjsjh(const Module1::ModelValues& m, const PrintWindowState& s, PrintViewState& v);
QString HBxjsjh(const PrintWindowState& s, PrintViewState& v); // of Module1::gModel
// The chosen rooms; without "含无课的课表" only rooms with weekly lessons.
QString HBxjshijh(const Module1::ModelValues& m, const PrintWindowState& s);
QString HBxjshijh(const PrintWindowState& s); // of Module1::gModel
// The number of tables the view will produce (shown beside "被选的课表数"); 1 for the blank and merged
// timetables and the items without lists.
int HBxkbzs(const Module1::ModelValues& m, const PrintWindowState& s, PrintViewState& v);
int HBxkbzs(const PrintWindowState& s, PrintViewState& v); // of Module1::gModel
// The font name of a print setting field (35 title, 39 body, 38 attached contents) for a button caption:
// "仿宋", "宋体" or "楷体" when the name begins so, else the name or its last five characters.
QString HDyzt(const PrintWindowState& s, int field);

// The grade of the current item of the grade list, matched by name; 0 when none matches.
int HNjh(const Module1::ModelValues& m, const PrintWindowState& s);
int HNjh(const PrintWindowState& s); // of Module1::gModel

} // namespace output
