// Page ④'s options without the window: the paper table by entry name, the gap a margin gives, and what
// choosing each of the three fonts stores, refuses and raises.
#include "output/state/PaperAndFonts.h"

#include "core/Model.h"
#include "output/state/PrintFormatSettings.h"
#include "support/RecordingPrintWindow.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnv.h"

#include <limits>

using namespace Module1;
using output::FontButton;
using output::printSetting;

namespace {

// The second list leaves out 8K, 32K and the custom entry, so a name from the first list can be
// missing from the second. Sizes are looked up by entry name alone, with the shorter side as the
// width. The custom entry has a size too, 29.7 by 42, while a name outside the table gives an
// empty optional and not a zero size.
TEST(PaperTableTest, EntriesByMethodAndSizesByName)
{
    EXPECT_EQ(output::paperEntries(false),
        (QStringList { "A4", "A3", "A5", "B4", "B5", "8K", "16K", "32K", QStringLiteral("自定义") }));
    EXPECT_EQ(output::paperEntries(true), (QStringList { "A4", "A3", "A5", "B4", "B5", "16K" }));
    struct Case {
        const char16_t* entry;
        double width, height;
    };
    const Case cases[] = {
        { u"A4", 21, 29.7 },
        { u"A5", 14.8, 21 },
        { u"B4", 25.7, 36.4 },
        { u"8K", 26, 36.8 },
        { u"16K", 18.4, 26 },
        { u"32K", 13, 18.4 },
        { u"自定义", 29.7, 42 },
    };
    for (const Case& c : cases) {
        const auto size = output::paperSize(QString::fromUtf16(c.entry));
        // Dereferencing an empty optional is undefined, so a missing entry has to end the test
        // here, before the width and height are read.
        ASSERT_TRUE(size.has_value()) << QString::fromUtf16(c.entry).toStdString();
        EXPECT_EQ(size->width, c.width);
        EXPECT_EQ(size->height, c.height);
    }
    EXPECT_FALSE(output::paperSize(QStringLiteral("A6")).has_value());
}

TEST(PaperTableTest, GapsFollowMarginsAndStayWholeNumbers)
{
    // A gap is twice the number its margin starts with: "3" gives "6", and "2.5字" gives 5 with the
    // trailing text ignored. Text without a leading number counts as 0, but an empty margin gives
    // an empty gap and not "0".
    EXPECT_EQ(output::gapForMargin(QStringLiteral("3")), QStringLiteral("6"));
    EXPECT_EQ(output::gapForMargin(QStringLiteral("2.5字")), QStringLiteral("5"));
    EXPECT_EQ(output::gapForMargin(QStringLiteral("左")), QStringLiteral("0"));
    EXPECT_EQ(output::gapForMargin(QString()), QString());
    EXPECT_EQ(output::gapValue(QStringLiteral("2.5")), 2); // halves to even
    EXPECT_EQ(output::gapValue(QStringLiteral("3.5")), 4);
    EXPECT_EQ(output::gapValue(QStringLiteral("")), 0);
    // A huge typed gap neither overflows nor wraps around.
    EXPECT_EQ(output::gapValue(QStringLiteral("99999999999999")), std::numeric_limits<int>::max());
    // The limit holds at both ends: a value below the int range stops at the lowest int.
    EXPECT_EQ(output::gapValue(QStringLiteral("-99999999999999")), std::numeric_limits<int>::min());
    // Doubling a huge margin must not wrap round to a negative gap, which a leading minus sign
    // would show.
    EXPECT_FALSE(output::gapForMargin(QStringLiteral("99999999999999")).startsWith(u'-'));
}

class FontChoiceTest : public testkit::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        // The worksheet test sets this global to 1 and leaves it so; clearing it here keeps the
        // other tests on the text path whatever order they run in.
        gOutputToExcel = 0;
        gPeriodsPerDay = 8;
        output::fillPrintSettingDefaults(10);
    }
    // Passes a ready-made font straight to the button's handler, so a test needs no font dialog.
    // The outcome's `stored` tells whether the choice was accepted.
    output::FontOutcome choose(FontButton button, const QString& name, double size, bool shown = false)
    {
        return output::CmdZt_Click(
            state, view, window, button, platform::FontChoice { name, size, false }, shown);
    }

    output::PrintWindowState state;
    output::PrintViewState view;
    // Built from `state` and `view`, so it has to stay declared after them: members are
    // initialised in declaration order.
    testkit::RecordingPrintWindow window { state, view };
};

