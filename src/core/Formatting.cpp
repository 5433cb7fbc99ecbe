/*
 * Turns numbers, texts and dates into the strings shown or stored elsewhere, and parses date texts
 * and header versions back into values. Numbers arrive as ready-made plain text in NumberArg, so
 * padding and widening work on characters and not on values. Full-width digits of numbers come
 * from the model's table, while ToFullWidth uses a fixed code offset. The model's digit table, day
 * labels and class name width must therefore be filled before the functions that read them are
 * called.
 */
#include "core/Formatting.h"

#include "core/Model.h"
#include "platform/Clock.h"
#include "platform/Errors.h"
#include "platform/VbString.h"

#include <QStringView>
#include <utility>

namespace Module1 {

using platform::kFullBlank;

namespace {

// Printable ASCII sits at a constant distance from its full-width block: "A" 0x41 + 0xFEE0 =
// 0xFF21. The blank needs its own case because its full-width form lies outside that block.
QChar fullWidthChar(QChar c)
{
    if (c == QLatin1Char(' '))
        return kFullBlank;
    if (c.unicode() >= 0x21 && c.unicode() <= 0x7E)
        return QChar(c.unicode() + 0xFEE0);
    return c;
}

// Accepts ASCII digits only, which keeps the index c - '0' into gFullWidthDigits within 0 to 9.
// QChar::isDigit would also let through digits of other scripts, full-width ones included.
bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Digits through the model's full-width digit table, any other character (sign, decimal point) in its
// full-width form, so that a negative or fractional number still reads as itself.
QString fullWidthNumberChars(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text)
        out += isDigit(c) ? gFullWidthDigits[c.unicode() - '0'] : QString(fullWidthChar(c));
    return out;
}

// Fill in front up to the width; a sign stays first, with the fill between it and the digits.
QString padNumber(const QString& text, int width, QChar fill)
{
    // Width counts the sign: width 4 with "-5" leaves 4 - 1 - 1 = 2 fill characters, giving
    // "-005". A text longer than the width asks Repeat for a negative count, which has to yield
    // nothing for the number to stay uncut.
    if (text.startsWith(QLatin1Char('-'))) {
        const QString digits = text.mid(1);
        return QLatin1Char('-') + platform::Repeat(fill, width - 1 - int(digits.size())) + digits;
    }
    return platform::Repeat(fill, width - int(text.size())) + text;
}

// Called before the parts are read, because an invalid QDate returns 0 for year, month and day and
// would otherwise be printed as a date of zeros.
void requireDate(const QDate& date)
{
    if (!date.isValid())
        throw platform::RuntimeError(platform::kTypeMismatch, QStringLiteral("not a date"));
}

QString twoDigits(int n)
{
    return platform::Code(n, 2);
}

QString timeText(const QTime& t)
{
    return QString::number(t.hour()) + QStringLiteral("时") + twoDigits(t.minute()) + QStringLiteral("分")
        + twoDigits(t.second()) + QStringLiteral("秒");
}

} // namespace

NumberArg::NumberArg(double v)
{
    if (v == 0.0)
        v = 0.0; // no "-0"
    // Fifteen significant digits hide binary rounding noise, so 0.1 + 0.2 reads "0.3". From 1e15
    // upward this format switches to an exponent, "1e+15".
    m_text = QString::number(v, 'g', 15);
}

NumberArg::NumberArg(float v)
{
    if (v == 0.0f)
        v = 0.0f;
    // A float holds about seven reliable digits: 16.2f widened to double is 16.2000007..., and
    // seven digits bring it back to "16.2".
    m_text = QString::number(double(v), 'g', 7);
}

// ---- Numbers --------------------------------------------------------------------------------------------

QString NumberText(const NumberArg& number)
{
    return number.text();
}

QString NumberZeroPadded(int width, const NumberArg& number)
{
    return padNumber(number.text(), width, QLatin1Char('0'));
}

QString NumberBlankPadded(int width, const NumberArg& number)
{
    return padNumber(number.text(), width, QLatin1Char(' '));
}

