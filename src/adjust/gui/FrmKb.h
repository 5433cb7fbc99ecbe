#pragma once
// The scheduling window "排课调课": the class, teacher and room timetables of the open scheduling file, the
// boxes of classes, courses, teachers and rooms, and the commands that schedule, adjust and save. Its state
// lives in the run's scheduling session (adjust::kbSession), so that it survives the window's unload; the
// timetable store keeps the teacher and room timetables in step through this window as its view.
#include "adjust/KbLayout.h"
#include "adjust/KbTeacherCells.h"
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
class QToolBar;
class QToolButton;

namespace platform {
class ClickLabel;
class TimetableGrid;
} // namespace platform

class FrmKb : public QWidget, public schedule::TimetableView, public windows::UnsavedChanges {
    Q_OBJECT
public:
    static constexpr int kGrids = 51;
    static constexpr int kButtons = 35;

    // Builds the controls and runs the load event; Forms::show shows the window.
    FrmKb();
    ~FrmKb() override;

    schedule::SchedulingSession& session() const { return m_session; }
    schedule::TimetableStore& store() { return m_store; }

    // ---- Controls -------------------------------------------------------------------------------------------
    QMenuBar* MenuBar = nullptr;
    QToolBar* Toolbar1 = nullptr;
    QGroupBox* FraZt = nullptr;
    QLabel* LblZt = nullptr; // state word, white on blue
    QLabel* LblZt1 = nullptr; // its description
    QGroupBox* FraTs = nullptr;
    QPlainTextEdit* TxtTs = nullptr; // the hint box
    QListWidget* LstLsddk = nullptr; // temporary-change records (hidden)
    QPushButton* CmdScsl = nullptr;
    QPushButton* CmdTcsl = nullptr;
    QGroupBox* FraBj = nullptr;
    QRadioButton* OptWp = nullptr; // "未排"
    QRadioButton* OptYp = nullptr; // "已排"
    QListWidget* LstBj = nullptr; // the class box
    QGroupBox* FraQx = nullptr;
    QListWidget* LstCqls = nullptr; // "长期", "临时"
    QListWidget* LstQzzk = nullptr; // "全周", "正课"
    QPushButton* CmdTC = nullptr;
    QPushButton* CmdDkqd = nullptr;
    QPushButton* CmdDkdy = nullptr;
    QGroupBox* FraKc = nullptr;
    QListWidget* LstKc = nullptr; // the course box
    QListWidget* LstRbkc = nullptr; // the course box of "人班" (hidden)
    QGroupBox* FraJs = nullptr;
    QListWidget* LstJs = nullptr; // the teacher box
    QRadioButton* OptDm = nullptr; // "代码排序"
    QRadioButton* OptXm = nullptr; // "姓名排序"
    QLabel* LblJskz = nullptr; // "快找"
    QLineEdit* TxtJskz = nullptr;
    QGroupBox* FraJshi = nullptr;
    QListWidget* LstJshi = nullptr; // the room box
    QLabel* LblPqts = nullptr; // the pre-scheduling hint page
    std::array<platform::ClickLabel*, 9> LblZswz {}; // parking places 1..8
    std::array<platform::TimetableGrid*, kGrids> MSFG {}; // 0 the class grid, 1..50 teacher or room grids
    std::array<platform::ClickLabel*, kGrids> lbl {}; // their titles

    // ---- Menu entries by control name, toolbar buttons by number or key -----------------------------------
    // A menu entry's action is its command: the toolbar button that runs the same command shows that very
    // action on its face (with the button's short caption), so that the two are enabled and captioned alike.
    QAction* menuEntry(const QString& name) const;
    // The entry of that name, or the action that opens the menu of that name; nullptr when neither exists.
    QAction* entryOrMenuAction(const QString& name) const;
    QMenu* menu(const QString& name) const;
    // The action a button's face shows: its command, or the face's own action when the button only opens
    // its drop-down list (the separator's action for a separator).
    QAction* Toolbar1Button(int index) const;
    QAction* Toolbar1Button(const QString& key) const;
    // The face itself: a click on it goes through Toolbar1_ButtonClick with the button's key.
    QToolButton* Toolbar1ButtonWidget(int index) const;
    QToolButton* Toolbar1ButtonWidget(const QString& key) const;
    QMenu* Toolbar1ButtonMenu(int index) const;
    // Whether the program's rules switch an entry (menu entry, menu or toolbar face or drop-down entry)
    // on; it is enabled while on and its command exists. A drop-down entry that runs a command follows
    // that command.
    void setEntryOn(QAction* entry, bool on);
    bool entryOn(const QAction* entry) const;
    // The command of that menu entry (or the menu of that name) switched on or off.
    void setCommandOn(const QString& name, bool on);
    // The action button `index` shows now switched on or off (its command, when it has one).
    void setButtonOn(int index, bool on);
    // Visibility is kept per place: a button hidden from the toolbar keeps its menu entry and the other
    // way round (a hidden action would be disabled everywhere, so menu entries leave their menu instead).
    void setButtonVisible(int index, bool shown);
    bool Toolbar1ButtonVisible(int index) const;
    void setEntryVisible(const QString& name, bool shown);
    bool entryVisible(const QString& name) const;

