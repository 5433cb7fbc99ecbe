#include "platform/TextGrid.h"

#include <gtest/gtest.h>

using namespace platform::textgrid;
using GridRun = platform::textgrid::Run;

TEST(TextGrid, FullWidthAndBoxDrawingTakeTwoColumns)
{
    EXPECT_EQ(columns(QStringLiteral("┃数学┃ab　┃")), 2 + 4 + 2 + 2 + 2 + 2);
    // A character outside the basic plane is one character of two columns.
    const QString line = QStringLiteral("a") + QString::fromUcs4(U"\U00020000") + QStringLiteral("─");
    const auto g = glyphs(line);
    ASSERT_EQ(g.size(), 3u);
    EXPECT_EQ(g[1].len, 2);
    EXPECT_EQ(g[1].column, 1);
    EXPECT_EQ(g[2].pos, 3);
    EXPECT_EQ(g[2].column, 3);
    EXPECT_EQ(columns(line), 5);
}

TEST(TextGrid, RunsOfDifferentSizesFollowEachOtherOnOneLine)
{
    // A 14 pt title of three characters, then 10 pt body text: the body starts after 3 × 14 pt.
    const std::vector<GridRun> runs { { QStringLiteral("课程表"), 14 }, { QStringLiteral("a┃b"), 10 } };
    const auto placed = layoutLine(runs);
    ASSERT_EQ(placed.size(), 6u);
    EXPECT_DOUBLE_EQ(placed[2].x, 28);
    EXPECT_DOUBLE_EQ(placed[3].x, 42);
    EXPECT_DOUBLE_EQ(placed[4].x, 47);
    EXPECT_DOUBLE_EQ(placed[5].x, 57);
    EXPECT_DOUBLE_EQ(lineHeight(runs, 9), 14);
    EXPECT_DOUBLE_EQ(lineHeight({ { QString(), 14 } }, 9), 9);
}
