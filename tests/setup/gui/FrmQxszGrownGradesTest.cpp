// Page ①'s grade confirmation keeps the list of grown grades only where a timetable may hold fewer classes:
// the first class counts of a new school are no growth, a count raised later is.
#include "QxszWindowTest.h"

#include "core/Formatting.h"
#include "core/Model.h"
#include "platform/gui/GridCellEditor.h"
#include "platform/gui/TimetableGrid.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Module1;

namespace setuptest {
namespace {

using FrmQxszGrownGradesTest = QxszWindowTest;

void typeClassCount(FrmQxsz& w, int row, int count)
{
    platform::TimetableGrid* g = page1(w).MSFGNj;
    g->setRow(row);
    g->setCol(2);
    page1(w).TxtEditNj->open(QString::number(count));
    QTest::keyClick(page1(w).TxtEditNj->lineEdit(), Qt::Key_Return);
}

TEST_F(FrmQxszGrownGradesTest, FirstCountsAreNoGrowthAndARaisedCountIs)
{
    FrmQxsz& w = openNewConditions();
    typeClassCount(w, 1, 2);
    typeClassCount(w, 2, 1);
    dialogs->answerYes(); // the school's summary
    page1(w).CmdNjqd->click();
    ASSERT_EQ(gTotalClassCount, 3) << dialogs->texts().join('\n').toStdString();
    EXPECT_TRUE(gGrownGradeList.isEmpty()) << gGrownGradeList.toStdString();
    EXPECT_FALSE(dialogs->saw(QStringLiteral("您增加了某年级的班级数")));
    EXPECT_TRUE(dialogs->allAnswersUsed());

    // With classes there, a raised count is asked about and, on 是, kept for the timetable.
    dialogs->prompts.clear();
    typeClassCount(w, 1, 3);
    dialogs->answerYes(); // "您增加了某年级的班级数…"
    dialogs->answerYes(); // the summary
    page1(w).CmdNjqd->click();
    EXPECT_TRUE(dialogs->saw(QStringLiteral("您增加了某年级的班级数")));
    EXPECT_EQ(gGrownGradeList, NumberZeroPadded(2, gFirstGrade) + QStringLiteral("02"));
}

} // namespace
} // namespace setuptest