    // ---- Events ----------------------------------------------------------------------------------------------
    void Form_Load();
    void Toolbar1_ButtonClick(const QString& key);
    void Toolbar1_ButtonMenuClick(const QString& text);
    void MnuBc_Click(); // save the timetable
    void MnuBcbfkb_Click(); // a backup copy beside the timetable file
    void MnuHybfkb_Click(); // restore the timetable file from a backup
    void MnuHbkb_Click(); // merge another grade's timetable file
    void MnuBij_Click(); // compare with another timetable file
    void MnuDrkb_Click(); // import the whole-school timetable from a worksheet
    // Why a chosen file cannot be restored from ("" when it can).
    static QString restoreRefusal(const QString& path);
    void MnuSb_Click(); // previous step: the class-data window
    void MnuFzpqts_Click(); // the hint page to the clipboard
    void MnuBz_Click(); // help
    void MnuGb_Click(); // close the window
    void MnuTc_Click(); // quit the program
    void MnuLxpk_Click(); // 快排
    void MnuZbpk_Click(); // 机排
    void MnuCb_Click(); // one class timetable
    void Ckbb(); // shows the selected class with its teachers' grids
    void Cbqh(); // the class view after a click in the class box, with the class commands enabled
    // A new class selection: teachers numbered afresh, the next-batch question offered again.
    void startClassSelection();
    void MnuJm_Click(); // switch the interface level
    void CmdTC_Click(); // the load again on the live window
    void OptWp_Click();
    void OptYp_Click();
    void LstBj_Click();
    void LstCqls_Click();
    void LstQzzk_Click();

    // ---- Layouts and enabling --------------------------------------------------------------------------------
    void Cjjm(); // basic interface
    void Gjjm(); // advanced interface
    void Gbjm(); // shows the other interface level (basic or advanced)
    void Jprpyx(); // automatic and guided scheduling on
    void Jprpjz(); // ... off
    void Lsjz(); // the temporary layer: placing commands off, swapping on
    void Cqyx(); // the editing commands and buttons on
    void Rpjz(); // ... off
    void Dkjz(); // swapping off
    void Tctk(); // leaves the swap state
    // The undo command back to a disabled "撤消" (menu entry and button 17).
    void resetUndo();
    // Button 14: "退调" in the swap state, "不排" outside it.
    void setButton14Face(bool swapState);
    void hideSwapUndoEntries();
    // "星期一第3节与星期二第5节": swap record i (1 the newest) as its undo entry reads.
    QString swapRecordText(int i) const;
    // The chosen layer: 1 long-term, 2 temporary, 0 none.
    int HCqls() const;
    // The hint box's colour: pink after an odd number of changed hints, light green after an even one.
    bool hintIsPink() const { return mHintShown && mHintPink; }
    // Chooses the layout of the grids (large or small) and places the grids and their titles.
    void Pdbbz();
    void Mgngdz(int n); // the large layout: the class grid two rows of small grids high
    void Mgngxz(int n); // the small layout: one row high
    // Small grids that teacher timetables may use beside the class grid.
    int mTeacherGridCapacity = 0;
    int gridRows() const { return mGridRows; }
    int gridColumns() const { return mGridColumns; }
    // The class box and its views.
    void Xgypwp(); // refills the class box from the scheduled flags
    void Xsbj(); // refreshes the class and course boxes
    void Xzsb(); // selects the first class with complete data
    static QString courseFrameCaption(); // the course frame's caption by the make-up lessons
    // The course box in scheduling order with the lessons still to place (the caption first; no class: a
    // warning and the box kept). In "人班" the twin box LstRbkc gets a copy and is shown instead.
    void Xskc(int nj, int bj);
    // The course box in course-code order with the weekly counts; grade 0 and class 0 become the first grade
    // and class 1, in the caller's variables as well.
    void Cbxskc(int& nj, int& bj);
    int HKch() const; // the course code of the course box's current item; 0 when none is current
    QString HKcm() const; // the course name of the current item, as wide as the longest course name
    static int HKcxh(int nj, int bj, int kch); // the first class-data row of the class with course kch
    void Anzj(); // shows the selected class's teachers
    void showClassTeachers(int grade, int cls); // the class's teachers selected and drawn into the grids
    // The block marks "■" of the two teacher-period rules on the teacher grids on screen (a re-run of the
    // load acts on the grids still showing teachers).
    void markTeacherRuleBlocks();
    // The hint page composed at the end of the load, "" when it has nothing to say.
    QString hintPage() const { return mHintPage; }
    // The overload tip (tip 24) beside the window, when the option and the tip are on.
    void Jsjshikdxsts();
    // Closes class Nj/Bj off after its lessons are placed.
    void Pkwc(int Nj, int Bj);
    // The loading step of a class selected in the class box: grade and class of the first selected item.
    bool selectedClass(int& grade, int& cls) const;

