// Cell texts fitted to the body column by the chosen alignment.
#include "output/layout/CellFitting.h"

#include "core/Model.h"
#include "support/TestEnv.h"

using namespace output;

namespace {

// Sets up the print state for the fitting functions. Google Test creates a new fixture for each
// test, so widths and alignments left in s and v do not reach the next one.
class CellFittingTest : public testkit::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        s.OptZwlk = 1; // the typed column width
    }

    // Enters the width and the alignment in the settings from which HDqsp reads them, then returns
    // the fitted text.
    QString fit(const QString& text, int width, int alignment)
    {
        s.TxtZwlk = QString::number(width);
        s.CmbDqfs[0].index = alignment;
        // HDqsp may trim the string it is given, so it works on a copy and the texts in the case
        // tables stay as written.
        QString t = text;
        return HDqsp(s, v, t);
    }

    PrintWindowState s;
    PrintViewState v;
};

// The order matters: the values 0 to 4 are used as the index of the alignment box.
enum Align { Left, Centre, Right, Justify, Spread };

TEST_F(CellFittingTest, TextOutputByAlignment)
{
    struct Case {
        QString text;
        int width;
        int alignment;
        QString expected;
    };
    // Justify shares the spare blanks among the gaps between characters. 英语课 in 7 has 4 spare for
    // 2 gaps, so 2 each; in 6 it has 3, so 1 each and the one left over goes in front. 综合实践 in 6
    // has 2 spare for 3 gaps, too few, and is centred. Spread also uses both ends: 数学 in 5 has 3
    // spare for 3 places. A single character has no gap and stays on the left under Justify.
    const Case cases[] = {
        { QStringLiteral("数学"), 4, Left, QStringLiteral("数学　　") },
        { QStringLiteral("数学"), 4, Centre, QStringLiteral("　数学　") },
        { QStringLiteral("数学"), 4, Right, QStringLiteral("　　数学") },
        { QStringLiteral("数学"), 4, Justify, QStringLiteral("数　　学") },
        { QStringLiteral("数学"), 4, Spread, QStringLiteral("　数学　") }, // two to spare: centred
        { QStringLiteral("数学"), 5, Spread, QStringLiteral("　数　学　") },
        { QStringLiteral("英语课"), 6, Justify, QStringLiteral("　英　语　课") },
        { QStringLiteral("英语课"), 6, Spread, QStringLiteral("　英　语　课") },
        { QStringLiteral("英语课"), 7, Justify, QStringLiteral("英　　语　　课") },
        { QStringLiteral("英语课"), 4, Justify, QStringLiteral("　英语课") },
        { QStringLiteral("英语课"), 9, Spread, QStringLiteral("　英　　语　　课　") },
        { QStringLiteral("信息技术"), 10, Justify, QStringLiteral("信　　息　　技　　术") },
        { QStringLiteral("信息技术"), 7, Justify, QStringLiteral("信　息　技　术") },
        { QStringLiteral("信息技术"), 9, Spread, QStringLiteral("　信　息　技　术　") },
        { QStringLiteral("信息技术"), 10, Spread, QStringLiteral("　　　信息技术　　　") },
        { QStringLiteral("综合实践"), 6, Justify, QStringLiteral("　综合实践　") },
        { QStringLiteral("研究性学"), 8, Justify,
            QStringLiteral("　研　究　性　学") }, // gaps of 1, one short
        { QStringLiteral("通用技术课"), 10, Justify, QStringLiteral("　通　用　技　术　课") },
        { QStringLiteral("通用技术课"), 8, Justify, QStringLiteral("　通用技术课　　") },
        { QStringLiteral("社会实践活动"), 10, Justify, QStringLiteral("　　社会实践活动　　") },
        { QStringLiteral("社会实践活动"), 12, Justify, QStringLiteral("　社　会　实　践　活　动") },
        { QStringLiteral("体"), 5, Justify, QStringLiteral("体　　　　") },
        { QStringLiteral("数学"), 5, Centre, QStringLiteral("　数学　　") }, // the odd blank behind
        { QStringLiteral("物理化学生物"), 4, Left, QStringLiteral("物理化学生物") }, // longer: unchanged
        { QStringLiteral("物理化学生物"), 4, Centre, QStringLiteral("物理化学生物") },
        { QStringLiteral("数学 "), 2, Centre, QStringLiteral("数学") }, // trimmed to the width
        { QString(), 3, Left, QStringLiteral("　　　") },
        { QStringLiteral("  "), 4, Right, QStringLiteral("  　　") }, // half-width blanks kept, filled
    };
    for (const Case& c : cases)
        EXPECT_EQ(fit(c.text, c.width, c.alignment), c.expected)
            << c.text.toStdString() << " in " << c.width << ", alignment " << c.alignment;
}

