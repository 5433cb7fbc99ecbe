// Page ③ of the conditions window, built alone on the demonstration school: adding to and deleting from the
// rule lists with their refusals, pairs, the no-consecutive grade and the page's defaults.
#include "QxszPageHost.h"
#include "QxszWindowTest.h"

#include "core/Model.h"
#include "setup/ConditionsWindow.h"

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <memory>

using namespace Module1;

namespace setuptest {
namespace {

// Page ③ is built alone in a stand-in window, against the demonstration school read into the model.
class FrmQxszRulesTest : public QxszWindowTest {
protected:
    setup::QxszRulesPage& openPage3()
    {
        readDemo();
        gInterfaceLevel = 1;
        page = std::make_unique<setup::QxszRulesPage>(host);
        page->connectHandlers();
        page->fillFromModel();
        page->applyLayout(true);
        page->setUpPage3();
        dialogs->prompts.clear();
        for (int t = 1; t <= 8; ++t)
            controls().LstKcyq[size_t(t)]->clear();
        return *page;
    }
    setup::QxszRulesControls& controls() { return QxszPageAccess::controls(*page); }
    // Chooses the courses of the given codes in page ③'s course box, the first one current.
    void chooseCourses(std::initializer_list<int> codes)
    {
        QListWidget* box = controls().LstKc[2];
        box->clearSelection();
        for (const int code : codes)
            for (int i = 0; i < box->count(); ++i)
                if (box->item(i)->text().left(3).toInt() == code)
                    box->item(i)->setSelected(true);
        for (int i = 0; i < box->count(); ++i)
            if (box->item(i)->text().left(3).toInt() == *codes.begin())
                box->setCurrentRow(i, QItemSelectionModel::Select);
    }
    void chooseN(int n) { controls().CmbNz->setCurrentIndex(controls().CmbNz->findText(QString::number(n))); }

