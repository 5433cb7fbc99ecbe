#pragma once
// The scheduling window's boxes band above the grids: the state and hint frames' hint box, the class box
// with "未排"/"已排", the layer boxes, the course box, the teacher box with its sort options and quick find,
// and the room box. It reads and fills the boxes (BoxesView) and shows hints (HintView); the frame, the class
// box part (KbClassBox), the teacher box part (KbTeacherBox), the course box part (KbCourseBox) and the layer
// box part (KbLayerBox) connect the boxes' events to their handlers.
#include "adjust/KbLayout.h"
#include "adjust/KbTeacherCells.h"
#include "schedule/SchedulingSession.h"
#include "schedule/TimetableView.h"

#include <QPoint>
#include <QRect>
#include <QSet>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QObject;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace windows {
class Guard;
} // namespace windows

// The teacher box's frame with its list, orders and quick find, and the room box's frame with its list.
struct KbTeacherBoxControls {
    QGroupBox* FraJs = nullptr;
    QListWidget* LstJs = nullptr; // the teacher box
    QRadioButton* OptDm = nullptr; // "代码排序"
    QRadioButton* OptXm = nullptr; // "姓名排序"
    QLabel* LblJskz = nullptr; // "快找"
    QLineEdit* TxtJskz = nullptr;
    QGroupBox* FraJshi = nullptr;
    QListWidget* LstJshi = nullptr; // the room box
};

// The class frame with its options "未排" and "已排" and the class box.
struct KbClassBoxControls {
    QGroupBox* FraBj = nullptr;
    QRadioButton* OptWp = nullptr; // "未排"
    QRadioButton* OptYp = nullptr; // "已排"
    QListWidget* LstBj = nullptr; // the class box
};

// The course frame with the course box and its twin of "人班".
struct KbCourseBoxControls {
    QGroupBox* FraKc = nullptr;
    QListWidget* LstKc = nullptr; // the course box
    QListWidget* LstRbkc = nullptr; // the course box of "人班" (hidden)
};

// The layer box ("长期", "临时") and the box of "全周" and "正课" in the term frame ("期限").
struct KbLayerBoxControls {
    QListWidget* LstCqls = nullptr; // "长期", "临时"
    QListWidget* LstQzzk = nullptr; // "全周", "正课"
};

class KbBoxesBand : public schedule::BoxesView, public schedule::HintView {
public:
    // The band of `window` (the window's size shapes the band; the wizard tips belong to it).
    KbBoxesBand(QWidget& window, schedule::SchedulingSession& session);
    // Where the wizard tips stand: beside the class grid under its title (none: the screen's middle).
    void setTipAnchor(QWidget* classGrid, QWidget* classTitle);
    // Runs when the course box finds more lessons of a course placed than its row asks for: the
    // deletion of the class's timetable (the clearing commands').
    std::function<void()> deleteClassTimetable;
    // The band's boxes built into the band (the state frame, the command set's, is placed with them).
    void build(QWidget* band);
    QWidget* bandWidget() const { return mBand; }
    KbBoxesBand(const KbBoxesBand&) = delete;
    KbBoxesBand& operator=(const KbBoxesBand&) = delete;

    // ---- Its controls (created, placed and connected here) ------------------------------------------------
    QGroupBox* fraTs() const { return FraTs; }
    QPlainTextEdit* txtTs() const { return TxtTs; } // the hint box
    // Empties the hint box.
    void clearHint();
    QListWidget* lstLsddk() const { return LstLsddk; } // temporary-change records (hidden)
    QPushButton* cmdScsl() const { return CmdScsl; }
    QPushButton* cmdTcsl() const { return CmdTcsl; }
    // The class frame's controls, built and placed here and handed to their part (KbClassBox), which works
    // them.
    KbClassBoxControls classBoxControls() const { return mClassControls; }
    QGroupBox* fraQx() const { return FraQx; }
    // The layer boxes' controls, built and placed here and handed to their part (KbLayerBox), which works
    // them.
    KbLayerBoxControls layerBoxControls() const { return { LstCqls, LstQzzk }; }
    QPushButton* cmdTC() const { return CmdTC; }
    QPushButton* cmdDkqd() const { return CmdDkqd; }
    QPushButton* cmdDkdy() const { return CmdDkdy; }
    // The course frame's controls, built and placed here and handed to their part (KbCourseBox), which
    // works them.
    KbCourseBoxControls courseBoxControls() const { return { FraKc, LstKc, LstRbkc }; }
    // The teacher and room boxes' controls, built and placed here and handed to their part (KbTeacherBox),
    // which works them.
    KbTeacherBoxControls teacherBoxControls() const { return mTeacherControls; }

    // The chosen layer: 1 long-term, 2 temporary, 0 none.
    int HCqls() const;
    // The course box in scheduling order with the lessons still to place (the caption first; no class: a
    // warning and the box kept). In "人班" the twin box LstRbkc gets a copy and is shown instead.
    void Xskc(int nj, int bj);
    // The course box in course-code order with the weekly counts; grade 0 and class 0 become the first grade
    // and class 1, in the caller's variables as well.
    void Cbxskc(int& nj, int& bj);
    static QString courseFrameCaption(); // the course frame's caption by the make-up lessons

