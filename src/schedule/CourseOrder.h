#pragma once
// The course order of automatic scheduling: the course box's items of one class, ordered by how hard each
// course is to place, with the lessons still to place and the remembered cells that the scheduler tries
// first.
#include "schedule/SchedulingSession.h"
#include "schedule/TimetableView.h"

#include <QString>
#include <vector>

namespace schedule {

// One course row of a class as the course box lists it.
struct CourseItem {
    int row = 0; // the class-data row
    int course = 0;
    int teacher = 0;
    int room = 0;
    int lessons = 0; // weekly lessons, or still to place (make-up lessons included)
    int makeUp = 0; // weekly make-up lessons, or still to place
    int key = 0; // the order key 0..900 of Xskc (900 - the rounded score; lower sorts first)
    // The item's text: code (3), name filled with "　" to 9, lessons (2) and, with make-up lessons
    // scheduled apart, "(" make-up (2) ")".
    QString text() const;
};

struct CourseOrder {
    std::vector<CourseItem> items; // in scheduling order
    bool overPlaced = false; // a course has more lessons in the timetable than its row asks for
};

// The difficulty score of each row and the remembered cells (written into session.mCriticalCells; an
// entry no cell writes keeps its text). With subtractPlaced the lessons already in the class's timetable
// are taken off the counts. Reads the long-term layer over the whole week kept in the session.
CourseOrder Xskc(SchedulingSession& session, int Nj, int Bj, bool subtractPlaced);
// The rows in course-code order with their weekly counts.
std::vector<CourseItem> Cbxskc(int Nj, int Bj);
// Shows the items in the window's course box.
void showCourseBox(BoxesView& boxes, const std::vector<CourseItem>& items);

} // namespace schedule
