#pragma once
// Fonts: the Chinese font names the program uses, as QFonts, and the table font: the monospaced CJK
// font, whose box-drawing characters are full width and whose Latin characters exactly half.
#include <QFont>
#include <QString>

namespace platform {

inline const QString kTableFontFamily = QStringLiteral("Noto Sans Mono CJK SC");

// A font by its Chinese name ("宋体", "黑体", mapped as FontNames.h says) and size in points;
// fractional sizes such as 10.5 or 14.25 are kept.
QFont fontByName(const QString& name, double pointSize, bool bold = false);
// The table font at a size in points (0 leaves the size open).
QFont tableFont(double pointSize, bool bold = false);

// Where a line of text, printed or previewed, puts its baseline: this far below the line's top, for a
// line as high as its largest font. The table font's em box then fills the line, so that the vertical
// lines of consecutive lines meet and no line reaches into the one above it.
double baselineBelowLineTop(double lineHeight);

// A line of plain text, which has no table lines that must meet the next line's: as high as the ascent and
// descent of the faces text prints in, its baseline the ascent below its top, so that no line's characters
// reach into another line's. In the unit of size (the line's largest font size).
struct PlainLine {
    double height = 0;
    double baseline = 0;
};
PlainLine plainLine(double size);

} // namespace platform
