/*
 * Checks the values behind the main window without showing it: school-year folders, label
 * positions, colours, the window's place and the shared tables. Many of the functions take their
 * inputs as arguments, so a test needs no setup. Others read globals or stored settings, which the
 * test fills first. The label offsets pass through two stages: readMainLabelTops checks the stored
 * text and reports damage, while mainLabelTops turns texts into positions and tolerates what it
 * cannot read.
 */
#include "support/TestEnv.h"

#include "core/Model.h"
#include "platform/Settings.h"
#include "shell/MainWindowStart.h"

using namespace Module1;

namespace {
class MainWindowStartTest : public testkit::ModelTest { };
} // namespace

TEST_F(MainWindowStartTest, SchoolYearFoldersChangeOnTheFirstOfAugust)
{
    // 31 July is the last day of the year that began in 2023, and January still belongs to the
    // year begun the autumn before.
    EXPECT_EQ(shell::schoolYearOf(QDate(2024, 7, 31)), 2023);
    EXPECT_EQ(shell::schoolYearOf(QDate(2024, 8, 1)), 2024);
    EXPECT_EQ(shell::schoolYearOf(QDate(2025, 1, 1)), 2024);

    const shell::AutoNewFolders july
        = shell::autoNewFolders(QStringLiteral("/d/Kelvora数据"), QDate(2024, 7, 31));
    // The escape is the full-width tilde, the same character as in the names below. Folders are
    // found by exact name, so a look-alike dash would lead to a different folder.
    EXPECT_EQ(july.schoolYear, QStringLiteral("/d/Kelvora数据/2023\uFF5E2024学年课表"));
    EXPECT_EQ(july.firstTerm, QStringLiteral("/d/Kelvora数据/2023～2024学年第1学期课表"));
    EXPECT_EQ(july.secondTerm, QStringLiteral("/d/Kelvora数据/2023～2024学年第2学期课表"));
    EXPECT_EQ(shell::autoNewFolders(QStringLiteral("/d"), QDate(2024, 8, 1)).schoolYear,
        QStringLiteral("/d/2024～2025学年课表"));

    // Without a root the result is empty and not a bare folder name, which would be taken relative
    // to the current directory.
    gDataDriveRoot.clear();
    EXPECT_TRUE(shell::defaultDataFolder().isEmpty());
    gDataDriveRoot = QStringLiteral("/home/t/.local/share/Kelvora/");
    EXPECT_EQ(shell::defaultDataFolder(), QStringLiteral("/home/t/.local/share/Kelvora/Kelvora数据"));
}

TEST_F(MainWindowStartTest, LabelPositionsFromTheNameAndTheOffsets)
{
    // The position depends on the number of characters: up to 6 gives 2340, 7 to 9 gives 1410, and
    // from 10 on 930. The names sit on both sides of each limit.
    const std::pair<const char*, int> lefts[] = {
        { "城东小学", 2340 },
        { "青石市城东小", 2340 },
        { "青石市城东小学", 1410 },
        { "青石市城东实验学", 1410 },
        { "青石市城东实验学校", 1410 },
        { "青石市城东区实验学校", 930 },
        { "青石市城东区第一实验中学", 930 },
    };
    for (const auto& [name, left] : lefts)
        EXPECT_EQ(shell::schoolNameLabelLeft(QString::fromUtf8(name)), left) << name;

    const shell::MainLabelTops plain = shell::mainLabelTops({}, {});
    EXPECT_DOUBLE_EQ(plain.productName, 720);
    EXPECT_DOUBLE_EQ(plain.version, 990);
    EXPECT_DOUBLE_EQ(plain.schoolName, 1560);
    // An offset is in millimetres at 56.7 twips each: 1560 + 5 * 56.7 = 1843.5.
    EXPECT_DOUBLE_EQ(shell::mainLabelTops({}, QStringLiteral("5")).schoolName, 1843.5);
    // The leading number counts, so 2毫米 is 2 and adds 113.4, while 高 has none and adds 0. The
    // first offset moves the product name and the version together, the second the school name.
    const shell::MainLabelTops moved = shell::mainLabelTops(QStringLiteral("2毫米"), QStringLiteral("高"));
    EXPECT_DOUBLE_EQ(moved.productName, 720 + 113.4);
    EXPECT_DOUBLE_EQ(moved.version, 990 + 113.4);
    EXPECT_DOUBLE_EQ(moved.schoolName, 1560);
}

