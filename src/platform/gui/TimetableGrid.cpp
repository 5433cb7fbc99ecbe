/*
 * Draws a scrolling table of text cells whose heading rows and columns stay in place, and turns
 * mouse and keys into a current cell, a selection and signals. Cells lie row by row in m_cells,
 * beside vectors with one entry per row or column that must keep the same counts. Setters change
 * this data and mark pixel positions or merged spans as stale; ensureGeometry and ensureMerges
 * rebuild them when next needed, for painting, hit testing and scrolling. Measured widths, drawn
 * texts and parsed format strings sit in static tables shared by all grids without locks, so the
 * code belongs on the GUI thread.
 */
#include "platform/gui/TimetableGrid.h"

#include "platform/Errors.h"
#include "platform/gui/Colors.h"

#include <QFocusEvent>
#include <QHash>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStaticText>
#include <QtMath>
#include <algorithm>
#include <map>
#include <memory>
#include <numeric>

namespace platform {
namespace {

constexpr int kPad = 2; // text inset from the cell's left and right edge

// Cell texts drawn once into small images, by font, colour and text, shared by all grids: a window shows
// the same few course and class names in thousands of cells, and copying an image is many times faster
// than laying out and drawing the glyphs again for every cell at every paint.
const QImage& textImage(
    const QString& fontKey, const QFont& font, const QColor& color, const QString& text, qreal dpr)
{
    // The reference handed out points into this table and holds only until the next call, which
    // may insert or clear; paintRange draws the image before it asks for another.
    static QHash<QString, QImage> cache;
    // The key holds what changes the pixels: font, colour with alpha, screen scale and text. The
    // separator keeps neighbouring parts from running together.
    const QString key = fontKey + QChar(0x1F) + QString::number(color.rgba(), 16) + QChar(0x1F)
        + QString::number(dpr) + QChar(0x1F) + text;
    auto it = cache.constFind(key);
    if (it != cache.constEnd())
        return *it;
    if (cache.size() > 4096)
        cache.clear();
    QStaticText st(text);
    st.setTextFormat(Qt::PlainText);
    st.prepare(QTransform(), font);
    // The size is in logical pixels: a text of 48 by 16 at a scale of 1.5 needs an image of (48 +
    // 2) * 1.5 = 75 by 24 pixels.
    const QSizeF size = st.size();
    // One pixel of room on the left and right for glyphs that reach past their advance.
    QImage img(QSize(qCeil((size.width() + 2) * dpr), qCeil(size.height() * dpr)),
        QImage::Format_ARGB32_Premultiplied);
    // Set before painting, so that the painter takes logical coordinates and still uses the
    // image's full resolution.
    img.setDevicePixelRatio(dpr);
    img.fill(Qt::transparent);
    {
        // The painter must be finished before the image is copied into the table, hence its own
        // block.
        QPainter p(&img);
        p.setFont(font);
        p.setPen(color);
        p.drawStaticText(QPointF(1, 0), st);
    }
    return *cache.insert(key, img);
}

// Blanks around the text are ignored and the whole rest must parse: " 12 " gives 12, "12节" is no
// number. An empty text is none either and leaves v untouched.
bool readsAsNumber(const QString& s, double& v)
{
    const QString t = s.trimmed();
    if (t.isEmpty())
        return false;
    bool ok = false;
    v = t.toDouble(&ok);
    return ok;
}

} // namespace

TimetableGrid::TimetableGrid(QWidget* parent)
    : QAbstractScrollArea(parent)
    , m_backColor(kSysWindow)
    , m_foreColor(kSysWindowText)
    , m_backColorFixed(kSysButtonFace)
    , m_foreColorFixed(kSysButtonText)
    , m_backColorBkg(kSysButtonFace)
{
    setFocusPolicy(Qt::StrongFocus);
    // Without this attribute Qt sends no composed text, and inputMethodEvent would not receive
    // Chinese input.
    setAttribute(Qt::WA_InputMethodEnabled);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // paintEvent fills every pixel it is asked for, so Qt need not clear the viewport first.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    // A new grid has two rows and two columns, one of each fixed, until its window shapes it.
    reshape(2, 2);
    m_fixedRows = 1;
    m_fixedCols = 1;
    m_row = m_rowSel = 1;
    m_col = m_colSel = 1;
}

TimetableGrid::~TimetableGrid() = default;

// ---------------------------------------------------------------------------------------------------
// Shape

void TimetableGrid::reshape(int rows, int cols)
{
    rows = std::max(rows, 0);
    cols = std::max(cols, 0);
    if (rows == m_rows && cols == m_cols)
        return;
    // A new column count moves the rows to other offsets: going from 3 to 2 columns takes cell (1,
    // 1) from index 4 to index 3. The cells must be moved before m_rows and m_cols change, because
    // the old places are found by them. Cells outside the new size are dropped.
    std::vector<Cell> cells(size_t(rows) * size_t(cols));
    const int keepRows = std::min(rows, m_rows), keepCols = std::min(cols, m_cols);
    for (int r = 0; r < keepRows; ++r)
        for (int c = 0; c < keepCols; ++c)
            cells[size_t(r) * size_t(cols) + size_t(c)] = std::move(cell(r, c));
    m_cells = std::move(cells);
    m_rows = rows;
    m_cols = cols;
    // New columns and rows get size -1, which stands for the default, and no merging; alignment 0
    // stands for none given. Those that stay keep their settings.
    m_colWidth.resize(size_t(cols), -1);
    m_colAlign.resize(size_t(cols), 0);
    m_mergeCol.resize(size_t(cols), 0);
    m_rowHeight.resize(size_t(rows), -1);
    m_mergeRow.resize(size_t(rows), 0);
    // The fixed counts never exceed the size, and the current cell and the selection's end stay
    // inside it. Without rows or columns they rest at 0, which is then no valid cell.
    m_fixedRows = std::min(m_fixedRows, rows);
    m_fixedCols = std::min(m_fixedCols, cols);
    m_row = std::clamp(m_row, 0, std::max(rows - 1, 0));
    m_rowSel = std::clamp(m_rowSel, 0, std::max(rows - 1, 0));
    m_col = std::clamp(m_col, 0, std::max(cols - 1, 0));
    m_colSel = std::clamp(m_colSel, 0, std::max(cols - 1, 0));
    shapeChanged();
}

void TimetableGrid::setRows(int n)
{
    reshape(n, m_cols);
}
void TimetableGrid::setCols(int n)
{
    reshape(m_rows, n);
}

void TimetableGrid::setFixedRows(int n)
{
    m_fixedRows = std::clamp(n, 0, m_rows);
    shapeChanged();
}

void TimetableGrid::setFixedCols(int n)
{
    m_fixedCols = std::clamp(n, 0, m_cols);
    shapeChanged();
}

int TimetableGrid::textWidth(const QString& text) const
{
    // Laying out a text is slow next to a look-up, and the window measures the same few headings and course
    // names in every grid at every layout. Each font has its table, shared by the grids that use the font.
    if (!m_widths) {
        static std::map<QString, std::shared_ptr<QHash<QString, int>>> tablesByFont;
        auto& table = tablesByFont[font().key()];
        if (!table)
            table = std::make_shared<QHash<QString, int>>();
        // Kept so that the font's key is looked up only once; changeEvent drops the pointer when
        // the font changes.
        m_widths = table;
    }
    if (const auto it = m_widths->constFind(text); it != m_widths->constEnd())
        return *it;
    // Cleared in place, not replaced, because other grids with this font hold the same table.
    if (m_widths->size() > 8192)
        m_widths->clear();
    const int w = fontMetrics().horizontalAdvance(text);
    m_widths->insert(text, w);
    return w;
}

// The width that just holds the text after paintRange has taken off the grid line and the inset on
// both sides: 48 pixels of text need 48 + 2 * 2 + 1 = 53.
int TimetableGrid::headingWidth(const QString& text) const
{
    return textWidth(text) + 2 * kPad + 1;
}

namespace {

// A format string taken apart: the column headings with their alignments, and the headings of column 0.
struct FormatParts {
    bool hasColumns = false; // something before the ";"
    QStringList columnTexts;
    std::vector<int> columnAligns; // Qt::Alignment, 0: none given
    bool hasRows = false; // a ";" present
    bool rowsFromFirst = false; // the ";" opens the string: row 0 takes a heading too
    QStringList rowTexts;
};

// Takes one leading sign off a heading: "^周一" gives "周一", centred. Without a sign *align keeps its
// value, so the caller sets it to 0 beforehand; a null align discards the alignment.
QString stripAlignment(QString entry, int* align)
{
    if (!entry.isEmpty()) {
        const QChar a = entry.at(0);
        const int found = a == QLatin1Char('<') ? int(Qt::AlignLeft)
            : a == QLatin1Char('^')             ? int(Qt::AlignHCenter)
            : a == QLatin1Char('>')             ? int(Qt::AlignRight)
                                                : 0;
        if (found) {
            entry.remove(0, 1);
            if (align)
                *align = found;
        }
    }
    return entry;
}

// Windows set the same few format strings on many grids again and again: each is taken apart once.
const FormatParts& formatParts(const QString& format)
{
    static QHash<QString, FormatParts> cache;
    if (const auto it = cache.constFind(format); it != cache.constEnd())
        return *it;
    if (cache.size() > 256)
        cache.clear();
    FormatParts parts;
    // The first ";" decides: none (-1) means columns only, position 0 means rows only, a later one
    // means both. An empty string has no ";" and so counts as one empty column heading.
    const qsizetype semicolon = format.indexOf(QLatin1Char(';'));
    parts.hasColumns = semicolon != 0;
    parts.hasRows = semicolon >= 0;
    parts.rowsFromFirst = semicolon == 0;
    if (parts.hasColumns)
        for (const QString& head :
            (semicolon < 0 ? format : format.left(semicolon)).split(QLatin1Char('|'))) {
            int align = 0;
            parts.columnTexts << stripAlignment(head, &align);
            parts.columnAligns.push_back(align);
        }
    if (parts.hasRows)
        for (const QString& head : format.mid(semicolon + 1).split(QLatin1Char('|')))
            parts.rowTexts << stripAlignment(head, nullptr);
    return *cache.insert(format, parts);
}

} // namespace

// Columns come first, because the row headings then widen the width just given to column 0.
// "A|B;x|y|z" makes 3 rows and 2 columns, with A and B in row 0 and y and z below A; x belongs to
// row 0, where A already stands, and counts only for the width.
void TimetableGrid::setFormatString(const QString& format)
{
    const FormatParts& parts = formatParts(format);
    if (parts.hasColumns) {
        // The headings need a row 0, so an empty grid gets one; existing rows are kept.
        reshape(std::max(m_rows, 1), int(parts.columnTexts.size()));
        for (int c = 0; c < m_cols; ++c) {
            const QString& t = parts.columnTexts[c];
            cell(0, c).text = t;
            m_colAlign[size_t(c)] = parts.columnAligns[size_t(c)];
            m_colWidth[size_t(c)] = headingWidth(t);
        }
    }
    if (parts.hasRows && m_cols > 0) {
        reshape(int(parts.rowTexts.size()), m_cols);
        // A column still at the default (-1) starts from 0, so that the headings alone decide its
        // width.
        int width = m_colWidth[0] < 0 ? 0 : m_colWidth[0];
        for (int r = 0; r < m_rows; ++r) {
            const QString& t = parts.rowTexts[r];
            if (r > 0 || parts.rowsFromFirst)
                cell(r, 0).text = t;
            width = std::max(width, headingWidth(t));
        }
        m_colWidth[0] = width;
    }
    shapeChanged();
}

// Only columns present in both the list and the grid are set, and all changes together cost one
// new layout. Negative widths become 0, so -1 does not bring back the default width.
void TimetableGrid::setColumnWidths(const std::vector<int>& widths)
{
    bool changed = false;
    for (int c = 0; c < m_cols && c < int(widths.size()); ++c) {
        const int w = std::max(widths[size_t(c)], 0);
        changed = changed || m_colWidth[size_t(c)] != w;
        m_colWidth[size_t(c)] = w;
    }
    if (changed)
        shapeChanged();
}

void TimetableGrid::setRowHeights(const std::vector<int>& heights)
{
    bool changed = false;
    for (int r = 0; r < m_rows && r < int(heights.size()); ++r) {
        const int h = std::max(heights[size_t(r)], 0);
        changed = changed || m_rowHeight[size_t(r)] != h;
        m_rowHeight[size_t(r)] = h;
    }
    if (changed)
        shapeChanged();
}

// Cell colours go back to none along with the texts; size, widths, heights, alignments and merge
// settings stay.
void TimetableGrid::clear()
{
    for (Cell& c : m_cells)
        c = Cell {};
    contentChanged();
}

// Inserts before the given row; a negative row, or one equal to the row count, appends. Surplus
// texts are dropped, and columns without a text stay empty.
void TimetableGrid::addItem(const QString& tabSeparatedTexts, int row)
{
    if (row < 0)
        row = m_rows;
    if (row > m_rows)
        throw RuntimeError(kSubscriptRange, QStringLiteral("addItem"));
    std::vector<Cell> newRow(static_cast<size_t>(m_cols));
    const QStringList texts = tabSeparatedTexts.split(QLatin1Char('\t'));
    for (int c = 0; c < m_cols && c < texts.size(); ++c)
        newRow[size_t(c)].text = texts[c];
    // With 4 columns, row 2 goes in at index 8. Heights and merge flags must grow at the same
    // place, or the rows below would take on their neighbours' settings.
    m_cells.insert(m_cells.begin() + qsizetype(row) * m_cols, newRow.begin(), newRow.end());
    m_rowHeight.insert(m_rowHeight.begin() + row, -1);
    m_mergeRow.insert(m_mergeRow.begin() + row, 0);
    ++m_rows;
    shapeChanged();
}

// With 1 fixed row, a grid of 3 rows may lose one (2 is not less than 2), but a grid of 2 rows may
// not (1 is less than 2).
void TimetableGrid::removeItem(int row)
{
    // A fixed row, and the last row below the fixed ones, cannot be removed: a grid keeps one data row.
    if (row < m_fixedRows || row >= m_rows || m_rows - 1 < m_fixedRows + 1)
        throw RuntimeError(kSubscriptRange, QStringLiteral("removeItem"));
    m_cells.erase(m_cells.begin() + qsizetype(row) * m_cols, m_cells.begin() + qsizetype(row + 1) * m_cols);
    m_rowHeight.erase(m_rowHeight.begin() + row);
    m_mergeRow.erase(m_mergeRow.begin() + row);
    --m_rows;
    // m_rows is already lowered here, so a current cell in the old last row moves up by one.
    m_row = std::min(m_row, m_rows - 1);
    m_rowSel = std::min(m_rowSel, m_rows - 1);
    shapeChanged();
}

// For changes in counts, sizes or fixed parts. Both flags are raised before updateScrollBars,
// which reads the positions at once and would otherwise set its ranges from old ones.
// updateGeometry makes an enclosing layout ask for sizeHint again.
void TimetableGrid::shapeChanged()
{
    m_geometryDirty = true;
    m_mergesDirty = true;
    updateScrollBars();
    updateGeometry();
    viewport()->update();
}

// For changes in texts or merge settings: joined areas depend on equal texts, but no position
// moves, so the geometry is kept.
void TimetableGrid::contentChanged()
{
    m_mergesDirty = true;
    viewport()->update();
}

// ---------------------------------------------------------------------------------------------------
// Cells

void TimetableGrid::checkRow(int row) const
{
    if (row < 0 || row >= m_rows)
        throw RuntimeError(kSubscriptRange, QStringLiteral("grid row %1").arg(row));
}

void TimetableGrid::checkCol(int col) const
{
    if (col < 0 || col >= m_cols)
        throw RuntimeError(kSubscriptRange, QStringLiteral("grid column %1").arg(col));
}

void TimetableGrid::checkCell(int row, int col) const
{
    checkRow(row);
    checkCol(col);
}

QString TimetableGrid::textMatrix(int row, int col) const
{
    checkCell(row, col);
    return cell(row, col).text;
}

void TimetableGrid::setTextMatrix(int row, int col, const QString& text)
{
    checkCell(row, col);
    Cell& c = cell(row, col);
    // Writing the same text again stays cheap this way; contentChanged would have the merged areas
    // of the whole grid worked out anew.
    if (c.text == text)
        return;
    c.text = text;
    contentChanged();
}

int TimetableGrid::cellBackColor(int row, int col) const
{
    checkCell(row, col);
    return cell(row, col).back;
}

void TimetableGrid::setCellBackColor(int row, int col, int color)
{
    checkCell(row, col);
    int& back = cell(row, col).back;
    if (back == color)
        return;
    back = color;
    viewport()->update();
}

int TimetableGrid::cellForeColor(int row, int col) const
{
    checkCell(row, col);
    return cell(row, col).fore;
}

void TimetableGrid::setCellForeColor(int row, int col, int color)
{
    checkCell(row, col);
    int& fore = cell(row, col).fore;
    if (fore == color)
        return;
    fore = color;
    viewport()->update();
}

// ---------------------------------------------------------------------------------------------------
// Current cell and selection

void TimetableGrid::setRow(int row)
{
    checkRow(row);
    // Setting the row from the program also ends the selection's extent over rows, and it emits
    // neither leaveCell nor enterCell.
    m_row = m_rowSel = row;
    viewport()->update();
}

void TimetableGrid::setCol(int col)
{
    checkCol(col);
    m_col = m_colSel = col;
    viewport()->update();
}

void TimetableGrid::setColSel(int col)
{
    checkCol(col);
    // Call this after setCol, which puts the selection's end back on the current column.
    m_colSel = col;
    viewport()->update();
}

// The selection is the rectangle between the current cell and (m_rowSel, m_colSel), in whichever
// direction. From (5, 2) to (3, 4) it covers rows 3 to 5 and columns 2 to 4, except (5, 2) itself,
// which keeps its own colours.
bool TimetableGrid::isSelected(int row, int col) const
{
    if (m_row == m_rowSel && m_col == m_colSel)
        return false; // a single cell shows as the current cell, not as a selection
    return row >= std::min(m_row, m_rowSel) && row <= std::max(m_row, m_rowSel)
        && col >= std::min(m_col, m_colSel) && col <= std::max(m_col, m_colSel)
        && !(row == m_row && col == m_col);
}

// Scrolls as little as needed. With 50 pixels of fixed columns, a viewport of 180 and a column
// from 200 to 260, any scroll value from 80 to 150 shows the column whole: 0 becomes 80, and 200
// becomes 150. For a column wider than the room, std::min picks the value that shows its start.
// Fixed cells need no scrolling.
void TimetableGrid::showCell(int row, int col)
{
    checkCell(row, col);
    ensureGeometry();
    if (col >= m_fixedCols) {
        QScrollBar* h = horizontalScrollBar();
        const int left = m_colX[size_t(col)] - fixedWidth();
        const int right = m_colX[size_t(col) + 1] - viewport()->width();
        if (h->value() > left)
            h->setValue(left);
        else if (h->value() < right)
            h->setValue(std::min(right, left));
    }
    if (row >= m_fixedRows) {
        QScrollBar* v = verticalScrollBar();
        const int top = m_rowY[size_t(row)] - fixedHeight();
        const int bottom = m_rowY[size_t(row) + 1] - viewport()->height();
        if (v->value() > top)
            v->setValue(top);
        else if (v->value() < bottom)
            v->setValue(std::min(bottom, top));
    }
}

// ---------------------------------------------------------------------------------------------------
// Look and geometry

void TimetableGrid::setBackColor(int color)
{
    m_backColor = color;
    viewport()->update();
}
void TimetableGrid::setForeColor(int color)
{
    m_foreColor = color;
    viewport()->update();
}
int TimetableGrid::defaultRowHeight() const
{
    return std::max(fontMetrics().height() + 4, m_rowHeightMin);
}

int TimetableGrid::defaultColumnWidth() const
{
    // Room for three full-width characters.
    return headingWidth(QStringLiteral("　　　"));
}

int TimetableGrid::columnWidth(int col) const
{
    checkCol(col);
    const int w = m_colWidth[size_t(col)];
    return w < 0 ? defaultColumnWidth() : w;
}

void TimetableGrid::setColumnWidth(int col, int width)
{
    checkCol(col);
    width = std::max(width, 0);
    if (m_colWidth[size_t(col)] == width)
        return;
    m_colWidth[size_t(col)] = width;
    shapeChanged();
}

int TimetableGrid::rowHeight(int row) const
{
    checkRow(row);
    const int h = m_rowHeight[size_t(row)];
    // The minimum is applied on reading and the stored height stays, so lowering the minimum later
    // brings the height back. A height of 0 hides a row only while the minimum is 0.
    return h < 0 ? defaultRowHeight() : std::max(h, m_rowHeightMin);
}

void TimetableGrid::setRowHeight(int row, int height)
{
    checkRow(row);
    height = std::max(height, 0);
    if (m_rowHeight[size_t(row)] == height)
        return;
    m_rowHeight[size_t(row)] = height;
    shapeChanged();
}

void TimetableGrid::setRowHeightMin(int height)
{
    m_rowHeightMin = std::max(height, 0);
    shapeChanged();
}

Qt::Alignment TimetableGrid::columnAlignment(int col) const
{
    checkCol(col);
    return Qt::Alignment(m_colAlign[size_t(col)] ? m_colAlign[size_t(col)] : int(Qt::AlignLeft));
}

void TimetableGrid::setColumnAlignment(int col, Qt::Alignment a)
{
    checkCol(col);
    // Only the horizontal bits are kept, since drawing adds its own vertical centring; 0 is read
    // as left.
    m_colAlign[size_t(col)] = int(a & Qt::AlignHorizontal_Mask);
    viewport()->update();
}

void TimetableGrid::setWordWrap(bool on)
{
    m_wordWrap = on;
    viewport()->update();
}

// Adds the sizes up into edges: m_colX[c] is the left edge of column c, and one extra entry holds
// the total. Widths of 40, 53 and 0 give 0, 40, 93, 93. The rules for default and minimum sizes
// must match columnWidth and rowHeight, or callers would read other sizes than are drawn.
void TimetableGrid::ensureGeometry() const
{
    if (!m_geometryDirty)
        return;
    m_colX.assign(size_t(m_cols) + 1, 0);
    m_rowY.assign(size_t(m_rows) + 1, 0);
    const int defW = defaultColumnWidth();
    const int defH = defaultRowHeight();
    for (int c = 0; c < m_cols; ++c)
        m_colX[size_t(c) + 1]
            = m_colX[size_t(c)] + (m_colWidth[size_t(c)] < 0 ? defW : m_colWidth[size_t(c)]);
    for (int r = 0; r < m_rows; ++r)
        m_rowY[size_t(r) + 1] = m_rowY[size_t(r)]
            + (m_rowHeight[size_t(r)] < 0 ? defH : std::max(m_rowHeight[size_t(r)], m_rowHeightMin));
    m_geometryDirty = false;
}

int TimetableGrid::fixedWidth() const
{
    ensureGeometry();
    return m_colX[size_t(m_fixedCols)];
}

int TimetableGrid::fixedHeight() const
{
    ensureGeometry();
    return m_rowY[size_t(m_fixedRows)];
}

QSize TimetableGrid::contentSize() const
{
    ensureGeometry();
    const int f = 2 * frameWidth();
    return QSize(m_colX.back() + f, m_rowY.back() + f);
}

QSize TimetableGrid::sizeHint() const
{
    return contentSize();
}

// Viewport coordinates: fixed columns ignore the scroll bar, the others shift by its value. The
// caller must have called ensureGeometry.
int TimetableGrid::screenX(int col) const
{
    return m_colX[size_t(col)] - (col >= m_fixedCols ? horizontalScrollBar()->value() : 0);
}

int TimetableGrid::screenY(int row) const
{
    return m_rowY[size_t(row)] - (row >= m_fixedRows ? verticalScrollBar()->value() : 0);
}

// Searches for the last left edge that is not beyond the point. This passes over hidden columns:
// with edges 0, 10, 10, 30, the point 10 gives column 2, not the zero-width column 1. A point
// right of the last column gives -1.
int TimetableGrid::colAt(int x) const
{
    if (x < 0)
        return -1;
    const int fw = fixedWidth();
    const int content = x < fw ? x : x + horizontalScrollBar()->value();
    const auto it = std::upper_bound(m_colX.begin(), m_colX.end(), content);
    const int c = int(it - m_colX.begin()) - 1;
    if (c < 0 || c >= m_cols || (x >= fw && c < m_fixedCols))
        return -1;
    return c;
}

int TimetableGrid::rowAt(int y) const
{
    if (y < 0)
        return -1;
    const int fh = fixedHeight();
    const int content = y < fh ? y : y + verticalScrollBar()->value();
    const auto it = std::upper_bound(m_rowY.begin(), m_rowY.end(), content);
    const int r = int(it - m_rowY.begin()) - 1;
    if (r < 0 || r >= m_rows || (y >= fh && r < m_fixedRows))
        return -1;
    return r;
}

bool TimetableGrid::cellAt(const QPoint& pos, int& row, int& col) const
{
    row = rowAt(pos.y());
    col = colAt(pos.x());
    return row >= 0 && col >= 0;
}

// Turns a rectangle of cells (x is the column, y the row) into pixels. Each end is scrolled by
// itself, so both must lie on the same side of the fixed border, as merged areas and the regions
// of paintEvent do. The - 1 is there because QRect counts its bottom-right pixel as inside.
QRect TimetableGrid::screenRect(const QRect& cells) const
{
    const int right = cells.right(), bottom = cells.bottom();
    return QRect(QPoint(screenX(cells.left()), screenY(cells.top())),
        QPoint(screenX(right) + m_colX[size_t(right) + 1] - m_colX[size_t(right)] - 1,
            screenY(bottom) + m_rowY[size_t(bottom) + 1] - m_rowY[size_t(bottom)] - 1));
}

// Gives the whole merged area the cell belongs to, in the grid's own coordinates; screenRect
// counts from the viewport, which lies inside the frame.
QRect TimetableGrid::cellRect(int row, int col) const
{
    checkCell(row, col);
    ensureGeometry();
    return screenRect(mergedRect(row, col)).translated(viewport()->pos());
}

// The range is what does not fit: 900 pixels of columns in a viewport of 600 scroll from 0 to 300.
// A page leaves out the fixed part, which covers some of the viewport, so that paging skips no
// cells.
void TimetableGrid::updateScrollBars()
{
    ensureGeometry();
    const int totalW = m_colX.back(), totalH = m_rowY.back();
    horizontalScrollBar()->setRange(0, std::max(0, totalW - viewport()->width()));
    horizontalScrollBar()->setPageStep(std::max(1, viewport()->width() - fixedWidth()));
    verticalScrollBar()->setRange(0, std::max(0, totalH - viewport()->height()));
    verticalScrollBar()->setPageStep(std::max(1, viewport()->height() - fixedHeight()));
    horizontalScrollBar()->setSingleStep(std::max(1, defaultColumnWidth() / 2));
    verticalScrollBar()->setSingleStep(std::max(1, defaultRowHeight()));
}

void TimetableGrid::resizeEvent(QResizeEvent* e)
{
    QAbstractScrollArea::resizeEvent(e);
    updateScrollBars();
}

void TimetableGrid::scrollContentsBy(int, int)
{
    // Repaints everything instead of shifting pixels, since the fixed rows and columns must stay
    // where they are.
    viewport()->update();
}

void TimetableGrid::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::FontChange) {
        // The width table belongs to the old font, and default sizes follow the font's metrics.
        // Widths measured earlier by setFormatString are stored numbers and stay.
        m_widths.reset();
        m_geometryDirty = true;
        updateScrollBars();
        updateGeometry();
    }
    QAbstractScrollArea::changeEvent(e);
}

