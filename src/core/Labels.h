#pragma once
// The words that name days, periods, classes, unified lessons and a teacher's courses in timetables,
// messages and reports, and the helpers that keep packed code lists (fixed-width codes, no separators).
#include <QString>
#include <QStringList>

namespace Module1 {

struct ModelValues;

// ---- School -----------------------------------------------------------------------------------------------

// The names of the school types 1 to 13, in the order of the school-type list (position = type − 1).
QStringList SchoolTypeNames();
// The name of a school type: type 0 is named as type 1; type 10 is "十六年制学校" with a four-year
// university stage (universityYears), else "十七年制学校"; a type outside 0 to 13 has no name ("").
QString SchoolTypeName(int type, int universityYears);

// ---- Days and periods -------------------------------------------------------------------------------------

// Refills columns 1 and 2 of gDayLabels for days 0..14 from the day marks of column 0: "周三"/"星期三" in a
// one-week cycle; with more than 7 days in gDaysPerWeek "单三"/"单周三" for days 1..7 and "双三"/"双周三"
// for days 8..14. Call it whenever the days of the cycle are set or change.
void BuildWeekdayNames();
// The long day name, "第", the period in plain digits and "节": (3, 12) "星期三第12节".
QString DayPeriodText(const ModelValues& m, int day, int period);
QString DayPeriodText(int day, int period); // of Module1::gModel
// Readable text of packed 4-digit day-and-period codes (day 2 digits, period 2 digits): "0101" "0102"
// "0303" give "周一第１、２周三第３节"; "" for an empty list.
QString DayPeriodListText(const ModelValues& m, const QString& dayPeriodCodes);
QString DayPeriodListText(const QString& dayPeriodCodes); // of Module1::gModel
// Label of a period: "第３节", "第１２节". With early self-study (gEarlyStudyFirstPeriod) period 1 is
// "早自习" and the others count from 1 again: period 2 is "第１节".
QString PeriodLabel(const ModelValues& m, int period);
QString PeriodLabel(int period); // of Module1::gModel
// Heading of a period row or column of a grid: "　３" ("3" for worksheets), two characters wide; with
// early self-study three ("早自习", "　３　", "１２　"), counted as in PeriodLabel. The form with a model
// takes the output method (`worksheet`) with it; the other reads the program's (gOutputToExcel).
QString PeriodHeading(const ModelValues& m, int period, bool worksheet);
QString PeriodHeading(int period); // of Module1::gModel

// ---- Classes and unified lessons
// ----------------------------------------------------------------------------

// Code (grade 2 digits + class 2 digits) of the first class, in grade and class order, whose head
// teacher is this teacher; "" when there is none or the code is 0 or less.
QString HeadTeacherClassCode(const ModelValues& m, int teacher);
QString HeadTeacherClassCode(int teacher); // of Module1::gModel
// Readable text of packed 4-digit class codes with ranges: with grade 7 "初一" and classes 初一1班..初一5班,
// "070107020703" gives "初一1班～3班", "070107030705" gives "初一1班／3班／5班". Worksheet output
// (gOutputToExcel) uses "~", "/" and half-width blanks. Class names are taken from their third character
// on, trimmed. The form with a model takes the output method (`worksheet`) with it.
QString ClassListText(const ModelValues& m, const QString& classCodes, bool worksheet);
QString ClassListText(const QString& classCodes); // of Module1::gModel
// Who a unified lesson's scope (gUnifiedLessonScopes) names: "全校" for "0000", the grade names one after
// the other for a list of grades (codes ending in "00"), else ClassListText of the classes.
QString UnifiedLessonClassListText(const ModelValues& m, int lesson, bool worksheet);
QString UnifiedLessonClassListText(int lesson); // of Module1::gModel
// Who takes a unified lesson: "全校" for kinds 5 and 6, the grade names of its scope for kind 7, else
// UnifiedLessonClassListText ("" for an empty scope).
QString UnifiedLessonScopeText(const ModelValues& m, int lesson, bool worksheet);
QString UnifiedLessonScopeText(int lesson); // of Module1::gModel
// Number of the first unified lesson the class has at that day and period; 0 when none.
int FindUnifiedLessonAt(int grade, int cls, int day, int period);
// What a teacher teaches, from gTeacherCourseGrades: per item the course's short name and the grade's
// name ("全校" for grade part 18, "多级" for 19, "统一" for 20), e.g. "数初一语初二".
QString TeacherCoursesText(int teacher);

// ---- Packed code lists ----------------------------------------------------------------------------------
// A packed list holds fixed-width decimal codes without separators: 3 digits for teachers, courses and
// rooms, 4 for classes (grade + class; "GG00" a grade, "0000" the school) and day-and-period codes. A
// trailing partial item is no item: it is neither sorted nor removed, and stays at the end.

// The whole items of the list.
QStringList PackedItems(const QString& list, int width);
// True when one of the whole items equals the item (items are compared at item boundaries only).
bool PackedListContains(const QString& list, const QString& item, int width);
// Sorts the items ascending by their numeric value, in place; equal values keep their order.
void SortPackedCodes(QString& list, int width);
// Removes every repeated item (compared as text), keeping the first occurrence and the order.
void RemoveDuplicatePackedCodes(QString& list, int width);
// Removes the code of a deleted teacher from a 3-digit list and lowers every larger code by one; a list
// that held only that code becomes "000".
void RemoveCodeFromList(QString& list, int deletedCode);
// The same on gCodeListScratch with gDeletedTeacherCode, the pair the readers share.
void RemoveCodeFromList();

} // namespace Module1
