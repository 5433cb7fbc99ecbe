#pragma once
// The automatic scheduler of the scheduling window ("机排" one class, "快排" every unscheduled class): places
// a class's lessons course by course through the timetable store, and forces what fits nowhere as conflicts.
#include "platform/Random.h"
#include "platform/VbArray.h"
#include "schedule/CellFields.h"
#include "schedule/CourseOrder.h"
#include "schedule/RulePredicates.h"
#include "schedule/RuleVerdict.h"
#include "schedule/SchedulingSession.h"
#include "schedule/TimetableStore.h"

#include <QString>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

namespace schedule {

// Where the scheduler's random draws come from: the run's generator, or a script in tests.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // An integer from lo to hi inclusive.
    virtual int next(int lo, int hi) = 0;
};

class GeneratorDraws final : public RandomSource {
public:
    explicit GeneratorDraws(platform::RandomGenerator& g)
        : m_g(g)
    {
    }
    int next(int lo, int hi) override { return platform::randomInteger(m_g, lo, hi); }

private:
    platform::RandomGenerator& m_g;
};

// How a run of one class ended.
enum class RunStatus {
    Refused, // a check before the run refused it (message shown); nothing changed
    Finished, // every lesson placed without conflicts; the class was finished and saved
    Conflicts, // lessons were forced into cells their rules refuse; mConflictCells lists them
    Failed, // the class had no free cell left for a lesson: this run's lessons were taken out again
    // the class's timetable holds more lessons of a course than its data ask for (warning shown); nothing
    // changed: the caller may offer to delete the class's timetable
    OverPlaced,
};

// Placement mode of one pass of a course's lesson loop.
enum class Mode { Single, Block, SingleAfterBlock };

class Scheduler {
public:
    Scheduler(TimetableStore& store, RandomSource& draws);

    // ---- Commands ---------------------------------------------------------------------------------------
    // "机排": schedules the one class selected in the class box.
    RunStatus MnuZbpk_Click();
    // "快排": asks first, then schedules the classes of the class box one after another in a loop until
    // one does not finish cleanly or none is left. Returns the status of the last class run.
    RunStatus MnuLxpk_Click();
    // Schedules class Nj/Bj (the scheduler procedure of the window).
    RunStatus Jp(int Nj, int Bj);

