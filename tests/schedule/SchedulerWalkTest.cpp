// The scheduler's walk over periods and days: the candidates the period search tests in order, the first
// candidate of a single lesson, the day refusals a course may spend over all its lessons, a run taken back
// that keeps what the class held before it, and weeks that do not begin on day 1.
#include "SchedulerFixture.h"

#include "RebuildCheck.h"
#include "core/CellCoding.h"
#include "core/Labels.h"
#include "core/Model.h"
#include "schedule/CellFields.h"
#include "schedule/TimetableRebuild.h"

#include <map>

using namespace Module1;
using namespace schedule;

namespace testkit {
namespace {

// The fixture's courses and teachers, for the helpers and tables outside it.
constexpr int kChineseCode = 1, kMathsCode = 2, kComputingCode = 3;

QString ordinaryLesson(int course, int teacher, int room = 0)
{
    return ClassCellText(course, teacher, room, u'0');
}

// A lesson of class grade/cls in its class cell and its teacher's cell (no room).
void put(int day, int period, int course, int teacher, int grade = 7, int cls = 1)
{
    gClassTimetable(1, day, period, grade, cls) = ordinaryLesson(course, teacher);
    gTeacherTimetable(1, day, period, teacher) = QStringLiteral("%1%2%3000")
                                                     .arg(course, 3, 10, QChar(u'0'))
                                                     .arg(grade, 2, 10, QChar(u'0'))
                                                     .arg(cls, 2, 10, QChar(u'0'));
}

void listThree(int teacher)
{
    gTeacherRuleMembers(3, 1) = teacher;
    gTeacherRuleCounts[3] = 1;
}

// Every cell of the day taken by another lesson, so that every candidate is refused.
void fillDay(int day, int periods)
{
    for (int p = 1; p <= periods; ++p)
        gClassTimetable(1, day, p, 7, 1) = ordinaryLesson(kComputingCode, 6);
}

// ---- The candidates of the period search ---------------------------------------------------------------

struct Walk {
    const char* what;
    int M, A, E;
    int course; // 0 the empty lesson, else 数学 (teacher 2) with the kind and rules below
    int kind;
    const char* rules;
    int phase;
    int start;
    std::vector<int> tested; // the periods tested, in order, before the day is refused
};

void PrintTo(const Walk& w, std::ostream* os)
{
    *os << w.what;
}

class PeriodWalk : public SchedulerTest, public ::testing::WithParamInterface<Walk> { };

TEST_P(PeriodWalk, TestsTheCandidatesInOrderAndRefusesTheDay)
{
    const Walk& w = GetParam();
    gMorningPeriods = w.M;
    gAfternoonPeriods = w.A;
    gEveningPeriods = w.E;
    gPeriodsPerDay = gRegularLastPeriod = w.M + w.A + w.E;
    gCourseKind[kMaths] = w.kind;
    gCourseRuleCodes[kMaths] = QString::fromLatin1(w.rules);
    session.mSchedulingPhase = w.phase;
    const int teacher = w.course == 0 ? 0 : 2;
    setRow(7, 1, 1, w.course, teacher, 3);
    fillDay(1, gPeriodsPerDay);
    Scheduler scheduler(store, scripted);
    scheduler.beginClass(7, 1);
    scheduler.beginCourse({ 1, w.course, teacher, 0, 3, 0 }, 3);
    std::vector<std::pair<int, int>> tested;
    scheduler.recordCandidates(&tested);
    EXPECT_FALSE(scheduler.periodSearch(1, w.start));
    std::vector<int> periods;
    for (const auto& [day, period] : tested) {
        EXPECT_EQ(day, 1);
        periods.push_back(period);
    }
    EXPECT_EQ(periods, w.tested);
    EXPECT_EQ(scheduler.state().attempts, 0) << "attempts are cleared when the day is refused";
}

INSTANTIATE_TEST_SUITE_P(Candidates, PeriodWalk,
    ::testing::Values(
        // P, P - 1, P, M + 1 ... P - 2, then M ... 1.
        Walk { "empty lesson from the last period", 4, 4, 0, 0, 2, "00000000", 0, 8,
            { 8, 7, 8, 5, 6, 4, 3, 2, 1 } },
        Walk { "empty lesson with evening periods", 4, 2, 2, 0, 2, "00000000", 0, 8,
            { 8, 7, 8, 5, 6, 4, 3, 2, 1 } },
        // Three half passes: the morning, the afternoon, the morning again.
        Walk { "ordinary course from period 2", 4, 4, 0, kMathsCode, 2, "00000000", 0, 2,
            { 2, 1, 4, 3, 2, 5, 6, 7, 8, 4, 3, 2, 1 } },
        // A main course outside the final grade wraps to M - 1 before its first lesson.
        Walk { "main course from period 2", 4, 4, 0, kMathsCode, 1, "00000000", 0, 2,
            { 2, 1, 3, 2, 1, 5, 6, 7, 8, 4, 3, 2, 1 } },
        Walk { "rule 7 never switches halves", 4, 4, 0, kMathsCode, 2, "00000010", 0, 8, { 8, 7, 8, 5, 6 } },
        Walk { "rule 7 in the morning", 4, 4, 0, kMathsCode, 2, "00000010", 0, 3, { 3, 2, 1, 4, 3 } },
        // The make-up phase steps over the evening and refuses the day once the afternoon is used up.
        Walk { "make-up phase", 4, 2, 2, kMathsCode, 2, "00000000", 2, 5, { 5, 7, 8, 7, 8 } }));

// ---- The first candidate of a single lesson ------------------------------------------------------------

// What a row may change besides the model's globals.
struct Arranged {
    SchedulingSession& session;
    Scheduler& scheduler;
};

struct First {
    const char* what;
    void (*arrange)(Arranged&);
    std::deque<int> draws;
    int candidate;
    std::vector<std::pair<int, int>> asked; // the draws asked for, as (lo, hi)
};

void PrintTo(const First& f, std::ostream* os)
{
    *os << f.what;
}

class FirstCandidate : public SchedulerTest, public ::testing::WithParamInterface<First> { };

// Day 2 of a class of grade 7 (a junior grade, not the final one), days of 4 + 2 periods; 数学 taught by
// teacher 2, five lessons a week, first in the course box.
TEST_P(FirstCandidate, Table)
{
    const First& f = GetParam();
    setRow(7, 1, 1, kMaths, 2, 5);
    Scheduler scheduler(store, scripted);
    scheduler.beginClass(7, 1);
    scheduler.beginCourse({ 1, kMaths, 2, 0, 5, 0 }, 5);
    scheduler.state().itemIndex = 1;
    Arranged arranged { session, scheduler };
    f.arrange(arranged);
    scripted.queue = f.draws;
    EXPECT_EQ(scheduler.firstCandidate(2), f.candidate);
    EXPECT_EQ(scripted.asked, f.asked);
}

void setRule1(Arranged& a)
{
    gCourseRuleCodes[kMathsCode] = QStringLiteral("20000000");
    a.scheduler.state().referencePeriod = 1;
}

INSTANTIATE_TEST_SUITE_P(Rows, FirstCandidate,
    ::testing::Values(First { "a main course of a grade outside the final grade starts at period 1",
                          [](Arranged&) { gCourseKind[kMathsCode] = 1; }, {}, 1, {} },
        First { "a main course holding period 1 on two days starts the afternoon",
            [](Arranged&) {
                gCourseKind[kMathsCode] = 1;
                put(1, 1, kMathsCode, 2);
                put(3, 1, kMathsCode, 2);
            },
            {}, 5, {} },
        First { "with rule 1 it starts at period 2 instead",
            [](Arranged&) {
                gCourseKind[kMathsCode] = 1;
                gCourseRuleCodes[kMathsCode] = QStringLiteral("20000000");
                put(1, 1, kMathsCode, 2);
                put(3, 1, kMathsCode, 2);
            },
            {}, 2, {} },
        First { "a minor course takes the last period or the one before",
            [](Arranged&) { gCourseKind[kMathsCode] = 3; }, { 1 }, 5, { { 0, 1 } } },
        First { "a course named 空课… in the morning half starts at M",
            [](Arranged&) { gCourseNames[kMathsCode] = QStringLiteral("空课辅导"); }, {}, 4, {} },
        First { "… and in the afternoon half at P",
            [](Arranged&) {
                gCourseNames[kMathsCode] = QStringLiteral("空课辅导");
                gCoursePeriodMask[kMathsCode] = QStringLiteral("0000") + QString(16, u'1');
            },
            {}, 6, {} },
        // A busy morning would give the afternoon half.
        First { "a course whose mask forbids the afternoon stays in the morning",
            [](Arranged&) {
                gCoursePeriodMask[kMathsCode] = QStringLiteral("1111") + QString(16, u'0');
                for (int p = 1; p <= 3; ++p)
                    put(2, p, kChineseCode, 1);
            },
            {}, 1, {} },
        First { "a primary 语文 without a morning lesson on the day starts in the morning",
            [](Arranged&) {
                gSchoolSystemYears[0] = 7; // grade 7 is a primary grade
                gCourseNames[kMathsCode] = QStringLiteral("语文二　");
            },
            {}, 1, {} },
        First { "… and its second lesson of the day goes to the afternoon",
            [](Arranged&) {
                gSchoolSystemYears[0] = 7;
                gCourseNames[kMathsCode] = QStringLiteral("语文二　");
                put(2, 3, kMathsCode, 2);
            },
            {}, 5, {} },
        First { "a rule-1 lesson at the reference period 1 moves to period 2", setRule1, {}, 2, {} },
        First { "… to period 3 when the class holds period 2",
            [](Arranged& a) {
                setRule1(a);
                put(2, 2, kChineseCode, 1);
            },
            {}, 3, {} },
        First { "… and to period 5 when it holds periods 2 and 3",
            [](Arranged& a) {
                setRule1(a);
                put(2, 2, kChineseCode, 1);
                put(2, 3, kChineseCode, 1);
            },
            {}, 5, {} },
        First { "a course without rule 1 at its reference period moves by a draw, 0 becoming P",
            [](Arranged& a) {
                gCourseKind[kMathsCode] = 1;
                a.scheduler.state().referencePeriod = 1;
            },
            { 1 }, 6, { { 1, 2 } } },
        First { "a teacher of list 3 teaching period 3 of another class gets period 2",
            [](Arranged&) {
                listThree(2);
                gCourseKind[kMathsCode] = 1;
                put(2, 3, kMathsCode, 2, 7, 2);
            },
            {}, 2, {} },
        First { "… or period 4 when the class holds period 2",
            [](Arranged&) {
                listThree(2);
                gCourseKind[kMathsCode] = 1;
                put(2, 2, kChineseCode, 1);
                put(2, 3, kMathsCode, 2, 7, 2);
            },
            {}, 4, {} },
        First { "… but not in a grade without consecutive lessons",
            [](Arranged&) {
                listThree(2);
                gNoConsecutiveGrade = 7;
                put(2, 1, kChineseCode, 1);
                put(2, 2, kChineseCode, 1);
                put(2, 3, kMathsCode, 2, 7, 2);
            },
            {}, 5, {} },
        First { "a teacher of list 3 teaching the first afternoon period gets M + 2, never M",
            [](Arranged&) {
                listThree(2);
                put(2, 5, kChineseCode, 1);
                put(2, 5, kMathsCode, 2, 7, 2);
            },
            {}, 6, {} },
        First { "the make-up phase of a week without extra days draws an evening period",
            [](Arranged& a) {
                gAfternoonPeriods = 1;
                gEveningPeriods = 1;
                a.session.mSchedulingPhase = 2;
            },
            { 6 }, 6, { { 6, 6 } } }));

// ---- Day refusals over the lessons of a course ---------------------------------------------------------

int lessonsOnDay(int day, int course)
{
    int n = 0;
    for (int p = 1; p <= gPeriodsPerDay; ++p) {
        const QString& cell = gClassTimetable(1, day, p, 7, 1);
        n += !cell.isEmpty() && cells::classCourse(cell) == course ? 1 : 0;
    }
    return n;
}

// A course may refuse days D - 1 times over all its lessons; the next refusal goes to the last resort, even
// when a later day would take the lesson. The last resort then tries every free cell of the week before it
// forces the lesson. The next course starts with all its refusals.
TEST_F(SchedulerTest, ACourseSpendsItsDayRefusalsOverAllItsLessons)
{
    // 数学's teacher 2 and 信息技术's teacher 3 cannot teach on days 1 to 3; 语文's teacher is free all
    // week, so that no cell is one only the course's own teacher could take.
    setRow(7, 1, 1, kChinese, 1, 5);
    setRow(7, 1, 2, kMaths, 2, 2);
    setRow(7, 1, 3, kComputing, 3, 1);
    for (const int t : { 2, 3 })
        for (int d = 1; d <= 3; ++d)
            for (int p = 1; p <= 6; ++p)
                teacherCell(1, d, p, t) = QStringLiteral("2");
    Scheduler scheduler(store, scripted);
    scheduler.beginClass(7, 1);
    scheduler.state().itemCount = 3;
    scheduler.state().itemIndex = 2;
    scheduler.beginCourse({ 2, kMaths, 2, 0, 2, 0 }, 2);
    session.mSpacing = 2;

    // The first lesson starts on day 1 and is refused on days 1 to 3: day 4 takes it.
    ASSERT_TRUE(scheduler.lessonPass());
    EXPECT_EQ(lessonsOnDay(4, kMaths), 1);
    EXPECT_EQ(scheduler.state().refusedDays, 3);
    // The second starts on day 1 (4 + 2, wrapped); the refusals of days 1 and 2 use up the five, so the day
    // loop never reaches day 5. The last resort does: its first free cell breaks no rule.
    ASSERT_TRUE(scheduler.lessonPass());
    EXPECT_EQ(scheduler.state().refusedDays, 5);
    EXPECT_EQ(session.mConflictCells, QString());
    EXPECT_EQ(cells::classCourse(classCell(1, 5, 1, 7, 1)), kMaths);
    EXPECT_EQ(lessonsOnDay(1, kMaths), 0);

    // 信息技术 starts on day 1 (a freest day) and is refused on days 1 to 4: four refusals of its own, where
    // 数学's five would have sent it straight to the last resort. Day 5 takes it.
    scheduler.state().itemIndex = 3;
    scheduler.beginCourse({ 3, kComputing, 3, 0, 1, 0 }, 1);
    ASSERT_TRUE(scheduler.lessonPass());
    EXPECT_EQ(session.mConflictCells, QString());
    EXPECT_EQ(lessonsOnDay(5, kComputing), 1);
    EXPECT_EQ(scheduler.state().refusedDays, 4);
}

// The last resort of a lesson whose course may not share a day with another ("两科尽量不排同天") and whose
// teacher asked for days off ("要求不排"): the earliest free cell of the week breaks both, a later day
// breaks neither. The lesson is written there as any other, and nothing is listed as a conflict.
TEST_F(SchedulerTest, TheLastResortTakesAFreeCellThatBreaksNoRuleBeforeForcing)
{
    // 语文 and 数学 are kept apart; the class has 语文 in period 1 of days 1 and 2 (teacher 0, so that the
    // teacher's week stays as it is) and 信息技术 in period 6 of days 3 to 5, so that the freest day of
    // the first lesson is day 1. 数学's teacher 2 asked for days 1 to 3 off.
    gCourseRuleTable(8, 0) = QStringLiteral("1");
    gCourseRulePairs.redim({ { 7, 8 }, { 1, 2 }, { 1, 4 } });
    gCourseRulePairs(8, 1, 1) = kChinese;
    gCourseRulePairs(8, 2, 1) = kMaths;
    setRow(7, 1, 1, kChinese, 1, 5);
    setRow(7, 1, 2, kMaths, 2, 2);
    for (const int d : { 1, 2 })
        gClassTimetable(1, d, 1, 7, 1) = ordinaryLesson(kChinese, 0);
    for (const int d : { 3, 4, 5 })
        gClassTimetable(1, d, 6, 7, 1) = ordinaryLesson(kComputing, 0);
    for (int d = 1; d <= 3; ++d)
        for (int p = 1; p <= 6; ++p)
            teacherCell(1, d, p, 2) = QStringLiteral("2");
    Scheduler scheduler(store, scripted);
    scheduler.beginClass(7, 1);
    scheduler.state().itemCount = 2;
    scheduler.state().itemIndex = 2;
    scheduler.beginCourse({ 2, kMaths, 2, 0, 2, 0 }, 2);
    session.mSpacing = 2;

    ASSERT_TRUE(scheduler.lessonPass());
    ASSERT_EQ(lessonsOnDay(4, kMaths), 1);
    ASSERT_TRUE(scheduler.lessonPass());
    // Not forced into day 1 period 2 (语文's day, the teacher's day off): day 5 takes it under every rule.
    EXPECT_EQ(session.mConflictCells, QString());
    EXPECT_TRUE(gClassTimetable(1, 1, 2, 7, 1).isEmpty());
    EXPECT_EQ(lessonsOnDay(5, kMaths), 1);
    EXPECT_EQ(cells::classKind(classCell(1, 5, 1, 7, 1)), u'0');
    EXPECT_TRUE(cells::holdsLesson(teacherCell(1, 5, 1, 2), kMaths, 7, 1));
}

// When no free cell keeps the hard rules and no exchange makes one keep them, the lesson is forced, on a
// day the course-pair rules allow (the conflict resolution leaves a lesson on a day they refuse where it
// is), and listed.
TEST_F(SchedulerTest, ALessonThatFitsNowhereIsForcedOnADayTheCoursePairRulesAllow)
{
    gCourseRuleTable(8, 0) = QStringLiteral("1");
    gCourseRulePairs.redim({ { 7, 8 }, { 1, 2 }, { 1, 4 } });
    gCourseRulePairs(8, 1, 1) = kChinese;
    gCourseRulePairs(8, 2, 1) = kMaths;
    setRow(7, 1, 1, kChinese, 1, 5);
    setRow(7, 1, 2, kMaths, 2, 1);
    // The class's free cells: day 1 period 2 (a 语文 day) and day 4 period 3, where teacher 2 teaches 7/2.
    for (int d = 1; d <= 5; ++d)
        for (int p = 1; p <= 6; ++p)
            if (!(d == 1 && p == 2) && !(d == 4 && p == 3))
                gClassTimetable(1, d, p, 7, 1) = ordinaryLesson(d == 1 ? kChinese : kComputing, 0);
    place(7, 2, 4, 3, kMaths, 2, 0);
    // Teacher 2 asked for every other period off: 7/2's lesson cannot make way, nor can a lesson of 7/1.
    for (int d = 1; d <= 5; ++d)
        for (int p = 1; p <= 6; ++p)
            if (teacherCell(1, d, p, 2).isEmpty())
                teacherCell(1, d, p, 2) = teacherCell(2, d, p, 2) = QStringLiteral("2");
    Scheduler scheduler(store, scripted);
    scheduler.beginClass(7, 1);
    scheduler.state().itemCount = 2;
    scheduler.state().itemIndex = 2;
    scheduler.beginCourse({ 2, kMaths, 2, 0, 1, 0 }, 1);
    session.mSpacing = 1;

    ASSERT_TRUE(scheduler.lessonPass());
    EXPECT_EQ(session.mConflictCells, QStringLiteral("0403"));
    EXPECT_EQ(cells::classKind(classCell(1, 4, 3, 7, 1)), u'2');
    EXPECT_TRUE(gClassTimetable(1, 1, 2, 7, 1).isEmpty());

    // With day 4 full as well, the earliest free cell of the week takes it.
    scheduler.rollBack();
    ASSERT_TRUE(gClassTimetable(1, 4, 3, 7, 1).isEmpty());
    gClassTimetable(1, 4, 3, 7, 1) = ordinaryLesson(kComputing, 0);
    scheduler.beginClass(7, 1);
    scheduler.beginCourse({ 2, kMaths, 2, 0, 1, 0 }, 1);
    ASSERT_TRUE(scheduler.lessonPass());
    EXPECT_EQ(session.mConflictCells, QStringLiteral("0102"));
}

// ---- A run taken back ----------------------------------------------------------------------------------

// A run that finds no free cell for a lesson takes out what it wrote, forced lessons included, and nothing
// else: the class's locked and unified lessons stay, and so do the other class's lessons that forced
// lessons were put over.
TEST_F(SchedulerTest, ARunTakenBackKeepsWhatTheClassHeldBefore)
{
    place(7, 1, 2, 3, kMaths, 2, 0);
    for (int layer = 1; layer <= 2; ++layer)
        classCell(layer, 2, 3, 7, 1)[9] = kKindLocked;
    const QString locked = classCell(1, 2, 3, 7, 1);
    const QString lockedTeacherCell = teacherCell(1, 2, 3, 2);
    const QString unified = ClassCellText(kComputing, 1, 0, u'5');
    classCell(1, 3, 1, 7, 1) = classCell(2, 3, 1, 7, 1) = unified;
    place(7, 2, 4, 5, kChinese, 1, 1);
    // Locked, the other class's lesson stays where it is: the run forces a lesson over it.
    for (int layer = 1; layer <= 2; ++layer)
        classCell(layer, 4, 5, 7, 2)[9] = kKindLocked;
    const QString otherTeacherCell = teacherCell(1, 4, 5, 1);
    const QString otherRoomCell = roomCell(1, 4, 5, 1);

    // 语文 asks for more lessons than the week has free cells.
    setRow(7, 1, 1, kChinese, 1, 40, 0, 1);
    Scheduler scheduler(store, seeded);
    scheduler.beginClass(7, 1);
    scheduler.state().itemCount = 1;
    scheduler.state().itemIndex = 1;
    scheduler.beginCourse({ 1, kChinese, 1, 1, 40, 0 }, 40);
    int passes = 0;
    while (scheduler.lessonPass() && ++passes < 100) { }
    ASSERT_TRUE(scheduler.state().failed);
    EXPECT_EQ(scheduler.journal().size(), 28u); // every free cell of the week
    ASSERT_FALSE(session.mConflictRecords.empty()) << "no lesson was forced over the other class's";

    scheduler.rollBack();
    for (int d = 1; d <= 5; ++d)
        for (int p = 1; p <= 6; ++p) {
            const QString expected = d == 2 && p == 3 ? locked : d == 3 && p == 1 ? unified : QString();
            for (int layer = 1; layer <= 2; ++layer)
                EXPECT_EQ(classCell(layer, d, p, 7, 1), expected) << d << "/" << p << " layer " << layer;
            EXPECT_EQ(teacherCell(1, d, p, 1), d == 4 && p == 5 ? otherTeacherCell : QString())
                << d << "/" << p;
            EXPECT_EQ(roomCell(1, d, p, 1), d == 4 && p == 5 ? otherRoomCell : QString()) << d << "/" << p;
        }
    EXPECT_EQ(teacherCell(1, 2, 3, 2), lockedTeacherCell);
    EXPECT_TRUE(session.mConflictRecords.empty());
    EXPECT_TRUE(session.mConflictCells.isEmpty());
    EXPECT_TRUE(scheduler.journal().empty());
    EXPECT_EQ(testkit::DifferenceFromRebuild(store).toStdString(), "");
    EXPECT_EQ(CountDoubleBookings(session).bookings, 0);
}

// ---- Weeks that do not begin on day 1 ------------------------------------------------------------------

struct Week {
    int first, last;
};

void PrintTo(const Week& w, std::ostream* os)
{
    *os << "days " << w.first << " to " << w.last;
}

class ShiftedWeek : public SchedulerTest, public ::testing::WithParamInterface<Week> { };

TEST_P(ShiftedWeek, LessonsStayInsideTheWeekAndSpacingWrapsToItsFirstDay)
{
    const Week& w = GetParam();
    gFirstWeekday = w.first;
    gLastWeekday = gRegularLastWeekday = w.last;
    gDaysPerWeek = w.last - w.first + 1;
    BuildWeekdayNames();
    setRow(7, 1, 1, kChinese, 1, 6);
    setRow(7, 1, 2, kMaths, 2, 5);
    setRow(7, 1, 3, kComputing, 3, 4, 0, 1);
    setRow(7, 1, 4, 0, 0, 3);

    Scheduler probe(store, scripted);
    probe.beginClass(7, 1);
    // Three lessons left start on the first day of the week.
    probe.beginCourse({ 4, 0, 0, 0, 3, 0 }, 3);
    EXPECT_EQ(probe.chooseDay(Mode::Single), w.first);
    // Spacing 2 from the day before the last wraps to the first day.
    probe.beginCourse({ 2, kMaths, 2, 0, 5, 0 }, 4);
    session.mPlacedCount = 1;
    session.mSpacing = 2;
    probe.state().currentDay = w.last - 1;
    EXPECT_EQ(probe.chooseDay(Mode::Single), w.first);
    session.mPlacedCount = 0;

    showClassBox(0);
    Scheduler scheduler(store, seeded);
    const RunStatus status = scheduler.Jp(7, 1);
    EXPECT_TRUE(status == RunStatus::Finished || status == RunStatus::Conflicts);
    std::map<int, int> lessons;
    for (int d = 0; d <= kMaxDayIndex; ++d)
        for (int p = 1; p <= 6; ++p) {
            const QString& cell = classCell(1, d, p, 7, 1);
            if (cell.isEmpty())
                continue;
            EXPECT_TRUE(d >= w.first && d <= w.last) << "a lesson on day " << d;
            ++lessons[cells::classCourse(cell)];
        }
    EXPECT_EQ(lessons, (std::map<int, int> { { 0, 3 }, { kChinese, 6 }, { kMaths, 5 }, { kComputing, 4 } }));
    EXPECT_EQ(testkit::DifferenceFromRebuild(store).toStdString(), "");
    EXPECT_EQ(gFirstWeekday, w.first);
    EXPECT_EQ(gLastWeekday, w.last);
}

INSTANTIATE_TEST_SUITE_P(
    Calendars, ShiftedWeek, ::testing::Values(Week { 1, 5 }, Week { 2, 6 }, Week { 3, 7 }, Week { 1, 10 }));

} // namespace
} // namespace testkit
