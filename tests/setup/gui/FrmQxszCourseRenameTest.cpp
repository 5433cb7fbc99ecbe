// Page ②: a course renamed in the grid keeps a short name the user gave it, while a short name the old
// name gave follows the new name; the name box that showed the old name shows the new one.
#include "QxszWindowTest.h"

#include "core/Model.h"
#include "platform/gui/GridCellEditor.h"
#include "platform/gui/TimetableGrid.h"

#include <QLineEdit>
#include <QTest>

using namespace Module1;

namespace setuptest {
namespace {

using FrmQxszCourseRenameTest = QxszWindowTest;

void typeCourseCell(FrmQxsz& w, int row, int col, const QString& text)
{
    page2(w).MSFGQxkc->setRow(row);
    page2(w).MSFGQxkc->setCol(col);
    page2(w).TxtEditkc->open(text);
    QTest::keyClick(page2(w).TxtEditkc->lineEdit(), Qt::Key_Return);
}

TEST_F(FrmQxszCourseRenameTest, AShortNameOfTheUsersOwnOutlivesARename)
{
    FrmQxsz& w = openNewConditions();
    platform::TimetableGrid* g = page2(w).MSFGQxkc;
    ASSERT_EQ(g->textMatrix(9, 1), QStringLiteral("历史"));
    typeCourseCell(w, 9, 2, QStringLiteral("史学"));
    ASSERT_EQ(g->textMatrix(9, 2), QStringLiteral("史学"));
    page2(w).TxtKcm->setText(QStringLiteral("历史"));
    dialogs->prompts.clear();
    typeCourseCell(w, 9, 1, QStringLiteral("中国历史"));
    EXPECT_EQ(gCourseNames[8].trimmed(), QStringLiteral("中国历史"));
    EXPECT_EQ(g->textMatrix(9, 2), QStringLiteral("史学"));
    EXPECT_EQ(gCourseShortNames[8], QStringLiteral("史学"));
    EXPECT_FALSE(dialogs->saw(QStringLiteral("已经自动把该课程的简称修改为")));
    EXPECT_EQ(page2(w).TxtKcm->text(), QStringLiteral("中国历史"));

    // The short name the old name gave ("地理" of 地理) follows the new name, and the user is told.
    ASSERT_EQ(g->textMatrix(10, 2), QStringLiteral("地理"));
    dialogs->prompts.clear();
    typeCourseCell(w, 10, 1, QStringLiteral("自然地理"));
    EXPECT_EQ(g->textMatrix(10, 2), QStringLiteral("自然"));
    EXPECT_TRUE(dialogs->saw(QStringLiteral("已经自动把该课程的简称修改为“自然”")));
}

} // namespace
} // namespace setuptest
