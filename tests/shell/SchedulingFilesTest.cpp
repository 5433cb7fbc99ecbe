// File-set names, the typed-name check, the marker file, copying a file set and the demonstration
// school's first-run copy.
#include "SchedulingFileFixture.h"

#include "core/Model.h"
#include "platform/Gbk.h"
#include "platform/TextFile.h"
#include "shell/SchedulingFiles.h"

using namespace shelltest;

namespace {

class SchedulingFilesTest : public testkit::ModelTest {
protected:
    // The write fault outlives the test that sets it, so a fault left in place would also hit
    // later writes. One of them counts in a local variable of its test, which no longer exists
    // here; it must be removed before the base class does its own work.
    void TearDown() override
    {
        platform::setWriteFaultForTests({});
        ModelTest::TearDown();
    }
};

TEST_F(SchedulingFilesTest, NewModesAreThoseWithNewAtCharactersThreeAndFour)
{
    EXPECT_TRUE(shell::isNewMode(QStringLiteral("常规新建")));
    EXPECT_TRUE(shell::isNewMode(QStringLiteral("自动新建学年排课文件")));
    // The position matters, not just the word: here 新建 stands at characters 1 and 2. Text after
    // the fourth character, as in the longer name above, makes no difference.
    EXPECT_FALSE(shell::isNewMode(QStringLiteral("新建")));
    EXPECT_FALSE(shell::isNewMode(QStringLiteral("打开")));
}

TEST_F(SchedulingFilesTest, TypedNamesThatCannotBeAFileNameAreRefused)
{
    // Two dots in a row are refused even inside a name, while a single dot is fine. Blanks are
    // refused at either end but allowed in the middle, and both kinds of slash count as
    // separators.
    const struct {
        const char* name;
        bool ok;
    } cases[] = {
        { "初一课表", true },
        { "2025 秋", true },
        { "a.b", true },
        { "../x", false },
        { "a/b", false },
        { "a\\b", false },
        { "..", false },
        { "x..y", false },
        { "a:b", false },
        { "a*b", false },
        { " 前有空格", false },
        { "后有空格 ", false },
    };
    // fileNameProblem returns the text of the objection, so an empty result means that the name
    // can be used.
    for (const auto& c : cases)
        EXPECT_EQ(shell::fileNameProblem(QString::fromUtf8(c.name)).isEmpty(), c.ok) << c.name;
}

TEST_F(SchedulingFilesTest, DataFilePathsHangOnTheBaseAndFolder)
{
    shell::setDataFilePaths(QStringLiteral("/d/s/x"), QStringLiteral("/d/s"));
    EXPECT_EQ(Module1::gMarkerFilePath, QStringLiteral("/d/s/x.dat"));
    EXPECT_EQ(Module1::gTeacherNamesPath, QStringLiteral("/d/s/x_Rm.txt"));
    EXPECT_EQ(Module1::gTimetablePath, QStringLiteral("/d/s/x_Kb.txt"));
    EXPECT_EQ(Module1::gOtherPointsPath, QStringLiteral("/d/s/x_Qtf.txt"));
    // These two files hang on the folder without the base name, so file sets that lie in one
    // folder share them; the paths above differ from set to set.
    EXPECT_EQ(Module1::gCourseNameFilePath, QStringLiteral("/d/s/Kcm.txt"));
    EXPECT_EQ(Module1::gRoomNameFilePath, QStringLiteral("/d/s/Jshim.txt"));
}

TEST_F(SchedulingFilesTest, MarkerFileIsOneGbkLineWithCrLf)
{
    // An empty result means success; otherwise it holds the error text.
    ASSERT_TRUE(shell::writeMarkerFile(path(QStringLiteral("m.dat"))).isEmpty());
    // Bytes are compared, not decoded text, so a marker written in UTF-8 or with a bare line feed
    // fails.
    EXPECT_EQ(fileBytes(path(QStringLiteral("m.dat"))),
        platform::gbk::encode(QStringLiteral("自动产生的说明文件")) + QByteArray("\r\n"));
    // Missing folders are not created for the marker; the caller has to provide them.
    EXPECT_FALSE(shell::writeMarkerFile(path(QStringLiteral("no/such/folder/m.dat"))).isEmpty());
}

TEST_F(SchedulingFilesTest, CopyingAFileSetTakesRequiredAndPresentOptionalFiles)
{
    // The source has no _Kb.txt, which is in the optional list below. Its absence must neither
    // fail the copy nor leave an empty file at the target.
    const QString source = copyDemoSchool(path(QStringLiteral("src")), QStringLiteral("a"),
        { QStringLiteral(".dat"), QStringLiteral("_Rm.txt"), QStringLiteral("_Qxsz.txt") });
    const QString target = path(QStringLiteral("b"));
    const shell::FileSetCopy copy
        = shell::copyFileSet(source, target, { QStringLiteral(".dat"), QStringLiteral("_Rm.txt") },
            { QStringLiteral("_Qxsz.txt"), QStringLiteral("_Kb.txt") });
    ASSERT_TRUE(copy.ok) << copy.message().toStdString();
    for (const QString& s :
        { QStringLiteral(".dat"), QStringLiteral("_Rm.txt"), QStringLiteral("_Qxsz.txt") })
        EXPECT_EQ(fileBytes(target + s), fileBytes(source + s)) << s.toStdString();
    EXPECT_FALSE(QFile::exists(target + QStringLiteral("_Kb.txt")));
    // Working files with "kelvora" in their names must be gone once the copy is finished.
    EXPECT_EQ(QDir(tempDir.path()).entryList({ QStringLiteral("*kelvora*") }, QDir::Files).size(), 0);
}

TEST_F(SchedulingFilesTest, AMissingRequiredFileCopiesNothing)
{
    const QString source
        = copyDemoSchool(path(QStringLiteral("src")), QStringLiteral("a"), { QStringLiteral(".dat") });
    // The first required file exists and the second does not. That b.dat is absent afterwards
    // shows that a missing file found late still leaves nothing of the set at the target.
    const shell::FileSetCopy copy = shell::copyFileSet(
        source, path(QStringLiteral("b")), { QStringLiteral(".dat"), QStringLiteral("_Rm.txt") }, {});
    EXPECT_FALSE(copy.ok);
    // For a file that cannot be read the source path is reported; when writing fails it is the
    // target path.
    EXPECT_EQ(copy.failedFile, source + QStringLiteral("_Rm.txt"));
    EXPECT_TRUE(copy.message().contains(source + QStringLiteral("_Rm.txt")));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("b.dat"))));
}

