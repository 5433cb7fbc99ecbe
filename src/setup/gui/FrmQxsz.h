#pragma once
// The whole-school conditions window: a tab bar over seven pages (school and classes, courses, course
// rules, rooms and bells, teacher requirements, do-not-schedule entries, unified lessons), filled from the
// model when it loads. Its run-long values live in setup::conditionsWindowState(), since the window is
// destroyed when it unloads.
#include "setup/ConditionsClasses.h"
#include "setup/ConditionsRooms.h"
#include "setup/ConditionsUnified.h"
#include "setup/gui/FrmQxszPage.h"
#include "windows/gui/UnsavedChanges.h"
#include "windows/gui/WindowKit.h"

#include <QWidget>
#include <array>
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
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTabBar;
class QToolBar;

namespace platform {
class TimetableGrid;
}
namespace platform {
class GridCellEditor;
}
namespace setup {
class Picker;
class QxszRoomsPage;
class QxszRulesPage;
class QxszCoursesPage;
class QxszTeachersPage;
class QxszBlocksPage;
class QxszUnifiedPage;
} // namespace setup

class FrmQxsz : public QWidget, public windows::UnsavedChanges, public setup::QxszHost {
    Q_OBJECT
public:
    // Builds the controls in their designed state and runs the load event.
    FrmQxsz();
    ~FrmQxsz() override;

    // The pages.
    setup::QxszCoursesPage& courses() const { return *mCourses; }
    setup::QxszRulesPage& rules() const { return *mRules; }
    setup::QxszRoomsPage& rooms() const { return *mRooms; }
    setup::QxszTeachersPage& teachers() const { return *mTeachers; }
    setup::QxszBlocksPage& blocks() const { return *mBlocks; }
    setup::QxszUnifiedPage& unified() const { return *mUnified; }

    // ---- What the pages ask of the window
    const windows::Guard& guard() const override { return mGuard; }
    void markEdited() override;
    void markUnsaved() override;
    void showPasteBox(int widthTwips) override;
    void hidePasteBox() override;
    void focusPasteBox() override;
    void emptyPasteBox() override;

    // ---- Menus
    QMenuBar* MenuBar = nullptr;
    QMenu* MnuWj = nullptr; // "文件(&F)"
    QAction* MnuBc = nullptr;
    QAction* MnuXb = nullptr;
    QAction* MnuSb = nullptr;
    QAction* MnuHybf = nullptr;
    QAction* MnuZcd = nullptr;
    QAction* MnuDy = nullptr; // the menu "打印导出(&C)"
    QAction* MnuDyqxsz = nullptr;
    QAction* MnuDybzr = nullptr;
    QAction* MnuDytyk = nullptr;
    QAction* MnuJm = nullptr;
    QAction* MnuBz = nullptr;
    QAction* MnuCjwtjd = nullptr;
    QAction* MnuTc = nullptr;

    // ---- Frame
    QToolBar* Toolbar1 = nullptr;
    QLabel* Text1 = nullptr;
    QTabBar* tbsOptions = nullptr;
    QStackedWidget* Pages = nullptr;
    std::array<QWidget*, 7> PicOptions {};

    // ---- Page ①
    QComboBox* CmbXxlx = nullptr;
    platform::TimetableGrid* MSFGXz = nullptr;
    QComboBox* CmbJmms = nullptr;
    QLabel* LblJmms = nullptr;
    QGroupBox* FraNj = nullptr;
    platform::TimetableGrid* MSFGNj = nullptr;
    QPushButton* CmdNjqd = nullptr; // the grades' "确定"
    // The in-place editors of the school-system and grade grids.
    platform::GridCellEditor* TxtEditXz = nullptr;
    platform::GridCellEditor* TxtEditNj = nullptr;
    QGroupBox* FraBj = nullptr;
    platform::TimetableGrid* MSFGBjmbzr = nullptr;
    QToolBar* ToolbarBjmbzr = nullptr;
    QCheckBox* ChkBmjkh = nullptr;
    QCheckBox* ChkBmjbz = nullptr;
    QCheckBox* ChkBm1wg2w = nullptr;
    QLabel* LblBmzdzs = nullptr;
    QLabel* LblQxbjs = nullptr;
    QPushButton* CmdJhbh = nullptr;
    QDateEdit* DTPicker1 = nullptr;
    std::array<QComboBox*, 2> CmbXq {};
    QLabel* LblMzts = nullptr;
    QComboBox* CmbMtjs = nullptr;
    QCheckBox* ChkZzx = nullptr;
    QComboBox* CmbSwjs = nullptr;
    QComboBox* CmbXwjs = nullptr;
    QLabel* LblWjjs = nullptr; // evening periods
    QGroupBox* FraZkfw = nullptr;
    QLabel* LblZkxq = nullptr;
    QComboBox* CmbZkzdxq = nullptr;
    QLabel* LblZkzxjc = nullptr;
    QComboBox* CmbZkzdjc = nullptr;
    QCheckBox* ChkYbk = nullptr;
    // "改天数或节数": unlocks the last weekday, the periods per day and the grades' "确定" of a file that
    // has a timetable, once the user says a backup copy exists.
    QCheckBox* ChkXgtsjs = nullptr;

