#pragma once
// "快排" without a window: a read school entered into a scheduling session as the scheduling window's load
// enters it, the class box as the window fills it, the run over every unscheduled class and its summary.
// Header only, so that the core tests, the harness and the benchmarks share it without a source file.
#include "SchoolGenerator.h"

#include "adjust/KbLoad.h"

#include "core/Labels.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "schedule/CellFields.h"
#include "schedule/ChecksSupport.h"
#include "schedule/ClassFinished.h"
#include "schedule/RepeatCount.h"
#include "schedule/RuleBreaks.h"
#include "schedule/RulePredicates.h"
#include "schedule/Scheduler.h"
#include "schedule/SchedulingSession.h"
#include "schedule/TimetableRebuild.h"
#include "schedule/TimetableStore.h"
#include "schedule/TimetableView.h"
#include "schedule/WeekRange.h"

#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace schoolgen {

// The scheduling window's class box LstBj with the option "未排" chosen: one item per class not scheduled
// (grade and class in 2 digits each, the class name, "未" when its data are incomplete), at most one
// selected. Grids and the course boxes show nothing. The classes the scheduler took from the box are
// remembered, and classes set aside are left out of the box.
class ClassBoxView final : public schedule::WholeTimetableView {
public:
    using ListBox = schedule::ListBox;

    // The box rebuilt from the scheduled flags (the window's Xgypwp): the item at the position of the
    // selected one stays selected.
    void refill()
    {
        using namespace Module1;
        const int position = std::max(0, m_selected);
        m_items.clear();
        if (m_allItems.empty())
            for (const int g : schedule::checks::gradesWithClasses())
                for (int c = 1; c <= schedule::checks::classesOf(g); ++c) {
                    const bool incomplete
                        = gClassDataFinished.inBounds({ g, c }) && gClassDataFinished(g, c) == 0;
                    m_allItems.push_back({ g, c,
                        platform::Code(g, 2) + platform::Code(c, 2) + gClassNames(g, c)
                            + (incomplete ? QStringLiteral("未") : QString()) });
                }
        for (const Item& item : m_allItems) {
            const int g = item.grade, c = item.cls;
            if (!gClassScheduled.inBounds({ g, c }) || gClassScheduled(g, c) != 0
                || m_setAside.count({ g, c }))
                continue;
            m_items << item.text;
        }
        m_selected = position < m_items.size() ? position : -1;
    }
    // Leaves the classes out of the box from now on.
    void setAside(const std::vector<std::pair<int, int>>& classes)
    {
        m_setAside.insert(classes.begin(), classes.end());
        refill();
    }
    void deselect() { m_selected = -1; }
    // True while the box holds a class that "快排" would take: one whose data are complete.
    bool holdsClassToSchedule() const
    {
        return std::any_of(
            m_items.begin(), m_items.end(), [](const QString& item) { return !item.endsWith(u"未"); });
    }
    // Classes taken from the box (selected by the scheduler) since the last call, in order.
    std::vector<std::pair<int, int>> takeAttempted() { return std::exchange(m_attempted, {}); }

    // ---- The window's procedures: nothing to draw -----------------------------------------------------
    void Xskmrs(int, int, int, const QString&) override { }
    void Gsxs(int, int, int, int, int) override { }
    void Xsrbhjdyz(int, int, int, int, int, int, int) override { }
    void Xshjrk(int, int, int, int, int, int) override { }
    void Bjkbnfjs(QString&, int, int, int, int) override { }
    QString gridTitle(int) const override { return {}; }

