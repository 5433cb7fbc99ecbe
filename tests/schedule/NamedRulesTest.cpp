// The named rules of the scheduler's first day, first candidate period and period search: each case sets a
// few cells of the tiny school and expects the value chosen and the rule that chose it.
#include "SchedulerFixture.h"

#include "core/Model.h"

#include <vector>

using namespace Module1;
using schedule::Mode;
using schedule::RuleVerdict;
using schedule::Scheduler;

namespace testkit {
namespace {

// A time slot in the case tables. It names no class, because each loop decides whether the slot is
// filled for class 7/1 or for class 8/1.
struct Cell {
    int day, period;
};

} // namespace

// Asks halfOfDay about day 1 only. A mask that closes one half settles the answer, kind 3 goes to
// the afternoon, and otherwise the half with more free periods wins.
TEST_F(SchedulerTest, HalfOfTheDayByRule)
{
    struct Case {
        const char* what;
        QString mask;
        int kind;
        std::vector<Cell> taken; // Chinese lessons of the class
        // 1 is the morning, 2 the afternoon.
        int half;
        const char* rule;
    };
    // The day has four morning and two afternoon periods. Empty, that is 4 free against 2, so the
    // morning wins; with periods 1 to 3 taken it is 1 against 2, so the afternoon does. The last
    // case fills the same three periods on day 2 and still expects the morning, since only the day
    // asked about counts.
    const Case cases[] = {
        { "mask without afternoon", QStringLiteral("1111") + QString(16, u'0'), 2, {}, 1,
            "the mask refuses the afternoon" },
        { "mask without morning", QStringLiteral("0000") + QString(16, u'1'), 2, {}, 2,
            "the mask refuses the morning" },
        { "minor course", QString(20, u'1'), 3, {}, 2, "a minor course goes to the afternoon" },
        { "free morning", QString(20, u'1'), 2, {}, 1, "the freer half" },
        { "crowded morning", QString(20, u'1'), 2, { { 1, 1 }, { 1, 2 }, { 1, 3 } }, 2, "the freer half" },
        { "a taken morning elsewhere", QString(20, u'1'), 2, { { 2, 1 }, { 2, 2 }, { 2, 3 } }, 1,
            "the freer half" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gCoursePeriodMask[kMaths] = c.mask;
        gCourseKind[kMaths] = c.kind;
        for (const Cell& cell : c.taken)
            place(7, 1, cell.day, cell.period, kChinese, 1, 0);
        // Built anew for each case, after the cells are filled, so that no course state carries
        // over and the class begins with its lessons already in place.
        Scheduler scheduler(store, scripted);
        scheduler.beginClass(7, 1);
        setRow(7, 1, 1, kMaths, 2, 5);
        scheduler.beginCourse({ 1, kMaths, 2, 0, 5, 0 }, 5);
        const RuleVerdict v = scheduler.halfOfDay(1);
        EXPECT_EQ(v.value, c.half);
        EXPECT_STREQ(v.rule, c.rule);
        // The cases share one store, so a lesson left here would change the count of free periods
        // in the next case.
        for (const Cell& cell : c.taken)
            remove(7, 1, cell.day, cell.period);
    }
}

// A verdict of 0 means that no period was found; the rule text then tells a teacher who was not
// asked from one with nothing free beside his lessons.
TEST_F(SchedulerTest, PeriodNextToTheTeachersLessonByRule)
{
    struct Case {
        const char* what;
        bool listed; // the teacher is asked for lessons side by side
        std::vector<Cell> teaching; // lessons of the teacher on day 1
        std::vector<Cell> classTaken; // cells of the class taken on day 1
        int period;
        const char* rule;
    };
    // With a lesson in period 2, the period before it is preferred: 1 is chosen, and 3 only once
    // the class has a lesson in 1. A lesson in period 1 has nothing before it, so 2 is chosen
    // under a rule of its own, and 0 results when the class has filled 2 as well.
    const Case cases[] = {
        { "not asked", false, { { 1, 2 } }, {}, 0, "the teacher is not asked for lessons side by side" },
        { "before a morning lesson", true, { { 1, 2 } }, {}, 1, "before the teacher's morning lesson" },
        { "after a morning lesson", true, { { 1, 2 } }, { { 1, 1 } }, 3,
            "after the teacher's morning lesson" },
        { "after the first period", true, { { 1, 1 } }, {}, 2, "after the teacher's first morning lesson" },
        { "nothing free beside it", true, { { 1, 1 } }, { { 1, 2 } }, 0,
            "no free period next to a lesson of the teacher" },
        { "no lesson that day", true, {}, {}, 0, "no free period next to a lesson of the teacher" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.listed)
            setRuleList(3, { 2 });
        // The teacher's lessons go to class 8/1, so that they occupy him without taking a cell of
        // 7/1, the class being scheduled.
        for (const Cell& cell : c.teaching)
            place(8, 1, cell.day, cell.period, kChinese, 2, 0);
        // Teacher 1 gives these, so they close the cell for the class while teacher 2 stays free.
        for (const Cell& cell : c.classTaken)
            place(7, 1, cell.day, cell.period, kChinese, 1, 0);
        Scheduler scheduler(store, scripted);
        scheduler.beginClass(7, 1);
        setRow(7, 1, 1, kMaths, 2, 5);
        scheduler.beginCourse({ 1, kMaths, 2, 0, 5, 0 }, 5);
        const RuleVerdict v = scheduler.teacherNeighbourPeriod(1);
        EXPECT_EQ(v.value, c.period);
        EXPECT_STREQ(v.rule, c.rule);
        for (const Cell& cell : c.teaching)
            remove(8, 1, cell.day, cell.period);
        for (const Cell& cell : c.classTaken)
            remove(7, 1, cell.day, cell.period);
        // Empties list 3 again; otherwise a later case with `listed` false would still find
        // teacher 2 on it.
        gTeacherRuleCounts[3] = 0;
    }
}

// The number of lessons still to place selects the rule, and the lessons already in the week then
// select the day.
TEST_F(SchedulerTest, FirstDayOfTheFirstLessonByRule)
{
    struct Case {
        int lessonsLeft;
        std::vector<Cell> taken; // Chinese lessons of the class
        int day;
        const char* rule;
    };
    // Ties go to the earliest day: with days 1 and 2 used, a single lesson takes 3. For two
    // lessons, days 3 and 5 are both empty, but 3 is the middle day, so 5 is expected. Three
    // lessons start on day 1 although it already holds one. The draw for five gives day 1 with the
    // scripted source.
    const Case cases[] = {
        { 1, {}, 1, "one lesson goes to the freest day" },
        { 1, { { 1, 1 }, { 2, 1 } }, 3, "one lesson goes to the freest day" },
        { 2, { { 1, 1 }, { 2, 1 }, { 4, 1 } }, 5, "two lessons start on the freest day but the middle one" },
        { 3, { { 1, 1 } }, 1, "three lessons of a five-day week start on its first day" },
        { 4, { { 2, 1 } }, 1, "four lessons avoid the fullest day" },
        { 5, {}, 1, "many lessons: a draw" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lessonsLeft);
        for (const Cell& cell : c.taken)
            place(7, 1, cell.day, cell.period, kChinese, 1, 0);
        Scheduler scheduler(store, scripted);
        scheduler.beginClass(7, 1);
        setRow(7, 1, 1, kMaths, 2, 5);
        // Only this second argument varies; the row keeps its five lessons, so the rule must
        // follow from what is left to place.
        scheduler.beginCourse({ 1, kMaths, 2, 0, 5, 0 }, c.lessonsLeft);
        const RuleVerdict v = scheduler.firstLessonDay();
        EXPECT_EQ(v.value, c.day);
        EXPECT_STREQ(v.rule, c.rule);
        for (const Cell& cell : c.taken)
            remove(7, 1, cell.day, cell.period);
    }
}

TEST_F(SchedulerTest, OwnDayOfASubjectByRule)
{
    struct Case {
        int course;
        std::vector<Cell> held; // lessons of the course in the class
        int day;
    };
    // Here 语文 belongs to day 3 and 数学 to day 4. A lesson of the course on its own day gives 0,
    // while one on day 2 leaves day 3 open.
    const Case cases[] = {
        { kChinese, {}, 3 }, { kChinese, { { 3, 2 } }, 0 }, // already on its day
        { kChinese, { { 2, 2 } }, 3 }, { kMaths, {}, 4 }, { kComputing, {}, 0 }, // no day of its own
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.course);
        for (const Cell& cell : c.held)
            place(7, 1, cell.day, cell.period, c.course, 1, 0);
        Scheduler scheduler(store, scripted);
        scheduler.beginClass(7, 1);
        setRow(7, 1, 1, c.course, 1, 5);
        scheduler.beginCourse({ 1, c.course, 1, 0, 5, 0 }, 5);
        const RuleVerdict v = scheduler.fixedSubjectDay();
        EXPECT_EQ(v.value, c.day);
        // Both ways to reach 0, a day already used and a course without one, share the same rule
        // text.
        EXPECT_STREQ(v.rule, c.day > 0 ? "the subject's own day" : "no own day of the subject is free of it");
        for (const Cell& cell : c.held)
            remove(7, 1, cell.day, cell.period);
    }
}

// The verdict's value is 1 when the period is refused and 0 when it may be used; the rule names
// the check that decided.
TEST_F(SchedulerTest, PeriodRefusedByRule)
{
    struct Case {
        const char* what;
        std::vector<Cell> classMaths; // maths lessons of the class (teacher 2)
        std::vector<Cell> teaching; // lessons of teacher 2 in another class
        int day, period;
        QString mask;
        int dailyMaximum;
        int refused;
        const char* rule;
    };
    // One character per period, and '1' lets the course use it, so this mask refuses nothing and
    // leaves the decision to the other rules.
    const QString open(20, u'1');
    // A new case should break only the rule it names, or an earlier check may answer instead. In
    // "the class's cell" teacher 2 is busy too, and the class is reported first. The full morning
    // has three lessons under a maximum of 6, so the maximum stays out of it; the daily maximum
    // case puts its two lessons in the afternoon, so the morning stays open.
    const Case cases[] = {
        { "a free period", {}, {}, 1, 3, open, 6, 0, "the period keeps every rule" },
        { "the class's cell", { { 1, 3 } }, {}, 1, 3, open, 6, 1, "the class has a lesson then" },
        { "the teacher elsewhere", {}, { { 1, 3 } }, 1, 3, open, 6, 1,
            "the teacher is taken or blocked then" },
        { "first period on two days", { { 2, 1 }, { 3, 1 } }, {}, 1, 1, open, 6, 1,
            "the course holds the first period on two days" },
        { "last period once", { { 2, 6 } }, {}, 1, 6, open, 6, 1,
            "the course holds the last period as often as it may" },
        { "a full morning", {}, { { 1, 1 }, { 1, 2 }, { 1, 4 } }, 1, 3, open, 6, 1,
            "the teacher's morning is full" },
        { "the daily maximum", {}, { { 1, 5 }, { 1, 6 } }, 1, 3, open, 2, 1,
            "the teacher has his daily maximum" },
        { "the mask", {}, {}, 1, 3, QStringLiteral("110") + QString(17, u'1'), 6, 1,
            "the course avoids the period" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Mask and maximum are set in every case, so neither needs restoring between cases.
        gCoursePeriodMask[kMaths] = c.mask;
        gTeacherDailyLessonLimit = c.dailyMaximum;
        for (const Cell& cell : c.classMaths)
            place(7, 1, cell.day, cell.period, kMaths, 2, 0);
        // 语文 in class 8/1 counts towards teacher 2's day but not towards the first and last
        // periods that 数学 holds in 7/1.
        for (const Cell& cell : c.teaching)
            place(8, 1, cell.day, cell.period, kChinese, 2, 0);
        Scheduler scheduler(store, scripted);
        scheduler.beginClass(7, 1);
        setRow(7, 1, 1, kMaths, 2, 5);
        scheduler.beginCourse({ 1, kMaths, 2, 0, 5, 0 }, 5);
        const RuleVerdict v = scheduler.periodRefusal(c.day, c.period);
        EXPECT_EQ(v.value, c.refused);
        EXPECT_STREQ(v.rule, c.rule);
        for (const Cell& cell : c.classMaths)
            remove(7, 1, cell.day, cell.period);
        for (const Cell& cell : c.teaching)
            remove(8, 1, cell.day, cell.period);
    }
}

} // namespace testkit
