#pragma once
// The three teacher indexes of the classes (teachers of a course in a grade, teachers of a course in a
// class, the teachers of a class in order), rebuilt from the class data, joint teaching and unified lessons.
namespace Module1 {

// Rebuilds gGradeCourseTeachers, gClassCourseTeacherIndex and gClassTeacherCourseIndex. The arrays must
// already be dimensioned to the current grades, classes and courses.
void RebuildClassIndexes();

} // namespace Module1
