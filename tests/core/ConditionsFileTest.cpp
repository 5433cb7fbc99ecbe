/*
 * Reads whole conditions files through LoadSchoolConditions and writes them back through
 * ConditionsWriter. The tests start from the lines of smallSchoolFile, either unchanged or altered
 * to look like an older version, and then check the global model. Teachers have to be in the model
 * before a load, which is why both SetUp and load set them. The round trip compares bytes, so it
 * fails if reader and writer disagree on a line of this file.
 */
#include "ConditionsTestSupport.h"

#include "core/ConditionsWriter.h"

using namespace Module1;
using namespace conditionstest;

namespace {

class ConditionsFileTest : public ConditionsTest {
protected:
    void SetUp() override
    {
        ConditionsTest::SetUp();
        // The expected values rest on these six teachers: a rule for 全体教师, for example, is
        // expected to count 6.
        setTeachers(6);
    }
    // Reads the lines as the conditions file of a fresh model with the same 6 teachers.
    void load(const QStringList& lines)
    {
        // The order matters: the reset comes first, then the teachers, and the file is written
        // before it is loaded.
        ResetModel();
        setTeachers(6);
        writeConditionsFile(lines);
        LoadSchoolConditions();
    }
    static QString text(const QStringList& lines)
    {
        // The last line gets a line break as well, as in the text the writer produces.
        return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    }
    // The small school with its header's version replaced and the given lines taken out.
    static QStringList olderVersion(const QString& version, int firstRemoved = -1, int lastRemoved = -1)
    {
        QStringList l = smallSchoolFile();
        // Both ends are removed, hence the + 1; with the default of -1 nothing is taken out. The
        // header at index 0 has to stay, because its version is replaced next.
        if (firstRemoved >= 0)
            l.erase(l.begin() + firstRemoved, l.begin() + lastRemoved + 1);
        l[0].replace(QStringLiteral("29.95"), version);
        return l;
    }
    // Searches the unaltered small school and gives -1 for a line that is not there. The index
    // also fits an altered list as long as nothing before that line was removed or inserted.
    static int indexOf(const char* line) { return int(smallSchoolFile().indexOf(QString::fromUtf8(line))); }
};

} // namespace

TEST_F(ConditionsFileTest, SmallSchoolReadsToTheEnd)
{
    writeConditionsFile(smallSchoolFile());
    LoadSchoolConditions();
    EXPECT_TRUE(dialogs->prompts.empty()) << dialogs->texts().join('\n').toStdString();
    EXPECT_EQ(gConditionsFullyRead, 1);
    EXPECT_EQ(gHeadTeacherPresence[1], 1);

    EXPECT_EQ(gSchoolType, 4);
    EXPECT_EQ(gConditionsReadState[0], 2);
    EXPECT_EQ(gTermStartDate, QStringLiteral("2023/ 2/ 6"));
    EXPECT_EQ(gSchoolFullName, QStringLiteral("第一实验中学"));
    EXPECT_EQ(gEarlyStudyFirstPeriod, 1);
    EXPECT_EQ(gMakeUpSeparate, 1);
    EXPECT_EQ(gCourseCount, 6);
    EXPECT_EQ(gCoursePeriodMask[4], QStringLiteral("00111111000000000000"));
    EXPECT_EQ(gCourseRuleN(1, 2), 3);
    EXPECT_EQ(gCourseRulePairs(7, 2, 1), 2);
    EXPECT_EQ(gRoomNames[2], QStringLiteral("操场"));
    EXPECT_EQ(gTotalClassCount, 3);
    EXPECT_EQ(gHeadTeacher(7, 2), 2);
    EXPECT_EQ(gTeacherBlockCount, 2);
    EXPECT_EQ(gCourseBlockCount(0, 1), 2);
    EXPECT_EQ(gTeacherTimetable(1, 3, 5, 6), QStringLiteral("2"));

    ASSERT_EQ(gUnifiedLessonCount, 4);
    EXPECT_EQ(gUnifiedLessons(2, 1), QStringLiteral("0000"));
    // Classes are written as four digits, grade and then class, so 07010702 means classes 1 and 2
    // of grade 7. The scope 0700, with class 00, stands for the whole grade.
    EXPECT_EQ(gUnifiedLessons(2, 3), QStringLiteral("07010702")) << "a grade lesson lists its classes";
    EXPECT_EQ(gUnifiedLessonScopes[3], QStringLiteral("0700"));
    EXPECT_EQ(gUnifiedLessons(6, 4), QStringLiteral("001002"));
    EXPECT_EQ(gTeacherUnifiedLessonCount[5], 2);
    EXPECT_EQ(gTeacherUnifiedLessonCount[3], 1);
    // The first three digits are the course code and the last two the grade: 00407 is course 4 in
    // grade 7.
    EXPECT_EQ(gTeacherCourseGrades[5], QStringLiteral("00407"));
    EXPECT_EQ(gTeacherCourseGrades[6], QStringLiteral("00307"));
    EXPECT_EQ(gRoomUnifiedLessonCount[1], 1);
    EXPECT_EQ(gRoomUnifiedLessonCount[2], 3);

    EXPECT_EQ(gTeacherRuleCounts[3], 6) << "全体教师";
    EXPECT_EQ(gTeacherRuleCounts[4], 2);
    EXPECT_EQ(gTeacherRuleMembers(4, 2), 3);
    EXPECT_EQ(gTeacherRuleCounts[1], 1);
    EXPECT_EQ(gTeacherRuleCounts[2], 0);
    EXPECT_EQ(gTeacherPairsNotMorningLast, 1);
    EXPECT_EQ(gTeacherPairsNotSamePeriod, 2);
    EXPECT_EQ(gTeacherPairsSamePeriodTable(2, 2), 6);
    EXPECT_EQ(gTeacherDailyLessonLimit, 5);
    EXPECT_EQ(gOneSubjectResearch, 1);
    EXPECT_EQ(gHasBellSchedule, 1);
    EXPECT_EQ(gBellSchedule(2, 7), QStringLiteral("16:20"));
    // A period without a time holds five blanks, the width of a time such as 16:20.
    EXPECT_EQ(gBellSchedule(1, 8), QStringLiteral("     "));
    EXPECT_EQ(gChineseDoubleLesson, 1);
    EXPECT_EQ(gHeadTeacherEdgeLessons[0], 1);
    EXPECT_EQ(gHeadTeacherEdgeLessons[1], 0);
}

