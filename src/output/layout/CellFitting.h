#pragma once
// Cell texts fitted to the body column with full-width blanks so that the bars of a text table line up:
// padded, justified, spread or centred by the horizontal alignment chosen in CmbDqfs(0).
#include "output/state/PrintViewState.h"
#include "output/state/PrintWindowState.h"

#include <QString>

namespace output {

// Sets mColumnWidthChars to the body column width (HLk, plus the extra characters of CmbZjmgkd in text
// output) and returns the text fitted to it. A text that is empty or only half-width blanks is filled with
// "　" to the width; any other text is right-trimmed of half-width blanks (the caller's text too) and then
// aligned: "靠左", "靠右", "两端对齐", "分散对齐" or centred. On worksheets only the school overview is
// padded; other worksheet cells keep the trimmed text unless justified or spread. A text as long as the
// column or longer is returned trimmed.
QString HDqsp(const PrintWindowState& s, PrintViewState& v, QString& text);
// The text centred in mColumnWidthChars; an odd surplus puts the extra blank behind. A text of the
// width or longer is returned unchanged.
QString HJzsp(const PrintViewState& v, const QString& text);

} // namespace output
