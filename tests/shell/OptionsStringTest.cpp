/*
 * Checks how a 23-character options text turns into the program's global settings and back.
 * Reading takes the text from setting "i", falls back to the default when it is too short, and
 * decodes it position by position, so one text decides fonts, widths, counts and prompts. A
 * character that does not fit its position is corrected, and a few results also depend on another
 * position or on the screen width. The tests share the globals and the stored setting, so they
 * decode or store a known text before they look at a result. Encoding must reproduce each valid
 * value, or a setting would change between two starts.
 */
#include "windows/OptionsString.h"
#include "core/Model.h"
#include "platform/Settings.h"
#include "support/TestEnv.h"

#include <functional>

using namespace Module1;
using namespace windows;

namespace {

class OptionsStringTest : public testkit::ModelTest {
protected:
    // The default string with one position replaced.
    static QString withChar(int pos, QChar c)
    {
        // A copy is changed, so the shared default stays intact for the next case.
        QString s = kDefaultOptionsString;
        // Positions count from 1, string indexes from 0: withChar(8, u'8') changes s[7]. A
        // position must lie between 1 and the length of the default string.
        s[pos - 1] = c;
        return s;
    }
};

// One row changes a single character of the default string and names the one global to look at.
// The rest of the string keeps its default, so rules that combine several positions see known
// values.
struct DecodeCase {
    const char* what;
    int pos;
    char16_t c;
    // Reads the global when called, which is after the decoding; a plain value in the table would
    // be taken before it. Integers are cast to float so that counts, font sizes and width factors
    // share one comparison.
    std::function<float()> value;
    float expected;
};

} // namespace

TEST_F(OptionsStringTest, MissingShortAndLongValues)
{
    // Nothing stored: the default string, stored at once.
    ReadOptionsSetting();
    // Reading also writes: after the first call the setting exists, and the globals below already
    // hold the decoded default.
    EXPECT_EQ(platform::getSetting(QStringLiteral("i")), kDefaultOptionsString);
    EXPECT_EQ(gParkingCellCount, 8);
    EXPECT_EQ(gClassTimetableFontSize, 18);
    EXPECT_FLOAT_EQ(gTeacherTimetableFontSize, 10);
    EXPECT_FLOAT_EQ(gTeacherTimetableWidthFactor, 1.0f);
    EXPECT_EQ(gClassTimetableCourseChars, 2);
    EXPECT_EQ(gDifficultyThresholdIndex, 6);
    EXPECT_EQ(gClassToTeacherWidthRatio, 3);

    // 21 and 22 characters: the whole value is replaced by the default; no position is used.
    for (const QString& shortValue :
        { QStringLiteral("011111111111111111111"), QStringLiteral("0111111111111111111111") }) {
        // Both texts begin with '0', which would switch the wizard tips off. The expected 1 comes
        // from the default string, so it shows that not even the first character of a short text
        // is used.
        platform::saveSetting(QStringLiteral("i"), shortValue);
        ReadOptionsSetting();
        EXPECT_EQ(platform::getSetting(QStringLiteral("i")), kDefaultOptionsString);
        EXPECT_EQ(gShowAllWizardTips, 1);
    }

    // 25 characters: the first 23 are used and 23 are stored back.
    platform::saveSetting(
        QStringLiteral("i"), QStringLiteral("00103126160801413013100") + QStringLiteral("99"));
    // The first 23 characters are valid in their positions, so correcting them changes nothing and
    // the stored text differs from the input just by the lost "99".
    ReadOptionsSetting();
    EXPECT_EQ(gShowAllWizardTips, 0);
    EXPECT_EQ(platform::getSetting(QStringLiteral("i")), QStringLiteral("00103126160801413013100"));
}

