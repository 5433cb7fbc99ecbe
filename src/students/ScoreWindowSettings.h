#pragma once
// The score statistics window's values kept in the print-format settings (kind 27, fields 35 to 42):
// the title and body fonts of its workbooks, their repairs and presets, and the captions that show them.
#include "platform/FontChoice.h"

#include <QString>

namespace students {

inline constexpr int kScoreSettingsKind = 27;

// The fonts of the score workbook as the window holds them.
struct ScoreFonts {
    QString titleName = QStringLiteral("黑体");
    int titleSize = 16;
    QString bodyName = QStringLiteral("宋体");
    int bodySize = 9;
    platform::FontChoice titleDialog; // what the font dialogs start from
    platform::FontChoice bodyDialog;
};

// Xsdysz: repairs fields 35 to 41 and presets the dialogs and fonts from them, in order; an empty or
// non-numeric size ends the presetting there, leaving what was set before.
void presetScoreFonts(ScoreFonts& fonts);
// The load: Xsdysz, then the window's fonts from the fields, 黑体 16 and 宋体 9 where they are empty.
ScoreFonts loadScoreFonts();
// A chosen font: refused (false, after "不能选用带有@的字体！") when its name begins with "@"; otherwise
// stored in fields 35-38 (title) or 39-42 (body) and taken as the window's font.
bool chooseScoreFont(ScoreFonts& fonts, int index, const platform::FontChoice& chosen);
// "标题字体字号（现为黑体16号）" and the body's, with the lead the caller gives.
QString fontCaption(const QString& lead, const QString& what, const QString& name, int size);

} // namespace students
