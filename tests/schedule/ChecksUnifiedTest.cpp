#include "CheckFixture.h"

#include "core/CellCoding.h"
#include "core/Model.h"
#include "schedule/Checks.h"
#include "schedule/TimetableRebuild.h"

using namespace Module1;
using testkit::CheckTest;

namespace {

class UnifiedCheckTest : public CheckTest {
protected:
    void SetUp() override
    {
        CheckTest::SetUp();
        // 1: the whole school's class meeting, Monday period 8, given by the head teachers in room 1.
        // 2: a lesson of class 7/2 alone on Tuesday periods 3 and 4, teacher 2, no room.
        gUnifiedLessonCount = 2;
        gUnifiedLessons.redim({ { 1, 7 }, { 1, 2 } });
        setUnified(1, u"5", u"0000", u"0108", u"003", u"班主任", u"001");
        setUnified(2, u"8", u"0702", u"02030204", u"001", u"002", u"000");
        for (int g = 7; g <= 8; ++g)
            for (int c = 1; c <= gClassesPerGrade[g]; ++c)
                putCell(g, c, 1, 8, QStringLiteral("0030010015"));
        putCell(7, 2, 2, 3, QStringLiteral("0010020008"));
        putCell(7, 2, 2, 4, QStringLiteral("0010020008"));
    }

    static void setUnified(int n, QStringView kind, QStringView classes, QStringView times,
        QStringView course, QStringView teachers, QStringView rooms)
    {
        gUnifiedLessons(1, n) = kind.toString();
        gUnifiedLessons(2, n) = classes.toString();
        gUnifiedLessons(3, n) = times.toString();
        gUnifiedLessons(4, n) = course.toString();
        gUnifiedLessons(5, n) = teachers.toString();
        gUnifiedLessons(6, n) = rooms.toString();
    }

    // Faults: 7/1 keeps its lesson with join marks (no fault); 7/2 has another room, 7/3 nothing and 8/1
    // another kind at lesson 1; 7/2 holds an ordinary lesson where lesson 2 belongs on Tuesday period 4.
    static void plantFaults()
    {
        putCell(7, 1, 1, 8, QStringLiteral("0030010015**"));
        putCell(7, 2, 1, 8, QStringLiteral("0030010025"));
        putCell(7, 3, 1, 8, QString());
        putCell(8, 1, 1, 8, QStringLiteral("0030010016"));
        putLesson(7, 2, 2, 4, kMaths, 2, 0);
    }

    bool run() { return schedule::CheckUnifiedLessons(store, report); }
    void expectDeletion(const QString& mode);

    const QString kFoundNames = QStringLiteral("初一２班　、初一３班　、初二１班　");
};

} // namespace

TEST_F(UnifiedCheckTest, NothingIsCheckedWithoutUnifiedLessonsOrDuringAnUpgrade)
{
    plantFaults();
    for (const bool upgrade : { false, true }) {
        SCOPED_TRACE(upgrade);
        gUnifiedLessonCount = upgrade ? 2 : 0;
        gUpgradeInProgress = upgrade ? 1 : 0;
        EXPECT_FALSE(run());
        EXPECT_TRUE(dialogs->prompts.empty());
        EXPECT_EQ(gClassTimetable(1, 1, 8, 7, 2), u"0030010025");
    }
}

TEST_F(UnifiedCheckTest, ASoundTimetableAsksNothing)
{
    putCell(7, 1, 1, 8, QStringLiteral("0030010015***"));
    EXPECT_FALSE(run());
    EXPECT_TRUE(dialogs->prompts.empty()) << dialogs->texts().join(u'\n').toStdString();
}

TEST_F(UnifiedCheckTest, ReportsEachLessonThenAsksOnceForEveryClassFound)
{
    plantFaults();
    dialogs->answerNo(); // delete?
    dialogs->answerNo(); // bring the teacher timetables into line?
    const auto before = gClassTimetable;

    EXPECT_FALSE(run());
    const QString advice = QStringLiteral("　　需要删除这些班级的课表（不保留统一课），重新编排，还可能需要检"
                                          "查“全校排课条件”的“统一课”的设置有没有冲突处。");
    EXPECT_EQ(dialogs->texts(),
        QStringList({
            QStringLiteral("　　初一２班班的班级课表星期一第8节和“全校排课条件”的第1次“统一课”不一致，\r\n"
                           "　　初一３班班的班级课表星期一第8节和“全校排课条件”的第1次“统一课”不一致，\r\n"
                           "　　初二１班班的班级课表星期一第8节和“全校排课条件”的第1次“统一课”不一致，\r\n")
                + advice,
            QStringLiteral("　　初一２班班的班级课表星期二第4节和“全校排课条件”的第2次“统一课”不一致，\r\n")
                + advice,
            QStringLiteral("删除以下这些班级课表吗？\r\n　　") + kFoundNames,
            QStringLiteral(
                "　　是否需要把所有教师课表中和班级课表不一致的部分，按照班级课表修改成和班级课表一致？\r\n"
                "　　")
                + kFoundNames,
        }));
    EXPECT_TRUE(gClassTimetable == before) << "answering No changes nothing";
    EXPECT_TRUE(report.moves.isEmpty());
    EXPECT_TRUE(backups().isEmpty());
}

