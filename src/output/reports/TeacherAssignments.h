#pragma once
// What each teacher teaches, for the teacher assignment table of the print-and-export window: from the
// class data (the planned weekly periods, placed or not), the joint-teaching rows and the unified lessons.
//
// A course-class item is 9 digits: course code (3), grade code (2), class number (2), weekly periods (2);
// an item of a unified lesson carries "9" and the lesson's 3-digit number in place of grade and class,
// and the number of its day-and-period codes as periods. Sorted as numbers, a course's unified-lesson
// items follow its class items.
#include "output/state/PrintViewState.h"
#include "output/state/PrintWindowState.h"

#include <QString>

namespace Module1 {
struct ModelValues;
} // namespace Module1

namespace output {

struct TeacherAssignment {
    int teacher = 0; // the teacher's code; 0 when the position is not part of the report
    bool skipped = false; // the position is not part of the report: the lists are empty
    QString items; // every item, one per source record, repeats kept, ascending
    QString distinctItems; // the same without repeats: the distinct classes of each course
    QString courses; // 3-digit course codes, each once, ascending
};

// The positions a report walks, from 1: the entries of the teacher list when teachers are chosen by code
// or name; every teacher code 1 to gTeacherCount when they are chosen by class and course.
int teacherAssignmentPositionCount(const Module1::ModelValues& m, const PrintWindowState& s);

// The teacher at position q and what he teaches. By code or name, the position is entry q − 1 of the
// teacher list, part of the report with "全部" or when selected. By class and course, the position is
// the teacher code q, part of the report when it is in mClassCourseTeacherCodes (Csbjxkjsjh), and his
// own class-data entries count only for courses chosen in the course list (found by their code);
// joint-teaching rows and unified lessons count whatever the courses. Entries with no weekly periods and
// the class meetings "班会", "校会" and "晨会" are left out. A position that is part of the report
// empties the course rows 0 to 20 of mRoomCourseTable.
TeacherAssignment Jsrksj(const Module1::ModelValues& m, const PrintWindowState& s, PrintViewState& v, int q);

} // namespace output
