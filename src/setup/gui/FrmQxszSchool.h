#pragma once
// Page ① of the conditions window ("①学校和班级"): the school type and system, the grades and their
// names, the classes with their head teachers (the teacher picker) and students, the class-number
// exchange, the paste of class names or head teachers, the term start, the days of the cycle, the
// periods of the day and their split, early self-study, make-up lessons and the regular range. The page
// owns its controls; the window reaches it through the procedures below.
#include "setup/ConditionsClasses.h"

#include <QWidget>
#include <array>
#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QToolBar;

namespace platform {
class GridCellEditor;
class TimetableGrid;
} // namespace platform
namespace setuptest {
struct QxszPageAccess;
}

namespace setup {

class Picker;
class QxszHost;
class QxszRulesPage;
class QxszTeachersPage;

// The controls of page ①. The picker arrays keep the window's numbering (page ①'s teachers are
// element 0).
struct QxszSchoolControls {
    QComboBox* CmbXxlx = nullptr;
    platform::TimetableGrid* MSFGXz = nullptr;
    QComboBox* CmbJmms = nullptr;
    QLabel* LblJmms = nullptr;
    QGroupBox* FraNj = nullptr;
    platform::TimetableGrid* MSFGNj = nullptr;
    QPushButton* CmdNjqd = nullptr; // the grades' "确定"
    // The in-place editors of the school-system, grade and class grids.
    platform::GridCellEditor* TxtEditXz = nullptr;
    platform::GridCellEditor* TxtEditNj = nullptr;
    platform::GridCellEditor* TxtEditBj = nullptr;
    QGroupBox* FraBj = nullptr;
    platform::TimetableGrid* MSFGBjmbzr = nullptr;
    QToolBar* ToolbarBjmbzr = nullptr;
    QCheckBox* ChkBmjkh = nullptr;
    QCheckBox* ChkBmjbz = nullptr;
    QCheckBox* ChkBm1wg2w = nullptr;
    QLabel* LblBmzdzs = nullptr;
    QLabel* LblQxbjs = nullptr;
    QPushButton* CmdJhbh = nullptr;
    // The teacher picker of the head-teacher column and its hint after a refused quick-find text.
    std::array<QListWidget*, 7> LstJs {};
    std::array<Picker*, 7> JsPickers {};
    QLabel* LblJsqjz1 = nullptr;
    // The paste option ("选择输入方式"): class names edited in place, or pasted class names, class names
    // without grade names or head teachers; how head teachers are chosen.
    QGroupBox* FraXgfs = nullptr;
    std::array<QRadioButton*, 4> OptXgfs {};
    QLabel* LblBzrff = nullptr;
    // 1 when the last class-name or head-teacher paste stopped on damage (the paste mode is kept).
    int mPasteImportFailed = 0;
    // The calendar and the day's structure.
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
    // The page's notes: how the grade grid is edited (Label9(0), beside the grade grid), the class note
    // (Label9(2), its wording by the interface level) and the class frame's reminder to confirm.
    std::array<QLabel*, 3> Label9 {};
    QLabel* LblBjqdsm = nullptr;
    // How the grids' columns with yellow titles are edited in place, and the school-system grid's reminder
    // that Enter ends an entry.
    QLabel* LblZjxg = nullptr;
    QLabel* LblXzhc = nullptr;
};

class QxszSchoolPage : public QWidget, private QxszSchoolControls {
public:
    // An empty page; buildControls() builds its controls in their designed state once the page stands in
    // the window's page stack (as the first page, its layout then settles as the window shows it).
    explicit QxszSchoolPage(QxszHost& host, QWidget* parent = nullptr);
    void buildControls();
    // Page ③'s no-consecutive grade and page ⑤'s lists follow the grades and the day's structure; set
    // before the page is used.
    void linkPages(QxszRulesPage& rules, QxszTeachersPage& teachers);

