// Counting a teacher's periods into course heads: ordinary and unified lessons, 班会, weekdays, dates
// (two-week cycles included) and the span of 方式二; the table's headings and head-teacher cell.
#include "WorkloadFixture.h"

#include "core/Model.h"
#include "workload/CourseHeads.h"

using namespace Module1;
using workload::CountChoices;
using workload::CourseHead;

namespace {

// A timetable is built lesson by lesson, then CountTeacher gathers one teacher's periods into
// heads of course, grade and period count. A CountChoices object says which slots count: by
// weekday and period, by dates, or by a span of slots. The remaining tests check the texts made
// for the table from such heads, its headings and the head-teacher cell.
class CourseHeadsTest : public workloadtest::WorkloadModelTest {
protected:
    // Covers days 1 to 5 and periods 1 to 8; a lesson on day 6 or later is outside this choice.
    static CountChoices wholeWeek()
    {
        CountChoices c;
        c.weekdays = QStringLiteral("0102030405");
        c.periods = QStringLiteral("0102030405060708");
        return c;
    }
    static QStringList texts(const std::vector<CourseHead>& heads)
    {
        QStringList out;
        for (const CourseHead& h : heads)
            out << workload::CourseHeadText(h);
        return out;
    }
};

TEST_F(CourseHeadsTest, TwoClassesOfOneGradeMakeOneHeadInCourseOrder)
{
    // 数学 in 初二(1) 4 periods, listed first in the week; 语文 in 初一(1) and 初一(2), 5 periods each.
    for (int d = 1; d <= 4; ++d)
        lesson(1, d, 1, 2, 8, 1);
    for (int d = 1; d <= 5; ++d) {
        lesson(1, d, 2, 1, 7, 1);
        lesson(1, d, 3, 1, 7, 2);
    }
    gTeacherTimetable(1, 5, 8, 1) = QStringLiteral("6"); // a block is no lesson
    // The two classes of grade 7 share a head, 5 + 5 = 10 periods. The result is ordered by course
    // number, not by place in the week, where 数学 comes first.
    const auto heads = workload::CountTeacher(1, wholeWeek());
    EXPECT_EQ(heads, (std::vector<CourseHead> { { 1, 7, 10 }, { 2, 8, 4 } }));
    EXPECT_EQ(texts(heads), (QStringList { "语文初一 10", "数学初二  4" }));
    EXPECT_TRUE(workload::CountTeacher(2, wholeWeek()).empty());
}

TEST_F(CourseHeadsTest, UnifiedLessonsCountForTheGradeTheirKindNames)
{
    gHeadTeacher(8, 2) = 1;
    const int school = unified(QStringLiteral("5"), QStringLiteral("0000"), QStringLiteral("001"));
    const int classes = unified(QStringLiteral("8"), QStringLiteral("07010802"), QStringLiteral("001"));
    const int heads = unified(QStringLiteral("7"), QStringLiteral("0701"), QStringLiteral("班主任"));
    unifiedLesson(1, 1, 1, 5, school);
    unifiedLesson(1, 1, 2, 5, classes);
    unifiedLesson(1, 1, 3, 4, heads);
    unifiedLesson(2, 1, 3, 4, heads); // 李四 heads no class: the lesson's first class decides
    lesson(2, 1, 4, 1, 7, 1);
    CountChoices c = wholeWeek();
    c.countClassMeeting = true;
    // Teacher 1 heads 8(2), so the 班主任 lesson counts for grade 8 although it lists only 0701. The
    // lesson for 0000, the whole school, goes to the last grade, 9. Both lessons of course 5
    // therefore stay separate heads.
    EXPECT_EQ(
        workload::CountTeacher(1, c), (std::vector<CourseHead> { { 4, 8, 1 }, { 5, 8, 1 }, { 5, 9, 1 } }));
    EXPECT_EQ(workload::CountTeacher(2, c), (std::vector<CourseHead> { { 1, 7, 1 }, { 4, 7, 1 } }));
    // 班会 counts only with "班会参加统计".
    c.countClassMeeting = false;
    EXPECT_EQ(workload::CountTeacher(2, c), (std::vector<CourseHead> { { 1, 7, 1 } }));
}

TEST_F(CourseHeadsTest, DatesCountEachDayOfTheRangeByItsCycleDay)
{
    lesson(1, 1, 1, 1, 7, 1); // Monday
    lesson(1, 3, 2, 2, 7, 1); // Wednesday
    CountChoices c = wholeWeek();
    c.way = CountChoices::Way::Dates;
    c.rangeStart = QDate(2026, 9, 7); // a Monday
    // Both ends count, so 13 days later makes 14 days, with two Mondays and two Wednesdays.
    c.rangeEnd = c.rangeStart.addDays(13);
    EXPECT_EQ(workload::CountTeacher(1, c), (std::vector<CourseHead> { { 1, 7, 2 }, { 2, 7, 2 } }));
    // Saturday to Sunday: days 6 and 7 only.
    c.rangeStart = QDate(2026, 9, 12);
    c.rangeEnd = QDate(2026, 9, 13);
    EXPECT_TRUE(workload::CountTeacher(1, c).empty());
    // Day 6 is not among the weekdays of wholeWeek, yet this lesson counts below: the date way
    // goes by the range and leaves the weekday choice aside.
    lesson(1, 6, 1, 3, 7, 1);
    EXPECT_EQ(workload::CountTeacher(1, c), (std::vector<CourseHead> { { 3, 7, 1 } }));

    // A two-week cycle: the week of the term start is the first; dates of the second week are days 8 to 14.
    gDaysPerWeek = 14;
    // Days 8 to 12 are Monday to Friday of the second week.
    gLastWeekday = 12;
    lesson(1, 8, 1, 5, 7, 1); // Monday of the second week
    struct Case {
        QDate date;
        int day;
    };
    // Day 1 is Monday 31 August. 14 September is 14 days later and is day 1 again; 30 August lies
    // one day before and must wrap to 14, where a plain C++ remainder of -1 would be negative.
    for (const Case& k : { Case { QDate(2026, 9, 1), 2 }, Case { QDate(2026, 8, 31), 1 },
             Case { QDate(2026, 9, 7), 8 }, Case { QDate(2026, 9, 13), 14 }, Case { QDate(2026, 9, 14), 1 },
             Case { QDate(2026, 8, 30), 14 } })
        EXPECT_EQ(workload::CycleDayOfDate(k.date), k.day) << k.date.toString().toStdString();
    c.rangeStart = QDate(2026, 9, 7);
    c.rangeEnd = QDate(2026, 9, 7);
    // 7 September is day 8 now, so the lessons on days 1, 3 and 6 stay out; in the one-week cycle
    // the same date was day 1.
    EXPECT_EQ(workload::CountTeacher(1, c), (std::vector<CourseHead> { { 5, 7, 1 } }));
}

TEST_F(CourseHeadsTest, TheSpanRunsFromItsStartSlotToItsEndSlot)
{
    for (int d = 1; d <= 3; ++d)
        for (int p = 1; p <= 8; ++p)
            lesson(1, d, p, 1, 7, 1);
    // No weekdays or periods are filled in, since the span alone decides what counts.
    CountChoices c;
    c.way = CountChoices::Way::Span;
    struct Case {
        int sd, sp, ed, ep, periods;
    };
    // Both end slots are included and whole days lie between them. From day 1 period 3 to day 2
    // period 2 there are 6 + 2 = 8 periods; equal start and end slots give 1.
    for (const Case& k :
        { Case { 1, 3, 2, 2, 8 }, Case { 2, 2, 2, 5, 4 }, Case { 1, 1, 3, 8, 24 }, Case { 3, 8, 3, 8, 1 } }) {
        c.spanStartDay = k.sd;
        c.spanStartPeriod = k.sp;
        c.spanEndDay = k.ed;
        c.spanEndPeriod = k.ep;
        const auto heads = workload::CountTeacher(1, c);
        ASSERT_EQ(heads.size(), 1u);
        EXPECT_EQ(heads[0].periods, k.periods) << k.sd << k.sp << k.ed << k.ep;
    }
}

TEST_F(CourseHeadsTest, ItemsPadShortTextsAndHeadingsFollowTheColumnCount)
{
    // With the three-character 物理学 among the courses, even 语文 appears by its short name. Course
    // and grade are filled to two characters with full-width spaces, and the count to three
    // places, so 100 follows 高三年级 directly.
    setCourses({ "空课", "语文", "物理学", "美" }, { "空", "语", "理", "美" });
    gGradeNames[8] = QStringLiteral("预");
    gGradeNames[9] = QStringLiteral("高三年级");
    EXPECT_EQ(workload::CourseHeadText({ 1, 7, 5 }), QStringLiteral("语　初一  5"));
    EXPECT_EQ(workload::CourseHeadText({ 2, 8, 12 }), QStringLiteral("理　预　 12"));
    EXPECT_EQ(workload::CourseHeadText({ 3, 9, 100 }), QStringLiteral("美　高三年级100"));
    setCourses({ "空课", "语文", "美" }, { "空", "语", "美" });
    EXPECT_EQ(workload::CourseHeadText({ 2, 7, 1 }), QStringLiteral("美　初一  1"));

    const QStringList three = workload::WorkloadHeadings(3);
    EXPECT_EQ(three.join(u'|'),
        QStringLiteral("代码|教　师|课头1的节数|课头2的节数|课头3的节数|班   主   任|其他分|工作量分|"
                       "分津贴(元)|津 贴(元)"));
    gTeacherNameWidth = 5;
    const QStringList sixteen = workload::WorkloadHeadings(16);
    // Two columns stand before the heads and five after them: 2 + 16 + 5 = 23. Head k is therefore
    // at index k + 1.
    EXPECT_EQ(sixteen.size(), 23);
    EXPECT_EQ(sixteen[1], QStringLiteral("教　　　师"));
    EXPECT_EQ(sixteen[10], QStringLiteral("课头9的节数"));
    // From 10 on the heading drops 的 and ends in a space, which keeps it as wide as the headings
    // with one digit.
    EXPECT_EQ(sixteen[11], QStringLiteral("课头10节数 "));
}

TEST_F(CourseHeadsTest, SixteenHeadsAreAllKept)
{
    QStringList names { "空课" }, shorts { "空" };
    for (int k = 1; k <= 8; ++k) {
        names << QStringLiteral("课程%1").arg(k);
        shorts << QString(QChar(0x4E00 + k));
    }
    setCourses(names, shorts);
    // Eight courses in two grades make 16 different heads. Course k uses period k on two different
    // days, so no lesson overwrites another, and all stay within the days and periods of
    // wholeWeek.
    for (int k = 1; k <= 8; ++k) {
        lesson(1, 1 + (k - 1) % 5, k, k, 7, 1);
        lesson(1, 1 + k % 5, k, k, 8, 1);
    }
    EXPECT_EQ(workload::CountTeacher(1, wholeWeek()).size(), 16u);
}

TEST_F(CourseHeadsTest, HeadTeacherCellNamesOneClassOrCountsSeveral)
{
    gHeadTeacher(7, 2) = 1;
    gHeadTeacher(8, 1) = 2;
    gHeadTeacher(9, 2) = 2;
    int n = 0;
    EXPECT_EQ(workload::HeadTeacherCell(1, n), QStringLiteral("初一(2)"));
    EXPECT_EQ(n, 1);
    EXPECT_EQ(workload::HeadTeacherCell(2, n), QStringLiteral("２个班"));
    EXPECT_EQ(n, 2);
    // n still holds 2 from the call before, so this also checks that the count is set back to 0
    // for a teacher without a class.
    EXPECT_EQ(workload::HeadTeacherCell(3, n), QString());
    EXPECT_EQ(n, 0);
}

} // namespace
