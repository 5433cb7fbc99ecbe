// The settings store: whole numbers checked before they are converted, the file's path for messages, and
// a write that does not reach the file reported to the user.
#include "platform/Settings.h"
#include "support/TestEnv.h"

using namespace platform;

namespace {
class SettingsTest : public testkit::ModelTest { };
} // namespace

TEST_F(SettingsTest, WholeNumbersAreCheckedBeforeConversion)
{
    const struct {
        const char* stored;
        std::optional<int> value;
        bool damaged;
    } cases[] = {
        { nullptr, std::nullopt, false },
        { "", std::nullopt, false },
        { "1", 1, false },
        { " 0 ", 0, false },
        { "-1", std::nullopt, true },
        { "2", std::nullopt, true },
        { "99999999999", std::nullopt, true }, // beyond 32 bits
        { "99999999999999999999999999", std::nullopt, true }, // beyond 64 bits
        { "1abc", std::nullopt, true },
        { "abc", std::nullopt, true },
        { "0.5", std::nullopt, true },
    };
    for (const auto& c : cases) {
        if (c.stored)
            saveSetting(QStringLiteral("r"), QString::fromLatin1(c.stored));
        const IntSetting r = intSetting(QStringLiteral("r"), 0, 1);
        EXPECT_EQ(r.value, c.value) << (c.stored ? c.stored : "(none)");
        EXPECT_EQ(r.damaged, c.damaged) << (c.stored ? c.stored : "(none)");
    }
    EXPECT_TRUE(dialogs->prompts.empty());
}

TEST_F(SettingsTest, AFailedWriteIsReportedOnceWithTheFilesPath)
{
    EXPECT_EQ(settingsFilePath(), path(QStringLiteral("settings.ini")));

    // A settings file inside something that is not a folder cannot be written.
    QFile blocker(path(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString file = path(QStringLiteral("blocker/settings.ini"));
    useSettingsFile(file);
    EXPECT_EQ(settingsFilePath(), file);
    EXPECT_FALSE(saveSetting(QStringLiteral("r"), QStringLiteral("1")));
    EXPECT_FALSE(saveSetting(QStringLiteral("m"), QStringLiteral("0")));
    ASSERT_EQ(dialogs->prompts.size(), 1u); // once, not at every write
    EXPECT_EQ(dialogs->prompts[0].kind, testkit::Prompt::Warning);
    EXPECT_TRUE(dialogs->prompts[0].text.contains(file));
    EXPECT_TRUE(dialogs->prompts[0].text.contains(QStringLiteral("设置没有能够保存")));

    useSettingsFile(path(QStringLiteral("settings.ini")));
    EXPECT_TRUE(saveSetting(QStringLiteral("r"), QStringLiteral("1")));
    EXPECT_EQ(getSetting(QStringLiteral("r")), QStringLiteral("1"));
    EXPECT_EQ(dialogs->prompts.size(), 1u);
}
