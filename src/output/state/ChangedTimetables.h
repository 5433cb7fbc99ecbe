#pragma once
// The classes, teachers and rooms whose temporary timetable (layer 2) differs from the long-term one
// (layer 1) in some cell of the week, as packed codes: what the print window's "临时调代课" boxes select.
#include <QString>

namespace output {

// 4-digit grade and class codes of the classes with temporary changes, in grade and class order.
QString classesWithTemporaryChanges();
// 3-digit codes of the teachers (1..gTeacherCount) and rooms (1..gRoomCount) with temporary changes.
QString teachersWithTemporaryChanges();
QString roomsWithTemporaryChanges();

} // namespace output
