/*
 * Stores the number typed in the key-class box as minimum score or as size of each key class.
 */
#include "students/PlacementValues.h"

#include "platform/VbString.h"

#include <algorithm>

namespace students {

void applyKeyClassBox(PlacementValues& values, const QString& text, bool sizeOption)
{
    // A single character is ignored, so typing 45 takes effect only at its second digit.
    if (text.size() < 2)
        return;
    const int number = platform::ValInt(text);
    if (!sizeOption) {
        values.mKeyMinimumScore = number;
        return;
    }
    const int keyClasses = std::clamp(values.mKeyClassCount, 0, kMaxClasses);
    for (int i = 1; i <= keyClasses; ++i)
        values.mClassCounts[static_cast<size_t>(i)][0] = number;
    values.mKeyCounts[0] = values.mClassCounts[1][0] * values.mKeyClassCount;
}

} // namespace students
