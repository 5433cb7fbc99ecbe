// The shape of the model follows its counts: every count-dependent table sized from the grades, classes,
// courses, rooms, teachers and periods, what still fits kept, and a table of its size left alone.
#include "core/ModelShape.h"
#include "core/Model.h"
#include "support/TestEnv.h"

using namespace Module1;
using platform::Bounds;

namespace {

class ModelShapeTest : public testkit::ModelTest {
protected:
    // Grades 7..9 with 2, 3 and 0 classes, 9 courses, 2 rooms, 4 teachers, 8 periods.
    static void smallSchool()
    {
        gFirstGrade = 7;
        gLastGrade = 9;
        gClassesPerGrade[7] = 2;
        gClassesPerGrade[8] = 3;
        // Set below the 3 classes of grade 8 on purpose, so that the shaping has something to
        // raise. Grade 9 is not set and relies on the count of 0 that a reset model has.
        gMaxClassesPerGrade = 1;
        gCourseCount = 9;
        gRoomCount = 2;
        gTeacherCount = 4;
        gTeacherArrayBound = 4;
        gPeriodsPerDay = 8;
    }
};

TEST_F(ModelShapeTest, EveryCountDependentTableFollowsTheCounts)
{
    smallSchool();
    ShapeModelToCounts();
    EXPECT_EQ(gMaxClassesPerGrade, 3) << "raised to the largest grade";
    EXPECT_EQ(gGradeCount, 3);
    const Bounds grades { 7, 9 }, classes { 1, 3 };
    using B2 = IntArray2::BoundList;
    // These six tables share one shape, grade by class, with classes counted from 1.
    for (const B2& b : { gHeadTeacher.bounds(), gClassStudentCount.bounds(), gClassDataFinished.bounds(),
             gClassCourseCount.bounds(), gClassScheduleOrder.bounds(), gClassScheduled.bounds() })
        EXPECT_EQ(b, (B2 { grades, classes }));
    EXPECT_EQ(gClassNames.bounds(), (TextArray2::BoundList { grades, classes }));
    // The dimensions are layer, day, period, grade and class. The class index starts at 0 here,
    // unlike in the tables above, and days and periods have fixed upper bounds that do not follow
    // gPeriodsPerDay.
    EXPECT_EQ(gClassTimetable.bounds(),
        (TextArray5::BoundList { Bounds { 1, 2 }, Bounds { 0, kMaxDayIndex }, Bounds { 0, kMaxPeriodIndex },
            grades, Bounds { 0, 3 } }));
    // A class gets at least kMinClassCourseRows rows, however few courses it has; no class has a
    // course yet, so the minimum applies.
    EXPECT_EQ(gClassCourseData.bounds(),
        (IntArray4::BoundList { Bounds { 1, kMinClassCourseRows }, Bounds { 1, 5 }, grades, classes }));
    EXPECT_EQ(gCourseNames.bounds(), (TextArray1::BoundList { Bounds { 0, 9 } }));
    // Fixed at 50 and not tied to the 9 courses.
    EXPECT_EQ(gCoursePeriodMask.bounds(), (TextArray1::BoundList { Bounds { 0, 50 } }));
    EXPECT_EQ(gCourseRulePairs.bounds(),
        (IntArray3::BoundList { Bounds { 7, 8 }, Bounds { 1, 2 }, Bounds { 1, 9 } }));
    EXPECT_EQ(gRoomNames.bounds(), (TextArray1::BoundList { Bounds { 0, 2 } }));
    // Index 3 is the fourth dimension. Both timetables reach two places past their count: 2 rooms
    // give an upper bound of 4, and 4 teachers give 6.
    EXPECT_EQ(gRoomTimetable.bounds()[3], (Bounds { 0, 4 }));
    EXPECT_EQ(gTeacherTimetable.bounds()[3], (Bounds { 0, 6 }));
    EXPECT_EQ(gTeacherRuleMembers.bounds(), (IntArray2::BoundList { Bounds { 0, 4 }, Bounds { 1, 4 } }));
    // Only a lower limit is checked, so the names table may be larger than the teacher count.
    EXPECT_GE(gTeacherNames.ubound(2), 4);
    EXPECT_EQ(gBellSchedule.bounds(), (TextArray2::BoundList { Bounds { 1, 2 }, Bounds { 0, 8 } }));
}

TEST_F(ModelShapeTest, AClassBeyondTheLargestGradeKeepsWhatWasThere)
{
    smallSchool();
    ShapeModelToCounts();
    // These values sit in grades and classes of the old shape, the timetable cell at its very edge
    // (grade 8, class 3), so a resize that cleared or shifted the contents would show.
    gClassTimetable(1, 1, 1, 8, 3) = QStringLiteral("0010010000");
    gClassNames(8, 3) = QStringLiteral("初二３");
    gClassCourseData(2, 1, 7, 2) = 5;
    gClassCourseCount(7, 2) = 2;
    // A fourth class of grade 7: larger than any grade had.
    gClassesPerGrade[7] = 4;
    // The new count alone changes nothing in the tables; this call raises the maximum from 3 to 4
    // and widens the class dimension.
    ShapeModelToCounts();
    EXPECT_EQ(gMaxClassesPerGrade, 4);
    EXPECT_EQ(gClassTimetable.ubound(5), 4);
    EXPECT_EQ(gClassNames.ubound(2), 4);
    EXPECT_EQ(gClassTimetable(1, 1, 1, 8, 3), QStringLiteral("0010010000"));
    EXPECT_EQ(gClassNames(8, 3), QStringLiteral("初二３"));
    EXPECT_EQ(gClassCourseData(2, 1, 7, 2), 5);
    EXPECT_TRUE(gClassTimetable(1, 5, 8, 7, 4).isEmpty()) << "the new class's cells exist and are free";
}

TEST_F(ModelShapeTest, GrownCountsKeepContentsAndRulesKeepTheirItems)
{
    smallSchool();
    ShapeModelToCounts();
    gCourseNames[3] = QStringLiteral("语文");
    gRoomNames[2] = QStringLiteral("物理实验室");
    gTeacherNames(0, 4) = QStringLiteral("丁四");
    // A rule list of more items than courses (pairs of courses) loses none of them.
    gCourseRuleTable.redimPreserve({ Bounds { 1, 9 }, Bounds { 0, 12 } });
    // Item 0 of a rule holds its number of items as text, and the items follow from 1.
    gCourseRuleTable(7, 0) = QStringLiteral("12");
    gCourseRuleTable(7, 12) = QStringLiteral("语文&数学");
    gCourseCount = 11;
    gRoomCount = 3;
    gTeacherCount = gTeacherArrayBound = 6;
    gPeriodsPerDay = 9;
    ShapeModelToCounts();
    EXPECT_EQ(gCourseNames.ubound(), 11);
    EXPECT_EQ(gCourseNames[3], QStringLiteral("语文"));
    EXPECT_EQ(gRoomNames[2], QStringLiteral("物理实验室"));
    EXPECT_EQ(gRoomCapacity.ubound(), 3);
    EXPECT_EQ(gTeacherNames(0, 4), QStringLiteral("丁四"));
    EXPECT_EQ(gTeacherUnifiedLessonCount.ubound(), 6);
    EXPECT_EQ(gBellSchedule.ubound(2), 9);
    EXPECT_EQ(gCourseRuleTable.ubound(2), 12);
    EXPECT_EQ(gCourseRuleTable(7, 12), QStringLiteral("语文&数学"));
    // The numeric companion table follows the longer rule list, not the 11 courses.
    EXPECT_EQ(gCourseRuleN.ubound(2), 12);
}

} // namespace
