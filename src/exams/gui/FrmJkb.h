#pragma once
// The invigilation window: one exam of the school with its name and settings (page ①), the staff table
// (page ②), the exam's totals and the invigilation table (page ③), the exam-number tools (page ④), and
// below the pages the lists of the exam's classes, rooms, subjects and invigilating teachers. Its data
// live in an exams::InvigilationState; the window shows them and passes the user's actions on.
// The window is a frame (load, save, close, page switch, page ③ and the teacher table below the pages,
// which every page reads) with its parts: the menus and main toolbar (exams::JkbMenus), pages ①, ② and
// ④ (exams::JkbSettingsPage, JkbStaffPage, JkbNumbersPage, which reach it through exams::JkbHost) and
// the lists of subjects, classes and rooms (exams::JkbListsBand).
#include "exams/InvigilationState.h"
#include "exams/gui/FrmJkbPage.h"

#include <QByteArray>
#include <QString>
#include <QWidget>
#include <array>
#include <memory>

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTabWidget;
class QToolBar;

namespace platform {
class GridCellEditor;
class TimetableGrid;
} // namespace platform

namespace exams {
class JkbListsBand;
class JkbMenus;
class JkbNumbersPage;
class JkbSettingsPage;
class JkbStaffPage;
struct ChoiceBoxes;
struct SequenceConditions;
struct AddOutcome;
} // namespace exams

class FrmJkb : public QWidget, public exams::JkbHost {
    Q_OBJECT
public:
    // Builds the controls in their designed state and runs the load event.
    FrmJkb();
    ~FrmJkb() override;

    exams::InvigilationState st;

    // ---- Its parts, built in the constructor: the menus and main toolbar, pages ①, ② and ④, the lists.
    exams::JkbMenus& menus() const { return *mMenus; }
    exams::JkbSettingsPage& settings() const { return *mSettings; }
    exams::JkbStaffPage& staff() const { return *mStaff; }
    exams::JkbNumbersPage& numbers() const { return *mNumbers; }
    // The lists of subjects, classes and rooms below the pages.
    exams::JkbListsBand& lists() const { return *mLists; }

    // ---- Pages
    QTabWidget* tbsOptions = nullptr;
    std::array<QWidget*, 4> picOptions {};

    // ---- Page ③: totals, needed counts, sequence, room inputs, invigilation table
    QGroupBox* Frame3 = nullptr; // "第1步输入或修改"
    QLineEdit *TxtZcs = nullptr, *TxtQxzkcs = nullptr, *TxtZcc = nullptr;
    QPushButton* CmdQdkszcc = nullptr;
    QLabel *LblMrxjcc = nullptr, *LblJszxjcc = nullptr, *LblZxjcc = nullptr;
    QGroupBox* FraZjcc = nullptr; // "第2步修改本校教师需要监考的场次"
    QRadioButton *OptKm = nullptr, *OptNj = nullptr;
    QListWidget *LstKm = nullptr, *LstNj = nullptr;
    QLineEdit* TxtXcc = nullptr;
    QPushButton* CmdQdplxgxjcc = nullptr;
    QPushButton* CmdXjqd = nullptr;
    QLabel* Label10 = nullptr; // "第3步选择第"
    QScrollBar* HScrollCxh = nullptr;
    QLabel* LblCxh = nullptr;
    QDateEdit* DTPicker1 = nullptr;
    QLineEdit *TxtKssj = nullptr, *TxtJssj = nullptr, *TxtRs = nullptr, *TxtQshm = nullptr,
              *TxtZzhm = nullptr;
    QLabel *LblCcch = nullptr, *LblYpcc = nullptr, *LblZsjcc = nullptr;
    QPushButton* CmdZdbp = nullptr;
    QToolBar* Toolbar5 = nullptr;
    platform::TimetableGrid* MSFG = nullptr;
    // The legend of the colours the teacher table takes when an invigilator place is clicked; shown from
    // the first such click on.
    QLabel* Label34 = nullptr;
    // The in-place editors of the teacher table's needed counts and of the invigilation table.
    platform::GridCellEditor* EditorJsxjcc = nullptr;
    platform::GridCellEditor* EditorJkb = nullptr;

    // ---- The teachers below the pages
    QGroupBox* Frajs = nullptr;
    platform::TimetableGrid* MSFGJs = nullptr;
    QLineEdit* TxtJs = nullptr;
    QToolBar* ToolbarJs = nullptr;
    QLabel* LblJkrs = nullptr;
    QCheckBox *ChkSx = nullptr, *ChkJx = nullptr, *ChkQhsdjs = nullptr;
    QPushButton* CmdQd = nullptr;
    QProgressBar* ProgressBar1 = nullptr;

