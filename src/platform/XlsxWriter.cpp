/*
 * Turns an in-memory workbook into the bytes of an .xlsx file through libxlsxwriter and puts them
 * at the target path. saveXlsx builds the file in a temporary folder with build, reads it back and
 * hands the bytes to saveBytesAtomically, so a failed build leaves the target untouched. build
 * runs one SheetWriter per sheet, and the sheets share one FormatCache because library formats
 * belong to the workbook. After the library has closed the file, setDefaultFont patches its styles
 * part through libzip. Errors travel upwards as texts, where an empty text means success; each
 * level adds its own context, such as the cell or the sheet name.
 */
#include "platform/XlsxWriter.h"

#include "platform/Workbook.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <xlsxwriter.h>

#include <set>
#include <unordered_map>
#include <vector>
#include <zip.h>

namespace platform {

namespace {

// The library has one code for style and weight together, so the two are folded here. Where it has
// no code for a pair, the nearest stands in: a dashed line at Medium or Thick becomes the medium
// dashed one, at Hairline or Thin the plain dashed one. Double and slanted lines ignore the
// weight.
uint8_t borderStyle(const Border& b)
{
    const bool heavy = b.weight == BorderWeight::Medium || b.weight == BorderWeight::Thick;
    switch (b.style) {
    case LineStyle::None:
        return LXW_BORDER_NONE;
    case LineStyle::Continuous:
        switch (b.weight) {
        case BorderWeight::Hairline:
            return LXW_BORDER_HAIR;
        case BorderWeight::Thin:
            return LXW_BORDER_THIN;
        case BorderWeight::Medium:
            return LXW_BORDER_MEDIUM;
        case BorderWeight::Thick:
            return LXW_BORDER_THICK;
        }
        // Reached only for a weight outside the four named ones; such a line then ends as a thin
        // one at the bottom.
        break;
    case LineStyle::Dash:
        return heavy ? LXW_BORDER_MEDIUM_DASHED : LXW_BORDER_DASHED;
    case LineStyle::Dot:
        return b.weight == BorderWeight::Hairline ? LXW_BORDER_HAIR : LXW_BORDER_DOTTED;
    case LineStyle::DashDot:
        return heavy ? LXW_BORDER_MEDIUM_DASH_DOT : LXW_BORDER_DASH_DOT;
    case LineStyle::DashDotDot:
        return heavy ? LXW_BORDER_MEDIUM_DASH_DOT_DOT : LXW_BORDER_DASH_DOT_DOT;
    case LineStyle::Double:
        return LXW_BORDER_DOUBLE;
    case LineStyle::SlantDashDot:
        return LXW_BORDER_SLANT_DASH_DOT;
    }
    return LXW_BORDER_THIN;
}

// The library reads a colour of 0 as "not set", so black, which is 0 in the model, needs the
// library's own constant. Other colours pass through unchanged.
lxw_color_t color(int rgb)
{
    return rgb == 0 ? lxw_color_t(LXW_COLOR_BLACK) : lxw_color_t(rgb);
}

// Shared by cell formats and rich text fragments, so both show the same font alike. An automatic
// colour is not set, which leaves the choice to the program that opens the file.
void applyFont(lxw_format* f, const Font& font)
{
    format_set_font_name(f, font.name.toUtf8().constData());
    format_set_font_size(f, font.size);
    if (font.bold)
        format_set_bold(f);
    if (font.italic)
        format_set_italic(f);
    if (font.underline)
        format_set_underline(f, LXW_UNDERLINE_SINGLE);
    if (font.color != kAutomaticColor)
        format_set_font_color(f, color(font.color));
}

// A field may enter the hash only if it also counts in the equality of Font; otherwise two equal
// fonts could hash apart and be made twice.
size_t hashOf(const Font& f)
{
    return qHashMulti(0, f.name, f.size, f.bold, f.italic, f.underline, f.color);
}

// The hash of a format, from its fields themselves: the writer looks one up for every cell it writes.
struct CellFormatHash {
    size_t operator()(const CellFormat& cf) const
    {
        size_t h = qHashMulti(hashOf(cf.font), cf.numberFormat, int(cf.horizontal), int(cf.vertical), cf.wrap,
            cf.fill, cf.locked);
        // The hash so far is the seed of the next step, so the position of a border counts: a thin
        // left edge and a thin right edge give different inputs.
        for (const Border& b : cf.borders)
            h = qHashMulti(h, int(b.style), int(b.weight));
        return h;
    }
};

struct FontHash {
    size_t operator()(const Font& f) const { return hashOf(f); }
};

// libxlsxwriter fixes a cell's format when the cell is written: every distinct format of the model
// becomes one library format, made once. Neighbouring cells mostly share their format, so the format
// of the cell before is tried first.
class FormatCache {
public:
    explicit FormatCache(lxw_workbook* wb)
        : m_wb(wb)
    {
    }

