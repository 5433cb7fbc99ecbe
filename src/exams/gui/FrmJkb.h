#pragma once
// The invigilation window: one exam of the school with its name and settings (page ①), the staff table
// (page ②), the exam's totals and the invigilation table (page ③), the exam-number tools (page ④), and
// below the pages the lists of the exam's classes, rooms, subjects and invigilating teachers. Its data
// live in an exams::InvigilationState; the window shows them and passes the user's actions on.
#include "exams/InvigilationState.h"

#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTabWidget;
class QToolBar;
class QToolButton;

namespace platform {
class Printer;
class TimetableGrid;
}

namespace platform {
class GridCellEditor;
}

namespace exams {
struct PrintLine;
struct ChoiceBoxes;
struct SequenceConditions;
struct AddOutcome;
}

class FrmJkb : public QWidget {
    Q_OBJECT
public:
    // Builds the controls in their designed state and runs the load event.
    FrmJkb();

    exams::InvigilationState st;

    // ---- Menus
    QMenuBar* MenuBar = nullptr;
    QMenu* MnuWj = nullptr; // "文件(&F)"
    QAction* MnuDk = nullptr;
    QAction* MnuBc = nullptr;
    QMenu* MnuDc = nullptr; // "导出到EXCEL"
    QAction* MnuDcryb = nullptr;
    QAction* MnuDcjkb = nullptr;
    QAction* MnuDcjktz = nullptr;
    QAction* MnuDcjkcsb = nullptr;
    QAction* MnuGb = nullptr; // "关闭"
    QMenu* MnuSz = nullptr; // "设置(&S)"
    QMenu* MnuBqc = nullptr; // "表清除"
    QAction* MnuQcryb = nullptr;
    QAction* MnuQcjkb = nullptr;
    QMenu* MnuBj = nullptr; // "编辑(&E)"
    QMenu* MnuRyb = nullptr; // "工作人员表"
    QAction* MnuRybxg = nullptr;
    QAction* MnuRybsc = nullptr;
    QMenu* MnuJkb = nullptr; // "监考表"
    QAction* MnuJkbtj = nullptr;
    QAction* MnuJkbcr = nullptr;
    QAction* MnuJkbxg = nullptr;
    QAction* MnuJkbdd = nullptr;
    QAction* MnuJkbcz = nullptr;
    QAction* MnuJkbsc = nullptr;
    QMenu* MnuCk = nullptr; // "查看(&K)"
    QAction* MnuCkkc = nullptr;
    QAction* MnuCkkh = nullptr;
    QAction* MnuBz = nullptr; // "帮助(&H)"
    QAction* MnuCjwtjd = nullptr; // "常见问题解答(&W)"

    // ---- Main toolbar and pages
    QToolBar* Toolbar1 = nullptr;
    QToolButton* Toolbar1Export = nullptr; // " 导 出 " with its drop-down entries
    QTabWidget* tbsOptions = nullptr;
    std::array<QWidget*, 4> picOptions {};

    // ---- Page ①: exam name and settings
    QComboBox* CmbKsmc = nullptr;
    QCheckBox *ChkKch = nullptr, *ChkKc = nullptr, *ChkBj = nullptr, *ChkHm = nullptr, *ChkJs = nullptr;
    QCheckBox *ChkKcbj = nullptr, *ChkYxcc = nullptr, *ChkJsgcjk = nullptr;
    std::array<QRadioButton*, 3> OptTkcksly {};
    std::array<QRadioButton*, 3> OptKcjss {}; // index 1 and 2
    QGroupBox* FraBxjsqdfs = nullptr;
    std::array<QCheckBox*, 8> ChkBxjsqdfs {};
    QCheckBox* ChkBbbzrhb = nullptr;
    QCheckBox* ChkYxbts = nullptr;
    QGroupBox* Frame2 = nullptr; // "考场分配考生的方式"
    QCheckBox* ChkZdjskcrs = nullptr;
    QRadioButton *OptSjcq = nullptr, *OptSxfp = nullptr, *OptDsfp = nullptr;
    QComboBox* CmbFy = nullptr;

    // ---- Page ②: staff table
    platform::TimetableGrid* MSFG1 = nullptr;
    QToolBar* Toolbar3 = nullptr;
    QLineEdit* TxtRybxmm = nullptr;
    QCheckBox* ChkGzrybjk = nullptr;
    QComboBox *CmbQskch = nullptr, *CmbZzkch = nullptr;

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
    QLineEdit *TxtKssj = nullptr, *TxtJssj = nullptr, *TxtRs = nullptr, *TxtQshm = nullptr, *TxtZzhm = nullptr;
    QLabel *LblCcch = nullptr, *LblYpcc = nullptr, *LblZsjcc = nullptr;
    QPushButton* CmdZdbp = nullptr;
    QToolBar* Toolbar5 = nullptr;
    platform::TimetableGrid* MSFG = nullptr;
    // The in-place editors of the teacher table's needed counts and of the invigilation table.
    platform::GridCellEditor* EditorJsxjcc = nullptr;
    platform::GridCellEditor* EditorJkb = nullptr;

    // ---- Page ④: exam-number tools
    QComboBox *CmbKh = nullptr, *CmbZkh = nullptr;
    QPushButton *CmdCkkh = nullptr, *CmdCkkc = nullptr, *CmdDckh = nullptr, *CmdDckc = nullptr;
    QPlainTextEdit* TxtKh = nullptr;
    QLineEdit* TxtCqs = nullptr;
    std::array<QPushButton*, 2> CmdDlkh {};

