#pragma once
// The selection part of the checking window: the check list, the parameters of the chosen check (the n
// list, the options, weekdays and periods, the course groups, the period picker) and the objects to check
// (teachers, grades and classes, courses, rooms), with the handlers that keep the choices consistent and
// the procedures that turn them into the packed selection sets. The part owns its controls; the window
// and the run part reach it through the procedures below.
#include "check/gui/FrmJcHost.h"

#include <array>

class QButtonGroup;
class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QWidget;

namespace platform {
class TimetableGrid;
} // namespace platform

namespace jctest {
struct JcPartAccess;
}

namespace check {

struct JcSelectionControls {
    QLabel* Label6 = nullptr; // the vertical heading of the check list
    QListWidget* LstJcxm = nullptr;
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
};

class JcSelectionPart : private JcSelectionControls {
public:
    // Builds the part's controls in their designed state inside the window; nothing is connected yet.
    JcSelectionPart(JcSelectionHost& host, QWidget* window);

    // The check list in columns 0 and 1 of both rows of the window's body, the parameters in column 2 and
    // the objects in column 3 of its first row.
    void placeIn(QGridLayout* body);
    // The handlers, connected before the window loads.
    void connectHandlers();
    // The loading: the lists filled from the model, the half-days the school day lacks disabled, the first
    // check chosen and the period picker laid out. The sets get their load-time values.
    void load();

    // ---- Public procedures
    QString HBxjcjh() const; // the chosen periods (2-digit numbers)
    QString HBxnjjh(); // the chosen grades (2-digit codes); sets selectedGradeCount
    QString HBxykjsjh(); // the chosen teachers (3-digit codes)
    void Csbjxkjsjh(); // classCourseTeacherCodes (and selectedCourseCodes, selectedPeriodCodes)
    void Csbxkcjh(); // selectedCourseCodes
    void Qtwb(); // the period list against "全天" and the half-days
    void Xkbgs(); // shapes the period picker and writes its headings
    // What the controls hold, for the set builders.
    CheckingChoices choices() const;
    // The chosen check item, or -1; choosing one by code runs the item click.
    int checkItem() const;
    void chooseCheckItem(int item);
    // The parameters the checks read from the controls, and the sets rebuilt before a toolbar action.
    CheckParameters checkParameters() const;
    void rebuildSelectionSets(int item);
    // The common periods of a run painted on the picker, shown with its label.
    void showCommonPeriods(const CheckRun::CommonPeriods& common);

    // ---- Events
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

private:
    QWidget* buildParameters();
    QWidget* buildObjects();
    void applyItemSetup(const CheckItemSetup& s);
    void fillTeacherList(const QStringList& lines);
    void fitPicker();
    void moveSelectedCourses(QListWidget* from, QListWidget* to, QPushButton* button);
    void wholeSchoolLists();
    void allCoursesList();

    JcSelectionHost& mHost;
    QWidget* mWindow = nullptr;
    QWidget* mParameters = nullptr;
    QWidget* mObjects = nullptr;
    QButtonGroup* mRelationGroup = nullptr;
    QButtonGroup* mMarkGroup = nullptr;
    QButtonGroup* mRangeGroup = nullptr;
    QButtonGroup* mChoiceGroup = nullptr;
    QButtonGroup* mOrderGroup = nullptr;
    QButtonGroup* mScopeGroup = nullptr;
    friend struct jctest::JcPartAccess;
};

} // namespace check