    // ---- The boxes: teacher, room, course and class choices; guided placing; swap state and undo -------------
    void OptDm_Click(); // teachers in code order
    void OptXm_Click(); // teachers in name (pinyin) order
    void TxtJskz_Change(); // the teacher quick find
    // A press on the teacher, room or class box, once the list has applied it to its selection.
    void LstJs_MouseDown(Qt::MouseButton button);
    void LstJshi_MouseDown(Qt::MouseButton button);
    void LstBj_MouseDown(Qt::MouseButton button);
    void Jskazj(); // a teacher chosen
    void Jshikazj(); // a room chosen
    void LstKc_Click(); // a course clicked
    // The placing options of the selected class for the chosen course in "人师"/"人室" (grid 0 coloured,
    // reasons stored); false when no class is selected.
    bool showPlacingOptions();
    void MnuTk_Click(); // enter the swap state
    void MnuCx_Click(); // undo the last change
    // One teacher's or room's timetable in the floating timetable window.
    void MnuCs_Click();
    void MnuCshi_Click();
    // The guided placing preparations belong to modes that come later; until then they do nothing.
    int Rprbsbyb(); // guided placing by teacher or room prepared: the groups found
    void Rpbbyb(); // guided placing by class prepared
    // The lessons parked in the parking places, counted again into the session.
    void updateLessonParked();

    // ---- Box readers: 0 (or "") when nothing is selected -------------------------------------------------------
    int HNj() const; // grade of the first selected class
    int HBj() const; // its class number
    void Bjksnjbj(int j, int& nj, int& bj) const; // grade and class of class-box item j
    QString HBxbjdmjh() const; // the selected classes' codes, in box order
    QString HBjm() const; // the class name in the class grid's title
    int HJsh() const; // the first selected teacher
    int HJshih() const; // the first selected room

