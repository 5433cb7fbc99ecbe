/*
 * Finds the first and last grade of a stage by adding up the year counts, with grades numbered
 * from 1. Counts of 6, 3 and 3 give 10 to 12 for stage 3 by default.
 */
#include "core/SchoolStages.h"

#include "core/Model.h"

namespace Module1 {

std::pair<int, int> StageGradeRange(int schoolType, int stage)
{
    const int p = gSchoolSystemYears[0];
    const int j = gSchoolSystemYears[1];
    const int s = gSchoolSystemYears[2];
    if (stage == 2)
        return schoolType == 8 || schoolType == 9 ? std::pair { 1, p } : std::pair { p + 1, p + j };
    if (stage == 3) {
        switch (schoolType) {
        case 8:
            return { p + 1, p + j };
        case 9:
            return { p + 1, p + j + s };
        case 5:
        case 6:
            return { p + j + 1, p + j + s + 1 };
        default:
            return { p + j + 1, p + j + s };
        }
    }
    // The end lies before the start, so counting from first to last covers no grade.
    return { 0, -1 };
}

} // namespace Module1
