// Page ③'s options without the window: printed class-name widths by style and school type, the last
// column's widths, and the back colours of the fill colours.
#include "output/state/LayoutOptions.h"

#include <gtest/gtest.h>

namespace {

TEST(LayoutOptionsTest, ClassNameWidthByStyleAndSchoolType)
{
    struct Case {
        int style, schoolType, expected;
    };
    const Case cases[] = {
        { 0, 7, 5 }, { 1, 7, 5 }, // primary school: one less for both styles
        { 0, 11, 5 }, { 1, 11, 5 }, // kindergarten
        { 0, 9, 6 }, { 1, 9, 6 }, { 0, 10, 6 }, { 1, 10, 6 }, // full width for both
        { 0, 1, 5 }, { 1, 1, 6 }, { 0, 2, 5 }, { 1, 13, 6 }, // others by style
    };
    for (const Case& c : cases)
        EXPECT_EQ(output::printClassNameWidth(c.style, c.schoolType, 6), c.expected)
            << c.style << " " << c.schoolType;
}

TEST(LayoutOptionsTest, LastColumnWidthsFollowTheClassNames)
{
    const QStringList entries = output::lastColumnEntries(5);
    ASSERT_EQ(entries.size(), 31);
    EXPECT_EQ(entries.first(), QStringLiteral("自动"));
    EXPECT_EQ(entries[1], QStringLiteral("8"));
    EXPECT_EQ(entries.last(), QStringLiteral("240"));
}

TEST(LayoutOptionsTest, FillColoursByTheirPlaceInTheFullList)
{
    EXPECT_EQ(output::fillColourPlace(1, 8), 1); // 黄 in the full list
    EXPECT_EQ(output::fillColourPlace(0, 7), 1); // 黄 after "白" was removed
    EXPECT_EQ(output::fillBackColour(0), 0xFFFFFF);
    EXPECT_EQ(output::fillBackColour(1), 0x80FFFF);
    EXPECT_EQ(output::fillBackColour(3), 0x80C0FF);
    EXPECT_EQ(output::fillBackColour(7), 0xE0E0E0);
    EXPECT_FALSE(output::fillBackColour(8).has_value());
    EXPECT_FALSE(output::fillBackColour(-1).has_value());
    EXPECT_EQ(output::shortNameTip(QStringLiteral("班级")),
        QStringLiteral("　　班级名用的是简称，如果需要用全称，请在“格式”页选择。"));
}

} // namespace
