#pragma once
// The course-rule code string of every course, derived from the course rules of the conditions when the
// scheduling window loads: what the scheduler and the rule predicates read instead of the rule tables.
#include <QString>

namespace schedule {

// The one character that stands for a rule's n: "a" to "k" for 10 to 20, else the first character of n.
QChar CourseRuleCodeChar(int n);

// Dimensions gCourseRuleCodes [course 0..gCourseCount] anew and gives every course 0..gCourseCount - 1 one
// character per rule type: "0", or the n of the rule item that names the course (names compared without
// trailing blanks). Types whose items name two courses (7, 8) match no course name.
void BuildCourseRuleCodes();

} // namespace schedule
