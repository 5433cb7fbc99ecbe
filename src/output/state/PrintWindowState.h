#pragma once
// The option values of the print-and-export window that code without widgets reads and writes: the window
// owns one, keeps it in step with its controls and passes it to the settings and table-building functions.
// Each value is named after its control; tests fill it directly.
#include "output/state/TableKinds.h"
#include "output/state/TableRegistration.h"
#include "platform/FontChoice.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace output {

// A list box of the window: its items (each selection list item begins with its code), which are
// selected, the current item (the cursor, kept apart from the selection) and whether it is enabled.
struct ListSnapshot {
    QStringList items;
    std::vector<bool> selected; // one per item; missing entries count as not selected
    int current = -1; // the list index, -1 when none
    bool enabled = true;

    bool isSelected(int i) const
    {
        return i >= 0 && static_cast<std::size_t>(i) < selected.size()
            && selected[static_cast<std::size_t>(i)];
    }
    int selectedCount() const
    {
        int n = 0;
        for (bool s : selected)
            n += s ? 1 : 0;
        return n;
    }
    void setSelected(int i, bool on)
    {
        if (i < 0)
            return;
        if (static_cast<std::size_t>(i) >= selected.size())
            selected.resize(static_cast<std::size_t>(i) + 1, false);
        selected[static_cast<std::size_t>(i)] = on;
    }
};

// A drop-down list, perhaps editable: its entries, the chosen index (-1 none) and the text shown, which
// is the chosen entry or what the user typed.
struct ComboSnapshot {
    QStringList items;
    int index = -1;
    QString text;
    bool enabled = true;

    // Chooses entry i: the index and the shown text follow.
    void choose(int i)
    {
        index = i;
        text = i >= 0 && i < items.size() ? items[i] : QString();
    }
};

// A choice of a font dialog (platform::FontChoice): name, size in points (0 or less: none), bold.
using FontChoice = platform::FontChoice;

// A check box: its tick (0/1), whether it is shown and enabled, and its caption where the window changes it.
struct CheckSnapshot {
    CheckSnapshot() = default;
    explicit CheckSnapshot(int ticked)
        : value(ticked)
    {
    }
    int value = 0;
    bool visible = true;
    bool enabled = true;
    QString caption;
    explicit operator bool() const { return value != 0; }
};

struct PrintWindowState {
    // The chosen item of CmbXiangmu and timetable kind of CmbKbzl, as the numbers of TableKinds.h (what the
    // print-format file and gPrintRequest keep); code compares them through item() and kind().
    int Xiangmu = static_cast<int>(PrintItem::Timetables);
    int Kbzl = static_cast<int>(TimetableKind::Class);
    int Pl = 0; // arrangement: 0 vertical (weekdays across), 1 horizontal

    // The three rows "班级课表节后加" of class timetables, index 0 to 2.
    std::array<int, 3> Jhjjc {}; // period after which the row follows (0: before the first)
    std::array<int, 3> Jhjnr {}; // 1 when the row adds something, 0 for "不加"
    std::array<QString, 3> afterPeriodText { QStringLiteral("不加"), QStringLiteral("不加"),
        QStringLiteral("不加") }; // the text of CmbJhjnr(i)

    // The chosen item and timetable kind by name (the values above as they are, even out of range).
    PrintItem item() const { return static_cast<PrintItem>(Xiangmu); }
    TimetableKind kind() const { return static_cast<TimetableKind>(Kbzl); }

    // The table kind whose print settings apply: the format kind of the item's registration, or of the
    // timetable kind's for item 0.
    int HXmkb() const { return formatKindOf(item(), kind()); }

    // ---- Output -------------------------------------------------------------------------------------------
    int OptDyfs = 0; // 0 own printing, 1 worksheets (gOutputToExcel follows it)
    int LstWjzl = 0; // save-file kind
    int CmbKbfbfs = 0; // 0 all tables on one sheet, above 0 one table per sheet or per workbook

    // ---- Choice of the view: periods and weekdays ---------------------------------------------------------
    CheckSnapshot ChkQt = CheckSnapshot(1); // "全天"
    std::array<CheckSnapshot, 3> ChkWb {}; // "上午", "下午", "晚上"
    ListSnapshot LstJc; // periods
    CheckSnapshot ChkQz = CheckSnapshot(1); // "全周"
    ListSnapshot LstXq; // weekdays: entry p is day gFirstWeekday + p

    // ---- Choice of the view: grades, classes, courses, teachers, rooms ------------------------------------
    ListSnapshot LstNj; // 2-digit grade code + name
    ListSnapshot LstBj; // 4-digit grade and class code + name
    ListSnapshot LstKc; // 3-digit course code + name; its current item is used apart from the selection
    ListSnapshot LstJs; // 3-digit teacher code + name
    ListSnapshot LstJshi; // 3-digit room code + name
    int OptQx = 1, OptFw2 = 0, OptFw3 = 0, OptNj = 0,
        OptBj = 0; // scope: whole school, 初中, 高中, grades, classes
    int OptXzjsfs = 0; // 0 teachers by code or name, 1 by class and course
    int OptXzjlfs = 0; // how change records are queried, 0 to 8
    // Which records the record tables list by their dates: 0 ended before today, 1 in force today,
    // 2 starting after today ("今天已过期…", "今天正在期…", "今天未到期的临时调课记录"); 1 and 2 ticked at
    // first.
    std::array<CheckSnapshot, 3> ChkBtqxjl { CheckSnapshot(0), CheckSnapshot(1), CheckSnapshot(1) };
    // "全部" teachers, rooms, courses
    CheckSnapshot ChkQbjs = CheckSnapshot(1), ChkQbjshi = CheckSnapshot(1), ChkQbkc = CheckSnapshot(1);
    CheckSnapshot ChkBzr; // "全　部班主任"
    CheckSnapshot ChkHwkkb; // teachers or rooms without lessons included
    CheckSnapshot Chkddkbj, Chkddkjs, Chkddkjshi; // classes, teachers, rooms of the last changes
    int OptCq = 1; // 1 "长期", 0 "临时" (Optls)
    QString TxtJskz, TxtKckz; // quick-find boxes of teachers and courses

