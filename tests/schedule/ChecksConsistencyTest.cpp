#include "CheckFixture.h"

#include "core/CellCoding.h"
#include "core/Model.h"
#include "schedule/Checks.h"
#include "schedule/ForcedChange.h"
#include "schedule/TimetableRebuild.h"

using namespace Module1;
using testkit::CheckTest;

namespace {

class ConsistencyCheckTest : public CheckTest {
protected:
    void SetUp() override
    {
        CheckTest::SetUp();
        place(7, 1, 1, 1, kChinese, 1, 0);
        place(7, 1, 1, 2, kMaths, 2, 1);
        place(7, 2, 1, 1, kMaths, 3, 0);
        place(7, 2, 3, 2, kMaths, 3, 0);
        place(8, 1, 2, 3, kComputing, 4, 2);
        putCell(7, 3, 1, 8, QStringLiteral("0030010015")); // a unified lesson: no teacher cell to compare
        setClassData(7, 1, { { kChinese, 1, 5, 0, 0 }, { kMaths, 2, 5, 0, 1 } });
        setClassData(7, 2, { { kMaths, 3, 5, 0, 0 } });
        setClassData(8, 1, { { kComputing, 4, 2, 0, 2 } });
        for (int g = 7; g <= 8; ++g)
            for (int c = 1; c <= gClassesPerGrade[g]; ++c)
                setScheduled(g, c);
        gScheduledClassCount = 5;
        view.calls.clear();
    }

    // 7/2's maths teacher shows 7/1's maths lesson at Monday period 1; room 2 lost 8/1's lesson; 7/1's
    // class data give its maths to teacher 5.
    static void plantFaults()
    {
        teacherCell(1, 1, 1, 3) = QStringLiteral("0020701000");
        roomCell(1, 2, 3, 2) = QString();
        gClassCourseData(2, 2, 7, 1) = 5;
    }

    bool run() { return schedule::CheckTimetableConsistency(store, report); }

    static QString question(const QString& names, bool checkMode)
    {
        return QStringLiteral("　　") + names + QStringLiteral("班级的班级课表和教师课表不一致！")
            + (checkMode ? QString()
                         : QStringLiteral(
                             "（如果希望知道具体情况，请按“检查”按钮，“检查项目”框选择“(25)班级课表和教师、"
                             "教室课表不一致的班级”，按“检查”按钮。）"))
            + QStringLiteral(
                "\r\n　　原因可能是：1、用户直接修改了课表数据文件；2、使用了“排课调课”的“修改”功能（不考虑排"
                "课原则和条件的强行修改）；3、在已做后面操作的情况下又回过头来修改了前面的设置而且没有按提示"
                "正"
                "确操作；4、对课表文件做了升级操作。\r\n"
                "　　现在需要删除这些班级的课表（不保留锁定课和统一课！），重新编排。删除这些班级课表吗（如果"
                "删"
                "除，按“确定”后需要耐心等待一段时间。）？");
    }

    const QString kAdvice
        = QStringLiteral("保存，然后一定要关闭“排课调课”模块（按“关闭”按钮），再打开该窗体，重新排课。");
};

} // namespace

TEST_F(ConsistencyCheckTest, ASoundTimetableGivesNothing)
{
    for (const QString& mode : { QStringLiteral("检查"), QStringLiteral("查班") }) {
        gOperationMode = mode;
        EXPECT_FALSE(run());
    }
    EXPECT_TRUE(dialogs->prompts.empty()) << dialogs->texts().join(u'\n').toStdString();
    EXPECT_TRUE(report.results.isEmpty()) << report.results.join(u'\n').toStdString();
}

TEST_F(ConsistencyCheckTest, InsideTheCheckingWindowEveryDifferenceIsListed)
{
    plantFaults();
    gOperationMode = QStringLiteral("检查");
    dialogs->answerNo();
    const auto classes = gClassTimetable;
    const auto teachers = gTeacherTimetable;

    EXPECT_FALSE(run());
    EXPECT_EQ(report.results,
        QStringList({
            QStringLiteral("0701初一１班班课表里的数学教师与班级数据的教师不符！"),
            QStringLiteral("0702初一２班星期一第 1节和  3王　五课表不同"),
            QStringLiteral("0801初二１班星期二第 3节和  2机房课表不同"),
        }));
    EXPECT_EQ(dialogs->texts(), QStringList { question(QStringLiteral("初一２班"), true) });
    EXPECT_EQ(report.moves, QStringList { QStringLiteral("showScheduled") });
    EXPECT_TRUE(gClassTimetable == classes);
    EXPECT_TRUE(gTeacherTimetable == teachers);
    EXPECT_TRUE(backups().isEmpty());
}