    // ---- Box readers: 0 (or "") when nothing is selected --------------------------------------------------
    int HNj() const; // grade of the first selected class
    int HBj() const; // its class number
    void Bjksnjbj(int j, int& nj, int& bj) const; // grade and class of class-box item j
    QString HBxbjdmjh() const; // the selected classes' codes, in box order
    int HJsh() const; // the first selected teacher
    int HJshih() const; // the first selected room

    // The text of the box's current item (selected or not); "" when none is current.
    QString currentItemText(schedule::ListBox box) const;

    // ---- Box choices made by the window's commands (quietly: no box handler runs) -------------------------
    // The teacher box's selection: the teachers `teacher` and `joint` (0: none) selected, every other not.
    void selectTeachersByCode(int teacher, int joint);
    // No teacher selected.
    void clearTeacherChoice();
    // The first teacher made the current item, the selection unchanged.
    void pointTeacherBoxAtFirst();
    // The room box's selection: room `room` selected, every other not (0: none selected).
    void selectRoomByCode(int room);
    // Every class-box item of class grade/cls selected and made current.
    void selectClassByCode(int grade, int cls);
    // The first class of the class box whose data are complete selected alone; false when there is none.
    bool selectFirstCompleteClass();
    // No class selected (the box's selection signals run).
    void clearClassSelection();
    // The course frame's caption.
    void setCourseFrameTitle(const QString& title);
    // No item of the course box current (quietly: no box handler runs).
    void clearCurrentCourse();
    // The course box holding "000空课" and every course in code order (in "人班" its twin box), quietly.
    void fillCourseBoxWithEveryCourse();
    // The course box of "人班" hidden and the ordinary one shown.
    void showOrdinaryCourseBox();
    // The course box's first item made current, its handlers told as after a choice (when it holds any).
    void pointCourseBoxAtFirst();
    // The layer box on "长期" quietly (its click handler does not run).
    void pointLayerBoxAtLongTerm();
    // The course frame shown.
    void showCourseFrame();
    // The hint frame made the frame of the records to delete: its caption and the deletion button's tip
    // set, the hint box hidden and the buttons "删除" and "退出" shown.
    void showRecordButtonsInHintFrame(const QString& caption, const QString& deleteTip);
    // The hint frame back to hints: caption "提示", the records' buttons and box hidden, the hint box shown.
    void showHintBoxInHintFrame();
    // The hint frame at `left`, `width` wide and `height` high (twips), the records' box and buttons in it.
    void placeWidenedHintFrame(int left, int width, int height);
    void raiseHintFrame();
    // "退出代课" not hidden; "代课确定" or "打印代课通知" not hidden.
    bool exitButtonShown() const;
    bool substitutionButtonShown() const;
    // "代课确定" not hidden.
    bool confirmButtonShown() const;
    // "退出代课" shown over the term frame ("期限"), wherever the band has placed that frame.
    void showExitButtonOverTerm();
    // The exit button alone over the term frame's place (also for "人班"), or in its lower part under
    // "代课确定" or "打印代课通知"; its caption broken into lines that fit.
    void placeExitButton(bool beneath);
    // The exit button's caption broken into lines that fit where it stands.
    void fitExitCaption();
    // The exit button shown in front with `caption`: over the term frame's place, or where the band's
    // arrangement for guided placing has put it.
    enum class ExitPlace { OverTerm, AsArranged };
    void showExitButton(const QString& caption, ExitPlace place);
    // The substitution's buttons "代课确定", "打印代课通知" and the exit button run these, through the guard.
    void connectSubstitutionButtons(const windows::Guard& guard, std::function<void()> confirm,
        std::function<void()> print, std::function<void()> exit);
    void hideExitButton();
    // The teacher box filled with every teacher in code order, its columns as wide as the longest item.
    void fillTeacherBox();
    // With rooms: the room box filled with every room in code order, the first current, and shown; without:
    // the room frame hidden.
    void showRoomBox(bool rooms);
    // The codes of the teachers selected in the teacher box, in box order ("000无" is no teacher).
    std::vector<int> selectedTeachers() const;
    // The term frame ("期限") shown or hidden; the buttons of the substitution stand over it.
    void showTermFrame(bool on);
    // Of the substitution's buttons "代课确定" and "打印代课通知" the one named shown in front, the other
    // hidden; None: both hidden.
    enum class SubstitutionButton { None, Confirm, Print };
    void showSubstitutionButton(SubstitutionButton shown);
    // The hint box's text.
    QString hintText() const;
    // The row of the first class-box item of class grade/cls; -1 when the box holds none.
    int classRow(int grade, int cls) const;
    // The temporary-change records' box shown or hidden.
    void showChangeRecordBox(bool on);
    // The records' box holding `lines`, the last of them current and scrolled to (none: the box empty).
    void listChangeRecords(const QStringList& lines);
    // The rows of the records' box selected, from 0.
    QSet<int> chosenChangeRecords() const;
    // The hint frame's buttons of the records, "删除" and "退出", run `deleteChosen` and `leave`, guarded.
    void connectRecordButtons(std::function<void()> deleteChosen, std::function<void()> leave);
    // The records' box's items watched by `tips`, which shows an item's text the box cuts off.
    void watchCutTexts(QObject* tips);
    QString mLastWizardTip; // the text of the last operation-wizard tip shown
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
    // The layer box on "长期"; a change of its row runs its click handler.
    void chooseLongTermLayer();
    void Xsts(const QString& text) override;
    // While a run is under way the hints it writes class after class wait, and the last of them is shown
    // when the hold ends.
    void holdHints(bool hold);
    void enableClassBox(bool on) override;
    void enableClassFrame(bool on) override;
    void showWizardTip(const QString& text, const QString& caption) override;
    // Tip n (caption "操作向导" and two digits) with its text, when the tip is on: shown at left, top with
    // width and height in twips as ShowWizard takes them, then placed clear (placeTipClear). True when shown.
    // Every tip of the window is shown through it or showWizardTip.
    bool showTip(int n, const QString& text, int left, int top, int width, int height);
    // Answers (not a tip: no box to switch them off) in the tip window at the window's right, placed clear.
    void showAnswers(const QString& caption, const QString& text);
    // Entering a state that works on the grids: the tip of the finished timetables closes when it covers
    // a grid shown.
    void tipGivesWayToGrids();
    // The tip this window shows placed where it covers no grid shown and no control of the band: at a free
    // place of the screen nearest to where it stands, else at one beside the band's controls, else made
    // smaller (narrower or wider, its text in a smaller type) until such a place holds it. A tip that no
    // place holds keeps its place. Every tip shown goes through it (showTip, showWizardTip, showAnswers);
    // callers call it themselves only when the grids under a tip standing have changed (a settled resize,
    // the end of a run).
    void placeTipClear();
    void Xsywpbjs() override;
    // The captions "未排 n" and "已排 n" of the class counts as they stand (the box is left as it is).
    void showClassCounts();