    // ---- The class box; the course boxes hold nothing ---------------------------------------------------
    int listCount(ListBox box) const override { return box == ListBox::LstBj ? int(m_items.size()) : 0; }
    QString listItem(ListBox box, int index) const override
    {
        return box == ListBox::LstBj ? m_items.value(index) : QString();
    }
    void setListItem(ListBox, int, const QString&) override { }
    void removeListItem(ListBox, int) override { }
    void addListItem(ListBox, const QString&) override { }
    int listSelectedCount(ListBox box) const override
    {
        return box == ListBox::LstBj && m_selected >= 0 ? 1 : 0;
    }
    void setListIndex(ListBox box, int index) override
    {
        if (box == ListBox::LstBj)
            m_selected = index;
    }
    int listIndex(ListBox box) const override { return box == ListBox::LstBj ? m_selected : -1; }
    bool listItemSelected(ListBox box, int index) const override
    {
        return box == ListBox::LstBj && index == m_selected;
    }
    void selectOnly(ListBox box, int index) override
    {
        if (box != ListBox::LstBj)
            return;
        m_selected = index;
        if (index >= 0 && index < m_items.size())
            m_attempted.emplace_back(
                platform::ValInt(m_items[index].left(2)), platform::ValInt(m_items[index].mid(2, 2)));
    }
    void clearList(ListBox box) override
    {
        if (box == ListBox::LstBj)
            m_items.clear(), m_selected = -1;
    }
    // While a continuous run goes on with another class the box keeps its items, as the window's does (the
    // run passes over the classes it finished); otherwise it is filled anew from the flags.
    void classFinished(int, int) override
    {
        using namespace Module1;
        const bool runGoesOn
            = m_session && m_session->mQuickScheduling == 1 && gScheduledClassCount < gTotalClassCount;
        if (!runGoesOn)
            refill();
        if (afterClassFinished)
            afterClassFinished();
    }
    // The session whose continuous runs the box follows.
    void follow(const schedule::SchedulingSession& session) { m_session = &session; }
    // Called after each finished class (its save made), for checks that look at the run as it goes on.
    std::function<void()> afterClassFinished;

private:
    // Every class's item, built at the first fill: names and data do not change while "快排" runs.
    struct Item {
        int grade, cls;
        QString text;
    };
    std::vector<Item> m_allItems;
    QStringList m_items;
    int m_selected = -1;
    std::set<std::pair<int, int>> m_setAside;
    std::vector<std::pair<int, int>> m_attempted;
    const schedule::SchedulingSession* m_session = nullptr;
};

// The scheduling window's state without the window: its session, its class box and the timetable store.
struct HeadlessWindow {
    HeadlessWindow() { view.follow(session); }
    HeadlessWindow(const HeadlessWindow&) = delete;
    HeadlessWindow& operator=(const HeadlessWindow&) = delete;
    schedule::SchedulingSession session;
    ClassBoxView view;
    schedule::TimetableStore store { session, view };
};

// Enters the school that the model holds (teacher names, conditions, class data and timetable read) through
// the scheduling window's own load without its widgets (adjust::LoadWithoutWindow): the whole week kept,
// the tables dimensioned, the course-rule codes, every class's lessons entered into the teacher and room
// timetables, the unified lessons placed, the class indexes and the scheduled classes counted; then fills
// the class box. Returns the lines of the load's reports (lessons on a teacher's unified lessons or
// do-not-schedule periods).
inline QStringList EnterSchool(HeadlessWindow& w)
{
    const QStringList reports = adjust::LoadWithoutWindow(w.store);
    w.view.refill();
    return reports;
}

