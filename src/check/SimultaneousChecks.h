#pragma once
// Checks 15 to 18: the periods of the week at which all chosen teachers (or rooms) have lessons, or all
// are free, painted onto the period picker, with the chosen members listed.
#include "check/CheckRunner.h"

namespace check {

// Runs check item 14..17 for the members of the packed 3-digit codes (teachers for 14 and 15, rooms for
// 16 and 17) on layer gTimetableLayer over the days gFirstWeekday..gLastWeekday.
CheckRun runSimultaneousCheck(int item, const QString& memberCodes, const Module1::ModelValues& model);

} // namespace check
