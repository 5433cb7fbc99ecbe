#pragma once
// The record tables' part of the print-and-export window: the query options ("查询记录的方式") with their
// frames and presets, the two date pickers of the date-range frame with their day count, and the command
// that deletes the expired temporary-change records. The controls stand on page ①内容 and belong to
// DykbRecordFilters, which connects them to the handlers of this part.
#include <QString>

class DykbHost;

class DykbRecordsPart {
public:
    explicit DykbRecordsPart(DykbHost& frame);
    DykbRecordsPart(const DykbRecordsPart&) = delete;
    DykbRecordsPart& operator=(const DykbRecordsPart&) = delete;

    // Handlers of the query options, the pickers, the delete command, and of the item list for the record
    // tables (after the window's own handlers, so that the stored option has been chosen).
    void connectHandlers();

    // ---- Procedures and events ------------------------------------------------------------------------
    // Applies query option i: frames, presets and, for the record tables, the stored option.
    void Xzjlfs(int index);
    void OptXzjlfs_Click(int index);
    void DTPicker1_Change();
    void DTPicker2_Change();
    void CmdScgqjl_Click();

private:
    // Sets a picker from a date text without running its handlers.
    void setPickerQuietly(bool start, const QString& date);
    DykbHost& w;
};
