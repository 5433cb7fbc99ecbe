// The phase of a class's run: decided afresh by every run (never kept from an earlier run or class, also
// when a run stops early), the whole week at once only for a day that gained evening periods since its
// timetable file was written, and a run that places nothing says why.
#include "SchedulerFixture.h"

#include "core/Model.h"
#include "schedule/CellFields.h"
#include "schedule/WeekRange.h"

using namespace Module1;
using namespace schedule;

namespace {

using testkit::ScriptedDraws;

class SchedulingPhaseTest : public testkit::SchedulerTest {
protected:
    void SetUp() override
    {
        SchedulerTest::SetUp();
        // Five days of 4 + 1 + 1 periods: one evening period, no make-up lessons kept apart.
        gMorningPeriods = 4;
        gAfternoonPeriods = 1;
        gEveningPeriods = 1;
        gMakeUpSeparate = 0;
        gRegularLastWeekday = 5;
        gRegularLastPeriod = 6;
        for (int c = 1; c <= 2; ++c) {
            setRow(7, c, 1, kChinese, c, 10);
            setRow(7, c, 2, kMaths, 3, 8);
            setRow(7, c, 3, kComputing, 4 + c - 1, 6);
            setRow(7, c, 4, 0, 0, 6);
        }
        showClassBox(0);
    }
    static int lessonsIn(int grade, int cls)
    {
        int n = 0;
        for (int d = 1; d <= 5; ++d)
            for (int p = 1; p <= 6; ++p)
                n += gClassTimetable(1, d, p, grade, cls).isEmpty() ? 0 : 1;
        return n;
    }
};

// The day the scheduler sees: every case schedules class 7/1 with a phase an earlier run left behind.
TEST_F(SchedulingPhaseTest, EveryRunDecidesItsOwnPhase)
{
    const struct Case {
        const char* what;
        int filePeriods; // the periods a timetable file recorded (0: none recorded)
        int makeUpSeparate;
        int makeUp; // make-up lessons of Maths
        int leftPhase; // what an earlier run left
        int placed; // lessons the run places
    } cases[] = {
        // A new school: no file, or one of the day's own length, places every lesson whatever phase an
        // earlier run of the session left.
        { "no file, make-up lessons off, phase 2 left behind", 0, 0, 0, 2, 30 },
        { "a file of the same day, phase 1 left behind", 6, 0, 0, 1, 30 },
        { "a file of the same day, make-up kept apart", 6, 1, 2, 2, 30 },
        // A file of 5 periods and a day of 6 with an evening: the whole week at once; without make-up lessons
        // kept apart every lesson is one of the evening's new ones.
        { "gained evening, make-up lessons off", 5, 0, 0, 0, 30 },
        // With make-up lessons kept apart the gained evening takes the make-up lessons only.
        { "gained evening, make-up lessons kept apart", 5, 1, 2, 0, 2 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int d = 1; d <= 5; ++d)
            for (int p = 1; p <= 6; ++p)
                if (!classCell(1, d, p, 7, 1).isEmpty())
                    remove(7, 1, d, p);
        gClassScheduled(7, 1) = 0;
        gTimetableFilePeriods = c.filePeriods;
        gMakeUpSeparate = c.makeUpSeparate;
        setRow(7, 1, 2, kMaths, 3, 8, c.makeUp);
        session.mSchedulingPhase = c.leftPhase;
        dialogs->prompts.clear();
        Scheduler scheduler(store, seeded);
        const RunStatus status = scheduler.Jp(7, 1);
        EXPECT_TRUE(status == RunStatus::Finished || status == RunStatus::Conflicts) << int(status);
        EXPECT_EQ(lessonsIn(7, 1), c.placed);
        EXPECT_EQ(gClassScheduled(7, 1), c.placed == 30 && status == RunStatus::Finished ? 1 : 0);
        EXPECT_EQ(session.mSchedulingPhase, 0);
        EXPECT_FALSE(dialogs->saw(QStringLiteral("没有排入任何课程")))
            << dialogs->texts().join('\n').toStdString();
        EXPECT_EQ(gPeriodsPerDay, 6);
        EXPECT_TRUE(consistent());
    }
}

// A run refused before it places anything leaves no phase for the next one.
TEST_F(SchedulingPhaseTest, ARefusedRunLeavesNoPhase)
{
    gMakeUpSeparate = 1;
    gRegularLastPeriod = 5;
    setRow(7, 1, 2, kMaths, 3, 8, 2);
    // More lessons than free cells: refused after the course box was read.
    setRow(7, 1, 4, 0, 0, 7);
    session.mSchedulingPhase = 2;
    {
        Scheduler scheduler(store, seeded);
        EXPECT_EQ(scheduler.Jp(7, 1), RunStatus::Refused);
    }
    EXPECT_TRUE(dialogs->saw(QStringLiteral("班级需要排的节数大于课表中的空格数")));
    EXPECT_EQ(session.mSchedulingPhase, 0);
    // Refused by the checks before the run (no class chosen).
    session.mSchedulingPhase = 1;
    showClassBox(-1);
    {
        Scheduler scheduler(store, seeded);
        EXPECT_EQ(scheduler.Jp(7, 1), RunStatus::Refused);
    }
    EXPECT_EQ(session.mSchedulingPhase, 0);
    EXPECT_EQ(lessonsIn(7, 1), 0);
}

// Only a recorded timetable file shorter than a day with evening periods widens the run to the whole week.
TEST_F(SchedulingPhaseTest, GainedEveningPeriodsNeedARecordedShorterFile)
{
    const struct {
        int evening, filePeriods;
        bool gained;
    } cases[] = { { 1, 5, true }, { 1, 6, false }, { 1, 0, false }, { 0, 5, false }, { 1, 7, false } };
    for (const auto& c : cases) {
        gEveningPeriods = c.evening;
        gTimetableFilePeriods = c.filePeriods;
        EXPECT_EQ(GainedEveningPeriods(), c.gained) << c.evening << " " << c.filePeriods;
    }
}

// A class whose data ask for no more lessons than it holds: the run says so, and "快排" stops at it
// instead of passing over every class without a word.
TEST_F(SchedulingPhaseTest, ARunThatPlacesNothingSaysWhy)
{
    for (int c = 1; c <= 2; ++c)
        setRow(7, c, 4, 0, 0, 0); // 24 lessons for 30 cells
    // The first class holds its 24 lessons already.
    for (int d = 1; d <= 4; ++d)
        for (int p = 1; p <= 6; ++p)
            place(7, 1, d, p,
                d == 1 || (d == 2 && p <= 4) ? kChinese
                    : d == 2 || d == 3       ? kMaths
                                             : kComputing,
                d == 1 || (d == 2 && p <= 4) ? 1
                    : d == 2 || d == 3       ? 3
                                             : 4,
                0);
    session.mQuickScheduling = 1;
    Scheduler scheduler(store, seeded);
    scheduler.MnuLxpk_Click();
    ASSERT_TRUE(dialogs->saw(QStringLiteral("初一１班班级课表没有排入任何课程")))
        << dialogs->texts().join('\n').toStdString();
    EXPECT_TRUE(dialogs->saw(QStringLiteral("班级课表中还有6节空着")));
    EXPECT_EQ(gClassScheduled(7, 1), 0);
    EXPECT_EQ(lessonsIn(7, 2), 0) << "the continuous run stops at the class";
    EXPECT_EQ(session.mSchedulingPhase, 0);
}

} // namespace
