#include "platform/VbString.h"

#include "platform/Errors.h"

#include <climits>
#include <cmath>

namespace platform {

QString Mid(const QString& s, int start, int len)
{
    if (start < 1)
        start = 1;
    if (start > s.size() || len == 0)
        return {};
    return len < 0 ? s.mid(start - 1) : s.mid(start - 1, len);
}

QString Left(const QString& s, int len) { return len <= 0 ? QString() : s.left(len); }
QString Right(const QString& s, int len) { return len <= 0 ? QString() : s.right(len); }

int InStr(const QString& s, const QString& what, int start)
{
    if (start < 1)
        start = 1;
    if (start > s.size() + 1)
        return 0;
    const qsizetype i = s.indexOf(what, start - 1);
    return i < 0 ? 0 : static_cast<int>(i) + 1;
}

namespace {

double valOfText(const QString& s)
{
    QString digits;
    bool seenDigit = false, seenPoint = false, seenSign = false;
    for (QChar c : s) {
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t'))
            continue;
        if ((c == QLatin1Char('-') || c == QLatin1Char('+')) && !seenSign && !seenDigit && !seenPoint) {
            seenSign = true;
            digits += c;
        } else if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            seenDigit = true;
            digits += c;
        } else if (c == QLatin1Char('.') && !seenPoint) {
            seenPoint = true;
            digits += c;
        } else {
            break;
        }
    }
    if (!seenDigit)
        return 0.0;
    return digits.toDouble();
}

} // namespace

double Val(const QString& s)
{
    // Blanks anywhere are skipped, so a number padded or split by blanks still reads ("1 2" is 12).
    // Whole numbers of up to 15 digits, the codes in the program's tables, are read here without building a
    // text; a decimal point or a longer number goes the general way.
    bool seenDigit = false, seenSign = false, negative = false;
    qint64 whole = 0;
    int digitCount = 0;
    for (QChar c : s) {
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t'))
            continue;
        if ((c == QLatin1Char('-') || c == QLatin1Char('+')) && !seenSign && !seenDigit) {
            seenSign = true;
            negative = c == QLatin1Char('-');
        } else if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            seenDigit = true;
            whole = whole * 10 + (c.unicode() - u'0');
            if (++digitCount > 15)
                return valOfText(s);
        } else if (c == QLatin1Char('.')) {
            return valOfText(s);
        } else {
            break;
        }
    }
    if (!seenDigit)
        return 0.0;
    return negative ? -double(whole) : double(whole);
}

int CInt(double v)
{
    const double r = std::nearbyint(v); // the default rounding mode rounds halves to even
    if (!(r >= INT_MIN && r <= INT_MAX))
        throw RuntimeError(kOverflow, QStringLiteral("number out of range"));
    return static_cast<int>(r);
}

int ValInt(const QString& s) { return CInt(Val(s)); }

static bool isTrimBlank(QChar c) { return c == QLatin1Char(' ') || c == kFullBlank || c == QLatin1Char('\t'); }

QString TrimLeft(const QString& s)
{
    int i = 0;
    while (i < s.size() && isTrimBlank(s.at(i)))
        ++i;
    return s.mid(i);
}

QString TrimRight(const QString& s)
{
    int n = s.size();
    while (n > 0 && isTrimBlank(s.at(n - 1)))
        --n;
    return s.left(n);
}

QString Trim(const QString& s) { return TrimLeft(TrimRight(s)); }

QString Repeat(QChar c, int n) { return n > 0 ? QString(n, c) : QString(); }

QString FullBlanks(int n) { return Repeat(kFullBlank, n); }

QString Code(int n, int width) { return QStringLiteral("%1").arg(n, width, 10, QLatin1Char('0')); }

} // namespace platform
