#pragma once
// The option values of the print-and-export window that code without widgets reads and writes: the window
// owns one, keeps it in step with its controls and passes it to the settings and table-building functions.
#include <QString>
#include <array>

namespace output {

struct PrintWindowState {
    int Xiangmu = 0; // chosen item of CmbXiangmu: 0 "课表", 1 to 16 the reports and calendars, 17 the notices
    int Kbzl = 0; // chosen timetable kind of CmbKbzl, 0 to 8
    int Pl = 0; // arrangement: 0 vertical (weekdays across), 1 horizontal

    // The three rows "班级课表节后加" of class timetables, index 0 to 2.
    std::array<int, 3> Jhjjc {}; // period after which the row follows (0: before the first)
    std::array<int, 3> Jhjnr {}; // 1 when the row adds something, 0 for "不加"
    std::array<QString, 3> afterPeriodText { QStringLiteral("不加"), QStringLiteral("不加"),
        QStringLiteral("不加") }; // the text of CmbJhjnr(i)

    // The table kind whose print settings apply: the item + 10, or the timetable kind for item 0.
    int HXmkb() const { return Xiangmu != 0 ? Xiangmu + 10 : Kbzl; }
};

} // namespace output