TEST_F(OptionsStringTest, EachPositionIsReadAndCorrected)
{
    // Unfit characters are handled in two ways. Some positions take the nearest limit: at position
    // 5, '1' becomes 2 and '9' becomes 3. Others go back to a fixed value: at position 7, '6'
    // gives index 2. Positions 8 and 20 count on with small letters from 'a' = 10, so 'g' is 16
    // and 'k' is 20; the next letter in each, 'h' and 'l', is beyond the range and gives 6 and 3.
    const DecodeCase cases[] = {
        { "pos 1 kept", 1, u'0', [] { return float(gShowAllWizardTips); }, 0 },
        { "pos 1 '2' -> 1", 1, u'2', [] { return float(gShowAllWizardTips); }, 1 },
        { "pos 2 '7' -> 1", 2, u'7', [] { return float(gLockManualPlacements); }, 1 },
        { "pos 4 '2' -> 0", 4, u'2', [] { return float(gTimetableOrientation); }, 0 },
        { "pos 5 '1' clamped", 5, u'1', [] { return float(gClassCodeDigits); }, 2 },
        { "pos 5 '9' clamped", 5, u'9', [] { return float(gClassCodeDigits); }, 3 },
        { "pos 6 '0' one character", 6, u'0', [] { return float(gClassTimetableCourseChars); }, 1 },
        { "pos 6 '3' six characters", 6, u'3', [] { return float(gClassTimetableCourseChars); }, 6 },
        { "pos 6 '4' eight characters", 6, u'4', [] { return float(gClassTimetableCourseChars); }, 8 },
        { "pos 6 '5' -> two characters", 6, u'5', [] { return float(gClassTimetableCourseChars); }, 2 },
        { "pos 7 '0' size 8", 7, u'0', [] { return gTeacherTimetableFontSize; }, 8 },
        { "pos 7 '5' size 16", 7, u'5', [] { return gTeacherTimetableFontSize; }, 16 },
        { "pos 7 '6' -> index 2", 7, u'6', [] { return float(gTeacherTimetableFontIndex); }, 2 },
        { "pos 8 'a' 10", 8, u'a', [] { return float(gDifficultyThresholdIndex); }, 10 },
        { "pos 8 'g' 16", 8, u'g', [] { return float(gDifficultyThresholdIndex); }, 16 },
        { "pos 8 'h' -> 6", 8, u'h', [] { return float(gDifficultyThresholdIndex); }, 6 },
        { "pos 8 'A' -> 6", 8, u'A', [] { return float(gDifficultyThresholdIndex); }, 6 },
        { "pos 8 '#' -> 8", 8, u'#', [] { return float(gDifficultyThresholdIndex); }, 8 },
        { "pos 8 '0' off", 8, u'0', [] { return float(gDifficultyThresholdIndex); }, 0 },
        { "pos 10 '9' size 24", 10, u'9', [] { return float(gClassTimetableFontSize); }, 24 },
        { "pos 10 letter size 8", 10, u'x', [] { return float(gClassTimetableFontSize); }, 8 },
        { "pos 11 '3' -> 0", 11, u'3', [] { return float(gDefaultPrintMode); }, 0 },
        { "pos 12 '9' clamped", 12, u'9', [] { return float(gParkingCellCount); }, 8 },
        { "pos 12 '0' no parking", 12, u'0', [] { return float(gParkingCellCount); }, 0 },
        { "pos 12 '8' every place", 12, u'8', [] { return float(gParkingCellCount); }, 8 },
        // Letters count from 10 in some positions; here they are no digit, and neither is a sign.
        { "pos 12 'a' -> 0", 12, u'a', [] { return float(gParkingCellCount); }, 0 },
        { "pos 12 '-' -> 0", 12, u'-', [] { return float(gParkingCellCount); }, 0 },
        { "pos 13 '9' clamped", 13, u'9', [] { return float(gSubstitutePreference); }, 3 },
        { "pos 14 '5' -> 1", 14, u'5', [] { return float(gHistorySkipRepeat); }, 1 },
        { "pos 15 '0' factor 0.80", 15, u'0', [] { return gTeacherTimetableWidthFactor; }, 0.80f },
        { "pos 15 '9' clamped to 1.20", 15, u'9', [] { return gTeacherTimetableWidthFactor; }, 1.20f },
        { "pos 16 '7' -> 1", 16, u'7', [] { return float(gPromptUnassignedTeacher); }, 1 },
        { "pos 17 '0' three copies", 17, u'0', [] { return float(gNoticeCopies); }, 3 },
        { "pos 17 '9' clamped", 17, u'9', [] { return float(gNoticeCopies); }, 6 },
        { "pos 18 '5' -> 0", 18, u'5', [] { return float(gClassTimetableTeacherDisplay); }, 0 },
        { "pos 18 '4' full name", 18, u'4', [] { return float(gClassTimetableTeacherDisplay); }, 4 },
        { "pos 20 '9'", 20, u'9', [] { return float(gClassToTeacherWidthRatio); }, 9 },
        { "pos 20 'd' 13", 20, u'd', [] { return float(gClassToTeacherWidthRatio); }, 13 },
        { "pos 20 'k' 20", 20, u'k', [] { return float(gClassToTeacherWidthRatio); }, 20 },
        { "pos 20 'l' -> 3", 20, u'l', [] { return float(gClassToTeacherWidthRatio); }, 3 },
        { "pos 20 '0' -> 3", 20, u'0', [] { return float(gClassToTeacherWidthRatio); }, 3 },
        // With the default course characters (2) a multiple of 1 is too narrow.
        { "pos 20 '1' -> 2", 20, u'1', [] { return float(gClassToTeacherWidthRatio); }, 2 },
        { "pos 23 '2' -> 0", 23, u'2', [] { return float(gWizardBeepMute); }, 0 },
    };
    // Each round decodes a whole string, so no case depends on what the one before it left in the
    // globals.
    for (const DecodeCase& c : cases) {
        DecodeOptionsString(withChar(c.pos, QChar(c.c)));
        EXPECT_FLOAT_EQ(c.value(), c.expected) << c.what;
    }
}

