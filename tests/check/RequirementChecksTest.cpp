// Checks 19 to 23 on a small school of one grade with classes 3 and 12: the blocked-teacher report,
// avoided periods grouped by course, the same-day and separate-day pair rules, and the make-up counts
// with their class labels.
#include "check/RequirementChecks.h"
#include "check/CheckRunner.h"
#include "check/CountChecks.h"

#include "core/Labels.h"
#include "core/Model.h"
#include "support/CheckItems.h"
#include "support/TestEnv.h"

using namespace Module1;
using check::CheckId;
using check::CheckRun;
using testkit::checkItem;

namespace {

// Builds a one-grade school in the global model, runs a numbered check on it and compares the
// findings and texts with what the timetable should give. One fixture sets the week, names and
// tables; the one derived from it adds a full week of lessons and the wanted counts. The globals
// are the shared state: a test often runs a check, changes a cell or a rule and runs again, so the
// order of its steps decides what each run sees.
constexpr int kGrade = 7;
constexpr int kClasses = 12;
constexpr int kYuwen = 1;
constexpr int kShuxue = 2;
constexpr int kTiyu = 3;
constexpr int kMeishu = 4;

class RequirementChecksTest : public testkit::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        gFirstWeekday = 1;
        gLastWeekday = 5;
        gPeriodsPerDay = 8;
        gFirstGrade = kGrade;
        gLastGrade = kGrade;
        gClassNames.redim({ { kGrade, kGrade }, { 0, kClasses } });
        for (int c = 1; c <= kClasses; ++c)
            gClassNames(kGrade, c) = QStringLiteral("初一(%1)").arg(c);
        gClassNameWidth = 6;
        gClassTimetable.redim({ { 1, 2 }, { 0, 15 }, { 0, 20 }, { kGrade, kGrade }, { 0, kClasses } });
        gCourseCount = 4;
        gCourseNames.redim({ { 0, 5 } });
        const char16_t* names[] = { u"空课", u"语文", u"数学", u"体育", u"美术", u"" };
        for (int c = 0; c <= 5; ++c)
            gCourseNames(c) = QString::fromUtf16(names[c]);
        gCoursePeriodMask.redim({ { 0, 5 } });
        // One character per period, so all ones means that no course avoids a period until a test
        // puts in a '0'.
        for (int c = 0; c <= 5; ++c)
            gCoursePeriodMask(c) = QString(20, u'1');
        gDayLabels.redim({ { 0, 2 }, { 0, 14 } });
        const char16_t* days[] = { u"星期日", u"星期一", u"星期二", u"星期三", u"星期四", u"星期五" };
        for (int d = 0; d <= 5; ++d)
            gDayLabels(2, d) = QString::fromUtf16(days[d]);
        gCourseRuleTable.redim({ { 1, 9 }, { 0, 5 } });
        gCourseRulePairs.redim({ { 7, 8 }, { 1, 2 }, { 1, 5 } });
        gClassScheduled.redim({ { kGrade, kGrade }, { 0, kClasses } });
        gClassCourseCount.redim({ { kGrade, kGrade }, { 0, kClasses } });
        gClassCourseData.redim({ { 1, 5 }, { 1, 5 }, { kGrade, kGrade }, { 0, kClasses } });
    }
    // Writes a class cell of ten characters, the course in the first three and the kind in the
    // last: course 2 with kind 5 gives 0020010015. It replaces what the cell held, so a lesson put
    // into a full week leaves the week full.
    static void lesson(int cls, int day, int period, int course, int kind = 0, int layer = 1)
    {
        gClassTimetable(layer, day, period, kGrade, cls) = QString::number(course).rightJustified(3, u'0')
            + QStringLiteral("001001") + QString::number(kind);
    }
    // Column 0 marks the rule type as set, and the pair goes into slot 1. Type 7 is the same-day
    // rule, type 8 the separate-day rule.
    static void pairRule(int type, int first, int second)
    {
        gCourseRuleTable(type, 0) = QStringLiteral("1");
        gCourseRulePairs(type, 1, 1) = first;
        gCourseRulePairs(type, 2, 1) = second;
    }
    // Class codes are four digits, grade then class, so the default selects 0703 and 0712. Passing
    // {} gives an empty string, not this default, and so selects no class.
    static CheckRun run(int item, const QString& classes = QStringLiteral("07030712"))
    {
        check::CheckSets sets;
        sets.classCodes = classes;
        return check::runCheck(item, sets, 9, gModel, {});
    }
    static QStringList lines(const CheckRun& r)
    {
        QStringList out;
        for (const check::Finding& f : r.findings)
            out << f.line();
        return out;
    }
};

