#pragma once
// The timetable grid every window builds its tables on: cells by row and column, headings, merging,
// colours, sorting, redraw off and on, clicks. It paints its cells itself so that 51 grids stay fast.
#include <QAbstractScrollArea>
#include <QHash>
#include <memory>
#include <vector>

namespace platform {

class TimetableGrid : public QAbstractScrollArea {
    Q_OBJECT
public:
    // How equal neighbouring texts merge (only in rows and columns switched on with setMergeRow and
    // setMergeCol). The restricted modes merge two cells of a row only where the two cells above them are
    // merged as well, and two cells of a column only where the two cells to their left are.
    enum class Merge { Never, Free, RestrictRows, RestrictColumns, RestrictAll };

    explicit TimetableGrid(QWidget* parent = nullptr);
    ~TimetableGrid() override;

    // ---- Shape. Growing and shrinking keep the content of the cells that remain.
    int rows() const { return m_rows; }
    void setRows(int n);
    int cols() const { return m_cols; }
    void setCols(int n);
    int fixedRows() const { return m_fixedRows; }
    void setFixedRows(int n);
    int fixedCols() const { return m_fixedCols; }
    void setFixedCols(int n);
    // Column headings separated by "|" (a leading "<", "^" or ">" aligns the column left, centred or
    // right), then ";" and the headings of column 0 row by row. Sets the numbers of columns (and rows,
    // when the row part is given) and makes every column as wide as its heading in the grid's font; texts
    // written into heading cells later do not change the widths.
    void setFormatString(const QString& format);
    // Empties every cell: texts, colours and fonts. The shape stays.
    void clear();
    // Inserts a row (at the end when row is -1) whose cells take the tab-separated texts.
    void addItem(const QString& tabSeparatedTexts = {}, int row = -1);
    void removeItem(int row);

    // ---- Cells by row and column. An index outside the grid raises run-time error 9.
    QString textMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString& text);
    // Colours are 0x00BBGGRR numbers or system colours; 0 means the grid's standard colour of that cell.
    int cellBackColor(int row, int col) const;
    void setCellBackColor(int row, int col, int color);
    int cellForeColor(int row, int col) const;
    void setCellForeColor(int row, int col, int color);

    // ---- The current cell, set by row and column separately, and what acts on it.
    int row() const { return m_row; }
    void setRow(int row);
    int col() const { return m_col; }
    void setCol(int col);
    QString text() const { return textMatrix(m_row, m_col); }
    void setText(const QString& text) { setTextMatrix(m_row, m_col, text); }
    int cellBackColor() const { return cellBackColor(m_row, m_col); }
    void setCellBackColor(int color) { setCellBackColor(m_row, m_col, color); }
    int cellForeColor() const { return cellForeColor(m_row, m_col); }
    void setCellForeColor(int color) { setCellForeColor(m_row, m_col, color); }
    // Selection: from the current cell to (rowSel, colSel). Setting the row or column collapses it.
    int rowSel() const { return m_rowSel; }
    int colSel() const { return m_colSel; }
    void setColSel(int col);
    // A click on a heading selects its whole column or row (on by default).
    void setAllowBigSelection(bool on) { m_bigSelection = on; }
    // Scrolls so that the cell is in view.
    void showCell(int row, int col);

    // ---- Look. Sizes are in pixels (see twipsToPixels).
    void setBackColor(int color);
    void setForeColor(int color);
    int columnWidth(int col) const;
    void setColumnWidth(int col, int width);
    int rowHeight(int row) const;
    void setRowHeight(int row, int height);
    void setRowHeightMin(int height);
    // Every column's width and every row's height at once (from column or row 0; missing ones stay).
    void setColumnWidths(const std::vector<int>& widths);
    void setRowHeights(const std::vector<int>& heights);
    Qt::Alignment columnAlignment(int col) const;
    void setColumnAlignment(int col, Qt::Alignment a);
    void setWordWrap(bool on);
    // The width of a text in the grid's font, in pixels (measured once per font and text).
    int textWidth(const QString& text) const;
    // The size that shows every cell, frame included.
    QSize contentSize() const;
    // Where a cell (its merged area) lies in widget coordinates, for an editor laid over it.
    QRect cellRect(int row, int col) const;
    QSize sizeHint() const override;

