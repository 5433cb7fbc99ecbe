#pragma once
// The school-wide exchanges of the scheduling window without its widgets: the positions of the unified
// lessons for the whole-school view, the answers of the period and weekday input boxes, the exchange of two
// periods of every day, of two weekdays or of two chosen cells in every class on both layers together with
// the unified lessons' times, and the save of the conditions and timetable files that keeps both or
// neither.
#include "schedule/SchedulingSession.h"

#include <QString>
#include <array>
#include <vector>

namespace adjust {

// The days and periods an exchange acts on: the whole week, also while the window shows regular lessons
// only.
struct ExchangeWeek {
    int firstDay = 0;
    int lastDay = 0;
    int periods = 0;
};
ExchangeWeek WholeWeekOf(const schedule::SchedulingSession& session);

// The unified lessons' cells (Cstykxqjcjh): 8 characters per time, weekday (2), period (2), a flag ("0"
// whole school, "1" grade or class) and the course code (3), in the order of the lessons and their times,
// each repeated entry dropped.
struct UnifiedPositions {
    QString wholeSchool; // kinds "5" and "6"
    QString gradeOrClass; // kinds "7" and "8"
    bool empty() const { return wholeSchool.isEmpty() && gradeOrClass.isEmpty(); }
};
UnifiedPositions Cstykxqjcjh(); // the unified lessons' cells, by kind

// What the whole-school view shows in a cell: grey, a whole-school unified lesson (orange) or a grade or
// class unified lesson (red, which wins where both are).
enum class WholeSchoolCell : unsigned char { Grey, WholeSchool, GradeOrClass };
struct WholeSchoolCellView {
    WholeSchoolCell kind = WholeSchoolCell::Grey;
    int course = 0; // the unified lesson's course, shown by its full name
};
// The view of every cell of the week [weekday 0..15][period 0..20] from the positions.
using WholeSchoolView = std::array<std::array<WholeSchoolCellView, 21>, 16>;
WholeSchoolView WholeSchoolViewOf(const UnifiedPositions& positions);

// An input box's answer for period or weekday A or B: the text read as a number and rounded to the nearest
// whole number, an exact half to the even one; an empty, cancelled or non-numeric answer gives 0.
int ExchangeAnswerValue(const QString& text);
enum class ExchangeAnswer { End, Accept, AskAgain };
// 0 ends the command; a value from low to high that is not `taken` (A, when B is asked; 0 for none) is
// accepted; anything else asks again.
ExchangeAnswer JudgeExchangeAnswer(int value, int low, int high, int taken);

// A pair of cells whose lessons change places.
struct CellPair {
    int day1 = 0, period1 = 0, day2 = 0, period2 = 0;
};
// The pairs of the three exchanges over the week.
std::vector<CellPair> PeriodPairs(const ExchangeWeek& week, int a, int b);
std::vector<CellPair> WeekdayPairs(const ExchangeWeek& week, int a, int b);

// Exchanges the lessons of each pair in every class of the school, on the long-term and the temporary
// layer, whatever they hold (locked, unified and empty cells alike), and the unified lessons' times: each
// time code of a pair's cell becomes the code of the other cell, each code once. True when unified lessons
// exist, whose times are written to the conditions file.
bool ExchangeCells(const std::vector<CellPair>& pairs);

// The teacher periods blocked with "不排" in this opening of the window (session.mBlockedPeriodEdits) move
// with their periods: a block at a cell of a pair goes to the other cell, where the teacher's lessons of
// its period went, so that no lesson lands on it and the period it kept free stays free. A period freed of
// a conditions block stays where it is, as the conditions keep that block at its period. Returns the
// number of blocks moved.
int MoveBlockedPeriodEdits(schedule::SchedulingSession& session, const std::vector<CellPair>& pairs);

// The texts the two chosen cells show after an exchange by the marks of their looks before ("0" grey,
// "1" orange, in the order chosen): "11" and "10" write the first class's new course into the first cell,
// "01" and "11" into the second; a cell left as it is gets a null text.
struct PairExchangeTexts {
    QString first;
    QString second;
};
PairExchangeTexts PairTextsAfterExchange(const QString& marks, const CellPair& pair);

// Before an exchange changes anything: saving must be allowed (not a merged timetable), and a dated backup of
// the timetable file (and of the conditions file when unified lessons exist) must be made. Shows why not and
// returns false.
bool PrepareExchange(const QString& backupLabel);
// The school's full name written in a conditions file ("" when the file cannot be read or has none).
QString ConditionsFileSchoolName(const QString& path);
// The conditions file is written from the model, whose school name is the one the program registered at
// start (the file's own name is read only while none is registered). When an exchange is to rewrite the
// file (unified lessons exist) and the two names differ, the note that tells the user before anything is
// written; otherwise "".
QString SchoolNameChangeNote();

// The save message of a refused save right.
QString ExchangeRefusalText();

// Writes the conditions file (when unified lessons exist) and then the timetable file over the whole week.
// When the timetable file cannot be written, the conditions file is put back to the bytes it held, and the
// failure is reported. True when every file that had to be written was written.
bool SaveExchangedFiles(schedule::SchedulingSession& session);

} // namespace adjust
