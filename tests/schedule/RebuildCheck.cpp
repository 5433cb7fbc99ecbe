/*
 * Checks incrementally kept teacher and room timetables by rebuilding them from the class
 * timetable and comparing cell by cell. The rebuild runs in the live globals and session counts,
 * so these are copied first and put back before the comparison begins. Two copies, kept and
 * rebuilt, are then compared, and the first mismatch is returned as text.
 */
#include "RebuildCheck.h"

#include "core/Model.h"
#include "schedule/TimetableRebuild.h"

using namespace Module1;
using schedule::TimetableStore;

namespace testkit {

namespace {

// The state a rebuild overwrites, held by value so that clearing the live arrays leaves the copy
// intact. An array that the rebuild also changes must be added here, in snapshot() and in
// restore().
struct Snapshot {
    VbArray<QString, 4> teachers;
    VbArray<QString, 4> rooms;
    VbArray<int, 4> gradeCounts;
    VbArray<int, 3> schoolCounts;
};

bool isDerivedBlock(const QString& cell)
{
    return cell == u"3" || cell == u"4";
}

// Teacher and room cells of a unified lesson carry "9" where a class lesson's grade begins.
bool isUnifiedLessonCell(const QString& cell)
{
    // The length test comes first because block marks such as "3" are too short for at(3). In
    // "0010701000" index 3 holds '0', so that cell counts as a class lesson.
    return cell.size() >= 7 && cell.at(3) == u'9';
}

// Empties every cell but those of unified lessons, which the load places apart from the classes.
void keepOnlyUnifiedLessons(VbArray<QString, 4>& cells)
{
    for (QString& cell : cells.raw())
        if (!isUnifiedLessonCell(cell))
            cell.clear();
}

Snapshot snapshot(const schedule::SchedulingSession& session)
{
    return { gTeacherTimetable, gRoomTimetable, session.mGradeSamePeriodClasses,
        session.mSchoolSamePeriodClasses };
}

void restore(const Snapshot& s, schedule::SchedulingSession& session)
{
    gTeacherTimetable = s.teachers;
    gRoomTimetable = s.rooms;
    session.mGradeSamePeriodClasses = s.gradeCounts;
    session.mSchoolSamePeriodClasses = s.schoolCounts;
}

} // namespace

QString DifferenceFromRebuild(TimetableStore& store, int fromLayer, int firstLayer, int lastLayer)
{
    schedule::SchedulingSession& session = store.session();
    const Snapshot kept = snapshot(session);
    keepOnlyUnifiedLessons(gTeacherTimetable);
    keepOnlyUnifiedLessons(gRoomTimetable);
    session.mGradeSamePeriodClasses.fill(0);
    session.mSchoolSamePeriodClasses.fill(0);
    const int layerShown = gTimetableLayer;
    // Bjkbsjjjskb takes no layer argument, so the layer is set through the global for the loop and
    // put back afterwards.
    gTimetableLayer = fromLayer;
    for (int g = gFirstGrade; g <= gLastGrade; ++g)
        for (int c = 1; c <= gClassesPerGrade[g]; ++c)
            store.Bjkbsjjjskb(g, c);
    gTimetableLayer = layerShown;
    const Snapshot rebuilt = snapshot(session);
    // Restored before comparing, so LessonTextsAt below runs on the kept state, not the rebuilt
    // one.
    restore(kept, session);

    QString difference;
    // Teacher cells when room is 0, room cells when teacher is 0.
    const auto compare = [&](int layer, int day, int period, int teacher, int room) {
        const QString& keptCell
            = room ? kept.rooms(layer, day, period, room) : kept.teachers(layer, day, period, teacher);
        const QString& rebuiltCell
            = room ? rebuilt.rooms(layer, day, period, room) : rebuilt.teachers(layer, day, period, teacher);
        // Once a difference is found the loops run on, but later calls return here, so the first
        // one stands.
        if (!difference.isEmpty() || keptCell == rebuiltCell)
            return;
        if (isDerivedBlock(keptCell) && isDerivedBlock(rebuiltCell))
            return;
        // With clashing lessons the cell holds whichever was entered last, so a kept text passes
        // if it is among the lessons found at that time.
        if (rebuiltCell.size() == 10
            && schedule::LessonTextsAt(fromLayer, day, period, teacher, room).contains(keptCell))
            return;
        // The two cell texts go in through one arg() call, so a percent sign in the first cannot
        // be taken for a placeholder.
        difference = QStringLiteral("layer %1 day %2 period %3 %4 %5: kept \"%6\", entered anew \"%7\"")
                         .arg(layer)
                         .arg(day)
                         .arg(period)
                         .arg(room ? QStringLiteral("room") : QStringLiteral("teacher"))
                         .arg(room ? room : teacher)
                         .arg(keptCell, rebuiltCell);
    };
    for (int layer = firstLayer; layer <= lastLayer; ++layer) {
        for (int d = gFirstWeekday; d <= gLastWeekday; ++d) {
            for (int p = 1; p <= gPeriodsPerDay; ++p) {
                for (int t = 0; t <= gTeacherTimetable.ubound(4); ++t)
                    compare(layer, d, p, t, 0);
                // Starts at 1, since room 0 would make compare read the teacher cell instead.
                for (int r = 1; r <= gRoomTimetable.ubound(4); ++r)
                    compare(layer, d, p, 0, r);
            }
        }
    }
    if (fromLayer == 1 && difference.isEmpty() && !(kept.gradeCounts == rebuilt.gradeCounts))
        difference = QStringLiteral("grade same-period counts");
    if (fromLayer == 1 && difference.isEmpty() && !(kept.schoolCounts == rebuilt.schoolCounts))
        difference = QStringLiteral("school same-period counts");
    return difference;
}

} // namespace testkit
