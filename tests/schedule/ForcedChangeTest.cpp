/*
 * Exercises schedule::Xg, which puts a lesson into a class's period whatever stands there. On the
 * temporary layer the dates are chosen first; a collision then leads to one question, and after a
 * yes the old lesson leaves together with its blocks, the new one is entered, and the change is
 * remembered, with a record file for temporary changes only. The tests compare cell texts, code
 * lists, drawing calls and prompts before and after. Several also compare the teacher and room
 * timetables with a rebuild from the class timetable, where an empty difference text means that
 * they agree.
 */
#include "RebuildCheck.h"
#include "changes/RecordFixture.h"

#include "core/CellCoding.h"
#include "core/Model.h"
#include "platform/Random.h"
#include "schedule/ForcedChange.h"
#include "schedule/LessonRemoval.h"
#include "schedule/RecordReplay.h"

#include <QFile>
#include <functional>

using namespace Module1;
using changes::CurrentChange;
using schedule::GridTitle;

namespace {

// Compares the six values of each side of a change one by one. A field added to CurrentChange has
// to be added here too, or a difference in it would go unnoticed.
bool sameChange(const CurrentChange& a, const CurrentChange& b)
{
    return a.changeDay1 == b.changeDay1 && a.changePeriod1 == b.changePeriod1 && a.changeDay2 == b.changeDay2
        && a.changePeriod2 == b.changePeriod2 && a.changeTeacher1 == b.changeTeacher1
        && a.changeCourse1 == b.changeCourse1 && a.changeRoom1 == b.changeRoom1
        && a.changeTeacher2 == b.changeTeacher2 && a.changeCourse2 == b.changeCourse2
        && a.changeRoom2 == b.changeRoom2 && a.changePartner1 == b.changePartner1
        && a.changePartner2 == b.changePartner2;
}

// Compared as a whole with the prompt shown, so a change of wording or spacing in the program has
// to be repeated here.
const QString kPrintQuestion
    = QStringLiteral("　　打印临时改课通知吗？如果打印，请准备好打印机和打印纸。如果以后还需要"
                     "打印，请在“打印导出”模块选择项目“临时调课表”。");

} // namespace

// Class 7/1 has Chinese with teacher 4 and maths with teacher 2 in room 1; on Tuesday, period 3, it has
// maths.
class ForcedChangeTest : public testkit::RecordTest {
protected:
    void SetUp() override
    {
        RecordTest::SetUp();
        gOperationMode = QStringLiteral("强行改课");
        gSchoolShortName = QStringLiteral("实验中学　");
        // Rows 1 to 3 and fields 1 to 5 for grades 7 and 8, classes 1 to 3. The bounds must cover
        // what setRow writes, which goes up to field 5.
        gClassCourseData.redim({ { 1, 3 }, { 1, 5 }, { 7, 8 }, { 1, 3 } });
        gClassCourseCount.redim({ { 7, 8 }, { 1, 3 } });
        setRow(1, kChinese, 4, 0);
        setRow(2, kMaths, 2, 1);
        session.mGridCount = 3;
        // The order fixes the grid numbers in the expected drawing calls: grid 0 is the class, 1
        // is teacher 2 and 2 is teacher 4. The mTeacherGrid entries below must match it.
        view.titles = { GridTitle::ofClass(7, 1), GridTitle::teacher(2), GridTitle::teacher(4) };
        session.mTeacherGrid[2] = 1;
        session.mTeacherGrid[4] = 2;
        startOver();
    }

    // Only 7/1's maths lesson in the timetables (entered with the rules set now); nothing listed, shown
    // or asked.
    void startOver()
    {
        gClassTimetable.fill(QString());
        gTeacherTimetable.fill(QString());
        gRoomTimetable.fill(QString());
        // The counts are cleared together with the cells; otherwise lessons of an earlier case
        // would still count and could bring up the question about full classes.
        session.mGradeSamePeriodClasses.fill(0);
        session.mSchoolSamePeriodClasses.fill(0);
        gChangedTeachersThisEdit.clear();
        gChangedRoomsThisEdit.clear();
        gTempChangedClassList.clear();
        place(7, 1, 2, 3, kMaths, 2, 1);
        // Cleared after placing the lesson, so that calls and prompts found later belong to the
        // step under test.
        view.calls.clear();
        dialogs->prompts.clear();
    }

