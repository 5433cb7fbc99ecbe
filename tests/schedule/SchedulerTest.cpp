// The automatic scheduler: predicates, refusals before a run, the pre-check, spacing, modes, day choice,
// single lessons, blocks, the last resort and whole seeded runs of a tiny school.
#include "SchedulerFixture.h"

#include "core/Model.h"
#include "schedule/CellFields.h"
#include "schedule/ClassFinished.h"
#include "schedule/RuleBreaks.h"
#include "schedule/RulePredicates.h"

using namespace Module1;
using namespace schedule;

namespace testkit {
namespace {

QString lesson(int course, int teacher, int room = 0)
{
    return QStringLiteral("%1%2%30")
        .arg(course, 3, 10, QChar(u'0'))
        .arg(teacher, 3, 10, QChar(u'0'))
        .arg(room, 3, 10, QChar(u'0'));
}

// ---- Rule predicates -------------------------------------------------------------------------------------

TEST_F(SchedulerTest, PredicateTable)
{
    gCourseRuleCodes[kChinese] = QStringLiteral("k0A00000");
    EXPECT_EQ(HLxkcNz(kChinese, 1), 20);
    EXPECT_EQ(HLxkcNz(kChinese, 2), 0);
    EXPECT_EQ(HLxkcNz(kChinese, 3), 0); // capital letters are no value
    EXPECT_EQ(HLxkcNz(kChinese, 9), 0); // beyond the text
    EXPECT_EQ(HBpyy(QStringLiteral("9")), QStringLiteral("其他活动"));
    EXPECT_EQ(HBpyy(QStringLiteral("5")), QStringLiteral("其他活动"));
    EXPECT_EQ(HBpyy(QStringLiteral("2")), QStringLiteral("要求不排"));

    // An empty day counts every period as course 0.
    EXPECT_EQ(HDtbbmkjs(7, 1, 1, 0), 6);
    // Least-used day: ties go to the last day; every day full gives 0.
    EXPECT_EQ(HDtbbmkjszsxq(7, 1, kMaths), 5);
    for (int d = 1; d <= 5; ++d)
        for (int p = 1; p <= 6; ++p)
            classCell(1, d, p, 7, 2) = lesson(kChinese, 1);
    EXPECT_EQ(HDtbbmkjszsxq(7, 2, kMaths), 0);

    // Rooms are not scheduled: a taken room cell is free.
    gRoomCount = 0;
    roomCell(1, 1, 1, 1) = QStringLiteral("x");
    EXPECT_EQ(HJshik(1, 1, 1), 0);
    gRoomCount = kRooms;
    EXPECT_EQ(HJshik(1, 1, 1), 1);

    // Double periods never pair across the end of the morning, nor two free cells.
    classCell(1, 1, 4, 7, 1) = lesson(kMaths, 2);
    classCell(1, 1, 5, 7, 1) = lesson(kMaths, 2);
    EXPECT_EQ(HDqlp(7, 1, 1, 5), 0);
    EXPECT_EQ(HDqlp(7, 1, 1, 2), 0);
    classCell(1, 1, 3, 7, 1) = lesson(kMaths, 2);
    EXPECT_EQ(HDqlp(7, 1, 1, 4), 1);

    // No blocks at or below the no-consecutive grade, even with rule 4.
    gCourseRuleCodes[kMaths] = QStringLiteral("00020000");
    gNoConsecutiveGrade = 7;
    EXPECT_EQ(HXylp(7, 1, 1, kMaths, 2), 0);
    gNoConsecutiveGrade = 0;
    EXPECT_EQ(HXylp(7, 1, 1, kMaths, 2), 1);
}

TEST_F(SchedulerTest, SamePeriodAndPairRules)
{
    gCourseRuleN.redim({ { 1, 9 }, { 1, 4 } });
    setSamePeriodRules({ QStringLiteral("数学") }, {});
    gCourseRuleN(5, 1) = 1;
    place(7, 2, 1, 1, kMaths, 3, 0);
    EXPECT_EQ(H5l6lnfp(session, 1, 1, 7, kMaths), 1); // the count equals n
    gRegularLastPeriod = 0;
    EXPECT_EQ(H5l6lnfp(session, 1, 1, 7, kMaths), 0); // after the regular periods
    gRegularLastPeriod = 6;

    // A type-7 pair whose turn is 0 answers 0 without looking at a type-8 pair of the course.
    gCourseRuleTable(7, 0) = QStringLiteral("1");
    gCourseRuleTable(8, 0) = QStringLiteral("1");
    gCourseRulePairs.redim({ { 7, 8 }, { 1, 2 }, { 1, 4 } });
    gCourseRulePairs(7, 1, 1) = kChinese;
    gCourseRulePairs(7, 2, 1) = kComputing;
    gCourseRulePairs(8, 1, 1) = kChinese;
    gCourseRulePairs(8, 2, 1) = kMaths;
    classCell(1, 2, 1, 7, 1) = lesson(kMaths, 2);
    EXPECT_EQ(H7l8lnfp(session, 2, 7, 1, kChinese), 0);
    session.mSameDayPairTurn[1] = 1;
    EXPECT_EQ(H7l8lnfp(session, 2, 7, 1, kChinese), 1); // partner not on the day
    EXPECT_EQ(H7l8lnfp(session, 2, 7, 1, kMaths), 0); // type 8: the partner is not there
    classCell(1, 2, 2, 7, 1) = lesson(kChinese, 1);
    EXPECT_EQ(H7l8lnfp(session, 2, 7, 1, kMaths), 1); // now it is
}

// ---- Refusals before a run and the pre-check -----------------------------------------------------------

// A finished class marks the timetable changed while the window is open, except after a swap on the
// temporary layer.
TEST_F(SchedulerTest, AFinishedClassMarksTheTimetableChangedUnlessSwappedOnTheTemporaryLayer)
{
    const struct {
        const char* mode;
        int layerBox;
        int changed;
    } cases[] = { { "机排", 0, 1 }, { "机排", 1, 1 }, { "调课", 0, 1 }, { "调课", 1, 0 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " layer box " + std::to_string(c.layerBox));
        gOperationMode = QString::fromUtf8(c.mode);
        view.layerBox = c.layerBox;
        session.mChangedWhileOpen = 0;
        gClassScheduled(7, 1) = 0;
        gScheduledClassCount = 0;
        schedule::Pkwc(session, view, 7, 1);
        EXPECT_EQ(session.mChangedWhileOpen, c.changed);
    }
}

// "快排" stays on after a class it could not schedule: the next "快排" goes on without its question, and
// "机排" ends it.
TEST_F(SchedulerTest, QuickSchedulingStaysOnAfterARefusedClass)
{
    setRow(7, 1, 1, kChinese, 1, 40); // more lessons than the week has cells
    setRow(7, 2, 1, kChinese, 1, 40);
    showClassBox(0);
    dialogs->answerYes();
    Scheduler scheduler(store, seeded);
    EXPECT_EQ(scheduler.MnuLxpk_Click(), RunStatus::Refused);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("您用本方式排课吗")));
    EXPECT_TRUE(dialogs->allAnswersUsed());
    EXPECT_EQ(session.mQuickScheduling, 1);
    const qsizetype shown = dialogs->texts().size();
    showClassBox(0);
    EXPECT_EQ(scheduler.MnuLxpk_Click(), RunStatus::Refused);
    const QStringList later = dialogs->texts().mid(shown);
    EXPECT_FALSE(later.join(QString()).contains(QStringLiteral("您用本方式排课吗")));
    EXPECT_EQ(session.mQuickScheduling, 1);
    showClassBox(0);
    scheduler.MnuZbpk_Click();
    EXPECT_EQ(session.mQuickScheduling, 0);
}

