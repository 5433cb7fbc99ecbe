/*
 * Checks what entering a class from the class timetable does to the other timetables. Each test
 * writes class cells directly, some first put a lesson, a unified lesson or a block digit into a
 * teacher's cell, and then Bjkbsjjjskb is called for one grade and class. The results compared are
 * teacher and room cells, the session's same-period counts and two report texts, which name the
 * fixed positions that the entered lessons have overwritten.
 */
#include "StoreFixture.h"

#include "core/CellCoding.h"
#include "core/Model.h"

using namespace Module1;
using testkit::StoreTest;

namespace {

// Fills only the class cells, alike in both layers, so the teacher and room cells stay as they
// were until the class is entered. Maths with teacher 2 in room 1 becomes 0020020010: three digits
// each for course, teacher and room, then the kind.
void putLesson(int grade, int cls, int day, int period, int course, int teacher, int room, QChar kind = u'0')
{
    const QString cell = ClassCellText(course, teacher, room, kind);
    gClassTimetable(1, day, period, grade, cls) = cell;
    gClassTimetable(2, day, period, grade, cls) = cell;
}

} // namespace

TEST_F(StoreTest, EnteringAClassWritesItsLessonsAndWhatFollows)
{
    setRuleList(1, { 2 });
    setMorningLastPairs({ { 2, 5 } });
    setJointTeaching({ { 7, 1, kMaths, 6 } });
    putLesson(7, 1, 1, kMorning, kMaths, 2, 1);
    putLesson(7, 1, 3, 2, kChinese, 2, 0, u'1');
    // Chinese of class 8/2 without a room, put into layer 1 only. Entering 7/1 has to replace it
    // without a line in either report.
    teacherCell(1, 1, kMorning, 2) = QStringLiteral("0010802000"); // a lesson of a class entered before

    store.Bjkbsjjjskb(7, 1);
    for (int layer = 1; layer <= 2; ++layer) {
        SCOPED_TRACE(layer);
        EXPECT_EQ(teacherCell(layer, 1, kMorning, 2), u"0020701001") << "the class entered last";
        EXPECT_EQ(teacherCell(layer, 1, kMorning, 6), u"0020701001") << "joint teacher";
        // The digit 3 comes from rule list 1, which holds teacher 2; the 4 on the next line comes
        // from the pair of teachers 2 and 5.
        EXPECT_EQ(teacherCell(layer, 1, kMorning + 1, 2), u"3");
        EXPECT_EQ(teacherCell(layer, 1, kMorning, 5), u"4");
        EXPECT_EQ(teacherCell(layer, 1, kMorning + 1, 6), QString()) << "no blocks for the joint teacher";
        EXPECT_EQ(roomCell(layer, 1, kMorning, 1), u"0020701002");
        EXPECT_EQ(teacherCell(layer, 3, 2, 2), u"0010701000");
    }
    EXPECT_EQ(gClassTeacherCheckText, QString()) << "another class's lesson is not reported";
    EXPECT_EQ(gTeacherBlockCheckText, QString());
    EXPECT_TRUE(view.calls.isEmpty()) << "nothing is drawn";
}

TEST_F(StoreTest, EnteringAClassReportsLessonsOnFixedPositions)
{
    putLesson(7, 1, 1, 2, kChinese, 2, 0);
    putLesson(7, 1, 2, 3, kMaths, 3, 0);
    putLesson(7, 1, 3, 1, kMaths, 4, 0);
    // A unified lesson goes to the class-teacher report with its number, here 003, while the
    // digits 6 and 5 go to the block report with a reason in words.
    teacherCell(1, 1, 2, 2) = TeacherUnifiedCellText(kComputing, 3, 0);
    teacherCell(1, 2, 3, 3) = QStringLiteral("6");
    teacherCell(1, 3, 1, 4) = QStringLiteral("5"); // a digit without a reason of its own

    store.Bjkbsjjjskb(7, 1);
    EXPECT_EQ(gClassTeacherCheckText,
        QStringLiteral(
            "　　002李　四老师星期一第2节已排序号为003的统一课“信息技术”，现排了初一１班的“语文”。\r\n"));
    EXPECT_EQ(gTeacherBlockCheckText,
        QStringLiteral("　　设定003王　五星期二第3节不排（会议），现排了初一１班的数学。\r\n"
                       "　　设定004赵　六星期三第1节不排（学校要求），现排了初一１班的数学。\r\n"));
    EXPECT_EQ(teacherCell(1, 1, 2, 2), u"0010701000");
    EXPECT_EQ(teacherCell(2, 2, 3, 3), u"0020701000");
}