    lxw_format* cellFormat(const CellFormat& cf)
    {
        // In a run of cells A, A, B, A the second is answered here without hashing; B and the last
        // A go through the map, which returns the format already made for A.
        if (m_last && *m_lastKey == cf)
            return m_last;
        auto it = m_cells.find(cf);
        if (it == m_cells.end())
            it = m_cells.emplace(cf, newCellFormat(cf)).first;
        // The key is remembered by its address in the map, not by the address of cf, which may be
        // gone by the next call.
        m_lastKey = &it->first;
        m_last = it->second;
        return m_last;
    }

    // The format of a fragment of a rich text: only its font counts.
    lxw_format* fontFormat(const Font& font)
    {
        // Kept apart from the cell formats: a fragment's format carries no borders, fill or
        // alignment, and a lookup here leaves the last cell format in place.
        auto it = m_fonts.find(font);
        if (it != m_fonts.end())
            return it->second;
        lxw_format* f = workbook_add_format(m_wb);
        applyFont(f, font);
        m_fonts.emplace(font, f);
        return f;
    }

private:
    // Makes a new library format on each call, so it is to be called through cellFormat, which
    // makes one per distinct format. Values equal to the library's defaults are mostly left unset.
    lxw_format* newCellFormat(const CellFormat& cf)
    {
        lxw_format* f = workbook_add_format(m_wb);
        applyFont(f, cf.font);
        if (!cf.numberFormat.isEmpty())
            format_set_num_format(f, cf.numberFormat.toUtf8().constData());
        // Indexed by the number of the HAlign value, so the order here must follow that enum. A
        // value added there without an entry here would read past the end.
        static const uint8_t horizontal[]
            = { LXW_ALIGN_NONE, LXW_ALIGN_LEFT, LXW_ALIGN_CENTER, LXW_ALIGN_RIGHT, LXW_ALIGN_FILL,
                  LXW_ALIGN_JUSTIFY, LXW_ALIGN_CENTER_ACROSS, LXW_ALIGN_DISTRIBUTED };
        if (cf.horizontal != HAlign::General)
            format_set_align(f, horizontal[int(cf.horizontal)]);
        // Also in enum order, beginning with the top. Bottom is where the file format puts text by
        // default and is therefore not set below.
        static const uint8_t vertical[] = { LXW_ALIGN_VERTICAL_TOP, LXW_ALIGN_VERTICAL_CENTER,
            LXW_ALIGN_VERTICAL_BOTTOM, LXW_ALIGN_VERTICAL_JUSTIFY, LXW_ALIGN_VERTICAL_DISTRIBUTED };
        if (cf.vertical != VAlign::Bottom)
            format_set_align(f, vertical[int(cf.vertical)]);
        if (cf.wrap)
            format_set_text_wrap(f);
        // A solid pattern shows the background colour only when no foreground colour is set, so
        // one colour is enough here.
        if (cf.fill != kAutomaticColor) {
            format_set_pattern(f, LXW_PATTERN_SOLID);
            format_set_bg_color(f, color(cf.fill));
        }
        format_set_left(f, borderStyle(cf.border(BorderIndex::Left)));
        format_set_right(f, borderStyle(cf.border(BorderIndex::Right)));
        format_set_top(f, borderStyle(cf.border(BorderIndex::Top)));
        format_set_bottom(f, borderStyle(cf.border(BorderIndex::Bottom)));
        const Border& down = cf.border(BorderIndex::DiagonalDown);
        const Border& up = cf.border(BorderIndex::DiagonalUp);
        const bool hasDown = down.style != LineStyle::None, hasUp = up.style != LineStyle::None;
        // The file format holds one line style for both diagonals and flags for which are drawn.
        // When both are present, the downward one gives the style for the two.
        if (hasDown || hasUp) {
            format_set_diag_type(f,
                hasDown && hasUp ? LXW_DIAGONAL_BORDER_UP_DOWN
                    : hasDown    ? LXW_DIAGONAL_BORDER_DOWN
                                 : LXW_DIAGONAL_BORDER_UP);
            format_set_diag_border(f, borderStyle(hasDown ? down : up));
        }
        // Cells are locked by default in the file format, so only the exception is written.
        if (!cf.locked)
            format_set_unlocked(f);
        return f;
    }

