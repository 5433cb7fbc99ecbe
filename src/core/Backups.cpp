#include "core/Backups.h"

#include "core/Formatting.h"
#include "core/Messages.h"
#include "core/Model.h"

#include "platform/Clock.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace Module1 {

QString BackupFolderForToday()
{
    QString folder = gFileFolder;
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder + DateTextShortYear(platform::today()) + kBackupFolderSuffix;
}

namespace {

// The day's folder for a backup of the file at sourcePath, made if it is missing; empty, with the message
// in `r`, when it cannot be made.
QString madeBackupFolder(const QFileInfo& source, BackupResult& r)
{
    QString folder = BackupFolderForToday();
    if (gFileFolder.isEmpty()) // no scheduling file set: keep the copy beside the data file
        folder = source.absolutePath() + QLatin1Char('/') + QFileInfo(folder).fileName();
    if (!QDir().mkpath(folder)) {
        r.errorText = QStringLiteral("　　无法建立备份文件夹“%1”。").arg(folder);
        return {};
    }
    return folder;
}

// The copy's name comes from the file's own name, whatever its folder or the length of its extension.
QString backupPathIn(const QString& folder, const QFileInfo& source, const QString& label)
{
    return folder + QLatin1Char('/') + source.completeBaseName() + QLatin1Char('_') + NowTextShortYear()
        + label + QStringLiteral("备份.txt");
}

BackupResult backupMade(
    const QFileInfo& source, const QString& folder, const QString& target, const platform::SaveResult& copied)
{
    BackupResult r;
    if (!copied) {
        r.errorText = QStringLiteral("　　无法把文件“%1”复制到“%2”。").arg(source.fileName(), folder)
            + copied.errorText;
        return r;
    }
    r.ok = true;
    r.backupPath = target;
    return r;
}

} // namespace

BackupResult BackupDataFile(const QString& sourcePath, const QString& label, BackupDurability durability)
{
    BackupResult r;
    const QFileInfo source(sourcePath);
    const QString folder = madeBackupFolder(source, r);
    if (folder.isEmpty())
        return r;
    if (!source.exists()) {
        r.errorText = QStringLiteral("　　要备份的文件“%1”不存在。").arg(source.fileName());
        return r;
    }
    const QString target = backupPathIn(folder, source, label);
    return backupMade(source, folder, target,
        durability == BackupDurability::BeforeReturn
            ? platform::copyFileAtomically(sourcePath, target)
            : platform::copyFileAtomicallyInBackground(sourcePath, target));
}

BackupResult BackupDataBytes(
    const QString& sourcePath, const QList<QByteArray>& content, const QString& label)
{
    BackupResult r;
    const QFileInfo source(sourcePath);
    const QString folder = madeBackupFolder(source, r);
    if (folder.isEmpty())
        return r;
    const QString target = backupPathIn(folder, source, label);
    const platform::SaveResult written = platform::saveBytesAtomicallyUnforced(target, content);
    if (written)
        platform::forceToDiskInBackground(target);
    return backupMade(source, folder, target, written);
}

bool ConfirmAfterBackup(const BackupResult& r)
{
    if (r.ok)
        return true;
    return AskYesNoDefaultNo(r.errorText + QStringLiteral("\r\n　　备份失败，仍要继续吗？"));
}

} // namespace Module1
