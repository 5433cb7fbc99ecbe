#pragma once
// The class-data window "班级排课数据": each class's course rows (course, weekly periods, make-up periods,
// teacher, joint teacher, room) with the period statistics and the teachers' and rooms' weekly loads;
// the course-row commands that commit a class's rows, the save, the steps to the neighbouring windows,
// the class-number exchange and the worksheet template. Shown modeless, one instance in platform::Forms.
#include "core/PartialReads.h"
#include "setup/classdata/ClassDataCommit.h"
#include "setup/classdata/ClassDataImport.h"
#include "windows/gui/UnsavedChanges.h"

#include <QList>
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QToolBar;
class QHBoxLayout;
class QVBoxLayout;

namespace platform {
class TimetableGrid;
}
namespace setup {
class ClassRangePart;
class WorksheetPart;
class ClassDataMenus;
class ManyClassEditPart;
} // namespace setup

namespace setup {
// A course row of the class-data window's course grid as codes and numbers.
struct CourseRowValues {
    int course = 0;
    int total = 0;
    int makeUp = 0;
    int teacher = 0;
    int joint = 0;
    int room = 0;
};
} // namespace setup

// Colours of the class grid: an incomplete class in orange, a complete one in the window background.
inline constexpr int kIncompleteClassColor = 33023;
inline constexpr int kStatisticsRed = 255;
inline constexpr int kStatisticsGreen = 65280;
inline constexpr int kNoMakeUpGrey = 14737632;

class FrmBjsz : public QWidget, public windows::UnsavedChanges {
    Q_OBJECT
public:
    // Builds the controls and runs the load.
    FrmBjsz();
    ~FrmBjsz() override;

    // ---- Menus and toolbars ---------------------------------------------------------------------------
    setup::ClassDataMenus* commands = nullptr;

    // ---- Frames and their controls -----------------------------------------------------------------------
    QGroupBox* FraSrfs = nullptr; // "先选输入方式"
    std::array<QRadioButton*, 4> OptSrfs {};
    QGroupBox* FraBj = nullptr; // the class grid
    platform::TimetableGrid* MSFGBj = nullptr;
    std::array<QLabel*, 1> Label17 {}; // "橙底色未输完 白底色已输完"
    std::array<QLabel*, 1> Label5 {}; // the hint above the class grid
    QGroupBox* FraKc = nullptr; // course list
    QListWidget* LstKc = nullptr;
    QLineEdit* TxtKckz = nullptr; // course quick find
    QRadioButton* OptDmkc = nullptr; // "代码排序"
    QRadioButton* OptMckc = nullptr; // "名称排序"
    QGroupBox* FraMzjs = nullptr; // weekly periods
    QComboBox* CmbMzjs = nullptr; // "0".."30"
    QCheckBox* ChkZdxzxykc = nullptr; // "添加后自动选择下一课程"
    QCheckBox* ChkZdxzxyjs = nullptr; // "添加后自动选择下一教师"
    QGroupBox* FraBjsz = nullptr; // caption: the class's code and name + "班的排课数据"
    platform::TimetableGrid* MSFGBjsz = nullptr;
    platform::TimetableGrid* MSFGTjjs = nullptr; // 节数统计表
    std::array<QRadioButton*, 2> OptPksx {};
    QLabel* LblBzr = nullptr; // head teacher, after "班主任："
    QLabel* Label3 = nullptr; // "人数："
    QLabel* LblBjrs = nullptr; // number of students
    QPushButton* CmdTyk = nullptr; // unified lessons of the class
    QPushButton* CmdDcjsjs = nullptr; // "导出下表": the teacher table to a worksheet
    QPushButton* CmdDcjshijs = nullptr; // "导出上表": the room table to a worksheet
    QGroupBox* FraJs = nullptr; // "教师及其已定节数"
    platform::TimetableGrid* MSFGJs = nullptr;
    std::array<QRadioButton*, 3> OptJspx {}; // 选择教师, 升序, 降序
    QLineEdit* TxtJskz = nullptr; // teacher quick find
    QLabel* LblJssm = nullptr; // what a click in the teacher grid does
    QLabel* LblXmkz = nullptr; // how the quick find works
    std::array<QLabel*, 2> Label2 {}; // below the teacher grid: the hint, the refusal of half-width letters
    QGroupBox* FraJshi = nullptr; // "专用教室及其已安排节数"
    platform::TimetableGrid* MSFGJshi = nullptr;
    setup::ManyClassEditPart* edit = nullptr; // one course edited in many classes (input mode 3)
    setup::ClassRangePart* range = nullptr; // the class range of the many-class edit and the worksheet
    setup::WorksheetPart* worksheet = nullptr; // the worksheet template and import (input mode 2)

