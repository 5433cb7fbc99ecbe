/*
 * Keeps worksheets in memory and answers for their values, formats, merges, sizes and page breaks.
 * A sheet stores just the cells that were touched, in a map ordered by row and column; a cell not
 * stored shows the format of its row, column or sheet, in that order. The format setters go
 * through edit, which changes these layers and the stored cells together, and font changes then
 * rebuild the font runs of each cell. The workbook holds its sheets in shared pointers and counts
 * their names, so whatever adds, renames or deletes a sheet must keep that count in step.
 */
#include "platform/Workbook.h"

#include "platform/Errors.h"
#include "platform/Gbk.h"

#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <map>

namespace platform {

namespace {

[[noreturn]] void invalid(const QString& what)
{
    throw RuntimeError(kInvalidCall, what);
}

void checkRow(int row)
{
    if (row < 1 || row > kMaxSheetRows)
        invalid(QStringLiteral("row %1 outside the sheet").arg(row));
}

void checkColumn(int column)
{
    if (column < 1 || column > kMaxSheetColumns)
        invalid(QStringLiteral("column %1 outside the sheet").arg(column));
}

using Key = quint64;
// The row sits above the low 16 bits, so keys sort by row first and then by column, and one
// stretch of the map is one row. Row 2, column 3 gives 2 * 65536 + 3 = 131075. A column wider than
// 16 bits would spill into the row.
Key keyOf(int row, int column)
{
    return (Key(row) << 16) | Key(column);
}
int rowOf(Key k)
{
    return int(k >> 16);
}
int columnOf(Key k)
{
    return int(k & 0xFFFF);
}

// A bounded range larger than this is a caller's mistake, not a table.
constexpr qint64 kMaxCellsPerEdit = 2'000'000;

// Parses "A1", "$A$1", "A", "1" into row and column (0 where absent). False when it is none of these.
bool parseReferencePart(const QString& text, int& row, int& column)
{
    // Both groups may be empty, so that "A" and "1" match as well as "A1". For the same reason a
    // bare "$" matches too, and the check of both captures below is what turns it away.
    static const QRegularExpression re(QStringLiteral("^\\$?([A-Za-z]{0,3})\\$?([0-9]{0,7})$"));
    const auto m = re.match(text);
    if (!m.hasMatch() || text.isEmpty())
        return false;
    const QString letters = m.captured(1);
    const QString digits = m.captured(2);
    if (letters.isEmpty() && digits.isEmpty())
        return false;
    column = letters.isEmpty() ? 0 : columnNumber(letters);
    row = digits.isEmpty() ? 0 : digits.toInt();
    // columnNumber gives 0 for letters past the last column; without this test that 0 would pass
    // for "no column given".
    if (!letters.isEmpty() && column == 0)
        return false;
    if (!digits.isEmpty() && (row < 1 || row > kMaxSheetRows))
        return false;
    return true;
}

// Character units of a text in a font of the given size: a full-width character counts 2, scaled from
// the standard 11-point font.
double textUnits(const QString& line, const Font& font)
{
    // The encoded byte count serves as the width. A line of 4 bytes counts 4 at 11 points, 8 at 22
    // points, and 8.8 when it is bold as well.
    double units = gbk::byteLength(line) * font.size / 11.0;
    if (font.bold)
        units *= 1.1;
    return units;
}

QStringList textLines(const QString& text)
{
    // Dropping the carriage returns first makes "\r\n" and "\n" break alike. An empty text still
    // gives one empty line.
    QString t = text;
    t.remove(QLatin1Char('\r'));
    return t.split(QLatin1Char('\n'));
}

// The height in points of one line of text in a font of this size, as the spreadsheet rounds it.
double lineHeight(double size)
{
    // Heights are multiples of 0.75 points, and at least one such step. Size 11: 11 * 1.3 = 14.3,
    // which is 19.07 steps, rounded to 19, so 14.25 points.
    return std::max(0.75, std::round(size * 1.3 / 0.75) * 0.75);
}

// Moves the row numbers of the references in a formula of this sheet when `count` rows are deleted from
// `at`. References into deleted rows become #REF!; a range keeps what is left of it. Text in quotes and
// references to other sheets stay.
QString referencesAfterDeletedRows(const QString& formula, int at, int count)
{
    // The lookbehind keeps the match from starting inside a name, a number or right after a sheet
    // name's "!". The lookahead rejects longer names and function calls, so LOG10( is not taken
    // for a cell. Groups 1 to 4 are the first corner, 5 to 8 the optional second one.
    static const QRegularExpression ref(
        QStringLiteral("(?<![A-Za-z0-9_.!'\\$])(\\$?)([A-Za-z]{1,3})(\\$?)([0-9]{1,7})(?![A-Za-z0-9_(!])"
                       "(?::(\\$?)([A-Za-z]{1,3})(\\$?)([0-9]{1,7})(?![A-Za-z0-9_(!]))?"));
    const int deletedLast = at + count - 1;
    // The new number of a row, or 0 when it was deleted.
    auto moved = [&](int row) {
        // With rows 3 to 4 deleted, row 2 stays 2, row 3 gives 0 and row 6 becomes 4.
        if (row < at)
            return row;
        return row > deletedLast ? row - count : 0;
    };
    auto partText = [](const QString& d1, int column, const QString& d2, int row) {
        return d1 + columnLetters(column) + d2 + QString::number(row);
    };

    // Splitting at the quotes puts formula text in the even pieces and quoted text in the odd
    // ones. A doubled quote inside a text adds an empty even piece, so the parity holds, and
    // joining with quotes at the end restores the formula.
    const QStringList parts = formula.split(QLatin1Char('"'));
    QStringList out;
    for (int p = 0; p < parts.size(); ++p) {
        if (p % 2 == 1) { // inside a quoted text
            out << parts[p];
            continue;
        }
        QString seg = parts[p];
        QString result;
        int last = 0;
        auto it = ref.globalMatch(seg);
        while (it.hasNext()) {
            const auto m = it.next();
            int c1 = columnNumber(m.captured(2)), r1 = m.captured(4).toInt();
            const bool isRange = m.capturedLength(6) > 0;
            int c2 = isRange ? columnNumber(m.captured(6)) : c1, r2 = isRange ? m.captured(8).toInt() : r1;
            // Skipping without moving `last` leaves the matched text in place: the next
            // replacement or the final tail copies it unchanged.
            if (c1 == 0 || c2 == 0 || r1 < 1 || r2 < 1) // not a cell reference after all
                continue;
            result += seg.mid(last, m.capturedStart() - last);
            last = m.capturedEnd();
            // A range may be written bottom up, so the rows are sorted before the tests. The
            // result is written top down and still covers the same rectangle.
            const int lo = std::min(r1, r2), hi = std::max(r1, r2);
            int newLo = moved(lo), newHi = moved(hi);
            // With rows 3 to 4 deleted, A2:A6 becomes A2:A4, A3:A6 becomes A3:A4 and A1:A3 becomes
            // A1:A2. A range lying wholly inside the deleted rows skips this block, keeps its
            // zeros and turns into #REF!.
            if (isRange && !(lo >= at && hi <= deletedLast)) {
                // What is left of a range that loses some of its rows.
                if (newLo == 0)
                    newLo = at;
                if (newHi == 0)
                    newHi = at - 1;
            }
            if (newLo == 0 || newHi == 0) {
                result += QStringLiteral("#REF!");
                continue;
            }
            r1 = newLo;
            r2 = newHi;
            result += partText(m.captured(1), c1, m.captured(3), r1);
            if (isRange)
                result += QLatin1Char(':') + partText(m.captured(5), c2, m.captured(7), r2);
        }
        // The text after the last replaced reference; the whole piece when nothing was replaced.
        result += seg.mid(last);
        out << result;
    }
    return out.join(QLatin1Char('"'));
}

const int kPalette[56] = { 0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF,
    0x800000, 0x008000, 0x000080, 0x808000, 0x800080, 0x008080, 0xC0C0C0, 0x808080, 0x9999FF, 0x993366,
    0xFFFFCC, 0xCCFFFF, 0x660066, 0xFF8080, 0x0066CC, 0xCCCCFF, 0x000080, 0xFF00FF, 0xFFFF00, 0x00FFFF,
    0x800080, 0x800000, 0x008080, 0x0000FF, 0x00CCFF, 0xCCFFFF, 0xCCFFCC, 0xFFFF99, 0x99CCFF, 0xFF99CC,
    0xCC99FF, 0xFFCC99, 0x3366FF, 0x33CCCC, 0x99CC00, 0xFFCC00, 0xFF9900, 0xFF6600, 0x666699, 0x969696,
    0x003366, 0x339966, 0x003300, 0x333300, 0x993300, 0x993366, 0x333399, 0x333333 };

} // namespace

// ---- Column letters and ranges ----------------------------------------------------------------------

QString columnLetters(int column)
{
    checkColumn(column);
    QString s;
    // Letters have no digit for zero, so 1 is taken off before each division. Column 28: 27 % 26 =
    // 1 gives B, then 27 / 26 = 1 gives A, so "AB". Column 26 gives "Z" and stops.
    for (int n = column; n > 0; n = (n - 1) / 26)
        s.prepend(QChar('A' + (n - 1) % 26));
    return s;
}

int columnNumber(const QString& letters)
{
    // Bad letters give 0 instead of an error, and callers test for it. Three letters reach at most
    // 18278, so the sum below cannot overflow.
    if (letters.isEmpty() || letters.size() > 3)
        return 0;
    int n = 0;
    for (QChar ch : letters) {
        const char16_t u = QChar::toUpper(ch.unicode());
        if (u < u'A' || u > u'Z')
            return 0;
        // "AB" is read as 1 * 26 + 2 = 28, the inverse of columnLetters.
        n = n * 26 + (u - u'A' + 1);
    }
    return n <= kMaxSheetColumns ? n : 0;
}

CellRange::CellRange(int row1, int column1, int row2, int column2)
{
    // The corners may come in any order. All four numbers are checked before they are sorted, so a
    // range built here lies inside the sheet and its first row and column are not beyond its last.
    checkRow(row1);
    checkRow(row2);
    checkColumn(column1);
    checkColumn(column2);
    firstRow = std::min(row1, row2);
    lastRow = std::max(row1, row2);
    firstColumn = std::min(column1, column2);
    lastColumn = std::max(column1, column2);
}

CellRange CellRange::rows(int first, int last)
{
    return CellRange(first, 1, last, kMaxSheetColumns);
}
CellRange CellRange::columns(int first, int last)
{
    return CellRange(1, first, kMaxSheetRows, last);
}
CellRange CellRange::all()
{
    return CellRange(1, 1, kMaxSheetRows, kMaxSheetColumns);
}

CellRange CellRange::parse(const QString& reference)
{
    const QStringList parts = reference.trimmed().split(QLatin1Char(':'));
    int r1 = 0, c1 = 0, r2 = 0, c2 = 0;
    // split returns at least one part, so parts[0] exists even for an empty reference, which
    // parseReferencePart then rejects.
    if (parts.size() > 2 || !parseReferencePart(parts[0], r1, c1))
        invalid(QStringLiteral("bad reference ") + reference);
    if (parts.size() == 1) {
        // A lone "B" or "3" is refused: a whole column or row has to be written as a pair, "B:B"
        // or "3:3".
        if (r1 == 0 || c1 == 0)
            invalid(QStringLiteral("bad reference ") + reference);
        return cell(r1, c1);
    }
    // Both sides must be of the same kind. "A1:C" fails because one side has a row and the other
    // has none; "B:D" and "2:5" pass and become whole columns or rows.
    if (!parseReferencePart(parts[1], r2, c2) || (r1 == 0) != (r2 == 0) || (c1 == 0) != (c2 == 0))
        invalid(QStringLiteral("bad reference ") + reference);
    if (r1 == 0)
        return columns(c1, c2);
    if (c1 == 0)
        return rows(r1, r2);
    return CellRange(r1, c1, r2, c2);
}

QString CellRange::toA1() const
{
    // Rows are tested first, so a range that is both whole rows and whole columns prints as a pair
    // of row numbers.
    if (isWholeRows())
        return QString::number(firstRow) + QLatin1Char(':') + QString::number(lastRow);
    if (isWholeColumns())
        return columnLetters(firstColumn) + QLatin1Char(':') + columnLetters(lastColumn);
    const QString first = columnLetters(firstColumn) + QString::number(firstRow);
    if (firstRow == lastRow && firstColumn == lastColumn)
        return first;
    return first + QLatin1Char(':') + columnLetters(lastColumn) + QString::number(lastRow);
}

bool CellRange::contains(int row, int column) const
{
    return row >= firstRow && row <= lastRow && column >= firstColumn && column <= lastColumn;
}

bool CellRange::contains(const CellRange& o) const
{
    return o.firstRow >= firstRow && o.lastRow <= lastRow && o.firstColumn >= firstColumn
        && o.lastColumn <= lastColumn;
}

bool CellRange::intersects(const CellRange& o) const
{
    // Two spans overlap when each starts no later than the other ends, in both directions at once.
    // Rows 1 to 3 and 3 to 5 meet in row 3; ranges that merely lie side by side do not intersect.
    return o.firstRow <= lastRow && o.lastRow >= firstRow && o.firstColumn <= lastColumn
        && o.lastColumn >= firstColumn;
}

// ---- Spreadsheet codes --------------------------------------------------------------------------------

HAlign hAlignFromExcel(int code)
{
    // Two numberings are accepted side by side, the small positive codes and the negative
    // constants. An unknown code raises an error rather than falling back to General; invalid does
    // not return, so nothing is needed after the switch.
    switch (code) {
    case 1:
        return HAlign::General;
    case 2:
    case -4131:
        return HAlign::Left;
    case 3:
    case -4108:
        return HAlign::Center;
    case 4:
    case -4152:
        return HAlign::Right;
    case 5:
        return HAlign::Fill;
    case 6:
    case -4130:
        return HAlign::Justify;
    case 7:
        return HAlign::CenterAcross;
    case 8:
    case -4117:
        return HAlign::Distributed;
    default:
        invalid(QStringLiteral("horizontal alignment %1").arg(code));
    }
}

VAlign vAlignFromExcel(int code)
{
    // The small codes differ from the horizontal ones: 4 is Justify here but Right there. The two
    // functions therefore cannot stand in for each other.
    switch (code) {
    case 1:
    case -4160:
        return VAlign::Top;
    case 2:
    case -4108:
        return VAlign::Center;
    case 3:
    case -4107:
        return VAlign::Bottom;
    case 4:
    case -4130:
        return VAlign::Justify;
    case 5:
    case -4117:
        return VAlign::Distributed;
    default:
        invalid(QStringLiteral("vertical alignment %1").arg(code));
    }
}

LineStyle lineStyleFromExcel(int code)
{
    // Codes without a case, such as 2, are errors and are not replaced by a near style.
    switch (code) {
    case 1:
        return LineStyle::Continuous;
    case -4115:
        return LineStyle::Dash;
    case -4118:
        return LineStyle::Dot;
    case 4:
        return LineStyle::DashDot;
    case 5:
        return LineStyle::DashDotDot;
    case -4119:
    case 9: // the tables' top line: no line style of its own, drawn double to stand out
        return LineStyle::Double;
    case 13:
        return LineStyle::SlantDashDot;
    case -4142:
        return LineStyle::None;
    default:
        invalid(QStringLiteral("line style %1").arg(code));
    }
}

int excelPaletteColor(int colorIndex)
{
    // Colour indexes count from 1 and the table from 0: index 3 reads kPalette[2], 0xFF0000.
    if (colorIndex < 1 || colorIndex > 56)
        throw RuntimeError(kSubscriptRange, QStringLiteral("colour index %1").arg(colorIndex));
    return kPalette[colorIndex - 1];
}

void FontChange::applyTo(Font& font) const
{
    // A field that is not set leaves the font's own value alone. That lets one change, say bold
    // alone, be laid over fonts that differ in size or colour.
    if (name)
        font.name = *name;
    if (size)
        font.size = *size;
    if (bold)
        font.bold = *bold;
    if (italic)
        font.italic = *italic;
    if (underline)
        font.underline = *underline;
    if (color)
        font.color = *color;
}

QString CellValue::displayText() const
{
    switch (type) {
    case Type::Empty:
        return {};
    case Type::Text:
    case Type::Error:
        return text;
    case Type::Boolean:
        return number != 0 ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case Type::Number:
        // Whole numbers print without an exponent or a decimal point. The 1e15 limit also keeps
        // the cast to 64 bits in range, and infinities and NaN go to the line below.
        if (std::isfinite(number) && number == std::floor(number) && std::fabs(number) < 1e15)
            return QString::number(qint64(number));
        // Fifteen significant digits hide binary rounding noise: 0.1 + 0.2 shows as 0.3. The
        // cell's number format plays no part in this text.
        return QString::number(number, 'g', 15);
    }
    return {};
}

// ---- Worksheet ------------------------------------------------------------------------------------------

struct Worksheet::Data {
    QString name = QStringLiteral("Sheet1");
    std::map<Key, Cell> cells; // ordered by row, then column: reading order
    // The three format layers behind cells that are not stored. Each entry is a complete format
    // and not a difference, so a change meant for several layers has to be made in each of them.
    CellFormat sheetFormat;
    std::map<int, CellFormat> rowFormats;
    std::map<int, CellFormat> columnFormats;
    // Heights and widths are kept only where they were set. A missing width means the default, a
    // missing height is worked out by rowHeight.
    std::map<int, double> rowHeights;
    std::map<int, double> columnWidths;
    // No two merges overlap, and a single cell is not recorded as a merge; merge, copyFormats and
    // deleteRows keep it so.
    QList<CellRange> merges;
    CellRange selection;
    int frozenRows = 0;
    int frozenColumns = 0;
    PageSetup page;
    // Ascending, without duplicates and without row 1. addPageBreak searches by halves and depends
    // on this order.
    QList<int> pageBreaks;

