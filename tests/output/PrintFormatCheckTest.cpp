// The checks a stored print format passes before the print window applies it: which stored texts are kept,
// which are replaced by their defaults, and that the replacement lands in the table.
#include "output/state/PrintFormatCheck.h"

#include "core/Model.h"
#include "output/state/PrintFormatSettings.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

using output::printSetting;

namespace {

// The lists as the window holds them on the demonstration school.
output::PrintFormatCheckContext windowLists()
{
    output::PrintFormatCheckContext c;
    // Each `last` value is the highest entry its list offers, and a stored number beyond it is
    // replaced. With lastMlzs 18 a stored 19 in field 62 falls back to 9, and with lastMpzs 9 a
    // stored 12 in field 23 falls back to 1.
    c.lastXslzc = 29;
    c.lastMzksxq = 6;
    c.lastZjkkjs = 9;
    c.lastZjmgkd = 10;
    c.lastMpzs = 9;
    c.lastMyps = 9;
    c.lastMlzs = 18;
    // The texts the paper boxes held before the format is applied. They matter to the check: a
    // width box that holds no number makes it replace the stored width even when that width is a
    // sensible one.
    c.widthBoxBefore = QStringLiteral("21");
    c.heightBoxBefore = QStringLiteral("29.7");
    return c;
}

// One stored text and what the table must hold after the check; the same text in `stored` and
// `expected` means the field is kept. `kind` is the row of the settings table, and `name` only
// labels a failure.
struct FieldCase {
    const char* name;
    int kind;
    int field;
    QString stored;
    QString expected;
};

class PrintFormatCheckTest : public testkit::ModelTest {
protected:
    // Every field of `kind` holds an accepted value before a case changes one.
    void fillAccepted(int kind)
    {
        // Zero goes into every field first and the lines below overwrite some of them, so this
        // loop has to stay first.
        for (int f = 1; f <= 90; ++f)
            printSetting(kind, f) = QStringLiteral("0");
        for (int f : { 7, 8, 19, 20, 21, 23, 24, 45, 46, 47, 49, 52, 57, 59 })
            printSetting(kind, f) = QStringLiteral("1");
        printSetting(kind, 11) = QStringLiteral("2");
        printSetting(kind, 31) = QStringLiteral("21");
        printSetting(kind, 32) = QStringLiteral("29.7");
        printSetting(kind, 36) = QStringLiteral("14");
        printSetting(kind, 37) = QStringLiteral("False");
        printSetting(kind, 38) = QStringLiteral("宋体");
        printSetting(kind, 40) = QStringLiteral("10");
        printSetting(kind, 41) = QStringLiteral("False");
        // The attached size has to stay at or below the body size of 10 set above, or the check
        // would lower it and the format would no longer count as accepted.
        printSetting(kind, 42) = QStringLiteral("9");
        printSetting(kind, 51) = QStringLiteral("30");
        printSetting(kind, 62) = QStringLiteral("9");
    }
};

TEST_F(PrintFormatCheckTest, AnAcceptedFormatIsLeftAlone)
{
    fillAccepted(1);
    // The check returns the repairs it made, so an empty result means no field was touched. The
    // other tests change single fields of this same base and rely on it passing.
    EXPECT_TRUE(output::checkPrintFormat(1, windowLists()).empty());
}

TEST_F(PrintFormatCheckTest, EachFieldIsRepairedToItsDefaultOrKept)
{
    // Unreadable text is judged as the number 0 but kept as it was typed, so "ab" passes where 0
    // is allowed. An empty text gets no such pass in the title switch, the bold flag or the paper
    // width, which take their defaults. Field 49 depends on the row: off is kept for rows 0 and 7
    // and turned on for row 16.
    const FieldCase cases[] = {
        { "tick 5 is no tick", 0, 1, "5", "0" },
        { "letters read as 0 and pass", 0, 1, "ab", "ab" },
        { "an empty field reads as 0 and passes", 0, 2, "", "" },
        { "empty title switch", 1, 49, "", "1" },
        { "empty bold flag", 1, 37, "", "False" },
        { "empty paper width", 1, 31, "", "21" },
        { "paper width 0", 1, 31, "0", "21" },
        { "paper width 150 after a readable box", 1, 31, "150", "150" },
        { "horizontal centring cannot be off", 1, 47, "0", "1" },
        { "title size 0", 1, 36, "0", "14" },
        { "title size 50", 1, 36, "50", "14" },
        { "body size 43", 1, 40, "43", "10" },
        { "attached font True", 1, 38, "True", "宋体" },
        { "colour place 9 is above 7 as text", 1, 56, "9", "0" },
        { "tables without lessons 3", 1, 66, "3", "0" },
        { "title mode 3", 1, 54, "3", "0" },
        { "blank lines 1.5 stay", 1, 5, "1.5", "1.5" },
        { "blank lines 4", 1, 5, "4", "0" },
        { "title off kept for class timetables", 0, 49, "0", "0" },
        { "title off kept for blank timetables", 7, 49, "0", "0" },
        { "title off turned on for the teachers' course table", 16, 49, "0", "1" },
        { "note characters beyond the list", 1, 62, "19", "9" },
        { "note characters negative", 1, 62, "-3", "9" },
        { "record teacher names 1", 11, 53, "1", "0" },
        { "record teacher names 2", 11, 53, "2", "2" },
        { "tables per row beyond the list", 1, 23, "12", "1" },
    };
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Rows are shared between cases and the check writes into them, so each case starts from a
        // fresh base. The tested field is overwritten after that: when 50 comes back as 14, the 14
        // is the check's own default and not a leftover of the base.
        fillAccepted(c.kind);
        printSetting(c.kind, c.field) = c.stored;
        output::checkPrintFormat(c.kind, windowLists());
        EXPECT_EQ(printSetting(c.kind, c.field), c.expected);
    }
}

