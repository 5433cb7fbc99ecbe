/*
 * Checks how unified lessons, those set for a list of classes, a grade or the whole school, reach
 * the class, teacher and room timetables, and how many periods they take from a class. The fixture
 * sizes a small school in global arrays, a test fills the lesson table through lessons(), and
 * PlaceUnifiedLessons() turns both into packed cell strings that the tests read back. The arrays
 * must be sized before a cell is seeded, and a conflict question needs its answer queued before
 * placing.
 */
#include "core/UnifiedLessonPlacement.h"

#include "core/Labels.h"
#include "core/Model.h"
#include "platform/Errors.h"
#include "support/TestEnv.h"

using namespace Module1;

namespace {

// Grade 7 with 2 classes (head teachers 4 and none), grade 8 with 1 class (head teacher 6); 8 teachers,
// 3 rooms; the week runs from day 1 to day 5 with 8 periods, regular lessons up to period 7.
class UnifiedLessonPlacementTest : public testkit::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        gFirstGrade = 7, gLastGrade = 8;
        gClassesPerGrade[7] = 2, gClassesPerGrade[8] = 1;
        gMaxClassesPerGrade = 2;
        gHeadTeacher.redim({ { 7, 8 }, { 1, 2 } });
        gHeadTeacher(7, 1) = 4, gHeadTeacher(8, 1) = 6;
        gClassNames.redim({ { 7, 8 }, { 1, 2 } });
        // The name carries a trailing full-width space, and the conflict message expected further
        // down prints it without one.
        gClassNames(7, 1) = QStringLiteral("初一１班　");
        gClassTimetable.redim({ { 1, 2 }, { 0, 15 }, { 0, 20 }, { 7, 8 }, { 0, 2 } });
        gTeacherCount = gTeacherArrayBound = 8;
        // Index 0 must exist in the last dimension, because a class without a head teacher has its
        // class meeting entered under teacher 0.
        gTeacherTimetable.redim({ { 1, 2 }, { 0, 15 }, { 0, 20 }, { 0, 10 } });
        gRoomCount = 3;
        gRoomTimetable.redim({ { 1, 2 }, { 0, 15 }, { 0, 20 }, { 0, 5 } });
        gRegularLastWeekday = 5, gRegularFirstPeriod = 1, gRegularLastPeriod = 7;
        BuildWeekdayNames();
    }
    // Each row gives fields 1 to 6 of one lesson: kind, classes, day and period pairs, subject,
    // teachers and rooms. The position in the list becomes the serial number, so the second row is
    // lesson 002 in the cells.
    void lessons(std::initializer_list<std::array<const char*, 6>> rows)
    {
        gUnifiedLessonCount = int(rows.size());
        gUnifiedLessons.redim({ { 1, 7 }, { 1, gUnifiedLessonCount } });
        int n = 0;
        for (const auto& row : rows) {
            ++n;
            for (int col = 0; col < 6; ++col)
                gUnifiedLessons(col + 1, n) = QString::fromUtf8(row[col]);
        }
    }
    QString classCell(int layer, int day, int period, int g, int c) const
    {
        return gClassTimetable(layer, day, period, g, c);
    }
    QString teacherCell(int layer, int day, int period, int t) const
    {
        return gTeacherTimetable(layer, day, period, t);
    }
    QString roomCell(int layer, int day, int period, int r) const
    {
        return gRoomTimetable(layer, day, period, r);
    }
};

} // namespace

TEST_F(UnifiedLessonPlacementTest, HeadTeachersGiveTheWholeSchoolClassMeeting)
{
    lessons({ { "5", "0000", "0108", "005", "班主任", "" } });
    PlaceUnifiedLessons();
    for (int layer = 1; layer <= 2; ++layer) {
        // A class cell joins subject, serial number, room and kind: 005, 001, 000 and 5 give
        // 0050010005. Field 0108 means day 1, period 8, which is past the last regular period and
        // is filled all the same.
        EXPECT_EQ(classCell(layer, 1, 8, 7, 1), QStringLiteral("0050010005"));
        EXPECT_EQ(classCell(layer, 1, 8, 7, 2), QStringLiteral("0050010005"));
        EXPECT_EQ(classCell(layer, 1, 8, 8, 1), QStringLiteral("0050010005"));
        // A teacher cell joins the subject, a 9, the serial number and the room.
        EXPECT_EQ(teacherCell(layer, 1, 8, 4), QStringLiteral("0059001000"));
        EXPECT_EQ(teacherCell(layer, 1, 8, 6), QStringLiteral("0059001000"));
        EXPECT_EQ(teacherCell(layer, 1, 8, 0), QStringLiteral("0059001000"))
            << "the class without a head teacher";
    }
    EXPECT_EQ(gUnifiedLessons(6, 1), QStringLiteral("000")) << "an empty room field becomes none";
    EXPECT_EQ(roomCell(1, 1, 8, 0), QString());
}

