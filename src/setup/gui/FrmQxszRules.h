#pragma once
// Page ③ of the conditions window ("③课程特殊要求"): the course picker, the eight course-rule lists with
// their add and delete buttons, the n of a rule item, the no-consecutive grade, the Chinese double lesson,
// the pairing of make-up lessons and the page's defaults. Every change of a list reaches the rule model at
// once. The page owns its controls; the window and the other pages reach it through the procedures below.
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

namespace setuptest {
struct QxszPageAccess;
}

namespace setup {

class Picker;
class QxszHost;

// The controls of page ③. The arrays keep the window's numbering: the course list, its picker and its
// "全部课程" box are element 2 (pages ⑥ and ⑦ hold 5 and 6), the defaults button element 1 (page ②
// holds 0), the rule lists 1..8.
struct QxszRulesControls {
    std::array<QListWidget*, 7> LstKc {};
    std::array<Picker*, 7> KcPickers {};
    std::array<QCheckBox*, 7> ChkQbkc {};
    std::array<QGroupBox*, 9> FraLxkc {};
    std::array<QListWidget*, 9> LstKcyq {};
    std::array<QPushButton*, 9> CmdKclxtj {}; // "添加" of each rule frame
    std::array<QPushButton*, 9> CmdKclxsc {};
    QComboBox* CmbNz = nullptr; // the n of a rule item
    QComboBox* CmbBlpnj = nullptr;
    QLabel* Label46 = nullptr;
    QGroupBox* FraBksflp = nullptr;
    std::array<QRadioButton*, 2> OptBksflp {};
    QCheckBox* ChkYw1clp = nullptr;
    std::array<QPushButton*, 2> CmdCymrz {};
};

class QxszRulesPage : public QWidget, private QxszRulesControls {
public:
    // Builds the page's controls in their designed state; nothing is connected yet.
    QxszRulesPage(QxszHost& host, QWidget* parent = nullptr);

    // The handlers, connected once the window has loaded.
    void connectHandlers();
    // Whether the course picker keeps its chosen course through a sort (set by the window).
    void keepCourseThroughSort(std::function<bool()> keep);
    // What the defaults do on other pages, run where they apply (set by the window).
    std::function<void()> onDefaultsApplied;

    // The opening: new conditions' defaults, the lists from the model, the layout of an interface level.
    void applyNewConditionsDefaults();
    void fillFromModel();
    void applyLayout(bool advanced);
    // The page entered.
    void setUpPage3();

    // Every rule list into the rule model; list t emptied.
    void mirrorRuleLists();
    void clearRuleList(int t);
    // Page ③'s base set-up: rule model sized, course list, 语文 double lesson, make-up pairing, the
    // no-consecutive grade "无"; the defaults after the callers emptied the rule lists.
    void Qxsz3mrsz(); // the base set-up of page ③
    void Jrqxsz3mrz(); // the defaults of page ③ after the callers emptied the rule lists
    // The no-consecutive grade refilled with the grades that have classes; shown again with the model's
    // grade chosen (a new school type).
    void refillNoConsecutiveGrades();
    void showNoConsecutiveGrade();
    // Page ② entered: the rule frames that depend on the classes and the school type.
    void coursePageEntered();
    // The n of "全年级最多n班同时上" for 物理 and 化学 where they stand in the list.
    void limitPhysicsAndChemistry(int n);
    // Page ②'s course grid: a course chosen (every rule may be added), a course renamed (every item that
    // names it follows; true when one changed), a course deleted (single-course items naming it go), the
    // pair items after a course was inserted at, or deleted from, a code position.
    void enableRuleAdds();
    bool renameInRuleLists(const QString& oldName, const QString& newName);
    void dropCourseItems(const QString& name);
    void remapRulePairs(int position, bool inserted);
    // The "全部课程" box shown or hidden with page ②'s course input.
    void showAllCoursesBox(bool shown);

    // Adding to and deleting from rule list t, a click on one of its items, the no-consecutive grade,
    // the "全部课程" box and the page's defaults.
    void CmdKclxtj_Click(int t);
    void CmdKclxsc_Click(int t);
    void LstKcyq_Click(int t);
    void CmbBlpnj_Click();
    void ChkQbkc_Click(int i);
    void CmdCymrz1_Click();

private:
    // The 1-based position of the rule item clicked last (0 before a click); every delete acts on it.
    int mSelectedRuleItem = 0;
    QxszHost& mHost;
    friend struct setuptest::QxszPageAccess;
};

} // namespace setup
