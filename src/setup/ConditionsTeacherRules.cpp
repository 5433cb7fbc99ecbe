// Page ⑤'s teacher lists and pairs without widgets.
#include "setup/ConditionsTeacherRules.h"

#include "core/Model.h"
#include "platform/VbString.h"
#include "setup/ConditionsWindow.h"

#include <algorithm>
#include <map>

namespace setup {

using namespace Module1;

namespace {

// Reads the code from the three leading characters, so "012" plus a name gives 12.
int codeOfTeacherItem(const QString& item)
{
    return platform::ValInt(item.left(3));
}

} // namespace

QStringList teacherListWithAdded(const QStringList& items, const QStringList& chosen)
{
    // The map sorts by code, and emplace keeps the first item of a code, so an item already listed
    // wins over a chosen one.
    std::map<int, QString> byCode;
    for (const QString& item : items + chosen)
        byCode.emplace(codeOfTeacherItem(item), item);
    QStringList out;
    for (const auto& entry : byCode)
        out << entry.second;
    return out;
}

QStringList teacherListWithout(const QStringList& items, const QStringList& chosen)
{
    QStringList out;
    // Items are compared as whole texts, not by code.
    for (const QString& item : items)
        if (!chosen.contains(item))
            out << item;
    return out;
}

QString teacherPairItem(int a, int b)
{
    return teacherItem(a) + teacherItem(b);
}

TeacherPair parseTeacherPairItem(const QString& item)
{
    const int a = codeOfTeacherItem(item);
    if (a < 1 || a > gTeacherCount)
        return {};
    // A pair has no separator, so the second code starts where the first teacher's item, as the
    // model builds it now, ends.
    const int width = int(teacherItem(a).size());
    const int b = platform::ValInt(item.mid(width, 3));
    // Building the pair again and comparing rejects items whose names no longer match the model.
    if (b < 1 || b > gTeacherCount || item != teacherPairItem(a, b))
        return {};
    return { a, b };
}

QStringList teacherPairsWithAdded(const QStringList& items, int a, int b)
{
    if (a == b || a < 1 || b < 1 || a > gTeacherCount || b > gTeacherCount)
        return items;
    for (const QString& item : items) {
        // An unreadable item parses to {0, 0} and cannot match, as a and b are at least 1 here.
        const TeacherPair p = parseTeacherPairItem(item);
        if ((p.first == a && p.second == b) || (p.first == b && p.second == a))
            return items;
    }
    return items + QStringList { teacherPairItem(a, b) };
}

void mirrorTeacherPairs(int kind, const QStringList& items)
{
    IntArray2& table = kind == 4 ? gTeacherPairsMorningLastTable : gTeacherPairsSamePeriodTable;
    int& count = kind == 4 ? gTeacherPairsNotMorningLast : gTeacherPairsNotSamePeriod;
    count = 0;
    // One column is kept even for an empty list, so the range stays valid. Unreadable items are
    // skipped below, so count, not the table's size, tells how many pairs are valid.
    table.redim({ { 1, 2 }, { 1, std::max<int>(1, int(items.size())) } });
    for (const QString& item : items) {
        const TeacherPair p = parseTeacherPairItem(item);
        if (p.first == 0)
            continue;
        ++count;
        table(1, count) = p.first;
        table(2, count) = p.second;
    }
}

} // namespace setup