TEST_F(RequirementChecksTest, Check19FindsTheLessonsOnTheirTeachersBlockedPeriodsAsTheTimetableStands)
{
    // Teachers 1 to 3; teacher 2 is the head teacher of class 3.
    gTeacherCount = 3;
    gTeacherNames.redim({ { 0, 3 }, { 0, 3 } });
    gTeacherNames(0, 1) = QStringLiteral("张三");
    gTeacherNames(0, 2) = QStringLiteral("李四");
    gTeacherNames(0, 3) = QStringLiteral("王五");
    gTeacherTimetable.redim({ { 1, 2 }, { 0, 15 }, { 0, 20 }, { 0, 3 } });
    gClassesPerGrade.redim({ { kGrade, kGrade } });
    gClassesPerGrade(kGrade) = kClasses;
    gHeadTeacher.redim({ { kGrade, kGrade }, { 0, kClasses } });
    gHeadTeacher(kGrade, 3) = 2;
    // An entry holds the periods, the reason, the scope and the members. Periods are four digits,
    // day then period, so 02020203 blocks periods 2 and 3 of day 2.
    const QStringList entries[] = {
        { QStringLiteral("0101"), QStringLiteral("会议"), QStringLiteral("非全体"), QStringLiteral("001") },
        { QStringLiteral("02020203"), QStringLiteral("班主任会议"), QStringLiteral("全体班主任"),
            QStringLiteral("0") },
        { QStringLiteral("0304"), QStringLiteral("教研活动"), QStringLiteral("非全体"),
            QStringLiteral("年级07课001") },
        { QStringLiteral("0405"), QStringLiteral("其他"), QStringLiteral("全体教师"), QStringLiteral("0") },
    };
    gTeacherBlockCount = 4;
    gTeacherBlocks.redim({ { 1, 4 }, { 1, 4 } });
    for (int e = 1; e <= 4; ++e)
        for (int col = 1; col <= 4; ++col)
            gTeacherBlocks(col, e) = entries[e - 1][col - 1];
    // A lesson of the class with a teacher, entered into the teacher's cell as the timetable has it.
    const auto taught = [](int cls, int day, int period, int course, int teacher, int kind = 0) {
        // The kind goes into the class cell alone. A unified lesson of course 2 by teacher 2 in
        // class 12 gives 0020020005 here, while the teacher's cell is 0020712000, the same as for
        // an ordinary lesson.
        gClassTimetable(1, day, period, kGrade, cls) = QString::number(course).rightJustified(3, u'0')
            + QString::number(teacher).rightJustified(3, u'0') + QStringLiteral("000")
            + QString::number(kind);
        gTeacherTimetable(1, day, period, teacher) = QString::number(course).rightJustified(3, u'0')
            + QStringLiteral("07") + QString::number(cls).rightJustified(2, u'0') + QStringLiteral("000");
    };
    const auto line = [](int teacher, int day, int period, const QString& reason, int cls,
                          const QString& course) {
        return QStringLiteral("　　设定00") + QString::number(teacher) + gTeacherNames(0, teacher)
            + DayPeriodText(day, period) + QStringLiteral("不排（") + reason + QStringLiteral("），现排了")
            + QStringLiteral("初一(%1)").arg(cls) + QStringLiteral("的") + course + QStringLiteral("。\r\n");
    };
    const auto report = [] { return run(checkItem(CheckId::TeacherRequests)).richText; };

    EXPECT_TRUE(report().isEmpty());
    taught(3, 1, 2, kYuwen, 1); // beside the meeting: free
    taught(3, 3, 4, kYuwen, 1); // on a research period by grade and course: never under a lesson
    taught(12, 2, 2, kShuxue, 2, 5); // a unified lesson is the conditions' own
    EXPECT_TRUE(report().isEmpty());

    taught(12, 1, 1, kShuxue, 1); // the meeting that names teacher 1
    taught(12, 2, 3, kTiyu, 2); // the head teachers' meeting
    taught(3, 4, 5, kYuwen, 3); // every teacher
    taught(3, 5, 6, kShuxue, 3);
    // Has to come after taught, which would write the lesson back over the mark. The class cell
    // still names teacher 3, and no block entry covers day 5 period 6, so the reported line rests
    // on this mark and gives the reason 教师要求.
    gTeacherTimetable(1, 5, 6, 3) = QStringLiteral("2"); // a lesson forced over a block that stayed
    CheckRun r = run(checkItem(CheckId::TeacherRequests));
    // Class 3 on days 4 and 5 comes before class 12 on days 1 and 2, so the lines follow the class
    // first. Reasons are not printed as stored: 其他 becomes 其他原因 and 班主任会议 becomes 会议.
    EXPECT_EQ(r.richText,
        line(3, 4, 5, QStringLiteral("其他原因"), 3, QStringLiteral("语文"))
            + line(3, 5, 6, QStringLiteral("教师要求"), 3, QStringLiteral("数学"))
            + line(1, 1, 1, QStringLiteral("会议"), 12, QStringLiteral("数学"))
            + line(2, 2, 3, QStringLiteral("会议"), 12, QStringLiteral("体育")));
    EXPECT_TRUE(r.summary.startsWith(QStringLiteral("　　有教师在指定位置要求不排的节次排了课的教师。")));
    EXPECT_FALSE(r.nothingFound);

    // The week walked is the one asked for, not the one the model shows.
    gLastWeekday = 3;
    check::CheckSets sets;
    // The model's week now ends at day 3, yet asking for day 5 still gives all four lines. These
    // sets select no class or teacher, so the check does not depend on a selection.
    sets.week.lastWeekday = 5;
    sets.week.periods = 8;
    EXPECT_EQ(check::runCheck(checkItem(CheckId::TeacherRequests), sets, 9, gModel, {}).richText, r.richText);
    // An empty week falls back to the model's, so the lines of days 4 and 5 drop out.
    sets.week = {};
    EXPECT_EQ(check::runCheck(checkItem(CheckId::TeacherRequests), sets, 9, gModel, {}).richText,
        line(1, 1, 1, QStringLiteral("会议"), 12, QStringLiteral("数学"))
            + line(2, 2, 3, QStringLiteral("会议"), 12, QStringLiteral("体育")));

    // Only the class cells are emptied. The teachers' cells keep their lessons, and nothing may be
    // reported from them alone.
    gClassTimetable.fill(QString());
    r = run(checkItem(CheckId::TeacherRequests));
    ASSERT_TRUE(r.nothingFound);
    EXPECT_EQ(check::nothingFoundSummary(checkItem(CheckId::TeacherRequests), r.nothingFoundText),
        QStringLiteral("在全校的教师中没有教师在指定位置要求不排的节次排了课的教师。"));
}

