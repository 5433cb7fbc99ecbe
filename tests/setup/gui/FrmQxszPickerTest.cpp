// The conditions window's pickers on the demonstration school: the head-teacher choice of page ① with
// quick find and its refusals, the sorts, page ⑦'s course choice and the "全部课程" box.
#include "QxszWindowTest.h"

#include "core/Formatting.h"
#include "core/Model.h"
#include "platform/gui/Controls.h"
#include "platform/gui/TimetableGrid.h"
#include "setup/gui/Picker.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QToolBar>

using namespace Module1;

namespace setuptest {
namespace {

using FrmQxszPickerTest = QxszWindowTest;

// The first class row with (or without) a head teacher.
int classRow(const FrmQxsz& w, bool withHeadTeacher)
{
    // A row matches when its column 3 is filled and a head teacher is wanted, or is empty and none
    // is wanted. Rows are counted from 1, so 0 is free to mean that no such row was found.
    for (int r = 1; r <= gTotalClassCount; ++r)
        if (page1(w).MSFGBjmbzr->textMatrix(r, 3).isEmpty() != withHeadTeacher)
            return r;
    return 0;
}

// Three choices run on one window, each starting from the state the last one left: a change
// answered with yes, a change answered with no, and a row beyond the classes.
TEST_F(FrmQxszPickerTest, HeadTeacherChosenThroughQuickFindGoesToTheCurrentClass)
{
    readDemo();
    FrmQxsz& w = showConditions();
    const int row = classRow(w, true);
    ASSERT_GT(row, 0);
    page1(w).MSFGBjmbzr->setRow(row);
    page1(w).MSFGBjmbzr->setCol(3);
    // Read before the choice overwrites the cell, because the question quotes both the old and the
    // new teacher.
    const QString old = page1(w).MSFGBjmbzr->textMatrix(row, 3);
    // The answer has to be waiting before the text goes in, since that text is what brings up the
    // question.
    dialogs->answerYes();
    // A lone 7 can only count as a whole code while no teacher code goes on from it, so this needs
    // fewer than 70 teachers.
    page1(w).JsPickers[0]->findBox->setText(
        QStringLiteral("7")); // teacher 7, unless an earlier name holds a 7
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(page1(w).MSFGBjmbzr->textMatrix(row, 3), setup::teacherItem(7));
    ASSERT_EQ(dialogs->prompts.size(), 1u);
    EXPECT_EQ(dialogs->prompts[0].text,
        QStringLiteral("　　该班已有班主任") + old + QStringLiteral("，需要修改成") + setup::teacherItem(7)
            + QStringLiteral("吗？修改后必须按“确定”按钮。"));
    // After an accepted choice the current cell moves down one row in the same column, ready for
    // the next class.
    EXPECT_EQ(page1(w).MSFGBjmbzr->row(), row + 1);
    EXPECT_EQ(page1(w).MSFGBjmbzr->col(), 3);
    // The new teacher stands in the grid only; the window notes the change as unconfirmed until
    // the confirm button is pressed.
    EXPECT_EQ(setup::conditionsWindowState().mClassesUnconfirmed, 1);
    EXPECT_TRUE(page1(w).JsPickers[0]->findBox->text().isEmpty());
    // The emptied quick find brings back the whole list: one item per teacher plus "000无".
    EXPECT_EQ(page1(w).LstJs[0]->count(), gTeacherCount + 1);

    // "000无" on a class with a head teacher asks the no-head-teacher question; "no" changes nothing.
    page1(w).MSFGBjmbzr->setRow(row);
    // The accepted choice moved the current cell to row + 1, so the cell is set back before the
    // next choice.
    page1(w).MSFGBjmbzr->setCol(3);
    dialogs->prompts.clear();
    dialogs->answerNo();
    page1(w).LstJs[0]->setCurrentRow(0);
    ASSERT_EQ(dialogs->prompts.size(), 1u);
    EXPECT_TRUE(dialogs->prompts[0].text.endsWith(
        QStringLiteral("，需要修改成没有班主任吗？修改后必须按“确定”按钮。")));
    EXPECT_EQ(page1(w).MSFGBjmbzr->textMatrix(row, 3), setup::teacherItem(7));

    // A row without a class takes nothing.
    const int empty = gTotalClassCount + 1;
    page1(w).MSFGBjmbzr->setRow(empty);
    page1(w).MSFGBjmbzr->setCol(3);
    dialogs->prompts.clear();
    // No answer is queued, as no question may come. The current column falls back from 3 to 0,
    // which shows that the choice was handled and turned away.
    page1(w).LstJs[0]->setCurrentRow(3);
    EXPECT_TRUE(dialogs->prompts.empty());
    EXPECT_TRUE(page1(w).MSFGBjmbzr->textMatrix(empty, 3).isEmpty());
    EXPECT_EQ(page1(w).MSFGBjmbzr->col(), 0);
}

TEST_F(FrmQxszPickerTest, RefusedQuickFindTextsAndSorts)
{
    readDemo();
    // The option is on here, so the missing message on page ① below comes from that page's own way
    // of refusing, not from the setting.
    gPromptOnQuickFindError = 1;
    FrmQxsz& w = showConditions();
    // Page ①: the hint labels change places, no message.
    page1(w).JsPickers[0]->findBox->setText(QStringLiteral("a"));
    EXPECT_TRUE(page1(w).JsPickers[0]->findBox->text().isEmpty());
    // isVisibleTo asks whether the label would show if w were shown, so the check does not hang on
    // the window being on screen.
    EXPECT_TRUE(page1(w).LblJsqjz1->isVisibleTo(&w));
    EXPECT_FALSE(page1(w).JsPickers[0]->hintLabel->isVisibleTo(&w));
    EXPECT_TRUE(dialogs->prompts.empty());
    // Page ⑤ and page ⑦'s courses: the message while the option asks for it.
    page5(w).JsPickers[4]->findBox->setText(QStringLiteral(" "));
    // The picker arrays are indexed by page number minus one: 4 is page ⑤, 6 is page ⑦. The two
    // refusals are told apart below by their order in prompts.
    page7(w).KcPickers[6]->findBox->setText(QStringLiteral("B"));
    ASSERT_EQ(dialogs->prompts.size(), 2u);
    EXPECT_EQ(dialogs->prompts[0].text,
        QStringLiteral("不能输入半角英文字符！请输入教师序号或姓名中的若干个汉字或全角字符！"));
    EXPECT_EQ(dialogs->prompts[1].text,
        QStringLiteral("不能输入半角英文字符！请输入课程序号或名称中的若干个汉字或全角字符！"));
    gPromptOnQuickFindError = 0;
    // With the option off the text is still typed on a page that could complain; the count staying
    // at 2 proves the silence.
    page6(w).JsPickers[5]->findBox->setText(QStringLiteral("x"));
    EXPECT_EQ(dialogs->prompts.size(), 2u);

    // By name "000无" stays on top; back to code order by emptying a quick find.
    page1(w).JsPickers[0]->byName->setChecked(true);
    EXPECT_EQ(page1(w).LstJs[0]->item(0)->text(), QStringLiteral("000无"));
    EXPECT_EQ(page1(w).LstJs[0]->count(), gTeacherCount + 1);
    page1(w).JsPickers[0]->findBox->setText(gTeacherNames(0, 2).left(1));
    // The count is taken while the list is narrowed, because changing the sort there and back must
    // keep the narrowing and must not bring "000无" in again.
    const int narrowed = page1(w).LstJs[0]->count();
    page1(w).JsPickers[0]->byCode->setChecked(true);
    page1(w).JsPickers[0]->byName->setChecked(true);
    EXPECT_EQ(page1(w).LstJs[0]->count(), narrowed);
    EXPECT_NE(page1(w).LstJs[0]->item(0)->text(), QStringLiteral("000无"));
    page1(w).JsPickers[0]->findBox->clear();
    EXPECT_TRUE(page1(w).JsPickers[0]->byCode->isChecked());
    EXPECT_EQ(page1(w).LstJs[0]->item(1)->text(), setup::teacherItem(1));
}

TEST_F(FrmQxszPickerTest, PageSevenCourseTicksTheHeadTeachersAndAllCoursesFillsTheList)
{
    readDemo();
    FrmQxsz& w = showConditions();
    // A hand-made list makes each row equal to its code and puts in names that differ only by
    // trailing full-width blanks.
    page7(w).LstKc[6]->clear();
    page7(w).LstKc[6]->addItems(
        { QStringLiteral("000空课"), QStringLiteral("001班会"), QStringLiteral("002社会　　"),
            QStringLiteral("003班队活动"), QStringLiteral("004班会　　"), QStringLiteral("005语文") });
    gHeadTeacherPresence[0] = 1;
    // "班会" ticks the box with or without padding, and so does "班队活动". "社会" shares the last
    // character but must not tick it, and going from row 1 to row 2 also shows that an earlier
    // tick is taken away.
    const std::pair<int, bool> cases[]
        = { { 1, true }, { 2, false }, { 3, true }, { 4, true }, { 5, false } };
    for (const auto& c : cases) {
        page7(w).LstKc[6]->setCurrentRow(c.first);
        EXPECT_EQ(page7(w).ChkTykbzr->isChecked(), c.second) << c.first;
    }
    gHeadTeacherPresence[0] = 0;
    // Row 1 ticked the box while the presence flag was 1. The loop ended on row 5, so this is a
    // real change of row and the handler runs again.
    page7(w).LstKc[6]->setCurrentRow(1);
    EXPECT_FALSE(page7(w).ChkTykbzr->isChecked());
    // "000空课" leaves only "000无" chosen among the teachers.
    page7(w).LstJs[6]->item(2)->setSelected(true);
    // A teacher is selected beforehand so that choosing "000空课" has a selection to replace.
    page7(w).LstKc[6]->setCurrentRow(0);
    ASSERT_EQ(page7(w).LstJs[6]->selectedItems().size(), 1);
    EXPECT_EQ(page7(w).LstJs[6]->selectedItems()[0]->text(), QStringLiteral("000无"));

    // "全部课程": the whole list in code order, disabled; unticked, enabled again.
    page3(w).KcPickers[2]->findBox->setText(QStringLiteral("语"));
    // The list was narrowed first, so the full count below shows that ticking the box also drops
    // the quick find.
    page3(w).ChkQbkc[2]->setChecked(true);
    EXPECT_FALSE(page3(w).LstKc[2]->isEnabled());
    EXPECT_TRUE(page3(w).KcPickers[2]->findBox->text().isEmpty());
    ASSERT_EQ(page3(w).LstKc[2]->count(), gCourseCount);
    EXPECT_EQ(page3(w).LstKc[2]->item(0)->text(), QStringLiteral("000") + gCourseNames[0]);
    page3(w).ChkQbkc[2]->setChecked(false);
    EXPECT_TRUE(page3(w).LstKc[2]->isEnabled());
    w.tbsOptions->setCurrentIndex(6);
    saveScreenshot(w, QStringLiteral("FrmQxsz_pickers_page7.png"));
}

TEST_F(FrmQxszPickerTest, PageFiveChoiceEnablesTheListsTheDayAllowsAndPairsForTwoTeachers)
{
    readDemo();
    FrmQxsz& w = showConditions();
    w.tbsOptions->setCurrentIndex(4);
    // The first action of each of these tool bars is the one that adds.
    auto addButton = [](QToolBar* bar) { return bar->actions()[0]->isEnabled(); };
    // As many columns as names of the longest length fit side by side.
    QListWidget* list = page5(w).LstJs[4];
    // Whole columns only: with gTeacherNameWidth 3 a column takes (3 + 2) * 200 = 1000 twips, so a
    // list 3300 twips wide holds 3.
    const int columns = int(platform::pixelsToTwips(list->width())) / ((gTeacherNameWidth + 2) * 200);
    ASSERT_GE(columns, 2);
    EXPECT_TRUE(list->isWrapping());
    // Together the two bounds pin the cell width: in a viewport of 300 pixels with 3 columns it
    // must be above 75 and at most 100.
    EXPECT_LE(list->gridSize().width() * columns, list->viewport()->width());
    EXPECT_GT(list->gridSize().width() * (columns + 1), list->viewport()->width());

    // In these cases first and pairs follow whether there are morning periods, and second whether
    // there are evening ones. The afternoon is filled throughout, so it decides nothing here.
    const struct {
        int morning, afternoon, evening;
        bool first, second, pairs;
    } days[]
        = { { 4, 4, 0, true, false, true }, { 4, 3, 2, true, true, true }, { 0, 6, 2, false, true, false } };
    for (const auto& d : days) {
        // The period counts change under the open window; the clicks below must go by the new
        // values without the page being built again.
        gMorningPeriods = d.morning;
        gAfternoonPeriods = d.afternoon;
        gEveningPeriods = d.evening;
        // QLineEdit signals only a real change of text, so the box is emptied first to make sure
        // "x" is handled in each round.
        page5(w).JsPickers[4]->findBox->clear();
        page5(w).JsPickers[4]->findBox->setText(
            QStringLiteral("x")); // refused: the whole list again, additions off
        // The bars are checked as off here, so finding them on later can only come from this
        // round's click.
        for (QToolBar* bar : { page5(w).ToolbarBplxp[1], page5(w).ToolbarBplxp[3], page5(w).ToolbarBts4 })
            EXPECT_FALSE(addButton(bar));
        list->clearSelection();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
        EXPECT_EQ(addButton(page5(w).ToolbarBplxp[1]), d.first) << d.morning;
        EXPECT_EQ(addButton(page5(w).ToolbarBplxp[2]), d.second) << d.morning;
        EXPECT_TRUE(addButton(page5(w).ToolbarBplxp[3]) && addButton(page5(w).ToolbarBplxp[4]));
        EXPECT_FALSE(addButton(page5(w).ToolbarBts4)) << "one teacher is no pair";
        // Ctrl adds the second teacher to the selection; a plain click would replace the first and
        // leave no pair.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
            list->visualItemRect(list->item(3)).center());
        EXPECT_EQ(list->selectedItems().size(), 2);
        EXPECT_EQ(addButton(page5(w).ToolbarBts4), d.pairs) << d.morning;
        EXPECT_EQ(addButton(page5(w).ToolbarBts0), d.pairs) << d.morning;
    }
    // "全体教师" ticked: a choice enables nothing.
    page5(w).JsPickers[4]->findBox->setText(QStringLiteral("x"));
    // The refused "x" has just switched the additions off, so the check after the click shows
    // whether the click switched them on.
    page5(w).ChkQtjs->setChecked(true);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(2)).center());
    EXPECT_FALSE(addButton(page5(w).ToolbarBplxp[3]));
    saveScreenshot(w, QStringLiteral("FrmQxsz_pickers_page5.png"));
}

