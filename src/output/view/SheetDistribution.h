#pragma once
// Exported class, teacher and room timetables spread over worksheets or workbooks ("课表分布方式"): one
// worksheet per table in the export's workbook, or one workbook per table in a folder beside the scheduling
// file, with a workbook of all tables, the folder then opened in the file manager.
#include "output/state/PrintViewState.h"
#include "output/state/PrintWindow.h"
#include "output/state/PrintWindowState.h"

#include <QString>

namespace output {

// The first sheet row of each table block the last worksheet timetable view wrote, and the row after its
// last block; the views record them as they write.
struct SheetBlocks {
    std::vector<int> starts;
    int end = 0;
};
SheetBlocks& sheetBlocks();

// The dispatcher's step after the merge: nothing unless class, teacher or room timetables go to a worksheet
// with "一张课表是一张工作表" (1) or "一张课表是一个工作簿文件" (2). False when the user declined the
// folder: the view ends there.
bool distributeTables(const PrintWindowState& s, PrintViewState& v, PrintWindow& w);

// The folder of a workbook-per-table export: the scheduling file's base name, "_", the kind's timetables
// and the scope in "（）", beside the scheduling file. Empty when those words cannot name a folder there.
QString tableFolder(const PrintWindowState& s);
// The file name (without extension) of table t of the view: the class name, the teacher's 3-digit code
// and name, or the room name; characters a file name cannot hold become "_".
QString tableFileName(const PrintWindowState& s, const PrintViewState& v, int t);

} // namespace output
