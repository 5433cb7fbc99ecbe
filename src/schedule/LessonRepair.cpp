// The repairs of the last resort. When no free cell of the class passes every rule, the rules give way
// from the softest: the preferences ("尽量": course-pair days, the periods a course avoids, its spread over
// the week, the first periods of the day) before the hard rules (the teacher, joint teacher and room free
// and not blocked, the same-period limits, the teacher's daily maximum). A cell that keeps the hard rules
// is taken with as few preferences given up as possible; when none keeps them, the lessons that stand in
// the way (a lesson of the class itself that this run placed, then another class's lesson of the same
// teacher or room, or a lesson of the teacher that day) are moved by one exchange each to cells where they
// keep every rule, and taken back when the cell still does not come free. Everything is tried in a fixed
// order: a run stays the same for a seed.
#include "schedule/RuleBreaks.h"
#include "schedule/RulePredicates.h"
#include "schedule/Scheduler.h"
#include "schedule/SwapEngine.h"

#include "core/Formatting.h"
#include "core/Model.h"
#include "schedule/CellFields.h"

#include <algorithm>
#include <tuple>
#include <vector>

namespace schedule {

using namespace Module1;

namespace {

// Preference weights of a cell for the lesson in hand: the lower, the better.
constexpr int kCostPairDay = 4;
constexpr int kCostEarlyPeriod = 1;
constexpr int kCostFirstPeriods = 1;

bool repairIsArtsCourse(const QString& name)
{
    return name == u"美术" || name == u"音乐" || name == u"体育";
}

bool repairIsQuietCourse(const QString& name)
{
    return name == u"空课" || name == u"自修" || name == u"自习";
}

// A course whose lessons come in blocks of consecutive periods.
bool repairHasBlockRule(int course, int grade)
{
    return hasRule(course, 2) || hasRule(course, 4) || (hasRule(course, 3) && grade == gHighestClassGrade);
}

// Both cells lie among the regular lessons, or both among the make-up lessons.
bool repairSamePart(int d1, int p1, int d2, int p2)
{
    if (gMakeUpSeparate < 1)
        return true;
    const auto regular = [](int d, int p) { return d <= gRegularLastWeekday && p <= gRegularLastPeriod; };
    return regular(d1, p1) == regular(d2, p2);
}

} // namespace

bool Scheduler::StandingLesson::read(int g, int c, int d, int p)
{
    if (!gClassTimetable.inBounds({ 1, d, p, g, c }))
        return false;
    const QString& cell = gClassTimetable(1, d, p, g, c);
    // Only a lesson entered normally moves: not a locked, forced or unified one.
    if (cell.size() < 10 || cells::classKind(cell) != u'0')
        return false;
    grade = g;
    cls = c;
    day = d;
    period = p;
    course = cells::classCourse(cell);
    teacher = cells::classTeacher(cell);
    room = cells::classRoom(cell);
    joint = teacher >= 1 ? TimetableStore::jointTeacher(g, c, course) : 0;
    // A meeting course's teacher cell may name the head teacher instead of the class-data teacher.
    return !isMeetingCourse(course);
}

bool Scheduler::hardCheck(int d, int p) const
{
    const int c = m_s.mCourse, t = m_s.mCourseTeacher, r = m_s.mCourseRoom;
    if (c == 0)
        return true;
    return HJshik(d, p, r) == 0 && (t == 0 || teacherCell(t, d, p).isEmpty())
        && H5l6lnfp(m_s, d, p, m_st.grade, c) == 0
        && (m_st.jointTeacher == 0 || teacherCell(m_st.jointTeacher, d, p).isEmpty())
        && (t == 0 || gTeacherDailyLessonLimit < 1 || HDtrbykjs(d, t) < gTeacherDailyLessonLimit);
}

int Scheduler::preferenceCost(int d, int p, bool& qualityLoss) const
{
    const int Nj = m_st.grade, Bj = m_st.cls;
    const int c = m_s.mCourse;
    int cost = 0;
    if (H7l8lnfp(m_s, d, Nj, Bj, c) != 0)
        cost += kCostPairDay;
    const QString name = courseName(c);
    if ((repairIsArtsCourse(name) && p == 1) || (repairIsQuietCourse(name) && p < 3))
        cost += kCostEarlyPeriod;
    if (hasRule(c, 1) && p > HLxkcNz(c, 1))
        cost += kCostFirstPeriods;
    const int days = std::max(1, gDaysPerWeek);
    const int share = evenDayShare(c, Nj, m_st.weekly, days);
    qualityLoss = AvoidsPeriod(c, p) || (c != 0 && HDtbbmkjs(Nj, Bj, d, c) >= share);
    return cost;
}

int Scheduler::shareOf(int g, int c, int course)
{
    int weekly = 0;
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
        for (int p = 1; p <= gPeriodsPerDay; ++p)
            weekly += cells::classCourse(gClassTimetable(1, d, p, g, c)) == course
                    && cells::isClassLesson(gClassTimetable(1, d, p, g, c))
                ? 1
                : 0;
    const int days = std::max(1, gDaysPerWeek);
    return evenDayShare(course, g, weekly, days);
}

bool Scheduler::freeFor(const StandingLesson& L, int d, int p) const
{
    if (L.teacher >= 1 && !teacherCell(L.teacher, d, p).isEmpty())
        return false;
    if (L.joint >= 1 && !teacherCell(L.joint, d, p).isEmpty())
        return false;
    if (HJshik(d, p, L.room) != 0)
        return false;
    return d == L.day || L.teacher < 1 || gTeacherDailyLessonLimit < 1
        || HDtrbykjs(d, L.teacher) < gTeacherDailyLessonLimit;
}

bool Scheduler::keepsPreferences(const StandingLesson& L, int d, int p, int share) const
{
    const int k = L.course;
    if (AvoidsPeriod(k, p))
        return false;
    if (m_loosePreferences)
        return H5l6lnfp(m_s, d, p, L.grade, k) == 0;
    const QString name = courseName(k);
    if ((repairIsArtsCourse(name) && p == 1) || (repairIsQuietCourse(name) && p < 3))
        return false;
    if (isMain(k) && gMakeUpSeparate == 0 && L.grade != finalGrade() && p > gPeriodsPerDay - 2)
        return false;
    if (hasRule(k, 1) && p > HLxkcNz(k, 1) && L.period <= HLxkcNz(k, 1))
        return false;
    if (H5l6lnfp(m_s, d, p, L.grade, k) != 0)
        return false;
    if (d != L.day && (HDtbbmkjs(L.grade, L.cls, d, k) >= share || H7l8lnfp(m_s, d, L.grade, L.cls, k) != 0))
        return false;
    return true;
}

bool Scheduler::inBlock(const StandingLesson& L) const
{
    if (!repairHasBlockRule(L.course, L.grade))
        return false;
    const auto holds = [&](int p) {
        return p >= 1 && p <= gPeriodsPerDay
            && cells::classCourse(gClassTimetable(1, L.day, p, L.grade, L.cls)) == L.course;
    };
    return holds(L.period - 1) || holds(L.period + 1);
}

void Scheduler::exchangeCells(int g, int c, int d1, int p1, int d2, int p2)
{
    const int k1 = cells::classCourse(gClassTimetable(1, d1, p1, g, c));
    const int k2 = cells::classCourse(gClassTimetable(1, d2, p2, g, c));
    const int j1 = gClassTimetable(1, d1, p1, g, c).isEmpty() ? 0 : TimetableStore::jointTeacher(g, c, k1);
    const int j2 = gClassTimetable(1, d2, p2, g, c).isEmpty() ? 0 : TimetableStore::jointTeacher(g, c, k2);
    SwapEngine engine(m_store);
    // The exchange is the scheduler's own step, not the user's: the window is not redrawn for it.
    engine.Dk(g, c, d1, p1, d2, p2, j1, j2, SwapRules::FloatingWindow);
    if (g == m_st.grade && c == m_st.cls)
        for (auto& cell : m_journal) {
            if (cell == std::pair(d1, p1))
                cell = { d2, p2 };
            else if (cell == std::pair(d2, p2))
                cell = { d1, p1 };
        }
}

bool Scheduler::moveAway(const StandingLesson& L, const std::vector<int>& keepTeachers, int keepRoom,
    bool leaveDay, std::vector<Exchange>& done)
{
    if (inBlock(L))
        return false;
    const int share = shareOf(L.grade, L.cls, L.course);
    const auto kept = [&](int teacher) {
        return teacher >= 1
            && std::find(keepTeachers.begin(), keepTeachers.end(), teacher) != keepTeachers.end();
    };
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d) {
        if (leaveDay && d == L.day)
            continue;
        for (int p = 1; p <= gPeriodsPerDay; ++p) {
            if ((d == L.day && p == L.period) || !repairSamePart(L.day, L.period, d, p))
                continue;
            if (!freeFor(L, d, p) || !keepsPreferences(L, d, p, share))
                continue;
            const QString& target = gClassTimetable(1, d, p, L.grade, L.cls);
            if (!target.isEmpty()) {
                // An exchange: the other lesson takes L's cell, and must neither take what has to come
                // free there nor break a rule of its own.
                StandingLesson M;
                if (!M.read(L.grade, L.cls, d, p) || M.course == L.course || inBlock(M))
                    continue;
                if (kept(M.teacher) || kept(M.joint) || (keepRoom >= 1 && M.room == keepRoom))
                    continue;
                if (L.grade == m_st.grade && L.cls == m_st.cls && M.course == m_s.mCourse)
                    continue;
                if (!freeFor(M, L.day, L.period)
                    || !keepsPreferences(M, L.day, L.period, shareOf(M.grade, M.cls, M.course)))
                    continue;
            }
            exchangeCells(L.grade, L.cls, L.day, L.period, d, p);
            if (LessonRuleBreak(m_store, L.grade, L.cls, d, p, true) != RuleBreak::None
                || LessonRuleBreak(m_store, L.grade, L.cls, L.day, L.period, true) != RuleBreak::None) {
                exchangeCells(L.grade, L.cls, L.day, L.period, d, p);
                continue;
            }
            done.push_back({ L.grade, L.cls, L.day, L.period, d, p });
            return true;
        }
    }
    return false;
}

