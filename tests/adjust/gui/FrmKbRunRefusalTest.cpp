// "机排" pressed with no class chosen in the class box says what to do and runs nothing; with the class
// chosen it schedules it.
#include "FrmKbFixture.h"

#include "core/Model.h"
#include "platform/VbString.h"

#include <QListWidget>
#include <QRadioButton>
#include <QToolButton>

using namespace Module1;

TEST_F(FrmKbTest, MachineRunWithNoClassChosenSaysWhatToDo)
{
    adjusttest::copyDemoSchool(tempDir.path(), false);
    gInterfaceLevel = 1;
    ASSERT_TRUE(EnterSchedulingWindow());
    FrmKb* w = platform::Forms::find<FrmKb>();
    ASSERT_NE(w, nullptr);
    clickFirstClass(*w);
    ASSERT_TRUE(w->boxes().optWp()->isChecked());
    ASSERT_GT(w->boxes().lstBj()->count(), 0);
    int g = 0, c = 0;
    w->boxes().Bjksnjbj(0, g, c);
    ASSERT_GT(g, 0);
    const int scheduled = gScheduledClassCount;

    w->boxes().lstBj()->clearSelection();
    QToolButton* button = w->commands().Toolbar1ButtonWidget(QStringLiteral("机排"));
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isEnabled());
    button->click();
    EXPECT_TRUE(dialogs->saw(QStringLiteral("请在班级框中选择某未排班级，再按“机排”按钮。")));
    EXPECT_EQ(gScheduledClassCount, scheduled);
    EXPECT_EQ(gClassScheduled(g, c), 0);

    // The class chosen: the same press schedules it.
    w->boxes().selectOnly(schedule::ListBox::LstBj, 0);
    w->LstBj_Click();
    dialogs->prompts.clear();
    w->commands().Toolbar1ButtonWidget(QStringLiteral("机排"))->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(dialogs->saw(QStringLiteral("请在班级框中选择某未排班级，再按“机排”按钮。")));
    EXPECT_GT(gScheduledClassCount + (gOperationMode == u"调课" ? 1 : 0), scheduled);
}
