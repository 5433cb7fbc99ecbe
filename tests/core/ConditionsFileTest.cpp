#include "ConditionsTestSupport.h"

using namespace Module1;
using namespace conditionstest;

namespace {

class ConditionsFileTest : public ConditionsTest {
protected:
    void SetUp() override
    {
        ConditionsTest::SetUp();
        setTeachers(6);
    }
};

} // namespace

TEST_F(ConditionsFileTest, SmallSchoolReadsThroughItsDoNotScheduleEntries)
{
    writeConditionsFile(smallSchoolFile());
    LoadSchoolConditions();
    EXPECT_TRUE(dialogs->prompts.empty()) << dialogs->texts().join('\n').toStdString();

    EXPECT_EQ(gSchoolType, 4);
    EXPECT_EQ(gConditionsReadState[0], 2);
    EXPECT_EQ(gTermStartDate, QStringLiteral("2023/ 2/ 6"));
    EXPECT_EQ(gSchoolFullName, QStringLiteral("第一实验中学"));
    EXPECT_EQ(gGradeNamingMode, 1);
    EXPECT_EQ(gEarlyStudyFirstPeriod, 1);
    EXPECT_EQ(gMakeUpSeparate, 1);
    EXPECT_EQ(gCourseCount, 6);
    EXPECT_EQ(gCourseNames[5], QStringLiteral("班会"));
    EXPECT_EQ(gCoursePeriodMask[4], QStringLiteral("00111111000000000000"));
    EXPECT_EQ(gCourseRuleN(1, 2), 3);
    EXPECT_EQ(gCourseRulePairs(7, 2, 1), 2);
    EXPECT_EQ(gRoomCount, 2);
    EXPECT_EQ(gRoomNames[2], QStringLiteral("操场"));
    EXPECT_EQ(gFirstGrade, 7);
    EXPECT_EQ(gLastGrade, 9);
    EXPECT_EQ(gTotalClassCount, 3);
    EXPECT_EQ(gClassNames(8, 1), QStringLiteral("初二１班"));
    EXPECT_EQ(gHeadTeacher(7, 2), 2);
    EXPECT_EQ(gTeacherBlockCount, 2);
    EXPECT_EQ(gCourseBlockCount(0, 1), 2);
    EXPECT_EQ(gCourseBlockStageUsed[0], 1);
    EXPECT_EQ(gTeacherTimetable(1, 3, 5, 6), QStringLiteral("2"));
}
