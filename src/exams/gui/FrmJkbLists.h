#pragma once
// The lists below the invigilation window's pages: the exam's subjects (with the subjects whose teachers
// avoid), its classes or grades (with the rooms a class spreads over and the grades whose teachers
// avoid) and its rooms, each typed into a green box and added or deleted with its toolbar. The part owns
// its controls; the window reaches them through the procedures below.
#include <QString>
#include <array>

class FrmJkb;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QToolBar;

namespace examstest {
struct JkbPageAccess;
}

namespace exams {

struct ChoiceBoxes;
struct InvigilationState;
struct SequenceConditions;

// The controls of the lists.
struct JkbListsControls {
    std::array<QGroupBox*, 3> Frame1 {}; // 0 subjects, 1 classes, 2 rooms
    std::array<QComboBox*, 3> Cmb {}; // the green boxes with their lists
    std::array<QToolBar*, 3> Toolbar2 {}; // "添加", "删除"
    QLabel* LblKms = nullptr; // the subject count
    QLabel* LblBjs = nullptr; // the class (or grade) count
    QLabel* LblKcs = nullptr; // the room count
    QLabel* Label19 = nullptr; // "班级数" / "年级数"
    QListWidget* LstKsnj = nullptr; // the grades of the exam, when candidates come from a grade
    QPushButton* CmdHfyyqbbj = nullptr; // every class (or grade) back, or the last deleted ones deleted
    QPushButton* CmdHfyyqbkc = nullptr; // the same for the rooms
    QLabel* Label14 = nullptr; // over LstMbkcs
    QListWidget* LstMbkcs = nullptr; // the rooms one class spreads over
    // How many rooms one class's (or grade's) candidates spread over: "该年级的班级数", "该年级班级数的2倍",
    // "右框指定值" (the number chosen in LstMbkcs).
    std::array<QRadioButton*, 3> OptKsfbkcs {};
    QLabel* Label25 = nullptr; // "还有年级教师回避" / "以下年级教师回避"
    QCheckBox* ChkBnjjshb = nullptr; // "本年级的教师回避"
    QListWidget* LstHbnj = nullptr; // the grades whose teachers avoid
    QLabel* LblHbxk = nullptr; // "以下学科教师回避"
    QListWidget* LstHbxk = nullptr; // the subjects whose teachers avoid
};

class JkbListsBand : private JkbListsControls {
public:
    // Builds the lists of `window` in their designed state; connectHandlers() connects them.
    explicit JkbListsBand(FrmJkb& window);
    void connectHandlers();
    JkbListsBand(const JkbListsBand&) = delete;
    JkbListsBand& operator=(const JkbListsBand&) = delete;

    // The frame of list i (0 subjects, 1 classes, 2 rooms), for the window to place and show.
    QGroupBox* frame(int i) const { return Frame1[static_cast<std::size_t>(i)]; }

    void LstKsnj_Click();
    void LstMbkcs_Click();
    void OptKsfbkcs_Click(int index);
    void Cmb_Change(int index);
    void Cmb_Click(int index);
    void Cmb_KeyEnter(int index);
    void Toolbar2_ButtonClick(int index, const QString& key);
    void CmdHfyyqbkc_Click();
    void CmdHfyyqbbj_Click();

    // The state's lists, counts and restore captions shown.
    void showLists();
    // The opening: the three "添加" buttons off until something is typed.
    void showOpening();
    // The grades whose teachers avoid shown or hidden (page ③ with way 6).
    void showMergedGrades(bool shown);
    // The candidates' source: the class list or the grade list; chosen, also the captions that name them
    // and the lists shown again.
    void showSource(int source);
    void candidateSourceChosen(int index);
    // "考场和参考班级完全相同": the room list's buttons off.
    void lockRooms();
    // The avoidance lists shown for the boxes of page ①.
    void showAvoidance(const ChoiceBoxes& boxes);
    // A sequence's recorded avoidance shown; the recorded grades selected again after an arrangement.
    void showSequenceAvoidance(const SequenceConditions& conditions);
    void showArrangedAvoidance();
    // The lists' typed texts and selections into the state before a command; the avoided grades' codes.
    void takeConditions(InvigilationState& st);
    void takeAvoidedGrades(InvigilationState& st) const;
    // The class and room of the current table row chosen in their lists.
    void showChosenClassAndRoom();
    bool gradeTeachersAvoid() const;
    QString chosenRoomCode() const;
    void chooseRoom(int index);

private:
    void build();
    // Reads the typed text of list i into the state.
    void takeTypedText(int index);

    FrmJkb& mWindow;
    InvigilationState& st;
    bool mShowingLists = false;
    friend struct examstest::JkbPageAccess;
};

} // namespace exams
