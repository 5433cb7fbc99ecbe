#pragma once
// The room usage table ("教室上课情况表"): for every chosen room the courses taught in it, the classes
// (and unified lessons) that have each course there with their weekly periods, and the room's weekly
// total. It is built from the class data and the unified lessons, not from the timetable; as a text
// table drawn with box-drawing characters, or on a worksheet.
#include "output/state/PrintViewState.h"
#include "output/state/PrintWindow.h"
#include "output/state/PrintWindowState.h"
#include "output/state/TableSource.h"

#include <QString>

namespace Module1 {
struct ModelValues;
} // namespace Module1

namespace output {

// What one room of the room list has. Course-class items are 9 digits: course (3), grade (2) and class
// (2), or "9" and the unified lesson's number (3), then the weekly periods (2).
struct RoomUsage {
    int room = 0; // the room's code; 0 when the position is not part of the report
    bool skipped = false; // the position is not part of the report: the lists are empty
    QString items; // one item per class-data entry and per class of a unified lesson, ascending
    QString distinctItems; // the same without repeats
    QString courses; // 3-digit course codes, each once, ascending
};

// The room at list position q (from 1) and what is taught in it. With "全部" the position is room code q;
// otherwise list entry q − 1 of the room list, part of the report when selected (each selected room met
// adds 1 to mSelectedRoomsSeen), its code the number its entry begins with. Class-data entries with no
// weekly periods are left out; a unified lesson counts once for the whole school, else once per class
// or grade it names.
RoomUsage Jshisksj(const Module1::ModelValues& model, const PrintWindowState& s, PrintViewState& v, int q);

// Fills mRoomCourseTable with the room's course rows (course code, its class codes and each entry's
// weekly periods), growing the table when a room has more courses or entries than it holds, and
// returns the room's weekly total: every class-data entry counts, a unified lesson counts once however
// many classes it names.
int roomCourseRows(PrintViewState& v, const RoomUsage& room);

// The text of class entry i of course row h as the table shows it: "小" removed in a primary school.
QString roomEntryText(
    const TableSource& src, const PrintWindowState& s, const PrintViewState& v, int h, int i);

// Builds the whole report, the text table or (gOutputToExcel 1) the worksheet. No room chosen, a table
// wider than the paper or a full class name that does not fit the class-list column each give a message
// and show nothing (mViewCancelled 1).
void Ckjshisk(const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w);

} // namespace output
