#pragma once
// The scheduling window as its parts see it. A part (the clearing commands, the click dispatch, the manual
// states, the record tables) reaches the window only through this interface and through the other parts it
// hands out; the frame FrmKb implements it. The parts include this header, never the frame's.
#include <QString>
#include <functional>

class QWidget;
class KbBoxesBand;
class KbClassBox;
class KbClickDispatch;
class KbCommandSet;
class KbCourseBox;
class KbGridArea;
class KbGuidedPlacing;
class KbLayerBox;
class KbSubstitution;
class KbTeacherBox;

namespace schedule {
struct SchedulingSession;
class TimetableStore;
class TimetableView;
class WindowCalls;
} // namespace schedule

class KbHost {
public:
    virtual ~KbHost() = default;

    // The window itself: its size and place, shown or hidden.
    virtual QWidget& frameWidget() = 0;
    // The run's state and the timetable store of the open file.
    virtual schedule::SchedulingSession& session() const = 0;
    virtual schedule::TimetableStore& store() = 0;
    // The parts another part works with.
    virtual KbGridArea& grids() const = 0;
    virtual KbBoxesBand& boxes() const = 0;
    virtual KbClassBox& classBox() const = 0;
    virtual KbTeacherBox& teacherBox() const = 0;
    virtual KbCourseBox& courseBox() const = 0;
    virtual KbLayerBox& layers() const = 0;
    virtual KbCommandSet& commands() const = 0;
    virtual KbClickDispatch& click() const = 0;
    virtual KbSubstitution& substitution() const = 0;
    virtual KbGuidedPlacing& guided() const = 0;
    virtual schedule::WindowCalls& windowCalls() const = 0;
    // The window as the timetable store and the scheduler see it.
    virtual schedule::TimetableView& timetableView() = 0;

    // Weekday and period of the class grid's current cell as the last click recorded them.
    virtual int selectedWeekday() const = 0;
    virtual int selectedPeriod() const = 0;
    virtual void setSelectedCell(int weekday, int period) = 0;

    // ---- The frame's commands and views that the parts run
    // --------------------------------------------------
    virtual void Form_Load() = 0; // the load event again (the class view after leaving a state)
    virtual void MnuBc_Click() = 0; // save the timetable
    virtual void MnuCb_Click() = 0; // one class timetable
    virtual void MnuLxpk_Click() = 0; // 快排 (continuous scheduling goes on)
    virtual void LstCqls_Click() = 0; // the layer box clicked
    virtual void LstQzzk_Click() = 0; // the range box ("全周", "正课") clicked
    virtual void LstKc_Click() = 0; // a course clicked
    virtual void CmdTC_Click() = 0; // leaves "代课", "人班", "人师" or "人室" for "查班"
    virtual void Ckbb() = 0; // shows the selected class with its teachers' grids
    virtual void Anzj() = 0; // shows the selected class's teachers
    // Closes class Nj/Bj off after its lessons are placed.
    virtual void Pkwc(int Nj, int Bj) = 0;
    // The placing options of the selected class for the chosen course in "人师"/"人室"; false when no class
    // is selected.
    virtual bool showPlacingOptions() = 0;
    // The lessons parked in the parking places, counted again into the session.
    virtual void updateLessonParked() = 0;
    // The class grid's cells of the conflict list marked, the first the current cell.
    virtual void markConflictCells() = 0;
    virtual void closeFloatingWindow() = 0;
    // Unloads the window and enters it again, then runs `then` on the window entered.
    virtual void reloadThen(std::function<void(KbHost&)> then) = 0;
    // Unloads the window and enters it again once the running handler has returned.
    virtual void reloadLater() = 0;
};