TEST_F(SchedulerTest, RefusalsLeaveTheModelUnchanged)
{
    setRow(7, 1, 1, kChinese, 1, 5);
    struct Case {
        const char* name;
        int which;
        QString message;
    };
    const std::vector<Case> cases = {
        { "empty class box", 0, QStringLiteral("没有未排班级，不能排课！") },
        { "no class selected", 1, QStringLiteral("请在班级框中选择一个班级！") },
        { "two selected", 2, QStringLiteral("只能选一个班级！重选！") },
        { "conflicts pending", 3, QString() },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        showClassBox(0);
        session.mConflictCells.clear();
        switch (c.which) {
        case 0:
            view.lists[ListBox::LstBj].clear();
            break;
        case 1:
            view.selectedCount[ListBox::LstBj] = 0;
            break;
        case 2:
            view.selectedCount[ListBox::LstBj] = 2;
            break;
        default:
            session.mConflictCells = QStringLiteral("0101");
        }
        dialogs->prompts.clear();
        const int lastDay = gLastWeekday, periods = gPeriodsPerDay;
        ScriptedDraws draws;
        Scheduler scheduler(store, draws);
        EXPECT_EQ(scheduler.Jp(7, 1), RunStatus::Refused);
        ASSERT_EQ(dialogs->prompts.size(), 1u);
        if (!c.message.isEmpty()) {
            EXPECT_EQ(dialogs->prompts[0].text, c.message);
        }
        EXPECT_EQ(lessonsOf(7, 1, kChinese), 0);
        EXPECT_EQ(gLastWeekday, lastDay);
        EXPECT_EQ(gPeriodsPerDay, periods);
    }
}

TEST_F(SchedulerTest, PreCheckNamesTheBlockedCells)
{
    // Teacher 1 is the class's only teacher and is busy on three cells of Monday.
    setRow(7, 1, 1, kChinese, 1, 5);
    setRow(7, 1, 2, kComputing, 0, 2);
    for (int p = 1; p <= 3; ++p)
        teacherCell(1, 1, p, 1) = QStringLiteral("2");
    showClassBox(0);
    Scheduler scheduler(store, scripted);
    EXPECT_EQ(scheduler.Jp(7, 1), RunStatus::Refused);
    ASSERT_EQ(dialogs->prompts.size(), 1u);
    const QString text = dialogs->prompts[0].text;
    EXPECT_TRUE(
        text.startsWith(QStringLiteral("　　星期一第1节、星期一第2节、星期一第3节班级课表空，但是这3节")));
    EXPECT_TRUE(text.contains(QStringLiteral("但是该班只有2节不需要教师的课程")));
    EXPECT_EQ(lessonsOf(7, 1, kChinese), 0);
    EXPECT_EQ(gPeriodsPerDay, 6);

    // With three teacherless lessons the class is scheduled.
    setRow(7, 1, 2, kComputing, 0, 3);
    dialogs->prompts.clear();
    Scheduler again(store, seeded);
    EXPECT_NE(again.Jp(7, 1), RunStatus::Refused);
    EXPECT_EQ(lessonsOf(7, 1, kChinese), 5);
    EXPECT_EQ(lessonsOf(7, 1, kComputing), 3);
}

