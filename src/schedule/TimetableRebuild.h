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

// The texts the class timetable of the layer allows in a teacher's cell (room 0) or a room's cell
// (teacher 0) at that time: one per lesson of the teacher (or joint teacher) or in the room.
QStringList LessonTextsAt(int layer, int day, int period, int teacher, int room);

// The first time at which the long-term class timetable gives a teacher (as the lesson's teacher or its
// joint-teaching teacher) or a room more than one lesson, or a lesson beside a unified lesson the teacher
// gives, without a conflict record for every lesson but one; "" when there is none.
QString UnlistedDoubleBooking(const SchedulingSession& session);

} // namespace schedule
