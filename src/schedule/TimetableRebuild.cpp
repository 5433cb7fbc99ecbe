/*
 * Derives the teacher and room timetables anew from the class timetable, and either keeps the
 * result or only measures the kept state against it. RebuildWithForcedLessons keeps it and writes
 * new conflict records to match. DifferenceFromRebuild works on the same live globals, but takes a
 * snapshot of the outcome and puts the earlier state back before it compares. Forced lessons need
 * a second pass in both: the other lessons settle the cells first, then the forced ones enter with
 * flags that leave an occupied cell alone. CountDoubleBookings changes no timetable and checks
 * that lessons sharing a teacher or room at one time are matched by conflict records.
 */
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

// The state that a trial rebuild overwrites and that DifferenceFromRebuild must put back. Class
// cells are not part of it, because ForcedLessonsLeftOut returns the ones it empties.
struct Snapshot {
    VbArray<QString, 4> teachers;
    VbArray<QString, 4> rooms;
    VbArray<int, 4> gradeCounts;
    VbArray<int, 3> schoolCounts;
};

Snapshot snapshot(const SchedulingSession& session)
{
    // The order must follow the fields of Snapshot: teachers and rooms have the same type, so
    // exchanging them would still compile.
    return { gTeacherTimetable, gRoomTimetable, session.mGradeSamePeriodClasses,
        session.mSchoolSamePeriodClasses };
}

void restore(const Snapshot& s, SchedulingSession& session)
{
    // Each field of Snapshot needs its line here; one left out would keep its rebuilt value after
    // a mere comparison.
    gTeacherTimetable = s.teachers;
    gRoomTimetable = s.rooms;
    session.mGradeSamePeriodClasses = s.gradeCounts;
    session.mSchoolSamePeriodClasses = s.schoolCounts;
}

// A forced lesson of a conflict record must not take the cells that the record keeps for another lesson,
// so the rebuild leaves it out (its class cells of both layers are empty while this lives) and enters it
// afterwards as the scheduler forced it (enterForcedLessons).
class ForcedLessonsLeftOut {
public:
    explicit ForcedLessonsLeftOut(const SchedulingSession& session)
    {
        // Both layers are emptied, so that neither the long-term nor the temporary timetable is
        // derived from a forced lesson. A record whose cell lies outside the timetable is passed
        // over.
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
    // The address of each emptied cell with the text it held. The pointers lead into
    // gClassTimetable, so that array must not be resized while the object lives.
    std::vector<std::pair<QString*, QString>> m_cells;
};

// Enters the forced lessons of the conflict records as the scheduler forced them: their teacher, joint
// teacher and room cells where the record keeps none (or where what it kept has left since).
void enterForcedLessons(TimetableStore& store)
{
    for (const ConflictRecord& r : store.session().mConflictRecords) {
        // A record whose class cell no longer holds a lesson of the class's own has nothing to
        // enter.
        if (!gClassTimetable.inBounds({ 1, r.day, r.period, r.grade, r.cls })
            || !cells::isClassLesson(gClassTimetable(1, r.day, r.period, r.grade, r.cls)))
            continue;
        // Both texts must be there: the record says that something was kept, and the rebuilt cell
        // still holds something. If the other lesson has moved away, the rebuilt cell is empty,
        // the flag stays off and the forced lesson takes the cell. The two texts are not compared
        // with each other.
        const auto keeps = [&](const QString& displaced, const QString& now) {
            return !displaced.isEmpty() && !now.isEmpty();
        };
        // A code outside the staff, such as 0 for no joint teacher, reads as an empty cell and so
        // never counts as kept.
        const auto teacherNow = [&](int teacher) {
            return teacher >= 1 && teacher <= gTeacherCount ? gTeacherTimetable(1, r.day, r.period, teacher)
                                                            : QString();
        };
        // All three flags are settled before the lesson is entered, since entering it may write
        // the very cells they are read from.
        TimetableStore::Kept kept;
        kept.teacher = keeps(r.displacedTeacherCell, teacherNow(r.teacher));
        kept.joint = keeps(r.displacedJointCell, teacherNow(r.jointTeacher));
        kept.room = keeps(r.displacedRoomCell,
            r.room >= 1 && r.room <= gRoomCount ? gRoomTimetable(1, r.day, r.period, r.room) : QString());
        store.Sjjrbjshib(r.teacher, r.day, r.period, r.course, r.room, r.grade, r.cls, 1, kept);
    }
}

} // namespace