    // Not owned: workbook_close frees the workbook together with the formats made from it, so the
    // cache must not be used after that.
    lxw_workbook* m_wb;
    // Node-based: a key's address stays while others are added.
    std::unordered_map<CellFormat, lxw_format*, CellFormatHash> m_cells;
    std::unordered_map<Font, lxw_format*, FontHash> m_fonts;
    // Points at a key inside m_cells. It stays valid because entries are never removed from the
    // map while the cache lives.
    const CellFormat* m_lastKey = nullptr;
    lxw_format* m_last = nullptr;
};

// Line breaks inside a cell are LF in the file; a CR LF pair (or a lone CR) becomes one LF. Each
// character's font follows it.
QString fileText(const QString& text, std::vector<Font>* fonts = nullptr)
{
    // With fonts given, it must hold one entry for each character of text on entry; on return it
    // holds one for each character of the result, so the two still run in step.
    QString out;
    std::vector<Font> outFonts;
    for (int i = 0; i < text.size(); ++i) {
        // For "a", CR, LF, "b" the CR is skipped along with its font, and the LF follows as an
        // ordinary character. For "a", CR, "b" the CR itself turns into LF and keeps its font.
        if (text[i] == QLatin1Char('\r')) {
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                continue;
            out += QLatin1Char('\n');
        } else {
            out += text[i];
        }
        if (fonts)
            outFonts.push_back((*fonts)[size_t(i)]);
    }
    if (fonts)
        fonts->swap(outFonts);
    return out;
}

// Function names in upper case, as the file format wants them; quoted text stays as it is.
QString normalizedFormula(const QString& formula)
{
    // The bracket must follow the name directly, which keeps cell references and defined names out
    // of the match.
    static const QRegularExpression fn(QStringLiteral("([A-Za-z_][A-Za-z0-9_.]*)\\("));
    // Splitting at the quotes puts the text outside them at even positions. From =sum(A1)&"sum("
    // come =sum(A1)&, then sum(, then an empty part: only the first is changed, to =SUM(A1)&. A
    // doubled quote inside a text yields an empty even part, so the alternation holds.
    QStringList parts = formula.split(QLatin1Char('"'));
    for (int i = 0; i < parts.size(); i += 2) {
        QString& seg = parts[i];
        auto it = fn.globalMatch(seg);
        while (it.hasNext()) {
            const auto m = it.next();
            // The pattern admits ASCII letters only, so upper case has the same length and the
            // positions of later matches stay right while the part is edited.
            seg.replace(m.capturedStart(1), m.capturedLength(1), m.captured(1).toUpper());
        }
    }
    return parts.join(QLatin1Char('"'));
}

// Writes one sheet. The model counts rows and columns from 1 and the library from 0, hence the "-
// 1" at the calls; frozen panes are the exception, being counts.
class SheetWriter {
public:
    SheetWriter(lxw_worksheet* ws, const Worksheet& sheet, FormatCache& formats)
        : m_ws(ws)
        , m_sheet(sheet)
        , m_formats(formats)
        , m_merges(sheet.merges())
    {
        // Every cell asks for its merged area: the areas are found by row, not by a walk through all.
        for (int i = 0; i < m_merges.size(); ++i) {
            const CellRange& m = m_merges[i];
            // An area of 4096 rows is still entered under each of its rows; one of 4097 goes to
            // the short list instead, which saves an entry per row for areas spanning whole
            // columns.
            if (m.rowCount() > kRowsIndexed) {
                m_tallMerges.push_back(i);
                continue;
            }
            for (int r = m.firstRow; r <= m.lastRow; ++r)
                m_mergesByRow[r].push_back(i);
        }
    }

