/*
 * Turns an .xlsx package, held whole in memory, into a Workbook. readXlsx checks the file, hands
 * compound documents to the .xls reader and passes the rest as a ZipArchive to readPackage. That
 * reads the relationships and workbook.xml first, then shared strings and styles, and last the
 * worksheets, because cells refer to strings and styles by index. One Budget runs through the
 * whole read, so its limits hold for the workbook and not per sheet. Helpers report trouble by
 * throwing Damaged or TooLarge, which readXlsx turns into the message for the user.
 */
#include "platform/XlsxReader.h"

#include "platform/Checked.h"
#include "platform/Errors.h"
#include "platform/Workbook.h"
#include "platform/XlsReader.h"
#include "platform/ZipParts.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QXmlStreamReader>
#include <zip.h>

#include <cmath>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace platform {

namespace {

// A failure while reading one part of the file; the text names the part.
struct Damaged {
    // The part's name, with the line added when the XML parser itself stopped there; readXlsx
    // shows it in brackets in its message.
    QString where;
};

// A file beyond one of the limits; the text says which, with the limit.
struct TooLarge {
    QString what;
};

// Whole megabytes are shown as MB, anything else as KB rounded down: 2097152 gives "2 MB", 1572864
// gives "1536 KB".
QString sizeText(qint64 bytes)
{
    return bytes % (1 << 20) == 0 ? QString::number(bytes >> 20) + QStringLiteral(" MB")
                                  : QString::number(bytes >> 10) + QStringLiteral(" KB");
}

// What the parts read so far have used of the limits.
struct Budget {
    // A copy taken when the read starts, so a change made through xlsxLimits() during a read does
    // not reach it.
    const XlsxLimits limits = xlsxLimits();
    qint64 bytes = 0;
    qint64 rows = 0;
    qint64 cells = 0;
    // An estimate of work, not of things stored: a few columns or merged areas in a small file can
    // make the sheet visit very many cells.
    qint64 formatSteps = 0;
    qint64 characterFonts = 0;

    // Counts first and compares after, so exactly limits.rows rows pass and the next one throws.
    void addRow()
    {
        if (++rows > limits.rows)
            throw TooLarge { QStringLiteral("行数超过%1").arg(limits.rows) };
    }
    // Callers add the cells before they make them, so a file that would fill too many is refused
    // before the memory is spent.
    void addCells(qint64 n)
    {
        cells += n;
        if (cells > limits.cells)
            throw TooLarge { QStringLiteral("单元格超过%1个").arg(limits.cells) };
    }
    void addFormatSteps(qint64 n)
    {
        formatSteps += n;
        if (formatSteps > limits.formatSteps)
            throw TooLarge { QStringLiteral("格式和合并区域太多，超过%1步").arg(limits.formatSteps) };
    }
    void addCharacterFonts(qint64 n)
    {
        characterFonts += n;
        if (characterFonts > limits.characterFonts)
            throw TooLarge { QStringLiteral("带格式的文字超过%1个字").arg(limits.characterFonts) };
    }
};

// Owns the libzip handle and the bytes behind it, and charges what it unpacks to the shared
// Budget. Check isOpen() before contains() or read(). The Budget is held by reference and must
// outlive the archive.
class ZipArchive {
public:
    ZipArchive(const QByteArray& bytes, Budget& budget)
        : m_bytes(bytes)
        , m_budget(budget)
    {
        zip_error_t error;
        zip_error_init(&error);
        // The 0 tells libzip not to free the buffer. m_bytes shares the caller's data and keeps it
        // alive for as long as the archive reads from it.
        zip_source_t* src
            = zip_source_buffer_create(m_bytes.constData(), zip_uint64_t(m_bytes.size()), 0, &error);
        if (src) {
            m_zip = zip_open_from_source(src, ZIP_RDONLY, &error);
            // Opening takes over the source only when it succeeds. After a failure the source is
            // still ours and would leak without this call.
            if (!m_zip)
                zip_source_free(src);
        }
        zip_error_fini(&error);
    }
    ~ZipArchive()
    {
        // Discarding closes the archive without writing, which suits one opened read-only.
        if (m_zip)
            zip_discard(m_zip);
    }
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    bool isOpen() const { return m_zip != nullptr; }
    // Upper and lower case are not told apart: a package that stores "xl/SharedStrings.xml" is
    // found under "xl/sharedStrings.xml".
    bool contains(const QString& name) const
    {
        return zip_name_locate(m_zip, name.toUtf8().constData(), ZIP_FL_NOCASE) >= 0;
    }

