/*
 * Checks the helpers that turn numbers, dates and texts into the forms used in tables and files,
 * and the one that reads a version out of a header line. Most tests compare a result with a fixed
 * text. Some helpers also depend on globals, such as the class name width, the digit table and the
 * weekday names, so those tests set the global before the call. Weekday names have to be rebuilt
 * with BuildWeekdayNames after gDaysPerWeek changes.
 */
#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Model.h"
#include "platform/Errors.h"
#include "support/TestEnv.h"

using namespace Module1;

class FormattingTest : public testkit::ModelTest { };

TEST_F(FormattingTest, NumberTextHasNoBlanksAndAPointForFractions)
{
    EXPECT_EQ(NumberText(7), "7");
    EXPECT_EQ(NumberText(-3), "-3");
    EXPECT_EQ(NumberText(16.2), "16.2");
    // Widened to double, 0.85f is about 0.85000002, so the float has to be turned into text at its
    // own precision.
    EXPECT_EQ(NumberText(0.85f), "0.85") << "a single-precision setting prints as it was typed";
    EXPECT_EQ(NumberText(-0.0), "0");
    EXPECT_EQ(NumberText(qsizetype(12)), "12");
}

// The width counts the sign and the decimal point: -7 in width 3 gives "-07", and 16.5 in width 5
// gives "016.5". The filling goes between the sign and the digits, and a number longer than the
// width is kept whole.
TEST_F(FormattingTest, PaddedNumbersKeepTheSignInFrontAndAreNeverCut)
{
    struct Case {
        int width;
        double number;
        const char* zero;
        const char* blank;
    };
    const Case cases[] = {
        { 3, 7, "007", "  7" },
        { 3, 1234, "1234", "1234" },
        { 2, 0, "00", " 0" },
        { 2, 10, "10", "10" },
        { 2, 9, "09", " 9" },
        { 3, -7, "-07", "- 7" },
        { 4, -5, "-005", "-  5" },
        { 2, -15, "-15", "-15" },
        { 5, 16.5, "016.5", " 16.5" },
        { 0, 42, "42", "42" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << ", " << c.number);
        EXPECT_EQ(NumberZeroPadded(c.width, c.number), QString::fromUtf8(c.zero));
        EXPECT_EQ(NumberBlankPadded(c.width, c.number), QString::fromUtf8(c.blank));
    }
    EXPECT_EQ(NumberZeroPadded(3, 12), "012") << "integers take the same path as fractions";
}

TEST_F(FormattingTest, FullWidthNumbers)
{
    EXPECT_EQ(FullWidthNumberBlankPadded(2, 5), "　５");
    EXPECT_EQ(FullWidthNumberBlankPadded(1, 25), "２５") << "longer than the width, not cut";
    EXPECT_EQ(FullWidthNumberBlankPadded(4, 2024), "２０２４");
    EXPECT_EQ(FullWidthNumberZeroPadded(3, 7), "００７");
    EXPECT_EQ(FullWidthNumberZeroPadded(2, 123), "１２３");
    // A sign or a decimal point reads as itself, not as a zero digit: -5 is never shown as "05".
    EXPECT_EQ(FullWidthNumberBlankPadded(3, -5), "　－５");
    EXPECT_EQ(FullWidthNumberZeroPadded(4, -5), "－００５");
    EXPECT_EQ(FullWidthNumberBlankPadded(5, 85.5), "　８５．５");
    // The digits come from the model's table.
    gFullWidthDigits[7] = QStringLiteral("七");
    EXPECT_EQ(FullWidthNumberBlankPadded(1, 17), "１七");
}

