// The grades of the school stages by school type.
#include "support/TestEnv.h"

#include "core/Model.h"
#include "core/SchoolStages.h"

using namespace Module1;

namespace {

using SchoolStagesTest = testkit::ModelTest;

TEST_F(SchoolStagesTest, GradesOfEachStageByType)
{
    // Six years of primary school, three of junior and three of senior school.
    gSchoolSystemYears[0] = 6;
    gSchoolSystemYears[1] = 3;
    gSchoolSystemYears[2] = 3;
    const struct {
        int type, stage, first, last;
    } cases[] = {
        { 8, 2, 1, 6 },
        { 8, 3, 7, 9 }, // nine-year school: 小学, 中学
        { 9, 2, 1, 6 },
        { 9, 3, 7, 12 }, // twelve-year school
        { 6, 2, 7, 9 },
        { 6, 3, 10, 13 },
        { 5, 3, 10, 13 }, // a preparatory year above senior school
        { 4, 2, 7, 9 },
        { 4, 3, 10, 12 },
        { 2, 3, 10, 12 },
        { 2, 1, 0, -1 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(StageGradeRange(c.type, c.stage), std::make_pair(c.first, c.last))
            << c.type << "/" << c.stage;
}

} // namespace
