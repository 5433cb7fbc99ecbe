#pragma once
// The workload window's choices: the teachers ("选择教师": by code or name with the sort options and quick
// find, or by grade, class and course) and the days and periods ("选择星期节次": chosen weekdays or a date
// range with chosen half-days or periods, or a span from one day and period to another), with "班会参加统计".
// The part owns its controls; the window reads the choices through the procedures below and learns of a
// change through its hooks.
#include "workload/Choices.h"
#include "workload/CourseHeads.h"

#include <QDate>
#include <QString>
#include <array>
#include <functional>

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QWidget;

namespace workloadtest {
struct GzlPartAccess;
}

namespace workload {

struct WorkloadState;

// The controls of the choices.
struct GzlChoicesControls {
    // ---- Choice of teachers
    QGroupBox* FraXzjsfs = nullptr; // "选择教师"
    std::array<QRadioButton*, 2> OptXzjsfs {}; // by code or name, by class and course
    QGroupBox* FraJs = nullptr; // "教师"
    QCheckBox* ChkQbjs = nullptr; // "全部"
    QRadioButton* OptDmjs = nullptr; // "代码排序"
    QRadioButton* OptXmjs = nullptr; // "姓名排序"
    QListWidget* LstJs = nullptr;
    QLineEdit* TxtJskz = nullptr; // quick find
    QCheckBox* ChkHwgzljs = nullptr; // "含无工作量的教师"
    QGroupBox* FraNjbj = nullptr; // "年级和班级"
    QRadioButton* OptQx = nullptr;
    QRadioButton* OptNj = nullptr;
    QRadioButton* OptBj = nullptr;
    QListWidget* LstNj = nullptr;
    QListWidget* LstBj = nullptr;
    QGroupBox* FraKc = nullptr; // "课程"
    QCheckBox* ChkQbkc = nullptr; // "全部"
    QListWidget* LstKc = nullptr;

    // ---- Choice of days and periods
    QGroupBox* FraXqjc = nullptr; // "选择星期节次"
    std::array<QRadioButton*, 2> OptXzrqfs {}; // "方式一", "方式二"
    QCheckBox* ChkBhcjtj = nullptr; // "班会参加统计"
    QGroupBox* FraXzxqrq = nullptr; // "选择星期或日期"
    std::array<QRadioButton*, 2> OptZytj {}; // "星期", "日期"
    QCheckBox* ChkQz = nullptr; // "全周"
    QListWidget* LstXq = nullptr;
    QLabel* LblKsrq = nullptr;
    QLabel* LblJsrq = nullptr;
    QLabel* LblBxtsTitle = nullptr;
    QLabel* LblBxts = nullptr; // the number of days chosen
    QDateEdit* DTPicker1 = nullptr;
    QDateEdit* DTPicker2 = nullptr;
    QGroupBox* FraXzjc = nullptr; // "选择节次"
    QCheckBox* ChkQt = nullptr; // "全天"
    std::array<QCheckBox*, 3> ChkWb {}; // "上午", "下午", "晚上"
    QListWidget* LstJc = nullptr;
    QGroupBox* FraKsxq = nullptr; // the span: start day and period, end day and period
    QGroupBox* FraKsjc = nullptr;
    QGroupBox* FraJsxq = nullptr;
    QGroupBox* FraJsjc = nullptr;
    QListWidget* LstKsxq = nullptr;
    QListWidget* LstKsjc = nullptr;
    QListWidget* LstJsxq = nullptr;
    QListWidget* LstJsjc = nullptr;
};

class GzlChoices : private GzlChoicesControls {
public:
    // The choice frames, children of `parent`; the grade count of the chosen grades goes to `state`.
    GzlChoices(QWidget* parent, WorkloadState& state);
    GzlChoices(const GzlChoices&) = delete;
    GzlChoices& operator=(const GzlChoices&) = delete;
    // What the choices ask of the rest of the window; the window fills them in.
    struct WindowHooks {
        std::function<void()> changed; // a choice changed: what was counted no longer holds
        std::function<void()> idleTeachersToggled; // "含无工作量的教师" clicked
    };
    WindowHooks hooks;
    void connectHandlers();

    // The two frames, for the window to place.
    QGroupBox* teacherFrame() const { return FraXzjsfs; }
    QGroupBox* dayFrame() const { return FraXqjc; }

    // The lists from the model: weekdays, periods, grades, classes, courses and teachers.
    void fillLists();
    // The opening's date range (its day count shown); the evening hidden without evening periods.
    void showOpeningRange(const QDate& start, const QDate& end);

    // What the choice controls hold, for the procedures that build the chosen sets; the choices as the
    // counting reads them.
    ChoiceControls choiceControls() const;
    CountChoices countChoices() const;

    // The chosen weekdays of "方式一", packed.
    QString HBxxqjh() const;
    // The chosen periods of "方式一", packed.
    QString HBxjcjh() const;
    // The chosen grades, packed; sets mSelectedGradeCount.
    QString HBxnjjh();
    // The chosen teachers as packed codes (by class and course: the teachers of the state's chosen
    // courses and grades).
    QString HBxykjsjh();
    // Under "方式二" the span must be chosen in order; false (with the message shown) when it is not.
    bool spanChosenInOrder() const;
    // "含无工作量的教师".
    bool includesIdleTeachers() const;

    // The title of the workload table from the chosen weekdays, half-days and periods.
    QString HGzlbbt() const;

    // The range of the current month ("日期"), the day count, and a changed end date.
    void currentMonthRange();
    void showDayCount();
    void DTPicker2_Change();
    // "代码排序" and "姓名排序" of the teacher list, and its quick find.
    void OptDmjs_Click();
    void OptXmjs_Click();
    void TxtJskz_Change();

private:
    void buildTeachers(QWidget* parent);
    void buildDays(QWidget* parent);
    void changed() const;

    WorkloadState& st;
    friend struct workloadtest::GzlPartAccess;
};

} // namespace workload
