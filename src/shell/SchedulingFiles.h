#pragma once
// A scheduling file is a folder and a base name; its data files are the base name plus a fixed suffix.
// Here: the names and paths of such a file set, the check of a typed name, the marker file, copying a
// file set without ever leaving a half-written target, and the demonstration school's first-run copy.
#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

namespace shell {

// The suffixes of the data files, in the order the shared path values are set.
inline const QString kMarkerSuffix = QStringLiteral(".dat");
inline const QString kTeacherNamesSuffix = QStringLiteral("_Rm.txt");
inline const QString kConditionsSuffix = QStringLiteral("_Qxsz.txt");
inline const QString kClassDataSuffix = QStringLiteral("_Bjsz.txt");
inline const QString kTimetableSuffix = QStringLiteral("_Kb.txt");

// The single line of a marker file.
inline const QString kMarkerLine = QStringLiteral("自动产生的说明文件");

// The modes whose third and fourth characters are "新建" ("常规新建", "自动新建学年排课文件", ...).
bool isNewMode(const QString& mode);

// A folder path with exactly one trailing "/" ("" stays "").
QString withTrailingSlash(const QString& folder);
// Folder + name, one "/" between them (none added when the folder already ends in one).
QString joinPath(const QString& folder, const QString& name);
// True when the folder is the mount point of its volume (the counterpart of a drive root).
bool isVolumeRoot(const QString& folder);
// Normalised absolute form of a path, for comparing two paths that may be written differently.
QString normalisedPath(const QString& path);

// Sets every data-file path of the shared model from a base path (folder + base name) and the folder.
void setDataFilePaths(const QString& basePath, const QString& folder);

// The check of a typed scheduling-file name that becomes part of a path: "" when it is fine, else the
// message that refuses it.
QString fileNameProblem(const QString& name);

// Writes the marker file (one line, GBK, CR LF) through saveBytesAtomically; "" on success, else why it
// failed.
QString writeMarkerFile(const QString& path);

// Copies files of a scheduling file set: sourceBase + suffix to targetBase + suffix for every suffix.
// The suffixes in `required` must exist at the source; those in `optional` are copied when they exist.
// Every copy goes to a temporary name first and all are renamed only when every copy succeeded; on a
// failure the temporary copies are removed and nothing of the target set has changed.
struct FileSetCopy {
    bool ok = false;
    QString failedFile; // the file that could not be read or written
    QString cause; // why, in the program's words
    QStringList copied; // target paths written, in order
    // The message for the user: which file and why.
    QString message() const;
};
FileSetCopy copyFileSet(const QString& sourceBase, const QString& targetBase, const QStringList& required,
    const QStringList& optional);
// Copies single files, each source to its target, never leaving a half-written target; sources that do
// not exist are skipped. Stops at the first failure (failedFile and cause name it); the copies made
// before it stay.
FileSetCopy copyFiles(const QList<std::pair<QString, QString>>& sourceAndTarget);
// The target paths among targetBase + suffixes that exist already.
QStringList existingTargets(const QString& targetBase, const QStringList& suffixes);

// First run: the demonstration school's files are copied from sourceDir into the folder "示范学校" of
// the data folder, unless that folder exists (then it is used as it is). Returns the folder (ending in
// "/") or "" when there is no source, no data folder or the copy failed; errorText then says which file
// and why (empty when there was simply nothing to copy).
struct DemoSchool {
    QString folder;
    QString errorText;
};
DemoSchool prepareDemoSchool(const QString& sourceDir, const QString& dataFolder);
inline const QString kDemoFolderName = QStringLiteral("示范学校");
inline const QString kDemoBaseName = QStringLiteral("demo");

// Where the program finds the demonstration school (set once at start; tests set their own).
void setDemoSchoolSource(const QString& dir);
QString demoSchoolSource();

} // namespace shell
