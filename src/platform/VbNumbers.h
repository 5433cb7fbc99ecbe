#pragma once
// Whole-number arithmetic and the half-width-only trim the text tables are computed with: Int (the largest
// whole number not above x), division that drops the fraction, Int(x + 0.5), single precision.
#include <QString>

namespace platform {

// The largest whole number not above v: Int(2.7) = 2, Int(-2.5) = -3.
long long Int(double v);
// a \ b: whole-number division that drops the fraction (towards zero): -7 \ 2 = -3. Division by 0 raises
// run-time error 11.
long long IntDiv(long long a, long long b);
// Int(v + 0.5): halves go up (2.5 -> 3, -2.5 -> -2), unlike CInt, which rounds halves to even.
long long RoundHalfUp(double v);
// The value as a single-precision number holds it (font sizes, column widths): Single(0.1) is 0.1f.
inline double Single(double v)
{
    return static_cast<double>(static_cast<float>(v));
}

// Trims the half-width blank " " only; a full-width "　" stays. Trim (VbString.h) trims both kinds: each
// caller names which one it means.
QString TrimHalfWidth(const QString& s);
QString TrimHalfWidthLeft(const QString& s);
QString TrimHalfWidthRight(const QString& s);

} // namespace platform