void Scheduler::undoExchanges(std::vector<Exchange>& done)
{
    for (auto it = done.rbegin(); it != done.rend(); ++it)
        exchangeCells(it->grade, it->cls, it->d1, it->p1, it->d2, it->p2);
    done.clear();
}

bool Scheduler::inConflictList(int d, int p) const
{
    const QString& list = m_s.mConflictCells;
    if (d < 0 || d > 99 || p < 0 || p > 99) {
        const QString code = NumberZeroPadded(2, d) + NumberZeroPadded(2, p);
        for (int i = 0; i + 4 <= list.size(); i += 4)
            if (list.mid(i, 4) == code)
                return true;
        return false;
    }
    // The list's 4-digit codes compared in place with the day's and the period's two digits.
    const char16_t code[4] = { char16_t(u'0' + d / 10), char16_t(u'0' + d % 10), char16_t(u'0' + p / 10),
        char16_t(u'0' + p % 10) };
    const QChar* at = list.constData();
    for (qsizetype i = 0; i + 4 <= list.size(); i += 4)
        if (at[i] == code[0] && at[i + 1] == code[1] && at[i + 2] == code[2] && at[i + 3] == code[3])
            return true;
    return false;
}

bool Scheduler::clearCell(int d, int p)
{
    const int Nj = m_st.grade, Bj = m_st.cls;
    const int t = m_s.mCourseTeacher, J = m_st.jointTeacher, r = m_s.mCourseRoom;
    const std::vector<int> keep { t, J };
    std::vector<Exchange> done;
    // Another class's lesson in the cell of the teacher, the joint teacher or the room.
    const auto moveOccupant = [&](const QString& cell) {
        if (cell.isEmpty())
            return true;
        StandingLesson L;
        if (!cells::isClassLessonForm(cell)
            || !L.read(cells::lessonGrade(cell), cells::lessonClass(cell), d, p)
            || (L.grade == Nj && L.cls == Bj))
            return false;
        return moveAway(L, keep, r, false, done);
    };
    for (const int who : keep)
        if (who >= 1 && !moveOccupant(teacherCell(who, d, p))) {
            undoExchanges(done);
            return false;
        }
    if (gRoomCount >= 1 && r >= 1 && r <= gRoomCount && HJshik(d, p, r) != 0
        && !moveOccupant(gRoomTimetable(1, d, p, r))) {
        undoExchanges(done);
        return false;
    }
    // The teacher's daily maximum: one of his lessons of another class that day goes to another day.
    if (t >= 1 && gTeacherDailyLessonLimit >= 1 && HDtrbykjs(d, t) >= gTeacherDailyLessonLimit) {
        bool moved = false;
        for (int q = 1; q <= gPeriodsPerDay && !moved; ++q) {
            const QString& cell = teacherCell(t, d, q);
            StandingLesson L;
            if (q == p || !cells::isClassLessonForm(cell)
                || !L.read(cells::lessonGrade(cell), cells::lessonClass(cell), d, q)
                || (L.grade == Nj && L.cls == Bj) || L.teacher != t)
                continue;
            moved = moveAway(L, { t }, 0, true, done);
        }
        if (!moved) {
            undoExchanges(done);
            return false;
        }
    }
    if (!hardCheck(d, p)) {
        undoExchanges(done);
        return false;
    }
    m_runExchanges.insert(m_runExchanges.end(), done.begin(), done.end());
    m_repairExchanges += int(done.size());
    return true;
}

