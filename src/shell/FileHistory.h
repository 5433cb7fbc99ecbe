#pragma once
// What the program remembers of the scheduling files the user created or opened: the history file
// (one record a line, shown newest first in the file dialog), the settings "g" and "h", and the
// last-opened record file that stands in when the settings are empty.
#include <QString>
#include <QStringList>

namespace shell {

// The history file and the last-opened record file in the side-file folder.
QString historyFilePath();
QString lastOpenedRecordPath();

// The records of the history file, oldest first; a record beginning "2020" loses its first two
// characters; above 10000 records the newest 10000 are kept. A missing file gives none.
QStringList readHistory();
// The list entries for the records (oldest first in): "(" + number padded to four + ")" + record,
// highest number first.
QStringList historyListEntries(const QStringList& records);
// The record text of a list entry: after the number prefix and after the time stamp.
QString historyEntryRecord(const QString& entry);
// The text of a list entry after its number prefix (time stamp and record).
QString historyEntryLine(const QString& entry);
// The record appended for an action ("新建" or "打开") on a base path, without its time stamp.
QString historyRecord(const QString& action, const QString& basePath);
// The time stamp of a new record: NowText without its first two characters.
QString historyTimeStamp();

// Appends the record of the action unless skipRepeat is set and it equals newestRecord (the record
// text of the list's first entry). "" on success, else why the write failed.
QString appendHistory(
    const QString& action, const QString& basePath, const QString& newestRecord, bool skipRepeat);
// Replaces the history file by the given lines (oldest first); no line deletes the file. Deleting a
// file that is not there is no error.
QString rewriteHistory(const QStringList& linesOldestFirst);
void deleteHistoryFile();

// The scheduling file's path in a history entry: from its first "/" on; "" when it has none.
QString historyEntryPath(const QString& entry);

// The last-opened record: header, folder (ending in "/") and base name, one a line.
QString writeLastOpenedRecord(const QString& folder, const QString& baseName);
// Reads it back by lines; false (and nothing changed) when the file cannot be read.
bool readLastOpenedRecord(QString& folder, QString& baseName);

// Remembers the open file (gFileFolder, gFileBaseName): settings "g" and "h", the options string and
// the last-opened record. "" on success, else what failed and why.
QString rememberOpenFile();

// The folder comma check: true when the path holds "," or "，" and no such comma lies between a pair
// of round brackets, ASCII or full width.
bool folderCommaWarning(const QString& path);
QString folderCommaWarningText(const QString& path);

} // namespace shell
