// What the conditions window tells the user on its first page and on the rules page: every tool tip and
// note read from the window's own controls, as a new school's window opens them, the class note in both
// interface levels, and the grids' titles with the yellow titles of the columns edited in place.
#include "QxszWindowTest.h"

#include "platform/gui/TimetableGrid.h"
#include "setup/gui/FrmQxsz.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QToolBar>

namespace {

using GuidanceTextsTest = setuptest::QxszWindowTest;

// The texts of the labels standing directly in a frame or page.
QStringList labelTexts(const QWidget* parent)
{
    QStringList texts;
    for (const QLabel* l : parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        texts << l->text();
    return texts;
}

// A grid's title row, its cells joined by "|".
QString titleRow(const platform::TimetableGrid* grid)
{
    QStringList cells;
    for (int c = 0; c < grid->cols(); ++c)
        cells << grid->textMatrix(0, c);
    return cells.join(u'|');
}

} // namespace

TEST_F(GuidanceTextsTest, EveryToolTipAndNoteReadsAsTheUserIsToldIt)
{
    FrmQxsz& w = openNewConditions();
    const setup::QxszSchoolControls& p = setuptest::page1(w);
    const QList<QAction*> classButtons = p.ToolbarBjmbzr->actions();
    ASSERT_EQ(classButtons.size(), 5);

    struct Tip {
        const char* control;
        QString shown;
        const char16_t* text;
    };
    const Tip tips[] = {
        { "CmbXq(0)", p.CmbXq[0]->toolTip(), u"选择每个排课循环的第1天是星期几" },
        { "CmbXq(1)", p.CmbXq[1]->toolTip(), u"按照每周上课天数最多的班级选择结束星期" },
        { "CmbMtjs", p.CmbMtjs->toolTip(), u"按每天上课节数最多的班级选择总节数" },
        { "CmbXwjs", p.CmbXwjs->toolTip(), u"不含晚上节数" },
        { "ChkYbk", p.ChkYbk->toolTip(), u"通常指晚上和双休日上的课" },
        { "FraZkfw", p.FraZkfw->toolTip(), u"通常指星期一至星期六白天上的课" },
        { "CmbZkzdxq", p.CmbZkzdxq->toolTip(), u"正课的最大星期" },
        { "CmbZkzdjc", p.CmbZkzdjc->toolTip(), u"正课的最大节次" },
        { "CmbXxlx", p.CmbXxlx->toolTip(), u"单击右边下拉箭头选择学校类型" },
        { "MSFGXz", p.MSFGXz->toolTip(), u"在表格里直接修改学制年数" },
        { "ToolbarBjmbzr 删除", classButtons[0]->toolTip(), u"选择表中某班，按本按钮删除被选班级" },
        { "ToolbarBjmbzr 确定", classButtons[2]->toolTip(), u"确定所有班级名和班主任" },
        { "ToolbarBjmbzr 导出", classButtons[4]->toolTip(), u"导出全校班级班主任表到EXCEL" },
    };
    for (const Tip& t : tips)
        EXPECT_EQ(t.shown, QString::fromUtf16(t.text)) << t.control;

    struct Note {
        const char* control;
        const QWidget* frame;
        const char16_t* text;
    };
    const Note notes[] = {
        { "beside LblQxbjs", p.FraNj, u"全校班级数" },
        { "Label9(0) beside the grade grid", p.FraNj,
            u"　　在表格里直接修改级名。级名１～２字，用数字、字母或汉字。如果需要增加年级的班数请修改班数。"
            u"若已"
            u"做后面事就不能减少班数，以免出现混乱!"
            u"　　　　输入每个级名或班数的新值后都必须回车！所有级名和班数都"
            u"修改后按“确定”按钮，编辑才有效！" },
        { "FraBj reminder", p.FraBj, u"　　修改、删除后必须按“确定”按钮，设置才有效！" },
        { "beside LblBmzdzs", p.FraBj, u"班名最大字数" },
        { "how yellow columns are edited, beside the input options", p.FraXgfs,
            u"　　本软件表格标题为黄底色的列均可在表中直接修改：在需要修改的位置双击进入修改状态，或用键盘的"
            u"“↑”、“↓”键把焦点移至需修改处再按空格键进入修改状态，按ESC键取消修改。" },
        { "beside MSFGXz", p.MSFGXz->parentWidget(), u"按回车键才能完成修改。" },
        { "Label46", setuptest::page3(w).Label46->parentWidget(),
            u"　　下框内被选年级及更低年级各科尽量不连排（“无”表示所有年级都允许连排，选择最高年级表示全校都"
            u"尽"
            u"量不连排）" },
    };
    for (const Note& n : notes)
        EXPECT_TRUE(labelTexts(n.frame).contains(QString::fromUtf16(n.text))) << n.control;
    EXPECT_TRUE(p.LblQxbjs->parentWidget() == p.FraNj) << "the class total stands in the grade frame";
    // The reminder stands right under the school-system grid.
    EXPECT_LE(p.MSFGXz->geometry().bottom(), p.LblXzhc->geometry().top());
    EXPECT_LT(p.LblXzhc->geometry().top() - p.MSFGXz->geometry().bottom(), 12);
    // The long notes wrap within their column.
    for (const QLabel* l : { p.Label9[0], p.Label9[2], p.LblBjqdsm, p.LblZjxg, setuptest::page3(w).Label46 })
        EXPECT_TRUE(l->wordWrap()) << l->text().toStdString();
    // The grade instruction stands beside the grade grid, at both interface levels, and shows whole.
    for (const bool advanced : { false, true }) {
        SCOPED_TRACE(advanced ? "advanced" : "basic");
        advanced ? w.Gjjm() : w.Cjjm();
        QCoreApplication::processEvents();
        const QLabel* note = p.Label9[0];
        ASSERT_TRUE(note->isVisible());
        EXPECT_GE(note->geometry().left(), p.MSFGNj->geometry().right());
        EXPECT_LT(note->geometry().top(), p.MSFGNj->geometry().bottom());
        EXPECT_GE(note->height(), note->heightForWidth(note->width()));
    }

    // The class note follows the interface level: the advanced one says when students may be left out.
    const QString basicNote = QStringLiteral("　　全部班级及班主任输完按“确定”按钮。　　班名和人数直接在左表"
                                             "中修改。班名１～４个字，可用数字、英文字母或汉字。"
                                             "输入新值后必须回车。");
    w.Cjjm();
    EXPECT_EQ(p.Label9[2]->text(), basicNote);
    EXPECT_EQ(p.MSFGBjmbzr->columnWidth(4), 0) << "the basic level shows no students' column";
    w.Gjjm();
    EXPECT_EQ(p.Label9[2]->text(),
        basicNote
            + QStringLiteral(
                " 　　如果不要比较教室容量和班级人数而且不要自动计算考场人数就可以不输入班级人数。"));
    EXPECT_GT(p.MSFGBjmbzr->columnWidth(4), 0);
    w.Cjjm();
    EXPECT_EQ(p.Label9[2]->text(), basicNote);
}

TEST_F(GuidanceTextsTest, GridTitlesNameTheirColumnsAndMarkTheEditedOnesYellow)
{
    FrmQxsz& w = openNewConditions();
    const setup::QxszSchoolControls& p = setuptest::page1(w);
    EXPECT_EQ(titleRow(p.MSFGXz), QStringLiteral(" |小学|初中|高中|职校中专大学"));
    EXPECT_EQ(p.MSFGXz->textMatrix(1, 0), QStringLiteral("学制"));
    EXPECT_EQ(titleRow(p.MSFGNj), QStringLiteral("代码|级名|班数"));
    EXPECT_EQ(titleRow(p.MSFGBjmbzr), QStringLiteral("代码|级名|班　　名|　班　 主　 任 |人数"));
    constexpr int yellow = 0x00FFFF;
    struct Title {
        const platform::TimetableGrid* grid;
        int col;
        bool edited;
    };
    const Title titles[] = {
        { p.MSFGNj, 0, false },
        { p.MSFGNj, 1, true },
        { p.MSFGNj, 2, true },
        { p.MSFGBjmbzr, 0, false },
        { p.MSFGBjmbzr, 1, false },
        { p.MSFGBjmbzr, 2, true },
        { p.MSFGBjmbzr, 3, false },
        { p.MSFGBjmbzr, 4, true },
    };
    for (const Title& t : titles)
        EXPECT_EQ(t.grid->cellBackColor(0, t.col) == yellow, t.edited)
            << t.grid->textMatrix(0, t.col).toStdString();
}

TEST_F(GuidanceTextsTest, TheNoConsecutiveGradesExplanationStandsOverItsBox)
{
    readDemo();
    FrmQxsz& w = showConditions();
    w.tbsOptions->setCurrentIndex(2);
    QCoreApplication::processEvents();
    const setup::QxszRulesControls& p = setuptest::page3(w);
    ASSERT_TRUE(p.Label46->isVisible());
    ASSERT_TRUE(p.CmbBlpnj->isVisible());
    // "下框内被选年级…": the box is below the text, under its lines.
    const QRect text(p.Label46->mapTo(&w, QPoint(0, 0)), p.Label46->size());
    const QRect box(p.CmbBlpnj->mapTo(&w, QPoint(0, 0)), p.CmbBlpnj->size());
    EXPECT_LE(text.bottom(), box.top());
    EXPECT_LT(box.top() - text.bottom(), 12);
    EXPECT_TRUE(text.left() <= box.left() && box.right() <= text.right());
}