TEST_F(UnifiedCheckTest, WhileClassesAreSwappedOnlyTheQuestionsCome)
{
    plantFaults();
    gClassSwapMode = 1;
    dialogs->answerNo();
    dialogs->answerNo();
    EXPECT_FALSE(run());
    ASSERT_EQ(dialogs->prompts.size(), 2u);
    EXPECT_EQ(dialogs->prompts[0].kind, testkit::Prompt::Question);
    EXPECT_TRUE(dialogs->prompts[0].text.startsWith(QStringLiteral("删除以下这些班级课表吗？")));
}

// Deletes the classes found after the faults were planted, in the operation mode given, and checks what
// is left.
void UnifiedCheckTest::expectDeletion(const QString& mode)
{
    plantFaults();
    putLesson(7, 2, 3, 3, kChinese, 4, 2);
    putLesson(7, 3, 5, 1, kMaths, 5, 0, kKindLocked);
    putLesson(7, 1, 3, 3, kMaths, 6, 0);
    enterAllClasses();
    for (int g = 7; g <= 8; ++g)
        for (int c = 1; c <= gClassesPerGrade[g]; ++c)
            setScheduled(g, c, !(g == 7 && c == 3));
    gScheduledClassCount = 4;
    gOperationMode = mode;
    dialogs->answerYes();

    EXPECT_TRUE(run());
    ASSERT_EQ(backups().size(), 1);
    EXPECT_TRUE(backups().front().endsWith(QStringLiteral("检查删除班级课表前自动备份.txt")));
    for (const auto& [g, c] : { std::pair { 7, 2 }, { 7, 3 }, { 8, 1 } }) {
        for (int layer = 1; layer <= 2; ++layer)
            for (int day = 1; day <= 5; ++day)
                for (int period = 1; period <= 8; ++period)
                    EXPECT_EQ(gClassTimetable(layer, day, period, g, c), QString()) << g << c << layer;
        EXPECT_EQ(gClassScheduled(g, c), 0);
    }
    EXPECT_EQ(gScheduledClassCount, 2) << "7/3 was not counted as scheduled";
    EXPECT_EQ(teacherCell(1, 3, 3, 4), QString());
    EXPECT_EQ(teacherCell(2, 3, 3, 4), QString());
    EXPECT_EQ(roomCell(1, 3, 3, 2), QString());
    EXPECT_EQ(teacherCell(1, 5, 1, 5), QString()) << "locked lessons go too";
    EXPECT_EQ(teacherCell(1, 3, 3, 6), u"0020701000") << "other classes keep their lessons";
    EXPECT_EQ(gClassTimetable(1, 1, 8, 7, 1), u"0030010015**");
    EXPECT_EQ(session.mUnsavedChange, u"1");
    QStringList moves = { QStringLiteral("deleted 7/2"), QStringLiteral("deleted 7/3"),
        QStringLiteral("deleted 8/1"), QStringLiteral("leaveForClassData") };
    if (mode == u"检查")
        moves << QStringLiteral("closeChecking");
    EXPECT_EQ(report.moves, moves);
    EXPECT_TRUE(
        dialogs->saw(QStringLiteral("　　按“确定”按钮后，将退出“排课调课”模块，进入“班级排课数据”模块")));
}

TEST_F(UnifiedCheckTest, DeletingFromTheSchedulingWindowLeavesForTheClassData)
{
    expectDeletion(QStringLiteral("查班"));
}

TEST_F(UnifiedCheckTest, DeletingInsideTheCheckingWindowAlsoClosesIt)
{
    expectDeletion(QStringLiteral("检查"));
}

TEST_F(UnifiedCheckTest, AFailedBackupDeletesNothingUnlessTheUserGoesOn)
{
    plantFaults();
    gTimetablePath = path(QStringLiteral("别的_Kb.txt")); // not on disk
    const auto before = gClassTimetable;
    dialogs->answerYes(); // delete
    dialogs->answerNo(); // go on without a backup?
    dialogs->answerNo(); // teacher timetables
    EXPECT_FALSE(run());
    EXPECT_TRUE(dialogs->saw(QStringLiteral("备份失败，仍要继续吗？")));
    EXPECT_TRUE(gClassTimetable == before);
    EXPECT_TRUE(report.moves.isEmpty());
}

