// Where the program finds its manual and demonstration school: under share/kelvora/ beside the bin/ folder
// it runs from (wherever the tree was installed), else in the source tree its build folder names; never in
// the source tree of an installed program.
#include "platform/ProgramData.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void writeDataFile(const QString& path, const QByteArray& data = "x")
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

class ProgramDataTest : public ::testing::Test {
protected:
    QTemporaryDir root;
    QString at(const QString& relative) const { return QDir::cleanPath(root.path() + u'/' + relative); }
    // A build folder configured from the source tree `source`, as CMake leaves it.
    void makeBuildFolder(const QString& build, const QString& source)
    {
        writeDataFile(at(build + QStringLiteral("/CMakeCache.txt")),
            "CMAKE_BUILD_TYPE:STRING=Release\nkelvora_SOURCE_DIR:STATIC=" + at(source).toUtf8() + "\n");
        QDir().mkpath(at(build + QStringLiteral("/app")));
    }
};

TEST_F(ProgramDataTest, AnInstalledProgramReadsShareKelvoraBesideItsBinFolder)
{
    // Two prefixes, as a package (/usr) and `cmake --install --prefix` elsewhere put them.
    for (const QString& prefix : { QStringLiteral("usr"), QStringLiteral("opt/kelvora") }) {
        writeDataFile(at(prefix + QStringLiteral("/share/kelvora/manual/index.html")));
        writeDataFile(at(prefix + QStringLiteral("/share/kelvora/demo/demo.dat")));
        const QString bin = at(prefix + QStringLiteral("/bin"));
        QDir().mkpath(bin);
        EXPECT_EQ(platform::findDataFolder(QStringLiteral("manual"), QStringLiteral("index.html"), bin),
            at(prefix + QStringLiteral("/share/kelvora/manual")));
        EXPECT_EQ(platform::findDataFolder(QStringLiteral("demo"), QStringLiteral("demo.dat"), bin),
            at(prefix + QStringLiteral("/share/kelvora/demo")));
        // A folder without the file asked for is not taken.
        EXPECT_EQ(
            platform::findDataFolder(QStringLiteral("demo"), QStringLiteral("demo_Kb.txt"), bin), QString());
    }
}

TEST_F(ProgramDataTest, AProgramInItsBuildFolderReadsTheSourceTreeTheCacheNames)
{
    writeDataFile(at(QStringLiteral("src/data/manual/index.html")));
    makeBuildFolder(QStringLiteral("src/build/release"), QStringLiteral("src"));
    const QString program = at(QStringLiteral("src/build/release/app"));
    EXPECT_EQ(platform::dataFolderCandidates(QStringLiteral("manual"), program),
        QStringList({ at(QStringLiteral("src/build/release/share/kelvora/manual")),
            at(QStringLiteral("src/data/manual")) }));
    EXPECT_EQ(platform::findDataFolder(QStringLiteral("manual"), QStringLiteral("index.html"), program),
        at(QStringLiteral("src/data/manual")));
    // The build folder itself, and a test program two folders down, find it too.
    EXPECT_EQ(platform::findDataFolder(QStringLiteral("manual"), QStringLiteral("index.html"),
                  at(QStringLiteral("src/build/release"))),
        at(QStringLiteral("src/data/manual")));
    QDir().mkpath(at(QStringLiteral("src/build/release/tests/gui")));
    EXPECT_EQ(platform::findDataFolder(QStringLiteral("manual"), QStringLiteral("index.html"),
                  at(QStringLiteral("src/build/release/tests/gui"))),
        at(QStringLiteral("src/data/manual")));
}

TEST_F(ProgramDataTest, TheInstalledTreeComesBeforeTheSourceTreeAndNothingIsFoundWithoutEither)
{
    writeDataFile(at(QStringLiteral("src/data/demo/demo.dat")));
    makeBuildFolder(QStringLiteral("build"), QStringLiteral("src"));
    writeDataFile(at(QStringLiteral("build/share/kelvora/demo/demo.dat")));
    EXPECT_EQ(platform::findDataFolder(
                  QStringLiteral("demo"), QStringLiteral("demo.dat"), at(QStringLiteral("build/app"))),
        at(QStringLiteral("build/share/kelvora/demo")));

    // An installed program far from any build folder: only its own share/ counts.
    QDir().mkpath(at(QStringLiteral("elsewhere/bin")));
    EXPECT_EQ(platform::dataFolderCandidates(QStringLiteral("demo"), at(QStringLiteral("elsewhere/bin"))),
        QStringList({ at(QStringLiteral("elsewhere/share/kelvora/demo")) }));
    EXPECT_EQ(platform::findDataFolder(
                  QStringLiteral("demo"), QStringLiteral("demo.dat"), at(QStringLiteral("elsewhere/bin"))),
        QString());
    // A cache of another project names no source tree of ours.
    writeDataFile(at(QStringLiteral("other/CMakeCache.txt")),
        "other_SOURCE_DIR:STATIC=" + at(QStringLiteral("src")).toUtf8() + "\n");
    QDir().mkpath(at(QStringLiteral("other/app")));
    EXPECT_EQ(platform::findDataFolder(
                  QStringLiteral("demo"), QStringLiteral("demo.dat"), at(QStringLiteral("other/app"))),
        QString());
    EXPECT_TRUE(platform::dataFolderCandidates(QStringLiteral("demo"), QString()).isEmpty());
}

} // namespace
