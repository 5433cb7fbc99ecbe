/*
 * Feeds the teacher-requirements section of a conditions file to the reader and compares the model
 * globals and the dialog texts with what the lines should give. A test fills a Requirements, whose
 * lines() puts the section together in file order, and read() runs readTeacherRequirements over
 * it. Answers to repair questions are queued on dialogs before the read, in the order in which the
 * questions will come. The model is global and read() does not reset it, so a second read in a
 * test works on what the first one left.
 */
#include "ConditionsTestSupport.h"

using namespace Module1;
using namespace conditionstest;

namespace {

// Stands in the file where a count would stand. The list() helper compares its codes with it, and
// Requirements uses it as the starting value of lists 3 and 4.
const QString kAll = QStringLiteral("全体教师");

// One teacher list: "全体教师", or a count followed by the member label and the codes (count may differ
// from the number of codes given).
QStringList list(const QString& label, const QStringList& codes, int count = -1)
{
    // The marker takes the place of both the count and the codes, so no member label may follow
    // it; the next line has to be the label of the next list.
    if (codes == QStringList { kAll })
        return { label, kAll };
    QStringList l { label, QStringLiteral(" %1 ").arg(count < 0 ? codes.size() : count) };
    // A count of 0 is followed at once by the next section's label. A member label here would put
    // the reader one line out for everything after it.
    if ((count < 0 ? codes.size() : count) > 0)
        l << QStringLiteral("'……的人号：") << codes;
    return l;
}

// One line holds both codes of a pair, such as " 1 , 2 ", while list() gives each code its own
// line. Without pairs there is a count of 0 and no second label.
QStringList pairs(const QString& label, const QStringList& pairLines)
{
    QStringList l { label, QStringLiteral(" %1 ").arg(pairLines.size()) };
    if (!pairLines.isEmpty())
        l << QStringLiteral("'各对……的教师代码：") << pairLines;
    return l;
}

// The list numbers are the rule indexes of gTeacherRuleCounts and gTeacherRuleMembers, not the
// order in the file, where 3 and 4 come before 1 and 2. Untouched, lists 3 and 4 name all teachers
// and the rest is empty. The values stay text so that a test can give one that is out of range or
// no number.
struct Requirements {
    QStringList list3 { kAll }, list4 { kAll }, list1, list2;
    QStringList morningPairs, anyPeriodPairs;
    QString limit = QStringLiteral(" 5 ");

    // The reader goes through the section in sequence, so the order here must follow the file's,
    // the same as at the end of smallSchoolFile().
    QStringList lines() const
    {
        QStringList l = list(QStringLiteral("'半天内尽量连续排课的人数："), list3)
            + list(QStringLiteral("'连排课在同一天的人数："), list4)
            + list(QStringLiteral("'同一天上午末节下午首节不都排课的人数："), list1)
            + list(QStringLiteral("'同一天下午末节晚上首节不都排课的人数："), list2)
            + pairs(QStringLiteral("'不同时排上午末节的教师对数："), morningPairs)
            + pairs(QStringLiteral("'不同时排所有节的教师对数："), anyPeriodPairs);
        // The bell schedule flag is 0, so no schedule lines may come between it and the next
        // label; with a 1, smallSchoolFile() puts a label and eight rows there. The six flags are
        // 1, 0, 1, 0, 0, 1 in file order.
        l << QStringLiteral("'教师每天排课节数的最大值：") << limit
          << QStringLiteral("'如果教多个学科是否只参加每周节数较多的学科教研？（0-否；1-是）")
          << QStringLiteral(" 1 ") << QStringLiteral("'是否有作息时间？（0-无；1-有）")
          << QStringLiteral(" 0 ") << QStringLiteral("'语文是否至少1次2节连排？（0-否；1-是）")
          << QStringLiteral(" 1 ") << QStringLiteral("'两科尽量排在同天的课程是否两节连排？（0-否；1-是）")
          << QStringLiteral(" 0 ") << QStringLiteral("'是否首日首节一定排班主任的课？（0-否；1-是）")
          << QStringLiteral(" 0 ")
          << QStringLiteral("'是否末日(非双休日)白天末节排班主任的课？（0-否；1-是）")
          << QStringLiteral(" 1 ");
        return l;
    }
};

// 10 teachers, 8 periods a day: 4 in the morning, 3 in the afternoon, 1 in the evening.
class ConditionsTeachersTest : public ConditionsTest {
protected:
    void SetUp() override
    {
        ConditionsTest::SetUp();
        setTeachers(10);
        gFileVersion = 2995;
        gPeriodsPerDay = 8, gMorningPeriods = 4, gAfternoonPeriods = 3, gEveningPeriods = 1;
        gFirstGrade = gLastGrade = 7;
    }
    // Builds a new reader for each call, so stream() afterwards shows where this read stopped.
    ConditionsReader::Next read(const Requirements& r) { return reader(r.lines()).readTeacherRequirements(); }
    // Collects places 1 to the count of rule l; whatever the table holds beyond the count does not
    // show up here.
    QList<int> members(int l) const
    {
        QList<int> m;
        for (int p = 1; p <= gTeacherRuleCounts[l]; ++p)
            m << gTeacherRuleMembers(l, p);
        return m;
    }
};

} // namespace

