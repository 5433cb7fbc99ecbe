// Page ①'s head-teacher quick find takes a code typed digit by digit as one code: the digits on the way
// ("0", "01" to "010") choose no teacher and change no class.
#include "QxszWindowTest.h"

#include "core/Model.h"
#include "platform/gui/TimetableGrid.h"
#include "setup/gui/Picker.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>

using namespace Module1;

namespace setuptest {
namespace {

using FrmQxszQuickFindCodeTest = QxszWindowTest;

QStringList headTeacherColumn(const FrmQxsz& w)
{
    QStringList out;
    for (int r = 1; r <= gTotalClassCount; ++r)
        out << page1(w).MSFGBjmbzr->textMatrix(r, 3);
    return out;
}

TEST_F(FrmQxszQuickFindCodeTest, ACodeTypedDigitByDigitChoosesOnlyWhenItIsWhole)
{
    readDemo();
    FrmQxsz& w = showConditions();
    ASSERT_GE(gTeacherCount, 10);
    const int row = 1;
    page1(w).MSFGBjmbzr->setRow(row);
    page1(w).MSFGBjmbzr->setCol(3);
    const QStringList before = headTeacherColumn(w);
    const bool hadHead = !before[row - 1].isEmpty();
    QLineEdit* box = page1(w).JsPickers[0]->findBox;
    for (const QString& typed : { QStringLiteral("0"), QStringLiteral("01") }) {
        box->setText(typed);
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(headTeacherColumn(w), before) << typed.toStdString();
        EXPECT_TRUE(dialogs->prompts.empty()) << typed.toStdString();
        EXPECT_EQ(page1(w).MSFGBjmbzr->row(), row);
    }
    if (hadHead)
        dialogs->answerYes(); // "该班已有班主任…"
    box->setText(QStringLiteral("010"));
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(page1(w).MSFGBjmbzr->textMatrix(row, 3), setup::teacherItem(10));
    EXPECT_EQ(dialogs->prompts.size(), hadHead ? 1u : 0u);
    QStringList after = headTeacherColumn(w);
    after[row - 1] = before[row - 1];
    EXPECT_EQ(after, before) << "no other class changed";
}

TEST_F(FrmQxszQuickFindCodeTest, ADigitNoLongerCodeBeginsWithChoosesAtOnce)
{
    readDemo();
    FrmQxsz& w = showConditions();
    const int count = gTeacherCount;
    ASSERT_LT(count, 90);
    // The first digit d with d * 10 beyond the last code: no code goes on from it.
    const int digit = count / 10 + 1;
    const int row = 2;
    page1(w).MSFGBjmbzr->setRow(row);
    page1(w).MSFGBjmbzr->setCol(3);
    if (!page1(w).MSFGBjmbzr->textMatrix(row, 3).isEmpty())
        dialogs->answerYes();
    page1(w).JsPickers[0]->findBox->setText(QString::number(digit));
    QCoreApplication::sendPostedEvents();
    // No name of the demonstration school holds a digit: the teacher of that code is chosen.
    EXPECT_EQ(page1(w).MSFGBjmbzr->textMatrix(row, 3), setup::teacherItem(digit));
    EXPECT_EQ(page1(w).MSFGBjmbzr->row(), row + 1);
    EXPECT_TRUE(dialogs->allAnswersUsed());
}

} // namespace
} // namespace setuptest
