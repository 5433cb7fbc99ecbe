/*
 * Moves the title and body fonts between the stored settings and ScoreFonts. field gives a
 * reference into the settings, so a repair or a chosen value is stored by plain assignment.
 * Loading first runs presetScoreFonts, which repairs the fields and fills the dialog fonts, and
 * then reads the names and sizes again from the fields. A font takes four consecutive fields:
 * name, size, bold, italic.
 */
#include "students/ScoreWindowSettings.h"

#include "core/Messages.h"
#include "output/state/PrintFormatSettings.h"
#include "platform/VbString.h"

#include <cmath>
#include <optional>

namespace students {

namespace {

QString& field(int f)
{
    return output::printSetting(kScoreSettingsKind, f);
}

// A size field: out of 0..42 it becomes the repair value; nothing when it holds no number.
std::optional<double> repairedSize(int f, const QString& repair)
{
    const double n = platform::Val(field(f));
    if (n < 0 || n > 42)
        field(f) = repair;
    bool ok = false;
    const double size = platform::Trim(field(f)).toDouble(&ok);
    return ok ? std::optional<double>(size) : std::nullopt;
}

bool repairedBold(int f)
{
    if (field(f) != QStringLiteral("False") && field(f) != QStringLiteral("True"))
        field(f) = QStringLiteral("False");
    return field(f) == QStringLiteral("True");
}

QString trueFalse(bool b)
{
    return b ? QStringLiteral("True") : QStringLiteral("False");
}

} // namespace

void presetScoreFonts(ScoreFonts& fonts)
{
    if (field(35).isEmpty())
        field(35) = QStringLiteral("黑体");
    fonts.titleDialog.name = field(35);
    fonts.titleName = field(35);
    const auto titleSize = repairedSize(36, QStringLiteral("14"));
    if (!titleSize)
        return;
    fonts.titleDialog.pointSize = *titleSize;
    // In the default rounding mode halves go to the even number, so 10.5 becomes 10; the dialog
    // keeps the unrounded size.
    fonts.titleSize = int(std::nearbyint(*titleSize));
    fonts.titleDialog.bold = repairedBold(37);
    fonts.bodyDialog.name = field(39);
    fonts.bodyName = field(39);
    const auto bodySize = repairedSize(40, QStringLiteral("10"));
    if (!bodySize)
        return;
    fonts.bodyDialog.pointSize = *bodySize;
    fonts.bodySize = int(std::nearbyint(*bodySize));
    fonts.bodyDialog.bold = repairedBold(41);
}

ScoreFonts loadScoreFonts()
{
    ScoreFonts fonts;
    presetScoreFonts(fonts);
    // The preset may have stopped at an empty size, so both names and sizes are read here
    // regardless; an empty title size gives 16.
    fonts.titleName = field(35).isEmpty() ? QStringLiteral("黑体") : field(35);
    fonts.titleSize = field(36).isEmpty() ? 16 : platform::ValInt(field(36));
    fonts.bodyName = field(39).isEmpty() ? QStringLiteral("宋体") : field(39);
    fonts.bodySize = field(40).isEmpty() ? 9 : platform::ValInt(field(40));
    return fonts;
}

bool chooseScoreFont(ScoreFonts& fonts, int index, const platform::FontChoice& chosen)
{
    // Refusing before the first assignment leaves the settings and the fonts unchanged.
    if (chosen.name.startsWith(QLatin1Char('@'))) {
        Module1::ShowInfo(QStringLiteral("不能选用带有@的字体！"));
        return false;
    }
    const int first = index == 0 ? 35 : 39;
    field(first) = chosen.name;
    field(first + 1) = QString::number(chosen.pointSize);
    field(first + 2) = trueFalse(chosen.bold);
    field(first + 3) = trueFalse(chosen.italic);
    platform::FontChoice& dialog = index == 0 ? fonts.titleDialog : fonts.bodyDialog;
    dialog = chosen;
    const int size = int(std::nearbyint(chosen.pointSize));
    if (index == 0) {
        fonts.titleName = chosen.name;
        fonts.titleSize = size;
    } else {
        fonts.bodyName = chosen.name;
        fonts.bodySize = size;
    }
    return true;
}

QString fontCaption(const QString& lead, const QString& what, const QString& name, int size)
{
    return lead + what + QStringLiteral("（现为") + name + QString::number(size) + QStringLiteral("号）");
}

} // namespace students
