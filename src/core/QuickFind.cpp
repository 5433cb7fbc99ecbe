// The quick find of the teacher and course pickers and the code and name orders of their lists.
#include "core/QuickFind.h"

#include "core/Model.h"
#include "platform/VbString.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>

namespace Module1 {

namespace {

const QChar kFullWidthBlank(0x3000);

bool isHalfWidthLetter(QChar c)
{
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
        || (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
}

// A string compare by character codes, as the refusal rule reads it.
bool between(const QString& s, const QString& low, const QString& high)
{
    return QString::compare(s, low, Qt::CaseSensitive) >= 0
        && QString::compare(s, high, Qt::CaseSensitive) <= 0;
}

// Built on first use and then shared, so both name sorts follow the same order. With numeric mode
// off, digits compare one by one: "10" comes before "9".
const QCollator& chineseCollator()
{
    static const QCollator collator = [] {
        QCollator c(QLocale(QLocale::Chinese, QLocale::China));
        c.setCaseSensitivity(Qt::CaseSensitive);
        c.setNumericMode(false);
        return c;
    }();
    return collator;
}

// Walks the codes 1 to last in order and takes an entry either because its code is the typed
// number or because its name matches, so no code is listed twice. nameOf supplies the name for a
// code, which lets teachers and courses share the loop.
template <class NameOf>
std::vector<int> findIn(
    const QString& typed, const QuickFindRules& rules, int last, int positions, NameOf nameOf)
{
    std::vector<int> found;
    if (typed.isEmpty() || QuickFindRefused(typed, rules.refusal))
        return found;
    const QString searched = QuickFindSearchText(typed, rules.blanks);
    const int length = int(rules.typedLength ? typed.size() : searched.size());
    const int code = platform::ValInt(searched);
    for (int c = 1; c <= last; ++c) {
        // The code is tested before the name, so this entry is listed whatever it is called. With
        // codeEndsSearch, "12" lists matching names among 1 to 11, then entry 12, and stops. A
        // code of 0 meets no entry.
        if (code == c) {
            found.push_back(c);
            if (rules.codeEndsSearch)
                break;
            continue;
        }
        if (QuickFindNameMatches(nameOf(c), searched, length, positions))
            found.push_back(c);
    }
    return found;
}

} // namespace

bool QuickFindRefused(const QString& typed, QuickFindRefusal rule)
{
    if (typed.isEmpty())
        return false;
    switch (rule) {
    case QuickFindRefusal::None:
        return false;
    case QuickFindRefusal::LetterRangeOrBlank:
        if (typed == QStringLiteral(" ") || typed == QString(kFullWidthBlank))
            return true;
        [[fallthrough]];
    case QuickFindRefusal::LetterRange:
        // A longer text sorts after its own beginning: "Yu" lies below "Z" and is refused, while
        // "Zu" lies above "Z" and below "a" and is searched.
        return between(typed, QStringLiteral("A"), QStringLiteral("Z"))
            || between(typed, QStringLiteral("a"), QStringLiteral("z"));
    case QuickFindRefusal::LeadingLetter:
        return isHalfWidthLetter(typed.at(0));
    }
    return false;
}

QString QuickFindSearchText(const QString& typed, QuickFindBlanks rule)
{
    QString s = typed;
    if (rule == QuickFindBlanks::EachToFullWidth) {
        s.replace(QLatin1Char(' '), kFullWidthBlank);
        return s;
    }
    if (s.endsWith(QLatin1Char(' '))) {
        while (s.endsWith(QLatin1Char(' ')))
            s.chop(1);
        s += kFullWidthBlank;
    }
    if (rule == QuickFindBlanks::TrailingAndSecond && s.size() >= 2 && s.at(1) == QLatin1Char(' '))
        s[1] = kFullWidthBlank;
    return s;
}

bool QuickFindNameMatches(const QString& name, const QString& searched, int length, int positions)
{
    if (searched.isEmpty() || length <= 0)
        return false;
    // With positions 3 only the starts 0, 1 and 2 are tried, so "明" is not found in "欧阳小明". Near
    // the end of the name mid returns fewer characters than length, which can still equal a
    // shorter searched text.
    for (int p = 0; p < positions && p < name.size(); ++p)
        if (name.mid(p, length) == searched)
            return true;
    return false;
}

std::vector<int> QuickFindTeachers(const QString& typed, const QuickFindRules& rules)
{
    // Capping by the array's upper bound keeps the name lookup inside the array if the count is
    // larger.
    const int last = std::min(gTeacherCount, gTeacherNames.ubound(2));
    return findIn(
        typed, rules, last, std::max(gTeacherNameWidth, 1), [](int t) { return gTeacherNames(0, t); });
}

std::vector<int> QuickFindCourses(const QString& typed, const QuickFindRules& rules)
{
    // With no course besides code 0, last is below 1 and the search loop does not run.
    const int last = std::min(gCourseCount - 1, gCourseNames.ubound());
    return findIn(typed, rules, last, std::max(gCourseNameWidth, 1), [](int c) { return gCourseNames[c]; });
}

bool NameOrderLess(const QString& a, const QString& b)
{
    return chineseCollator().compare(a, b) < 0;
}

QStringList SortItemsByCode(const QStringList& items)
{
    QStringList sorted = items;
    std::stable_sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) {
        const int ca = platform::ValInt(a.left(3));
        const int cb = platform::ValInt(b.left(3));
        // Equal codes fall back to the name order, and the stable sort leaves fully equal items as
        // they came.
        return ca != cb ? ca < cb : NameOrderLess(a, b);
    });
    return sorted;
}

QStringList SortItemsByName(const QStringList& items, int nameWidth)
{
    // Only the real items are sorted; a none item ("000无", "000空课") goes back on top when the list had
    // one. Names are compared without the padding an earlier sort gave them.
    auto isNone = [](const QString& item) {
        return item.startsWith(QStringLiteral("000"))
            && (item.mid(3) == QStringLiteral("无") || item.mid(3) == QStringLiteral("空课"));
    };
    auto nameOf = [](const QString& item) {
        QString n = item.mid(3);
        while (n.endsWith(kFullWidthBlank))
            n.chop(1);
        return n;
    };
    QStringList none;
    QStringList real;
    for (const QString& item : items)
        (isNone(item) ? none : real) << item;
    std::stable_sort(real.begin(), real.end(), [&](const QString& a, const QString& b) {
        const int byName = chineseCollator().compare(nameOf(a), nameOf(b));
        return byName != 0 ? byName < 0 : platform::ValInt(a.left(3)) < platform::ValInt(b.left(3));
    });
    QStringList sorted = none;
    for (const QString& item : real)
        sorted << item.left(3) + nameOf(item).leftJustified(nameWidth, kFullWidthBlank);
    return sorted;
}

} // namespace Module1