QString FullWidthNumberBlankPadded(int width, const NumberArg& number)
{
    const QString text = fullWidthNumberChars(number.text());
    return platform::Repeat(kFullBlank, width - int(text.size())) + text;
}

QString FullWidthNumberZeroPadded(int width, const NumberArg& number)
{
    // Zero-pad first (the sign stays in front), then every character becomes full-width one for one.
    return fullWidthNumberChars(NumberZeroPadded(width, number));
}

// ---- Texts ----------------------------------------------------------------------------------------------

QString DigitsToFullWidth(QString& text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : std::as_const(text))
        out += isDigit(c) ? gFullWidthDigits[c.unicode() - '0'] : QString(c);
    text = out;
    return text;
}

QString DigitsToFullWidth(const QString& text)
{
    QString copy = text;
    // The copy is a non-const variable, so this picks the in-place overload; passing the const
    // parameter on would make the function call itself forever.
    return DigitsToFullWidth(copy);
}

QString ToFullWidth(QString& text)
{
    // One character replaces one character, so the length stays the same and callers can pad by
    // size afterwards.
    for (qsizetype i = 0; i < text.size(); ++i)
        text[i] = fullWidthChar(text.at(i));
    return text;
}

QString ToFullWidth(const QString& text)
{
    QString copy = text;
    return ToFullWidth(copy);
}

QString PadToClassNameWidth(QString& text)
{
    ToFullWidth(text);
    return text + platform::Repeat(kFullBlank, gClassNameWidth - int(text.size()));
}

QString PadToClassNameWidth(const QString& text)
{
    QString copy = text;
    return PadToClassNameWidth(copy);
}

// Takes the width from m and reads nothing from the global model, so it also works for a model
// that is not the current one.
QString PadToClassNameWidth(const ModelValues& m, const QString& text)
{
    QString copy = text;
    ToFullWidth(copy);
    return copy + platform::Repeat(kFullBlank, m.gClassNameWidth - int(copy.size()));
}

QString PadToNineChars(const QString& text)
{
    return text + platform::Repeat(kFullBlank, 9 - int(text.size()));
}

// ---- Dates and times ------------------------------------------------------------------------------------

QString DateText(const QDate& date)
{
    requireDate(date);
    return QString::number(date.year()) + QStringLiteral("年") + QString::number(date.month())
        + QStringLiteral("月") + QString::number(date.day()) + QStringLiteral("日");
}

QString DateTextShortYear(const QDate& date)
{
    requireDate(date);
    // Mid counts from 1, so position 3 of "2024" gives "24"; this presumes a four-digit year.
    return platform::Mid(QString::number(date.year()), 3) + QStringLiteral("年") + twoDigits(date.month())
        + QStringLiteral("月") + twoDigits(date.day()) + QStringLiteral("日");
}

QString DateTextFullWidthPadded(const QDate& date)
{
    requireDate(date);
    return FullWidthNumberBlankPadded(4, date.year()) + QStringLiteral("年")
        + FullWidthNumberBlankPadded(2, date.month()) + QStringLiteral("月")
        + FullWidthNumberBlankPadded(2, date.day()) + QStringLiteral("日");
}

QString DateTextFullWidth(const QDate& date)
{
    requireDate(date);
    // Width 1 never adds a blank, since each number has at least one digit.
    return FullWidthNumberBlankPadded(1, date.year()) + QStringLiteral("年")
        + FullWidthNumberBlankPadded(1, date.month()) + QStringLiteral("月")
        + FullWidthNumberBlankPadded(1, date.day()) + QStringLiteral("日");
}

QString DateTextFullWidthWeekday(const QDate& date)
{
    return DateTextFullWidth(date) + gDayLabels(2, date.dayOfWeek());
}

QString DateTextFullWidthDayName(const QDate& date, int day)
{
    return DateTextFullWidth(date) + gDayLabels(2, day);
}

