#pragma once
// Dated backup copies of data files, made before a window saves, restores, clears or merges one: a folder
// per day beside the data files, a name that tells the file, the moment and the reason.
#include <QByteArray>
#include <QList>
#include <QString>

namespace Module1 {

// The end of the name of every folder of the day's backups ("26年12月18日的备份文件（只供还原，不能打开）").
inline const QString kBackupFolderSuffix = QStringLiteral("的备份文件（只供还原，不能打开）");

struct BackupResult {
    bool ok = false;
    QString backupPath; // the copy made
    QString errorText; // why it failed, in the program's words
    explicit operator bool() const { return ok; }
};

// When a backup is on the disk: before BackupDataFile returns (a backup made before data is changed), or
// later, put there by the writer thread (a backup that only records a state, such as a finished school's).
enum class BackupDurability { BeforeReturn, Later };

// Copies the data file at sourcePath into "<gFileFolder><date>的备份文件（只供还原，不能打开）/" under the
// name "<file name without .txt>_<date and time><label>备份.txt", replacing a copy of the same name. The
// day's folder is created first, even when the source turns out to be missing.
BackupResult BackupDataFile(const QString& sourcePath, const QString& label,
    BackupDurability durability = BackupDurability::BeforeReturn);

// The same backup written from the bytes the file holds, or is about to hold (the pieces one after the
// other), without reading the file: the backup of a save that the writer thread is still putting into the
// file. The copy is put on the disk later, by the writer thread.
BackupResult BackupDataBytes(
    const QString& sourcePath, const QList<QByteArray>& content, const QString& label);

// The folder of today's backups.
QString BackupFolderForToday();

// For callers about to destroy data: after a failed backup, asks "备份失败，仍要继续吗？" (default No) and
// returns true to go on. A successful backup returns true without asking.
bool ConfirmAfterBackup(const BackupResult& r);

} // namespace Module1
