// The scheduling window's command set built alone, without the window: commands connected by menu-entry
// name and run from the menu or the toolbar, their enabling, the interface levels and the toolbar's
// requests to the rest of the window.
#include "KbCommandSight.h"

#include "adjust/gui/FrmKb_menu.h"

#include "core/Model.h"
#include "support/TestEnv.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QThread>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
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
    EXPECT_FALSE(adjusttest::entryShown(commands, QStringLiteral("MnuLxpk")));
    EXPECT_TRUE(commands.Toolbar1ButtonVisible(10)); // 机排 stays
    gRoomCount = 0;
    gUnifiedLessonCount = 0;
    commands.Gjjm();
    EXPECT_EQ(commands.menuEntry(QStringLiteral("MnuJm"))->text(), QStringLiteral("改为初级界面"));
    EXPECT_TRUE(commands.Toolbar1ButtonVisible(9));
    EXPECT_TRUE(adjusttest::entryShown(commands, QStringLiteral("MnuLxpk")));
    // Without rooms or unified lessons their commands stay out of sight.
    EXPECT_FALSE(commands.Toolbar1ButtonVisible(13));
    EXPECT_FALSE(adjusttest::entryShown(commands, QStringLiteral("MnuRpsb")));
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

// A run's progress: nothing in its first half second, then the classes scheduled of all; hidden at the end.
TEST_F(KbCommandSetTest, RunProgressShowsOnceARunLastsHalfASecond)
{
    window.show();
    commands.startRunProgress();
    commands.showRunProgress(1, 10);
    EXPECT_TRUE(commands.prgRun()->isHidden());
    QThread::msleep(550);
    commands.showRunProgress(3, 10);
    EXPECT_FALSE(commands.prgRun()->isHidden());
    EXPECT_EQ(commands.prgRun()->value(), 3);
    EXPECT_EQ(commands.prgRun()->maximum(), 10);
    commands.endRunProgress();
    EXPECT_TRUE(commands.prgRun()->isHidden());
    commands.showRunProgress(4, 10); // after the run: nothing
    EXPECT_TRUE(commands.prgRun()->isHidden());
}

// A toolbar narrower than its buttons: the "»" lists every button it hides (a button with a list of its own
// as that list), and a choice runs the button's command as a press on its face does.
TEST_F(KbCommandSetTest, OverflowListsTheHiddenButtonsAndRunsThem)
{
    int closes = 0;
    commands.setCommand(QStringLiteral("MnuGb"), [&closes] { ++closes; });
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(commands.toolbar1());
    layout->addStretch(1);
    window.resize(400, 300);
    window.show();
    QCoreApplication::processEvents();
    ASSERT_NE(commands.toolbarOverflow(), nullptr);
    EXPECT_TRUE(commands.toolbarOverflow()->isVisible());
    const QStringList listed = adjusttest::overflowCaptions(commands);
    int hidden = 0;
    for (int i = 1; i <= KbCommandSet::kButtons; ++i) {
        const QToolButton* face = commands.Toolbar1ButtonWidget(i);
        if (!face || !commands.Toolbar1ButtonVisible(i) || !face->isHidden())
            continue;
        ++hidden;
        EXPECT_TRUE(listed.contains(face->text()) || listed.contains(face->text() + QStringLiteral("…")))
            << face->text().toStdString();
    }
    EXPECT_GT(hidden, 5);
    EXPECT_TRUE(listed.contains(QStringLiteral("查总…"))) << listed.join(u' ').toStdString();
    QAction* close = nullptr;
    for (QAction* a : commands.toolbarOverflow()->menu()->actions())
        if (a->text() == u"关闭")
            close = a;
    ASSERT_NE(close, nullptr);
    close->trigger();
    EXPECT_EQ(closes, 1);
}
