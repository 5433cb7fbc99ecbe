#pragma once
// The record filters of page ①: how the change and substitution records are queried ("查询方式"), which of
// them by their period of validity, deleting the expired ones, and the date range ("日期范围") with its day
// count. The part owns its controls; their handlers stand in DykbRecordsPart.
#include "output/state/TableKinds.h"

#include <QString>
#include <array>

class DykbHost;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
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
    QGroupBox* fraXzjlfs() const { return FraXzjlfs; } // "查询方式"
    const std::array<QRadioButton*, 9>& optXzjlfs() const { return OptXzjlfs; }
    QGroupBox* fraBtqxjl() const { return FraBtqxjl; } // records by period of validity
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
