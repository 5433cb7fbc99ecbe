#pragma once
// Other points pasted as a column of text: the other-points file <base>_Qtf.txt written from the pasted
// text, and the values read back from it in order, one per teacher row.
#include <QString>
#include <QStringList>
#include <vector>

namespace workload {

// The lines of the file: the header, the pasted text without one trailing "#" and then one trailing line
// break, and the end mark "#".
QStringList OtherPointsFileLines(const QString& pasted);
// The values of the file's fields up to the end mark, in order (a field that is no number is 0; a
// spreadsheet's tab after a value is dropped).
std::vector<float> ReadOtherPoints(const QStringList& fileLines);

} // namespace workload