    // ---- Cells ------------------------------------------------------------------------------------------------
    void Xsk(int biaoh, int xq, int jc, int bjse, int qjse, const QString& ming);
    void Xsk00(int biaoh, int bjse, int qjse, const QString& ming);
    void Bthbjs(int index); // colours grid index's period headers by the period colours
    void Qyzbxs(int biaoh); // grid biaoh hidden, its title and cells emptied
    void Jcljklsk(int nj, int bj, int biaoh); // colours the class's joined and changed lessons in grid biaoh
    // Draws a teacher's timetable of the current layer into grid biaoh with the teacher as its title.
    void drawTeacherGrid(int biaoh, int teacher);
    // ---- Teacher and room grids ---------------------------------------------------------------------------
    // Draws teacher jsh's whole timetable, title and corner into grid biaoh; nj/bj/kch are the class and
    // course in question (0 when the teacher is shown on his own).
    void Xsrbyzk(int jsh, int biaoh, int nj, int bj, int kch);
    // One cell of a teacher's grid written as Xsrbhjdyz writes it, without the corner: true when the corner
    // then shows the teaching progress (markTeachingProgress).
    bool drawTeacherCell(int biaoh, int xq, int jc, int kch, int jsjshih);
    // The corner of a teacher grid: the course's short name, red when the grade's classes are uneven.
    void markTeachingProgress(int biaoh, int nj, int kch, int jsjshih);
    // Writes the look of one teacher (in "人室" room) cell into the grid.
    void Xsrbyjk(int biaoh, int xq, int jc, int kch, int jsjshih);
    // The title of a teacher grid and its corner cell.
    void Xshmrkqk(int jsh, int biaoh, int kch);
    // Draws a room's whole timetable and title into grid biaoh.
    void Xssbyzk(int jshih, int biaoh);
    // ---- The teachers of a class -----------------------------------------------------------------------------
    // Numbers the class's teachers into the session's mTeacherGrid (the position of each one's first group).
    void Qdjsbh(int nj, int bj);
    // Draws the class's teachers into the small grids batch by batch, asking once per class selection
    // whether to show the next batch.
    void Xsqbrb(int nj, int bj) override;
    void Qdyrbxs(); // blanks every teacher grid without a title
    void Qsyrbbtxs() override; // empties the teacher grids' titles
    void Qbrbbtdsbb(); // white teacher-grid titles
    // Teacher timetables in one batch beside the class grid.
    int teacherGridCapacity() const;
    int mClassCourseRows = 0; // course entries of the class whose teachers are shown
    // "012张三 语文初一初二": code, name, blank, teaching summary.
    QString teacherGridTitle(int teacher) const;
    // The courses holding the six text colours of each grid, and the course short name in each corner.
    std::array<adjust::CourseSlots, kGrids> mCourseColourSlots {};
    std::array<QString, kGrids> mGridCourseShortName;
    QString mCellText;
    QString mLastWizardTip; // the text of the last operation-wizard tip shown

    // ---- schedule::TimetableView -----------------------------------------------------------------------------
    void Xskmrs(int grid, int weekday, int period, const QString& text) override;
    void Gsxs(int grid, int weekday, int period, int backColour, int foreColour) override;
    void Xsrbhjdyz(int grid, int weekday, int period, int grade, int cls, int course, int teacherOrRoom) override;
    void Xshjrk(int grid, int weekday, int period, int grade, int cls, int course) override;
    void Bjkbnfjs(QString& text, int weekday, int period, int grade, int cls) override;
    QString gridTitle(int grid) const override;
    int listCount(schedule::ListBox box) const override;
    QString listItem(schedule::ListBox box, int index) const override;
    void setListItem(schedule::ListBox box, int index, const QString& text) override;
    void removeListItem(schedule::ListBox box, int index) override;
    void addListItem(schedule::ListBox box, const QString& text) override;
    int listSelectedCount(schedule::ListBox box) const override;
    void setListIndex(schedule::ListBox box, int index) override;
    int listIndex(schedule::ListBox box) const override;
    bool listItemSelected(schedule::ListBox box, int index) const override;
    void selectOnly(schedule::ListBox box, int index) override;
    void clearList(schedule::ListBox box) override;
    bool scheduledOptionChosen() const override;
    int layerBoxIndex() const override;
    QString parkingCaption(int place) const override;
    void setStateLabels(const QString& state, const QString& description) override;
    void Xsts(const QString& text) override;
    void enableScheduling(bool on) override;
    void enableClassBox(bool on) override;
    void enableClassFrame(bool on) override;
    void Dkyx() override;
    void Cxdkjz() override;
    void Xsbb(int nj, int bj, int biaoh) override;
    void Xsyc() override;
    void classFinished(int grade, int cls) override;
    void Qbkbyc() override;
    void Qbkbxs() override;
    void Xsbbk(int nj, int bj, int xq, int jc, int bjse, const QString& ming, int biaoh) override;
    void Jcbjkbtttkjs(int nj, int bj, int biaoh) override;
    void Jcjskbtttkjs(int teacher, int biaoh) override;
    QString gridCellText(int grid, int weekday, int period) const override;
    void setParkingCaption(int place, const QString& caption) override;
    void setParkingBackColour(int place, int colour) override;
    int parkingBorder(int place) const override;
    void setParkingBorder(int place, int style) override;
    void showParkingPlaces(bool show) override;
    void Hfbbxs(int nj, int bj) override;
    void showWizardTip(const QString& text, const QString& caption) override;
    void closeFloatingWindow() override;
    void Xsywpbjs() override;
    bool chooseChangeDates() override;
    void Lsxgtzjsz() override;
    void showPrintExportWindow(const QString& caption) override;
    void setStateLabel(const QString& state) override;
    void enableUndo() override;
    void setClassGridVisible(bool visible) override;
    void setClassGridCurrentCell(int row, int col) override;
    void MSFG_Click(int index) override;

