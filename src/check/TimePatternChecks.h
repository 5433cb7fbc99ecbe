#pragma once
// Checks 1 to 8: teachers whose week on the long-term layer has too many lessons in one period of the
// week or in one day, a given number of busy periods in chosen days and periods, lessons on both sides
// of a break, lessons in only some half-days, or lessons or free time in marked periods.
#include "check/CheckRunner.h"

namespace check {

// The value text of a weighted sum: the shortest decimal form, ".0" added when whole, then "标准节".
QString weightedValueText(float value);
// A sum rounded to tenths: the whole part of ten times it plus 0.5, divided by 10.
float roundedToTenths(float value);

// Runs check item 0..7 for the teachers of teacherCodes, in their order.
CheckRun runTimePatternCheck(int item, const QString& teacherCodes, int busyThreshold,
    const Module1::ModelValues& model, const CheckParameters& p);

} // namespace check