// A lesson an earlier run forced in: kept (as an ordinary lesson) where its teacher has since been freed,
// moved to the first free cell that breaks no rule while its teacher is still busy there, left forced when
// no such cell exists.
TEST_F(SchedulerTest, ForcedLessonsAreSettledBeforeTheRun)
{
    const auto kindAt = [](int day, int period) {
        return schedule::cells::classKind(gClassTimetable(1, day, period, 7, 1));
    };
    setRow(7, 1, 1, kMaths, 2, 2);
    setRow(7, 2, 1, kMaths, 2, 2);
    place(7, 2, 1, 1, kMaths, 2, 0); // teacher 2 teaches 7/2 on Monday period 1
    force(7, 1, 1, 1, kMaths, 2, 0);
    ASSERT_EQ(kindAt(1, 1), u'2');
    {
        Scheduler scheduler(store, seeded);
        EXPECT_EQ(scheduler.settleForcedLessons(7, 1), QString());
    }
    // Moved to Monday period 2, the first free cell with the teacher free; Monday period 1 is empty again.
    EXPECT_TRUE(gClassTimetable(1, 1, 1, 7, 1).isEmpty());
    EXPECT_EQ(kindAt(1, 2), u'0');
    EXPECT_EQ(schedule::cells::classCourse(teacherCell(1, 1, 2, 2)), kMaths);
    EXPECT_TRUE(session.mConflictRecords.empty());
    EXPECT_TRUE(consistent());

    // Forced again over 7/2's lesson, which then leaves: the lesson stays and becomes an ordinary one.
    remove(7, 1, 1, 2);
    force(7, 1, 1, 1, kMaths, 2, 0);
    remove(7, 2, 1, 1);
    {
        Scheduler scheduler(store, seeded);
        EXPECT_EQ(scheduler.settleForcedLessons(7, 1), QString());
    }
    EXPECT_EQ(kindAt(1, 1), u'0');
    EXPECT_TRUE(consistent());

    // With the teacher busy at every free cell of the class it stays forced.
    remove(7, 1, 1, 1);
    place(7, 2, 1, 1, kMaths, 2, 0);
    force(7, 1, 1, 1, kMaths, 2, 0);
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
        for (int p = 1; p <= gPeriodsPerDay; ++p)
            if (teacherCell(1, d, p, 2).isEmpty())
                teacherCell(1, d, p, 2) = teacherCell(2, d, p, 2) = QStringLiteral("2");
    Scheduler scheduler(store, seeded);
    EXPECT_EQ(scheduler.settleForcedLessons(7, 1), QStringLiteral("0101"));
    EXPECT_EQ(kindAt(1, 1), u'2');
}

TEST_F(SchedulerTest, TooManyLessonsAreRefusedBeforeTheRun)
{
    setRow(7, 1, 1, kChinese, 1, 20);
    setRow(7, 1, 2, kMaths, 2, 11);
    showClassBox(0);
    Scheduler scheduler(store, seeded);
    EXPECT_EQ(scheduler.Jp(7, 1), RunStatus::Refused);
    EXPECT_EQ(lessonsOf(7, 1, kChinese), 0);
}

// ---- Spacing, mode and day choice ------------------------------------------------------------------------

TEST_F(SchedulerTest, SpacingTable)
{
    struct Row {
        int freeDays, weekly;
        QString rules;
        std::deque<int> draws;
        int spacing;
        int drawsAsked;
    };
    const std::vector<Row> rows = {
        { 5, 2, QStringLiteral("00000000"), { 3 }, 3, 1 }, { 4, 2, QStringLiteral("00000000"), {}, 2, 0 },
        { 3, 5, QStringLiteral("00000000"), { 0 }, 1, 1 }, { 5, 6, QStringLiteral("00020000"), { 0 }, 2, 1 },
        { 5, 2, QStringLiteral("00020000"), { 3 }, 4, 1 }, // 3 doubled to 6, kept at D - 1
        { 5, 0, QStringLiteral("00000000"), {}, 1, 0 }, // nothing to divide by
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.weekly);
        gCourseRuleCodes[kMaths] = r.rules;
        ScriptedDraws draws;
        draws.queue = r.draws;
        Scheduler scheduler(store, draws);
        scheduler.beginClass(7, 1);
        setRow(7, 1, 1, kMaths, 2, r.weekly);
        scheduler.beginCourse({ 1, kMaths, 2, 0, r.weekly, 0 }, r.weekly);
        scheduler.state().freeDays = r.freeDays;
        EXPECT_EQ(scheduler.computeSpacing(), r.spacing);
        EXPECT_EQ(int(draws.asked.size()), r.drawsAsked);
    }
}

TEST_F(SchedulerTest, ModeTable)
{
    struct Row {
        int course;
        QString rules;
        int weekly, left, blocksPlaced, chineseDouble;
        Mode mode;
        int blockLength;
    };
    gCourseNames[kComputing] = QStringLiteral("自习　　");
    const std::vector<Row> rows = {
        { kMaths, QStringLiteral("00000000"), 5, 1, 0, 0, Mode::Single, 0 },
        { kComputing, QStringLiteral("00020000"), 5, 3, 0, 0, Mode::Single, 0 }, // 自习 below 2 x D
        { kChinese, QStringLiteral("00000000"), 5, 3, 0, 1, Mode::Block, 2 },
        { kChinese, QStringLiteral("00000000"), 5, 3, 1, 1, Mode::Single, 0 },
        { kMaths, QStringLiteral("02000000"), 5, 3, 0, 0, Mode::Block, 2 },
        { kMaths, QStringLiteral("02000000"), 5, 3, 1, 0, Mode::SingleAfterBlock, 0 },
        { kMaths, QStringLiteral("00030000"), 5, 2, 0, 0, Mode::Block, 2 }, // rule 4 of 3 with 2 left
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(int(&r - rows.data()));
        gCourseRuleCodes[r.course] = r.rules;
        gChineseDoubleLesson = r.chineseDouble;
        Scheduler scheduler(store, scripted);
        scheduler.beginClass(7, 1);
        setRow(7, 1, 1, r.course, 1, r.weekly);
        scheduler.beginCourse({ 1, r.course, 1, 0, r.weekly, 0 }, r.left);
        session.mCourseBlocksPlaced = r.blocksPlaced;
        scheduler.state().blockLength = 0;
        EXPECT_EQ(scheduler.decideMode(), r.mode);
        if (r.mode == Mode::Block) {
            EXPECT_EQ(scheduler.state().blockLength, r.blockLength);
        }
        gCourseRuleCodes[r.course] = QStringLiteral("00000000");
    }
}

