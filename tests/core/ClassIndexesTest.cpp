#include "core/ClassIndexes.h"
#include "core/Model.h"
#include "support/TestEnv.h"

using namespace Module1;

// Grades 7 and 8 with three classes each, ten courses.
class ClassIndexesTest : public testkit::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        gFirstGrade = 7;
        gLastGrade = 8;
        gClassesPerGrade[7] = 3;
        gClassesPerGrade[8] = 3;
        gMaxClassesPerGrade = 3;
        gCourseCount = 10;
        gClassCourseData.redim({ { 1, 40 }, { 1, 5 }, { 7, 8 }, { 1, 3 } });
        gClassCourseCount.redim({ { 7, 8 }, { 1, 3 } });
        gHeadTeacher.redim({ { 7, 8 }, { 1, 3 } });
        gGradeCourseTeachers.redim({ { 7, 8 }, { 0, gCourseCount } });
        gClassCourseTeacherIndex.redim({ { 7, 8 }, { 0, 92 }, { 0, gCourseCount } });
        gClassTeacherCourseIndex.redim({ { 7, 8 }, { 0, 92 } });
    }
    void addRow(int g, int c, int course, int teacher)
    {
        const int r = ++gClassCourseCount(g, c);
        gClassCourseData(r, 1, g, c) = course;
        gClassCourseData(r, 2, g, c) = teacher;
    }
    void addUnified(const char* kind, const char* classes, const char* course, const char* teachers)
    {
        ++gUnifiedLessonCount;
        gUnifiedLessons.redimPreserve({ { 1, 7 }, { 1, gUnifiedLessonCount } });
        gUnifiedLessons(1, gUnifiedLessonCount) = QString::fromUtf8(kind);
        gUnifiedLessons(2, gUnifiedLessonCount) = QString::fromUtf8(classes);
        gUnifiedLessons(4, gUnifiedLessonCount) = QString::fromUtf8(course);
        gUnifiedLessons(5, gUnifiedLessonCount) = QString::fromUtf8(teachers);
    }
};

TEST_F(ClassIndexesTest, ClassRowsJointTeachingAndUnifiedLessons)
{
    addRow(7, 1, 2, 12);
    addRow(7, 2, 2, 12);
    addRow(7, 3, 2, 5);
    addRow(7, 1, 3, 12);
    addRow(7, 1, 4, 12);
    addRow(7, 1, 5, 7);
    addRow(7, 2, 6, 0); // no teacher: adds nothing
    gJointTeachingCount = 1;
    gJointTeaching.redim({ { 1, 4 }, { 1, 1 } });
    gJointTeaching(1, 1) = 7;
    gJointTeaching(2, 1) = 3;
    gJointTeaching(3, 1) = 2;
    gJointTeaching(4, 1) = 9;
    for (int g = 7; g <= 8; ++g)
        for (int c = 1; c <= 3; ++c)
            gHeadTeacher(g, c) = 20 + 10 * (g - 7) + c;
    addUnified("5", "0000", "009", "班主任");
    addUnified("8", "07010803", "010", "030031");

    RebuildClassIndexes();

    EXPECT_EQ(gGradeCourseTeachers(7, 2), "012005009");
    EXPECT_EQ(gClassTeacherCourseIndex(7, 1), "012002007005")
        << "the first group of teacher 12 keeps its course";
    EXPECT_EQ(gClassTeacherCourseIndex(7, 3), "005002009002");
    EXPECT_EQ(gClassCourseTeacherIndex(7, 2, 6), "");
    EXPECT_EQ(gClassCourseTeacherIndex(7, 3, 2), "005009");
    EXPECT_EQ(gClassCourseTeacherIndex(8, 2, 9), "032") << "head teacher of class 8-2";
    EXPECT_EQ(gGradeCourseTeachers(7, 9), "") << "head-teacher lessons add nothing per grade";
    EXPECT_EQ(gClassCourseTeacherIndex(7, 1, 10), "030031");
    EXPECT_EQ(gClassCourseTeacherIndex(8, 3, 10), "030031");
    EXPECT_EQ(gClassCourseTeacherIndex(7, 2, 10), "");
    EXPECT_EQ(gGradeCourseTeachers(8, 10), "030031");

    const auto grade = gGradeCourseTeachers;
    const auto byClass = gClassCourseTeacherIndex;
    const auto order = gClassTeacherCourseIndex;
    RebuildClassIndexes();
    EXPECT_TRUE(grade == gGradeCourseTeachers);
    EXPECT_TRUE(byClass == gClassCourseTeacherIndex);
    EXPECT_TRUE(order == gClassTeacherCourseIndex);
}

// The teachers of chosen courses in chosen classes: course by course, class by class within it, each teacher
// at his first place; classes and courses outside the index give nothing instead of an error.
TEST_F(ClassIndexesTest, TeachersOfChosenCoursesAndClasses)
{
    addRow(7, 1, 2, 12);
    addRow(7, 2, 2, 5);
    addRow(7, 2, 3, 12);
    addRow(8, 1, 3, 7);
    addRow(8, 1, 2, 5);
    RebuildClassIndexes();

    struct Case {
        const char* courses;
        const char* classes;
        const char* teachers;
    };
    const Case cases[] = {
        { "002", "07010702", "012005" },
        { "003002", "070207010801", "012007005" }, // course 3 first: 12, 7; then course 2: 12 kept, 5
        { "002", "0702070107020801", "005012" }, { "", "0701", "" }, { "002", "", "" },
        { "002099", "07010903", "012" }, // course 99 and grade 9 lie outside the index
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClassCourseTeacherCodes(QString::fromLatin1(c.courses), QString::fromLatin1(c.classes)),
            QString::fromLatin1(c.teachers))
            << c.courses << " in " << c.classes;
}