    // The format a cell without one of its own shows: its row's, else its column's, else the sheet's.
    const CellFormat& layered(int row, int column) const
    {
        if (auto r = rowFormats.find(row); r != rowFormats.end())
            return r->second;
        if (auto c = columnFormats.find(column); c != columnFormats.end())
            return c->second;
        return sheetFormat;
    }

    // Visits the stored cells inside the range, in reading order. A range of a few rows seeks its columns
    // in each row, so that one cell of a long row costs no walk along the row.
    template <typename F> void forCellsIn(const CellRange& range, F&& f)
    {
        // Each row costs two lookups even when it holds nothing, which suits small ranges. For a
        // tall range, such as whole columns, it is cheaper to walk the stored cells and test their
        // columns. The visitor may change a cell but must not erase it from the map during the
        // walk.
        if (range.rowCount() <= 1024) {
            for (int r = range.firstRow; r <= range.lastRow; ++r) {
                const auto end = cells.upper_bound(keyOf(r, range.lastColumn));
                for (auto it = cells.lower_bound(keyOf(r, range.firstColumn)); it != end; ++it)
                    f(r, columnOf(it->first), it->second);
            }
            return;
        }
        // Columns start at 1 and fit 16 bits, so column 0 and column 0xFFFF bound every stored key
        // of these rows.
        auto it = cells.lower_bound(keyOf(range.firstRow, 0));
        const auto end = cells.upper_bound(keyOf(range.lastRow, 0xFFFF));
        for (; it != end; ++it)
            if (range.contains(rowOf(it->first), columnOf(it->first)))
                f(rowOf(it->first), columnOf(it->first), it->second);
    }
};

namespace {

// Per-character fonts of a cell's text: the cell's font overlaid with its runs.
std::vector<Font> characterFonts(const Cell& cell)
{
    // One font for each character, or an empty list for a number, boolean or error. Handing that
    // empty list to setCharacterFonts therefore removes the runs of such a cell.
    std::vector<Font> fonts(
        cell.value.type == CellValue::Type::Text ? cell.value.text.size() : 0, cell.format.font);
    // Run starts count from 0. A run reaching past the end of the text is cut there, and where
    // runs overlap the later one wins.
    for (const FontRun& run : cell.runs)
        for (int i = run.start; i < run.start + run.length && i < int(fonts.size()); ++i)
            fonts[i] = run.font;
    return fonts;
}

// Rebuilds the runs from per-character fonts, keeping only characters that differ from the cell's font.
void setCharacterFonts(Cell& cell, const std::vector<Font>& fonts)
{
    // The fonts were copied out beforehand, so the runs can be dropped and built afresh. With base
    // font F and characters F F R R F the result is one run: start 2, length 2, font R.
    cell.runs.clear();
    const int n = int(fonts.size());
    for (int i = 0; i < n;) {
        int j = i + 1;
        while (j < n && fonts[j] == fonts[i])
            ++j;
        if (!(fonts[i] == cell.format.font))
            cell.runs.append(FontRun { i, j - i, fonts[i] });
        i = j;
    }
}

// The format stays. Runs and formula have to go with the value, since they describe the text that
// was there.
void clearValue(Cell& cell)
{
    cell.value = {};
    cell.formula.clear();
    cell.runs.clear();
}

} // namespace

Worksheet::Worksheet()
    : d(std::make_unique<Data>())
{
}
Worksheet::~Worksheet() = default;

std::unique_ptr<Worksheet> Worksheet::clone() const
{
    // The data is copied by value, so later edits of either sheet do not show in the other. The
    // name is copied as well; copySheet replaces it before the sheet joins the workbook.
    auto copy = std::make_unique<Worksheet>();
    *copy->d = *d;
    return copy;
}

QString Worksheet::name() const
{
    return d->name;
}

Cell& Worksheet::touch(int row, int column)
{
    checkRow(row);
    checkColumn(column);
    // A new cell starts with the format it was already showing, so creating it changes nothing
    // visible. From then on it no longer follows the layers by itself, and it counts in usedRange
    // even while empty. The map does not move its nodes, so the reference stays valid when other
    // cells are added.
    auto [it, inserted] = d->cells.try_emplace(keyOf(row, column));
    if (inserted)
        it->second.format = d->layered(row, column);
    return it->second;
}

const Cell* Worksheet::cell(int row, int column) const
{
    // A lookup creates nothing; null means the cell is not stored and shows the layered format.
    auto it = d->cells.find(keyOf(row, column));
    return it == d->cells.end() ? nullptr : &it->second;
}

void Worksheet::forEachCell(const std::function<void(int, int, const Cell&)>& visit) const
{
    for (const auto& [k, c] : d->cells)
        visit(rowOf(k), columnOf(k), c);
}

// ---- Values ----

void Worksheet::setText(int row, int column, const QString& text)
{
    setValue(row, column, CellValue::ofText(text));
}

void Worksheet::setNumber(int row, int column, double number)
{
    setValue(row, column, CellValue::ofNumber(number));
}

void Worksheet::setValue(int row, int column, const CellValue& value)
{
    Cell& c = touch(row, column);
    // Any old formula and font runs are dropped before the new value goes in; the format remains.
    clearValue(c);
    c.value = value;
}

void Worksheet::setFormula(int row, int column, const QString& formula, const CellValue& computed)
{
    Cell& c = touch(row, column);
    clearValue(c);
    // Nothing is calculated here: the caller supplies the result that is shown, and the formula
    // text is kept beside it.
    c.value = computed;
    // The stored formula begins with "=" whether or not the caller wrote it: "A1+1" is kept as
    // "=A1+1".
    c.formula = formula.startsWith(QLatin1Char('=')) ? formula : QLatin1Char('=') + formula;
}

CellValue Worksheet::value(int row, int column) const
{
    const Cell* c = cell(row, column);
    return c ? c->value : CellValue {};
}

QString Worksheet::text(int row, int column) const
{
    return value(row, column).displayText();
}

QString Worksheet::formula(int row, int column) const
{
    const Cell* c = cell(row, column);
    return c ? c->formula : QString();
}

void Worksheet::clearContents(const CellRange& range)
{
    // Values go but the cells stay stored, with their formats and merges.
    d->forCellsIn(range, [](int, int, Cell& c) { clearValue(c); });
}

void Worksheet::clear(const CellRange& range)
{
    // The cells are erased, not emptied, so they fall back to the layered formats and no longer
    // count in usedRange. This walks all stored cells, whatever the size of the range.
    for (auto it = d->cells.begin(); it != d->cells.end();)
        it = range.contains(rowOf(it->first), columnOf(it->first)) ? d->cells.erase(it) : std::next(it);
    // A merge that is merely touched by the range is dissolved as well.
    unmerge(range);
    if (range.isWholeRows() && range.isWholeColumns())
        d->sheetFormat = CellFormat {};
    // Layers are reset just where the range covers them whole; a block of cells leaves row and
    // column formats in force. Set widths and heights are kept in either case.
    if (range.isWholeColumns())
        for (int c = range.firstColumn; c <= range.lastColumn && !d->columnFormats.empty(); ++c)
            d->columnFormats.erase(c);
    if (range.isWholeRows())
        std::erase_if(d->rowFormats,
            [&](const auto& e) { return e.first >= range.firstRow && e.first <= range.lastRow; });
}

// ---- Formats ----

CellFormat Worksheet::format(int row, int column) const
{
    const Cell* c = cell(row, column);
    return c ? c->format : d->layered(row, column);
}

void Worksheet::editCells(const CellRange& range, const std::function<void(Cell&)>& change)
{
    d->forCellsIn(range, [&](int, int, Cell& c) { change(c); });
}

void Worksheet::edit(const CellRange& range, const std::function<void(CellFormat&)>& change)
{
    // The change runs once for each layer and stored cell it concerns, so it has to work on the
    // format it is given and not rely on being called a single time.
    const bool rows = range.isWholeRows(), columns = range.isWholeColumns();
    if (rows && columns) {
        change(d->sheetFormat);
        for (auto& [k, f] : d->rowFormats)
            change(f);
        for (auto& [k, f] : d->columnFormats)
            change(f);
        for (auto& [k, c] : d->cells)
            change(c.format);
        return;
    }
    // touch must come before the column formats change. Row formats outrank column formats, so
    // without a cell of its own the crossing would go on showing the row's format and miss the
    // change.
    if (columns) {
        // Where a formatted row crosses the columns, the crossing cell takes its row's format first.
        for (const auto& [r, f] : d->rowFormats)
            for (int c = range.firstColumn; c <= range.lastColumn; ++c)
                touch(r, c);
        // A column without a format starts from the sheet's, so the change adds to what the column
        // was showing.
        for (int c = range.firstColumn; c <= range.lastColumn; ++c)
            change(d->columnFormats.try_emplace(c, d->sheetFormat).first->second);
        editCells(range, [&](Cell& c) { change(c.format); });
        return;
    }
    // The crossings with formatted columns are stored first here too. If column B is bold and row
    // 3 gets a fill, B3 first takes the bold and then the fill; otherwise the new row format, made
    // from the sheet's, would hide the bold.
    if (rows) {
        for (const auto& [c, f] : d->columnFormats)
            for (int r = range.firstRow; r <= range.lastRow; ++r)
                touch(r, c);
        for (int r = range.firstRow; r <= range.lastRow; ++r)
            change(d->rowFormats.try_emplace(r, d->sheetFormat).first->second);
        editCells(range, [&](Cell& c) { change(c.format); });
        return;
    }
    // Below this point each cell of the range gets stored, so the size is limited. The product is
    // taken in 64 bits because rows times columns can exceed an int.
    if (qint64(range.rowCount()) * range.columnCount() > kMaxCellsPerEdit)
        invalid(QStringLiteral("range too large: ") + range.toA1());
    for (int r = range.firstRow; r <= range.lastRow; ++r)
        for (int c = range.firstColumn; c <= range.lastColumn; ++c)
            change(touch(r, c).format);
}

void Worksheet::setFormat(const CellRange& range, const CellFormat& format)
{
    edit(range, [&](CellFormat& f) { f = format; });
    // Characters with fonts of their own keep them. Rebuilding just drops the runs that have
    // become equal to the new base font.
    editCells(range, [](Cell& c) { setCharacterFonts(c, characterFonts(c)); });
}

void Worksheet::setFont(const CellRange& range, const FontChange& change)
{
    // The base font changes first and the runs after it, so both take the same change. A red run
    // in a black text set to black becomes equal to the base font and disappears in the rebuild.
    edit(range, [&](CellFormat& f) { change.applyTo(f.font); });
    editCells(range, [&](Cell& c) {
        for (FontRun& run : c.runs)
            change.applyTo(run.font);
        setCharacterFonts(c, characterFonts(c));
    });
}

void Worksheet::setCharactersFont(const CellRange& range, int start, int length, const FontChange& change)
{
    setCharactersFonts(range, { CharactersFontChange { start, length, change } });
}

void Worksheet::setCharactersFonts(const CellRange& range, const QList<CharactersFontChange>& changes)
{
    // All starts are checked before any cell is altered, so a bad entry leaves the sheet as it
    // was.
    for (const CharactersFontChange& c : changes)
        if (c.start < 1)
            invalid(QStringLiteral("character start %1").arg(c.start));
    editCells(range, [&](Cell& c) {
        // The runs are spread out once per cell, all changes are laid over them in order, and then
        // they are packed again. A later change wins where two overlap. Cells not stored are
        // skipped, as they have no characters.
        std::vector<Font> fonts = characterFonts(c);
        for (const CharactersFontChange& run : changes) {
            // Positions come in counted from 1: start 3, length 2 changes indexes 2 and 3. A
            // negative length means up to the end of the text. The 64-bit sum keeps a very large
            // length from overflowing before it is cut to the text.
            const int end = run.length < 0
                ? int(fonts.size())
                : std::min<qint64>(fonts.size(), qint64(run.start) - 1 + run.length);
            for (int i = run.start - 1; i < end; ++i)
                run.change.applyTo(fonts[i]);
        }
        setCharacterFonts(c, fonts);
    });
}

QList<FontRun> Worksheet::fontRuns(int row, int column) const
{
    const Cell* c = cell(row, column);
    return c ? c->runs : QList<FontRun> {};
}

Font Worksheet::characterFont(int row, int column, int position) const
{
    const Cell* c = cell(row, column);
    if (!c)
        return d->layered(row, column).font;
    // The position counts from 1 and the runs from 0, hence the subtraction. A position outside
    // the runs, even one past the text, gets the cell's base font.
    for (const FontRun& run : c->runs)
        if (position - 1 >= run.start && position - 1 < run.start + run.length)
            return run.font;
    return c->format.font;
}

void Worksheet::setHorizontalAlignment(const CellRange& range, HAlign align)
{
    edit(range, [&](CellFormat& f) { f.horizontal = align; });
}

void Worksheet::setVerticalAlignment(const CellRange& range, VAlign align)
{
    edit(range, [&](CellFormat& f) { f.vertical = align; });
}

void Worksheet::setWrapText(const CellRange& range, bool wrap)
{
    edit(range, [&](CellFormat& f) { f.wrap = wrap; });
}

void Worksheet::setNumberFormat(const CellRange& range, const QString& format)
{
    // The general format under its Chinese name is the general format.
    const QString f = format == QStringLiteral("G/通用格式")
            || format.compare(QStringLiteral("General"), Qt::CaseInsensitive) == 0
        ? QString()
        : format;
    // The general format is stored as an empty text, whichever of its names was given.
    edit(range, [&](CellFormat& cf) { cf.numberFormat = f; });
}

void Worksheet::setFillColor(const CellRange& range, int rgb)
{
    // Any negative colour means automatic. Otherwise only the low 24 bits are kept, so 0x1FF0000
    // is stored as 0xFF0000.
    edit(range, [&](CellFormat& f) { f.fill = rgb < 0 ? kAutomaticColor : (rgb & 0xFFFFFF); });
}

void Worksheet::setLocked(const CellRange& range, bool locked)
{
    edit(range, [&](CellFormat& f) { f.locked = locked; });
}

namespace {

// Applies a change to one side of the cells a border index names within the range.
void forBorderSides(const CellRange& range, BorderIndex index,
    const std::function<void(const CellRange&, BorderIndex)>& apply)
{
    // Edges of the range are turned into one side of a strip of cells. A left edge of whole
    // columns is still a whole column and stays a column format, while their top edge becomes
    // single cells of row 1.
    const int r1 = range.firstRow, r2 = range.lastRow, c1 = range.firstColumn, c2 = range.lastColumn;
    switch (index) {
    case BorderIndex::EdgeLeft:
        apply(CellRange(r1, c1, r2, c1), BorderIndex::Left);
        break;
    case BorderIndex::EdgeRight:
        apply(CellRange(r1, c2, r2, c2), BorderIndex::Right);
        break;
    case BorderIndex::EdgeTop:
        apply(CellRange(r1, c1, r1, c2), BorderIndex::Top);
        break;
    case BorderIndex::EdgeBottom:
        apply(CellRange(r2, c1, r2, c2), BorderIndex::Bottom);
        break;
    case BorderIndex::InsideVertical:
        // Inner lines are drawn as the right side of each column but the last: columns 2 to 5 mark
        // columns 2, 3 and 4. A range one column wide has no inner line and is left alone, without
        // an error.
        if (c2 > c1)
            apply(CellRange(r1, c1, r2, c2 - 1), BorderIndex::Right);
        break;
    case BorderIndex::InsideHorizontal:
        if (r2 > r1)
            apply(CellRange(r1, c1, r2 - 1, c2), BorderIndex::Bottom);
        break;
    default:
        // What remains are the indexes that name a side of each cell itself, and these go to the
        // whole range unchanged.
        if (int(index) < 1 || int(index) > 12)
            invalid(QStringLiteral("border index %1").arg(int(index)));
        apply(range, index);
    }
}

} // namespace

void Worksheet::setBorderLineStyle(const CellRange& range, BorderIndex index, LineStyle style)
{
    forBorderSides(range, index, [&](const CellRange& r, BorderIndex side) {
        edit(r, [&](CellFormat& f) {
            Border& b = f.border(side);
            b.style = style;
            // The weight is reset with the line, so that a style set later starts thin and not
            // with the weight of the removed line.
            if (style == LineStyle::None)
                b.weight = BorderWeight::Thin;
        });
    });
}

void Worksheet::setBorderWeight(const CellRange& range, BorderIndex index, BorderWeight weight)
{
    forBorderSides(range, index, [&](const CellRange& r, BorderIndex side) {
        edit(r, [&](CellFormat& f) {
            Border& b = f.border(side);
            b.weight = weight;
            // Giving a weight to a side without a line draws one; a weight alone would not show.
            if (b.style == LineStyle::None)
                b.style = LineStyle::Continuous;
        });
    });
}

void Worksheet::setBorder(const CellRange& range, BorderIndex index, LineStyle style, BorderWeight weight)
{
    forBorderSides(range, index, [&](const CellRange& r, BorderIndex side) {
        edit(r, [&](CellFormat& f) {
            // Style and weight replace the whole border in one step, where the two setters above
            // change a part and keep the rest.
            f.border(side) = style == LineStyle::None ? Border {} : Border { style, weight };
        });
    });
}

void Worksheet::copyFormats(const CellRange& fromRange, const CellRange& to)
{
    // Whole rows or columns copy as far as the sheet is used.
    CellRange from = fromRange;
    // Measured before anything is written, because the target cells created below would enlarge
    // it. The floor of 1 keeps the ranges valid.
    const CellRange used = usedRange();
    if (from.isWholeRows())
        from.lastColumn = std::max(used.lastColumn, 1);
    if (from.isWholeColumns())
        from.lastRow = std::max(used.lastRow, 1);
    const int h = from.rowCount(), w = from.columnCount();
    if (qint64(h) * w > kMaxCellsPerEdit)
        invalid(QStringLiteral("range too large: ") + from.toA1());

    // The source formats are read in full, row by row, before any target cell changes. Source and
    // target may therefore overlap.
    std::vector<CellFormat> source;
    source.reserve(size_t(h) * w);
    for (int r = from.firstRow; r <= from.lastRow; ++r)
        for (int c = from.firstColumn; c <= from.lastColumn; ++c)
            source.push_back(format(r, c));
    // Just the merges lying wholly inside the source are carried over. They are also noted now,
    // because the unmerge below may dissolve them.
    QList<CellRange> sourceMerges;
    for (const CellRange& m : d->merges)
        if (from.contains(m))
            sourceMerges.append(m);

    // The source is repeated when the target is an exact multiple of it. Source 2 rows, target 6
    // rows: 3 tiles; target 5 rows: one tile of 2 rows. The two directions are decided separately.
    const int tilesDown = to.rowCount() % h == 0 ? to.rowCount() / h : 1;
    const int tilesAcross = to.columnCount() % w == 0 ? to.columnCount() / w : 1;
    // The area written follows from the tiles, not from the size of `to`, and is cut at the
    // sheet's last row and column.
    const int lastRow = std::min<qint64>(kMaxSheetRows, qint64(to.firstRow) + qint64(h) * tilesDown - 1);
    const int lastColumn
        = std::min<qint64>(kMaxSheetColumns, qint64(to.firstColumn) + qint64(w) * tilesAcross - 1);
    if (qint64(lastRow - to.firstRow + 1) * (lastColumn - to.firstColumn + 1) > kMaxCellsPerEdit)
        invalid(QStringLiteral("range too large: ") + to.toA1());
    const CellRange target(to.firstRow, to.firstColumn, lastRow, lastColumn);

    // Old merges have to go first, or merge would refuse the copied ones that cross them.
    unmerge(target);
    for (int r = target.firstRow; r <= target.lastRow; ++r)
        for (int c = target.firstColumn; c <= target.lastColumn; ++c) {
            Cell& cell = touch(r, c);
            // The remainders wrap the position back into the source. With h = 2 and w = 3, the
            // cell 3 rows down and 4 columns across reads entry (3 % 2) * 3 + 4 % 3 = 4.
            cell.format = source[size_t((r - target.firstRow) % h) * w + (c - target.firstColumn) % w];
            // Values and runs of the target stay; the runs are rebuilt because the base font under
            // them has changed.
            setCharacterFonts(cell, characterFonts(cell));
        }
    for (int tr = 0; tr < tilesDown; ++tr)
        for (int tc = 0; tc < tilesAcross; ++tc)
            for (const CellRange& m : sourceMerges) {
                // The offset from the source to this tile. Merging works as usual, so a merged
                // target block keeps one value and loses the others.
                const int dr = target.firstRow - from.firstRow + tr * h;
                const int dc = target.firstColumn - from.firstColumn + tc * w;
                // A merge that would reach past the sheet is left out, not cut.
                if (m.lastRow + dr <= kMaxSheetRows && m.lastColumn + dc <= kMaxSheetColumns)
                    merge(CellRange(m.firstRow + dr, m.firstColumn + dc, m.lastRow + dr, m.lastColumn + dc));
            }
}

// ---- Merges ----

bool Worksheet::merge(const CellRange& range)
{
    // A single cell counts as success but is not recorded.
    if (range.rowCount() == 1 && range.columnCount() == 1)
        return true;
    // An existing merge that sticks out of the range, or encloses it, makes the call fail before
    // anything is changed. Merges lying wholly inside are absorbed by the new one below.
    for (const CellRange& m : d->merges)
        if (m.intersects(range) && !range.contains(m))
            return false;
    d->merges.removeIf([&](const CellRange& m) { return range.contains(m); });

    // The merged cell keeps the first value in reading order.
    Cell* first = nullptr;
    // The first value is looked up before the other cells are emptied. If A1 is empty, B1 holds
    // "x" and C1 holds "y", merging A1:C1 leaves "x" in A1.
    d->forCellsIn(range, [&](int, int, Cell& c) {
        if (!first && (!c.value.isEmpty() || !c.formula.isEmpty()))
            first = &c;
    });
    // This may add a cell to the map, but `first` stays valid because map nodes do not move.
    Cell& anchor = touch(range.firstRow, range.firstColumn);
    if (first && first != &anchor) {
        anchor.value = first->value;
        anchor.formula = first->formula;
        anchor.runs = first->runs;
        // The anchor keeps its own format, so the runs taken over are compared again with its base
        // font.
        setCharacterFonts(anchor, characterFonts(anchor));
    }
    d->forCellsIn(range, [&](int, int, Cell& c) {
        if (&c != &anchor)
            clearValue(c);
    });
    d->merges.append(range);
    return true;
}

void Worksheet::unmerge(const CellRange& range)
{
    // Touching one cell of a merge is enough to dissolve all of it.
    d->merges.removeIf([&](const CellRange& m) { return m.intersects(range); });
}

CellRange Worksheet::mergeArea(int row, int column) const
{
    // Merges do not overlap, so the first hit is the only one. Any cell of a merge, not just its
    // top left one, gives the whole area.
    for (const CellRange& m : d->merges)
        if (m.contains(row, column))
            return m;
    return CellRange::cell(row, column);
}

bool Worksheet::isMerged(int row, int column) const
{
    return std::any_of(
        d->merges.begin(), d->merges.end(), [&](const CellRange& m) { return m.contains(row, column); });
}

QList<CellRange> Worksheet::merges() const
{
    return d->merges;
}

// ---- Sizes ----

void Worksheet::setColumnWidth(int first, int last, double width)
{
    checkColumn(first);
    checkColumn(last);
    // Written as a negated range test so that NaN is refused too. A width of 0 is allowed.
    if (!(width >= 0 && width <= 255))
        invalid(QStringLiteral("column width %1").arg(width));
    // The two ends may come in either order.
    for (int c = std::min(first, last); c <= std::max(first, last); ++c)
        d->columnWidths[c] = width;
}

double Worksheet::columnWidth(int column) const
{
    auto it = d->columnWidths.find(column);
    return it == d->columnWidths.end() ? 8.43 : it->second;
}

void Worksheet::setRowHeight(int first, int last, double points)
{
    checkRow(first);
    checkRow(last);
    if (!(points >= 0 && points <= 409))
        invalid(QStringLiteral("row height %1").arg(points));
    // One entry is stored for each row, so a very tall span is refused before the loop fills the
    // map.
    if (std::abs(qint64(last) - first) > kMaxCellsPerEdit)
        invalid(QStringLiteral("too many rows"));
    for (int r = std::min(first, last); r <= std::max(first, last); ++r)
        d->rowHeights[r] = points;
}

double Worksheet::rowHeight(int row) const
{
    if (auto it = d->rowHeights.find(row); it != d->rowHeights.end())
        return it->second;
    // The height that fits: the tallest cell of the row, at least one line of the row's font.
    const CellFormat* rf = rowFormat(row);
    // The row's format, or else the sheet's, sets the minimum, so a row without cells still gets
    // one line.
    double height = lineHeight((rf ? *rf : d->sheetFormat).font.size);
    auto it = d->cells.lower_bound(keyOf(row, 0));
    const auto end = d->cells.upper_bound(keyOf(row, 0xFFFF));
    for (; it != end; ++it) {
        const Cell& c = it->second;
        // A cell merged over several rows does not stretch any one of them. One merged across
        // columns does count, and its text may use the width of all those columns.
        const CellRange area = mergeArea(row, columnOf(it->first));
        if (area.rowCount() > 1)
            continue;
        // The largest font in the cell sets the height of all its lines.
        double size = c.format.font.size;
        for (const FontRun& run : c.runs)
            size = std::max(size, run.font.size);
        int lines = 1;
        if (!c.value.isEmpty()) {
            const QStringList parts = textLines(c.value.displayText());
            lines = 0;
            double width = 0;
            for (int col = area.firstColumn; col <= area.lastColumn; ++col)
                width += columnWidth(col);
            for (const QString& part : parts) {
                const double units = textUnits(part, c.format.font);
                // Without wrapping, each line of the text counts once. With it, 25 units in a
                // width of 8.43 need ceil(2.97) = 3 lines. A width of 0 counts as one line, which
                // also avoids dividing by zero.
                lines += (c.format.wrap && width > 0 && units > width) ? int(std::ceil(units / width)) : 1;
            }
        }
        height = std::max(height, lines * lineHeight(size));
    }
    return std::min(height, 409.0);
}

bool Worksheet::hasCustomColumnWidth(int column) const
{
    return d->columnWidths.count(column) > 0;
}
bool Worksheet::hasCustomRowHeight(int row) const
{
    return d->rowHeights.count(row) > 0;
}

void Worksheet::autoFitColumns(const CellRange& range)
{
    std::map<int, double> widths;
    d->forCellsIn(range, [&](int row, int column, Cell& c) {
        // A text merged across columns is ignored, since it does not have to fit into one of them.
        if (c.value.isEmpty() || mergeArea(row, column).columnCount() > 1)
            return;
        double units = 0;
        for (const QString& line : textLines(c.value.displayText()))
            units = std::max(units, textUnits(line, c.format.font));
        for (const FontRun& run : c.runs) // characters in a larger font widen the column
            if (run.font.size > c.format.font.size)
                units *= run.font.size / c.format.font.size;
        double& w = widths[column];
        w = std::max(w, units);
    });
    // Columns where nothing was measured keep their width. The others get a margin of 0.75, are
    // rounded to hundredths and stop at 255: 10 units give 10.75.
    for (const auto& [column, units] : widths)
        if (units > 0)
            d->columnWidths[column] = std::min(255.0, std::round((units + 0.75) * 100) / 100);
}

void Worksheet::autoFitRows(const CellRange& range)
{
    // Nothing is measured here. Forgetting the set heights is enough, because rowHeight then works
    // them out on each call and follows later changes of the text.
    std::erase_if(
        d->rowHeights, [&](const auto& e) { return e.first >= range.firstRow && e.first <= range.lastRow; });
}

// ---- Rows ----

void Worksheet::deleteRows(int first, int count)
{
    if (count <= 0)
        return;
    if (first < 1 || first > kMaxSheetRows)
        invalid(QStringLiteral("lines at %1").arg(first));
    // The count is cut at the last row, with a 64-bit sum against overflow. The rows below move up
    // by `removed`, the number that really goes, not by `count`.
    const int deletedLast = int(std::min<qint64>(kMaxSheetRows, qint64(first) + count - 1));
    const int removed = deletedLast - first + 1;
    // The new number of a row, 0 when it goes.
    auto moved = [&](int row) -> int {
        if (row < first)
            return row;
        return row > deletedLast ? row - removed : 0;
    };
    auto shiftMap = [&](auto& map) {
        // Map keys cannot be changed in place, so a new map is filled and swapped in. Surviving
        // rows get distinct new numbers, so no entry is lost to a collision.
        std::remove_reference_t<decltype(map)> shifted;
        for (auto& [row, v] : map)
            if (int n = moved(row))
                shifted.emplace(n, std::move(v));
        map.swap(shifted);
    };

    std::map<Key, Cell> cells;
    for (auto& [k, c] : d->cells) {
        const int r = moved(rowOf(k));
        if (r == 0)
            continue;
        // Formulas above the deleted rows are adjusted too, as they may refer to rows below.
        if (!c.formula.isEmpty())
            c.formula = referencesAfterDeletedRows(c.formula, first, removed);
        cells.emplace(keyOf(r, columnOf(k)), std::move(c));
    }
    d->cells.swap(cells);
    shiftMap(d->rowFormats);
    shiftMap(d->rowHeights);

    QList<CellRange> merges;
    for (CellRange m : d->merges) {
        // With rows 3 to 4 deleted, a merge over rows 2 to 5 loses 2 rows and becomes 2 to 3. One
        // over 3 to 6 loses its top, starts again at row 3 and becomes 3 to 4.
        const int gone = std::max(0, std::min(m.lastRow, deletedLast) - std::max(m.firstRow, first) + 1);
        const int newFirst = moved(m.firstRow) ? moved(m.firstRow) : first;
        // The old firstRow is still needed here, so lastRow has to be computed before firstRow is
        // overwritten.
        m.lastRow = newFirst + (m.lastRow - m.firstRow + 1 - gone) - 1;
        m.firstRow = newFirst;
        // All its rows were deleted. A merge shrunk to a single cell is dropped just below, to
        // keep single cells out of the list.
        if (m.lastRow < m.firstRow)
            continue;
        if (m.rowCount() > 1 || m.columnCount() > 1)
            merges.append(m);
    }
    d->merges = merges;

    QList<int> breaks;
    // A break on a deleted row gives 0 and goes, and one that would land on row 1 goes as well.
    // Row order is preserved, so the list stays sorted.
    for (int b : d->pageBreaks)
        if (int n = moved(b); n > 1 && !breaks.contains(n))
            breaks.append(n);
    d->pageBreaks = breaks;
}

// ---- The sheet ----

CellRange Worksheet::usedRange() const
{
    if (d->cells.empty())
        return CellRange::cell(1, 1);
    // The bounds start inverted, so the first cell sets all four. Cells that hold just a format
    // count too; formats of whole rows and columns do not.
    int r1 = kMaxSheetRows, r2 = 1, c1 = kMaxSheetColumns, c2 = 1;
    for (const auto& [k, c] : d->cells) {
        r1 = std::min(r1, rowOf(k));
        r2 = std::max(r2, rowOf(k));
        c1 = std::min(c1, columnOf(k));
        c2 = std::max(c2, columnOf(k));
    }
    return CellRange(r1, c1, r2, c2);
}

void Worksheet::select(const CellRange& range)
{
    d->selection = range;
}
CellRange Worksheet::selection() const
{
    return d->selection;
}

void Worksheet::freezePanes(int row, int column)
{
    checkRow(row);
    checkColumn(column);
    // The arguments name the first cell that scrolls: row 2, column 1 freezes one row and no
    // column, and row 1, column 1 freezes nothing.
    d->frozenRows = row - 1;
    d->frozenColumns = column - 1;
}

int Worksheet::frozenRows() const
{
    return d->frozenRows;
}
int Worksheet::frozenColumns() const
{
    return d->frozenColumns;
}
PageSetup& Worksheet::pageSetup()
{
    return d->page;
}
const PageSetup& Worksheet::pageSetup() const
{
    return d->page;
}

void Worksheet::addPageBreak(int row)
{
    checkRow(row);
    const auto at = std::lower_bound(d->pageBreaks.begin(), d->pageBreaks.end(), row);
    // A break before row 1 would separate nothing and is ignored, as is one already in the list.
    // Inserting at `at` keeps the order.
    if (row > 1 && (at == d->pageBreaks.end() || *at != row))
        d->pageBreaks.insert(at, row);
}

void Worksheet::addPageBreaks(const QList<int>& rows)
{
    // All rows are checked first, so a bad one leaves the list unchanged.
    for (const int row : rows)
        checkRow(row);
    QList<int>& breaks = d->pageBreaks;
    for (const int row : rows)
        if (row > 1)
            breaks.append(row);
    // Sorting once at the end costs less than inserting many breaks one by one, and it restores
    // the order and uniqueness that addPageBreak needs.
    std::sort(breaks.begin(), breaks.end());
    breaks.erase(std::unique(breaks.begin(), breaks.end()), breaks.end());
}

QList<int> Worksheet::pageBreaks() const
{
    return d->pageBreaks;
}
const CellFormat& Worksheet::sheetFormat() const
{
    return d->sheetFormat;
}

const CellFormat* Worksheet::rowFormat(int row) const
{
    // Null means the row has no format of its own. Otherwise the pointer leads into the sheet and
    // lasts until that entry is removed.
    auto it = d->rowFormats.find(row);
    return it == d->rowFormats.end() ? nullptr : &it->second;
}

const CellFormat* Worksheet::columnFormat(int column) const
{
    auto it = d->columnFormats.find(column);
    return it == d->columnFormats.end() ? nullptr : &it->second;
}

QList<int> Worksheet::rowsWithSettings() const
{
    // The map serves as a sorted set: a row with both a format and a height appears once, in
    // ascending order.
    std::map<int, bool> lines;
    for (const auto& [r, f] : d->rowFormats)
        lines[r] = true;
    for (const auto& [r, h] : d->rowHeights)
        lines[r] = true;
    QList<int> out;
    for (const auto& [r, b] : lines)
        out.append(r);
    return out;
}

QList<int> Worksheet::columnsWithSettings() const
{
    std::map<int, bool> lines;
    for (const auto& [c, f] : d->columnFormats)
        lines[c] = true;
    for (const auto& [c, w] : d->columnWidths)
        lines[c] = true;
    QList<int> out;
    for (const auto& [c, b] : lines)
        out.append(c);
    return out;
}

// ---- Handles and the workbook -------------------------------------------------------------------------

Worksheet* SheetRef::operator->() const
{
    // An empty handle raises a run-time error here instead of dereferencing null.
    if (!m_sheet)
        throw RuntimeError(kObjectNotSet, QStringLiteral("no worksheet"));
    return m_sheet.get();
}

struct Workbook::Data {
    // Shared with the handles given out by sheetRef, so a handle keeps its sheet alive after the
    // workbook has deleted it.
    std::vector<std::shared_ptr<Worksheet>> sheets;
    // Counts from 1, like the sheet indexes callers pass.
    int active = 1;
    // The sheets holding each name (case folded): a name is found taken in constant time, so that a
    // workbook of thousands of sheets is named in linear time.
    QHash<QString, int> nameCount;
    // The number last given for a base name (" (n)" or "SheetN"): every number below it is taken, as long
    // as no name has been given up since (then the hints are dropped).
    QHash<QString, int> nextNumber;

