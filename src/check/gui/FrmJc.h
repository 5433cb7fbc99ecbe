#pragma once
// The checking window "FrmJc": the 26 checks of the scheduled timetable, the choice of teachers, rooms or
// grades and classes, the parameters of each check, the period picker, and the packed code sets the
// choices turn into. What choosing a check sets up and the sets themselves come from check/CheckingSetup.
#include "check/CheckRunner.h"
#include "check/CheckingSetup.h"

#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

class QAction;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTextEdit;
class QToolBar;

namespace platform {
class Printer;
class TimetableGrid;
} // namespace platform

class FrmJc : public QWidget {
    Q_OBJECT
public:
    // Builds the controls and runs the load event.
    FrmJc();
    ~FrmJc() override;

    // ---- Controls
    // ------------------------------------------------------------------------------------------
    QToolBar* Toolbar1 = nullptr; // keys "检查", "打印", "导出", "帮助", "关闭"
    QLabel* Label6 = nullptr; // the vertical heading of the check list
    QListWidget* LstJcxm = nullptr;
    // Result area.
    QLabel* Label7 = nullptr;
    QListWidget* LstJcjg = nullptr;
    QTextEdit* RichTextBox1 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* LblTs = nullptr;
    // Parameters.
    QLabel* LblN = nullptr;
    QListWidget* LstNz = nullptr;
    std::array<QRadioButton*, 2> OptDydy {}; // "=", ">="
    QCheckBox* ChkHhyhd = nullptr; // "含会议和活动"
    QCheckBox* ChkTkcbj = nullptr; // "同课程同班级"
    std::array<QRadioButton*, 2> OptQbbf {};
    QGroupBox* FraXq = nullptr;
    QCheckBox* ChkQz = nullptr; // "全周"
    QListWidget* LstXq = nullptr;
    QGroupBox* FraJc = nullptr;
    QCheckBox* ChkQt = nullptr; // "全天"
    std::array<QCheckBox*, 3> ChkWb {}; // "上午", "下午", "晚上"
    QListWidget* LstJc = nullptr;
    QGroupBox* FraYksjfw = nullptr;
    QRadioButton* OptQt = nullptr;
    std::array<QRadioButton*, 4> OptWb {};
    QGroupBox* Frame1 = nullptr;
    QListWidget* LstKc1 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label1_0 = nullptr; // Label1(0) ">="
    QLabel* LblGdbz1 = nullptr;
    QLabel* LblTianjie1 = nullptr;
    QScrollBar* HScroll1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QListWidget* LstKc2 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* LblGdbz2 = nullptr;
    QLabel* LblTianjie2 = nullptr;
    QScrollBar* HScroll2 = nullptr;
    QPushButton* CmdYou = nullptr;
    QPushButton* CmdZuo = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* LblSm = nullptr;
    platform::TimetableGrid* MSFG = nullptr; // the period picker
    QLabel* Label9 = nullptr;
    // Objects: teachers, grades and classes, courses, rooms.
    QGroupBox* FraXzjsfs = nullptr;
    std::array<QRadioButton*, 2> OptXzjsfs {};
    QCheckBox* ChkHwrkjs = nullptr;
    QGroupBox* FraJs = nullptr;
    QCheckBox* ChkQbjs = nullptr;
    QRadioButton* OptDmjs = nullptr;
    QRadioButton* OptXmjs = nullptr;
    QLabel* Label1_1 = nullptr; // Label1(1) "快找："
    QLineEdit* TxtJskz = nullptr;
    QListWidget* LstJs = nullptr;
    QGroupBox* FraNjbj = nullptr;
    QRadioButton* OptQx = nullptr;
    QRadioButton* OptNj = nullptr;
    QRadioButton* OptBj = nullptr;
    QLabel* Label10 = nullptr;
    QListWidget* LstNj = nullptr;
    QLabel* Label12 = nullptr;
    QListWidget* LstBj = nullptr;
    QGroupBox* FraKc = nullptr;
    QCheckBox* ChkQbkc = nullptr;
    QListWidget* LstKc = nullptr;
    QGroupBox* FraXzjshi = nullptr;
    QCheckBox* ChkQbjshi = nullptr;
    QListWidget* LstJshi = nullptr;

    // The toolbar button of a position 1..5.
    QAction* toolbarButton(int index) const;