TEST_F(RequirementChecksTest, Check20GroupsByCourseAndReadsTheLongTermLayerOnly)
{
    // The '0's at characters 7 and 8 make 体育 avoid those periods. The temporary lesson in period 8
    // would therefore be one more finding if layer 2 were read.
    gCoursePeriodMask(kTiyu) = QStringLiteral("11111100111111111111");
    gCoursePeriodMask(kYuwen) = QStringLiteral("01111111111111111111");
    lesson(12, 1, 7, kTiyu);
    lesson(3, 1, 7, kTiyu);
    lesson(3, 2, 1, kYuwen);
    lesson(3, 3, 8, kTiyu, 0, 2); // the temporary layer is not read
    lesson(12, 4, 1, kShuxue); // a course that avoids nothing
    CheckRun r = run(checkItem(CheckId::CourseAvoidances));
    // The course number sorts before class and day: 语文 is course 1, so its Tuesday lesson precedes
    // the 体育 lessons of Monday.
    EXPECT_EQ(lines(r),
        (QStringList { QStringLiteral("0703初一(3) 星期二第1节 语文(该课程要求该节尽量不排)"),
            QStringLiteral("0703初一(3) 星期一第7节 体育(该课程要求该节尽量不排)"),
            QStringLiteral("0712初一(12) 星期一第7节 体育(该课程要求该节尽量不排)") }));
    EXPECT_FALSE(r.summary.isEmpty());
    EXPECT_EQ(r.findings[0].code, QStringLiteral("0703"));

    // With ten periods a day the number is padded to two places.
    gPeriodsPerDay = 10;
    EXPECT_EQ(lines(run(checkItem(CheckId::CourseAvoidances))).value(1),
        QStringLiteral("0703初一(3) 星期一第 7节 体育(该课程要求该节尽量不排)"));

    gClassTimetable(1, 1, 7, kGrade, 3).clear();
    gClassTimetable(1, 1, 7, kGrade, 12).clear();
    gClassTimetable(1, 2, 1, kGrade, 3).clear();
    r = run(checkItem(CheckId::CourseAvoidances));
    EXPECT_TRUE(r.findings.empty());
    EXPECT_TRUE(r.nothingFound);
    EXPECT_EQ(r.nothingFoundText, QStringLiteral("课程在指定位置尽量不排的节次排了课的班级。"));
}

