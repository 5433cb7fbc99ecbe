// The teacher window keeps what is typed within its rules: a name longer than 6 characters is refused as it
// is typed, a one-character name typed over a teacher in the grid is refused and the teacher keeps his
// name, a renamed teacher gets the abbreviations of a typed name, and a declined paste leaves the list's
// file commands as they were.
#include "XmWindowTest.h"

#include "core/Model.h"
#include "platform/gui/GridCellEditor.h"
#include "platform/gui/TimetableGrid.h"
#include "setup/gui/FrmXm.h"

#include <QAction>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

using namespace Module1;

namespace setuptest {
namespace {

using FrmXmEntryKeepsTest = XmWindowTest;

// Text committed by an input method into the box, in place of its selection.
void commitXmText(QLineEdit* edit, const QString& text)
{
    edit->selectAll();
    QInputMethodEvent event;
    event.setCommitString(text);
    QCoreApplication::sendEvent(edit, &event);
}

// Types a name over the teacher of the grid row and leaves the cell by Enter.
void renameInGrid(FrmXm& w, int row, const QString& name)
{
    w.MSFGJs->setRow(row);
    w.MSFGJs->setCol(1);
    QTest::keyClicks(w.MSFGJs, QStringLiteral("a"));
    ASSERT_TRUE(w.EditorJs->isOpen());
    commitXmText(w.EditorJs->lineEdit(), name);
    QTest::keyClick(w.EditorJs->lineEdit(), Qt::Key_Return);
}

TEST_F(FrmXmEntryKeepsTest, ATypedNameLongerThanSixIsRefusedWithTheLimit)
{
    makeFile(QStringLiteral("t"), { QStringLiteral("甲乙丙,甲,乙丙") });
    FrmXm& w = showWindow();
    dialogs->prompts.clear();
    commitXmText(w.TxtRm, QStringLiteral("一二三四五六七"));
    EXPECT_EQ(w.TxtRm->text(), QStringLiteral("一二三四五六"));
    EXPECT_TRUE(dialogs->saw(QStringLiteral("教师姓名不能多于6字！")));
}

TEST_F(FrmXmEntryKeepsTest, GridRenamesRefuseOneCharacterAndFollowTheSurnameRule)
{
    makeFile(QStringLiteral("t"), { QStringLiteral("甲乙丙,甲,乙丙"), QStringLiteral("丁戊己,丁,戊己") });
    FrmXm& w = showWindow();
    ASSERT_FALSE(w.OptCsxmjcfs[0]->isChecked()); // the distinct mode
    dialogs->prompts.clear();
    renameInGrid(w, 1, QStringLiteral("国"));
    EXPECT_TRUE(dialogs->saw(QStringLiteral("教师姓名不能只有1个字！允许字数是2～6。")));
    EXPECT_EQ(w.MSFGJs->textMatrix(1, 1), QStringLiteral("甲乙丙"));
    EXPECT_EQ(w.MSFGJs->textMatrix(1, 2), QStringLiteral("甲"));
    EXPECT_EQ(gTeacherNames(0, 1), QStringLiteral("甲乙丙"));
    // A rename takes the surname as its 1字简称 and the given name as its 2字简称, as a typed name does;
    // an abbreviation another teacher holds is passed over.
    renameInGrid(w, 2, QStringLiteral("甲建国"));
    EXPECT_EQ(w.MSFGJs->textMatrix(2, 2), QStringLiteral("国"));
    renameInGrid(w, 2, QStringLiteral("王建国"));
    EXPECT_EQ(w.MSFGJs->textMatrix(2, 1), QStringLiteral("王建国"));
    EXPECT_EQ(w.MSFGJs->textMatrix(2, 2), QStringLiteral("王"));
    EXPECT_EQ(w.MSFGJs->textMatrix(2, 3), QStringLiteral("建国"));
    EXPECT_EQ(gTeacherNames(1, 2), QStringLiteral("王"));
    EXPECT_EQ(gTeacherNames(2, 2), QStringLiteral("建国"));
    // In the surname mode the surname always.
    w.OptCsxmjcfs[0]->setChecked(true);
    renameInGrid(w, 2, QStringLiteral("甲建华"));
    EXPECT_EQ(w.MSFGJs->textMatrix(2, 2), QStringLiteral("甲"));
    EXPECT_EQ(w.MSFGJs->textMatrix(2, 3), QStringLiteral("建华"));
}

TEST_F(FrmXmEntryKeepsTest, ADeclinedPasteLeavesSaveExportAndPrintEnabled)
{
    makeFile(QStringLiteral("t"), { QStringLiteral("甲乙丙,甲,乙丙"), QStringLiteral("丁戊己,丁,戊己") });
    FrmXm& w = showWindow();
    const QStringList commands { QStringLiteral("保存"), QStringLiteral("导出Excel"),
        QStringLiteral("打印") };
    for (const QString& c : commands)
        ASSERT_TRUE(w.Toolbar1Button(c)->isEnabled()) << c.toStdString();
    dialogs->answerYes(); // "已经有2人，您还要再增加教师吗？"
    dialogs->answerNo(); // not this way after all
    w.OptSrfs[1]->setChecked(true);
    EXPECT_TRUE(dialogs->allAnswersUsed());
    EXPECT_TRUE(w.OptSrfs[0]->isChecked());
    for (const QString& c : commands)
        EXPECT_TRUE(w.Toolbar1Button(c)->isEnabled()) << c.toStdString();
    EXPECT_TRUE(w.MnuBc->isEnabled());
}

} // namespace
} // namespace setuptest
