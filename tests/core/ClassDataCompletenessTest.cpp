/*
 * Checks what LoadClassData works out after reading the class data of a small three-class school:
 * which classes are complete, the make-up flag, lesson totals, joint teaching records and the
 * renumbering after a teacher was deleted. A test sets the model's globals and any unified lessons
 * first, then writes the file with writeClassData, calls LoadClassData and compares the globals it
 * filled. The order matters, because the read combines the file with what the model holds at that
 * moment. A class is complete when its lessons and unified periods together fill its week.
 */
#include "ClassDataTestSchool.h"

#include "core/ClassDataReader.h"
#include "core/Model.h"
#include "platform/VbString.h"

using namespace Module1;

namespace {

class ClassDataCompletenessTest : public testkit::ClassDataSchool {
protected:
    // One unified lesson: kind, classes, day-and-period codes, course, teachers, rooms.
    static void addUnifiedLesson(const QString& kind, const QString& classes, const QString& dayPeriods,
        int course, const QString& rooms = QStringLiteral("000"))
    {
        // The new count is also the column of the new lesson; redimPreserve adds that column and
        // keeps the earlier ones. The teachers' field is fixed at 000, so a test that needs
        // unified lessons for a teacher has to set that total itself.
        const int n = ++gUnifiedLessonCount;
        gUnifiedLessons.redimPreserve({ { 1, 7 }, { 1, n } });
        gUnifiedLessons(1, n) = kind;
        gUnifiedLessons(2, n) = classes;
        gUnifiedLessons(3, n) = dayPeriods;
        gUnifiedLessons(4, n) = platform::Code(course, 3);
        gUnifiedLessons(5, n) = QStringLiteral("000");
        gUnifiedLessons(6, n) = rooms;
    }
    // The full school with 初一１班 replaced by the given block lines.
    static QStringList withFirstClass(const QStringList& block)
    {
        QStringList l { head(7, 1, QStringLiteral("初一１班")) };
        // The first class takes seven lines of the full school: its head, five rows and the
        // closing -1. Skipping them leaves the other two classes as they were.
        l << block << fullSchool().mid(7);
        return l;
    }
};

TEST_F(ClassDataCompletenessTest, LessonsAndUnifiedLessonsMustFillTheWeekAndTheMakeUpCells)
{
    // 5 days of 8 periods (40 cells), the regular range periods 1 to 7 (35 cells): 5 make-up cells.
    // 初一１班 has 36 lessons, 5 of them make-up lessons, and 4 unified periods.
    struct Case {
        const char* what;
        QString unifiedPeriods;
        bool complete;
    };
    // Of the 36 lessons 31 are regular, so four unified periods in the range give 35 and fill it.
    // With 0108 the total is still 40, but only 34 lie in periods 1 to 7, so the class is
    // incomplete. Three unified periods also give 34.
    const Case cases[] = {
        { "all unified periods in the regular range", QStringLiteral("0101010201030104"), true },
        { "one unified period outside it", QStringLiteral("0101010201030108"), false },
        { "one unified period too few", QStringLiteral("010101020103"), false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // SetUp has already run once for the test. Each case clears the model and builds it again,
        // otherwise the unified lessons added here would pile up from case to case.
        ResetModel();
        SetUp();
        withMakeUpPeriod();
        addUnifiedLesson(QStringLiteral("8"), QStringLiteral("0701"), c.unifiedPeriods, 5);
        writeClassData(
            {}, withFirstClass({ row(1, 1, 10, 0, 2), row(2, 2, 10, 0, 2), row(3, 3, 16, 0, 1), num(-1) }));
        LoadClassData();
        EXPECT_EQ(gClassDataFinished(7, 1), c.complete ? 1 : 0);
    }
}

TEST_F(ClassDataCompletenessTest, NameMarkGivesWayToTheTotalsOutsideAnUpgrade)
{
    // The class gets 20 + 20 lessons, which fill its 40 cells, while its name still carries the
    // mark 未. Completeness follows the totals, but the count of classes with data follows the
    // name.
    writeClassData({},
        withFirstClass({ row(1, 1, 20), row(2, 2, 20), num(-1) })
            .replaceInStrings(QStringLiteral("初一１班"), QStringLiteral("初一１班未")));
    LoadClassData();
    EXPECT_EQ(gClassDataFinished(7, 1), 1) << "its lessons fill the week";
    EXPECT_EQ(gClassesWithDataCount, 2) << "the count still goes by the name field";
}

TEST_F(ClassDataCompletenessTest, SchoolWithoutMakeUpLessonsSettlesTheMakeUpFlag)
{
    struct Case {
        int regularLastPeriod;
        int regularLastWeekday;
        bool unfinishedName;
        int before;
        int after;
    };
    // In the first three cases the flag starts at the opposite of the expected value, so a read
    // that leaves it alone fails. In the last it starts at 0, where the same range without the
    // mark would turn it to 1.
    const Case cases[] = {
        { 8, 5, false, 1, 0 }, // the whole week is regular
        { 7, 5, false, 0, 1 }, // period 8 lies outside the regular range
        { 8, 4, false, 0, 1 }, // Friday lies outside it
        { 7, 5, true, 0, 0 }, // not every class has data yet
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
            << c.regularLastWeekday << "/" << c.regularLastPeriod << " " << c.unfinishedName);
        ResetModel();
        SetUp();
        gRegularLastPeriod = c.regularLastPeriod;
        gRegularLastWeekday = c.regularLastWeekday;
        gMakeUpSeparate = c.before;
        QStringList lines = fullSchool();
        if (c.unfinishedName)
            lines[0] += kUnfinishedMark;
        writeClassData({}, lines);
        LoadClassData();
        EXPECT_EQ(gMakeUpSeparate, c.after);
    }
}

TEST_F(ClassDataCompletenessTest, JointRecordsWithoutTheirClassCourseGoAndTheRestCountOnce)
{
    // The fields after the number are grade, class, course and teacher. 初一２班 has no course 4 and
    // 初二１班 no course 3, so the second and third records go and the fourth moves up to place 2.
    writeClassData({ QStringLiteral("(1), 7 , 1 ,003,006"), QStringLiteral("(2), 7 , 2 ,004,006"),
                       QStringLiteral("(3), 8 , 1 ,003,007"), QStringLiteral("(4), 8 , 1 ,001,006") },
        fullSchool());
    LoadClassData();
    ASSERT_EQ(gJointTeachingCount, 2);
    EXPECT_EQ(jointRecord(1), (std::vector<int> { 7, 1, 3, 6 }));
    EXPECT_EQ(jointRecord(2), (std::vector<int> { 8, 1, 1, 6 }));
    // Teacher 6 has 10 periods of his own in 初一２班, 8 as joint teacher of course 3 in 初一１班 and 20
    // as joint teacher of course 1 in 初二１班.
    EXPECT_EQ(gTeacherLessonCount[6], 10 + 8 + 20);
    EXPECT_EQ(gTeacherLessonCount[7], 20) << "the removed record adds nothing";
    EXPECT_EQ(gMaxClassTeacherEntries, 6) << "初一１班's five teachers and its joint teacher";
}

TEST_F(ClassDataCompletenessTest, UnifiedLessonsAddUsedCoursesLessonsAndRoomRows)
{
    // The three lessons differ in reach: the whole school (kind 6), two classes of a grade (7) and
    // one class (8). The first two name rooms 001 and 002.
    addUnifiedLesson(
        QStringLiteral("6"), QStringLiteral("0000"), QStringLiteral("0501"), 4, QStringLiteral("001"));
    addUnifiedLesson(
        QStringLiteral("7"), QStringLiteral("07010702"), QStringLiteral("0502"), 3, QStringLiteral("002"));
    addUnifiedLesson(QStringLiteral("8"), QStringLiteral("0801"), QStringLiteral("0503"), 5);
    // These totals are inputs of the read. No lesson above names teacher 2, so the 3 added to his
    // 18 lessons can only come from here.
    gTeacherUnifiedLessonCount[2] = 3;
    gRoomUnifiedLessonCount[1] = 1;
    writeClassData({},
        { head(7, 1, QStringLiteral("初一１班")), row(1, 1, 20, 1), row(2, 2, 18), num(-1),
            head(7, 2, QStringLiteral("初一２班")), row(1, 1, 20), row(2, 3, 18), num(-1),
            head(8, 1, QStringLiteral("初二１班")), row(1, 7, 20), row(2, 8, 18), num(-1) });
    LoadClassData();
    ASSERT_EQ(gUsedCourseCount, 4) << "grade and class lessons count, whole-school ones do not";
    // Courses 1 and 2 come from the class rows; 3 and 5 follow from the unified lessons. Course 4
    // is taught only to the whole school and stays out.
    EXPECT_EQ(gUsedCourses[3], 3);
    EXPECT_EQ(gUsedCourses[4], 5);
    EXPECT_EQ(gTeacherLessonCount[2], 18 + 3);
    EXPECT_EQ(gRoomLessonCount[1], 20 + 1);
    EXPECT_EQ(gMaxClassRoomEntries, 3) << "初一１班: its own row and both lessons held in a room";
    EXPECT_EQ(gClassDataFinished(7, 1), 1) << "18 + 20 lessons and 2 unified periods";
    EXPECT_EQ(gClassDataFinished(8, 1), 1) << "18 + 20 lessons, the whole-school and its class lesson";
}

TEST_F(ClassDataCompletenessTest, NoClassCompleteStopsTheSchedulingEntry)
{
    struct Case {
        const char* what;
        QStringList lines;
        int expected;
    };
    // Each class has 20 of its 40 periods, so none is complete.
    const QStringList partly { head(7, 1, QStringLiteral("初一１班")), row(1, 1, 20), num(-1),
        head(7, 2, QStringLiteral("初一２班")), row(1, 1, 20), num(-1),
        head(8, 1, QStringLiteral("初二１班")), row(1, 7, 20), num(-1) };
    QStringList oneComplete = partly;
    // Index 2 is just before the closing -1 of the first class, which brings 初一１班 to 40 periods.
    // One complete class is enough to clear the flag.
    oneComplete.insert(2, row(2, 2, 20));
    const Case cases[] = {
        { "every class complete", fullSchool(), 0 },
        { "one class complete", oneComplete, 0 },
        { "no class complete, although the school has no make-up lessons", partly, 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetModel();
        SetUp();
        writeClassData({}, c.lines);
        LoadClassData();
        EXPECT_EQ(gNoClassDataComplete, c.expected);
    }

    // Kept as it was during an upgrade and during an exchange of class numbers.
    for (int mode = 0; mode < 2; ++mode) {
        ResetModel();
        SetUp();
        (mode == 0 ? gUpgradeInProgress : gClassSwapMode) = 1;
        gSchoolType = 4;
        gSchoolSystemYears[0] = 6;
        gSchoolSystemYears[1] = 2;
        // The read sets 0 or 1 in the cases above, and this file would give 1. A 7 that survives
        // shows that the flag was not touched.
        gNoClassDataComplete = 7;
        writeClassData({}, partly);
        LoadClassData();
        EXPECT_EQ(gNoClassDataComplete, 7);
    }
}

TEST_F(ClassDataCompletenessTest, SchoolWithoutClassesHasNoCompleteClass)
{
    // The counts per grade and the total are cleared together so that they agree with the empty
    // file. The read must pass without a message and still report that no class is complete.
    gClassesPerGrade[7] = gClassesPerGrade[8] = 0;
    gTotalClassCount = 0;
    writeClassData({}, {});
    LoadClassData();
    EXPECT_TRUE(dialogs->prompts.empty());
    EXPECT_EQ(gNoClassDataComplete, 1);
}

// The model is in the state between deleting a teacher and the next read: the file still uses
// codes 1 to 8, and the read has to turn 6, 7 and 8 into 5, 6 and 7.
class TeacherDeletionTest : public ClassDataCompletenessTest {
protected:
    void SetUp() override
    {
        ClassDataCompletenessTest::SetUp();
        // Teacher 5 (张五) was deleted in the teacher-name step: the count is lowered, the bound kept.
        gTeacherCount = 7;
        gDeletedTeacherCode = 5;
    }
};

TEST_F(TeacherDeletionTest, LaterCodesMoveDownOnceAndTheDeletedTeachersRowsLoseTheirTeacher)
{
    writeClassData(
        { QStringLiteral("(1), 7 , 1 ,003,006"), QStringLiteral("(2), 7 , 2 ,001,007") }, fullSchool());
    LoadClassData();

    ASSERT_EQ(dialogs->prompts.size(), 1u);
    EXPECT_EQ(dialogs->prompts[0].text,
        QStringLiteral("　　初一１班　自习无教师，可以在“班级排课数据”里用“修改”功能重新输入。"));
    // Element 1 of a class row is the teacher. Code 5 becomes 0, lower codes stay and higher ones
    // drop by one.
    EXPECT_EQ(classRow(7, 1, 5)[1], 0);
    EXPECT_EQ(classRow(7, 1, 4)[1], 4) << "lower codes stay";
    EXPECT_EQ(classRow(7, 2, 2)[1], 5);
    EXPECT_EQ(classRow(8, 1, 1)[1], 6);
    EXPECT_EQ(classRow(8, 1, 2)[1], 7);
    ASSERT_EQ(gJointTeachingCount, 2);
    EXPECT_EQ(jointRecord(1)[3], 5);
    EXPECT_EQ(jointRecord(2)[3], 6);
    // Teachers 6, 7 and 8 of the read are now 5, 6 and 7.
    EXPECT_EQ(gTeacherLessonCount[5], 10 + 8);
    // The former teacher 7 has 20 periods in 初二１班 and 10 as joint teacher of course 1 in 初一２班, so
    // joint lessons move with the new code.
    EXPECT_EQ(gTeacherLessonCount[6], 20 + 10);
    EXPECT_EQ(gTeacherLessonCount[7], 20);
    EXPECT_EQ(gTeacherLessonCount[8], 0);
    // Joint records come first in the file; teacher 8 lay above the lowered count and was not listed.
    EXPECT_EQ(gTeacherCourseGrades[5], QStringLiteral("0030700207"));
    // An entry is three digits of course and two of grade: 001 and 07 from the joint record, then
    // 001 and 08 from the teacher's own row.
    EXPECT_EQ(gTeacherCourseGrades[6], QStringLiteral("0010700108"));
    EXPECT_TRUE(gTeacherCourseGrades[7].isEmpty());
    EXPECT_TRUE(gTeacherCourseGrades[8].isEmpty());
    EXPECT_EQ(gClassDataDeletionApplied, 1);

    // A second read in the same run takes the codes as the file has them.
    LoadClassData();
    // The file was not rewritten, so it still says 6. Had the deletion been applied again, this
    // would be 5, and the next row would lose its teacher.
    EXPECT_EQ(classRow(7, 2, 2)[1], 6);
    EXPECT_EQ(classRow(7, 1, 5)[1], 5);
}

TEST_F(TeacherDeletionTest, JointTeacherBeingDeletedCancelsTheDeletionAndTheReadGoesOn)
{
    // The first joint record names teacher 5 himself. Removing him would leave the record without
    // its teacher, so the read refuses the deletion instead of renumbering.
    writeClassData(
        { QStringLiteral("(1), 7 , 1 ,003,005"), QStringLiteral("(2), 7 , 2 ,001,007") }, fullSchool());
    LoadClassData();

    ASSERT_EQ(dialogs->prompts.size(), 1u);
    EXPECT_EQ(dialogs->prompts[0].text,
        QStringLiteral("　　5号教师张五是“班级排课数据”模块中的初一１班　的“英语”的合教教师，不能删除！"));
    // The cancelled deletion is cleared, and the applied flag stays 0 because no code was moved.
    EXPECT_EQ(gDeletedTeacherCode, 0);
    EXPECT_EQ(gClassDataDeletionApplied, 0);
    ASSERT_EQ(gJointTeachingCount, 2) << "the record stays, and so does the one after it";
    EXPECT_EQ(jointRecord(1), (std::vector<int> { 7, 1, 3, 5 }));
    EXPECT_EQ(gClassesWithDataCount, 3) << "the whole file was read";
    EXPECT_EQ(gUsedCourseCount, 5);
    EXPECT_EQ(classRow(8, 1, 2)[1], 8) << "nothing renumbered";
}

} // namespace
