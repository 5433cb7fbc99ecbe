#pragma once
// The fixed character grid of text tables: an ASCII character takes one column, any other (CJK,
// full-width, box-drawing) two, as GBK counts; print and preview put characters on it so table lines join.
#include <QString>
#include <vector>

namespace platform::textgrid {

// Columns of the character that starts at index i of text (a surrogate pair is one character).
int columnsAt(const QString& text, qsizetype i);
// Columns of a whole text.
int columns(const QString& text);

// One character of a line laid on the grid.
struct Glyph {
    qsizetype pos = 0; // index of its first QChar in the text
    qsizetype len = 1; // 1, or 2 for a surrogate pair
    int column = 0; // first column it covers, counted from the start of the line
    int width = 1; // 1 or 2 columns
};
std::vector<Glyph> glyphs(const QString& line, int firstColumn = 0);

// A piece of one printed line in one font size (points). Runs of different sizes share a line: each run
// starts where the previous one ended, and a column of a run is half its size wide.
struct Run {
    QString text;
    double size = 10;
};
struct PlacedGlyph {
    int run = 0;
    Glyph glyph;
    double x = 0; // left edge in points from the line's start
};
std::vector<PlacedGlyph> layoutLine(const std::vector<Run>& runs);
// Height of a line: the largest size on it; an empty line takes emptySize.
double lineHeight(const std::vector<Run>& runs, double emptySize);

} // namespace platform::textgrid
