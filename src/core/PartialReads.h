#pragma once
// Data files read only in part, and the one rule for writing them: while a file was read only in part, it
// and every file made from what memory then holds are written only when the user asks, after a question
// that names what would be lost and a dated backup of every file about to be replaced.
#include <QString>
#include <QStringList>

namespace Module1 {

// The kinds of school file in the order they are read; each later kind is made from the earlier ones (the
// conditions are checked against the teachers, the class data against the conditions, and so on).
enum class SchoolFile {
    TeacherNames, // _Rm.txt
    Conditions, // _Qxsz.txt
    ClassData, // _Bjsz.txt
    Timetable, // _Kb.txt
    Derived, // the workload and invigilation files, made from all of the above
};

enum class SaveRequest {
    Unasked, // closing a window, a commit, a step to another window: nothing the user chose as a save
    Asked, // the user chose to save (保存, or Yes to saving changes)
};

// A read of file (at path) ended before the file's end, or with values the user declined to repair:
// memory lacks what loss says. Replaces what an earlier read of the same kind noted.
void NotePartialRead(SchoolFile file, const QString& path, const QString& loss);
// A read of file went to its end: what an earlier read of it noted no longer holds.
void ForgetPartialRead(SchoolFile file);
// True while the last read of file itself was a partial one.
bool IsReadInPart(SchoolFile file);
// True while a save of file would carry a partial read into it (its own or that of a file it is made from).
bool HasPartialReadBehind(SchoolFile file);
// The message line that names the partial read of file itself ("" when its read was whole).
QString PartialReadText(SchoolFile file);

// The rule for every save of a school file. Without a partial read of file or of a file it is made from,
// true. Otherwise an unasked save is refused (false; the user is told once per partial read why nothing
// is written), and an asked one asks, default No, naming each partial read and what it lacks; on Yes
// every existing file of targets is copied to today's backups first (a failed copy asks again) and the
// answer holds for the later saves of the same kind until one of them is written. The copies made are
// added to backupsMade when given.
bool MaySaveSchoolFile(SchoolFile file, SaveRequest request, const QStringList& targets = {},
    QStringList* backupsMade = nullptr);

// A save of file was written: from now on it holds what memory holds, and is saved without asking.
void NoteSchoolFileSaved(SchoolFile file);

// One run of a command (快排 over all its classes, the closing of a window): while one lives, the question
// of MaySaveSchoolFile is asked at most once for each kind of file, and its answer holds for the rest of
// the run: after No the later saves of that kind write nothing, without asking. The next run asks again.
// Runs may nest; the outermost one counts.
class OneSaveQuestionPerRun {
public:
    OneSaveQuestionPerRun();
    ~OneSaveQuestionPerRun();
    OneSaveQuestionPerRun(const OneSaveQuestionPerRun&) = delete;
    OneSaveQuestionPerRun& operator=(const OneSaveQuestionPerRun&) = delete;
};

} // namespace Module1
