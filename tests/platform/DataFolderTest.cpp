// Where the data folder lives: the documents folder (home without one), and the one-time move of a data
// folder that an earlier run left inside the hidden side-file folder.
#include "platform/SideFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void writeFile(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(DataFolder, RootIsTheDocumentsFolderElseHome)
{
    EXPECT_EQ(platform::dataFolderRootFrom(QStringLiteral("/home/t/文档"), QStringLiteral("/home/t")),
        QStringLiteral("/home/t/文档/"));
    EXPECT_EQ(platform::dataFolderRootFrom({}, QStringLiteral("/home/t")), QStringLiteral("/home/t/"));
    EXPECT_EQ(platform::dataFolderRootFrom(QStringLiteral("/home/t/Documents/"), QStringLiteral("/home/t")),
        QStringLiteral("/home/t/Documents/"));
}

// An earlier data folder moves once, its files whole, and its old path still reaches them.
TEST(DataFolder, EarlierDataFolderMovesOnceAndItsOldPathsStillOpen)
{
    QTemporaryDir tmp;
    const QString oldRoot = tmp.filePath(QStringLiteral("side/"));
    const QString newRoot = tmp.filePath(QStringLiteral("docs/"));
    const QString file = QStringLiteral("Kelvora数据/示范学校/demo.dat");
    writeFile(oldRoot + file, "school");
    writeFile(oldRoot + QStringLiteral("Kelvora待传送文件夹/a.txt"), "send");

    EXPECT_EQ(platform::moveEarlierDataFolders(oldRoot, newRoot), newRoot);
    EXPECT_EQ(readFile(newRoot + file), "school");
    EXPECT_EQ(readFile(newRoot + QStringLiteral("Kelvora待传送文件夹/a.txt")), "send");
    EXPECT_TRUE(QFileInfo(oldRoot + QStringLiteral("Kelvora数据")).isSymLink());
    EXPECT_EQ(readFile(oldRoot + file), "school"); // a remembered path still opens

    // A second start finds only the link and changes nothing.
    writeFile(newRoot + QStringLiteral("Kelvora数据/new.dat"), "new");
    EXPECT_EQ(platform::moveEarlierDataFolders(oldRoot, newRoot), newRoot);
    EXPECT_EQ(readFile(newRoot + file), "school");
    EXPECT_EQ(readFile(newRoot + QStringLiteral("Kelvora数据/new.dat")), "new");
}

// Where both places hold a data folder, neither is touched: nothing is merged over or lost.
TEST(DataFolder, BothFoldersPresentAreLeftAlone)
{
    QTemporaryDir tmp;
    const QString oldRoot = tmp.filePath(QStringLiteral("side/"));
    const QString newRoot = tmp.filePath(QStringLiteral("docs/"));
    writeFile(oldRoot + QStringLiteral("Kelvora数据/a.dat"), "old");
    writeFile(newRoot + QStringLiteral("Kelvora数据/a.dat"), "new");
    EXPECT_EQ(platform::moveEarlierDataFolders(oldRoot, newRoot), newRoot);
    EXPECT_EQ(readFile(oldRoot + QStringLiteral("Kelvora数据/a.dat")), "old");
    EXPECT_EQ(readFile(newRoot + QStringLiteral("Kelvora数据/a.dat")), "new");
    EXPECT_FALSE(QFileInfo(oldRoot + QStringLiteral("Kelvora数据")).isSymLink());
}

// A data folder that cannot be moved stays in use where it is.
TEST(DataFolder, UnmovableDataFolderIsStillFound)
{
    QTemporaryDir tmp;
    const QString oldRoot = tmp.filePath(QStringLiteral("side/"));
    writeFile(oldRoot + QStringLiteral("Kelvora数据/a.dat"), "old");
    // The new root is a file, so no folder can be made there.
    writeFile(tmp.filePath(QStringLiteral("docs")), "not a folder");
    const QString newRoot = tmp.filePath(QStringLiteral("docs/"));
    EXPECT_EQ(platform::moveEarlierDataFolders(oldRoot, newRoot), oldRoot);
    EXPECT_EQ(readFile(oldRoot + QStringLiteral("Kelvora数据/a.dat")), "old");
}

// Tests keep their side-file folder as the data root, so that no test writes into a real documents folder.
TEST(DataFolder, SideDirOverrideKeepsTheDataRootThere)
{
    QTemporaryDir tmp;
    qputenv("KELVORA_SIDE_DIR", tmp.path().toUtf8());
    EXPECT_EQ(platform::dataFolderRoot(), tmp.path() + QLatin1Char('/'));
    qunsetenv("KELVORA_SIDE_DIR");
}
