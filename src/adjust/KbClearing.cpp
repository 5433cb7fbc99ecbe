/*
 * Erases lessons from class timetables, keeps teacher and room timetables in step, and supplies
 * undo, lock and cell-list helpers for commands on the whole school. The erasing procedures choose
 * cells by course, teacher, room, week part or kind and pass them through eraseCellWhere to
 * eraseClassCellOfLayer, which treats the long-term layer (1) and the temporary layer (2)
 * separately. Most of them then reset the class's scheduled flag through UnscheduleClass, which
 * also keeps the school's count of scheduled classes. Redrawing is a separate step, done after the
 * erasing because it looks for cells that are already empty.
 */
#include "adjust/KbClearing.h"

#include "adjust/KbCells.h"
#include "core/CellCoding.h"
#include "core/Formatting.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "schedule/CellFields.h"
#include "schedule/ChecksSupport.h"

#include <algorithm>
#include <utility>

namespace adjust {

using namespace Module1;
namespace cells = schedule::cells;
namespace checks = schedule::checks;

namespace {

// The kind test of the erasing procedures: ordinary lessons always, locked ones with the locked flag,
// unified ones with the unified flag (a flag counts only when it is 1). A free cell never passes.
bool passesClearingKindTest(const QString& cell, int unified, int locked)
{
    if (cell.isEmpty())
        return false;
    const QChar kind = cells::classKind(cell);
    if (kind == u'0' || kind == u'2')
        return true;
    if (kind == u'1' || kind == u'3')
        return locked == 1;
    if (kind >= u'5')
        return unified == 1;
    // Kind "4" ends here and is kept whatever the flags say.
    return false;
}

bool lockedOnLongTermLayer(const QString& cell)
{
    const QChar kind = cells::classKind(cell);
    return kind == u'1' || kind == u'3';
}

// True when some class of the layer holds the unified lesson (course, number) at that time.
bool unifiedLessonStillHeld(int layer, int day, int period, int course, int number)
{
    for (const int g : checks::gradesWithClasses())
        for (int c = 1; c <= checks::classesOf(g); ++c) {
            const ClassCell cell = ParseClassCell(gClassTimetable(layer, day, period, g, c));
            if (cell.isUnified() && cell.course == course && cell.unifiedLesson == number)
                return true;
        }
    return false;
}

// A unified lesson is held in teacher and room cells as course (3 characters), "9" and lesson
// number (3), so "0129005" names lesson 5 of course 12.
bool namesUnifiedLesson(const QString& cell, int course, int number)
{
    return cell.size() >= 7 && cell.at(3) == u'9' && cells::field(cell, 0, 3) == course
        && cells::field(cell, 4, 3) == number;
}

// The teacher and room cells of a unified lesson that no class of the layer holds any more at that time.
void releaseUnheldUnifiedLesson(
    schedule::TimetableStore& store, int layer, int day, int period, int course, int number)
{
    // The teacher and room cells are shared by all classes that take part, so they may go only
    // when the last of these classes has lost the lesson.
    if (unifiedLessonStillHeld(layer, day, period, course, number))
        return;
    for (int t = 1; t <= gTeacherCount; ++t) {
        if (!gTeacherTimetable.inBounds({ layer, day, period, t }))
            break;
        QString& cell = gTeacherTimetable(layer, day, period, t);
        if (namesUnifiedLesson(cell, course, number)) {
            cell.clear();
            // Called once the cell is empty, so that the refresh works from the freed period.
            store.refreshTeacherBlocks(layer, day, period, t);
        }
    }
    for (int r = 1; r <= gRoomCount; ++r) {
        if (!gRoomTimetable.inBounds({ layer, day, period, r }))
            break;
        QString& cell = gRoomTimetable(layer, day, period, r);
        if (namesUnifiedLesson(cell, course, number))
            cell.clear();
    }
}

// Empties the class cell of one layer and takes its lesson out of the teacher and room timetables.
void eraseClassCellOfLayer(schedule::TimetableStore& store, int layer, int nj, int bj, int xq, int jc)
{
    QString& slot = gClassTimetable(layer, xq, jc, nj, bj);
    // The cell is emptied before anything else because releaseUnheldUnifiedLesson searches the
    // class timetable: if this class still held the lesson, its teacher and room would never be
    // freed.
    const QString old = std::exchange(slot, QString());
    if (old.isEmpty())
        return;
    const ClassCell lesson = ParseClassCell(old);
    if (lesson.isUnified()) {
        // Only cells of the long-term layer are taken off the unified count, so erasing a lesson
        // from both layers lowers it once.
        if (layer == 1)
            store.countUnifiedCell(old, nj, xq, jc, -1);
        releaseUnheldUnifiedLesson(store, layer, xq, jc, lesson.course, lesson.unifiedLesson);
    } else
        store.Qrbjshibyjk(lesson.teacher, xq, jc, lesson.course, lesson.room, nj, bj, layer);
    // Conflict records are likewise dropped with the long-term lesson; erasing a temporary one
    // leaves them.
    if (layer == 1)
        schedule::DropConflictRecord(store.session(), nj, bj, xq, jc);
}

// Both layers of one cell: each layer whose cell passes `erase`.
template <class Test>
void eraseCellWhere(schedule::TimetableStore& store, int nj, int bj, int xq, int jc, Test erase)
{
    // Each layer is tested on its own cell, so where the layers differ one may be erased while the
    // other stays.
    for (int layer = 1; layer <= 2; ++layer)
        if (erase(gClassTimetable(layer, xq, jc, nj, bj)))
            eraseClassCellOfLayer(store, layer, nj, bj, xq, jc);
}

bool anyCell(const QString&)
{
    return true;
}

// The cell of the layer the window works on.
ClassCell currentLayerCell(int nj, int bj, int xq, int jc)
{
    // Any value other than 2 means the long-term layer.
    const int layer = gTimetableLayer == 2 ? 2 : 1;
    return ParseClassCell(gClassTimetable(layer, xq, jc, nj, bj));
}

// Visits the week in effect; `visit` returns true when the cell counts for the scheduled-flag reset.
template <class Visit> bool visitWeekInEffect(Visit visit)
{
    bool matched = false;
    // The visit stands first in the condition: the other way round, short-circuiting would skip
    // all cells after the first match and leave their lessons in place.
    for (int xq = gFirstWeekday; xq <= gLastWeekday; ++xq)
        for (int jc = 1; jc <= gPeriodsPerDay; ++jc)
            matched = visit(xq, jc) || matched;
    return matched;
}

bool classCellInBounds(int nj, int bj)
{
    // Tests the class at the first weekday and period 1 only. Procedures that take a day or period
    // from their caller check that cell as well.
    return !gClassTimetable.empty() && gClassTimetable.inBounds({ 1, gFirstWeekday, 1, nj, bj });
}

} // namespace

// ---- Parts of the week -----------------------------------------------------------------------------------

bool InWeekPart(int day, int period, int part)
{
    switch (part) {
    case kPartWholeWeek:
        return true;
    case kPartRegular:
        // Regular and make-up parts complement each other. With a last regular weekday of 5 and a
        // last regular period of 7, day 5 period 7 is regular, while day 5 period 8 and day 6
        // period 1 are make-up.
        return day <= gRegularLastWeekday && period <= gRegularLastPeriod;
    case kPartMakeUp:
        return day > gRegularLastWeekday || period > gRegularLastPeriod;
    default:
        return false;
    }
}

QString WeekPartWord(int part)
{
    switch (part) {
    case kPartRegular:
        return QStringLiteral("正课");
    case kPartMakeUp:
        return QStringLiteral("补课");
    default:
        // The whole week needs a word only where make-up lessons are kept separate; otherwise
        // there is no part to tell it from, and the text is empty.
        return gMakeUpSeparate != 0 ? QStringLiteral("全周") : QString();
    }
}

// ---- Erasing -------------------------------------------------------------------------------------------

void UnscheduleClass(int nj, int bj)
{
    // The count is lowered only on a change from 1 to 0, so repeated calls for one class cannot
    // lower it twice.
    if (!gClassScheduled.inBounds({ nj, bj }) || gClassScheduled(nj, bj) != 1)
        return;
    gClassScheduled(nj, bj) = 0;
    --gScheduledClassCount;
}

// Erases periods jc1 to jc2 of one day within week part x; scktyk and scsdk let unified and locked
// lessons go too when they are 1. The scheduled flag is not touched, so a caller that wants it
// reset calls UnscheduleClass itself.
void Qmtkbsz(
    schedule::TimetableStore& store, int nj, int bj, int xq, int jc1, int jc2, int x, int scktyk, int scsdk)
{
    if (!classCellInBounds(nj, bj))
        return;
    for (int jc = jc1; jc <= jc2; ++jc) {
        if (!InWeekPart(xq, jc, x) || !gClassTimetable.inBounds({ 1, xq, jc, nj, bj }))
            continue;
        eraseCellWhere(store, nj, bj, xq, jc,
            [&](const QString& cell) { return passesClearingKindTest(cell, scktyk, scsdk); });
    }
}

// Repeats Qmtkbsz for each day from gFirstWeekday to xq2, and like it leaves the scheduled flag
// alone.
void Qkbsz(
    schedule::TimetableStore& store, int nj, int bj, int xq2, int jc1, int jc2, int x, int scktyk, int scsdk)
{
    for (int xq = gFirstWeekday; xq <= xq2; ++xq)
        Qmtkbsz(store, nj, bj, xq, jc1, jc2, x, scktyk, scsdk);
}

// Erases a course from one class. The layer the window works on decides which cells match, and a
// match empties both layers, locked and unified lessons included. Without a match the class stays
// scheduled.
void Qkbszkc(schedule::TimetableStore& store, int nj, int bj, int kch)
{
    if (!classCellInBounds(nj, bj))
        return;
    const bool matched = visitWeekInEffect([&](int xq, int jc) {
        const ClassCell cell = currentLayerCell(nj, bj, xq, jc);
        if (cell.isFree() || cell.course != kch)
            return false;
        eraseCellWhere(store, nj, bj, xq, jc, anyCell);
        return true;
    });
    if (matched)
        UnscheduleClass(nj, bj);
}

// Erases the lessons of one teacher or one room from a class; jsjshi says which of the two the
// number jsjshih means, and any other word matches nothing. Matching uses the window's layer,
// while the session's flags decide for each layer whether a unified or locked lesson may go.
void Qkbszjs(schedule::TimetableStore& store, int nj, int bj, int jsjshih, const QString& jsjshi)
{
    if (!classCellInBounds(nj, bj))
        return;
    const schedule::SchedulingSession& s = store.session();
    const bool byTeacher = jsjshi == u"教师";
    const bool byRoom = jsjshi == u"教室";
    const bool matched = visitWeekInEffect([&](int xq, int jc) {
        const ClassCell cell = currentLayerCell(nj, bj, xq, jc);
        if (cell.isFree())
            return false;
        if (!((byTeacher && cell.teacher == jsjshih) || (byRoom && cell.room == jsjshih)))
            return false;
        eraseCellWhere(store, nj, bj, xq, jc, [&](const QString& c) {
            return passesClearingKindTest(c, s.mDeleteUnifiedToo, s.mDeleteLockedToo);
        });
        // The match counts even when the kind test has kept the lesson, so the class still loses
        // its scheduled flag.
        return true;
    });
    if (!matched)
        return;
    UnscheduleClass(nj, bj);
    schedule::TimetableView& view = store.view();
    // The class box needs correcting only while it lists the scheduled classes, to which this
    // class no longer belongs.
    if (!view.boxes().scheduledOptionChosen())
        return;
    const QString name = platform::TrimRight(gClassNames(nj, bj));
    // Runs backwards because removing an item moves the later ones up; going forwards would skip
    // the item after each removal. The name begins after the four-digit class code.
    for (int i = view.boxes().listCount(schedule::ListBox::LstBj) - 1; i >= 0; --i)
        if (platform::TrimRight(view.boxes().listItem(schedule::ListBox::LstBj, i).mid(4)) == name)
            view.boxes().removeListItem(schedule::ListBox::LstBj, i);
}

// Erases only lessons that have both this teacher and this room. As in Qkbszkc, a match empties
// both layers without a kind test.
void Qkbszjsjshi(schedule::TimetableStore& store, int nj, int bj, int jsh, int jshih)
{
    if (!classCellInBounds(nj, bj))
        return;
    const bool matched = visitWeekInEffect([&](int xq, int jc) {
        const ClassCell cell = currentLayerCell(nj, bj, xq, jc);
        if (cell.isFree() || cell.teacher != jsh || cell.room != jshih)
            return false;
        eraseCellWhere(store, nj, bj, xq, jc, anyCell);
        return true;
    });
    if (matched)
        UnscheduleClass(nj, bj);
}

void Qkbszyjk(schedule::TimetableStore& store, int nj, int bj, int xq, int jc)
{
    if (!classCellInBounds(nj, bj) || !gClassTimetable.inBounds({ 1, xq, jc, nj, bj }))
        return;
    eraseCellWhere(store, nj, bj, xq, jc, anyCell);
    // The class is unscheduled even if the cell was already empty.
    UnscheduleClass(nj, bj);
}

// Clears week part x but passes over, on both layers, each cell whose long-term lesson is locked.
// The session's locked flag therefore matters only for a locked temporary lesson over a long-term
// cell that is not locked.
void Qkbszwsdk(schedule::TimetableStore& store, int nj, int bj, int x)
{
    if (!classCellInBounds(nj, bj))
        return;
    const schedule::SchedulingSession& s = store.session();
    const bool visited = visitWeekInEffect([&](int xq, int jc) {
        if (!InWeekPart(xq, jc, x) || lockedOnLongTermLayer(gClassTimetable(1, xq, jc, nj, bj)))
            return false;
        eraseCellWhere(store, nj, bj, xq, jc, [&](const QString& c) {
            return passesClearingKindTest(c, s.mDeleteUnifiedToo, s.mDeleteLockedToo);
        });
        // Every cell that is not passed over counts, empty ones included, so the class loses its
        // scheduled flag as soon as the part has one such cell.
        return true;
    });
    if (visited)
        UnscheduleClass(nj, bj);
}

void Qkbszwsdk(schedule::TimetableStore& store, int nj, int bj)
{
    Qkbszwsdk(store, nj, bj, kPartWholeWeek);
}

// ---- Redrawing -------------------------------------------------------------------------------------------

void BlankFreedCells(schedule::TimetableView& view, const schedule::SchedulingSession& session, int nj,
    int bj, int xq, int jc1, int jc2, int x)
{
    const int grey = colour::LightGrey;
    const int white = colour::White;
    for (int grid = 0; grid < session.mGridCount; ++grid) {
        // Grid 0 shows the class and has no teacher; the other grids are skipped unless they show
        // an existing teacher.
        const int teacher = grid == 0 ? 0 : view.grids().gridTeacher(grid);
        if (grid > 0 && (teacher < 1 || teacher > gTeacherCount))
            continue;
        for (int jc = jc1; jc <= jc2; ++jc) {
            // When only make-up lessons were cleared, the regular periods of a regular weekday are
            // not redrawn.
            if (x == kPartMakeUp && xq <= gRegularLastWeekday && gRegularFirstPeriod <= jc
                && jc <= gRegularLastPeriod)
                continue;
            // The long-term layer alone decides whether a cell is free; a lesson that exists only
            // on the temporary layer does not prevent the blanking.
            const bool free = grid == 0 ? gClassTimetable(1, xq, jc, nj, bj).isEmpty()
                                        : gTeacherTimetable(1, xq, jc, teacher).isEmpty();
            if (!free)
                continue;
            view.grids().Xskmrs(grid, xq, jc, QString());
            view.grids().Gsxs(grid, xq, jc, grid == 0 ? grey : white, 0);
        }
    }
}

// ---- All or nothing ---------------------------------------------------------------------------------------

TimetableSnapshot::TimetableSnapshot(const schedule::SchedulingSession& session)
    : m_classes(gClassTimetable)
    , m_teachers(gTeacherTimetable)
    , m_rooms(gRoomTimetable)
    , m_scheduled(gClassScheduled)
    , m_scheduledCount(gScheduledClassCount)
    , m_gradeCounts(session.mGradeSamePeriodClasses)
    , m_schoolCounts(session.mSchoolSamePeriodClasses)
    , m_records(session.mConflictRecords)
{
}

// Puts back timetables, scheduled flags and their count, same-period counts and conflict records
// together, since erasing changes them together and restoring only some would leave them
// contradicting each other. The snapshot keeps its copies and can be restored again. The undo copy
// in the session is not part of it.
void TimetableSnapshot::restore(schedule::SchedulingSession& session) const
{
    gClassTimetable = m_classes;
    gTeacherTimetable = m_teachers;
    gRoomTimetable = m_rooms;
    gClassScheduled = m_scheduled;
    gScheduledClassCount = m_scheduledCount;
    session.mGradeSamePeriodClasses = m_gradeCounts;
    session.mSchoolSamePeriodClasses = m_schoolCounts;
    session.mConflictRecords = m_records;
}

// ---- Undo copy -------------------------------------------------------------------------------------------

void TakeUndoCopy(schedule::SchedulingSession& session)
{
    // Takes the whole week and day rather than the range in effect, so the copy also covers cells
    // outside the part now shown.
    const int lastDay = checks::wholeWeekLastWeekday(session);
    const int periods = checks::wholeDayPeriods(session);
    // The upper bounds are raised to at least the lower ones, so the arrays have a valid shape
    // even when there are no grades or classes.
    session.mUndoClassTimetable.redim({ { 0, 15 }, { 1, 20 },
        { gFirstGrade, std::max(gFirstGrade, gLastGrade) }, { 1, std::max(1, gMaxClassesPerGrade) } });
    session.mUndoClassScheduled.redim(
        { { gFirstGrade, std::max(gFirstGrade, gLastGrade) }, { 1, std::max(1, gMaxClassesPerGrade) } });
    for (const int g : checks::gradesWithClasses())
        for (int c = 1; c <= checks::classesOf(g); ++c) {
            if (!session.mUndoClassScheduled.inBounds({ g, c }))
                continue;
            session.mUndoClassScheduled(g, c)
                = gClassScheduled.inBounds({ g, c }) ? gClassScheduled(g, c) : 0;
            // Only the long-term layer is copied; PutBackUndoCopy fills both layers from it.
            for (int d = gFirstWeekday; d <= lastDay; ++d)
                for (int p = 1; p <= periods; ++p)
                    session.mUndoClassTimetable(d, p, g, c) = gClassTimetable(1, d, p, g, c);
        }
}

// Restores class cells and scheduled flags from the last TakeUndoCopy, and does nothing if none
// was taken. Teacher and room timetables are not written here.
void PutBackUndoCopy(const schedule::SchedulingSession& session)
{
    if (session.mUndoClassTimetable.empty())
        return;
    const int lastDay = checks::wholeWeekLastWeekday(session);
    const int periods = checks::wholeDayPeriods(session);
    int scheduled = 0;
    for (const int g : checks::gradesWithClasses())
        for (int c = 1; c <= checks::classesOf(g); ++c) {
            // A class outside the bounds of the copy keeps its present lessons and flag.
            if (!session.mUndoClassScheduled.inBounds({ g, c }))
                continue;
            if (gClassScheduled.inBounds({ g, c }))
                gClassScheduled(g, c) = session.mUndoClassScheduled(g, c);
            // Both layers receive the copied long-term lesson, so temporary changes in these cells
            // are lost.
            for (int d = gFirstWeekday; d <= lastDay; ++d)
                for (int p = 1; p <= periods; ++p)
                    for (int layer = 1; layer <= 2; ++layer)
                        gClassTimetable(layer, d, p, g, c) = session.mUndoClassTimetable(d, p, g, c);
        }
    // The total is counted afresh from the flags after the restore, because classes not covered by
    // the copy also belong to it.
    for (const int g : checks::gradesWithClasses())
        for (int c = 1; c <= checks::classesOf(g); ++c)
            scheduled += gClassScheduled.inBounds({ g, c }) && gClassScheduled(g, c) == 1 ? 1 : 0;
    gScheduledClassCount = scheduled;
}

// ---- Locks -----------------------------------------------------------------------------------------------

namespace {

// Replaces from1 by to1 or from2 by to2 in the kind character and returns whether anything
// changed. The long-term cell alone decides; a free cell or one of another kind is refused.
bool changeLockMark(int xq, int jc, int nj, int bj, QChar from1, QChar to1, QChar from2, QChar to2)
{
    if (!gClassTimetable.inBounds({ 1, xq, jc, nj, bj }))
        return false;
    QString& longTerm = gClassTimetable(1, xq, jc, nj, bj);
    if (longTerm.size() < 10)
        return false;
    const QChar kind = longTerm.at(9);
    QChar mark;
    if (kind == from1)
        mark = to1;
    else if (kind == from2)
        mark = to2;
    else
        return false;
    longTerm[9] = mark;
    // The temporary lesson takes the same mark, so that both layers agree on the lock; a cell too
    // short to have a kind is left as it is.
    QString& temporary = gClassTimetable(2, xq, jc, nj, bj);
    if (temporary.size() >= 10)
        temporary[9] = mark;
    return true;
}

} // namespace

// Kind "0" becomes "1" and "2" becomes "3", so the distinction between the two pairs survives and
// UnlockCell can reverse it. A lesson already locked gives false, as does a unified one.
bool LockCell(int xq, int jc, int nj, int bj)
{
    return changeLockMark(xq, jc, nj, bj, u'0', u'1', u'2', u'3');
}

bool UnlockCell(int xq, int jc, int nj, int bj)
{
    return changeLockMark(xq, jc, nj, bj, u'1', u'0', u'3', u'2');
}

std::vector<DayPeriod> CellsInEffect()
{
    std::vector<DayPeriod> out;
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
        for (int p = 1; p <= gPeriodsPerDay; ++p)
            out.push_back({ d, p });
    return out;
}

std::vector<DayPeriod> RegularLessonCells(const schedule::SchedulingSession& session)
{
    std::vector<DayPeriod> out;
    // The regular limits are capped by the real week and day, so no cell beyond the timetable is
    // listed.
    const int lastDay = std::min(gRegularLastWeekday, checks::wholeWeekLastWeekday(session));
    const int periods = std::min(gRegularLastPeriod, checks::wholeDayPeriods(session));
    for (int d = gFirstWeekday; d <= lastDay; ++d)
        for (int p = 1; p <= periods; ++p)
            out.push_back({ d, p });
    return out;
}

std::vector<DayPeriod> MakeUpLessonCells(const schedule::SchedulingSession& session)
{
    std::vector<DayPeriod> out;
    const int lastDay = checks::wholeWeekLastWeekday(session);
    const int periods = checks::wholeDayPeriods(session);
    for (int d = gFirstWeekday; d <= lastDay; ++d)
        for (int p = 1; p <= periods; ++p)
            if (d > gRegularLastWeekday || p > gRegularLastPeriod)
                out.push_back({ d, p });
    return out;
}

std::vector<DayPeriod> EarlyStudyCells(const schedule::SchedulingSession& session)
{
    std::vector<DayPeriod> out;
    const int lastDay = checks::wholeWeekLastWeekday(session);
    // With regular lessons up to day 5 in a 7-day week, this lists period 1 of days 6 and 7. When
    // no day follows the regular ones, it lists period 1 of every day from the first weekday.
    const int first = gRegularLastWeekday < lastDay ? gRegularLastWeekday + 1 : gFirstWeekday;
    for (int d = first; d <= lastDay; ++d)
        out.push_back({ d, 1 });
    return out;
}

// ---- What the whole-school commands read ------------------------------------------------------------------

std::vector<int> TeachersOfRoom(int room)
{
    std::vector<int> teachers;
    if (room < 1 || room > gRoomCount)
        return teachers;
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
        for (int p = 1; p <= gPeriodsPerDay; ++p) {
            if (!gRoomTimetable.inBounds({ 1, d, p, room }))
                continue;
            const QString& cell = gRoomTimetable(1, d, p, room);
            // Shorter entries are not complete lesson codes and must not reach the parser.
            if (cell.size() < kCellCodeLength)
                continue;
            const RoomCell lesson = ParseRoomCell(cell);
            // Forms other than a plain lesson are passed over, so their cells add no teacher.
            if (lesson.form != RoomCell::Form::Lesson)
                continue;
            const int teacher = lesson.teacher;
            // Each teacher is listed once, in the order of the first lesson in the week, which is
            // also the order JointTeachingRefusal would check them in.
            if (std::find(teachers.begin(), teachers.end(), teacher) == teachers.end())
                teachers.push_back(teacher);
        }
    return teachers;
}

// Returns the message for the first teacher in the list who has a joint teaching entry, or an
// empty string when none has, which means the deletion may go on. Only this first hit is reported.
QString JointTeachingRefusal(const std::vector<int>& teachers)
{
    for (const int teacher : teachers)
        for (int r = 1; r <= gJointTeachingCount; ++r) {
            // Column 4 of an entry is the joint teacher; columns 1 to 3 are grade, class and
            // course.
            if (gJointTeaching(4, r) != teacher)
                continue;
            const int grade = gJointTeaching(1, r), cls = gJointTeaching(2, r), course = gJointTeaching(3, r);
            // The names serve the message only, so a number outside its table leaves a gap in the
            // text and the refusal still stands.
            const QString name
                = gTeacherNames.inBounds({ 0, teacher }) ? gTeacherNames(0, teacher) : QString();
            const QString className
                = gClassNames.inBounds({ grade, cls }) ? platform::Trim(gClassNames(grade, cls)) : QString();
            const QString courseName
                = gCourseNames.inBounds({ course }) ? platform::TrimRight(gCourseNames[course]) : QString();
            return NumberZeroPadded(3, teacher) + name + QStringLiteral("是") + className
                + QStringLiteral("的") + courseName
                + QStringLiteral("的合教教师，不允许删除该班的合教教师的课。");
        }
    return {};
}

} // namespace adjust
