/*
 * Reads the unified-lessons section from short fixtures and checks the stored fields, the tallies
 * per teacher and room, and the repair questions. The fixture sets up the school against which
 * scopes, days, courses, teachers and rooms are tested, unified() wraps the lesson lines into a
 * section, and readUnifiedLessons() fills gUnifiedLessons and gUnifiedLessonScopes. Answers must
 * be queued before the read, in the order of the questions, which is not the order of the fields
 * in a line. A test that calls ResetModel() must call SetUp() again, or the school is missing.
 */
#include "ConditionsTestSupport.h"

#include "core/Labels.h"

using namespace Module1;
using namespace conditionstest;

namespace {

// Ends with the label of the next section, so that a test can see that the reader stops right
// before it. With no lessons, that label follows the count of 0 directly.
QStringList unified(const QStringList& lessons)
{
    QStringList l { QStringLiteral("'统一课次数："), QStringLiteral(" %1 ").arg(lessons.size()) };
    if (!lessons.isEmpty())
        l << QStringLiteral("'各节统一课的类型……：") << lessons;
    return l << QStringLiteral("'半天内尽量连续排课的人数：");
}

// A school of type 4: grade 7 with 4 classes, grade 8 with 5, grade 9 with 2; 20 teachers, courses 0..5
// (5 is 班会), 3 rooms, days 1 to 5 with 8 periods.
class ConditionsUnifiedTest : public ConditionsTest {
protected:
    void SetUp() override
    {
        ConditionsTest::SetUp();
        setTeachers(20);
        SetCalendarDefaults();
        gSchoolType = 4;
        gFileVersion = 2995;
        gFirstWeekday = 1, gLastWeekday = 5, gPeriodsPerDay = 8;
        gFirstGrade = 7, gLastGrade = 9;
        // These counts decide which classes exist. A scope such as 0705 is dropped because grade 7
        // stops at 4, even though the name table below has an entry for it.
        gClassesPerGrade[7] = 4, gClassesPerGrade[8] = 5, gClassesPerGrade[9] = 2;
        gGradeNames[7] = QStringLiteral("初一"), gGradeNames[8] = QStringLiteral("初二"),
        gGradeNames[9] = QStringLiteral("初三");
        gClassNames.redim({ { 7, 9 }, { 1, 5 } });
        // The table is rectangular, so all three grades get five names, including classes beyond
        // the grade's count. 0xFF10 is the full-width zero; adding c = 1 gives the １ of 初一１班.
        for (int g = 7; g <= 9; ++g)
            for (int c = 1; c <= 5; ++c)
                gClassNames(g, c) = gGradeNames[g] + QString(QChar(0xFF10 + c)) + QStringLiteral("班");
        // The names are sized 0 to 6, but only 0 to 5 are filled. Index 6 is a spare slot, and so
        // code 6 is refused as a course.
        gCourseCount = 6;
        gCourseNames.redim({ { 0, 6 } });
        const char* names[] = { "空课", "语文", "数学", "英语", "体育", "班会" };
        for (int c = 0; c < 6; ++c)
            gCourseNames[c] = QString::fromUtf8(names[c]);
        gRoomCount = 3;
        gRoomUnifiedLessonCount.redim({ { 0, 3 } });
    }
    // The columns follow the fields of a line: 1 kind, 2 scope, 3 days and periods, 4 course, 5
    // teachers, 6 rooms. Lessons count from 1.
    QString col(int column, int lesson) const { return gUnifiedLessons(column, lesson); }
};

} // namespace