    // ---- The steps, open for tests ------------------------------------------------------------------------
    // Everything below works on the class and course set by beginClass and beginCourse.
    void beginClass(int Nj, int Bj);
    void beginCourse(const CourseItem& item, int lessonsLeft);
    // Spacing of the course (set into mSpacing).
    int computeSpacing();
    // Placement mode of the pass and, for a block, the block length.
    Mode decideMode();
    // First day of the pass (the day choice); also sets the avoided days.
    int chooseDay(Mode mode);
    // Day checks of a single lesson: true when the day may take it.
    bool dayChecks(int day, bool plannedSingle);
    // The first candidate period of an ordinary course on an accepted day.
    int firstCandidate(int day);
    // The named rules of the first candidate, in the order firstCandidate asks them. Each answers its
    // value and the rule that gave it.
    // A free period next to the teacher's lesson of the day (teachers asked for lessons side by side);
    // 0 when there is none.
    RuleVerdict teacherNeighbourPeriod(int day);
    // The half of the day tried first: 1 morning, 2 afternoon and evening.
    RuleVerdict halfOfDay(int day);
    // The candidate period in the half state().half.
    RuleVerdict candidateOfHalf(int day);
    // The candidate period of an ordinary course in the morning.
    RuleVerdict morningCandidate(int day);
    // Candidate p moved off the course's previous period and off a taken first period; within 1..P.
    int staggered(int day, int p);
    // The named rules of the day choice, in the order chooseDay asks them.
    // The teacher's day with most morning lessons into state().busiestMorningDay (kept when none has two).
    void noteBusiestMorningDay();
    // H7l8lnfp for the current course in the class on day d, through the pair rule looked up once.
    int pairRuleAt(int d) const;
    // The day of a later single lesson of the course: the spacing from the previous one.
    RuleVerdict nextLessonDay();
    // The day of the first single lesson of the course, by its lessons left.
    RuleVerdict firstLessonDay();
    // The freest day of the week (a draw when none), answered with `rule`.
    RuleVerdict freestDay(const char* rule);
    // The day of a block, within the week and spread over it where the rule allows.
    RuleVerdict blockDay();
    // A day settled for the first block: the teacher's double or the subject's own day; 0 when none.
    RuleVerdict firstBlockDay();
    // A day on which the teacher already teaches the course twice in a row and has room for the block.
    RuleVerdict teacherDoubleDay();
    // The fixed day of 语文, 数学 or 英语 while the class has none of the course on it; 0 otherwise.
    RuleVerdict fixedSubjectDay();
    // A day whose evening is held, else the day with most free cells.
    RuleVerdict freeBlockDay();
    // The period search from candidate p: true when the lesson was written, false when the day is refused.
    bool periodSearch(int day, int p);
    // The named rules of a period of the search, in the order periodRefusal asks them. Each answers 1 and
    // its reason when it refuses the period for the lesson in hand, 0 when it lets it pass.
    // A single lesson of a course of blocks (rule 2) does not stand beside one of its lessons.
    RuleVerdict besideBlockRule(int day, int p);
    // The class, the teacher and the room are free and the course's classes at one time below their limit.
    RuleVerdict takenCellRule(int day, int p);
    // A course holds the first period on at most two days.
    RuleVerdict firstPeriodRule(int day, int p);
    // A course holds the last period on at most one day (two for some courses).
    RuleVerdict lastPeriodRule(int day, int p);
    // The teacher's last morning periods, his lessons of the half and his daily maximum; a course
    // without a teacher keeps near its share of the day. Notes the teacher's lessons of the half.
    RuleVerdict teacherLoadRule(int day, int p);
    // The course's period mask allows the period.
    RuleVerdict periodMaskRule(int day, int p);
    // The joint-teaching teacher is free.
    RuleVerdict jointTeacherRule(int day, int p);
    // A teacher of the lists of the periods around noon and around the evening break has one of the two.
    RuleVerdict aroundBreakRule(int day, int p);
    // The teacher's partner of a pair that must not teach at one time (or in the last morning period) is
    // free.
    RuleVerdict teacherPairRule(int day, int p);
    // With fewer free days than lessons left the lesson does not stand beside one of its course.
    RuleVerdict besideOwnLessonRule(int day, int p);
    // The first named rule that refuses the period, or 0 when the period keeps every rule.
    RuleVerdict periodRefusal(int day, int p);
    // Start period of a block on the day (may move the day).
    int blockStart(int& day);
    // The block search from start s: true when the block was written.
    bool blockSearch(int day, int s);
    // One pass of the lesson loop (one lesson or one block placed); false when the class has no free cell.
    bool lessonPass();
    // Takes out again every lesson this run wrote (forced ones included, with their conflict records);
    // what the class held before the run stays. The repairs' exchanges of other classes go back too, but
    // for the first `keptExchanges` (those made before the lessons were placed).
    void rollBack(std::size_t keptExchanges = 0);
    // The cells (4-digit day and period codes) of this run's lessons that break a rule of the strict
    // check where they stand now.
    QString brokenCells() const;
    // The lessons an earlier run forced into class Nj/Bj, before this run places anything: one that breaks
    // no rule where it stands now (the user freed its teacher or room) becomes an ordinary lesson; another
    // moves to the first free cell of the class's week where it breaks no rule. Returns the cells of those
    // still forced (4-digit day and period codes), for the conflict resolution.
    QString settleForcedLessons(int Nj, int Bj);
    // The exchanges that the repairs of the last resort have made and kept since the scheduler was made.
    int repairExchanges() const { return m_repairExchanges; }
    // The runs of a class taken back and placed again since the scheduler was made (restartRun).
    int runRestarts() const { return m_runRestarts; }
    // From now on the period search appends each (day, period) it tests to `out` (nullptr: no more).
    void recordCandidates(std::vector<std::pair<int, int>>* out) { m_candidates = out; }

