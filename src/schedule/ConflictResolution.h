#pragma once
// The automatic resolution of the lessons the scheduler had to force into refused cells: each one is
// exchanged with another cell of its class through the swap engine, and what cannot be moved is handed to
// the user in the swap state "调课" with the first of them selected.
#include "schedule/SwapEngine.h"

#include <functional>
#include <utility>
#include <vector>

namespace schedule {

// The order in which the candidate cells for moving the lesson at (day1, period1) are visited: the days
// from the lesson's own day onwards, wrapping at the end of the week, each day of the cycle once; on each
// day the periods from the highest to the lowest of the range the make-up setting allows, never the
// lesson's own period (except period 1). Reads the calendar of the phase.
//     CandidateWalk walk(d1, p1);
//     while (walk.nextDay())
//         while (walk.nextPeriod())
//             ... walk.day(), walk.period() ...
class CandidateWalk {
public:
    CandidateWalk(int day1, int period1);
    bool nextDay();
    bool nextPeriod();
    int day() const { return m_day; }
    int period() const { return m_period; }

    // The period range of day `day` for a lesson in period `period1`.
    static void periodRange(int day, int period1, int& highest, int& lowest);

private:
    int m_day1, m_period1;
    int m_daysLeft;
    bool m_started = false;
    int m_day = 0, m_period = 0, m_lowest = 0;
};

class ConflictResolver {
public:
    // Cells of the class whose lessons the caller follows (the scheduler's record of what a run placed):
    // every exchange carries their entries along with the lessons. May be null.
    // The search that a lesson no exchange of the class moves is given last: it gets the lesson's weekday
    // and period and returns true when it moved the lesson away (the scheduler's moves of other classes'
    // lessons). May be empty.
    using FurtherSearch = std::function<bool(int day, int period)>;
    explicit ConflictResolver(SwapEngine& engine, std::vector<std::pair<int, int>>* followedCells = nullptr,
        FurtherSearch further = {});

    // Moves the lessons listed in zdbdk (4-digit weekday-and-period codes of class nj/bj: the session's
    // mConflictCells) away by exchanges, counting them in zddkcs (mConflictSwapCount). Returns true when
    // the list is empty at the end: the state is then "机排". Otherwise the lessons left are the user's:
    // the state is "调课" with the first of them selected in the class grid. Once the class has had more
    // than 24 exchanges the search stops and hands over what is left in the same way; the class keeps
    // its lessons.
    bool Zddk(QString& zdbdk, int nj, int bj, int& zddkcs);

    // One search for a place for the lesson at (mSwapDay1, mSwapPeriod1), course c1, whose teacher and
    // room are in the swap state: true when a candidate was taken (mSwapDay2, mSwapPeriod2). The strict
    // pass applies every quality check, the relaxed pass only those that keep the exchange sensible.
    bool search(bool strict, int nj, int bj, int c1);

    // Entries given up (moved to the end of the list) by the last call of Zddk.
    int failures() const { return m_failures; }
    // From now on Zddk returns what it could not move without handing it to the user: the window stays
    // in "机排", so that the scheduler may take the run back and place the class again.
    void keepLeftForScheduler() { m_handOver = false; }

private:
    // The checks of candidate (d, p), holding course c2 with teacher t2, before the unified lesson and the
    // feasibility check: true when one refuses it.
    bool refusedByQualityChecks(bool strict, int nj, int bj, int c1, int c2, int t2, int d, int p) const;
    // Fills the second cell of the swap state from (d, p) and asks the feasibility check alone.
    bool possible(int nj, int bj, int c1, int d, int p);
    void exchange(int nj, int bj, int c1);
    // A cycle of three lessons of the class for the forced lesson at (mSwapDay1, mSwapPeriod1), course
    // c1: it takes the cell of a lesson B, B's lesson takes the cell of a lesson C and C's lesson the
    // forced lesson's cell, where each keeps the hard rules (the teacher's daily maximum included) and, in
    // the first pass, the quality checks too. Made by two exchanges that each pass the feasibility check;
    // returns the exchanges made (2), or 0 when no cycle was found. Tries every B and C once per pass.
    int cycle(int nj, int bj, int c1);
    // Course `course` moving from one cell of the class to another lands on a period it avoids or, in
    // the strict pass, gives up a block, a main subject's early periods, its morning rule or its spread.
    bool moveRefused(
        bool strict, int nj, int bj, int course, int fromDay, int fromPeriod, int toDay, int toPeriod) const;
    // Fills the swap state from the two cells and exchanges them when the feasibility check allows it (or
    // without asking it, to undo an exchange it allowed).
    bool exchangeChecked(int nj, int bj, int d1, int p1, int d2, int p2, bool check = true);
    // Puts the window into the swap state with the first lesson of the list selected.
    void handOver(const QString& zdbdk);

    SwapEngine& m_engine;
    SchedulingSession& m_s;
    std::vector<std::pair<int, int>>* m_followed;
    FurtherSearch m_further;
    int m_c2 = 0;
    int m_failures = 0;
    bool m_handOver = true;
};

// The end of a scheduling phase that forced lessons into class nj/bj: closes the floating timetable
// window, disables scheduling, runs the resolver and, at the end of the class's make-up phase (or its
// only phase), counts the lessons left and tells the user about them (wizard tip 14). `further` is the
// resolver's last search for a lesson. The class box stays
// locked while lessons are left. Returns true when none is left (the caller then finishes the class).
// Without `handOverLeft` the lessons left stay in the list for the scheduler alone: nobody is told, the
// window stays in "机排" with scheduling and the class box enabled, so that the scheduler can take its
// run back and place the class again.
bool handOverConflicts(SwapEngine& engine, int nj, int bj,
    std::vector<std::pair<int, int>>* followedCells = nullptr, ConflictResolver::FurtherSearch further = {},
    bool handOverLeft = true);

// Wizard tip 14 for `count` lessons that must still be moved.
QString conflictTipText(int count);
// The lines that tip 14 adds for the lessons of the list that were forced in where their teacher, joint
// teacher or room had another lesson or a requirement (the conflict records of class nj/bj): the lesson,
// what the cell it clashes with holds, and that a swap repairs it; "" when none was.
QString forcedLessonLines(const SchedulingSession& s, int nj, int bj, const QString& cellsLeft);
// The lines that tip 14 adds for the lessons of the list (4-digit weekday-and-period codes of class nj/bj)
// that break a limit of course rules 5 or 6: which limit and where; "" when none does.
QString classLimitLines(const TimetableStore& store, int nj, int bj, const QString& cellsLeft);

} // namespace schedule