    // Unpacks one part. A part that is missing or does not unpack throws Damaged; one over the
    // size for a part, or one that takes the running total over its limit, throws TooLarge.
    // Reading the same part twice charges it twice.
    QByteArray read(const QString& name) const
    {
        const std::optional<quint64> size = zipPartSize(m_zip, name);
        if (!size)
            throw Damaged { name };
        // The size is checked before anything is unpacked.
        if (*size > quint64(m_budget.limits.partBytes))
            throw TooLarge {
                QStringLiteral("“%1”解压后超过%2").arg(name, sizeText(m_budget.limits.partBytes))
            };
        // The total grows by the declared size before unpacking. The check above has already
        // bounded that size, so the cast comes after it on purpose.
        m_budget.bytes += qint64(*size);
        if (m_budget.bytes > m_budget.limits.totalBytes)
            throw TooLarge { QStringLiteral("解压后共超过%1").arg(sizeText(m_budget.limits.totalBytes)) };
        std::optional<QByteArray> data = readZipPart(m_zip, name, *size);
        if (!data)
            throw Damaged { name };
        return std::move(*data);
    }

private:
    QByteArray m_bytes; // the archive reads from this buffer
    Budget& m_budget;
    zip_t* m_zip = nullptr;
};

// The comparison is exact: an empty text, "0" or any other spelling counts as false.
bool isTrue(QStringView v)
{
    return v == u"1" || v == u"true" || v == u"on";
}

// An attribute that switches something on: present without a value, or with a true value.
bool flagAttribute(const QXmlStreamAttributes& a, const QString& name)
{
    // A missing attribute and one with an empty or unknown value both give false.
    return a.hasAttribute(name) && isTrue(a.value(name));
}

// An element like <b/> or <b val="0"/>.
bool elementFlag(const QXmlStreamAttributes& a)
{
    // Here a missing val means on, the reverse of flagAttribute: <b/> is bold, <b val="0"/> is
    // not.
    return !a.hasAttribute(QStringLiteral("val")) || isTrue(a.value(QStringLiteral("val")));
}

// The fallback stands in for a missing attribute as well as for one that is no int, such as "12.5"
// or a number too large. Callers that must tell bad input apart pass a fallback outside the valid
// range, such as -1.
int intAttribute(const QXmlStreamAttributes& a, const QString& name, int fallback = 0)
{
    bool ok = false;
    const int v = a.value(name).toInt(&ok);
    return ok ? v : fallback;
}

double doubleAttribute(const QXmlStreamAttributes& a, const QString& name, double fallback = 0)
{
    bool ok = false;
    const double v = a.value(name).toDouble(&ok);
    return ok && std::isfinite(v) ? v : fallback;
}

// A colour element: rgb="FFRRGGBB" or an index of the standard palette; anything else is automatic.
int colorAttribute(const QXmlStreamAttributes& a)
{
    // The mask drops the leading alpha byte: "FFFF0000" becomes 0xFF0000. When rgb is present but
    // unreadable the colour is automatic, and indexed is not tried.
    if (a.hasAttribute(QStringLiteral("rgb"))) {
        bool ok = false;
        const uint v = a.value(QStringLiteral("rgb")).toUInt(&ok, 16);
        return ok ? int(v & 0xFFFFFF) : kAutomaticColor;
    }
    const int indexed = intAttribute(a, QStringLiteral("indexed"), -1);
    // Indexes 8 to 63 map to palette entries 1 to 56, so 8 gives entry 1 and 63 gives entry 56.
    // The fallback -1 and everything outside the range end as automatic.
    if (indexed >= 8 && indexed <= 63)
        return excelPaletteColor(indexed - 7);
    return kAutomaticColor;
}

// Reads "B3" into row and column; false when it is not a cell reference.
bool parseCell(QStringView ref, int& row, int& column)
{
    // Splits at the first character that is not a letter: for "B3", i is 1, the column comes from
    // "B" and the row from "3". Both results are written even when the answer is false, so a
    // caller must not use them before checking it.
    int i = 0;
    while (i < ref.size() && ref[i].isLetter())
        ++i;
    column = columnNumber(ref.left(i).toString());
    bool ok = false;
    row = ref.mid(i).toInt(&ok);
    return column > 0 && ok && row >= 1 && row <= kMaxSheetRows;
}

// The xml reader with the checks every part needs.
class Xml : public QXmlStreamReader {
public:
    Xml(const QByteArray& data, QString part)
        : QXmlStreamReader(data)
        , m_part(std::move(part))
    {
    }