QString DateTextSlashed(const QDate& date)
{
    if (!date.isValid())
        return {};
    // Zero-padded month and day make text order equal date order for four-digit years:
    // "2024/03/05" sorts before "2024/11/01", while "2024/3/5" would not.
    return QString::number(date.year()) + QLatin1Char('/') + twoDigits(date.month()) + QLatin1Char('/')
        + twoDigits(date.day());
}

QString DateTextSlashed(const QString& dateText)
{
    // Checked first because DateFromText raises an error on an empty text.
    if (platform::Trim(dateText).isEmpty())
        return {};
    return DateTextSlashed(DateFromText(dateText));
}

QDate DateFromText(const QString& dateText)
{
    QString t = platform::Trim(dateText);
    // After this a text may even mix both separators, as in "2024-3/5".
    t.replace(QLatin1Char('-'), QLatin1Char('/'));
    const QStringList parts = t.split(QLatin1Char('/'));
    if (parts.size() == 3) {
        int ymd[3];
        bool ok = true;
        for (int i = 0; i < 3 && ok; ++i)
            ymd[i] = platform::Trim(parts[i]).toInt(&ok);
        if (ok) {
            // Three numbers are not enough: 2024/2/30 parses but is no valid date and falls
            // through to the error. The year is taken literally, so "24/3/5" means the year 24.
            const QDate d(ymd[0], ymd[1], ymd[2]);
            if (d.isValid())
                return d;
        }
    }
    throw platform::RuntimeError(platform::kTypeMismatch, QStringLiteral("not a date: ") + dateText);
}

QString NowText()
{
    // The clock is read once, so date and time belong to the same moment even around midnight.
    const QDateTime now = platform::now();
    return DateText(now.date()) + timeText(now.time());
}

QString NowTextShortYear()
{
    const QDateTime now = platform::now();
    return DateTextShortYear(now.date()) + timeText(now.time());
}

// ---- Versions -------------------------------------------------------------------------------------------

int VersionFromHeader(const QString& headerLine)
{
    QStringView rest(headerLine);
    if (rest.startsWith(QLatin1Char('\'')))
        rest = rest.mid(1);
    const QString product = QString::fromUtf16(kProductName);
    if (!rest.startsWith(product))
        return 0; // not one of our data files
    rest = rest.mid(product.size());

    // A one-digit major version (4..9) takes four characters ("9.10"), a two-digit one five ("16.20"); a
    // trailing non-digit ("16.2版") is not part of it.
    const bool oneDigitMajor = !rest.isEmpty() && isDigit(rest.front()) && rest.front() > QLatin1Char('3');
    QStringView span = rest.left(oneDigitMajor ? 4 : 5);
    if (!span.isEmpty() && !isDigit(span.back()))
        span.chop(1);

    // The leading decimal number of the span, worked out in hundredths without floating point.
    qsizetype i = 0;
    // The span has at most five characters, so whole * 100 cannot overflow an int.
    int whole = 0;
    bool any = false;
    while (i < span.size() && isDigit(span[i])) {
        whole = whole * 10 + (span[i].unicode() - '0');
        any = true;
        ++i;
    }
    int fraction[3] = { 0, 0, 0 };
    if (i < span.size() && span[i] == QLatin1Char('.')) {
        ++i;
        for (int k = 0; i < span.size() && isDigit(span[i]); ++i, ++k) {
            if (k < 3)
                fraction[k] = span[i].unicode() - '0';
            any = true;
        }
    }
    if (!any)
        return 0;
    // The third decimal rounds the hundredths: "3.125" gives 300 + 10 + 2 + 1 = 313. The addition
    // also carries, so "1.999" becomes 200.
    return whole * 100 + fraction[0] * 10 + fraction[1] + (fraction[2] >= 5 ? 1 : 0);
}

// ---- Small value helpers --------------------------------------------------------------------------------

int MaxOfThree(int a, int b, int c)
{
    const int ab = a > b ? a : b;
    return c > ab ? c : ab;
}

void SwapValues(QString& a, QString& b)
{
    std::swap(a, b);
}
void SwapValues(int& a, int& b)
{
    std::swap(a, b);
}
void SwapValues(double& a, double& b)
{
    std::swap(a, b);
}

} // namespace Module1
