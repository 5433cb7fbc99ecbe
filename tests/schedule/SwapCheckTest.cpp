/*
 * Tests whether two cells of a class timetable may swap, and which reason text a refusal leaves
 * behind. A test first arranges lessons, blocks, rules or locks, then selects the two cells, runs
 * the check and reads the reason stored for the candidate cell. The table of refusals covers one
 * obstacle per row under either the scheduling or the floating window's rules, and the later tests
 * cover the order of the obstacles, the passing cases and the emptying of the reasons. The
 * arrangement lives in the global timetables and rule tables and in the session, so a test that
 * runs several cases must undo each one before the next.
 */
#include "SwapFixture.h"

#include "core/CellCoding.h"
#include "core/Model.h"

#include <functional>
#include <ostream>

using namespace Module1;
using schedule::ConflictRecord;
using schedule::SwapRules;
using testkit::SwapTest;

namespace {

// One unified lesson of course 3 at the times (packed day-and-period codes) for the classes (packed class
// codes, "GG00" a whole grade); the class cell of 7/1 at (day, period) holds it with the kind digit.
void defineUnifiedLesson(const QString& classes, int day, int period, QChar kind)
{
    // The count and the single column of the table belong together: the fields below are written
    // to column 1, the only one the redim leaves.
    gUnifiedLessonCount = 1;
    gUnifiedLessons.redim({ { 1, 7 }, { 1, 1 } });
    gUnifiedLessons(2, 1) = classes;
    // Day and period are packed as two digits each, padded with zeros: day 3, period 3 becomes
    // "0303".
    gUnifiedLessons(3, 1)
        = QStringLiteral("%1%2").arg(day, 2, 10, QChar(u'0')).arg(period, 2, 10, QChar(u'0'));
    gUnifiedLessons(5, 1) = QStringLiteral("000");
    // The class cell has to carry the lesson as well, since the definition alone leaves the
    // timetable of the class as it was.
    SwapTest::setClassCell(day, period, ClassCellText(3, 1, 0, kind));
}

// Takes the accessor as a function pointer, so one helper serves teacher and room cells, which
// share the parameters layer, day, period and number. The class cell accessor needs grade and
// class and does not fit. Writing both layers makes the obstacle independent of the layer shown.
void setBothLayers(QString& (*cellOf)(int, int, int, int), int day, int period, int code, const QString& text)
{
    cellOf(1, day, period, code) = text;
    cellOf(2, day, period, code) = text;
}

// One row of the refusal table. The arrange step is a plain function pointer, so its lambdas can
// capture nothing and reach the fixture through the parameter or its static members. The reason is
// UTF-8 text and must match in full, including the leading digit.
struct Refusal {
    const char* what;
    SwapRules rules;
    void (*arrange)(SwapTest&);
    int d1, p1, d2, p2;
    const char* reason;
    // Runs between the selection and the check, for a row that has to alter what the selection has
    // set, such as the second teacher's number. Rows that leave it out get a null pointer, which
    // the test skips.
    void (*afterSelect)(SwapTest&) = nullptr;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the row's description
// when it reports the parameter, instead of a dump of its bytes.
void PrintTo(const Refusal& r, std::ostream* os)
{
    *os << r.what;
}

class SwapRefusalTest : public SwapTest, public ::testing::WithParamInterface<Refusal> { };

constexpr SwapRules kGrid = SwapRules::SchedulingWindow;
constexpr SwapRules kFloating = SwapRules::FloatingWindow;

// Each row arranges its obstacle (and, where it can, one of a later test as well, which must not win).
const Refusal kRefusals[] = {
    { "several teachers of a unified lesson", kGrid,
        [](SwapTest& t) { t.session.mConflictCells = QStringLiteral("0202"); }, 1, 1, 2, 2,
        "0星期一第1节或星期二第2节的教师是统一课的多师", [](SwapTest& t) { t.session.mSwapTeacher2 = 999; } },
    { "two free cells", kGrid, [](SwapTest&) {}, 3, 1, 3, 2,
        "0星期三第1节和星期三第2节都是空课，调课无意义" },
    { "a unified lesson of the class", kGrid,
        [](SwapTest& t) {
            // The list packs classes 7/1 and 7/2, so the unified lesson is found through one class
            // among several; the next row uses "0700" for the whole grade. The must-move entry for
            // the same cell is the later obstacle, and its reason must not appear.
            defineUnifiedLesson(QStringLiteral("07010702"), 3, 3, u'5');
            t.session.mConflictCells = QStringLiteral("0303");
        },
        1, 1, 3, 3, "0星期三第3节是统一课" },
    { "a unified lesson of the whole grade", kGrid,
        [](SwapTest&) { defineUnifiedLesson(QStringLiteral("0700"), 3, 3, u'7'); }, 1, 1, 3, 3,
        "0星期三第3节是统一课" },
    { "a must-move lesson", kGrid, [](SwapTest& t) { t.session.mConflictCells = QStringLiteral("01010202"); },
        1, 1, 2, 2, "0本节课是暂且放此的必需调出的课" },
    { "a make-up period in the regular view", kGrid,
        [](SwapTest& t) {
            // With the regular view on and 7 as the last regular period, the lesson in period 8
            // counts as make-up. The next row does the same with days: the last regular weekday is
            // 4, so day 5 is outside.
            t.session.mWeekView = 2;
            gRegularLastPeriod = 7;
            t.place(7, 1, 2, 8, SwapTest::kChinese, 2, SwapTest::kComputerRoom);
        },
        1, 1, 2, 8, "0您选择在“正课”范围内调课，但该节为补课" },
    { "a make-up day in the regular view", kGrid,
        [](SwapTest& t) {
            t.session.mWeekView = 2;
            gRegularLastWeekday = 4;
        },
        1, 1, 5, 2, "0您选择在“正课”范围内调课，但该节为补课" },
    { "the same course and teacher", kGrid,
        [](SwapTest& t) { t.place(7, 1, 2, 3, SwapTest::kMaths, 1, SwapTest::kLab); }, 1, 1, 2, 3,
        "0同课程同教师，调课无意义" },
    { "the first teacher teaches another class then", kGrid,
        [](SwapTest& t) { t.place(7, 2, 2, 2, SwapTest::kComputing, 1, 0); }, 1, 1, 2, 2,
        "0数学教师001张　三星期二第2节不空" },
    { "the first teacher asked not to teach then", kGrid,
        [](SwapTest&) { setBothLayers(&SwapTest::teacherCell, 2, 2, 1, QStringLiteral("2")); }, 1, 1, 2, 2,
        "0数学教师001张　三星期二第2节有活动或要求不排" },
    { "one teacher for both lessons while must-move lessons wait", kGrid,
        [](SwapTest& t) {
            // Teacher 1 now gives both lessons, which is allowed while no must-move lessons are
            // listed. The entry "0505" names neither swapped cell, so the refusal comes from the
            // list not being empty and not from a must-move lesson in the swap.
            t.place(7, 1, 2, 3, SwapTest::kChinese, 1, SwapTest::kComputerRoom);
            t.session.mConflictCells = QStringLiteral("0505");
        },
        1, 1, 2, 3, "0数学教师001张　三星期二第3节不空" },
    { "the second teacher teaches another class then", kGrid,
        [](SwapTest& t) { t.place(7, 2, 1, 1, SwapTest::kComputing, 2, 0); }, 1, 1, 2, 2,
        "0语文教师002李　四星期一第1节不空" },
    { "the first lesson's joint teacher is busy", kGrid,
        [](SwapTest& t) {
            // Teacher 3 joins the maths lesson of 7/1 and is then booked with 7/2 at the target
            // time. Teacher 1 stays free there, so only the joint teacher can cause the refusal.
            t.setJointTeaching({ { 7, 1, SwapTest::kMaths, 3 } });
            t.place(7, 2, 2, 2, SwapTest::kComputing, 3, 0);
        },
        1, 1, 2, 2, "0数学的合教教师003王　五星期二第2节不空" },
    { "the second lesson's joint teacher is busy", kGrid,
        [](SwapTest& t) {
            t.setJointTeaching({ { 7, 1, SwapTest::kChinese, 4 } });
            t.place(7, 2, 1, 1, SwapTest::kComputing, 4, 0);
        },
        1, 1, 2, 2, "0语文的合教教师004赵　六星期一第1节不空" },
    { "the first lesson's room is used by another class", kGrid,
        [](SwapTest& t) { t.place(7, 2, 2, 2, SwapTest::kComputing, 5, SwapTest::kLab); }, 1, 1, 2, 2,
        "0数学所用的教室001实验室星期二第2节不空" },
    { "the second lesson's room is used by another class", kGrid,
        [](SwapTest& t) { t.place(7, 2, 1, 1, SwapTest::kComputing, 5, SwapTest::kComputerRoom); }, 1, 1, 2,
        2, "0语文所用的教室002机房星期一第1节不空" },
    { "a shared room that a forced lesson took from another class", kGrid,
        [](SwapTest& t) {
            // 7/1 has both lessons in the lab; its Monday lesson was forced in while 7/2 had the lab.
            t.remove(7, 1, 1, 1);
            // Both lessons of 7/1 are taken out first, so that 7/2 can enter the lab on Monday as
            // an ordinary lesson and the lab can be given to the 语文 lesson on Tuesday.
            t.remove(7, 1, 2, 2);
            t.place(7, 1, 2, 2, SwapTest::kChinese, 2, SwapTest::kLab);
            t.place(7, 2, 1, 1, SwapTest::kComputing, 5, SwapTest::kLab);
            // Only the class cell is written here. The lab's cell goes on showing the lesson of
            // 7/2, as it does after a lesson is forced into a room that is taken.
            SwapTest::setClassCell(1, 1, ClassCellText(SwapTest::kMaths, 1, SwapTest::kLab, u'0'));
            ConflictRecord forced;
            forced.grade = 7;
            forced.cls = 1;
            forced.day = 1;
            forced.period = 1;
            forced.course = SwapTest::kMaths;
            forced.teacher = 1;
            forced.room = SwapTest::kLab;
            // Copies what the lab shows at that time, so it has to come after 7/2 has been placed;
            // earlier the cell would not yet hold the displaced lesson.
            forced.displacedRoomCell = SwapTest::roomCell(1, 1, 1, SwapTest::kLab);
            t.session.mConflictRecords.push_back(forced);
            // Names only the first cell of the swap. The expected reason is still the room's,
            // unlike the must-move row above, whose list names both cells.
            t.session.mConflictCells = QStringLiteral("0101");
        },
        1, 1, 2, 2, "0语文所用的教室001实验室星期一第1节不空" },
    { "the grade's classes of the first course are full then", kGrid,
        [](SwapTest& t) {
            t.setSamePeriodRules({ QStringLiteral("数学") }, {});
            // Limits item 1 of course rule 5 to one class at a time. The lesson of 7/2 placed next
            // uses it up, so the maths of 7/1 would be the second class. The rules are set before
            // that lesson is placed because setting them dimensions the session's tables again.
            gCourseRuleN(5, 1) = 1;
            t.place(7, 2, 2, 2, SwapTest::kMaths, 3, 0);
        },
        1, 1, 2, 2, "0初一年级数学在星期二第2节的上课班数已满1个班" },
    { "the grade's classes of the second course are full then", kGrid,
        [](SwapTest& t) {
            t.setSamePeriodRules({ QStringLiteral("语文") }, {});
            gCourseRuleN(5, 1) = 1;
            t.place(7, 2, 1, 1, SwapTest::kChinese, 3, 0);
        },
        1, 1, 2, 2, "0初一年级语文在星期一第1节的上课班数已满1个班" },
    { "the school's classes of the first course are full then", kGrid,
        [](SwapTest& t) {
            t.setSamePeriodRules({}, { QStringLiteral("数学") });
            // The limit of 2 is reached by one class of grade 7 and one of grade 8, which shows
            // that rule 6 counts across grades.
            gCourseRuleN(6, 1) = 2;
            t.place(7, 2, 2, 2, SwapTest::kMaths, 3, 0);
            t.place(8, 1, 2, 2, SwapTest::kMaths, 4, 0);
        },
        1, 1, 2, 2, "0全校数学在星期二第2节的上课班数已满2个班" },
    { "the school's classes of the second course are full then", kGrid,
        [](SwapTest& t) {
            t.setSamePeriodRules({}, { QStringLiteral("语文") });
            gCourseRuleN(6, 1) = 1;
            t.place(8, 2, 1, 1, SwapTest::kChinese, 3, 0);
        },
        1, 1, 2, 2, "0全校语文在星期一第1节的上课班数已满1个班" },
    { "a locked lesson", kGrid, [](SwapTest&) { SwapTest::classCell(1, 2, 2, 7, 1)[9] = u'1'; }, 1, 1, 2, 2,
        "0星期二第2节的语文是锁定课" },
    { "a lesson locked where its teacher was busy", kGrid,
        [](SwapTest&) { SwapTest::classCell(1, 2, 2, 7, 1)[9] = u'3'; }, 1, 1, 2, 2,
        "0星期二第2节的语文是锁定课" },
    { "a lesson locked on the long-term layer while the temporary one is shown", kGrid,
        [](SwapTest&) {
            // Character 9 of a class cell holds the lock: '1' and '3' both refuse the swap, '0'
            // does not. It is set on the long-term layer alone, and showing layer 2 must not hide
            // it.
            SwapTest::classCell(1, 2, 2, 7, 1)[9] = u'1';
            gTimetableLayer = 2;
        },
        1, 1, 2, 2, "0星期二第2节的语文是锁定课" },

    // The floating timetable window: its own test of temporary changes and its own wording.
    { "floating: a cell changed on the temporary layer", kFloating,
        [](SwapTest& t) {
            // The candidate's cell now differs between the two layers, which is what this window
            // treats as a temporary change. The lesson placed next makes teacher 1 busy as well,
            // an obstacle of a later test that must not win.
            SwapTest::classCell(2, 2, 2, 7, 1) = ClassCellText(SwapTest::kComputing, 5, 0, u'0');
            t.place(7, 2, 2, 2, SwapTest::kComputing, 1, 0);
        },
        1, 1, 2, 2, "0该节课已临时调课，为避免混乱" },
    { "floating: the same course and teacher beside a parking place", kFloating,
        [](SwapTest& t) {
            t.place(7, 1, 2, 3, SwapTest::kMaths, 1, SwapTest::kLab);
            // A parking place in use does not excuse the pair, because both swapped cells lie on
            // weekdays. The reason is still expected in slot 0, not in slot 3.
            t.session.mParkingSlot = 3;
        },
        1, 1, 2, 3, "0同课程同教师，调课无意义" },
    { "floating: a busy teacher by name", kFloating,
        [](SwapTest& t) { t.place(7, 2, 2, 2, SwapTest::kComputing, 1, 0); }, 1, 1, 2, 2,
        "0数学教师张　三星期二第2节不空" },
    { "floating: a busy joint teacher by name", kFloating,
        [](SwapTest& t) {
            t.setJointTeaching({ { 7, 1, SwapTest::kMaths, 3 } });
            t.place(7, 2, 2, 2, SwapTest::kComputing, 3, 0);
        },
        1, 1, 2, 2, "0数学的合教教师王　五星期二第2节不空" },
    { "floating: a room used by another class", kFloating,
        [](SwapTest& t) { t.place(7, 2, 2, 2, SwapTest::kComputing, 5, SwapTest::kLab); }, 1, 1, 2, 2,
        "0数学所用的教室实验室星期二第2节不空" },
    { "floating: the grade's classes are full", kFloating,
        [](SwapTest& t) {
            t.setSamePeriodRules({ QStringLiteral("数学") }, {});
            gCourseRuleN(5, 1) = 1;
            t.place(7, 2, 2, 2, SwapTest::kMaths, 3, 0);
        },
        1, 1, 2, 2, "0初一年级数学在星期二第2节的上课班数已满1（请看“全校排课条件”第3页“课程特殊要求”）" },
    { "floating: the school's classes are full", kFloating,
        [](SwapTest& t) {
            t.setSamePeriodRules({}, { QStringLiteral("语文") });
            gCourseRuleN(6, 1) = 1;
            t.place(8, 2, 1, 1, SwapTest::kChinese, 3, 0);
        },
        1, 1, 2, 2, "0全校语文在星期一第1节的上课班数已满1（请看“全校排课条件”第3页“课程特殊要求”）" },
    { "floating: a unified lesson of the whole grade", kFloating,
        [](SwapTest&) { defineUnifiedLesson(QStringLiteral("0700"), 3, 3, u'7'); }, 1, 1, 3, 3,
        "0星期三第3节是统一课" },
    { "floating: a lesson locked where its teacher was busy", kFloating,
        [](SwapTest&) {
            // The lock goes on both layers to keep them alike, since this window has a separate
            // refusal for a cell changed on the temporary layer.
            SwapTest::classCell(1, 2, 2, 7, 1)[9] = u'3';
            SwapTest::classCell(2, 2, 2, 7, 1)[9] = u'3';
        },
        1, 1, 2, 2, "0星期二第2节的语文是锁定课" },
};

} // namespace

// Runs one row: arrange, select, adjust if the row asks for it, then check. The obstacles must be
// in place before the selection, and the reason is compared only after the check has refused.
TEST_P(SwapRefusalTest, RefusesWithTheReasonOfTheFirstFailingTest)
{
    const Refusal& r = GetParam();
    r.arrange(*this);
    select(r.d1, r.p1, r.d2, r.p2);
    if (r.afterSelect)
        r.afterSelect(*this);
    EXPECT_FALSE(check(r.rules));
    // The floating window writes its reason to slot 0 whatever parking place is set, while the
    // scheduling window writes to the slot of the current parking place.
    const int slot = r.rules == kFloating ? 0 : session.mParkingSlot;
    EXPECT_EQ(reason(slot).toStdString(), r.reason);
}

INSTANTIATE_TEST_SUITE_P(SwapCheck, SwapRefusalTest, ::testing::ValuesIn(kRefusals));

// ---- The order of the tests
// ---------------------------------------------------------------------------------

TEST_F(SwapTest, EachObstacleIsReportedOnlyOnceTheEarlierOnesAreGone)
{
    setSamePeriodRules({ QStringLiteral("数学") }, {});
    gCourseRuleN(5, 1) = 1;
    // One lesson gives two obstacles: the lab is taken, and the limit of one maths class in grade
    // 7 is reached.
    place(7, 2, 2, 2, kMaths, 5, kLab); // takes the lab and fills the grade's 数学 classes
    setBothLayers(&SwapTest::teacherCell, 2, 2, 1, QStringLiteral("6")); // a meeting
    classCell(1, 2, 2, 7, 1)[9] = u'1';
    select(1, 1, 2, 2);

    const QString expected[] = { QStringLiteral("0数学教师001张　三星期二第2节有活动或要求不排"),
        QStringLiteral("0数学所用的教室001实验室星期二第2节不空"),
        QStringLiteral("0初一年级数学在星期二第2节的上课班数已满1个班"),
        QStringLiteral("0星期二第2节的语文是锁定课") };
    // Entry i removes the obstacle reported by expected text i. Emptying the lab's cell leaves the
    // class cell of 7/2 and its count alone, so the class limit is still full for the next round.
    // Raising that limit to 2 then leaves room for 7/1 beside 7/2.
    const std::function<void()> removeObstacle[] = {
        [] { setBothLayers(&SwapTest::teacherCell, 2, 2, 1, QString()); },
        [] { setBothLayers(&SwapTest::roomCell, 2, 2, kLab, QString()); },
        [] { gCourseRuleN(5, 1) = 2; },
        [] { classCell(1, 2, 2, 7, 1)[9] = u'0'; },
    };
    // Each round checks before it removes anything, so the reason seen belongs to the first
    // obstacle left: teacher, room, class limit, then lock.
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(check());
        EXPECT_EQ(reason(), expected[i]);
        removeObstacle[i]();
    }
    // A passing check does not touch the stored reason, so the text of the last refusal has to be
    // cleared for the final comparison to mean anything.
    session.mSwapReasons(2, 2, 0).clear();
    EXPECT_TRUE(check());
    EXPECT_EQ(reason(), QString());
}

