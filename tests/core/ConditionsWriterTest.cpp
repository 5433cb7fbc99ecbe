/*
 * Checks the conditions text that ConditionsFileText builds from the Module1 globals, and the file
 * that SaveConditionsFile makes of it. SetUp fills the globals with a very small school, a test
 * changes some of them, and lines() or after() then picks out the lines to compare. The text is
 * built anew at each call, so a change to the globals has to come before the call that should show
 * it. The last two tests put an old file in place first and compare its content after a save that
 * must fail.
 */
#include "ConditionsTestSupport.h"

#include "core/ConditionsWriter.h"
#include "platform/TextFile.h"

using namespace Module1;
using namespace conditionstest;

namespace {

// A primary school of type 7 with one class, no teachers, rooms, entries or unified lessons.
class ConditionsWriterTest : public ConditionsTest {
protected:
    // The refusal test calls this again by hand before each of its cases, so whatever a case
    // spoils has to be put back here or in the base SetUp, and no earlier prompt may remain.
    void SetUp() override
    {
        ConditionsTest::SetUp();
        setTeachers(0);
        SetCalendarDefaults();
        // State 2 lets SaveConditionsFile go on to the write; with state 1 it stops at the
        // password message, as the last test shows.
        gUsagePasswordState = 2;
        gTermStartDate = QStringLiteral("2024/ 9/ 1");
        gSchoolFullName = QStringLiteral("实验小学　");
        gPeriodsPerDay = 6, gMorningPeriods = 4, gAfternoonPeriods = 2;
        gRegularLastWeekday = 5, gRegularFirstPeriod = 1, gRegularLastPeriod = 6;
        gCourseCount = 3;
        // Each redim pair holds a first and a last index, both usable. Course 0 is 空课 and counts
        // as a course, so a count of 3 fills the indexes 0 to 2.
        gCourseNames.redim({ { 0, 3 } });
        gCourseShortNames.redim({ { 0, 3 } });
        gCourseKind.redim({ { 0, 3 } });
        gCoursePeriodMask.redim({ { 0, 50 } });
        // The full-width blanks inside and after the third name and short name are there to be
        // dropped: the writer must give 美术 and 美.
        const char* names[] = { "空课", "语文", "美　术" };
        const char* shorts[] = { "╳", "语", "美　" };
        for (int c = 0; c < 3; ++c) {
            gCourseNames[c] = QString::fromUtf8(names[c]);
            gCourseShortNames[c] = QString::fromUtf8(shorts[c]);
            gCourseKind[c] = c == 1 ? 1 : 3;
            gCoursePeriodMask[c] = QStringLiteral("11111100000000000000");
        }
        // Column 0 of a rule's row holds its number of items as text, and the items start at
        // column 1. A row left empty is written with 0 items, as in " 1 , 0 ".
        gCourseRuleTable.redim({ { 1, 9 }, { 0, 3 } });
        gCourseRuleN.redim({ { 1, 9 }, { 1, 3 } });
        gSchoolType = 7, gFirstGrade = 1, gLastGrade = 6;
        gClassesPerGrade[1] = 1;
        gGradeNames[1] = QStringLiteral("一年");
        gClassNames.redim({ { 1, 6 }, { 1, 1 } });
        gHeadTeacher.redim({ { 1, 6 }, { 1, 1 } });
        gClassStudentCount.redim({ { 1, 6 }, { 1, 1 } });
        gClassNames(1, 1) = QStringLiteral("一年１班");
        gClassStudentCount(1, 1) = 42;
        gTeacherDailyLessonLimit = 4;
    }
    // The text ends with CR LF, so the split leaves an empty string as the last element. Indexes
    // count from 0: l[5] is the sixth line of the file.
    QStringList lines() const { return ConditionsFileText().split(QStringLiteral("\r\n")); }
    // The line that follows the first line equal to label.
    QString after(const QString& label, int offset = 1) const
    {
        const QStringList l = lines();
        const int i = int(l.indexOf(label));
        return i < 0 || i + offset >= l.size() ? QStringLiteral("<none>") : l[i + offset];
    }
};

} // namespace

