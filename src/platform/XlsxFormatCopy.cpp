/*
 * Copies row formats (height, row style and cell styles) from one block of rows of an .xlsx
 * workbook to others, leaving cell contents as they are. copyRowFormats works on a temporary copy
 * of the file: worksheetParts finds the sheet parts, SheetXml reads a part into rows and cells,
 * block() takes the source formats, apply() lays them on a target and text() puts the part
 * together again. Package holds the changed parts in memory until close() writes the archive. The
 * source block is taken before the first apply(), so the targets get the formats as they were. The
 * user's file is replaced last, after the edited copy has been read back and a backup saved.
 */
#include "platform/XlsxFormatCopy.h"

#include "platform/Checked.h"
#include "platform/Errors.h"
#include "platform/TextFile.h"
#include "platform/Workbook.h"
#include "platform/XlsxReader.h"
#include "platform/ZipParts.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <zip.h>

#include <algorithm>
#include <list>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <utility>

namespace platform {

namespace {

// A part that cannot be read as a worksheet; the text names the part.
struct BadPart {
    // Empty when StartTag throws it, since a tag does not know which part it came from;
    // SheetXml::fail and worksheetParts fill it in.
    QString where;
};

// The same worksheet markup exists under two namespaces, the transitional and the strict form of
// Office Open XML. Elements are matched by namespace and local name, so a prefix such as "x:row"
// makes no difference.
bool isMainNamespace(QStringView uri)
{
    return uri == u"http://schemas.openxmlformats.org/spreadsheetml/2006/main"
        || uri == u"http://purl.oclc.org/ooxml/spreadsheetml/main";
}

// The raw text of one start tag, "<row r="3" ht="20">" or "<c r="B3"/>", edited attribute by attribute so
// that everything else in it stays as it was written.
class StartTag {
public:
    // The text must be one whole tag, from its "<" to its ">"; the positions below are counted
    // from those two ends.
    explicit StartTag(QString text)
        : m_text(std::move(text))
    {
    }

    const QString& text() const { return m_text; }
    bool selfClosing() const { return m_text.endsWith(QStringLiteral("/>")); }
    bool has(const QString& name) const { return find(name).has_value(); }

    // Sets the attribute, replacing its value or adding it at the end.
    void set(const QString& name, const QString& value)
    {
        // The value is written between quotes in XML, so &, <, > and the double quote have to be
        // escaped. An existing attribute keeps its place and its own quote characters; the text
        // between them is what changes.
        const QString escaped = value.toHtmlEscaped();
        if (const std::optional<Span> at = find(name)) {
            m_text.replace(at->valueStart, at->valueEnd - at->valueStart, escaped);
            return;
        }
        m_text.insert(
            attributesEnd(), QLatin1Char(' ') + name + QStringLiteral("=\"") + escaped + QLatin1Char('"'));
    }
    void remove(const QString& name)
    {
        // The span begins at the blank before the name, so removing s from <c r="B3" s="4"/> gives
        // <c r="B3"/> with no blank left over.
        if (const std::optional<Span> at = find(name))
            m_text.remove(at->start, at->end - at->start);
    }
    // "<x .../>" when the element is to have no content, "<x ...>" when it is.
    void setSelfClosing(bool on)
    {
        // Works on the last characters: "/" goes in before the closing ">", or the one at size - 2
        // is taken out. The caller has to supply or drop the matching end tag.
        if (on == selfClosing())
            return;
        if (on)
            m_text.insert(m_text.size() - 1, QLatin1Char('/'));
        else
            m_text.remove(m_text.size() - 2, 1);
    }

private:
    // An attribute: from the blank before its name to the end of its closing quote, and its value.
    struct Span {
        // Offsets into m_text, with both ends exclusive. They hold until the next edit of the
        // text, which is why set and remove call find afresh.
        qsizetype start;
        qsizetype end;
        qsizetype valueStart;
        qsizetype valueEnd;
    };

    static bool blank(QChar c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }

    // Where the attributes end: before "/>" or ">".
    qsizetype attributesEnd() const { return m_text.size() - (selfClosing() ? 2 : 1); }