    // The next start element inside the current one; false at its end. A document type declaration
    // (never in a workbook) or broken xml is damage.
    bool nextChild()
    {
        // After true the caller has to use up the child before calling again, by skip(), by text()
        // or by its own nextChild() loop run to false. Otherwise the child's own children would be
        // taken for its siblings. Text and comments between elements are passed over.
        while (!atEnd()) {
            const TokenType t = readNext();
            if (t == DTD)
                fail();
            if (t == StartElement)
                return true;
            if (t == EndElement)
                return false;
        }
        // atEnd() is also true after a parse error, so leaving the loop does not yet mean that the
        // document ended well.
        if (hasError())
            fail();
        return false;
    }
    // Leaves the reader on the end tag of the current element, where the next nextChild() goes on
    // with the following sibling. Attributes have to be taken before this call.
    void skip()
    {
        skipCurrentElement();
        if (hasError())
            fail();
    }
    QString text()
    {
        // Text inside nested elements is joined in instead of raising an error. The reader ends on
        // the element's end tag, so no skip() may follow.
        const QString t = readElementText(IncludeChildElements);
        if (hasError())
            fail();
        return t;
    }
    // Also called for well-formed XML with impossible content; then there is no parser error and
    // the message names just the part. As it does not return, callers can use a value right after
    // the check that guards it.
    [[noreturn]] void fail()
    {
        throw Damaged { hasError() ? QStringLiteral("%1 第%2行").arg(m_part).arg(lineNumber()) : m_part };
    }
    // Enters the document element.
    void begin()
    {
        // Call this once before the first child loop. The root's name is not looked at; a document
        // without a root element is damage.
        if (!nextChild())
            fail();
    }

private:
    QString m_part;
};

// A text with the fonts of its runs, as a shared string or an inline string holds it.
struct RichText {
    QString text;
    // start counts from 0 in text, and start and length are in QString's UTF-16 units. Characters
    // that no run covers keep the cell's own font.
    struct Run {
        int start;
        int length;
        FontChange font;
    };
    QList<Run> runs;
};

// Serves both the <rPr> of a text run and the <font> entries of styles.xml. The reader must stand
// on that element's start tag and is left on its end tag. Size and name are set just when the file
// gives them.
FontChange readRunFont(Xml& x)
{
    // A run names its whole font: what it leaves out is off.
    FontChange f;
    f.bold = false;
    f.italic = false;
    f.underline = false;
    f.color = kAutomaticColor;
    while (x.nextChild()) {
        const auto n = x.name();
        const auto a = x.attributes();
        // <u/> without a val is an underline, so "none" is the one value that turns it off, while
        // b and i go by elementFlag. A text run names its font in rFont, a font in styles.xml in
        // name.
        if (n == u"b")
            f.bold = elementFlag(a);
        else if (n == u"i")
            f.italic = elementFlag(a);
        else if (n == u"u")
            f.underline = a.value(QStringLiteral("val")) != u"none";
        else if (n == u"sz")
            f.size = doubleAttribute(a, QStringLiteral("val"), 11);
        else if (n == u"rFont" || n == u"name")
            f.name = a.value(QStringLiteral("val")).toString();
        else if (n == u"color")
            f.color = colorAttribute(a);
        x.skip();
    }
    return f;
}

// Reads the children of <si> or <is>: a plain <t>, or runs <r>; phonetic guides are left out.
RichText readRichText(Xml& x)
{
    RichText rt;
    while (x.nextChild()) {
        if (x.name() == u"t") {
            rt.text += x.text();
        } else if (x.name() == u"r") {
            std::optional<FontChange> font;
            QString t;
            while (x.nextChild()) {
                if (x.name() == u"rPr")
                    font = readRunFont(x);
                else if (x.name() == u"t")
                    t += x.text();
                else
                    x.skip();
            }
            // The run is added before the text grows, so the old length is its start. With "Ab"
            // without <rPr> followed by "cde" with one, the text becomes "Abcde" and the one run
            // has start 2 and length 3. A run without <rPr> leaves no entry, and neither does one
            // without text.
            if (font && !t.isEmpty())
                rt.runs.append({ int(rt.text.size()), int(t.size()), *font });
            rt.text += t;
        } else {
            x.skip();
        }
    }
    return rt;
}

// Cells refer to a string by its position in this list, so an empty <si> has to take its place
// too; leaving one out would shift the strings after it.
QList<RichText> readSharedStrings(const QByteArray& data, const QString& part, const Budget& budget)
{
    QList<RichText> strings;
    Xml x(data, part);
    x.begin();
    while (x.nextChild()) {
        if (x.name() == u"si") {
            if (strings.size() >= budget.limits.strings)
                throw TooLarge { QStringLiteral("共享文字超过%1条").arg(budget.limits.strings) };
            strings.append(readRichText(x));
        } else {
            x.skip();
        }
    }
    return strings;
}

// ---- styles.xml ----

Border readBorderSide(Xml& x)
{
    static const QHash<QString, Border> styles = {
        { QStringLiteral("thin"), { LineStyle::Continuous, BorderWeight::Thin } },
        { QStringLiteral("medium"), { LineStyle::Continuous, BorderWeight::Medium } },
        { QStringLiteral("thick"), { LineStyle::Continuous, BorderWeight::Thick } },
        { QStringLiteral("hair"), { LineStyle::Continuous, BorderWeight::Hairline } },
        { QStringLiteral("double"), { LineStyle::Double, BorderWeight::Thin } },
        { QStringLiteral("dashed"), { LineStyle::Dash, BorderWeight::Thin } },
        { QStringLiteral("mediumDashed"), { LineStyle::Dash, BorderWeight::Medium } },
        { QStringLiteral("dotted"), { LineStyle::Dot, BorderWeight::Thin } },
        { QStringLiteral("dashDot"), { LineStyle::DashDot, BorderWeight::Thin } },
        { QStringLiteral("mediumDashDot"), { LineStyle::DashDot, BorderWeight::Medium } },
        { QStringLiteral("dashDotDot"), { LineStyle::DashDotDot, BorderWeight::Thin } },
        { QStringLiteral("mediumDashDotDot"), { LineStyle::DashDotDot, BorderWeight::Medium } },
        { QStringLiteral("slantDashDot"), { LineStyle::SlantDashDot, BorderWeight::Medium } },
    };
    // A missing or unknown style, "none" among them, is not in the table and gives a default
    // Border. The side's colour is a child element and is passed over.
    const Border b = styles.value(x.attributes().value(QStringLiteral("style")).toString());
    x.skip();
    return b;
}

// Returns the cell formats in the order of cellXfs, the index a cell's s attribute uses. Each
// entry is put together from the lists read before it, so numFmts, fonts, fills and borders must
// come ahead of cellXfs, as they do in the format's fixed order.
std::vector<CellFormat> readStyles(const QByteArray& data, const QString& part)
{
    // A few of the built-in ids, which a file uses without declaring them. A numFmt in the file
    // with the same id replaces the entry; an id found in neither leaves the format's default.
    std::map<int, QString> numberFormats
        = { { 0, QString() }, { 1, QStringLiteral("0") }, { 2, QStringLiteral("0.00") },
              { 9, QStringLiteral("0%") }, { 10, QStringLiteral("0.00%") }, { 49, QStringLiteral("@") } };
    std::vector<Font> fonts;
    std::vector<int> fills;
    // Slots in order: left, right, top, bottom, the diagonal going down, the diagonal going up.
    std::vector<std::array<Border, 6>> borders;
    std::vector<CellFormat> xfs;

    Xml x(data, part);
    x.begin();
    while (x.nextChild()) {
        const auto section = x.name();
        if (section == u"numFmts") {
            while (x.nextChild()) {
                const auto a = x.attributes();
                numberFormats[intAttribute(a, QStringLiteral("numFmtId"))]
                    = a.value(QStringLiteral("formatCode")).toString();
                x.skip();
            }
        } else if (section == u"fonts") {
            while (x.nextChild()) {
                Font font;
                // The font read is laid over a default Font. One entry is added per child, so
                // positions keep matching fontId.
                readRunFont(x).applyTo(font);
                fonts.push_back(font);
            }
        } else if (section == u"fills") {
            while (x.nextChild()) { // <fill><patternFill patternType><fgColor/></patternFill></fill>
                int fill = kAutomaticColor;
                while (x.nextChild()) {
                    // Just solid fills give a colour; other patterns and gradients end as
                    // automatic.
                    const bool solid = x.name() == u"patternFill"
                        && x.attributes().value(QStringLiteral("patternType")) == u"solid";
                    // This loop runs to the end tag of the fill's child, which uses that element
                    // up; a skip() after it would go too far.
                    while (x.nextChild()) {
                        if (solid && x.name() == u"fgColor")
                            fill = colorAttribute(x.attributes());
                        x.skip();
                    }
                }
                fills.push_back(fill);
            }
        } else if (section == u"borders") {
            while (x.nextChild()) {
                const auto a = x.attributes();
                const bool up = flagAttribute(a, QStringLiteral("diagonalUp"));
                const bool down = flagAttribute(a, QStringLiteral("diagonalDown"));
                std::array<Border, 6> sides;
                while (x.nextChild()) {
                    const auto n = x.name();
                    const int side = n == u"left" || n == u"start" ? 0
                        : n == u"right" || n == u"end"             ? 1
                        : n == u"top"                              ? 2
                        : n == u"bottom"                           ? 3
                        : n == u"diagonal"                         ? 4
                                                                   : -1;
                    if (side < 0) {
                        x.skip();
                        continue;
                    }
                    const Border b = readBorderSide(x);
                    // The file has one line style for both diagonals, and the flags on <border>
                    // say which of them are drawn. With both flags and a thin <diagonal>, slots 4
                    // and 5 are both thin; with neither flag the line is dropped.
                    if (side < 4) {
                        sides[size_t(side)] = b;
                    } else {
                        if (down)
                            sides[4] = b;
                        if (up)
                            sides[5] = b;
                    }
                }
                borders.push_back(sides);
            }
        } else if (section == u"cellXfs") {
            while (x.nextChild()) {
                const auto a = x.attributes();
                CellFormat f;
                // A missing fontId, fillId or borderId counts as 0, the first entry. An id outside
                // its list leaves the default of CellFormat; it does not make the file damaged.
                const int font = intAttribute(a, QStringLiteral("fontId"));
                if (font >= 0 && font < int(fonts.size()))
                    f.font = fonts[size_t(font)];
                const int fill = intAttribute(a, QStringLiteral("fillId"));
                if (fill >= 0 && fill < int(fills.size()))
                    f.fill = fills[size_t(fill)];
                const int border = intAttribute(a, QStringLiteral("borderId"));
                if (border >= 0 && border < int(borders.size()))
                    f.borders = borders[size_t(border)];
                // "General" and built-in id 0 are both kept as an empty QString, so the same
                // format has one spelling in the Workbook.
                if (auto nf = numberFormats.find(intAttribute(a, QStringLiteral("numFmtId")));
                    nf != numberFormats.end())
                    f.numberFormat = nf->second == QStringLiteral("General") ? QString() : nf->second;
                while (x.nextChild()) {
                    const auto c = x.attributes();
                    if (x.name() == u"alignment") {
                        static const QHash<QString, HAlign> h = { { QStringLiteral("left"), HAlign::Left },
                            { QStringLiteral("center"), HAlign::Center },
                            { QStringLiteral("right"), HAlign::Right },
                            { QStringLiteral("fill"), HAlign::Fill },
                            { QStringLiteral("justify"), HAlign::Justify },
                            { QStringLiteral("centerContinuous"), HAlign::CenterAcross },
                            { QStringLiteral("distributed"), HAlign::Distributed } };
                        static const QHash<QString, VAlign> v = { { QStringLiteral("top"), VAlign::Top },
                            { QStringLiteral("center"), VAlign::Center },
                            { QStringLiteral("justify"), VAlign::Justify },
                            { QStringLiteral("distributed"), VAlign::Distributed } };
                        // An unknown or missing value falls back to General across and Bottom
                        // down. Without an <alignment> element the defaults of CellFormat stay.
                        f.horizontal
                            = h.value(c.value(QStringLiteral("horizontal")).toString(), HAlign::General);
                        f.vertical = v.value(c.value(QStringLiteral("vertical")).toString(), VAlign::Bottom);
                        f.wrap = flagAttribute(c, QStringLiteral("wrapText"));
                    } else if (x.name() == u"protection") {
                        // Within <protection> a missing locked attribute means locked; the cell is
                        // unlocked by an explicit false value.
                        f.locked = !c.hasAttribute(QStringLiteral("locked"))
                            || isTrue(c.value(QStringLiteral("locked")));
                    }
                    x.skip();
                }
                xfs.push_back(f);
            }
        } else {
            x.skip();
        }
    }
    // Cells without an s attribute use format 0, so there has to be at least one entry.
    if (xfs.empty())
        xfs.emplace_back();
    return xfs;
}

// ---- A worksheet ----

// Merges the areas as the file lists them, keeping what the file holds in every cell: a value under a
// merged area stays readable (the importers read such cells), and an empty first cell stays empty.
bool mergeKeepingCoveredValues(Worksheet& sheet, const QList<CellRange>& ranges)
{
    struct Kept {
        int row, column;
        Cell cell;
    };
    std::vector<Kept> kept;
    // The cells are copied before the first merge, since the merging and clearing below change the
    // sheet. The break keeps a cell from being noted twice when it lies in several of the listed
    // areas.
    sheet.forEachCell([&](int row, int column, const Cell& cell) {
        for (const CellRange& range : ranges)
            if (range.contains(row, column)) {
                kept.push_back({ row, column, cell });
                break;
            }
    });
    for (const CellRange& range : ranges) {
        // An area the sheet refuses ends the work with the sheet half merged. The caller then
        // gives up the whole file, so that state is not seen.
        if (!sheet.merge(range))
            return false;
        // Clears what the merge may have put in the first cell. If the file held something there
        // it is among the kept cells and comes back below.
        sheet.clearContents(CellRange::cell(range.firstRow, range.firstColumn));
    }
    for (const Kept& k : kept) {
        // A formula goes back together with its stored result, so nothing has to be calculated
        // here.
        if (k.cell.formula.isEmpty())
            sheet.setValue(k.row, k.column, k.cell.value);
        else
            sheet.setFormula(k.row, k.column, k.cell.formula, k.cell.value);
        // Fonts of single characters follow the value, because they apply to characters already in
        // the cell. Kept runs count from 0 and setCharactersFont from 1, hence the + 1.
        for (const FontRun& run : k.cell.runs)
            sheet.setCharactersFont(CellRange::cell(k.row, k.column), run.start + 1, run.length,
                FontChange { run.font.name, run.font.size, run.font.bold, run.font.italic, run.font.underline,
                    run.font.color });
    }
    return true;
}

// Fills one Worksheet from its part; make a new one for each sheet, since the three counters below
// start at 0 and describe that sheet alone. The sheet, strings, formats and budget are held by
// reference and must outlive it.
class SheetReader {
public:
    SheetReader(
        Worksheet& sheet, const QList<RichText>& strings, const std::vector<CellFormat>& xfs, Budget& budget)
        : m_sheet(sheet)
        , m_strings(strings)
        , m_xfs(xfs)
        , m_budget(budget)
    {
    }