TEST_F(SchedulingFilesTest, AWriteFailingMidwayLeavesTheTargetSetAsItWas)
{
    const QString source = copyDemoSchool(path(QStringLiteral("src")), QStringLiteral("a"));
    const QString target = path(QStringLiteral("b"));
    // An older target marker stays whole.
    QFile old(target + QStringLiteral(".dat"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    int writes = 0;
    // Fails the third write and no other: .dat and _Rm.txt go through, _Qxsz.txt fails. The file
    // is optional, but once it is present a failure to write it fails the whole set.
    platform::setWriteFaultForTests([&writes] { return ++writes == 3; });
    const shell::FileSetCopy copy
        = shell::copyFileSet(source, target, { QStringLiteral(".dat"), QStringLiteral("_Rm.txt") },
            { QStringLiteral("_Qxsz.txt"), QStringLiteral("_Bjsz.txt") });
    EXPECT_FALSE(copy.ok);
    EXPECT_EQ(copy.failedFile, target + QStringLiteral("_Qxsz.txt"));
    // The write for .dat had already succeeded when the third one failed. The old content must
    // still be there, so a finished file may not count as final until the whole set is written.
    EXPECT_EQ(fileBytes(target + QStringLiteral(".dat")), QByteArray("old"));
    for (const QString& s :
        { QStringLiteral("_Rm.txt"), QStringLiteral("_Qxsz.txt"), QStringLiteral("_Bjsz.txt") })
        EXPECT_FALSE(QFile::exists(target + s)) << s.toStdString();
    EXPECT_EQ(QDir(tempDir.path()).entryList({ QStringLiteral("*kelvora*") }, QDir::Files).size(), 0);
}

TEST_F(SchedulingFilesTest, FirstRunCopiesTheDemonstrationSchoolOnce)
{
    // The folder name has characters outside ASCII, so the copy is also tried with such a path.
    const QString data = path(QStringLiteral("Kelvora数据"));
    const shell::DemoSchool first = shell::prepareDemoSchool(demoSchoolDir(), data);
    ASSERT_TRUE(first.errorText.isEmpty()) << first.errorText.toStdString();
    // The folder ends in a slash; callers append the file name directly, as the loop below does.
    EXPECT_EQ(first.folder, data + QStringLiteral("/示范学校/"));
    for (const QString& s : kDemoSuffixes)
        EXPECT_EQ(fileBytes(first.folder + QStringLiteral("demo") + s),
            fileBytes(demoSchoolDir() + QStringLiteral("/demo") + s))
            << s.toStdString();

    // A second load copies nothing: the user's changes stay.
    QFile changed(first.folder + QStringLiteral("demo_Rm.txt"));
    // Opening for writing empties the file first, so its content is exactly "changed" afterwards.
    ASSERT_TRUE(changed.open(QIODevice::WriteOnly));
    changed.write("changed");
    changed.close();
    // The existing folder decides that nothing is copied; the contents of its files are not
    // compared with the source.
    const shell::DemoSchool second = shell::prepareDemoSchool(demoSchoolDir(), data);
    EXPECT_EQ(second.folder, first.folder);
    EXPECT_EQ(fileBytes(first.folder + QStringLiteral("demo_Rm.txt")), QByteArray("changed"));
}

TEST_F(SchedulingFilesTest, FirstRunWithoutSourceOrDataFolderGivesNothing)
{
    // No source, a source folder that does not exist and no data folder each give an empty folder
    // name.
    EXPECT_TRUE(shell::prepareDemoSchool({}, path(QStringLiteral("data"))).folder.isEmpty());
    EXPECT_TRUE(shell::prepareDemoSchool(path(QStringLiteral("none")), path(QStringLiteral("data")))
                    .folder.isEmpty());
    EXPECT_TRUE(shell::prepareDemoSchool(demoSchoolDir(), {}).folder.isEmpty());
    // A folder created too early would do harm: the next start would find it and use it as it is,
    // without the school's files.
    EXPECT_FALSE(QDir(path(QStringLiteral("data/示范学校"))).exists());
    // An existing folder of that name is used as it is, even without the source.
    QDir().mkpath(path(QStringLiteral("data/示范学校")));
    EXPECT_EQ(shell::prepareDemoSchool({}, path(QStringLiteral("data"))).folder,
        path(QStringLiteral("data/示范学校/")));
}

TEST_F(SchedulingFilesTest, AFailedFirstRunCopyIsReportedAndLeavesNoHalfFolder)
{
    // Each write fails, so the copy already stops at its first file, which the error text has to
    // name.
    platform::setWriteFaultForTests([] { return true; });
    const shell::DemoSchool demo = shell::prepareDemoSchool(demoSchoolDir(), path(QStringLiteral("data")));
    EXPECT_TRUE(demo.folder.isEmpty());
    EXPECT_TRUE(demo.errorText.contains(QStringLiteral("demo.dat"))) << demo.errorText.toStdString();
    // As an existing folder is taken without a look at its files, a half-filled one would prevent
    // the copy at the next start.
    EXPECT_FALSE(QDir(path(QStringLiteral("data/示范学校"))).exists());
}

} // namespace
