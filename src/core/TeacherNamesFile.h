#pragma once
// The teacher-name file <base>_Rm.txt: the reader that fills the teacher table (cleaning names, repairing
// abbreviations), the writer of its full form, the checked save step and the plain list for the user.
#include <QString>
#include <QStringList>

namespace Module1 {

enum class TeacherNamesLoadStatus {
    Loaded, // the list was read up to its "#"
    Missing, // no file at the source path: no teachers
    VersionTooOld, // refused with its message; the teacher table was left as it was
    Incomplete, // a damaged record or a missing "#": the teachers before it were kept, with a warning
};

enum class TeacherNamesSaveStatus {
    Saved,
    NoPermission, // the usage password does not allow saving; nothing written
    Declined, // the user did not confirm; nothing written
    NoTeachers, // nothing to save; nothing written
    Failed, // the file could not be written; the old file is whole
};

struct TeacherNamesSaveResult {
    TeacherNamesSaveStatus status = TeacherNamesSaveStatus::Failed;
    QString errorText;
    bool ok() const { return status == TeacherNamesSaveStatus::Saved; }
};

struct TeacherNamesLoadResult {
    TeacherNamesLoadStatus status = TeacherNamesLoadStatus::Missing;
    QString problem; // the message shown for an Incomplete or VersionTooOld read
    int teachers = 0;
    // After a names-only read of the own file: the result of saving it in full form; unset otherwise.
    bool rewriteAttempted = false;
    TeacherNamesSaveResult rewrite;
};

// Reads the teacher-name file into gTeacherNames, gTeacherCount and gTeacherArrayBound and resizes the
// teacher-indexed tables. The source is gImportNamesPath when gNamesSourceMode is 2, else
// gTeacherNamesPath. With gNamesJustPasted set the file holds names only: all abbreviations are made
// (by surnameAbbreviations, the teacher-name window's choice) and, for the own file, it is saved in full
// form through SaveTeacherNamesFile with a dated backup first. gNamesJustPasted is 0 afterwards.
TeacherNamesLoadResult LoadTeacherNames(bool surnameAbbreviations = false);

// The same on lines already in memory (line 1 the header); sourcePath only names the file in messages.
TeacherNamesLoadResult LoadTeacherNamesFromLines(
    const QStringList& lines, const QString& sourcePath, bool surnameAbbreviations = false);

// The full form of teachers 1..gTeacherCount from gTeacherNames: header, "name,abbr1,abbr2" per teacher,
// "#". Makes the one-character abbreviation full-width and field 3 the first three characters of the name
// in the table as it goes, and raises gTeacherNameWidth to the longest name.
QStringList TeacherNamesFileLines();

// The save command of the teacher list: checks the usage-password state, asks when the order of the
// teachers was changed (orderChanged), rewrites the marker file and gTeacherNamesPath, makes the dated
// copy of a scheduling file being created ("新建" modes) and resizes the teacher timetable. With a
// backupLabel the file about to be replaced is first copied to the dated backups under that label.
// Every refusal and failure is shown in a message.
TeacherNamesSaveResult SaveTeacherNamesFile(bool orderChanged = false, const QString& backupLabel = {});

// "<base>_教师姓名清单（不用于排课）.txt", the plain list for use outside the program: asks first, then
// writes the names in the order given (the grid's order). A failed write is shown; true when written.
bool SavePlainTeacherList(const QStringList& namesInGridOrder);

} // namespace Module1
