#pragma once
// Where the scheduling window puts its grids, without widgets: the two layouts (a class grid two rows of
// small grids high beside and above them, or one row high), the number of the grid at each place, the
// places in twips, the parking labels' row and the header texts of the class grid and the small grids.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>
#include <vector>

namespace adjust {

struct GridSizing; // adjust/KbLoad.h

// The top of the grid area in the window, twips: the first row of titles lies there.
constexpr int kGridAreaTop = 2190;

// The band of boxes above the grids (twips; lefts and widths in the window, tops from the band's top).
// On a window whose right margin (120) falls where the design's last frame ends the frames keep their design
// places: state 30, hints 936 (2565 wide), classes 3564 (2950), term 6552 (900), courses 7490 (2860),
// teachers 10380 (3705, or 6195 without rooms) and rooms beside the teachers (2100), the band ending at
// 16188 (16575 without rooms); all 1485 high. A wider window gives its spare width to the hint, class,
// course, teacher and room boxes, a narrower one takes what it lacks from the class, course, teacher and
// room boxes in proportion to their widths, so that the band ends at the margin; the gaps stay. A taller
// window makes the band higher.
struct BandBox {
    int left = 0;
    int width = 0;
};
struct BandLayout {
    int height = 1485; // every frame's height
    BandBox state, hints, classes, term, courses, teachers, rooms;
};
// A box of a row in its design: the gap before it, its width and its weight in sharing out a difference
// of width (0: it keeps its width).
struct RowBox {
    int gap = 0;
    int width = 0;
    int weight = 0;
};
// The row laid out from start to end: the difference between that span and the design's is given to or
// taken from the weighted boxes in proportion to their weights, the last of them taking what the rounding
// left so that the row ends at end; the gaps stay and no box gets below half its design width.
std::vector<BandBox> SpreadRow(const std::vector<RowBox>& row, int start, int end);
constexpr int kSmallestScreenWidth = 15360; // 1024 pixels
constexpr int kSmallestScreenHeight = 11520; // 768 pixels
BandLayout PlaceBand(int windowWidth, int windowHeight, bool rooms);

// The band while guided placing by teacher ("人师") or by room ("人室") lasts: after the hint frame the
// course frame, the class frame, then by teacher the room frame (with rooms), the exit button and the
// teacher frame; by room the teacher frame and the exit button, the room frame staying where it is (moved
// left only as far as needed to show it whole in the window). On a window whose right margin falls where
// the design's last box ends the boxes keep their design places (courses from 3540, 人师 ending at 16125,
// 人室 at 14010 before the room frame at 14088); any other width is given to or taken from the frames in
// proportion to their design widths, so that the band ends at the window's right margin (by room: before
// the room frame). The exit button keeps its width, the gaps stay.
enum class GuidedBand { None, ByTeacher, ByRoom };
struct GuidedBandLayout {
    BandBox courses, classes, rooms, exit, teachers; // rooms: width 0 by teacher without rooms
};
GuidedBandLayout PlaceGuidedBand(const BandLayout& normal, int windowWidth, GuidedBand kind, bool rooms);

// The teacher and room grids on a screen larger than the smallest: the sizes the font gives (sized) are
// scaled by how much larger the screen is, as many places as fit into the area (twips) are taken, and the
// grids then grow to fill it, titles of titleHeight above each. On the smallest screen and below the
// sizes and counts stay as sized.
struct GridFit {
    int width = 0;
    int height = 0;
    int across = 0; // grids per row
    int down = 0; // rows of grids
    int count = 0; // places, the class grid's included, at most 51
};
GridFit FitGrids(const GridSizing& sized, int titleHeight, double areaWidth, double areaHeight,
    int screenWidth, int screenHeight);

// The grid shown at row i, column j (both from 1) of R rows and C columns of places; 0 is the class grid.
// The large layout gives the places under the two-row class grid the highest numbers, the small one the
// top row beside the class grid.
int LargeLayoutGridNumber(int i, int j, int R, int C);
int SmallLayoutGridNumber(int i, int j, int R, int C);

struct GridPlace {
    int grid = 0;
    int titleLeft = 0, titleTop = 0; // twips in the window
    int gridLeft = 0, gridTop = 0;
};

struct LayoutFrame {
    int rows = 0; // R: rows of places
    int cols = 0; // C: places per row
    int gridCount = 1; // grids in use, the class grid included
    int width = 0; // W: a small grid's width, twips
    int height = 0; // H
    int titleHeight = 0; // T
    int classLeft = 0; // the class grid's title's left
    int classTop = 0; // the class grid's top (small layout)
    double teacherFontSize = 9; // for the gap between a title's top and its grid's top
};

// The places of the grids whose numbers are below gridCount; numbers at or above it are left out. With
// gridCount = C + 1 the large layout puts grids 1..C in one row below the two-row class grid and leaves
// the class grid where it is.
std::vector<GridPlace> LargeLayoutPlaces(const LayoutFrame& f);
std::vector<GridPlace> SmallLayoutPlaces(const LayoutFrame& f, int rowPitch);

// The eight parking labels' lefts (twips) and their common width and top.
struct ParkingRow {
    int lefts[8] {};
    int width = 0;
    int top = 0;
};
// classTitleWidth: the class grid's title's width; classGridWidth: the class grid's width.
ParkingRow LargeLayoutParking(
    double classTitleWidth, double classGridWidth, int classNameWidth, int teacherNameWidth);
ParkingRow SmallLayoutParking(double classTitleWidth, double classGridWidth, int classTitleTop);

// The header texts of a grid as one format text: " |" + column headings joined by "|", ";", " |" + row
// headings. courseChars is the number of course-name characters a class cell shows; wholeWeekPeriods
// and wholeWeekLastWeekday are the week's values kept at load. The weekdays run from gFirstWeekday to
// gLastWeekday; the orientation, the teacher display and the class-code digits come from the settings.
QString ClassGridHeaders(int courseChars, int wholeWeekPeriods, int wholeWeekLastWeekday);
QString SmallGridHeaders(int wholeWeekPeriods);

// The period labels of the class grid's header in the horizontal orientation, and the day labels in the
// vertical one (without the format's corner); exposed for the tables of cases.
QStringList ClassGridPeriodLabels(int courseChars, int wholeWeekPeriods);
QStringList ClassGridDayLabels(int courseChars, int wholeWeekLastWeekday);

// The weeks of classes shown beside the class grid (several classes at once, the classes of the teacher or
// room placed by hand): `count` places of one size (a title and its grid, pixels), at least `least`, in
// reading order, first in the part of `area` right of `taken` (the class grid with its title, from the
// area's top to the class grid's bottom), then in the part below it (the area's whole width). The places
// grow alike, as far as all of them still fit, up to twice `least` and never beyond the class grid's size;
// when even the least size leaves some without room, the rest continue in rows below the area (which then
// scrolls).
std::vector<QRect> ClassWeekPlaces(const QRect& area, const QRect& taken, const QSize& least, int count);

// Where a window of `size` stands inside `area` without covering any of the `taken` rectangles, `gap`
// pixels away from each: the place nearest to `preferred` (its top-left corner), tried at the edges of
// the area and beside the edges of every taken rectangle. Nothing when no such place exists.
std::optional<QPoint> FreeSpot(
    const QRect& area, const QSize& size, const std::vector<QRect>& taken, const QPoint& preferred, int gap);

} // namespace adjust
