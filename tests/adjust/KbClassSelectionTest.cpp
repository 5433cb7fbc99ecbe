// What the class selection works out for an unscheduled class: the lessons still needed per course of the
// course box, and the free periods at which most of the class's teachers are blocked.
#include "adjust/KbClassSelection.h"
#include "core/CellCoding.h"
#include "core/Labels.h"
#include "core/Model.h"
#include "support/TestEnv.h"

using namespace Module1;

namespace {

class KbClassSelectionTest : public testkit::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        gFirstWeekday = 1;
        gLastWeekday = gDaysPerWeek = 5;
        gRegularLastWeekday = 4;
        gPeriodsPerDay = 6;
        gRegularLastPeriod = 6;
        BuildWeekdayNames();
        gFirstGrade = gLastGrade = 7;
        gClassesPerGrade[7] = 1;
        gTeacherCount = 4;
        gClassTimetable.redim({ { 1, 2 }, { 0, kMaxDayIndex }, { 0, kMaxPeriodIndex }, { 7, 7 }, { 0, 1 } });
        gTeacherTimetable.redim({ { 1, 2 }, { 0, kMaxDayIndex }, { 0, kMaxPeriodIndex }, { 0, 4 } });
        gClassCourseData.redim({ { 1, 4 }, { 1, 5 }, { 7, 7 }, { 0, 1 } });
        gClassCourseCount.redim({ { 7, 7 }, { 0, 1 } });
        gClassCourseCount(7, 1) = 4;
        for (int r = 1; r <= 4; ++r) {
            gClassCourseData(r, 1, 7, 1) = r;
            gClassCourseData(r, 2, 7, 1) = r;
        }
    }
    static void lesson(int d, int p, int course, QChar kind = u'0')
    {
        gClassTimetable(1, d, p, 7, 1) = ClassCellText(course, 1, 0, kind);
    }
};

TEST_F(KbClassSelectionTest, RecountTakesPlacedLessonsOffTheCounts)
{
    gMakeUpSeparate = 1;
    // Course 1: three a week, one of them make-up; course 2: none left to place; course 3: unified only.
    QStringList items { QStringLiteral("001语文　　　　　　　 3( 1)"),
        QStringLiteral("002数学　　　　　　　 0( 0)"), QStringLiteral("003英语　　　　　　　 2( 0)") };
    lesson(1, 1, 1);
    lesson(5, 1, 1); // a make-up day
    lesson(1, 2, 2); // its count is already 0: passed over
    lesson(1, 3, 3, u'5'); // a unified lesson never lowers a count
    EXPECT_TRUE(adjust::RecountCourseItems(items, 7, 1));
    EXPECT_EQ(items[0], QStringLiteral("001语文　　　　　　　 1( 0)"));
    EXPECT_EQ(items[1], QStringLiteral("002数学　　　　　　　 0( 0)"));
    EXPECT_EQ(items[2], QStringLiteral("003英语　　　　　　　 2( 0)"));

    // A make-up lesson while the make-up count is 0: the recount stops, the item keeps its counts.
    lesson(5, 2, 3);
    QStringList again { QStringLiteral("003英语　　　　　　　 2( 0)") };
    EXPECT_FALSE(adjust::RecountCourseItems(again, 7, 1));
    EXPECT_EQ(again[0], QStringLiteral("003英语　　　　　　　 2( 0)"));
}

TEST_F(KbClassSelectionTest, WarnsOfFreePeriodsWhereMoreThanHalfTheTeachersAreBlocked)
{
    // Four course entries: three blocked teachers warn, two do not; a lesson in the class cell never warns.
    for (int t : { 1, 2, 3 })
        gTeacherTimetable(1, 2, 3, t) = QStringLiteral("2");
    for (int t : { 1, 2 })
        gTeacherTimetable(1, 3, 3, t) = QStringLiteral("7");
    for (int t : { 1, 2, 3, 4 })
        gTeacherTimetable(1, 4, 4, t) = QStringLiteral("6");
    lesson(4, 4, 1);
    // A lesson in a teacher's cell is no block.
    gTeacherTimetable(1, 1, 1, 1) = TeacherLessonCellText(1, 7, 2, 0);
    gTeacherTimetable(1, 1, 1, 2) = QStringLiteral("2");
    gTeacherTimetable(1, 1, 1, 3) = QStringLiteral("2");
    EXPECT_EQ(adjust::BlockedPeriodsText(7, 1), QStringLiteral("　　") + DayPeriodText(2, 3));
    // With early self-study period 3 is named as the second period.
    gEarlyStudyFirstPeriod = 1;
    EXPECT_EQ(adjust::BlockedPeriodsText(7, 1), QStringLiteral("　　星期二第2节"));
    // A teacher with two entries counts twice.
    gClassCourseData(4, 2, 7, 1) = 1;
    EXPECT_EQ(adjust::BlockedPeriodsText(7, 1), QStringLiteral("　　星期二第2节、星期三第2节"));
}

} // namespace
