#pragma once
// Whether the teacher and room timetables kept lesson by lesson still follow the class timetable: compared
// with what entering every class anew gives, and the double bookings the conflict records account for.
#include "schedule/TimetableStore.h"

#include <QString>
#include <QStringList>

namespace schedule {

// The first difference between the teacher and room timetables of both layers and the same-period counts
// as they stand, and as rebuilding them from the class timetable gives them (the checks' rebuild, which
// keeps the requirement blocks and the unified lessons); "" when there is none. Everything is left as it
// stood. The forced lessons of the session's conflict records, which live in their class cells only, are
// left out of the rebuild. Where the class timetable gives a teacher or a room two lessons at one time, the
// cell may hold either; the derived blocks "3" and "4" stand for each other.
QString DifferenceFromRebuild(TimetableStore& store);

// Gives the forced lessons of the long-term class timetable (kind "2" or "3": placed although their
// teacher's or room's cell was taken) the conflict records the scheduler gives them as it forces them,
// once the whole school has been entered anew (at load, where the stored timetable keeps only the class
// cells): each is taken out of the teacher and room timetables, and entered again over what the other
// lessons, the unified lessons and the requirement blocks leave in its teacher's, joint teacher's and
// room's cells; a cell that holds something keeps it and the lesson gets a record of it. So the teacher and
// room timetables show the other class's lesson, as they did while the session that forced the lesson ran,
// and the consistency check, the swaps and the tips know the clash as recorded. A forced lesson that
// already has a record, and one whose cells are free of anything else, is left as it is. Returns the number
// of records added.
int RecordForcedLessons(TimetableStore& store);

// The teacher and room timetables entered anew from the class timetable (checks::
// RebuildTeacherAndRoomTimetables), which writes every lesson into its cells in class order, forced ones
// too; then the forced lessons' conflict records made anew from their marks, as the load makes them.
void RebuildWithForcedLessons(TimetableStore& store);

// The texts the class timetable of the layer allows in a teacher's cell (room 0) or a room's cell
// (teacher 0) at that time: one per lesson of the teacher (or joint teacher) or in the room.
QStringList LessonTextsAt(int layer, int day, int period, int teacher, int room);

// Double bookings counted directly from the long-term class timetables: at each time, for every teacher
// (a lesson's own and its joint-teaching teacher) and every room, the lessons beyond the first, forced
// lessons included (a unified lesson in a teacher's cell counts as one lesson more), set against the
// teacher and room cells and the conflict records: the cell shows one of the lessons (or the unified
// lesson, or the block that the lessons were forced over) and never looks free while a lesson uses it,
// and every lesson it does not show has a record that kept the cell.
struct DoubleBookings {
    int bookings = 0; // lessons beyond the first, over all teachers, rooms and times
    int recorded = 0; // lessons not shown in their cells that the conflict records account for
    QString firstMismatch; // the first time, teacher or room where the two differ; "" when none does
};
DoubleBookings CountDoubleBookings(const SchedulingSession& session);

} // namespace schedule
