#pragma once
// The workload window: the score tables (by course and grade, or by teacher), the choice of teachers,
// days and periods, the workload table of the chosen teachers' course heads, and the later points,
// allowances, files, prints and exports. Its values live in a workload::WorkloadState; the window shows
// them and passes the user's actions on. The window is a frame (load, score tables, the workload table and
// what follows it, files, prints, exports, close) with its parts: the menus and main toolbar
// (workload::GzlMenus) and the choices of teachers, days and periods (workload::GzlChoices).
#include "windows/gui/UnsavedChanges.h"
#include "workload/Points.h"
#include "workload/ResultsFile.h"
#include "workload/WorkloadExports.h"
#include "workload/WorkloadState.h"

#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QToolBar;

namespace workload {
class GzlChoices;
class GzlMenus;
} // namespace workload

namespace platform {
class GridCellEditor;
class TimetableGrid;
} // namespace platform

class FrmGzl : public QWidget, public windows::UnsavedChanges {
    Q_OBJECT
public:
    // Builds the controls in their designed state and runs the load event.
    FrmGzl();
    ~FrmGzl() override;

    workload::WorkloadState st;

    // ---- Its parts, built in the constructor: the menus and main toolbar, the choices of teachers, days
    // and periods.
    workload::GzlMenus& menus() const { return *mMenus; }
    workload::GzlChoices& choices() const { return *mChoices; }

    // ---- Score tables
    QGroupBox* Frame1 = nullptr; // "确定分值"
    std::array<QRadioButton*, 2> OptDfz {};
    QGroupBox* FraKcfz = nullptr;
    platform::TimetableGrid* MSFGKcfz = nullptr;
    QRadioButton *OptSfjs = nullptr, *OptYjfs = nullptr;
    QCheckBox* ChkNjxt = nullptr;
    std::array<QCheckBox*, 2> ChkXyh {};
    QGroupBox* FraJsfz = nullptr;
    platform::TimetableGrid* MSFGJsfz = nullptr;
    std::array<QRadioButton*, 3> OptJspx {};
    QPushButton* CmdHfmrfz = nullptr;
    QLabel *Label1 = nullptr, *Label3 = nullptr, *Label11 = nullptr;
    QComboBox *CmbZjfxk = nullptr, *CmbZjfbzr = nullptr, *CmbZh = nullptr;

    QGroupBox* FraGzljt = nullptr;

    // ---- Workload table and what follows it
    platform::TimetableGrid* MSFGGzl = nullptr;
    QPushButton *CmdXsjsrk = nullptr, *CmdTjgzlf = nullptr, *CmdTjjt = nullptr;
    QLabel *Label16 = nullptr, *LblCytjrs = nullptr, *Label6 = nullptr, *LblGzlhj = nullptr;
    QLabel *Label9 = nullptr, *LblRq = nullptr, *Label13 = nullptr, *LblYrf = nullptr, *Label8 = nullptr;
    QPushButton* CmdFzqtf = nullptr;
    QPlainTextEdit* TxtQtf = nullptr;
    QGroupBox* FraJt = nullptr;
    std::array<QRadioButton*, 2> OptJtjsfs {};
    QLineEdit *TxtYdzjt = nullptr, *TxtFjt = nullptr;
    QCheckBox* ChkZsbr = nullptr;
    QLabel *Label14 = nullptr, *LblQxsjzjt = nullptr;
    QLabel *Label5 = nullptr, *LblWs = nullptr;
    QScrollBar* HScroll1 = nullptr;
    QGroupBox* Frame4 = nullptr;
    std::array<QRadioButton*, 3> OptDyjg {};
    QCheckBox* ChkGzlfjtth = nullptr;
    QLineEdit* TxtRm = nullptr;
    QLabel* Label7 = nullptr;
    QToolBar* Toolbar2 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;

    // The in-place editors of the course-score grid, the teacher-score grid and the workload table.
    platform::GridCellEditor *TxtEditKcfz = nullptr, *TxtEditJsfz = nullptr, *TxtEditGzl = nullptr;

    // ---- Window procedures
    // Shows the score tables of the state in the two grids and the boxes beside them.
    void showScores();
    // Takes the boxes beside the grids into the state.
    void takeScoreBoxes();
    // Lays the workload table out empty for the current number of course-head columns.
    void Gzlbgscsh();
    // "显示教师任课": counts the chosen teachers and fills the workload table.
    void Xsjsrk();
    // After any change of a choice: the table empty again, the row toolbar hidden.
    void Gbsxtj();

