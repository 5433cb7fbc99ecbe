#pragma once
// The weekday and period choice of page ①: "星期" (the whole week or some days) and "节次" (the whole day,
// half-days or some periods), with the rules that show them.
#include "output/state/TableKinds.h"

#include <QString>
#include <array>

class DykbHost;
namespace output {
struct PrintWindowState;
}
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QWidget;

class DykbDayPeriods {
public:
    explicit DykbDayPeriods(DykbHost& frame);
    DykbDayPeriods(const DykbDayPeriods&) = delete;
    DykbDayPeriods& operator=(const DykbDayPeriods&) = delete;
    // The controls built into `page` in their designed state (the page lays them out).
    void build(QWidget* page);
    // The controls connected to their handlers.
    void connectHandlers();

    // The page's controls arranged for the output method (gOutputToExcel) after a method change.
    void arrangeForOutputMethod();
    // Most choices recompose the automatic title, make the built table outdated and count the chosen tables
    // again (refreshTitle, w.Dydcjz, refreshCount).
    void LstXq_Click();
    void ChkQz_Click();
    void ChkQt_Click();
    void ChkWb_Click(int index);
    void LstJc_Click();
    void Qtwb(); // the half-day boxes shown, the period list deselected
    void Bxxq(const QString& unused = QString()); // collects the chosen weekdays ("全周" or the weekday list)
    void Bxjc(); // collects the chosen periods (with the selection page's handlers)
    void Wbxs(); // the half-day boxes of the periods shown
    // The load's lists: the weekdays of the school's week, the periods of its day ("早" first when the day
    // starts with early study); the evening box disabled when the day has no evening.
    void fillDaysAndPeriods();
    // The half-day boxes the school's day has no use for hidden; those counted as the morning disabled.
    void fitHalfDaysToSchool();
    // The whole week ticked and offered, no weekday chosen (a timetable kind's start).
    void chooseWholeWeek();
    // The frames "星期" and "节次" shown or hidden by the item, the kind and the level.
    void showWeekdayFrame(bool shown);
    void showPeriodFrame(bool shown);
    // "全天", "全周" and the half-day boxes (0 上午, 1 下午, 2 晚上; other numbers are ignored) ticked for
    // code without widgets; a box whose tick changes runs its handler.
    void tickWholeDay(bool ticked);
    void tickWholeWeek(bool ticked);
    // The frames "星期" and "节次" placed as two columns of the contents page.
    void placeInContents(QHBoxLayout* columns);
    // The weekday and period choices into the option snapshot.
    void readInto(output::PrintWindowState& s) const;
    QGroupBox* fraXq() const { return FraXq; } // "星期"
    QCheckBox* chkQz() const { return ChkQz; } // "全周"
    QListWidget* lstXq() const { return LstXq; }
    QGroupBox* fraJc() const { return FraJc; } // "节次"
    QCheckBox* chkQt() const { return ChkQt; } // "全天"
    const std::array<QCheckBox*, 3>& chkWb() const { return ChkWb; } // "上午", "下午", "晚上"
    QListWidget* lstJc() const { return LstJc; }

private:
    QGroupBox* FraXq = nullptr; // "星期"
    QCheckBox* ChkQz = nullptr; // "全周"
    QListWidget* LstXq = nullptr;
    QGroupBox* FraJc = nullptr; // "节次"
    QCheckBox* ChkQt = nullptr; // "全天"
    std::array<QCheckBox*, 3> ChkWb {}; // "上午", "下午", "晚上"
    QListWidget* LstJc = nullptr;

    DykbHost& w;
};
