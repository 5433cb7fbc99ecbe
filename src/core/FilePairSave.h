#pragma once
// Two data files that belong together written so that both take their new content or both keep the old:
// the first file's bytes are kept before it is written and put back when the second cannot be written.
#include <QString>
#include <functional>

namespace Module1 {

struct PairedSaveResult {
    bool saved = false; // both files written
    bool firstWritten = false; // the first file was written (and the second was not, when !saved)
    bool firstPutBack = true; // after a failed second write: the first file holds its old bytes again
    QString errorText; // why the first file could not be put back
};

// Runs writeFirst, which writes the file at firstPath, then writeSecond; each reports its own failure and
// returns false. When writeSecond fails, the file at firstPath gets back the bytes it held before (or is
// removed when there was none). A first file that exists but cannot be read is not written (the message
// says so).
PairedSaveResult SaveBothOrNeither(const QString& firstPath, const std::function<bool()>& writeFirst,
    const std::function<bool()>& writeSecond);

} // namespace Module1