TEST_F(SchedulerTest, FirstDayOfACourse)
{
    Scheduler scheduler(store, scripted);
    scheduler.beginClass(7, 1);
    setRow(7, 1, 1, kMaths, 2, 5);
    // Three lessons in a five-day week start on day 1.
    scheduler.beginCourse({ 1, kMaths, 2, 0, 5, 0 }, 3);
    EXPECT_EQ(scheduler.chooseDay(Mode::Single), 1);
    // Two lessons: the first freest day, never day 3.
    for (int d : { 1, 2, 4 })
        classCell(1, d, 1, 7, 1) = lesson(kChinese, 1);
    scheduler.beginCourse({ 1, kMaths, 2, 0, 5, 0 }, 2);
    EXPECT_EQ(scheduler.chooseDay(Mode::Single), 5);
    // Later lessons wrap: spacing 2 from day 4 gives day 1.
    session.mPlacedCount = 1;
    session.mSpacing = 2;
    scheduler.state().currentDay = 4;
    EXPECT_EQ(scheduler.chooseDay(Mode::Single), 1);
}

TEST_F(SchedulerTest, FourLessonsInASixDayWeekAvoidTwoDaysAndTheRedrawEnds)
{
    gLastWeekday = 6;
    gDaysPerWeek = 6;
    Scheduler scheduler(store, scripted);
    scheduler.beginClass(7, 1);
    setRow(7, 1, 1, kMaths, 2, 5);
    scheduler.beginCourse({ 1, kMaths, 2, 0, 5, 0 }, 4);
    scripted.queue = { 2, 2, 5, 5, 2, 3 }; // A1 = 2, then the day is redrawn past 2 and 5
    EXPECT_EQ(scheduler.chooseDay(Mode::Single), 3);
    EXPECT_EQ(scheduler.state().avoided1, 2);
    EXPECT_EQ(scheduler.state().avoided2, 5);
    // A script that keeps answering an avoided day still ends.
    ScriptedDraws stuck;
    Scheduler again(store, stuck);
    again.beginClass(7, 1);
    again.beginCourse({ 1, kMaths, 2, 0, 5, 0 }, 4);
    const int day = again.chooseDay(Mode::Single);
    EXPECT_NE(day, again.state().avoided1);
    EXPECT_NE(day, again.state().avoided2);
}

TEST_F(SchedulerTest, TeacherWithDoublesOnOneDayGetsThatDay)
{
    setRuleList(4, { 2 });
    teacherCell(1, 4, 2, 2) = QStringLiteral("0020802000");
    teacherCell(1, 4, 3, 2) = QStringLiteral("0020802000");
    Scheduler scheduler(store, scripted);
    scheduler.beginClass(7, 1);
    setRow(7, 1, 1, kMaths, 2, 6);
    scheduler.beginCourse({ 1, kMaths, 2, 0, 6, 0 }, 6);
    scheduler.state().blockLength = 2;
    EXPECT_EQ(scheduler.chooseDay(Mode::Block), 4);
}

// ---- Single lessons --------------------------------------------------------------------------------------

TEST_F(SchedulerTest, DayChecks)
{
    Scheduler scheduler(store, scripted);
    scheduler.beginClass(7, 1);
    setRow(7, 1, 1, kMaths, 2, 3);
    scheduler.beginCourse({ 1, kMaths, 2, 0, 3, 0 }, 3);
    // W = D - 2: the avoided day is refused.
    scheduler.state().avoided1 = 2;
    EXPECT_FALSE(scheduler.dayChecks(2, true));
    EXPECT_TRUE(scheduler.dayChecks(1, true));
    scheduler.state().avoided1 = 0;
    // The teacher's daily limit.
    gTeacherDailyLessonLimit = 2;
    teacherCell(1, 3, 1, 2) = QStringLiteral("0020802000");
    teacherCell(1, 3, 2, 2) = QStringLiteral("0020802000");
    EXPECT_FALSE(scheduler.dayChecks(3, true));
    gTeacherDailyLessonLimit = 6;
    // A second lesson while days without the course remain.
    classCell(1, 4, 1, 7, 1) = lesson(kMaths, 2);
    scheduler.state().daysWithCourse = 1;
    EXPECT_FALSE(scheduler.dayChecks(4, true));
}

TEST_F(SchedulerTest, EmptyLessonCandidateSequence)
{
    // Course 0 of a day whose every cell refuses it is tried at P, P-1, P, M+1.. and then the morning.
    gMorningPeriods = 3;
    gAfternoonPeriods = 3;
    Scheduler scheduler(store, scripted);
    scheduler.beginClass(7, 1);
    setRow(7, 1, 1, 0, 0, 3);
    scheduler.beginCourse({ 1, 0, 0, 0, 3, 0 }, 3);
    for (int p = 1; p <= 6; ++p)
        classCell(1, 1, p, 7, 1) = lesson(kMaths, 2);
    EXPECT_FALSE(scheduler.periodSearch(1, 6));
    EXPECT_EQ(scheduler.state().attempts, 0);
    EXPECT_TRUE(scheduler.state().afternoonExhausted);
}