TEST_F(RequirementChecksTest, Check20LeavesOutTheSpareCourseSlot)
{
    // Slot 4 is the last course, and its mask now avoids period 1, where the lesson stands; even
    // so there must be no finding.
    gCoursePeriodMask(gCourseCount) = QStringLiteral("0");
    lesson(3, 1, 1, gCourseCount);
    EXPECT_TRUE(run(checkItem(CheckId::CourseAvoidances)).findings.empty());
}

TEST_F(RequirementChecksTest, Check21ListsDaysWithOnlyOneCourseOfAPairPresentInTheWeek)
{
    // Must run before pairRule. With no pair set the text names the setting to make; a rule that
    // is set and kept gives the other text, checked at the end.
    EXPECT_EQ(run(checkItem(CheckId::SameDayPairs)).nothingFoundText,
        QStringLiteral("在“全校条件”模块设置“两科尽量排在同天”的要求。"));
    pairRule(7, kYuwen, kShuxue);
    lesson(3, 1, 1, kYuwen);
    lesson(3, 1, 2, kShuxue);
    lesson(3, 2, 3, kShuxue);
    lesson(12, 1, 1, kYuwen); // no 数学 in the week: skipped
    lesson(12, 3, 1, kYuwen);
    CheckRun r = run(checkItem(CheckId::SameDayPairs));
    EXPECT_EQ(lines(r), QStringList { QStringLiteral("0703初一(3)星期二有数学无语文") });
    EXPECT_TRUE(r.summary.contains(QStringLiteral("两科尽量排在同天")));

    gClassTimetable(1, 2, 3, kGrade, 3).clear();
    r = run(checkItem(CheckId::SameDayPairs));
    EXPECT_TRUE(r.nothingFound);
    EXPECT_EQ(r.nothingFoundText, QStringLiteral("不符合“两科尽量排在同天”要求的班级。"));
}