// The texts that the class timetable of the layer allows in a teacher's cell (room 0) or a room's cell
// (teacher 0) at that time: one per lesson of the teacher or in the room.
QStringList LessonTextsAt(int layer, int day, int period, int teacher, int room)
{
    QStringList texts;
    for (const int g : checks::gradesWithClasses()) {
        for (int c = 1; c <= checks::classesOf(g); ++c) {
            const ClassCell cell = ParseClassCell(gClassTimetable(layer, day, period, g, c));
            // Only lessons of the class's own give a text; a unified lesson is left out even if
            // its teacher is the one asked for.
            if (cell.isFree() || cell.isUnified())
                continue;
            if (room > 0 && cell.room == room)
                texts << RoomLessonCellText(cell.course, g, c, cell.teacher);
            // The lesson's own teacher must be a valid code even when the joint teacher is the one
            // asked for: a joint teacher shares only lessons that have a teacher of their own.
            // CountDoubleBookings follows the same rule.
            const bool staff = cell.teacher >= 1 && cell.teacher <= gTeacherCount;
            // One condition covers both roles, so a lesson adds a single text even if its teacher
            // and joint teacher are the same person.
            if (teacher > 0 && staff
                && (cell.teacher == teacher || TimetableStore::jointTeacher(g, c, cell.course) == teacher))
                texts << TeacherLessonCellText(cell.course, g, c, cell.room);
        }
    }
    return texts;
}