    // The first failure, as "cell: cause"; empty when everything was written.
    QString write()
    {
        // The order of the steps matters. The library's merge call also fills the area with blank
        // cells in the first cell's format, so the formats of the covered cells and the values,
        // the first cell's included, must come after it to replace them.
        writeColumnsAndRows();
        for (const CellRange& m : m_merges)
            check(worksheet_merge_range(m_ws, m.firstRow - 1, lxw_col_t(m.firstColumn - 1), m.lastRow - 1,
                      lxw_col_t(m.lastColumn - 1), "",
                      m_formats.cellFormat(m_sheet.format(m.firstRow, m.firstColumn))),
                m.toA1());
        // Every cell of a merged area keeps its own format (its borders draw the area's edges).
        for (const CellRange& m : m_merges)
            for (int r = m.firstRow; r <= m.lastRow; ++r)
                for (int c = m.firstColumn; c <= m.lastColumn; ++c)
                    if ((r != m.firstRow || c != m.firstColumn) && !m_sheet.cell(r, c))
                        check(worksheet_write_blank(
                                  m_ws, r - 1, lxw_col_t(c - 1), m_formats.cellFormat(m_sheet.format(r, c))),
                            CellRange::cell(r, c).toA1());
        // Cells of a merged area that exist in the model were passed over by the loop before and
        // get their format and value here.
        m_sheet.forEachCell([this](int row, int column, const Cell& cell) { writeCell(row, column, cell); });
        writePageSetup();
        return m_error;
    }

private:
    // Merged areas taller than this (whole columns) are few and are tried for every cell.
    static constexpr int kRowsIndexed = 4096;

    // The merged area holding the cell, or the cell itself.
    CellRange mergeArea(int row, int column) const
    {
        // The row's list holds just the areas that cross it, so contains mainly decides the
        // column.
        if (const auto it = m_mergesByRow.find(row); it != m_mergesByRow.end())
            for (int i : it->second)
                if (m_merges[i].contains(row, column))
                    return m_merges[i];
        for (int i : m_tallMerges)
            if (m_merges[i].contains(row, column))
                return m_merges[i];
        return CellRange::cell(row, column);
    }

    // Later failures are dropped but writing goes on, so the text names the first cell that
    // failed. An example is a text longer than the library allows.
    void check(lxw_error e, const QString& where)
    {
        if (e != LXW_NO_ERROR && m_error.isEmpty())
            m_error = where + QStringLiteral("：") + QString::fromUtf8(lxw_strerror(e));
    }

    // The format for a column: its own, else the sheet's. Null means the library's default format,
    // which avoids making one for a sheet that has no format set.
    lxw_format* layerFormat(const CellFormat* own) const
    {
        if (own)
            return m_formats.cellFormat(*own);
        return m_sheet.sheetFormat() == CellFormat {} ? nullptr : m_formats.cellFormat(m_sheet.sheetFormat());
    }

    void writeColumnsAndRows()
    {
        const QList<int> columns = m_sheet.columnsWithSettings();
        // A format set on the whole sheet lies on every column without settings of its own.
        if (!(m_sheet.sheetFormat() == CellFormat {})) {
            lxw_format* f = m_formats.cellFormat(m_sheet.sheetFormat());
            int from = 1;
            // The extra number past the last column closes the final gap. With settings on columns
            // 3 and 5 the gaps written are 1 to 2, then 4, then 6 to the last column. This needs
            // the columns in ascending order; neighbours leave no gap, since c then equals from.
            for (int c : columns + QList<int> { kMaxSheetColumns + 1 }) {
                if (c > from)
                    check(worksheet_set_column(
                              m_ws, lxw_col_t(from - 1), lxw_col_t(c - 2), LXW_DEF_COL_WIDTH, f),
                        columnLetters(from));
                from = c + 1;
            }
        }
        for (int c : columns) {
            const double width = m_sheet.columnWidth(c);
            lxw_row_col_options options {};
            // A width of 0 is how the model says that a column is hidden; the file has a flag of
            // its own for it.
            options.hidden = width == 0;
            check(worksheet_set_column_opt(m_ws, lxw_col_t(c - 1), lxw_col_t(c - 1),
                      m_sheet.hasCustomColumnWidth(c) ? width : LXW_DEF_COL_WIDTH,
                      layerFormat(m_sheet.columnFormat(c)), &options),
                columnLetters(c));
        }
        // A row with a wrapped or broken cell gets the height that shows all its lines: spreadsheet
        // programs do not grow a row by themselves when they open a file, and would show one line only.
        std::set<int> fitted;
        // Only areas one row high count: the lines of a cell merged over several rows share the
        // height of them all and must not stretch the first. A height set by the user is kept.
        m_sheet.forEachCell([this, &fitted](int row, int column, const Cell& cell) {
            if (!m_sheet.hasCustomRowHeight(row) && mergeArea(row, column).rowCount() == 1
                && (cell.format.wrap || cell.value.displayText().contains(QLatin1Char('\n'))))
                fitted.insert(row);
        });
        const QList<int> withSettings = m_sheet.rowsWithSettings();
        // A set, so that a row with settings that also needs fitting is written once, with both
        // its format and its height; a second call for the same row would replace the first.
        std::set<int> rows(withSettings.cbegin(), withSettings.cend());
        rows.insert(fitted.cbegin(), fitted.cend());
        for (int r : rows) {
            const bool custom = m_sheet.hasCustomRowHeight(r);
            const double height = custom || fitted.count(r) ? m_sheet.rowHeight(r) : LXW_DEF_ROW_HEIGHT;
            lxw_row_col_options options {};
            // A height of 0 hides the row only when it was set as such.
            options.hidden = custom && height == 0;
            const CellFormat* own = m_sheet.rowFormat(r);
            // Without a format of its own the row gets none, not the sheet's: that one already
            // lies on the columns, and a row format would cover the columns' own formats.
            check(worksheet_set_row_opt(
                      m_ws, lxw_row_t(r - 1), height, own ? m_formats.cellFormat(*own) : nullptr, &options),
                QString::number(r));
        }
    }

