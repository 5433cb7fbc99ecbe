#pragma once
// The values of the student placement window that its options and boxes set and the placement reads.
// Classes are numbered from 1; index 0 of a per-class table is not a class.
#include <QString>
#include <array>

namespace students {

inline constexpr int kMaxClasses = 98;

struct PlacementValues {
    int mPlacementMode = 3; // index of the chosen placement mode
    int mToleranceLevel = 0; // 0 low, 1 medium, 2 high requirement on the class averages
    int mRoundAfterDifference = 0; // 0: averages rounded before the difference; 1: the difference rounded
    int mKeyMinimumScore = 0; // lowest score that enters a key class
    int mKeyClassCount = 0; // k: classes 1 to k are the key classes
    int mClassCount = 0; // c
    std::array<int, 3> mGradeCounts {}; // students, boys, girls of the grade
    std::array<int, 3> mKeyCounts {}; // students, boys, girls of the key classes together
    std::array<std::array<int, 3>, kMaxClasses + 1> mClassCounts {}; // per class: students, boys, girls
};

// A change of the key-class box: nothing while the text is shorter than two characters; otherwise its
// number goes into every key class's size (size option, and the key total follows) or into the lowest key
// score (minimum-score option).
void applyKeyClassBox(PlacementValues& values, const QString& text, bool sizeOption);

} // namespace students
