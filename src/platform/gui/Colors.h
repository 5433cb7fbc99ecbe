#pragma once
// Colours as the program numbers them (0x00BBGGRR, or system colours 0x800000nn): the model and the
// settings keep the numbers, which become QColor only here, when something is painted.
#include <QColor>

namespace platform {

// System colours by their numbers (0x800000nn).
inline constexpr int kSysWindowText = int(0x80000008u);
inline constexpr int kSysWindow = int(0x80000005u);
inline constexpr int kSysButtonFace = int(0x8000000Fu);
inline constexpr int kSysButtonText = int(0x80000012u);
inline constexpr int kSysHighlight = int(0x8000000Du);
inline constexpr int kSysHighlightText = int(0x8000000Eu);

inline bool isSystemColor(int number)
{
    return (unsigned(number) & 0xFF000000u) == 0x80000000u;
}

// The colour a number stands for (0 is black here; grids read 0 as their standard colour themselves).
QColor colorFromBgr(int number);
// The number of a colour (a colour dialog's answer), 0x00BBGGRR.
int bgrFromColor(const QColor& c);

// Makes the text of disabled controls (toolbar buttons, menu entries, labels) a middle grey that stays
// readable on the grey window backgrounds the program's windows use; the style's own pale grey all but
// disappears there. Called once after the application object exists.
void installReadableDisabledText();

} // namespace platform
