#include "platform/VbString.h"

#include "platform/Errors.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

namespace platform {

QString Mid(const QString& s, int start, int len)
{
    if (start < 1)
        start = 1;
    if (start > s.size() || len == 0)
        return {};
    return len < 0 ? s.mid(start - 1) : s.mid(start - 1, len);
}

QString Left(const QString& s, int len)
{
    return len <= 0 ? QString() : s.left(len);
}
QString Right(const QString& s, int len)
{
    return len <= 0 ? QString() : s.right(len);
}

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
    // Blanks anywhere are skipped, so a number padded or split by blanks still reads ("1 2" is 12).
    const auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    const auto digit = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
    QString number;
    bool seenDigit = false, seenPoint = false, seenSign = false;
    qsizetype i = 0;
    for (; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (blank(c))
            continue;
        if ((c == QLatin1Char('-') || c == QLatin1Char('+')) && !seenSign && !seenDigit && !seenPoint) {
            seenSign = true;
            number += c;
        } else if (digit(c)) {
            seenDigit = true;
            number += c;
        } else if (c == QLatin1Char('.') && !seenPoint) {
            seenPoint = true;
            number += c;
        } else {
            break;
        }
    }
    if (!seenDigit)
        return 0.0;
    // An exponent: "E" or "D" (either case), a sign, digits ("1E+300", "2.5d-3"); without digits it is
    // not part of the number.
    if (i < s.size() && QStringLiteral("EeDd").contains(s.at(i))) {
        QString exponent = QStringLiteral("e");
        bool sign = false, digits = false;
        for (++i; i < s.size(); ++i) {
            const QChar c = s.at(i);
            if (blank(c))
                continue;
            if ((c == QLatin1Char('-') || c == QLatin1Char('+')) && !sign && !digits) {
                sign = true;
                exponent += c;
            } else if (digit(c)) {
                digits = true;
                exponent += c;
            } else {
                break;
            }
        }
        if (digits)
            number += exponent;
    }
    const double v = number.toDouble();
    // A number beyond the range of a double reads as the largest one of its sign; the callers bound it.
    if (std::isinf(v))
        return v > 0 ? std::numeric_limits<double>::max() : std::numeric_limits<double>::lowest();
    return std::isnan(v) ? 0.0 : v;
}

} // namespace

double Val(const QString& s)
{
    // Blanks anywhere are skipped, so a number padded or split by blanks still reads ("1 2" is 12).
    // Whole numbers of up to 15 digits, the codes in the program's tables, are read here without building a
    // text; a decimal point, an exponent or a longer number goes the general way.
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
        } else if (c == QLatin1Char('.') || QStringLiteral("EeDd").contains(c)) {
            // A decimal point or an exponent goes the general way.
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

int ValInt(const QString& s)
{
    return CInt(Val(s));
}

bool isTrimBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == kFullBlank || c == QLatin1Char('\t');
}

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

QString Trim(const QString& s)
{
    return TrimLeft(TrimRight(s));
}

QString Repeat(QChar c, int n)
{
    return n > 0 ? QString(n, c) : QString();
}

QString FullBlanks(int n)
{
    return Repeat(kFullBlank, n);
}

QString Code(int n, int width)
{
    // A number that is not negative, the codes' case, is written digit by digit into its padded room;
    // a negative number or width takes the general formatting.
    if (n < 0 || width < 0 || width > 16)
        return QStringLiteral("%1").arg(n, width, 10, QLatin1Char('0'));
    char16_t digits[10];
    int count = 0;
    for (unsigned v = unsigned(n); count == 0 || v != 0; v /= 10)
        digits[count++] = char16_t(u'0' + v % 10);
    QString code(std::max(width, count), u'0');
    QChar* to = code.data() + code.size();
    for (int i = 0; i < count; ++i)
        *--to = QChar(digits[i]);
    return code;
}

} // namespace platform