TEST_F(ConditionsUnifiedTest, LessonsAndTheirScopes)
{
    // The scope of lesson 3 splits into groups of four: 0704, 0705, 0801 and 0806. Grade 7 has 4
    // classes and grade 8 has 5, so 0704 and 0801 remain. Lesson 4 has no day and period, which is
    // reported but not asked for.
    auto& r = reader(
        unified({ QStringLiteral("5,0000,0508,005,班主任,000"), QStringLiteral("7,0700,0205,004,005,00"),
            QStringLiteral("8,0704070508010806,0304,003,003,001"), QStringLiteral("6,0000,,000,000,000") }));
    EXPECT_EQ(r.readUnifiedLessons(), ConditionsReader::Next::Continue);
    EXPECT_EQ(stream().readText(), QStringLiteral("'半天内尽量连续排课的人数："));
    ASSERT_EQ(gUnifiedLessonCount, 4);
    EXPECT_EQ(col(2, 2), QStringLiteral("0701070207030704"))
        << "a grade lesson lists every class of its grade";
    EXPECT_EQ(gUnifiedLessonScopes[2], QStringLiteral("0700"));
    EXPECT_EQ(col(6, 2), QStringLiteral("000")) << "the room field 00";
    EXPECT_EQ(col(2, 3), QStringLiteral("07040801")) << "class 5 of grade 7 and 6 of grade 8 do not exist";
    EXPECT_EQ(gUnifiedLessonScopes[3], QStringLiteral("07040801"));
    // The width is the length of the scope as display text, capped at 6 characters. It is computed
    // through ClassListText() so that the check does not depend on the wording of that text.
    EXPECT_EQ(gMaxUnifiedScopeText, std::min(6, int(ClassListText(QStringLiteral("07040801")).size())));
    EXPECT_EQ(dialogs->texts(),
        QStringList { QStringLiteral("序号为4的统一课没有设置星期节次，需要修改或删除该统一课!") });
}

TEST_F(ConditionsUnifiedTest, KindAndCourseAreAskedUntilTheyFit)
{
    // The course is settled before the kind, although the kind stands first in the line, because
    // the question about the kind names the course: 体育 is course 4.
    dialogs->answerInput(QStringLiteral("6")); // course 6 is the spare slot, no course
    dialogs->answerInput(QStringLiteral("4"));
    dialogs->answerInput(QStringLiteral("4")); // kind 9, then 4: still wrong
    dialogs->answerInput(QStringLiteral(" 6 "));
    reader(unified({ QStringLiteral("9,0000,0101,012,000,000") })).readUnifiedLessons();
    // The answer 4 is padded to the three digits of a course code, while the kind from " 6 " loses
    // its blanks.
    EXPECT_EQ(col(4, 1), QStringLiteral("004"));
    EXPECT_EQ(col(1, 1), QStringLiteral("6")) << "the kind is kept as its digit";
    const QStringList t = dialogs->texts();
    ASSERT_EQ(t.size(), 4);
    EXPECT_EQ(t[0],
        QStringLiteral("　　第1次统一课的课程代码012大于全校课程数6，需修改！请用半角数字输入第1次统一课的课"
                       "程代码（0～5，0表示“空课”）:"));
    EXPECT_EQ(t[1],
        QStringLiteral("　　第1次统一课的课程代码6大于全校课程数6，需修改！请用半角数字输入第1次统一课的课程"
                       "代码（0～5，0表示“空课”）:"));
    EXPECT_TRUE(t[2].startsWith(QStringLiteral("　　第1次统一课体育的类型9错误，需修改！")));
    EXPECT_TRUE(t[3].startsWith(QStringLiteral("　　第1次统一课体育的类型4错误")));
}

