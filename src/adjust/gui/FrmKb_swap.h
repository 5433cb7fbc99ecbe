#pragma once
// The scheduling window's swap state "调课", its clicks on the class grid: the first click chooses the lesson
// to move and colours every other cell of the class's week by whether the two lessons may change places;
// the second click withdraws the choice or exchanges the two lessons on the layer shown (recording a
// temporary swap first), keeps the swap for undo, saves, and works off the lessons a run left to be moved.
// Entering and leaving the state are the frame's (MnuTk_Click, Tctk).
#include <QString>

class KbHost;
namespace adjust {
struct SwapOutcome;
}
namespace schedule {
struct SchedulingSession;
}

class KbSwapMode {
public:
    explicit KbSwapMode(KbHost& frame);
    KbSwapMode(const KbSwapMode&) = delete;
    KbSwapMode& operator=(const KbSwapMode&) = delete;

    // Fills the click dispatch's swap route.
    void connectRoute();

    // A click on the class grid in the swap state, at the cell the dispatch recorded (the frame's
    // mSelectedWeekday, mSelectedPeriod): the class found from the grid's title, unified and locked
    // lessons refused, the teacher grids of the lesson's course marked, then the first or second click.
    void classGridClick();

    // The drop-down entries of button 17: entry i shows swap record i (1 the newest), the first `count`
    // shown and the others hidden.
    void showUndoEntries();
    // The undo of swap record `mSwapUndoPosition` of class (grade, cls) on the temporary layer: the swap's
    // temporary-change record leaves the record file (after a dated backup of the file), the temporary
    // layer is built again from the records that remain, and the record leaves the undo list. Refused with
    // a message, nothing changed, when the record file holds no record of that swap or cannot be rewritten.
    void undoTemporarySwap(int grade, int cls);
    // After a run handed its lessons over and the window drew their class anew: the week coloured again
    // for the lesson the hand-over chose (without its messages), or the first lesson chosen now.
    void showChoiceAfterHandOver();

private:
    void firstClick(int grade, int cls, int day, int period);
    // Judges every other cell of the week for the chosen lesson (mSwapDay1, mSwapPeriod1): reasons stored,
    // cells coloured by level. True when some cell can take the lesson.
    bool judgeWeek(int grade, int cls);
    // A click on the chosen lesson itself: the choice withdrawn, or a must-move lesson without teacher
    // accepted where it is.
    void clickOnChosen(int grade, int cls, int day, int period);
    void secondClick(int grade, int cls, int day, int period);
    // The exchange of the two cells in the swap state (adjust::ExchangeLessons) and everything that follows
    // it.
    void exchange(int grade, int cls);
    // What the exchange changed shown: the hints, the calendar closed and the notices' print window opened
    // on the temporary layer, the teacher grids' titles, the swapped cells and the undo entries; the class
    // grid drawn without colours when the choice was dropped.
    void showExchange(int grade, int cls, const adjust::SwapOutcome& out);
    // The choice of the first cell dropped and the class grid drawn without colours.
    void dropChoice(int grade, int cls);
    // Swap record i leaves the undo list; the newer ones keep their places, the older ones move up.
    void dropUndoEntry(int i);
    // After a swap: the next lesson to move chosen by a click of its own, or the class finished.
    void nextLessonToMove(int grade, int cls);
    // The teacher grids whose title names the course's short name marked, with their cell (day, period).
    void markCourseTeacherGrids(int course, int day, int period);
    // A must-move lesson that no cell can take: it stays in conflict and the runs stop.
    void reportNoPlace(int grade, int cls, int day, int period, int course);
    // The scheduling commands after a swap, and continuous scheduling going on once the click returned.
    void enableSchedulingAfterSwap();
    QString reasonAt(int day, int period) const;

    KbHost& w;
    schedule::SchedulingSession& m_session;
};
