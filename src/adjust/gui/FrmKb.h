#pragma once
// The scheduling window "排课调课": the class, teacher and room timetables of the open scheduling file, the
// boxes of classes, courses, teachers and rooms, and the commands that schedule, adjust and save. The frame
// holds the parts (grid area, boxes band, command set, clearing commands) and the handlers that span them.
// Its state lives in the run's scheduling session (adjust::kbSession), so that it survives the window's
// unload; the timetable store keeps the teacher and room timetables in step through this window as its view.
#include "adjust/KbLayout.h"
#include "adjust/KbTeacherCells.h"
#include "adjust/gui/FrmKb_band.h"
#include "adjust/gui/FrmKb_blocked.h"
#include "adjust/gui/FrmKb_classbox.h"
#include "adjust/gui/FrmKb_clearing.h"
#include "adjust/gui/FrmKb_click.h"
#include "adjust/gui/FrmKb_coursebox.h"
#include "adjust/gui/FrmKb_forced.h"
#include "adjust/gui/FrmKb_grids.h"
#include "adjust/gui/FrmKb_guided.h"
#include "adjust/gui/FrmKb_layerbox.h"
#include "adjust/gui/FrmKb_menu.h"
#include "adjust/gui/FrmKb_records.h"
#include "adjust/gui/FrmKb_substitution.h"
#include "adjust/gui/FrmKb_swap.h"
#include "adjust/gui/FrmKb_teacherbox.h"
#include "adjust/gui/KbHost.h"
#include "schedule/SchedulingSession.h"
#include "schedule/TimetableStore.h"
#include "schedule/TimetableView.h"
#include "windows/gui/UnsavedChanges.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QToolBar;
class QToolButton;

namespace platform {
class ClickLabel;
class TimetableGrid;
} // namespace platform

