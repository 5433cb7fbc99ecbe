#pragma once
// The class-finished step of the scheduling window: marks a class whose lessons are placed, saves the
// timetable, and once every class is done runs the whole-school checks and makes the dated backup.
#include "core/TimetableFile.h"
#include "schedule/SchedulingSession.h"
#include "schedule/TimetableView.h"

namespace schedule {

// The consistency checks of the whole timetable, run when the last class is finished. The window
// installs them; until then nothing is checked. They return how many things they found wrong (items
// listed, timetables that disagree); the backup that follows is named by it.
using ConsistencyChecks = int (*)(SchedulingSession& session, TimetableView& view);
void setConsistencyChecks(ConsistencyChecks checks);
ConsistencyChecks consistencyChecks();

struct ClassFinishedResult {
    bool complete = false; // every cell of the class's week is taken
    bool saved = false; // the timetable file was written
    bool allClassesDone = false;
    bool continueQuick = false; // continuous scheduling goes on with the next class
};

// What follows once every class is scheduled: the consistency checks in their order, then the dated backup
// of the timetable file labelled "排完课表后自动" (a failed backup says why). justSaved: the timetable was
// saved just before, and nothing was written to its file since.
void checkFinishedSchool(SchedulingSession& session, TimetableView& view, bool justSaved = false);

// Closes class Nj/Bj off (the window's Pkwc).
ClassFinishedResult Pkwc(SchedulingSession& session, TimetableView& view, int Nj, int Bj);

// Saves the timetable file over the whole week (the window's save command): the calendar is widened to
// the whole-week values the session keeps while the file is written, then put back. Unforced, the file is
// written by a writer thread while the run goes on, replaced whole without waiting for the disk, and the
// save is remembered to be finished and forced later (forceUnforcedSave).
bool saveTimetableWholeWeek(
    SchedulingSession& session, Module1::TimetableSaveForce force = Module1::TimetableSaveForce::Forced);
// Waits for the unforced saves of the timetable file and has the writer put the last one on the disk
// without waiting for that. When one of them failed, the message says so and the timetable counts as not
// saved.
void forceUnforcedSave(SchedulingSession& session);
// The seconds spent in the two calls above since the program started: the developer's measurements tell
// the time of the saves apart from the time of the scheduling.
double timetableSaveSeconds();

} // namespace schedule
