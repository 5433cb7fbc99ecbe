#pragma once
// Fonts: the original's names map to the installed CJK fonts; text tables always use the monospaced CJK
// font, whose box-drawing characters are full width and whose Latin characters exactly half.
#include <QFont>
#include <QString>

namespace platform {

inline const QString kTableFontFamily = QStringLiteral("Noto Sans Mono CJK SC");

// Maps "宋体", "仿宋", "楷体" to the serif CJK font and "黑体" to the sans one (once per run; every
// widget layer calls it, so callers need not).
void installFontSubstitutions();
// A font by the original's name and size in points (fractional sizes such as 10.5 or 14.25 kept).
QFont fontByName(const QString& name, double pointSize, bool bold = false);
// The table font at a size in points.
QFont tableFont(double pointSize, bool bold = false);

} // namespace platform
