#pragma once
// Number, date and text formatting shared by every table, notice, record file and backup name: plain,
// padded and full-width number texts, full-width names, date and time texts and data-file versions.
#include <QDate>
#include <QString>
#include <concepts>

namespace Module1 {

struct ModelValues;

// The product name that follows the apostrophe at the start of every data file's header line.
inline constexpr char16_t kProductName[] = u"Kelvora";

// A number as the formatting procedures take it: any integer or fractional value. Holds its plain text
// ("7", "-3", "16.2"), so that every procedure below formats integers and fractions alike.
class NumberArg {
public:
    template <std::integral T>
    NumberArg(T n)
        : m_text(QString::number(static_cast<long long>(n)))
    {
    }
    NumberArg(double v);
    NumberArg(float v);
    const QString& text() const { return m_text; }

private:
    QString m_text;
};

// ---- Numbers to text (width is a character count; a longer text is never cut) ---------------------------

// Decimal text with no leading or trailing blank: "7", "-3", "16.2" (the decimal point is always ".").
QString NumberText(const NumberArg& number);
// "0" in front up to the width: (3, 7) "007", (3, 1234) "1234". A negative number keeps its sign in
// front of the zeros: (3, -7) "-07", (4, -5) "-005".
QString NumberZeroPadded(int width, const NumberArg& number);
// As NumberZeroPadded with half-width blanks: (2, 9) " 9"; (4, -5) "-  5".
QString NumberBlankPadded(int width, const NumberArg& number);
// The number in full-width characters (digits from gFullWidthDigits, "-" as "－", "." as "．"), "　" in
// front up to the width: (2, 5) "　５", (1, 25) "２５".
QString FullWidthNumberBlankPadded(int width, const NumberArg& number);
// As FullWidthNumberBlankPadded, padded with "０": (3, 7) "００７".
QString FullWidthNumberZeroPadded(int width, const NumberArg& number);

// ---- Texts ------------------------------------------------------------------------------------------------
// The procedures that take a QString& work in place, as their callers expect: passing a variable changes
// it and returns the result; passing a temporary or a const text only returns the result.

// Every "0".."9" replaced by its full-width digit from gFullWidthDigits; other characters kept.
QString DigitsToFullWidth(QString& text);
QString DigitsToFullWidth(const QString& text);
// Every character U+0021..U+007E replaced by its full-width form ("A" -> "Ａ", "1" -> "１"), the blank by
// "　"; Chinese and full-width characters kept.
QString ToFullWidth(QString& text);
QString ToFullWidth(const QString& text);
// The text is made full-width (the caller's variable too); the result is that form padded at the end
// with "　" up to gClassNameWidth characters (the padding is in the result only).
QString PadToClassNameWidth(QString& text);
QString PadToClassNameWidth(const QString& text);
// The same up to the class name width of the model m.
QString PadToClassNameWidth(const ModelValues& m, const QString& text);
// The text padded at the end with "　" up to 9 characters; unchanged when it has 9 or more.
QString PadToNineChars(const QString& text);

// ---- Dates and times (an invalid date raises run-time error 13, except in DateTextSlashed) ----------------

// 2024年3月5日
QString DateText(const QDate& date);
// 24年03月05日
QString DateTextShortYear(const QDate& date);
// ２０２４年　３月　５日 (year padded to 4, month and day to 2 with "　")
QString DateTextFullWidthPadded(const QDate& date);
// ２０２４年３月５日
QString DateTextFullWidth(const QDate& date);
// ２０２４年３月５日星期二: DateTextFullWidth and the long day name (gDayLabels column 2) of the date's own
// weekday, Monday = 1 .. Sunday = 7.
QString DateTextFullWidthWeekday(const QDate& date);
// DateTextFullWidth and the long day name of the given day number, whatever the date's weekday.
QString DateTextFullWidthDayName(const QDate& date, int day);
// 2024/03/05, the form in which dates are stored in record files and compared as texts; "" for an
// invalid (empty) date.
QString DateTextSlashed(const QDate& date);
// The same from a date text ("2024/3/5", "2022/ 9/ 6", "2024-03-05"); "" for an empty text. A text that
// is not a date raises run-time error 13.
QString DateTextSlashed(const QString& dateText);
// The date a date text stands for (year/month/day separated by "/" or "-", blanks allowed); raises
// run-time error 13 when the text is not a date.
QDate DateFromText(const QString& dateText);
// 2024年3月5日14时05分09秒: today's DateText and the time of day from the clock (hour unpadded, 24-hour).
QString NowText();
// 24年03月05日14时05分09秒: as NowText with DateTextShortYear; used in the names of backup files.
QString NowTextShortYear();

// ---- Versions of data files
// --------------------------------------------------------------------------------- Versions are kept in
// hundredths (16.20 -> 1620) so that the readers' thresholds compare exactly.

// The version that follows the apostrophe and the product name in a data file's header line, in
// hundredths: "'Kelvora16.20版…" -> 1620, "'Kelvora9.1版…" -> 910, "'Kelvora23版…" -> 2300; 0 when no
// number stands there. The readers keep it in gFileVersion.
int VersionFromHeader(const QString& headerLine);

// ---- Small value helpers ----------------------------------------------------------------------------------

// The largest of the three (used for column widths).
int MaxOfThree(int a, int b, int c);
// Exchanges the two values.
void SwapValues(QString& a, QString& b);
void SwapValues(int& a, int& b);
void SwapValues(double& a, double& b);

} // namespace Module1