    // Walks the attributes from left to right and returns the first whose name is written exactly
    // like this, prefix included. Quoted values are skipped as a whole, so a blank, "=" or "/"
    // inside a value is not taken for markup. Text that does not follow the pattern name="value"
    // throws BadPart.
    std::optional<Span> find(const QString& name) const
    {
        const qsizetype n = attributesEnd();
        // Starts after the "<" and passes over the element name up to the first blank; a tag
        // without attributes ends the search here.
        qsizetype i = 1;
        while (i < n && !blank(m_text[i]))
            ++i;
        while (i < n) {
            const qsizetype start = i;
            while (i < n && blank(m_text[i]))
                ++i;
            if (i >= n)
                break;
            const qsizetype nameStart = i;
            while (i < n && !blank(m_text[i]) && m_text[i] != u'=')
                ++i;
            const QStringView attribute = QStringView(m_text).mid(nameStart, i - nameStart);
            while (i < n && blank(m_text[i]))
                ++i;
            // Reached with no "=" after a name: the tag cannot be edited by position, so it is
            // refused instead of guessed at.
            if (i >= n || m_text[i] != u'=')
                throw BadPart {};
            ++i;
            while (i < n && blank(m_text[i]))
                ++i;
            if (i >= n || (m_text[i] != u'"' && m_text[i] != u'\''))
                throw BadPart {};
            const QChar quote = m_text[i];
            const qsizetype valueStart = i + 1;
            const qsizetype valueEnd = m_text.indexOf(quote, valueStart);
            if (valueEnd < 0 || valueEnd >= n)
                throw BadPart {};
            i = valueEnd + 1;
            if (attribute == name)
                return Span { start, i, valueStart, valueEnd };
        }
        return std::nullopt;
    }

    QString m_text;
};

// The row attributes a format copy carries: the height, whether it was set by hand, the row's own format
// and whether that format applies to the row's empty cells.
const char* const kRowFormatAttributes[] = { "ht", "customHeight", "s", "customFormat" };

// The two spellings of true that XML Schema allows for a boolean; other text, and so "0" and
// "false", counts as false.
bool isTrueText(const QString& v)
{
    return v == u"1" || v == u"true";
}

// The column formats of a worksheet (<cols><col min max style/></cols>).
struct ColumnStyles {
    std::vector<std::tuple<int, int, int>> spans; // first column, last column, style

    // The first span that holds the column decides. A column outside the spans has style 0, the
    // workbook's default cell format. With a span (2, 4, 7), column 3 gives 7 and column 5 gives
    // 0.
    int styleOf(int column) const
    {
        for (const auto& [first, last, style] : spans)
            if (column >= first && column <= last)
                return style;
        return 0;
    }
};

// A cell as two pieces of text plus the two numbers the copy needs. The format is changed in tag,
// while rest carries the value or formula through unread.
struct SheetCell {
    int column = 0;
    QString tag; // the start tag
    QString rest; // what follows the start tag up to and with the end tag; empty when self-closing
    int style = 0;
};

// A row between reading and writing. Its end tag is not kept, because text() writes one as the
// row's content requires.
struct SheetRow {
    int number = 0;
    QString tag;
    std::vector<SheetCell> cells; // by column, ascending
    QString extras; // other children of the row (extLst), as written
    std::map<QString, QString> formats; // the attributes of kRowFormatAttributes it has
};

// The formats of one row of a block: its row attributes and the style of each of its cells.
struct RowFormats {
    // False when the source sheet has no such row. The copy then clears the formats of a target
    // row that exists, but adds no row where there is none.
    bool exists = false;
    std::map<QString, QString> formats;
    std::map<int, int> cellStyles;

    // The style a cell of this row shows where the row has no cell: the row's own format when it applies
    // to the whole row, else the column's.
    int emptyCellStyle(int column, const ColumnStyles& columns) const
    {
        // The row's s counts only together with customFormat. With s="5" customFormat="1" an empty
        // place shows style 5; with s="5" alone it shows the column's style.
        const auto custom = formats.find(QStringLiteral("customFormat"));
        const auto style = formats.find(QStringLiteral("s"));
        if (custom != formats.end() && isTrueText(custom->second) && style != formats.end())
            return style->second.toInt();
        return columns.styleOf(column);
    }
    // A cell's own style wins, even when it is 0; the row and the column are asked only where the
    // row has no cell in that column.
    int styleAt(int column, const ColumnStyles& columns) const
    {
        const auto at = cellStyles.find(column);
        return at != cellStyles.end() ? at->second : emptyCellStyle(column, columns);
    }
};

// Holds copies, so it stays valid while the sheet it came from is edited. The columns go along
// because an empty place in the source may take its look from them. Style numbers index the one
// style table of the workbook, so they mean the same on another of its sheets.
struct BlockFormats {
    std::vector<RowFormats> rows;
    ColumnStyles columns;
};

// The fallback stands in for a missing attribute as well as for one that is not a whole number.
int intValue(const QXmlStreamAttributes& a, const char* name, int fallback)
{
    bool ok = false;
    const int v = a.value(QLatin1String(name)).toInt(&ok);
    return ok ? v : fallback;
}

// A worksheet part: the rows of <sheetData> read into cells, the rest of the text kept as it is.
class SheetXml {
public:
    SheetXml(const QByteArray& xml, const QString& part)
        : m_part(part)
    {
        // The part is decoded before it is parsed because the tags are cut out by the parser's
        // character offsets, which must count the same units as m_text. Bytes that are not valid
        // UTF-8 are refused, since decoding them would change text that has to be written back.
        QStringDecoder utf8(QStringDecoder::Utf8);
        m_text = utf8.decode(xml);
        if (utf8.hasError())
            fail();
        read();
    }