    // The values of the lesson loop that live for one course: beginCourse starts them afresh.
    struct CourseValues {
        int row = 0; // class-data row of the course
        int weekly = 0; // W: weekly lessons of the row
        int makeUp = 0;
        int itemLessons = 0; // the item's lessons still to place at the start (the spread check's n)
        int freeDays = 0;
        int daysWithCourse = 0;
        int jointTeacher = 0;
        int avoided1 = 0, avoided2 = 0;
        int lastBlockDay = 0;
        // The period of the course's last single lesson or the first period of its last block.
        int referencePeriod = 0;
        int refusedDays = 0; // day refusals of the course, counted over all its lessons
        int attempts = 0;
        int startAttempts = 0;
        // The course's pair rule, looked up when the course begins (pairCourse: the course it belongs to).
        CoursePair pair;
        int pairCourse = -1;
        // A pass of the course found no free cell of the class where no other teacher of it is free, with
        // `otherOnlyTeacher` teaching: the passes after it find none either (see lessonPass).
        bool noOtherOnlyCell = false;
        int otherOnlyTeacher = 0;
        bool forwardFlag = false;
        bool blockFlag = false;
    };
    // The values of one run (one class): beginClass starts them afresh, course values included. The
    // marker day of the block start lives in the session, beyond runs.
    struct State : CourseValues {
        int grade = 0, cls = 0;
        int itemIndex = 0; // 1-based position of the course in the course order
        int itemCount = 0;
        int availableDays = 0;
        int blockLength = 0; // B: 0 when the run starts, kept across courses until a block pass sets it
        Mode mode = Mode::Single;
        int currentDay = 0;
        int startDay = 0;
        int busiestMorningDay = 0; // Tm
        // A course of rule 1 (a morning course), the only kind that reads busiestMorningDay, may still come
        // in this run: without one the day choice does not look for that day. Set by the course loop.
        bool morningCourseAhead = true;
        int half = 0; // h of the first-candidate step, left by its last run in this run
        int currentPeriod = 0; // the last period written or tried
        bool firstRefusal = false;
        bool afternoonExhausted = false;
        int teacherMorningCount = 0, teacherAfternoonCount = 0;
        bool failed = false;
    };
    State& state() { return m_st; }
    // Lessons written by this run (class, day, period), for taking them out again after a failure.
    const std::vector<std::pair<int, int>>& journal() const { return m_journal; }

private:
    // Entries into the day loop of one lesson.
    enum class Entry { DayChecks, PeriodSearch, BlockStart, BlockSearch };
    bool dayLoop(Entry entry, int day, int period);
    bool lastResort();
    // The relaxed check of the last resort at a free cell of the class: true when the lesson may be
    // written there normally (`pairRule`: pairRuleAt(day)).
    bool relaxedCheck(int day, int period, int pairRule) const;
    // The class holds the course in hand at (day, q); false outside the day's periods.
    bool courseHolds(int day, int q) const;
    // The period search's next candidate after p was refused: false when the day is refused.
    bool nextCandidate(int day, int& p);
    // The free periods between the first and last lesson of the day that the lesson in hand adds to its
    // teacher's day at (day, period): 1 or more when it stands apart from his lessons, 0 beside them (or
    // without a teacher), -1 when it fills a gap.
    int addedTeacherGaps(int day, int period) const;
    void forcePlacement(int day, int period);