    // Chooses the library call by the cell's content. A formula comes before the value, because
    // the value is then its stored result.
    void writeCell(int row, int column, const Cell& cell)
    {
        const lxw_row_t r = lxw_row_t(row - 1);
        const lxw_col_t c = lxw_col_t(column - 1);
        const QString where = CellRange::cell(row, column).toA1();
        lxw_format* f = m_formats.cellFormat(cell.format);
        const CellRange area = mergeArea(row, column);
        // A cell hidden under a merged area keeps its value in the file (the merged area shows the first
        // cell's); only an empty one is written blank.
        const bool covered = area.firstRow != row || area.firstColumn != column;
        if (covered && cell.value.isEmpty() && cell.formula.isEmpty()) {
            check(worksheet_write_blank(m_ws, r, c, f), where);
            return;
        }
        const CellValue& v = cell.value;
        if (!cell.formula.isEmpty()) {
            const QByteArray formula = normalizedFormula(cell.formula).toUtf8();
            // The result goes into the file beside the formula, so a reader that does not
            // calculate still finds a value. Results other than text and errors are passed as
            // numbers, a Boolean included.
            if (v.type == CellValue::Type::Text || v.type == CellValue::Type::Error)
                check(worksheet_write_formula_str(
                          m_ws, r, c, formula.constData(), f, fileText(v.text).toUtf8().constData()),
                    where);
            else
                check(worksheet_write_formula_num(m_ws, r, c, formula.constData(), f, v.number), where);
            return;
        }
        switch (v.type) {
        case CellValue::Type::Empty:
            check(worksheet_write_blank(m_ws, r, c, f), where);
            break;
        case CellValue::Type::Number:
            check(worksheet_write_number(m_ws, r, c, v.number, f), where);
            break;
        case CellValue::Type::Boolean:
            check(worksheet_write_boolean(m_ws, r, c, v.number != 0, f), where);
            break;
        case CellValue::Type::Text:
        case CellValue::Type::Error:
            // A blank cell keeps its format, so borders and fill remain where the text is empty.
            // Runs are followed only for texts; an error value without a formula is written as
            // plain text.
            if (v.text.isEmpty())
                check(worksheet_write_blank(m_ws, r, c, f), where);
            else if (!cell.runs.isEmpty() && v.type == CellValue::Type::Text)
                writeRichText(r, c, cell, f, where);
            else
                check(worksheet_write_string(m_ws, r, c, fileText(v.text).toUtf8().constData(), f), where);
            break;
        }
    }

