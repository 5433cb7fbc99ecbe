// A lesson that a run must force into a special room another class holds: the class cell records the clash
// as it records a busy teacher, the room and teacher timetables keep what they held, the consistency check
// of the window finds nothing, and the stop's tip names the lesson, what it clashes with and the swap that
// repairs it.
#include "CheckFixture.h"
#include "SchedulerFixture.h"

#include "core/CellCoding.h"
#include "core/Labels.h"
#include "core/Model.h"
#include "schedule/CellFields.h"
#include "schedule/Checks.h"
#include "schedule/TimetableRebuild.h"

using namespace Module1;
using namespace schedule;

namespace testkit {
namespace {

class ForcedLessonConsistencyTest : public SchedulerTest {
protected:
    void SetUp() override
    {
        SchedulerTest::SetUp();
        gWizardTipFlags = QString(40, u'1');
        gRoomNames.redim({ { 0, kRooms } });
        gRoomNames[1] = QStringLiteral("微机室");
        gRoomNames[2] = QStringLiteral("音乐室");
        session.mCurrentGrade = 7;
        session.mCurrentClass = 1;
    }

    // Class 7/2 has computing (teacher 4) in room 1 in every period of the week; class 7/1 is full of
    // teacherless Chinese but for day 3 period 2 and needs one computing lesson of teacher 5 in room 1.
    // Teacher 5 is free everywhere: only the room refuses, and no exchange finds it free.
    void roomFullOfClassTwo()
    {
        for (int d = 1; d <= 5; ++d)
            for (int p = 1; p <= 6; ++p) {
                place(7, 2, d, p, kComputing, 4, 1);
                if (!(d == 3 && p == 2))
                    classCell(1, d, p, 7, 1) = classCell(2, d, p, 7, 1)
                        = ClassCellText(kChinese, 0, 0, kKindOrdinary);
            }
        setRow(7, 1, 1, kComputing, 5, 1, 0, 1);
        setRow(7, 1, 2, kChinese, 0, 29);
        gClassScheduled(7, 2) = 1;
        gScheduledClassCount = 1;
        showClassBox(0);
    }

    // The consistency check of the window outside the checking window: true when it found nothing (no
    // result, no message, no question).
    ::testing::AssertionResult checkFindsNothing()
    {
        gOperationMode = QStringLiteral("查班");
        dialogs->prompts.clear();
        RecordingReport report;
        const bool deleted = CheckTimetableConsistency(store, report);
        if (deleted || !report.results.isEmpty() || !dialogs->prompts.empty())
            return ::testing::AssertionFailure()
                << "deleted " << deleted << ": " << report.results.join(u'\n').toStdString()
                << dialogs->texts().join(u'\n').toStdString();
        return ::testing::AssertionSuccess();
    }
};

TEST_F(ForcedLessonConsistencyTest, ALessonForcedIntoATakenRoomLeavesTheTimetablesAgreeing)
{
    roomFullOfClassTwo();
    const QString classTwoLesson = roomCell(1, 3, 2, 1);
    Scheduler scheduler(store, seeded);

    ASSERT_EQ(scheduler.Jp(7, 1), RunStatus::Conflicts);
    EXPECT_EQ(session.mConflictCells, QStringLiteral("0302"));
    // The class cell records the clash; the room keeps 7/2's lesson, the free teacher has the lesson.
    EXPECT_EQ(cells::classKind(gClassTimetable(1, 3, 2, 7, 1)), kKindTeacherBusy)
        << gClassTimetable(1, 3, 2, 7, 1).toStdString() << " room " << roomCell(1, 3, 2, 1).toStdString();
    EXPECT_EQ(roomCell(1, 3, 2, 1), classTwoLesson);
    EXPECT_TRUE(cells::holdsLesson(teacherCell(1, 3, 2, 5), kComputing, 7, 1));
    EXPECT_EQ(schedule::DifferenceFromRebuild(store), QString());

    // The stop names the lesson, the room's other lesson and the swap, never the user's edits.
    const QStringList tips = view.callsOf(QStringLiteral("showWizardTip"));
    ASSERT_EQ(tips.size(), 1);
    const QString place = gClassNames(7, 1).trimmed() + DayPeriodText(3, 2);
    EXPECT_TRUE(tips[0].contains(place)) << tips[0].toStdString();
    EXPECT_TRUE(tips[0].contains(QStringLiteral("001") + gRoomNames[1].trimmed())) << tips[0].toStdString();
    EXPECT_TRUE(tips[0].contains(QStringLiteral("已有") + gClassNames(7, 2).trimmed()))
        << tips[0].toStdString();
    EXPECT_TRUE(tips[0].contains(QStringLiteral("对调"))) << tips[0].toStdString();
    EXPECT_FALSE(tips[0].contains(QStringLiteral("请删除"))) << tips[0].toStdString();
    EXPECT_FALSE(tips[0].contains(QStringLiteral("原因可能是"))) << tips[0].toStdString();

    // The check the window runs at load and when a class is finished.
    EXPECT_TRUE(checkFindsNothing());
    EXPECT_EQ(roomCell(1, 3, 2, 1), classTwoLesson);
}

} // namespace
} // namespace testkit
