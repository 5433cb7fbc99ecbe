#pragma once
// Whole numbers typed into a box or given as the answer to a question. Blanks around the number, half- or
// full-width, are ignored, and the full-width forms of digits, signs and the decimal point ("１２", "－１",
// "２．０") read as their half-width ones, as a Chinese input method may type them.
#include <QString>
#include <optional>

namespace platform {

// The text with full-width digits, "＋", "－" and "．" turned into their half-width forms; the rest as is.
QString halfWidthNumberText(const QString& text);

// True when the text is a whole number: "2", " ２ ", "+2", "2.0"; not "2.5", "", "abc", "1 2".
bool isWholeNumber(const QString& text);

// The whole number the text is, when it lies between min and max inclusive; nothing otherwise.
std::optional<int> parseWholeNumber(const QString& text, int min, int max);

} // namespace platform
