#pragma once
// Checks 23 and 26: the make-up lessons and the weekly lessons per course of every class whose week is
// full, against its class data, over the whole week.
#include "check/CheckRunner.h"

namespace check {

// True when every long-term cell of the class in the week's days and periods holds something: the class
// timetable is complete, whether or not the class is marked scheduled (a forced lesson takes the mark).
bool hasFullWeek(const Module1::ModelValues& m, int grade, int cls, const CheckWeek& week);

// Runs check item 22 for the classes of classCodes (4-digit codes, in their order) that have a full week.
CheckRun runMakeUpCountCheck(
    const QString& classCodes, const Module1::ModelValues& model, const CheckWeek& week);

// Runs check item 25 for every class of the school that has a full week: one finding per course entry
// whose lessons in the week (unified lessons left out) differ from its weekly periods, the same entry
// and count once: class code, class name, course name, "需排" n "节，实排" m "节".
CheckRun runWeeklyCountCheck(const Module1::ModelValues& model, const CheckWeek& week);

} // namespace check