TEST_F(ConditionsTeachersTest, ListsPairsAndLastFlags)
{
    Requirements r;
    r.list3 = { QStringLiteral(" 4 "), QStringLiteral(" 0 "), QStringLiteral(" 6 ") };
    r.list4 = { QStringLiteral(" 2 "), QStringLiteral(" 9 ") };
    r.list1 = { QStringLiteral(" 0 "), QStringLiteral(" 3 ") };
    r.morningPairs = { QStringLiteral(" 1 , 2 ") };
    r.anyPeriodPairs = { QStringLiteral(" 3 , 4 "), QStringLiteral(" 5 , 6 ") };
    EXPECT_EQ(read(r), ConditionsReader::Next::Continue);
    // The end of the stream shows that no line was skipped or left over, which a wrong count of
    // lines in one list would cause.
    EXPECT_TRUE(stream().atEnd());
    EXPECT_EQ(members(3), (QList<int> { 4, 6 })) << "lists 3 and 4 keep only teachers";
    EXPECT_EQ(members(4), (QList<int> { 2, 9 }));
    EXPECT_EQ(members(1), (QList<int> { 0, 3 })) << "lists 1 and 2 keep every position";
    EXPECT_EQ(gTeacherRuleCounts[2], 0);
    EXPECT_EQ(gTeacherPairsNotMorningLast, 1);
    // The first index is the place within the pair, the second the number of the pair: (2, 1) is
    // the second teacher of pair 1, and (1, 2) below is the first teacher of pair 2, which is 5.
    EXPECT_EQ(gTeacherPairsMorningLastTable(2, 1), 2);
    EXPECT_EQ(gTeacherPairsNotSamePeriod, 2);
    EXPECT_EQ(gTeacherPairsSamePeriodTable(1, 2), 5);
    EXPECT_EQ(gTeacherDailyLessonLimit, 5);
    EXPECT_EQ(gOneSubjectResearch, 1);
    EXPECT_EQ(gHasBellSchedule, 0);
    EXPECT_EQ(gChineseDoubleLesson, 1);
    EXPECT_EQ(gHeadTeacherEdgeLessons[0], 0);
    EXPECT_EQ(gHeadTeacherEdgeLessons[1], 1);
    EXPECT_EQ(gConditionsFullyRead, 1);
    EXPECT_EQ(gHeadTeacherPresence[1], 1);
    EXPECT_TRUE(dialogs->prompts.empty());
}

TEST_F(ConditionsTeachersTest, ListsLongerThanTheStaff)
{
    // With 3 teachers, a count of 5: positions 4 and 5 are read past (even when they are no numbers), and
    // a count above the staff means every teacher.
    setTeachers(3);
    Requirements r;
    // Position 2 holds -1 and is dropped, so 2 and 3 close up and the count becomes 2 although the
    // file says 5.
    r.list3 = { QStringLiteral(" 2 "), QStringLiteral(" -1 "), QStringLiteral(" 3 "), QStringLiteral("x"),
        QStringLiteral("y") };
    r.list1 = { QStringLiteral(" 1 "), QStringLiteral(" 2 "), QStringLiteral(" 3 "), QStringLiteral(" 3 ") };
    read(r);
    EXPECT_EQ(members(3), (QList<int> { 2, 3 }));
    // Four codes were given for 3 teachers, so the count ends at 3. List 4 still has the marker
    // for all teachers and gives 3 as well.
    EXPECT_EQ(gTeacherRuleCounts[1], 3);
    EXPECT_EQ(gTeacherRuleCounts[4], 3);
}