    // ---- Window values ---------------------------------------------------------------------------------
    int mInputMode = 0;
    QString mEditOperation; // "添加", "修改", "清除"
    int mEditColumn = 0;
    int mEditRow = 0;
    int mSelectedCourseRow = 0;
    int mClassGridRow = 0;
    int mOrderChangedByToolbar = 0;
    QString mChangedCourseCodes;
    int mDataChanged = 0;
    setup::PeriodTriple mWeekPeriods {};
    setup::PeriodTriple mUnifiedPeriods {};
    setup::PeriodTriple mPeriodsToSet {};
    setup::PeriodTriple mPeriodsSet {};
    setup::PeriodTriple mUnassignedPeriods {};
    std::vector<setup::CourseRowTexts> mCopyBuffer; // rows 1..gCourseCount as index 0..
    bool mCopied = false;
    // Capacity warnings shown last in this run: the same list is not shown again.
    static QString& lastCapacityWarnings();

    // ---- The load and the refresh ------------------------------------------------------------------------
    void Form_Load();
    // Colours, teacher and room tables, menu enabling; then the first class is chosen.
    void Xsdkdrsj();
    // Shows the class grid, the teacher and class-data frames, and the room frame when there are rooms.
    void Xs();

    // ---- Grids and lists ---------------------------------------------------------------------------------
    void MSFGBj_Click();
    void MSFGBjsz_Click();
    void MSFGJs_Click();
    void LstKc_Click();
    void TxtKckz_Change();
    void OptDmkc_Click();
    void OptMckc_Click();
    void OptJspx_Click(int index);
    void TxtJskz_Change();
    void Toolbar4_ButtonClick(const QString& key);
    void OptSrfs_Click(int index);

    // ---- The many-class edit ---------------------------------------------------------------------

    // ---- Look-ups answered from the grids ----------------------------------------------------------------
    int HNj(); // grade of the current class
    int HBj(); // class number of the current class
    int Hbzbjks(); // course rows of the course grid
    int Hjshibh(int room); // row of the room grid, 0 when no row shows it

    // ---- Course row checks -------------------------------------------------------------------------------
    // 1 when the row that the add or modify command is about to write may be written, 0 when refused.
    int HSctg();

    // ---- Counts ------------------------------------------------------------------------------------------
    void Xgjsbgjs(int teacher, double minus, double plus); // a teacher's load changed, and its grid row
    void Xgjshibgjs(int room, double minus, double plus); // a room's load changed, and its grid row

    // ---- Course grid and statistics ----------------------------------------------------------------------
    void Qjsjshjtj(); // empty course grid with its header
    void Jsxsjs(); // period statistics
    void Tjxsjsjs(); // teacher loads and tip
    void Tjxsjshijs(); // room loads and tip
    void Jlpksz(); // copy the course grid into the copy buffer
    // The course grid's rows 1..n as texts, and back.
    setup::CourseRows courseRows();
    void showCourseRows(const setup::CourseRows& rows);

    // ---- The commit --------------------------------------------------------------------------------------
    void Aqdan(); // commits the selected class's course rows (the "确定" button)
    // True when the last commit was refused by a check.
    bool lastCommitRefused() const { return mLastCommitRefused; }

    // ---- Commands ----------------------------------------------------------------------------------------
    void MnuBc_Click();
    // A class's scheduling order chosen with OptPksx(0) (by difficulty) or OptPksx(1) (listed order).
    void OptPksx_Click(int index);
    void MnuSb_Click();
    void MnuXb_Click();
    void MnuZcd_Click();
    void MnuSysm_Click();
    void MnuTj_Click();
    void MnuXg_Click();
    void Mnusc_Click();
    void MnuSy_Click();
    void MnuXy_Click();
    void MnuFz_Click();
    void MnuZt_Click();
    void MnuQc_Click();
    void printMenu_Click(int request);

