/*
 * Turns text into positions on a grid of half-width columns. The width rule sits in columnsAt
 * alone: columns adds it up over a text, and glyphs uses it to give each character a column.
 * layoutLine combines both to place runs of different sizes in points. Nothing is kept between
 * calls.
 */
#include "platform/TextGrid.h"

#include <algorithm>

namespace platform::textgrid {

int columnsAt(const QString& text, qsizetype i)
{
    return text.at(i).unicode() < 0x80 ? 1 : 2;
}

int columns(const QString& text)
{
    int n = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        n += columnsAt(text, i);
        // The pair's two columns were counted at its first half, so the second half is skipped; a
        // lone surrogate still counts two.
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
    }
    return n;
}

std::vector<Glyph> glyphs(const QString& line, int firstColumn)
{
    std::vector<Glyph> out;
    out.reserve(static_cast<size_t>(line.size()));
    int column = firstColumn;
    for (qsizetype i = 0; i < line.size(); ++i) {
        Glyph g;
        g.pos = i;
        g.len = (line.at(i).isHighSurrogate() && i + 1 < line.size() && line.at(i + 1).isLowSurrogate()) ? 2
                                                                                                         : 1;
        g.column = column;
        g.width = columnsAt(line, i);
        column += g.width;
        // Steps over a pair's second half; the loop's own increment covers the first.
        i += g.len - 1;
        out.push_back(g);
    }
    return out;
}

std::vector<PlacedGlyph> layoutLine(const std::vector<Run>& runs)
{
    std::vector<PlacedGlyph> out;
    double x = 0;
    for (int r = 0; r < static_cast<int>(runs.size()); ++r) {
        const double half = runs[r].size / 2;
        for (const Glyph& g : glyphs(runs[r].text)) {
            out.push_back(PlacedGlyph { r, g, x + g.column * half });
        }
        // A run "A中" of size 10 has 3 columns of 5 points, so the next run starts at 15.
        x += columns(runs[r].text) * half;
    }
    return out;
}

double lineHeight(const std::vector<Run>& runs, double emptySize)
{
    double h = 0;
    // An empty run's size is ignored, even when it is the largest.
    for (const Run& r : runs)
        if (!r.text.isEmpty())
            h = std::max(h, r.size);
    return h > 0 ? h : emptySize;
}

} // namespace platform::textgrid
