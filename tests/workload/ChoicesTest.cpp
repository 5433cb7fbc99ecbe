// The chosen sets of the workload window: weekdays and periods of 方式一, grades, classes, courses and
// teachers, and the grades taking part in the points.
#include "WorkloadFixture.h"

#include "core/Model.h"
#include "workload/Choices.h"

using namespace Module1;
using workload::ChoiceControls;

namespace {

// Choices come back as codes run together without separators: two digits for a day, period or
// grade, four for a class, three for a course or teacher. SetUp lays the model's class and teacher
// data under every test. Apart from the day and period table, a test keeps changing one
// ChoiceControls object, so each expectation also depends on the fields set before it.
class ChoicesTest : public workloadtest::WorkloadModelTest {
protected:
    void SetUp() override
    {
        WorkloadModelTest::SetUp();
        gClassesPerGrade[9] = 0; // 初三 has no classes this term
        // The bounds are grades 7 to 9, classes 0 to 2 and courses 0 to gCourseCount. A cell can
        // hold several three-digit codes: 001003 below means teachers 1 and 3 for the same class
        // and course.
        gClassCourseTeacherIndex.redim({ { 7, 9 }, { 0, 2 }, { 0, gCourseCount } });
        gClassCourseTeacherIndex(7, 1, 1) = QStringLiteral("003");
        gClassCourseTeacherIndex(7, 2, 1) = QStringLiteral("001003");
        gClassCourseTeacherIndex(8, 1, 2) = QStringLiteral("002");
        gClassCourseTeacherIndex(7, 1, 2) = QStringLiteral("001");
    }
    // teacherChosen runs parallel to listedTeachers, not to teacher numbers: its first flag
    // belongs to teacher 3. The flags matter only after a test clears allTeachers.
    static ChoiceControls byCode()
    {
        ChoiceControls c;
        c.listedTeachers = { 3, 1, 2 };
        c.teacherChosen = { true, false, true };
        c.gradeItems = { 7, 8 };
        return c;
    }
};

TEST_F(ChoicesTest, DaysAndPeriodsOfTheFirstWay)
{
    gEveningPeriods = 2;
    gAfternoonPeriods = 2;
    struct Case {
        bool allWeek;
        std::vector<bool> days;
        bool allDay;
        std::array<bool, 3> half;
        std::vector<bool> periods;
        const char* weekdays;
        const char* chosenPeriods;
    };
    // Position 0 of the day and period lists is day 1 or period 1, so flags at positions 1 and 3
    // give 0204. The half-day boxes split the eight periods into 01 to 04, 05 to 06 and 07 to 08.
    const Case cases[] = {
        { true, {}, true, {}, {}, "0102030405", "0102030405060708" },
        { false, {}, false, { true, false, false }, {}, "", "01020304" },
        { false, { false, true, false, true }, false, { false, true, true }, {}, "0204", "05060708" },
        // A choice in the period list wins over the half-day boxes.
        { true, {}, false, { true, false, false }, { false, true, false, false, false, false, false, true },
            "0102030405", "0208" },
    };
    for (const Case& k : cases) {
        ChoiceControls c;
        c.allWeek = k.allWeek;
        c.dayChosen = k.days;
        c.allDay = k.allDay;
        for (int i = 0; i < 3; ++i)
            c.halfDay[i] = k.half[size_t(i)];
        c.periodChosen = k.periods;
        EXPECT_EQ(workload::ChosenWeekdays(c), QString::fromLatin1(k.weekdays));
        EXPECT_EQ(workload::ChosenPeriods(c), QString::fromLatin1(k.chosenPeriods));
    }
}

TEST_F(ChoicesTest, TeachersByCodeFollowTheListOrder)
{
    ChoiceControls c = byCode();
    EXPECT_EQ(workload::ChosenTeachers(c), QStringLiteral("003001002"));
    c.allTeachers = false;
    EXPECT_EQ(workload::ChosenTeachers(c), QStringLiteral("003002"));
    c.teacherChosen = { false, false, false };
    EXPECT_EQ(workload::ChosenTeachers(c), QString());
}

TEST_F(ChoicesTest, TeachersByClassAndCourseAreListedOnceInCourseThenClassOrder)
{
    ChoiceControls c = byCode();
    c.byClassAndCourse = true;
    int n = 0;
    EXPECT_EQ(workload::ChosenGrades(c, n), QStringLiteral("0708"));
    EXPECT_EQ(n, 2);
    EXPECT_EQ(workload::ChosenClasses(c), QStringLiteral("0701070208010802"));
    // Course 1 gives 003 from 7(1), then 001 from 7(2), whose 003 is a repeat; course 2 repeats
    // 001 in 7(1) and adds 002 from 8(1).
    EXPECT_EQ(workload::ChosenTeachers(c), QStringLiteral("003001002"));
    c.allCourses = false;
    // Unlike the day and period lists, position 0 here is course 0, so the third flag means course
    // 2.
    c.courseChosen = { false, false, true };
    EXPECT_EQ(workload::ChosenCourses(c), QStringLiteral("002"));
    EXPECT_EQ(workload::ChosenTeachers(c), QStringLiteral("001002"));
    c.scope = ChoiceControls::Scope::Grades;
    c.gradeChosen = { false, true };
    EXPECT_EQ(workload::ChosenTeachers(c), QStringLiteral("002"));
    c.scope = ChoiceControls::Scope::Classes;
    c.classCodes = QStringList { "0701" };
    // With classes chosen one by one there is no chosen grade, while the course choice still
    // applies: course 2 in 7(1) is taught by 001.
    EXPECT_EQ(workload::ChosenGrades(c, n), QString());
    EXPECT_EQ(workload::ChosenTeachers(c), QStringLiteral("001"));
}

TEST_F(ChoicesTest, GradesTakingPartFollowTheWayTeachersAreChosen)
{
    ChoiceControls c = byCode();
    c.scope = ChoiceControls::Scope::Classes; // left over from an earlier choice by class
    EXPECT_EQ(workload::GradesTakingPart(c), QStringLiteral("0708"));
    c.byClassAndCourse = true;
    // The grades are taken from the class codes, once each and in ascending order, although 0801
    // comes first.
    c.classCodes = QStringList { "0801", "0702", "0802" };
    EXPECT_EQ(workload::GradesTakingPart(c), QStringLiteral("0708"));
    c.classCodes = QStringList { "0801" };
    EXPECT_EQ(workload::GradesTakingPart(c), QStringLiteral("08"));
    c.scope = ChoiceControls::Scope::Grades;
    c.gradeChosen = { true, false };
    EXPECT_EQ(workload::GradesTakingPart(c), QStringLiteral("07"));
}

} // namespace