    static void setRow(int row, int course, int teacher, int room)
    {
        gClassCourseData(row, 1, 7, 1) = course;
        gClassCourseData(row, 2, 7, 1) = teacher;
        gClassCourseData(row, 5, 7, 1) = room;
        // The count only grows, so rows may be set in any order; setting row 1 again after row 2
        // leaves it at 2.
        gClassCourseCount(7, 1) = std::max(gClassCourseCount(7, 1), row);
    }

    bool force(int day, int period, int course, int teacher, int room)
    {
        return schedule::Xg(store, 7, 1, day, period, course, teacher, room);
    }

    // A snapshot of both layers and the three code lists, taken before and after a refused change.
    // The session's same-period counts are not part of it.
    QStringList everything() const
    {
        return layerCells(1) + layerCells(2)
            + QStringList({ gChangedTeachersThisEdit, gChangedRoomsThisEdit, gTempChangedClassList });
    }

    bool recordFileExists() const { return QFile::exists(gTempChangeRecordsPath); }
};

// ---- Questions
// ----------------------------------------------------------------------------------------------

TEST_F(ForcedChangeTest, TheFirstCollisionAsksAndNoChangesNothing)
{
    struct Case {
        const char* what;
        std::function<void()> arrange;
        const char* question;
    };
    // The same maths lesson of teacher 2 in room 1 with kind 1 instead of 0, written to layer 1
    // only, so teacher and room cells are untouched.
    const auto lockOld = [] { gClassTimetable(1, 2, 3, 7, 1) = QStringLiteral("0020020011"); };
    // With this rule code a single Chinese lesson already fills a period, as the two cases that
    // use it show. The flags choose whether the limit applies to the grade, the school or both.
    const auto limitChinese = [this](bool grade, bool school) {
        setSamePeriodRules(grade ? QStringList { QStringLiteral("语文") } : QStringList(),
            school ? QStringList { QStringLiteral("语文") } : QStringList());
        gCourseRuleCodes[kChinese] = QStringLiteral("00001100");
    };
    const Case cases[] = {
        { "the new teacher teaches elsewhere, the old lesson is locked",
            [&] {
                // Teacher 4 is busy and the old lesson is locked, so two questions are possible.
                // The expected text shows that the teacher is asked about before the lock.
                place(7, 2, 2, 3, kComputing, 4, 0);
                lockOld();
            },
            "004赵　六教师课表星期二第3节不空，一定要排语文　　吗?" },
        { "the new teacher has a meeting", [] { gTeacherTimetable(1, 2, 3, 4) = QStringLiteral("6"); },
            "004赵　六教师课表星期二第3节不空，一定要排语文　　吗?" },
        { "the new room is taken, the old lesson is locked",
            [&] {
                // Teacher 4 is free here, so the question moves on to room 2, which again comes
                // before the lock.
                place(8, 1, 2, 3, kComputing, 5, 2);
                lockOld();
            },
            "002机房教室课表星期二第3节不空，一定要排语文　　吗?" },
        { "the old lesson is locked", lockOld, "该节原有课数学被锁定，一定要排语文　　吗?" },
        { "the old lesson is locked and was placed on a busy teacher",
            [] { gClassTimetable(1, 2, 3, 7, 1) = QStringLiteral("0020020013"); },
            "该节原有课数学被锁定，一定要排语文　　吗?" },
        { "the old lesson is a unified lesson",
            [] { gClassTimetable(1, 2, 3, 7, 1) = QStringLiteral("0020010007"); },
            "该节原有课数学是统一课，一定要排语文　　吗?" },
        { "the grade's classes at that period are full",
            [&] {
                // The lesson of 7/2 fills the grade and the school at once, yet only the grade's
                // question is expected.
                limitChinese(true, true);
                place(7, 2, 2, 3, kChinese, 5, 0);
            },
            "年级同节班数已满，一定要排吗?" },
        { "the school's classes at that period are full",
            [&] {
                // A lesson of grade 8 leaves grade 7 below its limit and fills only the school,
                // which is how the school's question is reached.
                limitChinese(true, true);
                place(8, 2, 2, 3, kChinese, 5, 0);
            },
            "全校同节班数已满，一定要排吗?" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Rules of the previous case must be gone before startOver, because the lesson it places
        // is entered under the rules in force at that moment.
        for (int course = 0; course <= gCourseCount; ++course)
            gCourseRuleCodes[course] = QStringLiteral("00000000");
        setSamePeriodRules({}, {});
        startOver();
        c.arrange();
        // Arranging a case may place further lessons, so the calls are cleared once more before
        // the one under test.
        view.calls.clear();
        // Day 9 does not occur in the week and serves as a marker: if a refused change overwrote
        // the remembered one, the comparison below would fail.
        session.mCurrentChange.changeDay1 = 9;
        const CurrentChange changeBefore = session.mCurrentChange;
        const QStringList before = everything();
        // Starts from the other layer, so the 1 expected afterwards must have been set by the call
        // itself, even though the answer was No.
        gTimetableLayer = 2;
        dialogs->answerNo();

        EXPECT_FALSE(force(2, 3, kChinese, 4, 2));

        ASSERT_EQ(dialogs->prompts.size(), 1u);
        EXPECT_EQ(dialogs->prompts[0].text, QString::fromUtf8(c.question));
        EXPECT_EQ(dialogs->prompts[0].title, u"请回答");
        EXPECT_FALSE(dialogs->prompts[0].defaultYes);
        EXPECT_TRUE(everything() == before) << "the timetables and code lists are as they were";
        EXPECT_TRUE(sameChange(session.mCurrentChange, changeBefore));
        EXPECT_EQ(gTimetableLayer, 1);
        EXPECT_TRUE(view.calls.isEmpty()) << view.calls.join(u'\n').toStdString();
    }
}

TEST_F(ForcedChangeTest, OneYesIsEnoughAndABusyTeacherGivesKindTwo)
{
    place(7, 2, 2, 3, kComputing, 4, 0);
    gClassTimetable(1, 2, 3, 7, 1) = QStringLiteral("0020020011");
    dialogs->answerYes();

    EXPECT_TRUE(force(2, 3, kChinese, 4, 2));

    EXPECT_EQ(dialogs->prompts.size(), 1u) << "the lock is not asked about as well";
    // Chinese, teacher 4, room 2 and kind 2 for a busy teacher. The lock digit of the old lesson
    // does not carry over, and both layers get the same text.
    EXPECT_EQ(classCell(1, 2, 3, 7, 1), u"0010040022");
    EXPECT_EQ(classCell(2, 2, 3, 7, 1), u"0010040022");
}

TEST_F(ForcedChangeTest, KeepingTheTeacherAsksOnceAndGivesAnOrdinaryLesson)
{
    dialogs->answerYes();

    // Teacher 2's cell is taken by the very lesson being replaced, so the question still comes.
    // Once that lesson is gone the teacher is free, hence kind 0 and not 2 below.
    EXPECT_TRUE(force(2, 3, kChinese, 2, 1));

    EXPECT_EQ(dialogs->texts(),
        QStringList({ QStringLiteral("002李　四教师课表星期二第3节不空，一定要排语文　　吗?") }));
    EXPECT_EQ(classCell(1, 2, 3, 7, 1), u"0010020010");
    EXPECT_EQ(teacherCell(1, 2, 3, 2), u"0010701001");
    EXPECT_EQ(teacherCell(2, 2, 3, 2), u"0010701001");
    EXPECT_EQ(roomCell(1, 2, 3, 1), u"0010701002");
}

TEST_F(ForcedChangeTest, AfterTheRegularPeriodsFullClassesAreNotAskedAbout)
{
    setSamePeriodRules({ QStringLiteral("语文") }, { QStringLiteral("语文") });
    gCourseRuleCodes[kChinese] = QStringLiteral("00001100");
    gRegularLastPeriod = 6;
    // The counts are written directly and lie above the one lesson that fills a period in the
    // cases above. Only period 7 lying after the last regular period 6 keeps the question away.
    session.mGradeSamePeriodClasses(1, 7, 2, 7) = 3;
    session.mSchoolSamePeriodClasses(1, 2, 7) = 3;

    EXPECT_TRUE(force(2, 7, kChinese, 4, 2));
    EXPECT_TRUE(dialogs->prompts.empty());
    EXPECT_EQ(classCell(1, 2, 7, 7, 1), u"0010040020");
}

// ---- The timetables ---------------------------------------------------------------------------------------

TEST_F(ForcedChangeTest, TheOldLessonLeavesWithWhatHungOnIt)
{
    setRuleList(1, { 2 });
    setMorningLastPairs({ { 2, 3 } });
    setJointTeaching({ { 7, 1, kMaths, 6 } });
    setSamePeriodRules({ QStringLiteral("数学") }, { QStringLiteral("数学") });
    gCourseRuleCodes[kMaths] = QStringLiteral("00009900");
    // The lesson has to be placed again after the rules are set, since its blocks, its joint
    // teacher and its counts are written when it is entered.
    startOver();
    place(7, 1, 2, kMorning, kMaths, 2, 1);
    // Makes sure that the blocks and the joint lesson exist first; without this, empty cells after
    // the change would prove nothing about the removal.
    ASSERT_EQ(teacherCell(1, 2, kMorning + 1, 2), u"3");
    ASSERT_EQ(teacherCell(1, 2, kMorning, 3), u"4");
    ASSERT_FALSE(teacherCell(1, 2, kMorning, 6).isEmpty());

    EXPECT_TRUE(force(2, kMorning, kChinese, 4, 2));

    for (int layer = 1; layer <= 2; ++layer) {
        SCOPED_TRACE(layer);
        EXPECT_TRUE(teacherCell(layer, 2, kMorning, 2).isEmpty());
        EXPECT_TRUE(teacherCell(layer, 2, kMorning + 1, 2).isEmpty()) << "the teacher's own block";
        EXPECT_TRUE(teacherCell(layer, 2, kMorning, 3).isEmpty()) << "the partner's block";
        EXPECT_TRUE(teacherCell(layer, 2, kMorning, 6).isEmpty()) << "the joint-teaching teacher";
        EXPECT_TRUE(roomCell(layer, 2, kMorning, 1).isEmpty());
        EXPECT_EQ(teacherCell(layer, 2, kMorning, 4), u"0010701002");
        EXPECT_EQ(roomCell(layer, 2, kMorning, 2), u"0010701004");
    }
    // Only maths is limited here, so the Chinese lesson adds nothing and the count falls from the
    // removed lesson's one to zero.
    EXPECT_EQ(session.mGradeSamePeriodClasses(1, 7, 2, kMorning), 0);
    EXPECT_EQ(session.mSchoolSamePeriodClasses(1, 2, kMorning), 0);
    EXPECT_EQ(testkit::DifferenceFromRebuild(store), QString());
}

TEST_F(ForcedChangeTest, AnotherClassesLessonInTheOldTeachersCellStays)
{
    // Teacher 2 was booked twice: class 7/2's lesson holds his cell.
    int daysUsed = 0;
    // Enters the lesson of 7/2 over the cell that showed 7/1's maths, so teacher 2's cell no
    // longer belongs to the lesson about to be removed.
    store.Clbbrb(7, 2, 2, 3, kComputing, 2, 0, daysUsed, 1);
    ASSERT_EQ(teacherCell(1, 2, 3, 2), u"0030702000");

    EXPECT_TRUE(force(2, 3, kChinese, 4, 2));

    // The removal has to look at whose lesson the cell holds. Emptying it by teacher and period
    // alone would lose 7/2's lesson and break the agreement with the rebuild.
    EXPECT_EQ(teacherCell(1, 2, 3, 2), u"0030702000");
    EXPECT_EQ(testkit::DifferenceFromRebuild(store), QString());
}

TEST_F(ForcedChangeTest, AnEmptyLessonIsLockedAndTakesNoTeacherOrRoom)
{
    // Makes teacher 4's grid the current one. The marks are still expected in grids 0 and 1 only,
    // since teacher 4 gets no lesson.
    gCurrentGridIndex = 2;

    // Course 0 means an empty lesson. Teacher 4 and room 2 are passed on purpose and must be
    // dropped: the cell keeps zeros and the lock digit 1, and the remembered change has zeros too.
    EXPECT_TRUE(force(2, 3, 0, 4, 2));

    for (int layer = 1; layer <= 2; ++layer) {
        SCOPED_TRACE(layer);
        EXPECT_EQ(classCell(layer, 2, 3, 7, 1), u"0000000001");
        for (int t = 1; t <= kTeachers; ++t)
            EXPECT_TRUE(teacherCell(layer, 2, 3, t).isEmpty()) << "teacher " << t;
        for (int r = 1; r <= kRooms; ++r)
            EXPECT_TRUE(roomCell(layer, 2, 3, r).isEmpty()) << "room " << r;
    }
    // The old teacher's grid (grid 1) is where "╳" goes besides the class grid.
    EXPECT_EQ(view.callsOf(QStringLiteral("Xskmrs")),
        QStringList({ QStringLiteral("Xskmrs 0 2 3 ╳"), QStringLiteral("Xskmrs 1 2 3 ╳") }));
    EXPECT_EQ(session.mCurrentChange.changeCourse2, 0);
    EXPECT_EQ(session.mCurrentChange.changeTeacher2, 0);
    EXPECT_EQ(session.mCurrentChange.changeRoom2, 0);
    EXPECT_EQ(testkit::DifferenceFromRebuild(store), QString());
}

TEST_F(ForcedChangeTest, ALessonWithoutTeacherStillTakesItsRoom)
{
    EXPECT_TRUE(force(3, 5, kComputing, 0, 2));

    EXPECT_EQ(classCell(1, 3, 5, 7, 1), u"0030000020");
    // The room's cell ends with the teacher's code, 000 here, so the room counts as taken even
    // though nobody teaches the lesson.
    EXPECT_EQ(roomCell(1, 3, 5, 2), u"0030701000");
    EXPECT_EQ(roomCell(2, 3, 5, 2), u"0030701000");
    EXPECT_EQ(testkit::DifferenceFromRebuild(store), QString());
}

// ---- The long-term layer: code lists, grids and the remembered change ------------------------------------

TEST_F(ForcedChangeTest, ALongTermChangeIsListedDrawnAndRemembered)
{
    EXPECT_TRUE(force(2, 3, kChinese, 4, 2));

    EXPECT_EQ(classCell(1, 2, 3, 7, 1), u"0010040020");
    EXPECT_EQ(classCell(2, 2, 3, 7, 1), u"0010040020");
    // The old teacher, again for his course row, then the new teacher.
    EXPECT_EQ(gChangedTeachersThisEdit, u"002002004");
    // The old room comes first and then the new one, three digits each; the class list below uses
    // two digits each for grade and class.
    EXPECT_EQ(gChangedRoomsThisEdit, u"001002");
    EXPECT_EQ(gTempChangedClassList, u"0701");
    EXPECT_EQ(gTimetableLayer, 1);
    // The arguments are grid, day, period, grade, class, course and teacher: first maths in the
    // grid of teacher 2, then Chinese in the grid of teacher 4.
    EXPECT_EQ(view.callsOf(QStringLiteral("Xsrbhjdyz")),
        QStringList(
            { QStringLiteral("Xsrbhjdyz 1 2 3 7 1 2 2"), QStringLiteral("Xsrbhjdyz 2 2 3 7 1 1 4") }));
    EXPECT_EQ(view.calls.last(), QStringLiteral("Gsxs 0 2 3 %1 255").arg(0xE0E0E0));
    // The old side is teacher 2, maths, room 1 and the new side teacher 4, Chinese, room 2. A
    // change on this layer is remembered in the session, but no record file is written.
    EXPECT_TRUE(sameChange(session.mCurrentChange, change(2, 3, 2, kMaths, 1, 4, kChinese, 2)));
    EXPECT_FALSE(recordFileExists());
    EXPECT_TRUE(dialogs->prompts.empty());
}

// ---- The temporary layer
// ------------------------------------------------------------------------------------

class TemporaryForcedChangeTest : public ForcedChangeTest {
protected:
    // Layer box 1 leads to timetable layer 2, the temporary one. The date chooser is replaced by a
    // function that sets a fixed range and accepts it, so that the record's date lines are known.
    void SetUp() override
    {
        ForcedChangeTest::SetUp();
        view.layerBox = 1;
        view.chooseDates = [] {
            gRangeStartDate = QStringLiteral("2026/09/07");
            gRangeEndDate = QStringLiteral("2026/09/11");
            return true;
        };
    }
};

TEST_F(TemporaryForcedChangeTest, TheDatesComeFirstAndTheRecordNamesBothRooms)
{
    const QStringList longTerm = layerCells(1);
    // Teacher 4 and room 2 are free, so no collision is asked about and this No goes to the print
    // question.
    dialogs->answerNo();

    EXPECT_TRUE(force(2, 3, kChinese, 4, 2));

    EXPECT_EQ(view.calls.first(), u"chooseChangeDates");
    EXPECT_TRUE(layerCells(1) == longTerm) << "the long-term layer is untouched";
    EXPECT_EQ(classCell(2, 2, 3, 7, 1), u"0010040020");
    EXPECT_EQ(teacherCell(2, 2, 3, 4), u"0010701002");
    EXPECT_TRUE(teacherCell(2, 2, 3, 2).isEmpty());
    EXPECT_TRUE(roomCell(2, 2, 3, 1).isEmpty());
    EXPECT_EQ(gTimetableLayer, 2);
    // The changed cell gets another colour than on the long-term layer, where 0xE0E0E0 is
    // expected.
    EXPECT_TRUE(view.calls.contains(QStringLiteral("Gsxs 0 2 3 %1 255").arg(0xFFFFC0)));

    const QStringList record = fileLines(QStringLiteral("school_Dk.txt"));
    EXPECT_EQ(record,
        changes::TempChangeRecordLines(
            change(2, 3, 2, kMaths, 1, 4, kChinese, 2), 7, 1, changes::TempChangeKind::ForcedChange));
    // Lines are counted from 0: 5 and 7 hold the first and last day, 10 and 11 describe the old
    // lesson with its room and the new one with its room.
    EXPECT_EQ(record.value(5), u"2026/09/07");
    EXPECT_EQ(record.value(7), u"2026/09/11");
    EXPECT_TRUE(record.value(10).contains(QStringLiteral("在(001)实验室"))) << record.value(10).toStdString();
    EXPECT_TRUE(record.value(11).contains(QStringLiteral("在(002)机房"))) << record.value(11).toStdString();

    // Printing declined: the record stays, no notices.
    EXPECT_EQ(dialogs->texts(), QStringList({ kPrintQuestion }));
    // Yes is the default here, unlike in the questions about a collision, where No is.
    EXPECT_TRUE(dialogs->prompts[0].defaultYes);
    EXPECT_FALSE(view.calls.contains(QStringLiteral("Lsxgtzjsz")));
}

TEST_F(TemporaryForcedChangeTest, TheRecordBringsTheSameTemporaryLayerBack)
{
    dialogs->answerNo();
    ASSERT_TRUE(force(2, 3, kChinese, 4, 2));
    const QStringList changed = layerCells(2);

    // Builds the temporary layer anew. The same cells afterwards show that the stored record holds
    // enough to repeat the change.
    schedule::RebuildTemporaryLayer(store);

    EXPECT_TRUE(layerCells(2) == changed);
    EXPECT_EQ(testkit::DifferenceFromRebuild(store, 2, 2, 2), QString());
}

TEST_F(TemporaryForcedChangeTest, PrintingTheNoticesShowsThePrintWindow)
{
    dialogs->answerYes();

    EXPECT_TRUE(force(2, 3, kChinese, 4, 2));

    const int notices = int(view.calls.indexOf(QStringLiteral("Lsxgtzjsz")));
    // Without the call the index would be -1 and the next check would read entry 0, the choice of
    // dates, so the test stops here first.
    ASSERT_GE(notices, 0);
    EXPECT_EQ(
        view.calls.value(notices + 1), QStringLiteral("showPrintExportWindow 实验中学  打印临时改课通知"));
}

TEST_F(TemporaryForcedChangeTest, CancellingTheDatesChangesNothing)
{
    view.chooseDates = [] { return false; };
    const QStringList before = everything();

    EXPECT_FALSE(force(2, 3, kChinese, 4, 2));

    EXPECT_TRUE(everything() == before);
    // The dates are asked for before anything else, so a cancelled choice leaves this as the only
    // call, with no question and no record.
    EXPECT_EQ(view.calls, QStringList({ QStringLiteral("chooseChangeDates") }));
    EXPECT_TRUE(dialogs->prompts.empty());
    EXPECT_FALSE(recordFileExists());
}

TEST_F(TemporaryForcedChangeTest, AChangeWhoseRecordCannotBeStoredIsTakenBack)
{
    // In this state storing the record fails with a message about the missing right to save files.
    // The cells must then return to their former texts, because a temporary change without a
    // record could not be brought back by a rebuild.
    gUsagePasswordState = 0;
    const QStringList before = layerCells(2);

    EXPECT_FALSE(force(2, 3, kChinese, 4, 2));

    EXPECT_TRUE(layerCells(2) == before);
    EXPECT_FALSE(recordFileExists());
    ASSERT_EQ(dialogs->prompts.size(), 1u);
    EXPECT_TRUE(dialogs->prompts[0].text.contains(QStringLiteral("没有保存文件的权限")));
}

// ---- Forced changes among other placings and removals ---------------------------------------------------

TEST_F(ForcedChangeTest, TheTeacherAndRoomTimetablesStayThoseOfTheClassTimetable)
{
    // Rules that meet often in a small week, as in the store's own sequences, on two days.
    setRulesThatMeetOften();
    // Large enough that the lessons left do not run out during the 60 steps of a sequence.
    for (int c = 0; c <= gCourseCount; ++c)
        session.mLessonsLeft[c] = 1000;
    gLastWeekday = 2;
    // Two days, periods up to 8 and five classes make the random steps meet often. The three
    // timetables must share the same day and period bounds, and the lesson that startOver places
    // on day 2, period 3 has to fit in.
    gClassTimetable.redim({ { 1, 2 }, { 0, 2 }, { 0, 8 }, { 7, 8 }, { 0, 3 } });
    gTeacherTimetable.redim({ { 1, 2 }, { 0, 2 }, { 0, 8 }, { 0, kTeachers + 2 } });
    gRoomTimetable.redim({ { 1, 2 }, { 0, 2 }, { 0, 8 }, { 0, kRooms + 2 } });

    // The fixed seed makes each run draw the same steps, so a failure can be repeated.
    platform::RandomGenerator random(20260902);
    const auto draw = [&](int lo, int hi) { return platform::randomInteger(random, lo, hi); };
    const std::pair<int, int> classes[] = { { 7, 1 }, { 7, 2 }, { 7, 3 }, { 8, 1 }, { 8, 2 } };
    for (int sequence = 0; sequence < 6; ++sequence) {
        startOver();
        QStringList steps;
        for (int step = 0; step < 60; ++step) {
            const auto [grade, cls] = classes[draw(0, 4)];
            const int day = draw(1, 2);
            const int period = draw(3, 8);
            // Zero is drawn too: course 0 gives an empty lesson, teacher 0 and room 0 a lesson
            // without them.
            const int course = draw(0, 3);
            const int teacher = draw(0, kTeachers);
            const int room = draw(0, kRooms);
            // Both removals need the course, teacher and room that the cell holds now, not the
            // values just drawn.
            const ClassCell cell = ParseClassCell(classCell(1, day, period, grade, cls));
            // A drawn action that does not suit the cell becomes a forced change: 0 on a taken
            // cell, 1 or 2 on a free one, and 3 in either case.
            const int action = draw(0, 3);
            QString what;
            if (action == 0 && cell.isFree()) {
                place(grade, cls, day, period, course, teacher, room);
                what = QStringLiteral("place");
            } else if (action == 1 && !cell.isFree()) {
                schedule::Scrbnjk(store, grade, cls, day, period, cell.course, cell.teacher, cell.room, 1);
                what = QStringLiteral("remove by class");
            } else if (action == 2 && !cell.isFree()) {
                schedule::Scrs1jk(store, grade, cls, day, period, cell.course, cell.teacher, cell.room);
                what = QStringLiteral("remove by teacher");
            } else {
                // Not every forced change asks, so an answer may be left over from an earlier
                // step. A new Yes is added only when none is waiting.
                if (dialogs->allAnswersUsed())
                    dialogs->answerYes();
                ASSERT_TRUE(schedule::Xg(store, grade, cls, day, period, course, teacher, room));
                what = QStringLiteral("force");
            }
            steps << QStringLiteral("%1 %2/%3 %4.%5 course %6 teacher %7 room %8")
                         .arg(what)
                         .arg(grade)
                         .arg(cls)
                         .arg(day)
                         .arg(period)
                         .arg(course)
                         .arg(teacher)
                         .arg(room);
            // Checked after each step, so the last entry in the printed list is the step that
            // broke the agreement and the entries before it show how the state arose.
            const QString difference = testkit::DifferenceFromRebuild(store);
            ASSERT_TRUE(difference.isEmpty()) << difference.toStdString() << "\nafter:\n"
                                              << steps.join(QLatin1Char('\n')).toStdString();
        }
    }
}
