#pragma once
// The automatic arrangement of one exam sequence: the checks before a run, a row for every room of the
// sequence with its invigilators, the report of the places filled against the conditions or left empty,
// and after the last sequence the empty places filled where a suitable teacher is left.
#include "exams/InvigilationState.h"
#include "platform/Random.h"

namespace exams {

struct ArrangeOutcome {
    bool ran = false; // the checks passed and the rows were filled
    bool stoppedAfterStart = false; // a check after the run was under way stopped it (CmdQd stays off)
    int rowsFilled = 0;
    bool completed = false; // the last sequence: the table was completed and recounted
};

// The number of rows one run fills: the rooms, one less for odd and even rooms with an odd room count.
int rowsPerRun(const InvigilationState& state);

// CmdZdbp: arranges the current exam sequence.
ArrangeOutcome arrangeSequence(InvigilationState& state, platform::RandomGenerator& generator);

// The text listing the places placed against the conditions and those left empty ("" when none).
QString unmetPlacesText(const InvigilationState& state);

} // namespace exams