    // Handles the elements in the order the file has them. Merged areas rely on the cells being
    // there already, because the values they cover are kept from the sheet, and the cost estimates
    // use the counts reached so far.
    void read(const QByteArray& data, const QString& part)
    {
        Xml x(data, part);
        x.begin();
        bool fitToPage = false;
        // The switch for fitting is in sheetPr and the page counts are in pageSetup, so both are
        // gathered here and joined after the loop.
        int fitWide = 1, fitTall = 1;
        while (x.nextChild()) {
            const auto n = x.name();
            const auto a = x.attributes();
            if (n == u"sheetPr") {
                while (x.nextChild()) {
                    if (x.name() == u"pageSetUpPr")
                        fitToPage = flagAttribute(x.attributes(), QStringLiteral("fitToPage"));
                    x.skip();
                }
            } else if (n == u"sheetViews") {
                readViews(x);
            } else if (n == u"cols") {
                readColumns(x);
            } else if (n == u"sheetData") {
                readData(x);
            } else if (n == u"mergeCells") {
                // The areas are collected first so that their cost is known before any merging: 10
                // areas on a sheet with 1000 cells count 10 * (10 + 1000) = 10100 steps.
                QList<CellRange> ranges;
                while (x.nextChild()) {
                    const QString ref = x.attributes().value(QStringLiteral("ref")).toString();
                    // A reference that cannot be parsed becomes Damaged here, so that the message
                    // names the part.
                    try {
                        ranges.append(CellRange::parse(ref));
                    } catch (const RuntimeError&) {
                        x.fail();
                    }
                    x.skip();
                }
                // Each area is checked against the areas before it and against the cells read.
                m_budget.addFormatSteps(qint64(ranges.size()) * (ranges.size() + m_sheetCells));
                if (!mergeKeepingCoveredValues(m_sheet, ranges))
                    x.fail();
            } else if (n == u"printOptions") {
                PageSetup& p = m_sheet.pageSetup();
                p.centerHorizontally = flagAttribute(a, QStringLiteral("horizontalCentered"));
                p.centerVertically = flagAttribute(a, QStringLiteral("verticalCentered"));
                p.printGridlines = flagAttribute(a, QStringLiteral("gridLines"));
                x.skip();
            } else if (n == u"pageMargins") {
                // The file gives margins in inches and the sheet takes points, 72 to the inch: a
                // top margin of 0.75 becomes 54.
                PageSetup& p = m_sheet.pageSetup();
                p.leftMargin = doubleAttribute(a, QStringLiteral("left"), 0.7) * 72;
                p.rightMargin = doubleAttribute(a, QStringLiteral("right"), 0.7) * 72;
                p.topMargin = doubleAttribute(a, QStringLiteral("top"), 0.75) * 72;
                p.bottomMargin = doubleAttribute(a, QStringLiteral("bottom"), 0.75) * 72;
                p.headerMargin = doubleAttribute(a, QStringLiteral("header"), 0.3) * 72;
                p.footerMargin = doubleAttribute(a, QStringLiteral("footer"), 0.3) * 72;
                x.skip();
            } else if (n == u"pageSetup") {
                PageSetup& p = m_sheet.pageSetup();
                p.paperSize = intAttribute(a, QStringLiteral("paperSize"), 9);
                p.landscape = a.value(QStringLiteral("orientation")) == u"landscape";
                p.zoom = intAttribute(a, QStringLiteral("scale"), 100);
                fitWide = intAttribute(a, QStringLiteral("fitToWidth"), 1);
                fitTall = intAttribute(a, QStringLiteral("fitToHeight"), 1);
                x.skip();
            } else if (n == u"rowBreaks") {
                QList<int> rows;
                while (x.nextChild()) {
                    // The id is the row above the break, while addPageBreaks takes the row that
                    // starts the new page: id 20 becomes row 21. A missing id reads as -1 and is
                    // left out, as is a break after the last row, which has no row below it.
                    const int id = intAttribute(x.attributes(), QStringLiteral("id"), -1);
                    if (id >= 1 && id < kMaxSheetRows)
                        rows.append(id + 1);
                    x.skip();
                }
                m_sheet.addPageBreaks(rows);
            } else {
                x.skip();
            }
        }
        // Without the fitToPage switch the page counts from pageSetup are dropped. A count of 0
        // means as many pages as needed, and negative counts are raised to 0.
        if (fitToPage) {
            m_sheet.pageSetup().fitToPagesWide = std::max(0, fitWide);
            m_sheet.pageSetup().fitToPagesTall = std::max(0, fitTall);
            // Fitting to pages "as many as needed" both ways is no fitting at all; keep it visible.
            if (fitWide == 0 && fitTall == 0)
                m_sheet.pageSetup().fitToPagesWide = 1;
        }
    }

private:
    // Unlike the ids inside styles.xml, a format index that does not exist is damage. The
    // reference points into m_xfs and stays valid for the whole read.
    const CellFormat& xf(int index, Xml& x) const
    {
        if (index < 0 || index >= int(m_xfs.size()))
            x.fail();
        return m_xfs[size_t(index)];
    }

