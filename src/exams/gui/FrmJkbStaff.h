#pragma once
// Page ② of the invigilation window ("②工作人员表"): the staff table filled from the teacher table below
// the pages, entries deleted, the table cleared and its role titles renamed, and the room range of the
// staff outside the rooms. The page owns its controls; the window reaches it through the procedures below.
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QToolBar;

namespace platform {
class TimetableGrid;
}
namespace examstest {
struct JkbPageAccess;
}

namespace exams {

class JkbHost;

// The controls of page ②.
struct JkbStaffControls {
    platform::TimetableGrid* MSFG1 = nullptr; // the staff table
    // "修 改", "删 除", "清 除" (keys "修改", "删除", "清工作人员表").
    QToolBar* Toolbar3 = nullptr;
    QLineEdit* TxtRybxmm = nullptr; // a new title for the chosen column
    QCheckBox* ChkGzrybjk = nullptr; // "工作人员不监考"
    QComboBox* CmbQskch = nullptr; // the first and last room of the staff outside the rooms
    QComboBox* CmbZzkch = nullptr;
};

class JkbStaffPage : public QWidget, private JkbStaffControls {
public:
    // Builds the page's controls in their designed state; connectHandlers() connects them.
    explicit JkbStaffPage(JkbHost& host, QWidget* parent = nullptr);
    void connectHandlers();
    JkbStaffPage(const JkbStaffPage&) = delete;
    JkbStaffPage& operator=(const JkbStaffPage&) = delete;

    // The commands of the page, its menu entries' and toolbar's: an entry placed from the teacher table
    // ("修改"), deleted, the table cleared; a column's title renamed.
    void MnuRybxg_Click();
    void MnuRybsc_Click();
    void MnuQcryb_Click();
    void TxtRybxmm_Change();

    // The staff table's headings and cells from the state.
    void Xsrybt();
    // The staff table's "删除" and "清除" switched on.
    void Rybancdyx();

    // The opening: the form's own title of column 5 until the table is first rebuilt, the first cell.
    void showOpening();
    // The staff table after a file was read.
    void showFromFile();
    // The cells typed into the table taken into the state before the tables are confirmed; afterwards
    // the cell under the last staff row made current.
    void takeTable();
    void showConfirmed();
    // The room numbers 1..count offered for the staff outside the rooms (the typed texts kept).
    void offerRooms(int count);
    // "工作人员不监考".
    bool staffDoNotInvigilate() const;
    void setStaffDoNotInvigilate(bool on);

private:
    void takeStaffCell();
    void showStaff();

    JkbHost& mHost;
    friend struct examstest::JkbPageAccess;
};

} // namespace exams