    // The picker's handlers, connected before the window loads; the others once it has loaded.
    void connectPicker();
    void connectHandlers();
    // What the window's commands become (set by the window): printing offered, saving offered, only the
    // next step left (with the file menu's previous step and main menu off and its next step on).
    std::function<void()> onPrintOffered;
    std::function<void()> onSaveOffered;
    std::function<void(bool)> onOnlyNextStep;

    // The opening: the term start from the model, the picker filled with every teacher (the none item
    // first), new conditions' defaults, the page from the model, the layout of an interface level.
    void showTermStart();
    void fillTeacherPicker();
    void selectFirstTeacher();
    void applyNewConditionsDefaults();
    void fillPage1();
    void fillRegularRange();
    void applyLayout(bool advanced);
    // Another page chosen: the days and periods locked again; the class frame shown (page ① chosen).
    void lockDaysAndPeriods();
    void showClassFrame();

    // The paste of class names or head teachers: the input-mode option, the pasted text, the readers.
    void OptXgfs_Click(int index);
    void pastedText(const QString& text);
    void Dkbm(const QStringList& items, int mode); // reads pasted class names into the class grid
    void Dkrm(const QStringList& items); // reads pasted head teachers into the class grid

    // The class grid: a click, the toolbar's buttons by key, the class confirmation, the colour reset.
    void MSFGBjmbzr_Click();
    void ToolbarBjmbzr_ButtonClick(const QString& key);
    void Bjsjqd(); // confirms the class grid into the class tables
    void Bjbgbbs(); // resets the class grid's cell colours
    // The class-number exchange: enter or leave its state; leave it and forget the picks.
    void CmdJhbh_Click();
    void Cxjhbh(); // leaves the class-number exchange and forgets the picks
    // A teacher chosen for the class grid's head-teacher column.
    void LstJs0_Click();
    // The school type, naming mode and grade confirmation.
    void CmbXxlx_Click();
    void CmbJmms_Click();
    void CmdNjqd_Click();
    // The grade range, default names and grade grid from the school type and system; false (nothing
    // changed) when the grades would pass the highest grade code.
    bool Qdxsnjhnjm();
    // The class total from the grades' class counts.
    void SQxbjs();
    // The calendar and day structure.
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
    void Qnjbg(); // clears the grade grid and sets its header
    void Qbjbg(); // clears the class grid and sets its header
    // The number of class-grid rows whose code, grade and class name are filled.
    int HBnbjs() const;
    // Commits of the school-system, grade and class editors: what they write into the cell they leave.
    void commitSchoolSystemCell(int row, int col, const QString& text);
    void commitGradeCell(int row, int col, const QString& text);
    void commitClassCell(int row, int col, const QString& text);
    // Evening periods from the day's split, the page-⑤ frame that needs them, then Ywbp.
    void Qdwjjs();
    // The make-up flag from the regular range.
    void Ywbp();
    // Shows or hides the class-name decoration boxes and presets the two-digit box.
    void Bmxs();

private:
    void buildPage1();
    void buildClassFrame(); // the class frame of the page: grid, commands, notes, teacher picker
    void buildEditors();
    void buildPasteOption();
    void connectDayHandlers();
    void connectGradeHandlers();
    void connectClassHandlers();
    void decorationBoxes(bool advanced);
    // The class grid's rows 1..last as the confirmation reads them.
    std::vector<ClassRow> classRows(int last) const;
    void deleteClass();
    // A click on the class grid in the exchange state: the first or the second pick.
    void pickClassToExchange();
    void exchangePickedClasses();
    // The exchange step of the class confirmation: the unified lessons' class lists, once.
    void exchangeStepOfConfirmation();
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

    // Head teacher and students of the two picked rows, kept from the picks.
    std::array<std::array<QString, 5>, 2> mSwapRowTexts {};
    QxszHost& mHost;
    QxszRulesPage* mRules = nullptr;
    QxszTeachersPage* mTeachers = nullptr;
    friend struct setuptest::QxszPageAccess;
};

} // namespace setup
