/*
 * Checks which school names may be entered and how accepted names survive being stored as digits.
 * A typed name is first brought to its full-width form, then accepted, refused or left with a
 * message; a short name is also compared with the full name it belongs to. For storage each
 * character becomes a number of fixed width, the full name in setting "o" and the short name in
 * "c", with a seventh character in "f". Reading the names back pads, splits or flags what it
 * finds, so the tests cover older and damaged values too.
 */
#include "shell/SchoolNames.h"
#include "core/Formatting.h"
#include "platform/Settings.h"
#include "support/TestEnv.h"

using namespace shell;

namespace {

// Used by the tests that read or write settings; the name rules and digit groups are tested
// without it.
class SchoolNamesTest : public testkit::ModelTest { };

// The full-width blank U+3000, not the ASCII space. Names are padded with it, so the two must not
// be mixed up in comparisons.
const QString kBlank = QStringLiteral("　");

std::string str(const QString& s)
{
    return s.toStdString();
}

} // namespace

TEST(SchoolNameRules, FullNames)
{
    struct Case {
        const char16_t* typed;
        NameCheck::Outcome outcome;
        const char16_t* fragment; // of the accepted name, or of the message
    };
    // Five to twelve characters are accepted, and five are filled up to six. The name with 𠀀 has
    // twelve characters but thirteen UTF-16 units; counting units would report its length instead
    // of the character that cannot be stored.
    const Case cases[] = {
        { u"青石市实验中学", NameCheck::Accepted, u"青石市实验中学" },
        { u"青石市一中", NameCheck::Accepted, u"青石市一中　" }, // 5 characters: padded
        { u"青石市第12中学", NameCheck::Accepted, u"青石市第１２中学" }, // made full-width
        { u"实验中学青石", NameCheck::Refused, u"学校全称不能用“实验中学青石”" },
        { u"第一中学", NameCheck::Refused, u"有4个字" }, // length before the other rules
        { u"青石市实验中学附属小学校", NameCheck::Accepted, u"附属小学校" }, // 12 characters
        { u"青石市实验中学附属小学校区", NameCheck::Refused, u"有13个字" },
        { u"第二青石中学", NameCheck::Refused, u"学校全称不能用" },
        { u"1青石市中学", NameCheck::Refused, u"学校全称不能用" },
        { u"１青石市中学", NameCheck::Refused, u"学校全称不能用" },
        { u"县城关第一中学", NameCheck::Refused, u"学校全称不能用" },
        { u"工业园青石学校", NameCheck::Refused, u"学校全称不能用" },
        { u"园区青石学校", NameCheck::Refused, u"学校全称不能用" },
        { u"中心小学青石分校", NameCheck::Refused, u"学校全称不能用" },
        { u"青石 市一中", NameCheck::Unchanged, u"前5字中不允许有空格" },
        { u"青石　市一中", NameCheck::Unchanged, u"前5字中不允许有空格" },
        { u"青石市一中 分校", NameCheck::Accepted, u"青石市一中　分校" }, // a blank after the fifth character
        { u"", NameCheck::Refused, u"您还没有输入学校全称！" },
        { u"青石市한국学校", NameCheck::Unchanged,
            u"“한”（U+D55C）字无法保存" }, // no GBK code: cannot be stored
        // A character beyond U+FFFF is named whole with its code, and counts one in the length.
        { u"青石市😀学校", NameCheck::Unchanged, u"学校全称中的“😀”（U+1F600）字无法保存" },
        { u"青石市𠀀一中学校附属小学", NameCheck::Unchanged, u"“𠀀”（U+20000）" },
    };
    for (const Case& c : cases) {
        const QString typed = QString::fromUtf16(c.typed);
        const NameCheck r = checkFullName(typed);
        EXPECT_EQ(r.outcome, c.outcome) << str(typed);
        const QString fragment = QString::fromUtf16(c.fragment);
        // The fragment may be just a part of the name, and an accepted name must come without a
        // message.
        if (c.outcome == NameCheck::Accepted)
            EXPECT_TRUE(r.name.contains(fragment) && r.message.isEmpty())
                << str(typed) << " -> " << str(r.name);
        else
            EXPECT_TRUE(r.message.contains(fragment)) << str(typed) << " -> " << str(r.message);
    }
    // Compared exactly, because the search for a fragment above would not notice a second blank at
    // the end.
    EXPECT_EQ(checkFullName(QStringLiteral("青石市一中")).name, QStringLiteral("青石市一中") + kBlank);
    // A refusal counts as an error; a blank among the first five characters merely brings a
    // message.
    EXPECT_TRUE(checkFullName(QStringLiteral("实验中学青石")).isError);
    EXPECT_FALSE(checkFullName(QStringLiteral("青石 市一中")).isError);
}

