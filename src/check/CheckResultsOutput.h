#pragma once
// What the checking window gives out of the last run's findings, without widgets: the lines it prints,
// the worksheet it exports (code, name and result of each finding in columns A to C under a title
// block) and the text it copies for the requirement check.
#include "check/CheckRunner.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace check {

// True when the item's findings are text, copied to the clipboard instead of being exported.
bool copiesText(int item);

// The lines a print gives: three empty lines, the heading, then every finding line; for the text result
// its lines unchanged.
QStringList resultPrintLines(const QString& heading, const QStringList& findingLines);
QStringList resultPrintLines(const QString& heading, const QString& text);

// The row-3 headings of columns A to C for the findings of an item.
QStringList resultColumnHeadings(int item);

// Fills gExcelSheet with the heading, the date, the column headings and one row per finding from row 4
// (code, name field, result; a finding without a code goes whole into column C), with the rules, the
// title block, fitted columns, A3 selected, grid lines printed and the page centred horizontally.
void writeResultSheet(
    int item, const QString& heading, const std::vector<Finding>& findings, const QString& date);

// The whole export: a new workbook, the sheet, saved beside the scheduling file and opened, then the
// completion beep. An error on the way says so, drops the half-made workbook and returns an empty text;
// else the saved file's path.
QString exportResults(int item, const QString& heading, const std::vector<Finding>& findings);

// The message of an error while printing, copying or exporting the findings.
QString resultOutputErrorText();

// The message after the text result was copied to the clipboard.
QString copiedResultsText();

} // namespace check