    // Gives one entry for each row of the block, also for rows the sheet has not got, so index j
    // always stands for row firstRow + j.
    BlockFormats block(int firstRow, int height) const
    {
        BlockFormats b;
        b.columns = m_columns;
        for (int j = 0; j < height; ++j) {
            RowFormats f;
            const auto at = m_rows.find(firstRow + j);
            if (at != m_rows.end()) {
                f.exists = true;
                f.formats = at->second.formats;
                for (const SheetCell& c : at->second.cells)
                    f.cellStyles[c.column] = c.style;
            }
            b.rows.push_back(std::move(f));
        }
        return b;
    }

    void apply(const BlockFormats& from, int firstRow)
    {
        for (std::size_t j = 0; j < from.rows.size(); ++j) {
            const int number = firstRow + static_cast<int>(j);
            // The part of a block that would run past the last row of a sheet is left out; the
            // rows before it are still formatted.
            if (number > kMaxSheetRows)
                break;
            applyRow(from.rows[j], from.columns, number);
        }
    }

    // Joins the text before the sheet data, the rows from m_rows and the text after it. Between
    // the rows only start tags, cells, extras and end tags are written, so blanks that stood
    // between the elements there are not carried over.
    QByteArray text() const
    {
        QString out = m_text.left(m_dataTagStart);
        // The dimension is rewritten only when it stands before the sheet data, its usual place.
        // Elsewhere its offsets would fall outside the piece put together here, and it stays as
        // written.
        if (m_dimensionStart >= 0 && m_dimensionEnd <= m_dataTagStart) {
            StartTag dimension(m_text.mid(m_dimensionStart, m_dimensionEnd - m_dimensionStart));
            dimension.set(QStringLiteral("ref"), dimensionRef());
            out = m_text.left(m_dimensionStart) + dimension.text()
                + m_text.mid(m_dimensionEnd, m_dataTagStart - m_dimensionEnd);
        }
        StartTag data(m_text.mid(m_dataTagStart, m_dataTagEnd - m_dataTagStart));
        // A sheet with no rows before and after the copy keeps its <sheetData/> form.
        if (data.selfClosing() && m_rows.empty())
            return (out + m_text.mid(m_dataTagStart)).toUtf8();
        data.setSelfClosing(false);
        out += data.text();
        for (const auto& [number, row] : m_rows) {
            StartTag tag(row.tag);
            // A row may leave out its number and count on from the one before. Rows can have been
            // added in front of it, so the number read earlier is now written out.
            if (!tag.has(QStringLiteral("r")))
                tag.set(QStringLiteral("r"), QString::number(number));
            // A row without cells or extras closes itself; one that gained its first cells must be
            // opened and given an end tag.
            const bool empty = row.cells.empty() && row.extras.isEmpty();
            tag.setSelfClosing(empty);
            out += tag.text();
            for (const SheetCell& c : row.cells)
                out += c.tag + c.rest;
            out += row.extras;
            if (!empty)
                out += QStringLiteral("</") + m_rowName + QLatin1Char('>');
        }
        // For a self-closing tag the parser reports start and end at the same offset. There is no
        // end tag in the text to copy, so one is made; otherwise the text goes on from the
        // existing end tag.
        if (m_dataEnd == m_dataTagEnd) // it was self-closing: its end tag is added
            out += QStringLiteral("</") + m_dataName + QLatin1Char('>') + m_text.mid(m_dataEnd);
        else
            out += m_text.mid(m_dataEndTagStart);
        return out.toUtf8();
    }

private:
    [[noreturn]] void fail() const { throw BadPart { m_part }; }

