#pragma once
// Check 25's double bookings: a teacher or a room given lessons of two or more classes at one period of
// the long-term timetable, found from the class timetables themselves. The teacher and room timetables
// hold one lesson per cell, so comparing a class with them names only the class whose lesson the cell
// lost; here every class of the booking is named with the teacher or room and the period.
#include "check/CheckRunner.h"

#include <QSet>
#include <QString>
#include <vector>

namespace check {

struct DoubleBooking {
    int day = 0;
    int period = 0;
    bool room = false; // a room's booking, else a teacher's
    int code = 0; // the teacher or the room
    struct Lesson {
        int grade = 0;
        int cls = 0;
        int course = 0;
    };
    std::vector<Lesson> lessons; // two or more, in grade and class order
};

// The double bookings over the days gFirstWeekday..lastWeekday and periods 1..periods, day by day, period
// by period, teachers before rooms, by code. A lesson counts for its own teacher and for the
// joint-teaching teacher of its class and course; unified lessons are left out.
std::vector<DoubleBooking> findDoubleBookings(int lastWeekday, int periods);

// One finding per class of each booking, so that each class can be opened from the list: the class's
// code and name, then the day and period, the teacher (or room) and every class of the booking with its
// course: "星期一第 1节：009方建萍同时在初一１班（数学）、初一３班（数学）上课", a room
// "…：003实验室同时排了初一１班（物理）、初一３班（化学）的课".
std::vector<Finding> doubleBookingFindings(const std::vector<DoubleBooking>& bookings);

// The lines the class, teacher and room timetable comparison gives for the classes of the bookings
// ("…第 1节和  9方建萍课表不同"): they say no more than the bookings' own findings.
QSet<QString> mismatchLinesExplainedBy(const std::vector<DoubleBooking>& bookings);

} // namespace check
