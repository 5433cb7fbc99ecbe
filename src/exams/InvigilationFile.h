#pragma once
// The invigilation file of one exam, "<base>_Jkb_<exam name>.txt" beside the scheduling file: its path
// from a checked exam name, its lines written from the window's state, and the state read back, files of
// older versions included.
#include "exams/InvigilationState.h"

#include <QStringList>
#include <optional>

namespace exams {

// Whether an exam name may choose a file: a safe file-name component of at most 40 characters that does
// not start or end with "." or a blank. A refused name gets a message.
bool examNameUsable(const QString& name);
// The file of the exam, in the scheduling file's folder; nothing (with a message) for a refused name.
std::optional<QString> invigilationFilePath(const QString& examName);

// A value as the file holds it: a value with a half-width comma, or one starting with a blank or a double
// quote, is written between double quotes (quotes inside become full-width), so that it reads back whole.
QString fileValue(const QString& value);

// FrmJkb::Bcnr: the lines of the file. While the tables are unconfirmed the invigilation table is written
// empty ("0" and one row of 13 empty cells).
QStringList invigilationFileLines(const InvigilationState& state);

// Reads the lines of a file into the state, by the version of its header. The window's teachers become
// exactly the file's (the shared teacher table is never written); an unknown invigilator counts for
// teacher 0. False, with "监考表文件没有内容或内容有错！", when the file is damaged; what was read stays.
bool readInvigilationFile(InvigilationState& state, const QStringList& lines);

} // namespace exams
