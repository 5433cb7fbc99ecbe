#pragma once
// The three teacher indexes of the classes (teachers of a course in a grade, teachers of a course in a
// class, the teachers of a class in order), rebuilt from the class data, joint teaching and unified lessons.
#include <QString>

namespace Module1 {

struct ModelValues;

// Rebuilds gGradeCourseTeachers, gClassCourseTeacherIndex and gClassTeacherCourseIndex. The arrays must
// already be dimensioned to the current grades, classes and courses.
void RebuildClassIndexes();

// The teachers of each course of `courses` (3-digit codes) in order and, within it, each class of `classes`
// (4-digit grade-and-class codes) in order, from gClassCourseTeacherIndex; each teacher once, at his first
// place. A code outside the index counts as a class or course without teachers.
QString ClassCourseTeacherCodes(const ModelValues& m, const QString& courses, const QString& classes);
QString ClassCourseTeacherCodes(const QString& courses, const QString& classes); // of Module1::gModel

} // namespace Module1