// Finds the long-term lessons marked as forced that have no conflict record, takes them all out,
// and enters them again one by one to see which cells are already held. Returns the number of
// records added, which is smaller than the number of lessons found when some of them meet only
// free cells.
int RecordForcedLessons(TimetableStore& store)
{
    SchedulingSession& session = store.session();
    const int lastDay = checks::wholeWeekLastWeekday(session);
    const int periods = checks::wholeDayPeriods(session);
    const auto hasRecord = [&](int grade, int cls, int day, int period) {
        return std::any_of(
            session.mConflictRecords.begin(), session.mConflictRecords.end(), [&](const ConflictRecord& r) {
                return r.grade == grade && r.cls == cls && r.day == day && r.period == period;
            });
    };
    // The texts are held by value because the class cells are cleared before the lessons are
    // entered again, and these are then the only source for putting them back.
    struct Forced {
        int grade, cls, day, period;
        QString longTerm, temporary; // the class cells of both layers
    };
    std::vector<Forced> forced;
    for (const int g : checks::gradesWithClasses())
        for (int c = 1; c <= checks::classesOf(g); ++c)
            for (int d = gFirstWeekday; d <= lastDay; ++d)
                for (int p = 1; p <= periods; ++p) {
                    if (!gClassTimetable.inBounds({ 2, d, p, g, c }))
                        continue;
                    const QString& cell = gClassTimetable(1, d, p, g, c);
                    const QChar kind = cells::classKind(cell);
                    // The kind mark alone decides, plain or locked. A lesson that shares a room
                    // but carries neither mark is not picked up, and a lesson that already has a
                    // record is left untouched, so a repeated run does not record it twice.
                    if ((kind == kKindTeacherBusy || kind == kKindTeacherBusyLocked)
                        && !hasRecord(g, c, d, p))
                        forced.push_back({ g, c, d, p, cell, gClassTimetable(2, d, p, g, c) });
                }
    if (forced.empty())
        return 0;

    // All of them leave the teacher and room timetables before any comes back, with their class cells
    // empty meanwhile: what their cells are then derived from is the other lessons alone, whichever class
    // the entering of the school wrote last.
    for (const Forced& f : forced) {
        gClassTimetable(1, f.day, f.period, f.grade, f.cls).clear();
        gClassTimetable(2, f.day, f.period, f.grade, f.cls).clear();
    }
    // Teacher, course and room come from the saved text, because the class cell is already empty
    // here.
    for (const Forced& f : forced)
        store.Qrbjshibyjk(cells::classTeacher(f.longTerm), f.day, f.period, cells::classCourse(f.longTerm),
            cells::classRoom(f.longTerm), f.grade, f.cls, 1);

    // Entered again as the scheduler forces a lesson in: a cell that holds a lesson or a requirement block
    // keeps it, and the lesson's record says what it kept.
    const auto keeps = [](const QString& cell) { return !cell.isEmpty() && !cells::isDerivedBlock(cell); };
    // Gives an empty text for a code outside the staff or the table, so a missing teacher or joint
    // teacher leaves its flag off.
    const auto teacherAt = [](int day, int period, int teacher) {
        return teacher >= 1 && teacher <= gTeacherCount
                && gTeacherTimetable.inBounds({ 1, day, period, teacher })
            ? gTeacherTimetable(1, day, period, teacher)
            : QString();
    };
    int added = 0;
    // The order matters, as each lesson sees those entered before it. Take two forced lessons of
    // one teacher at the same time, with no other lesson there and their rooms free: the first
    // finds the teacher's cell empty and gets no record, the second finds the first one's text,
    // leaves it and is recorded, so added ends at 1.
    for (const Forced& f : forced) {
        // Each layer gets its own text back, since the temporary cell may differ from the
        // long-term one.
        gClassTimetable(1, f.day, f.period, f.grade, f.cls) = f.longTerm;
        gClassTimetable(2, f.day, f.period, f.grade, f.cls) = f.temporary;
        ConflictRecord record;
        record.grade = f.grade;
        record.cls = f.cls;
        record.day = f.day;
        record.period = f.period;
        record.course = cells::classCourse(f.longTerm);
        record.teacher = cells::classTeacher(f.longTerm);
        record.room = cells::classRoom(f.longTerm);
        // Stays 0 when joint teaching is not in use or the lesson has no teacher; teacherAt then
        // returns an empty text and no joint cell is kept.
        record.jointTeacher = gJointTeachingCount >= 1 && record.teacher >= 1
            ? TimetableStore::jointTeacher(f.grade, f.cls, record.course)
            : 0;
        TimetableStore::Kept kept;
        // The held text must be read before the lesson is entered below; it goes into the record
        // as what the forced lesson was forced over.
        if (const QString held = teacherAt(f.day, f.period, record.teacher); keeps(held)) {
            kept.teacher = true;
            record.displacedTeacherCell = held;
        }
        if (const QString held = teacherAt(f.day, f.period, record.jointTeacher); keeps(held)) {
            kept.joint = true;
            record.displacedJointCell = held;
        }
        // Unlike a teacher's cell, a room's cell counts as held whenever it is not empty; there is
        // no exception for derived blocks.
        if (record.room >= 1 && record.room <= gRoomCount
            && gRoomTimetable.inBounds({ 1, f.day, f.period, record.room })
            && !gRoomTimetable(1, f.day, f.period, record.room).isEmpty()) {
            kept.room = true;
            record.displacedRoomCell = gRoomTimetable(1, f.day, f.period, record.room);
        }
        store.Sjjrbjshib(
            record.teacher, f.day, f.period, record.course, record.room, f.grade, f.cls, 1, kept);
        // A forced lesson that took all its cells has displaced nothing, so a record for it would
        // have no kept text to describe.
        if (kept.teacher || kept.joint || kept.room) {
            session.mConflictRecords.push_back(record);
            ++added;
        }
    }
    return added;
}

void RebuildWithForcedLessons(TimetableStore& store)
{
    checks::RebuildTeacherAndRoomTimetables(store);
    // The old records must go before RecordForcedLessons runs, because it skips every lesson that
    // has one. They would otherwise stay in force with texts kept from before the rebuild.
    store.session().mConflictRecords.clear();
    RecordForcedLessons(store);
}

