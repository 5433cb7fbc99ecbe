/*
 * Checks which addresses count as web pages and that the support command opens the stored address
 * only if it is one. The fixture replaces the page opener with a function that records addresses,
 * so no browser starts. A test stores an address under the setting "u", calls OpenSupportWebPage
 * and looks at the recorded list, which grows over the steps of one test.
 */
#include "support/TestEnv.h"

#include "platform/Settings.h"
#include "shell/SupportPage.h"

namespace {

class SupportPageTest : public testkit::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        shell::setWebPageOpener([this](const QString& address) {
            opened << address;
            return true;
        });
    }
    void TearDown() override
    {
        // The opener captures this fixture, so it is taken out before the fixture is destroyed; a
        // later call would otherwise reach a dead object.
        shell::setWebPageOpener({});
        ModelTest::TearDown();
    }
    QStringList opened;
};

} // namespace

TEST_F(SupportPageTest, OnlyWebAddressesAreOffered)
{
    const std::pair<const char*, bool> cases[] = {
        { "https://support.example.org/kelvora", true },
        { "http://192.0.2.7:8080/help", true },
        { "HTTPS://EXAMPLE.ORG", true },
        { "", false },
        { "file:///usr/bin/xterm", false },
        { "/usr/bin/xterm", false },
        { "javascript:alert(1)", false },
        { "mailto:help@example.org", false },
        { "smb://server/share", false },
        { "https://", false },
        { "support.example.org", false },
    };
    // The scheme is matched without regard to case, and a scheme with no host after it is not
    // enough.
    for (const auto& [address, web] : cases)
        EXPECT_EQ(shell::isWebAddress(QString::fromUtf8(address)), web) << address;
}

TEST_F(SupportPageTest, OpensTheConfiguredWebPageAndNothingElse)
{
    // Nothing configured: nothing opens.
    Module1::OpenSupportWebPage();
    EXPECT_TRUE(opened.isEmpty());

    platform::saveSetting(QStringLiteral("u"), QStringLiteral("  https://support.example.org/kelvora "));
    // The stored value has spaces around it; the address comes back without them.
    EXPECT_EQ(shell::supportPageAddress(), QStringLiteral("https://support.example.org/kelvora"));
    Module1::OpenSupportWebPage();
    EXPECT_EQ(opened, QStringList { QStringLiteral("https://support.example.org/kelvora") });

    // An altered setting cannot make the desktop open a local program or file.
    platform::saveSetting(QStringLiteral("u"), QStringLiteral("file:///usr/bin/xterm"));
    EXPECT_TRUE(shell::supportPageAddress().isEmpty());
    EXPECT_EQ(shell::storedSupportPageAddress(), QStringLiteral("file:///usr/bin/xterm"));
    Module1::OpenSupportWebPage();
    // The one entry is still the https address from before; the file address added none.
    EXPECT_EQ(opened.size(), 1);

    // A browser that fails is not reported.
    shell::setWebPageOpener([](const QString&) { return false; });
    platform::saveSetting(QStringLiteral("u"), QStringLiteral("http://support.example.org"));
    Module1::OpenSupportWebPage();
    EXPECT_TRUE(dialogs->prompts.empty());
}