bool Scheduler::moveForcedLesson(int dX, int pX)
{
    if (gTimetableLayer != 1)
        return false;
    const int Nj = m_st.grade, Bj = m_st.cls;
    const QString& cellX = classCell(dX, pX);
    if (!cells::isClassLesson(cellX))
        return false;
    const int c1 = cells::classCourse(cellX), t1 = cells::classTeacher(cellX), r1 = cells::classRoom(cellX);
    if (isMeetingCourse(c1))
        return false;
    const int joint1 = t1 >= 1 ? TimetableStore::jointTeacher(Nj, Bj, c1) : 0;
    const bool rooms = gRoomCount >= 1 && r1 >= 1 && r1 <= gRoomCount;
    const int limit = gTeacherDailyLessonLimit;
    // The teacher's lessons on a day: his timetable's and the forced lessons his cell does not show.
    const auto lessonsOn = [&](int d, int t) {
        int n = HDtrbykjs(d, t);
        for (const ConflictRecord& r : m_s.mConflictRecords)
            if (r.day == d && r.teacher == t && !r.displacedTeacherCell.isEmpty())
                ++n;
        return n;
    };
    const std::vector<int> keep { t1, joint1 };
    struct Restore {
        bool& flag;
        ~Restore() { flag = false; }
    };
    for (const bool loose : { false, true }) {
        m_loosePreferences = loose;
        const Restore restore { m_loosePreferences };
        for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
            for (int p = 1; p <= gPeriodsPerDay; ++p) {
                StandingLesson b;
                // Only a lesson of this run moves: what stood in the class before it (placed by hand or
                // kept from before) stays where it is.
                if ((d == dX && p == pX) || !placedThisRun(d, p) || !b.read(Nj, Bj, d, p) || b.course == c1
                    || inBlock(b) || inConflictList(d, p) || !repairSamePart(d, p, dX, pX))
                    continue;
                // B's lesson at the forced lesson's cell: its teacher, joint teacher and room free there
                // and the hard rules kept; the forced lesson at B's cell: no avoided period, no limit.
                if (b.teacher == t1 || b.joint == t1 || AvoidsPeriod(b.course, pX)
                    || H5l6lnfp(m_s, dX, pX, Nj, b.course) != 0 || AvoidsPeriod(c1, p)
                    || H5l6lnfp(m_s, d, p, Nj, c1) != 0)
                    continue;
                std::vector<Exchange> done;
                bool cleared = true;
                // Another class's lesson in the cell at (day, period) of the teacher, the joint teacher
                // or the room that must come free there.
                const auto moveOccupant = [&](const QString& held, int day, int period,
                                              const std::vector<int>& teachers, int room) {
                    if (held.isEmpty())
                        return true;
                    StandingLesson L;
                    if (!cells::isClassLessonForm(held)
                        || !L.read(cells::lessonGrade(held), cells::lessonClass(held), day, period)
                        || (L.grade == Nj && L.cls == Bj))
                        return false;
                    return moveAway(L, teachers, room, false, done);
                };
                // The daily maximum of the teacher on the day his lesson goes to: one of his lessons of
                // another class goes to another day.
                const auto makeDayRoom = [&](int teacher, int day, int period) {
                    if (teacher < 1 || limit < 1 || lessonsOn(day, teacher) < limit)
                        return true;
                    for (int q = 1; q <= gPeriodsPerDay; ++q) {
                        const QString& held = teacherCell(teacher, day, q);
                        StandingLesson L;
                        if (q == period || !cells::isClassLessonForm(held)
                            || !L.read(cells::lessonGrade(held), cells::lessonClass(held), day, q)
                            || (L.grade == Nj && L.cls == Bj) || L.teacher != teacher)
                            continue;
                        if (moveAway(L, { teacher }, 0, true, done))
                            return true;
                    }
                    return false;
                };
                // The forced lesson's side at B's cell, then B's lesson's side at the forced lesson's.
                for (const int who : keep)
                    if (cleared && who >= 1)
                        cleared = moveOccupant(teacherCell(who, d, p), d, p, keep, rooms ? r1 : 0);
                if (cleared && rooms)
                    cleared = moveOccupant(gRoomTimetable(1, d, p, r1), d, p, keep, r1);
                if (cleared && d != dX)
                    cleared = makeDayRoom(t1, d, p);
                const std::vector<int> keepB { b.teacher, b.joint };
                const bool roomB = gRoomCount >= 1 && b.room >= 1 && b.room <= gRoomCount;
                for (const int who : keepB)
                    if (cleared && who >= 1)
                        cleared = moveOccupant(teacherCell(who, dX, pX), dX, pX, keepB, roomB ? b.room : 0);
                if (cleared && roomB)
                    cleared = moveOccupant(gRoomTimetable(1, dX, pX, b.room), dX, pX, keepB, b.room);
                if (cleared && d != dX)
                    cleared = makeDayRoom(b.teacher, dX, pX);
                // Everything the exchange needs holds now, or every move is taken back.
                const bool fits = cleared && (t1 < 1 || teacherCell(t1, d, p).isEmpty())
                    && (joint1 < 1 || teacherCell(joint1, d, p).isEmpty())
                    && (!rooms || gRoomTimetable(1, d, p, r1).isEmpty())
                    && (t1 < 1 || limit < 1 || d == dX || lessonsOn(d, t1) < limit) && freeFor(b, dX, pX)
                    && H5l6lnfp(m_s, d, p, Nj, c1) == 0;
                if (!fits) {
                    undoExchanges(done);
                    continue;
                }
                exchangeCells(Nj, Bj, dX, pX, d, p);
                m_runExchanges.insert(m_runExchanges.end(), done.begin(), done.end());
                m_repairExchanges += int(done.size());
                return true;
            }
    }
    return false;
}