TEST_F(FontChoiceTest, TitleAndBodyStoreTheirFieldsAndDisablePrinting)
{
    EXPECT_TRUE(choose(FontButton::Title, QStringLiteral("黑体"), 18).stored);
    // Row 0 is the class timetables' row. The title font takes fields 35 to 37, and a whole size
    // is written without decimals, "18", while 10.5 keeps its fraction.
    EXPECT_EQ(printSetting(0, 35), QStringLiteral("黑体"));
    EXPECT_EQ(printSetting(0, 36), QStringLiteral("18"));
    EXPECT_EQ(printSetting(0, 37), QStringLiteral("False"));
    EXPECT_TRUE(choose(FontButton::Body, QStringLiteral("宋体"), 10.5).stored);
    EXPECT_EQ(printSetting(0, 40), QStringLiteral("10.5"));
    EXPECT_EQ(window.toolbar[2], false);
    EXPECT_EQ(
        output::fontButtonCaption(state, FontButton::Body), QStringLiteral("选择正文字体，现为宋体10.5号"));
    EXPECT_TRUE(dialogs->prompts.empty());
}

TEST_F(FontChoiceTest, SmallSizesAreRaisedOnlyForPagedTimetables)
{
    choose(FontButton::Body, QStringLiteral("宋体"), 5);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("请选择不小于9的字号")));
    // The raised size has to reach both the stored table and the dialog's own point size, or the
    // two would disagree about the current font.
    EXPECT_EQ(printSetting(0, 40), QStringLiteral("6.5"));
    EXPECT_EQ(state.CMDialog1[1].pointSize, 6.5);

    // Clears the first choice's message, so the empty check below speaks for the calendar alone.
    dialogs->prompts.clear();
    state.Xiangmu = static_cast<int>(output::PrintItem::SchoolCalendar);
    choose(FontButton::Body, QStringLiteral("宋体"), 5);
    EXPECT_TRUE(dialogs->prompts.empty());
    // The calendar has a settings row of its own, which HXmkb() names; here the 5 is stored as
    // chosen.
    EXPECT_EQ(printSetting(state.HXmkb(), 40), QStringLiteral("5"));
}

TEST_F(FontChoiceTest, RefusedFontsStoreNothing)
{
    const QString before = printSetting(0, 39);
    EXPECT_FALSE(choose(FontButton::Body, QStringLiteral("@宋体"), 12).stored);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("不能选用带有@的字体！")));
    EXPECT_EQ(printSetting(0, 39), before);

    // Sets the limit for the attachment: 12 is above 10.5 and must be refused.
    choose(FontButton::Body, QStringLiteral("宋体"), 10.5);
    // Read after the body choice, because choosing a body font can itself change the attachment's
    // fields.
    const QString attachment = printSetting(0, 42);
    EXPECT_FALSE(choose(FontButton::Attachment, QStringLiteral("楷体"), 12).stored);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("附加内容字体的字号12不能大于正文字号10.5！")));
    EXPECT_EQ(printSetting(0, 42), attachment);
    EXPECT_NE(printSetting(0, 38), QStringLiteral("楷体"));
    EXPECT_NE(state.CMDialog1[2].pointSize, 12); // the refused choice is not kept either
}

TEST_F(FontChoiceTest, WorksheetBodyLowersTheAttachmentAndGivesItItsName)
{
    gOutputToExcel = 1;
    // With the body at 14 an attachment of 12 is accepted; the body choice of 10 that follows then
    // pulls it down to 10 and leaves its name alone.
    state.CMDialog1[1].pointSize = 14;
    ASSERT_TRUE(choose(FontButton::Attachment, QStringLiteral("楷体"), 12, true).stored);
    const output::FontOutcome lowered = choose(FontButton::Body, QStringLiteral("宋体"), 10, true);
    EXPECT_TRUE(lowered.attachmentLowered);
    EXPECT_EQ(printSetting(0, 42), QStringLiteral("10"));
    EXPECT_EQ(output::fontButtonCaption(state, FontButton::Attachment),
        QStringLiteral("选择附加内容字体，现为楷体10号"));

    // Teacher timetables with course and class in the cells: the attachment takes the body font's name.
    state.Kbzl = 1;
    // Both ticks are needed for the name to be taken over. Kbzl 1 also moves the settings to row
    // 1, which is why the checks below read that row.
    state.ChkBnfkc.value = 1;
    state.ChkBnfbj.value = 1;
    choose(FontButton::Body, QStringLiteral("黑体"), 10, true);
    EXPECT_EQ(printSetting(1, 38), QStringLiteral("黑体"));
    // With the course alone it keeps its own.
    state.ChkBnfbj.value = 0;
    // The choice before this one overwrote the name with the body's, so a different one is put
    // back; otherwise the last check could not tell a kept name from a copied one.
    printSetting(1, 38) = QStringLiteral("楷体");
    choose(FontButton::Body, QStringLiteral("仿宋"), 10, true);
    EXPECT_EQ(printSetting(1, 38), QStringLiteral("楷体"));
}

} // namespace
