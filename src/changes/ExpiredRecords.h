#pragma once
// Deleting the temporary changes whose range has ended ("删除今天已过期的临时调课记录"): the records of
// _Dk.txt that ended before today are dropped, every other record is written back with its lines as read,
// after a dated backup of the whole file.
#include "changes/RecordFiles.h"

#include <QString>
#include <vector>

namespace changes {

enum class ExpiredDeletionStatus {
    Deleted, // expired records dropped, the file rewritten
    NothingExpired, // every record is in force or still to come; nothing changed
    NoFile, // no record file, or it cannot be read; nothing changed
    Unreadable, // a record cannot be read; nothing changed (the message names it)
    Refused, // no right to save, or the user declined; nothing changed
    Failed, // the file could not be written; it is as it was
};

struct ExpiredDeletionResult {
    ExpiredDeletionStatus status = ExpiredDeletionStatus::NoFile;
    QString backupPath; // the copy made before the deletion ("" when none was made)
    int kept = 0;
    int dropped = 0;
};

// The records kept: those whose end date is today or later (date texts compared), in file order.
std::vector<ChangeRecord> RecordsInForceOrToCome(const RecordFile& file, const QString& today);

// The question asked before the deletion: the backup made, how to restore the file from it, and whether to
// go on. backupPath "" when no backup could be made (the user chose to go on without one).
QString ExpiredDeletionQuestion(const QString& recordPath, const QString& backupPath, const QString& today);

// The command: reads gTempChangeRecordsPath whole; a missing or unreadable file or record changes nothing
// and says why; the usage password is checked before anything is copied; the backup is made with
// Module1::BackupDataFile (a failure asks whether to go on), then the question is asked and, on Yes, the
// kept records replace the file in one save. Declining removes the backup just made.
ExpiredDeletionResult DeleteExpiredTempChanges(const QString& today);

} // namespace changes
