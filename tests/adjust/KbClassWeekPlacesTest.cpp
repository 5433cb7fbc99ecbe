// Where the weeks of several classes stand beside the class grid: in reading order right of it, then
// below it, one size for all, grown as far as the free area lets every week have a place, and past the
// area's bottom only when even the least size leaves some without room.
#include "adjust/KbLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

struct WeeksCase {
    const char* name;
    QRect area, classGrid;
    QSize least;
    int count;
    bool allInArea; // every place inside the area
    bool allBeside; // every place right of the class grid
};

class ClassWeekPlacesTest : public testing::TestWithParam<WeeksCase> { };

TEST_P(ClassWeekPlacesTest, WeeksTakeTheFreeAreaWithoutCoveringEachOtherOrTheClassGrid)
{
    const WeeksCase& k = GetParam();
    const std::vector<QRect> places = adjust::ClassWeekPlaces(k.area, k.classGrid, k.least, k.count);
    ASSERT_EQ(int(places.size()), k.count);
    for (size_t i = 0; i < places.size(); ++i) {
        const QRect& p = places[i];
        EXPECT_EQ(p.size(), places.front().size()) << i;
        EXPECT_GE(p.width(), k.least.width()) << i;
        EXPECT_GE(p.height(), k.least.height()) << i;
        EXPECT_LE(p.width(), std::max(k.least.width(), std::min(2 * k.least.width(), k.classGrid.width())));
        EXPECT_FALSE(p.intersects(k.classGrid)) << i;
        EXPECT_GE(p.left(), k.area.left()) << i;
        EXPECT_LE(p.right(), k.area.right()) << i;
        if (k.allInArea) {
            EXPECT_TRUE(k.area.contains(p)) << i;
        }
        if (k.allBeside) {
            EXPECT_GT(p.left(), k.classGrid.right()) << i;
        }
        for (size_t j = 0; j < i; ++j) {
            EXPECT_FALSE(p.intersects(places[j])) << i << " " << j;
            // Reading order: a later place lies lower, or on the same row further right.
            EXPECT_TRUE(
                p.top() > places[j].top() || (p.top() == places[j].top() && p.left() > places[j].left()))
                << i << " " << j;
        }
    }
}

const WeeksCase kWeeksCases[] = {
    // Three classes at 1000 x 700: beside the class grid, grown beyond the least size.
    { "threeBeside", QRect(0, 0, 980, 545), QRect(0, 0, 331, 332), QSize(160, 170), 3, true, true },
    // Eighteen small weeks: right of the class grid first, then below it, all in view.
    { "eighteen", QRect(0, 0, 980, 545), QRect(0, 0, 331, 332), QSize(98, 166), 18, true, false },
    // More than the area holds at the least size: the rest continue below it.
    { "overflow", QRect(0, 0, 700, 400), QRect(0, 0, 300, 300), QSize(150, 180), 9, false, false },
    // A class grid as wide as the area: every week below it.
    { "below", QRect(0, 0, 600, 800), QRect(0, 0, 600, 300), QSize(150, 150), 4, true, false },
};

INSTANTIATE_TEST_SUITE_P(Cases, ClassWeekPlacesTest, testing::ValuesIn(kWeeksCases),
    [](const testing::TestParamInfo<WeeksCase>& info) { return std::string(info.param.name); });

TEST(ClassWeekPlacesTest, NoWeeksNoPlaces)
{
    EXPECT_TRUE(
        adjust::ClassWeekPlaces(QRect(0, 0, 500, 500), QRect(0, 0, 100, 100), QSize(50, 50), 0).empty());
    EXPECT_TRUE(adjust::ClassWeekPlaces(QRect(0, 0, 500, 500), QRect(0, 0, 100, 100), QSize(), 3).empty());
}

TEST(ClassWeekPlacesTest, ThreeWeeksGrowToFillTheSpaceBesideTheClassGrid)
{
    const std::vector<QRect> places
        = adjust::ClassWeekPlaces(QRect(0, 0, 980, 545), QRect(0, 0, 331, 332), QSize(160, 170), 3);
    ASSERT_EQ(places.size(), size_t(3));
    EXPECT_GT(places[0].width(), 160);
    EXPECT_EQ(places[0].top(), 0);
    EXPECT_EQ(places[0].left(), 331);
    EXPECT_EQ(places[2].top(), 0);
}

} // namespace