    // ---- The lists below the pages
    std::array<QGroupBox*, 3> Frame1 {}; // 0 subjects, 1 classes, 2 rooms
    std::array<QComboBox*, 3> Cmb {};
    std::array<QToolBar*, 3> Toolbar2 {};
    QLabel *LblKms = nullptr, *LblBjs = nullptr, *LblKcs = nullptr;
    QLabel* Label19 = nullptr; // "班级数" / "年级数"
    QListWidget* LstKsnj = nullptr;
    QPushButton *CmdHfyyqbbj = nullptr, *CmdHfyyqbkc = nullptr;
    QLabel* Label14 = nullptr; // over LstMbkcs
    QListWidget* LstMbkcs = nullptr;
    QLabel* Label25 = nullptr;
    QCheckBox* ChkBnjjshb = nullptr;
    QListWidget* LstHbnj = nullptr;
    QLabel* LblHbxk = nullptr;
    QListWidget* LstHbxk = nullptr;
    QGroupBox* Frajs = nullptr;
    platform::TimetableGrid* MSFGJs = nullptr;
    QLineEdit* TxtJs = nullptr;
    QToolBar* ToolbarJs = nullptr;
    QLabel* LblJkrs = nullptr;
    QCheckBox *ChkSx = nullptr, *ChkJx = nullptr, *ChkQhsdjs = nullptr;
    QPushButton* CmdQd = nullptr;
    QProgressBar* ProgressBar1 = nullptr;

    // A toolbar button by its key ("添加", "删除", ...).
    static QAction* button(QToolBar* bar, const QString& key);

    // ---- Handlers
    void tbsOptions_Click(int tab);
    void HbNjkxsyc(); // the merged-grades list shows only with its option ticked on page ③
    void LstKm_Click();
    void LstKsnj_Click();
    void LstMbkcs_Click();
    void Cmb_Change(int index);
    void Cmb_Click(int index);
    void Cmb_KeyEnter(int index);
    void Toolbar2_ButtonClick(int index, const QString& key);
    void CmdHfyyqbkc_Click();
    void CmdHfyyqbbj_Click();
    void TxtJs_Change();
    void TxtJs_KeyEnter();
    void ToolbarJs_ButtonClick(const QString& key);
    void ChkSx_Click();
    void ChkJx_Click();
    void Toolbar1_ButtonClick(const QString& key);
    void Toolbar1_ButtonMenuClick(const QString& key);
    void MnuGb_Click();
    void MnuBz_Click();
    void MnuCjwtjd_Click();
    // Step 1 of page ③ and the needed counts.
    void TxtZcs_Change();
    void TxtQxzkcs_Change();
    void CmdQdkszcc_Click();
    void Zccqd();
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
    // Page ①.
    void ChkBxjsqdfs_Click(int index);
    void OptTkcksly_Click(int index);
    void OptKcjss_Click(int index);

    // FrmJkb's window procedures: the headings of the staff and invigilation tables, saving and export
    // enabled.
    void Xsrybt();
    void Xsjsbt();
    void Bcdcdyyx();

    // Page ③ by hand: the sequence, the confirmation, the table commands and the grid clicks.
    void HScrollCxh_Change();
    // The four worksheets of the exam.
    void Dcryb();
    void Dcjkb();
    void Dcjktz();
    void MnuDcjkcsb_Click();
    // Page ②.
    void MnuRybxg_Click();
    void MnuRybsc_Click();
    void MnuQcryb_Click();
    void TxtRybxmm_Change();
    void Rybancdyx();
    // Page ④.
    void CmdCkkh_Click();
    void CmdCkkc_Click();
    void CmdDckh_Click();
    void CmdDckc_Click();
    void CmdDlkh_Click(int index);
    // Tests: called with the printer the user chose, and with the printed job before it is delivered.
    static std::function<void(platform::Printer&)> onPrinterChosen;
    static std::function<void(const platform::Printer&)> onPrinted;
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
    void Jzhan();
    // The controls' conditions and inputs into the state before a command.
    void takeConditions();
    // The invigilation table, its labels and inputs, and the teacher table shown from the state.
    void showTable();
    void showSequenceConditions(const exams::SequenceConditions& conditions);

    // Shows the state's lists, counts and teacher table in the controls.
    void showLists();
    void showTeacherGrid();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void buildToolbar();
    void buildPageSettings();
    void buildPageStaff();
    void buildPageTable();
    void buildPageNumbers();
    void buildLowerFrames();
    void layoutWindow();
    void connectHandlers();
    void connectListHandlers();
    void connectCountHandlers();
    void connectConditionHandlers();
    void connectTableHandlers();
    void growToContents();
    void connectNumberHandlers();
    void connectStaffHandlers();
    void exportSheet(int kind);
    void takeStaffCell();
    void showStaff();
    void printListing(const std::vector<exams::PrintLine>& lines, const QString& where);
    void enableAddAndInsert(bool on);
    void afterAdding(const exams::AddOutcome& out);
    bool mTableClicked = false; // a cell of the invigilation table was clicked since the window opened
    // The settings of the pages into the state before a save, and back into the controls after a read.
    void takeSettings();
    void showSettings();
    exams::ChoiceBoxes choiceBoxes() const;
    void showChoiceBoxes(const exams::ChoiceBoxes& boxes);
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
    // Reads the typed text of list i into the state.
    void takeTypedText(int index);
    // The unload steps after a close was accepted.
    void Form_Unload();

    bool mShowingLists = false;
};

namespace exams {

// Registers the invigilation window as the one the main menu's "监考表(&J)" opens.
void registerInvigilationWindow();

} // namespace exams