TEST_F(ConditionsUnifiedTest, DaysAndPeriodsOutsideTheWeekAreAskedUntilTheyFit)
{
    // The second group, 0609, has day 6 of 1 to 5 and period 9 of 1 to 8. The day is asked first:
    // 7 fails, 2 fits. Then the period: 0 fails, 3 fits. The group becomes 0203, and the valid
    // 0101 before it stays.
    dialogs->answerInput(QStringLiteral("7"));
    dialogs->answerInput(QStringLiteral("2"));
    dialogs->answerInput(QStringLiteral("0"));
    dialogs->answerInput(QStringLiteral("3"));
    reader(unified({ QStringLiteral("6,0000,01010609,001,000,000") })).readUnifiedLessons();
    EXPECT_EQ(col(3, 1), QStringLiteral("01010203"));
    const QStringList t = dialogs->texts();
    ASSERT_EQ(t.size(), 4);
    EXPECT_EQ(t[0],
        QStringLiteral(
            "　　第1次统一课的星期6不在1和5间，需修改！请用半角数字输入第1次统一课的星期（1～5）:"));
    EXPECT_EQ(t[1],
        QStringLiteral(
            "　　第1次统一课的星期7不在1和5间，需修改！请用半角数字输入第1次统一课的星期（1～5）:"));
    EXPECT_EQ(t[2],
        QStringLiteral(
            "　　第1次统一课的节次9不在1和8间，需修改！请用半角数字输入第1次统一课的节次（1～8）:"));
}

TEST_F(ConditionsUnifiedTest, TeacherRepairsCutOrReplaceCodesInPlace)
{
    // The codes are 003, 025, 030 and 007. Cutting 025 moves 030 to position 2, which must be
    // tested again without stepping on, or 030 would slip through. In a lesson with several
    // teachers 0 is refused, while the single teacher of lesson 2 may be 0, meaning none.
    dialogs->answerNo(); // code 25: cut it
    dialogs->answerYes(); // code 30, now at position 2: change it
    dialogs->answerInput(QStringLiteral("0")); // 1..20 only
    dialogs->answerInput(QStringLiteral("9"));
    dialogs->answerInput(QStringLiteral("21")); // the one teacher of lesson 2
    dialogs->answerInput(QString()); // cancelled: no teacher
    reader(unified({ QStringLiteral("6,0000,0101,001,003025030007,000"),
               QStringLiteral("6,0000,0102,001,021,000"), QStringLiteral("6,0000,0103,001,003000,000") }))
        .readUnifiedLessons();
    EXPECT_EQ(col(5, 1), QStringLiteral("003009007"));
    EXPECT_EQ(col(5, 2), QStringLiteral("000"));
    EXPECT_EQ(col(5, 3), QStringLiteral("003000")) << "only reported";
    const QStringList t = dialogs->texts();
    ASSERT_EQ(t.size(), 8);
    // This message about lesson 3 comes before the questions about lesson 1, so the check for a
    // 000 among several teachers has reached lesson 3 before the teacher repairs start.
    EXPECT_EQ(t[0], QStringLiteral("第3个统一课的任课教师数大于1，但其中有一个是“无”，不合理！请修改。"));
    EXPECT_EQ(t[1],
        QStringLiteral("　　第1次统一课的第2位教师代码25不在1和教师人数20间，需修改或删除！如果希望修改该教师"
                       "代码，请按“是”；"
                       "如果希望在此统一课教师中删除该教师，请按“否”："));
    EXPECT_EQ(t[2], QStringLiteral("　　已删除第1次统一课的第2位教师代码25！"));
    EXPECT_TRUE(t[3].startsWith(QStringLiteral("　　第1次统一课的第2位教师代码30不在1和教师人数20间")))
        << "tested at the same position";
    EXPECT_EQ(t[4], QStringLiteral("　　请用半角数字输入第1次统一课的第2位教师代码（1～20）："));
    EXPECT_EQ(t[6],
        QStringLiteral("　　第2次统一课的教师代码21不在0和教师人数20间，需修改！请用半角数字输入第2次统一课的"
                       "新的教师代码（0～20，"
                       "0表示无教师）:"));
}