bool Scheduler::freeRowTeacherAt(int d, int p)
{
    if (gTimetableLayer != 1)
        return false;
    const int Nj = m_st.grade, Bj = m_st.cls;
    for (const bool loose : { false, true }) {
        m_loosePreferences = loose;
        for (std::size_t r = 0; r < m_rowTeachers.size(); ++r) {
            const int t = m_rowTeachers[r];
            if (t < 1
                || std::find(m_rowTeachers.begin(), m_rowTeachers.begin() + std::ptrdiff_t(r), t)
                    != m_rowTeachers.begin() + std::ptrdiff_t(r))
                continue;
            const QString& held = teacherCell(t, d, p);
            StandingLesson L;
            if (!cells::isClassLessonForm(held)
                || !L.read(cells::lessonGrade(held), cells::lessonClass(held), d, p)
                || (L.grade == Nj && L.cls == Bj) || L.teacher != t)
                continue;
            std::vector<Exchange> done;
            if (moveAway(L, { t }, 0, false, done) && teacherCell(t, d, p).isEmpty()) {
                m_loosePreferences = false;
                m_runExchanges.insert(m_runExchanges.end(), done.begin(), done.end());
                m_repairExchanges += int(done.size());
                return true;
            }
            undoExchanges(done);
        }
    }
    m_loosePreferences = false;
    return false;
}

