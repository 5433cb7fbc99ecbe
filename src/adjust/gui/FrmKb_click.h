#pragma once
// The scheduling window's click dispatch: every click on a grid (MSFG_Click) routes by the grid's index and
// the operation mode to the state that takes it, or to the view reactions of the class grid and the further
// grids; and the parking places' labels (LblZswz_Click). The manual states hand their click procedures to
// `routes`; a state not built yet leaves its route empty, and its clicks end after the common prologue.
#include <QString>
#include <functional>

class KbHost;
namespace schedule {
struct SchedulingSession;
}

class KbClickDispatch {
public:
    explicit KbClickDispatch(KbHost& frame);
    KbClickDispatch(const KbClickDispatch&) = delete;
    KbClickDispatch& operator=(const KbClickDispatch&) = delete;

    // The states a click is handed to, each filled in by the part that builds the state.
    struct Routes {
        std::function<void()> absentTeacherGrid; // "代课", grid 1: the absent teacher's lesson chosen
        std::function<void(int)> candidateGrids; // "代课", grids 2 and up: a substitute's period (grid index)
        std::function<void()> guidedByClass; // "人班": placing and removing by click
        std::function<void()> guidedByTeacherOrRoom; // "人师", "人室"
        std::function<void()> swap; // "调课": first or second click
        std::function<void()> forcedPairExchange; // "强行全校被选2节对调"
        std::function<void()> forcedChange; // "强行改课"
    };
    Routes routes;

    // A click on grid `index` (0 the class grid) at its current cell; also the re-entry of the conflict
    // hand-over and the swap state's second click after they moved the class grid's current cell.
    void MSFG_Click(int index);
    // A click on parking place k (1..8): the lesson chosen is parked, or the parked lesson taken up.
    void LblZswz_Click(int k);
    // On the long-term layer, the places that are free or hold a lesson of the class shown are enabled
    // and lose their border; other classes' parked lessons stay as they are (disabled).
    void enableParkingPlacesOfClass();

    // The modes in which a click on the class grid only shows what it holds.
    static bool isViewMode(const QString& mode);

private:
    void classGridClick();
    void classGridView();
    void furtherGridClick(int index);
    // The explanation of a changed temporary cell at (w, p) for teacher t; true when the click ends there.
    bool explainTemporaryChange(int w, int p, int t);
    void selectLessonInBoxes(int grade, int cls, int course, int teacher, int w, int p);
    void highlightEqualCells(int index, int w, int p, int teacher, int room, const QString& lesson);

    KbHost& w;
    schedule::SchedulingSession& m_session;
};
