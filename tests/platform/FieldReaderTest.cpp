/*
 * Checks how FieldReader turns the lines of a data file into values. The static helpers
 * splitFields and parseNumber are tested on tables of cases, and a reader built from a list of
 * lines is tested through a fixed run of reads. Each read moves the reader on, so the expectations
 * within such a test depend on their order.
 */
#include "platform/FieldReader.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>

using platform::FieldReader;
using platform::RuntimeError;

TEST(FieldReader, SplitsLinesLikeTheDataFilesNeed)
{
    // N commas outside quotes give N + 1 fields, so ",," gives three and an empty line still gives
    // one. ASCII blanks around a field go, but the full-width comma does not split and the
    // full-width space stays.
    struct Case {
        QString line;
        QStringList fields;
    } cases[] = {
        { QStringLiteral("a, b"), { QStringLiteral("a"), QStringLiteral("b") } },
        { QStringLiteral("x,"), { QStringLiteral("x"), QString() } },
        { QString(), { QString() } },
        { QStringLiteral("'每周天数，每天节数："), { QStringLiteral("'每周天数，每天节数：") } },
        { QStringLiteral("\"a,b\",c"), { QStringLiteral("a,b"), QStringLiteral("c") } },
        { QStringLiteral(" 5 ,-5 "), { QStringLiteral("5"), QStringLiteral("-5") } },
        { QStringLiteral("张　三,　"), { QStringLiteral("张　三"), QStringLiteral("　") } },
        { QStringLiteral(",,"), { QString(), QString(), QString() } },
    };
    for (const Case& c : cases)
        EXPECT_EQ(FieldReader::splitFields(c.line), c.fields) << c.line.toStdString();
}

TEST(FieldReader, ReadsFieldsAcrossLinesAndNumbersWithBlanks)
{
    FieldReader r({ QStringLiteral("'标签"), QStringLiteral(" 5 "), QStringLiteral("-5 , 7"), QString(),
        QStringLiteral("x,"), QStringLiteral("2.5") });
    EXPECT_EQ(r.readText(), "'标签");
    EXPECT_EQ(r.readInt(), 5);
    EXPECT_EQ(r.readInt(), -5);
    EXPECT_EQ(r.readInt(), 7);
    EXPECT_EQ(r.readInt(), 0) << "an empty field is 0";
    // The empty fourth line counts, while "-5 , 7" gave two numbers from one line.
    EXPECT_EQ(r.lineNumber(), 4);
    EXPECT_EQ(r.readText(), "x");
    // The comma after x leaves an empty field that must be read before 2.5 is reached.
    EXPECT_EQ(r.readText(), "");
    EXPECT_EQ(r.readInt(), 2) << "halves round to even";
    EXPECT_TRUE(r.atEnd());
}

TEST(FieldReader, ErrorsForNonNumbersAndEndOfFile)
{
    FieldReader r({ QStringLiteral("abc") });
    try {
        r.readInt();
        FAIL();
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.code, 13);
    }
    try {
        // The failed readInt has used up the only field, so this read meets the end.
        r.readText();
        FAIL();
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.code, 62);
    }
}

TEST(FieldReader, ReadLineTakesTheRestOrTheNextLine)
{
    FieldReader r({ QStringLiteral("a,b, c"), QStringLiteral("whole, line") });
    EXPECT_EQ(r.readText(), "a");
    EXPECT_EQ(r.readLine(), "b, c");
    EXPECT_EQ(r.readLine(), "whole, line");
    EXPECT_THROW(r.readLine(), RuntimeError);
}

TEST(FieldReader, NumberFieldsWithAndWithoutAFraction)
{
    struct Case {
        const char* field;
        bool number;
        double value;
    };
    const Case cases[] = {
        { " 007 ", true, 7 },
        { "+3", true, 3 },
        { "-12", true, -12 },
        { "1234567890", true, 1234567890 },
        { "\t4", true, 4 },
        { "", true, 0 },
        { "2.5", true, 2.5 },
        { "-", false, 0 },
        { "+", false, 0 },
        { "5a", false, 0 },
        { "1 2", false, 0 },
        { "－5", false, 0 },
    };
    for (const Case& c : cases) {
        // No row expects -1, so a successful parse that left v unset would show.
        double v = -1;
        EXPECT_EQ(FieldReader::parseNumber(QString::fromUtf8(c.field), v), c.number) << c.field;
        if (c.number) {
            EXPECT_EQ(v, c.value) << c.field;
        }
    }
}
