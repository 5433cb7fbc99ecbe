/*
 * Computes positions, sizes and header texts from the values passed in and returns them, without
 * touching a window. The band functions describe a row of design boxes and let SpreadRow stretch
 * or squeeze it; the guided band starts from a finished PlaceBand result, so that has to be
 * computed first. The grid functions number the places of a rows-by-columns arrangement and turn
 * the numbers in use into twips. The header functions also read global settings such as
 * orientation and weekday range, so their texts must be rebuilt when those change. The last two
 * functions search in pixels for room around rectangles already occupied.
 */
#include "adjust/KbLayout.h"

#include "adjust/KbLoad.h"
#include "core/Formatting.h"
#include "core/Model.h"

#include <QStringList>
#include <algorithm>
#include <cstdlib>

namespace adjust {

using namespace Module1;

// With no weighted box the difference is dropped: the boxes keep their design widths and the row
// may stop before end or run past it. This also keeps the division by weights from being reached
// with zero.
std::vector<BandBox> SpreadRow(const std::vector<RowBox>& row, int start, int end)
{
    int designSpan = 0, weights = 0;
    for (const RowBox& r : row) {
        designSpan += r.gap + r.width;
        weights += r.weight;
    }
    // Negative when the row has to shrink; the same arithmetic below then takes width away.
    const int extra = end - start - designSpan;
    std::vector<BandBox> boxes;
    int left = start, given = 0, weightsLeft = weights;
    for (const RowBox& r : row) {
        int width = r.width;
        if (r.weight > 0) {
            // The last weighted box takes what the rounding left, so that the row ends at `end`.
            weightsLeft -= r.weight;
            // The cast cuts toward zero, for growth and shrinking alike. With extra -948 and
            // weights 2950, 2860, 3705 and 2100 the first three shares are -240, -233 and -302,
            // and the last box takes the remaining -173.
            const int share = weightsLeft == 0 ? extra - given : int(double(extra) * r.weight / weights);
            given += share;
            // Width withheld by the half-width floor is not taken from the other boxes, so in a
            // very narrow window the row ends to the right of end.
            width = std::max(r.width / 2, r.width + share);
        }
        left += r.gap;
        boxes.push_back({ left, width });
        left += width;
    }
    return boxes;
}

// Example with rooms: the design ends at 16188. A window 15360 wide ends its band at 15240, so 948
// twips are missing and the class frame shrinks from 2950 to 2710. A window 13520 high adds (13520
// - 11520) / 2 = 1000 to the height of 1485.
BandLayout PlaceBand(int windowWidth, int windowHeight, bool rooms)
{
    // The design, each box's gap before it and width: state 30, hints 936, classes 3564, term 6552, courses
    // 7490, teachers 10380 and rooms beside the teachers.
    std::vector<RowBox> row { { 30, 870, 0 }, { 36, 2565, 0 }, { 63, 2950, 0 }, { 38, 900, 0 },
        { 38, 2860, 0 }, { 30, rooms ? 3705 : 6195, 0 } };
    if (rooms)
        row.push_back({ 3, 2100, 0 });
    int right = 0;
    for (const RowBox& r : row)
        right += r.gap + r.width;
    // A margin at the window's right edge, so that the last frame's border shows.
    const int end = windowWidth - 120;
    // The boxes that grow and shrink (their places in the row): hints, classes, courses, teachers, rooms.
    const size_t sized[5] = { 1, 2, 4, 5, 6 };
    const size_t sizedCount = rooms ? 5 : 4;
    // When end equals right neither branch runs, all weights stay 0 and the design places come out
    // unchanged.
    if (end > right) {
        // Shares of the spare width, in hundredths. The teacher box holds the most items and gets the most.
        const int share[5] = { 4, 14, 23, rooms ? 54 : 59, 5 };
        for (size_t k = 0; k < sizedCount; ++k)
            row[sized[k]].weight = share[k];
    } else if (end < right) {
        // The class, course, teacher and room frames give up width in proportion to their widths. The hint
        // frame keeps its width: the arrangements of guided placing start after it.
        for (size_t k = 1; k < sizedCount; ++k)
            row[sized[k]].weight = row[sized[k]].width;
    }
    BandLayout b;
    // The row must list its boxes in the same order as the pointers below, since results are
    // matched by index. Rooms come last so that leaving them out shortens the row without shifting
    // the others.
    const std::vector<BandBox> placed = SpreadRow(row, 0, end);
    BandBox* boxes[] = { &b.state, &b.hints, &b.classes, &b.term, &b.courses, &b.teachers, &b.rooms };
    for (size_t k = 0; k < placed.size(); ++k)
        *boxes[k] = placed[k];
    if (!rooms)
        b.rooms = { b.teachers.left + b.teachers.width + 3, 0 };
    // A taller window gives half its extra height to the band, at most 2000 twips.
    if (windowHeight > kSmallestScreenHeight)
        b.height += std::min(2000, (windowHeight - kSmallestScreenHeight) / 2);
    return b;
}

// Weights equal to the design widths make the frames change in proportion, while the exit button's
// weight of 0 fixes it. For GuidedBand::None all boxes stay at zero.
GuidedBandLayout PlaceGuidedBand(const BandLayout& normal, int windowWidth, GuidedBand kind, bool rooms)
{
    GuidedBandLayout g;
    if (kind == GuidedBand::None)
        return g;
    const bool byTeacher = kind == GuidedBand::ByTeacher;
    // The design: each box's gap before it and width, in the order they stand; the frames grow and shrink
    // with the window, the exit button keeps its width.
    struct Step {
        BandBox GuidedBandLayout::*box;
        RowBox design;
    };
    // The steps stand in screen order, which differs from the field order of GuidedBandLayout. The
    // member pointer carries each result back to its field, so a step can be moved or left out
    // without changing the copy loop at the end.
    std::vector<Step> steps;
    if (byTeacher) {
        steps = { { &GuidedBandLayout::courses, { 39, 2415, 2415 } },
            { &GuidedBandLayout::classes, { 45, 2335, 2335 } } };
        if (rooms)
            steps.push_back({ &GuidedBandLayout::rooms, { 50, 1905, 1905 } });
        steps.push_back({ &GuidedBandLayout::exit, { rooms ? 60 : 70, 705, 0 } });
        // Both variants span 12624 twips with their gaps, so starting at 3501 the design ends at
        // 16125 with or without the room frame. Changing one width or gap means balancing it here.
        const int teachers = rooms ? 5010 : 6955;
        steps.push_back({ &GuidedBandLayout::teachers, { 60, teachers, teachers } });
    } else {
        steps = { { &GuidedBandLayout::courses, { 39, 2385, 2385 } },
            { &GuidedBandLayout::classes, { 30, 2335, 2335 } },
            { &GuidedBandLayout::teachers, { 35, 4905, 4905 } },
            { &GuidedBandLayout::exit, { 75, 705, 0 } } };
    }
    // Taken from the laid-out band, not from the design, because the hint frame grows in a wide
    // window and the guided frames must start after it.
    const int start = normal.hints.left + normal.hints.width;
    // By room the room frame stays where it is, unless the window is too narrow to show it there.
    if (!byTeacher)
        g.rooms = { std::min(normal.rooms.left, windowWidth - 120 - normal.rooms.width), normal.rooms.width };
    // By room the row stops 78 twips before the room frame: in the design 14088 - 78 = 14010.
    const int end = byTeacher ? windowWidth - 120 : g.rooms.left - 78;
    std::vector<RowBox> row;
    for (const Step& s : steps)
        row.push_back(s.design);
    const std::vector<BandBox> placed = SpreadRow(row, start, end);
    for (size_t k = 0; k < steps.size(); ++k)
        g.*(steps[k].box) = placed[k];
    return g;
}

GridFit FitGrids(const GridSizing& sized, int titleHeight, double areaWidth, double areaHeight,
    int screenWidth, int screenHeight)
{
    // Initialised by position: width, height, across, down, count. Reordering the fields of
    // GridFit would mix these up silently.
    GridFit f { sized.width, sized.height, sized.gridsPerRow, sized.gridRows, sized.gridCount };
    if (screenWidth <= kSmallestScreenWidth || screenHeight <= kSmallestScreenHeight || sized.width <= 0
        || sized.height <= 0)
        return f;
    // The smaller ratio counts, so that a wide but low screen does not enlarge the grids beyond
    // its height: 28800 by 16200 twips gives min(1.875, 1.40625) = 1.40625.
    const double scale
        = std::min(double(screenWidth) / kSmallestScreenWidth, double(screenHeight) / kSmallestScreenHeight);
    // Example: width 2000 at scale 1.40625 needs 2812.5, so an area 20000 wide holds 7 grids,
    // which then widen to 20000 / 7 = 2857. At least one is kept even if it does not fit.
    f.across = std::max(1, int(areaWidth / (sized.width * scale)));
    f.down = std::max(1, int(areaHeight / (sized.height * scale + titleHeight)));
    f.width = std::max(sized.width, int(areaWidth / f.across));
    f.height = std::max(sized.height, int(areaHeight / f.down) - titleHeight);
    // Only the count is capped: 10 across and 6 down keep their sizes and rows but give 51 places,
    // not 60.
    f.count = std::clamp(f.across * f.down, 1, 51);
    return f;
}

// Rows from the third on are numbered first, in reading order. The two top rows follow column by
// column from the right edge, lower place before upper. With R = 4 and C = 6, rows 3 and 4 hold 1
// to 12, (2,6) is 13, (1,6) is 14 and (2,1) is 23.
int LargeLayoutGridNumber(int i, int j, int R, int C)
{
    if (i == 1 && j == 1)
        return 0;
    if (i >= 3)
        return (i - 3) * C + j;
    return 2 * (C - j) + (R - 2) * C + 3 - i;
}

// Rows from the second on come first, then the top row from right to left. With R = 3 and C = 6,
// rows 2 and 3 hold 1 to 12, (1,6) is 13 and (1,2) is 17.
int SmallLayoutGridNumber(int i, int j, int R, int C)
{
    if (i == 1)
        return j == 1 ? 0 : R * C - j + 1;
    return (i - 2) * C + j;
}

// The returned order is by place, not by grid number, so callers must go by the grid field.
std::vector<GridPlace> LargeLayoutPlaces(const LayoutFrame& f)
{
    std::vector<GridPlace> places;
    const double rowPitch = double(f.height) + f.titleHeight;
    const int titleGap = RoundHalfEven(24 * f.teacherFontSize);
    auto place = [&](int g, int j, int titleTop) {
        GridPlace p;
        p.grid = g;
        p.titleLeft = f.classLeft + (j - 1) * f.width;
        p.titleTop = titleTop;
        p.gridLeft = p.titleLeft;
        p.gridTop = titleTop + titleGap;
        places.push_back(p);
    };
    // This case returns no entry for grid 0, so a caller cannot count on finding the class grid in
    // the result.
    if (f.gridCount == f.cols + 1) {
        const int top = RoundHalfEven(kGridAreaTop + 2 * rowPitch);
        for (int j = 1; j <= f.cols; ++j)
            place(j, j, top);
        return places;
    }
    for (int i = 1; i <= f.rows; ++i)
        for (int j = 1; j <= f.cols; ++j) {
            const int g = LargeLayoutGridNumber(i, j, f.rows, f.cols);
            // As numbers rise toward the class grid in the top rows, a smaller gridCount empties
            // the places nearest to it first.
            if (g >= 0 && g < f.gridCount)
                place(g, j, RoundHalfEven(kGridAreaTop + (i - 1) * rowPitch));
        }
    return places;
}

// rowPitch comes from the caller and has to cover a grid's height plus titleHeight; otherwise the
// titles of one row overlap the grids of the row above.
std::vector<GridPlace> SmallLayoutPlaces(const LayoutFrame& f, int rowPitch)
{
    std::vector<GridPlace> places;
    for (int i = 1; i <= f.rows; ++i)
        for (int j = 1; j <= f.cols; ++j) {
            const int g = SmallLayoutGridNumber(i, j, f.rows, f.cols);
            if (g < 0 || g >= f.gridCount)
                continue;
            GridPlace p;
            p.grid = g;
            p.gridTop = f.classTop + (i - 1) * rowPitch;
            p.gridLeft = f.classLeft + (j - 1) * f.width;
            // The top row's titles are pinned to the area's top, while lower titles sit directly
            // on their grids.
            p.titleTop = i == 1 ? kGridAreaTop : p.gridTop - f.titleHeight;
            p.titleLeft = p.gridLeft;
            places.push_back(p);
        }
    return places;
}

namespace {

int parkingWidth(double classTitleWidth)
{
    return classTitleWidth >= 1455 ? 1455 : RoundHalfEven(classTitleWidth);
}

} // namespace

ParkingRow LargeLayoutParking(
    double classTitleWidth, double classGridWidth, int classNameWidth, int teacherNameWidth)
{
    ParkingRow row;
    row.width = parkingWidth(classTitleWidth);
    row.top = kGridAreaTop;
    const double needed = (classNameWidth + 2.5 + teacherNameWidth) * 145.5;
    // The labels start at the middle of the class grid when the title text fits before it, else at
    // its right edge. For name widths 4 and 3, needed is 9.5 * 145.5 = 1382.25: a grid 3000 wide
    // starts them at 1500, one 2700 wide at 2700.
    const double x0 = classGridWidth / 2 > needed ? classGridWidth / 2 : classGridWidth;
    for (int k = 1; k <= 8; ++k)
        row.lefts[k - 1] = RoundHalfEven(x0 + (k - 1) * row.width);
    return row;
}

// Unlike in the large layout, the labels stand 60 twips apart and start at the class grid's width:
// at width 1455 the step is 1515.
ParkingRow SmallLayoutParking(double classTitleWidth, double classGridWidth, int classTitleTop)
{
    ParkingRow row;
    row.width = parkingWidth(classTitleWidth);
    row.top = classTitleTop;
    for (int k = 1; k <= 8; ++k)
        row.lefts[k - 1] = RoundHalfEven(classGridWidth + (row.width + 60) * (k - 1));
    return row;
}

// ---- Header texts ---------------------------------------------------------------------------------------

namespace {

const QString kBlank = QStringLiteral("　");

// Negative counts give an empty text, so callers may pass a difference without checking it.
QString blanks(int n)
{
    return n > 0 ? kBlank.repeated(n) : QString();
}

// The periods of the header: 0 (early self-study) .. periods - 1, or 1 .. periods.
QList<int> headerPeriods(int periods)
{
    QList<int> ks;
    // Early study shifts the range without lengthening it: 8 periods give 0 to 7 instead of 1 to
    // 8.
    const int first = gEarlyStudyFirstPeriod == 1 ? 0 : 1;
    for (int k = first; k < first + periods; ++k)
        ks << k;
    return ks;
}

QString periodNumber(int k, int periods)
{
    return periods < 10 ? FullWidthNumberBlankPadded(1, k) : NumberBlankPadded(2, k);
}

// A day outside the label table gives an empty mark, so its heading stays in place and later days
// do not shift.
QString dayMark(int d)
{
    return gDayLabels.inBounds({ 0, d }) ? gDayLabels(0, d) : QString();
}

// Columns A, B and rows 1, 2 give " |A|B; |1|2"; the blank before each first bar stands for the
// corner.
QString format(const QStringList& columns, const QStringList& rows)
{
    return QStringLiteral(" |") + columns.join(u'|') + QStringLiteral("; |") + rows.join(u'|');
}

QStringList dayMarks(const QString& suffix)
{
    QStringList days;
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
        days << dayMark(d) + suffix;
    return days;
}

QStringList smallPeriodLabels(int periods, bool horizontal)
{
    QStringList labels;
    const QString suffix = horizontal && gClassCodeDigits == 3 ? QStringLiteral(" ") : QString();
    for (const int k : headerPeriods(periods)) {
        QString label;
        if (k == 0)
            label = QStringLiteral("早");
        else if (horizontal || periods < 10)
            label = periodNumber(k, periods);
        else
            label = NumberBlankPadded(k < 10 ? 1 : 2, k);
        labels << label + suffix;
    }
    return labels;
}

} // namespace

QStringList ClassGridPeriodLabels(int a, int periods)
{
    QStringList labels;
    const QString teacherBlanks = blanks(gClassTimetableTeacherDisplay);
    // x is the width of the bare label: one character for a number alone, three for 第, number and
    // 节. The remainder is split around it, the odd blank going right: a = 6 leaves 3, one left and
    // two right.
    const int x = a <= 2 ? 1 : 3;
    const int spare = a - x;
    const QString left = spare > 0 ? blanks(spare / 2) : QString();
    const QString right = blanks(spare - spare / 2);
    for (const int k : headerPeriods(periods)) {
        QString label;
        if (k == 0) {
            label = a < 3 ? QStringLiteral("早") + (a == 2 ? kBlank : QString()) : QStringLiteral("早自习");
            label = left + label + (a == 6 ? right : QString());
        } else {
            const QString number = periodNumber(k, periods);
            label = left + (a > 2 ? QStringLiteral("第") + number + QStringLiteral("节") : number) + right;
        }
        labels << teacherBlanks + label;
    }
    return labels;
}

QStringList ClassGridDayLabels(int a, int wholeWeekLastWeekday)
{
    // Values below 4 are themselves the number of teacher characters shown; from 4 on the teacher
    // name width is used instead.
    const int w = gClassTimetableTeacherDisplay < 4 ? gClassTimetableTeacherDisplay : gTeacherNameWidth;
    const int e = a + w;
    QStringList labels;
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d) {
        QString word;
        if (wholeWeekLastWeekday > 7) {
            if (e > 2)
                word = d <= 7 ? QStringLiteral("单周") : QStringLiteral("双周");
            else if (e == 2)
                word = d <= 7 ? QStringLiteral("单") : QStringLiteral("双");
        } else if (e > 2) {
            word = QStringLiteral("星期");
        } else if (e == 2) {
            word = QStringLiteral("周");
        }
        // The day's mark is counted as one character. For e = 6 the word 星期 makes f = 3, leaving
        // one blank left and two right; for e below 2 only the mark remains.
        const int f = int(word.size()) + 1;
        const int spare = e - f;
        labels << (spare > 0 ? blanks(spare / 2) : QString()) + word + dayMark(d) + blanks(spare - spare / 2);
    }
    return labels;
}

