#pragma once
// Checks 19 to 22: lessons on periods at which their teacher is blocked (the whole school, the whole
// week), courses standing in periods they should avoid, and the two same-day course-pair rules, on the
// long-term layer of the selected classes.
#include "check/CheckRunner.h"

namespace check {

// The 4-digit code (grade and class number, 2 digits each) and the stored name of a class.
Finding classFinding(const Module1::ModelValues& m, int grade, int cls, const QString& result);
// The course code of a class cell: the number in its first three characters (0 for a free cell).
int cellCourse(const QString& cell);

// Check 19 showing a report of blockedLessonsReport: the text, or nothing found when it is empty.
CheckRun blockedLessonsCheck(const QString& report);

// Runs check item 18..21 for the classes of classCodes (4-digit codes, in their order); check 19 walks the
// week's days and periods.
CheckRun runRequirementCheck(
    int item, const QString& classCodes, const Module1::ModelValues& model, const CheckWeek& week);

} // namespace check
