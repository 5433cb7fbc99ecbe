#pragma once
// The start-up values of a run that need no window: folders, version texts, the interface level, the
// first-start defaults and the settings the welcome window's next step reads, and the texts they carry.
#include "windows/InterfaceLevel.h"

#include <QString>

namespace shell {

// The application title (window captions, the welcome window's heading).
inline const QString kApplicationTitle = QStringLiteral("Kelvora排课系统");
// This build's version label: the version number and its label word.
inline const QString kVersionLabel = QStringLiteral("29.95版");

// gSideFileRoot: the per-user side-file folder; gDataDriveRoot: the folder that holds the data folder (the
// user's documents folder), after moving a data folder an earlier run left in the side-file folder.
void chooseSideFileFolders();
// Deletes the side files in which versions before the settings store kept the school's names.
void removeObsoleteSideFiles();
// gVersionEditionText = the label; gVersionText = its version number (4 characters when the first
// digit is above 3, else 5; without a trailing "版").
void setVersionTexts(const QString& label);
// The shared texts and defaults of a start: the narrow-screen advice, the error-report suffix, the term
// start date, the class timetable font, no school type yet.
void setStartDefaults();

// Setting "r": 1 advanced, 0 basic, 0 when absent. Any other stored value is damaged: it is reported,
// replaced by "0" and read as basic.
int readInterfaceLevel();

// The first-start defaults: options, watched courses, department, toolbar style, stored at once.
void applyFirstStartDefaults();
// The next step's readings: watched courses ("k"; "" or "1111" become "001002003", written back),
// unless the first-start defaults have set them in this run; a value that is not a list of 3-digit course
// codes is damaged, reported and replaced the same way. The department ("s", "教务处" when empty).
void readWatchedCourses(bool setByFirstStart);
void readDepartment();

// Tells the user that the stored setting key (what it holds: meaning) could not be read and that the
// replacement is used instead; names the settings file, so that the entry can be found.
void reportDamagedSetting(const QString& key, const QString& meaning, const QString& replacement);

// Tip 01 (beside the welcome window) and tip 02 (beside the main window).
QString tip01Text();
QString tip02Text();

} // namespace shell
