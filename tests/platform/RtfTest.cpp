/*
 * Holds the RTF reader and writer to each other and the reader to input from elsewhere. A sample
 * document is written, its bytes are checked, and it is read back to the same runs. Hand-written
 * RTF then shows which text and formatting the reader takes from a foreign file, and broken input
 * must yield an error and no runs. The tests share no state.
 */
#include "platform/Rtf.h"

#include <gtest/gtest.h>

using platform::rtf::Document;
using RtfRun = platform::rtf::Run;

namespace {

// Braces, a backslash and a tab are characters RTF must escape. The coloured run stands between
// two runs of one format, so those two stay apart.
Document sampleTable()
{
    Document d;
    d.runs.push_back(RtfRun { QStringLiteral("　　课程表\n"), QStringLiteral("黑体"), 14, true, -1 });
    d.runs.push_back(RtfRun { QStringLiteral("┏━━┳━━┓\n┃数学┃"), QStringLiteral("宋体"), 10.5, false, -1 });
    d.runs.push_back(RtfRun { QStringLiteral("语文"), QStringLiteral("宋体"), 10.5, false, 0x0000FF });
    d.runs.push_back(
        RtfRun { QStringLiteral("┃\n┗━━┻━━┛\n{a}\\b\tc 1"), QStringLiteral("宋体"), 10.5, false, -1 });
    return d;
}

} // namespace

TEST(Rtf, OwnFileReadsBackRunForRun)
{
    const Document d = sampleTable();
    const QByteArray bytes = platform::rtf::write(d);
    // Where plain char is signed, a byte such as 0xCB would be negative and pass the comparison
    // without the cast.
    for (char c : bytes)
        ASSERT_LT(static_cast<unsigned char>(c), 0x80) << "the file is 7-bit text";
    EXPECT_TRUE(bytes.startsWith("{\\rtf1\\ansi\\ansicpg936"));
    // The font names are GBK in the font table; the lines of the table have an exact spacing of 10.5 pt.
    EXPECT_TRUE(bytes.contains("\\fcharset134 \\'cb\\'ce\\'cc\\'e5;")); // 宋体
    // \sl counts twentieths of a point, and its minus sign means exact spacing: 10.5 pt gives 210,
    // the 14 pt title 280.
    EXPECT_TRUE(bytes.contains("\\sl-210\\slmult0"));
    EXPECT_TRUE(bytes.contains("\\sl-280\\slmult0"));

    Document back;
    QString error;
    ASSERT_TRUE(platform::rtf::read(bytes, back, &error)) << error.toStdString();
    Document expected = d;
    expected.normalize();
    EXPECT_EQ(back.runs, expected.runs);
}

TEST(Rtf, ReadsWordProcessorOutput)
{
    // The shape a word processor writes: GBK bytes as \'hh, \u with a fallback to skip, destinations to
    // ignore, quotes as control words, \plain resets and a closing \par.
    const QByteArray in = "{\\rtf1\\ansi\\ansicpg936\\deff1\\uc1"
                          "{\\fonttbl{\\f0\\froman\\fcharset0 Times New Roman;}"
                          "{\\f1\\fnil\\fcharset134 \\'ba\\'da\\'cc\\'e5{\\*\\panose 02010600030101010101};}}"
                          "{\\colortbl;\\red0\\green0\\blue0;\\red255\\green0\\blue0;}"
                          "{\\*\\generator Writer;}{\\info{\\title \\'b1\\'ea\\'cc\\'e2}}"
                          "{\\stylesheet{\\s0 Normal;}}\n"
                          "\\pard\\plain\\f1\\fs28\\b \\'d7\\'dc\\'b1\\'ed\\b0\\par\n"
                          "\\fs20 \\u25968?\\u23398?\\cf2 \\ldblquote x\\rdblquote\\cf0\\tab end\\par}";
    Document d;
    QString error;
    ASSERT_TRUE(platform::rtf::read(in, d, &error)) << error.toStdString();
    ASSERT_EQ(d.runs.size(), 5u);
    EXPECT_EQ(d.runs[0], (RtfRun { QStringLiteral("总表"), QStringLiteral("黑体"), 14, true, -1 }));
    EXPECT_EQ(d.runs[1], (RtfRun { QStringLiteral("\n"), QStringLiteral("黑体"), 14, false, -1 }));
    EXPECT_EQ(d.runs[2], (RtfRun { QStringLiteral("数学"), QStringLiteral("黑体"), 10, false, -1 }));
    EXPECT_EQ(d.runs[3], (RtfRun { QStringLiteral("“x”"), QStringLiteral("黑体"), 10, false, 0x0000FF }));
    EXPECT_EQ(d.runs[4].text, QStringLiteral("\tend\n"));
    EXPECT_EQ(d.runs[4].color, -1); // \cf0 is the automatic colour
}

TEST(Rtf, DamagedInputIsRefusedWithAReason)
{
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        { "empty", "" },
        { "plain text", "课程表" },
        { "cut off", "{\\rtf1\\ansi {\\b abc}" },
        { "bad hex escape", "{\\rtf1 \\'zz}" },
        { "binary data past the end", "{\\rtf1 \\bin400 abc}" },
        { "control word at the very end", "{\\rtf1 abc\\" },
        { "nesting without end", "{\\rtf1 " + QByteArray(5000, '{') + QByteArray(5000, '}') + "}" },
        { "font size beyond word processors", "{\\rtf1 \\fs99999 abc}" },
        { "font size that would overflow when written", "{\\rtf1 \\fs2147483646 abc}" },
    };
    for (const auto& c : cases) {
        Document d;
        // An old run is put in first, to show that a refused read empties the document.
        d.runs.push_back(RtfRun { QStringLiteral("old"), {}, 12, false, -1 });
        QString error;
        EXPECT_FALSE(platform::rtf::read(c.bytes, d, &error)) << c.name;
        EXPECT_TRUE(d.runs.empty()) << c.name;
        EXPECT_FALSE(error.isEmpty()) << c.name;
    }
}
