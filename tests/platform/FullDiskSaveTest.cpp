// Saves that fail: a disk that fills up at any write (the write hook, and a real small disk when the test
// may mount one), a folder that cannot be written, a name that is a folder. Every such save says so with
// the file and the reason, the old file keeps its bytes and nothing is left beside it.
#include "platform/TextFile.h"
#include "platform/Workbook.h"
#include "platform/XlsxWriter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <sys/mount.h>
#include <unistd.h>

using namespace platform;

namespace fulldisk {

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

const QString kFullDisk = QStringLiteral("磁盘已满");

// One kind of file the program writes, at about the given content size.
struct Kind {
    const char* name;
    const char* fileName;
    std::function<SaveResult(const QString& path, int size)> save;
};

SaveResult saveText(const QString& path, int size)
{
    GbkTextWriter w;
    for (int i = 0; w.text().size() * 2 < size; ++i)
        w.writeLine(QStringLiteral("第%1行，教师代码,课程代码,节数").arg(i));
    return w.commit(path);
}

SaveResult saveWorkbook(const QString& path, int size)
{
    Workbook book;
    // Distinct numbers compress badly, so the file grows with their count.
    for (int r = 1; r * 120 < size; ++r)
        for (int c = 1; c <= 8; ++c)
            book.sheet(1).setNumber(r, c, double(r) * 7919.123 + c * 104729.77);
    return saveXlsx(book, path);
}

const Kind kKinds[] = {
    { "text", "data.txt", saveText },
    { "xlsx", "book.xlsx", saveWorkbook },
};

// Under and over the 16 KB a buffered file keeps before it writes.
const int kSizes[] = { 600, 40000 };

class FullDiskSaveTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        failNthWriteForTests(0);
        if (!mounted.isEmpty())
            ::umount2(QFile::encodeName(mounted).constData(), MNT_DETACH);
    }

    // Mounts a small tmpfs on a new folder; false where the test may not mount (not root, or no right).
    bool mountSmallDisk(const QString& folder, const char* options)
    {
        if (::geteuid() != 0 || !QDir().mkpath(folder))
            return false;
        if (::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, options) != 0)
            return false;
        mounted = folder;
        return true;
    }

    QTemporaryDir dir;
    QString mounted;
};

// Whichever write of a save fails, the save fails and says why; with the hook off it succeeds again.
TEST_F(FullDiskSaveTest, EveryFailingWriteKeepsTheOldFile)
{
    for (const Kind& kind : kKinds)
        for (const int size : kSizes) {
            SCOPED_TRACE(std::string(kind.name) + " of " + std::to_string(size) + " bytes");
            const QString file = dir.filePath(QString::fromLatin1(kind.fileName));
            ASSERT_TRUE(saveBytesAtomically(file, "old bytes"));
            int failed = 0;
            for (int n = 1; n < 100; ++n) {
                failNthWriteForTests(n);
                const SaveResult r = kind.save(file, size);
                failNthWriteForTests(0);
                if (r.ok)
                    break;
                ++failed;
                EXPECT_TRUE(r.errorText.contains(file)) << r.errorText.toStdString();
                EXPECT_TRUE(r.errorText.contains(kFullDisk)) << r.errorText.toStdString();
                EXPECT_EQ(bytesOf(file), QByteArray("old bytes")) << "write " << n;
                EXPECT_EQ(entriesOf(dir.path()), QStringList { QString::fromLatin1(kind.fileName) });
            }
            const QByteArray saved = bytesOf(file);
            EXPECT_NE(saved, QByteArray("old bytes"));
            EXPECT_EQ(saved.size() > 16 * 1024, size > 16 * 1024) << saved.size() << " bytes";
            // Each half of the content goes out in writes of at most 16 KB; each of them failed once.
            const auto writes = [](qsizetype n) { return int((n + 16 * 1024 - 1) / (16 * 1024)); };
            EXPECT_EQ(failed, writes(saved.size() / 2) + writes(saved.size() - saved.size() / 2));
            QFile::remove(file);
        }
}

// A second failure on the same disk names its reason as the first did, whatever the reason.
TEST_F(FullDiskSaveTest, EachFailureNamesItsReason)
{
    const QString file = dir.filePath(QStringLiteral("a.txt"));
    ASSERT_TRUE(saveBytesAtomically(file, "old"));
    for (int round = 0; round < 2; ++round) {
        failNthWriteForTests(1);
        const SaveResult r = saveBytesAtomically(file, "new");
        EXPECT_FALSE(r);
        EXPECT_TRUE(r.errorText.contains(kFullDisk)) << round << r.errorText.toStdString();
        EXPECT_FALSE(r.errorText.contains(QStringLiteral("Unknown"))) << r.errorText.toStdString();
    }
    failNthWriteForTests(2, EIO);
    const SaveResult r = saveBytesAtomically(file, "new");
    EXPECT_TRUE(r.errorText.contains(QStringLiteral("读写磁盘时出错"))) << r.errorText.toStdString();
    EXPECT_EQ(bytesOf(file), QByteArray("old"));
    EXPECT_EQ(fileErrorReason(EDQUOT), QStringLiteral("已用完允许使用的磁盘空间"));
    EXPECT_TRUE(fileErrorReason(12345).contains(QStringLiteral("12345")));
}