std::vector<Scheduler::ClassCell> Scheduler::classCellsByGaps() const
{
    std::vector<ClassCell> cells;
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
        for (int p = 1; p <= gPeriodsPerDay; ++p)
            if (!classCell(d, p).isEmpty())
                cells.push_back({ addedTeacherGaps(d, p), d, p });
    std::stable_sort(
        cells.begin(), cells.end(), [](const ClassCell& a, const ClassCell& b) { return a.gaps < b.gaps; });
    return cells;
}

bool Scheduler::makeRoomInClass(
    int d, int p, bool allowQualityLoss, const std::vector<ClassCell>& cellsOfClass)
{
    const int Nj = m_st.grade, Bj = m_st.cls;
    const int c = m_s.mCourse, t = m_s.mCourseTeacher, r = m_s.mCourseRoom;
    for (const ClassCell& k : cellsOfClass) {
        const int d2 = k.day, p2 = k.period;
        StandingLesson L;
        // Only a lesson of this run makes room: what stood in the class before it (placed by hand or kept
        // from before) stays where it is.
        if (!placedThisRun(d2, p2) || !L.read(Nj, Bj, d2, p2) || L.course == c || inConflictList(d2, p2)
            || !repairSamePart(d2, p2, d, p))
            continue;
        // The lesson in hand would take L's cell: its teacher and room must be free there but for L.
        if (t >= 1 && t != L.teacher && t != L.joint && !teacherCell(t, d2, p2).isEmpty())
            continue;
        if (r >= 1 && r != L.room && HJshik(d2, p2, r) != 0)
            continue;
        if (inBlock(L) || !freeFor(L, d, p) || !keepsPreferences(L, d, p, shareOf(Nj, Bj, L.course)))
            continue;
        exchangeCells(Nj, Bj, d2, p2, d, p);
        bool loss = false;
        const bool fits = hardCheck(d2, p2) && (preferenceCost(d2, p2, loss), allowQualityLoss || !loss)
            && LessonRuleBreak(m_store, Nj, Bj, d, p, true) == RuleBreak::None;
        if (fits) {
            m_runExchanges.push_back({ Nj, Bj, d2, p2, d, p });
            ++m_repairExchanges;
            m_st.currentDay = d2;
            place(d2, p2);
            endOfPass();
            return true;
        }
        exchangeCells(Nj, Bj, d2, p2, d, p);
    }
    return false;
}

