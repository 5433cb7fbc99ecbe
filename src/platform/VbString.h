#pragma once
// String and number helpers with the semantics the program's data and texts rely on: 1-based Mid that
// never throws, Val (the leading number of a text), CInt (halves round to even), trimming of half- and
// full-width blanks.
#include <QString>

namespace platform {

// The full-width blank "　" used to pad names.
inline constexpr QChar kFullBlank { 0x3000 };
// The line break of messages and of the text files the program writes.
inline const QString kCrLf = QStringLiteral("\r\n");

// Characters of s from the 1-based position start, at most len of them (all when len < 0). Positions
// outside the text give an empty text.
QString Mid(const QString& s, int start, int len = -1);
QString Left(const QString& s, int len);
QString Right(const QString& s, int len);
// 1-based position of what in s, searching from start; 0 when absent.
int InStr(const QString& s, const QString& what, int start = 1);
// The leading number of a text (blanks skipped), 0 when there is none. An exponent ("1E+300", "2.5d-3")
// belongs to the number; beyond the range of a double the number is the largest of its sign.
double Val(const QString& s);
// Rounds to the nearest whole number, halves to even; outside the 32-bit range raises error 6.
int CInt(double v);
// Val then CInt: the whole number a typed answer stands for.
int ValInt(const QString& s);
// Trims half-width and full-width blanks at both ends (TrimLeft/TrimRight at one end).
QString Trim(const QString& s);
QString TrimLeft(const QString& s);
QString TrimRight(const QString& s);
// A character the trims take off: a half-width or full-width blank, or a tab.
bool isTrimBlank(QChar c);
// Repeats a character n times (none when n <= 0).
QString Repeat(QChar c, int n);
// n full-width blanks (none when n <= 0): the padding of names and table cells.
QString FullBlanks(int n);
// Zero-padded decimal code of a fixed width ("007"); a longer number is not cut.
QString Code(int n, int width);

} // namespace platform