TEST_F(SchedulerTest, RuleSevenCourseNeverSwitchesHalves)
{
    gCourseRuleCodes[kMaths] = QStringLiteral("00000010");
    Scheduler scheduler(store, scripted);
    scheduler.beginClass(7, 1);
    setRow(7, 1, 1, kMaths, 2, 3);
    scheduler.beginCourse({ 1, kMaths, 2, 0, 3, 0 }, 3);
    // The afternoon is full; the morning is free but must not be reached from the afternoon.
    classCell(1, 1, 5, 7, 1) = lesson(kChinese, 1);
    classCell(1, 1, 6, 7, 1) = lesson(kChinese, 1);
    gCoursePeriodMask[kMaths] = QStringLiteral("000011") + QString(14, u'1');
    scheduler.state().firstRefusal = true;
    EXPECT_FALSE(scheduler.periodSearch(1, 5));
    EXPECT_EQ(lessonsOf(7, 1, kMaths), 0);
}

TEST_F(SchedulerTest, AfternoonDrawEndsWhenNoAllowedPeriodExists)
{
    // The only allowed afternoon periods lie beyond the narrowed day.
    gCoursePeriodMask[kMaths] = QStringLiteral("0000000011") + QString(10, u'0');
    gCourseKind[kMaths] = 2;
    Scheduler scheduler(store, seeded);
    scheduler.beginClass(7, 1);
    setRow(7, 1, 1, kMaths, 2, 3);
    scheduler.beginCourse({ 1, kMaths, 2, 0, 3, 0 }, 3);
    scheduler.state().half = 2;
    const int p = scheduler.firstCandidate(1);
    EXPECT_GE(p, 1);
    EXPECT_LE(p, 6);
    EXPECT_FALSE(scheduler.periodSearch(1, p));
}

// ---- Blocks and the last resort --------------------------------------------------------------------------

TEST_F(SchedulerTest, BlocksNeverSpanTheEndOfTheMorning)
{
    Scheduler scheduler(store, scripted);
    scheduler.beginClass(7, 1);
    setRow(7, 1, 1, kMaths, 2, 6);
    scheduler.beginCourse({ 1, kMaths, 2, 0, 6, 0 }, 6);
    scheduler.state().blockLength = 2;
    // Only periods 4 and 5 and the evening-free afternoon 5-6 are free on day 1.
    for (int p : { 1, 2, 3 })
        classCell(1, 1, p, 7, 1) = lesson(kChinese, 1);
    EXPECT_TRUE(scheduler.blockSearch(1, 4));
    EXPECT_TRUE(classCell(1, 1, 4, 7, 1).isEmpty());
    EXPECT_EQ(schedule::cells::classCourse(classCell(1, 1, 5, 7, 1)), kMaths);
    EXPECT_EQ(schedule::cells::classCourse(classCell(1, 1, 6, 7, 1)), kMaths);
}

TEST_F(SchedulerTest, MeetingBlockTakesTheHeadTeacher)
{
    gCourseNames[kComputing] = QStringLiteral("班会　　");
    Scheduler scheduler(store, scripted);
    scheduler.beginClass(7, 1);
    setRow(7, 1, 1, kComputing, 3, 2);
    scheduler.beginCourse({ 1, kComputing, 3, 0, 2, 0 }, 2);
    scheduler.state().blockLength = 2;
    EXPECT_TRUE(scheduler.blockSearch(2, 1));
    EXPECT_EQ(schedule::cells::classTeacher(classCell(1, 2, 1, 7, 1)), 6);
    EXPECT_TRUE(schedule::cells::holdsLesson(teacherCell(1, 2, 2, 6), kComputing, 7, 1));
}

TEST_F(SchedulerTest, LastResortForcesIntoTheEarliestFreeCellWithoutOverwriting)
{
    // Class 7/1 has one free cell, day 3 period 2, where its teacher teaches class 7/2.
    for (int d = 1; d <= 5; ++d)
        for (int p = 1; p <= 6; ++p)
            if (!(d == 3 && p == 2))
                classCell(1, d, p, 7, 1) = lesson(kChinese, 0);
    place(7, 2, 3, 2, kMaths, 2, 0);
    const QString other = teacherCell(1, 3, 2, 2);
    // The teacher has requirements in every other cell, so that no exchange can move the forced lesson.
    for (int d = 1; d <= 5; ++d)
        for (int p = 1; p <= 6; ++p)
            if (teacherCell(1, d, p, 2).isEmpty())
                teacherCell(1, d, p, 2) = teacherCell(2, d, p, 2) = QStringLiteral("2");
    setRow(7, 1, 1, kMaths, 2, 1);
    setRow(7, 1, 2, kChinese, 0, 29);
    showClassBox(0);
    Scheduler scheduler(store, seeded);
    EXPECT_EQ(scheduler.Jp(7, 1), RunStatus::Conflicts);
    EXPECT_EQ(session.mConflictCells, QStringLiteral("0302"));
    EXPECT_EQ(teacherCell(1, 3, 2, 2), other); // the other class's lesson stays
    ASSERT_EQ(session.mConflictRecords.size(), 1u);
    EXPECT_EQ(session.mConflictRecords[0].displacedTeacherCell, other);
    EXPECT_EQ(classCell(1, 3, 2, 7, 1).at(9), u'2');
    EXPECT_TRUE(consistent());
}

