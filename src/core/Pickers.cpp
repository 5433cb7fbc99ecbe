#include "core/Pickers.h"

#include "core/Formatting.h"
#include "core/Model.h"
#include "platform/VbString.h"

#include <algorithm>

namespace Module1 {

namespace {

constexpr QChar kFullWidthBlank(0x3000);

// The number a text starts with (0 when it starts with no digit).
int leadingNumber(const QString& text)
{
    int n = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9') || n > 100000)
            break;
        n = n * 10 + (c.unicode() - '0');
    }
    return n;
}

template <class NameOf>
QStringList quickFind(const QString& search, int first, int last, NameOf nameOf)
{
    QStringList found;
    const int number = leadingNumber(search);
    for (int c = first; c <= last; ++c) {
        const QString item = NumberZeroPadded(3, c) + nameOf(c);
        if (number == c) {
            found << item;
            break;
        }
        if (nameOf(c).contains(search))
            found << item;
    }
    return found;
}

} // namespace

bool QuickFindRefused(const QString& text)
{
    if (text == QStringLiteral(" ") || text == QString(kFullWidthBlank))
        return true;
    auto between = [&text](const char* low, const char* high) {
        return text >= QLatin1String(low) && text <= QLatin1String(high);
    };
    return between("a", "z") || between("A", "Z");
}

QString QuickFindSearchText(const QString& text, bool secondBlank)
{
    QString s = text;
    if (s.endsWith(QLatin1Char(' '))) {
        while (s.endsWith(QLatin1Char(' ')))
            s.chop(1);
        s += kFullWidthBlank;
    }
    if (secondBlank && s.size() >= 2 && s[1] == QLatin1Char(' '))
        s[1] = kFullWidthBlank;
    return s;
}

QStringList TeacherQuickFind(const QString& text)
{
    const QString search = QuickFindSearchText(text);
    if (search.isEmpty())
        return {};
    return quickFind(search, 1, gTeacherCount, [](int c) { return gTeacherNames(0, c); });
}

QStringList CourseQuickFind(const QString& text)
{
    const QString search = QuickFindSearchText(text, false);
    if (search.isEmpty())
        return {};
    return quickFind(search, 1, gCourseCount - 1, [](int c) { return gCourseNames[c]; });
}

QStringList TeacherItems(bool withNone)
{
    QStringList out;
    if (withNone)
        out << QStringLiteral("000无");
    for (int t = 1; t <= gTeacherCount; ++t)
        out << NumberZeroPadded(3, t) + gTeacherNames(0, t);
    return out;
}

QStringList CourseItems()
{
    QStringList out;
    for (int k = 0; k < gCourseCount; ++k)
        out << NumberZeroPadded(3, k) + gCourseNames[k];
    return out;
}

} // namespace Module1