TEST_F(FormattingTest, FullWidthTexts)
{
    EXPECT_EQ(ToFullWidth(QStringLiteral("第1节 A")), "第１节　Ａ");
    EXPECT_EQ(ToFullWidth(QStringLiteral("(a~z)!")), "（ａ～ｚ）！");
    EXPECT_EQ(ToFullWidth(QStringLiteral("初一（１）　班")), "初一（１）　班") << "already full width";
    // This helper changes the digits alone; the letter and the hyphen stay half width, unlike in
    // ToFullWidth.
    EXPECT_EQ(DigitsToFullWidth(QStringLiteral("初一1班A-2")), "初一１班A-２");

    QString name = QStringLiteral("A 1");
    EXPECT_EQ(ToFullWidth(name), "Ａ　１");
    EXPECT_EQ(name, "Ａ　１") << "a variable is converted in place";
    QString digits = QStringLiteral("12");
    DigitsToFullWidth(digits);
    EXPECT_EQ(digits, "１２");
    // A const text cannot be changed in place, so only the result carries the full-width digits.
    const QString fixed = QStringLiteral("12");
    EXPECT_EQ(DigitsToFullWidth(fixed), "１２");
    EXPECT_EQ(fixed, "12");
}

TEST_F(FormattingTest, PadToClassNameWidthConvertsTheCallersTextButPadsOnlyTheResult)
{
    gClassNameWidth = 5;
    QString name = QStringLiteral("初一(1)");
    EXPECT_EQ(PadToClassNameWidth(name), "初一（１）");
    EXPECT_EQ(name, "初一（１）");

    // The name has five characters after conversion, so a width of 7 adds two full-width blanks.
    gClassNameWidth = 7;
    // Set again because the call before has already converted the variable.
    name = QStringLiteral("初一(1)");
    EXPECT_EQ(PadToClassNameWidth(name), "初一（１）　　");
    EXPECT_EQ(name, "初一（１）") << "the padding is in the result only";

    gClassNameWidth = 3;
    EXPECT_EQ(PadToClassNameWidth(QStringLiteral("高三10班")), "高三１０班") << "a longer name stays whole";

    EXPECT_EQ(PadToNineChars(QStringLiteral("语文")), "语文　　　　　　　");
    EXPECT_EQ(PadToNineChars(QStringLiteral("一二三四五六七八九十")), "一二三四五六七八九十");
}

TEST_F(FormattingTest, DateTexts)
{
    gDaysPerWeek = 5;
    BuildWeekdayNames();
    const QDate d(2024, 3, 5); // a Tuesday
    EXPECT_EQ(DateText(d), "2024年3月5日");
    EXPECT_EQ(DateTextShortYear(d), "24年03月05日");
    EXPECT_EQ(DateTextShortYear(QDate(2030, 1, 1)), "30年01月01日");
    EXPECT_EQ(DateTextFullWidthPadded(d), "２０２４年　３月　５日");
    EXPECT_EQ(DateTextFullWidthPadded(QDate(2024, 12, 25)), "２０２４年１２月２５日");
    EXPECT_EQ(DateTextFullWidth(d), "２０２４年３月５日");
    EXPECT_EQ(DateTextFullWidthWeekday(d), "２０２４年３月５日星期二");
    // The day number alone picks the name: 3 gives 星期三 although the date is a Tuesday.
    EXPECT_EQ(DateTextFullWidthDayName(d, 3), "２０２４年３月５日星期三");
    EXPECT_EQ(DateTextSlashed(d), "2024/03/05");
    EXPECT_EQ(DateTextSlashed(QDate()), "");

    gDaysPerWeek = 14;
    BuildWeekdayNames();
    EXPECT_EQ(DateTextFullWidthWeekday(d), "２０２４年３月５日单周二");
    // With 14 days the names run over two weeks, so day 10 is 7 + 3, the third day of the second
    // week.
    EXPECT_EQ(DateTextFullWidthDayName(d, 10), "２０２４年３月５日双周三");
}