// Compares selected lines first, then reads the text back into an emptied model and expects the
// writer to produce the same text again. A field that the reader drops or changes would show as a
// difference between the two texts.
TEST_F(ConditionsWriterTest, SmallestSchoolAndItsRoundTrip)
{
    const QStringList l = lines();
    EXPECT_EQ(l.last(), QString()) << "the last line ends with CR LF too";
    EXPECT_EQ(l[5], QStringLiteral(" 6 , 3 , 3 , 4 "));
    EXPECT_EQ(l[6], QStringLiteral("'学校全称（级名模式：0)："));
    EXPECT_EQ(l[14], QStringLiteral("'上午节数："));
    // Three settings of two digits each: last weekday 5, first period 1 and last period 6 give 05,
    // 01, 06.
    EXPECT_EQ(l[19], QStringLiteral("050106"));
    EXPECT_TRUE(after(QStringLiteral("'全校课程数（含“空课”）："), 2)
                    .startsWith(QStringLiteral("'课程名称（2~9个字），课程简称（1个字）")));
    // The whole line of one course serves as the label for the next, so these checks prove the
    // order of the courses as well as their fields.
    EXPECT_EQ(after(QStringLiteral("空课,╳,3,11111100000000000000,")),
        QStringLiteral("语文,语,1,11111100000000000000,"));
    EXPECT_EQ(after(QStringLiteral("语文,语,1,11111100000000000000,")),
        QStringLiteral("美术,美,3,11111100000000000000,"))
        << "full-width blanks leave names and short names";
    EXPECT_EQ(
        after(QStringLiteral(
            "'1-大多数排前N节；2-最多只有一次n节连排；3-最高年级N节连排；4-全校N节连排；5-同级同节最多N班；"
            "6-全校同节最多N班；7-两科尽量排在同天；8-两科尽量不排同天")),
        QStringLiteral(" 1 , 0 "));
    EXPECT_EQ(after(QStringLiteral("'教室数：")), QStringLiteral(" 0 "));
    EXPECT_EQ(after(QStringLiteral("'教室数："), 2), QStringLiteral("'学校类型："))
        << "no room label without rooms";
    EXPECT_EQ(after(QStringLiteral("'01年级的班级数"), 5), QStringLiteral("一年１班, 0 , 42 ,"));
    EXPECT_EQ(after(QStringLiteral("'02年级的班级数"), 2), QStringLiteral("'03年级的班级数"))
        << "a grade without classes";
    EXPECT_EQ(after(QStringLiteral("'不排次数："), 2), QStringLiteral("'统一课次数："));
    EXPECT_EQ(after(QStringLiteral("'统一课次数："), 2), QStringLiteral("'半天内尽量连续排课的人数："));
    // The rule's count and the number of teachers are both 0 here, and the line still names all
    // teachers. With five teachers a count of 0 is written as " 0 ", as FieldForms checks.
    EXPECT_EQ(after(QStringLiteral("'同一天下午末节晚上首节不都排课的人数：")), QStringLiteral("全体教师"))
        << "no teachers at all";
    EXPECT_EQ(after(QStringLiteral("'是否有作息时间？（0-无；1-有）"), 2),
        QStringLiteral("'语文是否至少1次2节连排？（0-否；1-是）"));
    EXPECT_EQ(l[l.size() - 2], QStringLiteral(" 0 "));

    const QString first = ConditionsFileText();
    // The text is kept before the reset, and the model is emptied so that the second text can only
    // match through what the reader took from the file.
    ResetModel();
    setTeachers(0);
    // Leaves out the empty element after the final CR LF, so that only real lines are handed over.
    writeConditionsFile(first.split(QStringLiteral("\r\n")).mid(0, l.size() - 1));
    LoadSchoolConditions();
    EXPECT_TRUE(dialogs->prompts.empty()) << dialogs->texts().join('\n').toStdString();
    EXPECT_EQ(gConditionsFullyRead, 1);
    EXPECT_EQ(ConditionsFileText(), first);
}