TEST_F(CellFittingTest, TrimsTheCallersTextAndSetsTheColumnWidth)
{
    // The typed width of 4 and the increase of 2 make a column of 6, so 语文 gets four full-width
    // blanks.
    s.TxtZwlk = QStringLiteral("4");
    s.CmbZjmgkd.text = QStringLiteral("2"); // "增大表格宽度" in text output
    s.CmbDqfs[0].index = Left;
    QString text = QStringLiteral("语文  ");
    EXPECT_EQ(HDqsp(s, v, text), QStringLiteral("语文　　　　"));
    // The trimming reaches the caller's own string, while the padding is found only in the
    // returned text.
    EXPECT_EQ(text, QStringLiteral("语文"));
    EXPECT_EQ(v.mColumnWidthChars, 6);
    QString blanksOnly = QStringLiteral("   ");
    HDqsp(s, v, blanksOnly);
    EXPECT_EQ(blanksOnly, QStringLiteral("   ")) << "a text of blanks is returned, not trimmed";
}

TEST_F(CellFittingTest, WorksheetCellsArePaddedOnlyInTheSchoolOverview)
{
    // Has to be set before the first fit(), because it decides whether the increase counts and
    // whether the text is padded.
    Module1::gOutputToExcel = 1;
    s.CmbZjmgkd.text = QStringLiteral("2"); // not added on worksheets
    for (int alignment : { Left, Centre, Right })
        EXPECT_EQ(fit(QStringLiteral("数学"), 4, alignment), QStringLiteral("数学")) << alignment;
    EXPECT_EQ(v.mColumnWidthChars, 4);
    // Justify and Spread still put blanks into the text on a worksheet. In the next case four
    // spare blanks are placed as 1, 2 and 1.
    EXPECT_EQ(fit(QStringLiteral("数学"), 4, Justify), QStringLiteral("数　　学"));
    EXPECT_EQ(fit(QStringLiteral("数学"), 6, Spread), QStringLiteral("　数　　学　"));
    // With this value left-aligned and centred texts are padded as in text output, but the width
    // stays 4 without the increase.
    s.Kbzl = 6;
    EXPECT_EQ(fit(QStringLiteral("数学"), 4, Left), QStringLiteral("数学　　"));
    EXPECT_EQ(fit(QStringLiteral("数学"), 4, Centre), QStringLiteral("　数学　"));
}

TEST_F(CellFittingTest, CentringInTheColumn)
{
    // HJzsp takes the width from this field and not from the settings, so it must be set before
    // the call. With 5 columns 数学 has 3 spare blanks, one in front and two behind.
    v.mColumnWidthChars = 5;
    EXPECT_EQ(HJzsp(v, QStringLiteral("数学")), QStringLiteral("　数学　　"));
    EXPECT_EQ(HJzsp(v, QStringLiteral("体")), QStringLiteral("　　体　　"));
    // A text that fills the column exactly gets no blanks, and the longer one below is returned
    // whole, not cut to the width.
    EXPECT_EQ(HJzsp(v, QStringLiteral("信息技术课")), QStringLiteral("信息技术课"));
    EXPECT_EQ(HJzsp(v, QStringLiteral("信息技术课程")), QStringLiteral("信息技术课程"));
}

} // namespace
