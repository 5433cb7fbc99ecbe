// Page ③ of the conditions window on the demonstration school: adding to and deleting from the rule
// lists with their refusals, pairs, the no-consecutive grade and the page's defaults.
#include "QxszWindowTest.h"

#include "core/Model.h"
#include "setup/ConditionsWindow.h"

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>

using namespace Module1;

namespace setuptest {
namespace {

class FrmQxszRulesTest : public QxszWindowTest {
protected:
    FrmQxsz& openPage3()
    {
        readDemo();
        gInterfaceLevel = 1;
        FrmQxsz& w = showConditions();
        w.tbsOptions->setCurrentIndex(2);
        dialogs->prompts.clear();
        for (int t = 1; t <= 8; ++t)
            page3(w).LstKcyq[size_t(t)]->clear();
        return w;
    }
    // Chooses the courses of the given codes in page ③'s course box, the first one current.
    static void chooseCourses(FrmQxsz& w, std::initializer_list<int> codes)
    {
        QListWidget* box = page3(w).LstKc[2];
        box->clearSelection();
        for (const int code : codes)
            for (int i = 0; i < box->count(); ++i)
                if (box->item(i)->text().left(3).toInt() == code)
                    box->item(i)->setSelected(true);
        for (int i = 0; i < box->count(); ++i)
            if (box->item(i)->text().left(3).toInt() == *codes.begin())
                box->setCurrentRow(i, QItemSelectionModel::Select);
    }
    static void chooseN(FrmQxsz& w, int n)
    {
        page3(w).CmbNz->setCurrentIndex(page3(w).CmbNz->findText(QString::number(n)));
    }
};

TEST_F(FrmQxszRulesTest, AddAndDeleteWithTheirRefusals)
{
    FrmQxsz& w = openPage3();
    ASSERT_EQ(gPeriodsPerDay, 8);
    chooseCourses(w, { 1 });
    chooseN(w, 8);
    page3(w).CmdKclxtj[1]->click();
    ASSERT_EQ(page3(w).LstKcyq[1]->count(), 1);
    EXPECT_EQ(gCourseRuleTable(1, 0), QStringLiteral("1"));
    EXPECT_EQ(gCourseRuleN(1, 1), 8);
    // Again in list 1: refused; in list 2 it is welcome.
    page3(w).CmdKclxtj[1]->click();
    ASSERT_EQ(dialogs->prompts.size(), 1u);
    EXPECT_EQ(dialogs->prompts[0].text,
        QStringLiteral("本类型已有") + page3(w).LstKc[2]->currentItem()->text().mid(3).trimmed()
            + QStringLiteral("，添加无效！"));
    chooseN(w, 9);
    dialogs->prompts.clear();
    page3(w).CmdKclxtj[2]->click();
    ASSERT_EQ(dialogs->prompts.size(), 1u);
    EXPECT_EQ(dialogs->prompts[0].text, QStringLiteral("“最多只有一次n节连排”中的n值不能大于每天节数8！"));
    chooseN(w, 2);
    page3(w).CmdKclxtj[2]->click();
    EXPECT_EQ(page3(w).LstKcyq[2]->count(), 1);

    // Right after an add the delete removes nothing; after a click on the item it does.
    page3(w).CmdKclxsc[1]->click();
    EXPECT_EQ(page3(w).LstKcyq[1]->count(), 1);
    page3(w).LstKcyq[1]->setCurrentRow(0);
    w.rules().LstKcyq_Click(1);
    page3(w).CmdKclxsc[1]->click();
    EXPECT_EQ(page3(w).LstKcyq[1]->count(), 0);
    EXPECT_EQ(gCourseRuleTable(1, 0), QString());
    EXPECT_FALSE(page3(w).CmdKclxsc[1]->isEnabled());

    // Pairs need two courses; the same pair twice is allowed.
    dialogs->prompts.clear();
    page3(w).CmdKclxtj[7]->click();
    EXPECT_EQ(dialogs->prompts[0].text,
        QStringLiteral("选中的课程必须是2个！（选第2个课程时同时用<ctrl>键和鼠标左键）"));
    chooseCourses(w, { 4, 2 });
    page3(w).CmdKclxtj[7]->click();
    page3(w).CmdKclxtj[7]->click();
    ASSERT_EQ(page3(w).LstKcyq[7]->count(), 2);
    EXPECT_TRUE(page3(w).LstKcyq[7]->item(0)->text().startsWith(QStringLiteral("002")));
    EXPECT_EQ(gCourseRulePairs(7, 1, 2), 2);
    EXPECT_EQ(gCourseRulePairs(7, 2, 2), 4);

    // List 4 takes the no-consecutive grade away; its last item deleted brings the choice back.
    chooseCourses(w, { 1 });
    page3(w).CmdKclxtj[4]->click();
    EXPECT_TRUE(page3(w).CmbBlpnj->isHidden());
    EXPECT_EQ(gNoConsecutiveGrade, 0);
    page3(w).LstKcyq[4]->setCurrentRow(0);
    w.rules().LstKcyq_Click(4);
    page3(w).CmdKclxsc[4]->click();
    EXPECT_FALSE(page3(w).CmbBlpnj->isHidden());

    // The highest grade empties lists 3 and 4 and closes their frames; a lower one only list 4.
    page3(w).CmdKclxtj[3]->click();
    page3(w).CmdKclxtj[4]->click();
    page3(w).CmbBlpnj->show();
    page3(w).CmbBlpnj->setCurrentIndex(page3(w).CmbBlpnj->count() - 2);
    EXPECT_EQ(page3(w).LstKcyq[3]->count(), 1);
    EXPECT_EQ(page3(w).LstKcyq[4]->count(), 0);
    EXPECT_TRUE(page3(w).FraLxkc[3]->isEnabled());
    EXPECT_FALSE(page3(w).FraLxkc[4]->isEnabled());
    page3(w).CmbBlpnj->setCurrentIndex(page3(w).CmbBlpnj->count() - 1);
    EXPECT_EQ(gNoConsecutiveGrade, gLastGrade);
    EXPECT_EQ(page3(w).LstKcyq[3]->count(), 0);
    EXPECT_FALSE(page3(w).FraLxkc[3]->isEnabled());
    EXPECT_EQ(gCourseRuleTable(3, 0), QString());
    page3(w).CmbBlpnj->setCurrentIndex(0);
    EXPECT_TRUE(page3(w).FraLxkc[3]->isEnabled());
    EXPECT_TRUE(page3(w).FraLxkc[4]->isEnabled());
    saveScreenshot(w, QStringLiteral("FrmQxsz_rules.png"));
}

TEST_F(FrmQxszRulesTest, DefaultsButtonFillsTheListsAfterABackup)
{
    FrmQxsz& w = openPage3();
    const int backupsBefore = int(backups().size());
    dialogs->answerNo();
    page3(w).CmdCymrz[1]->click();
    EXPECT_EQ(page3(w).LstKcyq[1]->count(), 0) << "否 changes nothing";
    dialogs->answerYes();
    page3(w).CmdCymrz[1]->click();
    EXPECT_EQ(int(backups().size()), backupsBefore + 1);
    ASSERT_EQ(page3(w).LstKcyq[1]->count(), 3);
    EXPECT_EQ(page3(w).LstKcyq[1]->item(0)->text(), QStringLiteral("语文　　　　 3"));
    EXPECT_EQ(page3(w).LstKcyq[2]->item(0)->text(), QStringLiteral("语文　　　　 2"));
    EXPECT_EQ(gCourseRuleTable(1, 0), QStringLiteral("3"));
    EXPECT_GT(page3(w).LstKcyq[6]->count(), 0);
    EXPECT_EQ(setup::conditionsWindowState().mRuleDefaultsRequested, 1);
    EXPECT_TRUE(dialogs->allAnswersUsed());
}

} // namespace
} // namespace setuptest
