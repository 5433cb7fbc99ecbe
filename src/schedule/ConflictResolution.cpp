#include "schedule/ConflictResolution.h"

#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Model.h"
#include "core/WizardTips.h"
#include "schedule/CellFields.h"
#include "schedule/ChecksSupport.h"
#include "schedule/RuleBreaks.h"
#include "schedule/RulePredicates.h"

namespace schedule {

using namespace Module1;

namespace {

// The most exchanges the resolver makes for the conflicts of one class.
constexpr int kSwapLimit = 24;
constexpr int kConflictTip = 14;

const QString& classCell(int nj, int bj, int day, int period)
{
    return gClassTimetable(1, day, period, nj, bj);
}

// The teacher's long-term cell; "" for a code without a column.
const QString& teacherCell(int teacher, int day, int period)
{
    static const QString none;
    if (teacher < 1 || teacher > gTeacherCount || !gTeacherTimetable.inBounds({ 1, day, period, teacher }))
        return none;
    return gTeacherTimetable(1, day, period, teacher);
}

int courseAt(int nj, int bj, int day, int period)
{
    return cells::classCourse(classCell(nj, bj, day, period));
}

// Course, teacher and room of a long-term class cell, read as the cell decoder reads them: a free cell is
// course 0, a unified lesson has no teacher.
QChar decode(int nj, int bj, int day, int period, int& course, int& teacher, int& room)
{
    const QString& cell = classCell(nj, bj, day, period);
    const QChar kind = cells::classKind(cell);
    course = cells::classCourse(cell);
    teacher = kind >= u'5' && kind <= u'9' ? 0 : cells::classTeacher(cell);
    room = cells::classRoom(cell);
    return kind;
}

QString kindText(QChar kind)
{
    return kind.isNull() ? QString() : QString(kind);
}

bool isMain(int course)
{
    return gCourseKind.inBounds({ course }) && gCourseKind[course] == 1;
}

// A course whose lessons come in blocks of consecutive periods: "最多只有一次n节连排", "全校N节连排", and
// "最高年级N节连排" in the top grade.
bool hasBlockRule(int course, int nj)
{
    return hasRule(course, 2) || hasRule(course, 4) || (hasRule(course, 3) && nj == gHighestClassGrade);
}

// The two neighbours of a period that a block may share; they stay within the morning or within the
// rest of the day.
int firstNeighbour(int p)
{
    return p == 1 || p == gMorningPeriods + 1 ? p + 1 : p - 1;
}
int secondNeighbour(int p)
{
    return p == gMorningPeriods || p >= gPeriodsPerDay ? p - 1 : p + 1;
}

bool neighbourHolds(int nj, int bj, int day, int p, int course)
{
    return courseAt(nj, bj, day, firstNeighbour(p)) == course
        || courseAt(nj, bj, day, secondNeighbour(p)) == course;
}

// The teacher's lessons on the day: his timetable's, and the forced lessons that his cell does not show.
int lessonsOfDay(const SchedulingSession& s, int day, int teacher)
{
    int n = HDtrbykjs(day, teacher);
    for (const ConflictRecord& r : s.mConflictRecords)
        if (r.day == day && r.teacher == teacher && !r.displacedTeacherCell.isEmpty())
            ++n;
    return n;
}

// True when the exchange of the lesson at (day1, period1), teacher t1, with the lesson at (day2, period2),
// teacher t2, leaves a teacher with more lessons than the daily maximum on the day his lesson lands on (a
// lesson that stays on its day counts there too).
bool breaksDailyMaximum(const SchedulingSession& s, int day1, int t1, int day2, int t2)
{
    const int limit = gTeacherDailyLessonLimit;
    if (limit < 1)
        return false;
    const auto over = [&](int teacher, int from, int to, int other) {
        if (teacher < 1 || teacher > gTeacherCount)
            return false;
        const int n = lessonsOfDay(s, to, teacher) + (from != to && other != teacher ? 1 : 0);
        return n > limit;
    };
    return over(t1, day1, day2, t2) || over(t2, day2, day1, t1);
}

} // namespace

// ---- The candidate order ----------------------------------------------------------------------------------

CandidateWalk::CandidateWalk(int day1, int period1)
    : m_day1(day1)
    , m_period1(period1)
    , m_daysLeft(gDaysPerWeek)
{
}

void CandidateWalk::periodRange(int day, int period1, int& highest, int& lowest)
{
    highest = gPeriodsPerDay;
    lowest = 1;
    if (gMakeUpSeparate == 1) {
        // Regular lessons and make-up lessons change places only among themselves.
        if (day > gRegularLastWeekday)
            return;
        if (period1 > gRegularLastPeriod)
            lowest = gRegularLastPeriod + 1;
        else
            highest = gRegularLastPeriod;
    } else if (gMakeUpSeparate == 0 && period1 == 1) {
        lowest = 2;
    }
}

bool CandidateWalk::nextDay()
{
    if (m_daysLeft <= 0)
        return false;
    if (!m_started) {
        m_started = true;
        m_day = m_day1;
    } else {
        ++m_day;
        if (m_day > gLastWeekday)
            m_day = m_day - gLastWeekday + gFirstWeekday - 1;
    }
    --m_daysLeft;
    int highest = 0;
    periodRange(m_day, m_period1, highest, m_lowest);
    m_period = highest + 1;
    return true;
}

bool CandidateWalk::nextPeriod()
{
    do
        --m_period;
    while (m_period >= m_lowest && m_period == m_period1 && m_period1 > 1);
    return m_period >= m_lowest;
}

// ---- The resolver -----------------------------------------------------------------------------------------

ConflictResolver::ConflictResolver(
    SwapEngine& engine, std::vector<std::pair<int, int>>* followedCells, FurtherSearch further)
    : m_engine(engine)
    , m_s(engine.session())
    , m_followed(followedCells)
    , m_further(std::move(further))
{
}

bool ConflictResolver::Zddk(QString& zdbdk, int nj, int bj, int& zddkcs)
{
    m_failures = 0;
    while (true) {
        if (zdbdk.isEmpty()) {
            gOperationMode = QStringLiteral("机排");
            m_s.mSwapDay1 = 0;
            m_s.mSwapPeriod1 = 0;
            return true;
        }
        // A class that needs this many exchanges gets no more of them; the user sees what is left.
        if (zddkcs > kSwapLimit) {
            if (m_handOver)
                handOver(zdbdk);
            return false;
        }
        m_s.mSwapDay1 = cells::field(zdbdk, 0, 2);
        m_s.mSwapPeriod1 = cells::field(zdbdk, 2, 2);
        int c1 = 0;
        m_s.mCellKind = kindText(
            decode(nj, bj, m_s.mSwapDay1, m_s.mSwapPeriod1, c1, m_s.mSwapTeacher1, m_s.mSwapRoom1));
        // A lesson whose own day goes against a course-pair rule is left for the user.
        if (H7l8lnfp(m_s, m_s.mSwapDay1, nj, bj, c1) != 1) {
            bool taken = search(true, nj, bj, c1);
            if (!taken && search(false, nj, bj, c1)) {
                taken = true;
                m_s.mAutoSwappedClasses += NumberZeroPadded(2, nj) + NumberZeroPadded(2, bj);
            }
            if (taken) {
                exchange(nj, bj, c1);
                ++zddkcs;
                zdbdk.remove(0, 4);
                continue;
            }
            // No single exchange: a cycle of three lessons of the class, made by two exchanges.
            if (const int made = cycle(nj, bj, c1); made > 0) {
                zddkcs += made;
                zdbdk.remove(0, 4);
                continue;
            }
            if (m_further && m_further(m_s.mSwapDay1, m_s.mSwapPeriod1)) {
                ++zddkcs;
                zdbdk.remove(0, 4);
                continue;
            }
        }
        // Give the entry up for now: it goes to the end of the list.
        zdbdk = zdbdk.mid(4) + zdbdk.left(4);
        ++m_failures;
        if (zdbdk.size() / 2 > m_failures)
            continue;
        if (m_handOver)
            handOver(zdbdk);
        else
            m_s.mSwapDay1 = m_s.mSwapPeriod1 = 0;
        return false;
    }
}

bool ConflictResolver::refusedByQualityChecks(
    bool strict, int nj, int bj, int c1, int c2, int t2, int d, int p) const
{
    const int P = gPeriodsPerDay;
    const int d1 = m_s.mSwapDay1, p1 = m_s.mSwapPeriod1;
    // The same lesson again.
    if (c2 == c1 && t2 == m_s.mSwapTeacher1)
        return true;
    // Neither course may land on a period it avoids.
    if (AvoidsPeriod(c2, p1) || AvoidsPeriod(c1, p))
        return true;
    if (!strict)
        return false;
    // A primary grade keeps a main subject's lessons that sit next to each other together.
    if (nj <= primaryLastGrade() && isMain(c2)
        && ((p > 1 && courseAt(nj, bj, d, p - 1) == c2) || (p < P && courseAt(nj, bj, d, p + 1) == c2)))
        return true;
    // Neither lesson is pulled out of a block it forms with a neighbour period.
    if (c2 >= 1 && hasBlockRule(c2, nj) && neighbourHolds(nj, bj, d, p, c2))
        return true;
    if (hasBlockRule(c1, nj) && neighbourHolds(nj, bj, d1, p1, c1))
        return true;
    // Main subjects stay out of the last two periods, except in the final grade or when make-up lessons
    // are kept apart.
    if (gMakeUpSeparate == 0 && nj != finalGrade()) {
        if (isMain(c2) && p1 > P - 2)
            return true;
        if (isMain(c1) && p > P - 2)
            return true;
    }
    return false;
}

bool ConflictResolver::search(bool strict, int nj, int bj, int c1)
{
    const int P = gPeriodsPerDay, M = gMorningPeriods;
    const int p1 = m_s.mSwapPeriod1;
    CandidateWalk walk(m_s.mSwapDay1, p1);
    while (walk.nextDay()) {
        const int d = walk.day();
        while (walk.nextPeriod()) {
            const int p = walk.period();
            int c2 = 0;
            decode(nj, bj, d, p, c2, m_s.mSwapTeacher2, m_s.mSwapRoom2);
            m_s.mSwapDay2 = d;
            m_s.mSwapPeriod2 = p;
            if (refusedByQualityChecks(strict, nj, bj, c1, c2, m_s.mSwapTeacher2, d, p))
                continue;
            m_s.mUnifiedLessonNo = gUnifiedLessonCount > 0 ? FindUnifiedLessonAt(nj, bj, d, p) : 0;
            if (m_s.mUnifiedLessonNo > 0)
                continue;
            if (!m_engine.Jcnftk(c1, c2, nj, bj)
                || breaksDailyMaximum(m_s, m_s.mSwapDay1, m_s.mSwapTeacher1, d, m_s.mSwapTeacher2))
                continue;
            m_c2 = c2;
            m_s.mCellKind = kindText(cells::classKind(classCell(nj, bj, d, p)));
            return true;
        }
        // Two more candidates when the whole day refused: the end of a double lesson for a lesson in the
        // second period, and likewise early in the afternoon. Only the exchange itself is checked.
        bool taken = false;
        if (p1 == 2 && classCell(nj, bj, d, 3) == classCell(nj, bj, d, 4))
            taken = possible(nj, bj, c1, d, P < 4 ? P : 4);
        if (P > M + 2 && P >= 7 && p1 == M + 1 && classCell(nj, bj, d, M + 2) == classCell(nj, bj, d, M + 3))
            taken = possible(nj, bj, c1, d, 7);
        if (taken)
            return true;
    }
    return false;
}

bool ConflictResolver::possible(int nj, int bj, int c1, int d, int p)
{
    int c2 = 0;
    const QChar kind = decode(nj, bj, d, p, c2, m_s.mSwapTeacher2, m_s.mSwapRoom2);
    m_s.mSwapDay2 = d;
    m_s.mSwapPeriod2 = p;
    if (!m_engine.Jcnftk(c1, c2, nj, bj)
        || breaksDailyMaximum(m_s, m_s.mSwapDay1, m_s.mSwapTeacher1, d, m_s.mSwapTeacher2))
        return false;
    m_c2 = c2;
    m_s.mCellKind = kindText(kind);
    return true;
}

void ConflictResolver::exchange(int nj, int bj, int c1)
{
    const int d1 = m_s.mSwapDay1, p1 = m_s.mSwapPeriod1, d2 = m_s.mSwapDay2, p2 = m_s.mSwapPeriod2;
    TimetableStore::Sxhjrh(nj, bj, c1, m_s.mJointTeacher1);
    TimetableStore::Sxhjrh(nj, bj, m_c2, m_s.mJointTeacher2);
    m_s.mSwapContext = 1;
    m_engine.Dk(nj, bj, d1, p1, d2, p2, m_s.mJointTeacher1, m_s.mJointTeacher2);
    if (!m_followed)
        return;
    for (auto& cell : *m_followed) {
        if (cell == std::pair(d1, p1))
            cell = { d2, p2 };
        else if (cell == std::pair(d2, p2))
            cell = { d1, p1 };
    }
}

// ---- Cycles of three lessons ------------------------------------------------------------------------------

namespace {

// A lesson of the class that a cycle may move: an ordinary lesson, not locked, forced or unified, and no
// meeting course (whose teacher cell may name the head teacher).
bool movableLesson(int nj, int bj, int day, int period)
{
    const QString& cell = classCell(nj, bj, day, period);
    return cell.size() >= 10 && cells::classKind(cell) == kKindOrdinary
        && !isMeetingCourse(cells::classCourse(cell))
        && (gUnifiedLessonCount < 1 || FindUnifiedLessonAt(nj, bj, day, period) == 0);
}

} // namespace

bool ConflictResolver::moveRefused(
    bool strict, int nj, int bj, int course, int fromDay, int fromPeriod, int toDay, int toPeriod) const
{
    if (course < 1)
        return false;
    if (AvoidsPeriod(course, toPeriod))
        return true;
    if (!strict)
        return false;
    if (hasBlockRule(course, nj) && neighbourHolds(nj, bj, fromDay, fromPeriod, course))
        return true;
    if (gMakeUpSeparate == 0 && nj != finalGrade() && isMain(course) && toPeriod > gPeriodsPerDay - 2)
        return true;
    if (hasRule(course, 1) && toPeriod > HLxkcNz(course, 1) && fromPeriod <= HLxkcNz(course, 1))
        return true;
    // A second lesson of the course on a day that has one.
    return toDay != fromDay && HDtbbmkjs(nj, bj, toDay, course) >= 1;
}

bool ConflictResolver::exchangeChecked(int nj, int bj, int d1, int p1, int d2, int p2, bool check)
{
    int c1 = 0, c2 = 0;
    m_s.mSwapDay1 = d1;
    m_s.mSwapPeriod1 = p1;
    m_s.mSwapDay2 = d2;
    m_s.mSwapPeriod2 = p2;
    decode(nj, bj, d1, p1, c1, m_s.mSwapTeacher1, m_s.mSwapRoom1);
    m_s.mCellKind = kindText(decode(nj, bj, d2, p2, c2, m_s.mSwapTeacher2, m_s.mSwapRoom2));
    if (check && !m_engine.Jcnftk(c1, c2, nj, bj))
        return false;
    m_c2 = c2;
    exchange(nj, bj, c1);
    return true;
}

int ConflictResolver::cycle(int nj, int bj, int c1)
{
    const int dX = m_s.mSwapDay1, pX = m_s.mSwapPeriod1;
    const int t1 = m_s.mSwapTeacher1;
    const int limit = gTeacherDailyLessonLimit;
    // The daily maximum of a teacher whose lesson goes from `from` to `to` while, of the cycle's other
    // lessons, those of his leave the days in `leaving`: at most the maximum there once it has arrived.
    struct Move {
        int course, teacher, fromDay, fromPeriod, toDay, toPeriod;
    };
    const auto dailyKept = [&](const Move(&moves)[3]) {
        if (limit < 1)
            return true;
        for (const Move& m : moves) {
            if (m.teacher < 1 || m.teacher > gTeacherCount)
                continue;
            int n = lessonsOfDay(m_s, m.toDay, m.teacher);
            for (const Move& o : moves)
                if (o.teacher == m.teacher && o.fromDay != o.toDay)
                    n += (o.toDay == m.toDay ? 1 : 0) - (o.fromDay == m.toDay ? 1 : 0);
            if (n > limit)
                return false;
        }
        return true;
    };
    for (const bool strict : { true, false }) {
        for (int dB = gFirstWeekday; dB <= gLastWeekday; ++dB)
            for (int pB = 1; pB <= gPeriodsPerDay; ++pB) {
                if ((dB == dX && pB == pX) || !movableLesson(nj, bj, dB, pB))
                    continue;
                int highest = 0, lowest = 0;
                CandidateWalk::periodRange(dB, pX, highest, lowest);
                const int highestB = highest, lowestB = lowest;
                if (pB < lowestB || pB > highestB || moveRefused(strict, nj, bj, c1, dX, pX, dB, pB))
                    continue;
                // The forced lesson's teacher and room must be free at B but for B's lesson.
                const QString& cellB = classCell(nj, bj, dB, pB);
                const int cB = cells::classCourse(cellB), tB = cells::classTeacher(cellB);
                if (t1 >= 1 && t1 != tB && !teacherCell(t1, dB, pB).isEmpty())
                    continue;
                for (int dC = gFirstWeekday; dC <= gLastWeekday; ++dC)
                    for (int pC = 1; pC <= gPeriodsPerDay; ++pC) {
                        if ((dC == dX && pC == pX) || (dC == dB && pC == pB)
                            || !movableLesson(nj, bj, dC, pC))
                            continue;
                        CandidateWalk::periodRange(dC, pB, highest, lowest);
                        if (pC < lowest || pC > highest)
                            continue;
                        const QString& cellC = classCell(nj, bj, dC, pC);
                        const int cC = cells::classCourse(cellC), tC = cells::classTeacher(cellC);
                        if (cC == c1 || cB == cC || moveRefused(strict, nj, bj, cB, dB, pB, dC, pC)
                            || moveRefused(strict, nj, bj, cC, dC, pC, dX, pX))
                            continue;
                        // B's lesson goes to C and C's to the forced lesson's cell.
                        if (tB >= 1 && tB != tC && !teacherCell(tB, dC, pC).isEmpty())
                            continue;
                        if (tC >= 1 && (tC == t1 || !teacherCell(tC, dX, pX).isEmpty()))
                            continue;
                        const Move moves[3] = { { c1, t1, dX, pX, dB, pB }, { cB, tB, dB, pB, dC, pC },
                            { cC, tC, dC, pC, dX, pX } };
                        if (!dailyKept(moves))
                            continue;
                        // First B and C change places, then the forced lesson and C's lesson (now at B):
                        // each exchange passes the feasibility check in the state it meets.
                        if (!exchangeChecked(nj, bj, dB, pB, dC, pC))
                            continue;
                        m_s.mSwapTeacher1 = t1;
                        if (exchangeChecked(nj, bj, dX, pX, dB, pB)) {
                            if (!strict)
                                m_s.mAutoSwappedClasses += NumberZeroPadded(2, nj) + NumberZeroPadded(2, bj);
                            return 2;
                        }
                        // Back as it was: the exchange of two ordinary lessons undoes itself.
                        exchangeChecked(nj, bj, dB, pB, dC, pC, false);
                        m_s.mSwapDay1 = dX;
                        m_s.mSwapPeriod1 = pX;
                        m_s.mSwapTeacher1 = t1;
                    }
            }
    }
    m_s.mSwapDay1 = dX;
    m_s.mSwapPeriod1 = pX;
    m_s.mSwapTeacher1 = t1;
    return 0;
}

void ConflictResolver::handOver(const QString& zdbdk)
{
    gOperationMode = QStringLiteral("调课");
    m_s.mSwapContext = 2;
    const int d0 = cells::field(zdbdk, 0, 2);
    const int p0 = cells::field(zdbdk, 2, 2);
    m_s.mSwapDay1 = 0;
    m_s.mSwapPeriod1 = 0;
    TimetableView& view = m_engine.store().view();
    const int dayColumn = d0 - gFirstWeekday + 1;
    if (gTimetableOrientation == 1)
        view.grids().setClassGridCurrentCell(dayColumn, p0);
    else
        view.grids().setClassGridCurrentCell(p0, dayColumn);
    // In the swap state the click takes the selected lesson as the one to move and grades every cell.
    view.grids().MSFG_Click(0);
}

// ---- The end of a phase -----------------------------------------------------------------------------------

QString conflictTipText(int count)
{
    return QStringLiteral("　　该班课表暂时有") + NumberText(count)
        + QStringLiteral(
            "节和任课教师课表冲突，必须调课，调课后将没有冲突。现在已自动进入调课状态，需调走的课"
            "是黑字；优先可调的课是绿字；可调的课是黄字；可调但尽量不要调的课是橙字；不可调的课"
            "是红字。请您选择一节绿字或黄字或橙字的课和需调的课对调。");
}

QString classLimitLines(const TimetableStore& store, int nj, int bj, const QString& cellsLeft)
{
    QString lines;
    for (qsizetype i = 0; i + 4 <= cellsLeft.size(); i += 4) {
        const QString text = ClassLimitBreakText(
            store, nj, bj, cells::field(cellsLeft, int(i), 2), cells::field(cellsLeft, int(i) + 2, 2));
        if (!text.isEmpty())
            lines += QStringLiteral("\r\n　　") + text;
    }
    return lines.isEmpty() ? lines : QStringLiteral("\r\n　　以下课超过了同时上课的班级数：") + lines;
}

namespace {

// What a teacher's or room's cell holds where a lesson was forced in: another class's lesson ("已有五年２班
// 的音乐") or a requirement of the teacher ("要求不排").
QString heldText(const QString& held)
{
    if (cells::isClassLessonForm(held))
        return QStringLiteral("已有") + checks::className(cells::lessonGrade(held), cells::lessonClass(held))
            + QStringLiteral("的") + checks::courseName(cells::field(held, 0, 3));
    return HBpyy(held.left(1));
}

} // namespace

QString forcedLessonLines(const SchedulingSession& s, int nj, int bj, const QString& cellsLeft)
{
    QString lines;
    for (qsizetype i = 0; i + 4 <= cellsLeft.size(); i += 4) {
        const int d = cells::field(cellsLeft, int(i), 2), p = cells::field(cellsLeft, int(i) + 2, 2);
        for (const ConflictRecord& r : s.mConflictRecords) {
            if (r.grade != nj || r.cls != bj || r.day != d || r.period != p)
                continue;
            QStringList clashes;
            if (!r.displacedTeacherCell.isEmpty())
                clashes << QStringLiteral("教师") + NumberZeroPadded(3, r.teacher)
                        + checks::teacherName(r.teacher) + QStringLiteral("该节")
                        + heldText(r.displacedTeacherCell);
            if (!r.displacedJointCell.isEmpty())
                clashes << QStringLiteral("合教教师") + NumberZeroPadded(3, r.jointTeacher)
                        + checks::teacherName(r.jointTeacher) + QStringLiteral("该节")
                        + heldText(r.displacedJointCell);
            if (!r.displacedRoomCell.isEmpty())
                clashes << NumberZeroPadded(3, r.room) + checks::roomName(r.room) + QStringLiteral("该节")
                        + heldText(r.displacedRoomCell);
            if (!clashes.isEmpty())
                lines += QStringLiteral("\r\n　　") + checks::className(nj, bj) + DayPeriodText(d, p)
                    + QStringLiteral("的") + checks::courseName(r.course) + QStringLiteral("：")
                    + clashes.join(QStringLiteral("，")) + QStringLiteral("。");
            break;
        }
    }
    return lines.isEmpty()
        ? lines
        : QStringLiteral("\r\n　　以下课是自动排课时暂且放在冲突节次的课，教师课表和教室课表"
                         "保留原有的课，调课（和一节可调的课对调）即可消除冲突，不需要删除"
                         "课表：")
            + lines;
}

bool handOverConflicts(SwapEngine& engine, int nj, int bj, std::vector<std::pair<int, int>>* followedCells,
    ConflictResolver::FurtherSearch further, bool handOverLeft)
{
    SchedulingSession& s = engine.session();
    TimetableView& view = engine.store().view();
    view.windowCalls().closeFloatingWindow();
    s.mResolvingConflicts = 1;
    view.status().enableScheduling(false);
    ConflictResolver resolver(engine, followedCells, std::move(further));
    if (!handOverLeft)
        resolver.keepLeftForScheduler();
    const bool resolved = resolver.Zddk(s.mConflictCells, nj, bj, s.mConflictSwapCount);
    if (!resolved && !handOverLeft) {
        // The scheduler takes the run back: the window is as the run found it.
        s.mResolvingConflicts = 0;
        view.status().enableScheduling(true);
        return false;
    }
    // With make-up lessons kept apart the lessons left after the regular phase wait for the make-up
    // phase, which counts and announces the whole list.
    if (!resolved && (gMakeUpSeparate < 1 || s.mSchedulingPhase == 2)) {
        s.mConflictTotal += int(s.mConflictCells.size() / 4);
        if (WizardTipOn(kConflictTip))
            view.hints().showWizardTip(conflictTipText(s.mConflictTotal)
                    + forcedLessonLines(s, nj, bj, s.mConflictCells)
                    + classLimitLines(engine.store(), nj, bj, s.mConflictCells),
                QStringLiteral("操作向导") + NumberText(kConflictTip));
    }
    view.boxes().enableClassBox(false);
    // Nothing is left for the user to move: the swaps that follow are ordinary ones again (undo included).
    if (resolved)
        s.mResolvingConflicts = 0;
    return resolved;
}

} // namespace schedule
