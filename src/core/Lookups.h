#pragma once
// Derived data shared by many windows: the automatic teacher abbreviations, a class found by its name,
// the grade a class moves to in the next school year, a new course's default kind, pinyin initials.
#include <QString>

namespace Module1 {

struct ModelValues;

// Fills the one- and two-character abbreviations (fields 1 and 2 of gTeacherNames) of teachers
// 1..gTeacherCount. surnameMode: "姓为1字简称名为2字简称"; otherwise distinct abbreviations are made
// ("自动产生不同的1字简称和2字简称").
void MakeTeacherAbbreviations(bool surnameMode);

// Finds the class whose name matches (blanks trimmed; one leading "小" on either side ignored). Without a
// match, grade is gLastGrade + 1 and cls one past the class count of the last grade that has classes.
void FindClassByName(const ModelValues& m, const QString& name, int& grade, int& cls);
void FindClassByName(const QString& name, int& grade, int& cls); // of Module1::gModel

// The grade a class of grade g has in the next school year; the top grade of a stage wraps to the first
// grade of that stage. The result always lies in gFirstGrade..gLastGrade. Also records gUpgradeWrapGrade
// for the school types whose rule has a single wrap target.
int NextSchoolYearGrade(int g);

// Sets gCourseKind and gCoursePeriodMask of course c from its name.
void SetDefaultCourseKind(int c);

// Capital pinyin initial "A".."Z" of a first-level GB2312 character, "" for anything else.
QString PinyinInitial(const QString& ch);

} // namespace Module1