    void readViews(Xml& x)
    {
        while (x.nextChild()) { // sheetView
            if (x.name() != u"sheetView") {
                x.skip();
                continue;
            }
            while (x.nextChild()) {
                const auto a = x.attributes();
                // The prefix test takes "frozen" and "frozenSplit"; a pane that is merely split is
                // left out.
                if (x.name() == u"pane" && a.value(QStringLiteral("state")).startsWith(u"frozen")) {
                    // The splits count the frozen columns and rows, while freezePanes takes the
                    // first cell that still scrolls: xSplit 2 and ySplit 1 give row 2, column 3. A
                    // missing split counts as 0.
                    const int columns = intAttribute(a, QStringLiteral("xSplit"));
                    const int rows = intAttribute(a, QStringLiteral("ySplit"));
                    if (rows >= 0 && rows < kMaxSheetRows && columns >= 0 && columns < kMaxSheetColumns)
                        m_sheet.freezePanes(rows + 1, columns + 1);
                } else if (x.name() == u"selection") {
                    // A selection of several areas is cut to its first: "B2:C3 E5" gives "B2:C3".
                    const QString sqref
                        = a.value(QStringLiteral("sqref")).toString().section(QLatin1Char(' '), 0, 0);
                    try {
                        if (!sqref.isEmpty())
                            m_sheet.select(CellRange::parse(sqref));
                    } catch (const RuntimeError&) {
                        // a selection the sheet cannot hold is no reason to refuse the file
                    }
                }
                x.skip();
            }
        }
    }