TEST_F(StoreTest, EarlySelfStudyIsNotCountedInTheBlockReport)
{
    gEarlyStudyFirstPeriod = 1;
    putLesson(7, 2, 4, 2, kMaths, 1, 0);
    teacherCell(1, 4, 2, 1) = QStringLiteral("2");
    teacherCell(1, 4, 3, 1) = TeacherUnifiedCellText(kComputing, 12, 0);
    putLesson(7, 2, 4, 3, kMaths, 1, 0);
    store.Bjkbsjjjskb(7, 2);
    // Stored period 2 is reported as period 1 because the early period is left out here, whereas
    // the unified-lesson report below keeps the stored number 3.
    EXPECT_EQ(gTeacherBlockCheckText,
        QStringLiteral("　　设定001张　三星期四第1节不排（教师要求），现排了初一２班的数学。\r\n"));
    EXPECT_TRUE(gClassTeacherCheckText.contains(QStringLiteral("星期四第3节已排序号为012")));
}

TEST_F(StoreTest, NoReportWhileATeacherDeletionIsPending)
{
    gDeletedTeacherCode = 6;
    putLesson(7, 1, 1, 2, kChinese, 2, 0);
    teacherCell(1, 1, 2, 2) = QStringLiteral("6");
    store.Bjkbsjjjskb(7, 1);
    // The digit 6 would give a report line, but a pending deletion of teacher 6 silences the
    // report for teacher 2 as well. The lesson still replaces the digit.
    EXPECT_EQ(gTeacherBlockCheckText, QString());
    EXPECT_EQ(teacherCell(1, 1, 2, 2), u"0010701000");
}

TEST_F(StoreTest, EnteringAClassSkipsWhatHasNoCell)
{
    setSamePeriodRules({ QStringLiteral("数学") }, { QStringLiteral("数学") });
    gRegularLastPeriod = 6;
    putLesson(8, 1, 1, 1, kMaths, kTeachers + 1, 2); // a teacher code above the staff
    putLesson(8, 1, 1, 2, kMaths, 3, kRooms + 1); // a room code above the rooms
    putLesson(8, 1, 1, 7, kMaths, 0, 1); // after the last regular period, without teacher
    putLesson(8, 1, 1, 8, kMaths, 4, 1, u'6'); // a unified lesson of the class timetable

    store.Bjkbsjjjskb(8, 1);
    EXPECT_EQ(teacherCell(1, 1, 1, kTeachers + 1), QString());
    // A teacher code without a cell does not keep the room from being filled: code 7, one above
    // the staff, is written into the room's cell.
    EXPECT_EQ(roomCell(1, 1, 1, 2), u"0020801007");
    EXPECT_EQ(teacherCell(1, 1, 2, 3), u"0020801003");
    EXPECT_EQ(roomCell(1, 1, 2, kRooms + 1), QString());
    EXPECT_EQ(roomCell(1, 1, 7, 1), u"0020801000");
    EXPECT_EQ(roomCell(1, 1, 8, 1), QString()) << "unified lessons are placed by their own step";
    EXPECT_EQ(teacherCell(1, 1, 8, 4), QString());

    // Every lesson counts, also after the last regular period; the unified lesson does not.
    for (int p = 1; p <= 8; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(session.mGradeSamePeriodClasses(1, 8, 1, p), p <= 2 || p == 7 ? 1 : 0);
        EXPECT_EQ(session.mSchoolSamePeriodClasses(1, 1, p), p <= 2 || p == 7 ? 1 : 0);
    }
}

TEST_F(StoreTest, EnteringAClassReadsTheCurrentLayer)
{
    // Only layer 2 gets the class cell, so the layer 1 cells expected below must come from it: one
    // layer is read, both are written.
    gClassTimetable(2, 5, 1, 7, 3) = ClassCellText(kChinese, 1, 2, u'0');
    gTimetableLayer = 2;
    store.Bjkbsjjjskb(7, 3);
    EXPECT_EQ(teacherCell(1, 5, 1, 1), u"0010703002");
    EXPECT_EQ(teacherCell(2, 5, 1, 1), u"0010703002");
    EXPECT_EQ(roomCell(1, 5, 1, 2), u"0010703001");
}
