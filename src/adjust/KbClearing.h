#pragma once
// Erasing lessons from class timetables, widget-free: the seven erasing procedures of one class, the
// blanking of grid cells that became free, the undo copy of the class timetable, the lock marks and the
// cells that the lock commands visit. The scheduling window's delete, clear and lock commands ask, back up,
// save and reload around these.
#include "adjust/KbCells.h"
#include "core/ModelValues.h"
#include "schedule/SchedulingSession.h"
#include "schedule/TimetableStore.h"
#include "schedule/TimetableView.h"

#include <QString>
#include <vector>

namespace adjust {

// ---- Parts of the week -----------------------------------------------------------------------------------
inline constexpr int kPartWholeWeek = 1; // "全周"
inline constexpr int kPartRegular
    = 2; // "正课": days up to gRegularLastWeekday, periods up to gRegularLastPeriod
inline constexpr int kPartMakeUp = 3; // "补课": the other cells of the week

// True when the cell of that weekday and period belongs to the part (any other part: false).
bool InWeekPart(int day, int period, int part);
// "全周", "正课", "补课"; "" for the whole week while make-up lessons are not kept apart.
QString WeekPartWord(int part);

// ---- Erasing (arguments keep the window's names: grade nj, class bj, weekday xq, period jc) -----------
// Every erasure treats the cell on both layers: a layer's class cell is emptied and its lesson leaves the
// teacher, joint-teaching teacher and room timetables through the store (each layer with its own lesson);
// a unified lesson's teacher and room cells go once no class holds the lesson at that time. Forced-lesson
// records of an emptied cell are dropped. Flags count only when exactly 1.

// Day xq, periods jc1..jc2 of part x: cells whose kind passes the test (ordinary; locked with scsdk;
// unified with scktyk). The scheduled flag is left alone.
void Qmtkbsz(
    schedule::TimetableStore& store, int nj, int bj, int xq, int jc1, int jc2, int x, int scktyk, int scsdk);
// Qmtkbsz for every day gFirstWeekday..xq2.
void Qkbsz(
    schedule::TimetableStore& store, int nj, int bj, int xq2, int jc1, int jc2, int x, int scktyk, int scsdk);
// Every lesson of course kch (any kind) in the week in effect; unschedules the class when one matched.
void Qkbszkc(schedule::TimetableStore& store, int nj, int bj, int kch);
// The lessons of teacher (jsjshi "教师") or room ("教室") jsjshih in the week in effect, by the session's
// two deletion choices; unschedules the class when one matched and, while the class box lists the
// scheduled classes, takes the class out of it.
void Qkbszjs(schedule::TimetableStore& store, int nj, int bj, int jsjshih, const QString& jsjshi);
// Every lesson of teacher jsh in room jshih (any kind); unschedules the class when one matched.
void Qkbszjsjshi(schedule::TimetableStore& store, int nj, int bj, int jsh, int jshih);
// The one cell, whatever it holds; the class is unscheduled in any case.
void Qkbszyjk(schedule::TimetableStore& store, int nj, int bj, int xq, int jc);
// Every cell of the week in effect not locked on the long-term layer, by the session's two choices; the
// class stays scheduled only when every cell is locked.
void Qkbszwsdk(schedule::TimetableStore& store, int nj, int bj);
// The same over the cells of part x only (the lesson-by-lesson deletion of unlocked lessons).
void Qkbszwsdk(schedule::TimetableStore& store, int nj, int bj, int x);

// Marks the class unscheduled (gScheduledClassCount follows); nothing when it is not scheduled.
void UnscheduleClass(int nj, int bj);

// ---- Redrawing -------------------------------------------------------------------------------------------
// Blanks, in grid 0 (the class nj/bj) and in every teacher grid 1..mGridCount-1 (titled by the teacher's
// code), the cells of weekday xq, periods jc1..jc2 whose long-term timetable cell is free: light grey on
// the class grid, white elsewhere. With x = 3 the regular cells are passed over. Cells still holding a
// lesson are left as drawn.
void BlankFreedCells(schedule::TimetableView& view, const schedule::SchedulingSession& session, int nj,
    int bj, int xq, int jc1, int jc2, int x = 0);

// ---- All or nothing ---------------------------------------------------------------------------------------
// The class, teacher and room timetables, the scheduled flags, their count and the same-period counts as
// they stood: a command that fails half-way puts them back, so that no half-done erasure is saved later.
class TimetableSnapshot {
public:
    explicit TimetableSnapshot(const schedule::SchedulingSession& session);
    void restore(schedule::SchedulingSession& session) const;

private:
    decltype(Module1::ModelValues::gClassTimetable) m_classes;
    decltype(Module1::ModelValues::gTeacherTimetable) m_teachers;
    decltype(Module1::ModelValues::gRoomTimetable) m_rooms;
    decltype(Module1::ModelValues::gClassScheduled) m_scheduled;
    int m_scheduledCount = 0;
    decltype(schedule::SchedulingSession::mGradeSamePeriodClasses) m_gradeCounts;
    decltype(schedule::SchedulingSession::mSchoolSamePeriodClasses) m_schoolCounts;
    std::vector<schedule::ConflictRecord> m_records;
};

// ---- Undo copy -------------------------------------------------------------------------------------------
// The long-term class timetable of every class over the whole week and the scheduled flags, into the
// session's undo copies.
void TakeUndoCopy(schedule::SchedulingSession& session);
// Puts the copy back into both layers and the flags; gScheduledClassCount is counted again. The teacher
// and room timetables are left to the caller (the window rebuilds them by loading again).
void PutBackUndoCopy(const schedule::SchedulingSession& session);

// ---- Locks -----------------------------------------------------------------------------------------------
// Locks ("0" -> "1", "2" -> "3") or unlocks ("1" -> "0", "3" -> "2") the long-term cell and the temporary
// cell of the same place when that one has at least 10 characters. True when the long-term mark changed.
bool LockCell(int xq, int jc, int nj, int bj);
bool UnlockCell(int xq, int jc, int nj, int bj);

// The week in effect: gFirstWeekday..gLastWeekday x 1..gPeriodsPerDay.
std::vector<DayPeriod> CellsInEffect();
// The regular cells; the make-up cells (every cell of the whole week outside the regular range); the early
// self-study cells (period 1 of the make-up days when there are some, else of every day). All from the
// whole-week values the session keeps, whatever range the window shows.
std::vector<DayPeriod> RegularLessonCells(const schedule::SchedulingSession& session);
std::vector<DayPeriod> MakeUpLessonCells(const schedule::SchedulingSession& session);
std::vector<DayPeriod> EarlyStudyCells(const schedule::SchedulingSession& session);

// ---- What the whole-school commands read ------------------------------------------------------------------
// The teachers of the room's lessons (unified lessons left out) in the week in effect, each once, in the
// order first met.
std::vector<int> TeachersOfRoom(int room);
// The refusal for the first teacher of `teachers` who is a joint-teaching teacher of some class's course;
// "" when none is.
QString JointTeachingRefusal(const std::vector<int>& teachers);

} // namespace adjust
