#pragma once
// The worksheet export of the floating timetable window without widgets: the texts its grid shows laid out
// as a printable table (one week, or a master table of all classes, teachers or rooms), saved and opened.
#include <QString>
#include <vector>

namespace check {

// The texts of the window's grid, row by row.
struct GridTexts {
    int rows = 0;
    int cols = 0;
    std::vector<QString> text;

    const QString& at(int row, int col) const { return text[static_cast<std::size_t>(row * cols + col)]; }
};

// What the window hands over to its export.
struct FloatingExportSource {
    QString mode; // the mode word the window was opened with (gOperationMode)
    GridTexts grid;
    QString frameCaption; // the caption of the grid's frame: what the table shows
    QString listCaption; // the caption of the list frame: "班级", "教师", "教室", another text or ""
    bool withClasses = true; // "导出时附班级"
    bool withTeachers = true; // "导出时附教师"
    bool withRooms = true; // "导出时附教室"
};

// The width in characters of a week's columns by the list frame's caption: "班级" the widest room,
// teacher or course name; "教师" the widest room, course or class name; else the widest teacher, course
// or class name.
int floatingViewWidth(const QString& listCaption);

// A full-name lesson cell (three fields of `width` characters: course, second and third field) cut to
// the fields wanted: neither the course alone without its full-width blanks; the second only the first
// two fields; both the whole text; the third only the course followed by the third field.
QString cutFullText(const QString& text, int width, bool second, bool third);

// The title in A1: the short school name and the frame's caption for one week; for a master table the
// full school name, the school year ("２３～２４" for a year starting in 2023) and the table's name.
QString floatingSheetTitle(const FloatingExportSource& source);

// Fills gExcelSheet (a new sheet) with the table: text format and centring everywhere, the cells, the
// title, merges, borders, sizes and fonts of a week or of the mode word's master table, A1 selected,
// grid lines printed and the page centred horizontally. A failure on the way is a run-time error.
void writeFloatingSheet(const FloatingExportSource& source);

// The whole export: a new workbook, the note to wait, the sheet, saved beside the scheduling file under
// its title and opened, then the completion beep. Returns the saved file's path. When the workbook
// cannot be started or saved, or the sheet fails, it says so, leaves nothing half made and returns "".
QString exportFloatingTable(const FloatingExportSource& source);

// The message of a failure while the sheet is built.
QString floatingExportErrorText();

} // namespace check
