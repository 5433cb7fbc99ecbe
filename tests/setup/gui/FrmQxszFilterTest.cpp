// Page ② of the conditions window: the course grid's filter of courses sharing a name or short name and
// its quick find. Both show some courses only, so edits must reach the course of the row's code.
#include "QxszWindowTest.h"

#include "core/Formatting.h"
#include "core/Model.h"
#include "platform/gui/GridCellEditor.h"
#include "platform/gui/TimetableGrid.h"
#include "setup/ConditionsWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <QToolBar>

using namespace Module1;

namespace setuptest {
namespace {

class FrmQxszFilterTest : public QxszWindowTest {
protected:
    static void typeInFilteredGrid(FrmQxsz& w, int row, int col, const QString& text)
    {
        page2(w).MSFGQxkc->setRow(row);
        page2(w).MSFGQxkc->setCol(col);
        page2(w).TxtEditkc->open(text);
        QTest::keyClick(page2(w).TxtEditkc->lineEdit(), Qt::Key_Return);
    }
    // The codes in column 0 of the grid's rows, up to the first empty row.
    static QStringList shownCodes(const FrmQxsz& w)
    {
        QStringList codes;
        for (int r = 1; r < page2(w).MSFGQxkc->rows() && !page2(w).MSFGQxkc->textMatrix(r, 0).isEmpty(); ++r)
            codes << page2(w).MSFGQxkc->textMatrix(r, 0);
        return codes;
    }
    static int codeOfName(const QString& name)
    {
        for (int k = 0; k < gCourseCount; ++k)
            if (QString(gCourseNames[k]).remove(QChar(0x3000)) == name)
                return k;
        return -1;
    }
};

TEST_F(FrmQxszFilterTest, FilterShowsSharedNamesAndEditsReachTheirCourses)
{
    FrmQxsz& w = openNewConditions();
    platform::TimetableGrid* g = page2(w).MSFGQxkc;
    // Course 7 takes the name of course 3 and course 9 the short name of course 7, in the grid only; course
    // 5 gets a period to avoid that is not confirmed yet.
    g->setTextMatrix(8, 1, g->textMatrix(4, 1));
    g->setTextMatrix(10, 2, g->textMatrix(8, 2));
    g->setRow(6);
    g->setCol(4);
    w.courses().MSFGQxkc_Click(4);
    ASSERT_EQ(g->textMatrix(6, 4), QStringLiteral("△"));

    page2(w).ChkZxsxtkc->setChecked(true);
    EXPECT_EQ(shownCodes(w), (QStringList { "003", "007", "009" }));
    EXPECT_EQ(g->cols(), 3);
    EXPECT_FALSE(page2(w).ToolbarZkc->isEnabled());
    EXPECT_EQ(gCoursePeriodMask[5].left(1), QStringLiteral("0"))
        << "the unconfirmed mark was confirmed first";

    // A new name reaches course 7 at once; a new short name of course 9 waits for the unticking.
    dialogs->prompts.clear();
    typeInFilteredGrid(w, 2, 1, QStringLiteral("天文"));
    EXPECT_EQ(QString(gCourseNames[7]).remove(QChar(0x3000)), QStringLiteral("天文"));
    const QString shortBefore = gCourseShortNames[9];
    typeInFilteredGrid(w, 3, 2, QStringLiteral("宙"));
    EXPECT_EQ(gCourseShortNames[9], shortBefore);
    EXPECT_NE(QString(gCourseNames[3]).remove(QChar(0x3000)), QStringLiteral("天文"))
        << "row 2 is not course 1";

    page2(w).ChkZxsxtkc->setChecked(false);
    EXPECT_TRUE(gCourseShortNames[9].startsWith(QStringLiteral("宙")));
    EXPECT_TRUE(page2(w).ToolbarZkc->isEnabled());
    EXPECT_EQ(g->textMatrix(8, 1).remove(QChar(0x3000)), QStringLiteral("天文"));
    EXPECT_TRUE(g->textMatrix(10, 2).startsWith(QStringLiteral("宙")));
    EXPECT_EQ(g->textMatrix(6, 4), QStringLiteral("△")) << "the mark survives the filter";
    EXPECT_EQ(shownCodes(w).size(), gCourseCount);

    // Nothing shared any more: the message, the box unticked, every course shown.
    dialogs->prompts.clear();
    page2(w).ChkZxsxtkc->setChecked(true);
    EXPECT_EQ(dialogs->texts(), QStringList { QStringLiteral("没有名称或简称相同的课程！") });
    EXPECT_FALSE(page2(w).ChkZxsxtkc->isChecked());
    EXPECT_EQ(shownCodes(w).size(), gCourseCount);
}

TEST_F(FrmQxszFilterTest, QuickFindShowsMatchingCoursesAndEditsReachTheirCourses)
{
    FrmQxsz& w = openNewConditions();
    platform::TimetableGrid* g = page2(w).MSFGQxkc;
    const int math = codeOfName(QStringLiteral("数学"));
    ASSERT_GT(math, 0);
    const int lab = codeOfName(QStringLiteral("历史"));
    ASSERT_GT(lab, math);
    typeInFilteredGrid(w, lab + 1, 1, QStringLiteral("数学实验"));
    const QString spare = NumberZeroPadded(3, gCourseCount);
    const struct {
        const char16_t* typed;
        QStringList codes; // empty: every course and the spare code
        const char16_t* box;
    } cases[] = {
        { u"数", { NumberZeroPadded(3, math), NumberZeroPadded(3, lab) }, u"数" },
        { u"3", { "003" }, u"3" },
        { u"ｘ", { QStringLiteral("none") }, u"ｘ" },
        { u"x", {}, u"" },
        { u"", {}, u"" },
    };
    for (const auto& c : cases) {
        page2(w).Txtkcmckz->setText(QString::fromUtf16(c.typed));
        EXPECT_EQ(page2(w).Txtkcmckz->text(), QString::fromUtf16(c.box));
        if (c.codes.isEmpty()) {
            const QStringList codes = shownCodes(w);
            ASSERT_EQ(codes.size(), gCourseCount + 1) << QString::fromUtf16(c.typed).toStdString();
            EXPECT_EQ(codes.constLast(), spare);
        } else if (c.codes == QStringList { QStringLiteral("none") }) {
            EXPECT_TRUE(shownCodes(w).isEmpty());
        } else {
            EXPECT_EQ(shownCodes(w), c.codes) << QString::fromUtf16(c.typed).toStdString();
        }
    }
    page2(w).Txtkcmckz->setText(QString::number(gCourseCount));
    EXPECT_EQ(shownCodes(w), QStringList { spare });

    // A period mark and a rename on the second found row reach the course of its code.
    page2(w).Txtkcmckz->setText(QStringLiteral("数"));
    g->setRow(2);
    g->setCol(4);
    w.courses().MSFGQxkc_Click(4);
    typeInFilteredGrid(w, 2, 1, QStringLiteral("实验"));
    EXPECT_EQ(QString(gCourseNames[lab]).remove(QChar(0x3000)), QStringLiteral("实验"));
    EXPECT_EQ(QString(gCourseNames[1]).remove(QChar(0x3000)) == QStringLiteral("实验"), false);
    page2(w).Txtkcmckz->clear();
    EXPECT_EQ(g->textMatrix(lab + 1, 4), QStringLiteral("△"));
    EXPECT_EQ(g->textMatrix(2, 4), QString()) << "row 2 of the full grid is another course";
    EXPECT_EQ(gCoursePeriodMask[lab].left(1), QStringLiteral("0"));
    EXPECT_EQ(g->textMatrix(lab + 1, 1).remove(QChar(0x3000)), QStringLiteral("实验"));
}

} // namespace
} // namespace setuptest