bool Scheduler::placeByRepair(bool loose)
{
    if (gTimetableLayer != 1)
        return false;
    // The free cells of the class, the fewest preferences given up first. A cell that gives up the
    // period or spread preferences (`loss`) comes after those that keep them, and of those a cell that
    // keeps the course's spread over the week (its day below the even share) before one that does not;
    // then the weighted preferences, the fewest free periods added to the teacher's day, day and period.
    struct Candidate {
        bool loss, overShare;
        int cost, gaps, day, period;
    };
    const int days = std::max(1, gDaysPerWeek);
    const int share = evenDayShare(m_s.mCourse, m_st.grade, m_st.weekly, days);
    std::vector<Candidate> free;
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
        for (int p = 1; p <= gPeriodsPerDay; ++p)
            if (classCell(d, p).isEmpty()) {
                bool loss = false;
                const int cost = preferenceCost(d, p, loss);
                const bool overShare
                    = m_s.mCourse != 0 && HDtbbmkjs(m_st.grade, m_st.cls, d, m_s.mCourse) >= share;
                free.push_back({ loss, overShare, cost, addedTeacherGaps(d, p), d, p });
            }
    std::stable_sort(free.begin(), free.end(), [](const Candidate& a, const Candidate& b) {
        return std::tie(a.loss, a.overShare, a.cost, a.gaps) < std::tie(b.loss, b.overShare, b.cost, b.gaps);
    });
    const auto take = [&](int d, int p) {
        m_st.currentDay = d;
        place(d, p);
        endOfPass();
        return true;
    };
    for (const Candidate& k : free)
        if ((loose || !k.loss) && hardCheck(k.day, k.period))
            return take(k.day, k.period);
    // The class's own lessons make way first: the classes already finished are touched only when that
    // does not help.
    // A failed attempt takes its exchange back, so the class's cells stay the same from one free cell to
    // the next.
    const std::vector<ClassCell> cellsOfClass = classCellsByGaps();
    for (const Candidate& k : free)
        if (makeRoomInClass(k.day, k.period, loose, cellsOfClass))
            return true;
    for (const Candidate& k : free)
        if ((loose || !k.loss) && clearCell(k.day, k.period))
            return take(k.day, k.period);
    return false;
}

} // namespace schedule