    void readColumns(Xml& x)
    {
        // The style that reaches the last column is the whole sheet's format (the spreadsheet stores
        // a format given to every cell that way); columns showing only that style need no entry.
        struct Col {
            int min, max, style;
            double width;
            bool custom, hidden;
        };
        // The entries are gathered before any is applied, because the whole sheet's format is
        // known only after the last one and has to be laid down before the columns that differ
        // from it.
        std::vector<Col> cols;
        while (x.nextChild()) {
            const auto a = x.attributes();
            Col c { intAttribute(a, QStringLiteral("min")), intAttribute(a, QStringLiteral("max")),
                intAttribute(a, QStringLiteral("style")), doubleAttribute(a, QStringLiteral("width"), -1),
                flagAttribute(a, QStringLiteral("customWidth")), flagAttribute(a, QStringLiteral("hidden")) };
            if (c.min < 1 || c.max < c.min || c.max > kMaxSheetColumns)
                x.fail();
            cols.push_back(c);
            x.skip();
        }
        // With style 5 on columns 1 to 3 and style 2 from column 4 to kMaxSheetColumns, sheetStyle
        // is 2: the whole sheet gets 2 and then columns 1 to 3 get 5.
        int sheetStyle = 0;
        for (const Col& c : cols)
            if (c.max == kMaxSheetColumns && c.style > 0)
                sheetStyle = c.style;
        if (sheetStyle > 0) {
            m_budget.addFormatSteps(m_sheetCells + m_formattedRows + m_formattedColumns + 1);
            m_sheet.setFormat(CellRange::all(), xf(sheetStyle, x));
        }
        for (const Col& c : cols) {
            // Computed in qint64, so that the products with the row count below do not overflow an
            // int.
            const qint64 width = qint64(c.max) - c.min + 1;
            // A column's format visits the cells read so far and fills one in every formatted row.
            m_budget.addFormatSteps(
                width + (c.style != sheetStyle ? m_sheetCells + m_formattedRows * width : 0));
            // Style 0 beside a sheet style also counts as different, as it has to undo the sheet's
            // format. The new cells are one per formatted row and column: 2 such rows and a width
            // of 3 make 6.
            if (c.style != sheetStyle) {
                m_budget.addCells(m_formattedRows * width);
                m_sheetCells += m_formattedRows * width;
                m_formattedColumns += width;
                m_sheet.setFormat(CellRange::columns(c.min, c.max), xf(c.style, x));
            }
            // Hidden wins over a stored width. A width without customWidth is not taken over, and
            // a missing one reads as -1 and is left out as well.
            if (c.hidden)
                m_sheet.setColumnWidth(c.min, c.max, 0);
            else if (c.custom && c.width >= 0)
                m_sheet.setColumnWidth(c.min, c.max, widthFromFile(c.width));
        }
    }

    // The file holds widths with the cell padding added, in whole pixels of a 7-pixel digit.
    static double widthFromFile(double stored)
    {
        // A stored 9.140625 is 64 pixels, and (64 - 5) / 7 gives 8.43. Below 12 pixels the width
        // runs evenly down to 0, so 6 pixels are 0.5; at 12 both formulas give 1, so there is no
        // jump.
        const double pixels = std::round(stored * 7);
        const double w = pixels >= 12 ? (pixels - 5) / 7 : pixels / 12;
        return std::clamp(std::round(w * 100) / 100, 0.0, 255.0);
    }

    void readData(Xml& x)
    {
        // A row without an r attribute follows the one before it: after row 5 comes 6, and the
        // first such row is 1.
        int row = 0;
        while (x.nextChild()) {
            if (x.name() != u"row") {
                x.skip();
                continue;
            }
            const auto a = x.attributes();
            row = a.hasAttribute(QStringLiteral("r")) ? intAttribute(a, QStringLiteral("r")) : row + 1;
            if (row < 1 || row > kMaxSheetRows)
                x.fail();
            m_budget.addRow();
            // The row's s counts just with customFormat. Its format is set before the row's cells
            // are read, so that a cell's own format is laid over it and not the other way round.
            if (flagAttribute(a, QStringLiteral("customFormat"))) {
                // The row's format fills a cell in every column that has a format of its own.
                m_budget.addCells(m_formattedColumns);
                m_sheetCells += m_formattedColumns;
                m_budget.addFormatSteps(m_formattedColumns + 1);
                ++m_formattedRows;
                m_sheet.setFormat(CellRange::rows(row, row), xf(intAttribute(a, QStringLiteral("s")), x));
            }
            // A hidden row gets height 0 whatever its ht says. A height without customHeight is
            // passed over; a custom one is held between 0 and 409, with 15 when ht is missing or
            // unreadable.
            if (flagAttribute(a, QStringLiteral("hidden")))
                m_sheet.setRowHeight(row, row, 0);
            else if (flagAttribute(a, QStringLiteral("customHeight")))
                m_sheet.setRowHeight(
                    row, row, std::clamp(doubleAttribute(a, QStringLiteral("ht"), 15), 0.0, 409.0));
            int column = 0;
            while (x.nextChild()) {
                if (x.name() != u"c") {
                    x.skip();
                    continue;
                }
                readCell(x, row, column);
            }
        }
    }

