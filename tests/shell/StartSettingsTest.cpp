#include "core/Model.h"
#include "platform/Settings.h"
#include "platform/SideFiles.h"
#include "shell/StartUp.h"
#include "support/TestEnv.h"
#include "windows/OptionsString.h"
#include "windows/Tips.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>

using namespace Module1;
using namespace shell;
using namespace windows;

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

// A tip switched off stays off at the next start, although the first start showed all tips: the show-all
// option goes off in the stored options too, and nothing else in them changes.
TEST_F(StartSettingsTest, ASwitchedOffTipStaysOffAtTheNextStart)
{
    applyFirstStartDefaults();
    readTipFlagsAtStart();
    const QString options = platform::getSetting(QStringLiteral("i"));
    ASSERT_EQ(options.at(0), QLatin1Char('1'));
    switchTipOff(2);

    ResetModel(); // the next start
    setStartDefaults();
    readTipFlagsAtStart();
    EXPECT_FALSE(tipIsOn(2)); // before the options are read
    ReadOptionsSetting();
    rereadTipFlags();
    EXPECT_EQ(gShowAllWizardTips, 0);
    EXPECT_FALSE(tipIsOn(2));
    EXPECT_TRUE(tipIsOn(1));
    EXPECT_EQ(platform::getSetting(QStringLiteral("i")), QStringLiteral("0") + options.mid(1));

    // Without stored options (a settings store of another user), the default options are stored with the
    // show-all option off.
    platform::useSettingsFile(tempDir.filePath(QStringLiteral("other.ini")));
    ASSERT_EQ(platform::getSetting(QStringLiteral("i")), QString());
    switchTipOff(3);
    EXPECT_EQ(platform::getSetting(QStringLiteral("i")), QStringLiteral("0") + kDefaultOptionsString.mid(1));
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
        bool damaged;
    } cases[] = { { nullptr, 0, false }, { "0", 0, false }, { "1", 1, false }, { "7", 0, true },
        { "-1", 0, true }, { "abc", 0, true }, { "99999999999", 0, true } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "(none)");
        dialogs->prompts.clear();
        if (c.stored)
            platform::saveSetting(QStringLiteral("r"), QString::fromLatin1(c.stored));
        EXPECT_EQ(readInterfaceLevel(), c.level);
        if (!c.damaged) {
            EXPECT_TRUE(dialogs->prompts.empty());
            continue;
        }
        // The message names the setting and the file; the default replaces the damaged value.
        ASSERT_EQ(dialogs->prompts.size(), 1u);
        EXPECT_TRUE(dialogs->saw(QStringLiteral("“r”项（界面级别）已损坏")));
        EXPECT_TRUE(dialogs->saw(platform::settingsFilePath()));
        EXPECT_EQ(platform::getSetting(QStringLiteral("r")), QStringLiteral("0"));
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
    EXPECT_TRUE(dialogs->prompts.empty());

    // A list that is no list of 3-digit codes is damaged: reported, and the default replaces it.
    for (const char* damaged : { "0040", "00a007", "-01002" }) {
        dialogs->prompts.clear();
        platform::saveSetting(QStringLiteral("k"), QString::fromLatin1(damaged));
        readWatchedCourses(false);
        EXPECT_EQ(gWatchedCourses, QStringLiteral("001002003")) << damaged;
        EXPECT_EQ(platform::getSetting(QStringLiteral("k")), QStringLiteral("001002003"));
        EXPECT_TRUE(dialogs->saw(QStringLiteral("“k”项（关注的课程）已损坏"))) << damaged;
    }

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

// Without the test override the data folder lives in the documents folder of the home, where the file
// dialogs show it; the data folder an earlier run left in the hidden side-file folder moves there.
TEST_F(StartSettingsTest, TheDataFolderIsInTheDocumentsFolderAndAnEarlierOneMovesThere)
{
    const QByteArray keptHome = qgetenv("HOME");
    const char* xdg[] = { "XDG_DATA_HOME", "XDG_CONFIG_HOME" };
    QByteArray keptXdg[2];
    for (int i = 0; i < 2; ++i)
        keptXdg[i] = qgetenv(xdg[i]);
    const QString home = path(QStringLiteral("home"));
    QDir().mkpath(home);
    qputenv("HOME", home.toUtf8());
    for (const char* name : xdg)
        qunsetenv(name);
    qunsetenv("KELVORA_SIDE_DIR");
    const auto restore = qScopeGuard([&] {
        qputenv("HOME", keptHome);
        for (int i = 0; i < 2; ++i)
            keptXdg[i].isNull() ? qunsetenv(xdg[i]) : qputenv(xdg[i], keptXdg[i]);
    });

    const QString side = platform::sideFileFolder();
    ASSERT_TRUE(side.startsWith(home + QStringLiteral("/.local/share/"))) << side.toStdString();
    QDir().mkpath(side + QStringLiteral("Kelvora数据/示范学校"));
    QFile old(side + QStringLiteral("Kelvora数据/示范学校/示范学校.dat"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("demo");
    old.close();

    chooseSideFileFolders();
    EXPECT_EQ(gSideFileRoot, side);
    EXPECT_EQ(gDataDriveRoot, home + QStringLiteral("/Documents/"));
    QFile moved(gDataDriveRoot + QStringLiteral("Kelvora数据/示范学校/示范学校.dat"));
    ASSERT_TRUE(moved.open(QIODevice::ReadOnly));
    EXPECT_EQ(moved.readAll(), "demo");
    // The remembered path of the file still opens.
    EXPECT_TRUE(QFile::exists(old.fileName()));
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