TEST_F(FrmQxszPickerTest, PageSixDoubleClickMovesTheChosenTeachersIntoTheEntry)
{
    readDemo();
    FrmQxsz& w = showConditions();
    w.tbsOptions->setCurrentIndex(5);
    page6(w).OptBpzt[1]->setChecked(true);
    EXPECT_EQ(page6(w).mBlockEntryMode, QStringLiteral("添加"));
    EXPECT_EQ(page6(w).CmdBpqd->text(), QStringLiteral("添加确定"));
    EXPECT_EQ(page6(w).CmdBpqx->text(), QStringLiteral("添加取消"));
    QListWidget* list = page6(w).LstJs[5];
    // Page ⑥'s list has no "000无", so its count is exactly the number of teachers.
    ASSERT_EQ(list->count(), gTeacherCount);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    EXPECT_TRUE(page6(w).CmdBpjstj->isEnabled());
    EXPECT_TRUE(page6(w).LstBpbxjs->isEnabled());
    QTest::mouseClick(
        list->viewport(), Qt::LeftButton, Qt::ControlModifier, list->visualItemRect(list->item(3)).center());
    ASSERT_EQ(list->selectedItems().size(), 2);
    // The texts are copied before the move, because the items leave this list.
    const QStringList chosen { list->item(1)->text(), list->item(3)->text() };
    // The signal is emitted directly: the press of a real double-click without Ctrl would first
    // cut the selection down to one teacher.
    emit list->itemDoubleClicked(list->item(3));
    // Moved last to first; the box was empty, so the list keeps the rest.
    EXPECT_EQ(items(page6(w).LstBpbxjs), (QStringList { chosen[1], chosen[0] }));
    // The teachers are moved, not copied, so nothing is left chosen and the button that takes them
    // over goes off.
    EXPECT_EQ(list->count(), gTeacherCount - 2);
    EXPECT_FALSE(page6(w).CmdBpjstj->isEnabled());
    EXPECT_TRUE(page6(w).CmdBpqx->isEnabled());
    // The modify and delete modes caption the buttons; the delete mode locks the entry, adding empties it.
    page6(w).OptBpzt[3]->setChecked(true);
    EXPECT_EQ(page6(w).CmdBpqd->text(), QStringLiteral("删除确定"));
    EXPECT_FALSE(page6(w).LstBpbxjs->parentWidget()->isEnabled());
    page6(w).OptBpzt[1]->setChecked(true);
    EXPECT_EQ(page6(w).LstBpbxjs->count(), 0);
    // Emptying the entry also gives both teachers back to the list.
    EXPECT_EQ(list->count(), gTeacherCount);
    saveScreenshot(w, QStringLiteral("FrmQxsz_pickers_page6.png"));
}

