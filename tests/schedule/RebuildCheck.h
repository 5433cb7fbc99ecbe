#pragma once
// Whether the teacher and room timetables, kept step by step while lessons come and go, are those that
// entering every class of the class timetable anew gives.
#include "schedule/TimetableStore.h"

#include <QString>

namespace testkit {

// Enters every class of layer `fromLayer` of the class timetable anew into teacher and room timetables
// emptied but for their unified lessons (placed apart from the classes, as the load places them) and into
// emptied same-period counts, compares layers firstLayer..lastLayer of what was kept with what that
// gives, puts back what was kept and returns the first difference ("" when there is none). Where entering
// anew could give either of two texts (two lessons of one teacher or one room at the same time, or a cell
// that a teacher rule and a pair rule both block), either is right. The same-period counts, which follow
// the long-term layer only, are compared when fromLayer is 1.
QString DifferenceFromRebuild(
    schedule::TimetableStore& store, int fromLayer = 1, int firstLayer = 1, int lastLayer = 2);

} // namespace testkit