    QxszPageHost host;
    std::unique_ptr<setup::QxszRulesPage> page;
};

TEST_F(FrmQxszRulesTest, AddAndDeleteWithTheirRefusals)
{
    setup::QxszRulesPage& w = openPage3();
    setup::QxszRulesControls& c = controls();
    ASSERT_EQ(gPeriodsPerDay, 8);
    chooseCourses({ 1 });
    chooseN(8);
    c.CmdKclxtj[1]->click();
    ASSERT_EQ(c.LstKcyq[1]->count(), 1);
    EXPECT_EQ(gCourseRuleTable(1, 0), QStringLiteral("1"));
    EXPECT_EQ(gCourseRuleN(1, 1), 8);
    // Again in list 1: refused; in list 2 it is welcome.
    c.CmdKclxtj[1]->click();
    ASSERT_EQ(dialogs->prompts.size(), 1u);
    EXPECT_EQ(dialogs->prompts[0].text,
        QStringLiteral("本类型已有") + c.LstKc[2]->currentItem()->text().mid(3).trimmed()
            + QStringLiteral("，添加无效！"));
    chooseN(9);
    dialogs->prompts.clear();
    c.CmdKclxtj[2]->click();
    ASSERT_EQ(dialogs->prompts.size(), 1u);
    EXPECT_EQ(dialogs->prompts[0].text, QStringLiteral("“最多只有一次n节连排”中的n值不能大于每天节数8！"));
    chooseN(2);
    c.CmdKclxtj[2]->click();
    EXPECT_EQ(c.LstKcyq[2]->count(), 1);

    // Right after an add the delete removes nothing; after a click on the item it does.
    c.CmdKclxsc[1]->click();
    EXPECT_EQ(c.LstKcyq[1]->count(), 1);
    c.LstKcyq[1]->setCurrentRow(0);
    w.LstKcyq_Click(1);
    c.CmdKclxsc[1]->click();
    EXPECT_EQ(c.LstKcyq[1]->count(), 0);
    EXPECT_EQ(gCourseRuleTable(1, 0), QString());
    EXPECT_FALSE(c.CmdKclxsc[1]->isEnabled());

    // Pairs need two courses; the same pair twice is allowed.
    dialogs->prompts.clear();
    c.CmdKclxtj[7]->click();
    EXPECT_EQ(dialogs->prompts[0].text,
        QStringLiteral("选中的课程必须是2个！（选第2个课程时同时用<ctrl>键和鼠标左键）"));
    chooseCourses({ 4, 2 });
    c.CmdKclxtj[7]->click();
    c.CmdKclxtj[7]->click();
    ASSERT_EQ(c.LstKcyq[7]->count(), 2);
    EXPECT_TRUE(c.LstKcyq[7]->item(0)->text().startsWith(QStringLiteral("002")));
    EXPECT_EQ(gCourseRulePairs(7, 1, 2), 2);
    EXPECT_EQ(gCourseRulePairs(7, 2, 2), 4);

    // List 4 takes the no-consecutive grade away; its last item deleted brings the choice back.
    chooseCourses({ 1 });
    c.CmdKclxtj[4]->click();
    EXPECT_TRUE(c.CmbBlpnj->isHidden());
    EXPECT_EQ(gNoConsecutiveGrade, 0);
    c.LstKcyq[4]->setCurrentRow(0);
    w.LstKcyq_Click(4);
    c.CmdKclxsc[4]->click();
    EXPECT_FALSE(c.CmbBlpnj->isHidden());

    // The highest grade empties lists 3 and 4 and closes their frames; a lower one only list 4.
    c.CmdKclxtj[3]->click();
    c.CmdKclxtj[4]->click();
    c.CmbBlpnj->show();
    c.CmbBlpnj->setCurrentIndex(c.CmbBlpnj->count() - 2);
    EXPECT_EQ(c.LstKcyq[3]->count(), 1);
    EXPECT_EQ(c.LstKcyq[4]->count(), 0);
    EXPECT_TRUE(c.FraLxkc[3]->isEnabled());
    EXPECT_FALSE(c.FraLxkc[4]->isEnabled());
    c.CmbBlpnj->setCurrentIndex(c.CmbBlpnj->count() - 1);
    EXPECT_EQ(gNoConsecutiveGrade, gLastGrade);
    EXPECT_EQ(c.LstKcyq[3]->count(), 0);
    EXPECT_FALSE(c.FraLxkc[3]->isEnabled());
    EXPECT_EQ(gCourseRuleTable(3, 0), QString());
    c.CmbBlpnj->setCurrentIndex(0);
    EXPECT_TRUE(c.FraLxkc[3]->isEnabled());
    EXPECT_TRUE(c.FraLxkc[4]->isEnabled());
    saveScreenshot(w, QStringLiteral("FrmQxsz_rules.png"));
}

TEST_F(FrmQxszRulesTest, DefaultsButtonFillsTheListsAfterABackup)
{
    openPage3();
    setup::QxszRulesControls& c = controls();
    const int backupsBefore = int(backups().size());
    dialogs->answerNo();
    c.CmdCymrz[1]->click();
    EXPECT_EQ(c.LstKcyq[1]->count(), 0) << "否 changes nothing";
    dialogs->answerYes();
    c.CmdCymrz[1]->click();
    EXPECT_EQ(int(backups().size()), backupsBefore + 1);
    ASSERT_EQ(c.LstKcyq[1]->count(), 3);
    EXPECT_EQ(c.LstKcyq[1]->item(0)->text(), QStringLiteral("语文　　　　 3"));
    EXPECT_EQ(c.LstKcyq[2]->item(0)->text(), QStringLiteral("语文　　　　 2"));
    EXPECT_EQ(gCourseRuleTable(1, 0), QStringLiteral("3"));
    EXPECT_GT(c.LstKcyq[6]->count(), 0);
    EXPECT_EQ(setup::conditionsWindowState().mRuleDefaultsRequested, 1);
    EXPECT_TRUE(dialogs->allAnswersUsed());
}

} // namespace
} // namespace setuptest
