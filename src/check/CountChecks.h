#pragma once
// Check 23: make-up lessons of the finished classes against the make-up periods of their class data.
#include "check/CheckRunner.h"

namespace check {

// Runs check item 22 for the classes of classCodes (4-digit codes, in their order).
CheckRun runMakeUpCountCheck(const QString& classCodes, const Module1::ModelValues& model);

} // namespace check