TEST_F(SchedulerTest, LessonForcedBesideAPartnerIsListedAndReportedWhenEnteredAgain)
{
    // Teachers 1 and 2 may not teach at the same time. Class 7/1 has one free cell, day 3 period 2, where
    // teacher 2 teaches class 7/2; teacher 1 has requirements in every other cell, so that no exchange
    // can move the lesson forced there.
    setSamePeriodPairs({ { 1, 2 } });
    for (int d = 1; d <= 5; ++d)
        for (int p = 1; p <= 6; ++p)
            if (!(d == 3 && p == 2)) {
                classCell(1, d, p, 7, 1) = lesson(kChinese, 0);
                teacherCell(1, d, p, 1) = teacherCell(2, d, p, 1) = QStringLiteral("2");
            }
    place(7, 2, 3, 2, kMaths, 2, 0);
    ASSERT_EQ(teacherCell(1, 3, 2, 1), QStringLiteral("4"));
    setRow(7, 1, 1, kComputing, 1, 1);
    setRow(7, 1, 2, kChinese, 0, 29);
    showClassBox(0);
    Scheduler scheduler(store, seeded);
    EXPECT_EQ(scheduler.Jp(7, 1), RunStatus::Conflicts);
    // The pair's block is derived from the partner's lesson: the lesson takes the cell (nobody is double
    // booked, so no conflict record), marked as forced and listed among the cells its rules refuse.
    EXPECT_EQ(session.mConflictCells, QStringLiteral("0302"));
    EXPECT_TRUE(session.mConflictRecords.empty());
    EXPECT_EQ(classCell(1, 3, 2, 7, 1).at(9), u'2');
    EXPECT_TRUE(schedule::cells::holdsLesson(teacherCell(1, 3, 2, 1), kComputing, 7, 1));
    EXPECT_TRUE(consistent());

    // Saved and read again, the conflict list is gone; entering the classes anew reports the lesson.
    for (int d = 1; d <= 5; ++d)
        for (int p = 1; p <= 6; ++p)
            for (int t = 1; t <= 2; ++t)
                if (teacherCell(1, d, p, t) != u"2")
                    teacherCell(1, d, p, t).clear();
    gTeacherBlockCheckText.clear();
    store.Bjkbsjjjskb(7, 2);
    store.Bjkbsjjjskb(7, 1);
    EXPECT_TRUE(gTeacherBlockCheckText.contains(QStringLiteral("星期三第2节不排")))
        << gTeacherBlockCheckText.toStdString();
    EXPECT_TRUE(gTeacherBlockCheckText.contains(QStringLiteral("现排了初一１班的信息技术")));
}

// A lesson whose only exchanges would take it to a day on which its teacher then teaches more than the
// day's maximum is not moved there: the class does not finish, and the lesson is handed to the user where
// it was forced.
TEST_F(SchedulerTest, ALessonTheResolutionLeavesOverTheDailyMaximumIsHandedToTheUser)
{
    gTeacherDailyLessonLimit = 2;
    // Class 7/1's only free cell is day 3 period 2, where teacher 2 teaches 7/2. Teacher 2 also teaches 7/2
    // in periods 1 and 2 of day 1 and asked for every other cell off, except periods 3 to 6 of day 1.
    for (int d = 1; d <= 5; ++d)
        for (int p = 1; p <= 6; ++p)
            if (!(d == 3 && p == 2))
                classCell(1, d, p, 7, 1) = lesson(kChinese, 0);
    place(7, 2, 3, 2, kMaths, 2, 0);
    place(7, 2, 1, 1, kMaths, 2, 0);
    place(7, 2, 1, 2, kMaths, 2, 0);
    for (int d = 1; d <= 5; ++d)
        for (int p = 1; p <= 6; ++p)
            if (teacherCell(1, d, p, 2).isEmpty() && !(d == 1 && p >= 3))
                teacherCell(1, d, p, 2) = teacherCell(2, d, p, 2) = QStringLiteral("2");
    setRow(7, 1, 1, kMaths, 2, 1);
    setRow(7, 1, 2, kChinese, 0, 29);
    showClassBox(0);
    Scheduler scheduler(store, seeded);
    // The lesson is forced into day 3 period 2; the only exchanges there are would take it to day 1, its
    // teacher's third lesson there.
    EXPECT_EQ(scheduler.Jp(7, 1), RunStatus::Conflicts);
    EXPECT_EQ(session.mConflictCells, QStringLiteral("0302"));
    EXPECT_EQ(cells::classCourse(classCell(1, 3, 2, 7, 1)), kMaths);
    EXPECT_EQ(HDtrbykjs(1, 2), 2);
    EXPECT_EQ(gOperationMode, QStringLiteral("调课"));
    EXPECT_EQ(gClassScheduled(7, 1), 0);
    EXPECT_TRUE(consistent());
}

// The strict check's rules asked of lessons in place.
TEST_F(SchedulerTest, LessonRuleBreaksOfLessonsInPlace)
{
    gTeacherDailyLessonLimit = 2;
    setRuleList(1, { 3 });
    setSamePeriodPairs({ { 4, 5 } });
    // Ordinary lessons: teacher 1 on day 1, room 1 on day 2.
    place(7, 1, 1, 1, kChinese, 1, 0);
    place(7, 1, 2, 1, kChinese, 1, 1);
    // Forced over teacher 2's request and over 7/2's lesson in room 2.
    teacherCell(1, 1, 2, 2) = teacherCell(2, 1, 2, 2) = QStringLiteral("2");
    force(7, 1, 1, 2, kMaths, 2, 0);
    place(7, 2, 2, 2, kComputing, 3, 2);
    force(7, 1, 2, 2, kMaths, 2, 2);
    // Teacher 3 (rule list 1) teaches the last morning period and the first afternoon period.
    place(7, 1, 3, 4, kComputing, 3, 0);
    force(7, 1, 3, 5, kComputing, 3, 0);
    // Teachers 4 and 5 may not teach at the same time.
    place(7, 2, 4, 1, kChinese, 4, 0);
    force(7, 1, 4, 1, kChinese, 5, 0);
    // Teacher 6 teaches three lessons on day 5.
    for (const int p : { 1, 2, 3 })
        place(7, 1, 5, p, kComputing, 6, 0);

    struct Case {
        int day, period;
        RuleBreak expected;
    };
    for (const Case& c :
        { Case { 1, 1, RuleBreak::None }, Case { 2, 1, RuleBreak::None }, Case { 1, 3, RuleBreak::None },
            Case { 1, 2, RuleBreak::TeacherTaken }, Case { 2, 2, RuleBreak::RoomTaken },
            Case { 3, 4, RuleBreak::TeacherRule }, Case { 3, 5, RuleBreak::TeacherRule },
            Case { 4, 1, RuleBreak::TeacherRule }, Case { 5, 3, RuleBreak::DailyMaximum } }) {
        SCOPED_TRACE(testing::Message() << "day " << c.day << " period " << c.period);
        EXPECT_EQ(LessonRuleBreak(store, 7, 1, c.day, c.period, true), c.expected);
    }
    // The daily maximum only when asked; a lesson of the other class is judged on its own.
    EXPECT_EQ(LessonRuleBreak(store, 7, 1, 5, 3, false), RuleBreak::None);
    EXPECT_EQ(LessonRuleBreak(store, 7, 2, 4, 1, true), RuleBreak::TeacherRule);
    EXPECT_EQ(LessonRuleBreak(store, 7, 2, 2, 2, true), RuleBreak::None);
}