// ---------------------------------------------------------------------------------------------------
// Merging

void TimetableGrid::setMergeCells(Merge mode)
{
    m_merge = mode;
    contentChanged();
}

void TimetableGrid::setMergeRow(int row, bool on)
{
    checkRow(row);
    m_mergeRow[size_t(row)] = on;
    contentChanged();
}

bool TimetableGrid::mergeRow(int row) const
{
    checkRow(row);
    return m_mergeRow[size_t(row)];
}

void TimetableGrid::setMergeCol(int col, bool on)
{
    checkCol(col);
    m_mergeCol[size_t(col)] = on;
    contentChanged();
}

bool TimetableGrid::mergeCol(int col) const
{
    checkCol(col);
    return m_mergeCol[size_t(col)];
}

// Finds for each cell the run of equal, non-empty neighbours it is joined to: m_hSpan holds the
// first and last column, m_vSpan the first and last row. A cell on its own has first equal to
// last.
void TimetableGrid::ensureMerges() const
{
    if (!m_mergesDirty)
        return;
    const size_t n = m_cells.size();
    m_hSpan.resize(n);
    m_vSpan.resize(n);
    for (int r = 0; r < m_rows; ++r)
        for (int c = 0; c < m_cols; ++c) {
            const size_t i = size_t(r) * size_t(m_cols) + size_t(c);
            m_hSpan[i] = Span { c, c };
            m_vSpan[i] = Span { r, r };
        }
    // Cleared before the early return, because the single spans written above are the full answer
    // when merging is off.
    m_mergesDirty = false;
    if (m_merge == Merge::Never)
        return;
    const bool restrictRows = m_merge == Merge::RestrictRows || m_merge == Merge::RestrictAll;
    const bool restrictCols = m_merge == Merge::RestrictColumns || m_merge == Merge::RestrictAll;
    auto at = [this](int r, int c) { return size_t(r) * size_t(m_cols) + size_t(c); };

    // Rows first, top to bottom, so that a restricted row can look at the row above it.
    for (int r = 0; r < m_rows; ++r) {
        if (!m_mergeRow[size_t(r)])
            continue;
        for (int c = 0; c + 1 < m_cols; ++c) {
            const Cell& a = cell(r, c);
            const Cell& b = cell(r, c + 1);
            // A run stops at the edge of the fixed columns: the two sides scroll differently and
            // could not be drawn as one rectangle.
            bool join = !a.text.isEmpty() && a.text == b.text && (c + 1 < m_fixedCols) == (c < m_fixedCols);
            // If the run above covers columns 2 to 4, columns 3 and 4 may join here, but 4 and 5
            // may not. A row above with merging off has only single cells and so allows no join.
            if (join && restrictRows && r > 0)
                join = m_hSpan[at(r - 1, c)].last >= c + 1;
            if (join) {
                // The new end is written into the whole run: for three equal cells, the first step
                // gives two of them 0 to 1, the second gives all three 0 to 2.
                const int first = m_hSpan[at(r, c)].first;
                for (int k = first; k <= c + 1; ++k)
                    m_hSpan[at(r, k)] = Span { first, c + 1 };
            }
        }
    }
    // Then columns, left to right; a cell already joined to its row neighbours stays out.
    for (int c = 0; c < m_cols; ++c) {
        if (!m_mergeCol[size_t(c)])
            continue;
        for (int r = 0; r + 1 < m_rows; ++r) {
            const Cell& a = cell(r, c);
            const Cell& b = cell(r + 1, c);
            // The two tests on m_hSpan keep every merged area to one row or one column, which
            // mergedRect relies on when it returns just one of the spans.
            bool join = !a.text.isEmpty() && a.text == b.text && (r + 1 < m_fixedRows) == (r < m_fixedRows)
                && m_hSpan[at(r, c)].first == m_hSpan[at(r, c)].last
                && m_hSpan[at(r + 1, c)].first == m_hSpan[at(r + 1, c)].last;
            // The column to the left must already hold both rows in one run, hence the order from
            // left to right.
            if (join && restrictCols && c > 0)
                join = m_vSpan[at(r, c - 1)].last >= r + 1;
            if (join) {
                const int first = m_vSpan[at(r, c)].first;
                for (int k = first; k <= r + 1; ++k)
                    m_vSpan[at(k, c)] = Span { first, r + 1 };
            }
        }
    }
}

