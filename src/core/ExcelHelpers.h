#pragma once
// The spreadsheet helpers every export shares: a new workbook and sheet, borders in the program's line
// styles, column letters, auto-fit, the completion beep, and the end of an export (save, tell, open).
#include <QString>
#include <functional>

namespace Module1 {

// Starts an export: gExcelBusy 1, a new workbook in gExcelApp and gExcelWorkbook, its first sheet in
// gExcelSheet with every cell unlocked. When the folder the workbook will be saved into (the given one,
// else ExcelExportFolder()) cannot be written, it says so and what to do, sets gExcelBusy back to 0 and
// returns false: the caller stops.
bool StartExcel(const QString& folder = {});

// Ends an export that failed after StartExcel: gExcelBusy 0, and no half-made workbook left in gExcelApp,
// gExcelWorkbook or gExcelSheet. Nothing is saved or shown.
void EndFailedExcelExport();

// Fits the width of every column of gExcelSheet to its texts (selecting all its cells first).
void ExcelAutoFitColumns();

// Border styles of the helpers below: 2 a continuous medium line, 3 a continuous thick line, 9 the
// table's top line (drawn double), any other value the spreadsheet's own line style (1 continuous,
// -4142 none, ...). Border indexes are the spreadsheet's: 1 left, 2 right, 3 top, 4 bottom, ...
constexpr int kExcelEdgeTop = 3;
constexpr int kExcelEdgeBottom = 4;
constexpr int kExcelLineThin = 1;
constexpr int kExcelLineMedium = 2;
constexpr int kExcelLineThick = 3;
constexpr int kExcelLineTableTop = 9;
// For each column from first to last: that border of cell (row, column) of gExcelSheet.
void ExcelRowBorders(int row, int firstColumn, int lastColumn, int borderIndex, int style);
// For each row from first to last: the bottom borders of columns 1 to lastColumn.
void ExcelRowsBottomBorders(int firstRow, int lastRow, int lastColumn, int style);
// For each row from first to last: the right border of the cell in that column.
void ExcelColumnRightBorders(int firstRow, int lastRow, int column, int style);

// Column letters: 1 "A", 26 "Z", 27 "AA", 52 "AZ", 53 "BA", 702 "ZZ".
QString ExcelColumnLetters(int column);

// Three beeps with a short pause after each but the last, unless gWizardBeepMute is 1; then gExcelBusy
// is 0. A beep that fails ends it at once and gExcelBusy stays 1.
void CompletionBeep();

// The folder exports are saved into: the scheduling file's folder, else the home folder; ends in "/".
QString ExcelExportFolder();

// The end of an export: asks where to save gExcelWorkbook (ChooseSavePath), proposing the folder (by
// default ExcelExportFolder()) and "<title>_<date and time>.xlsx" (a name no file has yet), saves it, opens
// it with the desktop's spreadsheet program and tells the user where it is. Returns the saved file's path;
// on failure says why and returns an empty text; a cancelled dialog returns an empty text silently.
QString ShowExcelWorkbook(const QString& title, const QString& folder = {});

// Opens a workbook (.xlsx or .xls) for an import: its workbook in gExcelApp and gExcelWorkbook, its first
// sheet in gExcelSheet. An old .xls is read too (values only). A missing or damaged file is reported and
// nothing changes (false).
bool OpenExcelWorkbook(const QString& path);

// Tests: replaces the pause between beeps (an empty function restores the real one).
void SetBeepPauseForTests(std::function<void()> pause);

} // namespace Module1
