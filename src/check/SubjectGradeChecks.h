#pragma once
// Checks 9 to 14: teachers who teach several subjects or in several grades, teachers whose classes of one
// course and grade are not kept at an even pace, and the shape of the teachers' half-days on the
// long-term layer (a single free period between lessons, a number of busy periods, a run of n).
#include "check/CheckRunner.h"

namespace check {

// The grade label of check 10: "全校" for code 18, "多级" for 19, "多班" for 20, else the grade's name.
QString gradeLabel(const Module1::ModelValues& model, int grade);

// Runs check item 8..13 for the teachers of teacherCodes, in their order.
CheckRun runSubjectGradeCheck(int item, const QString& teacherCodes, int busyThreshold,
    const Module1::ModelValues& model, const CheckParameters& p);

} // namespace check
