// The settings store: whole numbers checked before they are converted, the file's path for messages, and
// a write that does not reach the file reported to the user.
#include "platform/Settings.h"
#include "platform/TextFile.h"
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

// On a full disk, whichever write fails, the settings file keeps what it held and the user is told why;
// quick changes of the same size are all read back.
TEST_F(SettingsTest, AFullDiskKeepsTheSettingsFile)
{
    const QString file = path(QStringLiteral("settings.ini"));
    ASSERT_TRUE(saveSetting(QStringLiteral("r"), QStringLiteral("1")));
    ASSERT_TRUE(saveSetting(QStringLiteral("名"), QStringLiteral("甲校，\"乙\"")));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray before = f.readAll();
    f.close();
    int failed = 0;
    for (int n = 1; n < 20; ++n) {
        failNthWriteForTests(n);
        const bool saved = saveSetting(QStringLiteral("r"), QStringLiteral("2"));
        failNthWriteForTests(0);
        if (saved)
            break;
        ++failed;
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), before) << "write " << n;
        f.close();
        EXPECT_EQ(getSetting(QStringLiteral("r")), QStringLiteral("1"));
        EXPECT_EQ(
            QDir(tempDir.path()).entryList({ QStringLiteral("settings.ini*") }, QDir::Files | QDir::Hidden),
            QStringList { QStringLiteral("settings.ini") });
    }
    EXPECT_GE(failed, 3); // the copy it edits, and both halves of the file
    ASSERT_EQ(dialogs->prompts.size(), 1u); // told once until a write succeeds
    EXPECT_TRUE(dialogs->prompts[0].text.contains(QStringLiteral("磁盘已满")))
        << dialogs->prompts[0].text.toStdString();
    EXPECT_EQ(getSetting(QStringLiteral("r")), QStringLiteral("2"));
    EXPECT_EQ(getSetting(QStringLiteral("名")), QStringLiteral("甲校，\"乙\""));
    for (int i = 3; i <= 9; ++i) {
        ASSERT_TRUE(saveSetting(QStringLiteral("r"), QString::number(i)));
        EXPECT_EQ(getSetting(QStringLiteral("r")), QString::number(i));
    }
}

// Reads are served from what was last parsed only while the file's bytes are the same: a change made by
// another program (same size) and a switch to another file are both seen.
TEST_F(SettingsTest, ReadsSeeTheFileAsItIsNow)
{
    const QString file = path(QStringLiteral("settings.ini"));
    ASSERT_TRUE(saveSetting(QStringLiteral("r"), QStringLiteral("1")));
    EXPECT_EQ(getSetting(QStringLiteral("r")), QStringLiteral("1"));
    ASSERT_TRUE(saveBytesAtomically(file, QByteArray("[ini]\nr=7\n")).ok);
    EXPECT_EQ(getSetting(QStringLiteral("r")), QStringLiteral("7"));
    ASSERT_TRUE(saveBytesAtomically(file, QByteArray("[ini]\nr=8\n")).ok);
    EXPECT_EQ(getSetting(QStringLiteral("r")), QStringLiteral("8"));

    const QString other = path(QStringLiteral("other.ini"));
    ASSERT_TRUE(saveBytesAtomically(other, QByteArray("[ini]\nr=3\n")).ok);
    useSettingsFile(other);
    EXPECT_EQ(getSetting(QStringLiteral("r")), QStringLiteral("3"));
    ASSERT_TRUE(QFile::remove(other));
    EXPECT_EQ(getSetting(QStringLiteral("r"), QStringLiteral("无")), QStringLiteral("无"));
    useSettingsFile(file);
    EXPECT_EQ(getSetting(QStringLiteral("r")), QStringLiteral("8"));
}
