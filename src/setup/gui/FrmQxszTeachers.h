#pragma once
// Page ⑤ of the conditions window ("⑤教师特殊要求"): the teacher picker with "全体教师", the four teacher
// lists and the two pair lists filled from it, the daily maximum and the head teachers' first and last
// lessons. Every change of a list reaches the model at once. The page owns its controls; the window and
// the other pages reach it through the procedures below.
#include <QWidget>
#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QToolBar;

namespace setuptest {
struct QxszPageAccess;
}

namespace setup {

class Picker;
class QxszHost;

// The controls of page ⑤. The picker arrays keep the window's numbering (page ⑤'s teachers are element
// 4); the lists and their toolbars are 1..4.
struct QxszTeachersControls {
    std::array<QListWidget*, 7> LstJs {};
    std::array<Picker*, 7> JsPickers {};
    QCheckBox* ChkQtjs = nullptr; // "全体教师"
    std::array<QGroupBox*, 5> FraBpRhrm {};
    std::array<QListWidget*, 5> LstBpRhrm {};
    // Each list's toolbar: button 1 "添加", button 2 "删除".
    std::array<QToolBar*, 5> ToolbarBplxp {};
    QGroupBox* FraBts4rhrm = nullptr;
    QListWidget* LstBts4rhrm = nullptr;
    QListWidget* LstBts0rhrm = nullptr;
    QToolBar* ToolbarBts4 = nullptr;
    QToolBar* ToolbarBts0 = nullptr;
    QLabel* LblNjbhzzx = nullptr;
    QComboBox* CmbMtjszdz = nullptr;
    std::array<QCheckBox*, 2> ChkPbzrk {};
};

class QxszTeachersPage : public QWidget, private QxszTeachersControls {
public:
    // Builds the page's controls in their designed state; nothing is connected yet.
    QxszTeachersPage(QxszHost& host, QWidget* parent = nullptr);

    // The handlers, connected before the window loads.
    void connectHandlers();
    // What a sort by code of the picker leaves chosen (set by the window).
    void afterCodeSort(std::function<void()> then);

    // The opening: the picker filled with every teacher, new conditions' defaults, the lists from the
    // model, the layout of an interface level.
    void fillTeacherPicker();
    void selectFirstTeacher();
    void applyNewConditionsDefaults();
    void fillFromModel();
    void applyLayout(bool advanced);
    // The page entered.
    void setUpPage5();
    // The daily maximum as shown.
    QString dailyLimitText() const;

    // Teacher list m into the model; list m emptied; list m holding every teacher.
    void mirrorTeacherList(int m);
    void clearTeacherList(int m);
    void fillWithAllTeachers(int m);
    // Nothing can be added until a teacher is chosen again (a picker brought its whole list back).
    void disableAdds();
    // What follows the day's structure on page ①: early self-study (the first-lesson box's text, the
    // note above the lists shown or not); list 1 (the morning's last and the afternoon's first period)
    // enabled; the lists that need a morning, or an afternoon, dropped and disabled; lists 1 and 2 dropped
    // and hidden; list 2 (the afternoon's last and the evening's first period) enabled, and kept only
    // while the day has periods after the afternoon.
    void showEarlyStudy(bool earlyStudy, bool noteShown);
    void enableMorningAfternoonList(bool enabled);
    void dropMorningLists();
    void dropAfternoonLists();
    void dropHalfDayLists();
    void enableAfternoonEveningList(bool enabled);
    void eveningListFollows(bool periodsAfterAfternoon);

    // Button 1 of ToolbarBplxp(k) adds the chosen teachers to list k, button 2 removes the chosen items;
    // the pair toolbars add the two chosen teachers as a pair and remove the chosen pairs.
    void ToolbarBplxp_ButtonClick(int list, int button);
    void ToolbarBts_ButtonClick(int kind, int button);
    void ChkQtjs_Click();
    void ChkPbzrk_Click(int i);
    void CmbMtjszdz_Click();
    void LstJs4_Click();
    // The picker in as many columns as its names fit.
    void setTeacherColumns();

private:
    QxszHost& mHost;
    friend struct setuptest::QxszPageAccess;
};

} // namespace setup