    // ---- Selection sets
    // ------------------------------------------------------------------------------------
    QString selectedTeacherCodes;
    int selectedTeacherCount = 0;
    QString selectedRoomCodes;
    int selectedRoomCount = 0;
    QString selectedGradeCodes;
    int selectedGradeCount = 0;
    QString selectedClassCodes;
    int selectedClassCount = 0;
    QString selectedCourseCodes;
    QString selectedPeriodCodes;
    QString classCourseTeacherCodes;

    // ---- Public procedures
    // ----------------------------------------------------------------------------------
    QString HBxjcjh() const; // the chosen periods (2-digit numbers)
    QString HBxnjjh(); // the chosen grades (2-digit codes); sets selectedGradeCount
    QString HBxykjsjh(); // the chosen teachers (3-digit codes)
    void Csbjxkjsjh(); // classCourseTeacherCodes (and selectedCourseCodes, selectedPeriodCodes)
    void Csbxkcjh(); // selectedCourseCodes
    void Qtwb(); // the period list against "全天" and the half-days
    void Xkbgs(); // shapes the period picker and writes its headings
    void Ycjgk(const QString& text); // shows that nothing was found
    void Xsjgk(); // shows the findings
    // What the controls hold, for the set builders.
    check::CheckingChoices choices() const;
    // The chosen check item (0..25), or -1.
    int checkItem() const;

    // ---- Events
    // --------------------------------------------------------------------------------------------
    void Form_Load();
    void Form_Unload();
    void Toolbar1_ButtonClick(const QString& key);
    void LstJcxm_Click();
    void ChkHhyhd_Click();
    void CmdYou_Click();
    void CmdZuo_Click();
    void LstKc1_Click();
    void LstKc2_Click();
    void ChkQz_Click();
    void ChkQt_Click();
    void ChkWb_Click(int index);
    void LstJc_Click();
    void MSFG_Click();
    void OptXzjsfs_Click(int index);
    void ChkQbjs_Click();
    void ChkQbjshi_Click();
    void ChkQbkc_Click();
    void OptQx_Click();
    void OptNj_Click();
    void OptBj_Click();
    void OptDmjs_Click();
    void OptXmjs_Click();
    void HScroll1_Change();
    void HScroll2_Change();
    void TxtJskz_Change();
    void LstJcjg_Click();

    // ---- Output of the findings (keys "打印" and "导出")
    // ------------------------------------------------------
    void printResults();
    // Exports the findings to a worksheet, or for the requirement check copies its text.
    void exportResults();
    // Tests: called once the printer is chosen (to print into a PDF) and after the document ended.
    static std::function<void(platform::Printer&)> onPrinterChosen;
    static std::function<void(const platform::Printer&)> onPrinted;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void connectHandlers();
    void applyItemSetup(const check::CheckItemSetup& s);
    void fillTeacherList(const QStringList& lines);
    void fitPicker();
    void moveSelectedCourses(QListWidget* from, QListWidget* to, QPushButton* button);
    void wholeSchoolLists();
    void allCoursesList();
    // The check runner: the parameters the checks read from the controls, the sets rebuilt before every
    // toolbar action, and a run of the chosen check.
    check::CheckParameters checkParameters() const;
    void rebuildSelectionSets(int item);
    void runChosenCheck(int item);
    // Checks 24 and 25 on the scheduling window's timetable; false when the check ended without its finish
    // (the scheduling window is missing, or a deletion is closing the windows).
    bool runSchedulingCheck(int item);
    // Check 26 found classes: the message that says what to do.
    void weeklyCountsFound();
    // The scheduling window's whole week (the model's values without it).
    check::CheckWeek schedulingWeek() const;
    void finishRun(int item);
    void showCommonPeriods(const check::CheckRun& run); // checks 15 to 18: the picker, the lists, texts

    QButtonGroup* mRelationGroup = nullptr;
    QButtonGroup* mMarkGroup = nullptr;
    QButtonGroup* mRangeGroup = nullptr;
    QButtonGroup* mChoiceGroup = nullptr;
    QButtonGroup* mOrderGroup = nullptr;
    QButtonGroup* mScopeGroup = nullptr;
    bool mUnloaded = false;
    // The findings of the last run with their parts, as LstJcjg lists them.
    std::vector<check::Finding> mLastFindings;
};

namespace check {
// Fills in check::checkingWindow() with this window's calls (the program's start and tests).
void registerCheckingWindow();
} // namespace check