TEST_F(FormattingTest, DateTextsFromTextAndNonDates)
{
    EXPECT_EQ(DateTextSlashed(QStringLiteral("2022/ 9/ 6")), "2022/09/06") << "the term start's stored form";
    EXPECT_EQ(DateTextSlashed(QStringLiteral("2024-3-5")), "2024/03/05");
    EXPECT_EQ(DateTextSlashed(QString()), "");
    EXPECT_EQ(DateFromText(QStringLiteral("2024/02/29")), QDate(2024, 2, 29));

    // Each text fails in its own way: a day missing from that year, no date at all, no day part,
    // and a month that is not a number.
    for (const char* bad : { "2023/02/29", "abc", "2024/3", "2024/x/5" }) {
        SCOPED_TRACE(bad);
        try {
            DateTextSlashed(QString::fromUtf8(bad));
            ADD_FAILURE() << "no error";
        } catch (const platform::RuntimeError& e) {
            EXPECT_EQ(e.code, platform::kTypeMismatch);
        }
    }
    // DateText raises an error for an invalid date, whereas DateTextSlashed returns an empty text
    // for it.
    EXPECT_THROW(DateText(QDate()), platform::RuntimeError);
}

// Minutes and seconds have two digits in both forms. The hour in NowText is not padded, which only
// the second time, 8 o'clock, can show.
TEST_F(FormattingTest, NowTextsComeFromTheClock)
{
    fixedNow = QDateTime(QDate(2024, 3, 5), QTime(14, 5, 9));
    EXPECT_EQ(NowText(), "2024年3月5日14时05分09秒");
    EXPECT_EQ(NowTextShortYear(), "24年03月05日14时05分09秒");
    fixedNow = QDateTime(QDate(2026, 9, 1), QTime(8, 0, 0));
    EXPECT_EQ(NowText(), "2026年9月1日8时00分00秒");
}

// Versions are whole hundredths, and a single digit after the point counts as tenths: 16.2 gives
// 1620, the same as 16.20, while 16.19 gives 1619. A header without the expected name or without a
// number gives 0, which is below every threshold.
TEST_F(FormattingTest, VersionFromHeaderInHundredths)
{
    struct Case {
        const char* header;
        int hundredths;
    };
    const Case cases[] = {
        { "'Kelvora16.20版教师姓名文件（用户不能修改）", 1620 },
        { "'Kelvora16.2版全校条件文件", 1620 },
        { "'Kelvora16.19版教师姓名文件", 1619 },
        { "'Kelvora16.8版全校条件文件", 1680 },
        { "'Kelvora16.79版全校条件文件", 1679 },
        { "'Kelvora18.7版全校条件文件", 1870 },
        { "'Kelvora18.70版全校条件文件", 1870 },
        { "'Kelvora23版全校条件文件", 2300 },
        { "'Kelvora22.99版全校条件文件", 2299 },
        { "'Kelvora29.95版课表文件", 2995 },
        { "'Kelvora9.10版课表文件", 910 },
        { "'Kelvora9.1版课表文件", 910 },
        { "'Kelvora4版课表文件", 400 },
        { "'Kelvora版课表文件", 0 },
        { "'Kelvora", 0 },
        { "'Other16.20版课表文件", 0 },
        { "", 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        EXPECT_EQ(VersionFromHeader(QString::fromUtf8(c.header)), c.hundredths);
    }

    // The readers' thresholds: exact at the boundary, where single precision would put 16.2 below 16.20.
    gFileVersion = VersionFromHeader(QStringLiteral("'Kelvora16.2版教师姓名文件"));
    EXPECT_FALSE(gFileVersion < 1620);
    gFileVersion = VersionFromHeader(QStringLiteral("'Kelvora18.7版全校条件文件"));
    EXPECT_FALSE(gFileVersion < 1870);
    EXPECT_TRUE(gFileVersion < 2300);
}

TEST_F(FormattingTest, MaxOfThree)
{
    EXPECT_EQ(MaxOfThree(1, 2, 3), 3);
    EXPECT_EQ(MaxOfThree(5, 2, 3), 5);
    // With three negative numbers, a maximum that started from 0 would wrongly give 0.
    EXPECT_EQ(MaxOfThree(-1, -7, -3), -1);
}
