#pragma once
// The file work behind the main window's file commands that needs no widget: the safety copy made
// before a restore or a new school year, and the names of the automatic new files.
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

namespace shell {

// A copy of the open file's marker and data files (the timetable, conditions and class data when they
// exist) under gFileBasePath + "_" + tag + NowTextShortYear: a scheduling file of its own.
struct SafetyCopy {
    bool ok = false;
    bool noTeacherNames = false; // the open file has no teacher-name file: nothing was copied
    QString base; // the copy's base path
    QString errorText; // a failed copy: which file and why
    QStringList files; // the files the copy wrote
};
SafetyCopy makeSafetyCopy(const QString& tag);
// Removes the files of a safety copy again (a restore that changed nothing needs none, and the file
// dialog would list it as another school); "" on success, else the file that stayed.
QString removeSafetyCopy(const SafetyCopy& copy);

// The restore of the open file's data files from dated backups: four steps, one per data file, in this
// order: teacher names, conditions, class data, timetable.
struct RestoreStep {
    QString target; // the data file replaced
    QString question; // asked first; anything but yes skips the step
    QString filter; // the file chooser's filter: description(pattern)|pattern|
    QString success; // shown once the copy is made
    // The confirmation naming the chosen backup.
    QString confirmation(const QString& chosen) const;
};
// The steps for the open file (gFileBasePath, gFileBaseName and the data-file paths); copyBase is the
// safety copy's base path, which the first question names. The patterns find the backups whatever the
// letter case of the data file's suffix in their names.
QList<RestoreStep> restoreSteps(const QString& copyBase);
// True when a file or folder in the folder has a name containing "备份" (letter case ignored).
bool folderHoldsBackups(const QString& folder);
// The filter of the file chooser for the backups of one data file:
// "<description>(<base><suffix>*备份.txt)|...|".
QString backupFilter(const QString& description, const QString& baseName, const QString& suffix);

// The transfer folder: gDataDriveRoot + "Kelvora待传送文件夹" (no trailing separator).
QString transferFolder();
// True when the folder holds at least one file (sub-folders do not count).
bool folderHasFiles(const QString& folder);
// Deletes every file in the folder, never a sub-folder; "" on success, else the file that stayed.
QString deleteFilesIn(const QString& folder);
// The pairs (source, target) of the copy into the transfer folder: the marker and the four data files,
// or (records) the two record files, each under folder + "/" + gFileBaseName.
QList<std::pair<QString, QString>> transferCopies(const QString& folder, bool records);

// The head of the conditions file that the calendar tables need: version, term start (gTermStartDate,
// gSchoolYearStartDate), school-stage lengths, the full name and the week. Values are set in the file's
// order; the reading stops silently at a missing file, a missing line or a value that is not what the
// line should hold, and the values read before stay set. Returns true when the term start lies in an
// earlier year than today (the calendar titles then show last year).
bool readConditionsHead(const QString& path, const QDate& today);

// The automatic new files: the folder (ending in "/") and, for a term, the proposed file name.
struct AutoNewFile {
    QString folder;
    QString fileName; // "" for the school-year file
};
// term 0: the school year; 1 or 2: that term.
AutoNewFile autoNewFile(const QString& dataFolder, const QDate& today, int term);

} // namespace shell
