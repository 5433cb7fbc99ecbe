// The grid layouts of the scheduling window without widgets: which grid stands at each place, where the
// places lie, the parking labels' row and the header texts of both orientations.
#include "adjust/KbLayout.h"

#include "adjust/KbLoad.h"
#include "core/Model.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <set>

using namespace Module1;

namespace {

std::vector<std::vector<int>> numbering(int (*number)(int, int, int, int), int R, int C)
{
    std::vector<std::vector<int>> rows;
    for (int i = 1; i <= R; ++i) {
        rows.emplace_back();
        for (int j = 1; j <= C; ++j)
            rows.back().push_back(number(i, j, R, C));
    }
    return rows;
}

// The band keeps its design places on the window whose right margin falls where the design ends; on wider
// and narrower windows (1024 x 768: 15053 twips) its boxes stay in order with their gaps, end at the
// margin, and only the boxes that hold lists change width. A taller window makes the band higher.
TEST(KbLayoutTest, BandKeepsItsDesignAtItsWidthAndFitsOtherWindows)
{
    using adjust::BandLayout;
    const std::vector<adjust::BandBox BandLayout::*> order { &BandLayout::state, &BandLayout::hints,
        &BandLayout::classes, &BandLayout::term, &BandLayout::courses, &BandLayout::teachers,
        &BandLayout::rooms };
    struct Design {
        bool rooms;
        int windowWidth;
        std::vector<int> places; // left, width of state, hints, classes, term, courses, teachers, rooms
    };
    const Design designs[] = {
        { true, 16308, { 30, 870, 936, 2565, 3564, 2950, 6552, 900, 7490, 2860, 10380, 3705, 14088, 2100 } },
        { false, 16695, { 30, 870, 936, 2565, 3564, 2950, 6552, 900, 7490, 2860, 10380, 6195, 16578, 0 } },
    };
    for (const Design& d : designs) {
        const BandLayout b = adjust::PlaceBand(d.windowWidth, 11520, d.rooms);
        std::vector<int> places;
        for (auto box : order) {
            places.push_back((b.*box).left);
            places.push_back((b.*box).width);
        }
        EXPECT_EQ(places, d.places) << d.rooms;
        EXPECT_EQ(b.height, 1485);
    }
    for (const Design& d : designs)
        for (const int width : { 14000, 15053, 15360, 16000, 16500, 21600, 23520, 30000 }) {
            SCOPED_TRACE(testing::Message() << width << " rooms " << d.rooms);
            const BandLayout design = adjust::PlaceBand(d.windowWidth, 11520, d.rooms);
            const BandLayout b = adjust::PlaceBand(width, 11520, d.rooms);
            const size_t shown = d.rooms ? order.size() : order.size() - 1;
            for (size_t k = 1; k < shown; ++k) {
                const adjust::BandBox &before = b.*order[k - 1], &box = b.*order[k];
                const adjust::BandBox &designBefore = design.*order[k - 1], &designBox = design.*order[k];
                EXPECT_EQ(box.left - before.left - before.width,
                    designBox.left - designBefore.left - designBefore.width)
                    << k;
            }
            const adjust::BandBox& last = b.*order[shown - 1];
            EXPECT_EQ(last.left + last.width, width - 120);
            // The state and term frames keep their widths; the hint frame does not get narrower.
            EXPECT_EQ(b.state.left, 30);
            EXPECT_EQ(b.state.width, 870);
            EXPECT_EQ(b.term.width, 900);
            EXPECT_GE(b.hints.width, 2565);
            for (auto box : { &BandLayout::classes, &BandLayout::courses, &BandLayout::teachers }) {
                if (width < d.windowWidth) {
                    EXPECT_LT((b.*box).width, (design.*box).width);
                } else {
                    EXPECT_GT((b.*box).width, (design.*box).width);
                }
            }
            // The teacher frame keeps a column of names beside its sort options (1265 twips at its right).
            EXPECT_GE(b.teachers.width - 80 - 1265, 1200);
        }
    const BandLayout tall = adjust::PlaceBand(23520, 15000, true);
    EXPECT_GT(tall.height, 1485);
    EXPECT_LE(tall.height, 1485 + 2000);
}

// The band of guided placing by teacher or by room: the design places where the window's right margin falls
// at the design's end; on the windows of other screens the boxes stay in order without overlapping, end at
// the window's margin (by room: before the room frame), the exit button keeps its width and the teacher
// frame keeps room for its box beside the sort options.
TEST(KbLayoutTest, GuidedBandKeepsItsDesignAndFitsOtherWindows)
{
    using adjust::GuidedBand;
    struct Design {
        GuidedBand kind;
        bool rooms;
        int windowWidth;
        std::vector<int> places; // left, width of courses, classes, rooms, exit, teachers
    };
    const Design designs[] = {
        { GuidedBand::ByTeacher, true, 16245,
            { 3540, 2415, 6000, 2335, 8385, 1905, 10350, 705, 11115, 5010 } },
        { GuidedBand::ByTeacher, false, 16245, { 3540, 2415, 6000, 2335, 0, 0, 8405, 705, 9170, 6955 } },
        { GuidedBand::ByRoom, true, 16308, { 3540, 2385, 5955, 2335, 14088, 2100, 13305, 705, 8325, 4905 } },
    };
    for (const Design& d : designs) {
        const adjust::BandLayout normal = adjust::PlaceBand(d.windowWidth, 11520, d.rooms);
        const adjust::GuidedBandLayout g = adjust::PlaceGuidedBand(normal, d.windowWidth, d.kind, d.rooms);
        const std::vector<int> places { g.courses.left, g.courses.width, g.classes.left, g.classes.width,
            g.rooms.left, g.rooms.width, g.exit.left, g.exit.width, g.teachers.left, g.teachers.width };
        EXPECT_EQ(places, d.places) << int(d.kind) << d.rooms;
    }
    for (const int width : { 14000, 15053, 21600, 23520, 30000 })
        for (const Design& d : designs) {
            SCOPED_TRACE(width);
            const adjust::BandLayout normal = adjust::PlaceBand(width, 11520, d.rooms);
            const adjust::GuidedBandLayout g = adjust::PlaceGuidedBand(normal, width, d.kind, d.rooms);
            std::vector<adjust::BandBox> order { g.courses, g.classes };
            if (d.kind == GuidedBand::ByTeacher) {
                if (d.rooms)
                    order.push_back(g.rooms);
                order.push_back(g.exit);
                order.push_back(g.teachers);
            } else {
                order.push_back(g.teachers);
                order.push_back(g.exit);
                order.push_back(g.rooms);
                // The room frame as wide as ever, where it was unless the window cannot show it there.
                EXPECT_EQ(g.rooms.width, normal.rooms.width);
                if (normal.rooms.left + normal.rooms.width <= width - 120) {
                    EXPECT_EQ(g.rooms.left, normal.rooms.left);
                }
            }
            EXPECT_GT(order.front().left, normal.hints.left + normal.hints.width);
            for (size_t k = 1; k < order.size(); ++k)
                EXPECT_GT(order[k].left, order[k - 1].left + order[k - 1].width) << k;
            const adjust::BandBox& last = order.back();
            EXPECT_LE(last.left + last.width, width - 120);
            if (d.kind == GuidedBand::ByRoom) {
                EXPECT_EQ(g.exit.left + g.exit.width, g.rooms.left - 78);
            }
            EXPECT_EQ(g.exit.width, 705);
            // The sort options take 1265 twips at the frame's right edge; the box keeps a column of names.
            EXPECT_GE(g.teachers.width - 80 - 1265, 1200);
        }
    const adjust::BandLayout normal = adjust::PlaceBand(21600, 11520, true);
    const adjust::GuidedBandLayout none = adjust::PlaceGuidedBand(normal, 21600, GuidedBand::None, true);
    EXPECT_EQ(none.teachers.width, 0);
}

// On the smallest screen the grids keep the sizes and counts their font gives; on a larger one they grow
// and fill the area, never more than 51 places.
TEST(KbLayoutTest, GridsKeepTheirSizesOnTheSmallestScreenAndFillALargerOne)
{
    adjust::GridSizing sized;
    sized.width = 1575;
    sized.height = 2187;
    sized.gridsPerRow = 9;
    sized.gridRows = 3;
    sized.gridCount = 27;
    const adjust::GridFit same = adjust::FitGrids(sized, 216, 15000, 9000, 15360, 11520);
    EXPECT_EQ(same.width, 1575);
    EXPECT_EQ(same.height, 2187);
    EXPECT_EQ(same.across, 9);
    EXPECT_EQ(same.down, 3);
    EXPECT_EQ(same.count, 27);

    const adjust::GridFit grown = adjust::FitGrids(sized, 216, 23400, 11000, 24000, 15000);
    EXPECT_GE(grown.width, 1575);
    EXPECT_GE(grown.height, 2187);
    EXPECT_LE(grown.across * grown.width, 23400);
    EXPECT_LE(grown.down * (grown.height + 216), 11000);
    EXPECT_GT((grown.across + 1) * grown.width, 23400 - grown.across);
    EXPECT_EQ(grown.count, std::min(51, grown.across * grown.down));
}

TEST(KbLayoutTest, GridNumbersOfThreeRowsOfSixPlaces)
{
    using Rows = std::vector<std::vector<int>>;
    EXPECT_EQ(numbering(adjust::LargeLayoutGridNumber, 3, 6),
        (Rows { { 0, 16, 14, 12, 10, 8 }, { 17, 15, 13, 11, 9, 7 }, { 1, 2, 3, 4, 5, 6 } }));
    EXPECT_EQ(numbering(adjust::SmallLayoutGridNumber, 3, 6),
        (Rows { { 0, 17, 16, 15, 14, 13 }, { 1, 2, 3, 4, 5, 6 }, { 7, 8, 9, 10, 11, 12 } }));
    // Every layout numbers its places 0 .. R x C - 1 once each.
    for (auto number : { adjust::LargeLayoutGridNumber, adjust::SmallLayoutGridNumber })
        for (const auto& [R, C] : { std::pair { 2, 5 }, { 4, 7 }, { 6, 10 } }) {
            std::set<int> seen;
            for (const auto& row : numbering(number, R, C))
                seen.insert(row.begin(), row.end());
            EXPECT_EQ(int(seen.size()), R * C);
            EXPECT_EQ(*seen.begin(), 0);
            EXPECT_EQ(*seen.rbegin(), R * C - 1);
        }
}

adjust::LayoutFrame frame(int R, int C, int count)
{
    adjust::LayoutFrame f;
    f.rows = R;
    f.cols = C;
    f.gridCount = count;
    f.width = 2000;
    f.height = 1500;
    f.titleHeight = 216;
    f.classTop = adjust::kGridAreaTop + 216;
    f.teacherFontSize = 9;
    return f;
}

TEST(KbLayoutTest, PlacesSkipNumbersBeyondTheGridsInUse)
{
    // 6 x 10 places but 51 grids: the large layout leaves the nine highest numbers (under and beside the
    // class grid) empty, the small one the top row beside the class grid.
    for (const bool large : { true, false }) {
        const auto places = large ? adjust::LargeLayoutPlaces(frame(6, 10, 51))
                                  : adjust::SmallLayoutPlaces(frame(6, 10, 51), 1701);
        std::set<int> grids;
        for (const auto& p : places)
            grids.insert(p.grid);
        EXPECT_EQ(grids.size(), 51u);
        EXPECT_EQ(*grids.rbegin(), 50);
    }
    const auto small = adjust::SmallLayoutPlaces(frame(6, 10, 51), 1701);
    for (const auto& p : small)
        if (p.gridTop == small.front().gridTop) {
            EXPECT_EQ(p.grid, 0) << "only the class grid in the top row";
        }

    // Rows 1 and 2 of the large layout start at the grid area's top, one grid and title apart.
    const auto large = adjust::LargeLayoutPlaces(frame(3, 6, 18));
    for (const auto& p : large) {
        if (p.grid == 1) {
            EXPECT_EQ(p.titleTop, adjust::kGridAreaTop + 2 * (1500 + 216));
            EXPECT_EQ(p.gridTop, p.titleTop + 216);
            EXPECT_EQ(p.titleLeft, 0);
        }
        if (p.grid == 17) {
            EXPECT_EQ(p.titleTop, adjust::kGridAreaTop + 1500 + 216);
        }
    }
}

TEST(KbLayoutTest, OneRowBelowTheClassGridWhenOnlyOneRowOfSmallGridsIsInUse)
{
    const auto places = adjust::LargeLayoutPlaces(frame(3, 6, 7));
    ASSERT_EQ(places.size(), 6u);
    for (size_t j = 0; j < places.size(); ++j) {
        EXPECT_EQ(places[j].grid, int(j) + 1);
        EXPECT_EQ(places[j].titleLeft, int(j) * 2000);
        EXPECT_EQ(places[j].titleTop, adjust::kGridAreaTop + 2 * (1500 + 216));
    }
}

TEST(KbLayoutTest, ParkingLabelsBesideTheClassNameOrAfterTheClassGrid)
{
    // A wide class grid has room for the class and teacher names in its first half.
    auto row = adjust::LargeLayoutParking(8000, 8000, 6, 4);
    EXPECT_EQ(row.width, 1455);
    EXPECT_EQ(row.lefts[0], 4000);
    EXPECT_EQ(row.lefts[7], 4000 + 7 * 1455);
    // A narrow one has not: the row starts after it; a title narrower than 1455 sets the width.
    row = adjust::LargeLayoutParking(1200, 3000, 6, 4);
    EXPECT_EQ(row.width, 1200);
    EXPECT_EQ(row.lefts[0], 3000);
    row = adjust::SmallLayoutParking(5000, 5000, adjust::kGridAreaTop);
    EXPECT_EQ(row.lefts[1], 5000 + 1455 + 60);
    EXPECT_EQ(row.top, adjust::kGridAreaTop);
}

class KbHeaderTest : public testkit::ModelTest {
protected:
    void SetUp() override
    {
        testkit::ModelTest::SetUp();
        gFirstWeekday = 1;
        gLastWeekday = 5;
        gEarlyStudyFirstPeriod = 0;
        gClassTimetableTeacherDisplay = 0;
        gClassCodeDigits = 2;
        gDayLabels.redim({ { 0, 2 }, { 0, 14 } });
        const QString marks = QStringLiteral("一二三四五六日㈠㈡㈢㈣㈤㈥㈦");
        for (int d = 1; d <= 14; ++d)
            gDayLabels(0, d) = marks.mid(d - 1, 1);
    }
};

TEST_F(KbHeaderTest, HorizontalClassGridPeriodLabels)
{
    struct Case {
        int a;
        bool early;
        QString earlyLabel, firstLabel;
    };
    const Case cases[] = {
        { 1, true, QStringLiteral("早"), QStringLiteral("１") },
        { 2, true, QStringLiteral("早　"), QStringLiteral("１　") },
        { 4, true, QStringLiteral("早自习"), QStringLiteral("第１节　") },
        { 6, true, QStringLiteral("　早自习　　"), QStringLiteral("　第１节　　") },
        { 4, false, QString(), QStringLiteral("第１节　") },
    };
    for (const Case& c : cases) {
        gEarlyStudyFirstPeriod = c.early ? 1 : 0;
        const QStringList labels = adjust::ClassGridPeriodLabels(c.a, 8);
        ASSERT_EQ(labels.size(), 8) << c.a;
        EXPECT_EQ(labels[0], c.early ? c.earlyLabel : c.firstLabel) << c.a;
        EXPECT_EQ(labels[c.early ? 1 : 0], c.firstLabel) << c.a;
    }
    // Teacher display: its blanks stand in front.
    gEarlyStudyFirstPeriod = 0;
    gClassTimetableTeacherDisplay = 2;
    EXPECT_EQ(adjust::ClassGridPeriodLabels(1, 8)[0], QStringLiteral("　　１"));
}

TEST_F(KbHeaderTest, TwelvePeriodsUseHalfWidthNumbersAndThreeDigitCodesWidenSmallGrids)
{
    gTimetableOrientation = 1;
    const QStringList labels = adjust::ClassGridPeriodLabels(4, 12);
    EXPECT_EQ(labels.first(), QStringLiteral("第 1节　"));
    EXPECT_EQ(labels.last(), QStringLiteral("第12节　"));
    EXPECT_EQ(adjust::SmallGridHeaders(12),
        QStringLiteral(" | 1| 2| 3| 4| 5| 6| 7| 8| 9|10|11|12; |一|二|三|四|五"));
    gClassCodeDigits = 3;
    EXPECT_EQ(adjust::SmallGridHeaders(2), QStringLiteral(" |１ |２ ; |一|二|三|四|五"));
    // Vertical: the weekdays across with a blank for three-digit codes, the periods down.
    gTimetableOrientation = 0;
    EXPECT_EQ(adjust::SmallGridHeaders(2), QStringLiteral(" |一 |二 |三 |四 |五 ; |１|２"));
    gClassCodeDigits = 2;
    EXPECT_EQ(adjust::SmallGridHeaders(12).section(u';', 1), QStringLiteral(" |1|2|3|4|5|6|7|8|9|10|11|12"));
}

TEST_F(KbHeaderTest, VerticalClassGridDayLabels)
{
    struct Case {
        int a, display, lastWeekday, day;
        QString label;
    };
    const Case cases[] = {
        { 1, 0, 5, 1, QStringLiteral("一") },
        { 2, 0, 5, 1, QStringLiteral("周一") },
        { 4, 0, 5, 3, QStringLiteral("星期三　") },
        { 6, 0, 5, 3, QStringLiteral("　星期三　　") },
        { 2, 0, 14, 1, QStringLiteral("单一") },
        { 2, 0, 14, 8, QStringLiteral("双㈠") },
        { 4, 0, 14, 9, QStringLiteral("双周㈡　") },
        { 2, 2, 5, 2, QStringLiteral("星期二　") },
    };
    for (const Case& c : cases) {
        gFirstWeekday = c.day;
        gLastWeekday = c.day;
        gClassTimetableTeacherDisplay = c.display;
        EXPECT_EQ(adjust::ClassGridDayLabels(c.a, c.lastWeekday).value(0), c.label) << c.a << " " << c.day;
    }
}

// A tip window's place that covers nothing taken: the free spot nearest the place asked for, kept apart by
// the gap; none when every place of the area is covered.
TEST(KbLayoutTest, FreeSpotNearestThePreferredPlaceCoversNothing)
{
    const QRect screen(0, 0, 1600, 1000);
    const QSize tip(300, 400);
    // The band, the class grid at the left and two teacher grids beside it; below and right of the teacher
    // grids all is free.
    const std::vector<QRect> grids { QRect(0, 0, 1600, 300), QRect(0, 300, 600, 300),
        QRect(600, 300, 300, 250), QRect(900, 300, 300, 250) };
    struct Case {
        const char* name;
        std::vector<QRect> taken;
        QPoint preferred;
        std::optional<QPoint> expected;
    };
    const Case cases[] = {
        { "below the teacher grids, beside the class grid", grids, QPoint(640, 350), QPoint(604, 554) },
        { "nothing taken: where asked", {}, QPoint(640, 350), std::nullopt },
        { "everything taken", { screen }, QPoint(0, 0), std::nullopt },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<QPoint> spot = adjust::FreeSpot(screen, tip, c.taken, c.preferred, 4);
        if (c.taken.empty()) {
            // Only the area's edges are tried: the nearest of its corners.
            ASSERT_TRUE(spot.has_value());
            EXPECT_TRUE(screen.contains(QRect(*spot, tip)));
            continue;
        }
        ASSERT_EQ(spot.has_value(), c.expected.has_value());
        if (!spot)
            continue;
        EXPECT_EQ(*spot, *c.expected);
        for (const QRect& r : c.taken)
            EXPECT_FALSE(r.adjusted(-3, -3, 3, 3).intersects(QRect(*spot, tip))) << r.x() << "," << r.y();
        EXPECT_TRUE(screen.contains(QRect(*spot, tip)));
    }
}

} // namespace
