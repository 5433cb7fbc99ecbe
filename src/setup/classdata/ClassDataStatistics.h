#pragma once
// The summaries beside a class's course rows: the period statistics that decide whether its data are
// complete and the tips on overloaded teachers and rooms (the course capacity warnings are in
// core/CapacityWarnings).
#include "setup/classdata/ClassDataRows.h"

#include <QString>
#include <array>

namespace setup {

// Three figures each: [0] all periods, [1] regular periods (not shown), [2] make-up periods.
using PeriodTriple = std::array<int, 3>;

// The cells of the week: [0] every cell, [1] the regular range, [2] the rest.
PeriodTriple WeekPeriods();

struct PeriodStatistics {
    PeriodTriple week {}; // 每周总节数
    PeriodTriple unified {}; // 已有统一课
    PeriodTriple toSet {}; // 需安排节数
    PeriodTriple set {}; // 已安排节数
    PeriodTriple unassigned {}; // 未安排节数
    // Complete when nothing is left unassigned (make-up periods too while they are scheduled apart).
    bool complete() const;
};

// The statistics of the class from its course rows; index 2 only while make-up lessons are scheduled apart.
PeriodStatistics ComputePeriodStatistics(
    int grade, int cls, const CourseRows& rows, const PeriodTriple& week);

// The texts of the overload tips: every overloaded teacher (tip 8), and the last overloaded room (tip 29);
// "" when there is none.
QString TeacherLoadTip();
QString RoomLoadTip();

} // namespace setup