TEST_F(OptionsStringTest, ClassCodeDigitsZeroFollowsTheScreenWidth)
{
    // '0' at position 5 is no digit count but asks for one that suits the screen: 28800 is the
    // smallest width that gives 3, one less gives 2. The width must be set before decoding,
    // because the choice is made then.
    gScreenWidth = 28800;
    DecodeOptionsString(withChar(5, u'0'));
    EXPECT_EQ(gClassCodeDigits, 3);
    gScreenWidth = 28799;
    DecodeOptionsString(withChar(5, u'0'));
    EXPECT_EQ(gClassCodeDigits, 2);
}

TEST_F(OptionsStringTest, WidthMultipleOfOneStaysOnlyWhenTheClassTimetableFits)
{
    // One course character, class font 8 (index 0), teacher font 10 (index 2): 1 is wide enough.
    QString s = withChar(20, u'1');
    // Direct indexes count from 0: s[5] is position 6 (course characters) and s[9] is position 10
    // (class font). Both have to change, since either default value alone would raise the multiple
    // to 2.
    s[5] = u'0';
    s[9] = u'0';
    DecodeOptionsString(s);
    EXPECT_EQ(gClassToTeacherWidthRatio, 1);

    // The class font 18 is larger than the teacher font 10: the multiple becomes 2.
    s[9] = u'6';
    // Course characters stay at 1, so the font comparison alone, 18 against 10, causes the change.
    DecodeOptionsString(s);
    EXPECT_EQ(gClassToTeacherWidthRatio, 2);
}