TEST_F(UnifiedCheckTest, KeepingTheClassesCanRebuildTheTeacherAndRoomTimetables)
{
    // At load the class lesson of 7/2 was entered first and the placement of the unified lessons then
    // wrote lesson 2 over teacher 2's cell, as the conditions want it.
    putLesson(7, 2, 2, 4, kMaths, 2, 0);
    putLesson(7, 1, 1, 7, kChinese, 3, 2); // a make-up period the window has narrowed away
    putLesson(8, 2, 4, 1, kChinese, 1, 1);
    gClassTimetable(2, 4, 1, 8, 2) = ClassCellText(kChinese, 5, 1, kKindOrdinary); // a substitution
    enterAllClasses();
    for (int layer = 1; layer <= 2; ++layer) {
        teacherCell(layer, 2, 3, 2) = QStringLiteral("0019002000");
        teacherCell(layer, 2, 4, 2) = QStringLiteral("0019002000");
        teacherCell(layer, 3, 1, 4) = QStringLiteral("6"); // a meeting
        teacherCell(layer, 3, 2, 5) = QStringLiteral("0010801000"); // a lesson no class holds
        roomCell(layer, 1, 8, 1) = QStringLiteral("0039001999");
        roomCell(layer, 1, 7, 2) = QString();
    }
    teacherCell(2, 4, 1, 5) = QStringLiteral("0010802001");
    teacherCell(2, 4, 1, 1) = QString();
    gPeriodsPerDay = 6;
    gClassTeacherCheckText = QStringLiteral("报告");
    dialogs->answerNo();
    dialogs->answerYes();

    EXPECT_FALSE(run());
    for (int layer = 1; layer <= 2; ++layer) {
        SCOPED_TRACE(layer);
        EXPECT_EQ(teacherCell(layer, 2, 4, 2), u"0020702000") << "the class timetable's lesson";
        EXPECT_EQ(teacherCell(layer, 2, 3, 2), u"0019002000") << "7/2 still holds lesson 2 here";
        EXPECT_EQ(teacherCell(layer, 3, 1, 4), u"6");
        EXPECT_EQ(teacherCell(layer, 3, 2, 5), QString());
        EXPECT_EQ(roomCell(layer, 1, 8, 1), u"0039001999");
        EXPECT_EQ(roomCell(layer, 1, 7, 2), u"0010701003");
        EXPECT_EQ(teacherCell(layer, 1, 7, 3), u"0010701002");
    }
    EXPECT_EQ(teacherCell(1, 4, 1, 1), u"0010802001");
    EXPECT_EQ(teacherCell(2, 4, 1, 1), QString());
    EXPECT_EQ(teacherCell(1, 4, 1, 5), QString());
    EXPECT_EQ(teacherCell(2, 4, 1, 5), u"0010802001");
    EXPECT_EQ(gPeriodsPerDay, 6);
    EXPECT_EQ(gLastWeekday, 5);
    EXPECT_EQ(gClassTeacherCheckText, u"报告");
}

// A lesson of 8/1 forced over 7/1's lesson of teacher 1 keeps its record through the rebuild the user asks
// for: the rebuild writes the later class's lesson into the teacher's cell, and the forced lesson's record
// is made anew from its mark, so the teacher's cell shows 7/1's lesson again and the consistency check
// finds nothing to ask about.
TEST_F(UnifiedCheckTest, TheRebuildKeepsTheRecordOfAForcedLesson)
{
    place(7, 1, 3, 1, kChinese, 1, 0);
    force(8, 1, 3, 1, kChinese, 1, 0);
    ASSERT_EQ(session.mConflictRecords.size(), 1u);
    plantFaults();
    dialogs->answerNo(); // the classes are kept
    dialogs->answerYes(); // the teacher and room timetables follow the class timetables

    EXPECT_FALSE(run());
    EXPECT_EQ(teacherCell(1, 3, 1, 1), TeacherLessonCellText(kChinese, 7, 1, 0));
    ASSERT_EQ(session.mConflictRecords.size(), 1u);
    EXPECT_EQ(session.mConflictRecords[0].grade, 8);
    EXPECT_EQ(session.mConflictRecords[0].displacedTeacherCell, TeacherLessonCellText(kChinese, 7, 1, 0));
    gOperationMode = QStringLiteral("查班");
    dialogs->prompts.clear();
    EXPECT_FALSE(schedule::CheckTimetableConsistency(store, report));
    EXPECT_TRUE(dialogs->prompts.empty()) << dialogs->texts().join(u'\n').toStdString();
}
