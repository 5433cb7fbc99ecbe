#include "schedule/ConflictResolution.h"

#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Model.h"
#include "core/WizardTips.h"
#include "schedule/CellFields.h"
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

ConflictResolver::ConflictResolver(SwapEngine& engine, std::vector<std::pair<int, int>>* followedCells)
    : m_engine(engine)
    , m_s(engine.session())
    , m_followed(followedCells)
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
        }
        // Give the entry up for now: it goes to the end of the list.
        zdbdk = zdbdk.mid(4) + zdbdk.left(4);
        ++m_failures;
        if (zdbdk.size() / 2 > m_failures)
            continue;
        handOver(zdbdk);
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
            if (!m_engine.Jcnftk(c1, c2, nj, bj))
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
    if (!m_engine.Jcnftk(c1, c2, nj, bj))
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

bool handOverConflicts(SwapEngine& engine, int nj, int bj, std::vector<std::pair<int, int>>* followedCells)
{
    SchedulingSession& s = engine.session();
    TimetableView& view = engine.store().view();
    view.windowCalls().closeFloatingWindow();
    s.mResolvingConflicts = 1;
    view.status().enableScheduling(false);
    ConflictResolver resolver(engine, followedCells);
    const bool resolved = resolver.Zddk(s.mConflictCells, nj, bj, s.mConflictSwapCount);
    // With make-up lessons kept apart the lessons left after the regular phase wait for the make-up
    // phase, which counts and announces the whole list.
    if (!resolved && (gMakeUpSeparate < 1 || s.mSchedulingPhase == 2)) {
        s.mConflictTotal += int(s.mConflictCells.size() / 4);
        if (WizardTipOn(kConflictTip))
            view.hints().showWizardTip(
                conflictTipText(s.mConflictTotal) + classLimitLines(engine.store(), nj, bj, s.mConflictCells),
                QStringLiteral("操作向导") + NumberText(kConflictTip));
    }
    view.boxes().enableClassBox(false);
    // Nothing is left for the user to move: the swaps that follow are ordinary ones again (undo included).
    if (resolved)
        s.mResolvingConflicts = 0;
    return resolved;
}

} // namespace schedule