    // column goes in as the column of the cell before and comes out as this cell's, which is how
    // cells without a reference find their place.
    void readCell(Xml& x, int row, int& column)
    {
        const auto a = x.attributes();
        // A reference must lie in the row that holds it, or the file is damaged. Without one the
        // cell takes the next column, so after C5 comes D5.
        if (a.hasAttribute(QStringLiteral("r"))) {
            int r = 0;
            if (!parseCell(a.value(QStringLiteral("r")), r, column) || r != row)
                x.fail();
        } else if (++column > kMaxSheetColumns) {
            x.fail();
        }
        m_budget.addCells(1);
        ++m_sheetCells;
        const QString type = a.value(QStringLiteral("t")).toString();
        const CellFormat& format = xf(intAttribute(a, QStringLiteral("s")), x);

        // The children are read before the value is made, since what <v> means depends on the type
        // and <f> or <is> may come with it.
        QString v, formula;
        std::optional<RichText> inlineText;
        while (x.nextChild()) {
            if (x.name() == u"v")
                v = x.text();
            else if (x.name() == u"f")
                formula = x.text();
            else if (x.name() == u"is")
                inlineText = readRichText(x);
            else
                x.skip();
        }

        const CellRange here = CellRange::cell(row, column);
        m_sheet.setFormat(here, format);
        CellValue value;
        // Points into m_strings or to inlineText, both of which live until the fonts are laid on
        // at the end. It stays null for cells without rich text.
        const RichText* rich = nullptr;
        // <v> is an index into the shared strings. A missing, unreadable or too large one is
        // damage, because there is no text to show in its place.
        if (type == u"s") {
            bool ok = false;
            const int i = v.toInt(&ok);
            if (!ok || i < 0 || i >= m_strings.size())
                x.fail();
            rich = &m_strings[i];
            value = CellValue::ofText(rich->text);
        } else if (type == u"inlineStr") {
            // An inlineStr cell without <is> keeps an empty value and just its format.
            if (inlineText) {
                rich = &*inlineText;
                value = CellValue::ofText(rich->text);
            }
        } else if (type == u"str" || type == u"d") {
            // The stored text is taken as it stands: the result of a text formula, or a date
            // written as text, which is not turned into a number.
            value = CellValue::ofText(v);
        } else if (type == u"b") {
            value = CellValue::ofBoolean(v.trimmed() == QStringLiteral("1"));
        } else if (type == u"e") {
            value = CellValue::ofError(v);
        } else if (!v.isEmpty()) {
            // Cells without a type, and those with a type not named above, are read as numbers. An
            // empty <v> is an empty cell, but text that is no finite number is damage.
            bool ok = false;
            const double n = v.trimmed().toDouble(&ok);
            if (!ok || !std::isfinite(n))
                x.fail();
            value = CellValue::ofNumber(n);
        }
        // A formula is stored with the result from the file. An <f> without text, as cells sharing
        // another cell's formula have, leaves just the value. Text is stored even when empty, so
        // such a cell differs from one without a value.
        if (!formula.isEmpty())
            m_sheet.setFormula(row, column, formula, value);
        else if (!value.isEmpty() || value.type == CellValue::Type::Text)
            m_sheet.setValue(row, column, value);
        // This comes last because the fonts apply to characters that must already be in the cell.
        // The cost counts characters and runs: 5 characters in 2 runs add 7.
        if (rich && !rich->runs.isEmpty()) {
            // The runs are laid over the cell's characters in one pass.
            m_budget.addCharacterFonts(rich->text.size() + rich->runs.size());
            QList<Worksheet::CharactersFontChange> changes;
            changes.reserve(rich->runs.size());
            for (const RichText::Run& run : rich->runs)
                changes.append({ run.start + 1, run.length, run.font });
            m_sheet.setCharactersFonts(here, changes);
        }
    }

    Worksheet& m_sheet;
    const QList<RichText>& m_strings;
    const std::vector<CellFormat>& m_xfs;
    Budget& m_budget;
    qint64 m_sheetCells = 0; // cells stored in the sheet, as far as the reading made them
    qint64 m_formattedRows = 0; // rows with a format of their own
    qint64 m_formattedColumns = 0; // columns with a format of their own
};

// ---- The package ----

struct SheetEntry {
    QString name;
    QString part;
};

// Builds the whole Workbook or throws. A null result means that the package is readable but lists
// no worksheet, for which readXlsx has its own message.
std::shared_ptr<Workbook> readPackage(const ZipArchive& zip, Budget& budget)
{
    const QString workbookPart = QStringLiteral("xl/workbook.xml");
    const QString relsPart = QStringLiteral("xl/_rels/workbook.xml.rels");
    if (!zip.contains(workbookPart))
        throw Damaged { workbookPart };

    // Relationships: id -> (type, part).
    QHash<QString, QPair<QString, QString>> rels;
    // Without this part rels stays empty, and the first sheet listed in workbook.xml then fails
    // for want of a relationship.
    if (zip.contains(relsPart)) {
        Xml x(zip.read(relsPart), relsPart);
        x.begin();
        while (x.nextChild()) {
            const auto a = x.attributes();
            rels.insert(a.value(QStringLiteral("Id")).toString(),
                { a.value(QStringLiteral("Type")).toString(),
                    packagePartPath(QStringLiteral("xl/"), a.value(QStringLiteral("Target")).toString()) });
            x.skip();
        }
    }
    // Types are compared by their ending, because the address in front of it differs between the
    // variants of the format. When no relationship fits, the usual path is used.
    auto partOfType = [&](const QString& suffix, const QString& fallback) {
        for (const auto& r : rels)
            if (r.first.endsWith(suffix))
                return r.second;
        return fallback;
    };

    std::vector<SheetEntry> sheets;
    int activeTab = 0;
    std::map<int, QString> printTitles; // position among all sheets -> "Sheet1!$1:$3"
    std::vector<int> worksheetAt; // position among all sheets -> worksheet number, 0 for a chart
    {
        Xml x(zip.read(workbookPart), workbookPart);
        x.begin();
        while (x.nextChild()) {
            const auto section = x.name();
            if (section == u"bookViews") {
                while (x.nextChild()) {
                    if (x.name() == u"workbookView")
                        activeTab = intAttribute(x.attributes(), QStringLiteral("activeTab"));
                    x.skip();
                }
            } else if (section == u"sheets") {
                while (x.nextChild()) {
                    QString id;
                    // The relationship id is known by its local name and by having a namespace at
                    // all, so neither the prefix nor the exact namespace matters.
                    for (const auto& attr : x.attributes())
                        if (attr.name() == u"id" && !attr.namespaceUri().isEmpty())
                            id = attr.value().toString();
                    // An unknown id gives an empty pair, and the missing part is damage. A known
                    // relationship of another type is noted as 0 below and not read.
                    const auto rel = rels.value(id);
                    // Chart sheets hold no cells; worksheets are counted as the spreadsheet counts them.
                    if (rel.first.endsWith(QStringLiteral("/worksheet")))
                        sheets.push_back(
                            { x.attributes().value(QStringLiteral("name")).toString(), rel.second });
                    else if (rel.second.isEmpty())
                        x.fail();
                    // The worksheet was added just above, so the size is its number counted from
                    // 1. A worksheet, a chart sheet and a second worksheet give 1, 0, 2.
                    worksheetAt.push_back(
                        rel.first.endsWith(QStringLiteral("/worksheet")) ? int(sheets.size()) : 0);
                    x.skip();
                }
            } else if (section == u"definedNames") {
                while (x.nextChild()) {
                    const auto a = x.attributes();
                    const bool titles = a.value(QStringLiteral("name")) == u"_xlnm.Print_Titles";
                    const int local = intAttribute(a, QStringLiteral("localSheetId"), -1);
                    // Read for each name, wanted or not, because this also uses up the element;
                    // there is no skip() in this loop.
                    const QString value = x.text();
                    if (titles && local >= 0)
                        printTitles[local] = value;
                }
            } else {
                x.skip();
            }
        }
    }
    if (sheets.empty())
        return nullptr;

    const QString stringsPart
        = partOfType(QStringLiteral("/sharedStrings"), QStringLiteral("xl/sharedStrings.xml"));
    const QString stylesPart = partOfType(QStringLiteral("/styles"), QStringLiteral("xl/styles.xml"));
    // A workbook without this part is accepted as long as no cell refers to a shared string; one
    // that does is then damaged.
    const QList<RichText> strings = zip.contains(stringsPart)
        ? readSharedStrings(zip.read(stringsPart), stringsPart, budget)
        : QList<RichText> {};
    // Without styles there is one default format, so index 0 is the one a cell can use.
    const std::vector<CellFormat> xfs = zip.contains(stylesPart)
        ? readStyles(zip.read(stylesPart), stylesPart)
        : std::vector<CellFormat>(1);

    auto book = std::make_shared<Workbook>();
    for (size_t i = 0; i < sheets.size(); ++i) {
        const int index = int(i) + 1;
        // Sheet 1 is there from the start and is renamed; the others are added in order, so a
        // sheet's number is its position in sheets plus 1.
        if (index > 1)
            book->addSheet(index, sheets[i].name);
        else
            book->renameSheet(index, sheets[i].name);
        if (!zip.contains(sheets[i].part))
            throw Damaged { sheets[i].part };
        // The unpacked part lives until the end of this statement, so the bytes of the worksheets
        // do not pile up in memory.
        SheetReader(book->sheet(index), strings, xfs, budget).read(zip.read(sheets[i].part), sheets[i].part);
    }
    // Turns a position among all sheets into a worksheet number; 0 stands for a chart sheet or a
    // position outside the list.
    auto worksheet = [&](int position) {
        return position >= 0 && position < int(worksheetAt.size()) ? worksheetAt[size_t(position)] : 0;
    };
    // Print titles name rows as "Sheet1!$1:$3".
    for (const auto& [position, text] : printTitles) {
        const int index = worksheet(position);
        // Taking what follows the last "!" copes with sheet names that contain one, and with
        // columns named before rows: "Sheet1!$A:$B,Sheet1!$1:$3" gives "$1:$3". Should the columns
        // come last, the range is not whole rows and no titles are set.
        const QString rows = text.section(QLatin1Char('!'), -1).section(QLatin1Char(','), 0, 0);
        try {
            const CellRange r = CellRange::parse(rows);
            if (index > 0 && r.isWholeRows()) {
                book->sheet(index).pageSetup().printTitleFirstRow = r.firstRow;
                book->sheet(index).pageSetup().printTitleLastRow = r.lastRow;
            }
        } catch (const RuntimeError&) {
            // titles the sheet cannot hold are left out
        }
    }
    // A chart sheet shown last leaves the first worksheet shown.
    book->setActiveSheet(std::max(1, worksheet(activeTab)));
    return book;
}

} // namespace

