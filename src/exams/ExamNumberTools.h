#pragma once
// The exam-number tools of page ④: the numbers of one room, the room of one number, the two listings for
// the printer, and pasted numbers shuffled or drawn by lot into a worksheet.
#include "exams/InvigilationState.h"
#include "platform/Random.h"

#include <QStringList>
#include <optional>

namespace exams {

// CmdCkkh: the numbers of the room (its 3-digit code) in seat order; none before a first number is set.
QStringList roomExamNumbers(const InvigilationState& state, int room);
// CmdCkkc: the index in Cmb(2) of the room holding the number; nothing when no room holds it (with the
// message) or before a first number is set (quietly).
std::optional<int> roomOfExamNumber(const InvigilationState& state, const QString& number);

// One printed line: its text and the font it is printed in ("黑体" 14 for the heading, "宋体" 10 else).
struct PrintLine {
    QString text;
    bool heading = false;
};
// CmdDckh: every room with its numbers, five entries a line.
std::vector<PrintLine> roomListing(const InvigilationState& state);
// CmdDckc: every exam number with its room or rooms, five entries a line.
std::vector<PrintLine> numberListing(const InvigilationState& state);

// The pasted text cut into pieces of `width` characters after its line breaks are taken out; characters
// left over at the end are dropped.
QStringList examNumberPieces(const QString& text, int width);

// CmdDlkh: shuffle (drawCount empty) or lottery of the pasted numbers, asking for their width and for a
// confirmation. The numbers drawn in order (a lottery above the count keeps the count), or nothing when a
// message or the user ended the command.
std::optional<QStringList> drawExamNumbers(
    const QString& pasted, std::optional<long long> drawCount, platform::RandomGenerator& generator);
// Writes the numbers as text into column A of a new workbook and saves and opens it. False when the
// workbook could not be started or written (nothing is left on disk).
bool writeExamNumbersWorkbook(const QStringList& numbers, const QString& title);

} // namespace exams