TEST_F(ConditionsTeachersTest, TheDayStructureSwitchesRulesOff)
{
    // List 1 needs a morning and an afternoon, list 2 an afternoon and an evening, and the morning
    // pairs need a morning. With 4, 0, 4 the missing afternoon switches both lists off but leaves
    // the pairs; with 0, 8, 0 all three are off.
    struct {
        int morning, afternoon, evening;
        int list1, list2, morningPairs;
    } cases[] = { { 4, 3, 1, 1, 1, 1 }, { 4, 0, 4, 0, 0, 1 }, { 4, 4, 0, 1, 0, 1 }, { 0, 8, 0, 0, 0, 0 } };
    for (const auto& c : cases) {
        gMorningPeriods = c.morning, gAfternoonPeriods = c.afternoon, gEveningPeriods = c.evening;
        Requirements r;
        r.list1 = r.list2 = { QStringLiteral(" 5 ") };
        r.morningPairs = { QStringLiteral(" 1 , 2 ") };
        read(r);
        EXPECT_EQ(gTeacherRuleCounts[1], c.list1) << c.morning << c.afternoon << c.evening;
        EXPECT_EQ(gTeacherRuleCounts[2], c.list2) << c.morning << c.afternoon << c.evening;
        EXPECT_EQ(gTeacherPairsNotMorningLast, c.morningPairs) << c.morning << c.afternoon << c.evening;
        EXPECT_EQ(gTeacherPairsMorningLastTable(1, 1), 1) << "the pairs read stay in the table";
    }
}

TEST_F(ConditionsTeachersTest, DailyLimit)
{
    // A limit of 0 or less becomes 4, and one above the 8 periods of the day is cut to 8; 6 lies
    // between and is kept.
    struct {
        const char* value;
        int limit;
    } cases[] = { { " 0 ", 4 }, { " 12 ", 8 }, { " 6 ", 6 }, { " -3 ", 4 } };
    for (const auto& c : cases) {
        Requirements r;
        r.limit = QString::fromUtf8(c.value);
        read(r);
        EXPECT_EQ(gTeacherDailyLessonLimit, c.limit) << c.value;
    }
}

TEST_F(ConditionsTeachersTest, CodesAboveTheStaffAreAskedUntilTheyFit)
{
    // List 4 comes before the pairs in the file, so the first two answers go to its code 15: 11 is
    // still above 10 and is asked about again, 7 fits. The 8 then replaces the 40 of the pair.
    dialogs->answerInput(QStringLiteral("11"));
    dialogs->answerInput(QStringLiteral("7"));
    dialogs->answerInput(QStringLiteral("8"));
    Requirements r;
    r.list4 = { QStringLiteral(" 15 ") };
    r.anyPeriodPairs = { QStringLiteral(" 3 , 40 ") };
    read(r);
    EXPECT_EQ(members(4), QList<int> { 7 });
    EXPECT_EQ(gTeacherPairsSamePeriodTable(2, 1), 8);
    EXPECT_EQ(dialogs->texts(),
        (QStringList { QStringLiteral("　　“连排课在同一天”的第1位教师代码15大于教师数10，需修改！请用半角数"
                                      "字输入“连排课在同一天”的教师代码（1～10）:"),
            QStringLiteral("　　“连排课在同一天”的第1位教师代码11大于教师数10，需修改！请用半角数字输入“连排"
                           "课在同一天”的教师代码（1～10）:"),
            QStringLiteral("　　不同时排所有节的第1对第2位教师的序号40大于教师数10，需修改！请用半角数字输入“"
                           "不同时排所有节”的第1对教师的代码（1～10）:") }));
}

