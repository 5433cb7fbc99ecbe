#pragma once
// What the floating timetable window shows for one item of its list, without widgets: which week a chosen
// item opens, the caption of a teacher's or room's week with its teaching summary and lesson counts, the
// caption of a teacher whose periods are being blocked, and the notes on the unified lessons of a teacher
// or room.
#include "check/FloatingCells.h"

#include <QString>
#include <QStringList>

namespace check {

// ---- The item list ----------------------------------------------------------------------------------------

// What a chosen item of the list opens.
enum class ListChoiceShows {
    Nothing, // master tables, and modes that draw nothing
    ClassWeek, // FrmJdkb::Xsbjkb
    TeacherOrRoomWeek, // FrmJdkb::Xsjsjshikb
};
// The decision of a click on the item list: the view's mode word, grid index and check item, the saved
// mode word and the row chosen in the checking window's check list (-1 when that window is not open).
ListChoiceShows listChoiceShows(const FloatingView& view, const QString& savedMode, int checkListRow);

// ---- The caption of a teacher's or room's week ------------------------------------------------------------

// The teaching summary of the caption: in teacher views the teacher's courses in full course names, or in
// short names when that is longer than (cellWidth + 0.5) × columns − 2 characters; empty in room views.
// `joint` appends "(合教)" to either form. Every full-width and ASCII blank is removed.
QString captionSummary(bool teachers, int code, int cellWidth, int columns, bool joint);

// The lesson counts of the caption from the long-term layer: the total is the teacher's (room's) lesson
// count plus one for each unified class meeting ("校会", "晨会", "班会", "校班会") in the week; scheduled
// counts the cells holding a lesson.
struct CaptionCounts {
    int total = 0;
    int scheduled = 0;
};
CaptionCounts captionCounts(bool teachers, int code);

// "012张三 数初一 共8节,已排7节": code, name, a blank, the summary and the counts.
QString weekCaption(bool teachers, int code, const QString& summary, const CaptionCounts& counts);

// The caption while a teacher's periods are blocked: code, name, a blank and the teaching summary without
// its full-width blanks; "" for no teacher.
QString blockingCaption(int teacher);

// ---- Unified-lesson notes ---------------------------------------------------------------------------------

// One line per unified lesson that the teacher (room) has in the long-term week, in the order first met
// (weekday by weekday, period by period): its days and periods, "　" and who takes it; in teacher views
// each room of the lesson follows after "　". Lessons of the whole school's classes ("0000") and those the
// head teachers take ("班主任") have none. Rooms have notes only in a school with rooms. Code 0 has none.
QStringList unifiedLessonNotes(bool teachers, int code);

} // namespace check
