// The placing options of a class in the guided placing by teacher and by room, on a small school: the order
// of the checks, the colours and the reason texts, and how the outcomes of several listed teachers combine.
#include "adjust/KbPlacingOptions.h"
#include "core/CellCoding.h"
#include "core/Labels.h"
#include "core/Model.h"
#include "support/TestEnv.h"

using namespace Module1;
using adjust::placing::Orange;
using adjust::placing::Red;
using adjust::placing::White;

namespace {

// Each test fills a two-class school held in the model's globals, puts an obstacle into a
// timetable cell or rule table, asks for the placing option of one day and period, and compares
// its colour and reason text. SetUp builds that school through freshSchool, which a test can call
// again to start over. The members are public because the case functions reach them through a
// reference to this class, which protected access from a derived test class would not allow.
class KbPlacingOptionsTest : public testkit::ModelTest {
public:
    // Both are table indexes: course 2 is 数学 in gCourseNames and room 1 is 实验室 in gRoomNames.
    static constexpr int kMaths = 2, kLab = 1;
    static constexpr int T = 1, J = 2, Other = 3; // the teacher placed, the joint teacher, another one

    void SetUp() override
    {
        ModelTest::SetUp();
        freshSchool();
    }
    // Must undo whatever a case can change, since the table-driven test runs all its cases within
    // one SetUp. A new global touched by a case needs its reset here, or it leaks into the next
    // case.
    void freshSchool()
    {
        // Resetting the count is enough to switch off a unified lesson left by an earlier case,
        // though its row stays in gUnifiedLessons.
        gUnifiedLessonCount = 0;
        gFirstWeekday = 1;
        gLastWeekday = gDaysPerWeek = gRegularLastWeekday = 5;
        gPeriodsPerDay = 6;
        // Lower than the six periods of the day, so that periods 5 and 6 lie outside the regular
        // ones; the rule limit test depends on this gap.
        gRegularLastPeriod = 4;
        BuildWeekdayNames();
        gFirstGrade = gLastGrade = 7;
        gClassesPerGrade[7] = 2;
        gGradeNames[7] = QStringLiteral("初一");
        gClassNames.redim({ { 7, 7 }, { 1, 2 } });
        gClassNames(7, 1) = QStringLiteral("初一1班");
        gClassNames(7, 2) = QStringLiteral("初一2班");
        gTeacherCount = 3;
        gTeacherNames.redim({ { 0, 3 }, { 0, 3 } });
        gTeacherNames(0, 1) = QStringLiteral("张三");
        gTeacherNames(0, 2) = QStringLiteral("李四");
        gTeacherNames(0, 3) = QStringLiteral("王五");
        gRoomCount = 1;
        gRoomNames.redim({ { 0, 1 } });
        // Room and course names are stored with a trailing full-width space, while the expected
        // reasons show them without it, as in 实验室教室课表.
        gRoomNames[1] = QStringLiteral("实验室　");
        gCourseCount = 3;
        gCourseNames.redim({ { 0, 3 } });
        gCourseNames[1] = QStringLiteral("语文　");
        gCourseNames[2] = QStringLiteral("数学　");
        gCourseRuleTable.redim({ { 1, 9 }, { 0, 3 } });
        gCourseRuleCodes.redim({ { 0, 3 } });
        gCourseRuleN.redim({ { 1, 9 }, { 0, 3 } });
        // One character for each rule type, all off; samePeriodRule switches a single one on.
        for (int c = 0; c <= 3; ++c)
            gCourseRuleCodes[c] = QStringLiteral("00000000");
        // The bounds are inclusive, with the layer first. Redimensioning the three timetables also
        // has to leave every cell empty, because the free period case expects white right after
        // cases that filled cells.
        gClassTimetable.redim({ { 1, 2 }, { 0, kMaxDayIndex }, { 0, kMaxPeriodIndex }, { 7, 7 }, { 0, 2 } });
        gTeacherTimetable.redim({ { 1, 2 }, { 0, kMaxDayIndex }, { 0, kMaxPeriodIndex }, { 0, 3 } });
        gRoomTimetable.redim({ { 1, 2 }, { 0, kMaxDayIndex }, { 0, kMaxPeriodIndex }, { 0, 1 } });
        session = {};
        schedule::DimensionSessionTables(session);
        // Room, joint teacher and placed teacher go back to their defaults, so a test has to set
        // the ones it needs after this call.
        subject = {};
        subject.grade = 7;
        subject.cls = 1;
        subject.course = kMaths;
    }
    // Rule 5 (the grade) or 6 (the school) for 数学 with a limit of n classes, the count at Tuesday period 2.
    void samePeriodRule(int type, int n, int count)
    {
        gCourseRuleTable(type, 0) = QStringLiteral("1");
        gCourseRuleTable(type, 1) = QStringLiteral("数学");
        gCourseRuleN(type, 1) = n;
        // The type counts from 1 and the string from 0: type 5 turns 00000000 into 00002000, and
        // type 6 then makes it 00002200.
        gCourseRuleCodes[kMaths][type - 1] = QLatin1Char('2');
        // The session tables are dimensioned again once the rule exists, and only then is the
        // count written. A second call therefore loses the count of the first.
        schedule::DimensionSessionTables(session);
        if (type == 5)
            session.mGradeSamePeriodClasses(1, 7, 2, 2) = count;
        else
            session.mSchoolSamePeriodClasses(1, 2, 2) = count;
    }
    // Puts one unified lesson on class 1 of grade 7 (0701) at Tuesday period 2 (0202). Course "0"
    // makes it an empty lesson. Being static, it can be called from case functions that capture
    // nothing.
    static void unified(const QString& course)
    {
        gUnifiedLessonCount = 1;
        gUnifiedLessons.redim({ { 1, 7 }, { 1, 1 } });
        gUnifiedLessons(2, 1) = QStringLiteral("0701");
        gUnifiedLessons(3, 1) = QStringLiteral("0202");
        gUnifiedLessons(4, 1) = course;
    }
    schedule::SchedulingSession session;
    adjust::PlacingSubject subject;
};

// The arrange step is a plain function pointer, so its lambdas cannot capture and get the fixture
// as an argument. The reason is UTF-8 text and must match in full.
struct PlacingCase {
    const char* what;
    void (*arrange)(KbPlacingOptionsTest&);
    int colour;
    const char* reason;
};

// The first case sets two obstacles and so fixes that the joint teacher is checked before the
// placed one; the case with both limits does the same for grade and school. The others set one
// obstacle or none. The digit opening a reason does not follow the colour: "1" stands before
// orange and red alike.
TEST_F(KbPlacingOptionsTest, ByTeacherTheFirstCheckThatAppliesDecides)
{
    // Every case looks at Tuesday period 2 of 初一1班 for a 数学 lesson of teacher 1.
    static const PlacingCase cases[] = {
        { "the joint teacher has a lesson, T busy too",
            [](KbPlacingOptionsTest& t) {
                t.subject.joint = J;
                // Course 1 in class 2 of grade 7, which the reason spells out as 初一2班的语文.
                gTeacherTimetable(1, 2, 2, J) = TeacherLessonCellText(1, 7, 2, 0);
                gTeacherTimetable(1, 2, 2, T) = TeacherLessonCellText(1, 7, 2, 0);
            },
            Red, "0数学的合教教师李四的课表在星期二第2节已排初一2班的语文" },
        { "the joint teacher has a unified lesson",
            [](KbPlacingOptionsTest& t) {
                t.subject.joint = J;
                // The second argument is the unified lesson's number, shown with three digits: 7
                // becomes 007.
                gTeacherTimetable(1, 2, 2, J) = TeacherUnifiedCellText(1, 7, 0);
            },
            Red, "0数学的合教教师李四的课表在星期二第2节已排统一课（序号：007）" },
        { "the joint teacher is blocked",
            [](KbPlacingOptionsTest& t) {
                t.subject.joint = J;
                // A block on the joint teacher is red, whereas a block on the placed teacher
                // further down is only orange.
                gTeacherTimetable(1, 2, 2, J) = QStringLiteral("6");
            },
            Red, "0数学的合教教师李四在星期二第2节不排课" },
        { "the room is taken",
            [](KbPlacingOptionsTest& t) {
                t.subject.room = kLab;
                // Read from the left, 001 is the course 语文 and 0702 is class 2 of grade 7, as the
                // reason names them.
                gRoomTimetable(1, 2, 2, kLab) = QStringLiteral("0010702003");
            },
            Red, "0实验室教室课表在星期二第2节已排初一2班的语文" },
        { "a unified lesson with a course", [](KbPlacingOptionsTest&) { unified(QStringLiteral("1")); }, Red,
            "0初一1班星期二第2节是统一课（统一课序号：1）" },
        { "an empty unified lesson", [](KbPlacingOptionsTest&) { unified(QStringLiteral("0")); }, Orange,
            "1初一1班星期二第2节是统一的空课" },
        { "the class has a lesson of T",
            [](KbPlacingOptionsTest&) { gClassTimetable(1, 2, 2, 7, 1) = ClassCellText(kMaths, T, 0, u'0'); },
            Orange, "1　　星期二第2节初一1班班级课表已排“数学”（教师：001张三）" },
        { "the class has a lesson of another teacher",
            [](KbPlacingOptionsTest&) { gClassTimetable(1, 2, 2, 7, 1) = ClassCellText(1, Other, 0, u'0'); },
            Red, "1　　星期二第2节初一1班班级课表已排“语文”（教师：003王五）" },
        { "T has a lesson elsewhere",
            [](KbPlacingOptionsTest&) { gTeacherTimetable(1, 2, 2, T) = TeacherLessonCellText(1, 7, 2, 0); },
            Red, "1　　数学教师001张三的课表星期二第2节不空" },
        { "T is blocked", [](KbPlacingOptionsTest&) { gTeacherTimetable(1, 2, 2, T) = QStringLiteral("2"); },
            Orange, "1　　数学教师001张三的课表星期二第2节有活动或要求不排" },
        { "the grade's limit is full", [](KbPlacingOptionsTest& t) { t.samePeriodRule(5, 2, 2); }, Orange,
            "1　　初一年级数学在星期二第2节的上课班数已满2个班" },
        { "the grade's limit is not full, the school's is",
            [](KbPlacingOptionsTest& t) {
                t.samePeriodRule(5, 2, 1);
                t.samePeriodRule(6, 1, 1);
                // Written again because the second samePeriodRule call dimensioned the session
                // tables anew. The grade then stands at 1 of 2 and the school at 1 of 1, yet the
                // result is white: where a grade rule exists, the full school limit does not
                // count.
                t.session.mGradeSamePeriodClasses(1, 7, 2, 2) = 1;
            },
            White, "" },
        { "only the school's limit, full", [](KbPlacingOptionsTest& t) { t.samePeriodRule(6, 3, 3); }, Orange,
            "1　　全校数学在星期二第2节的上课班数已满3个班" },
        { "a free period", [](KbPlacingOptionsTest&) {}, White, "" },
    };
    for (const PlacingCase& c : cases) {
        freshSchool();
        // Has to follow freshSchool, which empties the subject.
        subject.teacher = T;
        c.arrange(*this);
        const adjust::PlacingOption o = adjust::TeacherPlacingOption(session, subject, 2, 2);
        EXPECT_EQ(o.colour, c.colour) << c.what;
        EXPECT_EQ(o.reason, QString::fromUtf8(c.reason)) << c.what;
    }
}

TEST_F(KbPlacingOptionsTest, RuleLimitsStopAtTheLastRegularPeriod)
{
    samePeriodRule(5, 1, 1);
    // Period 5 gets the same full count as period 2, so its white can only come from lying after
    // regular period 4, not from room left under the limit.
    session.mGradeSamePeriodClasses(1, 7, 2, 5) = 1;
    subject.teacher = T;
    EXPECT_EQ(adjust::TeacherPlacingOption(session, subject, 2, 2).colour, Orange);
    EXPECT_EQ(adjust::TeacherPlacingOption(session, subject, 2, 5).colour, White);
}

TEST_F(KbPlacingOptionsTest, ByRoomTheMostSevereOutcomeOfTheListedTeachersWins)
{
    subject.room = kLab;
    subject.joint = J;
    // The class's teacher blocked (orange), the joint teacher busy with a lesson (red): red, whatever the
    // order.
    gTeacherTimetable(1, 3, 1, T) = QStringLiteral("2");
    // The joint teacher's lesson gives red against the orange of the blocked class teacher.
    // Running both list orders shows that neither the first nor the last teacher simply wins.
    gTeacherTimetable(1, 3, 1, J) = TeacherLessonCellText(1, 7, 2, 0);
    for (const std::vector<int>& order : { std::vector<int> { T, J }, std::vector<int> { J, T } }) {
        subject.listedTeachers = order;
        const adjust::PlacingOption o = adjust::RoomPlacingOption(session, subject, 3, 1);
        EXPECT_EQ(o.colour, Red);
        EXPECT_EQ(o.reason, QStringLiteral("0002李四老师星期三第1节不空"));
    }
    // Among equals the first listed teacher's reason stays.
    gTeacherTimetable(1, 3, 2, T) = QStringLiteral("2");
    // Both teachers are now blocked, with different codes, so the colours tie and list order
    // decides the reason.
    gTeacherTimetable(1, 3, 2, J) = QStringLiteral("7");
    subject.listedTeachers = { T, J };
    EXPECT_EQ(adjust::RoomPlacingOption(session, subject, 3, 2).reason,
        QStringLiteral("1数学教师001张三的课表星期三第2节有活动或要求不排"));
    // The class's own teacher busy: never white, though the joint teacher's own run sees only itself.
    gTeacherTimetable(1, 3, 3, T) = TeacherLessonCellText(1, 7, 2, 0);
    // The list still holds both teachers and the second is free at period 3, so the red comes from
    // the first teacher's run and must outweigh the other's white.
    subject.joint = 0;
    EXPECT_EQ(adjust::RoomPlacingOption(session, subject, 3, 3).colour, Red);
    // The room taken; a course without a teacher runs with "000无" (teacher 0).
    gRoomTimetable(1, 4, 1, kLab) = QStringLiteral("0010702003");
    subject.listedTeachers = { 0 };
    const adjust::PlacingOption room = adjust::RoomPlacingOption(session, subject, 4, 1);
    EXPECT_EQ(room.colour, Red);
    // The text is "0", then the room number as 001, then its name.
    EXPECT_EQ(room.reason, QStringLiteral("0001实验室教室星期四第1节不空"));
    EXPECT_EQ(adjust::RoomPlacingOption(session, subject, 4, 2).colour, White);
    // A lesson of the class in the room itself is orange, in another room red.
    gClassTimetable(1, 5, 1, 7, 1) = ClassCellText(kMaths, T, kLab, u'0');
    // Course and teacher equal those of the cell at period 1; only the room differs, so it alone
    // turns orange into red.
    gClassTimetable(1, 5, 2, 7, 1) = ClassCellText(kMaths, T, 0, u'0');
    EXPECT_EQ(adjust::RoomPlacingOption(session, subject, 5, 1).colour, Orange);
    EXPECT_EQ(adjust::RoomPlacingOption(session, subject, 5, 2).colour, Red);
    // No listed teacher: nothing decided.
    subject.listedTeachers.clear();
    // The room is still taken at this period, yet the colour stays 0: the room is looked at only
    // as part of a listed teacher's run.
    EXPECT_EQ(adjust::RoomPlacingOption(session, subject, 4, 1).colour, 0);
}

// The flag chooses between the teacher and the room wording. With lessons left only the opening of
// the hint is compared, so the rest may be reworded freely.
TEST_F(KbPlacingOptionsTest, HintByLessonsLeft)
{
    EXPECT_EQ(
        adjust::PlacingOptionsHint(true, 0), QStringLiteral("　　该班的该课程未排的节数为0，不能再排！"));
    EXPECT_TRUE(adjust::PlacingOptionsHint(true, 2).startsWith(u"　　在白色教师课表"));
    EXPECT_TRUE(adjust::PlacingOptionsHint(false, 2).startsWith(u"　　在白色教室课表"));
}

} // namespace
