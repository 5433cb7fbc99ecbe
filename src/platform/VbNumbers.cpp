/*
 * Rounds, divides and trims by fixed rules: RoundHalfUp reaches its result through Int, and
 * TrimHalfWidth chains the two one-sided trims.
 */
#include "platform/VbNumbers.h"

#include "platform/Errors.h"

#include <cmath>

namespace platform {

long long Int(double v)
{
    // floor comes first because the cast alone drops the fraction towards zero and would turn -2.5
    // into -2, not -3.
    return static_cast<long long>(std::floor(v));
}

long long IntDiv(long long a, long long b)
{
    if (b == 0)
        throw RuntimeError(11, QStringLiteral("division by zero"));
    return a / b; // C++ division truncates towards zero
}

long long RoundHalfUp(double v)
{
    return Int(v + 0.5);
}

QString TrimHalfWidthLeft(const QString& s)
{
    qsizetype i = 0;
    while (i < s.size() && s.at(i) == QLatin1Char(' '))
        ++i;
    return s.mid(i);
}

QString TrimHalfWidthRight(const QString& s)
{
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1) == QLatin1Char(' '))
        --n;
    return s.left(n);
}

QString TrimHalfWidth(const QString& s)
{
    return TrimHalfWidthLeft(TrimHalfWidthRight(s));
}

} // namespace platform
