// The automatic resolution of forced lessons: the order of the candidate cells, the strict and the relaxed
// pass, the rotation of lessons that cannot be moved, the limit of exchanges, the extra candidates, the
// hand-over to the user at the end of a phase, and whole runs of the scheduler that end in either.
#include "SchedulerFixture.h"

#include "core/CellCoding.h"
#include "core/Labels.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "schedule/CellFields.h"
#include "schedule/ConflictResolution.h"
#include "schedule/TimetableRebuild.h"

#include <QFile>

using namespace Module1;
using namespace schedule;

namespace testkit {
namespace {

QString plainLesson(int course, int teacher, int room = 0)
{
    return ClassCellText(course, teacher, room, kKindOrdinary);
}

QString code(int day, int period)
{
    return QStringLiteral("%1%2").arg(day, 2, 10, QChar(u'0')).arg(period, 2, 10, QChar(u'0'));
}

class ConflictResolutionTest : public SchedulerTest {
protected:
    void SetUp() override
    {
        SchedulerTest::SetUp();
        gCourseKind[kMaths] = 1;
        session.mCurrentGrade = 7;
        session.mCurrentClass = 1;
    }

    // Forces a plainLesson into class 7/1 as the scheduler's last resort does: where the teacher (or room)
    // already has a plainLesson, the teacher and room cells keep it and a conflict record names the forced
    // one.
    void force(int day, int period, int course, int teacher, int room = 0)
    {
        ConflictRecord record { 7, 1, day, period, course, teacher, 0, room,
            teacherCell(1, day, period, teacher), {}, room ? roomCell(1, day, period, room) : QString() };
        int daysWithCourse = 0;
        store.Clbbyjk(7, 1, day, period, course, teacher, room, daysWithCourse, 1);
        if (!record.displacedTeacherCell.isEmpty() || !record.displacedRoomCell.isEmpty())
            session.mConflictRecords.push_back(record);
        else
            store.Sjjrbjshib(teacher, day, period, course, room, 7, 1, 1);
        session.mConflictCells += code(day, period);
    }

    // Forces the plainLesson over a plainLesson of the same teacher in class 7/2 (a double booking).
    void forceOverClassTwo(int day, int period, int course, int teacher)
    {
        place(7, 2, day, period, course, teacher, 0);
        force(day, period, course, teacher);
    }

    // The teacher has a requirement ("要求不排") in every cell of the week that is free in his timetable,
    // except the cells listed.
    static void blockTeacher(int teacher, std::initializer_list<std::pair<int, int>> except = {})
    {
        for (int d = 1; d <= 5; ++d)
            for (int p = 1; p <= gPeriodsPerDay; ++p) {
                if (std::find(except.begin(), except.end(), std::pair(d, p)) != except.end())
                    continue;
                if (teacherCell(1, d, p, teacher).isEmpty())
                    teacherCell(1, d, p, teacher) = teacherCell(2, d, p, teacher) = QStringLiteral("2");
            }
    }

    // Class 7/1 is full of teacherless Chinese up to period lastPeriod but for day 3 period 2, where its
    // maths teacher teaches class 7/2; it has one maths plainLesson and 29 Chinese lessons (makeUp of them
    // make-up lessons) to place, and is the class chosen in the class box.
    void oneFreeCellOverClassTwo(int lastPeriod, int makeUp = 0)
    {
        for (int d = 1; d <= 5; ++d)
            for (int p = 1; p <= lastPeriod; ++p)
                if (!(d == 3 && p == 2))
                    classCell(1, d, p, 7, 1) = classCell(2, d, p, 7, 1) = plainLesson(kChinese, 0);
        place(7, 2, 3, 2, kMaths, 2, 0);
        setRow(7, 1, 1, kMaths, 2, 1);
        setRow(7, 1, 2, kChinese, 0, 29, makeUp);
        showClassBox(0);
    }

    // Empty timetables and no conflicts, for the next row of a table.
    void startOver()
    {
        gClassTimetable.fill(QString());
        gTeacherTimetable.fill(QString());
        session.mConflictCells.clear();
        session.mConflictRecords.clear();
        session.mConflictSwapCount = 0;
        view.calls.clear();
    }

    bool resolve(std::vector<std::pair<int, int>>* followedCells = nullptr)
    {
        ConflictResolver resolver(engine, followedCells);
        const bool resolved = resolver.Zddk(session.mConflictCells, 7, 1, session.mConflictSwapCount);
        failures = resolver.failures();
        return resolved;
    }

