// What each teacher teaches for the teacher assignment table: own class data, joint teaching and
// unified lessons, chosen by code or name or by class and course.
#include "output/reports/TeacherAssignments.h"

#include "core/Labels.h"
#include "core/Model.h"
#include "support/PrintSchool.h"

using namespace Module1;
using namespace output;

namespace {

class TeacherAssignmentsTest : public testkit::PrintSchoolTest {
protected:
    void SetUp() override
    {
        PrintSchoolTest::SetUp();
        gClassCourseData.redim({ { 1, 40 }, { 1, 5 }, { 7, 8 }, { 0, 2 } });
        gClassCourseCount.redim({ { 7, 8 }, { 0, 2 } });
        // (course, teacher, weekly periods) of each class.
        entry(7, 1, 1, 1, 5);
        entry(7, 1, 2, 2, 5);
        entry(7, 1, 3, 3, 4); // teacher 2 also teaches it jointly (the school's joint-teaching row)
        entry(7, 2, 1, 1, 5);
        entry(7, 2, 2, 2, 0); // planned without periods
        entry(7, 2, 3, 3, 4);
        entry(8, 1, 2, 2, 6);
        entry(8, 1, 4, 4, 2);
        entry(8, 1, 1, 1, 5);
        entry(8, 2, 3, 2, 3);
        entry(8, 2, 6, 4, 1); // a class meeting in the class data counts
        // Unified lessons: 1 英语 for 初一 by teacher 3 and 2 the whole school's 班会 come with the school;
        // 3 体育 for the whole school by teacher 2 at two times; 4 物理 of the head teachers of 0702 and
        // 0801.
        gUnifiedLessonCount = 4;
        gUnifiedLessons.redimPreserve({ { 1, 7 }, { 1, 4 } });
        setLesson(3, QStringLiteral("0000"), QStringLiteral("01010102"), QStringLiteral("005"),
            QStringLiteral("002"));
        setLesson(4, QStringLiteral("07020801"), QStringLiteral("0203"), QStringLiteral("004"),
            QStringLiteral("班主任"));
        s.LstJs.items = QStringList { QStringLiteral("001张　三"), QStringLiteral("002李小明"),
            QStringLiteral("003王大力"), QStringLiteral("004赵晓燕"), QStringLiteral("005欧阳明") };
        s.LstKc.items = QStringList { QStringLiteral("000空课"), QStringLiteral("001语文"),
            QStringLiteral("002数学"), QStringLiteral("003英语"), QStringLiteral("004物理"),
            QStringLiteral("005体育"), QStringLiteral("006班会") };
    }

    static void entry(int g, int c, int course, int teacher, int periods)
    {
        const int r = ++gClassCourseCount(g, c);
        gClassCourseData(r, 1, g, c) = course;
        gClassCourseData(r, 2, g, c) = teacher;
        gClassCourseData(r, 3, g, c) = periods;
    }
    static void setLesson(
        int n, const QString& classes, const QString& times, const QString& course, const QString& teachers)
    {
        gUnifiedLessons(1, n) = QStringLiteral("7");
        gUnifiedLessons(2, n) = classes;
        gUnifiedLessons(3, n) = times;
        gUnifiedLessons(4, n) = course;
        gUnifiedLessons(5, n) = teachers;
    }
    // The weekly total of a teacher's items (the last two digits of each).
    static int weeklyPeriods(const QString& items)
    {
        int total = 0;
        for (const QString& item : PackedItems(items, 9))
            total += item.right(2).toInt();
        return total;
    }

    PrintWindowState s;
    PrintViewState v;
};

} // namespace

