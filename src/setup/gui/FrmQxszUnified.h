#pragma once
// Page ⑦ of the conditions window ("⑦统一课"): the unified lessons. The teacher and course pickers, the
// scope (whole school, grades or classes), the rooms, the way periods are chosen and the periods on a
// weekday × period grid coloured by what is already taken; the lessons list and the modes "查询",
// "添加", "修改", "删除". The page owns its controls; the window and the other pages reach it through
// the procedures below.
#include "setup/ConditionsUnified.h"

#include <QWidget>
#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace platform {
class TimetableGrid;
}
namespace setuptest {
struct QxszPageAccess;
}

namespace setup {

class Picker;
class QxszHost;

// The controls of page ⑦. The arrays keep the window's numbering: the pickers, their lists and the
// period grid are element 6.
struct QxszUnifiedControls {
    std::array<QListWidget*, 7> LstJs {};
    std::array<Picker*, 7> JsPickers {};
    std::array<QListWidget*, 7> LstKc {};
    std::array<Picker*, 7> KcPickers {};
    QWidget* FraTykjs = nullptr; // the teacher picker
    QWidget* FraTykkc = nullptr; // the course picker
    QCheckBox* ChkTykbzr = nullptr; // "全校各班的班主任"
    // The modes ("查询", "添加", "修改", "删除") and the mode word in force.
    std::array<QRadioButton*, 4> OptTykzt {};
    QString mUnifiedLessonMode;
    // The scope, the rooms, the way periods are chosen, the periods.
    QGroupBox* FraTykfw = nullptr;
    QRadioButton* OptTykqx = nullptr;
    QRadioButton* OptTykbf = nullptr;
    QListWidget* LstTyknj = nullptr;
    QListWidget* LstTykbj = nullptr;
    QGroupBox* FraTykjshi = nullptr;
    platform::TimetableGrid* MSFGTykjshi = nullptr;
    QGroupBox* FraQdjcfs = nullptr; // "确定节次方式"
    std::array<QRadioButton*, 2> OptQdjcfs {};
    QLabel* Label40 = nullptr;
    QComboBox* CmbMzjs = nullptr;
    QGroupBox* FraNz = nullptr;
    QComboBox* CmbLpnz = nullptr;
    std::array<platform::TimetableGrid*, 7> MSFG {};
    QLabel* Label12 = nullptr;
    // The lessons and the commands.
    QListWidget* LstTykxh = nullptr;
    QPushButton* CmdTykqd = nullptr;
    QPushButton* CmdTykqx = nullptr;
};

class QxszUnifiedPage : public QWidget, private QxszUnifiedControls {
public:
    // Builds the page's controls in their designed state; nothing is connected yet.
    QxszUnifiedPage(QxszHost& host, QWidget* parent = nullptr);

    // The handlers, connected before the window loads.
    void connectHandlers();
    // What emptying the teacher picker's quick find does elsewhere (set by the window).
    void afterTeachersEmptied(std::function<void()> then);
    // True in the add state (the course pickers keep their chosen course through a sort then).
    bool addingLesson() const;

    // The opening: the picker filled with every teacher (the none item first), new conditions' defaults,
    // the lessons from the model.
    void fillTeacherPicker();
    void chooseFirstTeacher();
    void applyNewConditionsDefaults();
    void fillFromModel();
    // The page entered.
    void setUpPage7();

    // What the page shows as a lesson; lesson i shown; the period grid coloured for the lesson chosen.
    UnifiedLessonChoice unifiedLessonShown() const;
    void showUnifiedLesson(int i);
    void colourUnifiedGrid();
    // The scope, teachers or course changed: adding starts the period choice again (Qdjcxkbcsh); a lesson
    // being modified keeps its periods, less those now taken.
    void unifiedChoiceChanged();
    void fillUnifiedLessonLists();
    void Anyx(); // the period choice enabled once scope, teacher and course are chosen
    void Qdjcxkbcsh(); // starts the period choice again: the options and the period grid cleared
    void Tykyxjz(); // the confirmation enabled when the lesson may be confirmed
    void Xssctykjshi(); // colours the rooms of the first unified lesson in the room grid
    // Handlers.
    void LstTykxh_Click();
    void OptTykqx_Click();
    void OptTykbf_Click();
    void LstTyknj_Click();
    void LstTykbj_Click();
    void ChkTykbzr_Click();
    void OptQdjcfs0_Click();
    void MSFG6_Click(int row, int col);
    void MSFGTykjshi_Click(int row);
    void CmdTykqd_Click();
    void CmdTykqx_Click();
    void LstJs6_Click();
    void LstKc6_Click();
    void OptTykzt_Click(int index);

private:
    QxszHost& mHost;
    friend struct setuptest::QxszPageAccess;
};

} // namespace setup
