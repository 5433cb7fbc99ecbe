/*
 * Deletes temporary change records that ended before a given day. The records are first read
 * whole, then split into kept and expired, and the file is written only after the right to save,
 * the backup and the user's answer have each been settled in that order. Every early return leaves
 * the record file as it was, and the status in the result tells the caller at which step the
 * command stopped.
 */
#include "changes/ExpiredRecords.h"

#include "core/Backups.h"
#include "core/Formatting.h"
#include "core/Messages.h"
#include "core/Model.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace changes {

using namespace Module1;

namespace {

const QString kBackupLabel = QStringLiteral("删除过期临时调课记录前");
const QString kNoFileText = QStringLiteral("　　没有临时调课记录文件或文件格式错误！");

QString unreadableText(const ChangeRecord& record)
{
    return QStringLiteral("　　第") + NumberText(record.number) + QStringLiteral("个临时调课记录（从第")
        + NumberText(record.firstLine) + QStringLiteral("行起）不能读：") + record.problem
        + QStringLiteral("。临时调课记录文件没有改变，也没有删除任何记录。");
}

} // namespace

// Texts can stand in for dates here because the reader stores end dates as "YYYY/MM/DD", where
// text order is date order. today must have the same form: "2024/09/30" sorts before "2024/10/01",
// while an unpadded "2024/9/30" would sort after it.
std::vector<ChangeRecord> RecordsInForceOrToCome(const RecordFile& file, const QString& today)
{
    std::vector<ChangeRecord> kept;
    for (const ChangeRecord& record : file.records)
        if (record.endDate >= today)
            kept.push_back(record);
    return kept;
}

QString ExpiredDeletionQuestion(const QString& recordPath, const QString& backupPath, const QString& today)
{
    const QString lineEnd = QStringLiteral("\r\n");
    QString q;
    if (!backupPath.isEmpty())
        q += QStringLiteral("　　系统已把临时调课记录文件备份为“") + QDir::toNativeSeparators(backupPath)
            + QStringLiteral("”，然后");
    else
        q += QStringLiteral("　　系统将不做备份，");
    q += QStringLiteral("在临时调课记录文件中删除过期的（有效期在") + today
        + QStringLiteral("以前的）临时调课记录。") + lineEnd;
    if (!backupPath.isEmpty())
        q += QStringLiteral("　　如果需要恢复原来的调课文件，就在文件管理器中删除调课文件“")
            + QDir::toNativeSeparators(recordPath)
            + QStringLiteral("”，再把备份文件复制到该文件夹，用“重命名”方法把它的文件名改为“")
            + QFileInfo(recordPath).fileName() + QStringLiteral("”。") + lineEnd;
    return q + QStringLiteral("　　现在删除过期的临时调课记录吗？");
}

ExpiredDeletionResult DeleteExpiredTempChanges(const QString& today)
{
    ExpiredDeletionResult result;
    const QString path = gTempChangeRecordsPath;
    const RecordFile file = ReadRecordFile(path, RecordFileKind::TemporaryChanges);
    // Both cases return with the default status NoFile; only a file that exists but cannot be read
    // adds its own error text to the message.
    if (!file.found || !file.readError.isEmpty()) {
        ShowError(
            kNoFileText + (file.readError.isEmpty() ? QString() : QStringLiteral("\r\n") + file.readError));
        return result;
    }
    // The whole file is read before anything is written: a record that cannot be read would otherwise be
    // judged by dates that are not its own.
    for (const ChangeRecord& record : file.records)
        if (!record.readable) {
            ShowError(unreadableText(record));
            result.status = ExpiredDeletionStatus::Unreadable;
            return result;
        }
    const std::vector<ChangeRecord> kept = RecordsInForceOrToCome(file, today);
    result.kept = static_cast<int>(kept.size());
    result.dropped = static_cast<int>(file.records.size() - kept.size());
    // Tested before permission and backup, so a file with nothing to delete causes neither a
    // refusal nor a needless copy.
    if (result.dropped == 0) {
        ShowInfo(QStringLiteral("　　没有今天已过期的临时调课记录，临时调课记录文件没有改变。"));
        result.status = ExpiredDeletionStatus::NothingExpired;
        return result;
    }
    // This condition must stay the same as the tests at the top of SaveRecordFile. If it were
    // wider, the call below would really rewrite the file while the result said Refused.
    if (gMergedTimetable || gUsagePasswordState != 2) {
        // The writer refuses with its save message and writes nothing.
        SaveRecordFile(path, RecordFileKind::TemporaryChanges, file.records);
        result.status = ExpiredDeletionStatus::Refused;
        return result;
    }
    const BackupResult backup = BackupDataFile(path, kBackupLabel);
    if (!ConfirmAfterBackup(backup)) {
        result.status = ExpiredDeletionStatus::Refused;
        return result;
    }
    // Without a backup the path stays empty, which switches the question to its wording without
    // restore steps.
    if (backup)
        result.backupPath = backup.backupPath;
    if (!AskYesNo(ExpiredDeletionQuestion(path, result.backupPath, today))) {
        // Nothing deleted: the copy made for the question is not needed.
        if (!result.backupPath.isEmpty())
            QFile::remove(result.backupPath);
        // Cleared so that the result does not name a copy that has just been removed.
        result.backupPath.clear();
        result.status = ExpiredDeletionStatus::Refused;
        return result;
    }
    const RecordWriteResult written = SaveRecordFile(path, RecordFileKind::TemporaryChanges, kept);
    result.status = written.ok() ? ExpiredDeletionStatus::Deleted : ExpiredDeletionStatus::Failed;
    return result;
}

} // namespace changes
