// The verdict of guided placing by class on one period, on a small school: a row per step of the judgement
// (its order, the verdict and the exact reason), the edges of the same-period limits and the day pairs, and
// when a period is blue or counts as a free place. Also the undo record a guided change leaves.
#include "adjust/KbGuidedJudgement.h"
#include "adjust/KbGuidedRecord.h"
#include "core/CellCoding.h"
#include "core/Labels.h"
#include "core/Model.h"
#include "support/TestEnv.h"

using namespace Module1;
using adjust::GuidedVerdict;

namespace {

// Builds a two-class school in the global model and asks for the verdict on one period of class
// 7/1, whose subject is a maths lesson of teacher 1 in the lab. A test lays out the school afresh,
// lets a helper or the case itself put one obstacle into the globals, the session or the subject,
// and then calls judge(). Timetables and rules are global while the same-period counts live in the
// session, so both have to be reset between cases. The undo record at the end needs no school: a
// change is turned into text, read back and compared.
class KbGuidedJudgementTest : public testkit::ModelTest {
public:
    static constexpr int kChinese = 1, kMaths = 2, kLab = 1;
    // The class's course list holds only T and Other. J teaches the class solely through the entry
    // jointTeacher() adds, so J being free does not stop a period from turning blue.
    static constexpr int T = 1, J = 2, Other = 3; // the course's teacher, the joint teacher, another teacher
    // Most obstacles are put at this period. unified() spells the same place as the literal
    // "0202", so a change of D or P has to be made there too.
    static constexpr int D = 2, P = 2; // Tuesday, period 2

    void SetUp() override
    {
        ModelTest::SetUp();
        freshSchool();
    }
    // Also called between the rows of a case table, so whatever a helper can change must be put
    // back here.
    void freshSchool()
    {
        // The tables of unified and joint lessons are not cleared here. Setting the counts to 0 is
        // what withdraws the entry an earlier case left in them.
        gUnifiedLessonCount = 0;
        gJointTeachingCount = 0;
        gFirstWeekday = 1;
        gLastWeekday = gDaysPerWeek = gRegularLastWeekday = 5;
        gPeriodsPerDay = 6;
        // Two periods of the day, 5 and 6, lie beyond the regular ones. The same-period limits are
        // tried at period 5, and the day pairs look for lessons at 5 and 6.
        gRegularLastPeriod = 4;
        BuildWeekdayNames();
        gFirstGrade = gLastGrade = 7;
        gClassesPerGrade[7] = 2;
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
        // Room and course names carry a trailing full-width space, while the expected reasons have
        // none, so the tests also pin that the padding is dropped from the message.
        gRoomNames[1] = QStringLiteral("实验室　");
        gCourseCount = 3;
        gCourseNames.redim({ { 0, 3 } });
        gCourseNames[0] = QStringLiteral("空课");
        gCourseNames[1] = QStringLiteral("语文　");
        gCourseNames[2] = QStringLiteral("数学　");
        gCourseRuleTable.redim({ { 1, 9 }, { 0, 3 } });
        gCourseRuleN.redim({ { 1, 9 }, { 0, 3 } });
        gCourseRuleCodes.redim({ { 0, 3 } });
        gCourseRulePairs.redim({ { 7, 8 }, { 1, 2 }, { 0, 3 } });
        // One digit per rule type, type t at index t - 1: a grade limit of 2 (type 5) turns this
        // into "00002000".
        for (int c = 0; c <= 3; ++c)
            gCourseRuleCodes[c] = QStringLiteral("00000000");
        // The class: 语文 with teacher 3, 数学 with teacher 1 in the lab.
        gClassCourseCount.redim({ { 7, 7 }, { 0, 2 } });
        // The first index is the entry in the class's course list, the second the field: 1 the
        // course, 2 its teacher, 5 its room.
        gClassCourseData.redim({ { 1, 2 }, { 1, 5 }, { 7, 7 }, { 0, 2 } });
        gClassCourseCount(7, 1) = 2;
        gClassCourseData(1, 1, 7, 1) = kChinese;
        gClassCourseData(1, 2, 7, 1) = Other;
        gClassCourseData(2, 1, 7, 1) = kMaths;
        gClassCourseData(2, 2, 7, 1) = T;
        gClassCourseData(2, 5, 7, 1) = kLab;
        gClassTimetable.redim({ { 1, 2 }, { 0, kMaxDayIndex }, { 0, kMaxPeriodIndex }, { 7, 7 }, { 0, 2 } });
        // The cases rely on the redim leaving empty cells: the last row of the step table expects
        // a free teacher right after a row that filled the cells of both teachers.
        gTeacherTimetable.redim({ { 1, 2 }, { 0, kMaxDayIndex }, { 0, kMaxPeriodIndex }, { 0, 3 } });
        gRoomTimetable.redim({ { 1, 2 }, { 0, kMaxDayIndex }, { 0, kMaxPeriodIndex }, { 0, 1 } });
        session = {};
        schedule::DimensionSessionTables(session);
        subject = {};
        subject.grade = 7;
        subject.cls = 1;
        subject.course = kMaths;
        subject.teacher = T;
        subject.room = kLab;
        // Lessons still to place by course, as the guided list has them. For the same-day pair, a
        // count of 0 and a missing course mean different things, so 语文 must start with an entry
        // above 0.
        subject.lessonsLeft = { { kChinese, 3 }, { kMaths, 4 } };
    }
    // Reads the globals as they stand at the call, so a test may change a cell or the subject and
    // judge again without further preparation.
    adjust::GuidedJudgement judge(int d = D, int p = P) const
    {
        return adjust::JudgeGuidedPeriod(session, subject, d, p);
    }

