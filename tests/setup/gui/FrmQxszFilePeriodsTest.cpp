// Page ①'s periods per day and the timetable file's periods: the old count is recorded for a timetable on
// disk to be widened from, never for a new school that has no timetable file.
#include "QxszWindowTest.h"

#include "core/Model.h"

#include <QComboBox>
#include <QFile>

using namespace Module1;

namespace setuptest {
namespace {

using FrmQxszFilePeriodsTest = QxszWindowTest;

TEST_F(FrmQxszFilePeriodsTest, ANewSchoolRecordsNoTimetableFilePeriods)
{
    FrmQxsz& w = openNewConditions();
    ASSERT_EQ(gPeriodsPerDay, 8);
    ASSERT_FALSE(QFile::exists(gTimetablePath));
    ASSERT_EQ(setup::conditionsWindowState().mTimetableFileExists, 0);
    // 8 → 9 → 10 → 9, with and without an evening: nothing is recorded, whatever the day becomes.
    for (const int periods : { 9, 10, 9 }) {
        page1(w).CmbMtjs->setCurrentIndex(periods - 1);
        EXPECT_EQ(gPeriodsPerDay, periods);
        EXPECT_EQ(gTimetableFilePeriods, 0) << periods;
    }
    EXPECT_EQ(gEveningPeriods, 1);
    EXPECT_TRUE(dialogs->prompts.empty()) << "no class, no advice";
}

TEST_F(FrmQxszFilePeriodsTest, ASchoolWithATimetableFileRecordsTheOldPeriods)
{
    readDemo();
    // The demonstration school's timetable on disk, as its opening found it.
    QFile(gTimetablePath).open(QIODevice::WriteOnly | QIODevice::Append);
    FrmQxsz& w = showConditions();
    ASSERT_EQ(setup::conditionsWindowState().mTimetableFileExists, 1);
    ASSERT_EQ(gPeriodsPerDay, 8);
    page1(w).CmbMtjs->setCurrentIndex(9);
    EXPECT_EQ(gPeriodsPerDay, 10);
    EXPECT_EQ(gTimetableFilePeriods, 8);
}

} // namespace
} // namespace setuptest