    // Text with runs in other fonts: one fragment per stretch of characters in one font.
    void writeRichText(lxw_row_t r, lxw_col_t c, const Cell& cell, lxw_format* f, const QString& where)
    {
        // Every character starts in the cell's font and the runs are laid over it. Where runs
        // overlap the later one wins, and a run that reaches past the end is cut off; its start
        // must not be negative.
        std::vector<Font> fonts(size_t(cell.value.text.size()), cell.format.font);
        for (const FontRun& run : cell.runs)
            for (int i = run.start; i < run.start + run.length && i < int(fonts.size()); ++i)
                fonts[size_t(i)] = run.font;
        // Runs count characters of the model's text, so line breaks are converted only after the
        // fonts are laid out.
        const QString text = fileText(cell.value.text, &fonts);
        std::vector<QByteArray> fragments;
        std::vector<lxw_format*> fragmentFormats;
        for (int i = 0; i < text.size();) {
            int j = i + 1;
            // The second half of a surrogate pair stays with the first even if its font differs:
            // split between two fragments, neither half could be turned into UTF-8. For "abc" with
            // fonts X, X, Y the fragments are "ab" and "c".
            while (j < text.size() && (fonts[size_t(j)] == fonts[size_t(i)] || text[j].isLowSurrogate()))
                ++j;
            fragments.push_back(text.mid(i, j - i).toUtf8());
            fragmentFormats.push_back(m_formats.fontFormat(fonts[size_t(i)]));
            i = j;
        }
        // The library refuses a rich text of fewer than two fragments.
        if (fragments.size() < 2) { // one font throughout: a plain text in that font
            CellFormat single = cell.format;
            single.font = fonts.empty() ? cell.format.font : fonts.front();
            check(worksheet_write_string(m_ws, r, c, text.toUtf8().constData(), m_formats.cellFormat(single)),
                where);
            return;
        }
        // Sized beforehand because list keeps pointers to the elements, and growth would move
        // them. The strings also point into fragments, which must live until the call returns.
        std::vector<lxw_rich_string_tuple> tuples(fragments.size());
        std::vector<lxw_rich_string_tuple*> list;
        for (size_t i = 0; i < fragments.size(); ++i) {
            tuples[i].format = fragmentFormats[i];
            tuples[i].string = fragments[i].data();
            list.push_back(&tuples[i]);
        }
        // The library finds the end of the list by this null pointer.
        list.push_back(nullptr);
        check(worksheet_write_rich_string(m_ws, r, c, list.data(), f), where);
    }

    void writePageSetup()
    {
        const PageSetup& p = m_sheet.pageSetup();
        // The library takes the paper code as one byte, so a larger number would be cut to a
        // different code; 0 leaves the paper unset.
        if (p.paperSize > 0 && p.paperSize < 256)
            worksheet_set_paper(m_ws, uint8_t(p.paperSize));
        if (p.landscape)
            worksheet_set_landscape(m_ws);
        // The library wants inches, the model holds points, 72 to the inch.
        worksheet_set_margins(
            m_ws, p.leftMargin / 72, p.rightMargin / 72, p.topMargin / 72, p.bottomMargin / 72);
        const PageSetup defaults;
        // The margins travel with a header or footer, so empty ones are set to carry them, and
        // only when the model differs from its own defaults.
        if (p.headerMargin != defaults.headerMargin || p.footerMargin != defaults.footerMargin) {
            // The library takes no margin of 0; the smallest it keeps stands for it.
            lxw_header_footer_options header {}, footer {};
            // A margin of 36 points becomes 0.5, and 0 becomes 0.001.
            header.margin = std::max(p.headerMargin / 72, 0.001);
            footer.margin = std::max(p.footerMargin / 72, 0.001);
            check(worksheet_set_header_opt(m_ws, "", &header), QStringLiteral("page header"));
            check(worksheet_set_footer_opt(m_ws, "", &footer), QStringLiteral("page footer"));
        }
        if (p.centerHorizontally)
            worksheet_center_horizontally(m_ws);
        if (p.centerVertically)
            worksheet_center_vertically(m_ws);
        if (p.printGridlines)
            worksheet_gridlines(m_ws, LXW_SHOW_ALL_GRIDLINES);
        // Fitting to pages takes precedence over a zoom. A 0 in one direction leaves the number of
        // pages there open: 1 wide and 0 tall means one page across and as many down as needed.
        if (p.fitToPagesWide > 0 || p.fitToPagesTall > 0)
            worksheet_fit_to_pages(
                m_ws, uint16_t(std::max(0, p.fitToPagesWide)), uint16_t(std::max(0, p.fitToPagesTall)));
        else if (p.zoom != 100 && p.zoom >= 10 && p.zoom <= 400)
            worksheet_set_print_scale(m_ws, uint16_t(p.zoom));
        if (p.printTitleFirstRow > 0 && p.printTitleLastRow >= p.printTitleFirstRow)
            check(worksheet_repeat_rows(
                      m_ws, lxw_row_t(p.printTitleFirstRow - 1), lxw_row_t(p.printTitleLastRow - 1)),
                QStringLiteral("print titles"));
        // The library wants the number of rows above the break: a model entry of 21 becomes 20, a
        // break between rows 20 and 21. A 0 ends the list, so no earlier entry may be 0.
        std::vector<lxw_row_t> breaks;
        for (int row : m_sheet.pageBreaks())
            breaks.push_back(lxw_row_t(row - 1));
        if (!breaks.empty()) {
            breaks.push_back(0);
            check(worksheet_set_h_pagebreaks(m_ws, breaks.data()), QStringLiteral("page breaks"));
        }
        // The count of frozen rows is also the zero-based index of the first row that scrolls: 2
        // frozen rows give index 2, which is row 3.
        if (m_sheet.frozenRows() > 0 || m_sheet.frozenColumns() > 0)
            worksheet_freeze_panes(m_ws, lxw_row_t(m_sheet.frozenRows()), lxw_col_t(m_sheet.frozenColumns()));
        // A1 is what the library selects anyway. Selections of whole rows or columns are not
        // carried into the file.
        const CellRange s = m_sheet.selection();
        if (!s.isWholeRows() && !s.isWholeColumns() && !(s == CellRange::cell(1, 1)))
            worksheet_set_selection(m_ws, lxw_row_t(s.firstRow - 1), lxw_col_t(s.firstColumn - 1),
                lxw_row_t(s.lastRow - 1), lxw_col_t(s.lastColumn - 1));
    }

