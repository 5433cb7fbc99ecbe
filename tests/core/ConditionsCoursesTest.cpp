/*
 * Checks how ConditionsReader::readCourses turns the course stretch of a conditions file into the
 * global course tables. A test builds the lines with courseLines and line, hands them to reader
 * and calls readCourses, then compares the globals and the recorded dialogs with expected values.
 * The globals are shared state, so a test that reads twice calls ResetModel in between and sets
 * gPeriodsPerDay again. Course codes are table indexes: 空课 has code 0 and the first course passed
 * in has code 1.
 */
#include "ConditionsTestSupport.h"

#include "platform/VbString.h"

using namespace Module1;
using namespace conditionstest;

namespace {

const QString kRuleTypesLine = QStringLiteral(
    "'1-大多数排前N节；2-最多只有一次n节连排；3-最高年级N节连排；4-全校N节连排；5-同级同节最多N班；"
    "6-全校同节最多N班；7-两科尽量排在同天；8-两科尽量不排同天");

// The course stretch: course lines after the line of "空课", then the research flag, the eight rule
// lines (empty unless given) and the consecutive-lesson settings.
QStringList courseLines(const QStringList& courses, QStringList rules = {},
    const QString& endLabel = QStringLiteral("'全校教师是否只参加一科教研活动（0－否，1－是）？"))
{
    // The given rules must be those of types 1, 2 and so on without a gap, because filling starts
    // at the next number: with one rule given, empty lines for types 2 to 8 follow.
    for (int t = int(rules.size()) + 1; t <= 8; ++t)
        rules << QStringLiteral(" %1 , 0 ").arg(t);
    // The stated count of 99 fits none of the tests. They expect the number of courses really
    // listed, so the count must come from the lines and not from this field.
    QStringList l { QStringLiteral("'全校课程数（含“空课”）："), QStringLiteral(" 99 "),
        QStringLiteral(
            "'课程名称（2~9个字），课程简称（1个字），课程主副（1-主科；2-普通；3-副科），不排节次："),
        QStringLiteral("空课,╳,3,11111111000000000000,") };
    // The last label already belongs to the next stretch. It gives a test something to read back,
    // to show that the reader stopped exactly before it.
    l << courses << endLabel << QStringLiteral(" 1 ")
      << QStringLiteral("'各类型的课程（类型号，本类型课程数，各课程名及n值）：") << kRuleTypesLine << rules
      << QStringLiteral("'哪个年级及以下年级尽量不连排？补课是否连排：1") << QStringLiteral(" 8 ")
      << QStringLiteral("'教室数：");
    return l;
}

// Builds a well-formed course line with its closing comma. The mask is the same for each course
// built here, so a test that needs another mask or a malformed line spells the line out.
QString line(const QString& name, const QString& shortName, int kind = 2)
{
    return name + QLatin1Char(',') + shortName + QLatin1Char(',') + QString::number(kind) + QLatin1Char(',')
        + kMask8 + QLatin1Char(',');
}

class ConditionsCoursesTest : public ConditionsTest {
protected:
    void SetUp() override
    {
        ConditionsTest::SetUp();
        // The default period mask is made from this value, six ones followed by zeros, so it has
        // to be set before readCourses runs.
        gPeriodsPerDay = 6;
    }
    // Stops at gCourseCount, so the spare slot behind the last course is not part of the result.
    QStringList names() const
    {
        QStringList l;
        for (int c = 0; c < gCourseCount; ++c)
            l << gCourseNames[c];
        return l;
    }
    QStringList shortNames() const
    {
        QStringList l;
        for (int c = 0; c < gCourseCount; ++c)
            l << gCourseShortNames[c];
        return l;
    }
};

} // namespace