TEST_F(ConditionsTeachersTest, PendingDeletionIsAppliedToEverythingTheConditionsHold)
{
    // Teacher 5 of 10 was deleted in the teacher-name window: 9 teachers are left.
    gDeletedTeacherCode = 5;
    // Only the count drops to 9. The arrays were sized for 10 in SetUp, so index 10, which the
    // loop below fills and the shift empties, remains valid.
    gTeacherCount = 9;
    gClassesPerGrade[7] = 3;
    gHeadTeacher.redim({ { 7, 7 }, { 1, 3 } });
    gHeadTeacher(7, 1) = 5, gHeadTeacher(7, 2) = 7, gHeadTeacher(7, 3) = 2;
    gClassNames.redim({ { 7, 7 }, { 1, 3 } });
    gClassNames(7, 1) = QStringLiteral("初一１班");
    gTeacherBlockCount = 4;
    gTeacherBlocks.redim({ { 1, 4 }, { 1, 4 } });
    // Each row is an entry and each column a field, while the model has the field as its first
    // index, hence the swapped indexes below. Entry 2 names teacher 5 alone, entry 1 has a code
    // above 5, and the digits of entry 4 are a grade and a course, which must not shift.
    const char* blocks[4][4] = { { "0101", "外出", "非全体", "003008" }, { "0102", "外出", "非全体", "005" },
        { "0103", "会议", "全体教师", "0" }, { "0104", "教研活动", "非全体", "年级07课程001" } };
    for (int e = 0; e < 4; ++e)
        for (int c = 0; c < 4; ++c)
            gTeacherBlocks(c + 1, e + 1) = QString::fromUtf8(blocks[e][c]);
    gUnifiedLessonCount = 2;
    gUnifiedLessons.redim({ { 1, 7 }, { 1, 2 } });
    gUnifiedLessons(5, 1) = QStringLiteral("003008");
    gUnifiedLessons(5, 2) = QStringLiteral("班主任");
    // Each slot holds its own index, so after the shift the value tells where it came from: slot 5
    // must hold 6, and slot 9 must hold 10.
    for (int t = 0; t <= 10; ++t)
        gTeacherUnifiedLessonCount[t] = t;

    // The codes in the file are still those from before the deletion: those above 5 must come out
    // one lower, so the pair 6, 9 becomes 5, 8, while 2 and 3 stay.
    Requirements r;
    r.list4 = { QStringLiteral(" 3 "), QStringLiteral(" 8 ") };
    r.list1 = { QStringLiteral(" 6 "), QStringLiteral(" 2 ") };
    r.morningPairs = { QStringLiteral(" 6 , 9 ") };
    EXPECT_EQ(read(r), ConditionsReader::Next::Continue);

    EXPECT_EQ(gHeadTeacher(7, 1), 0);
    EXPECT_EQ(gHeadTeacher(7, 2), 6);
    EXPECT_EQ(gHeadTeacher(7, 3), 2);
    EXPECT_EQ(dialogs->texts(),
        QStringList { QStringLiteral(
            "　　初一１班已没有班主任，可以在“全校条件”的第1页用“修改”功能重新输入班主任。") });
    ASSERT_EQ(gTeacherBlockCount, 3) << "the entry of teacher 5 alone goes";
    EXPECT_EQ(gTeacherBlocks(4, 1), QStringLiteral("003007"));
    // Entry 3 has moved up into the place of the removed entry 2, and the last place is cleared.
    EXPECT_EQ(gTeacherBlocks(1, 2), QStringLiteral("0103"));
    EXPECT_EQ(gTeacherBlocks(4, 3), QStringLiteral("年级07课程001"));
    EXPECT_EQ(gTeacherBlocks(1, 4), QString());
    EXPECT_EQ(gUnifiedLessons(5, 1), QStringLiteral("003007"));
    EXPECT_EQ(gUnifiedLessons(5, 2), QStringLiteral("班主任"));
    EXPECT_EQ(gTeacherRuleCounts[3], 9) << "a list of all teachers stays one";
    EXPECT_EQ(gTeacherRuleMembers(3, 9), 9);
    EXPECT_EQ(members(4), (QList<int> { 3, 7 }));
    EXPECT_EQ(members(1), (QList<int> { 5, 2 }));
    EXPECT_EQ(gTeacherPairsMorningLastTable(1, 1), 5);
    EXPECT_EQ(gTeacherPairsMorningLastTable(2, 1), 8);
    EXPECT_EQ(gTeacherUnifiedLessonCount[4], 4);
    EXPECT_EQ(gTeacherUnifiedLessonCount[5], 6);
    EXPECT_EQ(gTeacherUnifiedLessonCount[9], 10);
    EXPECT_EQ(gTeacherUnifiedLessonCount[10], 0);
    EXPECT_EQ(gConditionsReadState[1], 1);
    EXPECT_EQ(gDeletedTeacherCode, 5) << "the class data and timetable readers still have to apply it";

    // A second read in the same run does not apply the deletion again.
    dialogs->prompts.clear();
    // The deleted code is still 5 here, so a repeated shift would turn the 6 of class 2 into 5.
    read(r);
    EXPECT_EQ(gHeadTeacher(7, 2), 6);
    EXPECT_TRUE(dialogs->prompts.empty());
}

TEST_F(ConditionsTeachersTest, PendingDeletionOfATeacherInAPairIsRefusedAndTheReadGoesOn)
{
    gDeletedTeacherCode = 6;
    Requirements r;
    // Teacher 6 is in the second pair, and the daily limit comes later in the file, so a limit of
    // 2 in the model proves that reading went on past the refusal.
    r.morningPairs = { QStringLiteral(" 1 , 2 "), QStringLiteral(" 3 , 6 ") };
    r.limit = QStringLiteral(" 2 ");
    EXPECT_EQ(read(r), ConditionsReader::Next::Continue);
    EXPECT_EQ(gDeletedTeacherCode, 0);
    EXPECT_EQ(dialogs->texts(),
        QStringList { QStringLiteral("6号教师教师6是“全校条件”模块的“⑤教师特殊要求”中的“不同时排上午末节”的第"
                                     "2对教师之一，不能删除！") });
    EXPECT_EQ(gTeacherPairsMorningLastTable(2, 2), 6) << "the pair stays: the deletion is cancelled";
    EXPECT_EQ(gConditionsFullyRead, 1);
    EXPECT_EQ(gTeacherDailyLessonLimit, 2) << "the read goes on after the refusal";
}
