#pragma once
// The floating timetable window "FrmJdkb" beside the scheduling window: the week of one class, teacher or
// room in a small grid, or a master table of all classes, teachers or rooms; its display controls (layer,
// full colour, list order, master-table colour options) and closing. The texts and colours come from
// check/FloatingCells, check/FloatingGrid and check/MasterTable.
#include "check/FloatingGrid.h"

#include <QString>
#include <QWidget>
#include <array>

class QCheckBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

namespace platform {
class TimetableGrid;
} // namespace platform

namespace schedule {
class TimetableStore;
} // namespace schedule

class FrmJdkb : public QWidget {
    Q_OBJECT
public:
    // Builds the controls and runs the load event with the current gOperationMode.
    FrmJdkb();
    ~FrmJdkb() override;

    // ---- Controls -----------------------------------------------------------------------------------------
    QGroupBox* FraJdkb = nullptr; // holds the grid; its caption names what is shown
    platform::TimetableGrid* MSFG = nullptr;
    QGroupBox* Frame1 = nullptr; // holds List1, OptDm and OptXm
    QListWidget* List1 = nullptr; // classes, teachers or rooms, in several columns
    QRadioButton* OptDm = nullptr; // "代码排序"
    QRadioButton* OptXm = nullptr; // "姓名排序"
    QListWidget* LstCqls = nullptr; // "长期", "临时"
    std::array<QRadioButton*, 4> OptYsbs {}; // colour and sort options of the master tables
    QCheckBox* ChkCsxs = nullptr; // "全彩显示"
    QPushButton* CmdGb = nullptr; // "关 闭"
    QPushButton* CmdDc = nullptr; // export to a worksheet
    QLabel* Label1 = nullptr;
    QLabel* LblSm = nullptr; // notes on unified lessons (hidden)
    QPushButton* CmdDk = nullptr; // "调课" (hidden)
    QCheckBox* ChkFbj = nullptr; // "导出时附班级" (hidden, ticked)
    QCheckBox* ChkFJshi = nullptr; // "导出时附教室"
    QCheckBox* ChkFjs = nullptr; // "导出时附教师"

    // ---- Window members -----------------------------------------------------------------------------------
    int cellWidth = 0; // characters of one grid cell (FloatingCells' HGkd)
    std::array<int, 10> cellTextColours {}; // slots 1..9 set at load; slot 0 the current cell
    int cellBackColour = 0;
    int shownGrade = 0;
    int shownClass = 0;
    QString swapState; // "调课" while lessons are swapped on the class master table
    int masterTableVertical = 0; // 1 when the last class master table has one column per class
    int swapClassLine = 0; // the row (by rows) or column (by columns) of the class whose lesson is chosen
    check::CellColourTable cellColorTable; // the distinct texts of a full-colour week and their backgrounds
    // The mode word of what the window shows, and the caller's saved word beside it: gOperationMode and
    // gSavedOperationMode as the scheduling or checking window set them when it loaded the window or last
    // called on it (floatingWindow()). The window's own handlers go by these: other windows (the main
    // window's menus, the print window, the scheduling window's close) set gOperationMode for their own
    // uses while this one stays open.
    QString modeWord;
    QString savedModeWord;

    // ---- Events -------------------------------------------------------------------------------------------
    // Takes the mode words (modeWord, savedModeWord) and lays the window out and fills it by them.
    void Form_Load();
    // A call of the scheduling or checking window on the open window: the window takes the mode words
    // they set, and a window laid out for a master table asked for anything else lays itself out again.
    void followCaller();
    void Form_Unload();
    void CmdGb_Click();
    void LstCqls_Click();
    void ChkCsxs_Click();
    void OptDm_Click();
    void OptXm_Click();
    void OptYsbs_Click(int index);
    // The item list: an item made current shows its class, teacher or room by the mode word.
    void List1_Click();
    // A click on the grid's cell (row, col): by the swap state and the mode word.
    void MSFG_Click(int row, int col);
    // "调课"/"退调": the swap state of the class master table on or off.
    void CmdDk_Click();
    // The grid's texts with the captions and the export boxes into a worksheet, saved and opened.
    void CmdDc_Click();

    // ---- Public procedures: the single week ---------------------------------------------------------------
    // The set-up of a single week: options hidden, cellWidth, the grid's shape by gTimetableOrientation, the
    // heading rows and the window caption.
    void setUpSingleWeek();
    // The heading rows and columns and the grid's shape for a cell width.
    void Bt(int width);
    // The period headings of the single week in the half-day colours.
    void Jdkbyhds();
    // Fills the grid with one week of the teacher, room or class shown; nothing in the master tables.
    void Xsjdkbyzk();
    // Fills the grid with the week of a class.
    void Xsbbyzk(int grade, int cls);
    // Writes one cell with cellBackColour, the text colour of palette slot `slot` and the text.
    void Xsk(int Xq, int Jc, const QString& Ming, int slot);
    // Rewrites one cell of a teacher's week from the teacher timetable, black on white.
    void Xsrsbyjk(int Xq, int Jc, int teacher);
    // The teacher or room chosen in List1, with its caption; the class chosen in List1.
    void Xsjsjshikb(); // shows the teacher or room chosen in List1, with its caption
    void Xsbjkb(); // shows the class chosen in List1
    // Every class into List1 as the load puts them there (grade and class as 2 digits each, the name),
    // unless the mode and gCurrentGridIndex say the list is for teachers or rooms.
    void fillClassItems();

    // ---- Public procedures: the master tables -------------------------------------------------------------
    // Builds the master table of the mode word (window, grid, captions, export boxes).
    void Ckzb();
    // Paints the current row (table by rows) or column (by columns) in the half-day colours.
    void Zkbyhds();
    // Restores the display of a class's line of the class master table at the current row or column.
    void Hfbbxs(int grade, int cls);
    // The colour option chosen (0..3), or -1.
    int colourOption() const;
    // The row chosen in the checking window's check list, -1 when that window is not open.
    static int checkListRow();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    check::FloatingView currentView() const;
    void writeWeekCell(const check::WeekCell& c, bool classWeek);
    void setMasterLayout(bool master);
    bool mMasterLaidOut = false;
    // The columns of the item list as wide as the items the mode lists.
    void sizeListColumns();
    // "代码排序" and "姓名排序" shown for the modes that list teachers or rooms.
    void showOrderOptions();
    // The branches of the grid's click: blocking a teacher's periods, a master table, a week.
    void blockingClick(int row, int col);
    void masterTableClick(int row, int col);
    void weekClick(int row, int col);
    // The swaps: the click, its first and second kind, one cell of the class line, the line redrawn, the
    // save that follows a swap.
    void swapClick(int row, int col);
    void firstSwapClick(schedule::TimetableStore& store, int grade, int cls, int day, int period);
    void secondSwapClick(schedule::TimetableStore& store, int grade, int cls, int day, int period);
    void paintSwapCell(int day, int period, int back, int fore);
    void redrawSwapClassLine(int grade, int cls);
    void saveAfterSwap();
    // Stands the window at the lower right of the scheduling window.
    void placeBesideHost();
    // The window as tall as its contents, its top left where it is.
    void fitHeight();

    QVBoxLayout* mMain = nullptr;
    QHBoxLayout* mTopBar = nullptr;
    QHBoxLayout* mExportBar = nullptr; // under the top bar: a master table's export
    QHBoxLayout* mBottomBar = nullptr;
    QWidget* mSingleControls = nullptr;
    bool mUnloaded = false;
};

namespace check {
// Fills in check::floatingWindow() with this window's calls (the program's start and tests).
void registerFloatingWindow();
} // namespace check