// Returns a description of the first difference between the kept timetables and counts and those
// entered anew, or an empty text if they agree. The rebuild runs on the live globals, but the kept
// state is back before the first comparison, so each return below leaves it in place.
QString DifferenceFromRebuild(TimetableStore& store)
{
    SchedulingSession& session = store.session();
    const Snapshot kept = snapshot(session);
    Snapshot rebuilt;
    {
        {
            // The inner block ends this object's life before enterForcedLessons is called. That
            // function reads the class cells and would skip every record if they were still empty.
            const ForcedLessonsLeftOut leftOut(session);
            checks::RebuildTeacherAndRoomTimetables(store);
        }
        enterForcedLessons(store);
        rebuilt = snapshot(session);
    }
    restore(kept, session);

    // An empty result means that the two cells agree or differ only in a way that is allowed.
    const auto compare = [&](const VbArray<QString, 4>& keptCells, const VbArray<QString, 4>& rebuiltCells,
                             bool rooms, int layer, int day, int period, int code) -> QString {
        const QString& keptCell = keptCells(layer, day, period, code);
        const QString& rebuiltCell = rebuiltCells(layer, day, period, code);
        if (keptCell == rebuiltCell)
            return {};
        // Two derived blocks count as equal even if their texts differ; a derived block against a
        // lesson or an empty cell does not.
        if (cells::isDerivedBlock(keptCell) && cells::isDerivedBlock(rebuiltCell))
            return {};
        // With several lessons at one time the cell can show only one, and which one depends on
        // the order of entering. If a teacher has lessons in two classes at once, the kept cell
        // may show the first and the rebuilt cell the second; both are in the list, so this is no
        // difference. A kept text that matches no current lesson is still reported.
        if (rebuiltCell.size() == 10
            && LessonTextsAt(layer, day, period, rooms ? 0 : code, rooms ? code : 0).contains(keptCell))
            return {};
        // The two cell texts go in through one call of arg, so a percent sign with a digit inside
        // the first is not taken for a placeholder of the second.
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
    // Teachers are compared before rooms, so a room is named only when all teacher cells agree.
    for (const bool rooms : { false, true }) {
        const VbArray<QString, 4>& keptCells = rooms ? kept.rooms : kept.teachers;
        const VbArray<QString, 4>& rebuiltCells = rooms ? rebuilt.rooms : rebuilt.teachers;
        if (keptCells.empty())
            continue;
        for (int layer = 1; layer <= 2; ++layer)
            for (int d = gFirstWeekday; d <= lastDay; ++d)
                for (int p = 1; p <= periods; ++p)
                    for (int code = keptCells.lbound(4); code <= keptCells.ubound(4); ++code) {
                        // The session's days and periods may reach beyond the table; such cells
                        // are passed over.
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
    // The same limit holds as for the grades: with gRegularLastPeriod at 7 and an array reaching
    // to 9, periods 8 and 9 are not compared.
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

// Looks at the long-term layer only. Counts the bookings beyond the first per teacher or room and
// time, counts the records that account for a cell, and describes the first place where the two do
// not fit together.
DoubleBookings CountDoubleBookings(const SchedulingSession& session)
{
    DoubleBookings out;
    const int lastDay = checks::wholeWeekLastWeekday(session);
    const int periods = checks::wholeDayPeriods(session);
    struct Lesson {
        int grade, cls, course;
    };
    // One teacher's or one room's lessons at one time against its cell and the conflict records: the cell
    // shows one of the lessons (or the teacher's unified lesson, or a requirement block that a forced
    // lesson was forced over), and each lesson that the cell does not show has a record that kept the
    // cell. A record whose lesson the cell shows (the lesson it was forced over has left) accounts for
    // nothing.
    const auto compare = [&](int d, int p, const QString& who, int code, const std::vector<Lesson>& lessons,
                             const QString& cell, int recorded) {
        // A unified lesson is recognised from the teacher's cell itself, because the lists
        // gathered below hold only lessons of the classes' own. It therefore has to be added to
        // the occupants separately.
        const bool unified = who == u"teacher" && cell.size() >= 7 && cell.at(3) == u'9';
        const bool shown = unified || std::any_of(lessons.begin(), lessons.end(), [&](const Lesson& l) {
            return cells::holdsLesson(cell, l.course, l.grade, l.cls);
        });
        const int occupants = int(lessons.size()) + (unified ? 1 : 0);
        // Three lessons of one teacher at once, one of them in the cell, give 3 - 1 = 2 unshown,
        // so two records are needed. A single lesson forced over a requirement block gives 1 - 0 =
        // 1: one record, though nothing is booked twice.
        const int unshown = occupants - (shown ? 1 : 0);
        // The lower limit is needed for a code that has a record but no lesson: 0 occupants would
        // otherwise subtract one from the total.
        out.bookings += std::max(0, occupants - 1);
        out.recorded += recorded;
        // Stands after the sums, so that counting goes on to the end while only the first mismatch
        // is described.
        if (!out.firstMismatch.isEmpty())
            return;
        // Tested first, since a cell that looks free is wrong whatever the records say, and the
        // numbers could still happen to match.
        if (!lessons.empty() && (cell.isEmpty() || cells::isDerivedBlock(cell)))
            out.firstMismatch = QStringLiteral("day %1 period %2 %3 %4: %5 lessons, the cell looks free")
                                    .arg(d)
                                    .arg(p)
                                    .arg(who)
                                    .arg(code)
                                    .arg(int(lessons.size()));
        else if (unshown != recorded)
            out.firstMismatch = QStringLiteral("day %1 period %2 %3 %4: %5 lessons, %6 in conflict records")
                                    .arg(d)
                                    .arg(p)
                                    .arg(who)
                                    .arg(code)
                                    .arg(occupants)
                                    .arg(recorded);
    };
    for (int d = gFirstWeekday; d <= lastDay; ++d) {
        for (int p = 1; p <= periods; ++p) {
            // Every lesson of every class at this time, forced ones included, by teacher and by room.
            std::map<int, std::vector<Lesson>> teacherLessons, roomLessons;
            for (const int g : checks::gradesWithClasses()) {
                for (int c = 1; c <= checks::classesOf(g); ++c) {
                    const QString& cell = gClassTimetable(1, d, p, g, c);
                    if (!cells::isClassLesson(cell))
                        continue;
                    const int course = cells::classCourse(cell);
                    const int teacher = cells::classTeacher(cell);
                    const int joint = TimetableStore::jointTeacher(g, c, course);
                    const int room = cells::classRoom(cell);
                    // A joint-teaching teacher shares the lessons that have a teacher of their own.
                    const bool staff = teacher >= 1 && teacher <= gTeacherCount;
                    if (staff)
                        teacherLessons[teacher].push_back({ g, c, course });
                    // A joint teacher who is also the lesson's own teacher is left out here; the
                    // one lesson would otherwise count as two and look like a double booking.
                    if (staff && joint >= 1 && joint <= gTeacherCount && joint != teacher)
                        teacherLessons[joint].push_back({ g, c, course });
                    if (room >= 1 && room <= gRoomCount)
                        roomLessons[room].push_back({ g, c, course });
                }
            }
            // The conflict records at this time that kept a cell whose present text is not their own lesson.
            std::map<int, int> teacherKept, roomKept;
            for (const ConflictRecord& r : session.mConflictRecords) {
                if (r.day != d || r.period != p)
                    continue;
                // Rejects codes outside the table, such as 0 for no room, as well as records whose
                // own lesson now stands in the cell.
                const auto keeps = [&](const VbArray<QString, 4>& table, int code, const QString& kept) {
                    return !kept.isEmpty() && table.inBounds({ 1, d, p, code })
                        && !cells::holdsLesson(table(1, d, p, code), r.course, r.grade, r.cls);
                };
                if (keeps(gTeacherTimetable, r.teacher, r.displacedTeacherCell))
                    ++teacherKept[r.teacher];
                // Counted once when both roles fall on one teacher, to match the single entry that
                // the lesson has in teacherLessons.
                if (r.jointTeacher != r.teacher
                    && keeps(gTeacherTimetable, r.jointTeacher, r.displacedJointCell))
                    ++teacherKept[r.jointTeacher];
                if (keeps(gRoomTimetable, r.room, r.displacedRoomCell))
                    ++roomKept[r.room];
            }
            const auto compareAll = [&](const std::map<int, std::vector<Lesson>>& lessons,
                                        const std::map<int, int>& kept, const VbArray<QString, 4>& table,
                                        const QString& who) {
                // Codes from both sides are joined, so a record without any lesson is found too: 0
                // unshown against 1 recorded is a mismatch. The set is sorted, so within one time
                // the lowest code is described first.
                std::set<int> codes;
                for (const auto& entry : lessons)
                    codes.insert(entry.first);
                for (const auto& entry : kept)
                    codes.insert(entry.first);
                // A named empty list lets the conditional below yield a reference in both cases,
                // without copying a vector.
                static const std::vector<Lesson> none;
                for (const int code : codes) {
                    const auto n = lessons.find(code);
                    const auto k = kept.find(code);
                    // A code outside the table reads as an empty cell, so its lessons are reported
                    // as standing where the cell looks free.
                    const QString cell = table.inBounds({ 1, d, p, code }) ? table(1, d, p, code) : QString();
                    compare(d, p, who, code, n == lessons.end() ? none : n->second, cell,
                        k == kept.end() ? 0 : k->second);
                }
            };
            compareAll(teacherLessons, teacherKept, gTeacherTimetable, QStringLiteral("teacher"));
            compareAll(roomLessons, roomKept, gRoomTimetable, QStringLiteral("room"));
        }
    }
    return out;
}

} // namespace schedule