QRect TimetableGrid::mergedRect(int row, int col) const
{
    ensureMerges();
    const size_t i = size_t(row) * size_t(m_cols) + size_t(col);
    const Span h = m_hSpan[i];
    if (h.last > h.first)
        return QRect(h.first, row, h.last - h.first + 1, 1);
    const Span v = m_vSpan[i];
    return QRect(col, v.first, 1, v.last - v.first + 1);
}

QRect TimetableGrid::mergedRange(int row, int col) const
{
    checkCell(row, col);
    return mergedRect(row, col);
}

// ---------------------------------------------------------------------------------------------------
// Sorting and redraw

void TimetableGrid::sortRows(int col, bool ascending)
{
    checkCol(col);
    // Row numbers are sorted first, so that each comparison finds its rows at their old places;
    // the cells move only when the order stands. Fixed rows take no part.
    std::vector<int> order(size_t(m_rows - m_fixedRows));
    std::iota(order.begin(), order.end(), m_fixedRows);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const QString& ta = cell(a, col).text;
        const QString& tb = cell(b, col).text;
        double na = 0, nb = 0;
        int cmp;
        // Two numbers compare by value, so "9" comes before "10"; if either text is no number,
        // both compare as text.
        if (readsAsNumber(ta, na) && readsAsNumber(tb, nb))
            cmp = na < nb ? -1 : (na > nb ? 1 : 0);
        else
            cmp = QString::compare(ta, tb);
        // Equal rows answer false in both directions, so the stable sort keeps their order:
        // sorting by one column and then another leaves the first order within equal values.
        return ascending ? cmp < 0 : cmp > 0;
    });
    std::vector<Cell> sorted;
    sorted.reserve(m_cells.size());
    for (int r = 0; r < m_fixedRows; ++r)
        for (int c = 0; c < m_cols; ++c)
            sorted.push_back(std::move(cell(r, c)));
    for (int r : order)
        for (int c = 0; c < m_cols; ++c)
            sorted.push_back(std::move(cell(r, c)));
    m_cells = std::move(sorted);
    contentChanged();
}