TEST_F(TeacherAssignmentsTest, WhatEachTeacherTeaches)
{
    struct Case {
        int teacher;
        QString items;
        QString distinctItems;
        QString courses;
        int periods;
    };
    const Case cases[] = {
        // Own entries (not the one without periods, nor another teacher's), the joint-teaching row with the
        // class's periods, the whole-school lesson once and the head teachers' lesson for his class 0702.
        { 2, QStringLiteral("002070105002080106003070104003080203004900401005900302"),
            QStringLiteral("002070105002080106003070104003080203004900401005900302"),
            QStringLiteral("002003004005"), 21 },
        // A grade lesson for two classes stands there once per class; the distinct list holds it once.
        { 3, QStringLiteral("003070104003070204003900101003900101004900401"),
            QStringLiteral("003070104003070204003900101004900401"), QStringLiteral("003004"), 11 },
        // Head teacher of 0802, which the head teachers' lesson does not name; the whole school's 班会
        // lesson never counts.
        { 4, QStringLiteral("004080102006080201"), QStringLiteral("004080102006080201"),
            QStringLiteral("004006"), 3 },
        { 5, QString(), QString(), QString(), 0 }, // nothing at all, yet part of the report
    };
    for (const Case& c : cases) {
        const TeacherAssignment a = Jsrksj(gModel, s, v, c.teacher);
        EXPECT_FALSE(a.skipped) << c.teacher;
        EXPECT_EQ(a.teacher, c.teacher);
        EXPECT_EQ(a.items, c.items) << c.teacher;
        EXPECT_EQ(a.distinctItems, c.distinctItems) << c.teacher;
        EXPECT_EQ(a.courses, c.courses) << c.teacher;
        EXPECT_EQ(weeklyPeriods(a.items), c.periods) << c.teacher;
    }
}

TEST_F(TeacherAssignmentsTest, TeachersByCodeOrName)
{
    s.OptXzjsfs = 0;
    s.ChkQbjs.value = 0;
    s.LstJs.setSelected(1, true);
    v.mRoomCourseTable(5, 1, 1) = QStringLiteral("0701");
    v.mRoomCourseTable(21, 0, 1) = QStringLiteral("003");

    const TeacherAssignment skipped = Jsrksj(gModel, s, v, 1);
    EXPECT_TRUE(skipped.skipped);
    EXPECT_EQ(skipped.teacher, 0);
    EXPECT_TRUE(skipped.items.isEmpty());
    EXPECT_EQ(v.mRoomCourseTable(5, 1, 1), QStringLiteral("0701")) << "a skipped position changes nothing";

    EXPECT_EQ(Jsrksj(gModel, s, v, 2).teacher, 2);
    EXPECT_TRUE(v.mRoomCourseTable(5, 1, 1).isEmpty()) << "course rows 0 to 20 emptied";
    EXPECT_EQ(v.mRoomCourseTable(21, 0, 1), QStringLiteral("003"));

    // "全部": every position, the teacher from the entry's code whatever the list's order.
    s.ChkQbjs.value = 1;
    s.LstJs.items.move(4, 0); // name order puts 欧阳明 first
    EXPECT_EQ(Jsrksj(gModel, s, v, 1).teacher, 5);
    EXPECT_EQ(Jsrksj(gModel, s, v, 2).teacher, 1);
    EXPECT_TRUE(Jsrksj(gModel, s, v, 6).skipped) << "past the list";
    EXPECT_EQ(teacherAssignmentPositionCount(gModel, s), 5);
}

TEST_F(TeacherAssignmentsTest, TeachersByClassAndCourse)
{
    s.OptXzjsfs = 1;
    v.mClassCourseTeacherCodes = QStringLiteral("005002");
    // A quick find leaves one teacher in the list; the positions are still every teacher code.
    s.LstJs.items = QStringList { QStringLiteral("003王大力") };
    EXPECT_EQ(teacherAssignmentPositionCount(gModel, s), kTeachers);
    EXPECT_TRUE(Jsrksj(gModel, s, v, 3).skipped);
    EXPECT_EQ(Jsrksj(gModel, s, v, 5).teacher, 5);

    // Only 数学 chosen, in a list sorted by name: the own 英语 entry goes, the joint-teaching row of 英语
    // and the unified lessons stay.
    s.ChkQbkc.value = 0;
    s.LstKc.items
        = QStringList { QStringLiteral("005体育"), QStringLiteral("002数学"), QStringLiteral("006班会"),
              QStringLiteral("004物理"), QStringLiteral("003英语"), QStringLiteral("001语文") };
    s.LstKc.setSelected(1, true);
    const TeacherAssignment a = Jsrksj(gModel, s, v, 2);
    EXPECT_EQ(a.items, QStringLiteral("002070105002080106003070104004900401005900302"));
    EXPECT_EQ(a.courses, QStringLiteral("002003004005"));

    s.ChkQbkc.value = 1;
    EXPECT_EQ(Jsrksj(gModel, s, v, 2).items,
        QStringLiteral("002070105002080106003070104003080203004900401005900302"));
}
