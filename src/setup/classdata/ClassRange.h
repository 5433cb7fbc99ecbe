#pragma once
// The classes that the class-data window's many-class commands act on: the whole school, a school stage,
// chosen grades or chosen classes, as packed grade codes (2 digits each) and class codes (4 digits:
// grade, class number). The grades of a stage come from core/SchoolStages.
#include <QString>
#include <QStringList>

namespace setup {

// The grades from..to that have classes, as packed 2-digit codes; count receives their number.
QString GradeCodesWithClasses(int from, int to, int& count);
// The grades of the packed codes that have classes, in the given order.
QString GradeCodesWithClasses(const QStringList& gradeCodes, int& count);
// Every class of the packed grade codes, as packed 4-digit class codes in grade and class order.
QString ClassCodesOfGrades(const QString& gradeCodes);

} // namespace setup
