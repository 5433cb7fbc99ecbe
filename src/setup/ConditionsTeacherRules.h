#pragma once
// Page ⑤ of the conditions window without widgets: the teacher lists of the four rules and the two lists
// of teacher pairs, as their items read ("001" + name; a pair is two such items side by side), and the
// pairs written into the model.
#include <QString>
#include <QStringList>

namespace setup {

// The list's items with the chosen items added after them, each teacher once, in the order of their codes.
QStringList teacherListWithAdded(const QStringList& items, const QStringList& chosen);
// The list's items without the chosen ones.
QStringList teacherListWithout(const QStringList& items, const QStringList& chosen);

// A pair item of teachers a and b: both teacher items side by side.
QString teacherPairItem(int a, int b);
// The two codes of a pair item; {0, 0} when the item is not one.
struct TeacherPair {
    int first = 0;
    int second = 0;
};
TeacherPair parseTeacherPairItem(const QString& item);
// The pair list with the pair of a and b added: refused (the list as it was) for one teacher twice, a
// code 0, or a pair the list holds already in either order.
QStringList teacherPairsWithAdded(const QStringList& items, int a, int b);

// The pair lists into the model: kind 4 the pairs not both at the last morning period
// (gTeacherPairsNotMorningLast and its table), kind 0 the pairs never at one period
// (gTeacherPairsNotSamePeriod and its table).
void mirrorTeacherPairs(int kind, const QStringList& items);

} // namespace setup
