// The last resort of the scheduler when no free cell keeps every rule: the preferences give way before a
// teacher's or room's clash, and the lessons of other classes that stand in the way are moved to cells
// where they keep every rule, so that the class finishes without a conflict.
#include "SchedulerFixture.h"

#include "core/Model.h"
#include "schedule/CellFields.h"
#include "schedule/RuleBreaks.h"
#include "schedule/RulePredicates.h"

#include <algorithm>
#include <array>
#include <ostream>
#include <vector>

using namespace Module1;
using namespace schedule;

namespace testkit {
namespace {

// A class cell; kind "1" is a locked lesson, which no exchange moves.
QString repairCellText(int course, int teacher, QChar kind = u'0')
{
    return QStringLiteral("%1%2").arg(course, 3, 10, QChar(u'0')).arg(teacher, 3, 10, QChar(u'0'))
        + QStringLiteral("000") + kind;
}

// Every lesson of the class keeps the strict check's rules, the daily maximum included.
::testing::AssertionResult keepsEveryRule(const TimetableStore& store, int grade, int cls)
{
    for (int d = 1; d <= 5; ++d)
        for (int p = 1; p <= 6; ++p)
            if (LessonRuleBreak(store, grade, cls, d, p, true) != RuleBreak::None)
                return ::testing::AssertionFailure() << "class " << cls << " day " << d << " period " << p;
    return ::testing::AssertionSuccess();
}

class LessonRepair : public SchedulerTest {
public:
    // The course codes, for the tables of cases.
    using StoreTest::kComputing;
    using StoreTest::kMaths;

protected:
    // Class 7/1 holds locked teacherless 语文 everywhere but day 3 period 2, so that none of its own
    // lessons can make way; its last lesson is one 数学 of teacher 2 (in room `room`).
    void fillAllButOneCell(int room)
    {
        for (int d = 1; d <= 5; ++d)
            for (int p = 1; p <= 6; ++p)
                if (!(d == 3 && p == 2))
                    classCell(1, d, p, 7, 1) = repairCellText(kChinese, 0, u'1');
        setRow(7, 1, 1, kMaths, 2, 1, 0, room);
        setRow(7, 1, 2, kChinese, 0, 29);
        showClassBox(0);
    }
};

struct MoveCase {
    const char* what;
    int room; // of 7/1's 数学
    std::vector<std::array<int, 5>> otherLessons; // 7/2: day, period, course, teacher, room
    int dailyMaximum;
};

void PrintTo(const MoveCase& c, std::ostream* os)
{
    *os << c.what;
}

class LessonRepairMoves : public LessonRepair, public ::testing::WithParamInterface<MoveCase> { };

TEST_P(LessonRepairMoves, AnotherClassMovesTheLessonThatStandsInTheWay)
{
    const MoveCase& c = GetParam();
    gTeacherDailyLessonLimit = c.dailyMaximum;
    fillAllButOneCell(c.room);
    for (const auto& [d, p, course, teacher, room] : c.otherLessons)
        place(7, 2, d, p, course, teacher, room);
    Scheduler scheduler(store, seeded);
    EXPECT_EQ(scheduler.Jp(7, 1), RunStatus::Finished);
    EXPECT_TRUE(session.mConflictCells.isEmpty());
    EXPECT_TRUE(session.mConflictRecords.empty());
    EXPECT_EQ(cells::classCourse(classCell(1, 3, 2, 7, 1)), kMaths);
    EXPECT_EQ(cells::classKind(classCell(1, 3, 2, 7, 1)), u'0');
    EXPECT_EQ(gClassScheduled(7, 1), 1);
    // 7/2 keeps every lesson, each where it keeps the rules, and the teacher his maximum.
    for (const auto& other : c.otherLessons)
        EXPECT_EQ(lessonsOf(7, 2, other[2]),
            int(std::count_if(c.otherLessons.begin(), c.otherLessons.end(),
                [&](const auto& o) { return o[2] == other[2]; })));
    EXPECT_NE(cells::classCourse(classCell(1, 3, 2, 7, 2)), c.otherLessons.front()[2]);
    EXPECT_TRUE(keepsEveryRule(store, 7, 1));
    EXPECT_TRUE(keepsEveryRule(store, 7, 2));
    EXPECT_LE(HDtrbykjs(3, 2), c.dailyMaximum);
    EXPECT_TRUE(consistent());
}

INSTANTIATE_TEST_SUITE_P(InTheWay, LessonRepairMoves,
    ::testing::Values(
        MoveCase { "the teacher teaches 7/2 then", 0, { { 3, 2, LessonRepair::kMaths, 2, 0 } }, 6 },
        MoveCase { "the room holds 7/2 then", 1, { { 3, 2, LessonRepair::kComputing, 3, 1 } }, 6 },
        MoveCase { "the teacher's daily maximum is reached that day", 0,
            { { 3, 1, LessonRepair::kMaths, 2, 0 }, { 3, 3, LessonRepair::kMaths, 2, 0 } }, 2 }));

// Of the free cells the last resort may take, the one that leaves the teacher's day with the fewest free
// periods between his lessons: here the cell between two of his lessons, not the earlier one of a day
// he does not teach.
TEST_F(LessonRepair, TheLastResortTakesTheCellThatLeavesTheTeacherFewestGaps)
{
    for (int d = 1; d <= 5; ++d)
        for (int p = 1; p <= 6; ++p)
            if (!(d == 1 && p == 5) && !(d == 3 && p == 2))
                classCell(1, d, p, 7, 1) = repairCellText(kChinese, 0, u'1');
    setRow(7, 1, 1, kMaths, 2, 1);
    setRow(7, 1, 2, kChinese, 0, 28);
    showClassBox(0);
    // The course avoids both free periods, so that only the last resort's last walk takes one.
    gCoursePeriodMask[kMaths] = QStringLiteral("101101") + QString(14, u'1');
    place(7, 2, 3, 1, kChinese, 2, 0);
    place(7, 2, 3, 3, kChinese, 2, 0);
    Scheduler scheduler(store, seeded);
    EXPECT_EQ(scheduler.Jp(7, 1), RunStatus::Finished);
    EXPECT_EQ(cells::classCourse(classCell(1, 3, 2, 7, 1)), kMaths);
    EXPECT_TRUE(classCell(1, 1, 5, 7, 1).isEmpty());
    EXPECT_TRUE(keepsEveryRule(store, 7, 1));
}

TEST_F(LessonRepair, NothingMovesWhenTheLessonInTheWayCannotGoElsewhere)
{
    fillAllButOneCell(0);
    place(7, 2, 3, 2, kMaths, 2, 0);
    // Teacher 2 asked for every other cell off: 7/2's lesson has nowhere to go.
    for (int d = 1; d <= 5; ++d)
        for (int p = 1; p <= 6; ++p)
            if (teacherCell(1, d, p, 2).isEmpty())
                teacherCell(1, d, p, 2) = teacherCell(2, d, p, 2) = QStringLiteral("2");
    const QString before = classCell(1, 3, 2, 7, 2);
    Scheduler scheduler(store, seeded);
    EXPECT_EQ(scheduler.Jp(7, 1), RunStatus::Conflicts);
    EXPECT_EQ(classCell(1, 3, 2, 7, 2), before);
    EXPECT_EQ(session.mConflictCells, QStringLiteral("0302"));
    EXPECT_TRUE(consistent());
}

// A run taken back (its class had no free cell left) puts the other class's lesson that a repair moved
// back where it stood.
TEST_F(LessonRepair, ARunTakenBackPutsBackTheLessonsItsRepairsMoved)
{
    fillAllButOneCell(0);
    place(7, 2, 3, 2, kMaths, 2, 0);
    const QString otherLesson = classCell(1, 3, 2, 7, 2);
    const QString otherTeacherCell = teacherCell(1, 3, 2, 2);
    Scheduler scheduler(store, seeded);
    scheduler.beginClass(7, 1);
    scheduler.state().itemCount = 1;
    scheduler.state().itemIndex = 1;
    // Two lessons of 数学 and one free cell: the first takes the cell once 7/2's lesson has moved, the
    // second finds none.
    scheduler.beginCourse({ 1, kMaths, 2, 0, 2, 0 }, 2);
    ASSERT_TRUE(scheduler.lessonPass());
    EXPECT_EQ(cells::classCourse(classCell(1, 3, 2, 7, 1)), kMaths);
    EXPECT_EQ(scheduler.repairExchanges(), 1);
    EXPECT_NE(classCell(1, 3, 2, 7, 2), otherLesson);
    EXPECT_FALSE(scheduler.lessonPass());
    ASSERT_TRUE(scheduler.state().failed);

    scheduler.rollBack();
    EXPECT_TRUE(classCell(1, 3, 2, 7, 1).isEmpty());
    EXPECT_EQ(classCell(1, 3, 2, 7, 2), otherLesson);
    EXPECT_EQ(teacherCell(1, 3, 2, 2), otherTeacherCell);
    EXPECT_EQ(lessonsOf(7, 2, kMaths), 1);
    EXPECT_TRUE(consistent());
}

// A course-pair preference ("两科尽量不排同天") gives way before a teacher's blocked period: the lesson goes
// to the day its pair refuses, where its teacher is free, and the class finishes.
TEST_F(LessonRepair, ACoursePairGivesWayBeforeABlockedPeriod)
{
    gCourseRuleTable(8, 0) = QStringLiteral("1");
    gCourseRulePairs.redim({ { 7, 8 }, { 1, 2 }, { 1, 4 } });
    gCourseRulePairs(8, 1, 1) = kChinese;
    gCourseRulePairs(8, 2, 1) = kMaths;
    gCourseRuleCodes[kMaths] = QStringLiteral("00000001");
    gCourseRuleCodes[kChinese] = QStringLiteral("00000001");
    // Free: day 1 period 2 (day 1 holds 语文) and day 4 period 2 (teacher 2 asked for it off). The
    // class's other lessons are locked; 信息技术's teacher 3 is free at both cells, so that the scheduler
    // does not take them first as cells only 数学's teacher can use.
    for (int d = 1; d <= 5; ++d)
        for (int p = 1; p <= 6; ++p) {
            if ((d == 1 || d == 4) && p == 2)
                continue;
            if (d == 1 && p == 1)
                place(7, 1, d, p, kChinese, 0, 0);
            else
                place(7, 1, d, p, kComputing, 3, 0);
            classCell(1, d, p, 7, 1)[9] = classCell(2, d, p, 7, 1)[9] = u'1';
        }
    teacherCell(1, 4, 2, 2) = teacherCell(2, 4, 2, 2) = QStringLiteral("2");
    setRow(7, 1, 1, kMaths, 2, 1);
    setRow(7, 1, 2, kChinese, 0, 1);
    setRow(7, 1, 3, kComputing, 3, 27);
    showClassBox(0);
    ASSERT_EQ(H7l8lnfp(session, 1, 7, 1, kMaths), 1);
    Scheduler scheduler(store, seeded);
    EXPECT_EQ(scheduler.Jp(7, 1), RunStatus::Finished);
    EXPECT_EQ(cells::classCourse(classCell(1, 1, 2, 7, 1)), kMaths);
    EXPECT_TRUE(classCell(1, 4, 2, 7, 1).isEmpty());
    EXPECT_TRUE(session.mConflictRecords.empty());
    EXPECT_EQ(teacherCell(1, 4, 2, 2), QStringLiteral("2"));
    EXPECT_TRUE(consistent());
}

} // namespace
} // namespace testkit
