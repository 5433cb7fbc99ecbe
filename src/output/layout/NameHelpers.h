#pragma once
// The names every printed table writes: classes, grades, courses, teachers, rooms and the school in the
// form the print-and-export window's options choose, the teacher, room and class text of one lesson cell,
// a list of teachers fitted into a cell, and a few values read from the window's controls.
// None of them keeps state or changes the model; the codes passed are valid subscripts of the name tables.
#include "output/state/PrintViewState.h"
#include "output/state/PrintWindowState.h"
#include "output/state/SelectionSets.h"
#include "output/state/TableSource.h"

#include <QDate>
#include <QString>

namespace output {

// The window's caption: the prefix, the school's short name (trailing blanks of either width off), two
// half-width blanks and, by gPrintRequest, the data file the requested report comes from ("临时调课表
// 数据文件：" and its path, ...).
QString HDyctbt(const QString& prefix);

// The teacher text of a class's lesson at (weekday, period) of the current layer: a unified lesson's
// head teacher, all teachers ("全", "全体", "全　体"), none (blanks) or its teachers fitted into the cell;
// an ordinary lesson's teacher, with its joint teacher fitted in too. The subject overview with rooms in
// its cells adds CR LF and the room's full name.
QString HRkjsmc(const TableSource& src, const PrintWindowState& s, const PrintViewState& v, int grade,
    int cls, int day, int period);
// The room text of a class's lesson; "" without a room. A unified lesson in several rooms gives their
// count: "３室" in a 2-character column, "３个室" in a wider one.
QString HRkjshim(
    const Module1::ModelValues& m, const PrintViewState& v, int grade, int cls, int day, int period);
// The class text of a teacher's (or, for the room timetables and overview, a room's) lesson; blanks of
// the column width for no lesson, a block, code 0 or a period after the day.
QString HRkbjm(const TableSource& src, const PrintWindowState& s, const PrintViewState& v, int day,
    int period, int code);
// The teachers of a packed 3-digit code list fitted into the column width: full names with or without
// "＆", two-character forms, abbreviations, or the count ("２人").
QString HJsmjh(const Module1::ModelValues& m, const PrintWindowState& s, const PrintViewState& v,
    const QString& teacherCodes);

// The class name by the class-name style: the short name (HBjjc) or the name; blanks of
// gPrintClassNameWidth for grade or class 0.
QString HBjm(const Module1::ModelValues& m, const PrintViewState& v, int grade, int cls);
QString HBjm(const PrintViewState& v, int grade, int cls); // of Module1::gModel
// The class short name: a grade prefix by the school type followed by the class name from its third
// character ("初一１班" in a junior school gives "一１班"). Also used by the floating timetable window.
QString HBjjc(const Module1::ModelValues& m, int grade, int cls);
QString HBjjc(int grade, int cls); // of Module1::gModel
// The grade name for cells and lists ("小" or "幼" in front becomes "　" in schools of type 7 and 11).
QString HNjm(const Module1::ModelValues& m, int grade);
QString HNjm(int grade); // of Module1::gModel
// The grade name for headings and titles: "初　一" gives "初一", "小一" in a school of type 7 gives "一".
QString HNjm1(const Module1::ModelValues& m, int grade);
QString HNjm1(int grade); // of Module1::gModel
// The course's name in the style chosen: the full name, or the short name padded to two characters.
QString HKcm(const Module1::ModelValues& m, const PrintViewState& v, int course);
QString HKcm(const PrintViewState& v, int course); // of Module1::gModel
// The teacher's name in the style chosen (mTeacherNameStyle).
QString HJsm(const Module1::ModelValues& m, const PrintViewState& v, int teacher);
QString HJsm(const PrintViewState& v, int teacher); // of Module1::gModel
// The room's name in the style chosen: the full name or the short name.
QString HJshim(const Module1::ModelValues& m, const PrintViewState& v, int room);
QString HJshim(const PrintViewState& v, int room); // of Module1::gModel
// The school's name for titles: the short name (OptXxm 0) or the full name.
QString HXxm(const Module1::ModelValues& m, const PrintWindowState& s);
QString HXxm(const PrintWindowState& s); // of Module1::gModel

// Body-font characters across x centimetres: 24.5 cm at 10.5 points gives 65; 0 without a body font size.
int HKdlmhzs(const PrintViewState& v, double x);
// A number of the given width: zero-padded digits on a worksheet, full-width digits padded with "　" in text.
QString Hs1(bool toSheet, int width, int number);
// The chosen layer: 2 for "临时", else 1.
int HCqls(const PrintWindowState& s);
// The date from which the printed timetable is used (DTPickerQyrq); an invalid date when none is set.
QDate HKbqyrq(const PrintWindowState& s);
// The course code of the current item of the course list; 0 without one.
int HKch(const PrintWindowState& s);

} // namespace output
