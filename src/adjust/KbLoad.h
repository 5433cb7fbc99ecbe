#pragma once
// The scheduling window's load without its widgets: the whole-week values, the tables, the rule codes, the
// teacher and room timetables entered from the class timetable, the unified lessons, the class indexes and
// the count of scheduled classes. The window and the headless scheduling harness share these steps, so
// that both enter a school the same way.
#include "schedule/SchedulingSession.h"
#include "schedule/TimetableStore.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <map>

namespace adjust {

// The scheduling window's session for the whole run: the window is destroyed when it unloads, its
// form-level values are not (they survive unload and show).
schedule::SchedulingSession& kbSession();

// Keeps the whole week's last weekday, days and periods while the session has none yet (the regular-range
// switch narrows the shared values later).
void TakeWholeWeek(schedule::SchedulingSession& s);
// Resizes the model's tables to the open file (contents kept) and dimensions the session's tables anew.
void DimensionLoadTables(schedule::SchedulingSession& s);
// A day without morning periods counts its afternoon (or, without one, its evening) periods as the morning.
void CountFirstPartAsMorning();
// The layer, the rule codes of the courses, the changed lists and the mode word of a load.
void PrepareLoadState();

// Enters every class's lessons into the teacher and room timetables, the scoped do-not-schedule entries,
// the unified lessons and the class indexes (the load's steps 25, 27, 28 and 30), gives the lessons forced
// over another lesson their conflict records (schedule::RecordForcedLessons), and adds the hints of
// the check texts and hints 1 to 4 to gLoadWarnings. `afterEntering` runs once the lessons are entered,
// before the scoped entries. Returns the lines of the reports of lessons on a teacher's unified lesson or
// blocked period.
QStringList EnterTimetables(schedule::TimetableStore& store, const std::function<void()>& afterEntering = {});
// Marks every class whose data are finished and whose long-term week is full as scheduled and counts
// them (the flags of other classes stay as the file gave them but are not counted). A full week that
// still holds a forced lesson (one placed on a busy teacher, or a conflict the run left) is not finished:
// its flag is cleared, so the next save does not mark it scheduled. True when every class of the school
// is scheduled.
bool CountScheduledClasses(const schedule::SchedulingSession& session);
// ---- Teacher periods blocked with "不排", kept across the window's own reloads
// ------------------------------ The one-character cells (blocks and free periods) of the long-term teacher
// timetables: teacher, weekday, period → the cell.
using TeacherBlockCells = std::map<std::array<int, 3>, QString>;
TeacherBlockCells TeacherBlockSnapshot();
// Adds to the session's edits every block cell that differs from `before` (written or taken away since).
void NoteBlockedPeriodEdits(schedule::SchedulingSession& s, const TeacherBlockCells& before);
// Writes the session's edits into the teacher timetables entered anew (both layers), where no lesson
// stands and no block that the lessons give (3 and 4); each block that cannot be written so is named in
// gLoadWarnings.
void PutBackBlockedPeriods(const schedule::SchedulingSession& s);

// Every course ordinary (1), then the watched courses of the settings 2.
void SetCourseWatchMarks();

// The whole load without a window, in the window's order (main courses, timetables, scheduled classes,
// research blocks, hint 5, head teachers' lessons, watched courses): what the headless scheduling and the
// window share. The model holds the read school (names, conditions, class data and timetable).
QStringList LoadWithoutWindow(schedule::TimetableStore& store);

// ---- The class-number exchange asked for in the conditions window -----------------------------------------
enum class ExchangeOutcome {
    NotAsked, // no exchange pending, or no timetable file: nothing done
    Done, // exchanged and saved: the program ends after its message
    Cancelled, // the backup failed and the user would not go on: nothing exchanged
    SaveFailed, // exchanged in memory, the save failed (reported); the change stays unsaved
};
// Exchanges the two classes' cells on both layers and their scheduled flags, with a backup first, and
// saves through the save step.
ExchangeOutcome ExchangeClassNumbers(schedule::SchedulingSession& s);

// ---- Grid sizing
// -------------------------------------------------------------------------------------------
struct GridSizing {
    int width = 0; // W: a teacher or room grid, twips
    int height = 0; // H
    int rows = 0; // r + 1 and c + 1 are the grid's rows and columns, the headers included
    int cols = 0;
    int gridRows = 0; // mGridRows
    int gridsPerRow = 0; // mGridsPerRow
    int gridCount = 0; // mGridCount, at most 51
};
// The sizes of the teacher and room grids and how many fit into a window of that size (twips), from the
// teacher font, its index, the class-code digits, the width factor and the orientation of the model.
GridSizing SizeGrids(double windowWidth, double windowHeight);

// The window's size and place on a screen of that size (twips).
struct WindowPlace {
    int left = 0, top = 0, width = 0, height = 0;
};
WindowPlace PlaceWindow(int screenWidth, int screenHeight, int currentHeight);

// The whole number nearest to x, an exact half going to the even neighbour.
int RoundHalfEven(double x);

} // namespace adjust
