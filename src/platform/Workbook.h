#pragma once
// The in-memory workbook behind every spreadsheet export and import: sheets, cell values and formulas,
// formats (fonts and runs, borders, alignment, fills), merges, sizes and page set-up, all readable back.
#include <QList>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace platform {

inline constexpr int kMaxSheetRows = 1048576;
inline constexpr int kMaxSheetColumns = 16384;
// Run-time error of a call through a sheet handle that holds no sheet ("object variable not set").
inline constexpr int kObjectNotSet = 91;
// Colours are 0xRRGGBB numbers; this one means "automatic" for a font and "no fill" for a cell.
inline constexpr int kAutomaticColor = -1;

// Column letters: 1 "A", 26 "Z", 27 "AA", 702 "ZZ", 703 "AAA". Outside 1..16384 an error 5.
QString columnLetters(int column);
// The column number of letters ("AA" 27); 0 when the text is not 1 to 3 letters within the sheet.
int columnNumber(const QString& letters);

// A rectangle of cells, 1-based and inclusive. Whole rows run over every column, whole columns over
// every row.
struct CellRange {
    int firstRow = 1;
    int firstColumn = 1;
    int lastRow = 1;
    int lastColumn = 1;

    CellRange() = default;
    // Corners in any order; a position outside the sheet is an error 5.
    CellRange(int row1, int column1, int row2, int column2);
    static CellRange cell(int row, int column) { return CellRange(row, column, row, column); }
    static CellRange rows(int first, int last);
    static CellRange columns(int first, int last);
    static CellRange all();
    // "B2", "A1:C3", "$A$1:$C$3", "A:C", "3:5"; anything else is an error 5.
    static CellRange parse(const QString& reference);

    QString toA1() const; // "A1:C3", "B2" for one cell, "A:C" and "3:5" for whole columns and rows
    int rowCount() const { return lastRow - firstRow + 1; }
    int columnCount() const { return lastColumn - firstColumn + 1; }
    bool isWholeRows() const { return firstColumn == 1 && lastColumn == kMaxSheetColumns; }
    bool isWholeColumns() const { return firstRow == 1 && lastRow == kMaxSheetRows; }
    bool contains(int row, int column) const;
    bool contains(const CellRange& other) const;
    bool intersects(const CellRange& other) const;
    bool operator==(const CellRange&) const = default;
};

// Alignments and border styles. The callers' spreadsheet numbers map through the *FromExcel functions.
enum class HAlign { General, Left, Center, Right, Fill, Justify, CenterAcross, Distributed };
enum class VAlign { Top, Center, Bottom, Justify, Distributed };
enum class LineStyle { None, Continuous, Dash, Dot, DashDot, DashDotDot, Double, SlantDashDot };
enum class BorderWeight { Hairline, Thin, Medium, Thick };
// The borders of a range, numbered as the spreadsheet numbers them: 1 to 6 are sides of every cell of
// the range, 7 to 10 the outer edges of the range, 11 and 12 the lines between its cells.
enum class BorderIndex {
    Left = 1,
    Right = 2,
    Top = 3,
    Bottom = 4,
    DiagonalDown = 5,
    DiagonalUp = 6,
    EdgeLeft = 7,
    EdgeTop = 8,
    EdgeBottom = 9,
    EdgeRight = 10,
    InsideVertical = 11,
    InsideHorizontal = 12,
};

// Horizontal: 1 general, 2 left, 3 centre, 4 right, 5 fill, 6 justify, 7 centre across, 8 distributed,
// and the named constants (-4131 left, -4108 centre, -4152 right, -4130 justify, -4117 distributed).
HAlign hAlignFromExcel(int code);
// Vertical: 1 top, 2 centre, 3 bottom, 4 justify, 5 distributed, and -4160, -4108, -4107, -4130, -4117.
VAlign vAlignFromExcel(int code);
// Line styles: 1 continuous, -4115 dash, -4118 dot, 4 dash-dot, 5 dash-dot-dot, -4119 double,
// 13 slanted dash-dot, -4142 none, and 9, the tables' top line, drawn double. Unknown codes are an error 5.
LineStyle lineStyleFromExcel(int code);
// The spreadsheet's standard 56-colour palette: colour index 1..56 to 0xRRGGBB; others an error 9.
int excelPaletteColor(int colorIndex);

