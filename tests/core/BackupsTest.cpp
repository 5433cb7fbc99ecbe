/*
 * Checks that a dated copy of a data file lands in the day's folder under the expected name, and
 * that a failed copy is only reported, leaving the question to the caller. The clock is fixed and
 * the data folder is temporary, so whole paths can be compared.
 */
#include "core/Backups.h"
#include "core/Model.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>

using namespace Module1;

class BackupsTest : public testkit::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        // The one-digit parts show the padding: month, day, minute and second get a leading zero
        // (03月01日, 05分09秒), the hour does not (8时).
        fixedNow = QDateTime(QDate(2024, 3, 1), QTime(8, 5, 9));
        gFileFolder = tempDir.path() + QLatin1Char('/');
    }
    QString folder() const
    {
        return gFileFolder + QStringLiteral("24年03月01日的备份文件（只供还原，不能打开）");
    }
};

TEST_F(BackupsTest, FirstBackupOfTheDayMakesTheFolderAndNamesTheCopy)
{
    const QString source = writeGbkFile(QStringLiteral("A_Kb.txt"), { QStringLiteral("课表") });
    const BackupResult r = BackupDataFile(source, QStringLiteral("合并前"));
    ASSERT_TRUE(r.ok) << r.errorText.toStdString();
    EXPECT_EQ(r.backupPath, folder() + QStringLiteral("/A_Kb_24年03月01日8时05分09秒合并前备份.txt"));
    EXPECT_TRUE(QFile::exists(r.backupPath));

    // The same file, label and second again: the copy is replaced by the newer content.
    writeGbkFile(QStringLiteral("A_Kb.txt"), { QStringLiteral("新课表") });
    ASSERT_TRUE(BackupDataFile(source, QStringLiteral("合并前")).ok);
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files).size(), 1);
    QFile f(r.backupPath);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().startsWith("\xd0\xc2")); // "新" in GBK
}

TEST_F(BackupsTest, NameComesFromTheFileNameWhateverItsExtension)
{
    // The name is cut at the last dot: the inner dot of 校.2024_Qxsz stays, .text goes and the copy
    // ends in .txt.
    const QString source = writeGbkFile(QStringLiteral("校.2024_Qxsz.text"), { QStringLiteral("x") });
    const BackupResult r = BackupDataFile(source, QStringLiteral("还原前"));
    ASSERT_TRUE(r.ok);
    EXPECT_TRUE(r.backupPath.endsWith(QStringLiteral("/校.2024_Qxsz_24年03月01日8时05分09秒还原前备份.txt")));
}

TEST_F(BackupsTest, MissingSourceLeavesTheFolderAndReportsFailure)
{
    const BackupResult r = BackupDataFile(path(QStringLiteral("none_Kb.txt")), QStringLiteral("还原前"));
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.errorText.contains(QStringLiteral("none_Kb.txt")));
    EXPECT_TRUE(QDir(folder()).exists());
    EXPECT_TRUE(dialogs->prompts.empty()) << "the caller decides what to say";

    // Given a failed result, ConfirmAfterBackup asks the question itself; the answer has to be
    // queued before each call.
    dialogs->answerDefault();
    EXPECT_FALSE(ConfirmAfterBackup(r)) << "the default answer is No";
    EXPECT_TRUE(dialogs->saw(QStringLiteral("备份失败，仍要继续吗？")));
    dialogs->answerYes();
    EXPECT_TRUE(ConfirmAfterBackup(r));
}
