// Page ⑦: the frame "确定节次方式" opens as soon as the scope, the teachers and the course of a new unified
// lesson are chosen, by one click on the course as a user makes it, and says what is missing while greyed.
#include "QxszWindowTest.h"

#include "core/Model.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>

using namespace Module1;

namespace setuptest {
namespace {

using FrmQxszUnifiedWayTest = QxszWindowTest;

void clickListItem(QListWidget* l, int row, Qt::KeyboardModifiers modifiers = {})
{
    const QRect r = l->visualItemRect(l->item(row));
    QTest::mouseClick(l->viewport(), Qt::LeftButton, modifiers, r.center());
}

TEST_F(FrmQxszUnifiedWayTest, OneClickOnTheCourseOpensTheWayFrameAndAGreyedFrameSaysWhatIsMissing)
{
    readDemo();
    FrmQxsz& w = showConditions();
    w.tbsOptions->setCurrentIndex(6);
    auto& p = page7(w);
    p.OptTykzt[1]->click(); // 添加
    ASSERT_FALSE(p.FraQdjcfs->isEnabled());
    EXPECT_TRUE(p.FraQdjcfs->toolTip().contains(QStringLiteral("课程")));
    p.OptTykqx->click(); // 全校
    ASSERT_TRUE(p.OptTykqx->isChecked());
    // A course other than 空课 with its teachers chosen: the head teachers for a class meeting, else one.
    int course = -1;
    for (int i = 1; i < p.LstKc[6]->count(); ++i)
        if (p.LstKc[6]->item(i)->text().contains(QStringLiteral("班会"))) {
            course = i;
            break;
        }
    if (course < 0) {
        course = 1;
        clickListItem(p.LstJs[6], 1);
    }
    p.LstKc[6]->scrollToItem(p.LstKc[6]->item(course));
    clickListItem(p.LstKc[6], course);
    if (!p.ChkTykbzr->isChecked() && p.LstJs[6]->selectedItems().isEmpty())
        clickListItem(p.LstJs[6], 1);
    EXPECT_TRUE(p.FraQdjcfs->isEnabled()) << p.FraQdjcfs->toolTip().toStdString();
    EXPECT_TRUE(p.FraQdjcfs->toolTip().isEmpty());
}

} // namespace
} // namespace setuptest
