// Whole numbers typed into a box: blanks around them and full-width digits are taken, anything that is not a
// whole number between the bounds is not.
#include "platform/TypedNumbers.h"

#include <gtest/gtest.h>

using namespace platform;

// Two questions are put to each text: is it a whole number, and what does it give between 1 and 9.
// Keeping them apart lets a caller tell 10, whole but out of bounds, from 2.5.
TEST(TypedNumbers, WholeNumbersBetweenBounds)
{
    struct Case {
        const char16_t* typed;
        bool whole;
        std::optional<int> inOneToNine; // parseWholeNumber(typed, 1, 9)
    };
    // The long row of nines fits no int and still counts as whole, so the bounds must be checked
    // before the value is narrowed.
    const Case cases[] = {
        { u"2", true, 2 },
        { u" 2 ", true, 2 },
        { u"２", true, 2 },
        { u"　２　", true, 2 },
        { u"+2", true, 2 },
        { u"2.0", true, 2 },
        { u"２．０", true, 2 },
        { u"9", true, 9 },
        { u"1", true, 1 },
        { u"2.5", false, std::nullopt },
        { u"", false, std::nullopt },
        { u"　", false, std::nullopt },
        { u"-1", true, std::nullopt },
        { u"－１", true, std::nullopt },
        { u"0", true, std::nullopt },
        { u"10", true, std::nullopt },
        { u"１２", true, std::nullopt },
        { u"99999999999999999999", true, std::nullopt },
        { u"abc", false, std::nullopt },
        { u"2个", false, std::nullopt },
        { u"1 2", false, std::nullopt },
        { u"inf", false, std::nullopt },
        { u"nan", false, std::nullopt },
    };
    for (const Case& c : cases) {
        const QString typed = QString::fromUtf16(c.typed);
        // Adds the typed text to a failure, which would otherwise not say which row it came from.
        SCOPED_TRACE(typed.toStdString());
        EXPECT_EQ(isWholeNumber(typed), c.whole);
        EXPECT_EQ(parseWholeNumber(typed, 1, 9), c.inOneToNine);
    }
    // Bounds of either sign, and bounds that leave no number.
    EXPECT_EQ(parseWholeNumber(QStringLiteral("－１"), -5, 0), -1);
    EXPECT_EQ(parseWholeNumber(QStringLiteral("１２"), 0, 99), 12);
    // The lower bound is above the upper one, so even 0 is refused.
    EXPECT_EQ(parseWholeNumber(QStringLiteral("0"), 0, -1), std::nullopt);
}

TEST(TypedNumbers, FullWidthFormsTurnHalfWidth)
{
    EXPECT_EQ(halfWidthNumberText(QStringLiteral("０１２３４５６７８９")), QStringLiteral("0123456789"));
    EXPECT_EQ(halfWidthNumberText(QStringLiteral("＋１．５－")), QStringLiteral("+1.5-"));
    // Only digits, signs and the point change; the full-width blank stays.
    EXPECT_EQ(halfWidthNumberText(QStringLiteral("第２排　")), QStringLiteral("第2排　"));
}