TEST_F(PrintFormatCheckTest, TheAttachedSizeNeverExceedsTheBodySize)
{
    fillAccepted(1);
    printSetting(1, 40) = QStringLiteral("10");
    printSetting(1, 42) = QStringLiteral("12");
    output::checkPrintFormat(1, windowLists());
    // Too large an attached size is lowered to the body's 10, not reset to its default of 9.
    EXPECT_EQ(printSetting(1, 42), QStringLiteral("10"));
    // A body size that was itself repaired is the one compared with.
    printSetting(1, 40) = QStringLiteral("43");
    // 43 is repaired to 10 first, and 11 is then lowered to 10. Compared with the stored 43, the
    // 11 would have stayed, so the body size has to be checked before the attached one.
    printSetting(1, 42) = QStringLiteral("11");
    output::checkPrintFormat(1, windowLists());
    EXPECT_EQ(printSetting(1, 40), QStringLiteral("10"));
    EXPECT_EQ(printSetting(1, 42), QStringLiteral("10"));
    // A size that names no number cannot be used and takes the default.
    printSetting(1, 42) = QStringLiteral("");
    output::checkPrintFormat(1, windowLists());
    // The body size is still 10 here, so 9 shows that the default was taken and not the body size.
    EXPECT_EQ(printSetting(1, 42), QStringLiteral("9"));
}

TEST_F(PrintFormatCheckTest, TheBackgroundPlaceDependsOnTheWeekAndTheList)
{
    output::PrintFormatCheckContext c = windowLists();
    c.fiveDaysWithoutEvening = true;
    // The list ends at 4 in this week, so a stored 5 names no entry and becomes 0.
    c.lastDswz = 4;
    fillAccepted(1);
    printSetting(1, 55) = QStringLiteral("5");
    output::checkPrintFormat(1, c);
    EXPECT_EQ(printSetting(1, 55), QStringLiteral("0"));

    c.fiveDaysWithoutEvening = false;
    c.lastDswz = 6;
    // The check above replaced the 5 in the table, so it is stored again before the longer list is
    // tried.
    printSetting(1, 55) = QStringLiteral("5");
    output::checkPrintFormat(1, c);
    EXPECT_EQ(printSetting(1, 55), QStringLiteral("5"));
    // "10" passes the comparison as text but names no entry of the list.
    printSetting(1, 55) = QStringLiteral("10");
    // As text "10" sorts before "6", because only the first characters decide; as a number it lies
    // past the last entry, 6, and is reset to 0.
    output::checkPrintFormat(1, c);
    EXPECT_EQ(printSetting(1, 55), QStringLiteral("0"));
}

TEST_F(PrintFormatCheckTest, ItemsSkipOrRestrictTheirFields)
{
    output::PrintFormatCheckContext c = windowLists();
    // These items leave field 18 unchecked, so a 7 survives in their rows 11, 12 and 25; an item's
    // row is its number plus 10. Item 6 below does check the field and turns the same 7 into 2.
    for (int item : { 1, 2, 15 }) {
        SCOPED_TRACE(item);
        c.item = item;
        fillAccepted(item + 10);
        printSetting(item + 10, 18) = QStringLiteral("7");
        output::checkPrintFormat(item + 10, c);
        EXPECT_EQ(printSetting(item + 10, 18), QStringLiteral("7"));
    }
    c.item = 6;
    fillAccepted(16);
    printSetting(16, 18) = QStringLiteral("7");
    output::checkPrintFormat(16, c);
    EXPECT_EQ(printSetting(16, 18), QStringLiteral("2"));

    // The first period's label stays "0" while afternoons or evenings count as mornings.
    c.afternoonOrEveningAsMorning = true;
    // The context still names item 6, so row 16 is checked again with only the half-day flag
    // changed.
    printSetting(16, 12) = QStringLiteral("2");
    output::checkPrintFormat(16, c);
    EXPECT_EQ(printSetting(16, 12), QStringLiteral("0"));
}

TEST_F(PrintFormatCheckTest, TheWidthIsRepairedWhenTheBoxHeldNoWidth)
{
    output::PrintFormatCheckContext c = windowLists();
    c.widthBoxBefore = QStringLiteral("abc");
    fillAccepted(1);
    // 25 is no bad width in itself: with a readable box even 150 is kept. Only the "abc" in the
    // box before makes the check fall back to 21.
    printSetting(1, 31) = QStringLiteral("25");
    const auto repairs = output::checkPrintFormat(1, c);
    EXPECT_EQ(printSetting(1, 31), QStringLiteral("21"));
    // Stops before the indexing below if the list is empty. Exactly one repair also shows that the
    // height, whose box held a number, was left alone.
    ASSERT_EQ(repairs.size(), 1u);
    EXPECT_EQ(repairs[0].field, 31);
    // A repair carries the text that was replaced, which by now can no longer be read from the
    // table.
    EXPECT_EQ(repairs[0].stored, QStringLiteral("25"));
}

} // namespace
