#pragma once
// The temporary timetable (layer 2 of the class, teacher and room timetables) rebuilt from the long-term
// layer and the stored records of temporary changes and substitutions whose dates concern the chosen range.
#include "changes/RecordFiles.h"

#include <QDate>
#include <QString>
#include <vector>

namespace schedule {

class TimetableStore;

// True when a record whose period runs from start to end ("YYYY/MM/DD" texts, compared as texts) concerns
// the chosen range gRangeStartDate..gRangeEndDate: the two share at least one day. With no range chosen
// (gRangeStartDate empty) the period must contain today.
bool RecordConcernsChosenRange(const QString& start, const QString& end);

// Copies layer 1 into layer 2 for the school's week (days gFirstWeekday..gLastWeekday, periods
// 1..gPeriodsPerDay): the cells of every class, of teachers 1..gTeacherCount and of rooms 1..gRoomCount.
void CopyLongTermToTemporaryLayer();

// A record that a replay did not apply although its dates concern the range, or could not even read.
struct SkippedRecord {
    changes::RecordFileKind kind = changes::RecordFileKind::TemporaryChanges;
    int number = 0; // its place in the file; 0 when the whole file could not be read
    int firstLine = 0;
    bool unreadable = false; // the record's lines are out of form (as against: they cannot be applied now)
    QString classLine;
    QString reason; // in the program's words
    QString key; // the record's lines and the reason: the same hint is shown once per run
};

struct ReplayOutcome {
    int appliedLessons = 0;
    std::vector<SkippedRecord> skipped;
};

// Replays the temporary-change records (gTempChangeRecordsPath) onto layer 2: for every changed lesson of
// a record that concerns the range, in a class that exists and is scheduled, the class cell becomes the
// new lesson (an ordinary one), and the teacher and room cells follow through the timetable store.
// gTempChangedClassList is refilled with the classes changed; gRecordClassName ends as the class line of
// the last record read. A record that cannot be read or applied (a damaged record, a class, teacher, room
// or course that the school no longer has) is skipped; the records after it are applied all the same,
// and one message lists the records skipped that were not listed before in this run. Layer 1 is never
// touched, and layer 2 is not reset first: replaying the same records again gives the same cells.
ReplayOutcome ApplyTemporaryChangeRecords(TimetableStore& store);

// Replays the substitution records (gSubstitutionRecordsPath) onto layer 2, over the temporary changes:
// the substitute takes the absent teacher's place in the class cell (course, teacher and the lesson's room;
// the kind digit stays) and in the teacher and room cells. Adds the classes to gTempChangedClassList and
// removes repeats from it. A unified lesson's substitution ("统一课序号" + its number) is applied to the
// lesson (ApplySubstitutedUnifiedLesson). Skips as ApplyTemporaryChangeRecords does. gLeaveReason is left
// alone: it belongs to the substitution being entered, and a replay in the middle of entering must not change
// what the next record says.
ReplayOutcome ApplySubstitutionRecords(TimetableStore& store);

// Layer 2 anew: layer 1 copied, then the temporary changes, then the substitutions; one message for both.
ReplayOutcome RebuildTemporaryLayer(TimetableStore& store);

// ---- One lesson (the replays' steps; the substitution confirmation applies its lessons the same way) ----

// Why the lesson cannot be applied to the school as it is now (a weekday or period outside the week, a
// teacher, room or course code beyond the school's); "" when it can.
QString RecordedLessonProblem(const changes::RecordedLesson& lesson);
// Puts the lesson's new lesson into class (grade, cls) at its weekday and period on layer 2.
void ApplyChangedLesson(TimetableStore& store, int grade, int cls, const changes::RecordedLesson& lesson);
// Gives the class's lesson at the weekday and period on layer 2 to the substitute (newTeacher, with the
// course newCourse and the room of the absent teacher's long-term lesson then), whatever the class cell
// holds now; a free class cell stays free while the teachers' and room's cells still change. The absent
// teacher's cell loses his lesson of the class. Where the class cell holds a unified lesson, the lesson is
// substituted as a whole (ApplySubstitutedUnifiedLesson); refused, with the reason and nothing changed,
// only when that lesson cannot be (UnifiedSubstitutionProblem).
QString ApplySubstitutedLesson(
    TimetableStore& store, int grade, int cls, const changes::RecordedLesson& lesson);
// Why unified lesson n cannot be substituted at the lesson's weekday and period (the school has no such
// lesson any more, or holds it at other times now); "" when it can.
QString UnifiedSubstitutionProblem(int lessonNumber, const changes::RecordedLesson& lesson);
// A substitution of unified lesson n on layer 2, at the lesson's weekday and period: the absent teacher's
// cell is emptied where it holds the lesson, and the substitute's cell takes the lesson with the course he
// gives (in the room of the absent teacher's long-term lesson then). A grade's or some classes' lesson
// (kinds "7", "8") shows that course in characters 1-3 of each class cell that holds it; a lesson of the
// whole school (kinds "5", "6") changes no class cell. Room cells stay. changedClasses gets the packed
// 4-digit codes of the classes changed. Check UnifiedSubstitutionProblem first.
void ApplySubstitutedUnifiedLesson(TimetableStore& store, int lessonNumber,
    const changes::RecordedLesson& lesson, QString* changedClasses = nullptr);

} // namespace schedule
