#pragma once
// The item and timetable-kind lists of page ① ("项目种类", "课表种类"), filled from the table registrations,
// with the long-term or temporary timetable ("期限"), the count of tables ("张数"), the lesson statistics of
// the teacher overview, the count of chosen tables and the exam week; the automatic title and the count they
// make. The part owns its controls: the window and the other parts ask it through its methods, the part
// places its frames in the columns the contents page gives it, and tests reach its controls through the
// accessors below.
#include "output/state/TableKinds.h"

#include <QString>
#include <array>
#include <functional>

class DykbHost;
namespace output {
struct PrintWindowState;
}
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QVBoxLayout;
class QWidget;

class DykbItemLists {
public:
    explicit DykbItemLists(DykbHost& frame);
    DykbItemLists(const DykbItemLists&) = delete;
    DykbItemLists& operator=(const DykbItemLists&) = delete;
    // The controls built into `page` in their designed state (the page lays them out).
    void build(QWidget* page);
    // The controls connected to their handlers.
    void connectHandlers();
    // The frames placed in the contents page's first three columns: "项目种类", "课表种类" and the count of
    // chosen tables in the first, "期限" in the second, "教师总表有课统计", "张数" and "考试周次" in the
    // third; "含无课的课表" at the foot of a column (the second, under the way teachers are chosen).
    void placeInContents(const std::array<QVBoxLayout*, 3>& columns);
    void placeWithoutLessonsBox(QVBoxLayout* column);
    // The frames that belong to timetables hidden: "课表种类" and "期限".
    void hideTimetableFrames();