    static QString folded(const QString& name) { return name.toCaseFolded(); }
    void addName(const QString& name) { ++nameCount[folded(name)]; }
    void removeName(const QString& name)
    {
        // Call this before the sheet's name is overwritten or the sheet erased, and with exactly
        // the name that was added, or the count goes wrong.
        const auto it = nameCount.find(folded(name));
        if (it != nameCount.end() && --it.value() <= 0) {
            // Once a name is free, a number below the hints may be free again, so the searches
            // have to start from the bottom.
            nameCount.erase(it);
            nextNumber.clear();
        }
    }
};

Workbook::Workbook()
    : d(std::make_unique<Data>())
{
    // A workbook starts with one sheet and deleteSheet refuses the last one, so there is at least
    // one at all times. Its name is counted like any other.
    d->sheets.push_back(std::make_shared<Worksheet>());
    d->addName(d->sheets.front()->name());
}

Workbook::~Workbook() = default;

int Workbook::sheetCount() const
{
    return int(d->sheets.size());
}

Worksheet& Workbook::sheet(int index) const
{
    if (index < 1 || index > sheetCount())
        throw RuntimeError(kSubscriptRange, QStringLiteral("sheet %1").arg(index));
    return *d->sheets[size_t(index - 1)];
}

SheetRef Workbook::sheetRef(int index) const
{
    sheet(index); // checks the index
    return SheetRef(d->sheets[size_t(index - 1)]);
}

int Workbook::sheetIndex(const QString& name) const
{
    // Upper and lower case are the same name here; 0 means there is no such sheet.
    for (int i = 0; i < sheetCount(); ++i)
        if (d->sheets[size_t(i)]->name().compare(name, Qt::CaseInsensitive) == 0)
            return i + 1;
    return 0;
}

QString Workbook::uniqueName(const QString& wanted, int ignoreIndex) const
{
    QString base = wanted;
    // Characters not allowed in a sheet name become underscores: "a/b" turns into "a_b".
    for (QChar& ch : base)
        if (QStringLiteral("[]:*?/\\").contains(ch) || ch.unicode() < 0x20)
            ch = QLatin1Char('_');
    while (base.startsWith(QLatin1Char('\'')))
        base.remove(0, 1);
    while (base.endsWith(QLatin1Char('\'')))
        base.chop(1);
    base = base.left(31);
    // When a sheet is renamed, its own present name must not count as taken. Otherwise giving it
    // the same name, or the same name in other case, would add a number.
    const QString ignored = ignoreIndex >= 1 && ignoreIndex <= sheetCount()
        ? Data::folded(d->sheets[size_t(ignoreIndex - 1)]->name())
        : QString();
    auto taken = [&](const QString& n) {
        const QString f = Data::folded(n);
        return d->nameCount.value(f) - (f == ignored ? 1 : 0) > 0;
    };
    // Numbers are tried upwards from the last one tried for the base.
    auto numbered = [&](const QString& key, const std::function<QString(int)>& nameOf) {
        // The reference into the hash stays valid through the loop because the search only reads
        // the name counts. Though the method is const, it updates these hints through d.
        int& next = d->nextNumber[key];
        // A new hint is 0, so the plain series starts at Sheet1 and a repeated name at " (2)", the
        // unnumbered sheet being the first. The loop ends because the names taken are finite.
        for (int n = std::max(next, key.isEmpty() ? 1 : 2);; ++n)
            if (const QString s = nameOf(n); !taken(s)) {
                next = n;
                return s;
            }
    };
    if (base.isEmpty())
        return numbered(QString(), [](int n) { return QStringLiteral("Sheet%1").arg(n); });
    if (!taken(base))
        return base;
    return numbered(Data::folded(base), [&](int n) {
        const QString suffix = QStringLiteral(" (%1)").arg(n);
        // The base is shortened to make room for the number: 31 characters with " (2)" keep 27, so
        // the result still has 31.
        return base.left(31 - suffix.size()) + suffix;
    });
}

int Workbook::addSheet(int position, const QString& name)
{
    if (position < 1 || position > sheetCount() + 1)
        throw RuntimeError(kSubscriptRange, QStringLiteral("sheet position %1").arg(position));
    auto s = std::make_shared<Worksheet>();
    // The unique name is chosen and counted before the sheet is inserted; the 0 means no existing
    // sheet is left out of the comparison.
    s->d->name = uniqueName(name, 0);
    d->addName(s->d->name);
    d->sheets.insert(d->sheets.begin() + (position - 1), std::move(s));
    // Keeps the same sheet active: with sheet 2 active, an insertion at position 2 pushes it to 3.
    if (d->active >= position)
        ++d->active;
    return position;
}

int Workbook::copySheet(int index, int position)
{
    const Worksheet& source = sheet(index);
    if (position < 1 || position > sheetCount() + 1)
        throw RuntimeError(kSubscriptRange, QStringLiteral("sheet position %1").arg(position));
    // The clone still bears the source's name, which is taken, so a copy of "Data" becomes "Data
    // (2)" if that is free. `source` stays valid through the insertion, since the vector holds
    // pointers and not the sheets.
    std::shared_ptr<Worksheet> copy = source.clone();
    copy->d->name = uniqueName(source.name(), 0);
    d->addName(copy->d->name);
    d->sheets.insert(d->sheets.begin() + (position - 1), std::move(copy));
    if (d->active >= position)
        ++d->active;
    return position;
}

void Workbook::deleteSheet(int index)
{
    // Called just for its check of the index.
    sheet(index);
    if (sheetCount() == 1)
        invalid(QStringLiteral("the only sheet cannot be deleted"));
    d->removeName(d->sheets[size_t(index - 1)]->name());
    d->sheets.erase(d->sheets.begin() + (index - 1));
    // A sheet removed in front of the active one moves it down by one. If the active sheet itself
    // goes, the one that followed it takes over, or the new last one: with 3 of 3 active and
    // deleted, 2 becomes active.
    if (d->active > index || d->active > sheetCount())
        --d->active;
}

QString Workbook::renameSheet(int index, const QString& name)
{
    Worksheet& s = sheet(index);
    // The name given can differ from the one asked for, so callers should go by the returned text.
    // It is found before the old name is released, with this sheet's own entry left out.
    const QString given = uniqueName(name, index);
    d->removeName(s.d->name);
    s.d->name = given;
    d->addName(given);
    return given;
}

int Workbook::activeSheet() const
{
    return d->active;
}

void Workbook::setActiveSheet(int index)
{
    // An index out of range throws here, before the active sheet is changed.
    sheet(index);
    d->active = index;
}

} // namespace platform
