#pragma once
// The counts of lessons still to place that the items of the course and class boxes show in the manual
// placing modes: two characters, right-aligned with blanks, at fixed 1-based positions of the item.
#include <QString>

namespace schedule::boxitems {

// Course-box items (LstKc, LstRbkc): course code (3 digits), the name padded to 9 characters, the lessons
// still to place (characters 13-14) and, when make-up lessons are scheduled apart, "(" + make-up lessons
// still to place (characters 16-17) + ")".
inline constexpr int kCountAt = 13;
inline constexpr int kMakeUpCountAt = 16;

// The count at 1-based position `at`.
int itemCount(const QString& item, int at);
// Writes the count at `at`, lengthening a shorter item with blanks first.
void setItemCount(QString& item, int at, int count);
// A cell after the regular weekdays or periods, or before the first regular period, holds a make-up lesson.
bool outsideRegularRange(int weekday, int period);

} // namespace schedule::boxitems
