#pragma once
// The hints the scheduling window gives before scheduling: what makes the timetables hard or impossible to
// schedule (teachers and rooms with too few free periods, courses without a teacher, courses limited to so
// many classes at one time, class meetings, long days with make-up lessons), gathered into gLoadWarnings
// while the window loads and shown as one page; and the tip on teachers and rooms loaded near the week's
// capacity.
#include <QString>

namespace adjust {

// The reports of lessons on a teacher's unified lesson or blocked period with their advice; "" when both
// check texts are empty.
QString CheckTextHints();
// Hint 1: teachers with fewer free periods than lessons, teachers with few spare periods (by the
// difficulty threshold), rooms with more lessons than the week's periods; "" once every class is scheduled.
QString FreePeriodHints();
// Hint 2: grades and classes with courses without a teacher, classes without entries.
QString UnassignedTeacherHints();
// Hint 4: the one class-meeting course that belongs in the unified lessons.
QString MeetingHint();
// Hint 5: many periods a day with separate make-up lessons.
QString ManyPeriodsHint();
// Hints 1 to 4 in their order (hint 3 is the capacity of limited courses).
QString LoadHints();

// The hint page: its heading and gLoadWarnings when there are warnings, the scheduling methods while no
// class is scheduled; "" when there is neither.
QString HintPage();

// The text of the overload tip: teachers and rooms whose lessons reach 85 % of the periods left beside the
// whole-school unified lessons; "" when there are none.
QString OverloadTipText();

// The answers of the scheduling window's "常见问题解答": five questions with their answers and the pointer
// to the manual, one line each, joined by CR LF.
QString SchedulingFaqText();
// The advice after the closing backup of a changed timetable: save the whole scheduling file with the main
// window's "另存" and keep a copy on a USB stick. `markerPath` is the scheduling file's .dat file; the advice
// names the data files "另存" copies that the school has, and the school's other files beside them (the
// record files and those of the other modules) that it does not copy.
QString ClosingBackupAdvice(const QString& markerPath);

} // namespace adjust