void TimetableGrid::setRedraw(bool on)
{
    if (m_redraw == on)
        return;
    m_redraw = on;
    // While off, changes are still stored but not painted, so a window can fill many cells at the
    // cost of one paint.
    viewport()->setUpdatesEnabled(on);
    if (on)
        viewport()->update();
}

// ---------------------------------------------------------------------------------------------------
// Painting

void TimetableGrid::paintRange(QPainter& p, const QRect& range, const Colors& k) const
{
    // The top-left cell of a merged area supplies its colours, text and selection state.
    const int r = range.top(), c = range.left();
    const Cell& cl = cell(r, c);
    const bool fixed = r < m_fixedRows || c < m_fixedCols;
    // The area without its right and bottom pixel line, where the grid line shows through.
    const QRect rect = screenRect(range).adjusted(0, 0, -1, -1);
    // Hidden rows and columns, and those one pixel wide, have no room beside the grid line.
    if (rect.width() <= 0 || rect.height() <= 0)
        return;
    const bool selected = !fixed && isSelected(r, c);
    // A cell colour of 0 means none set and gives way to the grid's standard colour.
    auto pick
        = [](int number, const QColor& standard) { return number == 0 ? standard : colorFromBgr(number); };
    p.fillRect(rect, selected ? k.highlight : pick(cl.back, fixed ? k.backFixed : k.back));
    if (!cl.text.isEmpty()) {
        p.setPen(selected ? k.highlightText : pick(cl.fore, fixed ? k.foreFixed : k.fore));
        const QRect textRect = rect.adjusted(kPad, 0, -kPad, 0);
        const int hAlign = m_colAlign[size_t(c)] ? m_colAlign[size_t(c)] : int(Qt::AlignLeft);
        if (m_wordWrap || cl.text.contains(QLatin1Char('\n')) || cl.text.contains(QLatin1Char('\r'))) {
            QString t = cl.text;
            t.remove(QLatin1Char('\r'));
            p.drawText(textRect, hAlign | Qt::AlignVCenter | (m_wordWrap ? int(Qt::TextWordWrap) : 0), t);
        } else {
            const QImage& img
                = textImage(m_fontKey, font(), p.pen().color(), cl.text, p.device()->devicePixelRatioF());
            // The two spare pixels are taken off so that the text itself is aligned, and the - 1
            // below makes up for the left one. Centring 48 pixels of text in 60 starting at 10
            // gives tx = 16: the image goes to 15 and the text starts at 16.
            const QSizeF size = img.deviceIndependentSize() - QSizeF(2, 0);
            qreal tx = textRect.left();
            if (hAlign & Qt::AlignHCenter)
                tx += (textRect.width() - size.width()) / 2;
            else if (hAlign & Qt::AlignRight)
                tx += textRect.width() - size.width();
            const QPoint at(qRound(tx) - 1, qRound(textRect.top() + (textRect.height() - size.height()) / 2));
            if (size.width() > textRect.width() || size.height() > textRect.height()) {
                p.save();
                p.setClipRect(textRect, Qt::IntersectClip);
                p.drawImage(at, img);
                p.restore();
            } else {
                p.drawImage(at, img);
            }
        }
    }
    if (r == m_row && c == m_col && !fixed && hasFocus()) {
        p.setPen(QPen(k.fore, 1, Qt::DotLine));
        p.drawRect(rect.adjusted(1, 1, -2, -2));
    }
}