    // ---- Handlers
    void OptDfz_Click(int index);
    void OptSfjs_Click();
    void OptYjfs_Click();
    void OptJspx_Click(int index);
    void CmdHfmrfz_Click();
    void MnuGb_Click();
    // The desktop's calculator ("计算器(&J)") and help ("帮助(&H)").
    void MnuJsq_Click();
    void MnuBz_Click();
    // Points ("统计工作量分"), allowances ("统计分津贴和人津贴") and their boxes.
    void MnuTjgzlf_Click();
    void MnuTjjt_Click();
    void OptJtjsfs_Click();
    void TxtYdzjt_Change();
    void TxtFjt_Change();
    // "保存": the score file and the results file (false when refused or failed); "打开": the results file.
    bool MnuBc_Click();
    void MnuDk_Click();
    // What the save would write: the score tables in code order, the results of the table and boxes.
    workload::ScoreTables scoresToSave() const;
    workload::WorkloadResults resultsOfWindow() const;
    // The results read from the file shown, the window in its results state.
    void showResults(const workload::WorkloadResults& r);
    // Changed workload data: what the save would write differs from the files.
    bool hasUnsavedChanges() const override;
    bool saveUnsavedChanges() override;
    void discardUnsavedChanges() override;
    // HXm: the name to add, or "" after the refusal; "添加" and "删除" of the workload table's rows.
    QString HXm(const QString& typed) const;
    void MnuTj_Click();
    void MnuSc_Click();
    // "从其他文件复制“其他分”" and the paste into its box.
    void CmdFzqtf_Click();
    void TxtQtf_Change();
    // A click on a row of the workload table shows that teacher's formulas.
    void MSFGGzl_Click(int row);
    // Csyrfjss and Csyrjtjss for the teacher of a table row, into mPointsFormula and mAllowanceFormula.
    void teacherFormulas(int row);
    // A click on the teacher-score grid: under "升序" or "降序" the rows sorted by the clicked column.
    void MSFGJsfz_Click(int col);

    // ---- Exports ("导出到EXCEL(&D)") and prints ("打印(&P)")
    void MnuDckcfz_Click();
    void MnuDcgzl_Click();
    void MnuDcgzlfhjtjss_Click();
    void MnuDyfz_Click();
    void MnuDygzlfjss_Click();
    void MnuDygzlfhjtjss_Click();
    // The teachers of the workload table's rows 1 to mTeacherRowCount whose code is a positive number, in
    // table order, each with his formula texts; each row is made current as its formulas are built.
    std::vector<workload::TeacherFormulaTexts> formulaWalk();
    // The summary line of the workload and formula sheets.
    QString summaryLine() const;
    // The lines of the three prints.
    QStringList scorePrintLines() const;
    QStringList formulaPrintLines(bool allowances);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildScores();
    void buildTable();
    void layoutWindow();
    void connectHandlers();
    void connectPointsHandlers();
    void buildEditors();
    // The question, the printer dialog, the lines in "宋体" at the output size, the end of the job.
    void printLines(const std::function<QStringList()>& lines, const QString& where);
    // Enter in a score grid: the move (which commits), then the copies right and down that the boxes ask.
    void scoreEditEntered(platform::TimetableGrid* grid, platform::GridCellEditor* editor, int row, int col,
        bool copyRight, bool copyDown);
    // The texts of the score grids taken back into the state after an edit or a sort.
    void takeScoreGrids();
    // Commits an edit still open in a score grid before code changes the score tables.
    void commitScoreEdits();
    // Whether a cell of the workload table opens the editor: the other-points cell of a data row.
    bool otherPointsCell(int row, int col) const;
    // The teacher code of a table row (0 for none), what his points read of the row, his course heads, and
    // whether his row takes part in points and allowances.
    int rowTeacher(int row) const;
    workload::PointsInputs pointsInputs(int row) const;
    const std::vector<workload::CourseHead>& headsOf(int teacher) const;
    bool rowCounts(int teacher) const;
    void Form_Load();
    void Form_Unload();
    // Takes the window's data as what the files hold now (after a load, an open or a save).
    void rememberSavedData();
    // Whether a handler that reacts to the user runs now (not while code fills the controls).
    bool mLoading = true;
    bool mChangesDropped = false;
    std::unique_ptr<workload::GzlMenus> mMenus;
    std::unique_ptr<workload::GzlChoices> mChoices;
};

namespace workload {

// Opens the workload window after its checks (the scheduling window's "工作量(&L)" and "工作"); a window
// already loaded is only shown.
void OpenWorkloadWindow();
// Registers the workload window as the one the scheduling window opens.
void registerWorkloadWindow();

} // namespace workload
