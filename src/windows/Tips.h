#pragma once
// The operation-wizard tip flags (setting "m"): 30 characters, character n is "1" while tip n is shown
// and "0" once the user has switched it off.
#include <QString>

namespace windows {

inline constexpr int kTipCount = 30;

// A stored flag string made whole: 30 characters of "0" and "1". A damaged character or a missing tail
// counts as "1" (shown), so that nothing the user switched off is switched on by a repair.
QString normalizedTipFlags(const QString& stored);
// Start of a run: gWizardTipFlags from setting "m" (30 x "1" when absent), written back.
void readTipFlagsAtStart();
// Later readings (the welcome window's next step): a stored value replaces gWizardTipFlags.
void rereadTipFlags();
// True when tip n is to be shown: its flag is "1" or all tips are shown.
bool tipIsOn(int n);
// The tip number in a tip window caption ("操作向导14" -> 14); 0 when the caption carries none.
int tipNumberOfCaption(const QString& caption);
// Switches tip n off for good (and the show-all option with it, in setting "i" too) and writes the flags
// to "m". A number outside the flag string changes nothing but still writes the flags.
void switchTipOff(int n);
// Writes gWizardTipFlags to setting "m".
void saveTipFlags();

} // namespace windows
