#pragma once
// Filling the invigilation table row by row: the room data of a row with the room's exam numbers, the
// inputs moved on to the next room, and the teacher table put back into code order.
#include "exams/InvigilationState.h"
#include "platform/Random.h"

namespace exams {

// The leading whole number of an exam-number text (blanks skipped; 0 when there is none). Exam numbers
// have up to 12 digits.
long long examNumberValue(const QString& text);

// FrmJkb::Xsq11: writes columns 0 to 10 of row mCurrentRow and, in the first exam sequence, stores the
// room's exam numbers (in order, odd and even, or drawn without replacement from the pool with the run's
// generator). A row draws once: a second run for the same row shows the numbers it drew. False, with a
// message and nothing drawn, when the pool holds fewer numbers than the room needs.
bool Xsq11(InvigilationState& state, platform::RandomGenerator& generator);

// FrmJkb::Qxyg: the next room's first and last exam number, the next class (after mRoomsPerClass rooms),
// the next room and the next teacher row, each where its box asks for it.
void Qxyg(InvigilationState& state);

// FrmJkb::Jsdmsxpl: after the teacher table was sorted for viewing, shows it in code order again with the
// name cells in the window's own colour and row 1 current. Nothing happens while neither sort is on.
void Jsdmsxpl(InvigilationState& state);

} // namespace exams
