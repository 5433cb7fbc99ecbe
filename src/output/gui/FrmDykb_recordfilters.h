#pragma once
// The record filters of page ①: how the change and substitution records are queried ("查询方式"), which of
// them by their period of validity, deleting the expired ones, and the date range ("日期范围") with its day
// count. The part owns its controls; their handlers stand in DykbRecordsPart.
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
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QWidget;

class DykbRecordFilters {
public:
    explicit DykbRecordFilters(DykbHost& frame);
    DykbRecordFilters(const DykbRecordFilters&) = delete;
    DykbRecordFilters& operator=(const DykbRecordFilters&) = delete;
    // The controls built into `page` in their designed state (the page lays them out).
    void build(QWidget* page);

    // The date range the item proposes (year, term, the coming week), in the range values, both date pickers
    // and the day count; items that keep their range leave them.
    void Ksjsrq();
    // Both date pickers lie before 2021/01/01.
    bool datesBefore2021() const;
    // Each query option, once chosen, runs `chosen` with its number (0 to 8); each change of a picker's date
    // runs `changed`; both through the window's guard.
    void connectQueryOptions(const std::function<void(int)>& chosen);
    void connectDateChanges(const std::function<void()>& changed);
    // The dates the user picks run `startPicked` or `endPicked`: a day chosen in a picker's drop-down
    // calendar, or a date typed or stepped once editing ends and it differs from the range in force; dates
    // that code puts into the pickers (the load, the calendars' own ranges) do not. The delete command runs
    // `deleteExpired`. All through the window's guard, and only while user events act.
    void connectPicks(const std::function<void()>& startPicked, const std::function<void()>& endPicked);
    void connectDeleteExpired(const std::function<void()>& deleteExpired);
    // The dates of the two pickers ("YYYY/MM/DD"); both set (their change handlers run), or one set without
    // running any handler.
    QString startText() const;
    QString endText() const;
    void showDates(const QDate& start, const QDate& end);
    void setDateQuietly(bool start, const QDate& date);
    // Whether query `index` is chosen, and which one is (-1: none).
    bool queryChosen(int index) const;
    int chosenQuery() const;
    // The query picks the records by their old or new course.
    bool queryByCourse() const;
    // The stored query `index` (0 to 8) chosen; its handler runs when another query was chosen.
    void restoreQuery(int index);
    // Query `index` chosen as a click chooses it (one chosen already runs its handler again); false when
    // there is no such query.
    bool chooseQuery(int index);
    // The query frames ("查询方式", the records by period of validity) shown for the record tables; the
    // other tables hide the delete command too.
    void showQueryFrames(bool records);
    // The record frames and the delete command captioned with the record word `x` ("调" or "代"); only the
    // changes' expired records can be deleted.
    void captionRecords(const QString& x);
    // The queries by old and by new room disabled: the school has no rooms.
    void withoutRooms();
    // The frame "日期范围" shown or hidden; an item's choice captions it too ("筛选的日期范围" for the record
    // tables).
    void showDateRange(bool shown);
    void offerDateRange(bool shown, bool forRecords);
    // The day count "被选天数": of the dates in both pickers, or as code counted it.
    void countDays();
    void showDayCount(const QString& count);
    // The query and the record boxes into the option snapshot.
    void readInto(output::PrintWindowState& s) const;
    // The frames placed in three columns of the contents page: "查询方式"; the records by period of validity
    // with the delete command; "日期范围".
    void placeInContents(QHBoxLayout* columns);
    QGroupBox* fraXzjlfs() const { return FraXzjlfs; } // "查询方式"
    const std::array<QRadioButton*, 9>& optXzjlfs() const { return OptXzjlfs; }
    const std::array<QCheckBox*, 3>& chkBtqxjl() const { return ChkBtqxjl; }
    QPushButton* cmdScgqjl() const { return CmdScgqjl; } // delete expired records
    QGroupBox* fraRqfw() const { return FraRqfw; } // "日期范围"
    QDateEdit* dtPicker1() const { return DTPicker1; }
    QDateEdit* dtPicker2() const { return DTPicker2; }
    QLabel* lblBxts() const { return LblBxts; } // "被选天数"

private:
    QGroupBox* FraXzjlfs = nullptr; // "查询方式"
    std::array<QRadioButton*, 9> OptXzjlfs {};
    QGroupBox* FraBtqxjl = nullptr; // records by period of validity
    std::array<QCheckBox*, 3> ChkBtqxjl {};
    QPushButton* CmdScgqjl = nullptr; // delete expired records
    QGroupBox* FraRqfw = nullptr; // "日期范围"
    QDateEdit* DTPicker1 = nullptr;
    QDateEdit* DTPicker2 = nullptr;
    QLabel* LblBxts = nullptr; // "被选天数"

    DykbHost& w;
};
