// Carrying out an exchange of two cells of one class: the class cells, the teacher and room timetables
// through the timetable store, the conflict records of forced lessons, and the temporary layer.
#include "schedule/SwapEngine.h"

#include "core/CellCoding.h"
#include "core/Formatting.h"
#include "core/Model.h"
#include "schedule/CellFields.h"
#include "schedule/RecordReplay.h"

#include <algorithm>

namespace schedule {

using namespace Module1;

namespace {

constexpr int kLongTerm = 1;

// One of the two lessons of an exchange, as it stood before.
struct MovingLesson {
    int day = 0;
    int period = 0;
    int course = 0;
    int teacher = 0;
    int room = 0;
    // A lesson of the class's own: not a free cell, not a unified lesson (whose teacher and room cells
    // belong to the unified-lesson placement).
    bool ownLesson = false;
};

MovingLesson lessonAt(int grade, int cls, int day, int period)
{
    MovingLesson m;
    m.day = day;
    m.period = period;
    QString kind;
    DecodeClassCell(grade, cls, day, period, m.course, m.teacher, m.room, kind);
    m.ownLesson = cells::isClassLesson(gClassTimetable(gTimetableLayer, day, period, grade, cls));
    return m;
}

// Copies the teacher's long-term week over the temporary week.
void Fzjslskb(int teacher)
{
    if (teacher <= 0 || teacher > gTeacherCount)
        return;
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
        for (int p = 1; p <= gPeriodsPerDay; ++p)
            gTeacherTimetable(2, d, p, teacher) = gTeacherTimetable(1, d, p, teacher);
}

// The chosen date range is put back however the replay ends.
class RangeKeeper {
public:
    RangeKeeper()
        : m_start(gRangeStartDate)
        , m_end(gRangeEndDate)
    {
    }
    ~RangeKeeper()
    {
        gRangeStartDate = m_start;
        gRangeEndDate = m_end;
    }
    RangeKeeper(const RangeKeeper&) = delete;
    RangeKeeper& operator=(const RangeKeeper&) = delete;

private:
    QString m_start;
    QString m_end;
};

} // namespace

void SwapEngine::Dk(int bnj, int bbj, int i1, int j1, int i2, int j2, int hjrh1, int hjrh2, SwapRules rules)
{
    SchedulingSession& s = session();
    TimetableStore& store = m_store;
    const int L = gTimetableLayer;

    MovingLesson first = lessonAt(bnj, bbj, i1, j1);
    MovingLesson second = lessonAt(bnj, bbj, i2, j2);
    s.mSwapTeacher1 = first.teacher;
    s.mSwapTeacher2 = second.teacher;
    if (i1 == i2 && j1 == j2)
        return; // one cell: nothing changes places

    // Out of the teacher and room timetables at the old times. The store empties a cell only where it
    // holds this lesson, so the lessons that a forced lesson was forced over stay where they are.
    for (const MovingLesson* m : { &first, &second })
        if (m->ownLesson)
            store.Qrbjshibyjk(m->teacher, m->day, m->period, m->course, m->room, bnj, bbj, L);

    SwapValues(gClassTimetable(L, i1, j1, bnj, bbj), gClassTimetable(L, i2, j2, bnj, bbj));
    if (L == kLongTerm)
        s.noteClassWritten(bnj, bbj);
    if (L != kLongTerm)
        gTempChangedClassList += NumberZeroPadded(2, bnj) + NumberZeroPadded(2, bbj);

    // A lesson forced onto its teacher's taken cell (kind "2", locked "3") that now lands where its
    // teacher is free stands there like any other lesson: it loses the mark.
    if (L == kLongTerm) {
        const auto settle = [&](const MovingLesson& m, int day, int period) {
            QString& cell = gClassTimetable(L, day, period, bnj, bbj);
            if (!m.ownLesson || cell.size() < 10 || (cell.at(9) != u'2' && cell.at(9) != u'3'))
                return;
            if (m.teacher >= 1 && cells::isTaken(gTeacherTimetable(L, day, period, m.teacher)))
                return;
            cell[9] = cell.at(9) == u'2' ? u'0' : u'1';
        };
        settle(first, i2, j2);
        settle(second, i1, j1);
    }

    // Into the teacher and room timetables at the new times, with the blocks and counts that follow.
    if (first.ownLesson)
        store.Sjjrbjshib(first.teacher, i2, j2, first.course, first.room, bnj, bbj, L);
    if (second.ownLesson)
        store.Sjjrbjshib(second.teacher, i1, j1, second.course, second.room, bnj, bbj, L);

    if (L == kLongTerm) {
        // Both lessons now stand where they were entered normally: no record may describe either cell.
        std::erase_if(s.mConflictRecords, [&](const ConflictRecord& r) {
            return r.grade == bnj && r.cls == bbj
                && ((r.day == i1 && r.period == j1) || (r.day == i2 && r.period == j2));
        });
        // The class's temporary week and its teachers' become the long-term ones again; the class's
        // temporary changes live on in the record files, from which the temporary layer is rebuilt.
        for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
            for (int p = 1; p <= gPeriodsPerDay; ++p)
                gClassTimetable(2, d, p, bnj, bbj) = gClassTimetable(1, d, p, bnj, bbj);
        // A parking place lies outside the week.
        gClassTimetable(2, i1, j1, bnj, bbj) = gClassTimetable(1, i1, j1, bnj, bbj);
        gClassTimetable(2, i2, j2, bnj, bbj) = gClassTimetable(1, i2, j2, bnj, bbj);
        Fzjslskb(first.teacher);
        Fzjslskb(second.teacher);
        if (gJointTeachingCount > 0) {
            Fzjslskb(hjrh1);
            Fzjslskb(hjrh2);
        }
    } else {
        // The caller has recorded the change: the replay brings the temporary layer in line with the
        // records, this one included.
        const RangeKeeper keep;
        schedule::ApplyTemporaryChangeRecords(store);
        schedule::ApplySubstitutionRecords(store);
    }

    if (rules == SwapRules::SchedulingWindow)
        refreshAfterSwap(bnj, bbj, i1, j1, i2, j2);
}

} // namespace schedule
