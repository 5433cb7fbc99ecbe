// The in-place editor on a bare grid: how it opens, the keys it acts on, and commits on every move of
// the current cell, from the keys, the mouse or code.
#include "platform/gui/GridCellEditor.h"
#include "platform/gui/TimetableGrid.h"

#include <QApplication>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct Commit {
    int row, col;
    QString text;
    bool operator==(const Commit&) const = default;
};

class GridCellEditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        grid.setFormatString(QStringLiteral("代码|姓名"));
        grid.setRows(4);
        grid.setFixedRows(1);
        for (int r = 1; r <= 3; ++r) {
            grid.setTextMatrix(r, 0, QStringLiteral("00%1").arg(r));
            grid.setTextMatrix(r, 1, QStringLiteral("教师%1").arg(r));
        }
        grid.resize(300, 200);
        grid.show();
        editor = new platform::GridCellEditor(&grid);
        editor->canEdit = [](int, int col) { return col == 1; };
        editor->setMaxLength(1, 6);
        editor->onCommit = [this](int r, int c, const QString& t) { commits.push_back({ r, c, t }); };
        editor->onTooLong = [this](int) { ++tooLong; };
        grid.setRow(1);
        grid.setCol(1);
    }
    // Lets a paint of the grid happen, which is where a move from code is noticed.
    void paint()
    {
        QCoreApplication::processEvents(); // the grid is exposed and can paint
        grid.viewport()->repaint();
        QCoreApplication::sendPostedEvents();
    }

    platform::TimetableGrid grid;
    platform::GridCellEditor* editor = nullptr;
    std::vector<Commit> commits;
    int tooLong = 0;
};

TEST_F(GridCellEditorTest, OpensWithTypedCharacterOrTheCellText)
{
    QTest::keyClick(&grid, Qt::Key_A);
    ASSERT_TRUE(editor->isOpen());
    EXPECT_EQ(editor->lineEdit()->text(), QStringLiteral("a"));
    editor->cancel();

    QInputMethodEvent ime;
    ime.setCommitString(QStringLiteral("张"));
    QApplication::sendEvent(&grid, &ime);
    ASSERT_TRUE(editor->isOpen());
    EXPECT_EQ(editor->lineEdit()->text(), QStringLiteral("张"));
    editor->cancel();

    QTest::keyClick(&grid, Qt::Key_Space);
    ASSERT_TRUE(editor->isOpen());
    EXPECT_EQ(editor->lineEdit()->text(), QStringLiteral("教师1"));
    EXPECT_EQ(editor->lineEdit()->cursorPosition(), 3);
    EXPECT_TRUE(grid.cellRect(1, 1).contains(editor->lineEdit()->geometry().center()));
    editor->cancel();

    grid.setCol(0); // not editable
    QTest::keyClick(&grid, Qt::Key_Space);
    EXPECT_FALSE(editor->isOpen());
    grid.setCol(1);
    QTest::mouseDClick(
        grid.viewport(), Qt::LeftButton, {}, grid.viewport()->mapFrom(&grid, grid.cellRect(2, 1).center()));
    ASSERT_TRUE(editor->isOpen());
    EXPECT_TRUE(grid.cellRect(2, 1).contains(editor->lineEdit()->geometry().center()));
    EXPECT_EQ(editor->lineEdit()->text(), QStringLiteral("教师2"));
    EXPECT_TRUE(commits.empty());
}

TEST_F(GridCellEditorTest, EnterMovesDownOrUpOnTheLastRowAndCommits)
{
    editor->open(QStringLiteral("甲"));
    QTest::keyClick(editor->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(grid.row(), 2);
    grid.setRow(3);
    editor->open(QStringLiteral("乙"));
    QTest::keyClick(editor->lineEdit(), Qt::Key_Down); // the last row: nothing to move to
    EXPECT_TRUE(editor->isOpen());
    QTest::keyClick(editor->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(grid.row(), 2);
    EXPECT_FALSE(editor->isOpen());
    EXPECT_EQ(
        commits, (std::vector<Commit> { { 1, 1, QStringLiteral("甲") }, { 3, 1, QStringLiteral("乙") } }));
}

TEST_F(GridCellEditorTest, EscDropsTheEditAndCodeMovesCommit)
{
    editor->open(QStringLiteral("丙"));
    QTest::keyClick(editor->lineEdit(), Qt::Key_Escape);
    EXPECT_FALSE(editor->isOpen());
    grid.setRow(2);
    paint();
    EXPECT_TRUE(commits.empty());

    editor->open(QStringLiteral("丁"));
    grid.setRow(3); // from code: no leave-cell event, the editor notices it
    paint();
    EXPECT_FALSE(editor->isOpen());
    EXPECT_EQ(commits, (std::vector<Commit> { { 2, 1, QStringLiteral("丁") } }));

    editor->open(QStringLiteral("戊"));
    QTest::keyClick(editor->lineEdit(), Qt::Key_Up);
    EXPECT_EQ(grid.row(), 2);
    EXPECT_EQ(commits.back(), (Commit { 3, 1, QStringLiteral("戊") }));
}

TEST_F(GridCellEditorTest, ASeventhCharacterIsCut)
{
    editor->open();
    editor->lineEdit()->clear();
    QTest::keyClicks(editor->lineEdit(), QStringLiteral("abcdefg"));
    EXPECT_EQ(editor->lineEdit()->text(), QStringLiteral("abcdef"));
    EXPECT_EQ(tooLong, 1);
}

TEST_F(GridCellEditorTest, OwnerRulesForTheEditedColumnDoubleClickTextEnterAndArrows)
{
    // An edit begun on the code column edits the name; a double click loads the owner's text.
    editor->editColumn = [](int col) { return col == 0 ? 1 : col; };
    editor->doubleClickText = [](int, int, const QString& text) { return text.mid(2); };
    grid.setCol(0);
    QTest::keyClick(&grid, Qt::Key_B);
    ASSERT_TRUE(editor->isOpen());
    EXPECT_TRUE(grid.cellRect(grid.row(), 1).contains(editor->lineEdit()->geometry().center()));
    QTest::keyClick(editor->lineEdit(), Qt::Key_Escape);
    editor->openByDoubleClick();
    EXPECT_EQ(editor->lineEdit()->text(), QStringLiteral("1"));

    // Enter hands the move to the owner; without arrow moves Up and Down keep the edit where it is.
    int enterRow = -1;
    editor->enterMove = [&](int row, int) {
        enterRow = row;
        editor->moveTo(row, 0);
    };
    editor->arrowKeysMove = false;
    QTest::keyClick(editor->lineEdit(), Qt::Key_Down);
    EXPECT_TRUE(editor->isOpen());
    EXPECT_EQ(grid.row(), 1);
    QTest::keyClick(editor->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(enterRow, 1);
    EXPECT_FALSE(editor->isOpen());
    EXPECT_EQ(grid.col(), 0);
    ASSERT_FALSE(commits.empty());
    EXPECT_EQ(commits.back(), (Commit { 1, 1, QStringLiteral("1") }));
}

} // namespace