TEST(SchoolNameRules, ShortNames)
{
    // The first full name has no 中, the second has one. The same typed character can therefore be
    // refused for one school and accepted for the other.
    const QString full = QStringLiteral("青石市城东实验学校");
    const QString fullWithMiddle = QStringLiteral("青石市城东实验中学分校");
    struct Case {
        const QString* full;
        const char16_t* typed;
        NameCheck::Outcome outcome;
        const char16_t* fragment;
    };
    // Characters may be skipped: 青石实验校 leaves out several of the full name and still passes. Using
    // known characters is not enough, though, as 市城东实验 shows.
    const Case cases[] = {
        { &full, u"城东实验学校", NameCheck::Accepted, u"城东实验学校" },
        { &full, u"城东实验校", NameCheck::Refused, u"学校简称不能用“城东实验校”" }, // prefix 城东, fifth 校
        { &full, u"城东实验中学", NameCheck::Refused, u"学校全称中，没有“中”" },
        { &full, u"青石实验校", NameCheck::Accepted, u"青石实验校　" }, // padded to 6
        { &full, u"市城东实验", NameCheck::Refused, u"学校简称不能用" },
        { &full, u"城东 实验学校", NameCheck::Unchanged, u"不允许有空格" },
        { &full, u"城东实验学　", NameCheck::Accepted, u"城东实验学　" }, // "　" after the fifth is allowed
        { &full, u"城东　实验学", NameCheck::Unchanged, u"不允许有空格" },
        { &fullWithMiddle, u"青石城东实验中", NameCheck::Refused, u"最后2个字就只允许是" },
        { &fullWithMiddle, u"石城东实验中学", NameCheck::Accepted, u"石城东实验中学" },
        { &fullWithMiddle, u"城东实验中学分校", NameCheck::Accepted,
            u"城东实验中学分校" }, // length is the box's business
        { &fullWithMiddle, u"实验中学分校", NameCheck::Accepted, u"实验中学分校" },
        { &fullWithMiddle, u"实验中学校", NameCheck::Refused, u"学校简称不能用" },
        { &full, u"城东😀学校", NameCheck::Refused, u"学校全称中，没有“😀”（U+1F600），请重新输入！" },
    };
    for (const Case& c : cases) {
        const QString typed = QString::fromUtf16(c.typed);
        const NameCheck r = checkShortName(typed, *c.full);
        EXPECT_EQ(r.outcome, c.outcome) << str(typed);
        const QString fragment = QString::fromUtf16(c.fragment);
        // Here the fragment is the whole expected name, so missing or surplus padding shows.
        if (c.outcome == NameCheck::Accepted)
            EXPECT_EQ(r.name, fragment) << str(typed);
        else
            EXPECT_TRUE(r.message.contains(fragment)) << str(typed) << " -> " << str(r.message);
    }
    // Typed half-width characters are compared in their full-width form.
    EXPECT_EQ(checkShortName(QStringLiteral("青石12中学"), QStringLiteral("青石市第１２中学")).outcome,
        NameCheck::Accepted);
}

TEST(SchoolNameRules, QuoteMarksAndFullWidth)
{
    EXPECT_TRUE(hasQuoteMark(QStringLiteral("青石市“实验”中学")));
    EXPECT_FALSE(hasQuoteMark(QStringLiteral("青石市\"实验\"中学"))); // half-width quotes become full-width
    // Most characters move by a fixed offset, 'A' from U+0041 to U+FF21. The blank needs its own
    // rule, because the offset would give U+FF00; it becomes U+3000. Characters such as 青 stay.
    EXPECT_EQ(Module1::ToFullWidth(QStringLiteral("Ab 1~青")), QStringLiteral("Ａｂ　１～青"));
    // The padding is not counted: five characters with the blank give 4.
    EXPECT_EQ(shortNameLetterCount(QStringLiteral("青石一中　")), 4);
}

