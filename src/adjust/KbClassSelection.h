#pragma once
// What the class selection of the scheduling window works out for an unscheduled class: the lessons each
// course of the course box still needs once the lessons in the timetable are taken off, and the free
// periods at which more than half of the class's teachers are blocked.
#include <QString>
#include <QStringList>

namespace adjust {

// Takes the class's long-term lessons (unified lessons apart) off the weekly counts of the course-box
// items (code in characters 1-3, count in 13-14, make-up count in 16-17). A count already 0 is passed over.
// A make-up lesson met while the make-up count is 0 or less stops the recount: false, and the items keep
// what was lowered so far.
bool RecountCourseItems(QStringList& items, int grade, int cls);

// The free periods of the class at which more than half of its course entries have a teacher blocked
// (a teacher with two entries counts twice), as the hint's text: "　　" and the periods by
// DayPeriodText (early self-study counted out), joined by "、"; "" when there is none.
QString BlockedPeriodsText(int grade, int cls);

} // namespace adjust