    // ---- Handlers
    void tbsOptions_Click(int tab);
    void HbNjkxsyc(); // the merged-grades list shows only with its option ticked on page ③
    void LstKm_Click();
    void TxtJs_Change();
    void TxtJs_KeyEnter();
    void ToolbarJs_ButtonClick(const QString& key);
    void ChkSx_Click();
    void ChkJx_Click();
    void MnuGb_Click();
    void MnuBz_Click();
    void MnuCjwtjd_Click();
    // Step 1 of page ③ and the needed counts.
    void TxtZcs_Change();
    void TxtQxzkcs_Change();
    void CmdQdkszcc_Click();
    void Zccqd(); // takes the total number of exam sessions ("考试总场次确定") and the counts that follow
    void TxtXcc_Change();
    void CmdQdplxgxjcc_Click();
    void CmdXjqd_Click();
    void OptKm_Click();
    void OptNj_Click();
    void TxtRs_Change();
    void TxtQshm_Change();
    // The invigilation file.
    void MnuBc_Click();
    void MnuDk_Click();

    // FrmJkb's window procedure: the headings of the invigilation table.
    void Xsjsbt();

    // Page ③ by hand: the sequence, the confirmation, the table commands and the grid clicks.
    void HScrollCxh_Change();
    // The four worksheets of the exam.
    void Dcryb(); // exports the staff table
    void Dcjkb(); // exports the invigilation table
    void Dcjktz(); // exports the invigilators' notices
    void MnuDcjkcsb_Click();
    void CmdZdbp_Click();
    void CmdQd_Click();
    void Toolbar5_ButtonClick(const QString& key);
    void MnuJkbtj_Click();
    void MnuJkbcr_Click();
    void MnuJkbxg_Click();
    void MnuJkbdd_Click();
    void MnuJkbcz_Click();
    void MnuJkbsc_Click();
    void MnuQcjkb_Click();
    void MSFG_Click(int row, int column);
    void MSFGJs_Click();
    // FrmJkb's window procedures: the commands that need a table enabled; the teacher buttons disabled.
    void Jkbqcdyx();
    void Jzhan() override;
    // The controls' conditions and inputs into the state before a command.
    void takeConditions() override;
    // The invigilation table, its labels and inputs, and the teacher table shown from the state.
    void showTable();
    void showSequenceConditions(const exams::SequenceConditions& conditions);

    // Shows the state's lists, counts and teacher table in the controls.
    void showLists();
    void showTeacherGrid() override;

    // ---- What the pages ask of the window (exams::JkbHost)
    exams::InvigilationState& state() override { return st; }
    void takeTeacherCell() override;
    void clearTeacherSort() override;
    QString chosenRoomCode() const override;
    void chooseRoom(int index) override;
    void setProgress(int value) override;
    void staffCommandsOn() override;
    bool gradeTeachersAvoid() const override;
    void showAvoidance(const exams::ChoiceBoxes& boxes) override;
    void candidateSourceChosen(int index) override;
    void invigilatorsPerRoomChosen() override;
    void roomListLocked() override;
    void dutyLimitChanged(bool limited) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildPageTable();
    void buildLowerFrames();
    void layoutWindow();
    void connectHandlers();
    void connectListHandlers();
    void connectCountHandlers();
    void connectTableHandlers();
    void growToContents();
    void exportSheet(int kind);
    void enableAddAndInsert(bool on);
    void afterAdding(const exams::AddOutcome& out);
    bool mTableClicked = false; // a cell of the invigilation table was clicked since the window opened
    // The columns of page ③ and the parts below the pages, wrapped onto more rows when the screen is too
    // narrow for them side by side (wrapToScreen).
    std::unique_ptr<exams::jkb::FlowRows> mPageFlow;
    std::unique_ptr<exams::jkb::FlowRows> mLowerFlow;
    void wrapToScreen();
    // The notes beside the teacher table on how a needed count typed into it is taken (page ③).
    QWidget* mOwedCountNotes = nullptr;
    // The settings of the pages into the state before a save, and back into the controls after a read.
    void takeSettings();
    void showSettings();
    void buildCellEditors();
    // Whether a key or double click may open the editor of the teacher table (the needed-count column).
    bool mayEditNeeded(int row, int col);
    // Whether one may open the editor of the invigilation table (columns 0 to 10).
    bool mayEditTable(int row, int col);
    void commitNeeded(int row, int col, const QString& text);
    void commitTable(int row, int col, const QString& text);
    QString mAcceptedRoomSize = QStringLiteral("30");
    bool mEditorsEnabled = false;
    void Form_Load();
    // The unload steps after a close was accepted.
    void Form_Unload();
    // The digest of the file the window would write now (its settings taken from the controls), and
    // taking it as what the file holds.
    QByteArray fileDigestNow();
    void rememberSavedFile();
    // The digest at the window's last load, open or save: the close saves only when it changed.
    QByteArray mSavedFileDigest;

    std::unique_ptr<exams::JkbMenus> mMenus;
    std::unique_ptr<exams::JkbListsBand> mLists;
    exams::JkbSettingsPage* mSettings = nullptr; // the pages are children of the tab widget
    exams::JkbStaffPage* mStaff = nullptr;
    exams::JkbNumbersPage* mNumbers = nullptr;
};

namespace exams {

// Registers the invigilation window as the one the main menu's "监考表(&J)" opens.
void registerInvigilationWindow();

} // namespace exams