    // One pass that follows the nesting by depth: 1 is the worksheet, 2 its children such as cols
    // and sheetData, 3 a col or a row, 4 a cell. Deeper elements are not looked at, and remain
    // inside the text cut out for their cell or extra.
    void read()
    {
        QXmlStreamReader x(m_text);
        int depth = 0;
        bool inData = false;
        bool inColumns = false;
        SheetRow row;
        SheetCell cell;
        qsizetype cellTagEnd = 0;
        qsizetype extraStart = -1;
        int lastRow = 0;
        while (!x.atEnd()) {
            // A document type declaration is refused; worksheet parts have none, and entities
            // declared in one would be lost to the raw text that is cut up here.
            const QXmlStreamReader::TokenType t = x.readNext();
            if (t == QXmlStreamReader::DTD)
                fail();
            if (t == QXmlStreamReader::StartElement) {
                ++depth;
                // The reader's offset after a tag is its end; the tag starts at the last "<" before it.
                const qsizetype end = x.characterOffset();
                // A raw "<" is not allowed inside an attribute value, so the last one before the
                // tag's end is the tag's own beginning.
                const qsizetype start = m_text.lastIndexOf(QLatin1Char('<'), end - 1);
                const bool main = isMainNamespace(x.namespaceUri());
                const QStringView name = x.name();
                const QXmlStreamAttributes a = x.attributes();
                // Only the first sheetData is read into rows; the check of m_dataTagStart keeps a
                // second one from overwriting its offsets.
                if (depth == 2 && main && name == u"sheetData" && m_dataTagStart < 0) {
                    inData = true;
                    m_dataTagStart = start;
                    m_dataTagEnd = end;
                    m_dataName = x.qualifiedName().toString();
                } else if (depth == 2 && main && name == u"dimension") {
                    m_dimensionStart = start;
                    m_dimensionEnd = end;
                    m_dimension = a.value(QStringLiteral("ref")).toString();
                } else if (depth == 2 && main && name == u"cols") {
                    inColumns = true;
                } else if (depth == 3 && inColumns && main && name == u"col") {
                    const int first = intValue(a, "min", 0);
                    const int last = intValue(a, "max", first);
                    m_columns.spans.emplace_back(first, last, intValue(a, "style", 0));
                } else if (depth == 3 && inData) {
                    if (!main || name != u"row")
                        fail();
                    row = SheetRow {};
                    // A row without a number follows the one before: after row 4 it is row 5.
                    // Numbers must rise, so a second row 4, or a row 0 at the start, fails.
                    // Without this rule the emplace at the row's end would silently drop a
                    // duplicate.
                    row.number = intValue(a, "r", lastRow + 1);
                    if (row.number <= lastRow || row.number > kMaxSheetRows)
                        fail();
                    lastRow = row.number;
                    row.tag = m_text.mid(start, end - start);
                    for (const char* f : kRowFormatAttributes)
                        if (a.hasAttribute(QLatin1String(f)))
                            row.formats[QLatin1String(f)] = a.value(QLatin1String(f)).toString();
                    m_rowName = x.qualifiedName().toString();
                } else if (depth == 4 && inData) {
                    if (main && name == u"c") {
                        cell = SheetCell {};
                        const int previous = row.cells.empty() ? 0 : row.cells.back().column;
                        // The column comes from the letters of the reference, "AB12" giving AB;
                        // without a reference it is the one after the previous cell. Columns must
                        // rise within the row, because applyRow merges the cells with the source
                        // styles in a single forward walk.
                        const QString ref = a.value(QStringLiteral("r")).toString();
                        qsizetype letters = 0;
                        while (letters < ref.size() && ref[letters].isLetter())
                            ++letters;
                        cell.column = ref.isEmpty() ? previous + 1 : columnNumber(ref.left(letters));
                        if (cell.column <= previous || cell.column > kMaxSheetColumns)
                            fail();
                        cell.style = intValue(a, "s", 0);
                        cell.tag = m_text.mid(start, end - start);
                        m_cellName = x.qualifiedName().toString();
                        cellTagEnd = end;
                    } else {
                        // A child other than a cell is marked by its start and copied as text when
                        // it ends. Such children are written after the cells of the row.
                        extraStart = start;
                    }
                }
            } else if (t == QXmlStreamReader::EndElement) {
                const qsizetype end = x.characterOffset();
                if (depth == 4 && inData) {
                    if (extraStart >= 0) {
                        row.extras += m_text.mid(extraStart, end - extraStart);
                        extraStart = -1;
                    } else {
                        // For a self-closing cell both offsets are equal and rest is empty;
                        // otherwise it runs from the end of the start tag through </c>.
                        cell.rest = m_text.mid(cellTagEnd, end - cellTagEnd);
                        row.cells.push_back(std::move(cell));
                    }
                } else if (depth == 3 && inData) {
                    m_rows.emplace(row.number, std::move(row));
                } else if (depth == 2 && inData) {
                    inData = false;
                    m_dataEnd = end;
                    m_dataEndTagStart
                        = end == m_dataTagEnd ? end : m_text.lastIndexOf(QLatin1Char('<'), end - 1);
                } else if (depth == 2) {
                    inColumns = false;
                }
                --depth;
            }
        }
        // Also refuses a part that parses but holds no sheetData, since there would be no place to
        // write rows.
        if (x.hasError() || m_dataTagStart < 0 || m_dataEnd < 0)
            fail();
        // A sheet without rows or cells shows no name to copy, so the prefix of sheetData is used:
        // "x:sheetData" gives "x:row", and "sheetData" gives "row". A new element without the
        // prefix could land outside the worksheet namespace.
        if (m_rowName.isEmpty())
            m_rowName = prefixOf(m_dataName) + QStringLiteral("row");
        if (m_cellName.isEmpty())
            m_cellName = prefixOf(m_dataName) + QStringLiteral("c");
    }

    static QString prefixOf(const QString& qualifiedName)
    {
        const qsizetype colon = qualifiedName.indexOf(QLatin1Char(':'));
        return colon < 0 ? QString() : qualifiedName.left(colon + 1);
    }

    static QString cellRef(int column, int row) { return columnLetters(column) + QString::number(row); }

