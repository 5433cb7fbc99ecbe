// The scheduling window's command set built alone, without the window: commands connected by menu-entry
// name and run from the menu or the toolbar, their enabling, the interface levels and the toolbar's
// requests to the rest of the window.
#include "adjust/gui/FrmKb_menu.h"

#include "core/Model.h"
#include "support/TestEnv.h"

#include <QAction>
#include <QLabel>
#include <QToolButton>
#include <QWidget>

using namespace Module1;

namespace {

class KbCommandSetTest : public testkit::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        commands.buildStateFrame(&window);
        commands.buildMenus();
        commands.buildToolbar();
        commands.hooks.setCaption = [this] { ++captions; };
        commands.hooks.leaveSwapState = [this] { ++swapsLeft; };
        commands.hooks.closeFloatingWindow = [this] { ++floatingClosed; };
        commands.setCommand(QStringLiteral("MnuBc"), [this] { ++saves; });
        commands.connectEntries();
    }
    bool on(const char* entry) const
    {
        return commands.entryOn(commands.menuEntry(QString::fromLatin1(entry)));
    }
    QWidget window;
    schedule::SchedulingSession session;
    KbCommandSet commands { window, session };
    int saves = 0, captions = 0, swapsLeft = 0, floatingClosed = 0;
};

TEST_F(KbCommandSetTest, ACommandRunsFromItsMenuEntryAndItsToolbarFaceWhileSwitchedOn)
{
    QAction* save = commands.menuEntry(QStringLiteral("MnuBc"));
    ASSERT_NE(save, nullptr);
    save->trigger();
    commands.Toolbar1ButtonWidget(QStringLiteral("保存"))->click();
    EXPECT_EQ(saves, 2);
    // The face shows the entry's action: switched off, both are disabled and nothing runs.
    commands.setCommandOn(QStringLiteral("MnuBc"), false);
    EXPECT_FALSE(save->isEnabled());
    EXPECT_FALSE(commands.Toolbar1Button(1)->isEnabled());
    save->trigger();
    EXPECT_EQ(saves, 2);
    commands.setCommandOn(QStringLiteral("MnuBc"), true);
    EXPECT_TRUE(on("MnuBc"));
    // An entry without a command stays disabled although switched on.
    commands.setCommandOn(QStringLiteral("MnuBcbfkb"), true);
    EXPECT_FALSE(commands.menuEntry(QStringLiteral("MnuBcbfkb"))->isEnabled());
}

TEST_F(KbCommandSetTest, TheInterfaceLevelsHideAndShowTheAdvancedCommandsAndRenewTheCaption)
{
    commands.Cjjm();
    EXPECT_EQ(commands.menuEntry(QStringLiteral("MnuJm"))->text(), QStringLiteral("改为高级界面"));
    EXPECT_FALSE(commands.Toolbar1ButtonVisible(9)); // 快排
    EXPECT_FALSE(commands.entryVisible(QStringLiteral("MnuLxpk")));
    EXPECT_TRUE(commands.Toolbar1ButtonVisible(10)); // 机排 stays
    gRoomCount = 0;
    gUnifiedLessonCount = 0;
    commands.Gjjm();
    EXPECT_EQ(commands.menuEntry(QStringLiteral("MnuJm"))->text(), QStringLiteral("改为初级界面"));
    EXPECT_TRUE(commands.Toolbar1ButtonVisible(9));
    EXPECT_TRUE(commands.entryVisible(QStringLiteral("MnuLxpk")));
    // Without rooms or unified lessons their commands stay out of sight.
    EXPECT_FALSE(commands.Toolbar1ButtonVisible(13));
    EXPECT_FALSE(commands.entryVisible(QStringLiteral("MnuRpsb")));
    EXPECT_FALSE(commands.Toolbar1ButtonVisible(28));
    EXPECT_EQ(captions, 2);
}

TEST_F(KbCommandSetTest, StateLabelsAndTheToolbarsRequestsToTheWindow)
{
    commands.setStateLabels(QStringLiteral("调课"), QStringLiteral("调整班级课表"));
    EXPECT_EQ(commands.lblZt()->text(), QStringLiteral("调课"));
    EXPECT_EQ(commands.lblZt1()->text(), QStringLiteral("调整班级课表"));
    commands.setStateLabel(QStringLiteral("查班"));
    EXPECT_EQ(commands.lblZt1()->text(), QStringLiteral("调整班级课表"));

    // "不排" in the swap state leaves the state for the class shown; without a class it does nothing.
    gOperationMode = QStringLiteral("调课");
    commands.Toolbar1_ButtonClick(QStringLiteral("不排"));
    EXPECT_EQ(swapsLeft, 0);
    session.mCurrentGrade = 7;
    session.mCurrentClass = 1;
    commands.Toolbar1_ButtonClick(QStringLiteral("不排"));
    EXPECT_EQ(swapsLeft, 1);
    EXPECT_EQ(floatingClosed, 0); // "不排" keeps the floating window
    // Any other face closes the floating window.
    commands.Toolbar1_ButtonClick(QStringLiteral("保存"));
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(floatingClosed, 1);
}

} // namespace