// Period 1 for 美术 and the periods its course avoids are preferences: when they are all that refuses the
// only free cell, the lesson is entered there normally and the class finishes.
TEST_F(SchedulerTest, ArtInPeriodOneIsEnteredWhenOnlyPreferencesRefuseTheLastCell)
{
    gCourseNames[kComputing] = QStringLiteral("美术　　");
    for (int d = 1; d <= 5; ++d)
        for (int p = 1; p <= 6; ++p)
            if (!(d == 2 && p == 1))
                classCell(1, d, p, 7, 1) = lesson(kChinese, 1);
    setRow(7, 1, 1, kComputing, 3, 1);
    setRow(7, 1, 2, kChinese, 1, 29);
    gCoursePeriodMask[kComputing] = QStringLiteral("0") + QString(19, u'1');
    // Chinese avoids period 1 too, so that no lesson of the class can make way for it.
    gCoursePeriodMask[kChinese] = gCoursePeriodMask[kComputing];
    showClassBox(0);
    Scheduler scheduler(store, seeded);
    EXPECT_EQ(scheduler.Jp(7, 1), RunStatus::Finished);
    EXPECT_TRUE(session.mConflictCells.isEmpty());
    EXPECT_TRUE(session.mConflictRecords.empty());
    EXPECT_EQ(classCell(1, 2, 1, 7, 1).at(9), u'0');
    EXPECT_TRUE(schedule::cells::holdsLesson(teacherCell(1, 2, 1, 3), kComputing, 7, 1));
    EXPECT_EQ(gClassScheduled(7, 1), 1);
}

// ---- Whole runs ------------------------------------------------------------------------------------------

class SeededRun : public SchedulerTest {
protected:
    void SetUp() override
    {
        SchedulerTest::SetUp();
        for (int c = 1; c <= 2; ++c) {
            setRow(7, c, 1, kChinese, c, 6);
            setRow(7, c, 2, kMaths, 3, 5);
            setRow(7, c, 3, kComputing, 4 + c - 1, 4, 0, 1);
            setRow(7, c, 4, 0, 0, 3);
        }
        gCourseKind[kChinese] = 1;
        gCourseKind[kMaths] = 1;
        showClassBox(0);
    }
};

TEST_F(SeededRun, QuickSchedulingPlacesEveryLessonOnce)
{
    for (std::uint32_t seed : { 1u, 7u, 42u, 1234u }) {
        SCOPED_TRACE(seed);
        for (int c = 1; c <= 2; ++c)
            for (int d = 1; d <= 5; ++d)
                for (int p = 1; p <= 6; ++p) {
                    if (!classCell(1, d, p, 7, c).isEmpty())
                        remove(7, c, d, p);
                }
        session.mConflictCells.clear();
        session.mConflictRecords.clear();
        session.mQuickScheduling = 1;
        gClassScheduled(7, 1) = gClassScheduled(7, 2) = 0;
        platform::RandomGenerator g(seed);
        GeneratorDraws draws(g);
        Scheduler scheduler(store, draws);
        const RunStatus status = scheduler.MnuLxpk_Click();
        const int classesRun = status == RunStatus::Conflicts ? 1 : 2;
        for (int c = 1; c <= classesRun; ++c) {
            EXPECT_EQ(lessonsOf(7, c, kChinese), 6);
            EXPECT_EQ(lessonsOf(7, c, kMaths), 5);
            EXPECT_EQ(lessonsOf(7, c, kComputing), 4);
            EXPECT_EQ(lessonsOf(7, c, 0), 3);
        }
        EXPECT_TRUE(consistent());
        EXPECT_EQ(gPeriodsPerDay, 6);
        EXPECT_EQ(gLastWeekday, 5);
    }
}

TEST_F(SeededRun, MakeUpLessonsGoToTheirOwnPhase)
{
    gMakeUpSeparate = 1;
    gRegularLastPeriod = 5; // period 6 holds make-up lessons
    setRow(7, 1, 2, kMaths, 3, 5, 2);
    setRow(7, 1, 4, 0, 0, 0);
    Scheduler scheduler(store, seeded);
    EXPECT_EQ(scheduler.Jp(7, 1), RunStatus::Finished);
    EXPECT_EQ(lessonsOf(7, 1, kMaths), 5);
    // Only make-up lessons go beyond the regular periods: nothing but the course's lessons lies there.
    int inPeriod6 = 0;
    for (int d = 1; d <= 5; ++d) {
        const QString& cell = classCell(1, d, 6, 7, 1);
        if (cell.isEmpty())
            continue;
        ++inPeriod6;
        EXPECT_EQ(schedule::cells::classCourse(cell), kMaths) << "day " << d;
    }
    EXPECT_LE(inPeriod6, 2);
    EXPECT_EQ(session.mSchedulingPhase, 0);
}