TEST_F(UnifiedLessonPlacementTest, TeachersAndRoomsOfClassAndGradeLessons)
{
    lessons({ { "8", "07020801", "0203", "002", "003007", "002003" },
        { "7", "0701", "0305", "004", "005", "001" }, { "7", "0800", "0406", "004", "000", "000" } });
    PlaceUnifiedLessons();
    EXPECT_EQ(classCell(1, 2, 3, 7, 2), QStringLiteral("0020010028")) << "the first room in the class cell";
    EXPECT_EQ(classCell(2, 2, 3, 8, 1), QStringLiteral("0020010028"));
    EXPECT_EQ(classCell(1, 2, 3, 7, 1), QString());
    EXPECT_EQ(teacherCell(1, 2, 3, 3), QStringLiteral("0029001002"));
    EXPECT_EQ(teacherCell(2, 2, 3, 7), QStringLiteral("0029001002"));
    // A room cell ends in the teacher, as 005 does for the single teacher below; with two
    // teachers, 003 and 007, it ends in 999 instead.
    EXPECT_EQ(roomCell(1, 2, 3, 2), QStringLiteral("0029001999")) << "several teachers";
    EXPECT_EQ(roomCell(2, 2, 3, 3), QStringLiteral("0029001999")) << "every room is marked";

    EXPECT_EQ(classCell(1, 3, 5, 7, 1), QStringLiteral("0040020017"));
    EXPECT_EQ(roomCell(1, 3, 5, 1), QStringLiteral("0049002005")) << "one teacher";
    EXPECT_EQ(teacherCell(1, 3, 5, 5), QStringLiteral("0049002001"));

    EXPECT_EQ(classCell(1, 4, 6, 8, 1), QStringLiteral("0040030007"))
        << "a whole grade, as during an upgrade";
    // Teacher code 000 writes nothing, unlike the missing head teacher above, who does get an
    // entry under index 0.
    EXPECT_EQ(teacherCell(1, 4, 6, 0), QString()) << "no teacher";
}

TEST_F(UnifiedLessonPlacementTest, PlacingTwiceChangesNothing)
{
    lessons({ { "5", "0000", "0108", "005", "班主任", "000" },
        { "8", "0701", "01020103", "002", "003", "001002" } });
    // Subject 002, serial 002, room 001 and kind 8 already match the second lesson, and only the
    // two trailing characters differ. The cell must count as that lesson and raise no question.
    gClassTimetable(1, 1, 3, 7, 1) = QStringLiteral("0020020018**"); // joined for display
    PlaceUnifiedLessons();
    const auto classes = gClassTimetable;
    const auto teachers = gTeacherTimetable;
    const auto rooms = gRoomTimetable;
    PlaceUnifiedLessons();
    EXPECT_TRUE(dialogs->prompts.empty());
    EXPECT_TRUE(classes == gClassTimetable);
    EXPECT_TRUE(teachers == gTeacherTimetable);
    EXPECT_TRUE(rooms == gRoomTimetable);
    EXPECT_EQ(classCell(2, 1, 3, 7, 1), QStringLiteral("0020020018**"));
}

TEST_F(UnifiedLessonPlacementTest, ARegularLessonInTheWayIsKept)
{
    lessons({ { "6", "0000", "0101", "004", "002", "000" } });
    // The cell ends in 0 where a unified lesson carries its kind. Such an entry is left alone
    // without a question, and the empty layer 2 takes it over as well.
    gClassTimetable(1, 1, 1, 7, 2) = QStringLiteral("0010030000");
    PlaceUnifiedLessons();
    EXPECT_EQ(classCell(1, 1, 1, 7, 2), QStringLiteral("0010030000"));
    EXPECT_EQ(classCell(2, 1, 1, 7, 2), QStringLiteral("0010030000"));
    EXPECT_EQ(teacherCell(1, 1, 1, 2), QStringLiteral("0049001000")) << "the teacher gets the unified lesson";
    EXPECT_TRUE(dialogs->prompts.empty());
}