TEST_F(OptionsStringTest, WritingThenReadingGivesEveryValidValueBack)
{
    // Holds the address of a global, so that the loop can set it, spoil it and read it again
    // without code for each setting.
    struct Range {
        int* value;
        int lo;
        int hi;
    };
    // Rows stand in the order of the string's positions; the failure message relies on that. The
    // limits leave out values that decoding replaces: 0 code digits follows the screen width, 0
    // copies becomes 3, and a width multiple of 1 becomes 2 with the default course characters.
    const Range ranges[] = {
        { &gShowAllWizardTips, 0, 1 },
        { &gLockManualPlacements, 0, 1 },
        { &gPromptOnAvoidSwap, 0, 1 },
        { &gTimetableOrientation, 0, 1 },
        { &gClassCodeDigits, 2, 3 },
        { &gClassTimetableCourseCharsIndex, 0, 4 },
        { &gTeacherTimetableFontIndex, 0, 5 },
        { &gDifficultyThresholdIndex, 0, 16 },
        { &gAdjustRange, 0, 1 },
        { &gClassTimetableFontIndex, 0, 9 },
        { &gDefaultPrintMode, 0, 1 },
        { &gParkingCellCount, 0, 8 },
        { &gSubstitutePreference, 0, 3 },
        { &gHistorySkipRepeat, 0, 1 },
        { &gTeacherTimetableWidthIndex, 0, 8 },
        { &gPromptUnassignedTeacher, 0, 1 },
        { &gNoticeCopies, 1, 6 },
        { &gClassTimetableTeacherDisplay, 0, 4 },
        { &gPromptOnQuickFindError, 0, 1 },
        { &gClassToTeacherWidthRatio, 2, 20 },
        { &gPromptOnOverload, 0, 1 },
        { &gLockBoxesInManualMode, 0, 1 },
        { &gWizardBeepMute, 0, 1 },
    };
    for (const Range& r : ranges) {
        for (int v = r.lo; v <= r.hi; ++v) {
            // Starting from the default each time keeps the value under test the only difference,
            // so a multiple or font from an earlier round cannot influence this one.
            DecodeOptionsString(kDefaultOptionsString);
            *r.value = v;
            const QString written = EncodeOptionsString();
            // Stops the test at once on a wrong length: a value such as 16 written with two digits
            // would shift the positions behind it and make the later comparisons meaningless.
            ASSERT_EQ(written.size(), kOptionsLength);
            *r.value = -1;
            // The global was just set to -1, which is outside each range, so a position that
            // decoding skips cannot pass with its old value.
            DecodeOptionsString(written);
            // The distance from the first row plus 1 is the position; the row of
            // gDifficultyThresholdIndex has distance 7 and reports position 8.
            EXPECT_EQ(*r.value, v) << "position " << (&r - ranges) + 1;
            EXPECT_EQ(EncodeOptionsString(), written);
        }
    }
}

TEST_F(OptionsStringTest, AThresholdOfZeroKeepsTheStringWhole)
{
    DecodeOptionsString(kDefaultOptionsString);
    // Zero must still take up a character. Were it left out, the text would have 22 characters,
    // the next read would put the default in its place, and the threshold would come back as 6.
    gDifficultyThresholdIndex = 0;
    gLockManualPlacements = 1;
    Module1::SaveOptionsString();
    ReadOptionsSetting(); // the next start
    EXPECT_EQ(gDifficultyThresholdIndex, 0);
    EXPECT_EQ(gLockManualPlacements, 1); // not replaced by the default string
    EXPECT_EQ(platform::getSetting(QStringLiteral("i")).size(), kOptionsLength);
}

TEST_F(OptionsStringTest, FirstStartStoresTheDefaultWithAThresholdOfFortyPercent)
{
    // Stores the text and sets the globals in one go; the checks below need no ReadOptionsSetting
    // in between. The threshold differs from the plain default, 8 instead of 6, so this start must
    // not be confused with reading a missing setting.
    ApplyFirstStartOptions();
    const QString stored = platform::getSetting(QStringLiteral("i"));
    EXPECT_EQ(stored, withChar(8, u'8'));
    EXPECT_EQ(gDifficultyThresholdIndex, 8);
    EXPECT_EQ(gClassTimetableCourseChars, 2);
    EXPECT_EQ(gClassTimetableFontSize, 18);
    EXPECT_FLOAT_EQ(gTeacherTimetableFontSize, 10);
    EXPECT_FLOAT_EQ(gTeacherTimetableWidthFactor, 1.0f);
    EXPECT_EQ(gClassCodeDigits, 3);
}
