#pragma once
// The two record files beside the scheduling file: <base>_Dk.txt (temporary swaps and forced changes) and
// <base>_Daik.txt (substitutions). Reading them into records, appending a record, rewriting a file.
#include <QString>
#include <QStringList>
#include <vector>

namespace changes {

enum class RecordFileKind {
    TemporaryChanges, // _Dk.txt, gTempChangeRecordsPath
    Substitutions, // _Daik.txt, gSubstitutionRecordsPath
};

// "临时调课记录" or "临时代课记录", as messages name a record of the file.
QString RecordWord(RecordFileKind kind);

// ---- Records as read --------------------------------------------------------------------------------------
//
// A file is a plain sequence of records, each 10 + 2n lines: a header line beginning with "'", the class
// line, "安排日期：", the date written, "改课开始日期：", the start, "改课结束日期：", the end, "改课节数：",
// the count n, then per changed lesson a lesson line and a replacement line:
//   星期01第02节(005)张三　老师的(002)数学[因病　][在(007)实验室]临时改为：
//   (012)李四　老师的(003)英语[在(007)实验室]
// The names are padded to the longest teacher and course name of the day the record was written, and
// those widths are not stored. The reader therefore finds the fields by their marks ("老师的(", "在(",
// "临时改为：") rather than by today's widths, so records older than a longer name still read right.

// One changed lesson: the lesson as it was (lesson line) and what it became (replacement line). Codes are
// 0 for none; names are as written, with their padding.
struct RecordedLesson {
    int weekday = 0;
    int period = 0;
    int oldTeacher = 0;
    QString oldTeacherName;
    int oldCourse = 0;
    QString oldCourseName;
    int oldRoom = 0;
    QString oldRoomName;
    // Substitutions: the absent teacher's leave reason, 2 characters, "" when none was given.
    QString leaveReason;
    int newTeacher = 0;
    QString newTeacherName;
    int newCourse = 0;
    QString newCourseName;
    int newRoom = 0;
    QString newRoomName;
};

struct ChangeRecord {
    int number = 0; // 1-based place of the record in its file
    int firstLine = 0; // 1-based line of its header line
    QStringList lines; // the record's lines as read (empty lines after it left out), for rewriting
    // False when the record could not be read; problem then says what is wrong, in the program's words.
    bool readable = false;
    QString problem;
    QString classLine; // the class name, or "统一课序号" + 3 digits (a unified lesson's substitution)
    QString writtenDate; // "YYYY/MM/DD"
    QString startDate; // "YYYY/MM/DD", or "" when the record was written without a chosen range
    QString endDate;
    std::vector<RecordedLesson> lessons;

    // True for the class line of a unified lesson's substitution; unifiedLessonNumber() is then its number
    // (a record whose number is no whole number from 0 to 2147483647 is not readable; 0 for it).
    bool isUnifiedLesson() const;
    int unifiedLessonNumber() const;
};

struct RecordFile {
    bool found = false; // false when the file does not exist (no record was ever stored)
    QString readError; // the file exists but cannot be read; "" otherwise
    std::vector<ChangeRecord> records; // in file order, unreadable ones included
};

// Reads a whole record file. A record that cannot be read does not stop the reading: it is kept with
// readable false and its problem, and the records after it are read as usual (every record begins with
// its own header line, so the reader finds its step again there).
RecordFile ReadRecordFile(const QString& path, RecordFileKind kind);

// ---- Writing --------------------------------------------------------------------------------------------

// The change being recorded, as the scheduling window holds it (the window's own names): the first slot
// and lesson (the lesson replaced; in a substitution the absent teacher's), the second slot and lesson
// (a swap's partner, a forced change's new lesson, the substitute with the course he gives and the room),
// and the joint-teaching partners of a swap, which the notices name. Codes are 0 for none.
struct CurrentChange {
    int changeDay1 = 0;
    int changePeriod1 = 0;
    int changeDay2 = 0;
    int changePeriod2 = 0;
    int changeTeacher1 = 0;
    int changeCourse1 = 0;
    int changeRoom1 = 0;
    int changeTeacher2 = 0;
    int changeCourse2 = 0;
    int changeRoom2 = 0;
    int changePartner1 = 0;
    int changePartner2 = 0;
};

enum class TempChangeKind {
    Swap, // two lessons of the class exchanged ("调课"): two lesson pairs
    ForcedChange, // one lesson replaced ("强行改课"): one lesson pair at the first slot
};

enum class RecordWriteStatus {
    Written,
    NoPermission, // the usage password does not allow saving; nothing written (the message was shown)
    Failed, // the file could not be read or written; it is as it was (the message was shown)
};

struct RecordWriteResult {
    RecordWriteStatus status = RecordWriteStatus::Failed;
    QString errorText;
    bool ok() const { return status == RecordWriteStatus::Written; }
};

// The lines of one record as the appenders write them (dates, class line and names from the model).
QStringList TempChangeRecordLines(const CurrentChange& change, int grade, int cls, TempChangeKind kind);
QStringList SubstitutionRecordLines(const CurrentChange& change, int grade, int cls);

// Appends one temporary-change record for class (grade, cls) to gTempChangeRecordsPath, dated today, with
// the chosen range gRangeStartDate..gRangeEndDate. The swap on the temporary layer and the forced change
// on the temporary layer call it after they have written layer 2; when it fails they must not keep that
// change (rebuild the temporary layer from the records), since the record is what brings it back.
RecordWriteResult AppendTempChangeRecord(
    const CurrentChange& change, int grade, int cls, TempChangeKind kind);
// Appends one substitution record to gSubstitutionRecordsPath: the lesson of the first slot, its absent
// teacher with gLeaveReason, and the substitute. grade 0 marks a unified lesson, whose number cls then is.
RecordWriteResult AppendSubstitutionRecord(const CurrentChange& change, int grade, int cls);

// Rewrites a record file with the given records, each with its lines as read, in order (deleting records
// keeps the others exactly as they were written). Checks the usage password; saves through
// saveBytesAtomically.
RecordWriteResult SaveRecordFile(
    const QString& path, RecordFileKind kind, const std::vector<ChangeRecord>& records);

} // namespace changes