    // ---- The worksheet import's commit: each staged class, in class-grid order, through the row commit ----
    void commitImportedClasses(const setup::ClassImport& staged);

    // ---- Unified lessons of the class, the load tables' export, merging grades, a damaged timetable ------
    void CmdTyk_Click();
    void CmdDcjsjs_Click();
    void CmdDcjshijs_Click();
    void MnuHbnj_Click();
    void MnuQckbwj_Click();

    // ---- The class-number exchange -----------------------------------------------------------------------
    void startClassExchange();
    // The two classes' joint teaching, course rows, completeness and order exchanged, after a backup of
    // the class-data file (a failed backup the user does not go on from exchanges nothing).
    void exchangeClassData();

    // ---- windows::UnsavedChanges
    // ---------------------------------------------------------------------------
    bool hasUnsavedChanges() const override;
    bool saveUnsavedChanges() override;
    void discardUnsavedChanges() override;
    // True while the class data in memory hold changes of this window that the class-data file does not:
    // a save refused, failed or not allowed, or an order taken for the next save.
    bool holdsClassDataNotInFile() const;

    // The hooks of the commit: the scheduling window is reached through them (empty while it is not built).
    static setup::CommitHooks& commitHooks();
    // Those hooks, with the tip on a scheduled class's lessons shown beside this window.
    setup::CommitHooks hooksWithTip();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    // The many-class edit reads the chosen course, teacher and room and saves through the window.
    friend class setup::ManyClassEditPart;
    void buildControls();
    void connectControls();
    // The code in column 0 of the current row of the teacher or room grid (0 for "无" or an empty row).
    int chosenTeacher() const;
    int chosenRoom() const;
    // The course of the course list's chosen item, -1 when none is chosen (an item that is current only
    // because the list took the focus is not chosen).
    int chosenCourse() const;
    // The row as 修改 leaves it: the course, the weekly periods, the teacher and the room as the controls
    // hold them. The periods box holds the make-up periods when the make-up column was clicked, the teacher
    // grid the joint teacher when the joint-teacher column was clicked; what is not chosen stays.
    setup::CourseRowValues pendingRow(int row) const;
    // The controls show the row: its course, its periods and its teacher (the teacher kept in 逐人输入),
    // its room; 修改 then works on this row.
    void loadRowIntoControls(int row);
    // True when the row was changed and committed.
    bool modifyRow(int grade, int cls, int row);
    // The room box and the row commands follow the course row chosen.
    void followCourseRow();
    // The tips on overloaded teachers and rooms follow the loads after a commit: they go once no load is
    // too high, and say the new figures while one still is.
    void followLoadTips();
    void fillClassGrid();
    void fillTeacherGrid();
    void fillRoomGrid();
    void fillCourseList();
    void enableCommands();
    void colorClassRow(int row, bool complete);
    void showStatistics();
    // Reads the class of the current class-grid row; false when none is chosen.
    bool currentClass(int& grade, int& cls);
    // Runs a course-row command that changes the rows: takes the loads of replaced rows, commits.
    void commitRows(const setup::CourseRows& rows);
    // Runs a row command that ends in the commit; a refused commit leaves loads and records as they were.
    void runRowCommand(const std::function<void()>& command);
    // Moves the chosen course row one place up (-1) or down (+1) and commits.
    void moveRow(int step, const QString& noRowMessage);
    // Saves the class-data file; a save the user did not choose writes nothing after a partial read.
    bool saveClassData(bool quiet, Module1::SaveRequest request = Module1::SaveRequest::Unasked);
    // The save command's steps (without the saving permission nothing is said), for the user's 保存 and
    // for the saves that follow a commit or a step to another window.
    void saveFromCommand(Module1::SaveRequest request);
    bool unloadBackupAndSave();
    QHBoxLayout* mMainLayout = nullptr;
    QVBoxLayout* mTeacherColumn = nullptr; // on the right, on the left in mode 1
    bool mSaveFailed = false; // a refused or failed save left data in memory only
    bool mOrderNotSaved = false; // a scheduling order taken, the next save writes it
    bool mUnloading = false;
    bool mLastCommitRefused = false;
    bool mExchangeAborted = false; // the exchange's backup failed and the user stopped: nothing is saved
    int mLoadedRow = 0; // the course row whose values the controls were given, 0 when none
};
