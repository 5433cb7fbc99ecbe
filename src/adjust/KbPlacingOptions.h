#pragma once
// The placing options of a class in the guided placing by teacher ("人师") and by room ("人室"): for one
// period of the teacher's or room's week, whether a lesson of the chosen course for the chosen class may go
// there (white), may go there but better not (orange) or may not (red), with the reason the grid click
// shows. Reads the long-term layer of the class, teacher and room timetables and the same-period counts.
#include "schedule/SchedulingSession.h"

#include <QString>
#include <vector>

namespace adjust {

namespace placing {
constexpr int Red = 0x0000FF;
constexpr int Orange = 0x80C0FF;
constexpr int White = 0xFFFFFF;
} // namespace placing

struct PlacingOption {
    int colour = placing::White;
    // A code digit ("0" or "1") and the explanation; "" for a white period.
    QString reason;
};

struct PlacingSubject {
    int grade = 0;
    int cls = 0;
    int course = 0;
    int joint = 0; // the course's joint-teaching teacher in the class, 0 none
    // "人师": the teacher being placed and the course's room for that teacher (0 none).
    int teacher = 0;
    int room = 0;
    // "人室": the room being placed is `room`; the class's teachers of the course listed in the teacher box
    // (0 for "000无").
    std::vector<int> listedTeachers;
};

// "人师": the checks in their order; the first that applies decides.
PlacingOption TeacherPlacingOption(
    const schedule::SchedulingSession& s, const PlacingSubject& x, int day, int period);
// "人室" for one listed teacher.
PlacingOption RoomPlacingOptionFor(
    const schedule::SchedulingSession& s, const PlacingSubject& x, int teacher, int day, int period);
// "人室" over every listed teacher: the most severe outcome wins (red over orange over white), with the
// reason of the first listed teacher that gave it. No listed teacher: nothing is decided (nullopt-like:
// the returned colour is 0).
PlacingOption RoomPlacingOption(
    const schedule::SchedulingSession& s, const PlacingSubject& x, int day, int period);

// The hint after the options are drawn, by the lessons still to place of the class ("人师" or "人室").
QString PlacingOptionsHint(bool byTeacher, int lessonsLeft);

} // namespace adjust