void TimetableGrid::paintRegion(
    QPainter& p, int r0, int r1, int c0, int c1, const QRect& clip, const Colors& k) const
{
    // Without fixed rows or columns the last index is -1, and the region is empty.
    if (r0 > r1 || c0 > c1 || clip.isEmpty())
        return;
    p.save();
    // Keeps a half-scrolled cell from painting over the headings.
    p.setClipRect(clip);
    // The grid lines: the region's cells are filled in the line colour first, and every cell then
    // leaves its right and bottom pixel line uncovered.
    const QRect cells = screenRect(QRect(QPoint(c0, r0), QPoint(c1, r1)));
    p.fillRect(cells.intersected(clip), r0 < m_fixedRows || c0 < m_fixedCols ? k.gridFixed : k.grid);
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c) {
            // The area may begin outside the region. It is still painted at full size and cut by
            // the clip, so its text stays centred in the whole area.
            const QRect range = mergedRect(r, c);
            // A merged area is painted once, from its first cell in view.
            if (std::max(range.top(), r0) != r || std::max(range.left(), c0) != c)
                continue;
            paintRange(p, range, k);
        }
    p.restore();
}

void TimetableGrid::paintEvent(QPaintEvent* e)
{
    QPainter p(viewport());
    p.setFont(font());
    // Taken once per paint, since paintRange needs it for each text it looks up in the image
    // table.
    m_fontKey = font().key();
    ensureGeometry();
    ensureMerges();
    const QRect area = viewport()->rect();
    const QRect dirty = e->rect();
    p.fillRect(dirty, colorFromBgr(m_backColorBkg));
    if (m_rows == 0 || m_cols == 0)
        return;
    const Colors k { colorFromBgr(m_backColor), colorFromBgr(m_foreColor), colorFromBgr(m_backColorFixed),
        colorFromBgr(m_foreColorFixed), colorFromBgr(m_gridColor), colorFromBgr(m_gridColorFixed),
        colorFromBgr(kSysHighlight), colorFromBgr(kSysHighlightText) };
    const int fw = fixedWidth(), fh = fixedHeight();
    const int sx = horizontalScrollBar()->value(), sy = verticalScrollBar()->value();

    // Visible scrolling rows and columns.
    auto firstFrom = [](const std::vector<int>& pos, int from, int value) {
        // Finds the last row or column that starts at or before the value, but never a fixed one.
        // With edges 0, 20, 40, 60, one fixed row and 20 pixels scrolled, the first visible row is
        // sought at 40: upper_bound stops at index 3, so it is row 2.
        const auto it = std::upper_bound(pos.begin() + from, pos.end(), value);
        return std::max(from, int(it - pos.begin()) - 1);
    };
    const int vr0 = firstFrom(m_rowY, m_fixedRows, fh + sy);
    // The search may end on the closing edge, which is no row, hence the cap.
    const int vr1 = std::min(m_rows - 1, firstFrom(m_rowY, m_fixedRows, sy + area.height()));
    const int vc0 = firstFrom(m_colX, m_fixedCols, fw + sx);
    const int vc1 = std::min(m_cols - 1, firstFrom(m_colX, m_fixedCols, sx + area.width()));

    // A QRect made from two points includes both, so the fixed parts end at fw - 1 and fh - 1 and
    // the four clips do not overlap.
    const QRect bodyClip = QRect(QPoint(fw, fh), area.bottomRight()).intersected(dirty);
    const QRect topClip = QRect(QPoint(fw, 0), QPoint(area.right(), fh - 1)).intersected(dirty);
    const QRect leftClip = QRect(QPoint(0, fh), QPoint(fw - 1, area.bottom())).intersected(dirty);
    const QRect cornerClip = QRect(QPoint(0, 0), QPoint(fw - 1, fh - 1)).intersected(dirty);
    paintRegion(p, vr0, vr1, vc0, vc1, bodyClip, k);
    paintRegion(p, 0, m_fixedRows - 1, vc0, vc1, topClip, k);
    paintRegion(p, vr0, vr1, 0, m_fixedCols - 1, leftClip, k);
    paintRegion(p, 0, m_fixedRows - 1, 0, m_fixedCols - 1, cornerClip, k);
}

