// Each data file of the demonstration school saved onto a disk that fills up at any write: the save says
// that it failed and why, every file keeps its bytes and nothing is left beside them; with room again the
// same save writes the files as they were.
#include "SchoolFiles.h"

#include "core/Backups.h"
#include "core/ClassDataWriter.h"
#include "core/ConditionsWriter.h"
#include "core/Model.h"
#include "core/TeacherNamesFile.h"
#include "core/TimetableFile.h"
#include "platform/TextFile.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <functional>

using namespace Module1;

namespace fulldiskwriters {

const QStringList kSuffixes { QStringLiteral(".dat"), QStringLiteral("_Rm.txt"), QStringLiteral("_Qxsz.txt"),
    QStringLiteral("_Bjsz.txt"), QStringLiteral("_Kb.txt") };

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

class FullDiskWritersTest : public testkit::ModelTest {
protected:
    void SetUp() override
    {
        testkit::ModelTest::SetUp();
        folder = path(QStringLiteral("学校"));
        ASSERT_TRUE(QDir().mkpath(folder));
        base = folder + QStringLiteral("/demo");
        for (const QString& s : kSuffixes) {
            ASSERT_TRUE(QFile::copy(QStringLiteral(KELVORA_DEMO_DIR "/demo") + s, base + s));
            bytesBefore << bytesOf(base + s);
        }
        const schoolgen::LoadOutcome read = schoolgen::LoadSchoolFiles(base);
        ASSERT_TRUE(read.ok) << read.error.toStdString();
        dialogs->prompts.clear();
    }

    void TearDown() override
    {
        platform::failNthWriteForTests(0);
        testkit::ModelTest::TearDown();
    }

    void expectFilesAsTheyWere(const std::string& where)
    {
        for (int i = 0; i < kSuffixes.size(); ++i)
            EXPECT_EQ(bytesOf(base + kSuffixes[i]), bytesBefore[i]) << kSuffixes[i].toStdString() << where;
        QStringList names;
        for (const QString& s : kSuffixes)
            names << QStringLiteral("demo") + s;
        names.sort();
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System), names) << where;
    }

    QString folder, base;
    QList<QByteArray> bytesBefore;
};

TEST_F(FullDiskWritersTest, EveryDataFileKeepsItsBytesAndTheUserIsToldWhy)
{
    const struct {
        const char* name;
        std::function<bool()> save;
    } writers[] = {
        { "teacher names and marker", [] { return SaveTeacherNamesFile().ok(); } },
        { "school conditions", [] { return SaveConditionsFile(); } },
        { "class data", [] { return SaveClassDataFile(); } },
        { "timetable", [] { return SaveTimetableFile().ok(); } },
        { "timetable in the background",
            [] { return SaveTimetableFile(TimetableSaveForce::Unforced).ok() && FinishTimetableSaves(); } },
    };
    for (const auto& w : writers) {
        SCOPED_TRACE(w.name);
        int failed = 0;
        for (int n = 1; n < 20; ++n) {
            platform::failNthWriteForTests(n);
            const bool saved = w.save();
            platform::failNthWriteForTests(0);
            if (saved)
                break;
            ++failed;
            const std::string where = " (write " + std::to_string(n) + ")";
            expectFilesAsTheyWere(where);
            EXPECT_TRUE(dialogs->saw(QStringLiteral("磁盘已满")))
                << dialogs->texts().join(u'\n').toStdString();
            EXPECT_TRUE(dialogs->saw(QStringLiteral("文件“") + base)) // the file that failed
                << dialogs->texts().join(u'\n').toStdString() << where;
            EXPECT_TRUE(dialogs->saw(QStringLiteral("没有保存")))
                << dialogs->texts().join(u'\n').toStdString();
            dialogs->prompts.clear();
        }
        EXPECT_GE(failed, 2) << "each half of the file failed once";
        EXPECT_TRUE(dialogs->prompts.empty()) << dialogs->texts().join(u'\n').toStdString();
        expectFilesAsTheyWere(" after the save with room again");
    }
}

// A teacher or class name with a character that GBK cannot hold (U+4DAE, outside GBK) is never written
// as "?": every writer of a file that holds it saves nothing, names the character, and the files keep
// their bytes; the names put right, the same saves write.
TEST_F(FullDiskWritersTest, ANameGbkCannotHoldIsNotSavedAndTheOldFilesStay)
{
    const QString teacher = gTeacherNames(0, 1);
    const QString className = gClassNames(gFirstGrade, 1);
    gTeacherNames(0, 1) = QStringLiteral("王䶮一");
    gClassNames(gFirstGrade, 1) = QStringLiteral("䶮一班");
    const struct {
        const char* name;
        std::function<bool()> save;
        const char16_t* names; // the text the message quotes
    } writers[] = {
        { "teacher names", [] { return SaveTeacherNamesFile().ok(); }, u"王䶮一" },
        { "school conditions", [] { return SaveConditionsFile(); }, u"䶮一班" },
        { "class data", [] { return SaveClassDataFile(); }, u"䶮一班" },
        { "timetable", [] { return SaveTimetableFile().ok(); }, u"䶮一班" },
        { "timetable in the background",
            [] { return SaveTimetableFile(TimetableSaveForce::Unforced).ok() && FinishTimetableSaves(); },
            u"䶮一班" },
    };
    for (const auto& w : writers) {
        SCOPED_TRACE(w.name);
        EXPECT_FALSE(w.save());
        EXPECT_TRUE(dialogs->saw(QStringLiteral("“䶮”（U+4DAE）")))
            << dialogs->texts().join(u'\n').toStdString();
        EXPECT_TRUE(dialogs->saw(QString::fromUtf16(w.names))) << dialogs->texts().join(u'\n').toStdString();
        EXPECT_TRUE(dialogs->saw(QStringLiteral("没有保存"))) << dialogs->texts().join(u'\n').toStdString();
        dialogs->prompts.clear();
        expectFilesAsTheyWere("");
    }
    gTeacherNames(0, 1) = teacher;
    gClassNames(gFirstGrade, 1) = className;
    for (const auto& w : writers)
        EXPECT_TRUE(w.save()) << w.name << dialogs->texts().join(u'\n').toStdString();
    expectFilesAsTheyWere(" after the names were put right");
}

// The dated copy made before a risky save: on a full disk it says why and leaves no half copy.
TEST_F(FullDiskWritersTest, ABackupCopyOnAFullDiskLeavesNoHalfCopy)
{
    platform::failNthWriteForTests(2);
    const BackupResult r = BackupDataFile(gClassDataPath, QStringLiteral("测试"));
    platform::failNthWriteForTests(0);
    EXPECT_FALSE(r);
    EXPECT_TRUE(r.errorText.contains(QStringLiteral("磁盘已满"))) << r.errorText.toStdString();
    const QString backups = BackupFolderForToday();
    EXPECT_TRUE(QDir(backups).entryList(QDir::Files | QDir::Hidden).isEmpty());
    ASSERT_TRUE(BackupDataFile(gClassDataPath, QStringLiteral("测试")));
    EXPECT_EQ(QDir(backups).entryList(QDir::Files | QDir::Hidden).size(), 1);
    expectFilesAsTheyWere({});
}

} // namespace fulldiskwriters
