// How long the scheduler's working values live: the block length and the remembered cells start afresh
// with each run, the reference period with each course, and every write moves the current period.
#include "SchedulerFixture.h"

#include "core/Model.h"
#include "schedule/CellFields.h"

using namespace Module1;
using namespace schedule;

namespace testkit {
namespace {

// The previous course's last lesson in period 1 leaves no reference period to the next course: a main
// course in the morning starts at period 1 without the staggering draw.
TEST_F(SchedulerTest, TheReferencePeriodStartsAfreshWithEachCourse)
{
    gCourseKind[kMaths] = 1;
    setRow(7, 1, 1, kChinese, 1, 3);
    setRow(7, 1, 2, kMaths, 2, 3);
    Scheduler scheduler(store, scripted);
    scheduler.beginClass(7, 1);
    scheduler.beginCourse({ 1, kChinese, 1, 0, 3, 0 }, 3);
    ASSERT_TRUE(scheduler.periodSearch(1, 1));
    ASSERT_EQ(cells::classCourse(classCell(1, 1, 1, 7, 1)), kChinese);

    scheduler.state().itemIndex = 2;
    scheduler.beginCourse({ 2, kMaths, 2, 0, 3, 0 }, 3);
    scripted.asked.clear();
    EXPECT_EQ(scheduler.firstCandidate(2), 1);
    EXPECT_TRUE(scripted.asked.empty()) << "a staggering draw against the previous course's period";
}

// A hint of three free teachers left by an earlier class is not used by a class with two teachers.
TEST_F(SchedulerTest, RemembereredCellsOneToThreeAreEmptiedWhenARunStarts)
{
    setRow(7, 1, 1, kChinese, 1, 15);
    setRow(7, 1, 2, kMaths, 2, 15);
    session.mCriticalCells[0] = QStringLiteral("0000000101");
    session.mCriticalCells[3] = QStringLiteral("0010010506");
    showClassBox(0);
    Scheduler scheduler(store, seeded);
    scheduler.Jp(7, 1);
    EXPECT_TRUE(session.mCriticalCells[3].isEmpty()) << session.mCriticalCells[3].toStdString();
}

// A single lesson moves the current period: a later block of a main course steps on from it
// (r0 + L = 3), not from the period of an older block (5 would give the start 4).
TEST_F(SchedulerTest, ASingleLessonSetsTheCurrentPeriodThatALaterBlockStepsFrom)
{
    gCourseKind[kMaths] = 1;
    setRow(7, 1, 1, kMaths, 2, 5);
    Scheduler scheduler(store, scripted);
    scheduler.beginClass(7, 1);
    scheduler.beginCourse({ 1, kMaths, 2, 0, 5, 0 }, 5);
    scheduler.state().currentPeriod = 5; // the last period of an earlier block
    ASSERT_TRUE(scheduler.periodSearch(1, 1));
    EXPECT_EQ(scheduler.state().currentPeriod, 1);
    scheduler.state().blockLength = 2;
    int day = 2;
    EXPECT_EQ(scheduler.blockStart(day), 3);
}

// A block length of 3 left by the previous class does not turn a course with a double-period rule and
// two lessons into single lessons.
TEST_F(SchedulerTest, TheBlockLengthStartsAtZeroWithEachRun)
{
    gCourseRuleCodes[kMaths] = QStringLiteral("00020000");
    setRow(7, 2, 1, kMaths, 2, 2);
    Scheduler scheduler(store, scripted);
    scheduler.beginClass(7, 1);
    scheduler.state().blockLength = 3;
    scheduler.beginClass(7, 2);
    scheduler.beginCourse({ 1, kMaths, 2, 0, 2, 0 }, 2);
    EXPECT_EQ(scheduler.decideMode(), Mode::Block);
    EXPECT_EQ(scheduler.state().blockLength, 2);
    gCourseRuleCodes[kMaths] = QStringLiteral("00000000");
}

} // namespace
} // namespace testkit
