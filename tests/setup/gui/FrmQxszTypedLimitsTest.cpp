// The conditions window's fields refuse text longer than they hold with a message that names the field and
// its limit: the grade names (1 or 2 characters), class names, course names and short names of the grids,
// the school system's years and the room page's name boxes.
#include "QxszWindowTest.h"

#include "core/Model.h"
#include "platform/gui/GridCellEditor.h"
#include "platform/gui/TimetableGrid.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

using namespace Module1;

namespace setuptest {
namespace {

using FrmQxszTypedLimitsTest = QxszWindowTest;

// Text committed by an input method into the box, in place of its selection.
void commitTypedText(QLineEdit* edit, const QString& text)
{
    edit->selectAll();
    QInputMethodEvent event;
    event.setCommitString(text);
    QCoreApplication::sendEvent(edit, &event);
}

// Opens the cell's editor with a key and types the text into it as an input method does; returns what
// the editor holds then (the edit stays open).
QString typeIntoCell(
    platform::TimetableGrid* grid, platform::GridCellEditor* editor, int row, int col, const QString& text)
{
    grid->setRow(row);
    grid->setCol(col);
    QTest::keyClicks(grid, QStringLiteral("1"));
    if (!editor->isOpen())
        return QStringLiteral("<closed>");
    commitTypedText(editor->lineEdit(), text);
    return editor->lineEdit()->text();
}

TEST_F(FrmQxszTypedLimitsTest, GridCellsRefuseTextBeyondTheirLimitAndSaySo)
{
    readDemo();
    FrmQxsz& w = showConditions();
    const struct {
        platform::TimetableGrid* grid;
        platform::GridCellEditor* editor;
        int row, col;
        const char16_t* typed;
        const char16_t* kept;
        const char16_t* message;
    } cases[] = {
        { page1(w).MSFGNj, page1(w).TxtEditNj, 1, 1, u"一年级", u"一年", u"级名不能多于2字！" },
        { page1(w).MSFGBjmbzr, page1(w).TxtEditBj, 1, 2, u"一二三四五", u"一二三四", u"班名不能多于4字！" },
        { page1(w).MSFGBjmbzr, page1(w).TxtEditBj, 1, 4, u"1234", u"123", u"学生数不能多于3字！" },
        { page2(w).MSFGQxkc, page2(w).TxtEditkc, 2, 1, u"一二三四五六七八九十", u"一二三四五六七八九",
            u"课程名不能多于9字！" },
        { page2(w).MSFGQxkc, page2(w).TxtEditkc, 2, 2, u"语文课", u"语文", u"课程简称不能多于2字！" },
    };
    for (const auto& c : cases) {
        dialogs->prompts.clear();
        const QString typed = QString::fromUtf16(c.typed);
        EXPECT_EQ(typeIntoCell(c.grid, c.editor, c.row, c.col, typed), QString::fromUtf16(c.kept))
            << typed.toStdString();
        EXPECT_TRUE(dialogs->saw(QString::fromUtf16(c.message))) << typed.toStdString();
        QTest::keyClick(c.editor->lineEdit(), Qt::Key_Escape);
    }
    // Within the limit nothing is said.
    dialogs->prompts.clear();
    EXPECT_EQ(typeIntoCell(page1(w).MSFGNj, page1(w).TxtEditNj, 1, 1, QStringLiteral("一年")),
        QStringLiteral("一年"));
    QTest::keyClick(page1(w).TxtEditNj->lineEdit(), Qt::Key_Escape);
    EXPECT_TRUE(dialogs->prompts.empty());
}

TEST_F(FrmQxszTypedLimitsTest, ANewSchoolsSystemYearsAndGradeNamesKeepTheirLimits)
{
    FrmQxsz& w = openNewConditions();
    EXPECT_EQ(
        typeIntoCell(page1(w).MSFGXz, page1(w).TxtEditXz, 1, 1, QStringLiteral("12")), QStringLiteral("1"));
    EXPECT_TRUE(dialogs->saw(QStringLiteral("学制年数不能多于1字！")));
    QTest::keyClick(page1(w).TxtEditXz->lineEdit(), Qt::Key_Escape);
    // A 3-character grade name is refused; a 2-character one is taken and kept on Enter.
    dialogs->prompts.clear();
    EXPECT_EQ(typeIntoCell(page1(w).MSFGNj, page1(w).TxtEditNj, 1, 1, QStringLiteral("一年级")),
        QStringLiteral("一年"));
    EXPECT_TRUE(dialogs->saw(QStringLiteral("级名不能多于2字！")));
    QTest::keyClick(page1(w).TxtEditNj->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(page1(w).MSFGNj->textMatrix(1, 1), QStringLiteral("一年"));
}

TEST_F(FrmQxszTypedLimitsTest, RoomNameBoxesRefuseTextBeyondTheLimitOfTheChosenWay)
{
    readDemo();
    FrmQxsz& w = showConditions();
    auto& p = page4(w);
    // By building: a 2-character name and a 1-character short name.
    p.OptJxl->click();
    p.TxtJxlm->setFocus();
    commitTypedText(p.TxtJxlm, QStringLiteral("东教学楼"));
    EXPECT_EQ(p.TxtJxlm->text(), QStringLiteral("东教"));
    EXPECT_TRUE(dialogs->saw(QStringLiteral("教学楼名称不能多于2字！")));
    commitTypedText(p.TxtJxljc, QStringLiteral("东西"));
    EXPECT_EQ(p.TxtJxljc->text(), QStringLiteral("东"));
    EXPECT_TRUE(dialogs->saw(QStringLiteral("教学楼简称不能多于1字！")));
    // By room: up to 6 characters, and the short name as long as the chosen count.
    p.OptJshi->click();
    dialogs->prompts.clear();
    commitTypedText(p.TxtJxlm, QStringLiteral("物理实验室一"));
    EXPECT_EQ(p.TxtJxlm->text(), QStringLiteral("物理实验室一"));
    EXPECT_TRUE(dialogs->prompts.empty());
    p.TxtJxlm->end(false);
    QInputMethodEvent more;
    more.setCommitString(QStringLiteral("号"));
    QCoreApplication::sendEvent(p.TxtJxlm, &more);
    EXPECT_EQ(p.TxtJxlm->text(), QStringLiteral("物理实验室一"));
    EXPECT_TRUE(dialogs->saw(QStringLiteral("教室名称不能多于6字！")));
}

} // namespace
} // namespace setuptest