    void OptCq_Click(); // the long-term timetable
    void Optls_Click(); // the temporary timetable (the date window beside the print window)
    void ChkGtykjstj_Click(); // the two lesson statistics of the teacher overview, one at a time
    void ChkGjyktstj_Click();
    void ChkHwkkb_Click(); // tables without lessons included: field 66
    void refreshTitle();
    void refreshCount();
    // The common end of the panel's handlers: title, "打印" outdated, the count of tables.
    void refreshSelection();
    // Show/hide rules used by the layouts and the load.
    void Yktjxsycyxjz(); // the frame "教师总表有课统计" shown or hidden
    void Bxsxsyc(); // the selection labels and "含无课的课表" shown or hidden
    // Items and timetable kinds without a builder are disabled in their lists: nothing offers a table that
    // cannot be made.
    void enableBuiltEntries();
    // The item (kind) of an entry of the item (kind) list, and the entry of an item (kind), -1 when it is not
    // listed. The entries keep their numbers: a list's order is not the numbering of the tables.
    output::PrintItem listedItem(int row) const;
    int itemRow(output::PrintItem item) const;
    output::TimetableKind listedKind(int row) const;
    int kindRow(output::TimetableKind kind) const;
    // The notices of the caller's change or substitution, listed after the items under the caller's caption.
    void addNoticesEntry(const QString& caption);
    // The item chosen in the item list, the timetable kind in the kind list.
    output::PrintItem chosenItem() const;
    output::TimetableKind chosenKind() const;
    // An item (a timetable kind) chosen in its list as the user chooses it: its handler runs; an item no
    // entry lists chooses the last entry. chooseKind is false when the kind is chosen already and nothing
    // ran, so that the caller runs the kind's rules. chooseItemQuietly chooses with user events off: the
    // item's rules do not run.
    void chooseItem(output::PrintItem item);
    bool chooseKind(output::TimetableKind kind);
    void chooseItemQuietly(output::PrintItem item);
    // The item list shown on the chosen item, chosen quietly, and locked (a record list at the advanced
    // level).
    void showLockedItem(output::PrintItem item);
    // A choice in the item (kind) list runs `chosen`, through the window's guard.
    void connectItemChoice(const std::function<void()>& chosen);
    void connectKindChoice(const std::function<void()>& chosen);
    // An item chosen and the item list locked on it: the main window's calendar entries and the views run at
    // once keep the window on that table.
    void lockItem(output::PrintItem item);
    // The count of blank timetables ("张数") at its starting entry, ten.
    void startBlankCount();
    // The count of chosen tables shown, and whether it shows.
    void showCount(const QString& count);
    bool countShown() const;
    // Whether `control` is the item list or the kind list (their own handlers take a choice in them).
    bool isItemOrKindList(const QWidget* control) const;
    // "张数" for the blank timetables, "期限" (long-term or temporary) for the other kinds.
    void showCountOrTerm(bool blank);
    // "张数" shown for the blank timetables; an item's choice leaves "期限" to its kind.
    void showBlankCount(bool shown);
    // The frames of the timetables: "课表种类", and "期限" unless the timetables are blank.
    void showTimetableFrames(bool withTerm);
    // "考试周次" shown for the term calendars.
    void showExamWeek(bool shown);
    // The long-term timetable ("长期") is chosen, not the temporary one; chosen as a click chooses it
    // (chosen already, its handler runs again).
    bool longTerm() const;
    void clickLongTerm();
    // The lesson statistics of the teacher overview: "各节有课天数统计", and either of the two.
    bool countsDaysPerPeriod() const;
    bool countsLessons() const;
    // "含无课的课表" captioned for a table (nullptr: the timetables' own caption), hidden for the record
    // tables, ticked as the table's format stores it.
    void captionWithoutLessons(const char16_t* caption);
    void hideWithoutLessons();
    void tickWithoutLessons(bool ticked);
    // The lists' choices into the option snapshot.
    void readInto(output::PrintWindowState& s) const;
    QComboBox* cmbXiangmu() const { return CmbXiangmu; }
    QComboBox* cmbKbzl() const { return CmbKbzl; }
    QGroupBox* fraKkbzs() const { return FraKkbzs; } // "张数"
    QGroupBox* fraQx() const { return FraQx; } // "期限"
    QRadioButton* optCq() const { return OptCq; } // "长期"
    QRadioButton* optls() const { return Optls; } // "临时"
    QGroupBox* fraYktj() const { return FraYktj; } // "教师总表有课统计"
    QCheckBox* chkGtykjstj() const { return ChkGtykjstj; } // "各天有课节数统计"
    QCheckBox* chkGjyktstj() const { return ChkGjyktstj; } // "各节有课天数统计"
    const std::array<QLabel*, 2>& lblBxkbzs() const { return LblBxkbzs; } // "被选课表张数", the count
    QCheckBox* chkHwkkb() const { return ChkHwkkb; } // "含无课的课表"

private:
    // A statistics box ticked: the other one cleared and the cell boxes it replaces hidden.
    void statisticsChosen(QCheckBox* box, QCheckBox* other);
    QGroupBox* FraXiangmu = nullptr; // "项目种类"
    QComboBox* CmbXiangmu = nullptr;
    QGroupBox* FraKb = nullptr; // "课表种类"
    QComboBox* CmbKbzl = nullptr;
    QGroupBox* FraKkbzs = nullptr; // "张数"
    QComboBox* CmbKkbzs = nullptr;
    QGroupBox* FraQx = nullptr; // "期限"
    QRadioButton* OptCq = nullptr; // "长期"
    QRadioButton* Optls = nullptr; // "临时"
    QGroupBox* FraYktj = nullptr; // "教师总表有课统计"
    QCheckBox* ChkGtykjstj = nullptr; // "各天有课节数统计"
    QCheckBox* ChkGjyktstj = nullptr; // "各节有课天数统计"
    std::array<QLabel*, 2> LblBxkbzs {}; // "被选课表张数", the count
    QCheckBox* ChkHwkkb = nullptr; // "含无课的课表"
    QGroupBox* FraKszc = nullptr; // "考试周次"
    QComboBox* CmbKszc = nullptr;
    QWidget* CountRow = nullptr;

    DykbHost& w;
};