// ---------------------------------------------------------------------------------------------------
// Mouse and keys

void TimetableGrid::moveCurrent(int row, int col, bool byUser)
{
    if (row == m_row && col == m_col)
        return;
    // A handler of leaveCell still finds the old current cell, one of enterCell the new. The
    // callers set the selection's end only afterwards.
    if (byUser)
        emit leaveCell();
    m_row = row;
    m_col = col;
    if (byUser)
        emit enterCell();
}

// A press on a data cell makes it current and ends the selection. A heading moves them only with
// m_bigSelection on: with 1 fixed row, 1 fixed column and 10 rows, the heading of column 3 makes
// (1, 3) current and selects down to row 9.
void TimetableGrid::pressCell(int row, int col)
{
    const bool fixedRow = row < m_fixedRows, fixedCol = col < m_fixedCols;
    if (!fixedRow && !fixedCol) {
        moveCurrent(row, col, true);
        m_rowSel = row;
        m_colSel = col;
    } else if (m_bigSelection) {
        // A heading selects its column (or row); the current cell becomes the first cell below (or
        // beside) the headings.
        const bool hasRows = m_rows > m_fixedRows, hasCols = m_cols > m_fixedCols;
        if (fixedRow && fixedCol && hasRows && hasCols) {
            moveCurrent(m_fixedRows, m_fixedCols, true);
            m_rowSel = m_rows - 1;
            m_colSel = m_cols - 1;
        } else if (fixedRow && !fixedCol && hasRows) {
            moveCurrent(m_fixedRows, col, true);
            m_rowSel = m_rows - 1;
            m_colSel = col;
        } else if (fixedCol && !fixedRow && hasCols) {
            moveCurrent(row, m_fixedCols, true);
            m_rowSel = row;
            m_colSel = m_cols - 1;
        }
    }
    viewport()->update();
}

