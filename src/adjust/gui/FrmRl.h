#pragma once
// The calendar window "日历": the date range of the temporary timetable (and, while a substitution is
// arranged, the leave reason, the teachers proposed first and the courses a substitute takes over); its
// confirmation rebuilds layer 2 for the range and hands it to the scheduling window.
#include <QString>
#include <QWidget>
#include <array>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

class FrmRl : public QWidget {
    Q_OBJECT
public:
    // Builds the controls and runs the load event; platform::Forms shows it modeless.
    FrmRl();
    ~FrmRl() override;

    // ---- Controls -----------------------------------------------------------------------------------------
    QLabel* Label1 = nullptr; // "选择开始日期"
    QDateEdit* DTPicker1 = nullptr;
    QLabel* Label2 = nullptr; // "选择结束日期" (Label2(0))
    QDateEdit* DTPicker2 = nullptr;
    QLabel* Label3 = nullptr; // "被选天数"
    QLabel* LblBxts = nullptr;
    QLabel* LblQjyy = nullptr; // "请假原因（1~2字）"
    QComboBox* CmbQjyy = nullptr;
    QPushButton* CmdQd = nullptr;
    QPushButton* CmdGb = nullptr;
    QGroupBox* FrmYxdk = nullptr; // "优先代课的教师"
    std::array<QRadioButton*, 4> OptYxdaik {};
    QComboBox* LstKkjs = nullptr; // " 5", "10", "15", "20": free periods that day
    QLabel* Label4 = nullptr; // "名的教师优先"
    QLabel* Label5 = nullptr; // the explanation
    QGroupBox* FraDkkc = nullptr; // "代课教师代上的课程"
    std::array<QRadioButton*, 2> OptDkkc {};
    QListWidget* LstDkkc = nullptr; // courses: 3-digit code and name

    // The day count of the range into gDateRangeDays, shown in LblBxts.
    void Jsxsbxts();

    // ---- Events -------------------------------------------------------------------------------------------
    void Form_Load();
    void DTPicker1_Change();
    void DTPicker2_Change();
    void CmbQjyy_Change();
    void CmdQd_Click();
    void CmdGb_Click();
    void OptDkkc_Click();
    void OptYxdaik_Click(int index);

    // In the substitution state: the window moved where it covers neither the scheduling window's band (its
    // hint and buttons) nor the teacher grids shown (the absent teacher's and the candidates'), over the
    // class grid when no such place is on the screen.
    void standClearOfTeacherGrids();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void placeWindow(bool substitution);
    void keepOnScreen();
    // The pickers set from gRangeStartDate and gRangeEndDate without running their change handlers.
    void showRangeInPickers();
    QString mToday;
};

namespace adjust {
// Fills in changes::calendarWindow() with this window's show, unload and is-loaded (the program's start and
// tests), so that the print window opens the calendar without including it.
void registerCalendarWindow();
} // namespace adjust
