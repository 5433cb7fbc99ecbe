/*
 * Checks the number and blank helpers where they part from plain C++ or from each other: negative
 * values, halves and full-width blanks.
 */
#include "platform/VbNumbers.h"
#include "platform/Errors.h"
#include "platform/VbString.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(VbNumbers, IntDivisionAndRounding)
{
    // Int goes down, not towards zero, so -0.1 gives -1; RoundHalfUp sends -2.5 up to -2.
    struct {
        double v;
        long long intPart, halfUp;
    } cases[]
        = { { 2.7, 2, 3 }, { -2.5, -3, -2 }, { 2.5, 2, 3 }, { -0.1, -1, 0 }, { 3, 3, 3 }, { -7.5, -8, -7 } };
    for (const auto& c : cases) {
        EXPECT_EQ(Int(c.v), c.intPart) << c.v;
        EXPECT_EQ(RoundHalfUp(c.v), c.halfUp) << c.v;
    }
    // IntDiv cuts towards zero, unlike Int: -3.5 becomes -3.
    EXPECT_EQ(IntDiv(-7, 2), -3);
    EXPECT_EQ(IntDiv(7, 2), 3);
    EXPECT_EQ(IntDiv(7, -2), -3);
    EXPECT_THROW(IntDiv(1, 0), RuntimeError);
    EXPECT_EQ(CInt(2.5), 2) << "CInt keeps halves to even, unlike RoundHalfUp";
    EXPECT_FLOAT_EQ(static_cast<float>(Single(10.5)), 10.5f);
    EXPECT_NE(Single(0.1), 0.1) << "a single-precision value is not the double";
}

TEST(VbNumbers, TheTwoTrimsOfBlanks)
{
    // Full-width blanks sit inside the half-width ones, so the half-width trims stop at them.
    const QString text = QStringLiteral(" 　a　 ");
    EXPECT_EQ(TrimHalfWidth(text), QStringLiteral("　a　"));
    EXPECT_EQ(Trim(text), QStringLiteral("a"));
    EXPECT_EQ(TrimHalfWidthLeft(text), QStringLiteral("　a　 "));
    EXPECT_EQ(TrimHalfWidthRight(text), QStringLiteral(" 　a　"));
    EXPECT_EQ(TrimHalfWidth(QStringLiteral("   ")), QString());
}