TEST_F(ConsistencyCheckTest, OutsideTheCheckingWindowRoomsAndClassDataComeAsMessages)
{
    plantFaults();
    gOperationMode = QStringLiteral("查班");
    dialogs->answerNo();

    EXPECT_FALSE(run());
    EXPECT_TRUE(report.results.isEmpty());
    EXPECT_EQ(dialogs->texts(),
        QStringList({
            QStringLiteral(
                "　　0701初一１班班的班级数据里设定的数学教师是5孙　七，而该班课表里的教师是2李　四\r\n"
                "请删除有关班级的课表，")
                + kAdvice,
            QStringLiteral("　　0801初二１班星期二第 3节和002 机房课表不同，请删除初二１班课表，") + kAdvice,
            question(QStringLiteral("初一２班"), false),
        }));
}

TEST_F(ConsistencyCheckTest, RoomDifferencesAloneGiveAMessageEachAndNoQuestion)
{
    roomCell(1, 2, 3, 2) = QString();
    place(8, 2, 4, 4, kMaths, 5, 2);
    roomCell(1, 4, 4, 2) = QStringLiteral("0020801005"); // another class's lesson
    gOperationMode = QStringLiteral("查班");
    EXPECT_FALSE(run());
    ASSERT_EQ(dialogs->prompts.size(), 2u);
    EXPECT_TRUE(
        dialogs->prompts[1].text.startsWith(QStringLiteral("　　0802初二２班星期四第 4节和002 机房")));
    EXPECT_EQ(dialogs->prompts[1].kind, testkit::Prompt::Info);
}

TEST_F(ConsistencyCheckTest, ACourseWithTwoRowsIsComparedWithBothTeachers)
{
    setClassData(7, 1, { { kChinese, 0, 5, 0, 0 }, { kMaths, 2, 3, 0, 1 }, { kMaths, 5, 2, 0, 0 } });
    place(7, 1, 2, 1, kMaths, 5, 0);
    place(7, 1, 2, 2, kMaths, 6, 0);
    gOperationMode = QStringLiteral("机排");

    EXPECT_FALSE(run());
    EXPECT_EQ(dialogs->texts(),
        QStringList {
            QStringLiteral(
                "　　0701初一１班班的班级数据里设定的语文教师无，而该班课表里的教师是1张　三\r\n"
                "　　0701初一１班班的班级数据里设定的数学教师是2李　四，而该班课表里的教师是6周　八\r\n"
                "　　0701初一１班班的班级数据里设定的数学教师是5孙　七，而该班课表里的教师是6周　八\r\n"
                "请删除有关班级的课表，")
            + kAdvice });
}

TEST_F(ConsistencyCheckTest, SeveralClassesOrALongNameAreFollowedByDeng)
{
    struct Case {
        int nameWidth;
        bool secondClass;
        QString names;
    };
    for (const Case& c : {
             Case { 5, false, QStringLiteral("初一２班") },
             Case { 5, true, QStringLiteral("初一２班、初二１班等") },
             Case { 3, false, QStringLiteral("初一２班等") },
         }) {
        SCOPED_TRACE(c.names.toStdString());
        gClassNameWidth = c.nameWidth;
        teacherCell(1, 1, 1, 3) = QString();
        teacherCell(1, 2, 3, 4) = c.secondClass ? QStringLiteral("7") : QStringLiteral("0030801002");
        gOperationMode = QStringLiteral("检查");
        dialogs->prompts.clear();
        dialogs->answerNo();
        run();
        ASSERT_EQ(dialogs->prompts.size(), 1u);
        EXPECT_EQ(dialogs->prompts[0].text, question(c.names, true));
    }
}

