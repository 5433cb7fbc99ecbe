#pragma once
// The grades of a school stage: the windows that choose classes by stage (class data, conditions, print
// and export, checking) take the stage's first and last grade from here.
#include <QString>
#include <utility>

namespace Module1 {

// The grades of stage 2 (the first stage option: junior school, or primary school in the nine- and
// twelve-year schools, types 8 and 9) or stage 3 (senior school, or the middle school of types 8 and 9)
// for the school type, from the stage lengths in gSchoolSystemYears; {0, -1} for any other stage.
std::pair<int, int> StageGradeRange(int schoolType, int stage);

} // namespace Module1
