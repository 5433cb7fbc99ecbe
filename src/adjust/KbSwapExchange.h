#pragma once
// The exchange of two lessons of a class in the swap state "调课", without the window: on the temporary
// layer the dates are checked and the swap's temporary-change record written first, then the two cells
// change places (with the teacher and room timetables), the notices of a temporary swap are offered and
// composed, the teacher grids that show the two teachers are named and the swap enters the undo list. What
// the window must show again comes back in the outcome.
#include "schedule/SchedulingSession.h"

#include <QString>
#include <vector>

namespace schedule {
class TimetableStore;
}

namespace adjust {

// The lesson of a class cell on the layer shown (gTimetableLayer): course, teacher and room (0 none) and the
// cell's kind; all 0 for a cell outside the timetable.
struct ShownLesson {
    int course = 0, teacher = 0, room = 0;
    QString kind;
};
ShownLesson ShownLessonAt(int grade, int cls, int day, int period);

// A cell of the class's week.
struct SwapPosition {
    int day = 0;
    int period = 0;
};

struct SwapRequest {
    int grade = 0;
    int cls = 0;
    SwapPosition first; // the lesson chosen by the first click
    SwapPosition second; // the cell it changes places with
    bool temporaryLayer = false; // the layer shown is the temporary one: the swap is recorded first
    // [grid 1..]: the teacher whose week each small grid shows (0 none); index 0 is the class grid.
    std::vector<int> gridTeachers;
};

// How a small grid's title shows after the exchange.
enum class SwapTitleMark : unsigned char { Plain, FirstTeacher, SecondTeacher };

struct SwapOutcome {
    bool made = false; // the two lessons changed places
    // Not made: the choice of the first cell was dropped, and the class grid is to be drawn without colours.
    bool choiceDropped = false;
    // Temporary layer: the swap described for the hint box, shown before its record was written (also when
    // the record could not be written).
    QString recordHint;
    bool closeCalendar = false; // the calendar window has done its part (temporary layer)
    // The user asked for the notices of the temporary swap and they were composed: the print window opens
    // with this caption.
    bool printNotices = false;
    QString noticesCaption;
    QString doneHint; // the hint box once the swap is made
    std::vector<SwapTitleMark> titleMarks; // [grid]: as gridTeachers
    // The swap entered the undo list as entry 1 (not while a run's lessons are worked off).
    bool undoEntryAdded = false;
    schedule::SchedulingSession::SwapRecord undoEntry;
    int teacher1 = 0; // the teachers of the two lessons before the exchange
    int teacher2 = 0;
};

// Exchanges the lessons at request.first and request.second of class (grade, cls) on the layer shown
// (gTimetableLayer). Uses and leaves in the session: the joint teachers and the swap's teachers and rooms
// (mSwapTeacher1/2, mSwapRoom1/2, which the caller has set from the two cells), the current change of a
// temporary swap, the undo list, and after a swap made the first cell cleared, one more swap counted and the
// first entry of the must-move list worked off. On the temporary layer a swap refused (the range's start
// after its end, a weekday outside the range, a record that cannot be written) or declined (the range not
// yet settled) is not made, with its message shown.
SwapOutcome ExchangeLessons(
    schedule::TimetableStore& store, schedule::SchedulingSession& session, const SwapRequest& request);

} // namespace adjust
