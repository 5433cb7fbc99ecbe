#pragma once
// The cell layer of the scheduling window's grids without widgets: where a weekday and period lie in a
// grid, the colours of period headers and class cells, the course part of a class cell's text, and the
// weekday marks of repeated lessons. Colours are 0x00BBGGRR numbers; 0 is the grid's standard colour.
#include <QString>
#include <vector>

namespace adjust {

namespace colour {
constexpr int LightGrey = 0xE0E0E0;
constexpr int White = 0xFFFFFF;
constexpr int DarkRed = 0x0000C0;
constexpr int DarkGreen = 0x008000;
constexpr int Yellow = 0x00FFFF;
constexpr int Blue = 0xFF0000;
constexpr int LightGreen = 0x80FF80;
// The parts of the day in the period headers, the colours the conditions window gives the same periods
// (its legend reads "蓝-上午节次 橙-下午节次"): morning light blue, afternoon light orange, evening light
// pink.
constexpr int Morning = 0xFFFF80;
constexpr int Afternoon = 0xC0E0FF;
constexpr int Evening = 0xFFC0FF;
// A class cell that differs between the long-term and the temporary layer: light cyan.
constexpr int TemporaryChange = 0xFFFFC0;
constexpr int Grey = 0x808080;
// A lesson forced where its teacher had another, or one the scheduler left to be moved: light red.
constexpr int Forced = 0xA0A0FF;
// The marks of a click: the lesson's cells (pink), a further grid's equal lessons (light pink), a chosen
// cell (yellow); the cell clicked last is light orange (colour::LightOrange of KbTeacherCells.h).
constexpr int Pink = 0xFF80FF;
constexpr int LightPink = 0xFFC0FF;
} // namespace colour

struct CellAddress {
    int row = 0;
    int col = 0;
};
// The cell of weekday xq and period jc: weekday index w = xq - gFirstWeekday + 1 (raised to 0 when
// negative); rows are weekdays when gTimetableOrientation is 1, else periods.
CellAddress CellOf(int xq, int jc);

// The weekday and period of a grid cell, the reverse of CellOf; a header cell (row or column 0) has none.
struct DayPeriod {
    int day = 0;
    int period = 0;
    friend bool operator==(const DayPeriod&, const DayPeriod&) = default;
};
bool DayPeriodOf(int row, int col, DayPeriod& out);

// The colour of the header of each period 1..periods (index 0 unused; 0 = not coloured) by part of day.
std::vector<int> PeriodHeaderColours(int periods);

// Text colour of a class cell by the kind of its long-term lesson (HBbqjs): unified dark green, locked
// dark red, otherwise standard.
int ClassCellForeColour(int nj, int bj, int xq, int jc);
// Back and text colour of a class cell in the several-classes view ("多班") for its course kch.
int SeveralClassesBackColour(int nj, int bj, int xq, int jc, int kch);
int SeveralClassesForeColour(int nj, int bj, int xq, int jc, int kch);

// The number of course-name characters a class cell shows, from the class grid's style key ("Xz"/"Dz" + n);
// an empty key counts as "1" (n = 0).
int CourseCharsOfStyle(QString& style);
// The course part of a class cell's text for n characters: n blanks for a free cell, "╳" and n - 1 blanks
// for the empty lesson, else the short or full course name, cut to n characters.
QString ClassCellCourseText(const QString& cell, int n);

// The weekday header colour of each day gFirstWeekday..gLastWeekday (index day - gFirstWeekday) for the
// repeated lessons of a class (Jcbjkbtttkjs) or a teacher (Jcjskbtttkjs) over periods 1..periods: dark
// red where a lesson occurs more often on the day than its course's watch mark allows, else light green.
std::vector<int> ClassDayMarks(int nj, int bj, int periods);
std::vector<int> TeacherDayMarks(int teacher, int periods);

} // namespace adjust