struct Font {
    QString name = QStringLiteral("宋体");
    double size = 11;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int color = kAutomaticColor;
    bool operator==(const Font&) const = default;
};

// A change to some properties of a font, the others kept: {.name = "黑体", .size = 16}.
struct FontChange {
    std::optional<QString> name = {};
    std::optional<double> size = {};
    std::optional<bool> bold = {};
    std::optional<bool> italic = {};
    std::optional<bool> underline = {};
    std::optional<int> color = {};
    void applyTo(Font& font) const;
};

// Characters of a cell's text in a font of their own; start is 0-based.
struct FontRun {
    int start = 0;
    int length = 0;
    Font font;
    bool operator==(const FontRun&) const = default;
};

// One side of a cell. Style and weight are kept apart as the spreadsheet keeps them: a style set after
// a weight keeps the weight. A double line has no weight of its own.
struct Border {
    LineStyle style = LineStyle::None;
    BorderWeight weight = BorderWeight::Thin;
    bool operator==(const Border&) const = default;
};

struct CellFormat {
    Font font;
    QString numberFormat; // "" general, "@" text, "0.0_ ", "0.0%", ...
    HAlign horizontal = HAlign::General;
    VAlign vertical = VAlign::Bottom;
    bool wrap = false;
    int fill = kAutomaticColor; // 0xRRGGBB, or no fill
    bool locked = true;
    std::array<Border, 6> borders; // by BorderIndex Left .. DiagonalUp

    Border& border(BorderIndex side) { return borders[static_cast<int>(side) - 1]; }
    const Border& border(BorderIndex side) const { return borders[static_cast<int>(side) - 1]; }
    bool operator==(const CellFormat&) const = default;
};

struct CellValue {
    enum class Type { Empty, Text, Number, Boolean, Error };
    Type type = Type::Empty;
    QString text; // Text; the error's text ("#REF!") for Error
    double number = 0; // Number; 1 or 0 for Boolean

    static CellValue ofText(const QString& t) { return { Type::Text, t, 0 }; }
    static CellValue ofNumber(double n) { return { Type::Number, {}, n }; }
    static CellValue ofBoolean(bool b) { return { Type::Boolean, {}, b ? 1.0 : 0.0 }; }
    static CellValue ofError(const QString& e) { return { Type::Error, e, 0 }; }
    bool isEmpty() const { return type == Type::Empty || (type == Type::Text && text.isEmpty()); }
    // What a cell of the general format shows: 3, 2.5, TRUE, the text itself.
    QString displayText() const;
    bool operator==(const CellValue&) const = default;
};

// Page set-up as the spreadsheet keeps it: margins in points, paper by the spreadsheet's paper codes
// (9 A4, 8 A3, 11 A5, 12 B4, 13 B5).
struct PageSetup {
    int paperSize = 9;
    bool landscape = false;
    double leftMargin = 50.4, rightMargin = 50.4, topMargin = 54, bottomMargin = 54;
    double headerMargin = 21.6, footerMargin = 21.6;
    bool centerHorizontally = false;
    bool centerVertically = false;
    bool printGridlines = false;
    int zoom = 100; // print scale in percent, when not fitting to pages
    int fitToPagesWide = 0; // fit to pages when either is above 0 (0 = as many as needed)
    int fitToPagesTall = 0;
    int printTitleFirstRow = 0; // rows repeated on every page; 0 = none
    int printTitleLastRow = 0;
    bool operator==(const PageSetup&) const = default;
};

// One cell as stored. Runs hold only characters whose font differs from the cell's font.
struct Cell {
    CellValue value;
    QString formula; // "=SUM(A1:A3)"; empty when the cell holds a plain value
    CellFormat format;
    QList<FontRun> runs;
};