    // Lays one source row on the row of that number. Row attributes are replaced as a set,
    // existing cells change their style and keep their content, and styled cells the target lacks
    // are added empty. fromColumns are the columns of the source sheet, m_columns those of this
    // one.
    void applyRow(const RowFormats& from, const ColumnStyles& fromColumns, int number)
    {
        auto at = m_rows.find(number);
        if (at == m_rows.end()) {
            // Where the source row carries neither formats nor cells, a missing target row already
            // looks right and is not created.
            if (!from.exists || (from.formats.empty() && from.cellStyles.empty()))
                return;
            SheetRow added;
            added.number = number;
            added.tag = QLatin1Char('<') + m_rowName + QStringLiteral(" r=\"") + QString::number(number)
                + QStringLiteral("\">");
            at = m_rows.emplace(number, std::move(added)).first;
        }
        SheetRow& row = at->second;
        StartTag tag(row.tag);
        // The hint of the columns the row uses may no longer hold.
        tag.remove(QStringLiteral("spans"));
        // An attribute the source row lacks is removed here, so an old height or row style of the
        // target does not survive the copy.
        for (const char* f : kRowFormatAttributes) {
            const QString name = QLatin1String(f);
            const auto value = from.formats.find(name);
            if (value != from.formats.end())
                tag.set(name, value->second);
            else
                tag.remove(name);
        }
        row.tag = tag.text();
        row.formats = from.formats;

        // Merges two lists sorted by column, the target's cells and the source's styles, into a
        // new list that is sorted again, as the file format needs.
        std::vector<SheetCell> cells;
        auto source = from.cellStyles.begin();
        auto addMissing = [&](int upTo) {
            // Cells the source row has and this row has not: added empty where their style is not what
            // the empty place shows anyway.
            for (; source != from.cellStyles.end() && source->first < upTo; ++source) {
                // Example: the source has C with style 7 and this row has no C. If column C of
                // this sheet already shows 7 and no row format applies, nothing is added; if it
                // shows 0, an empty cell with s="7" is. A source style of 0 is also written where
                // the column shows something else.
                if (source->second == from.emptyCellStyle(source->first, m_columns))
                    continue;
                SheetCell c;
                c.column = source->first;
                c.style = source->second;
                c.tag = QLatin1Char('<') + m_cellName + QStringLiteral(" r=\"") + cellRef(c.column, number)
                    + QStringLiteral("\" s=\"") + QString::number(c.style) + QStringLiteral("\"/>");
                cells.push_back(std::move(c));
            }
        };
        for (SheetCell& c : row.cells) {
            // Adds the missing cells left of this one first. If the source has this column too,
            // its entry is then passed over, so that the next call does not add the same column
            // twice.
            addMissing(c.column);
            if (source != from.cellStyles.end() && source->first == c.column)
                ++source;
            // Where the source row has no cell in this column, the cell takes what the empty place
            // there shows, judged by the source sheet's columns and not by this sheet's.
            c.style = from.styleAt(c.column, fromColumns);
            StartTag cellTag(c.tag);
            // The reference is written out even if the cell had none: a cell added before it would
            // otherwise shift the column it is counted to.
            cellTag.set(QStringLiteral("r"), cellRef(c.column, number));
            if (c.style != 0)
                cellTag.set(QStringLiteral("s"), QString::number(c.style));
            else
                cellTag.remove(QStringLiteral("s"));
            c.tag = cellTag.text();
            cells.push_back(std::move(c));
        }
        // One past the last column, so that the source cells to the right of the row's last cell
        // are added as well.
        addMissing(kMaxSheetColumns + 1);
        row.cells = std::move(cells);
    }

    // The used area after the copy, taken together with what the part said before.
    QString dimensionRef() const
    {
        // Starts with an inverted range, so the first cell sets all four limits. Cells from B3 to
        // D9 and an earlier "A1:C5" give "A1:D9"; a sheet without cells keeps its earlier
        // reference, and a single cell is written without a colon.
        int firstRow = kMaxSheetRows + 1, lastRow = 0, firstColumn = kMaxSheetColumns + 1, lastColumn = 0;
        for (const auto& [number, row] : m_rows)
            for (const SheetCell& c : row.cells) {
                firstRow = std::min(firstRow, number);
                lastRow = std::max(lastRow, number);
                firstColumn = std::min(firstColumn, c.column);
                lastColumn = std::max(lastColumn, c.column);
            }
        if (lastRow == 0)
            return m_dimension;
        try {
            const CellRange was = CellRange::parse(m_dimension);
            firstRow = std::min(firstRow, was.firstRow);
            lastRow = std::max(lastRow, was.lastRow);
            firstColumn = std::min(firstColumn, was.firstColumn);
            lastColumn = std::max(lastColumn, was.lastColumn);
        } catch (const RuntimeError&) {
            // a reference the part should not have had: the cells alone say it
        }
        const QString first = cellRef(firstColumn, firstRow);
        const QString last = cellRef(lastColumn, lastRow);
        return first == last ? first : first + QLatin1Char(':') + last;
    }

