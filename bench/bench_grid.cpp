// Redrawing the scheduling window's 51 timetable grids (8 × 20 cells each), offscreen.
#include "OffscreenApplication.h"

#include "platform/gui/TimetableGrid.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

// Qt needs the application object before any widget is made, so both benchmarks call this before
// they build a Window.
QApplication& app()
{
    return benchsupport::offscreenApplication();
}

constexpr int kGrids = 51, kRows = 8, kCols = 20;
const char16_t* const kCourses[] = { u"语文", u"数学", u"英语", u"物理", u"化学", u"生物", u"历史", u"地理" };
const int kBacks[] = { 0xE0E0E0, 0xFFFFFF, 0x00FFFF, 0xC0E0FF, 0xFFFFC0, 0xFFC0FF };

// The seed shifts texts and colours, so neighbouring grids differ. Row 0 and column 0 get only
// numbers, which leaves 7 × 19 coloured cells.
void fill(platform::TimetableGrid& g, int seed)
{
    g.setRedraw(false);
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kCols; ++c) {
            if (r == 0 || c == 0) {
                g.setTextMatrix(r, c, QString::number(r + c));
                continue;
            }
            g.setTextMatrix(r, c, QString::fromUtf16(kCourses[(r * 7 + c + seed) % 8]));
            g.setCellBackColor(r, c, kBacks[(r + c + seed) % 6]);
            g.setCellForeColor(r, c, (c + seed) % 3 == 0 ? 0x0000C0 : 0);
        }
    g.setRedraw(true);
}

struct Window {
    // Owns the grids as their Qt parent; the vector below only points to them.
    QWidget top;
    std::vector<platform::TimetableGrid*> grids;
    Window()
    {
        for (int i = 0; i < kGrids; ++i) {
            auto* g = new platform::TimetableGrid(&top);
            g->setRows(kRows);
            g->setCols(kCols);
            fill(*g, i);
            // Sized after filling and before the move, which works out the place from width and
            // height.
            g->resize(g->sizeHint());
            g->move((i % 6) * g->width(), (i / 6) * g->height());
            grids.push_back(g);
        }
        // 51 grids in rows of 6 need 9 rows; the last, i = 50, sits in row 8, column 2.
        top.resize(6 * grids[0]->width(), 9 * grids[0]->height());
    }
};

// The window shown (on the offscreen screen) and every grid repainted, as after a view fills them all.
void BM_Redraw51Grids(benchmark::State& state)
{
    app();
    Window w;
    w.top.show();
    // Lets the showing and its first painting happen before the timing starts.
    QCoreApplication::processEvents();
    for (auto _ : state) {
        // repaint() draws at once, whereas update() would only queue the drawing and could merge
        // several into one.
        for (platform::TimetableGrid* g : w.grids)
            g->viewport()->repaint();
    }
    state.counters["cells"] = kGrids * kRows * kCols;
}
BENCHMARK(BM_Redraw51Grids)->Unit(benchmark::kMillisecond);

void BM_Fill51Grids(benchmark::State& state)
{
    app();
    // This window is never shown, so the loop measures the setting of cells and not their drawing.
    Window w;
    int seed = 0;
    for (auto _ : state) {
        // A new seed each time gives every inner cell another text and background than it had.
        ++seed;
        for (int i = 0; i < kGrids; ++i)
            fill(*w.grids[size_t(i)], i + seed);
    }
}
BENCHMARK(BM_Fill51Grids)->Unit(benchmark::kMillisecond);

} // namespace