TEST_F(ConditionsFileTest, WriterReaderWriterGivesTheSameBytes)
{
    load(smallSchoolFile());
    EXPECT_EQ(ConditionsFileText(), text(smallSchoolFile())) << "the file is in the writer's own form";

    // Set before both saves, so that the two files are written under the same state.
    gUsagePasswordState = 2;
    const QString copy = path(QStringLiteral("副本_Qxsz.txt"));
    ASSERT_TRUE(SaveConditionsFile(copy));
    QFile f(copy);
    // Opened without the Text flag, so line ends are not translated and the check for \r\n sees
    // the bytes as they are on disk.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray firstBytes = f.readAll();
    f.close();

    ResetModel();
    setTeachers(6);
    // Points the load at the written copy. Otherwise the second file would be made from the
    // fixture's file and would prove nothing about reading the writer's output.
    gConditionsPath = copy;
    LoadSchoolConditions();
    gUsagePasswordState = 2;
    const QString second = path(QStringLiteral("再存_Qxsz.txt"));
    ASSERT_TRUE(SaveConditionsFile(second));
    QFile g(second);
    ASSERT_TRUE(g.open(QIODevice::ReadOnly));
    EXPECT_EQ(g.readAll(), firstBytes);
    EXPECT_TRUE(firstBytes.contains("\r\n"));
}

TEST_F(ConditionsFileTest, VersionsBefore23HaveNoLastFlags)
{
    // Version 22: type 2 begins with 语文, which older versions used for the Chinese double lesson.
    QStringList lines = olderVersion(QStringLiteral("22.10"),
        indexOf("'语文是否至少1次2节连排？（0-否；1-是）"), int(smallSchoolFile().size()) - 1);
    // The index still fits, because olderVersion removed lines from the end of the file only.
    lines[indexOf(" 2 , 1 ,语文02")]
        = QStringLiteral(" 2 , 3 ,语文　　　　　　　02,数学　　　　　　　03,英语　　　　　　　02");
    load(lines);
    EXPECT_EQ(gConditionsFullyRead, 1);
    EXPECT_EQ(gChineseDoubleLesson, 1);
    EXPECT_EQ(gCourseRuleTable(2, 0), QStringLiteral("2")) << "only the one item goes";
    // The items behind 语文 move up by one: 数学 goes from 2 to 1 and 英语 from 3 to 2, and the freed
    // third entry is empty.
    EXPECT_EQ(gCourseRuleTable(2, 1), QStringLiteral("数学　　　　　　　"));
    EXPECT_EQ(gCourseRuleN(2, 1), 3);
    EXPECT_EQ(gCourseRuleTable(2, 2), QStringLiteral("英语　　　　　　　"));
    EXPECT_EQ(gCourseRuleTable(2, 3), QString());
    EXPECT_EQ(gHeadTeacherEdgeLessons[0], 0);
    EXPECT_EQ(gHasBellSchedule, 1);
}