TEST_F(SwapTest, APassLeavesTheCandidatesReasonAndNamesTheJointTeachers)
{
    setJointTeaching({ { 7, 1, kMaths, 3 }, { 7, 1, kChinese, 4 } });
    select(1, 1, 2, 2);
    // Stands for a reason stored before the check. It must survive a pass unchanged, so callers
    // cannot take an empty reason as the sign of success and have to use the return value.
    session.mSwapReasons(2, 2, 0) = QStringLiteral("2");
    EXPECT_TRUE(check());
    EXPECT_EQ(reason(), u"2");
    EXPECT_EQ(session.mJointTeacher1, 3);
    EXPECT_EQ(session.mJointTeacher2, 4);
}

// ---- Teachers
// -----------------------------------------------------------------------------------------------

TEST_F(SwapTest, BlocksCountOnTheLongTermLayerOnlyAndTheLunchBlockMovesWithTheLesson)
{
    // One try at moving teacher 1's lesson from Wednesday to a free period on Thursday where the
    // teacher's own cell is already filled. A one-character cell is a block, a longer one a
    // lesson.
    struct Case {
        const char* what;
        int layer;
        const char* cell; // teacher 1's cell at the candidate
        int from; // period of teacher 1's lesson on Wednesday
        int to; // free candidate period on Thursday
        bool allowed;
    };
    constexpr int kMorning = 4;
    // On the temporary layer the blocks are ignored, but a lesson still refuses. On the long-term
    // layer the lunch block "3" gives way only to a move between periods 4 and 5, in either
    // direction: 4 to 5 and 5 to 4 pass, while 6 to 5 is refused although it also ends beside
    // lunch. The pair block "4" refuses even 4 to 5.
    const Case cases[] = {
        { "a request block, long-term", 1, "2", kMorning, kMorning + 1, false },
        { "a request block, temporary", 2, "2", kMorning, kMorning + 1, true },
        { "a meeting, temporary", 2, "6", kMorning, kMorning + 1, true },
        { "a lesson, temporary", 2, "0030801000", kMorning, kMorning + 1, false },
        { "the lunch block, last morning to first afternoon", 1, "3", kMorning, kMorning + 1, true },
        { "the lunch block, first afternoon to last morning", 1, "3", kMorning + 1, kMorning, true },
        { "the lunch block between other periods", 1, "3", kMorning + 2, kMorning + 1, false },
        { "a pair block across lunch", 1, "4", kMorning, kMorning + 1, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        place(7, 1, 3, c.from, kMaths, 1, 0);
        // Both layers get the same text, so the outcome of a case depends on the layer shown and
        // not on where the text was put.
        setBothLayers(&SwapTest::teacherCell, 4, c.to, 1, QString::fromUtf8(c.cell));
        gTimetableLayer = c.layer;
        session.mSwapReasons(4, c.to, 0).clear();
        select(3, c.from, 4, c.to);
        EXPECT_EQ(check(), c.allowed) << reason().toStdString();
        if (!c.allowed) {
            // A lesson makes the teacher "不空"; a block is named as one.
            const bool lesson = QString::fromUtf8(c.cell).size() > 1;
            // Only the ending depends on the kind of cell. Block "2" at period 5 gives
            // 第5节有活动或要求不排, while the lesson text there gives 第5节不空.
            EXPECT_EQ(reason(),
                QStringLiteral("0数学教师001张　三星期四第%1节").arg(c.to)
                    + (lesson ? QStringLiteral("不空") : QStringLiteral("有活动或要求不排")));
        }
        gTimetableLayer = 1;
        remove(7, 1, 3, c.from);
        // The cases reuse Thursday's periods 4 and 5, so a block left behind would decide the next
        // case. Removing the lesson does not clear it, as it was written straight into the
        // teacher's cell.
        setBothLayers(&SwapTest::teacherCell, 4, c.to, 1, QString());
    }
}

TEST_F(SwapTest, OneTeacherForBothLessonsIsNotBusyWithHisOwnLesson)
{
    // Teacher 1 already has the Monday lesson, so at each target time the teacher's cell shows the
    // other lesson of the swap. That lesson moves away in the same step and must not count as a
    // booking.
    place(7, 1, 2, 3, kChinese, 1, kComputerRoom);
    select(1, 1, 2, 3);
    EXPECT_TRUE(check());
    EXPECT_TRUE(check(kFloating));
}

TEST_F(SwapTest, TwoLessonsInOneRoomSwap)
{
    remove(7, 1, 2, 2);
    // Puts the second lesson in the lab too, so the lab is occupied at both times, but only by the
    // two lessons that change places.
    place(7, 1, 2, 2, kChinese, 2, kLab);
    select(1, 1, 2, 2);
    EXPECT_TRUE(check());
    EXPECT_TRUE(check(kFloating));
}

// ---- Parking places
// -----------------------------------------------------------------------------------------

TEST_F(SwapTest, AParkedLessonMayGoBesideItsTwinAndReasonsGoToItsSlot)
{
    place(7, 1, 0, 2, kMaths, 1, 0); // parked in place 2
    // The same course and teacher as the parked lesson. Between two weekday cells this pair is
    // refused as pointless; with one side on day 0, where parked lessons are kept, it must pass.
    place(7, 1, 2, 3, kMaths, 1, 0);
    session.mParkingSlot = 2;
    select(0, 2, 2, 3);
    EXPECT_TRUE(check());

    classCell(1, 2, 2, 7, 1)[9] = u'1';
    select(0, 2, 2, 2);
    EXPECT_FALSE(check());
    EXPECT_EQ(reason(2), u"0星期二第2节的语文是锁定课");
    // The refusal belongs to parking place 2 alone, so the slot used without a parking place stays
    // empty.
    EXPECT_EQ(reason(0), QString());
}

TEST_F(SwapTest, ClassLimitsHoldNeitherInMakeUpPeriodsNorInParkingPlaces)
{
    setSamePeriodRules({ QStringLiteral("语文") }, {});
    gCourseRuleN(5, 1) = 1;
    gRegularLastPeriod = 7;
    // Sets the count directly, indexed by rule item, grade, day and period. Three classes are well
    // over the limit of 1, but period 8 lies after the last regular period 7, so the limit does
    // not apply.
    session.mGradeSamePeriodClasses(1, 7, 2, 8) = 3;
    select(2, 2, 2, 8);
    EXPECT_TRUE(check()) << reason().toStdString();

    // Another class has parked 语文 in its place 1: 7/1's 语文 may still go into its own place 1.
    session.mGradeSamePeriodClasses(1, 7, 0, 1) = 1;
    // The swap would put the 语文 of 7/1 into place 1, where the count already equals the limit of
    // 1. Parking places with the same number in different classes are not a shared time, so the
    // check must pass.
    place(7, 1, 0, 1, kMaths, 4, 0);
    session.mParkingSlot = 1;
    select(0, 1, 2, 2);
    EXPECT_TRUE(check()) << reason(1).toStdString();
}

// ---- The floating window
// --------------------------------------------------------------------------------------

TEST_F(SwapTest, TheFloatingWindowKnowsNoMustMoveLessonsAndNoRegularView)
{
    session.mConflictCells = QStringLiteral("0208");
    session.mWeekView = 2;
    gRegularLastPeriod = 7;
    // Three things would stop the scheduling window here: the candidate is on the must-move list,
    // period 8 is outside the regular view, and one teacher has both lessons while that list is
    // not empty. The floating window must pass all of them.
    place(7, 1, 2, 8, kChinese, 1, kComputerRoom);
    select(1, 1, 2, 8);
    EXPECT_TRUE(check(kFloating));
    EXPECT_FALSE(check());
}

// ---- Emptying the reasons
// -------------------------------------------------------------------------------------

TEST_F(SwapTest, EmptyingTheReasonsTouchesOnlyTheWindowsSlotAndTheWeekdaysOfTheCycle)
{
    // Fills day 0 and day 15 as well, one beyond each end of the range to be emptied, so that a
    // loop running too far shows up.
    for (int d = 0; d <= 15; ++d)
        for (int p = 1; p <= 20; ++p)
            for (int slot = 0; slot <= 2; ++slot)
                session.mSwapReasons(d, p, slot) = QStringLiteral("3");
    session.mParkingSlot = 2;
    // Without an argument the call works on the slot of the current parking place, here 2. Days 1
    // to 14 are emptied up to period 20, while day 0, day 15 and slot 0 keep their text.
    engine.Bpyyql();
    EXPECT_EQ(session.mSwapReasons(1, 1, 2), QString());
    EXPECT_EQ(session.mSwapReasons(14, 20, 2), QString());
    EXPECT_EQ(session.mSwapReasons(15, 1, 2), u"3");
    EXPECT_EQ(session.mSwapReasons(0, 1, 2), u"3");
    EXPECT_EQ(session.mSwapReasons(1, 1, 0), u"3");

    // With the floating rules slot 0 is emptied although the parking place is still 2. Slot 1
    // belongs to neither call and keeps its text.
    engine.Bpyyql(kFloating);
    EXPECT_EQ(session.mSwapReasons(7, 7, 0), QString());
    EXPECT_EQ(session.mSwapReasons(7, 7, 1), u"3");
}