    // ---- Paste import of names on page ① (pages ② and ④ have their own): the input-mode options, the
    // green paste box at the window's right edge, and the readers of the pasted text (nothing is written
    // to disk).
    QPlainTextEdit* TxtZt = nullptr;
    QGroupBox* FraXgfs = nullptr;
    std::array<QRadioButton*, 4> OptXgfs {};
    QLabel* LblBzrff = nullptr; // how head teachers are chosen, shown while class names are edited in place
    // 1 when the last class-name or head-teacher paste stopped on damage (the paste mode is kept).
    int mPasteImportFailed = 0;
    void OptXgfs_Click(int index);
    void TxtZt_Change();
    void Dkbm(const QStringList& items, int mode);
    void Dkrm(const QStringList& items);

    // ---- Page ①'s teacher picker (LstJs(0)); pages ⑤-⑦ hold LstJs(4), (5), (6)
    std::array<QListWidget*, 7> LstJs {};
    // The connections of pages ⑤ to ⑦, made before the load.
    void connectRequirementPages();

    // ---- Page ①'s teacher picker (index 0 of the window's picker numbering), with its quick-find box and
    // sort options.
    std::array<setup::Picker*, 7> JsPickers {};
    QLabel* LblJsqjz1 = nullptr; // page ①'s hint after a refused quick-find text
    // A teacher chosen for the class grid's head-teacher column.
    void LstJs0_Click();
    // Page ①'s class grid: a click, the toolbar's buttons by key, the class confirmation, the colour reset.
    void MSFGBjmbzr_Click();
    void ToolbarBjmbzr_ButtonClick(const QString& key);
    void Bjsjqd();
    void Bjbgbbs();
    // The class-number exchange: enter or leave its state; leave it and forget the picks.
    void CmdJhbh_Click();
    void Cxjhbh();
    // Page ①'s school type, naming mode and grade confirmation.
    void CmbXxlx_Click();
    void CmbJmms_Click();
    void CmdNjqd_Click();
    // The grade range, default names and grade grid from the school type and system; false (nothing
    // changed) when the grades would pass the highest grade code.
    bool Qdxsnjhnjm();
    // The class total from the grades' class counts.
    void SQxbjs();
    // Page ①'s calendar and day structure.
    void DTPicker1_Change();
    void CmbXq0_Click();
    void CmbXq1_Click();
    void CmbMtjs_Click();
    void CmbSwjs_Click();
    void CmbXwjs_Click();
    void ChkZzx_Click();
    void ChkYbk_Click();
    void CmbZkzdxq_Click();
    void CmbZkzdjc_Click();
    void ChkXgtsjs_Click();

    // Toolbar buttons by key ("保存", "上步", "下步", "主菜单", "打印", "帮助").
    QAction* Toolbar1Button(const QString& key) const;
    QMenu* Toolbar1PrintMenu = nullptr; // the drop-down of "打印"

    // ---- Procedures
    void Form_Load();
    void Qddr(); // the opening: places the window, fills pages and pickers, applies the defaults
    void Cjjm(); // the basic interface: hides what only the advanced one shows
    void Gjjm(); // the advanced interface
    void tbsOptions_Click();

    // ---- Frame commands
    // Saves the conditions file. An explicit save reports a refusal for want of rights; the saves of a
    // page switch and of the class confirmation stay quiet then. True when the file was written.
    bool MnuBc_Click(bool explicitSave = true) override;
    void MnuXb_Click();
    void MnuSb_Click();
    void MnuZcd_Click();
    void MnuTc_Click();
    void MnuHybf_Click();
    void MnuCjwtjd_Click();
    void MnuJm_Click();
    void MnuBz_Click();
    void MnuDyqxsz_Click();
    void MnuDybzr_Click();
    void MnuDytyk_Click();
    void Toolbar1_ButtonClick(const QString& key);
    void Toolbar1_ButtonMenuClick(const QString& text);
    // The closing: warning about periods to avoid, course grid, backup, save, the loaded flag.
    void Form_Unload();

