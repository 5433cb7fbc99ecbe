#pragma once
// Page ⑥ of the conditions window ("⑥教师指定位置不排"): the do-not-schedule entries. The teacher and course
// pickers, the entry's teachers, whom it concerns, its reason and its periods on a weekday × period grid;
// the entries list and the modes "查询", "添加", "修改", "删除". The page owns its controls; the window
// and the other pages reach it through the procedures below.
#include "setup/ConditionsBlocks.h"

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

// The controls of page ⑥. The arrays keep the window's numbering: the pickers, their lists, the "全部"
// box and the period grid are element 5.
struct QxszBlocksControls {
    std::array<QListWidget*, 7> LstJs {};
    std::array<Picker*, 7> JsPickers {};
    std::array<QListWidget*, 7> LstKc {};
    std::array<Picker*, 7> KcPickers {};
    std::array<QCheckBox*, 7> ChkQbkc {};
    // The modes ("查询", "添加", "修改", "删除") and the mode word in force.
    std::array<QRadioButton*, 4> OptBpzt {};
    QString mBlockEntryMode;
    // The entry: its teachers, "添加教师", whom it concerns (all teachers, all head teachers, or by grade
    // and course), the reason, the periods, the entry-number label.
    QListWidget* LstBpbxjs = nullptr;
    QPushButton* CmdBpjstj = nullptr; // "添加教师"
    std::array<QCheckBox*, 2> ChkBpqt {}; // "全校教师", "全校班主任"
    QGroupBox* FraBpnj = nullptr; // "按年级和课程", checkable
    QRadioButton* OptBpqx = nullptr; // "全校"
    QRadioButton* OptBpfw1 = nullptr; // "小学"
    QRadioButton* OptBpfw2 = nullptr; // "初中"
    QRadioButton* OptBpfw3 = nullptr; // "高中"
    QRadioButton* OptBpnj = nullptr; // "年级"
    QListWidget* LstBpnj = nullptr;
    QComboBox* CmbBpyy = nullptr;
    std::array<platform::TimetableGrid*, 7> MSFG {};
    QLabel* Label14 = nullptr;
    QLabel* Label25 = nullptr;
    // The entries, the commands, the exports (not offered), one subject's research.
    QListWidget* LstBpxh = nullptr;
    QPushButton* CmdBpqd = nullptr;
    QPushButton* CmdBpqx = nullptr;
    std::array<QPushButton*, 3> CmdBpdc {};
    QCheckBox* ChkJyyk = nullptr;
};

class QxszBlocksPage : public QWidget, private QxszBlocksControls {
public:
    // Builds the page's controls in their designed state; nothing is connected yet.
    QxszBlocksPage(QxszHost& host, QWidget* parent = nullptr);

    // The handlers, connected before the window loads.
    void connectHandlers();
    // Whether the course picker keeps its chosen course through a sort; what emptying the teacher
    // picker's quick find does elsewhere (set by the window).
    void keepCourseThroughSort(std::function<bool()> keep);
    void afterTeachersEmptied(std::function<void()> then);
    // In the add state, the first teacher of the picker chosen (after a sort by code of a teacher list).
    void chooseFirstTeacherWhenAdding();

    // The opening: the picker filled with every teacher, new conditions' defaults, the entries from the
    // model, the layout of an interface level.
    void fillTeacherPicker();
    void selectFirstTeacher();
    void applyNewConditionsDefaults();
    void fillFromModel();
    void applyLayout(bool advanced);
    // The page entered.
    void setUpPage6();
    // Tip 4 when research or preparation entries block too many courses at one period.
    void Scjybkhd();

    // What the page shows as an entry; entry e shown; the entry emptied; the entry-number text; the
    // confirmation enabled when the entry may be confirmed.
    BlockEntryChoice blockEntryShown() const;
    void showBlockEntry(int e);
    void clearBlockEntry();
    QString Hsmknr() const; // the entry-number text: "本次序号为“n”的节次"
    void Tjyx5(); // the confirmation enabled when the entry may be confirmed
    // Handlers.
    void ChkJyyk_Click();
    void LstBpxh_Click();
    void MSFG5_Click(int row, int col);
    void CmdBpqd_Click();
    void CmdBpqx_Click();
    void LstBpbxjs_DblClick();
    void LstJs5_Click();
    void LstJs5_DblClick();
    void ChkQbkc_Click(int i);
    // Moves the teachers chosen in the picker into the entry.
    void CmdBpjstj_Click();
    void OptBpzt_Click(int index);

private:
    QWidget* mTeacherColumn = nullptr;
    QWidget* mCourseColumn = nullptr;
    QWidget* mBlockEntryFrame = nullptr;
    QxszHost& mHost;
    friend struct setuptest::QxszPageAccess;
};

} // namespace setup