    // ---- The repairs of the last resort (LessonRepair.cpp) ----------------------------------------------
    // One lesson of a class where it stands.
    struct StandingLesson {
        int grade = 0, cls = 0, day = 0, period = 0;
        int course = 0, teacher = 0, room = 0, joint = 0;
        // Reads the lesson of class g/c at (d, p); false when there is none that may be moved (free, a
        // unified, locked or forced lesson, a meeting course).
        bool read(int g, int c, int d, int p);
    };
    // An exchange of two cells of one class, made by a repair.
    struct Exchange {
        int grade, cls, d1, p1, d2, p2;
    };
    // The hard rules at a free cell for the lesson in hand: teacher, joint teacher and room free and not
    // blocked, the same-period limits, the teacher's daily maximum.
    bool hardCheck(int day, int period) const;
    // The preferences the lesson in hand gives up at a free cell, weighted; `qualityLoss` is set when
    // the course avoids the period or already holds its even share of lessons that day.
    int preferenceCost(int day, int period, bool& qualityLoss) const;
    // A course's even share of lessons a day in a class: its lessons of the week over the days, rounded up.
    static int shareOf(int grade, int cls, int course);
    // L's teacher, joint teacher and room are free at (day, period), and the teacher's daily maximum
    // holds there.
    bool freeFor(const StandingLesson& L, int day, int period) const;
    // L keeps its course's preferences at (day, period) (`share` its even share a day).
    bool keepsPreferences(const StandingLesson& L, int day, int period, int share) const;
    // L forms a block of consecutive periods with a neighbour that a block rule of its course asks for.
    bool inBlock(const StandingLesson& L) const;
    // Exchanges two cells of class g/c without redrawing; the run's record of its cells follows.
    void exchangeCells(int g, int c, int d1, int p1, int d2, int p2);
    // Moves L by one exchange within its class to a cell where it keeps every rule, leaving the teachers
    // `keepTeachers` and the room `keepRoom` out of its old cell (and L's day when `leaveDay`).
    bool moveAway(const StandingLesson& L, const std::vector<int>& keepTeachers, int keepRoom, bool leaveDay,
        std::vector<Exchange>& done);
    void undoExchanges(std::vector<Exchange>& done);
    bool inConflictList(int day, int period) const;
    // Moves the other classes' lessons out of the way of the lesson in hand at the free cell (day,
    // period); true when the cell then keeps the hard rules (otherwise every move is taken back).
    bool clearCell(int day, int period);
    // The conflict resolution's further search for the lesson forced in at (day, period) of the class:
    // it changes places with a lesson B of the class that can stand at (day, period), once the other
    // classes' lessons that take its teacher, joint teacher or room at B's cell, or its teacher's last
    // place under the daily maximum on B's day, are moved away by one exchange each within their
    // classes (the specialist's lessons in the classes already finished). The preferences of the lessons
    // moved are kept in a first pass and given up, but for the periods their courses avoid, in a second.
    // True when the forced lesson moved; otherwise nothing changed. Tries each B once per pass.
    bool moveForcedLesson(int day, int period);
    // Frees one of the class's row teachers at the free cell (day, period) of the class, where each of
    // them has another class's lesson or a block, by moving such a lesson within its class to a cell
    // where it keeps every rule (its preferences first, then only the periods its course avoids). True
    // when one was freed.
    bool freeRowTeacherAt(int day, int period);
    // A lesson of the class that might make way: its cell, and the free periods it adds to the teacher's day.
    struct ClassCell {
        int gaps, day, period;
    };
    // The class's lessons that might make way, those that add the fewest free periods to the teacher's day
    // first (then day and period).
    std::vector<ClassCell> classCellsByGaps() const;
    // Moves a lesson of the class itself (one of `cellsOfClass`) into the free cell (day, period) so that
    // the lesson in hand can take its place; true when the lesson in hand was placed.
    bool makeRoomInClass(
        int day, int period, bool allowQualityLoss, const std::vector<ClassCell>& cellsOfClass);
    // The repairs in order, the fewest preferences given up first; true when the lesson was placed. Only
    // when `loose` may the lesson land in a period its course avoids or on a day that already holds its
    // even share.
    bool placeByRepair(bool loose);
    // Once the class's lessons stand with no conflict: each lesson of a course on a day that holds more
    // than the course's even share (a repeat) goes by one exchange within the class to a day below the
    // share, where it and the lesson it changes places with keep every rule and preference and the
    // teachers' free periods between lessons grow by at most `addedGaps`; of those cells the one with the
    // fewest free periods. A lesson next to one of its own course stays when the course's rules ask for runs
    // of lessons. Returns the lessons moved.
    int spreadRepeats(int addedGaps);
    // The class's cell holds a lesson this run placed (the journal): the two passes above move only
    // those, so that the lessons of the class that stood before the run keep their cells.
    bool placedThisRun(int day, int period) const;
    // The free periods between the first and last lesson of the teacher's day.
    int teacherDayGaps(int teacher, int day) const;
    // After spreadRepeats: exchanges of two cells of the class (a lesson with another or with a free
    // cell) that leave the teachers of the two lessons fewer free periods between their lessons, where
    // both lessons keep every rule and preference (no day beyond a course's even share, no course-pair
    // day gained, no repeat gained as settleRepeats counts them); at most `rounds` passes over the
    // class's cells. Returns the exchanges made.
    int compactGaps(int rounds);
    // After the two passes above, the repeats that are left, counted as a timetabler counts them: of each
    // course, the lessons on a day beyond its even share, a run of consecutive lessons its rules ask for
    // counting as one (a run does not cross the end of the morning or the afternoon). Each lesson on a
    // day over its share that may leave its cell (it stands alone or at the end of a run longer than the
    // rules ask for) goes where the class's repeats fall most, every lesson moved keeping every rule and
    // preference and no run the rules ask for broken: by one exchange within the class, its teachers'
    // free periods growing by at most `addedGaps`; else by a cycle of three cells of the class (the
    // lesson takes a lesson's cell, that lesson a third cell, the third cell's lesson the first cell)
    // that adds no free period; else in two steps, where its teacher teaches another class at the cell:
    // that class's lesson first moves within its class, gaining it no repeat and leaving its teacher a
    // place under the daily maximum on a new day (and leaving the day when the teacher is at the maximum
    // there), then the lesson takes the cell, the three teachers' free periods growing by at most
    // `addedGaps` + 1. Returns the lessons moved.
    int settleRepeats(int addedGaps);
    // The class's courses over its week and their repeats as settleRepeats counts them (RepeatSpread.cpp).
    class RepeatWeek;
    // A move of settleRepeats: the lesson goes to (d2, p2), the lesson there to the lesson's cell, or to
    // (d3, p3) when d3 >= 1, whose lesson takes the lesson's cell; what the class's repeats fall by and
    // the free periods it adds (d2 0: none).
    struct RepeatMove {
        int d2 = 0, p2 = 0, d3 = 0, p3 = 0, fall = 0, gaps = 0;
        bool better(int byFall, int byGaps) const
        {
            return d2 == 0 || byFall > fall || (byFall == fall && byGaps < gaps);
        }
    };
    // The exchange within the class that lowers the repeats most, L and the lesson it changes places with
    // keeping every rule and preference, the teachers' free periods growing by at most `addedGaps`; the
    // cells where only L's teacher's lesson in another class stood in the way go to `taken`.
    RepeatMove repeatExchange(
        RepeatWeek& week, const StandingLesson& L, int addedGaps, std::vector<std::pair<int, int>>& taken);
    // The cycle of three cells of the class that lowers the repeats most and adds no free period.
    RepeatMove repeatCycle(RepeatWeek& week, const StandingLesson& L);
    // The two steps to (d2, p2), where L's teacher teaches another class: true when they hold, `delta` the
    // free periods they add; made when `keep` is set and they hold, otherwise nothing changes.
    bool repeatTwoSteps(const RepeatWeek& week, const StandingLesson& L, int d2, int p2, int addedGaps,
        bool keep, int& delta);
    // The lesson M at (d2, p2) of the class, none when the cell is free, may take L's cell.
    bool mayComeBack(
        const RepeatWeek& week, const StandingLesson& L, int d2, int p2, StandingLesson& M) const;
    // The teachers' free periods between lessons over the week.
    int weekGaps(std::initializer_list<int> teachers) const;
    void writeBlock(int day, int s, int length);
    void place(int day, int period);
    void endOfPass();
    void flipPairTurn();
    // One phase of the course loop over the course order.
    void runPhase(const std::vector<CourseItem>& items);
    bool preCheck();
    bool checksBeforeRun(int Nj, int Bj);
    RunStatus runClass(int Nj, int Bj, bool& goOn);
    // The steps of runClass, in their order.
    // Keeps the bounds of the whole week (those of an earlier run, or the calendar's) and widens the
    // calendar to them.
    void widenRunToWholeWeek();
    // Marks the run as the automatic one, takes up the lessons an earlier run forced into class Nj/Bj,
    // and draws the class, its course box (`items`) and, outside "快排", its teachers' grids.
    void setUpRun(int Nj, int Bj, const std::vector<CourseItem>& items);
    // Chooses the first phase (regular, make-up or the whole week at once), narrows the calendar to it
    // and counts the class's filled cells of each day.
    void chooseFirstPhase(const std::vector<CourseItem>& items);
    // After a phase that found no free cell: takes this run's lessons out again and says so.
    void reportFailedRun(int Nj, int Bj);
    // Hands the phase's conflicts to the conflict resolution, then the lessons that break the strict
    // check where they stand, until the list is empty or the resolution leaves some. Without
    // `handOverLeft` the lessons left stay in the list for a restart of the run, the user not told.
    void resolveRunConflicts(int Nj, int Bj, bool handOverLeft = true);
    // ---- Restarts of a class that sticks (RunRestart.cpp) ------------------------------------------------
    // What a restart of the run of one class needs: the class as it stood before the run placed anything,
    // the repairs' exchanges made before (the pre-check's), the courses that stuck so far, the restarts
    // left.
    struct RunStart {
        std::vector<QString> cells; // the class's long-term cells, day by day and period by period
        std::size_t exchanges = 0;
        qsizetype autoSwapped = 0; // the length of mAutoSwappedClasses
        std::vector<int> stuckCourses;
        int restartsLeft = 0;
    };
    // Notes the class as the run finds it; no restart is allowed for a run that takes up lessons forced
    // by an earlier one or that places the make-up lessons in a phase of their own.
    RunStart noteRunStart(int Nj, int Bj) const;
    // The conflicts of the run are left after the conflict resolution: when restarts are left and the
    // class's lessons that stood before the run stand where they stood, takes the run back and puts the
    // courses of the lessons left first in `items` (those of earlier restarts ahead); false otherwise,
    // when nothing changed.
    bool restartRun(int Nj, int Bj, RunStart& start, std::vector<CourseItem>& items);
    // Draws the class and its course box as a run begins, and outside "快排" its teachers' grids.
    void drawRunStart(int Nj, int Bj, const std::vector<CourseItem>& items);
    // Counts the class's filled cells of each day (mDayFilledCount).
    void countFilledCells();
    // Finishes class Nj/Bj without conflicts: spreads its repeats, packs its teachers' free periods and
    // saves it. True when "快排" goes on with the next class.
    bool finishCleanClass(int Nj, int Bj);
    // After a phase: true when the make-up phase follows over the whole week; otherwise ends the phases
    // and shows the course box of what is left.
    bool goOnWithMakeUpPhase(int Nj, int Bj, const std::vector<CourseItem>& items);
    // The freest day of days a..b over periods 1..periods.
    int Jskkzd(int a, int b, int periods);
    // The busiest day of days a..b over periods 1..periods (0 when none is busy).
    int Jsykzd(int a, int b, int periods);
    int spreadCheck(int day); // the day, or the next one whose lessons of the course stay within the spread

