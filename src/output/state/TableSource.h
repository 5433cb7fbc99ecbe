#pragma once
// What a table builder reads besides the window's choice: the school's model, whether the table goes to
// the worksheet or into the preview's text, and the worksheet it writes. The view gives every builder the
// program's own (`programTableSource()`); a test gives a model of its own, so that a builder reads only
// what it is given.
namespace Module1 {
struct ModelValues;
} // namespace Module1

namespace platform {
class SheetRef;
} // namespace platform

namespace output {

struct TableSource {
    const Module1::ModelValues& model;
    bool toSheet = false; // the worksheet (the output method "导出到Excel"); otherwise the preview's text
    // The worksheet of the export under way: `writeReportSheet` starts the export (its workbook and first
    // sheet), so a builder reads the sheet within its `write` step, never before.
    const platform::SheetRef& sheet;
    // Whether an export is under way (1 from `StartExcel` until it is saved or ended): read, like the sheet,
    // when the builder asks, since starting the export sets it.
    const int& exportBusy;
};

// The program's model (Module1::gModel), its output flag (gOutputToExcel == 1), its export's sheet
// (gExcelSheet) and busy flag (gExcelBusy): what the view gives every builder.
TableSource programTableSource();

} // namespace output