TEST_F(ConditionsFileTest, VersionsBefore18_7HaveNoBellScheduleAndMayHoldOldGroups)
{
    // 9 periods a day give an evening period; version 18.6 still holds the two evening groups.
    QStringList lines = olderVersion(QStringLiteral("18.6"), indexOf("'是否有作息时间？（0-无；1-有）"),
        int(smallSchoolFile().size()) - 1);
    // Index 13 is the value for periods a day. It lies before the removed tail, so its position
    // has not changed.
    lines[13] = QStringLiteral(" 9 ");
    const int pairsAnyPeriod = int(lines.indexOf(QStringLiteral("'不同时排所有节的教师对数：")));
    // The five inserted lines form a complete group: label, count, label and two pairs.
    lines.insert(pairsAnyPeriod, QStringLiteral("'不同时排晚上某节的教师对数："));
    lines.insert(pairsAnyPeriod + 1, QStringLiteral(" 2 "));
    lines.insert(pairsAnyPeriod + 2, QStringLiteral("'各对不同时排晚上某节的教师代码："));
    lines.insert(pairsAnyPeriod + 3, QStringLiteral(" 1 , 2 "));
    lines.insert(pairsAnyPeriod + 4, QStringLiteral(" 3 , 4 "));
    // Looked up after the insertion above, which moved this label down by five lines.
    const int research = int(
        lines.indexOf(QStringLiteral("'如果教多个学科是否只参加每周节数较多的学科教研？（0-否；1-是）")));
    // The old label is overwritten and put back two lines further on, so the evening question with
    // its answer stands before it and its own value still follows it.
    lines[research] = QStringLiteral("'晚上是否上新课（0－不上；1－上）：");
    lines.insert(research + 1, QStringLiteral(" 1 "));
    lines.insert(
        research + 2, QStringLiteral("'如果教多个学科是否只参加每周节数较多的学科教研？（0-否；1-是）"));
    gHasBellSchedule = 1;
    load(lines);
    EXPECT_TRUE(dialogs->prompts.empty()) << dialogs->texts().join('\n').toStdString();
    EXPECT_EQ(gConditionsFullyRead, 1);
    EXPECT_EQ(gEveningPeriods, 1);
    EXPECT_EQ(gTeacherPairsNotSamePeriod, 2);
    // The second pair starts with teacher 5, as in the small school. The inserted evening pairs
    // would have given 3, so they were read past without reaching this table.
    EXPECT_EQ(gTeacherPairsSamePeriodTable(1, 2), 5);
    EXPECT_EQ(gTeacherDailyLessonLimit, 5);
    EXPECT_EQ(gOneSubjectResearch, 1);
    EXPECT_EQ(gHasBellSchedule, 0);
    EXPECT_EQ(gChineseDoubleLesson, 1) << "below 23 the 语文 item of type 2 becomes the flag";
    // 语文 was the only item of type 2 in this file, so taking it out leaves a count of 0.
    EXPECT_EQ(gCourseRuleTable(2, 0), QStringLiteral("0"));
}

TEST_F(ConditionsFileTest, VersionsBefore16_8NameTheGradesOfAGradeLesson)
{
    QStringList lines = olderVersion(QStringLiteral("16.5"));
    // Two grade names run together, two characters each. 初一 becomes 0700 and 初五, which the school
    // does not have, becomes 1000.
    lines[indexOf("7,0700,02050206,004,005,002")] = QStringLiteral("7,初一初五,02050206,004,005,002");
    lines[indexOf("5,0000,0508,005,班主任,000")] = QStringLiteral("5,全校,0508,005,班主任,000");
    load(lines);
    EXPECT_EQ(gUnifiedLessonScopes[1], QStringLiteral("0000"));
    EXPECT_EQ(gUnifiedLessonScopes[3], QStringLiteral("07001000"))
        << "an unknown name gives the grade after the last";
    // The unknown grade adds no classes, so the list is the same as with the scope 0700.
    EXPECT_EQ(gUnifiedLessons(2, 3), QStringLiteral("07010702"));
    EXPECT_EQ(gConditionsFullyRead, 1);
}

TEST_F(ConditionsFileTest, FilesBeforeTheTeacherRequirementsGetTheirDefaults)
{
    // Keeps the lines before the first teacher requirement, then adds a daily maximum of 7. The
    // limit expected below is 4, so this value is not the one that ends up in the model.
    QStringList lines = smallSchoolFile().mid(0, indexOf("'半天内尽量连续排课的人数："));
    lines << QStringLiteral("'教师每天排课节数的最大值：") << QStringLiteral(" 7 ");
    gTeacherRuleCounts[1] = 3;
    gOneSubjectResearch = 1;
    load(lines);
    EXPECT_EQ(gConditionsFullyRead, 1);
    // Rule types 3 and 4 apply to all six teachers by default, while types 1 and 2 apply to
    // nobody.
    EXPECT_EQ(gTeacherRuleCounts[3], 6);
    EXPECT_EQ(gTeacherRuleCounts[4], 6);
    EXPECT_EQ(gTeacherRuleCounts[1], 0);
    EXPECT_EQ(gTeacherRuleCounts[2], 0);
    EXPECT_EQ(gTeacherPairsNotMorningLast, 0);
    EXPECT_EQ(gTeacherPairsNotSamePeriod, 0);
    EXPECT_EQ(gTeacherDailyLessonLimit, 4);
    EXPECT_EQ(gOneSubjectResearch, 0);
    EXPECT_EQ(gHasBellSchedule, 0);
}
