#pragma once
// The single-week grid of the floating timetable window as pure functions: the heading format string and
// the half-day colours of its period headings, the weekday colours, one week of a teacher, room or class
// with the texts and colours of every cell, the colour table of distinct texts and the list orders.
#include "check/FloatingCells.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace check {

// ---- Half-days and weekdays -------------------------------------------------------------------------------

enum class HalfDay { Morning = 1, Afternoon = 2, Evening = 3 };

// The half-day of period k, the same every weekday. A day whose morning count holds its afternoon periods
// (gAfternoonAsMorning) has periods 1..M in the afternoon and the rest in the evening; a day of evening
// periods only (gEveningAsMorning) is evening throughout.
HalfDay halfDayOfPeriod(int k);
// Background of a half-day: morning 12640511, afternoon 16777152, evening 16761087.
int halfDayColour(HalfDay h);
inline int periodHalfDayColour(int k)
{
    return halfDayColour(halfDayOfPeriod(k));
}
// The background of weekday d's heading (week two as week one); 0 for a number that
// has none, which leaves the cell as it is.
int weekdayColour(int d);

// ---- The single-week grid -------------------------------------------------------------------------------

// The grid's shape and headings for a column width (FrmJdkb::Bt): the format string, the numbers of rows
// and columns, and the background of the heading of each period 1..P (index 0 unused), which stands in
// row 0 when rows are weekdays (gTimetableOrientation 1) and in column 0 otherwise.
struct SingleWeekHeading {
    QString format;
    int rows = 0;
    int cols = 0;
    bool periodsInRow0 = false;
    std::vector<int> periodColours;
};
SingleWeekHeading singleWeekHeading(int width);

// Where weekday d and period k stand in the single-week grid (FrmJdkb::Xsk).
struct GridPlace {
    int row = 0;
    int col = 0;
};
GridPlace singleWeekPlace(int d, int k);

// The colour table of distinct cell texts of the full-colour teacher and room weeks (cellColorTable). It
// grows without bound: a lookup searches every entry it holds; a text not found takes entry count + 1
// (replacing what that entry held) with the colour of that count (FrmJdkb::Jsbbjsqjs).
struct CellColourTable {
    int count = 0;
    QStringList texts; // entry n at index n - 1
    std::vector<int> colours;

    // Empties the entries (a click on the item list).
    void clear();
    // The background of a text, adding it as described above when it is not held.
    int colourOf(const QString& text);
};

// The text colours of the palette slots 1..9 (cellTextColours); slot 0 is the colour of the current cell.
inline constexpr std::array<int, 10> kCellTextColours { 0, 0, 255, 16711680, 8388736, 49344, 32768, 8421376,
    8421504, 64 };

// One cell of a week as it is written: weekday, period, text and colours (0 the grid's standard).
struct WeekCell {
    int day = 0;
    int period = 0;
    QString text;
    int back = 0;
    int fore = 0;
};

// FrmJdkb::Xsjdkbyzk for a teacher (teacher views) or room (room views): every cell of the week of `code`
// on the layer the view shows, in the order written; the colours read the long-term layer. In full colour
// the free and blocked cells come first as they are met, then the lessons group by group (course and
// grade, nine groups, the rest in black), their backgrounds from the table.
std::vector<WeekCell> teacherOrRoomWeek(
    const FloatingView& view, int width, int code, CellColourTable& table);

// FrmJdkb::Xsbbyzk: every cell of the class's week on the layer the view shows.
std::vector<WeekCell> classWeek(const FloatingView& view, int width, int grade, int cls);

// ---- The item list ----------------------------------------------------------------------------------------

// OptDm and OptXm: the items ("012张　三") by code, or by name padded with "　" to gTeacherNameWidth.
QStringList itemsByCode(const QStringList& items);
QStringList itemsByName(const QStringList& items);
// The item width in characters that the list's columns are made for: the class name width for lists of
// classes, else the teacher or room name width by the view's mode word, grid index and check item.
int listItemWidth(const FloatingView& view);

// True for the master-table mode words ("查班级总表…", "查教师总表…", "查教室总表…").
bool isMasterTableMode(const QString& mode);

} // namespace check
