#pragma once
// The record query options of the print window ("查询记录的方式": by class, by date, by the former or new
// course, teacher or room) and the rules of its two date pickers, without widgets: which frame an option
// shows and what it presets, and what a picked start or end date becomes.
#include <QString>

namespace Module1 {
struct ModelValues;
} // namespace Module1

namespace output {

// What query option i (0 to 8) shows and sets.
struct RecordQueryFrames {
    bool classes = false; // FraNjbj
    bool dates = false; // FraRqfw, with the range preset to today .. today + 6 (+ 13 in a two-week cycle)
    bool courses = false; // "全部" of FraKc ticked (the course frame itself follows Kcxsyc)
    bool teachers = false; // FraJs shown, "全部" ticked, LstJs in columns
    bool rooms = false; // FraJshi shown, "全部" ticked, LstJshi in columns when the school has rooms
};
RecordQueryFrames recordQueryFrames(int option);

// The range an option with dates presets into m: gRangeStartDate today, gRangeEndDate today + 6 days, or
// + 13 with a cycle of 8 days or more.
void presetRecordRange(Module1::ModelValues& m, const QString& today);

// The earliest start the calendar items take.
inline const QString kEarliestCalendarStart = QStringLiteral("1941/01/01");

// The end of the school term a date text falls in: its year + "/07/04" before 1 June, else the next
// year + "/01/15".
QString termEndOf(const QString& date);

// A start date picked (S, "YYYY/MM/DD") in operation mode `mode` with the end picker at `endPicker`.
struct StartPick {
    QString start; // in force (1941/01/01 for an earlier one in the calendar modes)
    QString end; // what the end picker shows afterwards
    int dayCount = 0; // shown in LblBxts
    bool clamped = false; // the start was earlier than 1941/01/01 (the caller tells the user)
};
// Calendar modes ("行事历", "校历", "进度表") count to the term's end, "年历" to the end picker; those four
// keep the end picker. Every other mode (the record tables) counts the start alone and moves the end
// picker to the start, so that the user then picks the end. gRangeStartDate and gRangeEndDate of m follow.
StartPick recordStartPicked(
    Module1::ModelValues& m, const QString& picked, const QString& mode, const QString& endPicker);

// An end date picked (E) with the start picker at S, for print item `item`.
struct EndPick {
    QString end; // in force
    int dayCount = 0;
    bool refused = false; // E lay before S (the caller warns "结束日期不可在开始日期之前！")
};
// An end before the start is refused: items 11 to 13 keep the previous end (gRangeEndDate), the others
// take the start (day count 1). gRangeStartDate and gRangeEndDate of m follow.
EndPick recordEndPicked(Module1::ModelValues& m, const QString& start, const QString& picked, int item);

} // namespace output
