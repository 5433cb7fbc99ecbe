// The one switch between the basic and the advanced interface: the calling window and the main window are
// laid out for the new level while the old one still holds, then the new level is stored.
#include "support/TestEnv.h"

#include "core/Model.h"
#include "platform/Settings.h"
#include "windows/InterfaceLevel.h"

#include <QStringList>

namespace {
class InterfaceLevelTest : public testkit::ModelTest {
protected:
    void TearDown() override
    {
        windows::interfaceLevelHooks() = {};
        testkit::ModelTest::TearDown();
    }
};
} // namespace

TEST_F(InterfaceLevelTest, SwitchLaysOutTheWindowThenTheMainWindowThenStoresTheLevel)
{
    QStringList steps;
    windows::interfaceLevelHooks().layOutMainWindow = [&steps](bool advanced) {
        steps << QStringLiteral("main %1 at %2").arg(advanced).arg(Module1::gInterfaceLevel);
    };
    auto window = [&steps](bool advanced) {
        steps << QStringLiteral("window %1 at %2").arg(advanced).arg(Module1::gInterfaceLevel);
    };
    Module1::gInterfaceLevel = 0;
    EXPECT_TRUE(windows::switchInterfaceLevel(window));
    EXPECT_EQ(Module1::gInterfaceLevel, 1);
    EXPECT_EQ(platform::getSetting(QStringLiteral("r")), QStringLiteral("1"));
    EXPECT_FALSE(windows::switchInterfaceLevel(window));
    EXPECT_EQ(Module1::gInterfaceLevel, 0);
    EXPECT_EQ(platform::getSetting(QStringLiteral("r")), QStringLiteral("0"));
    EXPECT_EQ(steps,
        QStringList({ QStringLiteral("window 1 at 0"), QStringLiteral("main 1 at 0"),
            QStringLiteral("window 0 at 1"), QStringLiteral("main 0 at 1") }));
}

TEST_F(InterfaceLevelTest, WithoutTheMainWindowOrAWindowLayoutOnlyTheLevelChanges)
{
    Module1::gInterfaceLevel = 1;
    EXPECT_FALSE(windows::switchInterfaceLevel({}));
    EXPECT_EQ(Module1::gInterfaceLevel, 0);
    EXPECT_EQ(platform::getSetting(QStringLiteral("r")), QStringLiteral("0"));
    windows::saveInterfaceLevel(7);
    EXPECT_EQ(platform::getSetting(QStringLiteral("r")), QStringLiteral("0"));
}

TEST_F(InterfaceLevelTest, AWindowsSwitchNamesTheOtherLevelOnItsCommandWhereverItIsLaidOut)
{
    QStringList steps;
    windows::interfaceLevelHooks().layOutMainWindow
        = [&steps](bool advanced) { steps << QStringLiteral("main %1").arg(advanced); };
    const windows::LevelSwitch level { [&steps](bool advanced) {
                                          steps << QStringLiteral("window %1").arg(advanced);
                                      },
        [&steps](const QString& caption) { steps << caption; } };

    // As the window opens: the level that holds, and the command offers the other one.
    Module1::gInterfaceLevel = 1;
    level.layOutAtCurrentLevel();
    EXPECT_EQ(steps, QStringList({ QStringLiteral("window 1"), QStringLiteral("改为初级界面") }));
    EXPECT_EQ(Module1::gInterfaceLevel, 1);

    // The command: the window and its command, then the main window, then the level stored.
    steps.clear();
    EXPECT_FALSE(level.toggle());
    EXPECT_EQ(steps,
        QStringList(
            { QStringLiteral("window 0"), QStringLiteral("改为高级界面"), QStringLiteral("main 0") }));
    EXPECT_EQ(Module1::gInterfaceLevel, 0);
    EXPECT_EQ(platform::getSetting(QStringLiteral("r")), QStringLiteral("0"));
}
