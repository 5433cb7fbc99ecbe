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

BackupResult BackupDataFile(const QString& sourcePath, const QString& label, BackupDurability durability)
{
    BackupResult r;
    const QFileInfo source(sourcePath);
    QString folder = BackupFolderForToday();
    if (gFileFolder.isEmpty()) // no scheduling file set: keep the copy beside the data file
        folder = source.absolutePath() + QLatin1Char('/') + QFileInfo(folder).fileName();
    if (!QDir().mkpath(folder)) {
        r.errorText = QStringLiteral("　　无法建立备份文件夹“%1”。").arg(folder);
        return r;
    }
    if (!source.exists()) {
        r.errorText = QStringLiteral("　　要备份的文件“%1”不存在。").arg(source.fileName());
        return r;
    }
    // The name comes from the file's own name, whatever its folder or the length of its extension.
    const QString target = folder + QLatin1Char('/') + source.completeBaseName() + QLatin1Char('_')
        + NowTextShortYear() + label + QStringLiteral("备份.txt");
    const platform::SaveResult copied = durability == BackupDurability::BeforeReturn
        ? platform::copyFileAtomically(sourcePath, target)
        : platform::copyFileAtomicallyInBackground(sourcePath, target);
    if (!copied) {
        r.errorText = QStringLiteral("　　无法把文件“%1”复制到“%2”。").arg(source.fileName(), folder)
            + copied.errorText;
        return r;
    }
    r.ok = true;
    r.backupPath = target;
    return r;
}

bool ConfirmAfterBackup(const BackupResult& r)
{
    if (r.ok)
        return true;
    return AskYesNoDefaultNo(r.errorText + QStringLiteral("\r\n　　备份失败，仍要继续吗？"));
}

} // namespace Module1
