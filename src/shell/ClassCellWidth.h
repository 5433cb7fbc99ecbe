#pragma once
// How many teacher timetables wide the scheduling window's class timetable is, from the display options;
// the settings window lists it and the scheduling window sizes its class grid by it.

namespace Module1 {

// The width multiple, a whole number (at least 2) held in a real value. Repairs three inputs on the
// way: course characters 0 become 2, a teacher display outside 0..4 becomes 0, a teacher name width
// of 0 becomes 3. A class font below 8 counts as 18. A teacher font or class-code width of 0 or less
// raises run-time error 11 (division by zero).
double ClassCellWidthMultiple();

} // namespace Module1
