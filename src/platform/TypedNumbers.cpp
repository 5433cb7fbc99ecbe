/*
 * Reads typed whole numbers by way of a double. wholeValue converts the text to half-width and
 * decides whether it is whole; isWholeNumber reports that answer, and parseWholeNumber adds the
 * range.
 */
#include "platform/TypedNumbers.h"

#include "platform/VbString.h"

#include <cmath>

namespace platform {

namespace {

// The value of a whole number typed; nothing when the text is not one.
std::optional<double> wholeValue(const QString& text)
{
    bool ok = false;
    const double value = halfWidthNumberText(Trim(text)).toDouble(&ok);
    // Infinity equals its own floor, so it needs the separate finite test.
    if (!ok || !std::isfinite(value) || std::floor(value) != value)
        return std::nullopt;
    return value;
}

} // namespace

QString halfWidthNumberText(const QString& text)
{
    QString out = text;
    for (QChar& c : out) {
        const char16_t u = c.unicode();
        if (u >= 0xFF10 && u <= 0xFF19)
            c = QChar(u'0' + (u - 0xFF10));
        else if (u == 0xFF0B)
            c = QLatin1Char('+');
        else if (u == 0xFF0D)
            c = QLatin1Char('-');
        else if (u == 0xFF0E)
            c = QLatin1Char('.');
    }
    return out;
}

bool isWholeNumber(const QString& text)
{
    // No range applies here: "99999999999" is whole, though parseWholeNumber can't return it.
    return wholeValue(text).has_value();
}

std::optional<int> parseWholeNumber(const QString& text, int min, int max)
{
    const std::optional<double> value = wholeValue(text);
    // Compared as double before the cast, because casting a value outside int's range is
    // undefined.
    if (!value || *value < min || *value > max)
        return std::nullopt;
    return static_cast<int>(*value);
}

} // namespace platform
