// A lesson that a run must force into a special room another class holds: the class cell records the clash
// as it records a busy teacher, the room and teacher timetables keep what they held, the consistency check
// of the window finds nothing, and the stop's tip names the lesson, what it clashes with and the swap that
// repairs it. The timetable file keeps only the class cells: after the window is closed and opened again,
// and after the program is started again on the saved files, the load gives the forced lesson its record
// back, so that the check still finds nothing and the tip still names the clash, while a double booking
// written into the file by hand is still asked about.
#include "CheckFixture.h"
#include "SchedulerFixture.h"
#include "SchoolFiles.h"

#include "adjust/KbLoad.h"
#include "core/CellCoding.h"
#include "core/Labels.h"
#include "core/Model.h"
#include "core/TimetableFile.h"
#include "schedule/CellFields.h"
#include "schedule/Checks.h"
#include "schedule/ConflictResolution.h"
#include "schedule/ForcedChange.h"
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

    // Class 7/1 has Chinese of teacher 1 at day 1 period 1, and class 7/2 the same teacher's Chinese forced
    // over it: by the scheduler's last resort (with its conflict record) or by the user's forced change
    // ("强行修改", which writes the lesson into the teacher's cell). The later class holds the forced lesson,
    // so the entering of the school in class order leaves it in the teacher's cell.
    void teacherTakenByClassOne(bool byUser)
    {
        setRow(7, 1, 1, kChinese, 1, 1);
        setRow(7, 2, 1, kChinese, 1, 1);
        // The rest of each week in the class data, so that the data are complete and the file is read whole.
        setRow(7, 1, 2, kMaths, 2, 29);
        setRow(7, 2, 2, kMaths, 3, 29);
        place(7, 1, 1, 1, kChinese, 1, 0);
        if (byUser) {
            dialogs->answerYes(); // the teacher's timetable is taken at that time
            gOperationMode = QStringLiteral("强行改课");
            ASSERT_TRUE(schedule::Xg(store, 7, 2, 1, 1, kChinese, 1, 0));
        } else {
            force(7, 2, 1, 1, kChinese, 1, 0);
        }
        ASSERT_EQ(cells::classKind(classCell(1, 1, 1, 7, 2)), kKindTeacherBusy);
    }

    // Class 7/1 has maths of teacher 5 at day 1 period 1, and class 7/2's Chinese, which teacher 1 gives
    // jointly with teacher 5, is forced in then by the scheduler's last resort: teacher 1 is free, the
    // joint-teaching teacher is taken.
    void jointTeacherTakenByClassOne()
    {
        setJointTeaching({ { 7, 2, kChinese, 5 } });
        setRow(7, 1, 1, kMaths, 5, 1);
        setRow(7, 1, 2, kChinese, 2, 29);
        setRow(7, 2, 1, kChinese, 1, 1);
        setRow(7, 2, 2, kMaths, 3, 29);
        place(7, 1, 1, 1, kMaths, 5, 0);
        force(7, 2, 1, 1, kChinese, 1, 0);
        ASSERT_EQ(cells::classKind(classCell(1, 1, 1, 7, 2)), kKindTeacherBusy);
        ASSERT_EQ(session.mConflictRecords.size(), 1u);
        ASSERT_FALSE(session.mConflictRecords[0].displacedJointCell.isEmpty());
    }

    // The window closed and opened again: the teacher and room timetables are read anew (nothing but the
    // requirements, none here), the session's conflicts are those of an earlier opening, and the load
    // enters the class timetables.
    void reopen()
    {
        gTeacherTimetable.fill(QString());
        gRoomTimetable.fill(QString());
        ForgetConflicts(session);
        session.mConflictRecords.clear();
        adjust::LoadWithoutWindow(store);
    }

    // The program ended and started again: the school's files written as saved, the model reset and
    // read back, a fresh session, and the load.
    void restart()
    {
        gSchoolFullName = QStringLiteral("明德路中学");
        gSchoolShortName = QStringLiteral("明德路中学");
        gTermStartDate = QStringLiteral("2026/ 9/ 1");
        gRoomShortNames.redim({ { 0, kRooms } });
        gRoomShortNames[1] = QStringLiteral("微机");
        gRoomShortNames[2] = QStringLiteral("音乐");
        const QString base = path(QStringLiteral("校"));
        QString error;
        ASSERT_TRUE(schoolgen::SaveSchoolFiles(base, true, &error))
            << error.toStdString() << dialogs->texts().join(u'\n').toStdString();
        session = SchedulingSession {};
        const schoolgen::LoadOutcome read = schoolgen::LoadSchoolFiles(base);
        EXPECT_TRUE(read.ok && read.timetableRead) << read.error.toStdString();
        EXPECT_TRUE(read.warnings.isEmpty()) << read.warnings.join(u'\n').toStdString();
        adjust::LoadWithoutWindow(store);
    }

    // The program started again, or else the window opened again.
    void reload(bool restarted)
    {
        if (restarted)
            restart();
        else
            reopen();
    }

    // The long-term cells of the two classes, week by week.
    static QStringList classWeeks()
    {
        QStringList cells;
        for (int c = 1; c <= 2; ++c)
            for (int d = 1; d <= 5; ++d)
                for (int p = 1; p <= 6; ++p)
                    cells << gClassTimetable(1, d, p, 7, c);
        return cells;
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

// How the forced lesson came about, and how the window comes back to the timetable.
struct ReloadCase {
    const char* name;
    // 0 the run forced 7/1's lesson into 7/2's room; 1 7/2's forced over 7/1's teacher by the scheduler's
    // last resort, 2 by the user's forced change, 3 by the scheduler over 7/1's joint-teaching teacher
    int scenario;
    bool restart; // the program started again on the saved files, else the window opened again
};

void PrintTo(const ReloadCase& c, std::ostream* os)
{
    *os << c.name;
}

class ForcedLessonReloadTest : public ForcedLessonConsistencyTest,
                               public ::testing::WithParamInterface<ReloadCase> { };

// The forced lesson is still marked and shown as forced, its teacher's or room's cell shows the other
// class's lesson again, its record is back (the timetables agree with what entering them anew gives, every
// double booking is accounted for), the check finds nothing and the tip names the same clash; no class cell
// changes on the way.
TEST_P(ForcedLessonReloadTest, TheForcedLessonIsKnownAgain)
{
    const ReloadCase& c = GetParam();
    const int grade = 7;
    int forcedClass = 2, otherClass = 1, day = 1, period = 1;
    QString clash = QStringLiteral("教师001") + gTeacherNames(0, 1).trimmed();
    if (c.scenario == 0) {
        roomFullOfClassTwo();
        setRow(7, 2, 1, kComputing, 4, 30, 0, 1);
        Scheduler scheduler(store, seeded);
        ASSERT_EQ(scheduler.Jp(7, 1), RunStatus::Conflicts);
        forcedClass = 1, otherClass = 2, day = 3, period = 2;
        clash = QStringLiteral("001") + gRoomNames[1].trimmed();
    } else if (c.scenario == 3) {
        jointTeacherTakenByClassOne();
        clash = QStringLiteral("合教教师005") + gTeacherNames(0, 5).trimmed();
    } else {
        teacherTakenByClassOne(c.scenario == 2);
    }
    // The cell the forced lesson clashes with, which shows the lesson it was forced over.
    const auto heldCell = [&]() -> const QString& {
        return c.scenario == 0 ? roomCell(1, day, period, 1)
                               : teacherCell(1, day, period, c.scenario == 3 ? 5 : 1);
    };
    const QString held
        = c.scenario == 0 ? heldCell() : TeacherLessonCellText(c.scenario == 3 ? kMaths : kChinese, 7, 1, 0);
    // The user's forced change leaves no record while the window stays open: its tip line comes only with
    // the record the load gives it.
    const QString tipBefore = c.scenario == 2
        ? QString()
        : forcedLessonLines(session, grade, forcedClass, ForcedLessonCells(grade, forcedClass));

    const QStringList weeks = classWeeks();
    reload(c.restart);
    EXPECT_EQ(classWeeks(), weeks) << "the file and the load keep every class cell";
    EXPECT_TRUE(checkFindsNothing());

    EXPECT_TRUE(IsForcedLesson(session, grade, forcedClass, day, period));
    EXPECT_EQ(cells::classKind(classCell(1, day, period, grade, forcedClass)), kKindTeacherBusy);
    EXPECT_EQ(heldCell(), held) << "the cell shows the lesson the forced one was put over";
    ASSERT_EQ(session.mConflictRecords.size(), 1u);
    EXPECT_EQ(session.mConflictRecords[0].cls, forcedClass);
    EXPECT_EQ(schedule::DifferenceFromRebuild(store), QString());
    EXPECT_EQ(schedule::CountDoubleBookings(session).firstMismatch, QString());

    const QString tip = forcedLessonLines(session, grade, forcedClass, ForcedLessonCells(grade, forcedClass));
    EXPECT_TRUE(tip.contains(clash + QStringLiteral("该节已有") + gClassNames(7, otherClass).trimmed()))
        << tip.toStdString();
    if (!tipBefore.isEmpty()) {
        EXPECT_EQ(tip, tipBefore);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ForcedLessonReloadTest,
    ::testing::Values(ReloadCase { "run_room_reopened", 0, false },
        ReloadCase { "run_room_restarted", 0, true }, ReloadCase { "forced_teacher_reopened", 1, false },
        ReloadCase { "forced_teacher_restarted", 1, true }, ReloadCase { "user_teacher_reopened", 2, false },
        ReloadCase { "user_teacher_restarted", 2, true }, ReloadCase { "forced_joint_reopened", 3, false },
        ReloadCase { "forced_joint_restarted", 3, true }),
    [](const ::testing::TestParamInfo<ReloadCase>& info) { return std::string(info.param.name); });

// A double booking written into the file by hand (7/1 given a lesson of the teacher of 7/2's computing
// lesson at day 1 period 1, marked as an ordinary lesson) is no forced lesson: after the window or the
// program is opened again it is asked about as before, while the forced lesson beside it gives no message.
class HandEditedReloadTest : public ForcedLessonConsistencyTest,
                             public ::testing::WithParamInterface<bool> { };

TEST_P(HandEditedReloadTest, AHandEditedDoubleBookingIsStillAskedAbout)
{
    roomFullOfClassTwo();
    setRow(7, 2, 1, kComputing, 4, 30, 0, 1);
    Scheduler scheduler(store, seeded);
    ASSERT_EQ(scheduler.Jp(7, 1), RunStatus::Conflicts);
    // The file and the class data edited alike: 7/1's Monday first period is a maths lesson of teacher 4,
    // who teaches 7/2 then (the reader would give a lesson the teacher of the class data).
    setRow(7, 1, 2, kChinese, 0, 28);
    setRow(7, 1, 3, kMaths, 4, 1);
    classCell(1, 1, 1, 7, 1) = classCell(2, 1, 1, 7, 1) = ClassCellText(kMaths, 4, 0, kKindOrdinary);
    reload(GetParam());

    gOperationMode = QStringLiteral("查班");
    dialogs->prompts.clear();
    dialogs->answerNo();
    RecordingReport report;
    EXPECT_FALSE(CheckTimetableConsistency(store, report));
    const QString asked = dialogs->texts().join(u'\n');
    // Nothing tells the two lessons of teacher 4 apart: both classes are offered, and only they.
    const QString names = QStringLiteral("　　") + gClassNames(7, 1).trimmed() + QStringLiteral("、")
        + gClassNames(7, 2).trimmed() + QStringLiteral("等班级的班级课表和教师课表不一致！");
    EXPECT_TRUE(asked.contains(names)) << asked.toStdString();
    EXPECT_EQ(asked.count(QStringLiteral("班级的班级课表和教师课表不一致！")), 1) << asked.toStdString();
    EXPECT_FALSE(asked.contains(QStringLiteral("微机室课表不同"))) << asked.toStdString();
    EXPECT_EQ(cells::classKind(classCell(1, 3, 2, 7, 1)), kKindTeacherBusy) << "No deletes nothing";
}

INSTANTIATE_TEST_SUITE_P(ReopenedOrRestarted, HandEditedReloadTest, ::testing::Bool(),
    [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "restarted" : "reopened"; });

} // namespace
} // namespace testkit