    // Sets up a limit of n classes for maths and lets count classes already have it at D, P. Type
    // 5 is the grade's limit, type 6 the school's. n is stored as a single digit, so it must stay
    // within 0 to 9.
    void samePeriodRule(int type, int n, int count)
    {
        gCourseRuleTable(type, 0) = QStringLiteral("1");
        gCourseRuleTable(type, 1) = QStringLiteral("数学");
        gCourseRuleCodes[kMaths][type - 1] = QChar(u'0' + n);
        // The count is written after this call, so that it does not depend on earlier contents
        // outliving the dimensioning.
        schedule::DimensionSessionTables(session);
        if (type == 5)
            session.mGradeSamePeriodClasses(1, 7, D, P) = count;
        else
            session.mSchoolSamePeriodClasses(1, D, P) = count;
    }
    // Type 7 wants the two courses on the same day, type 8 on different days. The pair goes into
    // row 1, with the courses in slots 1 and 2.
    static void pair(int type, int a, int b)
    {
        gCourseRuleTable(type, 0) = QStringLiteral("1");
        gCourseRulePairs(type, 1, 1) = a;
        gCourseRulePairs(type, 2, 1) = b;
    }
    static void unified(const QString& course)
    {
        gUnifiedLessonCount = 1;
        gUnifiedLessons.redim({ { 1, 7 }, { 1, 1 } });
        // Grade 07, class 01. The next field is day 02, period 02, and the one after it the
        // course, where "0" makes the unified lesson an empty one.
        gUnifiedLessons(2, 1) = QStringLiteral("0701");
        gUnifiedLessons(3, 1) = QStringLiteral("0202");
        gUnifiedLessons(4, 1) = course;
    }
    static void jointTeacher()
    {
        gJointTeachingCount = 1;
        gJointTeaching.redim({ { 1, 4 }, { 1, 1 } });
        gJointTeaching(1, 1) = 7;
        gJointTeaching(2, 1) = 1;
        gJointTeaching(3, 1) = kMaths;
        gJointTeaching(4, 1) = J;
    }
    // Gives teacher 3 a lesson in class 7/2. Of the class's two teachers only the subject's is
    // then free, which is the condition for blue.
    static void otherTeacherBusy()
    {
        gTeacherTimetable(1, D, P, Other) = TeacherLessonCellText(kChinese, 7, 2, 0);
    }