    // ---- windows::UnsavedChanges
    // -------------------------------------------------------------------------------
    bool hasUnsavedChanges() const override;
    bool saveUnsavedChanges() override;
    void discardUnsavedChanges() override;

    // Unloads the window and enters it again through the scheduling entry once the running handler has
    // returned (commands that rebuild every view from the saved timetable file).
    void reloadLater();

    // ---- The lessons a run left for the user to move (FrmKb_conflicts.cpp) -------------------------------
    // After a run handed its conflicts over: the class holding them chosen in the class box and shown with
    // its teachers, the grids in front, the state "调课" with the exit face of button 14, the lessons to
    // move marked and the first of them the class grid's current cell.
    void showConflictsToMove();
    // The class grid's cells of the conflict list (the class must be the one shown): black text on the
    // forced-lesson colour; the first entry becomes the current cell.
    void markConflictCells();
    // The class box follows the keyboard: a move of its selection shows the class chosen.
    void connectClassBoxKeys();

    // ---- Deleting, clearing, locking and unlocking lessons (FrmKb_clearing.cpp) --------------------------
    void connectClearingEntries(); // their menu entries and drop-down entries
    void Csbxbjjh(); // the selected classes into mSelectedClass*
    void Bfbjkb(); // the undo copy of every class's timetable
    void MnuScbjkb_Click(); // the selected classes' whole timetable, regular or make-up part
    void DeleteDayOfSelectedClasses();
    void MnuScbjkbkc_Click(); // one course of the selected classes
    void DeleteTeacherOrRoomLessons(); // the lessons of teachers or rooms (mDeleteScope) of the selected classes
    void MnuScbjkbyjk_Click(); // one lesson of the selected classes
    void MnuScbjkbsywsdk_Click(); // every lesson not locked of the selected classes
    void MnuQcqxkb_Click(); // the whole school: whole week, regular or make-up part
    void MnuQcqxkbkc_Click(); // one course in every class
    void MnuQcqxkbjs_Click(); // teachers' or rooms' (mDeleteScope) lessons in every class
    void MnuQcqxkbsywsdk_Click(); // every lesson not locked in every class
    // Erase with redraw, and redraw after an erasure (the class grid and the teacher grids).
    void Scbjkb(int nj, int bj, int xq2, int jc1, int jc2, int x, int scktyk, int scsdk);
    void Scbjmtkb(int nj, int bj, int xq, int jc1, int jc2, int x, int scktyk, int scsdk);
    void Scbjkbkcxs(int nj, int bj, int kch);
    void Scbjkbjsxs(int nj, int bj, int jsh, const QString& jsjshi);
    void Scbjkbyjkxs(int nj, int bj, int xq, int jc);
    void Scbjkbmtxs(int nj, int bj, int xq);
    void Scbjkbxs(int nj, int bj);
    void Sdxgbbmw(int xq, int jc, int nj, int bj); // lock one cell
    void Jsxgbbmw(int xq, int jc, int nj, int bj); // unlock one cell
    void runLockCommand(const QString& entryName); // the lock and unlock entries by name
    // The undo of the last deletion while it is offered ("撤消删除"); false when none is.
    bool undoDeletion();
    // Unloads the window and enters it again, then runs `then` on the window entered.
    void reloadThen(std::function<void(FrmKb&)> then);
    QString mSelectedClassCodes;
    QString mSelectedClassNames;
    int mSelectedClassCount = 0;
    QString mSelectedTargetCodes;
    QString mSelectedTargetLabels;
    int mSelectedTargetCount = 0;

    // ---- Several timetables at once and common busy or free periods (FrmKb_multi.cpp) --------------------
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
    int mClassGridsFilled = 0;
    int mGridsFilled = 0;
    int mRoomGridsFilled = 0;