class FrmKb : public QWidget,
              public schedule::TimetableView,
              public schedule::WindowCalls,
              public windows::UnsavedChanges,
              public KbHost {
    Q_OBJECT

public:
    static constexpr int kGrids = KbGridArea::kGrids;
    static constexpr int kButtons = KbCommandSet::kButtons;

    // Builds the controls and runs the load event; Forms::show shows the window.
    FrmKb();
    ~FrmKb() override;

    schedule::SchedulingSession& session() const override { return m_session; }
    schedule::TimetableStore& store() override { return m_store; }
    QWidget& frameWidget() override { return *this; }
    schedule::TimetableView& timetableView() override { return *this; }

    // ---- Its parts
    // ------------------------------------------------------------------------------------------ Each part
    // owns its controls and keeps its procedures; the timetable store and the scheduler reach them through
    // the interfaces of schedule::TimetableView. A new part is a class beside these (FrmKb_<part>.h and .cpp)
    // held by the frame and built in buildControls; it reaches the window only through KbHost.
    KbGridArea& grids() const override { return *m_grids; }
    KbBoxesBand& boxes() const override { return *m_boxes; }
    KbClassBox& classBox() const override { return *m_classBox; }
    KbTeacherBox& teacherBox() const override { return *m_teacherBox; }
    KbCourseBox& courseBox() const override { return *m_courseBox; }
    KbLayerBox& layers() const override { return *m_layers; }
    KbCommandSet& commands() const override { return *m_commands; }
    KbClearingCommands& clearing() const { return *m_clearing; }
    KbRecords& records() const { return *m_records; }
    KbSubstitution& substitution() const override { return *m_substitution; }
    KbBlockedPeriods& blocked() const { return *m_blocked; }
    KbClickDispatch& click() const override { return *m_click; }
    KbSwapMode& swapMode() const { return *m_swap; }
    KbGuidedPlacing& guided() const override { return *m_guided; }
    KbForcedCommands& forced() const { return *m_forced; }
    schedule::StatusView& status() const override { return *m_commands; }
    schedule::HintView& hints() const override { return *m_boxes; }
    schedule::WindowCalls& windowCalls() const override { return const_cast<FrmKb&>(*this); }

    // ---- Events -------------------------------------------------------------------------------------------
    void Form_Load() override;
    void MnuBc_Click() override; // save the timetable
    void MnuBcbfkb_Click(); // a backup copy beside the timetable file
    void MnuHybfkb_Click(); // restore the timetable file from a backup
    void MnuHbkb_Click(); // merge another grade's timetable file
    void MnuBij_Click(); // compare with another timetable file
    void MnuDrkb_Click(); // import the whole-school timetable from a worksheet
    void MnuSb_Click(); // previous step: the class-data window
    void MnuFzpqts_Click(); // the hint page to the clipboard
    void MnuBz_Click(); // help
    void MnuGb_Click(); // close the window
    void MnuTc_Click(); // quit the program
    void MnuLxpk_Click() override; // 快排
    void MnuZbpk_Click(); // 机排
    void MnuCb_Click() override; // one class timetable
    void Ckbb() override; // shows the selected class with its teachers' grids
    void Cbqh(); // the class view after a click in the class box, with the class commands enabled
    // A new class selection: teachers numbered afresh. The next-batch question of the teacher grids is
    // offered again only by a click in the class box, a scheduling run and the window's opening, so that
    // the commands that show the class again (a switch of the layer, the class view) ask it at most once.
    void startClassSelection();
    void MnuJm_Click(); // switch the interface level
    void CmdTC_Click() override; // leaves "代课", "人班", "人师" or "人室" for "查班" (KbSubstitution)
    void LstBj_Click();
    void LstCqls_Click() override;
    void LstQzzk_Click() override;
    void Tctk(); // leaves the swap state
    // The class views.
    void Anzj() override; // shows the selected class's teachers
    void showClassTeachers(int grade, int cls); // the class's teachers selected and drawn into the grids
    // The block marks "■" of the two teacher-period rules on the teacher grids on screen (a re-run of the
    // load acts on the grids still showing teachers).
    void markTeacherRuleBlocks();
    // The overload tip (tip 24) beside the window, when the option and the tip are on.
    void Jsjshikdxsts();
    // Closes class Nj/Bj off after its lessons are placed.
    void Pkwc(int Nj, int Bj) override;

    // ---- The boxes: course and class choices; guided placing; swap state and undo -------------------------
    // A press on the class box, once the list has applied it to its selection.
    void LstBj_MouseDown(Qt::MouseButton button);
    void LstKc_Click() override; // a course clicked
    // The placing options of the selected class for the chosen course in "人师"/"人室" (grid 0 coloured,
    // reasons stored); false when no class is selected.
    bool showPlacingOptions() override;
    void MnuTk_Click(); // enter the swap state
    void MnuCx_Click(); // undo the last change
    // The lessons parked in the parking places, counted again into the session.
    void updateLessonParked() override;
    void classFinished(int grade, int cls) override;
    void closeFloatingWindow() override;
    bool chooseChangeDates() override;
    void Lsxgtzjsz() override;
    void showPrintExportWindow(const QString& caption) override;

    // ---- windows::UnsavedChanges --------------------------------------------------------------------------
    bool hasUnsavedChanges() const override;
    bool saveUnsavedChanges() override;
    void discardUnsavedChanges() override;

    // Unloads the window and enters it again through the scheduling entry once the running handler has
    // returned (commands that rebuild every view from the saved timetable file).
    void reloadLater() override;
    // Closes the window as the program's own step, without the close command's questions; its unload
    // still saves. False when it stays open (a lesson still parked).
    bool closeByProgram();
    // The conditions window has saved its file: when the conditions differ from those this window was
    // built on, the window is built again on them (saved, unloaded and entered again, as a close and a
    // new opening do), or, while a state or a parked lesson does not allow that, the user is told to close
    // and open it again.
    void followSavedConditions();

    // ---- The lessons a run left for the user to move (FrmKb_conflicts.cpp) --------------------------------
    // After a run handed its conflicts over: the class holding them chosen in the class box and shown with
    // its teachers, the grids in front, the state "调课" with the exit face of button 14, the lessons to
    // move marked and the first of them the class grid's current cell.
    void showConflictsToMove();
    // The class grid's cells of the conflict list (the class must be the one shown): black text on the
    // forced-lesson colour; the first entry becomes the current cell.
    void markConflictCells() override;
    // Leaving the swap state with handed-over lessons still unmoved: the list steps aside for the class
    // view (the lessons keep their forced mark in the timetable), the class box and the scheduling commands
    // answer again and the tip about the list closes.
    void setHandedOverLessonsAside();
    // Entering the swap state on the long-term layer with a class whose timetable still holds lessons a
    // run forced in: they become the lessons to move again, the first of them chosen. False when there
    // are none (or a list already stands).
    bool takeUpForcedLessons();
    // The class box follows the keyboard: a move of its selection shows the class chosen.
    void connectClassBoxKeys();
    // Unloads the window and enters it again, then runs `then` on the window entered.
    void reloadThen(std::function<void(KbHost&)> then) override;

    // ---- Several timetables at once and common busy or free periods (FrmKb_multi.cpp) ---------------------
    void connectMultiEntries(); // their menu entries and drop-down entries
    void MnuDb_Click(); // several classes
    void MnuDs_Click(); // several teachers
    void MnuDshi_Click(); // several rooms
    void MnuDrtsyk_Click(); // periods at which all selected teachers have lessons
    void MnuDrtswk_Click(); // ... are all free
    void MnuDstsyk_Click(); // periods at which all selected rooms are in use
    void MnuDstswk_Click(); // ... are all free
    void Xsdbbbzy(int h); // class-box item h into grid gCurrentGridIndex
    // Every grid title in use enabled again; the floating timetable window calls it when it closes.
    void enableGridTitles();
    // The seven checks of the whole timetable that the last finished class runs, installed for this window
    // whatever finishes the class (a run of the scheduler, a swap, an undo).
    void installConsistencyChecks();
    // ---- Grid titles and single timetables in other windows (FrmKb_multi.cpp, FrmKb_classview.cpp) --------
    // A click on grid title `index`: the state switched to a viewing state where it may be, and the class,
    // teacher or room of the grid opened in the floating timetable window.
    void lbl_Click(int index);
    // The titles' clicks connected, and this window's side of the floating window filled in.
    void connectGridTitles();
    // The single-timetable entries whose windows exist.
    void connectSingleViewEntries();
    void MnuJc_Click(); // check the timetable: long-term layer, the state word, the checking window
    void MnuXb_Click(); // next step: saved, then the print-and-export window on the timetables
    // Shows the checking window (modeless); it gives the state word back when it closes.
    void openCheckingWindow();
    // Weekday and period of the class grid's current cell, recorded by a click on a grid or a teacher title.
    int mSelectedWeekday = 0;
    int mSelectedPeriod = 0;
    int selectedWeekday() const override { return mSelectedWeekday; }
    int selectedPeriod() const override { return mSelectedPeriod; }
    void setSelectedCell(int weekday, int period) override
    {
        mSelectedWeekday = weekday;
        mSelectedPeriod = period;
    }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    // The band's boxes and the state frame placed for the window's size.
    void placeBand();
    void connectCommands(); // the frame's commands connected to their menu entries
    void connectBoxes();
    // Tooltips with the whole text of a grid title or list item that its box cuts; the band follows resizes.
    void installFitting();
    void setCaption();
    // The unload: saves, the closing backup, the teacher and room timetables emptied, conditions and
    // class data read again.
    void unloadEvent();
    // A scheduler over the store with the run's generator.
    void runScheduler(bool quick);
    // The close box and the close command: false when the window must stay (a lesson parked).
    bool closeRequested();
    // The checks of the timetables read at load.
    void runLoadChecks();
    // The class timetables against the teacher and room timetables and the class data.
    void runClassCheck();
    // The checks after an import from a worksheet.
    void runImportChecks();

    schedule::SchedulingSession& m_session;
    std::unique_ptr<KbCommandSet> m_commands;
    std::unique_ptr<KbBoxesBand> m_boxes;
    std::unique_ptr<KbClassBox> m_classBox;
    std::unique_ptr<KbTeacherBox> m_teacherBox;
    std::unique_ptr<KbCourseBox> m_courseBox;
    std::unique_ptr<KbLayerBox> m_layers;
    std::unique_ptr<KbGridArea> m_grids;
    std::unique_ptr<KbClearingCommands> m_clearing;
    std::unique_ptr<KbRecords> m_records;
    std::unique_ptr<KbSubstitution> m_substitution;
    std::unique_ptr<KbBlockedPeriods> m_blocked;
    std::unique_ptr<KbClickDispatch> m_click;
    std::unique_ptr<KbSwapMode> m_swap;
    std::unique_ptr<KbGuidedPlacing> m_guided;
    std::unique_ptr<KbForcedCommands> m_forced;
    schedule::TimetableStore m_store;
    QWidget* mBand = nullptr; // the boxes above the grids
    QWidget* mGridArea = nullptr; // the grids and their titles, placed absolutely
    QScrollArea* mGridScroll = nullptr; // the grid area's frame on the window, with scroll bars as needed
    // The conditions, as the conditions file holds them, that the window was built on.
    QString mConditionsBuiltOn;
    bool mUnloading = false;
    bool mClosedByProgram = false;
};

// Fills in check::schedulingCheckHost(), through which the checking window runs this window's rule checks
// (its store and its moves after a deletion) while this window is loaded.
void registerSchedulingCheckHost();

namespace Module1 {

// The entry to the scheduling window: the open file, the teacher names, the conditions and the class data
// checked and loaded in that order, then FrmKb shown and laid out for the interface level (only loaded
// while gSchedulingWindowHidden is 1), or the error and the class-data window; then the temporary changes
// and substitutions replayed. Clears gSchedulingWindowHidden on every path. True when the scheduling
// window was opened.
bool EnterSchedulingWindow();

} // namespace Module1