    bool hasUnsavedChanges() const override;
    bool saveUnsavedChanges() override;
    void discardUnsavedChanges() override;
    // Clears the grade and class grids and sets their headers.
    void Qnjbg();
    void Qbjbg();
    // The number of class-grid rows whose code, grade and class name are filled.
    int HBnbjs() const;
    // Commits of the school-system and grade editors: what they write into the cell they leave.
    void commitSchoolSystemCell(int row, int col, const QString& text);
    void commitGradeCell(int row, int col, const QString& text);
    // The in-place editor of the class grid, with its commit.
    platform::GridCellEditor* TxtEditBj = nullptr;
    void commitClassCell(int row, int col, const QString& text);
    // Evening periods from the day's split, the page-⑤ frame that needs them, then Ywbp.
    void Qdwjjs();
    // The make-up flag from the regular range.
    void Ywbp();
    // Shows or hides the class-name decoration boxes and presets the two-digit box.
    void Bmxs();

    void setVisible(bool visible) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    QWidget* pickerColumn(int index, bool teachers);
    void connectPickers();
    void saveFromMenu();
    void setUpPage3();
    // What page ③'s defaults do on pages ② and ⑤.
    void ruleDefaultsApplied();
    void applyLayout(bool advanced);
    void decorationBoxes(bool advanced);
    void showPrintRequest(int request);
    void buildToolbar();
    void buildPage1();
    void buildEditors();
    void connectDayHandlers();
    void connectGradeHandlers();
    void connectClassHandlers();
    // The class grid's rows 1..last as the confirmation reads them.
    std::vector<setup::ClassRow> classRows(int last) const;
    void deleteClass();
    // A click on the class grid in the exchange state: the first or the second pick.
    void pickClassToExchange();
    // The paste import's controls and handlers.
    void buildPasteControls();
    void connectPasteHandlers();
    void exchangePickedClasses();
    // The exchange step of the class confirmation: the unified lessons' class lists, once.
    void exchangeStepOfConfirmation();
    // Head teacher and students of the two picked rows, kept from the picks.
    std::array<std::array<QString, 5>, 2> mSwapRowTexts {};
    // The class grid exported to a worksheet; false when no export started.
    bool exportClasses();
    // The class-name decoration boxes: 0 brackets, 1 a final "班", 2 two-digit class numbers.
    void decorateClassNames(int box);
    // The Enter steps of the school-system and grade editors.
    void schoolSystemEntered(int col);
    void gradeEntered(int row, int col);
    // The summary question of the grade confirmation; true on "是".
    bool confirmSchoolSummary();
    // The class grid laid out from the grades' class counts and the stored classes.
    void layOutClassGrid();
    // The steps the day handlers share: a last weekday taken, the morning or afternoon count taken from
    // its combo, early self-study from its box, the make-up flag from the regular range.
    void lastWeekdayChosen(int last);
    void morningChosen();
    void afternoonChosen();
    void earlyStudyChosen();
    void regularRangeChosen();
    // After a change of days or periods of a file with a timetable while the guard box is ticked: the
    // advice, then the scheduling-file dialog for a backup copy.
    void offerBackupCopy(const QString& advice);
    void applyNewConditionsDefaults();
    void fillPage1();
    void fillRegularRange();
    void fillLaterPages();
    void openingSteps();
    QString caption(bool advanced) const;

    const windows::Guard mGuard { this, QStringLiteral("全校条件模块") };
    setup::QxszCoursesPage* mCourses = nullptr;
    setup::QxszRulesPage* mRules = nullptr;
    setup::QxszRoomsPage* mRooms = nullptr;
    setup::QxszTeachersPage* mTeachers = nullptr;
    setup::QxszBlocksPage* mBlocks = nullptr;
    setup::QxszUnifiedPage* mUnified = nullptr;
    QList<QAction*> mToolbar1Buttons;
    bool mLoadFailed = false;
    bool mClosing = false;
    bool mDiscarded = false; // the user dropped the changes: closing saves nothing
    bool mDirty = false; // edits since the last save
};