    QString m_part;
    QString m_text;
    // Offsets into m_text, which is not changed after reading; -1 means not found. The edits go to
    // m_rows, so the offsets stay good for text().
    qsizetype m_dataTagStart = -1, m_dataTagEnd = -1, m_dataEndTagStart = -1, m_dataEnd = -1;
    qsizetype m_dimensionStart = -1, m_dimensionEnd = -1;
    QString m_dimension;
    QString m_dataName;
    QString m_rowName;
    QString m_cellName;
    ColumnStyles m_columns;
    std::map<int, SheetRow> m_rows;
};

// The copy on one worksheet whose source block was taken (perhaps from another worksheet).
void applyTargets(SheetXml& sheet, const BlockFormats& from, const RowFormatCopy& copy, int sheetNumber)
{
    // The source block is skipped when it is among its own targets. The same first row on another
    // sheet is a real target.
    for (const RowBlock& t : copy.targets)
        if (t.sheet == sheetNumber && !(t.sheet == copy.source.sheet && t.firstRow == copy.source.firstRow))
            sheet.apply(from, t.firstRow);
}

// A zip package opened from a file for editing in place; closing writes it.
class Package {
public:
    explicit Package(const QString& path)
    {
        int error = 0;
        m_zip = zip_open(QFile::encodeName(path).constData(), 0, &error);
    }
    // Drops the changes unless close() succeeded, which sets m_zip to null. This body runs before
    // m_contents is destroyed, so the archive is gone before the buffers it points to.
    ~Package()
    {
        if (m_zip)
            zip_discard(m_zip);
    }
    Package(const Package&) = delete;
    Package& operator=(const Package&) = delete;

    bool isOpen() const { return m_zip != nullptr; }

    // Gives no value for a part that is missing and for one above the size limit; the size is
    // looked up first, so an oversized part is not unpacked.
    std::optional<QByteArray> read(const QString& name) const
    {
        const std::optional<quint64> size = zipPartSize(m_zip, name);
        if (!size || *size > quint64(xlsxLimits().partBytes))
            return std::nullopt;
        return readZipPart(m_zip, name, *size);
    }

    // Exchanges the content of an existing part; it does not add one. Nothing reaches the file
    // until close().
    bool replace(const QString& name, QByteArray content)
    {
        const zip_int64_t index = zip_name_locate(m_zip, name.toUtf8().constData(), ZIP_FL_NOCASE);
        if (index < 0)
            return false;
        // The archive reads the content when it is written: it is kept until then.
        const QByteArray& kept = m_contents.emplace_back(std::move(content));
        // The last argument 0 leaves the memory with this class. A list is used because its
        // elements stay where they are as more parts are added.
        zip_source_t* src = zip_source_buffer(m_zip, kept.constData(), zip_uint64_t(kept.size()), 0);
        if (!src)
            return false;
        if (zip_file_replace(m_zip, zip_uint64_t(index), src, ZIP_FL_ENC_UTF_8) < 0) {
            // The archive takes over the source only when the replacement succeeds, so on failure
            // it has to be freed here.
            zip_source_free(src);
            return false;
        }
        zip_set_file_compression(m_zip, zip_uint64_t(index), ZIP_CM_DEFLATE, 0);
        return true;
    }

