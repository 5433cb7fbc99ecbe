#pragma once
// The run part of the checking window: the toolbar, the result area (heading, finding list, text box, hint
// and summary), the runner of the chosen check with its preamble and finish, the checks that run on the
// scheduling window's timetable, the click on a finding, and the printing, export and copying of the
// findings. The part owns its controls; the window reaches it through the procedures below.
#include "check/gui/FrmJcHost.h"

#include <QString>
#include <functional>
#include <vector>

class QAction;
class QBoxLayout;
class QGridLayout;
class QLabel;
class QListWidget;
class QTextEdit;
class QToolBar;
class QWidget;

namespace jctest {
struct JcPartAccess;
}

namespace check {

struct JcRunControls {
    QToolBar* Toolbar1 = nullptr; // keys "检查", "打印", "导出", "帮助", "关闭"
    QLabel* Label7 = nullptr; // the heading above the findings
    QListWidget* LstJcjg = nullptr;
    QTextEdit* RichTextBox1 = nullptr;
    QLabel* Label4 = nullptr; // the hint under the findings
    QLabel* Label11 = nullptr;
    QLabel* LblTs = nullptr; // the summary
};

class JcRunPart : private JcRunControls {
public:
    // Builds the part's controls in their designed state inside the window; nothing is connected yet.
    JcRunPart(JcRunHost& host, QWidget* window);

    // The toolbar above the window's body, the result area in its second row under columns 2 and 3.
    void placeToolbarIn(QBoxLayout* main);
    void placeIn(QGridLayout* body);
    void connectHandlers();
    // The end of the loading: no summary and no findings yet.
    void loaded();
    // A check was chosen: the heading, the finding list or text box, the third button's caption, and
    // printing and export disabled until a run finds something.
    void checkChosen(const CheckItemSetup& setup);

    // The toolbar button of a position 1..5.
    QAction* toolbarButton(int index) const;
    void Toolbar1_ButtonClick(const QString& key);
    void Ycjgk(const QString& text); // shows that nothing was found
    void Xsjgk(); // shows the findings
    void LstJcjg_Click();

    // Output of the findings (keys "打印" and "导出").
    void printResults();
    // Exports the findings to a worksheet, or for a check whose findings are text copies that text.
    void exportResults();

private:
    void runChosenCheck(int item);
    // The checks on the scheduling window's timetable; false when the check ended without its finish
    // (the scheduling window is missing, or a deletion is closing the windows).
    bool runSchedulingCheck(int item);
    // A check of lessons against the class data found classes: the message that says what to do.
    void weeklyCountsFound();
    // The scheduling window's whole week (the model's values without it).
    CheckWeek schedulingWeek() const;
    void finishRun(int item);
    void showCommonPeriods(const CheckRun& run); // the picker, the lists, the texts

    JcRunHost& mHost;
    QWidget* mWindow = nullptr;
    QWidget* mResults = nullptr;
    // The findings of the last run with their parts, as LstJcjg lists them.
    std::vector<Finding> mLastFindings;
    friend struct jctest::JcPartAccess;
};

} // namespace check
