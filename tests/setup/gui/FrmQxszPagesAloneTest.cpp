// Pages of the conditions window built alone against the model, each in a stand-in window: page ④'s
// rooms and bell schedule, page ③'s rule lists with their defaults, and the paste box.
#include "QxszPageHost.h"
#include "QxszWindowTest.h"

#include "core/Model.h"
#include "core/ModelShape.h"
#include "platform/gui/Controls.h"
#include "platform/gui/TimetableGrid.h"
#include "setup/ConditionsDefaults.h"
#include "setup/ConditionsWindow.h"
#include "setup/gui/FrmQxszPage.h"
#include "setup/gui/FrmQxszPaste.h"
#include "setup/gui/FrmQxszSchool.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Module1;

namespace setuptest {
namespace {

class FrmQxszPagesAloneTest : public testkit::ModelTest {
protected:
    void SetUp() override
    {
        testkit::ModelTest::SetUp();
        setup::conditionsWindowState() = {};
    }
    void TearDown() override
    {
        setup::conditionsWindowState() = {};
        testkit::ModelTest::TearDown();
    }
    QxszPageHost host;
};

TEST_F(FrmQxszPagesAloneTest, RoomsPageAddsABuildingAndConfirmsTheBellSchedule)
{
    // A college is not asked whether it needs special rooms at all.
    gSchoolType = 1;
    gPeriodsPerDay = 8;
    gMorningPeriods = 4;
    gAfternoonPeriods = 4;
    setup::QxszRoomsPage page(host);
    page.connectHandlers();
    page.fillFromModel();
    setup::QxszRoomsControls& c = QxszPageAccess::controls(page);
    EXPECT_EQ(c.LblQxjshis->text(), QStringLiteral("0"));

    c.OptJxl->setChecked(true);
    c.TxtJxlm->setText(QStringLiteral("实验"));
    EXPECT_EQ(c.TxtJxljc->text(), QStringLiteral("实")) << "the building short name is proposed";
    c.CmbCs2->setCurrentIndex(1); // floors 1 and 2
    c.CmbMcjs2->setCurrentIndex(2); // rooms 1 to 3
    page.ToolbarJshi_ButtonClick(QStringLiteral("添加"));
    ASSERT_EQ(gRoomCount, 6);
    EXPECT_EQ(c.LblQxjshis->text(), QStringLiteral("6"));
    EXPECT_EQ(gRoomNames[1], QStringLiteral("实验１０１"));
    EXPECT_EQ(gRoomNames[6], QStringLiteral("实验２０３"));
    EXPECT_EQ(c.MSFGJshi->textMatrix(6, 0), QStringLiteral("006"));
    EXPECT_EQ(host.edits, 1);
    EXPECT_EQ(host.saves, 0) << "without a class-data file nothing is saved at once";

    page.setUpPage4();
    c.MSFGZxsjb->setTextMatrix(1, 1, QStringLiteral("8:00"));
    c.TxtMjksj->setText(QStringLiteral("45"));
    c.CmdQdjssj->click();
    EXPECT_EQ(c.MSFGZxsjb->textMatrix(1, 2), QStringLiteral("08:45"));
    c.CmdQdzxsjb->click();
    EXPECT_EQ(gHasBellSchedule, 1);
    EXPECT_EQ(gBellSchedule(1, 1), QStringLiteral("8:00"));
    EXPECT_EQ(gBellSchedule(2, 1), QStringLiteral("08:45"));
    EXPECT_EQ(host.edits, 3) << "the end times worked out are an edit of their own, kept by a save";
}

TEST_F(FrmQxszPagesAloneTest, RulesPageGetsItsDefaultsOnceAndKeepsTheModelInStep)
{
    gSchoolType = 4;
    gDaysPerWeek = 5;
    gPeriodsPerDay = 8;
    gCourseRuleTypeCount = 8;
    gCourseCount = 3;
    ShapeModelToCounts();
    gCourseNames[0] = QStringLiteral("空课");
    gCourseNames[1] = QStringLiteral("语文");
    gCourseNames[2] = QStringLiteral("数学");
    gFirstGrade = 7;
    gLastGrade = 9;
    for (int g = 7; g <= 9; ++g)
        gClassesPerGrade[g] = 2;
    gConditionsFullyRead = 0;
    setup::QxszRulesPage page(host);
    int neighbours = 0;
    page.onDefaultsApplied = [&neighbours] { ++neighbours; };
    page.connectHandlers();
    setup::QxszRulesControls& c = QxszPageAccess::controls(page);

    // New conditions get the defaults at the first entry only.
    page.setUpPage3();
    EXPECT_EQ(setup::itemTexts(c.LstKcyq[1]),
        (QStringList { setup::ruleListItem(QStringLiteral("语文"), 3),
            setup::ruleListItem(QStringLiteral("数学"), 3),
            setup::ruleListItem(QStringLiteral("英语"), 3) }));
    EXPECT_EQ(gCourseRuleTable(1, 0), QStringLiteral("3"));
    EXPECT_EQ(host.unsaved, 1);
    EXPECT_EQ(neighbours, 1) << "the other pages hear of the defaults";
    EXPECT_EQ(c.LstKc[2]->count(), 3);
    page.setUpPage3();
    EXPECT_EQ(host.unsaved, 1);

    // A deleted item leaves the list and the model at once.
    c.LstKcyq[1]->setCurrentRow(0);
    page.LstKcyq_Click(1);
    page.CmdKclxsc_Click(1);
    EXPECT_EQ(c.LstKcyq[1]->count(), 2);
    EXPECT_EQ(gCourseRuleTable(1, 0), QStringLiteral("2"));
    EXPECT_EQ(host.edits, 1);
}

// Conditions read without their grades (a file that ends before them) leave the grade range at 0..0: the
// rules page fills from them without an internal error (which fails any test), its grade box holding "无"
// only.
TEST_F(FrmQxszPagesAloneTest, RulesPageFillsWithoutAGradeRange)
{
    gSchoolType = 4;
    gDaysPerWeek = 5;
    gPeriodsPerDay = 8;
    ASSERT_EQ(gFirstGrade, 0);
    setup::QxszRulesPage page(host);
    page.connectHandlers();
    page.fillFromModel();
    EXPECT_EQ(QxszPageAccess::controls(page).CmbBlpnj->count(), 1);
}

// The same without a grade range: choosing the paste of class names with their grades asks its question,
// naming no grade, and opens the paste box.
TEST_F(FrmQxszPagesAloneTest, ClassNamePasteAsksWithoutAGradeRange)
{
    gSchoolType = 4;
    ASSERT_EQ(gFirstGrade, 0);
    setup::QxszSchoolPage page(host);
    page.buildControls();
    page.connectHandlers();
    dialogs->answerYes();
    QxszPageAccess::controls(page).OptXgfs[1]->setChecked(true);
    ASSERT_EQ(dialogs->prompts.size(), 1U);
    EXPECT_TRUE(dialogs->prompts[0].text.contains(QStringLiteral("都吻合（)。")));
    EXPECT_EQ(host.pasteBoxWidth, setup::kPasteBoxClassNames);
}

TEST_F(FrmQxszPagesAloneTest, PasteBoxWidensTheWindowAndHandsOnWhatIsPasted)
{
    QWidget window;
    auto* row = new QHBoxLayout(&window);
    row->addWidget(new QWidget(&window), 1);
    setup::QxszPasteBox box(&window);
    row->addWidget(box.widget());
    window.resize(600, 400);
    QStringList pasted;
    box.connectHandlers(host.guard(), [&pasted](const QString& text) { pasted << text; });
    QPlainTextEdit* text = QxszPageAccess::controls(box).TxtZt;

    box.showPasteBox(setup::kPasteBoxNames);
    EXPECT_FALSE(text->isHidden());
    EXPECT_EQ(window.width(), 600 + platform::twipsToPixels(setup::kPasteBoxNames) + 6);
    text->setPlainText(QStringLiteral("书法\n围棋"));
    EXPECT_EQ(pasted, QStringList { QStringLiteral("书法\n围棋") });
    box.emptyPasteBox();
    EXPECT_EQ(pasted.size(), 1) << "emptying is no paste";
    box.hidePasteBox();
    EXPECT_TRUE(text->isHidden());
    EXPECT_EQ(window.width(), 600);
}

} // namespace
} // namespace setuptest