class Worksheet {
public:
    Worksheet();
    ~Worksheet();
    Worksheet(const Worksheet&) = delete;
    Worksheet& operator=(const Worksheet&) = delete;
    // An independent copy with the same name.
    std::unique_ptr<Worksheet> clone() const;

    QString name() const;

    // ---- Values. Writing a value drops the cell's font runs, as the spreadsheet does. ----
    void setText(int row, int column, const QString& text);
    void setNumber(int row, int column, double number);
    void setValue(int row, int column, const CellValue& value);
    // A formula with the value our own code computed for it; the value is what readers of the file see
    // until the spreadsheet program recalculates.
    void setFormula(int row, int column, const QString& formula, const CellValue& computed);
    CellValue value(int row, int column) const;
    QString text(int row, int column) const; // the value as the general format shows it
    QString formula(int row, int column) const;
    bool isEmpty(int row, int column) const { return value(row, column).isEmpty(); }
    void clearContents(const CellRange& range);
    // Contents and formats; merges inside the range go too.
    void clear(const CellRange& range);

    // ---- Formats. Whole rows, columns or the whole sheet set the format of cells written later too. ----
    CellFormat format(int row, int column) const;
    void setFormat(const CellRange& range, const CellFormat& format);
    void setFont(const CellRange& range, const FontChange& change);
    // Characters start (1-based) to start + length - 1 of every cell of the range; length < 0 runs to
    // the end of each text.
    void setCharactersFont(const CellRange& range, int start, int length, const FontChange& change);
    // Several such changes at once, in order, each as setCharactersFont makes it: a cell's characters are
    // laid out once for all of them (a text read with many runs).
    struct CharactersFontChange {
        int start = 1;
        int length = -1;
        FontChange change;
    };
    void setCharactersFonts(const CellRange& range, const QList<CharactersFontChange>& changes);
    QList<FontRun> fontRuns(int row, int column) const;
    // The font of the character at the 1-based position.
    Font characterFont(int row, int column, int position) const;
    void setHorizontalAlignment(const CellRange& range, HAlign align);
    void setVerticalAlignment(const CellRange& range, VAlign align);
    void setWrapText(const CellRange& range, bool wrap);
    void setNumberFormat(const CellRange& range, const QString& format);
    void setFillColor(const CellRange& range, int rgb);
    void setLocked(const CellRange& range, bool locked);
    // LineStyle::None removes the line; another style keeps the weight already set.
    void setBorderLineStyle(const CellRange& range, BorderIndex index, LineStyle style);
    // Setting a weight on a side without a line draws a continuous line.
    void setBorderWeight(const CellRange& range, BorderIndex index, BorderWeight weight);
    void setBorder(const CellRange& range, BorderIndex index, LineStyle style, BorderWeight weight);
    // Formats only (fonts, borders, fills, alignment, wrap, number formats, merges), not values, widths
    // or heights. A destination that is a whole multiple of the source is tiled with it; otherwise the
    // source's size is pasted at the destination's top-left cell.
    void copyFormats(const CellRange& from, const CellRange& to);

    // ---- Merges. The merged cell keeps the first value in reading order; the others are cleared. A
    // value written later into a cell under a merged area stays readable here and is saved with the
    // file, which shows the merged cell's value. ----
    // Refused (false, nothing changes) when the range cuts across a merged area; merged areas wholly
    // inside it become part of the new one.
    bool merge(const CellRange& range);
    // Ends every merge that meets the range.
    void unmerge(const CellRange& range);
    // The merged area holding the cell, or the cell itself.
    CellRange mergeArea(int row, int column) const;
    bool isMerged(int row, int column) const;
    QList<CellRange> merges() const;

    // ---- Sizes: widths in characters of the standard font, heights in points; 0 hides. ----
    void setColumnWidth(int first, int last, double width);
    double columnWidth(int column) const;
    void setRowHeight(int first, int last, double points);
    // A row without a height of its own reports the height that fits its contents.
    double rowHeight(int row) const;
    bool hasCustomColumnWidth(int column) const;
    bool hasCustomRowHeight(int row) const;
    // Estimates the widths that fit the texts of the range's cells (a full-width character counts
    // twice, scaled by the font size); cells merged across columns do not count, empty columns stay.
    void autoFitColumns(const CellRange& range = CellRange::all());
    // Lets the rows of the range take the height that fits their contents.
    void autoFitRows(const CellRange& range = CellRange::all());