// What a run of "快排" left.
struct RunSummary {
    int classes = 0; // classes of the school
    int lessons = 0; // lessons the class data ask for
    int placed = 0; // lessons of the classes' own in the class timetables, the forced ones included
    int forced = 0; // lessons left in cells their rules refuse, counted when their class stopped
    int conflicts = 0; // forced lessons whose teacher or room has another lesson then, at the end
    int doubled = 0; // lessons beyond a teacher's or room's first at one time, counted from the classes
    int unfinished = 0; // classes with complete data that the run did not finish
    // Lessons of finished classes on a cell the strict check refuses (teacher or room taken, a teacher's
    // rule around noon or a teacher pair, more classes with the course at one time than course rules 5
    // and 6 allow, lessons beyond a teacher's daily maximum in finished classes)
    int rulebreaks = 0;
    int avoided = 0; // lessons of finished classes in a period their course avoids
    int repeats = 0; // lessons of a course on a day beyond its even share of the week, ⌈weekly / days⌉
    // Lessons of a course on a day beyond the first, a run of lessons its rules ask for counting as one
    // (SameDayRepeats); self-study left out
    int sameDay = 0;
    // Days on which a class has both courses of a pair that rule 8 keeps on different days
    int pairDays = 0;
    // Free periods of a teacher between his first and last lesson of a day, over the regular days and
    // periods, from the class timetables (every class, finished or not)
    int gaps = 0;
    double seconds = 0; // of the run, the saves left out
    double saveSeconds = 0; // of the saves after each finished class and at the end of the run
    bool consistent = false;
    QStringList stops {}; // one line per class that stopped with conflicts, was refused or failed
    QStringList breaks {}; // one line per rule break counted in rulebreaks
    QString inconsistency {}; // the first difference found when not consistent

    QString line() const
    {
        return QStringLiteral(
            "classes=%1 lessons=%2 placed=%3 forced=%4 conflicts=%5 unfinished=%6 "
            "rulebreaks=%7 avoided=%8 repeats=%9 sameday=%10 pairdays=%11 gaps=%12 doubled=%13 "
            "seconds=%14 save_seconds=%15 consistent=%16")
            .arg(classes)
            .arg(lessons)
            .arg(placed)
            .arg(forced)
            .arg(conflicts)
            .arg(unfinished)
            .arg(rulebreaks)
            .arg(avoided)
            .arg(repeats)
            .arg(sameDay)
            .arg(pairDays)
            .arg(gaps)
            .arg(doubled)
            .arg(QString::number(seconds, 'f', 4))
            .arg(QString::number(saveSeconds, 'f', 4))
            .arg(consistent ? QStringLiteral("yes") : QStringLiteral("no"));
    }
};

// Lessons of the classes' own (not unified lessons) in the long-term class timetables over the whole week.
inline int LessonsPlaced(const schedule::SchedulingSession& session)
{
    using namespace Module1;
    const int lastDay = schedule::checks::wholeWeekLastWeekday(session);
    const int periods = schedule::checks::wholeDayPeriods(session);
    int placed = 0;
    for (const int g : schedule::checks::gradesWithClasses())
        for (int c = 1; c <= schedule::checks::classesOf(g); ++c)
            for (int d = gFirstWeekday; d <= lastDay; ++d)
                for (int p = 1; p <= periods; ++p)
                    placed += schedule::cells::isClassLesson(gClassTimetable(1, d, p, g, c)) ? 1 : 0;
    return placed;
}