TEST_F(SeededRun, RegularLessonsBeyondTheRegularCountLeaveNoMakeUpLesson)
{
    gMakeUpSeparate = 1;
    gRegularLastPeriod = 5; // period 6 holds make-up lessons
    setRow(7, 1, 2, kMaths, 3, 5, 1);
    // All five lessons of Maths are in regular periods already, one more than its 4 regular lessons.
    for (int d = 1; d <= 5; ++d)
        place(7, 1, d, 1, kMaths, 3, 0);
    Scheduler scheduler(store, seeded);
    EXPECT_EQ(scheduler.Jp(7, 1), RunStatus::Finished);
    EXPECT_EQ(lessonsOf(7, 1, kMaths), 5);
    EXPECT_EQ(lessonsOf(7, 1, kChinese), 6);
}

TEST_F(SeededRun, OverPlacedCourseIsReportedAndNothingIsDeleted)
{
    for (int d = 1; d <= 5; ++d)
        place(7, 1, d, 1, kMaths, 3, 0);
    place(7, 1, 1, 2, kMaths, 3, 0); // six lessons of a course of five
    const QString before = gOperationMode = QStringLiteral("查班");
    Scheduler scheduler(store, seeded);
    EXPECT_EQ(scheduler.Jp(7, 1), RunStatus::OverPlaced);
    ASSERT_EQ(dialogs->prompts.size(), 1u);
    EXPECT_EQ(dialogs->prompts[0].text,
        QStringLiteral(
            "　　已排的某些课程节数大于该课程应该排的节数，系统将把该班级课表删除，然后重新编排。"));
    EXPECT_EQ(lessonsOf(7, 1, kMaths), 6);
    EXPECT_EQ(lessonsOf(7, 1, kChinese), 0);
    EXPECT_EQ(gOperationMode, before);
    EXPECT_TRUE(consistent());
    // "快排" stops at the class, so that the window can offer the deletion.
    session.mQuickScheduling = 1;
    Scheduler quick(store, seeded);
    EXPECT_EQ(quick.MnuLxpk_Click(), RunStatus::OverPlaced);
    EXPECT_EQ(lessonsOf(7, 2, kChinese), 0);
}

TEST_F(SeededRun, RunStartEmptiesTheTitlesHidesTheGridsAndShowsTheTeachers)
{
    for (const int quick : { 0, 1 }) {
        SCOPED_TRACE(quick);
        session.mQuickScheduling = quick;
        view.calls.clear();
        Scheduler scheduler(store, seeded);
        scheduler.Jp(7, 1);
        const qsizetype titles = view.calls.indexOf(QStringLiteral("Qsyrbbtxs"));
        const qsizetype hidden = view.calls.indexOf(QStringLiteral("Qbkbyc"));
        const qsizetype teachers = view.calls.indexOf(QStringLiteral("Xsqbrb 7 1"));
        ASSERT_GE(titles, 0);
        EXPECT_GT(hidden, titles);
        if (quick == 1) {
            EXPECT_EQ(teachers, -1);
        } else {
            EXPECT_GT(teachers, hidden);
            // Before the first lesson is drawn.
            const qsizetype firstLesson
                = view.calls.indexOf(QRegularExpression(QStringLiteral("^Xsrbhjdyz ")));
            EXPECT_TRUE(firstLesson < 0 || firstLesson > teachers);
        }
        for (int d = 1; d <= 5; ++d)
            for (int p = 1; p <= 6; ++p)
                if (!classCell(1, d, p, 7, 1).isEmpty())
                    remove(7, 1, d, p);
        gClassScheduled(7, 1) = 0;
    }
}

TEST_F(SchedulerTest, QuickSchedulingOfSixtyClassesIsALoop)
{
    gLastGrade = 8;
    gClassesPerGrade[7] = 30;
    gClassesPerGrade[8] = 30;
    gMaxClassesPerGrade = 30;
    gTotalClassCount = 60;
    gClassNames.redim({ { 7, 8 }, { 1, 30 } });
    gClassTimetable.redim({ { 1, 2 }, { 0, kMaxDayIndex }, { 0, kMaxPeriodIndex }, { 7, 8 }, { 0, 30 } });
    gClassCourseData.redim({ { 1, 2 }, { 1, 5 }, { 7, 8 }, { 1, 30 } });
    gClassCourseCount.redim({ { 7, 8 }, { 1, 30 } });
    gClassScheduleOrder.redim({ { 7, 8 }, { 1, 30 } });
    gClassScheduled.redim({ { 7, 8 }, { 1, 30 } });
    gHeadTeacher.redim({ { 7, 8 }, { 1, 30 } });
    view.lists[ListBox::LstBj].clear();
    for (int g = 7; g <= 8; ++g)
        for (int c = 1; c <= 30; ++c) {
            gClassScheduleOrder(g, c) = 1;
            setRow(g, c, 1, 0, 0, 30);
            view.lists[ListBox::LstBj]
                << QStringLiteral("%1%2").arg(g, 2, 10, QChar(u'0')).arg(c, 2, 10, QChar(u'0'));
        }
    view.selectedIndex[ListBox::LstBj] = 0;
    view.selectedCount[ListBox::LstBj] = 1;
    session.mQuickScheduling = 1;
    Scheduler scheduler(store, seeded);
    EXPECT_EQ(scheduler.MnuLxpk_Click(), RunStatus::Finished);
    for (int g = 7; g <= 8; ++g)
        for (int c = 1; c <= 30; ++c)
            EXPECT_EQ(lessonsOf(g, c, 0), 30) << g << "/" << c;
    EXPECT_EQ(session.mQuickScheduling, 0);
}

} // namespace
} // namespace testkit