    // Places the boxes for the window's size; the state frame's place is in the layout returned.
    adjust::BandLayout placeBand();
    // The band arranged for guided placing by teacher or by room while that state lasts (None: the
    // ordinary band again), placed at once and at every later placing.
    void arrangeForGuidedPlacing(adjust::GuidedBand kind);
    adjust::GuidedBand guidedArrangement() const { return mGuided; }
    QListWidget* box(schedule::ListBox b) const;

private:
    // The tip window, its caption and text set, shown at left, top (twips, as ShowWizard) and placed clear;
    // without the box that switches a tip off when switchable is false.
    void showPlacedTip(int left, int top, int width, int height, bool switchable = true);
    static void fillFrame(QWidget* list, int width, int height, int left, int top, int rightGap = 80);
    void placeCourseFrame(int width, int height);
    void placeTeacherFrame(int width, int height);

    QWidget& m_window;
    // On the screen: the grids, titles and parking places shown (as far as the grid area's view shows
    // them), the menus and toolbar, and either the whole band or only its controls shown.
    std::vector<QRect> coveredOnScreen(bool wholeBand) const;
    // The screen the tip may use: the window's screen, and the window wherever it reaches beyond it.
    QRect tipArea() const;
    QWidget* m_tipGrid = nullptr;
    QWidget* m_tipTitle = nullptr;
    schedule::SchedulingSession& m_session;
    QWidget* mBand = nullptr;
    QGroupBox* FraTs = nullptr;
    QPlainTextEdit* TxtTs = nullptr; // the hint box
    QListWidget* LstLsddk = nullptr; // temporary-change records (hidden)
    QPushButton* CmdScsl = nullptr;
    QPushButton* CmdTcsl = nullptr;
    // The class frame's controls and the teacher and room frames' controls, built and placed here; their
    // parts get a copy of these pointers.
    KbClassBoxControls mClassControls;
    KbTeacherBoxControls mTeacherControls;
    QGroupBox* FraQx = nullptr;
    QListWidget* LstCqls = nullptr; // "长期", "临时"
    QListWidget* LstQzzk = nullptr; // "全周", "正课"
    QPushButton* CmdTC = nullptr;
    QPushButton* CmdDkqd = nullptr;
    QPushButton* CmdDkdy = nullptr;
    QGroupBox* FraKc = nullptr;
    QListWidget* LstKc = nullptr; // the course box
    QListWidget* LstRbkc = nullptr; // the course box of "人班" (hidden)
    bool mHintShown = false;
    bool mHintsHeld = false;
    std::optional<QString> mHeldHint;
    bool mHintPink = false;
    adjust::GuidedBand mGuided = adjust::GuidedBand::None;
};