// Runs "快排" over the class box, as a user who answers its question with yes would, until no class is
// left to take; fills in the forced lessons, the stops and the seconds. A class that stops with conflicts
// is left as the scheduler left it: its forced lessons stay where they are (counted as forced, and as
// conflicts while their teacher or room is double booked), it stays unscheduled, and it is set aside so
// that "快排" goes on with the other classes. A class that is refused or fails is set aside too. The
// dialogs in use must answer the question of "快排" with yes.
inline RunSummary RunQuickScheduling(HeadlessWindow& w, schedule::RandomSource& draws)
{
    using namespace Module1;
    RunSummary out;
    schedule::Scheduler scheduler(w.store, draws);
    const double savedBefore = schedule::timetableSaveSeconds();
    const auto start = std::chrono::steady_clock::now();
    while (w.view.holdsClassToSchedule()) {
        w.view.deselect();
        const schedule::RunStatus status = scheduler.MnuLxpk_Click();
        const std::vector<std::pair<int, int>> attempted = w.view.takeAttempted();
        if (attempted.empty())
            break;
        const int g = attempted.back().first, c = attempted.back().second;
        const QString name = platform::TrimRight(gClassNames(g, c));
        if (status == schedule::RunStatus::Conflicts) {
            const int forced = int(w.session.mConflictCells.size() / 4);
            const auto& records = w.session.mConflictRecords;
            const auto busy = std::count_if(records.begin(), records.end(),
                [g = g, c = c](const schedule::ConflictRecord& r) { return r.grade == g && r.cls == c; });
            out.forced += forced;
            out.stops << QStringLiteral(
                "%1：%2节课强排在规则不允许的节次（其中%3节该节教师或教室已有课），留在原处，"
                "该班未完成。")
                             .arg(name)
                             .arg(forced)
                             .arg(busy);
            // Out of the swap state, so that the next class may be scheduled.
            w.session.mConflictCells.clear();
            w.session.mConflictTotal = 0;
            gOperationMode = QStringLiteral("查班");
        } else if (status == schedule::RunStatus::Refused) {
            out.stops << QStringLiteral("%1：拒绝排课。").arg(name);
        } else if (status == schedule::RunStatus::Failed) {
            out.stops << QStringLiteral("%1：排课失败，本次排入的课已撤销。").arg(name);
        }
        w.view.setAside(attempted);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    out.saveSeconds = schedule::timetableSaveSeconds() - savedBefore;
    out.seconds = seconds - out.saveSeconds;
    return out;
}

// The free periods of every teacher between his first and last lesson of a day, over the regular days and
// periods of the class timetables.
inline int TeacherGaps()
{
    using namespace Module1;
    const int lastDay = gRegularLastWeekday >= gFirstWeekday ? gRegularLastWeekday : gLastWeekday;
    const int periods = schedule::RegularPeriodsPerDay();
    // taught[teacher][day]: one bit per period with a lesson of the teacher
    std::vector<std::vector<std::uint64_t>> taught(
        std::size_t(std::max(0, gTeacherCount)) + 1, std::vector<std::uint64_t>(std::size_t(lastDay) + 1));
    for (const int g : schedule::checks::gradesWithClasses())
        for (int c = 1; c <= schedule::checks::classesOf(g); ++c)
            for (int d = gFirstWeekday; d <= lastDay; ++d)
                for (int p = 1; p <= periods && p <= 64; ++p) {
                    const QString& cell = gClassTimetable(1, d, p, g, c);
                    if (!schedule::cells::isClassLesson(cell))
                        continue;
                    const int t = schedule::cells::classTeacher(cell);
                    if (t >= 1 && t <= gTeacherCount)
                        taught[std::size_t(t)][std::size_t(d)] |= std::uint64_t(1) << (p - 1);
                }
    int gaps = 0;
    for (const auto& days : taught)
        for (const std::uint64_t bits : days)
            if (bits != 0) {
                const int first = std::countr_zero(bits), last = 63 - std::countl_zero(bits);
                gaps += last - first + 1 - std::popcount(bits);
            }
    return gaps;
}

// The runs a course's rules ask for and the lessons that count apart: the scheduler's own count
// (schedule/RepeatCount.h), so that the bench measures what the repeat pass lowers.
using schedule::AskedRuns;
inline AskedRuns AskedRunsOf(int course, int grade)
{
    return schedule::askedRunsOf(course, grade);
}
using schedule::lessonUnits;

// Same-day repeats of a class's courses, as a timetabler counts them: of each course, the lessons on a day
// beyond its even share of the week (one a day while the week has a day for each), where a run of
// consecutive lessons that the course's rules ask for (AskedRunsOf) counts as one lesson, at most once a
// week for a rule that asks for one run; self-study is left out. Over the regular days and periods.
inline int SameDayRepeats(int g, int c)
{
    using namespace Module1;
    const int lastDay = gRegularLastWeekday >= gFirstWeekday ? gRegularLastWeekday : gLastWeekday;
    const int periods = schedule::RegularPeriodsPerDay();
    const int days = lastDay - gFirstWeekday + 1;
    std::map<int, int> weekly;
    for (int d = gFirstWeekday; d <= lastDay; ++d)
        for (int p = 1; p <= periods; ++p)
            if (const QString& cell = gClassTimetable(1, d, p, g, c); schedule::cells::isClassLesson(cell))
                ++weekly[schedule::cells::classCourse(cell)];
    int repeats = 0;
    for (const auto& [course, n] : weekly) {
        if (course < 1 || schedule::isSelfStudy(course))
            continue;
        const AskedRuns runs = AskedRunsOf(course, g);
        const int share = std::max(1, (lessonUnits(n, runs) + days - 1) / days);
        bool onceUsed = false;
        for (int d = gFirstWeekday; d <= lastDay; ++d) {
            int units = 0;
            for (int p = 1; p <= periods;) {
                int run = 0;
                while (p + run <= periods) {
                    const QString& cell = gClassTimetable(1, d, p + run, g, c);
                    if (!schedule::cells::isClassLesson(cell) || schedule::cells::classCourse(cell) != course)
                        break;
                    ++run;
                }
                if (run == 0) {
                    ++p;
                    continue;
                }
                p += run;
                units += schedule::dayRunUnits(run, runs, onceUsed);
            }
            repeats += std::max(0, units - share);
        }
    }
    return repeats;
}

// Days on which the class has lessons of both courses of a pair of rule 8 ("两科尽量不排同天").
inline int PairRuleDays(int g, int c)
{
    using namespace Module1;
    const int lastDay = gRegularLastWeekday >= gFirstWeekday ? gRegularLastWeekday : gLastWeekday;
    const int periods = schedule::RegularPeriodsPerDay();
    const int items = schedule::ruleItemCount(8);
    int days = 0;
    for (int i = 1; i <= items; ++i) {
        const int a = gCourseRulePairs(8, 1, i), b = gCourseRulePairs(8, 2, i);
        for (int d = gFirstWeekday; d <= lastDay; ++d) {
            bool hasA = false, hasB = false;
            for (int p = 1; p <= periods; ++p)
                if (const QString& cell = gClassTimetable(1, d, p, g, c);
                    schedule::cells::isClassLesson(cell)) {
                    hasA = hasA || schedule::cells::classCourse(cell) == a;
                    hasB = hasB || schedule::cells::classCourse(cell) == b;
                }
            days += hasA && hasB ? 1 : 0;
        }
    }
    return days;
}

// Fills in unfinished, rulebreaks, avoided repeats, sameDay and pairDays over the regular days and periods.
inline void CountRuleBreaks(HeadlessWindow& w, RunSummary& out)
{
    using namespace Module1;
    const int lastDay = gRegularLastWeekday >= gFirstWeekday ? gRegularLastWeekday : gLastWeekday;
    const int periods = schedule::RegularPeriodsPerDay();
    const int days = lastDay - gFirstWeekday + 1;
    const auto finished = [](int g, int c) {
        return gClassScheduled.inBounds({ g, c }) && gClassScheduled(g, c) == 1;
    };
    std::vector<std::pair<int, int>> finishedClasses;
    // A lesson that an unfinished class holds against a finished class's lesson (a teacher pair, a
    // teacher's periods around noon) is that class's conflict: the finished classes are judged among
    // themselves, with the unfinished classes' cells out of the class timetable while they are judged.
    std::vector<std::pair<std::array<int, 4>, QString>> unfinishedCells;
    for (const int g : schedule::checks::gradesWithClasses())
        for (int c = 1; c <= schedule::checks::classesOf(g); ++c) {
            const bool hasData = !gClassDataFinished.inBounds({ g, c }) || gClassDataFinished(g, c) != 0;
            if (finished(g, c))
                finishedClasses.emplace_back(g, c);
            else if (hasData)
                ++out.unfinished;
            std::map<int, int> weekly;
            std::map<std::pair<int, int>, int> onDay;
            for (int d = gFirstWeekday; d <= lastDay; ++d)
                for (int p = 1; p <= periods; ++p) {
                    const QString& cell = gClassTimetable(1, d, p, g, c);
                    if (schedule::cells::isClassLesson(cell)) {
                        const int course = schedule::cells::classCourse(cell);
                        ++weekly[course];
                        ++onDay[{ course, d }];
                    }
                }
            for (const auto& [key, n] : onDay)
                out.repeats += std::max(0, n - (weekly[key.first] + days - 1) / days);
            out.sameDay += SameDayRepeats(g, c);
            out.pairDays += PairRuleDays(g, c);
            if (!finished(g, c))
                for (int d = gFirstWeekday; d <= lastDay; ++d)
                    for (int p = 1; p <= periods; ++p)
                        if (!gClassTimetable(1, d, p, g, c).isEmpty())
                            unfinishedCells.emplace_back(std::array<int, 4> { d, p, g, c },
                                std::exchange(gClassTimetable(1, d, p, g, c), {}));
        }
    // daily[teacher][day]: lessons of finished classes, for the daily maximum
    std::vector<std::vector<int>> daily(
        std::size_t(gTeacherCount) + 1, std::vector<int>(std::size_t(lastDay) + 1));
    static const char* const kWhat[] = { "", "教师该节不空", "教室该节不空", "教师要求或两人不同时排的限制",
        "超过教师每天最多节数", "超过同时上课的班级数" };
    for (const auto& [g, c] : finishedClasses)
        for (int d = gFirstWeekday; d <= lastDay; ++d)
            for (int p = 1; p <= periods; ++p) {
                const QString& cell = gClassTimetable(1, d, p, g, c);
                if (!schedule::cells::isClassLesson(cell))
                    continue;
                const schedule::RuleBreak broken = schedule::LessonRuleBreak(w.store, g, c, d, p, false);
                if (broken != schedule::RuleBreak::None) {
                    ++out.rulebreaks;
                    out.breaks << QStringLiteral("%1%2：%3")
                                      .arg(platform::TrimRight(gClassNames(g, c)), DayPeriodText(d, p),
                                          QString::fromUtf8(kWhat[int(broken)]));
                }
                if (schedule::AvoidsPeriod(schedule::cells::classCourse(cell), p))
                    ++out.avoided;
                const int t = schedule::cells::classTeacher(cell);
                if (t >= 1 && t <= gTeacherCount)
                    ++daily[std::size_t(t)][std::size_t(d)];
            }
    for (auto& [at, cell] : unfinishedCells)
        gClassTimetable(1, at[0], at[1], at[2], at[3]) = std::move(cell);
    if (gTeacherDailyLessonLimit >= 1)
        for (std::size_t t = 1; t < daily.size(); ++t)
            for (std::size_t d = 1; d < daily[t].size(); ++d)
                if (daily[t][d] > gTeacherDailyLessonLimit) {
                    out.rulebreaks += daily[t][d] - gTeacherDailyLessonLimit;
                    out.breaks << QStringLiteral("%1%2在已排完的班级有%3节课，超过每天最多%4节")
                                      .arg(platform::TrimRight(gTeacherNames(0, int(t))),
                                          gDayLabels(2, int(d)))
                                      .arg(daily[t][d])
                                      .arg(gTeacherDailyLessonLimit);
                }
}

// Fills in the counts of the timetables as the run left them and whether the teacher and room timetables
// follow the class timetable.
inline void CountAndCheck(HeadlessWindow& w, RunSummary& out)
{
    using namespace Module1;
    out.classes = gTotalClassCount;
    out.lessons = LessonsAsked();
    out.placed = LessonsPlaced(w.session);
    out.conflicts = int(w.session.mConflictRecords.size());
    const schedule::DoubleBookings doubled = schedule::CountDoubleBookings(w.session);
    out.doubled = doubled.bookings;
    out.inconsistency = schedule::DifferenceFromRebuild(w.store);
    if (out.inconsistency.isEmpty())
        out.inconsistency = doubled.firstMismatch;
    out.consistent = out.inconsistency.isEmpty();
    CountRuleBreaks(w, out);
    out.gaps = TeacherGaps();
}

} // namespace schoolgen
