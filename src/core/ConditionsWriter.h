#pragma once
// The whole-school conditions file (_Qxsz.txt) written from the model alone: its text, the check that every
// value fits its field, and the save that refuses rather than write a file the reader would misread.
#include <QString>
#include <QStringList>

namespace Module1 {

// One line per value of the model that the conditions file cannot hold as it stands (a half-width comma or
// a line break in a text, a number wider than its field, a list longer than its table, a date that is no
// date); empty when everything fits.
QStringList ConditionsFileProblems();

// The text of the conditions file for the model, every line ended by CR LF, in the order the reader reads
// it. A model in the form the reader leaves it gives back the same text when the text is read and written
// again. Raises run-time error 9 when a table is smaller than its count says.
QString ConditionsFileText();

// Writes the conditions file to path (gConditionsPath when path is empty). Refuses with a message when
// saving is not allowed (gUsagePasswordState is not 2) or some value does not fit; a write that fails
// leaves the old file whole and is reported. True when the file was written.
bool SaveConditionsFile(const QString& path = {});

} // namespace Module1
