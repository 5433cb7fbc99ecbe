#include "StoreFixture.h"

#include "core/CellCoding.h"
#include "core/Model.h"
#include "schedule/Checks.h"

#include <vector>

using namespace Module1;
using testkit::StoreTest;

namespace {

// Teacher 1 teaches maths and computing in grade 7. Days have 4 morning and 3 afternoon periods and one
// evening period (8), which the check leaves out.
class ProgressCheckTest : public StoreTest {
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        gTeacherCourseGrades.redim({ { 0, kTeachers } });
        gTeacherCourseGrades[1] = QStringLiteral("0020700307");
    }

    // The maths lessons of the classes in week order, one per day-time period from Monday period 1.
    static void placeMaths(const std::vector<int>& classes)
    {
        int slot = 0;
        for (const int cls : classes) {
            const int day = 1 + slot / 7;
            const int period = 1 + slot % 7;
            teacherCell(1, day, period, 1) = TeacherLessonCellText(kMaths, 7, cls, 0);
            ++slot;
        }
    }

    static bool even() { return schedule::CheckTeachingProgress(1, kMaths, 7).isEmpty(); }
};

} // namespace

TEST_F(ProgressCheckTest, ClassesTakeTheirTurnsInEveryCycle)
{
    struct Case {
        std::vector<int> order;
        bool even;
    };
    for (const Case& c : {
             Case { { 1, 2, 1, 2, 2, 1 }, true },
             Case { { 1, 1, 2, 1, 2, 2 }, false },
             Case { { 1, 1, 1, 2, 2, 2 }, false },
             Case { { 1, 1, 2, 2, 1, 2 }, true }, // two-lesson units, then one-lesson units
             Case { { 1, 1, 2, 2, 1, 1, 2, 2 }, true }, // double lessons
             Case { { 1, 2, 3, 2, 1, 3, 1, 2, 3 }, true },
             Case { { 1, 2, 3, 2, 1, 3, 1, 1, 2, 2, 3, 3 }, true },
             Case { { 1, 2, 3, 2, 1, 3, 1, 1, 2, 3, 2, 3 }, false },
             // Class 3 has two lessons and forms a group of its own; 1 and 2 rotate evenly.
             Case { { 1, 2, 3, 1, 3, 2, 2, 1 }, true },
             Case { { 2 }, true },
             Case { {}, true },
         }) {
        SCOPED_TRACE(::testing::PrintToString(c.order));
        gTeacherTimetable.fill(QString());
        placeMaths(c.order);
        EXPECT_EQ(even(), c.even);
    }
}

TEST_F(ProgressCheckTest, TheUnevenEntryIsTheAnswer)
{
    placeMaths({ 1, 1, 2, 1, 2, 2 });
    EXPECT_EQ(schedule::CheckTeachingProgress(1, kMaths, 7), u"00207");
    EXPECT_EQ(schedule::CheckTeachingProgress(1, kComputing, 7), QString()) << "no computing lessons";
    EXPECT_EQ(schedule::CheckTeachingProgress(1, kMaths, 8), QString()) << "no entry for grade 8";
    EXPECT_EQ(schedule::CheckTeachingProgress(2, kMaths, 7), QString()) << "another teacher";
}

TEST_F(ProgressCheckTest, EveningsOtherCoursesAndTheTemporaryLayerDoNotTakePart)
{
    // Counted, one more lesson of class 1 on Monday would make classes 1 and 3 a group of three lessons
    // each in the uneven order 1, 1, 3, 1, 3, 3; without it classes 1 and 2 rotate evenly and 3 is alone.
    struct Case {
        const char* what;
        int layer, period, course, grade;
        bool even;
    };
    for (const Case& c : {
             Case { "a maths lesson of the grade, for comparison", 1, 3, kMaths, 7, false },
             Case { "an evening lesson", 1, 8, kMaths, 7, true },
             Case { "another course", 1, 3, kComputing, 7, true },
             Case { "another grade", 1, 3, kMaths, 8, true },
             Case { "the temporary layer", 2, 3, kMaths, 7, true },
         }) {
        SCOPED_TRACE(c.what);
        gTeacherTimetable.fill(QString());
        teacherCell(1, 1, 1, 1) = TeacherLessonCellText(kMaths, 7, 1, 0);
        teacherCell(1, 1, 2, 1) = TeacherLessonCellText(kMaths, 7, 2, 0);
        teacherCell(c.layer, 1, c.period, 1) = TeacherLessonCellText(c.course, c.grade, 1, 0);
        teacherCell(1, 1, 4, 1) = QStringLiteral("2"); // a block
        int period = 0;
        for (const int cls : { 3, 1, 2, 3, 3 })
            teacherCell(1, 2, ++period, 1) = TeacherLessonCellText(kMaths, 7, cls, 0);
        EXPECT_EQ(even(), c.even);
    }
}
