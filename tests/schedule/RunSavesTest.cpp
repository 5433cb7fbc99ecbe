// The saves of "快排": the classes finished while the run goes on are written beside it, and a write that
// fails there is told when the run ends, without leaving a broken file.
#include "SchedulerFixture.h"

#include "core/Model.h"
#include "platform/TextFile.h"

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

} // namespace
} // namespace testkit