    // ---- What the cells and the space around the tables show ----------------------------------------------
    // class, course, teacher, room in the cells
    CheckSnapshot ChkBnfbj, ChkBnfkc = CheckSnapshot(1), ChkBnfjs, ChkBnfjshi;
    CheckSnapshot ChkTh; // "格内课程教师同行"
    CheckSnapshot ChkBwfjs, ChkBwfjshi, ChkBwftyk; // teachers, rooms, unified lessons listed under a table
    CheckSnapshot ChkFjsjshidm; // head teacher or codes attached
    CheckSnapshot ChkBwzfbfjs; // several captions by item ("附农历", "包含全校所有课程", …)
    CheckSnapshot ChkBhjm; // "包含级名"; for the class course table "附各科每周节数"
    CheckSnapshot ChkLpkhb; // merge consecutive lessons
    CheckSnapshot ChkSclzxmkg; // "删两字姓名中空格"
    CheckSnapshot ChkGtykjstj, ChkGjyktstj; // the two lesson statistics of the overviews
    std::array<CheckSnapshot, 3> ChkJkhfs {}; // empty lines in the cells ("格内加空行")
    CheckSnapshot ChkFzxsj, ChkFqyrq, ChkZdabksx, ChkZhlsdktz;
    std::array<CheckSnapshot, 2> ChkZhzj {};
    CheckSnapshot ChkJbt; // "附标题"
    std::array<CheckSnapshot, 2> ChkBty1g {};
    ComboSnapshot CmbZjkkjs, CmbZjmgkd, CmbMlzs, CmbMzksxq, CmbKkbzs, CmbXslzc, Cmbfzmhzszj;
    ComboSnapshot CmbDise, CmbDswz; // colour and position of marks (typed text: none)
    std::array<ComboSnapshot, 2> CmbDqfs {}; // horizontal and vertical cell alignment
    std::array<ComboSnapshot, 3> CmbJhjjc {}, CmbJhjnr {}; // the after-period rows as the lists show them

    // ---- Names and layout -------------------------------------------------------------------------------
    int OptBjm = 0, OptKcm = 0, OptJsm = 0, OptJshim = 0; // name styles of class, course, teacher, room
    int OptXqm = 0; // weekday names: 0 "Ｘ", 1 "周Ｘ", 2 "星期Ｘ"
    int OptXqrq = 0; // first column: 0 weekdays, 1 consecutive dates
    int OptXxm = 0; // school name in titles: 0 short, 1 full
    int OptDm = 0, OptMckc = 0, OptDmkc = 0; // order of lists (code, name, ...)
    int OptSzbqj = 1; // digits: 1 full-width, 0 half-width
    int OptXxzb = 0;
    int OptZwhg = 0; // body row height: 0 default, 1 TxtZwhg
    int OptZwlk = 0; // body column width: 0 default, 1 TxtZwlk
    QString TxtZwhg, TxtZwlk;
    ListSnapshot LstYrgs; // month-day format of the calendars

    // ---- Paper and position -----------------------------------------------------------------------------
    int CmbZx = 0; // paper entry
    QString TxtZk = QStringLiteral("21"), TxtZg = QStringLiteral("29.7"); // paper width and height in cm
    ComboSnapshot CmbMpzs; // tables per row, "1" to "7"
    ComboSnapshot CmbMyps; // rows of tables per page, "1" to "14"
    std::array<CheckSnapshot, 2> ChkZdjz {}; // automatic horizontal and vertical centring
    QString TxtZbj, TxtSbj; // left and top margin
    QString TxtSpjj, TxtSzjj; // gaps between tables

    // ---- Fonts ------------------------------------------------------------------------------------------
    std::array<FontChoice, 3> CMDialog1 {
        FontChoice { QStringLiteral("宋体"), 16, false },
        FontChoice { QStringLiteral("宋体"), 10.5, false },
        FontChoice { QStringLiteral("宋体"), 9, false },
    }; // title, body, attached contents

    // ---- Titles, footnote, dates -------------------------------------------------------------------------
    int OptQdbtnrfs = 0; // title mode: 0 automatic, 1 stored, 2 typed
    QString TxtBtnr; // the title text
    QString TxtFz; // footnote
    int OptQyrq = 0; // timetable start date: 0 term start, 1 today, 2 typed
    QString DTPickerQyrq, DTPicker1, DTPicker2; // dates as "yyyy/MM/dd" texts

    // ---- Find and replace ---------------------------------------------------------------------------------
    std::array<QString, 2> TxtCz {}; // find and replace texts
    CheckSnapshot ChkTsth; // "同时替换"
    CheckSnapshot ChkGs; // "改色"
    int OptCz = 0;
    ComboSnapshot CmbThjs;
};

} // namespace output
