#pragma once
// The course-rule code string of every course, derived from the course rules of the conditions when the
// scheduling window loads: what the scheduler and the rule predicates read instead of the rule tables.
#include <QString>

namespace schedule {

// The one character that stands for a rule's n: "a" to "k" for 10 to 20, "z" above 20, else the first
// character of n. A value of "z" is kept as a number beside the codes (CourseRuleValue).
QChar CourseRuleCodeChar(int n);

// Dimensions gCourseRuleCodes [course 0..gCourseCount] anew and gives every course 0..gCourseCount - 1 one
// character per rule type: "0", or the n of the rule item that names the course (names compared without
// trailing blanks). Types whose items name two courses (7, 8) match no course name.
// The numbers are kept beside the codes, so that a value above 20 is read back whole.
void BuildCourseRuleCodes();

// The n of the rule item of type `type` that names the course, as the last BuildCourseRuleCodes found it;
// 0 when no item names it or the course or type lies outside what was built.
int CourseRuleValue(int course, int type);

} // namespace schedule
