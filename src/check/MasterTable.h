#pragma once
// The master tables of the floating timetable window (all classes, teachers or rooms in one grid) as a
// pure function of the mode word, the layer, the colour option and the model: shape, format string,
// headings, row heights, every cell's text and colours, merge flags, captions and the export boxes; with
// the geometry of weekday and period cells, the half-day words and the period labels of the headings.
#include <QString>
#include <QStringList>
#include <vector>

namespace check {

// What a master-table mode word ("查班级总表1H" … "查教室总表2S") says.
struct MasterKind {
    enum Lines { Classes, Teachers, Rooms } lines = Classes;
    bool fullTexts = false; // character 6 "2"
    bool byRows = true; // last character "H"
};
MasterKind masterKind(const QString& mode);

// ---- Geometry ---------------------------------------------------------------------------------------------

// The column (table by rows) or row (table by columns) of weekday d and period k.
int masterPeriodIndex(const MasterKind& kind, int d, int k);
// The row (by rows) or column (by columns) of a line: the i-th class from 0, or teacher or room code c.
int masterClassLine(const MasterKind& kind, int i);
int masterCodeLine(const MasterKind& kind, int code);

// ---- Heading words ----------------------------------------------------------------------------------------

// The half-day word of period k: "上午"; "下午" or "下" (a single afternoon period; full tables by rows
// always "下午" when fullRowsTable); "晚上" or "晚".
QString halfDayWord(int k, bool fullRowsTable);
// The period label of period k (1..P) in the row headings of a table by rows (FrmJdkb::Hp123h) and in the
// heading columns of a table by columns (FrmJdkb::Sp0123l, wide or narrow form).
QString rowsTablePeriodLabel(int k, bool fullTexts);
QString columnsTablePeriodLabel(int k, bool wide);

// ---- The whole table --------------------------------------------------------------------------------------

struct MasterTable {
    MasterKind kind;
    int rows = 0;
    int cols = 0;
    int fixedRows = 0;
    int fixedCols = 0;
    QString format;
    // Every cell after the build, row by row: text, background and text colour (0 the grid's standard).
    std::vector<QString> text;
    std::vector<int> back;
    std::vector<int> fore;
    // Row heights in twips (-1: the grid's own); the grid's minimum row height is 0.
    std::vector<int> rowHeightTwips;
    std::vector<bool> mergeRow;
    std::vector<bool> mergeCol;
    // masterTableVertical after the build: 0 or 1 for class tables, -1 leaves it as it was.
    int vertical = -1;
    QString windowCaption;
    QString frameCaption;
    bool swapButtonVisible = false;
    bool withClassesVisible = false; // "导出时附班级"
    bool withTeachersVisible = false; // "导出时附教师"
    bool withRoomsVisible = false; // "导出时附教室"
    bool withRoomsUnchecked = false; // no rooms: "导出时附教室" is unticked

    int at(int row, int col) const { return row * cols + col; }
    const QString& textAt(int row, int col) const { return text[static_cast<std::size_t>(at(row, col))]; }
    int backAt(int row, int col) const { return back[static_cast<std::size_t>(at(row, col))]; }
    int foreAt(int row, int col) const { return fore[static_cast<std::size_t>(at(row, col))]; }
};

// FrmJdkb::Ckzb: the master table of the mode word on the layer with colour option 0..3 ("异色表示午别",
// "异色表示不同课程", "黄色表示被选课程", "被选列升序").
MasterTable buildMasterTable(const QString& mode, int layer, int colourOption);

// The frame caption that a click on colour option `option` writes.
QString masterOptionCaption(const QString& mode, int option);

} // namespace check
