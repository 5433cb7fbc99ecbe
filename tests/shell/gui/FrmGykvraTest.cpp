/*
 * Runs the about window with the page opener replaced by a recorder, so no browser starts and the
 * tests can read which address would have been opened. The address comes from the settings, so
 * each test saves it before the window is created. A web address becomes a working button; other
 * text leaves the button disabled and its handler without effect.
 */
#include "support/ShellWindowTest.h"

#include "platform/Settings.h"
#include "platform/gui/Forms.h"
#include "shell/SupportPage.h"
#include "shell/gui/FrmGykvra.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QtTest/QTest>

using platform::Forms;

namespace {

class FrmGykvraTest : public shelltest::ShellWindowTest {
protected:
    void SetUp() override
    {
        ShellWindowTest::SetUp();
        shell::setWebPageOpener([this](const QString& address) {
            opened << address;
            return true;
        });
    }
    void TearDown() override
    {
        // The opener holds a pointer to this fixture, so it has to go before the fixture does.
        shell::setWebPageOpener({});
        ShellWindowTest::TearDown();
    }
    QStringList opened;
};

} // namespace

TEST_F(FrmGykvraTest, ShowsTheVersionAndOpensTheSupportPage)
{
    platform::saveSetting(QStringLiteral("u"), QStringLiteral("https://support.example.org/kelvora"));
    FrmGykvra& w = Forms::show<FrmGykvra>(true);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Kelvora排课系统29.95版 关于Kelvora窗体"));
    EXPECT_EQ(w.lblBb->text(), QStringLiteral("29.95版"));
    EXPECT_EQ(w.Label3[0]->text(), QStringLiteral("官方博客："));
    EXPECT_EQ(w.CmdKhzc->text(), QStringLiteral("https://support.example.org/kelvora"));
    EXPECT_EQ(w.CmdGb->text(), QStringLiteral(" 关　　闭    "));
    EXPECT_TRUE(w.CmdGb->isDefault());
    EXPECT_TRUE(w.isModal());

    QTest::mouseClick(w.CmdKhzc, Qt::LeftButton);
    EXPECT_EQ(opened, QStringList { QStringLiteral("https://support.example.org/kelvora") });
    EXPECT_TRUE(w.isVisible());

    // Enter presses the close button.
    QTest::keyClick(&w, Qt::Key_Return);
    // The closed window is looked up only after the pending deletions have run.
    finishDeletions();
    EXPECT_EQ(Forms::find<FrmGykvra>(), nullptr);
}

TEST_F(FrmGykvraTest, AnAddressThatIsNoWebPageIsNotOffered)
{
    for (const char* address : { "", "file:///usr/bin/xterm", "/usr/bin/xterm" }) {
        platform::saveSetting(QStringLiteral("u"), QString::fromUtf8(address));
        FrmGykvra& w = Forms::get<FrmGykvra>();
        EXPECT_EQ(w.CmdKhzc->text(), QStringLiteral("（未设置）")) << address;
        EXPECT_FALSE(w.CmdKhzc->isEnabled()) << address;
        // A disabled button ignores mouse clicks, so the handler is called directly to show that
        // it refuses by itself.
        w.CmdKhzc_Click();
        EXPECT_TRUE(opened.isEmpty()) << address;
        // Closing the window makes the next round build a new one, which reads the next address.
        w.CmdGb_Click();
        finishDeletions();
        EXPECT_EQ(Forms::find<FrmGykvra>(), nullptr);
    }
}
