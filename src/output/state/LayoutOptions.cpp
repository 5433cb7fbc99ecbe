/*
 * Small pure calculations behind the layout options: name widths, list entries, colour places and
 * a tip text, none of which touches shared state.
 */
#include "output/state/LayoutOptions.h"

#include <array>

namespace output {

int printClassNameWidth(int style, int schoolType, int classNameWidth)
{
    // Types 7 and 11 take the full width here and lose one below, so a name width of 5 gives 4 for
    // both styles.
    int width = style == 1 || schoolType == 7 || schoolType == 9 || schoolType == 10 || schoolType == 11
        ? classNameWidth
        : classNameWidth - 1;
    if (schoolType == 7 || schoolType == 11)
        --width;
    return width;
}

QStringList lastColumnEntries(int printClassNameWidth)
{
    QStringList out { QStringLiteral("自动") };
    // A name width of 4 gives 7, 14 and so on up to 210.
    for (int i = 1; i <= 30; ++i)
        out << QString::number(i * (printClassNameWidth + 3));
    return out;
}

int fillColourPlace(int index, int count)
{
    // In a list of 7 entries index 0 is place 1.
    return count < 8 ? index + 1 : index;
}

std::optional<int> fillBackColour(int place)
{
    static constexpr std::array<int, 8> colours { 0xFFFFFF, 0x80FFFF, 0x00FF00, 0x80C0FF, 0x0000FF, 0xFFFF00,
        0xFFC0C0, 0xE0E0E0 };
    if (place < 0 || place >= static_cast<int>(colours.size()))
        return std::nullopt;
    return colours[static_cast<std::size_t>(place)];
}

QString shortNameTip(const QString& what)
{
    return QStringLiteral("　　") + what + QStringLiteral("名用的是简称，如果需要用全称，请在“格式”页选择。");
}

} // namespace output