    schedule::SchedulingSession session;
    // Public because the case lambdas reach it through a reference to the fixture class itself,
    // which protected access from the derived test class would not allow.
    adjust::GuidedSubject subject;
};

struct JudgementCase {
    const char* what;
    // A plain function pointer, so the lambdas may not capture. They manage with static members
    // and globals, or go through the fixture passed in.
    void (*arrange)(KbGuidedJudgementTest&);
    GuidedVerdict verdict;
    const char* reason;
};

TEST_F(KbGuidedJudgementTest, TheStepsInTheirOrder)
{
    using F = KbGuidedJudgementTest;
    // Rows with two obstacles fix the order of the steps. With an ordinary lesson in the class
    // cell, a blocked teacher still yields the class cell's reason, but a taken room yields the
    // room's: the room is tested before the cell, and the cell before the block.
    static const JudgementCase cases[] = {
        { "a unified lesson with a course, the teacher busy too",
            [](F&) {
                unified(QStringLiteral("1"));
                gTeacherTimetable(1, D, P, T) = TeacherLessonCellText(kChinese, 7, 2, 0);
            },
            GuidedVerdict::Red, "星期二第2节已排统一课（统一课序号：1）" },
        { "an empty unified lesson", [](F&) { unified(QStringLiteral("0")); }, GuidedVerdict::Orange,
            "星期二第2节已排统一课空课（统一课序号：1）" },
        { "the teacher teaches another class",
            [](F&) { gTeacherTimetable(1, D, P, T) = TeacherLessonCellText(kChinese, 7, 2, 0); },
            GuidedVerdict::Red, "星期二第2节教师001张三的课表有初一2班的语文" },
        { "the teacher has a unified lesson",
            [](F&) { gTeacherTimetable(1, D, P, T) = TeacherUnifiedCellText(1, 7, 0); }, GuidedVerdict::Red,
            "星期二第2节教师001张三的课表有统一课" },
        { "the joint-teaching teacher busy",
            [](F&) {
                jointTeacher();
                gTeacherTimetable(1, D, P, J) = TeacherLessonCellText(kChinese, 7, 2, 0);
            },
            GuidedVerdict::Red, "星期二第2节合教教师002李四课表不空" },
        { "the room taken", [](F&) { gRoomTimetable(1, D, P, kLab) = QStringLiteral("0010702003"); },
            GuidedVerdict::Red, "星期二第2节教室实验室课表不空" },
        { "an ordinary lesson in the class cell, the teacher blocked",
            [](F&) {
                gClassTimetable(1, D, P, 7, 1) = ClassCellText(kChinese, Other, 0, u'0');
                gTeacherTimetable(1, D, P, T) = QStringLiteral("2");
            },
            GuidedVerdict::Orange, "星期二第2节班级课表不空" },
        { "an ordinary lesson in the class cell, the room taken",
            [](F&) {
                gClassTimetable(1, D, P, 7, 1) = ClassCellText(kChinese, Other, 0, u'0');
                gRoomTimetable(1, D, P, kLab) = QStringLiteral("0010702003");
            },
            GuidedVerdict::Red, "星期二第2节教室实验室课表不空" },
        { "block 2", [](F&) { gTeacherTimetable(1, D, P, T) = QStringLiteral("2"); }, GuidedVerdict::Orange,
            "001号教师张三要求本节不排" },
        { "block 3", [](F&) { gTeacherTimetable(1, D, P, T) = QStringLiteral("3"); }, GuidedVerdict::Orange,
            "001号教师张三因下午首节和上午末节不都排而不排" },
        { "block 4", [](F&) { gTeacherTimetable(1, D, P, T) = QStringLiteral("4"); }, GuidedVerdict::Orange,
            "001号教师张三因两人不同时排某节而不排" },
        { "block 6", [](F&) { gTeacherTimetable(1, D, P, T) = QStringLiteral("6"); }, GuidedVerdict::Orange,
            "001号教师张三本节有会议" },
        { "block 7", [](F&) { gTeacherTimetable(1, D, P, T) = QStringLiteral("7"); }, GuidedVerdict::Orange,
            "001号教师张三本节有教研话动" },
        { "block 8", [](F&) { gTeacherTimetable(1, D, P, T) = QStringLiteral("8"); }, GuidedVerdict::Orange,
            "001号教师张三本节有备课话动" },
        { "block 9 does not refuse", [](F&) { gTeacherTimetable(1, D, P, T) = QStringLiteral("9"); },
            GuidedVerdict::Yellow, "" },
        { "the joint-teaching teacher blocked",
            [](F&) {
                jointTeacher();
                gTeacherTimetable(1, D, P, J) = QStringLiteral("6");
            },
            GuidedVerdict::Orange, "合教教师002李四本节有会议" },
        { "a locked lesson in the class cell goes on to the last step",
            [](F&) { gClassTimetable(1, D, P, 7, 1) = ClassCellText(kChinese, Other, 0, u'1'); },
            GuidedVerdict::Orange, "星期二第2节初一1班班级课表该节已排课" },
        { "a placed empty lesson stays yellow",
            [](F&) { gClassTimetable(1, D, P, 7, 1) = ClassCellText(0, 0, 0, u'0'); }, GuidedVerdict::Yellow,
            "" },
        { "no other teacher of the class is free", [](F&) { otherTeacherBusy(); }, GuidedVerdict::Blue, "" },
        { "the other teacher's block 9 counts as not free",
            [](F&) { gTeacherTimetable(1, D, P, Other) = QStringLiteral("9"); }, GuidedVerdict::Blue, "" },
        { "a course without teacher is blue where every teacher is busy",
            [](F& t) {
                t.subject.teacher = 0;
                otherTeacherBusy();
                gTeacherTimetable(1, D, P, T) = QStringLiteral("6");
            },
            GuidedVerdict::Blue, "" },
        { "a course without teacher is yellow where a teacher is free", [](F& t) { t.subject.teacher = 0; },
            GuidedVerdict::Yellow, "" },
    };
    for (const JudgementCase& c : cases) {
        // Comes before arrange, which changes globals and the subject; otherwise a row would be
        // judged with the obstacles of the rows above it.
        freshSchool();
        c.arrange(*this);
        const adjust::GuidedJudgement j = judge();
        EXPECT_EQ(j.verdict, c.verdict) << c.what;
        // An empty expected reason also matches a null QString, since Qt compares the two as
        // equal.
        EXPECT_EQ(j.reason, QString::fromUtf8(c.reason)) << c.what;
    }
}

TEST_F(KbGuidedJudgementTest, SamePeriodLimitsRefuseFromTheLimitOnInRegularPeriodsOnly)
{
    struct Case {
        const char* what;
        int type, n, count, period;
        bool orange;
    } cases[] = {
        { "grade limit reached exactly", 5, 2, 2, P, true },
        { "grade limit one below", 5, 2, 1, P, false },
        { "grade limit after the last regular period", 5, 2, 2, 5, false },
        { "school limit reached", 6, 3, 3, P, true },
        { "school limit one below", 6, 3, 2, P, false },
    };
    for (const Case& c : cases) {
        freshSchool();
        samePeriodRule(c.type, c.n, c.count);
        // samePeriodRule counts at period P only, so the row for period 5 needs its own count
        // there. With 2 of 2 classes reached it still must not refuse, because 5 is past the last
        // regular period, 4.
        if (c.period != P) {
            if (c.type == 5)
                session.mGradeSamePeriodClasses(1, 7, D, c.period) = c.count;
            else
                session.mSchoolSamePeriodClasses(1, D, c.period) = c.count;
        }
        const adjust::GuidedJudgement j = judge(D, c.period);
        EXPECT_EQ(j.verdict == GuidedVerdict::Orange, c.orange) << c.what;
        const QString who = c.type == 5 ? QStringLiteral("本年级") : QStringLiteral("全校");
        EXPECT_EQ(j.reason,
            c.orange ? who + QStringLiteral("在本节排数学的班数已满") + QString::number(c.n) : QString())
            << c.what;
    }
    // A course with both rules: the grade's limit is the one tested, the school's limit is not.
    freshSchool();
    // Alone, this school limit of 1 with 1 class counted would refuse. Once the grade rule of 3 is
    // added, the verdict is yellow at a grade count of 0, and refusal comes only when that count
    // reaches 3.
    samePeriodRule(6, 1, 1);
    gCourseRuleTable(5, 0) = QStringLiteral("1");
    gCourseRuleTable(5, 1) = QStringLiteral("数学");
    gCourseRuleCodes[kMaths][4] = u'3';
    schedule::DimensionSessionTables(session);
    // Written again after the dimensioning, so that the school's limit is certainly reached and
    // yellow can only mean it was not consulted.
    session.mSchoolSamePeriodClasses(1, D, P) = 1;
    EXPECT_EQ(judge().verdict, GuidedVerdict::Yellow);
    session.mGradeSamePeriodClasses(1, 7, D, P) = 3;
    EXPECT_EQ(judge().reason, QStringLiteral("本年级在本节排数学的班数已满3"));
}

TEST_F(KbGuidedJudgementTest, DayPairsLookAtTheDayAndTheGuidedListCounts)
{
    // Same day: only once the other course has nothing left in the guided list.
    pair(7, kMaths, kChinese);
    // Three 语文 lessons are still to place and one may yet join this day, so the pair does not
    // refuse.
    EXPECT_EQ(judge().verdict, GuidedVerdict::Yellow);
    subject.lessonsLeft[kChinese] = 0;
    EXPECT_EQ(judge().reason, QStringLiteral("数学和语文需要尽量在同一天"));
    // Period 5 lies outside the regular periods, yet a lesson there satisfies the pair: the search
    // covers the whole day.
    gClassTimetable(1, D, 5, 7, 1) = ClassCellText(kChinese, Other, 0, u'0');
    EXPECT_EQ(judge().verdict, GuidedVerdict::Yellow);
    // A pair whose other course the class's list lacks is passed over.
    gClassTimetable(1, D, 5, 7, 1).clear();
    subject.lessonsLeft.remove(kChinese);
    EXPECT_EQ(judge().verdict, GuidedVerdict::Yellow);

    // Not on the same day: every period of a day holding the other course.
    freshSchool();
    // Here the subject's course stands second in the pair, whereas it stood first above, so both
    // positions are covered.
    pair(8, kChinese, kMaths);
    EXPECT_EQ(judge().verdict, GuidedVerdict::Yellow);
    gClassTimetable(1, D, 6, 7, 1) = ClassCellText(kChinese, Other, 0, u'0');
    EXPECT_EQ(judge().reason, QStringLiteral("语文和数学需要尽量不在同一天"));
    // The next day holds no 语文, so the refusal stays with the day of the lesson and does not
    // spread over the week.
    EXPECT_EQ(judge(D + 1, P).verdict, GuidedVerdict::Yellow);
}

TEST_F(KbGuidedJudgementTest, FreePlacesAreBluePeriodsAndEmptyYellowOnes)
{
    EXPECT_TRUE(adjust::IsFreePlace(judge(), 7, 1, D, P));
    // A placed empty lesson keeps the verdict yellow but fills the cell, so the verdict alone
    // cannot tell a free place; IsFreePlace has to look at the class cell as well.
    gClassTimetable(1, D, P, 7, 1) = ClassCellText(0, 0, 0, u'0');
    const adjust::GuidedJudgement emptyLesson = judge();
    EXPECT_EQ(emptyLesson.verdict, GuidedVerdict::Yellow);
    EXPECT_FALSE(adjust::IsFreePlace(emptyLesson, 7, 1, D, P));
    gClassTimetable(1, D, P, 7, 1).clear();
    otherTeacherBusy();
    EXPECT_TRUE(adjust::IsFreePlace(judge(), 7, 1, D, P));
    EXPECT_EQ(adjust::BluePeriodMessage(kMaths, true, D, P),
        QStringLiteral("　　因为在该班的任课教师中，只有数学教师的课表星期二第2节空，所以，星期二第2节（蓝背"
                       "景色）一定要排数学或"
                       "不需要教师的课程。"));
}

TEST(KbGuidedRecordTest, ARecordNamesEveryPeriodOfTheChangeAndReadsBack)
{
    adjust::GuidedChange block;
    block.grade = 8;
    block.cls = 1;
    block.day = 3;
    block.course = 12;
    block.teacher = 7;
    block.room = 2;
    block.blockLength = 3;
    block.colour = 192;
    // Deliberately out of order: the first period, 6, goes into the record's fixed part, and the
    // list must come back in this same order.
    block.periods = { 6, 7, 5 };
    // The first 18 characters are fixed-width: grade 08, class 01, day 03, period 06, course 012,
    // teacher 007, room 002, block length 3.
    const QString text = adjust::GuidedChangeRecord(block);
    // The fields the forced change's undo reads stay where they were.
    EXPECT_EQ(text.left(18), QStringLiteral("080103060120070023"));
    const std::optional<adjust::GuidedChange> back = adjust::ReadGuidedChange(text);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->periods, block.periods);
    EXPECT_EQ(back->colour, 192);
    EXPECT_FALSE(back->removal);

    // A removal covers a single period and has no block length. It must come back marked as a
    // removal, with its kind kept.
    adjust::GuidedChange removal = block;
    removal.removal = true;
    removal.blockLength = 0;
    removal.periods = { 4 };
    removal.kind = u'1';
    const std::optional<adjust::GuidedChange> removed
        = adjust::ReadGuidedChange(adjust::GuidedChangeRecord(removal));
    ASSERT_TRUE(removed.has_value());
    EXPECT_TRUE(removed->removal);
    EXPECT_EQ(removed->kind, u'1');
    EXPECT_EQ(removed->periods, std::vector<int> { 4 });

    // The last two texts share the block record's first 17 digits, up to the room, so a readable
    // beginning is not enough to be accepted as a guided change.
    for (const char* other : { "", "1", "0801030601200700200", "08010306012007002000;+" })
        EXPECT_FALSE(adjust::ReadGuidedChange(QString::fromLatin1(other)).has_value()) << other;
}

} // namespace