    // Cell readers of the class being scheduled. The class's week and the teachers' long-term cells are
    // located in the timetables' storage when a run, a course and a pass begin (nothing changes the
    // timetables' dimensions while a pass runs), so that the readers skip the checked access of every
    // index; a read outside the located range, or after the storage moved, takes the checked access.
    struct Located {
        const std::vector<QString>* array = nullptr; // the timetable's storage
        const QString* storage = nullptr; // its elements when located
        const QString* origin = nullptr; // the cell at the lowest day and period (and teacher)
        int dayLo = 0, dayHi = -1, periodLo = 0, periodHi = -1, teacherLo = 0, teacherHi = -1;
        std::ptrdiff_t dayStride = 0, periodStride = 0;
        // hi - lo of the days and periods located (each range holds at least one index once located).
        unsigned daySpan = 0, periodSpan = 0;

        static bool within(int i, int lo, int hi) { return i >= lo && i <= hi; }
        // The cell, or null when the storage moved or the cell lies outside the located range.
        const QString* find(int day, int period) const
        {
            const unsigned d = unsigned(day) - unsigned(dayLo), p = unsigned(period) - unsigned(periodLo);
            if (!storage || storage != array->data() || d > daySpan || p > periodSpan)
                return nullptr;
            return origin + (std::ptrdiff_t(d) * dayStride + std::ptrdiff_t(p) * periodStride);
        }
        const QString* find(int day, int period, int teacher) const
        {
            if (!within(teacher, teacherLo, teacherHi))
                return nullptr;
            const QString* at = find(day, period);
            return at ? at + (teacher - teacherLo) : nullptr;
        }
        // The cell of day a when days a..b are all located (day d's lies (d - a) * dayStride further on);
        // null otherwise.
        const QString* findDays(int a, int b, int period) const
        {
            return within(b, dayLo, dayHi) ? find(a, period) : nullptr;
        }
        const QString* findDays(int a, int b, int period, int teacher) const
        {
            return within(b, dayLo, dayHi) ? find(a, period, teacher) : nullptr;
        }
    };
    void locateCells();
    // The readers are inline: the lesson loop calls them several hundred thousand times in a run of a
    // large school.
    const QString& classCell(int day, int period) const
    {
        const QString* at = m_classWeek.find(day, period);
        return at ? *at : classCellChecked(day, period);
    }
    const QString& classCellChecked(int day, int period) const;
    // The class's cell of period 1 of the day when periods 1..P of the day are located (period p's cell
    // lies (p - 1) * m_classWeek.periodStride further on); null otherwise.
    const QString* classDay(int day, int P) const
    {
        const QString* first = m_classWeek.find(day, 1);
        return first && Located::within(P, m_classWeek.periodLo, m_classWeek.periodHi) ? first : nullptr;
    }
    const QString& classCellOf(const QString* day, int d, int p) const
    {
        return day ? day[(p - 1) * m_classWeek.periodStride] : classCell(d, p);
    }
    int courseAt(int day, int period) const { return cells::classCourse(classCell(day, period)); }
    const QString& teacherCell(int teacher, int day, int period) const
    {
        const QString* at = m_teacherWeeks.find(day, period, teacher < 0 ? 0 : teacher);
        return at ? *at : teacherCellChecked(teacher, day, period);
    }
    const QString& teacherCellChecked(int teacher, int day, int period) const;
    // The teacher's cell of period 1 of the day when periods 1..P of it are located (period p's lies
    // (p - 1) * periodStride further on), as classDay is for the class; null otherwise.
    const QString* teacherDay(int day, int teacher, int P) const
    {
        return Located::within(P, m_teacherWeeks.periodLo, m_teacherWeeks.periodHi)
            ? m_teacherWeeks.find(day, 1, teacher < 0 ? 0 : teacher)
            : nullptr;
    }
    // The lessons of a teacher among `count` located cells of a day, from `first` on.
    int lessonsAmong(const QString* first, int count) const
    {
        int n = 0;
        for (int q = 0; q < count; ++q)
            n += teacherHasLesson(first[q * m_teacherWeeks.periodStride]) ? 1 : 0;
        return n;
    }
    bool teacherTeaches(int teacher, int day, int period) const
    {
        return teacherHasLesson(teacherCell(teacher, day, period));
    }
    // HDtrbykjs(day, teacher) and HDtbbmkjs(class, day, course) read through the located cells (the
    // general reading when the day is not located).
    int teacherLessonsOn(int day, int teacher) const;
    int courseLessonsOn(int day, int course) const;
    // The teacher's lessons of periods from..to of the day (teacherTeaches counted, through the located
    // cells when they hold those periods).
    int teacherLessonsIn(int day, int teacher, int from, int to) const;
    // The unified lesson at the class's cell (FindUnifiedLessonAt), looked up once a run: the unified
    // lessons do not change while a class is scheduled.
    int unifiedLessonAt(int day, int period);
    int wrapDay(int day) const;
    bool isMain(int course) const;
    bool isFinalGrade() const;