    // ---- The guided manual modes' enabling set; commands connected to their entries -----------------------
    void Rpsancdjzh(); // guided placing by teacher or room begins: buttons 3..26 and most menus off
    // Connects a command to a menu entry by its control name (the toolbar button and drop-down entries that
    // run the entry follow); a command connected again replaces the one before.
    void setCommand(const QString& entryName, std::function<void()> command);
    // The seven checks of the whole timetable that the last finished class runs, installed for this window
    // whatever finishes the class (a run of the scheduler, a swap, an undo).
    void installConsistencyChecks();
    // ---- Grid titles and single timetables in other windows (FrmKb_multi.cpp, FrmKb_classview.cpp) -------
    // A click on grid title `index`: the state switched to a viewing state where it may be, and the class,
    // teacher or room of the grid opened in the floating timetable window.
    void lbl_Click(int index);
    // The titles' clicks connected, and this window's side of the floating window filled in.
    void connectGridTitles();
    // The single-timetable entries whose windows exist.
    void connectSingleViewEntries();
    void MnuJc_Click(); // check the timetable: long-term layer, the state word, the checking window
    // Shows the checking window (modeless); it gives the state word back when it closes.
    void openCheckingWindow();
    // The floating window's item list made to hold every teacher (rooms: every room) in code order, unless
    // it holds exactly those items already and `always` is false.
    static void fillFloatingList(bool rooms, bool always);
    // The floating window's item of teacher or room `code` made current, which shows its timetable.
    static void chooseFloatingItem(int code);
    // Weekday and period of the class grid's current cell, recorded by a teacher title click.
    int mSelectedWeekday = 0;
    int mSelectedPeriod = 0;
    // The room last chosen in the room box (0 none): the single room timetable shows it.
    int mLastRoomChosen = 0;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void connectBoxes();
    void buildMenus();
    void buildToolbar();
    void connectEntries();
    // The band's boxes placed for the window's size (adjust::PlaceBand); again whenever the window is
    // resized.
    void placeBand();
    // Tooltips with the whole text of a grid title or list item that its box cuts; the band follows resizes.
    void installFitting();
    void applyEnabled(QAction* entry);
    void syncButtonPlace(int index); // the toolbar's place of a face takes its action's enabled state
    bool entryAvailable(const QAction* entry) const;
    void refreshEntries();
    QListWidget* box(schedule::ListBox b) const;
    void setCaption();
    void sizeGrids();
    void spreadCells(int index);
    void writeHeaders(int n);
    void placeGrids(const std::vector<adjust::GridPlace>& places);
    void placeParking(const adjust::ParkingRow& row);
    void redrawSelectedClass(int n);
    QStringList keptCorners() const;
    void runEntry(const QString& name);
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
    schedule::TimetableStore m_store;
    QWidget* mBand = nullptr; // the boxes above the grids
    QWidget* mGridArea = nullptr; // the grids and their titles, placed absolutely
    std::array<QAction*, kButtons + 1> mButtons {}; // 1..35: the action each face shows
    std::array<QToolButton*, kButtons + 1> mButtonFaces {}; // nullptr for a separator
    std::array<QAction*, kButtons + 1> mButtonPlaces {}; // the toolbar's place of each face (its visibility)
    std::array<QMenu*, kButtons + 1> mButtonMenus {};
    QAction* mLeaveSwap = nullptr; // button 14's command in the swap state ("退调")
    QHash<const QAction*, QAction*> mDropCommands; // drop-down entry -> the menu entry it runs
    QHash<const QAction*, QWidget*> mEntryParents; // menu entry -> its menu or the menu bar
    QHash<const QWidget*, QList<QAction*>> mEntryOrder; // each menu's entries in display order
    QSet<const QAction*> mHiddenEntries; // menu entries taken out of their menu
    QHash<QString, QAction*> mEntries; // menu entries by control name
    QHash<QString, QMenu*> mMenus;
    QHash<const QAction*, bool> mOn;
    QHash<QString, std::function<void()>> mHandlers; // entries with a command, by control name
    int mGridRows = 0; // rows of grid places
    int mGridColumns = 0; // places per row
    int mGridWidth = 0; // a small grid's width and height, its title's height, twips
    int mGridHeight = 0;
    int mTitleHeight = 0;
    QString mHintPage;
    bool mHintShown = false;
    bool mHintPink = false;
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