// Stored label offsets: whole millimetres within reach move the labels; a damaged one (too large to
// convert, not a whole number) is reported with its entry, emptied and read as 0.
TEST_F(MainWindowStartTest, StoredLabelOffsetsAreCheckedBeforeUse)
{
    // q6 holds the first offset and q7 the second. One damaged entry must not spoil the other, so
    // the product name still moves by 2.
    platform::saveSetting(QStringLiteral("q6"), QStringLiteral("2"));
    platform::saveSetting(QStringLiteral("q7"), QStringLiteral("99999999999999999999"));
    const shell::MainLabelTops tops = shell::readMainLabelTops();
    EXPECT_DOUBLE_EQ(tops.productName, 720 + 113.4);
    EXPECT_DOUBLE_EQ(tops.schoolName, 1560);
    ASSERT_EQ(dialogs->prompts.size(), 1u);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("“q7”项")));
    EXPECT_TRUE(dialogs->saw(platform::settingsFilePath()));
    // Emptied, the entry reads as 0 without a message, so the same damage is not reported again.
    EXPECT_TRUE(platform::getSetting(QStringLiteral("q7")).isEmpty());

    // Two values just out of range and one text that mainLabelTops would accept as 2; the check on
    // stored values is the stricter one.
    for (const char* damaged : { "201", "-101", "2毫米" }) {
        // Without clearing, the message from the round before would satisfy the check below.
        dialogs->prompts.clear();
        platform::saveSetting(QStringLiteral("q6"), QString::fromUtf8(damaged));
        EXPECT_DOUBLE_EQ(shell::readMainLabelTops().productName, 720) << damaged;
        EXPECT_TRUE(dialogs->saw(QStringLiteral("“q6”项"))) << damaged;
    }
    // The limit itself is still accepted, without a prompt.
    platform::saveSetting(QStringLiteral("q6"), QString::number(shell::kMaxLabelOffset));
    dialogs->prompts.clear();
    EXPECT_DOUBLE_EQ(shell::readMainLabelTops().productName, 720 + 56.7 * shell::kMaxLabelOffset);
    EXPECT_TRUE(dialogs->prompts.empty());
}

TEST_F(MainWindowStartTest, ColourSettingsThatAreNoColourAreIgnored)
{
    // 0 is a valid colour, black, so a missing colour has to be an empty optional and not a
    // number. Spaces around the digits are allowed.
    EXPECT_EQ(shell::colourSetting(QStringLiteral("255")), 255);
    EXPECT_EQ(shell::colourSetting(QStringLiteral(" 16711680 ")), 0xFF0000);
    EXPECT_EQ(shell::colourSetting(QStringLiteral("0")), 0);
    // 16777216 is one more than 0xFFFFFF, the largest colour, and 2147483663 does not fit a signed
    // 32-bit integer.
    for (const char* bad : { "", "红", "12ab", "-1", "16777216", "2147483663" })
        EXPECT_FALSE(shell::colourSetting(QString::fromUtf8(bad)).has_value()) << bad;
}

TEST_F(MainWindowStartTest, WindowPlacedBesideTheTipWindow)
{
    // (19200 - 12936 - 5460) / 2 = 402; (14400 - 7260) / 2 = 3570.
    const shell::TwipsPoint at = shell::mainWindowPosition(19200, 14400, 12936, 7260, 5460);
    EXPECT_EQ(at.left, 402);
    EXPECT_EQ(at.top, 3570);
    // (19201 - 12936 - 5460) = 805 halves to 402, toward zero.
    EXPECT_EQ(shell::mainWindowPosition(19201, 14400, 12936, 7260, 5460).left, 402);
    // A screen narrower than window and tip together keeps the window on the screen.
    EXPECT_EQ(shell::mainWindowPosition(12000, 9000, 12936, 7260, 5460).left, 0);

    // A height of exactly 10000 is still enough.
    EXPECT_FALSE(shell::screenTooLow(10000));
    EXPECT_TRUE(shell::screenTooLow(9999));
    // Four line feeds make five lines, with no carriage returns among them.
    EXPECT_EQ(shell::screenTooLowText().count(QLatin1Char('\n')), 4);
    EXPECT_FALSE(shell::screenTooLowText().contains(QLatin1Char('\r')));
}

TEST_F(MainWindowStartTest, SharedTablesAndStartValues)
{
    // Both start with values that differ from the expected 8 and 6, so the checks show that they
    // were set.
    gPeriodsPerDay = 11;
    gGradeCount = 0;
    shell::setMainWindowStartValues();
    // Index 0 holds 日, the Sunday character, and not a zero; from 1 on the index is the numeral.
    EXPECT_EQ(gDayNumerals(0), QStringLiteral("日"));
    EXPECT_EQ(gDayNumerals(10), QStringLiteral("十"));
    EXPECT_EQ(gDayNumerals(14), QStringLiteral("十四"));
    EXPECT_EQ(gFullWidthDigits(0), QStringLiteral("０"));
    EXPECT_EQ(gFullWidthDigits(9), QStringLiteral("９"));
    EXPECT_EQ(gFullWidthDigits(15), QStringLiteral("Ｆ"));
    // Entry 0 is a full-width space, 1 to 7 are the weekdays ending in 日, and 8 to 14 repeat the
    // seven days as bracketed numerals, so day d has its second form at d + 7.
    EXPECT_EQ(gDayLabels(0, 0), QStringLiteral("　"));
    EXPECT_EQ(gDayLabels(0, 6), QStringLiteral("六"));
    EXPECT_EQ(gDayLabels(0, 7), QStringLiteral("日"));
    EXPECT_EQ(gDayLabels(0, 8), QStringLiteral("㈠"));
    EXPECT_EQ(gDayLabels(0, 14), QStringLiteral("㈦"));
    EXPECT_EQ(gPeriodsPerDay, 8);
    EXPECT_EQ(gMorningPeriods, 4);
    EXPECT_EQ(gAfternoonPeriods, 4);
    EXPECT_EQ(gSchoolSystemYears(0), 6);
    EXPECT_EQ(gSchoolSystemYears(3), 4);
    EXPECT_EQ(gSecondaryGradeCounts(1) + gSecondaryGradeCounts(2), 6);
    EXPECT_EQ(gGradeCount, 6);
    EXPECT_EQ(gPrintHintFlag, 1);
}