TEST(SchoolNameStorage, DigitGroups)
{
    // The number is 65536 minus the GBK code: 学 is D1A7, or 53671, which leaves 11865. A width of
    // 6 puts a zero in front.
    EXPECT_EQ(encodeNameGroups(QStringLiteral("学"), 6), QStringLiteral("011865"));
    EXPECT_EQ(encodeNameGroups(QStringLiteral("学"), 5), QStringLiteral("11865"));
    EXPECT_EQ(encodeNameGroups(kBlank, 5), QStringLiteral("24159"));

    const QString name = QStringLiteral("青石市第１２中学　");
    bool ok = false;
    EXPECT_EQ(decodeNameGroups(encodeNameGroups(name, 6), 6, &ok), name);
    EXPECT_TRUE(ok);
    // Nine characters give 45 digits; the two extra ones make no full group and are dropped
    // without an error.
    EXPECT_EQ(decodeNameGroups(encodeNameGroups(name, 5) + QStringLiteral("12"), 5, &ok),
        name); // remainder ignored
    EXPECT_TRUE(ok);

    // In order: a letter inside the second group, then three numbers without a character. 65536 -
    // 100 is FF9C, for example, and FF cannot begin a GBK character.
    for (const QString& damaged : { QStringLiteral("11865x1865"), QStringLiteral("00000"),
             QStringLiteral("99999"), QStringLiteral("00100") }) {
        decodeNameGroups(damaged, 5, &ok);
        EXPECT_FALSE(ok) << str(damaged);
    }
}

TEST_F(SchoolNamesTest, SevenCharacterShortNameIsStoredInCAndF)
{
    saveShortName(QStringLiteral("石城东实验中学"));
    // Six groups of five digits; the seventh character goes to "f".
    EXPECT_EQ(platform::getSetting(QStringLiteral("c")).size(), 30);
    EXPECT_EQ(platform::getSetting(QStringLiteral("f")), encodeNameGroups(QStringLiteral("学"), 1));
    StoredNames n = readStoredNames();
    EXPECT_EQ(n.shortName, QStringLiteral("石城东实验中学"));
    // The padded form has six characters, so a seven-character name loses its last one there.
    EXPECT_EQ(n.shortNamePadded, QStringLiteral("石城东实验中"));

    saveShortName(QStringLiteral("城东实验学校")); // a six-character name accepted later empties "f"
    // A leftover "f" would be added to the new name on reading, giving 城东实验学校学.
    EXPECT_TRUE(platform::getSetting(QStringLiteral("f")).isEmpty());
    EXPECT_EQ(readStoredNames().shortName, QStringLiteral("城东实验学校"));
}

TEST_F(SchoolNamesTest, AnOlderThirtyFiveDigitShortNameIsSplitAtStart)
{
    const QString seven = QStringLiteral("石城东实验中学");
    platform::saveSetting(QStringLiteral("c"), encodeNameGroups(seven, 5));
    // Reading repairs the settings as well: of the 35 digits the first 30 stay in "c" and the last
    // five move to "f".
    const StoredNames n = readStoredNames();
    EXPECT_EQ(n.shortName, seven);
    EXPECT_EQ(platform::getSetting(QStringLiteral("c")).size(), 30);
    EXPECT_EQ(platform::getSetting(QStringLiteral("f")), encodeNameGroups(QStringLiteral("学"), 5));
}

TEST_F(SchoolNamesTest, FiveCharacterNamesReadBackPadded)
{
    // Written without the trailing blank by an earlier version.
    platform::saveSetting(QStringLiteral("c"), encodeNameGroups(QStringLiteral("青石实验校"), 5));
    saveFullName(QStringLiteral("青石市城东实验学校"));
    const StoredNames n = readStoredNames();
    // The blank is added on reading, so a stored five-character name looks like one accepted
    // today.
    EXPECT_EQ(n.shortName, QStringLiteral("青石实验校") + kBlank);
    EXPECT_EQ(n.fullName, QStringLiteral("青石市城东实验学校"));
}

TEST_F(SchoolNamesTest, DamagedSettingsAreFlaggedAndKept)
{
    // The x spoils the single six-digit group.
    platform::saveSetting(QStringLiteral("o"), QStringLiteral("01186x"));
    // Eight groups of five digits are readable one by one, but a short name has at most seven
    // characters.
    platform::saveSetting(
        QStringLiteral("c"), encodeNameGroups(QStringLiteral("一二三四五六七八"), 5).left(40));
    const StoredNames n = readStoredNames();
    EXPECT_TRUE(n.fullNameDamaged);
    EXPECT_TRUE(n.shortNameDamaged);
    EXPECT_TRUE(n.fullName.isEmpty());
    EXPECT_TRUE(n.shortName.isEmpty());
    // Reading must not overwrite what it cannot decode.
    EXPECT_EQ(platform::getSetting(QStringLiteral("o")), QStringLiteral("01186x")); // nothing lost
}