    // Writes the edited package to its file; the error text of the archive on failure.
    QString close()
    {
        // A successful zip_close frees the archive, so the pointer must not be used again. After a
        // failure the archive is still open, its error text can be read, and the destructor
        // discards it.
        if (zip_close(m_zip) == 0) {
            m_zip = nullptr;
            return {};
        }
        const QString error = QString::fromUtf8(zip_strerror(m_zip));
        return error.isEmpty() ? QStringLiteral("zip") : error;
    }

private:
    zip_t* m_zip = nullptr;
    std::list<QByteArray> m_contents;
};

// The parts of the workbook's worksheets in the workbook's order.
QStringList worksheetParts(const Package& zip)
{
    const QString workbookPart = QStringLiteral("xl/workbook.xml");
    const QString relsPart = QStringLiteral("xl/_rels/workbook.xml.rels");
    const std::optional<QByteArray> rels = zip.read(relsPart);
    const std::optional<QByteArray> workbook = zip.read(workbookPart);
    if (!rels || !workbook)
        throw BadPart { rels ? workbookPart : relsPart };
    // The workbook lists its sheets by relationship id, and the relationships say which part an id
    // means. The map has to be complete before the sheets are walked.
    QHash<QString, QString> worksheets; // relationship id -> part
    {
        QXmlStreamReader x(*rels);
        while (!x.atEnd()) {
            if (x.readNext() != QXmlStreamReader::StartElement || x.name() != u"Relationship")
                continue;
            const QXmlStreamAttributes a = x.attributes();
            if (a.value(QStringLiteral("Type")).endsWith(u"/worksheet"))
                worksheets.insert(a.value(QStringLiteral("Id")).toString(),
                    packagePartPath(QStringLiteral("xl/"), a.value(QStringLiteral("Target")).toString()));
        }
        if (x.hasError())
            throw BadPart { relsPart };
    }
    QStringList parts;
    QXmlStreamReader x(*workbook);
    while (!x.atEnd()) {
        if (x.readNext() != QXmlStreamReader::StartElement || x.name() != u"sheet")
            continue;
        // The id is the attribute in a namespace (r:id), not a plain one. Sheets of another kind,
        // such as chart sheets, are not in the map, so the sheet numbers of a copy count
        // worksheets alone.
        for (const QXmlStreamAttribute& a : x.attributes())
            if (a.name() == u"id" && !a.namespaceUri().isEmpty() && worksheets.contains(a.value().toString()))
                parts << worksheets.value(a.value().toString());
    }
    if (x.hasError())
        throw BadPart { workbookPart };
    return parts;
}

// Finds a free name beside the file: for "a.b.xlsx" the addition goes before ".xlsx", and if that
// name is taken "(2)", "(3)" and so on follow it. A link whose target is gone does not count as
// existing, hence the separate test for links.
QString backupPathFor(const QString& path)
{
    const QFileInfo info(path);
    const QString base
        = info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral("_复制格式前");
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    QString backup = base + suffix;
    for (int n = 2; QFileInfo::exists(backup) || QFileInfo(backup).isSymLink(); ++n)
        backup = base + QStringLiteral("(%1)").arg(n) + suffix;
    return backup;
}

// Callers must look at error, not at the bytes: an empty file gives empty bytes without an error,
// and a short read gives the bytes it got along with one.
QByteArray fileBytes(const QString& path, QString& error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("文件“%1”无法读取：%2").arg(path, f.errorString());
        return {};
    }
    const QByteArray bytes = f.readAll();
    if (bytes.size() != f.size())
        error = QStringLiteral("文件“%1”无法读取。").arg(path);
    return bytes;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // A short write counts as a failure, and flush brings out errors that buffering would
    // otherwise hide until the file closes.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.flush();
}

// The copy made in the package file at `edited`; an error text in the program's words, or "".
QString copyInPackage(const QString& edited, const QString& fileName, const RowFormatCopy& copy)
{
    Package zip(edited);
    if (!zip.isOpen())
        return QStringLiteral("文件“%1”已经损坏，无法读取。").arg(fileName);
    try {
        return guardAllocation([&]() -> QString {
            const QStringList parts = worksheetParts(zip);
            // The set is sorted and without duplicates: its first and last elements are enough to
            // check the range, and a sheet with several targets is read and replaced once.
            std::set<int> sheets { copy.source.sheet };
            for (const RowBlock& t : copy.targets)
                sheets.insert(t.sheet);
            if (*sheets.begin() < 1 || *sheets.rbegin() > parts.size())
                return QStringLiteral("文件“%1”中没有第%2张工作表。")
                    .arg(fileName)
                    .arg(*sheets.begin() < 1 ? *sheets.begin() : *sheets.rbegin());
            auto readSheet = [&](int sheet) {
                const QString part = parts[sheet - 1];
                const std::optional<QByteArray> xml = zip.read(part);
                if (!xml)
                    throw BadPart { part };
                return SheetXml(*xml, part);
            };
            SheetXml source = readSheet(copy.source.sheet);
            // Taken before any sheet is edited, so a target that overlaps the source block cannot
            // feed changed formats into later targets.
            const BlockFormats from = source.block(copy.source.firstRow, copy.height);
            for (const int sheet : sheets) {
                const bool targeted = std::any_of(copy.targets.begin(), copy.targets.end(),
                    [sheet](const RowBlock& t) { return t.sheet == sheet; });
                if (!targeted)
                    continue;
                // The source sheet is already parsed, so a copy of it is edited; a source sheet
                // without targets is not rewritten.
                SheetXml edit = sheet == copy.source.sheet ? source : readSheet(sheet);
                applyTargets(edit, from, copy, sheet);
                if (!zip.replace(parts[sheet - 1], edit.text()))
                    throw BadPart { parts[sheet - 1] };
            }
            // Comes after the last sheet: if an earlier step throws, Package discards its changes
            // and the file at edited stays as it was.
            if (const QString error = zip.close(); !error.isEmpty())
                return QStringLiteral("文件“%1”无法改写：%2").arg(fileName, error);
            return QString();
        });
    } catch (const BadPart& b) {
        return QStringLiteral("文件“%1”已经损坏，无法读取（%2）。").arg(fileName, b.where);
    } catch (const RuntimeError&) {
        return QStringLiteral("文件“%1”已经损坏，无法读取。").arg(fileName);
    }
}

} // namespace

