// Deleting the temporary changes that ended before today: which records stay, the backup, the question,
// and the refusals that leave _Dk.txt exactly as it was.
#include "RecordFixture.h"

#include "changes/ExpiredRecords.h"
#include "changes/RecordFiles.h"
#include "core/Model.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Module1;
using namespace changes;
using testkit::RecordTest;

namespace {

const QString kToday = QStringLiteral("2026/09/01"); // the fixed clock's day

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class ExpiredRecordsTest : public RecordTest {
protected:
    // Appends a forced change of class 初一１班 at (day, period) for the range start..end.
    void appendFor(const char* start, const char* end, int period = 1)
    {
        gRangeStartDate = QString::fromUtf8(start);
        gRangeEndDate = QString::fromUtf8(end);
        ASSERT_TRUE(AppendTempChangeRecord(
            change(1, period, 1, kMaths, 0, 2, kMaths, 0), 7, 1, TempChangeKind::ForcedChange)
                        .ok());
    }
    std::vector<QString> endDatesInFile() const
    {
        std::vector<QString> ends;
        for (const ChangeRecord& r :
            ReadRecordFile(gTempChangeRecordsPath, RecordFileKind::TemporaryChanges).records)
            ends.push_back(r.endDate);
        return ends;
    }
};

} // namespace

TEST_F(ExpiredRecordsTest, RecordsEndingTodayOrLaterStayAndTheBackupHoldsTheWholeFormerFile)
{
    appendFor("2026/08/24", "2026/08/31", 1); // ended yesterday
    appendFor("2026/08/25", "2026/09/01", 2); // ends today
    appendFor("2026/09/02", "2026/09/08", 3); // starts tomorrow
    appendFor("2026/08/01", "2026/08/07", 4); // long over
    const QByteArray before = bytesOf(gTempChangeRecordsPath);

    dialogs->answerYes();
    const ExpiredDeletionResult r = DeleteExpiredTempChanges(kToday);
    EXPECT_EQ(r.status, ExpiredDeletionStatus::Deleted);
    EXPECT_EQ(r.kept, 2);
    EXPECT_EQ(r.dropped, 2);
    EXPECT_EQ(endDatesInFile(),
        (std::vector<QString> { QStringLiteral("2026/09/01"), QStringLiteral("2026/09/08") }));

    // The backup is named by the moment and what it was made for, and the question names it and the way back.
    ASSERT_FALSE(r.backupPath.isEmpty());
    EXPECT_TRUE(
        QFileInfo(r.backupPath).fileName().endsWith(QStringLiteral("删除过期临时调课记录前备份.txt")));
    EXPECT_EQ(bytesOf(r.backupPath), before);
    ASSERT_EQ(dialogs->prompts.size(), 1u);
    const QString question = dialogs->prompts[0].text;
    EXPECT_TRUE(question.contains(r.backupPath) || question.contains(QDir::toNativeSeparators(r.backupPath)));
    EXPECT_TRUE(question.contains(QStringLiteral("有效期在2026/09/01以前的）临时调课记录")));
    EXPECT_TRUE(question.contains(QStringLiteral("文件管理器")));
    EXPECT_FALSE(question.contains(QStringLiteral("我的电脑")));
    EXPECT_FALSE(question.contains(QStringLiteral("“1”")));
}

TEST_F(ExpiredRecordsTest, AllExpiredLeavesAnEmptyFileAndNothingExpiredChangesNothing)
{
    appendFor("2026/08/24", "2026/08/31");
    appendFor("2026/08/01", "2026/08/07");
    const QByteArray before = bytesOf(gTempChangeRecordsPath);
    dialogs->answerYes();
    const ExpiredDeletionResult r = DeleteExpiredTempChanges(kToday);
    EXPECT_EQ(r.status, ExpiredDeletionStatus::Deleted);
    EXPECT_TRUE(bytesOf(gTempChangeRecordsPath).isEmpty());
    EXPECT_EQ(bytesOf(r.backupPath), before);

    appendFor("2026/09/01", "2026/09/07");
    const QByteArray current = bytesOf(gTempChangeRecordsPath);
    EXPECT_EQ(DeleteExpiredTempChanges(kToday).status, ExpiredDeletionStatus::NothingExpired);
    EXPECT_EQ(bytesOf(gTempChangeRecordsPath), current);
}

TEST_F(ExpiredRecordsTest, RefusalsAndDamageLeaveTheFileByteIdentical)
{
    appendFor("2026/08/24", "2026/08/31");
    appendFor("2026/09/01", "2026/09/07");
    const QByteArray before = bytesOf(gTempChangeRecordsPath);

    // Declined: the backup made for the question goes again.
    dialogs->answerNo();
    const ExpiredDeletionResult declined = DeleteExpiredTempChanges(kToday);
    EXPECT_EQ(declined.status, ExpiredDeletionStatus::Refused);
    EXPECT_EQ(bytesOf(gTempChangeRecordsPath), before);
    EXPECT_TRUE(declined.backupPath.isEmpty());

    // No right to save: refused with the save message before any backup or question.
    gUsagePasswordState = 1;
    dialogs->prompts.clear();
    EXPECT_EQ(DeleteExpiredTempChanges(kToday).status, ExpiredDeletionStatus::Refused);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("没有保存文件的权限，不能保存临时调课记录")));
    EXPECT_EQ(dialogs->prompts.size(), 1u);
    EXPECT_EQ(bytesOf(gTempChangeRecordsPath), before);
    gUsagePasswordState = 2;

    // A damaged record in the middle: nothing is written, the message names it.
    QStringList lines = fileLines(QStringLiteral("school_Dk.txt"));
    lines[9] = QStringLiteral(" x ");
    writeGbkFile(QStringLiteral("school_Dk.txt"), lines);
    const QByteArray damaged = bytesOf(gTempChangeRecordsPath);
    dialogs->prompts.clear();
    EXPECT_EQ(DeleteExpiredTempChanges(kToday).status, ExpiredDeletionStatus::Unreadable);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("第1个临时调课记录")));
    EXPECT_EQ(bytesOf(gTempChangeRecordsPath), damaged);

    // No file at all.
    QFile::remove(gTempChangeRecordsPath);
    dialogs->prompts.clear();
    EXPECT_EQ(DeleteExpiredTempChanges(kToday).status, ExpiredDeletionStatus::NoFile);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("没有临时调课记录文件或文件格式错误！")));
    EXPECT_FALSE(QFile::exists(gTempChangeRecordsPath));
}

TEST_F(ExpiredRecordsTest, AKeptRecordWrittenBeforeALongerNameStaysByteIdentical)
{
    appendFor("2026/09/01", "2026/09/07", 1);
    const QByteArray kept = bytesOf(gTempChangeRecordsPath);
    // A longer teacher name arrives; the next record is padded to the new width.
    gTeacherNames(0, 6) = QStringLiteral("欧阳小明");
    gTeacherNameWidth = 4;
    appendFor("2026/08/01", "2026/08/07", 2);
    dialogs->answerYes();
    EXPECT_EQ(DeleteExpiredTempChanges(kToday).status, ExpiredDeletionStatus::Deleted);
    EXPECT_EQ(bytesOf(gTempChangeRecordsPath), kept);
}