    // Where the class's plainLesson of the course and teacher is now, as a 4-digit code ("" none, "*"
    // several).
    static QString whereIs(int course, int teacher)
    {
        QString at;
        for (int d = 1; d <= 5; ++d)
            for (int p = 1; p <= gPeriodsPerDay; ++p) {
                const QString& cell = classCell(1, d, p, 7, 1);
                if (!cell.isEmpty() && cells::classCourse(cell) == course
                    && cells::classTeacher(cell) == teacher)
                    at = at.isEmpty() ? code(d, p) : QStringLiteral("*");
            }
        return at;
    }

    SwapEngine engine { store };
    int failures = 0;
};

// ---- The order of the candidates --------------------------------------------------------------------------

TEST(CandidateWalkTest, DaysFromTheLessonsOwnWrappingAndPeriodsByTheMakeUpSetting)
{
    struct Row {
        const char* what;
        int makeUpSeparate, lastWeekday, regularLastWeekday, regularLastPeriod, periods;
        int day1, period1;
        const char* expected; // per day "day:periods in visiting order"
    };
    const Row rows[] = {
        { "own period skipped on every day", 0, 5, 5, 6, 6, 3, 4, "3:65321 4:65321 5:65321 1:65321 2:65321" },
        { "a plainLesson in period 1 never goes to period 1", 0, 5, 5, 6, 6, 5, 1,
            "5:65432 1:65432 2:65432 3:65432 4:65432" },
        { "regular lessons among regular periods, make-up days whole", 1, 6, 5, 5, 6, 2, 3,
            "2:5421 3:5421 4:5421 5:5421 6:65421 1:5421" },
        { "make-up lessons among make-up periods", 1, 6, 5, 5, 6, 4, 6, "4: 5: 6:54321 1: 2: 3:" },
        { "apart, period 1 may go to period 1", 1, 5, 5, 6, 6, 2, 1,
            "2:654321 3:654321 4:654321 5:654321 1:654321" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        gFirstWeekday = 1;
        gMakeUpSeparate = row.makeUpSeparate;
        gLastWeekday = row.lastWeekday;
        gDaysPerWeek = row.lastWeekday;
        gRegularLastWeekday = row.regularLastWeekday;
        gRegularLastPeriod = row.regularLastPeriod;
        gPeriodsPerDay = row.periods;
        QStringList days;
        CandidateWalk walk(row.day1, row.period1);
        while (walk.nextDay()) {
            QString text = QString::number(walk.day()) + u':';
            while (walk.nextPeriod())
                text += QString::number(walk.period());
            days << text;
        }
        EXPECT_EQ(days.join(u' ').toStdString(), row.expected);
    }
}

// ---- The resolver -----------------------------------------------------------------------------------------

TEST_F(ConflictResolutionTest, AnEmptyListOnlyEndsInTheSchedulingState)
{
    session.mSwapDay1 = 3;
    session.mSwapPeriod1 = 2;
    gOperationMode = QStringLiteral("调课");
    EXPECT_TRUE(resolve());
    EXPECT_EQ(gOperationMode, QStringLiteral("机排"));
    EXPECT_EQ(session.mSwapDay1, 0);
    EXPECT_EQ(session.mSwapPeriod1, 0);
    EXPECT_TRUE(view.calls.isEmpty());
}

TEST_F(ConflictResolutionTest, StrictPassTakesTheFirstCandidateAndGivesTheTeacherHisLessonsBack)
{
    forceOverClassTwo(3, 2, kChinese, 1);
    const QString otherClass = teacherCell(1, 3, 2, 1);
    ASSERT_EQ(session.mConflictRecords.size(), 1u);

    // The scheduler follows the cells of the lessons it placed; they follow the exchange.
    std::vector<std::pair<int, int>> placed { { 1, 1 }, { 3, 2 } };
    EXPECT_TRUE(resolve(&placed));
    EXPECT_EQ(whereIs(kChinese, 1), QStringLiteral("0306")); // its own day, the highest period
    EXPECT_EQ(placed, (std::vector<std::pair<int, int>> { { 1, 1 }, { 3, 6 } }));
    EXPECT_TRUE(classCell(1, 3, 2, 7, 1).isEmpty());
    EXPECT_EQ(teacherCell(1, 3, 2, 1), otherClass);
    EXPECT_TRUE(cells::holdsLesson(teacherCell(1, 3, 6, 1), kChinese, 7, 1));
    EXPECT_TRUE(session.mConflictCells.isEmpty());
    EXPECT_TRUE(session.mConflictRecords.empty());
    EXPECT_EQ(session.mConflictSwapCount, 1);
    EXPECT_EQ(gOperationMode, QStringLiteral("机排"));
    EXPECT_TRUE(session.mAutoSwappedClasses.isEmpty());
    EXPECT_EQ(DifferenceFromRebuild(store), QString());
}

TEST_F(ConflictResolutionTest, RelaxedPassTakesWhatOnlyTheQualityChecksRefuseAndNamesTheClass)
{
    // Maths is a main subject: the strict pass keeps it out of the last two periods, and its teacher
    // cannot teach periods 1 to 4 of any day.
    forceOverClassTwo(3, 2, kMaths, 2);
    forceOverClassTwo(4, 2, kMaths, 2);
    blockTeacher(2,
        { { 3, 5 }, { 3, 6 }, { 4, 5 }, { 4, 6 }, { 1, 5 }, { 1, 6 }, { 2, 5 }, { 2, 6 }, { 5, 5 },
            { 5, 6 } });
    for (int d = 1; d <= 5; ++d)
        for (int p = 1; p <= 4; ++p)
            if (teacherCell(1, d, p, 2).isEmpty())
                teacherCell(1, d, p, 2) = QStringLiteral("2");

    EXPECT_TRUE(resolve());
    EXPECT_EQ(classCell(1, 3, 6, 7, 1).left(3), QStringLiteral("002"));
    EXPECT_EQ(classCell(1, 4, 6, 7, 1).left(3), QStringLiteral("002"));
    EXPECT_EQ(session.mAutoSwappedClasses, QStringLiteral("07010701")); // once per relaxed exchange
    EXPECT_EQ(DifferenceFromRebuild(store), QString());
}

TEST_F(ConflictResolutionTest, LessonsThatCannotMoveAreRotatedAndHandedOverAfterTwoRoundsOfFailures)
{
    struct Row {
        const char* what;
        std::vector<bool> movable; // per forced plainLesson, in list order
        QString left;
        int failures;
        int swaps;
    };
    const Row rows[] = {
        { "one plainLesson is searched twice", { false }, QStringLiteral("0102"), 2, 0 },
        { "A fails, B moves, A fails again", { false, true }, QStringLiteral("0102"), 2, 1 },
        { "B moves first", { true, false }, QStringLiteral("0202"), 2, 1 },
        { "three lessons twice each, back in their order", { false, false, false },
            QStringLiteral("010202020302"), 6, 0 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        startOver();
        for (std::size_t i = 0; i < row.movable.size(); ++i) {
            const int day = int(i) + 1, teacher = int(i) + 1;
            forceOverClassTwo(day, 2, kChinese, teacher);
            if (!row.movable[i])
                blockTeacher(teacher);
        }
        EXPECT_FALSE(resolve());
        EXPECT_EQ(session.mConflictCells, row.left);
        EXPECT_EQ(failures, row.failures);
        EXPECT_EQ(session.mConflictSwapCount, row.swaps);
        // The first plainLesson left is selected in the class grid (rows are periods, columns weekdays).
        EXPECT_EQ(view.callsOf(QStringLiteral("setClassGridCurrentCell")),
            QStringList { QStringLiteral("setClassGridCurrentCell 2 %1").arg(row.left.left(2).toInt()) });
        EXPECT_EQ(DifferenceFromRebuild(store), QString());
    }
}

TEST_F(ConflictResolutionTest, HandOverEntersTheSwapStateWithTheFirstLessonSelected)
{
    for (const int orientation : { 0, 1 }) {
        SCOPED_TRACE(orientation);
        gTimetableOrientation = orientation;
        startOver();
        forceOverClassTwo(4, 3, kChinese, 1);
        blockTeacher(1);
        EXPECT_FALSE(resolve());
        EXPECT_EQ(gOperationMode, QStringLiteral("调课"));
        EXPECT_EQ(session.mSwapContext, 2);
        EXPECT_EQ(session.mSwapDay1, 0);
        EXPECT_EQ(session.mSwapPeriod1, 0);
        const QStringList selection
            = view.calls.filter(QRegularExpression(QStringLiteral("^(setClassGridCurrentCell|MSFG_Click) ")));
        EXPECT_EQ(selection,
            (QStringList { orientation == 1 ? QStringLiteral("setClassGridCurrentCell 4 3")
                                            : QStringLiteral("setClassGridCurrentCell 3 4"),
                QStringLiteral("MSFG_Click 0") }));
    }
}

TEST_F(ConflictResolutionTest, TheSwapLimitHandsOverAndKeepsTheClass)
{
    struct Row {
        int counterAtStart;
        int swapsMade;
        QString left;
    };
    // Two lessons that could both be moved.
    const Row rows[] = {
        { 0, 2, QString() },
        { 24, 1, QStringLiteral("0202") }, // one more turn at 24, none at 25
        { 25, 0, QStringLiteral("01020202") },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.counterAtStart);
        startOver();
        for (int d = 1; d <= 5; ++d)
            for (int p = 4; p <= 6; ++p)
                place(7, 1, d, p, kComputing, 3, 0);
        gClassScheduled(7, 1) = 0;
        gScheduledClassCount = 1;
        forceOverClassTwo(1, 2, kChinese, 1);
        forceOverClassTwo(2, 2, kChinese, 1);
        session.mConflictSwapCount = row.counterAtStart;

        EXPECT_EQ(resolve(), row.left.isEmpty());
        EXPECT_EQ(session.mConflictSwapCount, row.counterAtStart + row.swapsMade);
        EXPECT_EQ(session.mConflictCells, row.left);
        EXPECT_EQ(lessonsOf(7, 1, kComputing), 15); // nothing of the class is cleared
        EXPECT_EQ(lessonsOf(7, 1, kChinese), 2);
        EXPECT_EQ(gScheduledClassCount, 1);
        EXPECT_TRUE(dialogs->prompts.empty()); // no message, and the program goes on
        EXPECT_EQ(gOperationMode, row.left.isEmpty() ? QStringLiteral("机排") : QStringLiteral("调课"));
        EXPECT_EQ(DifferenceFromRebuild(store), QString());
    }
}

TEST_F(ConflictResolutionTest, NoExchangeGivesTheTeacherMoreLessonsADayThanTheDailyMaximum)
{
    // The maths lesson forced over class 7/2 on day 3 may go only to day 1, where its teacher already
    // teaches class 7/2 twice; the rest of class 7/1 is teacherless Chinese.
    for (const int limit : { 2, 3 }) {
        SCOPED_TRACE(limit);
        startOver();
        gTeacherDailyLessonLimit = limit;
        for (int d = 1; d <= 5; ++d)
            for (int p = 1; p <= gPeriodsPerDay; ++p)
                if (!(d == 3 && p == 2))
                    classCell(1, d, p, 7, 1) = classCell(2, d, p, 7, 1) = plainLesson(kChinese, 0);
        place(7, 2, 1, 3, kMaths, 2, 0);
        place(7, 2, 1, 4, kMaths, 2, 0);
        forceOverClassTwo(3, 2, kMaths, 2);
        blockTeacher(2, { { 1, 1 }, { 1, 2 }, { 1, 5 }, { 1, 6 } });

        const bool resolved = resolve();
        if (limit == 2) {
            EXPECT_FALSE(resolved);
            EXPECT_EQ(whereIs(kMaths, 2), code(3, 2));
        } else {
            EXPECT_TRUE(resolved);
            EXPECT_EQ(whereIs(kMaths, 2).left(2), QStringLiteral("01"));
        }
    }
}

TEST_F(ConflictResolutionTest, ExtraCandidatesAreTriedWithTheExchangeCheckAlone)
{
    struct Row {
        const char* what;
        int periods, morning, period1;
        QString movedTo; // "" when handed over
    };
    const Row rows[] = {
        { "period 2 to the end of a free double period", 6, 4, 2, QStringLiteral("0304") },
        { "first afternoon period to period 7 (afternoon begins at 6)", 8, 5, 6, QStringLiteral("0307") },
        { "no extra candidate for period 3", 6, 4, 3, QString() },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        startOver();
        gPeriodsPerDay = row.periods;
        gMorningPeriods = row.morning;
        gRegularLastPeriod = row.periods;
        // The course may stand only in its own period, so every ordinary candidate is refused.
        gCoursePeriodMask[kComputing] = QString(20, u'0');
        gCoursePeriodMask[kComputing][row.period1 - 1] = u'1';
        forceOverClassTwo(3, row.period1, kComputing, 3);

        EXPECT_EQ(resolve(), !row.movedTo.isEmpty());
        EXPECT_EQ(whereIs(kComputing, 3), row.movedTo.isEmpty() ? code(3, row.period1) : row.movedTo);
        EXPECT_EQ(DifferenceFromRebuild(store), QString());
    }
}

TEST_F(ConflictResolutionTest, ALessonWhoseDayBreaksACoursePairRuleIsLeftToTheUser)
{
    // "两科尽量不排同天": Chinese and Maths; the class has Chinese on day 3.
    gCourseRuleTable(8, 0) = QStringLiteral("1");
    gCourseRulePairs.redim({ { 7, 8 }, { 1, 2 }, { 1, 4 } });
    gCourseRulePairs(8, 1, 1) = kChinese;
    gCourseRulePairs(8, 2, 1) = kMaths;
    place(7, 1, 3, 1, kChinese, 1, 0);
    forceOverClassTwo(3, 2, kMaths, 2);
    EXPECT_FALSE(resolve());
    EXPECT_EQ(session.mConflictCells, QStringLiteral("0302"));
    EXPECT_EQ(failures, 2);
}

// ---- The end of a phase -----------------------------------------------------------------------------------

TEST_F(ConflictResolutionTest, ConflictsLeftAreCountedAndAnnouncedWithTipFourteen)
{
    // Three forced lessons; the resolver moves the two of teacher 1.
    forceOverClassTwo(1, 2, kChinese, 1);
    forceOverClassTwo(2, 2, kMaths, 2);
    forceOverClassTwo(3, 2, kChinese, 1);
    blockTeacher(2);

    EXPECT_FALSE(handOverConflicts(engine, 7, 1));
    EXPECT_EQ(session.mConflictCells, QStringLiteral("0202"));
    EXPECT_EQ(session.mConflictTotal, 1);
    EXPECT_EQ(session.mResolvingConflicts, 1);
    EXPECT_EQ(view.calls.first(), QStringLiteral("closeFloatingWindow"));
    EXPECT_EQ(view.callsOf(QStringLiteral("enableScheduling")),
        QStringList { QStringLiteral("enableScheduling 0") });
    EXPECT_EQ(
        view.callsOf(QStringLiteral("enableClassBox")), QStringList { QStringLiteral("enableClassBox 0") });
    // The tip, then the lesson left with the lesson its teacher's cell keeps.
    const QStringList tips = view.callsOf(QStringLiteral("showWizardTip"));
    ASSERT_EQ(tips.size(), 1);
    EXPECT_TRUE(tips[0].startsWith(
        QStringLiteral("showWizardTip 操作向导14 "
                       "　　该班课表暂时有1节和任课教师课表冲突，必须调课，调课后将没有冲突。现在已自"
                       "动进入调课状态，需调走的课是黑字；优先可调的课是绿字；可调的课是黄字；可调但尽"
                       "量不要调的课是橙字；不可调的课是红字。请您选择一节绿字或黄字或橙字的课和需调的"
                       "课对调。\r\n")))
        << tips[0].toStdString();
    EXPECT_TRUE(tips[0].endsWith(QStringLiteral("\r\n　　初一１班") + DayPeriodText(2, 2)
        + QStringLiteral("的数学：教师002") + gTeacherNames(0, 2)
        + QStringLiteral("该节已有初一２班的数学。")))
        << tips[0].toStdString();
    EXPECT_EQ(DifferenceFromRebuild(store), QString());
}

TEST_F(ConflictResolutionTest, ConflictsAllMovedGiveNoTip)
{
    forceOverClassTwo(1, 2, kChinese, 1);
    EXPECT_TRUE(handOverConflicts(engine, 7, 1));
    EXPECT_TRUE(view.callsOf(QStringLiteral("showWizardTip")).isEmpty());
    EXPECT_EQ(view.calls.first(), QStringLiteral("closeFloatingWindow")); // closed all the same
    EXPECT_EQ(session.mConflictTotal, 0);
    // Nothing is left for the user: the swaps that follow keep their undo entries again.
    EXPECT_EQ(session.mResolvingConflicts, 0);
    EXPECT_EQ(gOperationMode, QStringLiteral("机排"));
}

TEST_F(ConflictResolutionTest, TipFourteenSwitchedOffShowsNothingButCountsTheConflicts)
{
    gShowAllWizardTips = 0;
    gWizardTipFlags[13] = u'0';
    forceOverClassTwo(1, 2, kChinese, 1);
    blockTeacher(1);
    EXPECT_FALSE(handOverConflicts(engine, 7, 1));
    EXPECT_TRUE(view.callsOf(QStringLiteral("showWizardTip")).isEmpty());
    EXPECT_EQ(session.mConflictTotal, 1);
    EXPECT_EQ(gOperationMode, QStringLiteral("调课"));
}

TEST_F(ConflictResolutionTest, WithMakeUpLessonsApartTheRegularPhaseWaitsForTheMakeUpPhase)
{
    gMakeUpSeparate = 1;
    session.mSchedulingPhase = 1;
    forceOverClassTwo(1, 2, kChinese, 1);
    blockTeacher(1);
    EXPECT_FALSE(handOverConflicts(engine, 7, 1));
    EXPECT_EQ(session.mConflictTotal, 0);
    EXPECT_TRUE(view.callsOf(QStringLiteral("showWizardTip")).isEmpty());

    session.mSchedulingPhase = 2;
    forceOverClassTwo(2, 6, kChinese, 1);
    forceOverClassTwo(3, 6, kChinese, 1);
    blockTeacher(1);
    EXPECT_FALSE(handOverConflicts(engine, 7, 1));
    EXPECT_EQ(session.mConflictTotal, 3);
    const QStringList tips = view.callsOf(QStringLiteral("showWizardTip"));
    ASSERT_EQ(tips.size(), 1);
    EXPECT_TRUE(tips[0].contains(QStringLiteral("该班课表暂时有3节")));
}

// ---- Whole runs -------------------------------------------------------------------------------------------

TEST_F(ConflictResolutionTest, ARunWhoseConflictsAreAllMovedFinishesTheClass)
{
    oneFreeCellOverClassTwo(6);
    const auto standing = gClassTimetable;
    Scheduler scheduler(store, seeded);

    EXPECT_EQ(scheduler.Jp(7, 1), RunStatus::Finished);
    EXPECT_TRUE(session.mConflictCells.isEmpty());
    EXPECT_TRUE(session.mConflictRecords.empty());
    // The other class's lesson of the teacher made way before anything was forced: one exchange, and none
    // left to resolve. The lessons that stood in the class before the run (placed by hand, say) stay where
    // they were.
    EXPECT_EQ(session.mConflictSwapCount + scheduler.repairExchanges(), 1);
    EXPECT_TRUE(cells::holdsLesson(teacherCell(1, 3, 2, 2), kMaths, 7, 1));
    EXPECT_EQ(lessonsOf(7, 2, kMaths), 1);
    EXPECT_TRUE(classCell(1, 3, 2, 7, 2).isEmpty());
    for (int d = 1; d <= 5; ++d)
        for (int p = 1; p <= 6; ++p)
            if (!(d == 3 && p == 2)) {
                EXPECT_EQ(classCell(1, d, p, 7, 1), standing(1, d, p, 7, 1)) << d << p;
            }
    EXPECT_EQ(lessonsOf(7, 1, kMaths), 1);
    EXPECT_EQ(whereIs(kMaths, 2), code(3, 2));
    EXPECT_EQ(gClassScheduled(7, 1), 1);
    // The lesson forced onto its teacher's busy time, moved to a free one, is an ordinary lesson again.
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
        for (int p = 1; p <= gPeriodsPerDay; ++p)
            EXPECT_FALSE(IsForcedLesson(session, 7, 1, d, p)) << d << p;
    EXPECT_TRUE(QFile::exists(gTimetablePath));
    EXPECT_EQ(session.mSwapContext, 0);
    EXPECT_EQ(view.callsOf(QStringLiteral("enableClassBox")).last(), QStringLiteral("enableClassBox 1"));
    // No conflict tip; the first finished class brings its own tip.
    EXPECT_EQ(
        view.callsOf(QStringLiteral("showWizardTip")).filter(QStringLiteral("操作向导14")), QStringList());
    EXPECT_EQ(DifferenceFromRebuild(store), QString());
}

TEST_F(ConflictResolutionTest, ARunWhoseConflictsCannotMoveWaitsForTheUser)
{
    oneFreeCellOverClassTwo(6);
    blockTeacher(2);
    gScheduledClassCount = 0;
    Scheduler scheduler(store, seeded);

    EXPECT_EQ(scheduler.Jp(7, 1), RunStatus::Conflicts);
    EXPECT_EQ(session.mConflictCells, QStringLiteral("0302"));
    // The list belongs to the class; its lesson is kept as forced in the timetable that is saved.
    EXPECT_EQ(session.mConflictGrade, 7);
    EXPECT_EQ(session.mConflictClass, 1);
    EXPECT_EQ(gClassTimetable(1, 3, 2, 7, 1).at(9), u'2');
    EXPECT_TRUE(IsForcedLesson(session, 7, 1, 3, 2));
    EXPECT_TRUE(HoldsForcedLesson(session, 7, 1));
    EXPECT_FALSE(HoldsForcedLesson(session, 7, 2));
    EXPECT_EQ(gOperationMode, QStringLiteral("调课"));
    EXPECT_EQ(session.mSwapContext, 2);
    EXPECT_EQ(session.mConflictTotal, 1);
    EXPECT_EQ(gScheduledClassCount, 0);
    EXPECT_EQ(gClassScheduled(7, 1), 0);
    EXPECT_EQ(view.callsOf(QStringLiteral("showWizardTip")).size(), 1);
    EXPECT_EQ(view.callsOf(QStringLiteral("enableClassBox")).last(), QStringLiteral("enableClassBox 0"));
    EXPECT_EQ(DifferenceFromRebuild(store), QString());

    // A new run waits until the user has moved the plainLesson; the refusal names the class that holds it,
    // whichever class is asked for.
    dialogs->prompts.clear();
    EXPECT_EQ(scheduler.Jp(7, 2), RunStatus::Refused);
    EXPECT_TRUE(dialogs->saw(platform::Trim(gClassNames(7, 1)) + QStringLiteral("课表的编排还没有完成")));

    // Forgotten (the window loads again), the list and its class go; a lesson only listed, its kind
    // ordinary, is no longer forced.
    gClassTimetable(1, 3, 2, 7, 1)[9] = u'0';
    EXPECT_TRUE(IsForcedLesson(session, 7, 1, 3, 2));
    ForgetConflicts(session);
    EXPECT_TRUE(session.mConflictCells.isEmpty());
    EXPECT_EQ(session.mConflictGrade, 0);
    EXPECT_EQ(session.mResolvingConflicts, 0);
    EXPECT_EQ(session.mConflictSwapCount, 0);
    EXPECT_FALSE(IsForcedLesson(session, 7, 1, 3, 2));
}

TEST_F(ConflictResolutionTest, ARunThatSticksIsPlacedAgainAndKeepsWhatStoodBeforeIt)
{
    // Nothing can move the maths lesson: the run is taken back and placed again a bounded number of times,
    // then the lesson is the user's. The lessons that stood in the class before the run, and the other
    // class's lesson the repairs may move, stand where they stood; nobody is told of the runs taken back.
    oneFreeCellOverClassTwo(6);
    blockTeacher(2);
    gScheduledClassCount = 0;
    const auto standing = gClassTimetable;
    Scheduler scheduler(store, seeded);

    EXPECT_EQ(scheduler.Jp(7, 1), RunStatus::Conflicts);
    EXPECT_EQ(scheduler.runRestarts(), 3);
    EXPECT_EQ(session.mConflictCells, QStringLiteral("0302"));
    for (int d = 1; d <= 5; ++d)
        for (int p = 1; p <= 6; ++p) {
            EXPECT_EQ(classCell(1, d, p, 7, 2), standing(1, d, p, 7, 2)) << d << p;
            if (!(d == 3 && p == 2)) {
                EXPECT_EQ(classCell(1, d, p, 7, 1), standing(1, d, p, 7, 1)) << d << p;
            }
        }
    EXPECT_EQ(lessonsOf(7, 1, kMaths), 1);
    EXPECT_EQ(view.callsOf(QStringLiteral("showWizardTip")).size(), 1);
    EXPECT_EQ(session.mConflictTotal, 1);
    EXPECT_TRUE(session.mAutoSwappedClasses.isEmpty());
    EXPECT_EQ(gOperationMode, QStringLiteral("调课"));
    EXPECT_EQ(DifferenceFromRebuild(store), QString());
    EXPECT_EQ(CountDoubleBookings(session).firstMismatch, QString());
}

TEST_F(ConflictResolutionTest, ALockedLessonOfTheClassNeverMakesWayForAForcedOne)
{
    // The maths teacher is free only at Thursday 4, where the class has a Chinese lesson of its own placed
    // before the run; his lesson in class 7/2 at the class's one free cell is locked, so the maths lesson
    // is forced there. Unlocked, the Chinese lesson changes places with it; locked (kind "1", as a lesson
    // placed by hand with locking on), it stays, and so does the maths lesson, which goes to the user.
    struct Row {
        QChar kind;
        RunStatus status;
        const char* maths; // where the maths lesson ends
        const char* chinese; // where the Chinese lesson of Thursday 4 ends
    };
    const Row rows[] = {
        { kKindOrdinary, RunStatus::Finished, "0404", "0302" },
        { kKindLocked, RunStatus::Conflicts, "0302", "0404" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.kind == kKindLocked ? "locked" : "unlocked");
        startOver();
        oneFreeCellOverClassTwo(6);
        classCell(1, 3, 2, 7, 2)[9] = classCell(2, 3, 2, 7, 2)[9] = kKindLocked;
        classCell(1, 4, 4, 7, 1) = classCell(2, 4, 4, 7, 1) = ClassCellText(kChinese, 0, 0, row.kind);
        blockTeacher(2, { { 4, 4 } });
        gClassScheduled(7, 1) = 0;
        gScheduledClassCount = 0;
        Scheduler scheduler(store, seeded);

        EXPECT_EQ(scheduler.Jp(7, 1), row.status);
        EXPECT_EQ(whereIs(kMaths, 2).toStdString(), row.maths);
        const QString chinese = QString::fromLatin1(row.chinese);
        EXPECT_EQ(classCell(1, chinese.left(2).toInt(), chinese.mid(2).toInt(), 7, 1),
            ClassCellText(kChinese, 0, 0, row.kind));
        EXPECT_EQ(classCell(1, 3, 2, 7, 2), ClassCellText(kMaths, 2, 0, kKindLocked));
        EXPECT_EQ(DifferenceFromRebuild(store), QString());
    }
}

TEST_F(ConflictResolutionTest, ARunWhoseResolutionMovedALessonOfBeforeItIsNotTakenBack)
{
    // Two maths lessons forced onto the teacher's locked lessons in class 7/2; the teacher is free only at
    // Thursday 4, where the class has a Chinese lesson placed before the run. The resolution exchanges one
    // maths lesson with it and cannot move the other: taken back, the run would leave the Chinese lesson
    // out of its cell, so it stays as it is and the lesson left goes to the user at once.
    for (int d = 1; d <= 5; ++d)
        for (int p = 1; p <= 6; ++p)
            if (!(p == 2 && (d == 2 || d == 3)))
                classCell(1, d, p, 7, 1) = classCell(2, d, p, 7, 1) = plainLesson(kChinese, 0);
    for (const int d : { 2, 3 }) {
        place(7, 2, d, 2, kMaths, 2, 0);
        classCell(1, d, 2, 7, 2)[9] = classCell(2, d, 2, 7, 2)[9] = kKindLocked;
    }
    setRow(7, 1, 1, kMaths, 2, 2);
    setRow(7, 1, 2, kChinese, 0, 28);
    showClassBox(0);
    blockTeacher(2, { { 4, 4 } });
    Scheduler scheduler(store, seeded);

    EXPECT_EQ(scheduler.Jp(7, 1), RunStatus::Conflicts);
    EXPECT_EQ(scheduler.runRestarts(), 0);
    EXPECT_EQ(session.mConflictCells.size(), 4);
    EXPECT_EQ(classCell(1, 4, 4, 7, 1).left(3), QStringLiteral("002"));
    EXPECT_EQ(lessonsOf(7, 1, kChinese), 28);
    EXPECT_EQ(gOperationMode, QStringLiteral("调课"));
    EXPECT_EQ(view.callsOf(QStringLiteral("showWizardTip")).size(), 1);
    EXPECT_EQ(DifferenceFromRebuild(store), QString());
}

TEST_F(ConflictResolutionTest, ConflictsOfTheRegularPhaseWaitForTheMakeUpPhase)
{
    // Make-up lessons in period 6; nothing can move the maths plainLesson forced in the regular phase.
    gMakeUpSeparate = 1;
    gRegularLastPeriod = 5;
    oneFreeCellOverClassTwo(5, 5);
    blockTeacher(2);
    Scheduler scheduler(store, seeded);

    EXPECT_EQ(scheduler.Jp(7, 1), RunStatus::Conflicts);
    EXPECT_EQ(lessonsOf(7, 1, kChinese), 29); // the make-up phase ran all the same
    EXPECT_EQ(session.mConflictCells, QStringLiteral("0302"));
    const QStringList tips = view.callsOf(QStringLiteral("showWizardTip"));
    ASSERT_EQ(tips.size(), 1);
    EXPECT_TRUE(tips[0].contains(QStringLiteral("该班课表暂时有1节")));
    EXPECT_EQ(gOperationMode, QStringLiteral("调课"));
    EXPECT_EQ(DifferenceFromRebuild(store), QString());
}

TEST_F(ConflictResolutionTest, SeededQuickRunsKeepTheTeacherAndRoomTimetablesInStep)
{
    // Both classes share their teachers; the maths teacher cannot teach the first periods and the
    // computing teacher not the second, so lessons are forced. With two such periods the resolver moves them
    // all, with four some are left.
    gCourseKind[kChinese] = 1;
    for (const int blockedPeriods : { 2, 4 }) {
        int swaps = 0; // of each run
        for (std::uint32_t seed = 1; seed <= 6; ++seed) {
            SCOPED_TRACE(testing::Message() << blockedPeriods << " blocked periods, seed " << seed);
            startOver();
            gRoomTimetable.fill(QString());
            for (int c = 1; c <= 2; ++c) {
                setRow(7, c, 1, kChinese, 1, 6);
                setRow(7, c, 2, kMaths, 3, 8);
                setRow(7, c, 3, kComputing, 4, 8, 0, 1);
                setRow(7, c, 4, 0, 0, 8);
                gClassScheduled(7, c) = 0;
            }
            for (int d = 1; d <= 5; ++d) {
                for (int p = 1; p <= blockedPeriods; ++p)
                    teacherCell(1, d, p, 3) = teacherCell(2, d, p, 3) = QStringLiteral("2");
                teacherCell(1, d, 2, 4) = teacherCell(2, d, 2, 4) = QStringLiteral("2");
            }
            showClassBox(0);
            session.mQuickScheduling = 1;
            platform::RandomGenerator generator(seed);
            GeneratorDraws draws(generator);
            Scheduler scheduler(store, draws);

            const RunStatus status = scheduler.MnuLxpk_Click();
            EXPECT_EQ(DifferenceFromRebuild(store), QString());
            EXPECT_EQ(CountDoubleBookings(session).firstMismatch, QString());
            if (blockedPeriods == 2) {
                EXPECT_EQ(status, RunStatus::Finished);
                EXPECT_EQ(gScheduledClassCount, 2);
            } else {
                EXPECT_EQ(status, RunStatus::Conflicts);
                EXPECT_FALSE(session.mConflictCells.isEmpty());
                EXPECT_EQ(gOperationMode, QStringLiteral("调课"));
            }
            swaps += session.mConflictSwapCount + scheduler.repairExchanges();
        }
        // Exchanges were made, by the resolver or by the repairs before a lesson is forced.
        EXPECT_GT(swaps, 0);
    }
}

} // namespace
} // namespace testkit
