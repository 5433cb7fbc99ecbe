// Restarts of the run of a class that sticks. When the conflict resolution cannot move every lesson the
// run had to force, the cause is often a choice made early in the run: a specialist teacher or a room that
// is nearly full leaves the class only cells its other courses took before the course came. The run is
// then taken back and the class placed again with the courses that stuck first, a bounded number of times,
// before the lessons left are handed to the user.
#include "schedule/Scheduler.h"

#include "core/Model.h"
#include "schedule/CellFields.h"

#include <algorithm>

namespace schedule {

using namespace Module1;

namespace {

// The restarts of one run of a class.
constexpr int kRunRestarts = 3;

} // namespace

Scheduler::RunStart Scheduler::noteRunStart(int Nj, int Bj) const
{
    RunStart start;
    start.exchanges = m_runExchanges.size();
    start.autoSwapped = m_s.mAutoSwappedClasses.size();
    // Lessons an earlier run forced are the conflict resolution's from the start: a restart would lose
    // them. A regular phase followed by the make-up phase is not restarted either.
    const bool plain = m_s.mConflictCells.isEmpty() && m_s.mSchedulingPhase != 1 && gTimetableLayer == 1;
    start.restartsLeft = plain ? kRunRestarts : 0;
    if (!plain)
        return start;
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
        for (int p = 1; p <= gPeriodsPerDay; ++p)
            start.cells.push_back(gClassTimetable(1, d, p, Nj, Bj));
    return start;
}

bool Scheduler::restartRun(int Nj, int Bj, RunStart& start, std::vector<CourseItem>& items)
{
    if (start.restartsLeft <= 0)
        return false;
    // The cells of this run's lessons; every other cell of the class must hold what it held before the
    // run (the conflict resolution may have exchanged a lesson that stood before it), or the run stays.
    const int P = gPeriodsPerDay;
    const auto at = [&](int d, int p) { return std::size_t((d - gFirstWeekday) * P + (p - 1)); };
    if (start.cells.size() != at(gLastWeekday, P) + 1)
        return false;
    std::vector<bool> placed(start.cells.size(), false);
    for (const auto& [d, p] : m_journal)
        if (d >= gFirstWeekday && d <= gLastWeekday && p >= 1 && p <= P)
            placed[at(d, p)] = true;
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
        for (int p = 1; p <= P; ++p)
            if (placed[at(d, p)] ? !start.cells[at(d, p)].isEmpty()
                                 : gClassTimetable(1, d, p, Nj, Bj) != start.cells[at(d, p)])
                return false;
    // The courses of the lessons left, after those that stuck in earlier runs.
    const QString& left = m_s.mConflictCells;
    for (qsizetype i = 0; i + 4 <= left.size(); i += 4) {
        const int course = courseAt(cells::field(left, int(i), 2), cells::field(left, int(i) + 2, 2));
        if (std::find(start.stuckCourses.begin(), start.stuckCourses.end(), course)
            == start.stuckCourses.end())
            start.stuckCourses.push_back(course);
    }
    --start.restartsLeft;
    ++m_runRestarts;

    rollBack(start.exchanges);
    m_s.mConflictSwapCount = 0;
    m_s.mAutoSwappedClasses.truncate(start.autoSwapped);
    m_s.mSwapDay1 = m_s.mSwapPeriod1 = 0;
    gOperationMode = QStringLiteral("机排");
    // The run's values start afresh, as for a new class; the class data and the unified lessons stay.
    m_st = State {};
    m_st.grade = Nj;
    m_st.cls = Bj;
    m_othersBuilt = false;
    for (std::size_t k = 1; k <= 3; ++k)
        m_s.mCriticalCells[k].clear();
    locateCells();
    countFilledCells();
    // The courses that stuck first, in the order they stuck; the others keep their order behind them.
    const auto rank = [&](const CourseItem& item) {
        const auto it = std::find(start.stuckCourses.begin(), start.stuckCourses.end(), item.course);
        return it == start.stuckCourses.end() ? start.stuckCourses.size()
                                              : std::size_t(it - start.stuckCourses.begin());
    };
    std::stable_sort(items.begin(), items.end(),
        [&](const CourseItem& a, const CourseItem& b) { return rank(a) < rank(b); });
    drawRunStart(Nj, Bj, items);
    return true;
}

} // namespace schedule