TEST_F(ConsistencyCheckTest, DeletingBacksUpAndClosesTheWindows)
{
    plantFaults();
    place(7, 2, 4, 5, kChinese, 1, 0);
    classCell(1, 4, 5, 7, 2)[9] = u'1'; // locked
    putCell(7, 2, 5, 8, QStringLiteral("0030010015"));
    gOperationMode = QStringLiteral("检查");
    dialogs->answerYes();

    EXPECT_TRUE(run());
    EXPECT_EQ(report.moves,
        QStringList(
            { QStringLiteral("showScheduled"), QStringLiteral("deleted 7/2"), QStringLiteral("showScheduled"),
                QStringLiteral("closeChecking"), QStringLiteral("closeScheduling") }));
    ASSERT_EQ(backups().size(), 1);
    EXPECT_EQ(session.mDeleteUnifiedToo, 1);
    EXPECT_EQ(session.mDeleteLockedToo, 1);
    for (const auto& [day, period] : { std::pair { 1, 1 }, { 3, 2 }, { 4, 5 }, { 5, 8 } }) {
        EXPECT_EQ(classCell(1, day, period, 7, 2), QString());
        EXPECT_EQ(classCell(2, day, period, 7, 2), QString());
    }
    EXPECT_EQ(teacherCell(1, 3, 2, 3), QString());
    EXPECT_EQ(teacherCell(1, 4, 5, 1), QString());
    EXPECT_EQ(teacherCell(1, 1, 1, 3), u"0020701000") << "another class's lesson stays";
    EXPECT_EQ(gClassScheduled(7, 2), 0);
    EXPECT_EQ(gScheduledClassCount, 4);
    EXPECT_EQ(classCell(1, 1, 2, 7, 1), ClassCellText(kMaths, 2, 1, kKindOrdinary));
}

// A forced double booking: teacher 1 gives one class Chinese at Monday period 1, and a forced change gives
// the other class Chinese with teacher 1 then. The teacher's cell keeps one of the two lessons, the forced
// one right after the change and the later class's once the timetables are entered anew in class order;
// the question names the class of the forced lesson either way, and Yes leaves the other class's week and
// the teacher's week agreeing.
struct ForcedBooking {
    int forcedClass;
    int rightClass;
    bool enterAnew; // the window opened again: teacher cells entered from the class timetables
};

class ForcedDoubleBookingTest : public ConsistencyCheckTest,
                                public testing::WithParamInterface<ForcedBooking> { };