QString ClassGridHeaders(int courseChars, int wholeWeekPeriods, int wholeWeekLastWeekday)
{
    if (gTimetableOrientation == 1)
        return format(ClassGridPeriodLabels(courseChars, wholeWeekPeriods), dayMarks(QString()));
    return format(
        ClassGridDayLabels(courseChars, wholeWeekLastWeekday), smallPeriodLabels(wholeWeekPeriods, false));
}

QString SmallGridHeaders(int wholeWeekPeriods)
{
    if (gTimetableOrientation == 1)
        return format(smallPeriodLabels(wholeWeekPeriods, true), dayMarks(QString()));
    return format(dayMarks(gClassCodeDigits == 3 ? QStringLiteral(" ") : QString()),
        smallPeriodLabels(wholeWeekPeriods, false));
}

// preferred only ranks the candidates and is not one itself, so the result lies against an edge
// even when preferred is free.
std::optional<QPoint> FreeSpot(
    const QRect& area, const QSize& size, const std::vector<QRect>& taken, const QPoint& preferred, int gap)
{
    if (size.width() > area.width() || size.height() > area.height())
        return std::nullopt;
    // QRect::right() and bottom() are the last pixel inside the rectangle, hence the + 1 here and
    // below.
    std::vector<int> xs { area.left(), area.right() + 1 - size.width() };
    std::vector<int> ys { area.top(), area.bottom() + 1 - size.height() };
    for (const QRect& r : taken) {
        xs.push_back(r.right() + 1 + gap);
        xs.push_back(r.left() - gap - size.width());
        ys.push_back(r.bottom() + 1 + gap);
        ys.push_back(r.top() - gap - size.height());
    }
    std::optional<QPoint> best;
    long bestDistance = 0;
    for (const int x : xs)
        for (const int y : ys) {
            const QRect place(QPoint(x, y), size);
            if (!area.contains(place))
                continue;
            const QRect spaced = place.adjusted(-gap + 1, -gap + 1, gap - 1, gap - 1);
            if (std::any_of(taken.begin(), taken.end(), [&](const QRect& r) { return r.intersects(spaced); }))
                continue;
            const long distance = std::labs(long(x) - preferred.x()) + std::labs(long(y) - preferred.y());
            // The strict comparison keeps the first of equally near places, and the area's own
            // edges come first in the lists.
            if (!best || distance < bestDistance) {
                best = QPoint(x, y);
                bestDistance = distance;
            }
        }
    return best;
}

