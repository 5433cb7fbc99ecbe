#pragma once
// What a chosen teacher or room marks in the class view: the class's lessons that the teacher gives (or,
// through the first joint-teaching row of the class, shares) and the unified lessons he takes part in; the
// class's lessons held in a room and the teachers of those lessons.
#include <vector>

namespace adjust {

namespace highlight {
constexpr int Lesson = 0xFF80FF; // the chosen teacher's or room's lessons and titles
constexpr int Unified = 0xFFC0FF; // unified lessons the chosen teacher takes part in
} // namespace highlight

struct MarkedCell {
    int day = 0;
    int period = 0;
    int colour = 0;
};

// The class's cells on the layer (weekdays gFirstWeekday..gLastWeekday, periods 1..gPeriodsPerDay) that the
// chosen teacher's highlight colours.
std::vector<MarkedCell> TeacherLessonCells(int grade, int cls, int layer, int teacher);

// The class's long-term cells (weekdays gFirstWeekday..gLastWeekday, periods 1..gPeriodsPerDay) that a click
// on a teacher's grid title marks: his ordinary lessons (teacher code in the cell) in the lesson colour, the
// unified lessons whose teacher field lists his 3-digit code in the unified colour.
std::vector<MarkedCell> TitleClickCells(int grade, int cls, int teacher);

// The class's cells held in the room, and the teachers whose grid titles are marked with them (repeats
// removed, in the order found).
struct RoomLessons {
    std::vector<MarkedCell> cells;
    std::vector<int> teachers;
};
RoomLessons RoomLessonCells(int grade, int cls, int layer, int room);

// The teachers of unified lesson n as its teacher field names them: the class's head teacher for "班主任",
// else the 3-digit codes of the field.
std::vector<int> UnifiedLessonTeachers(int n, int grade, int cls);

} // namespace adjust
