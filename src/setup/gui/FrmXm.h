#pragma once
// The teacher list window: the school's teachers with their codes and abbreviations, typed, pasted,
// imported or generated, edited in place, sorted, checked for equal names and saved as the teacher-name
// file. Its window-level values live in setup::teacherListState(), since the window is destroyed when it
// unloads.
#include "setup/TeacherList.h"
#include "windows/InterfaceLevel.h"
#include "windows/gui/UnsavedChanges.h"

#include <QString>
#include <QWidget>
#include <array>
#include <functional>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QToolBar;

namespace platform {
class TimetableGrid;
}

namespace platform {
class GridCellEditor;
}

class FrmXm : public QWidget, public windows::UnsavedChanges {
    Q_OBJECT
public:
    // Builds the controls in their designed state and runs the load event.
    FrmXm();

    // ---- Menus
    QMenuBar* MenuBar = nullptr;
    QMenu* MnuWj = nullptr; // "文件(&F)"
    QAction* MnuBc = nullptr;
    QAction* MnuDc = nullptr;
    QAction* MnuDy = nullptr;
    QAction* MnuX3 = nullptr;
    QAction* MnuXb = nullptr;
    QAction* MnuHybf = nullptr;
    QAction* MnuZcd = nullptr;
    QMenu* MnuBj = nullptr; // "编辑(&E)"
    QAction* MnuTj = nullptr;
    QAction* MnuSc = nullptr;
    QAction* MnuX4 = nullptr;
    QAction* MnuSy = nullptr;
    QAction* MnuXy = nullptr;
    QAction* MnuX5 = nullptr;
    QAction* MnuJh = nullptr;
    QAction* MnuJm = nullptr;
    QAction* MnuBz = nullptr;
    QAction* MnuCjwtjd = nullptr;
    QAction* MnuTc = nullptr;

    // ---- Controls
    QToolBar* Toolbar1 = nullptr;
    QLabel* Text1 = nullptr;
    platform::TimetableGrid* MSFGJs = nullptr;
    platform::GridCellEditor* EditorJs = nullptr;
    QLineEdit* TxtEditJs = nullptr; // the editor's text box
    QToolBar* Toolbar2 = nullptr;
    QGroupBox* Frame1 = nullptr; // "输入姓名方式"
    std::array<QRadioButton*, 5> OptSrfs {};
    QGroupBox* FraJspx = nullptr; // "排序"
    std::array<QRadioButton*, 3> OptJspx {};
    QLabel* LblJssm = nullptr;
    QLabel* Label7 = nullptr;
    QLineEdit* TxtRm = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* TxtRs = nullptr;
    QGroupBox* FraCsjcfs = nullptr; // "产生姓名简称的方式"
    std::array<QRadioButton*, 2> OptCsxmjcfs {};
    QPushButton* CmdSccfxm = nullptr;
    QPushButton* CmdJcxgxtxmjc = nullptr;
    QPushButton* CmdBcjsxmqd = nullptr;
    QPlainTextEdit* TxtJs = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label6 = nullptr;
    std::array<QLabel*, 2> Label5 {};
    QLabel* Label1 = nullptr;

    // Toolbar buttons by key ("保存" ... / "添加" ...) or number from 1.
    QAction* Toolbar1Button(const QString& key) const;
    QAction* Toolbar2Button(const QString& key) const;
    QAction* Toolbar2Button(int index) const;

    // ---- Event handlers and public procedures
    void Form_Load();
    void Cjjm(); // the basic interface: hides what only the advanced one shows
    void Gjjm(); // the advanced interface
    void Toolbar1_ButtonClick(const QString& key);
    void Toolbar2_ButtonClick(const QString& key);
    // The save command; backupLabel names the dated copy made first. True when the file was written.
    bool MnuBc_Click(const QString& backupLabel = {});
    void MnuDc_Click();
    void MnuDy_Click();
    void MnuXb_Click();
    void MnuHybf_Click();
    void MnuZcd_Click();
    void MnuTj_Click();
    void MnuSc_Click();
    void MnuSy_Click();
    void MnuXy_Click();
    void MnuJh_Click();
    void MnuJm_Click();
    void MnuBz_Click();
    void MnuCjwtjd_Click();
    void MnuTc_Click();
    void CmdBcjsxmqd_Click();
    void CmdSccfxm_Click();
    void CmdJcxgxtxmjc_Click();
    void OptSrfs_Click(int index);
    void OptJspx_Click(int index);
    void MSFGJs_Click(int row, int col);
    void TxtJs_Change();
    void TxtRm_Change();
    void TxtRs_Enter();

    // The enabling procedures of the list commands.
    void Yxjz(int hang); // up, down, delete and swap enabled for row hang
    void Yckj(); // the name box's helpers hidden; with no names the saving and row commands off
    void Crscjz(); // "删除" off
    void Crscyx(); // "删除" on
    void Sxyyxjz(); // up and down enabled for the current row

    // The grid rows (1 .. gTeacherCount) as a list, and the list shown in the grid.
    setup::TeacherRows gridRows() const;
    void showRows(const setup::TeacherRows& rows);
    bool surnameMode() const;

    // windows::UnsavedChanges
    bool hasUnsavedChanges() const override;
    bool saveUnsavedChanges() override;
    void discardUnsavedChanges() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void buildToolbars();
    void buildControls();
    void connectHandlers();
    void applyLayout(bool advanced);
    QString caption(bool advanced) const;
    void Form_Unload();
    bool leaveQuestion(const QString& whereTo);
    void enableFileCommands(bool on);
    void commitCell(int row, int col, const QString& text);
    void addVirtualNames();
    void afterAdd(bool added);
    void showListControls();
    void fillGridFromTable();
    void selectWay(int index);
    bool conditionsExist() const;
    bool refuseNewTeachersWhileScheduling();
    // False when it handed over to the paste way; true when the typed entry comes back.
    bool importFromFile();
    bool importFromSheet();
    void moveTeacher(int delta);
    void swapClick(int row);
    static void setBackColor(QWidget* w, int bgr);

    QList<QAction*> mToolbar1Buttons;
    QList<QAction*> mToolbar2Buttons;
    bool mDirty = false; // edits not yet in the teacher-name file
    bool mDiscarded = false; // the user dropped them: closing saves nothing
    bool mClosing = false;
    // The layouts of the two levels; the menu entry "改为初级界面(&Y)/改为高级界面(&Y)" switches them.
    const windows::LevelSwitch mLevel;
};