    // ---- Rows. Formats follow the cells; formulas of this sheet follow the cells they name, and a
    // reference to a deleted cell becomes #REF!. ----
    void deleteRows(int first, int count = 1);

    // ---- The sheet ----
    // Cells with a value or a format of their own; A1 when there are none.
    CellRange usedRange() const;
    void select(const CellRange& range);
    CellRange selection() const;
    // Freezes the rows above and the columns left of the cell; (1, 1) unfreezes.
    void freezePanes(int row, int column);
    int frozenRows() const; // rows above the first scrolling row
    int frozenColumns() const;
    PageSetup& pageSetup();
    const PageSetup& pageSetup() const;
    // A manual page break above the row.
    void addPageBreak(int row);
    // Many breaks at once, in any order (a file's list): sorted once, so the cost grows with the list.
    void addPageBreaks(const QList<int>& rows);
    QList<int> pageBreaks() const;

    // ---- What the file writer walks ----
    // The stored cell, or null.
    const Cell* cell(int row, int column) const;
    void forEachCell(const std::function<void(int row, int column, const Cell& cell)>& visit) const;
    const CellFormat& sheetFormat() const;
    const CellFormat* rowFormat(int row) const;
    const CellFormat* columnFormat(int column) const;
    // Rows or columns with a height, width or format of their own, in order.
    QList<int> rowsWithSettings() const;
    QList<int> columnsWithSettings() const;

private:
    friend class Workbook;
    struct Data;
    std::unique_ptr<Data> d;
    Cell& touch(int row, int column);
    void edit(const CellRange& range, const std::function<void(CellFormat&)>& change);
    void editCells(const CellRange& range, const std::function<void(Cell&)>& change);
};

// The handle the exports hold to the sheet they write: like a pointer, but a call through an empty
// handle is a run-time error 91 instead of a crash.
class SheetRef {
public:
    SheetRef() = default;
    explicit SheetRef(std::shared_ptr<Worksheet> sheet)
        : m_sheet(std::move(sheet))
    {
    }
    Worksheet* operator->() const;
    Worksheet& operator*() const { return *operator->(); }
    explicit operator bool() const { return m_sheet != nullptr; }
    void reset() { m_sheet.reset(); }
    bool operator==(const SheetRef& other) const { return m_sheet == other.m_sheet; }

private:
    std::shared_ptr<Worksheet> m_sheet;
};

class Workbook {
public:
    // A workbook with one empty sheet named "Sheet1".
    Workbook();
    ~Workbook();
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    int sheetCount() const;
    // Sheets by 1-based position; outside 1..sheetCount() an error 9.
    Worksheet& sheet(int index) const;
    SheetRef sheetRef(int index) const;
    // The position of the sheet with that name (case ignored), 0 when there is none.
    int sheetIndex(const QString& name) const;
    // Inserts an empty sheet at the position (sheetCount() + 1 appends) and returns the position. The
    // name is made valid as renameSheet makes it; an empty name gives the next free "SheetN".
    int addSheet(int position, const QString& name = {});
    // Inserts a copy of the sheet at the position, named "<name> (2)" or the next free number.
    int copySheet(int index, int position);
    // The only sheet cannot be deleted (error 5).
    void deleteSheet(int index);
    // Names the sheet and returns the name it got: characters that sheet names cannot hold
    // ([ ] : * ? / \) become "_", it is cut to 31 characters, and " (2)", " (3)", ... is added when
    // another sheet has the name already.
    QString renameSheet(int index, const QString& name);
    // The sheet shown when the file is opened.
    int activeSheet() const;
    void setActiveSheet(int index);

private:
    struct Data;
    std::unique_ptr<Data> d;
    QString uniqueName(const QString& wanted, int ignoreIndex) const;
};

} // namespace platform