TEST_F(ConditionsCoursesTest, CourseTableWithItsRepairs)
{
    auto& r = reader(courseLines({
        QStringLiteral("空课,╳,3,11111111000000000000,"), // a second line of "空课" is read past as well
        line(QStringLiteral("数学"), QString(), 1),
        line(QString(), QStringLiteral("体"), 3),
        line(QString(), QString()),
        QStringLiteral("英语,英,,1,11111100000000000000,"), // an empty kind field: the next one is the kind
        line(QStringLiteral(" Music  "), QStringLiteral("M ")),
        line(QStringLiteral("综合实践活动课程研究学习"), QStringLiteral("综")),
    }));
    EXPECT_EQ(r.readCourses(), ConditionsReader::Next::Continue);
    EXPECT_TRUE(stream().atEnd() == false);
    EXPECT_EQ(stream().readText(), QStringLiteral("'教室数："))
        << "the stretch ends after the consecutive settings";

    // Seven lines are passed in and one of them is a second 空课, which leaves six; the 空课 line that
    // courseLines adds makes seven.
    EXPECT_EQ(gCourseCount, 7);
    // The last name has 12 characters and is cut to 9. That becomes the common width, so 数学 is
    // filled up with seven full-width spaces.
    EXPECT_EQ(gCourseNameWidth, 9) << "the cut name counts";
    EXPECT_EQ(names(),
        (QStringList { QStringLiteral("空课　　　　　　　"), QStringLiteral("数学　　　　　　　"),
            QStringLiteral("体　　　　　　　　"), QStringLiteral("Ｘ１　　　　　　　"),
            QStringLiteral("英语　　　　　　　"), QStringLiteral("Ｍｕｓｉｃ　　　　"),
            QStringLiteral("综合实践活动课程研") }));
    // A short name that is absent is taken from the start of the name, and half-width letters
    // become full-width: 数学 gives 数 and "M " gives Ｍ.
    EXPECT_EQ(shortNames(),
        (QStringList { QStringLiteral("╳"), QStringLiteral("数"), QStringLiteral("体"),
            QStringLiteral("Ｘ１"), QStringLiteral("英"), QStringLiteral("Ｍ"), QStringLiteral("综") }));
    EXPECT_EQ(gCourseKind[1], 1);
    EXPECT_EQ(gCourseKind[4], 1);
    EXPECT_EQ(gCoursePeriodMask[4], QStringLiteral("11111100000000000000"));
    // The file gives 空课 eight ones, but its mask is rebuilt from gPeriodsPerDay, which leaves six.
    EXPECT_EQ(gCoursePeriodMask[0], QStringLiteral("11111100000000000000"))
        << "the default mask of 6 periods";
    EXPECT_EQ(gCoursePeriodMask[7], QStringLiteral("11111100000000000000")) << "the spare slot";
    EXPECT_EQ(gCoursePeriodMask.ubound(), 50);
    EXPECT_EQ(gCourseNames.ubound(), 7);
    EXPECT_EQ(gCourseRuleTable.ubound(2), 7);
    EXPECT_EQ(gOneSubjectResearch, 1);
    EXPECT_EQ(gMakeUpConsecutive, 1);
    EXPECT_EQ(gNoConsecutiveGrade, 8);

    const QString hint
        = QStringLiteral("”。如果不合适，请在“全校排课条件”模块第2页左边表格里修改课程名称和简称。"
                         "也可以选择该课程，按“删除”按钮（如果已经做了后面的工作就不能删除课程）。");
    // The ordinals in these messages count 空课 as the first course, so 数学 with code 1 is reported
    // as 第2科.
    ASSERT_EQ(dialogs->prompts.size(), 3u) << dialogs->texts().join('\n').toStdString();
    EXPECT_EQ(dialogs->prompts[0].text,
        QStringLiteral("　　第2科课程（数学）没有简称！现在暂时把这课程简称定为“数") + hint);
    EXPECT_EQ(dialogs->prompts[1].text,
        QStringLiteral("　　第3科课程的简称是“体”，但是没有名称！现在暂时把这课程名称定为“体　") + hint);
    EXPECT_EQ(dialogs->prompts[2].text,
        QStringLiteral("　　第4科课程没有名称和简称！现在暂时把这课程名称和简称都定为“Ｘ１") + hint);
}

TEST_F(ConditionsCoursesTest, EqualNamesAreReportedGroupedByName)
{
    // Courses 2, 5 and 9 are all 英语 and 3 and 7 语文: every group names its own codes, never a pair of
    // different courses.
    QStringList courses;
    const char* names[] = { "数学", "英语", "语文", "物理", "英语", "化学", "语文", "生物", "英语" };
    // Names and short names are grouped independently. Course 005 shares its name with 002 but has
    // the short name 外, while 物理 and 生物 differ in name and share 物.
    const char* shorts[] = { "数", "英", "语", "物", "外", "化", "文", "物", "英" };
    // The course at position i gets code i + 1, since 空课 takes code 0; 英语 at positions 1, 4 and 8
    // is therefore reported as 002, 005 and 009.
    for (int i = 0; i < 9; ++i)
        courses << line(QString::fromUtf8(names[i]), QString::fromUtf8(shorts[i]));
    reader(courseLines(courses)).readCourses();

    // Both reports, on names and on short names, arrive in a single dialog.
    ASSERT_EQ(dialogs->prompts.size(), 1u);
    EXPECT_EQ(dialogs->prompts[0].text,
        QStringLiteral(
            "　　有一些课程的名称相同。请在“全校条件”模块高级界面第2页选中“只显示名称或简称相同的课程”框，"
            "并请看此框右边的说明。在表格里修改重复的课程名称。\r\n　　名称相同的课程代码是："
            "002、005和009都是“英语”，003和007都是“语文”。\r\n"
            "　　有一些课程的简称相同。请在“全校条件”模块高级界面第2页选中“只显示名称或简称相同的课程”框，"
            "并请看此框右边的说明。在表格里修改重复的课程简称。\r\n　　简称相同的课程代码是："
            "002和009都是“英”，004和008都是“物”。"));
}