// Sets one global for each special form of a field, then checks the line it lands on. Some
// settings have no line of their own and show inside a label: the naming mode, early study and the
// make-up lesson flag.
TEST_F(ConditionsWriterTest, FieldForms)
{
    setTeachers(5);
    gEarlyStudyFirstPeriod = 1;
    gMakeUpConsecutive = 1;
    gGradeNamingMode = 2;
    gCourseRuleTable(2, 0) = QStringLiteral("1");
    // Stored padded to nine characters, but written only to the width of 3 set next: two
    // characters, one full-width blank, then n as 03.
    gCourseRuleTable(2, 1) = QStringLiteral("语文　　　　　　　");
    gCourseNameWidth = 3; // the widest course name: the item keeps its name to that width
    gCourseRuleN(2, 1) = 3;
    gCourseRuleTable(8, 0) = QStringLiteral("1");
    gCourseRuleTable(8, 1) = QStringLiteral("001语文&002美术");
    // Three forms of a teacher rule: a count of 5 equals the number of teachers and becomes 全体教师,
    // 0 is written without a list, and 2 is followed by a heading and the numbers in stored order,
    // 4 before 2.
    gTeacherRuleCounts[3] = 5;
    gTeacherRuleCounts[4] = 0;
    gTeacherRuleCounts[1] = 2;
    gTeacherRuleMembers.redim({ { 0, 4 }, { 1, 5 } });
    gTeacherRuleMembers(1, 1) = 4, gTeacherRuleMembers(1, 2) = 2;
    gTeacherPairsNotSamePeriod = 1;
    gTeacherPairsSamePeriodTable.redim({ { 1, 2 }, { 1, 1 } });
    // A positive number is written with a blank where a negative one has its sign, and both end
    // with a blank: " 1 " and "-2 ".
    gTeacherPairsSamePeriodTable(1, 1) = 1, gTeacherPairsSamePeriodTable(2, 1) = -2;
    gUnifiedLessonCount = 2;
    gUnifiedLessons.redim({ { 1, 7 }, { 1, 2 } });
    gUnifiedLessonScopes.redim({ { 1, 2 } });
    // Each row is one lesson, while the table has the field as its first index, hence (c + 1, i +
    // 1) below. In the row of type 7 the second field differs from the scope 0100, so the check
    // can tell which of them was written.
    const char* rows[2][6]
        = { { "7", "01010102", "0101", "001", "", "" }, { "8", "0101", "0102", "002", "003005", "000" } };
    for (int i = 0; i < 2; ++i)
        for (int c = 0; c < 6; ++c)
            gUnifiedLessons(c + 1, i + 1) = QString::fromUtf8(rows[i][c]);
    gUnifiedLessonScopes[1] = QStringLiteral("0100");
    gUnifiedLessonScopes[2] = QStringLiteral("0101");
    gHasBellSchedule = 1;
    // Only period 1 gets times. Periods 2 to 6 stay empty and must come out as five blanks on each
    // side of the comma.
    gBellSchedule.redim({ { 1, 2 }, { 0, 6 } });
    gBellSchedule(1, 1) = QStringLiteral("8:00"), gBellSchedule(2, 1) = QStringLiteral("8:40");

    EXPECT_EQ(lines()[6], QStringLiteral("'学校全称（级名模式：2)："));
    EXPECT_EQ(lines()[14], QStringLiteral("'上午节数（上午首节是早自习）："));
    EXPECT_EQ(after(QStringLiteral(" 1 , 0 ")), QStringLiteral(" 2 , 1 ,语文　03"))
        << "the name to the widest course name's width, n in two digits";
    EXPECT_EQ(after(QStringLiteral(" 7 , 0 ")), QStringLiteral(" 8 , 1 ,001语文&002美术"));
    EXPECT_EQ(after(QStringLiteral(" 8 , 1 ,001语文&002美术")),
        QStringLiteral("'哪个年级及以下年级尽量不连排？补课是否连排：1"));
    EXPECT_EQ(after(QStringLiteral("'统一课次数："), 3), QStringLiteral("7,0100,0101,001,000,000"))
        << "a grade lesson writes its scope; an empty teacher or room field is none";
    EXPECT_EQ(after(QStringLiteral("'统一课次数："), 4), QStringLiteral("8,0101,0102,002,003005,000"));
    EXPECT_EQ(after(QStringLiteral("'半天内尽量连续排课的人数：")), QStringLiteral("全体教师"));
    EXPECT_EQ(after(QStringLiteral("'连排课在同一天的人数：")), QStringLiteral(" 0 "));
    EXPECT_EQ(after(QStringLiteral("'连排课在同一天的人数："), 2),
        QStringLiteral("'同一天上午末节下午首节不都排课的人数："));
    EXPECT_EQ(after(QStringLiteral("'同一天上午末节下午首节不都排课的人数："), 2),
        QStringLiteral("'同一天上午末节下午首节不都排课的人号："));
    EXPECT_EQ(after(QStringLiteral("'同一天上午末节下午首节不都排课的人数："), 3), QStringLiteral(" 4 "));
    EXPECT_EQ(after(QStringLiteral("'各对不同时排所有节的教师代码：")), QStringLiteral(" 1 ,-2 "));
    EXPECT_EQ(after(QStringLiteral("'作息时间表内容：")), QStringLiteral("8:00,8:40"));
    EXPECT_EQ(after(QStringLiteral("'作息时间表内容："), 6), QStringLiteral("     ,     "))
        << "a missing time as the reader keeps it";
}

