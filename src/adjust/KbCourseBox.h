#pragma once
// The scheduling window's course box: the frame's caption, when a fill takes the lessons already placed off
// the counts, and what an item says (course code and name) and which class-data row a course has.
#include <QString>

namespace adjust {

// The caption of the course frame for a fill with the lessons still to place: the counts still to place in
// "人班" and in the make-up phase with "未排" chosen, the weekly counts otherwise.
QString courseOrderCaption(const QString& mode, int phase, bool unplacedChosen, int makeUpSeparate);

// Whether a fill takes the lessons already in the class's timetable off the counts: in "机排" and "人班"
// only; always in "人班", and with "未排" chosen on the first fill of a class (every fill when make-up
// lessons are not scheduled apart).
bool subtractsPlacedLessons(const QString& mode, bool unplacedChosen, int passCount, int makeUpSeparate);

// The course code at the start of an item (0 when there is none).
int itemCourse(const QString& item);

} // namespace adjust