    lxw_worksheet* m_ws;
    const Worksheet& m_sheet;
    FormatCache& m_formats;
    // A copy made at construction; the numbers in the two indexes below are positions in it.
    const QList<CellRange> m_merges;
    std::unordered_map<int, std::vector<int>> m_mergesByRow; // row: the merged areas across it
    std::vector<int> m_tallMerges;
    QString m_error;
};

// The font of the workbook's Normal style, the first font of styles.xml: the library always writes its
// Latin default there, so the written file gets 宋体 instead, and whatever the user types later into the
// sheet is in a Chinese font too. The cause of a failure, or an empty text.
QString setDefaultFont(const QString& path)
{
    // Needs a finished file, so it runs after workbook_close. A failure is reported by the name of
    // the part, not by its cause.
    int code = 0;
    zip_t* z = zip_open(QFile::encodeName(path).constData(), 0, &code);
    if (!z)
        return QStringLiteral("styles.xml");
    const char* part = "xl/styles.xml";
    QByteArray xml;
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat(z, part, 0, &st) == 0 && (st.valid & ZIP_STAT_SIZE)) {
        if (zip_file_t* f = zip_fopen(z, part, 0)) {
            xml.resize(qsizetype(st.size));
            // A short read empties the text, so the searches below find nothing and the function
            // ends as for a missing font.
            if (zip_fread(f, xml.data(), st.size) != zip_int64_t(st.size))
                xml.clear();
            zip_fclose(f);
        }
    }
    const qsizetype fonts = xml.indexOf("<fonts");
    const qsizetype begin = fonts < 0 ? -1 : xml.indexOf("<font>", fonts);
    const qsizetype end = begin < 0 ? -1 : xml.indexOf("</font>", begin);
    if (end < 0) {
        zip_discard(z);
        return QStringLiteral("styles.xml");
    }
    // The changes are made on the cut-out piece, so the workbook's other fonts keep their names. A
    // replacement whose text is not found changes nothing.
    QByteArray font = xml.mid(begin, end - begin);
    font.replace(
        QByteArrayLiteral("<name val=\"Calibri\"/>"), QStringLiteral("<name val=\"宋体\"/>").toUtf8());
    font.replace(QByteArrayLiteral("<family val=\"2\"/>"),
        QByteArrayLiteral("<family val=\"3\"/><charset val=\"134\"/>"));
    font.replace(QByteArrayLiteral("<scheme val=\"minor\"/>"), QByteArray()); // the theme's font would win
    xml.replace(begin, end - begin, font);
    // The 0 leaves the buffer with the caller: libzip reads it only when the archive is closed, so
    // xml must not change or go away before zip_close.
    zip_source_t* source = zip_source_buffer(z, xml.constData(), zip_uint64_t(xml.size()), 0);
    if (!source || zip_file_add(z, part, source, ZIP_FL_OVERWRITE) < 0) {
        // libzip takes over the source only when adding it succeeds; after a failure it must be
        // freed here.
        if (source)
            zip_source_free(source);
        zip_discard(z);
        return QStringLiteral("styles.xml");
    }
    // The archive is really written here, so errors of the disk appear at this point and not at
    // the calls before.
    return zip_close(z) == 0 ? QString() : QStringLiteral("styles.xml");
}

// Builds the file at path; the cause of a failure, or an empty text.
QString build(const Workbook& book, const QString& path, const QString& tempFolder)
{
    // A named variable, because the options hold just a pointer into its bytes.
    const QByteArray tmp = QFile::encodeName(tempFolder);
    // Zeroed options leave the library's constant-memory mode off. That mode wants cells in row
    // order, whereas SheetWriter comes back to earlier rows for merged areas and values.
    lxw_workbook_options options {};
    options.tmpdir = const_cast<char*>(tmp.constData());
    lxw_workbook* wb = workbook_new_opt(QFile::encodeName(path).constData(), &options);
    if (!wb)
        return QStringLiteral("内存不足");
    FormatCache formats(wb);
    QString error;
    for (int i = 1; i <= book.sheetCount(); ++i) {
        const Worksheet& sheet = book.sheet(i);
        lxw_worksheet* ws = workbook_add_worksheet(wb, sheet.name().toUtf8().constData());
        // The library gives null for a name it does not accept, such as one that is too long, has
        // a forbidden character or is already used in the book.
        if (!ws) {
            error = QStringLiteral("工作表名“%1”不能用").arg(sheet.name());
            break;
        }
        if (i == book.activeSheet())
            worksheet_activate(ws);
        error = SheetWriter(ws, sheet, formats).write();
        if (!error.isEmpty()) {
            error = sheet.name() + QStringLiteral("!") + error;
            break;
        }
    }
    // Runs after a failed sheet too, as the memory would otherwise stay taken. Whatever file it
    // writes then lies in the temporary folder, and the sheet's error is kept over the one from
    // closing.
    const lxw_error closed = workbook_close(wb); // frees the workbook in every case
    if (error.isEmpty() && closed != LXW_NO_ERROR)
        error = QString::fromUtf8(lxw_strerror(closed));
    if (error.isEmpty())
        error = setDefaultFont(path);
    return error;
}

} // namespace

