#pragma once
// The scheduling window's teacher box and room box as the user works them: the teacher orders "代码排序" and
// "姓名排序", the quick find "快找", a teacher or room chosen (its grid titles marked, its commands enabled,
// its part in guided placing and in substitution), and one teacher's or room's whole timetable in the
// floating timetable window (a right press on the box, or the menu entry). The band builds and places the
// boxes and hands their controls over at this part's construction; this part works them and keeps the room
// last chosen. It reaches the window through KbHost.
#include "adjust/gui/FrmKb_band.h"

#include <QString>
#include <Qt>
#include <functional>
#include <vector>

class KbHost;
class KbCommandSet;
class KbGridArea;
class QListWidget;
class QObject;

class KbTeacherBox {
public:
    explicit KbTeacherBox(KbHost& host);
    KbTeacherBox(const KbTeacherBox&) = delete;
    KbTeacherBox& operator=(const KbTeacherBox&) = delete;

    // The boxes' tips and presses, the orders' clicks and the quick find's changes connected to their
    // handlers.
    void connectHandlers();
    void OptDm_Click(); // teachers in code order
    void OptXm_Click(); // teachers in name (pinyin) order
    void TxtJskz_Change(); // the teacher quick find
    // A press on the teacher or room box, once the list has applied it to its selection: a right press
    // shows the whole timetable, a left one chooses.
    void LstJs_MouseDown(Qt::MouseButton button);
    void LstJshi_MouseDown(Qt::MouseButton button);
    void Jskazj(); // a teacher chosen
    void Jshikazj(); // a room chosen
    // One teacher's or room's timetable in the floating timetable window.
    void MnuCs_Click();
    void MnuCshi_Click();

    // ---- Its controls (built and placed by the band)
    // --------------------------------------------------------
    QGroupBox* fraJs() const { return ctl.FraJs; }
    QListWidget* lstJs() const { return ctl.LstJs; } // the teacher box
    QRadioButton* optDm() const { return ctl.OptDm; } // "代码排序"
    QRadioButton* optXm() const { return ctl.OptXm; } // "姓名排序"
    QLabel* lblJskz() const { return ctl.LblJskz; } // "快找"
    QLineEdit* txtJskz() const { return ctl.TxtJskz; }
    QGroupBox* fraJshi() const { return ctl.FraJshi; }
    QListWidget* lstJshi() const { return ctl.LstJshi; } // the room box

    // ---- The teacher box read and set for the window's commands ------------------------------------------
    // Empties the teacher quick find quietly (no change handler runs); true when it held a text.
    bool emptyQuickFind();
    // Empties the teacher quick find; its change handler runs as after a change typed.
    void clearQuickFind();
    // The items selected in the teacher box, "000无" among them.
    int selectedTeacherCount() const;
    // The text of the teacher box's current item; "" when none is current.
    QString currentTeacherText() const;
    // No item of the teacher box current (its selection signals run).
    void clearCurrentTeacher();
    // The teacher frame and, when the school has rooms, the room frame shown.
    void showFrames();
    // The teacher frame and the room frame enabled or disabled; the room frame shown or hidden.
    void enableTeacherFrame(bool on);
    void enableRoomFrame(bool on);
    void showRoomFrame(bool on);
    // The items selected in the room box.
    int selectedRoomCount() const;
    // The code of the room box's current item; 0 when none is current.
    int currentRoomCode() const;
    // No teacher selected (the box's selection signals run).
    void clearTeacherSelection();
    // The teacher box's tip shown (as outside guided placing) or taken away.
    void showTeacherBoxTip(bool on);
    // The teacher (room) chosen: the code of the current item when it is selected, else of the first item
    // selected; 0 when none is selected. The text of that teacher's item ("" none).
    int chosenTeacherCode() const;
    int chosenRoomCode() const;
    QString chosenTeacherText() const;
    // The first item of the teacher box ("000无" when the box holds it) selected as well, quietly.
    void selectFirstTeacherItem();
    // The teacher box's selection made, quietly, the teachers whose code `chosen` takes ("000无" is code 0);
    // their codes in box order.
    std::vector<int> selectTeachersWhere(const std::function<bool(int)>& chosen);
    // The codes of the items selected in the teacher box (rooms: the room box), in box order; "000无" is 0.
    std::vector<int> selectedTeacherCodes() const;
    std::vector<int> selectedRoomCodes() const;
    // The texts of the items selected in the teacher box (rooms: the room box), in box order.
    QStringList selectedEntries(bool rooms) const;
    // The teacher box holding "000无" and every teacher in code order, none selected, quietly.
    void listEveryTeacherAndNone();
    // Teacher `code` selected alone and made current, quietly; an item "000无" at the top keeps its state.
    void pointAtTeacher(int code);
    // The room box's selection made, quietly, the rooms whose code `chosen` takes.
    void selectRoomsWhere(const std::function<bool(int)>& chosen);
    // The room box holding every room in code order, none selected, quietly.
    void listEveryRoom();
    // Guided placing by teacher (by room) begun: with `lockList` the teacher box (room box) disabled; by
    // teacher the quick find disabled.
    void beginPlacing(bool byTeacher, bool lockList);
    // Guided placing by teacher left: the quick find emptied (its change handler runs), then the teacher
    // box and the quick find enabled again. By room: the room box enabled again.
    void endPlacing(bool byTeacher);

    // ---- The teacher and room boxes as the window's frame and the record deletion ask them ---------------
    // Both boxes' items watched by `tips`, which shows an item's text a box cuts off.
    void watchCutTexts(QObject* tips);
    // The teacher frame and the room frame hidden.
    void hideFrames();

    // ---- The floating timetable window's list ------------------------------------------------------------
    // The list made to hold every teacher (rooms: every room) in code order, unless it holds exactly those
    // items already and `always` is false.
    static void fillFloatingList(bool rooms, bool always);
    // The item of teacher or room `code` made current, which shows its timetable.
    static void chooseFloatingItem(int code);

private:
    KbBoxesBand& boxes() const;
    KbGridArea& grids() const;
    KbCommandSet& commands() const;

    KbHost& w;
    // The boxes' controls, handed over by the band.
    KbTeacherBoxControls ctl;
    // The room last chosen in the room box (0 none): the single room timetable shows it.
    int mLastRoomChosen = 0;
};

// Runs `handler` after each mouse press on the list `box`, once the list has applied the press to its
// selection and current item, guarded with the scheduling window's name (a failure is reported, the press
// ends).
void connectKbBoxPress(QListWidget* box, std::function<void(Qt::MouseButton)> handler);
