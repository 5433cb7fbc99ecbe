#pragma once
// Check 19 on the timetable as it stands: every lesson of a class that lies on a period at which its
// teacher is not to be scheduled, whenever and however it got there (scheduled, placed by hand, forced),
// over the whole week.
#include <QString>

namespace check {

// One paragraph per such lesson of the long-term layer, class by class (grade and class order), day by
// day and period by period, each ending in CR LF:
// "　　设定" & teacher code (3 digits) & name & day and period & "不排（" & reason & "），现排了" & class &
// "的" & course & "。". A period is blocked for the lesson's teacher when
//   - the teacher's cell shows a block there (the scheduler forced the lesson over it and kept the block,
//     or the floating window blocked it), or else
//   - a do-not-schedule entry of the whole-school conditions names the teacher there (every teacher, every
//     head teacher, or the teacher listed; the last entry naming the period gives the reason, as the
//     conditions reader marks them), or else
//   - a rule of the teacher's special requirements blocks it because of another lesson of his (the last
//     morning and first afternoon periods not both, two teachers not at the same time).
// Entries by grade and course ("年级…课…") are left out: they never stand under a lesson.
QString blockedLessonsReport(int lastWeekday, int periods);

} // namespace check