namespace {

// How many places of `size` a region holds, row by row.
int placesIn(const QRect& region, const QSize& size)
{
    // The checks for sizes below 1 also guard the divisions that follow.
    if (size.width() < 1 || size.height() < 1 || region.width() < size.width()
        || region.height() < size.height())
        return 0;
    return (region.width() / size.width()) * (region.height() / size.height());
}

QSize scaledSize(const QSize& least, double s)
{
    return QSize(int(least.width() * s), int(least.height() * s));
}

} // namespace

std::vector<QRect> ClassWeekPlaces(const QRect& area, const QRect& taken, const QSize& least, int count)
{
    std::vector<QRect> places;
    if (count < 1 || least.width() < 1 || least.height() < 1)
        return places;
    // The region is invalid when the class grid reaches the area's right edge, and then counts as
    // holding nothing.
    const QRect right(QPoint(taken.right() + 1, area.top()), QPoint(area.right(), taken.bottom()));
    const QRect below(QPoint(area.left(), taken.bottom() + 1), area.bottomRight());
    const auto room = [&](double s) {
        const QSize size = scaledSize(least, s);
        return placesIn(right.isValid() ? right : QRect(), size)
            + placesIn(below.isValid() ? below : QRect(), size);
    };
    // The largest common growth with which every week still has a place.
    double top
        = std::min({ 2.0, double(taken.width()) / least.width(), double(taken.height()) / least.height() });
    double s = 1.0;
    // When the least size already lacks room, s stays 1 and the surplus goes below the area.
    if (top > 1.0 && room(1.0) >= count) {
        if (room(top) >= count) {
            s = top;
        } else {
            // Bisection works because a larger size does not add places. low fits throughout and
            // high does not, so low is the result. Example: area 1000 by 800, taken 400 by 300 in
            // its corner, least 200 by 100, 12 weeks: the size becomes 300 by 150, with 4 places
            // right and 8 below.
            double low = 1.0, high = top;
            for (int i = 0; i < 24; ++i) {
                const double mid = (low + high) / 2;
                (room(mid) >= count ? low : high) = mid;
            }
            s = low;
        }
    }
    const QSize size = scaledSize(least, s);
    const int rightAcross = right.isValid() ? right.width() / size.width() : 0;
    const int rightDown = right.isValid() ? right.height() / size.height() : 0;
    // With no place to the right the loop does not start, so the remainder by rightAcross is not
    // taken with zero.
    for (int i = 0; i < rightAcross * rightDown && int(places.size()) < count; ++i)
        places.emplace_back(QPoint(right.left() + (i % rightAcross) * size.width(),
                                right.top() + (i / rightAcross) * size.height()),
            size);
    // Below the class grid, row after row, past the area's bottom when the weeks need it.
    const int belowAcross = std::max(1, area.width() / size.width());
    const int belowTop = taken.bottom() + 1;
    // Bounded by count alone and not by the area's bottom, so exactly count places are returned.
    for (int j = 0; int(places.size()) < count; ++j)
        places.emplace_back(QPoint(area.left() + (j % belowAcross) * size.width(),
                                belowTop + (j / belowAcross) * size.height()),
            size);
    return places;
}

} // namespace adjust