// A name that is a folder, a folder that does not exist: the save fails before it writes anything.
TEST_F(FullDiskSaveTest, ATargetThatIsAFolderOrInAMissingFolder)
{
    const QString folder = dir.filePath(QStringLiteral("课表.txt"));
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/里面")));
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        SaveResult r = kind.save(folder, 600);
        EXPECT_FALSE(r);
        EXPECT_TRUE(r.errorText.contains(folder)) << r.errorText.toStdString();
        EXPECT_TRUE(r.errorText.contains(QStringLiteral("文件夹"))) << r.errorText.toStdString();
        EXPECT_TRUE(QFileInfo(folder).isDir());
        EXPECT_EQ(entriesOf(folder), QStringList { QStringLiteral("里面") });
        EXPECT_EQ(entriesOf(dir.path()), QStringList { QStringLiteral("课表.txt") });

        r = kind.save(dir.filePath(QStringLiteral("没有/x")), 600);
        EXPECT_FALSE(r);
        EXPECT_TRUE(r.errorText.contains(QStringLiteral("文件夹不存在"))) << r.errorText.toStdString();
    }
}

// A folder the user may not write in (a read-only disk when the test runs as root, who may write in any
// folder): the old file stays and the reason is named.
TEST_F(FullDiskSaveTest, AFolderThatCannotBeWritten)
{
    const QString folder = dir.filePath(QStringLiteral("只读"));
    if (::geteuid() == 0) {
        if (!mountSmallDisk(folder, "size=256k"))
            GTEST_SKIP() << "running as root without the right to mount";
    } else {
        ASSERT_TRUE(QDir().mkpath(folder));
    }
    const QString file = folder + QStringLiteral("/data.txt");
    ASSERT_TRUE(saveBytesAtomically(file, "old bytes"));
    if (::geteuid() == 0)
        ASSERT_EQ(
            ::mount(nullptr, QFile::encodeName(folder).constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr),
            0);
    else
        ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        const SaveResult r = kind.save(file, 600);
        EXPECT_FALSE(r);
        EXPECT_TRUE(r.errorText.contains(file)) << r.errorText.toStdString();
        EXPECT_TRUE(
            r.errorText.contains(QStringLiteral("权限")) || r.errorText.contains(QStringLiteral("只能读")))
            << r.errorText.toStdString();
        EXPECT_EQ(bytesOf(file), QByteArray("old bytes"));
        EXPECT_EQ(entriesOf(folder), QStringList { QStringLiteral("data.txt") });
    }
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// The real thing, where the test may mount a disk: a small tmpfs filled up, as a full USB stick is.
TEST_F(FullDiskSaveTest, ARealFullDisk)
{
    const QString folder = dir.filePath(QStringLiteral("U盘"));
    if (!mountSmallDisk(folder, "size=256k"))
        GTEST_SKIP() << "no right to mount a small disk; the write hook covers this";
    const QString filler = folder + QStringLiteral("/filler");
    for (const Kind& kind : kKinds)
        for (const int size : kSizes) {
            SCOPED_TRACE(std::string(kind.name) + " of " + std::to_string(size) + " bytes");
            const QString file = folder + QLatin1Char('/') + QString::fromLatin1(kind.fileName);
            ASSERT_TRUE(saveBytesAtomically(file, "old bytes"));
            {
                QFile fill(filler);
                ASSERT_TRUE(fill.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
                const QByteArray block(4096, 'x');
                while (fill.write(block) == block.size()) { }
            }
            const SaveResult r = kind.save(file, size);
            EXPECT_FALSE(r);
            EXPECT_TRUE(r.errorText.contains(kFullDisk)) << r.errorText.toStdString();
            EXPECT_EQ(bytesOf(file), QByteArray("old bytes"));
            EXPECT_EQ(entriesOf(folder),
                (QStringList { QString::fromLatin1(kind.fileName), QStringLiteral("filler") }));
            QFile::remove(filler);
            EXPECT_TRUE(kind.save(file, size)) << "with room again the save succeeds";
            QFile::remove(file);
        }
}

// A save through a symbolic link replaces the file it points at and keeps the link.
TEST_F(FullDiskSaveTest, ALinkKeepsPointingAtItsFile)
{
    const QString real = dir.filePath(QStringLiteral("real.txt"));
    const QString link = dir.filePath(QStringLiteral("link.txt"));
    ASSERT_TRUE(saveBytesAtomically(real, "old"));
    const QString linkToLink = dir.filePath(QStringLiteral("link2.txt"));
    ASSERT_TRUE(QFile::link(real, link));
    ASSERT_TRUE(QFile::link(link, linkToLink));
    ASSERT_TRUE(saveBytesAtomically(linkToLink, "new"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_TRUE(QFileInfo(linkToLink).isSymLink());
    EXPECT_EQ(bytesOf(real), QByteArray("new"));
}

// A copy (backups, restores) of a file that cannot be read says so; a copy that fails to write keeps the
// old target.
TEST_F(FullDiskSaveTest, CopiesGoThroughTheSameSave)
{
    const QString source = dir.filePath(QStringLiteral("source.txt"));
    const QString target = dir.filePath(QStringLiteral("target.txt"));
    ASSERT_TRUE(saveBytesAtomically(source, "source"));
    ASSERT_TRUE(saveBytesAtomically(target, "target"));
    failNthWriteForTests(2);
    SaveResult r = copyFileAtomically(source, target);
    EXPECT_FALSE(r);
    EXPECT_TRUE(r.errorText.contains(kFullDisk)) << r.errorText.toStdString();
    EXPECT_EQ(bytesOf(target), QByteArray("target"));
    r = copyFileAtomically(dir.filePath(QStringLiteral("没有.txt")), target);
    EXPECT_FALSE(r);
    EXPECT_TRUE(r.errorText.contains(QStringLiteral("无法读取"))) << r.errorText.toStdString();
    ASSERT_TRUE(copyFileAtomically(source, target));
    EXPECT_EQ(bytesOf(target), QByteArray("source"));
}

} // namespace fulldisk
