/*
 * Copies or moves a rectangle of cells by way of a snapshot held in memory. The source is read
 * completely before the first write, so source and destination may overlap on one sheet. The
 * snapshot keeps places as offsets from the source's top-left cell, and the paste adds the
 * destination's top-left cell back. A move is the same path with the source cleared between the
 * two steps; clearing it after the paste would wipe pasted cells in an overlap.
 */
#include "platform/WorkbookTransfer.h"

#include <vector>

namespace platform {

namespace {

struct Snapshot {
    struct StoredCell {
        int rowOffset, columnOffset;
        Cell cell;
    };
    std::vector<StoredCell> cells;
    std::vector<CellRange> merges; // offsets from the top-left cell, as ranges from (1, 1)
    std::vector<std::pair<int, double>> heights; // row offset, points
    std::vector<std::pair<int, CellFormat>> rowFormats; // whole rows only
};

Snapshot take(const Worksheet& from, const CellRange& range)
{
    Snapshot s;
    from.forEachCell([&](int r, int c, const Cell& cell) {
        if (range.contains(r, c))
            s.cells.push_back({ r - range.firstRow, c - range.firstColumn, cell });
    });
    // A merged area that lies only partly inside the range is left out. Ranges count from 1, hence
    // the + 1: for a range that starts at row 5, a merge over rows 6 to 7 is kept as rows 2 to 3.
    for (const CellRange& m : from.merges())
        if (range.contains(m))
            s.merges.push_back(
                CellRange(m.firstRow - range.firstRow + 1, m.firstColumn - range.firstColumn + 1,
                    m.lastRow - range.firstRow + 1, m.lastColumn - range.firstColumn + 1));
    for (int r = range.firstRow; r <= range.lastRow; ++r) {
        if (from.hasCustomRowHeight(r))
            s.heights.emplace_back(r - range.firstRow, from.rowHeight(r));
        if (range.isWholeRows())
            if (const CellFormat* f = from.rowFormat(r))
                s.rowFormats.emplace_back(r - range.firstRow, *f);
    }
    return s;
}

FontChange wholeFont(const Font& f)
{
    return FontChange { f.name, f.size, f.bold, f.italic, f.underline, f.color };
}

CellRange destination(const CellRange& range, int row, int column)
{
    // Three rows pasted at row 10 end at row 12 (10 + 3 - 1). Whole rows reach to the sheet's last
    // column.
    const int lastColumn = range.isWholeRows() ? kMaxSheetColumns : column + range.columnCount() - 1;
    return CellRange(row, column, row + range.rowCount() - 1, lastColumn);
}

void paste(const Snapshot& s, const CellRange& target, Worksheet& to)
{
    to.unmerge(target);
    to.clear(target);
    const int row = target.firstRow, column = target.firstColumn;
    // Row formats go in before the cells, so that a cell's own format, set further down, has the
    // last word.
    for (const auto& [offset, format] : s.rowFormats)
        to.setFormat(CellRange::rows(row + offset, row + offset), format);
    for (const auto& [offset, points] : s.heights)
        to.setRowHeight(row + offset, row + offset, points);
    // Merged first, so that a value under a merged area is written after the merge and stays.
    for (const CellRange& m : s.merges)
        to.merge(CellRange(m.firstRow + row - 1, m.firstColumn + column - 1, m.lastRow + row - 1,
            m.lastColumn + column - 1));
    for (const auto& stored : s.cells) {
        const int r = row + stored.rowOffset, c = column + stored.columnOffset;
        const Cell& cell = stored.cell;
        if (!cell.formula.isEmpty())
            to.setFormula(r, c, cell.formula, cell.value);
        else if (!cell.value.isEmpty())
            to.setValue(r, c, cell.value);
        // Set even when the cell has neither formula nor value, so that formatted blank cells are
        // carried over.
        to.setFormat(CellRange::cell(r, c), cell.format);
        // Runs count characters from 0 and setCharactersFont from 1, so a run with start 0 is
        // passed as 1.
        for (const FontRun& run : cell.runs)
            to.setCharactersFont(CellRange::cell(r, c), run.start + 1, run.length, wholeFont(run.font));
    }
}

} // namespace

void copyRange(const Worksheet& from, const CellRange& range, Worksheet& to, int row, int column)
{
    paste(take(from, range), destination(range, row, column), to);
}

void moveRange(Worksheet& from, const CellRange& range, Worksheet& to, int row, int column)
{
    const Snapshot s = take(from, range);
    from.clear(range);
    paste(s, destination(range, row, column), to);
}

} // namespace platform