TEST_F(ConditionsUnifiedTest, RoomsAndTheEmptyLesson)
{
    // Room 005 is above the 3 rooms, and the answer is padded to 003. Lesson 2 has course 000 with
    // a teacher and a room, which gives two separate questions, so one can be accepted and the
    // other declined.
    dialogs->answerInput(QStringLiteral("3")); // room 5 of lesson 1
    dialogs->answerYes(); // 空课 without teacher
    dialogs->answerNo(); // 空课 keeps its room
    reader(unified({ QStringLiteral("6,0000,0101,001,000,001005002"),
               QStringLiteral("6,0000,0102,000,004,002") }))
        .readUnifiedLessons();
    EXPECT_EQ(col(6, 1), QStringLiteral("001003002"))
        << "every room is kept, the wrong one replaced where it stands";
    EXPECT_EQ(col(5, 2), QStringLiteral("000"));
    EXPECT_EQ(col(6, 2), QStringLiteral("002"));
    EXPECT_EQ(dialogs->texts()[1],
        QStringLiteral("　　第2次统一课和自习不同，空课必须没有教师！把空课的教师改为“无”吗？"));
    EXPECT_EQ(dialogs->texts()[2],
        QStringLiteral("　　第2次统一课和自习不同，空课必须没有教室！把空课的教室改为“无”吗？"));

    // Without special rooms every room field becomes "000" without a word.
    ResetModel();
    // ResetModel() clears the school as well, so it is built again before the room count is set to
    // 0. The prompts are cleared so that the last check sees this read alone.
    SetUp();
    dialogs->prompts.clear();
    gRoomCount = 0;
    reader(unified({ QStringLiteral("6,0000,0101,001,000,001") })).readUnifiedLessons();
    EXPECT_EQ(col(6, 1), QStringLiteral("000"));
    EXPECT_TRUE(dialogs->prompts.empty());
}

TEST_F(ConditionsUnifiedTest, Tallies)
{
    gTeacherUnifiedLessonCount[0] = 7; // element 0 keeps its value
    gTeacherUnifiedLessonCount[4] = 9; // an earlier read: set anew
    // Lesson 2 fills two periods, 0102 and 0103, and the other five fill one each. Teacher 4 is in
    // the first five lessons, which makes 1 + 2 + 1 + 1 + 1 = 6. Room 1 gets 2 from lesson 2 and 1
    // from lesson 4. The head-teacher lesson adds to no single teacher's tally.
    reader(
        unified({ QStringLiteral("6,0000,0101,005,004,000"), QStringLiteral("6,0000,01020103,005,004,001"),
            QStringLiteral("7,07000800,0201,001,004,000"), QStringLiteral("8,07010702,0202,002,004,001002"),
            QStringLiteral("8,07010801,0203,003,004008,000"), QStringLiteral("5,0000,0204,005,班主任,000") }))
        .readUnifiedLessons();
    // Groups of five digits, one for each lesson: three for the course, two for its reach. Both
    // whole-school lessons give 00518, the lesson for grades 7 and 8 gives 00119, classes of grade
    // 7 alone give 00207, and classes of two grades give 00320. A lesson with two periods still
    // adds one group.
    EXPECT_EQ(gTeacherCourseGrades[4], QStringLiteral("0051800518001190020700320"));
    EXPECT_EQ(gTeacherCourseGrades[8], QStringLiteral("00320"));
    EXPECT_EQ(gTeacherUnifiedLessonCount[4], 6);
    EXPECT_EQ(gTeacherUnifiedLessonCount[0], 7);
    EXPECT_EQ(gRoomUnifiedLessonCount[1], 3);
    EXPECT_EQ(gRoomUnifiedLessonCount[2], 1);

    // No lessons: the tables and tallies of the earlier read stay, no question is asked.
    reader(unified({})).readUnifiedLessons();
    EXPECT_EQ(gUnifiedLessonCount, 0);
    EXPECT_EQ(gTeacherUnifiedLessonCount[4], 6);
    EXPECT_EQ(col(4, 6), QStringLiteral("005"));
    EXPECT_TRUE(dialogs->prompts.empty());
}

