#pragma once
// The capacity of the courses that only so many classes may have at one time: course rules 5
// ("年级最多n班同时排") and 6 ("全校最多n班同时排") weighed against the periods the class data ask for.
// The class-data window shows these lines after a save; the scheduling window's hint page shows them too.
#include <QString>

namespace Module1 {

// The capacity warnings for the class data in the model: the "大于" and "接近" lines, each ended by a line
// break; "" when there are none.
QString CapacityWarnings();

} // namespace Module1
