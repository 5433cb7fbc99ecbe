#pragma once
// The forced change of one lesson ("强行改课"): the lesson of the user's choice goes into one period of a
// class on the layer of the window's layer box, whatever the rules say, after one question on a collision.
#include "schedule/TimetableStore.h"

namespace schedule {

// Puts course Kch with teacher Jsh and room Jshih (0 for none; course 0 is "空课") into class Nj/Bj at
// weekday Xq, period Jc, on the long-term layer or, when the layer box shows "临时", on the temporary layer
// (gTimetableLayer becomes that layer). A temporary change first asks for its dates, and is appended to
// the temporary-change records afterwards, with an offer to print its notices. When the new teacher's or
// room's cell is taken, the old lesson is locked or a unified lesson, or a same-period limit of the course
// is reached, the first of these asks whether to go on. The old lesson leaves the teacher and room
// timetables and the new one enters them through the store; the change is remembered in mCurrentChange.
// Returns false, having changed nothing, when the user cancels the dates or answers No, and when the record
// of a temporary change cannot be stored (the temporary layer is then rebuilt from the stored records).
bool Xg(TimetableStore& store, int Nj, int Bj, int Xq, int Jc, int Kch, int Jsh, int Jshih);

} // namespace schedule