TEST_F(RequirementChecksTest, Check22ListsDaysWithBothCoursesOnce)
{
    EXPECT_EQ(run(checkItem(CheckId::ApartDayPairs)).nothingFoundText,
        QStringLiteral("在“全校条件”模块设置“两科尽量不排同天”的要求。"));
    pairRule(8, kYuwen, kShuxue);
    // 数学 comes first in the day, but the line names the courses in the order of the pair. 语文
    // stands there twice and still gives one line, and Thursday with 语文 alone gives none.
    lesson(3, 3, 1, kShuxue);
    lesson(3, 3, 2, kYuwen);
    lesson(3, 3, 4, kYuwen);
    lesson(3, 4, 1, kYuwen);
    CheckRun r = run(checkItem(CheckId::ApartDayPairs));
    EXPECT_EQ(lines(r), QStringList { QStringLiteral("0703初一(3)星期三有语文和数学") });
    EXPECT_TRUE(r.summary.contains(QStringLiteral("两科尽量不排同天")));
    EXPECT_TRUE(run(checkItem(CheckId::ApartDayPairs), {}).nothingFound); // no class selected
}

class MakeUpCountTest : public RequirementChecksTest {
protected:
    void SetUp() override
    {
        RequirementChecksTest::SetUp();
        gMakeUpSeparate = 1;
        gRegularLastWeekday = 5;
        // Periods 1 to 6 on days up to 5 are regular, so in this week the make-up positions are
        // periods 7 and 8.
        gRegularFirstPeriod = 1;
        gRegularLastPeriod = 6;
        gClassesPerGrade.redim({ { kGrade, kGrade } });
        gClassesPerGrade(kGrade) = kClasses;
        for (int c : { 3, 12 }) {
            // A full week (of a course without make-up periods) that the lessons below take places in.
            for (int d = 1; d <= 5; ++d)
                for (int p = 1; p <= 8; ++p)
                    lesson(c, d, p, kMeishu);
            // A slot of the class data has the course in column 1, the weekly count in column 3
            // and the make-up count in column 4. 美术 gets no slot, so its lessons in periods 7 and
            // 8 yield no finding.
            gClassCourseCount(kGrade, c) = 2;
            gClassCourseData(1, 1, kGrade, c) = kYuwen;
            gClassCourseData(2, 1, kGrade, c) = kShuxue;
        }
    }
};

TEST_F(MakeUpCountTest, Check23ComparesMakeUpLessonsWithTheClassData)
{
    // 语文: 2 wanted, 2 at make-up positions and 3 regular; a unified 语文 lesson does not count.
    gClassCourseData(1, 4, kGrade, 3) = 2;
    lesson(3, 1, 7, kYuwen);
    lesson(3, 2, 8, kYuwen);
    lesson(3, 3, 8, kYuwen, 5);
    for (int p = 1; p <= 3; ++p)
        lesson(3, 1, p, kYuwen);
    EXPECT_TRUE(run(checkItem(CheckId::MakeUpCounts)).nothingFound);
    EXPECT_EQ(run(checkItem(CheckId::MakeUpCounts)).nothingFoundText,
        QStringLiteral("某课程补课节数不合要求的班级。"));

    // Two findings in class 3 (数学: none wanted, one placed; 语文: one more) and one in class 12.
    lesson(3, 4, 7, kShuxue);
    lesson(3, 5, 8, kYuwen);
    lesson(12, 1, 8, kShuxue);
    lesson(12, 2, 7, kShuxue, 0, 2); // the temporary layer is not read
    // One lesson is placed, in period 8 of day 1. Were the temporary one counted too, placed and
    // wanted would match and the finding would vanish.
    gClassCourseData(2, 4, kGrade, 12) = 2;
    const CheckRun r = run(checkItem(CheckId::MakeUpCounts));
    EXPECT_TRUE(r.summary.isEmpty());
    // Nine full-width spaces, 6 + 3, take the place of code and name on a further line of the same
    // class.
    const QString indent(gClassNameWidth + 3, QChar(0x3000));
    EXPECT_EQ(lines(r),
        (QStringList { QStringLiteral("0703初一(3)　语文  需要2节，排了3节"),
            indent + QStringLiteral("数学  需要0节，排了1节"),
            QStringLiteral("0712初一(12)数学  需要2节，排了1节") }));
    EXPECT_TRUE(r.findings[1].code.isEmpty());

    // A class with a free period is not finished and is skipped, marked scheduled or not; a full week is
    // checked whatever its mark says (a forced lesson takes the mark).
    gClassScheduled(kGrade, 3) = 0;
    // The marks run against the real state: class 3 is full but unmarked and keeps its two
    // findings, class 12 is marked but has a gap and loses its one.
    gClassScheduled(kGrade, 12) = 1;
    gClassTimetable(1, 5, 1, kGrade, 12).clear();
    EXPECT_EQ(run(checkItem(CheckId::MakeUpCounts)).findings.size(), 2U);
}