TEST_F(ConditionsCoursesTest, PaddingAndTwoCharacterShortNames)
{
    reader(courseLines({ line(QStringLiteral("语文"), QStringLiteral("语")),
               line(QStringLiteral("美术"), QStringLiteral("美")),
               line(QStringLiteral("信息技术"), QStringLiteral("信")),
               line(QStringLiteral("体育"), QStringLiteral("体育")) }))
        .readCourses();
    EXPECT_EQ(gCourseShortNameLength, 2) << "the last course decides";
    EXPECT_EQ(names(),
        (QStringList { QStringLiteral("空课　　"), QStringLiteral("语文　　"), QStringLiteral("美术　　"),
            QStringLiteral("信息技术"), QStringLiteral("体育　　") }));
    // With a length of 2, the one-character short names of two-character courses grow to the whole
    // name, as 语 does to 语文. 信 belongs to a name of four characters and is padded with a
    // full-width space instead.
    EXPECT_EQ(shortNames(),
        (QStringList { QStringLiteral("╳　"), QStringLiteral("语文"), QStringLiteral("美术"),
            QStringLiteral("信　"), QStringLiteral("体育") }));

    // Names of two characters at most are not padded.
    ResetModel();
    // Set again because the model has just been reset; this part uses 8 periods and checks no
    // mask.
    gPeriodsPerDay = 8;
    reader(courseLines({ line(QStringLiteral("语文"), QStringLiteral("语")) })).readCourses();
    EXPECT_EQ(gCourseNames[1], QStringLiteral("语文"));
    EXPECT_EQ(gCourseShortNames[1], QStringLiteral("语"));
}

TEST_F(ConditionsCoursesTest, TheListEndsAtAnyResearchLabelAndNothingFollowsTheFlag)
{
    // A do-not-schedule entry spanning two stages built earlier in the run must not make the reader look
    // for a field that no file holds.
    gBlockStageSpan = 1;
    reader(courseLines({ line(QStringLiteral("语文"), QStringLiteral("语")) },
               { QStringLiteral(" 1 , 1 ,语文　　　　　　　04") },
               QStringLiteral("'小学和初中教师是否只参加一科教研活动（0－否，1－是）？")))
        .readCourses();
    EXPECT_EQ(gCourseCount, 2);
    EXPECT_EQ(gOneSubjectResearch, 1);
    // Entry 0 of a rule type holds its number of items as text, and the items start at 1. The item
    // read here is the name padded to nine characters followed by the two-digit n, so 04 gives 4.
    EXPECT_EQ(gCourseRuleTable(1, 0), QStringLiteral("1"));
    EXPECT_EQ(gCourseRuleN(1, 1), 4);
    EXPECT_EQ(gNoConsecutiveGrade, 8);
}

TEST_F(ConditionsCoursesTest, OnlyTheEmptyLesson)
{
    // 空课 comes from courseLines itself, so an empty list still yields one course. Slot 1 is then
    // the spare one and gets the default mask.
    reader(courseLines({})).readCourses();
    EXPECT_EQ(gCourseCount, 1);
    EXPECT_EQ(gCourseNames[0], QStringLiteral("空课"));
    EXPECT_EQ(gCoursePeriodMask[1], QStringLiteral("11111100000000000000"));
    EXPECT_EQ(gNoConsecutiveGrade, 8);
}

