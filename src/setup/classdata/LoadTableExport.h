#pragma once
// The teacher and room load tables of the class-data window copied into a worksheet as the window shows
// them (sorted or narrowed by the quick find): a title over the table, the header centred between a
// double top line and a medium bottom line, a medium line right of the names.
#include <QString>
#include <QStringList>
#include <vector>

namespace setup {

enum class LoadTable { Teachers, Rooms };

// The worksheet title of the table: "教师任课节数表", "教室上课节数表".
QString LoadTableTitle(LoadTable table);

// Writes the grid rows (row 0 the header, then the "000" row and one row per teacher or room; an empty
// list for a row the quick find left empty) into gExcelSheet from row 2 on, with the title in row 1 over
// the grid's columns, and formats the sheet. count is the number of teachers or rooms.
void WriteLoadTableSheet(LoadTable table, const std::vector<QStringList>& gridRows, int columns, int count);

} // namespace setup