    // ---- Merging
    void setMergeCells(Merge mode);
    Merge mergeCells() const { return m_merge; }
    void setMergeRow(int row, bool on);
    bool mergeRow(int row) const;
    void setMergeCol(int col, bool on);
    bool mergeCol(int col) const;
    // The merged area that the cell belongs to, in cells (x = column, y = row); 1 × 1 when not merged.
    QRect mergedRange(int row, int col) const;

    // ---- Sorting and redraw
    // Sorts the rows below the fixed rows by the texts of a column: two texts that both read as numbers
    // compare as numbers, others as texts; equal rows keep their order.
    void sortRows(int col, bool ascending);
    // Off: changes are not painted until it is switched on again (bulk updates).
    void setRedraw(bool on);
    bool redraw() const { return m_redraw; }

signals:
    // A press and release on a cell; the current cell is already the clicked one (for a heading it is the
    // first cell of the selected column or row). row and col are the cell that was clicked.
    void clicked(int row, int col);
    void doubleClicked(int row, int col);
    // A key, before the grid moves its current cell with the arrow keys; text holds a typed character
    // (characters from an input method come with key 0).
    void keyPressed(int key, Qt::KeyboardModifiers modifiers, const QString& text);
    // The current cell is about to change (by the mouse or the keys, not by code) / has changed.
    void leaveCell();
    void enterCell();

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;
    void changeEvent(QEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    struct Cell {
        QString text;
        int back = 0;
        int fore = 0;
    };
    struct Span {
        int first = 0;
        int last = 0;
    };

    void checkRow(int row) const;
    void checkCol(int col) const;
    void checkCell(int row, int col) const;
    Cell& cell(int row, int col) { return m_cells[size_t(row) * size_t(m_cols) + size_t(col)]; }
    const Cell& cell(int row, int col) const { return m_cells[size_t(row) * size_t(m_cols) + size_t(col)]; }
    void reshape(int rows, int cols);
    void shapeChanged();
    void contentChanged();
    void ensureGeometry() const;
    void ensureMerges() const;
    QRect mergedRect(int row, int col) const; // cached, no checks
    int defaultRowHeight() const;
    int defaultColumnWidth() const;
    int headingWidth(const QString& text) const;
    int fixedWidth() const;
    int fixedHeight() const;
    int screenX(int col) const;
    // Where a block of cells (x = column, y = row) lies in the viewport.
    QRect screenRect(const QRect& cells) const;
    int screenY(int row) const;
    int colAt(int x) const;
    int rowAt(int y) const;
    bool cellAt(const QPoint& viewportPos, int& row, int& col) const;
    void updateScrollBars();
    void moveCurrent(int row, int col, bool byUser);
    void pressCell(int row, int col);
    // The standard colours of one paint.
    struct Colors {
        QColor back, fore, backFixed, foreFixed, grid, gridFixed, highlight, highlightText;
    };
    void paintRegion(QPainter& p, int r0, int r1, int c0, int c1, const QRect& clip, const Colors& k) const;
    void paintRange(QPainter& p, const QRect& range, const Colors& k) const;
    bool isSelected(int row, int col) const;

    int m_rows = 0, m_cols = 0;
    int m_fixedRows = 0, m_fixedCols = 0;
    std::vector<Cell> m_cells;
    std::vector<int> m_colWidth; // -1: default
    std::vector<int> m_rowHeight; // -1: default
    std::vector<int> m_colAlign; // Qt::Alignment, 0: left
    std::vector<char> m_mergeRow, m_mergeCol;
    int m_rowHeightMin = 0;
    bool m_wordWrap = false;
    Merge m_merge = Merge::Never;

    int m_row = 0, m_col = 0, m_rowSel = 0, m_colSel = 0;
    int m_pressRow = -1, m_pressCol = -1;
    bool m_suppressClick = false;
    bool m_bigSelection = true;
    bool m_redraw = true;

    int m_backColor, m_foreColor, m_backColorFixed, m_foreColorFixed, m_backColorBkg;
    int m_gridColor = 0xC0C0C0, m_gridColorFixed = 0x808080;

    // Caches, rebuilt when dirty.
    mutable bool m_geometryDirty = true;
    mutable std::vector<int> m_colX, m_rowY; // prefix sums, size cols + 1 and rows + 1
    mutable bool m_mergesDirty = true;
    mutable std::vector<Span> m_hSpan, m_vSpan; // per cell: its run in the row / in the column
    QString m_fontKey; // of the grid's font, during a paint
    mutable std::shared_ptr<QHash<QString, int>> m_widths; // textWidth's table of the grid's font
};

} // namespace platform
