#include "schedule/TimetableRebuild.h"

#include "core/CellCoding.h"
#include "core/Model.h"
#include "schedule/CellFields.h"
#include "schedule/ChecksSupport.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

namespace schedule {

using namespace Module1;

namespace {

struct Snapshot {
    VbArray<QString, 4> teachers;
    VbArray<QString, 4> rooms;
    VbArray<int, 4> gradeCounts;
    VbArray<int, 3> schoolCounts;
};

Snapshot snapshot(const SchedulingSession& session)
{
    return { gTeacherTimetable, gRoomTimetable, session.mGradeSamePeriodClasses,
        session.mSchoolSamePeriodClasses };
}

void restore(const Snapshot& s, SchedulingSession& session)
{
    gTeacherTimetable = s.teachers;
    gRoomTimetable = s.rooms;
    session.mGradeSamePeriodClasses = s.gradeCounts;
    session.mSchoolSamePeriodClasses = s.schoolCounts;
}


// A forced lesson of a conflict record lives in its class cell only, so a rebuild leaves it out: its class
// cells of both layers are empty while this lives.
class ForcedLessonsLeftOut {
public:
    explicit ForcedLessonsLeftOut(const SchedulingSession& session)
    {
        for (const ConflictRecord& r : session.mConflictRecords)
            for (int layer = 1; layer <= 2; ++layer)
                if (gClassTimetable.inBounds({ layer, r.day, r.period, r.grade, r.cls })) {
                    QString& cell = gClassTimetable(layer, r.day, r.period, r.grade, r.cls);
                    m_cells.emplace_back(&cell, std::exchange(cell, QString()));
                }
    }
    ~ForcedLessonsLeftOut()
    {
        for (auto& [cell, text] : m_cells)
            *cell = std::move(text);
    }
    ForcedLessonsLeftOut(const ForcedLessonsLeftOut&) = delete;
    ForcedLessonsLeftOut& operator=(const ForcedLessonsLeftOut&) = delete;

private:
    std::vector<std::pair<QString*, QString>> m_cells;
};

} // namespace

// The texts that the class timetable of the layer allows in a teacher's cell (room 0) or a room's cell
// (teacher 0) at that time: one per lesson of the teacher or in the room.
QStringList LessonTextsAt(int layer, int day, int period, int teacher, int room)
{
    QStringList texts;
    for (const int g : checks::gradesWithClasses()) {
        for (int c = 1; c <= checks::classesOf(g); ++c) {
            const ClassCell cell = ParseClassCell(gClassTimetable(layer, day, period, g, c));
            if (cell.isFree() || cell.isUnified())
                continue;
            if (room > 0 && cell.room == room)
                texts << RoomLessonCellText(cell.course, g, c, cell.teacher);
            const bool staff = cell.teacher >= 1 && cell.teacher <= gTeacherCount;
            if (teacher > 0 && staff
                && (cell.teacher == teacher || TimetableStore::jointTeacher(g, c, cell.course) == teacher))
                texts << TeacherLessonCellText(cell.course, g, c, cell.room);
        }
    }
    return texts;
}

QString DifferenceFromRebuild(TimetableStore& store)
{
    SchedulingSession& session = store.session();
    const Snapshot kept = snapshot(session);
    Snapshot rebuilt;
    {
        const ForcedLessonsLeftOut leftOut(session);
        checks::RebuildTeacherAndRoomTimetables(store);
        rebuilt = snapshot(session);
    }
    restore(kept, session);

    const auto compare = [&](const VbArray<QString, 4>& keptCells, const VbArray<QString, 4>& rebuiltCells,
                             bool rooms, int layer, int day, int period, int code) -> QString {
        const QString& keptCell = keptCells(layer, day, period, code);
        const QString& rebuiltCell = rebuiltCells(layer, day, period, code);
        if (keptCell == rebuiltCell)
            return {};
        if (cells::isDerivedBlock(keptCell) && cells::isDerivedBlock(rebuiltCell))
            return {};
        if (rebuiltCell.size() == 10
            && LessonTextsAt(layer, day, period, rooms ? 0 : code, rooms ? code : 0).contains(keptCell))
            return {};
        return QStringLiteral("layer %1 day %2 period %3 %4 %5: kept \"%6\", entered anew \"%7\"")
            .arg(layer)
            .arg(day)
            .arg(period)
            .arg(rooms ? QStringLiteral("room") : QStringLiteral("teacher"))
            .arg(code)
            .arg(keptCell, rebuiltCell);
    };

    const int lastDay = checks::wholeWeekLastWeekday(session);
    const int periods = checks::wholeDayPeriods(session);
    for (const bool rooms : { false, true }) {
        const VbArray<QString, 4>& keptCells = rooms ? kept.rooms : kept.teachers;
        const VbArray<QString, 4>& rebuiltCells = rooms ? rebuilt.rooms : rebuilt.teachers;
        if (keptCells.empty())
            continue;
        for (int layer = 1; layer <= 2; ++layer)
            for (int d = gFirstWeekday; d <= lastDay; ++d)
                for (int p = 1; p <= periods; ++p)
                    for (int code = keptCells.lbound(4); code <= keptCells.ubound(4); ++code) {
                        if (!keptCells.inBounds({ layer, d, p, code }))
                            continue;
                        const QString difference = compare(keptCells, rebuiltCells, rooms, layer, d, p, code);
                        if (!difference.isEmpty())
                            return difference;
                    }
    }
    // Placing a lesson counts it up to the last regular period; entering a class counts every period.
    if (!kept.gradeCounts.empty())
        for (int i = kept.gradeCounts.lbound(1); i <= kept.gradeCounts.ubound(1); ++i)
            for (int g = kept.gradeCounts.lbound(2); g <= kept.gradeCounts.ubound(2); ++g)
                for (int d = kept.gradeCounts.lbound(3); d <= kept.gradeCounts.ubound(3); ++d)
                    for (int p = kept.gradeCounts.lbound(4);
                         p <= std::min(gRegularLastPeriod, kept.gradeCounts.ubound(4)); ++p)
                        if (kept.gradeCounts(i, g, d, p) != rebuilt.gradeCounts(i, g, d, p))
                            return QStringLiteral("grade same-period count of item %1, grade %2, day %3 "
                                                  "period %4: kept %5, entered anew %6")
                                .arg(i)
                                .arg(g)
                                .arg(d)
                                .arg(p)
                                .arg(kept.gradeCounts(i, g, d, p))
                                .arg(rebuilt.gradeCounts(i, g, d, p));
    if (!kept.schoolCounts.empty())
        for (int i = kept.schoolCounts.lbound(1); i <= kept.schoolCounts.ubound(1); ++i)
            for (int d = kept.schoolCounts.lbound(2); d <= kept.schoolCounts.ubound(2); ++d)
                for (int p = kept.schoolCounts.lbound(3);
                     p <= std::min(gRegularLastPeriod, kept.schoolCounts.ubound(3)); ++p)
                    if (kept.schoolCounts(i, d, p) != rebuilt.schoolCounts(i, d, p))
                        return QStringLiteral(
                            "school same-period count of item %1, day %2 period %3: kept %4, entered anew %5")
                            .arg(i)
                            .arg(d)
                            .arg(p)
                            .arg(kept.schoolCounts(i, d, p))
                            .arg(rebuilt.schoolCounts(i, d, p));
    return {};
}

QString UnlistedDoubleBooking(const SchedulingSession& session)
{
    std::set<std::tuple<int, int, int, int>> recorded; // grade, class, day, period
    for (const ConflictRecord& r : session.mConflictRecords)
        recorded.insert({ r.grade, r.cls, r.day, r.period });

    const int lastDay = checks::wholeWeekLastWeekday(session);
    const int periods = checks::wholeDayPeriods(session);
    for (int d = gFirstWeekday; d <= lastDay; ++d) {
        for (int p = 1; p <= periods; ++p) {
            // Lessons at this time without a conflict record, by teacher and by room.
            std::map<int, int> teacherLessons, roomLessons;
            for (const int g : checks::gradesWithClasses()) {
                for (int c = 1; c <= checks::classesOf(g); ++c) {
                    const QString& cell = gClassTimetable(1, d, p, g, c);
                    if (!cells::isClassLesson(cell) || recorded.count({ g, c, d, p }))
                        continue;
                    const int course = cells::classCourse(cell);
                    const int teacher = cells::classTeacher(cell);
                    const int joint = TimetableStore::jointTeacher(g, c, course);
                    const int room = cells::classRoom(cell);
                    if (teacher >= 1 && teacher <= gTeacherCount)
                        ++teacherLessons[teacher];
                    if (joint >= 1 && joint <= gTeacherCount && joint != teacher)
                        ++teacherLessons[joint];
                    if (room >= 1 && room <= gRoomCount)
                        ++roomLessons[room];
                }
            }
            for (const auto& [teacher, lessons] : teacherLessons) {
                const QString& held = gTeacherTimetable.inBounds({ 1, d, p, teacher })
                    ? gTeacherTimetable(1, d, p, teacher)
                    : QString();
                // A unified lesson of the teacher's own: "9" where a lesson's grade begins.
                const bool unified = held.size() >= 7 && held.at(3) == u'9';
                if (lessons + (unified ? 1 : 0) > 1)
                    return QStringLiteral("day %1 period %2 teacher %3: %4 lessons%5 and no conflict record")
                        .arg(d)
                        .arg(p)
                        .arg(teacher)
                        .arg(lessons)
                        .arg(unified ? QStringLiteral(" beside a unified lesson") : QString());
            }
            for (const auto& [room, lessons] : roomLessons)
                if (lessons > 1)
                    return QStringLiteral("day %1 period %2 room %3: %4 lessons and no conflict record")
                        .arg(d)
                        .arg(p)
                        .arg(room)
                        .arg(lessons);
        }
    }
    return {};
}

} // namespace schedule
