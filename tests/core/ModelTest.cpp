/*
 * Checks the state the model starts in, that ResetModel brings it back after changes, and the
 * values SetCalendarDefaults fills in. Tests share one set of globals, so each relies on starting
 * from the reset state.
 */
#include "core/Model.h"
#include "support/TestEnv.h"

using namespace Module1;

class ModelStateTest : public testkit::ModelTest { };

TEST_F(ModelStateTest, StartStateHasTheConstantTablesAndBounds)
{
    EXPECT_EQ(gFullWidthDigits[0], "０");
    EXPECT_EQ(gFullWidthDigits[15], "Ｆ");
    EXPECT_EQ(gDayNumerals[0], "日");
    EXPECT_EQ(gDayNumerals[14], "十四");
    EXPECT_EQ(gDayLabels(0, 7), "日");
    // Labels 1 to 7 cover the first week and 8 to 14 the second, where ㈠ is day 8 and ㈦ is day 14.
    EXPECT_EQ(gDayLabels(0, 8), "㈠");
    EXPECT_EQ(gDayLabels(0, 14), "㈦");
    EXPECT_THROW(gDayLabels(0, 15), platform::RuntimeError) << "a day of 15 has no label";
    EXPECT_EQ(gTableColumnBars[1], "┃");
    EXPECT_EQ(gClassesPerGrade.lbound(), 1);
    EXPECT_EQ(gClassesPerGrade.ubound(), 20);
    EXPECT_EQ(gTeacherLessonCount.ubound(), 998);
    EXPECT_EQ(gSchedulingDepartment, "教务处");
    EXPECT_EQ(gWatchedCourses, "001002003");
    EXPECT_EQ(gTimetableLayer, 1);
}

TEST_F(ModelStateTest, ResetRestoresEveryValue)
{
    gTeacherCount = 5;
    gOperationMode = QStringLiteral("调课");
    gClassesPerGrade[3] = 6;
    gClassTimetable.redim({ { 1, 2 }, { 0, 15 }, { 0, 20 }, { 7, 9 }, { 0, 6 } });
    gClassTimetable(1, 1, 1, 7, 1) = QStringLiteral("0010020000");
    // Even a table of constants is changed here, because the reset has to rebuild those too and
    // not just zero the counts.
    gFullWidthDigits[0] = QStringLiteral("x");
    ResetModel();
    EXPECT_EQ(gTeacherCount, 0);
    EXPECT_EQ(gOperationMode, "");
    EXPECT_EQ(gClassesPerGrade[3], 0);
    EXPECT_TRUE(gClassTimetable.empty());
    EXPECT_EQ(gFullWidthDigits[0], "０");
    // The global names are views of one model object.
    EXPECT_EQ(&gTeacherCount, &gModel.gTeacherCount);
}

TEST_F(ModelStateTest, CalendarDefaults)
{
    SetCalendarDefaults();
    EXPECT_EQ(gPeriodsPerDay, 8);
    EXPECT_EQ(gMorningPeriods, 4);
    EXPECT_EQ(gAfternoonPeriods, 4);
    // Years per school stage, counted from index 0; the last stage, index 3, has 4.
    EXPECT_EQ(gSchoolSystemYears[0], 6);
    EXPECT_EQ(gSchoolSystemYears[3], 4);
    EXPECT_EQ(gSecondaryGradeCounts[2], 3);
}
