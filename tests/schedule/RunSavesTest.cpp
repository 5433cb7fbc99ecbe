// The saves of "快排": the classes finished while the run goes on are written beside it, and a write that
// fails there is told when the run ends, without leaving a broken file.
#include "SchedulerFixture.h"

#include "core/CellCoding.h"
#include "core/Model.h"
#include "core/TimetableFile.h"
#include "platform/TextFile.h"
#include "schedule/ClassFinished.h"
#include "schedule/SwapEngine.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

using namespace Module1;
using namespace schedule;

namespace testkit {
namespace {

class RunSaves : public SchedulerTest {
protected:
    void TearDown() override
    {
        platform::setWriteFaultForTests({});
        SchedulerTest::TearDown();
    }
};

// Class 7/1 is finished and saved beside the run; 7/2 asks for more lessons than its week holds, so the
// run ends there without a save of its own.
TEST_F(RunSaves, AWriteThatFailsBesideTheRunIsToldWhenTheRunEnds)
{
    setRow(7, 1, 1, 0, 0, 30);
    setRow(7, 2, 1, 0, 0, 31);
    showClassBox(0);
    session.mQuickScheduling = 1;
    int writes = 0;
    platform::setWriteFaultForTests([&writes] { return writes++ == 0; });
    Scheduler scheduler(store, seeded);
    EXPECT_EQ(scheduler.MnuLxpk_Click(), RunStatus::Refused);
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(gClassScheduled(7, 1), 1);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("课表文件没有保存！")));
    EXPECT_EQ(session.mUnsavedChange, QStringLiteral("1"));
    // Neither the file nor a part of it was left behind.
    EXPECT_FALSE(QFile::exists(gTimetablePath));
    EXPECT_EQ(QDir(gFileFolder).entryList({ QStringLiteral("s_Kb.txt*") }, QDir::Files), QStringList());
}

// When the write beside the run succeeds, the run ends quietly with the file holding the finished class.
TEST_F(RunSaves, AWriteBesideTheRunIsOnTheDiskWhenTheRunEnds)
{
    setRow(7, 1, 1, 0, 0, 30);
    setRow(7, 2, 1, 0, 0, 31);
    showClassBox(0);
    session.mQuickScheduling = 1;
    Scheduler scheduler(store, seeded);
    EXPECT_EQ(scheduler.MnuLxpk_Click(), RunStatus::Refused);
    EXPECT_FALSE(dialogs->saw(QStringLiteral("课表文件没有保存！")));
    EXPECT_TRUE(session.mUnsavedChange.isEmpty());
    QFile file(gTimetablePath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Class 7/1's flag line says it is scheduled; 7/2's that it is not.
    const QByteArray bytes = file.readAll();
    EXPECT_EQ(bytes.count("\r\n 1 \r\n"), 1);
    EXPECT_EQ(bytes.count("\r\n 0 \r\n"), 1);
}

// The file's bytes once the saves beside the run are written.
QByteArray savedFile()
{
    EXPECT_TRUE(FinishTimetableSaves());
    QFile file(gTimetablePath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Inside a run a save looks only at the classes written since the run's last save: the class just
// finished, and every other class whose lessons the run moved (the repairs exchange other classes'
// cells). Each such save must give the file a save of the whole school gives.
TEST_F(RunSaves, ASaveInsideTheRunHoldsEveryClassTheRunChanged)
{
    session.mQuickScheduling = 1;
    session.mInQuickRun = true; // as inside the loop of "快排"
    place(7, 2, 1, 1, kChinese, 1, 0);
    place(7, 2, 2, 3, kMaths, 2, 0);
    ASSERT_TRUE(saveTimetableWholeWeek(session, TimetableSaveForce::Unforced)); // the run's first save
    ASSERT_TRUE(session.mWritesTrackedSinceSave);
    const QByteArray first = savedFile();

    // Class 7/1 is placed; a repair exchanges two cells of 7/2 and takes another lesson of 7/2 out.
    place(7, 1, 1, 2, kChinese, 4, 0);
    place(7, 1, 4, 5, kComputing, 5, 1);
    gTimetableLayer = 1;
    SwapEngine(store).Dk(7, 2, 1, 1, 3, 4, 0, 0, SwapRules::FloatingWindow);
    remove(7, 2, 2, 3);
    gClassScheduled(7, 1) = 1;
    ASSERT_TRUE(saveTimetableWholeWeek(session, TimetableSaveForce::Unforced));
    const QByteArray inRun = savedFile();
    EXPECT_NE(inRun, first);
    ASSERT_TRUE(classCell(1, 3, 4, 7, 2).startsWith(QStringLiteral("001001")));

    // The same timetable saved as a whole, after the run.
    forceUnforcedSave(session);
    EXPECT_FALSE(session.mWritesTrackedSinceSave);
    ASSERT_TRUE(saveTimetableWholeWeek(session));
    EXPECT_EQ(inRun, savedFile());
}

// A cell changed outside the store between two runs is written by the next run's first save, which looks
// at the whole school.
TEST_F(RunSaves, TheFirstSaveOfARunLooksAtTheWholeSchool)
{
    session.mQuickScheduling = 1;
    ASSERT_TRUE(saveTimetableWholeWeek(session, TimetableSaveForce::Unforced));
    forceUnforcedSave(session);
    classCell(1, 2, 2, 7, 2) = ClassCellText(kMaths, 3, 0, kKindOrdinary);
    session.mWritesTrackedSinceSave = false; // as "快排" starts a run
    ASSERT_TRUE(saveTimetableWholeWeek(session, TimetableSaveForce::Unforced));
    const QByteArray inRun = savedFile();
    EXPECT_TRUE(inRun.contains("0020030000"));
    forceUnforcedSave(session);
    ASSERT_TRUE(saveTimetableWholeWeek(session));
    EXPECT_EQ(inRun, savedFile());
}

// The continuous mode stays on after a run that stopped; a class then finished by an exchange or an undo
// saves unforced, but outside the run's loop: the window wrote cells the store never noted, so each such
// save looks at the whole school.
TEST_F(RunSaves, ASaveOutsideTheRunsLoopLooksAtTheWholeSchool)
{
    session.mQuickScheduling = 1;
    ASSERT_TRUE(saveTimetableWholeWeek(session, TimetableSaveForce::Unforced));
    EXPECT_FALSE(session.mWritesTrackedSinceSave);
    classCell(1, 2, 2, 7, 2) = ClassCellText(kMaths, 3, 0, kKindOrdinary); // written by hand, not noted
    classCell(2, 2, 2, 7, 2) = classCell(1, 2, 2, 7, 2);
    ASSERT_TRUE(saveTimetableWholeWeek(session, TimetableSaveForce::Unforced));
    const QByteArray outside = savedFile();
    EXPECT_TRUE(outside.contains("0020030000"));
    forceUnforcedSave(session);
    ASSERT_TRUE(saveTimetableWholeWeek(session));
    EXPECT_EQ(outside, savedFile());
}

} // namespace
} // namespace testkit
