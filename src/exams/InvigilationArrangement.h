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

// What a run of the current sequence will leave without a room, known before any row is filled (candidates
// from one class): the classes the rooms of the run do not reach, and the classes whose candidates the
// seats of their rooms do not hold.
struct RoomForecast {
    int rooms = 0; // rows the run can fill
    int roomsNeeded = 0; // rooms the classes need by the rooms-per-class setting
    int roomsPerClass = 0; // the rooms of every class when all classes have the same, else 0
    QStringList unseated; // classes without a room, in list order
    QStringList crowded; // "<class><n>人只有<r>个考场" for the classes whose rooms seat fewer than n
    bool isShort() const { return !unseated.isEmpty() || !crowded.isEmpty(); }
};
RoomForecast forecastRooms(const InvigilationState& state);
// The question before a run that cannot seat every class: which classes and why, and whether to arrange
// the rooms there are ("" when every class is seated).
QString roomForecastQuestion(const InvigilationState& state, const RoomForecast& forecast);

// CmdZdbp: arranges the current exam sequence.
ArrangeOutcome arrangeSequence(InvigilationState& state, platform::RandomGenerator& generator);

// The text listing the places placed against the conditions and those left empty ("" when none).
QString unmetPlacesText(const InvigilationState& state);

} // namespace exams
