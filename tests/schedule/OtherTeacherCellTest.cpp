// The first try of a single lesson: a free cell of the class where no other teacher of the class is free.
// A course that found none stops looking for the rest of its lessons; the tests keep it looking where
// such a cell can still be found.
#include "SchedulerFixture.h"

#include "core/Model.h"
#include "schedule/CellFields.h"

#include <utility>
#include <vector>

using namespace Module1;
using namespace schedule;

namespace testkit {
namespace {

class OtherTeacherCellTest : public SchedulerTest {
protected:
    static int courseAt(int day, int period) { return cells::classCourse(classCell(1, day, period, 7, 1)); }
    // The first free cell of the class on the day; 0 when the day is full.
    static int firstFreePeriod(int day)
    {
        for (int p = 1; p <= gPeriodsPerDay; ++p)
            if (classCell(1, day, p, 7, 1).isEmpty())
                return p;
        return 0;
    }
};

// Each pass takes the next such cell in the week's order while there is one; once none is left the day
// choice places the lesson, and a block of the other teacher made after that is found by the next course.
TEST_F(OtherTeacherCellTest, EveryPassAndEveryCourseTakesTheCellsNoOtherTeacherCanUse)
{
    // 数学 (teacher 2) and 信息技术 (teacher 3); teacher 3 cannot teach at three times of the week.
    setRow(7, 1, 1, kMaths, 2, 4);
    setRow(7, 1, 2, kComputing, 3, 2);
    const std::vector<std::pair<int, int>> blocked { { 1, 3 }, { 2, 2 }, { 4, 5 } };
    for (const auto& [d, p] : blocked)
        teacherCell(1, d, p, 3) = QStringLiteral("2");
    Scheduler scheduler(store, seeded);
    scheduler.beginClass(7, 1);
    scheduler.state().itemCount = 2;
    scheduler.state().itemIndex = 1;
    scheduler.beginCourse({ 1, kMaths, 2, 0, 4, 0 }, 4);
    session.mSpacing = 1;
    for (const auto& [d, p] : blocked) {
        ASSERT_TRUE(scheduler.lessonPass());
        EXPECT_EQ(courseAt(d, p), kMaths) << "day " << d << " period " << p;
        EXPECT_FALSE(scheduler.state().noOtherOnlyCell);
    }
    // The fourth lesson finds no such cell: the day choice places it.
    ASSERT_TRUE(scheduler.lessonPass());
    EXPECT_TRUE(scheduler.state().noOtherOnlyCell);
    EXPECT_EQ(lessonsOf(7, 1, kMaths), 4);

    // Teacher 2 is taken on day 5 before the next course begins: 信息技术's first lesson goes there.
    const int p5 = firstFreePeriod(5);
    ASSERT_GE(p5, 1);
    teacherCell(1, 5, p5, 2) = QStringLiteral("2");
    scheduler.state().itemIndex = 2;
    scheduler.beginCourse({ 2, kComputing, 3, 0, 2, 0 }, 2);
    EXPECT_FALSE(scheduler.state().noOtherOnlyCell);
    ASSERT_TRUE(scheduler.lessonPass());
    EXPECT_EQ(courseAt(5, p5), kComputing);
    EXPECT_TRUE(consistent());
}

} // namespace
} // namespace testkit
