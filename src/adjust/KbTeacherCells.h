#pragma once
// The cells of the scheduling window's teacher and room grids without widgets: the short class code of a
// lesson, the symbol of a block, the text colour each course takes in a grid, the backgrounds that mark a
// temporary change or the class shown, and the teaching summary of a grid title.
#include <QString>
#include <array>

namespace adjust {

namespace colour {
constexpr int LightCyan = 0xFFFFC0; // a cell that differs between the long-term and the temporary layer
constexpr int LightOrange = 0x80C0FF; // a lesson of the class and course in question
constexpr int Red = 0x0000FF;
} // namespace colour

// The courses that hold the six text colours of one grid, slot 1..6 (index 0 unused), 0 for a free slot.
using CourseSlots = std::array<int, 7>;
// The text colour of slot 1..6; in a room grid slot 4 gives the standard colour 0.
int SlotColour(int slot, bool roomGrid = false);
// The colour of a course in a grid: the first of slots 1..5 free or holding the course takes it; else
// slot 6 takes it (course above 0 only); `current` when no slot gives one.
int TakeCourseColour(CourseSlots& courseSlots, int course, int current, bool roomGrid = false);

// True for a class meeting: a course whose name begins with "班会", "校会", "晨会" or "校班会".
bool IsMeetingCourse(int course);
// Xsrbnjbj: the code of a class in teacher and room grids; its name in "人师"/"人室" while the class
// timetable shows teachers.
QString ClassCodeText(int nj, int bj);
// The symbol of a teacher cell's block value 1..9 ("" for 5, which no block has).
QString BlockSymbol(int value);

struct CellLook {
    QString text;
    int fore = 0;
    int back = 0;
};
// Xsrbyjk without the grid: the look of teacher (or, in "人室", room) cell `cell` of `owner`, whose cell on
// the other layer is `otherLayer`; `kch` is the course in question and shownGrade/shownClass the class in
// the class grid (0 for none). Takes the lesson's course into the grid's slots.
CellLook TeacherCellLook(const QString& cell, const QString& otherLayer, int owner, int kch, int shownGrade,
    int shownClass, CourseSlots& courseSlots);
// Xssbyzk's cell: the look of room cell `cell`; `fore` is the colour the cell before was written in, kept
// when no rule sets one. The background is the grid's standard colour.
CellLook RoomCellLook(const QString& cell, CourseSlots& courseSlots, int fore);

} // namespace adjust