TEST_F(ConditionsCoursesTest, RuleItems)
{
    // These courses get codes 001, 002 and 003. The pair items of types 7 and 8 are checked
    // against exactly this numbering.
    reader(courseLines({ line(QStringLiteral("语文"), QStringLiteral("语")),
                           line(QStringLiteral("数学"), QStringLiteral("数")),
                           line(QStringLiteral("英语"), QStringLiteral("英")) },
               { QStringLiteral(" 1 , 2 ,数学 200,语文　　　　　　　12"),
                   QStringLiteral(" 2 , 2 ,语文02,数学01"), QStringLiteral(" 3 , 0 "),
                   QStringLiteral(" 4 , 1 ,英语01"), QStringLiteral(" 5 , 0 "), QStringLiteral(" 6 , 0 "),
                   QStringLiteral(" 7 , 2 ,001语文002数学,000空课&001语文"),
                   QStringLiteral(" 8 , 2 ,002数学&003英语,002语文&009化学") }))
        .readCourses();

    EXPECT_EQ(gCourseRuleTypeCount, 8);
    // Item names are stored nine characters wide even though the course names in this test are
    // only two characters long.
    EXPECT_EQ(gCourseRuleTable(1, 1), QStringLiteral("数学　　　　　　　"));
    EXPECT_EQ(gCourseRuleN(1, 1), 2) << "\" 200\" stands for n = 2";
    EXPECT_EQ(gCourseRuleTable(1, 2), QStringLiteral("语文　　　　　　　"));
    EXPECT_EQ(gCourseRuleN(1, 2), 12);
    EXPECT_EQ(gCourseRuleN(2, 2), 1);
    EXPECT_EQ(gCourseRuleTable(3, 0), QStringLiteral("0"));

    EXPECT_EQ(gCourseRuleTable(7, 1), QStringLiteral("001语文&002数学")) << "the missing & is put in";
    // The indexes are rule type, side of the pair and item: the first item of type 7 joins course
    // 1 on side 1 with course 2 on side 2.
    EXPECT_EQ(gCourseRulePairs(7, 1, 1), 1);
    EXPECT_EQ(gCourseRulePairs(7, 2, 1), 2);
    EXPECT_EQ(gCourseRulePairs(7, 1, 2), 0) << "no first course: no pair";
    EXPECT_EQ(gCourseRulePairs(8, 1, 1), 2);
    EXPECT_EQ(gCourseRulePairs(8, 2, 1), 3);
    EXPECT_EQ(gCourseRulePairs(8, 1, 2), 0) << "code 2 is 数学, not 语文";
    EXPECT_EQ(gCourseRulePairs(8, 2, 2), 0) << "code 9 is no course";

    // The small-n message once for type 2 and once for type 4; the two mismatches of the last item.
    EXPECT_EQ(dialogs->texts(),
        (QStringList {
            QStringLiteral("　　“课程特殊要求”出现连排的n值小于2，n值不能小于2，请删除后重新添加。"),
            QStringLiteral("　　“课程特殊要求”出现连排的n值小于2，n值不能小于2，请删除后重新添加。"),
            QStringLiteral(
                "　　“全校条件”的“课程特殊要求”的“两科尽量不排在同一天里的第2项的课程代码“002”和课程名“语文”"
                "不相符合！请删除该项设置，再重新添加正确的。"),
            QStringLiteral(
                "　　“全校条件”的“课程特殊要求”的“两科尽量不排在同一天里的第2项的课程代码“009”和课程名“化学”"
                "不相符合！请删除该项设置，再重新添加正确的。") }));
}

TEST_F(ConditionsCoursesTest, AtMost999Courses)
{
    auto lines = [](int n) {
        QStringList courses;
        for (int i = 1; i <= n; ++i)
            courses << line(QStringLiteral("课程") + QString::number(i), QString::number(i));
        return courseLines(courses);
    };
    // The limit counts 空课 too: 998 lines make 999 courses and pass, 999 lines make 1000 and stop
    // the read. The names are numbered so that no message about equal names gets in the way.
    EXPECT_EQ(reader(lines(998)).readCourses(), ConditionsReader::Next::Continue);
    EXPECT_EQ(gCourseCount, 999);
    EXPECT_TRUE(dialogs->prompts.empty());

    ResetModel();
    gPeriodsPerDay = 6;
    EXPECT_EQ(reader(lines(999)).readCourses(), ConditionsReader::Next::Stop);
    // The count keeps the value that was too large after a Stop, so a caller has to look at the
    // return value.
    EXPECT_EQ(gCourseCount, 1000);
    EXPECT_EQ(dialogs->texts(),
        QStringList { QStringLiteral("全校全校课程数不能大于999，请减少全校全校课程数！") });
    EXPECT_EQ(dialogs->prompts[0].kind, testkit::Prompt::Warning);
}
