#pragma once
// The teachers proposed to cover an absent teacher's lesson in the substitution state ("代课"), without
// the window: the lesson read from the absent teacher's cell, the candidates gathered by the preference
// chosen in the calendar window (same subject, same grade, same class, or the N teachers with the fewest
// busy periods that day), put in order by five passes over their free, blocked or busy state, cleaned of
// repeats and of the absent teacher, and the candidate grids they fill.
#include <QString>

namespace adjust {

// The lesson the absent teacher gives at (day, period).
struct AbsentLesson {
    int teacher = 0;
    int day = 0;
    int period = 0;
    int course = 0;
    int grade = 0; // a unified lesson: the grade all its classes share, 0 when they span several
    int cls = 0; // 0 for a unified lesson
    int unifiedLesson = 0; // its number in gUnifiedLessons, 0 for a lesson of one class
};

// The lesson of a teacher cell: course in characters 1-3; then grade (4-5) and class (6-7), or "9" and the
// unified lesson's number (5-7).
AbsentLesson AbsentLessonOf(int teacher, int day, int period, const QString& cell);

// The preferences of the calendar window's option array, in its order.
enum class SubstitutePreference { SameSubject = 0, SameGrade = 1, SameClass = 2, MostFreePeriods = 3 };

enum class CandidateSearch {
    Found, // the list may still be empty
    GradeUnknown, // same grade asked for a unified lesson of several grades
    ClassUnknown, // same class asked for a unified lesson
};

struct CandidateList {
    CandidateSearch outcome = CandidateSearch::Found;
    QString codes; // 3-digit teacher codes in order; a teacher may stand more than once
};

// The candidates of `lesson` by `preference` (0..3; any other value finds nobody) in the order of
// display. Preferences 0-2 read the candidates' cells on `layer`, preference 3 the long-term cells of the
// lesson's day and takes the first `count` teachers by busy periods, then code. Only teachers 1 ..
// gTeacherCount are searched.
CandidateList SubstituteCandidates(const AbsentLesson& lesson, int preference, int count, int layer);

// The i-th code of the list (from 0) moved to its end, the others keeping their order (Yzzh).
void MoveCandidateToEnd(QString& codes, int i);

// The list as the grids show it: repeats removed (the first kept), at most `most` codes, and the absent
// teacher left out.
QString CandidatesToShow(QString codes, int most, int absentTeacher);

// The candidate grids of one batch: grid 1 + k shows candidate k (k = 1 .. shown); grids shown + 2 ..
// lastGrid are blanked. At most 30 candidates, and never a grid beyond the last one laid out
// (gridCount - 1) or the last that the class grid leaves free (gridLimit).
struct CandidateGrids {
    int shown = 0;
    int lastGrid = 1;
};
CandidateGrids PlanCandidateGrids(int candidates, int gridLimit, int gridCount);
inline constexpr int kMaxCandidateGrids = 30;

} // namespace adjust
