#pragma once
// The quick find of the teacher and course pickers and the orders of their lists, shared by every window
// that lets the user pick teachers or courses (class data, conditions, checking, floating timetable).
// One matcher whose rules each window chooses, and one name order: the Chinese collation, which puts the
// common characters in pinyin order.
#include <QString>
#include <QStringList>
#include <vector>

namespace Module1 {

// Which typed texts a quick-find box refuses.
enum class QuickFindRefusal {
    // Every text is searched.
    None,
    // The whole text, compared as a string, lies between "A" and "Z" or "a" and "z" (ends included): a
    // text beginning with a half-width letter A..Y or a..y, or exactly "Z" or "z".
    LetterRange,
    // As LetterRange, and also a text that is exactly one half-width or full-width blank.
    LetterRangeOrBlank,
    // A text that begins with a half-width Latin letter.
    LeadingLetter,
};

// How half-width blanks in a typed text are searched.
enum class QuickFindBlanks {
    // Each half-width blank searches as "　".
    EachToFullWidth,
    // Trailing half-width blanks search as one "　"; a half-width blank in second place as "　".
    TrailingAndSecond,
    // Trailing half-width blanks search as one "　"; other blanks as typed.
    Trailing,
};

struct QuickFindRules {
    QuickFindRefusal refusal = QuickFindRefusal::LetterRange;
    QuickFindBlanks blanks = QuickFindBlanks::EachToFullWidth;
    // The entry whose code is the number the text begins with ends the search (later names are not
    // looked at); otherwise every match is listed.
    bool codeEndsSearch = false;
    // The text is compared over as many characters as were typed (before the blanks were replaced);
    // otherwise over the length of the searched text.
    bool typedLength = false;
};

// The class-data window's teacher find: the letter range, every blank as "　", every match listed; its
// course find refuses nothing.
inline constexpr QuickFindRules kClassDataFindRules {};
inline constexpr QuickFindRules kClassDataCourseFindRules { QuickFindRefusal::None };
// The conditions window's teacher and course pickers.
inline constexpr QuickFindRules kConditionsFindRules { QuickFindRefusal::LetterRangeOrBlank,
    QuickFindBlanks::TrailingAndSecond, true, true };
inline constexpr QuickFindRules kConditionsCourseFindRules { QuickFindRefusal::LetterRangeOrBlank,
    QuickFindBlanks::Trailing, true, false };
// The checking window's teacher list.
inline constexpr QuickFindRules kCheckingFindRules { QuickFindRefusal::LeadingLetter,
    QuickFindBlanks::TrailingAndSecond, true, true };

// True when the box refuses the typed text.
bool QuickFindRefused(const QString& typed, QuickFindRefusal rule);
// The text searched for.
QString QuickFindSearchText(const QString& typed, QuickFindBlanks rule);

// True when the searched text stands in the name at one of the positions 1..positions, compared over
// `length` characters.
bool QuickFindNameMatches(const QString& name, const QString& searched, int length, int positions);

// The codes of the teachers (1..gTeacherCount) or courses (1..gCourseCount - 1, never "空课") the typed
// text finds, in code order, each once. A refused or empty text finds nothing.
std::vector<int> QuickFindTeachers(const QString& typed, const QuickFindRules& rules);
std::vector<int> QuickFindCourses(const QString& typed, const QuickFindRules& rules);

// The order of the pickers' lists, whose items are a 3-digit code followed by a name ("012张　三").
// By code: the items in text order, which is code order.
QStringList SortItemsByCode(const QStringList& items);
// By name: each name padded with "　" to nameWidth, in the Chinese collation, equal names by code; the
// items come back as code + padded name. An item with code "000" ("000无", "000空课") is kept first when
// the list had it; no item is added or lost.
QStringList SortItemsByName(const QStringList& items, int nameWidth);
// True when a comes before b in the name order (the Chinese collation).
bool NameOrderLess(const QString& a, const QString& b);

} // namespace Module1
