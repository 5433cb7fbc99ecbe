#pragma once
// The shape of the shared model: every table whose size follows a count of the school (grades and the
// classes of each, courses, rooms, teachers, periods of the day) sized from those counts.

namespace Module1 {

// Sizes every count-dependent table of the model to the counts it holds (gFirstGrade..gLastGrade,
// gMaxClassesPerGrade raised to the largest class count of a grade, gCourseCount, gRoomCount,
// gTeacherArrayBound, gPeriodsPerDay), keeping every element that still fits; a table already of its size
// is not touched. The readers call it when they have read the counts, and every window that changes a
// count calls it after the change, so that a school entered in the windows is shaped in memory exactly as
// the same school read from its files.
void ShapeModelToCounts();

} // namespace Module1