TEST_F(FrmQxszPickerTest, PageSevenKeepsTheChosenCourseThroughASortOnlyWhileAdding)
{
    readDemo();
    FrmQxsz& w = showConditions();
    w.tbsOptions->setCurrentIndex(6);
    setup::Picker* p = page7(w).KcPickers[6];
    for (const bool adding : { true, false }) {
        page7(w).OptTykzt[adding ? 1 : 0]->setEnabled(true);
        page7(w).OptTykzt[adding ? 1 : 0]->setChecked(true);
        // Back to code order first: in the second round byName is still checked from the first,
        // and checking it again would sort nothing.
        p->byCode->setChecked(true);
        page7(w).LstKc[6]->setCurrentRow(5);
        // The code identifies the course across the sort; its row number does not.
        const QString code = page7(w).LstKc[6]->currentItem()->text().left(3);
        p->byName->setChecked(true);
        ASSERT_EQ(page7(w).LstKc[6]->count(), gCourseCount);
        EXPECT_EQ(page7(w).LstKc[6]->item(0)->text(), QStringLiteral("000空课"));
        const QListWidgetItem* current = page7(w).LstKc[6]->currentItem();
        if (adding) {
            ASSERT_NE(current, nullptr);
            EXPECT_EQ(current->text().left(3), code);
        } else {
            // Outside the adding state either no course is current after the sort or another one
            // is; both count as not chosen again.
            EXPECT_TRUE(current == nullptr || current->text().left(3) != code) << "not chosen again";
        }
    }
    // The modify state lets the course choice confirm.
    page7(w).OptTykzt[2]->setEnabled(true);
    page7(w).OptTykzt[2]->setChecked(true);
    EXPECT_EQ(page7(w).CmdTykqd->text(), QStringLiteral("修改确定"));
    // A new course choice alone must be enough to enable both confirm and cancel in this state.
    page7(w).LstKc[6]->setCurrentRow(2);
    EXPECT_TRUE(page7(w).CmdTykqd->isEnabled());
    EXPECT_TRUE(page7(w).CmdTykqx->isEnabled());
}

} // namespace
} // namespace setuptest
