#include "core/Model.h"
#include "platform/Settings.h"
#include "shell/StartUp.h"
#include "shell/Tips.h"
#include "support/TestEnv.h"

using namespace Module1;
using namespace shell;

namespace {
class StartSettingsTest : public testkit::ModelTest { };
} // namespace

TEST_F(StartSettingsTest, TipFlagsAreReadWhole)
{
    const QString all(30, '1');
    EXPECT_EQ(normalizedTipFlags(QString()), all);
    // A short or damaged value keeps every tip the user switched off, and shows the rest.
    EXPECT_EQ(normalizedTipFlags(QStringLiteral("0x0")), QStringLiteral("010") + QString(27, '1'));
    EXPECT_EQ(normalizedTipFlags(QString(35, '0')), QString(30, '0'));

    readTipFlagsAtStart();
    EXPECT_EQ(gWizardTipFlags, all);
    EXPECT_EQ(platform::getSetting(QStringLiteral("m")), all);
}

TEST_F(StartSettingsTest, SwitchingATipOffIsStoredAtOnce)
{
    gWizardTipFlags = QString(30, '1');
    gShowAllWizardTips = 1;
    EXPECT_TRUE(tipIsOn(14));

    switchTipOff(tipNumberOfCaption(QStringLiteral("操作向导14")));
    EXPECT_EQ(gWizardTipFlags.at(13), QLatin1Char('0'));
    EXPECT_EQ(gWizardTipFlags.count('0'), 1);
    EXPECT_EQ(gShowAllWizardTips, 0);
    EXPECT_EQ(platform::getSetting(QStringLiteral("m")), gWizardTipFlags);
    EXPECT_FALSE(tipIsOn(14));
    EXPECT_TRUE(tipIsOn(13));

    // With all tips shown, a switched-off tip shows all the same.
    gShowAllWizardTips = 1;
    EXPECT_TRUE(tipIsOn(14));

    // A caption without a tip number, or a number beyond the flags, switches nothing.
    const QString before = gWizardTipFlags;
    for (const QString& caption :
        { QStringLiteral("操作向导"), QStringLiteral("常见问题解答"), QStringLiteral("操作向导31") })
        switchTipOff(tipNumberOfCaption(caption));
    EXPECT_EQ(gWizardTipFlags, before);
    EXPECT_EQ(gShowAllWizardTips, 1);
}

TEST_F(StartSettingsTest, VersionTexts)
{
    setVersionTexts(QStringLiteral("29.95版"));
    EXPECT_EQ(gVersionText, QStringLiteral("29.95"));
    EXPECT_EQ(gVersionEditionText, QStringLiteral("29.95版"));
    setVersionTexts(QStringLiteral("5.20版"));
    EXPECT_EQ(gVersionText, QStringLiteral("5.20"));
    setVersionTexts(QStringLiteral("9.5版"));
    EXPECT_EQ(gVersionText, QStringLiteral("9.5"));
}

TEST_F(StartSettingsTest, InterfaceLevelIsZeroOrOne)
{
    const struct {
        const char* stored;
        int level;
    } cases[] = { { nullptr, 0 }, { "0", 0 }, { "1", 1 }, { "7", 0 }, { "-1", 0 }, { "abc", 0 } };
    for (const auto& c : cases) {
        if (c.stored)
            platform::saveSetting(QStringLiteral("r"), QString::fromLatin1(c.stored));
        EXPECT_EQ(readInterfaceLevel(), c.level) << (c.stored ? c.stored : "(none)");
    }
}

TEST_F(StartSettingsTest, WatchedCoursesAndDepartment)
{
    platform::saveSetting(QStringLiteral("k"), QStringLiteral("1111"));
    readWatchedCourses(false);
    EXPECT_EQ(gWatchedCourses, QStringLiteral("001002003"));
    EXPECT_EQ(platform::getSetting(QStringLiteral("k")), QStringLiteral("001002003"));

    platform::saveSetting(QStringLiteral("k"), QStringLiteral("004007"));
    readWatchedCourses(false);
    EXPECT_EQ(gWatchedCourses, QStringLiteral("004007"));

    // The first-start defaults of this run win over an older stored value.
    applyFirstStartDefaults();
    readWatchedCourses(true);
    EXPECT_EQ(gWatchedCourses, QStringLiteral("001002003"));
    EXPECT_EQ(platform::getSetting(QStringLiteral("s")), QStringLiteral("教务处"));

    platform::saveSetting(QStringLiteral("s"), QString());
    gSchedulingDepartment = QStringLiteral("x");
    readDepartment();
    EXPECT_EQ(gSchedulingDepartment, QStringLiteral("教务处"));
    platform::saveSetting(QStringLiteral("s"), QStringLiteral("教导处"));
    readDepartment();
    EXPECT_EQ(gSchedulingDepartment, QStringLiteral("教导处"));
}

TEST_F(StartSettingsTest, ObsoleteSideFilesAreRemoved)
{
    chooseSideFileFolders();
    EXPECT_EQ(gSideFileRoot, path(QStringLiteral("side")) + '/');
    EXPECT_EQ(gDataDriveRoot, gSideFileRoot);
    const QString names[] = { QStringLiteral("Kelvora学校全称简称.txt"),
        QStringLiteral("Kelvora学校全称简称（不可删除、隐藏、改名、改路径）.txt") };
    for (const QString& n : names) {
        QFile f(gSideFileRoot + n);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    removeObsoleteSideFiles();
    for (const QString& n : names)
        EXPECT_FALSE(QFile::exists(gSideFileRoot + n));
}

TEST_F(StartSettingsTest, TipTextsGiveNoAdviceForAnotherPlatform)
{
    for (const QString& text : { tip01Text(), tip02Text() }) {
        EXPECT_FALSE(text.contains(QStringLiteral("Win")));
        EXPECT_FALSE(text.contains(QStringLiteral("WPS")));
    }
    gTimetableOrientation = 1;
    EXPECT_TRUE(tip02Text().contains(QStringLiteral("横排，即行是星期，列是节次")));
    gTimetableOrientation = 0;
    EXPECT_TRUE(tip02Text().contains(QStringLiteral("竖排，即列为星期，行为节次")));
}
