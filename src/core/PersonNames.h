#pragma once
// The one normal form of a person's name that the windows store when a teacher or official is added or
// renamed: no half-width blanks, no full-width blanks at either end, a two-character name spaced to the
// width of three ("张　三"), longer names kept whole.
#include <QString>

namespace Module1 {

struct PersonName {
    enum class Problem { None, Empty, TooShort, TooLong };
    QString name; // the normal form; empty when refused
    Problem problem = Problem::None;
};

// Removes every half-width blank and the full-width blanks at both ends; then two characters become
// first + "　" + second, three to six characters stay as they are. An empty name, a single character and
// more than six characters are refused.
PersonName NormalisePersonName(const QString& typed);

} // namespace Module1
