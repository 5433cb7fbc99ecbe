#pragma once
// Golden-text comparison of text tables: the first line that differs, with both lines and their display
// widths (a full-width or box-drawing character counts 2 columns, an ASCII character 1).
#include <QString>

namespace testkit {

// "" when the texts are equal; otherwise a description of the first differing line (1-based), e.g.
// "line 3: expected ┃　数学│ab (12 columns), got ┃数学│ab (10 columns)". Lines end in CR LF or LF.
QString goldenTextDifference(const QString& expected, const QString& actual);

} // namespace testkit