// One set of limits for the whole process, returned by reference so that it can be changed. Each
// read copies it at its start, so a change counts for later reads. Writing to it is not guarded
// against a read starting in another thread.
XlsxLimits& xlsxLimits()
{
    static XlsxLimits limits;
    return limits;
}

// Returns null for anything refused, with the reason in errorText when the caller passed one. On
// success this function does not touch errorText, so the result is what tells success from
// failure, not the text.
std::shared_ptr<Workbook> readXlsx(const QString& path, QString* errorText)
{
    auto fail = [&](const QString& text) -> std::shared_ptr<Workbook> {
        if (errorText)
            *errorText = text;
        return nullptr;
    };
    const QString fileName = QFileInfo(path).fileName();
    QFile f(path);
    if (!f.exists())
        return fail(QStringLiteral("文件“%1”不存在。").arg(path));
    if (!f.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("文件“%1”无法读取：%2").arg(path, f.errorString()));
    Budget budget;
    // The size is checked before readAll(), so a huge file is refused without being loaded.
    if (f.size() > budget.limits.fileBytes)
        return fail(QStringLiteral("文件“%1”太大，不像是本软件能读的Excel表格。").arg(fileName));
    const QByteArray bytes = f.readAll();
    f.close();

    // Old .xls files (and password-protected workbooks) are compound documents, not zip packages: the
    // .xls reader takes them. A zip package is read whatever its name says.
    const bool zipped = bytes.startsWith("PK\x03\x04");
    // The .xls reader starts again from the path and reports through the same errorText. The file
    // was closed above, so it is not held open meanwhile.
    if (isCompoundDocument(bytes))
        return readXls(path, errorText);
    if (!zipped)
        return fail(
            QStringLiteral("文件“%1”不是Excel表格（.xlsx或.xls），或者已经损坏，无法读取。").arg(fileName));
    // Declared after bytes and budget, so it is destroyed before them; it keeps a reference to
    // budget.
    ZipArchive zip(bytes, budget);
    if (!zip.isOpen())
        return fail(QStringLiteral("文件“%1”已经损坏，无法读取。").arg(fileName));
    // The failures thrown further down become messages here, and the half-filled Workbook goes
    // with its last shared_ptr. A RuntimeError arriving here was not caught closer to its cause,
    // so its message can name no part.
    try {
        std::shared_ptr<Workbook> book = guardAllocation([&] { return readPackage(zip, budget); });
        if (!book)
            return fail(QStringLiteral("文件“%1”中没有工作表。").arg(fileName));
        return book;
    } catch (const TooLarge& t) {
        return fail(
            QStringLiteral("文件“%1”中的表格太大（%2），本软件读不了。请删去其中不用的工作表、行和列，"
                           "或者把数据分到几个文件中，再选择文件。")
                .arg(fileName, t.what));
    } catch (const Damaged& d) {
        return fail(QStringLiteral("文件“%1”已经损坏，无法读取（%2）。").arg(fileName, d.where));
    } catch (const RuntimeError&) {
        return fail(QStringLiteral("文件“%1”已经损坏，无法读取。").arg(fileName));
    }
}

} // namespace platform
