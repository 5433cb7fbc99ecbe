#pragma once
// Characters as the user sees them: a character beyond U+FFFF is two 16-bit units of a QString (a
// surrogate pair) but one character. Length limits of typed and pasted names count so, and a text cut
// to a limit never keeps half a character.
#include <QString>

namespace platform {

// The number of characters of s; a surrogate pair counts one.
inline int CharCount(const QString& s)
{
    int n = 0;
    for (qsizetype i = 0; i < s.size(); ++i, ++n)
        if (s.at(i).isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate())
            ++i;
    return n;
}

// The first n characters of s counted as CharCount does.
inline QString LeftChars(const QString& s, int n)
{
    qsizetype i = 0;
    for (int taken = 0; i < s.size() && taken < n; ++i, ++taken)
        if (s.at(i).isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate())
            ++i;
    return s.left(i);
}

} // namespace platform
