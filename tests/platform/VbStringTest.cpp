/*
 * Checks string helpers that count positions from 1 and take arguments out of range without an
 * error, the reading of a number from the front of a text, and the padding of codes. The last case
 * decides which texts may become part of a file name.
 */
#include "platform/VbString.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>
#include <limits>
#include <utility>

using namespace platform;

TEST(VbString, MidLeftRightNeverThrow)
{
    EXPECT_EQ(Mid(QStringLiteral("abcdef"), 2, 3), "bcd");
    EXPECT_EQ(Mid(QStringLiteral("abc"), 5, 2), "");
    EXPECT_EQ(Mid(QStringLiteral("abc"), 2), "bc");
    // A start of 0 counts as 1 and the length stays 2, so the result is "ab" and not "a".
    EXPECT_EQ(Mid(QStringLiteral("abc"), 0, 2), "ab");
    EXPECT_EQ(Left(QStringLiteral("abc"), 9), "abc");
    EXPECT_EQ(Right(QStringLiteral("abc"), -1), "");
    // The search begins at the fourth character, but the result still counts from the front of the
    // text; 0 means not found.
    EXPECT_EQ(InStr(QStringLiteral("abcabc"), QStringLiteral("c"), 4), 6);
    EXPECT_EQ(InStr(QStringLiteral("abc"), QStringLiteral("x")), 0);
}

TEST(VbString, ValAndCInt)
{
    // Val skips blanks even between digits, so "1 2" is 12, accepts D as an exponent letter and
    // stops at the first character that does not fit. An exponent without digits is ignored: "1E+"
    // is 1. A value too large becomes the largest double of its sign.
    struct {
        const char* text;
        double val;
    } cases[] = { { "12abc", 12 }, { "  -3", -3 }, { "1 2", 12 }, { "abc", 0 }, { "", 0 }, { "2.5x", 2.5 },
        { "+4", 4 },
        // Exponents, as a number cell of a worksheet shows a large number.
        { "1E+300", 1e300 }, { "1e+300", 1e300 }, { "1e5x", 1e5 }, { "2.5D-1", 0.25 }, { " 1 E 2", 100 },
        { "-.5e1", -5 }, { "1E", 1 }, { "1E+", 1 }, { "3e班", 3 }, { "E5", 0 },
        { "1e400", std::numeric_limits<double>::max() }, { "-1e400", std::numeric_limits<double>::lowest() },
        // Whole numbers are read without the general text conversion up to 15 digits: both sides of the
        // limit.
        { "007", 7 }, { "- 5", -5 }, { "3-4", 3 }, { "--5", 0 }, { "123456789012345", 123456789012345.0 },
        { "1234567890123456", 1234567890123456.0 }, { "12.", 12 }, { "-0.5", -0.5 } };
    for (auto& c : cases)
        EXPECT_DOUBLE_EQ(Val(QString::fromUtf8(c.text)), c.val) << c.text;
    EXPECT_EQ(CInt(2.5), 2);
    EXPECT_EQ(CInt(3.5), 4);
    EXPECT_EQ(CInt(-2.5), -2);
    // Rounds as CInt does: 7.5 lies between 7 and 8 and goes to the even 8.
    EXPECT_EQ(ValInt(QStringLiteral("7.5")), 8);
    // 1e12 does not fit an int, so it is an error and not a wrapped value.
    EXPECT_THROW(CInt(1e12), RuntimeError);
}

TEST(VbString, TrimRemovesHalfAndFullWidthBlanks)
{
    EXPECT_EQ(Trim(QStringLiteral(" 　张　三 　")), QStringLiteral("张　三"));
    EXPECT_EQ(TrimRight(QStringLiteral("语文　　")), QStringLiteral("语文"));
}

// A code is the number padded with zeros to its width, never cut; a negative number or width is
// formatted as QString::arg formats it.
TEST(VbString, CodesArePaddedNumbers)
{
    const struct {
        int n, width;
        const char* code;
    } rows[] = { { 7, 3, "007" }, { 1234, 3, "1234" }, { 0, 2, "00" }, { 0, 0, "0" }, { 5, 1, "5" },
        { 10, 2, "10" }, { 99, 4, "0099" }, { 2147483647, 2, "2147483647" }, { 12, 16, "0000000000000012" } };
    for (const auto& r : rows)
        EXPECT_EQ(Code(r.n, r.width), QString::fromLatin1(r.code)) << r.n << " " << r.width;
    for (const auto& [n, width] : { std::pair(-3, 3), std::pair(4, -3), std::pair(8, 20) })
        EXPECT_EQ(Code(n, width), QStringLiteral("%1").arg(n, width, 10, QLatin1Char('0')))
            << n << " " << width;
}

#include "platform/SideFiles.h"

TEST(SideFiles, OnlySafeTextBecomesAFileName)
{
    EXPECT_TRUE(isSafeFileNameComponent(QStringLiteral("期中考试")));
    // "a..b" has no separator and is still refused: two dots in a row are not accepted even inside
    // a name.
    for (const char* bad : { "", ".", "..", "a/b", "a\\b", "../x", "a:b", "x*", "a..b" })
        EXPECT_FALSE(isSafeFileNameComponent(QString::fromUtf8(bad))) << bad;
}
