#pragma once
// The files of a scheduling file as one whole: the paths of a base name, reading them all in the order the
// program opens a file, writing them all, and a timetable that gives the timetable file its full size.
#include <QString>
#include <QStringList>

namespace schoolgen {

// Sets the folder, base name and every data-file path of the model from basePath (a path without suffix).
void SetFilePaths(const QString& basePath);

struct LoadOutcome {
    bool ok = false;
    QString error; // why nothing usable was read
    bool timetableRead = false;
    // What the readers left to be told apart from their messages: the timetable's repair hints, classes
    // whose data are not complete, a teacher list that ended early.
    QStringList warnings;
};

// Resets the model and reads basePath's teacher names, conditions, class data and, when it exists and
// withTimetable, its timetable file, in the order the program opens a scheduling file. The readers'
// messages go through the installed dialogs.
LoadOutcome LoadSchoolFiles(const QString& basePath, bool withTimetable = true);

// Writes the model as the files of basePath: marker and teacher names, conditions, class data and, with
// withTimetable, the timetable. Stops at the first file that is not written; false then, with the reason
// in error.
bool SaveSchoolFiles(const QString& basePath, bool withTimetable, QString* error = nullptr);

// Not a schedule: places the unified lessons, then fills each class's free cells with its lessons in row
// order, day by day, with no regard for teachers or rooms that clash, and marks every class finished. It
// gives the timetable file of a school its full size, for measuring that file before a school is scheduled.
void FillTimetableInRowOrder();

} // namespace schoolgen