TEST_F(MakeUpCountTest, Check26ComparesTheWeeksLessonsOfEveryFullWeek)
{
    // Class 3 (not marked scheduled): 语文 3 wanted and 3 placed besides a unified one, 数学 2 wanted and
    // 1 placed. Class 12 wants 9 语文 but has a free period: not finished, skipped.
    gClassCourseData(1, 3, kGrade, 3) = 3;
    gClassCourseData(2, 3, kGrade, 3) = 2;
    for (int p = 1; p <= 3; ++p)
        lesson(3, 1, p, kYuwen);
    // Counting this lesson would make 4 placed against 3 wanted, and 语文 would become a second
    // finding.
    lesson(3, 2, 1, kYuwen, 5);
    lesson(3, 2, 2, kShuxue);
    gClassCourseData(1, 3, kGrade, 12) = 9;
    gClassTimetable(1, 5, 8, kGrade, 12).clear();
    gClassScheduled(kGrade, 3) = 0;
    const QStringList found { QStringLiteral("0703初一(3)数学需排2节，实排1节") };
    CheckRun r = run(checkItem(CheckId::WeeklyCounts));
    ASSERT_EQ(lines(r), found);
    EXPECT_EQ(r.findings[0].name, gClassNames(kGrade, 3));
    EXPECT_EQ(r.findings[0].result, QStringLiteral("数学需排2节，实排1节"));

    // The week asked for is walked, not the days the model shows.
    gLastWeekday = 4;
    check::CheckSets sets;
    // The gap of class 12 is on day 5. If only the model's four days were walked, that class would
    // look full and its 9 wanted 语文 would be reported.
    sets.week = { 5, 5, 8 };
    EXPECT_EQ(lines(check::runCheck(checkItem(CheckId::WeeklyCounts), sets, 9, gModel, {})), found);

    gLastWeekday = 5;
    lesson(3, 2, 3, kShuxue);
    r = run(checkItem(CheckId::WeeklyCounts));
    EXPECT_TRUE(r.nothingFound) << lines(r).join(u'\n').toStdString();
    EXPECT_EQ(check::nothingFoundSummary(checkItem(CheckId::WeeklyCounts), r.nothingFoundText),
        QStringLiteral("在被选的班级中没有课表中各科节数和班级数据的设置不一致的班级。"));
}

TEST_F(MakeUpCountTest, Check23WithoutSeparateMakeUpLessonsEndsAtOnce)
{
    // Undoes the 1 from SetUp. With the option on, a 数学 lesson in period 8 against none wanted
    // would be a finding.
    gMakeUpSeparate = 0;
    lesson(3, 1, 8, kShuxue);
    const CheckRun r = run(checkItem(CheckId::MakeUpCounts));
    EXPECT_TRUE(r.findings.empty());
    EXPECT_EQ(check::nothingFoundSummary(checkItem(CheckId::MakeUpCounts), r.nothingFoundText),
        QStringLiteral("在被选的班级中没有补课。"));
}

} // namespace