TEST_P(ForcedDoubleBookingTest, OffersTheClassOfTheForcedLesson)
{
    const ForcedBooking c = GetParam();
    remove(7, 1, 1, 1);
    remove(7, 2, 1, 1);
    place(7, c.rightClass, 1, 1, kChinese, 1, 0);
    place(7, c.forcedClass, 1, 1, kMaths, c.forcedClass == 1 ? 2 : 3, 0);
    setClassData(7, c.rightClass, { { kChinese, 1, 5, 0, 0 }, { kMaths, 3, 5, 0, 0 } });
    setClassData(7, c.forcedClass, { { kChinese, 1, 5, 0, 0 }, { kMaths, 2, 5, 0, 0 } });
    dialogs->answerYes(); // the teacher's timetable is taken at that time
    ASSERT_TRUE(schedule::Xg(store, 7, c.forcedClass, 1, 1, kChinese, 1, 0));
    EXPECT_EQ(classCell(1, 1, 1, 7, c.forcedClass), ClassCellText(kChinese, 1, 0, kKindTeacherBusy));
    if (c.enterAnew) {
        gTeacherTimetable.fill(QString());
        gRoomTimetable.fill(QString());
        enterAllClasses();
    }
    gOperationMode = QStringLiteral("检查");
    dialogs->prompts.clear();
    dialogs->answerNo();
    EXPECT_FALSE(run());
    ASSERT_EQ(dialogs->prompts.size(), 1u);
    EXPECT_EQ(dialogs->prompts[0].text, question(gClassNames(7, c.forcedClass).trimmed(), true));

    dialogs->prompts.clear();
    report.moves.clear();
    dialogs->answerYes();
    EXPECT_TRUE(run());
    EXPECT_TRUE(report.moves.contains(QStringLiteral("deleted 7/%1").arg(c.forcedClass)));
    EXPECT_FALSE(report.moves.contains(QStringLiteral("deleted 7/%1").arg(c.rightClass)));
    EXPECT_EQ(classCell(1, 1, 1, 7, c.rightClass), ClassCellText(kChinese, 1, 0, kKindOrdinary));
    EXPECT_EQ(teacherCell(1, 1, 1, 1), TeacherLessonCellText(kChinese, 7, c.rightClass, 0));
    dialogs->prompts.clear();
    EXPECT_FALSE(run()) << "nothing left to offer";
    EXPECT_TRUE(dialogs->prompts.empty()) << dialogs->texts().join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(EitherOrder, ForcedDoubleBookingTest,
    testing::Values(ForcedBooking { 1, 2, false }, ForcedBooking { 1, 2, true },
        ForcedBooking { 2, 1, false }, ForcedBooking { 2, 1, true }));

// A forced lesson and a double booking written into the file by hand meet at one teacher and time: 7/2's
// Chinese forced over 7/1's, and 7/3 given the same teacher's Chinese as an ordinary lesson. Entered anew
// as the window's load enters them, the forced lesson gets its record back and is no member of the
// booking: the question names the class whose class data give the course to another teacher, not the class
// of the forced lesson.
TEST_F(ConsistencyCheckTest, ARecordedForcedLessonStaysOutOfAnotherDoubleBooking)
{
    remove(7, 2, 1, 1);
    setClassData(7, 2, { { kChinese, 1, 5, 0, 0 }, { kMaths, 3, 5, 0, 0 } });
    setClassData(7, 3, { { kChinese, 5, 5, 0, 0 } });
    force(7, 2, 1, 1, kChinese, 1, 0);
    ASSERT_EQ(session.mConflictRecords.size(), 1u);
    putLesson(7, 3, 1, 1, kChinese, 1, 0);
    gTeacherTimetable.fill(QString());
    gRoomTimetable.fill(QString());
    session.mConflictRecords.clear();
    enterAllClasses();
    EXPECT_EQ(schedule::RecordForcedLessons(store), 1);
    ASSERT_EQ(session.mConflictRecords.size(), 1u);
    EXPECT_EQ(session.mConflictRecords[0].cls, 2);

    gOperationMode = QStringLiteral("检查");
    dialogs->prompts.clear();
    dialogs->answerNo();
    EXPECT_FALSE(run());
    ASSERT_EQ(dialogs->prompts.size(), 1u);
    EXPECT_EQ(dialogs->prompts[0].text, question(gClassNames(7, 3).trimmed(), true));
}

// A double booking written into the timetable file by hand carries no mark of the lesson placed over a
// taken teacher: the class whose class data give the course to another teacher is offered, and when
// nothing tells the classes apart, every class of the booking is. A teacher who teaches a class's course
// jointly is one its class data give the course to.
TEST_F(ConsistencyCheckTest, AnUnmarkedDoubleBookingOffersWhatTheClassDataTellApart)
{
    struct Case {
        int dataTeacherOf71; // 7/1's Chinese teacher in its class data
        bool jointIn72; // teacher 1 gives 7/2's Chinese jointly with teacher 5, its own teacher
        QString names;
    };
    for (const Case& c : {
             Case { 5, false, QStringLiteral("初一１班") },
             Case { 1, false, QStringLiteral("初一１班、初一２班等") },
             Case { 1, true, QStringLiteral("初一１班、初一２班等") },
         }) {
        SCOPED_TRACE(c.names.toStdString() + (c.jointIn72 ? " joint" : ""));
        const int teacherOf72 = c.jointIn72 ? 5 : 1;
        setJointTeaching({ { 7, 2, kChinese, c.jointIn72 ? 1 : 0 } });
        putLesson(7, 1, 1, 1, kChinese, 1, 0);
        putLesson(7, 2, 1, 1, kChinese, teacherOf72, 0);
        setClassData(7, 1, { { kChinese, c.dataTeacherOf71, 5, 0, 0 }, { kMaths, 2, 5, 0, 1 } });
        setClassData(7, 2, { { kChinese, teacherOf72, 5, 0, 0 }, { kMaths, 3, 5, 0, 0 } });
        gTeacherTimetable.fill(QString());
        gRoomTimetable.fill(QString());
        enterAllClasses(); // teacher 1's cell keeps 7/2's lesson
        gOperationMode = QStringLiteral("检查");
        dialogs->prompts.clear();
        dialogs->answerNo();
        EXPECT_FALSE(run());
        ASSERT_EQ(dialogs->prompts.size(), 1u);
        EXPECT_EQ(dialogs->prompts[0].text, question(c.names, true));
    }
}
