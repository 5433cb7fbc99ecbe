#pragma once
// The substitution state of the scheduling window ("代课") without its widgets: the lessons picked for
// substitutes and not yet confirmed, their confirmation into the substitution records (the temporary
// layer is then rebuilt from the records, so that it shows exactly what any later rebuild gives) with the
// notices for the substitutes, the state's values cleared when it is left, and the course list recounted
// when guided placing by room is left.
#include <QString>
#include <QStringList>

namespace schedule {
class TimetableStore;
struct SchedulingSession;
} // namespace schedule

namespace adjust {

inline constexpr int kMaxAbsentTeachers = 60;
inline constexpr int kPendingSubstitutionLength = 20;

// One lesson picked for a substitute. A unified lesson has grade 0 and its number in unifiedLesson.
struct PendingSubstitution {
    int absentTeacher = 0;
    int substitute = 0;
    int grade = 0;
    int cls = 0;
    int unifiedLesson = 0;
    int weekday = 0;
    int period = 0;
    int absentCourse = 0;
    int course = 0; // the course the substitute gives
};

// The 20-character entry of the pending table: absent teacher (3), substitute (3), grade (2) and class (2)
// or "9" and the unified lesson's number (3), weekday (2), period (2), absent teacher's course (3), the
// substitute's course (3).
QString PendingSubstitutionText(const PendingSubstitution& entry);
PendingSubstitution ParsePendingSubstitution(const QString& entry);

// The state entered for one absent teacher: gAbsentTeacherCount 1, its substitute cursor 0, the notice
// texts sized (what they hold is kept), the pending table emptied, no confirmation yet.
void BeginSubstitutions(schedule::SchedulingSession& session, int absentTeacher);
// A picked lesson appended to its substitute's pending entries.
void AddPendingSubstitution(schedule::SchedulingSession& session, const PendingSubstitution& entry);

struct SubstitutionConfirmation {
    int written = 0; // records appended (one per lesson)
    int notWritten = 0; // lessons whose record could not be written, or that were not tried after that
};

// "代课确定": for each substitute (by code) with pending lessons, in the order picked, one substitution
// record per lesson (AppendSubstitutionRecord; a unified lesson in the "统一课序号" form) with the current
// change filled from it; his notice (salutation, opening, the lessons written, joined by "，" and ended by
// "。") in gSubstitutionNoticeTexts, replacing his lessons of an earlier confirmation. The pending table
// is emptied. A record that cannot be written has been reported by the writer; it and the lessons after it
// get no record and no notice, and one more message says how many lessons were not saved. Afterwards layer
// 2 is rebuilt from layer 1 and the records (RebuildTemporaryLayer). The class shown (mCurrentGrade,
// mCurrentClass) becomes the last ordinary lesson's class, or the selected class when still none.
SubstitutionConfirmation ConfirmSubstitutions(schedule::TimetableStore& store,
    schedule::SchedulingSession& session, int selectedGrade, int selectedClass);

// Leaving the state: no absent teacher, no confirmation, the pending table and the notice texts emptied.
void EndSubstitutions(schedule::SchedulingSession& session);

// Leaving guided placing by room: the course list items of class (grade, cls) (characters 1-3 the course,
// 13-14 the weekly lessons, 16-17 the make-up lessons) recounted from the class's long-term lessons over the
// whole week (weekdays gFirstWeekday..lastWeekday, periods 1..periods), unified lessons left out: each
// lesson takes one from its course's weekly count while that is above 1 and, with make-up lessons apart,
// one from the make-up count while above 0 when it lies outside the regular lessons.
void RecountCourseItems(QStringList& items, int grade, int cls, int lastWeekday, int periods);

} // namespace adjust
