#pragma once
// The timetable file <base>_Kb.txt, the only stored form of a timetable: the reader that checks and
// repairs every cell against the model, and the writer of layer 1 of the class timetable.
#include <QByteArray>
#include <QList>
#include <QString>

#include <utility>
#include <vector>

namespace Module1 {

enum class TimetableLoadStatus {
    Loaded, // read to the end of the classes the school has (a file that holds fewer ends quietly)
    Missing, // no file: the timetable in memory is unchanged, nothing is shown
    WrongKind, // another data file given as the timetable file: refused with its message
    Refused, // "比较课表" with days or periods that cannot be compared: refused with its message
    Damaged, // the read stopped at damage, shown with file and line; what was read before it stays
};

struct TimetableLoadResult {
    TimetableLoadStatus status = TimetableLoadStatus::Missing;
    int line = 0; // the damaged line (1-based) when Damaged
    QString problem; // the message shown when Damaged, WrongKind or Refused
    bool ok() const { return status == TimetableLoadStatus::Loaded; }
};

enum class TimetableSaveStatus {
    Saved,
    NoPermission, // the usage password does not allow saving; nothing written
    Declined, // the user would not replace the file after a damaged read; nothing written
    Failed, // the file could not be written; the old file is whole (the message was shown)
};

struct TimetableSaveResult {
    TimetableSaveStatus status = TimetableSaveStatus::Failed;
    QString errorText;
    QString backupPath; // the dated copy made before the save, if one was made
    bool ok() const { return status == TimetableSaveStatus::Saved; }
};

// Reads a timetable file into layers 1 and 2 of gClassTimetable and into gClassScheduled, counting
// gScheduledClassCount and collecting the repairs in gLoadWarnings. What it asks and accepts depends on
// gOperationMode; the counts, names, conditions and class data must be loaded first. A reply of No to
// the question about different days or periods, and a grade code outside the school, end the program.
TimetableLoadResult LoadTimetableFile(const QString& path);

// Whether a save waits until the file is on the disk (Forced), or only replaces the file whole (Unforced,
// for the saves inside one continuous run whose last save is forced).
enum class TimetableSaveForce { Forced, Unforced };

// Writes layer 1 of gClassTimetable and gClassScheduled to gTimetableWritePath. After a damaged read it
// asks first; after a damaged read or a read that left out lessons of unfinished classes the file it
// replaces is copied to the dated backups first. Each class's part of the file is encoded once and used
// again as long as the class's name, flag and cells stay the same. An unforced save is handed to a writer
// thread and the call returns at once (FinishTimetableSaves waits for it); a forced save first waits for
// the unforced ones, so that none of them lands after it. A caller that knows every class whose cells of
// layer 1, name or scheduled flag may have changed since the last save (grade and class) names them in
// `changedClasses`: only those classes are then compared and encoded (a school whose classes or week
// changed is still looked at whole). A class changed but not named would keep its old part in the file.
TimetableSaveResult SaveTimetableFile(TimetableSaveForce force = TimetableSaveForce::Forced,
    const std::vector<std::pair<int, int>>* changedClasses = nullptr);

// The bytes of the timetable file, in pieces, as the last call of SaveTimetableFile made them, when that
// save succeeded and wrote `path` (an unforced one may still be with the writer thread); else empty.
QList<QByteArray> TimetableBytesOfLastSave(const QString& path);

// Waits until the unforced saves are written. When one failed, shows why ("课表文件没有保存！…") and
// returns false; the file it was to replace stayed whole.
bool FinishTimetableSaves();

// 1 when the grade is one of the 2-digit items of gSkippedGradeCodes, else 0 (callers test for 1).
int IsGradeInUpgradeSkipList(int grade);

// Sets gNoClassDataComplete to 1 exactly when no class of the school has complete class data
// (gClassDataFinished 1); the class-data reader calls it when it closes.
void UpdateNoClassDataComplete();

} // namespace Module1