void TimetableGrid::mousePressEvent(QMouseEvent* e)
{
    // Cleared first, so that a press beside the cells or with another button leaves nothing for
    // the release to report.
    m_pressRow = m_pressCol = -1;
    m_suppressClick = false;
    if (e->button() != Qt::LeftButton)
        return;
    int r = 0, c = 0;
    if (!cellAt(viewport()->mapFrom(this, e->position().toPoint()), r, c))
        return;
    m_pressRow = r;
    m_pressCol = c;
    pressCell(r, c);
}

void TimetableGrid::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton || m_pressRow < 0)
        return;
    const int r = m_pressRow, c = m_pressCol;
    m_pressRow = m_pressCol = -1;
    if (m_suppressClick) {
        m_suppressClick = false;
        return;
    }
    // Reports the cell that was pressed, wherever the button is let go.
    emit clicked(r, c);
}

void TimetableGrid::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    int r = 0, c = 0;
    if (!cellAt(viewport()->mapFrom(this, e->position().toPoint()), r, c))
        return;
    pressCell(r, c);
    // Set as for a press, so that the following release gets past its first test and clears
    // m_suppressClick.
    m_pressRow = r;
    m_pressCol = c;
    m_suppressClick = true; // the release that ends a double click is not another click
    emit doubleClicked(r, c);
}