TEST_F(UnifiedLessonPlacementTest, AnotherUnifiedLessonInTheCellIsReplacedOnlyWhenTheUserSaysSo)
{
    // Both lessons claim day 1, period 1 of class 0701. The whole-school lesson 001 goes in first,
    // so lesson 002 meets it and the question is asked.
    lessons({ { "6", "0000", "0101", "004", "002", "000" }, { "8", "0701", "0101", "003", "003", "000" } });
    dialogs->answerYes();
    PlaceUnifiedLessons();
    ASSERT_EQ(dialogs->prompts.size(), 1u);
    EXPECT_EQ(dialogs->prompts[0].text,
        QStringLiteral("　　0701初一１班班课表中，星期一第1节是序号为001的统一课，但是，“全校条件”文件中，要"
                       "求该节排序号为002的统一课，"
                       "二者矛盾！\r\n　　用序号为002的统一课替换课表中的这节课吗？选择“是”，将自动替换，需要"
                       "退出本模块，再进入；"
                       "选择“否”，不自动替换，退出“Kelvora”，再运行，在“全校条件”模块修改这个统一课。也可以在"
                       "“主菜单”按“还原”，"
                       "还原到正常状态。"));
    EXPECT_EQ(classCell(1, 1, 1, 7, 1), QStringLiteral("0030020008"));
    EXPECT_EQ(classCell(2, 1, 1, 7, 1), QStringLiteral("0040010006")) << "the replacement stops at layer 1";
    EXPECT_EQ(teacherCell(1, 1, 1, 3), QString());

    // Layer 1 now holds lesson 002, which clashes with lesson 001 on the second run, and answering
    // no ends the program through an exception.
    dialogs->answerNo();
    EXPECT_THROW(PlaceUnifiedLessons(), platform::ProgramEndRequested);
}

TEST_F(UnifiedLessonPlacementTest, DuringAnUpgradeOnlyEmptyClassCellsAreWritten)
{
    gUpgradeInProgress = 1;
    lessons({ { "8", "07010702", "0101", "003", "003", "001" } });
    gClassTimetable(1, 1, 1, 7, 2) = QStringLiteral("0040010006");
    PlaceUnifiedLessons();
    EXPECT_EQ(classCell(1, 1, 1, 7, 1), QStringLiteral("0030010018"));
    EXPECT_EQ(classCell(2, 1, 1, 7, 1), QStringLiteral("0030010018"));
    EXPECT_EQ(classCell(1, 1, 1, 7, 2), QStringLiteral("0040010006"));
    EXPECT_EQ(classCell(2, 1, 1, 7, 2), QStringLiteral("0040010006"));
    // With the flag set, the teacher and room timetables stay untouched even for the class cell
    // that was written.
    EXPECT_EQ(teacherCell(1, 1, 1, 3), QString());
    EXPECT_EQ(roomCell(1, 1, 1, 1), QString());
    EXPECT_TRUE(dialogs->prompts.empty());
}

TEST_F(UnifiedLessonPlacementTest, PeriodsAClassGivesToUnifiedLessons)
{
    lessons({ { "6", "0000", "01010208", "001", "000", "000" },
        { "8", "07020801", "0303", "002", "003", "000" }, { "7", "0700", "0408", "004", "000", "000" } });
    // Class 0701 gets its 2 periods from the whole-school lesson alone; 0702 and 0801 add period 3
    // of day 3 from the second. The third lesson, entered for grade 7 as 0700, adds to neither
    // count.
    EXPECT_EQ(UnifiedPeriodsOfClass(7, 1), 2);
    EXPECT_EQ(UnifiedPeriodsOfClass(7, 2), 3);
    EXPECT_EQ(UnifiedPeriodsOfClass(8, 1), 3);
    EXPECT_EQ(UnifiedExtraPeriodsOfClass(7, 1), 1) << "period 8 lies outside the regular range";
    EXPECT_EQ(UnifiedExtraPeriodsOfClass(8, 1), 1);
    gUnifiedLessons(3, 1) = QStringLiteral("0101");
    EXPECT_EQ(UnifiedExtraPeriodsOfClass(7, 2), 0);
}
