#pragma once
// The scheduling window's list of the stored temporary changes and substitutions: one line per readable
// record, the texts of the deletion state, and what a deletion keeps. Listing reads the record file into
// values of its own and leaves the chosen date range and the current record of the replays as they were.
#include "changes/RecordFiles.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <vector>

namespace adjust {

// "早自习", "第3节" (with early self-study: period 04 is the third lesson), "第04节" (without).
QString RecordPeriodText(int period);

// "高一(1)班在2026年09月01日至09月05日的范围内星期一第1节张三　的数学改李四　英语": the class, the range,
// then per lesson the weekday, the period, the teacher and the course; a single lesson with what it became
// ("改"), a swap as "和" between the two lessons and "对调" after them.
QString RecordListLine(const changes::ChangeRecord& record);

// The list of a record file: a line per readable record, in file order, and for each line the place of
// its record in file.records.
struct RecordListing {
    QStringList lines;
    std::vector<int> recordIndex;
    std::vector<int> unreadable; // places in file.records of the records that could not be read
};
RecordListing ListRecords(const changes::RecordFile& file);

// The error text naming every unreadable record with its problem, that they stay in the file as they are,
// and which data files of which folder to send to technical support when the cause cannot be found.
QString RecordFormatErrorText(
    const changes::RecordFile& file, const RecordListing& listing, changes::RecordFileKind kind);

// The records that a deletion of the selected list lines keeps: every record not selected, unreadable ones
// included, each with its lines as read; the count line of a readable record written " n ".
std::vector<changes::ChangeRecord> RecordsKept(
    const changes::RecordFile& file, const RecordListing& listing, const QSet<int>& selectedLines);

// The place in file.records of the newest readable record of a temporary swap in class (grade, cls) of
// the lessons at (day1, period1) and (day2, period2), in either order, whose lessons are what layer 2 of
// the class holds there now (the swap is still in the week); -1 when there is none.
int NewestSwapRecordOf(
    const changes::RecordFile& file, int grade, int cls, int day1, int period1, int day2, int period2);

// The question before a deletion: the backup made, how to restore the file from it, and whether to delete.
QString RecordDeletionQuestion(
    changes::RecordFileKind kind, const QString& recordPath, const QString& backupPath, int selectedCount);

// The label of a deletion's backup ("删除调课记录前" or "删除代课记录前"), with "（2）", "（3）", ... added
// when a backup of this file with that label was already made within the same second, so that no backup
// replaces an earlier one.
QString FreshDeletionBackupLabel(const QString& recordPath, changes::RecordFileKind kind);

} // namespace adjust