// Reports failures in the result with a text for the user. The existence check comes first, so
// that a refused save costs no work.
SaveResult saveXlsx(const Workbook& book, const QString& path, bool replaceExisting)
{
    SaveResult result;
    if (!replaceExisting && QFileInfo::exists(path)) {
        result.errorText = QStringLiteral("文件“%1”已经存在，没有覆盖它。").arg(path);
        return result;
    }
    // Deletes the folder and the built file when the function returns, on every path. The QFile
    // below is declared later and so is closed before that.
    QTemporaryDir temp;
    if (!temp.isValid()) {
        result.errorText = QStringLiteral("临时文件夹无法创建：%1").arg(temp.errorString());
        return result;
    }
    const QString built = temp.filePath(QStringLiteral("book.xlsx"));
    if (const QString error = build(book, built, temp.path()); !error.isEmpty()) {
        result.errorText = QStringLiteral("Excel表格“%1”无法生成：%2").arg(path, error);
        return result;
    }
    QFile f(built);
    if (!f.open(QIODevice::ReadOnly)) {
        result.errorText = QStringLiteral("Excel表格“%1”无法生成：%2").arg(path, f.errorString());
        return result;
    }
    const QByteArray bytes = f.readAll();
    // readAll has no error result of its own; a size that differs from the file's is the sign of
    // an incomplete read, which must not reach the target.
    if (bytes.size() != f.size()) {
        result.errorText = QStringLiteral("Excel表格“%1”无法生成：临时文件读不出来。").arg(path);
        return result;
    }
    return saveBytesAtomically(path, bytes);
}

} // namespace platform
