// The in-place editors of the conditions window's class, course and bell grids on the demonstration
// school: which cells open, what a commit writes, and how Enter and the arrow keys move.
#include "QxszWindowTest.h"

#include "core/Model.h"
#include "platform/gui/GridCellEditor.h"
#include "platform/gui/TimetableGrid.h"

#include <QLineEdit>
#include <QTabBar>
#include <QTest>

using namespace Module1;

namespace setuptest {
namespace {

using FrmQxszEditorsTest = QxszWindowTest;

// Types text on the grid's current cell and leaves the cell with the given key.
void typeAndLeave(
    platform::TimetableGrid* grid, platform::GridCellEditor* editor, const QString& text, Qt::Key leave)
{
    QTest::keyClicks(grid, text.left(1));
    ASSERT_TRUE(editor->isOpen()) << text.toStdString();
    QTest::keyClicks(editor->lineEdit(), text.mid(1));
    QTest::keyClick(editor->lineEdit(), leave);
}

TEST_F(FrmQxszEditorsTest, ClassNamesAndStudentCountsCommitInTheirOwnForms)
{
    readDemo();
    FrmQxsz& w = showConditions();
    platform::TimetableGrid* g = page1(w).MSFGBjmbzr;
    ASSERT_EQ(setup::conditionsWindowState().mClassRowCount, 18);
    g->setRow(1);
    g->setCol(2);
    typeAndLeave(g, page1(w).TxtEditBj, QStringLiteral("3a"), Qt::Key_Return);
    EXPECT_EQ(g->textMatrix(1, 2), QStringLiteral("３ａ"));
    EXPECT_EQ(g->row(), 2);
    EXPECT_EQ(setup::conditionsWindowState().mClassesUnconfirmed, 1);
    // A count is digits (half or full width); 0 means none entered. Anything else is refused with a message
    // and the count entered before stays. ↓ commits and moves on.
    const struct {
        const char16_t* typed;
        const char16_t* kept;
        bool refused;
    } counts[] = { { u"0", u"", false }, { u"45", u"45", false }, { u"４２", u"42", false },
        { u"x", u"38", true }, { u"4a", u"38", true }, { u"-5", u"38", true } };
    g->setCol(4);
    for (const auto& c : counts) {
        const QString typed = QString::fromUtf16(c.typed);
        const int row = g->row();
        g->setTextMatrix(row, 4, QStringLiteral("38"));
        dialogs->prompts.clear();
        // A key opens the editor; full-width digits come from an input method, as text.
        QTest::keyClicks(g, QStringLiteral("9"));
        ASSERT_TRUE(page1(w).TxtEditBj->isOpen());
        page1(w).TxtEditBj->lineEdit()->setText(typed);
        QTest::keyClick(page1(w).TxtEditBj->lineEdit(), Qt::Key_Down);
        EXPECT_EQ(g->textMatrix(row, 4), QString::fromUtf16(c.kept)) << typed.toStdString();
        EXPECT_EQ(dialogs->saw(QStringLiteral("学生数只能输入数字")), c.refused) << typed.toStdString();
        EXPECT_EQ(g->row(), row + 1);
    }
    // Typing is cut to four characters in the name.
    g->setCol(2);
    QTest::keyClicks(g, QStringLiteral("1"));
    QTest::keyClicks(page1(w).TxtEditBj->lineEdit(), QStringLiteral("23456"));
    EXPECT_EQ(page1(w).TxtEditBj->lineEdit()->text(), QStringLiteral("1234"));
    QTest::keyClick(page1(w).TxtEditBj->lineEdit(), Qt::Key_Escape);
    // Neither the grade, the head teacher nor a row below the classes opens.
    for (const auto& cell : { std::pair { 1, 1 }, std::pair { 1, 3 }, std::pair { 19, 2 } }) {
        g->setRow(cell.first);
        g->setCol(cell.second);
        QTest::keyClicks(g, QStringLiteral("7"));
        EXPECT_FALSE(page1(w).TxtEditBj->isOpen()) << cell.first << "," << cell.second;
    }
}

TEST_F(FrmQxszEditorsTest, CourseNamesOpenOnCourseRowsButNeverOnTheEmptyLesson)
{
    readDemo();
    FrmQxsz& w = showConditions();
    w.tbsOptions->setCurrentIndex(1);
    platform::TimetableGrid* g = page2(w).MSFGQxkc;
    const struct {
        int row, col;
        bool opens;
    } cells[] = { { 1, 1, false }, { 1, 2, false }, { 2, 0, false }, { 2, 3, false }, { 2, 1, true },
        { 2, 2, true }, { gCourseCount, 1, true }, { gCourseCount + 1, 1, false } };
    for (const auto& c : cells) {
        g->setRow(c.row);
        g->setCol(c.col);
        QTest::keyClicks(g, QStringLiteral("x"));
        EXPECT_EQ(page2(w).TxtEditkc->isOpen(), c.opens) << c.row << "," << c.col;
        page2(w).TxtEditkc->cancel();
    }
    g->setRow(2);
    g->setCol(1);
    typeAndLeave(g, page2(w).TxtEditkc, QStringLiteral("ab1"), Qt::Key_Down);
    EXPECT_EQ(g->textMatrix(2, 1), QStringLiteral("ａｂ１"));
    EXPECT_EQ(g->row(), 3);
    EXPECT_EQ(gCourseNames[1], QStringLiteral("ａｂ１"))
        << "a name edited in place reaches the model at once";
    EXPECT_EQ(setup::conditionsWindowState().mConditionsEdited, 1);
    // ↑ commits and moves up, also onto the empty lesson's row.
    g->setRow(1);
    g->setCol(2);
    g->setRow(2);
    QTest::keyClicks(g, QStringLiteral("x"));
    QTest::keyClick(page2(w).TxtEditkc->lineEdit(), Qt::Key_Up);
    EXPECT_EQ(g->row(), 1);
    EXPECT_EQ(g->textMatrix(2, 2), QStringLiteral("ｘ"));
}

TEST_F(FrmQxszEditorsTest, BellTimesBeginOnTheStartColumnAndEnterGoesToTheNextStart)
{
    readDemo();
    FrmQxsz& w = showConditions();
    w.tbsOptions->setCurrentIndex(3);
    platform::TimetableGrid* g = page4(w).MSFGZxsjb;
    // The grid has rows below the periods, 38 in all.
    const int last = g->rows() - 1;
    ASSERT_EQ(last, 38);
    g->setRow(1);
    g->setCol(0);
    typeAndLeave(g, page4(w).TxtEditzxsj, QStringLiteral("08:00"), Qt::Key_Return);
    EXPECT_EQ(g->textMatrix(1, 1), QStringLiteral("08:00"));
    EXPECT_EQ(g->row(), 2);
    EXPECT_EQ(g->col(), 1);
    // The end time on the grid's last row: Enter goes one row up, back to the start column.
    g->setRow(last);
    g->setCol(2);
    typeAndLeave(g, page4(w).TxtEditzxsj, QStringLiteral("17:30"), Qt::Key_Return);
    EXPECT_EQ(g->textMatrix(last, 2), QStringLiteral("17:30"));
    EXPECT_EQ(g->row(), last - 1);
    EXPECT_EQ(g->col(), 1);
    EXPECT_EQ(setup::conditionsWindowState().mConditionsEdited, 1);
}

} // namespace
} // namespace setuptest
