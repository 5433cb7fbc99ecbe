#include "support/TestEnv.h"

#include "shell/DesktopPrograms.h"

#include <QHash>
#include <map>

namespace {

// A desktop with the given programs installed; started programs are recorded, not run.
class DesktopProgramsTest : public testkit::ModelTest {
protected:
    void install(const QStringList& names, bool startSucceeds = true, bool folderHandler = true)
    {
        shell::programLauncher()
            = { [names](const QString& name) {
                   return names.contains(name) ? QStringLiteral("/usr/bin/") + name : QString();
               },
                  [this, startSucceeds](const QString& program, const QStringList& arguments) {
                      started.append({ program, arguments });
                      return startSucceeds;
                  },
                  [folderHandler] { return folderHandler; } };
    }
    void TearDown() override
    {
        shell::resetProgramLauncher();
        ModelTest::TearDown();
    }
    QList<shell::DesktopProgram> started;
};

} // namespace

TEST_F(DesktopProgramsTest, NothingInstalledOffersNothing)
{
    install({});
    EXPECT_FALSE(shell::fileManagerProgram(QStringLiteral("/data/")).has_value());
    EXPECT_FALSE(shell::systemInformationProgram().has_value());
    EXPECT_FALSE(shell::calculatorProgram().has_value());
}

TEST_F(DesktopProgramsTest, TheDesktopsChoiceComesFirstAndTheFolderIsOneArgument)
{
    install({ QStringLiteral("thunar"), QStringLiteral("xdg-open"), QStringLiteral("kcalc"),
        QStringLiteral("gnome-calculator"), QStringLiteral("hardinfo") });
    // A folder name that a shell would split or run stays one argument.
    const QString folder = QStringLiteral("/home/t/Kelvora数据; rm -rf ~ $(reboot)/");
    const auto manager = shell::fileManagerProgram(folder);
    ASSERT_TRUE(manager.has_value());
    EXPECT_EQ(manager->program, QStringLiteral("/usr/bin/xdg-open"));
    EXPECT_EQ(manager->arguments, QStringList { folder });
    EXPECT_TRUE(shell::startDesktopProgram(*manager));
    ASSERT_EQ(started.size(), 1);
    EXPECT_EQ(started[0].program, QStringLiteral("/usr/bin/xdg-open"));
    EXPECT_EQ(started[0].arguments, QStringList { folder });

    EXPECT_EQ(shell::calculatorProgram()->program, QStringLiteral("/usr/bin/gnome-calculator"));
    EXPECT_TRUE(shell::calculatorProgram()->arguments.isEmpty());
    EXPECT_EQ(shell::systemInformationProgram()->program, QStringLiteral("/usr/bin/hardinfo"));

    // Without the desktop's opener a known file manager does it.
    install({ QStringLiteral("thunar") });
    EXPECT_EQ(shell::fileManagerProgram(folder)->program, QStringLiteral("/usr/bin/thunar"));
}

TEST_F(DesktopProgramsTest, AProgramThatDoesNotStartIsReported)
{
    install({ QStringLiteral("kinfocenter") }, false);
    EXPECT_FALSE(shell::startDesktopProgram(*shell::systemInformationProgram()));
}

TEST_F(DesktopProgramsTest, TheDesktopsOpenerCountsOnlyWithAProgramForFolders)
{
    const QString folder = QStringLiteral("/home/t/Kelvora数据/");
    install({ QStringLiteral("xdg-open") }, true, false);
    EXPECT_FALSE(shell::fileManagerProgram(folder).has_value());
    install({ QStringLiteral("xdg-open"), QStringLiteral("nemo") }, true, false);
    EXPECT_EQ(shell::fileManagerProgram(folder)->program, QStringLiteral("/usr/bin/nemo"));
}

TEST_F(DesktopProgramsTest, AProgramForFoldersIsFoundInTheDesktopsLists)
{
    // The XDG folders of this test only.
    const char* const variables[]
        = { "XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS" };
    std::map<std::string, QByteArray> saved;
    for (const char* v : variables) {
        saved[v] = qgetenv(v);
        const QString dir = path(QString::fromLatin1(v));
        QDir().mkpath(dir + QStringLiteral("/applications"));
        qputenv(v, QFile::encodeName(dir));
    }
    const auto write = [this](const QString& file, const QByteArray& text) {
        QFile f(path(file));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    };

    EXPECT_FALSE(shell::folderHandlerInstalled());
    // A list that names programs for other types only, or an empty entry for folders.
    write(QStringLiteral("XDG_DATA_DIRS/applications/mimeinfo.cache"),
        "[MIME Cache]\ntext/plain=gedit.desktop;\ninode/directory=\n");
    EXPECT_FALSE(shell::folderHandlerInstalled());
    write(QStringLiteral("XDG_DATA_DIRS/applications/mimeinfo.cache"),
        "[MIME Cache]\ninode/directory=org.gnome.Nautilus.desktop;\n");
    EXPECT_TRUE(shell::folderHandlerInstalled());
    QFile::remove(path(QStringLiteral("XDG_DATA_DIRS/applications/mimeinfo.cache")));
    write(QStringLiteral("XDG_CONFIG_HOME/mimeapps.list"),
        "[Default Applications]\ninode/directory=thunar.desktop\n");
    EXPECT_TRUE(shell::folderHandlerInstalled());

    for (const char* v : variables)
        saved[v].isNull() ? qunsetenv(v) : qputenv(v, saved[v]);
}