// The same copy on the XML of a single worksheet. Source and targets are taken to lie in it, so
// their sheet numbers are ignored. A negative height counts as 0 rows. On failure the result is
// empty and errorText, if given, is set.
QByteArray copyRowFormatsInSheetXml(const QByteArray& sheetXml, const RowFormatCopy& copy, QString* errorText)
{
    const QString part = QStringLiteral("xl/worksheets/sheet1.xml");
    try {
        return guardAllocation([&] {
            SheetXml sheet(sheetXml, part);
            const BlockFormats from = sheet.block(copy.source.firstRow, std::max(copy.height, 0));
            for (const RowBlock& t : copy.targets)
                if (t.firstRow != copy.source.firstRow)
                    sheet.apply(from, t.firstRow);
            return sheet.text();
        });
    } catch (const BadPart&) {
    } catch (const RuntimeError&) {
    }
    if (errorText)
        *errorText = QStringLiteral("工作表“%1”已经损坏，无法读取。").arg(part);
    return {};
}

FormatCopyResult copyRowFormats(const QString& path, const RowFormatCopy& copy)
{
    FormatCopyResult result;
    const QFileInfo info(path);
    const QString fileName = info.fileName();
    // Rows are checked before the file is touched. Only the first rows need to lie within the
    // sheet; a block may run over its end, where apply() stops.
    if (copy.height < 1 || copy.source.firstRow < 1 || copy.source.firstRow > kMaxSheetRows
        || std::any_of(copy.targets.begin(), copy.targets.end(),
            [](const RowBlock& t) { return t.firstRow < 1 || t.firstRow > kMaxSheetRows; })) {
        result.errorText = QStringLiteral("要复制格式的行不在工作表之内。");
        return result;
    }
    // The file is read once: the check before the copy, the copy kept beside it and the edit all take these
    // bytes, so a file saved again meanwhile is neither half checked nor lost.
    if (!info.isFile()) {
        result.errorText = QStringLiteral("文件“%1”不存在。").arg(path);
        return result;
    }
    if (info.size() > xlsxLimits().fileBytes) {
        result.errorText = QStringLiteral("文件“%1”太大，不像是本软件能读的Excel表格。").arg(fileName);
        return result;
    }
    QString error;
    const QByteArray bytes = fileBytes(path, error);
    if (!error.isEmpty()) {
        result.errorText = error;
        return result;
    }
    // The copy under the same name, so that what the reader says of it names the user's file.
    QTemporaryDir temp;
    const QString edited = temp.filePath(fileName);
    if (!temp.isValid() || !writeFile(edited, bytes)) {
        result.errorText = QStringLiteral("临时文件夹无法写入，没有改变文件“%1”。").arg(fileName);
        return result;
    }
    // The file must read as a workbook, within the reader's limits, before anything is done to it.
    if (!readXlsx(edited, &result.errorText))
        return result;
    // A zip archive with entries begins with these four bytes. The test comes after the reading
    // above, so a damaged file is reported as such, and a readable workbook of the older kind gets
    // its own message.
    if (!bytes.startsWith("PK\x03\x04")) {
        result.errorText
            = QStringLiteral("文件“%1”是旧的.xls工作簿，只能复制.xlsx工作簿的格式。").arg(fileName);
        return result;
    }
    if (const QString problem = copyInPackage(edited, fileName, copy); !problem.isEmpty()) {
        result.errorText = problem;
        return result;
    }
    const QByteArray after = fileBytes(edited, error);
    // What is written must read again as a workbook.
    QString unreadable;
    if (!error.isEmpty() || !readXlsx(edited, &unreadable)) {
        result.errorText = QStringLiteral("文件“%1”复制格式后读不出来，没有改变它。").arg(fileName);
        return result;
    }
    const QString backup = backupPathFor(path);
    // The backup holds the bytes read at the start and is saved first: if that fails, the function
    // returns with the user's file not yet written to.
    if (const SaveResult kept = saveBytesAtomically(backup, bytes); !kept) {
        result.errorText = kept.errorText;
        return result;
    }
    if (const SaveResult saved = saveBytesAtomically(path, after); !saved) {
        result.errorText = saved.errorText;
        return result;
    }
    result.ok = true;
    result.backupPath = backup;
    return result;
}

// Looks for the marker files that LibreOffice and Excel place beside an open workbook: for
// "a.xlsx" these are ".~lock.a.xlsx#" and "~$a.xlsx". Only their presence is tested, so a marker
// left behind by a crash also gives true.
bool workbookOpenElsewhere(const QString& path)
{
    const QFileInfo info(path);
    const QString folder = info.absolutePath() + QLatin1Char('/');
    return QFileInfo::exists(folder + QStringLiteral(".~lock.") + info.fileName() + QLatin1Char('#'))
        || QFileInfo::exists(folder + QStringLiteral("~$") + info.fileName());
}

} // namespace platform