// Each case spoils one value of a valid model, and the save must return false with a single
// warning that names the problem. The limits follow from the fixture or the field's form: three
// courses allow at most three items, and n has two digits, so 100 is the first value too large.
TEST_F(ConditionsWriterTest, ValuesThatDoNotFitAreRefusedAndTheOldFileStays)
{
    struct {
        const char* what;
        std::function<void()> spoil;
        const char* problem;
    } cases[] = {
        { "comma in the school name", [] { gSchoolFullName = QStringLiteral("实验小学,分校"); },
            "学校全称“实验小学,分校”含有英文半角逗号、英文引号或换行符。" },
        { "comma in a class name", [] { gClassNames(1, 1) = QStringLiteral("一年,1班"); },
            "1年级的班级名“一年,1班”" },
        { "line break in a grade name", [] { gGradeNames[1] = QStringLiteral("一\n年"); }, "1年级的名称" },
        { "n of 100",
            [] {
                gCourseRuleTable(6, 0) = QStringLiteral("1");
                gCourseRuleTable(6, 1) = QStringLiteral("语文　　　　　　　");
                gCourseRuleN(6, 1) = 100;
            },
            "第6类课程特殊要求的第1项的n值100不在0和99之间。" },
        { "rule list longer than the courses", [] { gCourseRuleTable(7, 0) = QStringLiteral("4"); },
            "第7类课程特殊要求的项数4不在0和3之间。" },
        { "naming mode of two digits", [] { gGradeNamingMode = 12; }, "级名模式12不在0和9之间。" },
        { "a course named 空课", [] { gCourseNames[2] = QStringLiteral("空课　"); },
            "第2号课程的名称不能是“空课”。" },
        { "term start no date", [] { gTermStartDate = QStringLiteral("2024/13/ 1"); },
            "开学日期“2024/13/ 1”不是日期。" },
        { "93 classes", [] { gClassesPerGrade[2] = 93; }, "2年级的班级数93不在0和92之间。" },
        { "table smaller than its count", [] { gTeacherBlockCount = 3; }, "全校条件的数据不完整" },
        { "character outside GBK", [] { gSchoolFullName = QStringLiteral("实验小学😀"); },
            "中的“😀”（U+1F600）是GBK编码没有的字" },
    };
    // Written once before the loop, so a case that touched the file would also show in the cases
    // after it.
    const QString file = writeGbkFile(QStringLiteral("旧_Qxsz.txt"), { QStringLiteral("旧内容") });
    for (const auto& c : cases) {
        SetUp();
        c.spoil();
        EXPECT_FALSE(SaveConditionsFile(file)) << c.what;
        ASSERT_EQ(dialogs->prompts.size(), 1u) << c.what;
        EXPECT_EQ(dialogs->prompts[0].kind, testkit::Prompt::Warning) << c.what;
        EXPECT_TRUE(dialogs->prompts[0].text.contains(QString::fromUtf8(c.problem)))
            << c.what << ": " << dialogs->prompts[0].text.toStdString();
        EXPECT_EQ(readGbkFile(QStringLiteral("旧_Qxsz.txt")), QStringLiteral("旧内容\r\n")) << c.what;
    }
}

// Goes through three saves of one file: refused for the password state, failed in the write, and
// successful. The old content must survive the first two, and the third must replace it
// completely.
TEST_F(ConditionsWriterTest, SavingNeedsTheRightToSaveAndAFailedWriteKeepsTheOldFile)
{
    const QString file = writeGbkFile(QStringLiteral("旧_Qxsz.txt"), { QStringLiteral("旧内容") });
    gUsagePasswordState = 1;
    EXPECT_FALSE(SaveConditionsFile(file));
    EXPECT_EQ(
        dialogs->texts(), QStringList { QStringLiteral("因为您没有正确输入使用密码，所以不能保存数据。") });

    dialogs->prompts.clear();
    gUsagePasswordState = 2;
    platform::setWriteFaultForTests([] { return true; });
    const bool saved = SaveConditionsFile(file);
    // The fault is global, so it is lifted before the checks: a failing ASSERT leaves the test at
    // once and would skip a later reset.
    platform::setWriteFaultForTests({});
    EXPECT_FALSE(saved);
    ASSERT_EQ(dialogs->prompts.size(), 1u);
    EXPECT_TRUE(dialogs->prompts[0].text.startsWith(
        QStringLiteral("　　全校条件文件没有保存，原来的全校条件文件没有改变。")));
    EXPECT_EQ(readGbkFile(QStringLiteral("旧_Qxsz.txt")), QStringLiteral("旧内容\r\n"));

    // Without an argument the save goes to gConditionsPath, so the path has to be set first.
    gConditionsPath = file;
    EXPECT_TRUE(SaveConditionsFile());
    EXPECT_EQ(readGbkFile(QStringLiteral("旧_Qxsz.txt")), ConditionsFileText());
}
