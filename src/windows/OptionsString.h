#pragma once
// The 23 display and behaviour options kept in one settings value ("i"): reading them onto the option
// globals with their corrections, writing them back, and the option values of a first start.
#include <QChar>
#include <QString>

namespace windows {

// The string a missing or short setting stands for.
inline const QString kDefaultOptionsString = QStringLiteral("10103126160801413013100");
// The options of a first start: the default string with a difficulty threshold of 40 % (index 8).
inline const QString kFirstStartOptionsString = QStringLiteral("10103128160801413013100");
inline constexpr int kOptionsLength = 23;

// Decodes an options string onto the option globals and their derived values. A value shorter than 23
// characters stands for the default string; characters after the 23rd are ignored. Every position is
// corrected into its range; position 5 uses gScreenWidth.
void DecodeOptionsString(const QString& stored);
// The options string of the current option globals: always 23 characters, one per position.
QString EncodeOptionsString();
// The welcome window's reading: setting "i" decoded, then stored back normalised.
void ReadOptionsSetting();
// First start: the option values of a new installation, stored at once.
void ApplyFirstStartOptions();

// Reading of position 8 (difficulty threshold): a digit gives its value, a character with code 65..122
// its code - 87, anything else 8. The result may still be out of range; the caller corrects it.
int HZmgsz(QChar c);

// Values derived from the list indexes of positions 6, 7, 10 and 15.
int courseCharsFromIndex(int index); // 0 -> 1, else 2 x index
int fontSizeFromIndex(int index); // 0 -> 8, 1 -> 9, else 2 x index + 6
float widthFactorFromIndex(int index); // 0.80 + 0.05 x index

} // namespace windows

namespace Module1 {

// Stores the options string of the current option globals under setting "i".
void SaveOptionsString();

} // namespace Module1
