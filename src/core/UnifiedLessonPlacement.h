#pragma once
// Unified lessons in the timetables: placing them into the class, teacher and room timetables before
// scheduling, and counting the periods they take from a class's week.
#include <QString>

namespace Module1 {

// Writes every unified lesson into the class timetables it concerns and marks its teachers and rooms, on
// both layers. Running it again changes nothing. A cell that holds another unified lesson asks whether to
// replace it; "否" ends the program.
void PlaceUnifiedLessons();
// Places unified lesson n into one class cell and marks the given teachers (packed 3-digit codes, "" for
// none) and the lesson's rooms. The cell's kind comes from the lesson; kind is not used.
void PlaceUnifiedLessonInClass(
    int n, int grade, int cls, int day, int period, int course, const QString& teachers, int kind);

// Unified-lesson periods per week of the class.
// True when unified lesson n is taken by the class (the whole school, or the class in its list).
bool UnifiedLessonConcernsClass(int n, int grade, int cls);
int UnifiedPeriodsOfClass(int grade, int cls);
// Those of them that lie outside the regular-lesson range.
int UnifiedExtraPeriodsOfClass(int grade, int cls);

} // namespace Module1
