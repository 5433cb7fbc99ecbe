#pragma once
// The invigilation file of one exam, "<base>_Jkb_<exam name>.txt" beside the scheduling file: its path
// from a checked exam name, its lines written from the window's state, and the state read back, files of
// older versions included.
#include "exams/InvigilationState.h"

#include <QByteArray>
#include <QStringList>
#include <functional>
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
// The same lines handed one by one to `line`, none of them kept.
void forEachInvigilationFileLine(
    const InvigilationState& state, const std::function<void(const QString&)>& line);
// A digest of the file's lines, made without holding them: the same digest, the same file.
QByteArray invigilationFileDigest(const InvigilationState& state);

// Reads the lines of a file into the state, by the version of its header. The window's teachers become
// exactly the file's (the shared teacher table is never written); an unknown invigilator counts for
// teacher 0. False, with "监考表文件没有内容或内容有错！", when the file is damaged; a count beyond what the
// window's tables hold (exam sequences, room exams, a row's room exam, candidates per room, rooms per class,
// more than 999 subjects, teachers or rooms) is damage too, and the message names it with its bound. A
// damaged file changes nothing.
bool readInvigilationFile(InvigilationState& state, const QStringList& lines);

// The open command's reading of the file at path: Missing when there is no file (nothing said, nothing
// changed); Damaged, after its message and with nothing changed, for a UTF-8 file (it would read as garbled
// GBK) or a damaged one; Read when the state holds the file.
enum class InvigilationFileRead { Missing, Read, Damaged };
InvigilationFileRead openInvigilationFile(InvigilationState& state, const QString& path);

} // namespace exams
