// The scheduling window's whole week and the timetable file's counts at its opening: the user's opening
// takes the week of the conditions as they stand (they may have changed since an earlier opening in the
// run), the window's own reload keeps the week it had, and a school without a timetable file has none to
// widen from.
#include "FrmKbFixture.h"

#include "adjust/gui/FrmKb.h"
#include "core/Model.h"
#include "platform/gui/Forms.h"

#include <QFile>

using namespace Module1;

namespace {

TEST_F(FrmKbTest, AnOpeningTakesTheWholeWeekOfTheConditionsAsTheyStand)
{
    adjusttest::copyDemoSchool(tempDir.path());
    // What an earlier opening of the run kept: a week of four days of six periods.
    schedule::SchedulingSession& s = adjust::kbSession();
    s.mWholeWeekLastWeekday = 4;
    s.mWholeWeekDays = 4;
    s.mWholeWeekPeriods = 6;
    ASSERT_TRUE(EnterSchedulingWindow());
    FrmKb* w = platform::Forms::find<FrmKb>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(s.mWholeWeekLastWeekday, 5);
    EXPECT_EQ(s.mWholeWeekDays, 5);
    EXPECT_EQ(s.mWholeWeekPeriods, 8);
    EXPECT_EQ(gTimetableFilePeriods, 8);
    EXPECT_EQ(gTimetableFileDays, 5);
    // The window's own reload ("退出" of the substitution state runs the load again) keeps its week.
    s.mWholeWeekPeriods = 7;
    w->CmdTC_Click();
    EXPECT_EQ(s.mWholeWeekPeriods, 7);
    s.mWholeWeekPeriods = 8;
}

TEST_F(FrmKbTest, ASchoolWithoutATimetableFileHasNothingToWiden)
{
    adjusttest::copyDemoSchool(tempDir.path());
    ASSERT_TRUE(QFile::remove(gTimetablePath));
    // Counts an earlier school or a change of the conditions left behind.
    gTimetableFileDays = 3;
    gTimetableFilePeriods = 6;
    ASSERT_TRUE(EnterSchedulingWindow());
    ASSERT_NE(platform::Forms::find<FrmKb>(), nullptr);
    EXPECT_EQ(gTimetableFileDays, 5);
    EXPECT_EQ(gTimetableFilePeriods, 8);
}

} // namespace
