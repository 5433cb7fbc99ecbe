#pragma once
// The file work behind the main window's file commands that needs no widget: the safety copy made
// before a restore or a new school year, and the names of the automatic new files.
#include <QDate>
#include <QString>

namespace shell {

// A copy of the open file's marker and data files (the timetable, conditions and class data when they
// exist) under gFileBasePath + "_" + tag + NowTextShortYear: a scheduling file of its own.
struct SafetyCopy {
    bool ok = false;
    bool noTeacherNames = false; // the open file has no teacher-name file: nothing was copied
    QString base; // the copy's base path
    QString errorText; // a failed copy: which file and why
};
SafetyCopy makeSafetyCopy(const QString& tag);

// The automatic new files: the folder (ending in "/") and, for a term, the proposed file name.
struct AutoNewFile {
    QString folder;
    QString fileName; // "" for the school-year file
};
// term 0: the school year; 1 or 2: that term.
AutoNewFile autoNewFile(const QString& dataFolder, const QDate& today, int term);

} // namespace shell