TEST_F(ConditionsUnifiedTest, NewSchoolYear)
{
    // Each lesson has a different teacher, 001 to 005, so the teacher column shows which lessons
    // are left after a deletion.
    const QStringList lessons { QStringLiteral("8,07010702,0101,001,001,000"),
        QStringLiteral("7,0700,0102,001,002,000"), QStringLiteral("6,0000,0103,001,003,000"),
        QStringLiteral("8,0901,0104,001,004,000"), QStringLiteral("7,0900,0105,001,005,000") };
    gUpgradeInProgress = 1;
    // Yes to the first question moves the scopes up one grade: 0701 becomes 0801, and 0900 goes
    // round to 0700.
    dialogs->answerYes();
    reader(unified(lessons)).readUnifiedLessons();
    EXPECT_EQ(col(2, 1), QStringLiteral("08010802"));
    EXPECT_EQ(col(2, 2), QStringLiteral("0800")) << "during an upgrade a grade lesson keeps its grade";
    EXPECT_EQ(gUnifiedLessonScopes[2], QStringLiteral("0800"));
    EXPECT_EQ(col(2, 5), QStringLiteral("0700")) << "the top grade wraps to the new intake";

    ResetModel();
    SetUp();
    gUpgradeInProgress = 1;
    // No leaves the scopes as they are and leads to the second question. Yes there removes the
    // lessons of kind 8, the first and fourth, and the remaining three close up together with
    // their scopes.
    dialogs->answerNo();
    dialogs->answerYes();
    reader(unified(lessons)).readUnifiedLessons();
    EXPECT_EQ(dialogs->texts().last(), QStringLiteral("是否删除所有班级统一课？"));
    ASSERT_EQ(gUnifiedLessonCount, 3);
    EXPECT_EQ(col(5, 1), QStringLiteral("002"));
    EXPECT_EQ(col(5, 2), QStringLiteral("003"));
    EXPECT_EQ(col(5, 3), QStringLiteral("005"));
    EXPECT_EQ(gUnifiedLessonScopes[3], QStringLiteral("0900"));
    EXPECT_EQ(col(5, 4), QString()) << "the places left over are cleared";
}

TEST_F(ConditionsUnifiedTest, PendingDeletionOfAUnifiedLessonTeacherIsRefusedAndTheReadGoesOn)
{
    // The teacher count stays 20, so 021 is out of range with or without the deletion.
    gDeletedTeacherCode = 12;
    // Once the deletion is cancelled, the teacher 21 of the first lesson (of 20 teachers), passed over while
    // it was pending, and the day 9 of the fourth are asked for.
    dialogs->answerInput(QStringLiteral("4"));
    // The first 4 makes the teacher 004 and the second turns 0904 into 0404. As both answers are
    // the same, the result does not depend on which question comes first.
    dialogs->answerInput(QStringLiteral("4"));
    EXPECT_EQ(
        reader(unified({ QStringLiteral("6,0000,0101,001,021,000"), QStringLiteral("6,0000,0102,001,003,000"),
                   QStringLiteral("6,0000,0103,001,003012,000"), QStringLiteral("6,0000,0904,001,003,000") }))
            .readUnifiedLessons(),
        ConditionsReader::Next::Continue);
    EXPECT_EQ(gDeletedTeacherCode, 0);
    EXPECT_EQ(col(5, 1), QStringLiteral("004"));
    ASSERT_EQ(dialogs->texts().size(), 3);
    EXPECT_TRUE(dialogs->allAnswersUsed());
    // The refusal is shown ahead of both questions, since it is the cancelled deletion that brings
    // the ordinary checks back. It names the third lesson, where 012 stands second in 003012.
    EXPECT_EQ(dialogs->texts()[0],
        QStringLiteral("12号教师教师12是“全校条件”模块的“⑤统一课”中的第3个统一课的教师，不能删除！"));
    EXPECT_EQ(col(5, 3), QStringLiteral("003012")) << "the teacher stays: the deletion is cancelled";
    EXPECT_EQ(col(3, 4), QStringLiteral("0404")) << "the lessons after it are checked";
}
