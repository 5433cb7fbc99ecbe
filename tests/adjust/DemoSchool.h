#pragma once
// The demonstration school for the scheduling window's tests: a copy in a test's folder, its paths set
// as the file dialog sets them, and its files read as the main menu's checks read them.
#include "changes/RecordFiles.h"

#include <QString>

namespace adjusttest {

// Copies the demonstration school's files into the folder (the timetable file only when asked) and sets
// the file paths to the copy; returns the base path.
QString copyDemoSchool(const QString& folder, bool withTimetable = true);
// Sets every data-file path from a base path (folder + base name), as the file dialog does.
void setFilePaths(const QString& basePath);
// Reads the teacher names, conditions, class data and (when present) the timetable file of the paths set.
void readSchool();
// A screen as large as the window's design expects (twips).
void setScreen(int widthTwips = 21600, int heightTwips = 12600);
// Rewrites the timetable file of the paths set so that a lesson of 初一２班 moves to a period at which its
// teacher teaches 初一１班: loaded, the class and teacher timetables differ. False when no such lesson
// was found or the file could not be rewritten.
bool makeDemoTeacherClash();
// Records, in the folder's temporary-change file, a forced change of class 0701's first lesson of the week
// to another course of the class for the dates start..end (the chosen range is left as it was).
changes::CurrentChange recordForcedChangeOf0701(
    const QString& folder, const QString& start, const QString& end);

} // namespace adjusttest