    TimetableStore& m_store;
    SchedulingSession& m_s;
    RandomSource& m_draws;
    State m_st;
    std::vector<std::pair<int, int>> m_journal;
    // The teacher of each row of the class's course data (row 1 first), read when the class begins: the
    // scheduler does not change the class data.
    std::vector<int> m_rowTeachers;
    // lessonPass's places of the class's other teachers in a time's row of teacher cells, built for the
    // teacher and the located teacher range below (and whether every place lies in that range); beginClass
    // asks for them afresh.
    std::vector<std::ptrdiff_t> m_otherTeacherPlaces;
    bool m_othersBuilt = false, m_othersLocated = false;
    int m_othersOf = 0, m_othersLo = 0, m_othersHi = -1;
    std::vector<std::pair<int, int>>* m_candidates = nullptr;
    // The exchanges the repairs made in this run, in order: a run taken back takes them back too.
    std::vector<Exchange> m_runExchanges;
    // While set, the lessons the repairs move keep only the periods their courses avoid and the
    // same-period limits of their preferences (the further search of the conflict resolution).
    bool m_loosePreferences = false;
    int m_repairExchanges = 0;
    int m_runRestarts = 0;
    Located m_classWeek, m_teacherWeeks;
    // The bounds of the timetables and the class when the cells were last located: locateCells keeps the
    // located cells while the storage and these stay the same.
    std::array<platform::Bounds, 5> m_locatedClassBounds {};
    std::array<platform::Bounds, 4> m_locatedTeacherBounds {};
    int m_locatedGrade = 0, m_locatedCls = 0;
    // unifiedLessonAt's answers by day * kUnifiedPeriods + period, read from the unified lessons at its
    // first question of a run; empty before
    static constexpr int kUnifiedDays = 16, kUnifiedPeriods = 64;
    std::vector<int> m_unifiedAt;
};

} // namespace schedule
