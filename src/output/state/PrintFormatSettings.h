#pragma once
// The print formats of every table kind (gPrintSettings) and their file in the side-file folder: defaults,
// reading with repairs, the one writer all windows use, and the renaming of the older file.
#include "output/state/PrintWindowState.h"
#include "platform/TextFile.h"

#include <QList>
#include <QString>

namespace output {

// The file's name in the side-file folder; users are told in the name itself to leave it alone.
QString printSettingsFileName();
// The name the file had in older versions; migrated when the print-and-export window loads.
QString olderPrintSettingsFileName();
QString printSettingsFilePath();

// Field 1 to 90 of table kind 0 to 30 (field 0 exists but is never used). Any other pair raises error 9,
// so that a bad kind cannot reach another kind's field.
QString& printSetting(int kind, int field);
// The body row height the print window's row-height box shows when the window opens: field 51 of the format
// kind kOpeningRowHeightFormatKind (TableKinds.h), which belongs to no table.
QString& openingRowHeightSetting();

// Puts the starting values into the table, as the print-and-export window does each time it loads, before
// the file is read. defaultColumnWidth is the body column width of the kind current at that moment (field
// 60). Fields without a starting value keep what they hold. Also sets gAppendBellSchedule.
void fillPrintSettingDefaults(int defaultColumnWidth);

// An older file alone takes the current name; when both exist the older one is deleted.
void migrateOlderPrintSettingsFile();

struct PrintSettingsReadResult {
    bool fileRead = false; // false: no file or not readable; the table is unchanged
    int fieldsPerKind = 0; // 90, or 60 for files of versions before the tag "适用版本>=26.32"
    int recordsStored = 0;
    QList<int> skippedLines; // line numbers (1-based) of records that could not be read
    int missingRecords = 0; // records that a complete file of fieldsPerKind fields would hold besides
};

// Reads the file into gPrintSettings with the repairs of stored values. A record that cannot be read is
// skipped and the rest read; when records were skipped or missing the user is told once (ShowInfo) that
// the other formats were read. A missing file leaves the table as it is, silently; a UTF-8 file leaves it
// as it is with a message.
PrintSettingsReadResult readPrintSettingsFile();
// The score statistics and student placement windows: reads the file only the first time in a run, so that
// a window opened later keeps the values other windows changed in the table meanwhile. True when it read.
bool readPrintSettingsFileOncePerRun();

// The windows that write the file; each writes its own header title.
enum class PrintSettingsWriter {
    PrintWindow, // the print-and-export window
    ScoreWindows, // the score statistics and student placement windows
};

// Writes the whole table, all 31 kinds with 90 fields, atomically: a failed write leaves the old file whole.
// Values with commas, quotes, line breaks, blanks at either end or characters GBK cannot hold are written
// quoted with escapes so that they read back exactly. No message.
platform::SaveResult writePrintSettingsFile(PrintSettingsWriter writer);
// The same, telling the user (ShowError) when the file could not be written. True when it was written.
bool savePrintSettingsFile(PrintSettingsWriter writer);

// FrmDykb::Bcdysz: when a title is attached, the title box's text becomes field 14 of the current kind;
// then the file is saved.
bool savePrintFormats(const PrintWindowState& state, bool titleAttached, const QString& titleText);

} // namespace output