void TimetableGrid::keyPressEvent(QKeyEvent* e)
{
    emit keyPressed(e->key(), e->modifiers(), e->text());
    // Read after the signal, so that the move starts from the cell a handler may have made
    // current.
    int r = m_row, c = m_col;
    switch (e->key()) {
    case Qt::Key_Up:
        r = std::max(m_fixedRows, r - 1);
        break;
    case Qt::Key_Down:
        r = std::min(m_rows - 1, r + 1);
        break;
    case Qt::Key_Left:
        c = std::max(m_fixedCols, c - 1);
        break;
    case Qt::Key_Right:
        c = std::min(m_cols - 1, c + 1);
        break;
    case Qt::Key_Home:
        c = m_fixedCols;
        break;
    case Qt::Key_End:
        c = m_cols - 1;
        break;
    default:
        // Keys the grid does not use go on to the parent widget, though keyPressed has already
        // reported them.
        e->ignore();
        return;
    }
    // In a grid without data cells the limits above end inside the headings, and the current cell
    // stays.
    if (r < m_fixedRows || c < m_fixedCols)
        return;
    moveCurrent(r, c, true);
    m_rowSel = r;
    m_colSel = c;
    showCell(r, c);
    viewport()->update();
}

void TimetableGrid::inputMethodEvent(QInputMethodEvent* e)
{
    // Composed text arrives whole, perhaps several characters at once, with key 0, so a handler
    // must go by the text.
    if (!e->commitString().isEmpty())
        emit keyPressed(0, Qt::NoModifier, e->commitString());
    e->accept();
}

void TimetableGrid::focusInEvent(QFocusEvent* e)
{
    QAbstractScrollArea::focusInEvent(e);
    // The dotted frame of the current cell shows only with focus, so gaining and losing it both
    // repaint.
    viewport()->update();
}

void TimetableGrid::focusOutEvent(QFocusEvent* e)
{
    QAbstractScrollArea::focusOutEvent(e);
    viewport()->update();
}

} // namespace platform
