#pragma once
// The sets of codes the teacher reports of the print-and-export window work on: the chosen courses, and
// the teachers who teach a chosen course in a chosen class.
#include "output/state/PrintViewState.h"
#include "output/state/PrintWindowState.h"

#include <QString>
#include <vector>

namespace Module1 {
struct ModelValues;
} // namespace Module1

namespace output {

// mSelectedCourseCodes: the 3-digit codes of the selected items of the course list (every item with
// "全部"), in list order; 空课 (000) is never taken.
void Csbxkcjh(const PrintWindowState& s, PrintViewState& v);
// mSelectedClassCodes (HBxbjjh), mSelectedCourseCodes, then mClassCourseTeacherCodes: the teachers of each
// chosen course in each chosen class from the class data, each once at its first place; and
// mSelectedTeacherCount: every teacher of the school for "全校" with "全部" courses, else the set's size.
void Csbjxkjsjh(const Module1::ModelValues& m, const PrintWindowState& s, PrintViewState& v);
void Csbjxkjsjh(const PrintWindowState& s, PrintViewState& v); // of Module1::gModel

} // namespace output
