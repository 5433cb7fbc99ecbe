// The whole-school conditions report: the golden text of the print fixture school, and variants that each
// change one thing (rule lists, do-not-schedule entries, unified lessons, teacher lists, courses, classes,
// the day line), the scope word of the research question, the type names, and a report that leaves the
// day-split flags and the window's counts as it found them.
#include "output/reports/ConditionsReport.h"
#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Model.h"
#include "output/TimetableSheetFixture.h"
#include "platform/Errors.h"
#include "support/GoldenText.h"

using namespace output;
using namespace Module1;

namespace {

// Each test starts from the base fixture's school, changes a few globals and renders the whole
// report as text. SetUp supplies the tables the report reads, report() renders and cuts out the
// body, section() narrows that to a few lines, and the two static helpers replace the teacher or
// unified-lesson tables. Inputs must be changed before report() or section() is called, since each
// call renders anew.
class ConditionsReportTest : public testkit::TimetableSheetTest {
protected:
    // The base SetUp has to run first, because the values here are laid over the school it builds.
    void SetUp() override
    {
        TimetableSheetTest::SetUp();
        s.Xiangmu = 3;
        gSchoolYearStartDate = QStringLiteral("2023/09/01");
        gTermStartDate = QStringLiteral("2023/ 9/ 1");
        s.DTPickerQyrq = QStringLiteral("2023/09/04");
        for (int i = 0; i <= 3; ++i)
            gSchoolSystemYears[i] = std::array { 6, 3, 3, 4 }[i];
        gHeadTeacherPresence[0] = 1;
        // Class 2 of grade 8 gets no head count, so its line in the golden text ends after the
        // head teacher's name.
        gClassStudentCount.redim({ { 7, 8 }, { 0, 2 } });
        gClassStudentCount(7, 1) = 45;
        gClassStudentCount(7, 2) = 46;
        gClassStudentCount(8, 1) = 50;
        // Course codes 0 (空课) to 6: seven courses.
        gCourseCount = kCourses + 1;
        gCourseKind.redim({ { 0, kCourses } });
        gCoursePeriodMask.redim({ { 0, 50 } });
        for (int c = 0; c <= 50; ++c)
            gCoursePeriodMask[c] = QString(20, u'1');
        // Codes 1 to 3 get kind 1 (主科), code 4 kind 2 (普通), codes 5 and 6 kind 3 (副科). Code 0 is
        // not assigned here, and the golden text shows it as 副科.
        for (int c = 1; c <= kCourses; ++c)
            gCourseKind[c] = c <= 3 ? 1 : c == 4 ? 2 : 3;
        // Character p of the mask stands for period p, and "0" marks a period to avoid. The zeros
        // in places 5, 6 and 7 are printed as "５，６，７".
        gCoursePeriodMask[5] = QStringLiteral("11110001111111111111"); // 体育 not after noon
        gCourseBlockPeriods.redim({ { 0, 2 }, { 1, 2 }, { 0, kCourses } });
        gCourseBlockCount.redim({ { 0, 2 }, { 0, kCourses } });
        gCourseRuleN.redim({ { 1, 9 }, { 0, kCourses } });
        gRoomCapacity.redim({ { 0, kRooms } });
        // Only room 1 has a capacity; room 2 is listed without a figure.
        gRoomCapacity[1] = 50;
        gTeacherBlockCount = 0;
        gTeacherBlocks.redim({ { 1, 4 }, { 1, 10 } });
        gTeacherDailyLessonLimit = 6;
    }

    // The report's own lines: from the school's full name to the line before the footer.
    QStringList report()
    {
        // A fresh view state keeps counts and text of an earlier render out of this one. It also
        // drops anything a test has set in v, so a test that needs its own view values calls
        // Ckqxpktj directly. The periods are selected after the reset, which would otherwise wipe
        // them.
        v = output::PrintViewState {};
        selectPeriods({ 1, 2, 3, 4 }, { 5, 6, 7 }, { 8 });
        v.mPaperWidthChars = 200;
        Ckqxpktj(output::programTableSource(), s, v, window);
        const QStringList lines = outputLines();
        qsizetype first = 0;
        // If the school line is missing, first reaches the end and the result is an empty list, so
        // the comparison in the test fails without an index out of range.
        while (first < lines.size() && !lines[first].startsWith(QStringLiteral("　　学校全称")))
            ++first;
        qsizetype last = first;
        while (last < lines.size() && !lines[last].contains(QStringLiteral("本表使用")))
            ++last;
        return lines.mid(first, last - first);
    }

    // The report's lines from the first that starts with `start` (after the indent), `count` of them.
    QStringList section(const QString& start, int count)
    {
        // The first matching line wins. An unmatched start gives an empty list, and mid() stops at
        // the end of the report, so the result can be shorter than count; tests that index far
        // into it check the size first.
        const QStringList lines = report();
        for (qsizetype i = 0; i < lines.size(); ++i)
            if (lines[i].startsWith(QStringLiteral("　　") + start))
                return lines.mid(i, count);
        return {};
    }

    // The second character is U+4E00 plus t, so every teacher number gives a different name of the
    // same width.
    static QString name(int t) { return QStringLiteral("师") + QChar(0x4E00 + t); }

    // Teachers 1 to n with two-character names.
    static void manyTeachers(int n)
    {
        // Count, array bound and table sizes change together. The member table is redimensioned to
        // n as well, so a test must call this before it fills any rule list.
        gTeacherCount = n;
        gTeacherArrayBound = n;
        gTeacherNames.redim({ { 0, 3 }, { 0, n } });
        gTeacherNames(0, 0) = QStringLiteral("　　　");
        for (int t = 1; t <= n; ++t)
            gTeacherNames(0, t) = name(t);
        gTeacherRuleMembers.redim({ { 0, 4 }, { 1, n } });
    }

    // Rows as the report prints them: 2 holds the classes in four digits each, 3 the weekday and
    // period ("0308" is 周三第８节), 4 the course, 5 the teachers and 6 the rooms in three digits each.
    // Room "000" prints no room.
    static void unifiedLessons(int n, const QString& teachers)
    {
        gUnifiedLessonCount = n;
        gUnifiedLessons.redim({ { 1, 7 }, { 1, n } });
        gUnifiedLessonScopes.redim({ { 0, n } });
        for (int i = 1; i <= n; ++i) {
            gUnifiedLessons(1, i) = QStringLiteral("9");
            gUnifiedLessons(2, i) = QStringLiteral("07010702");
            gUnifiedLessons(3, i) = QStringLiteral("0308");
            gUnifiedLessons(4, i) = QStringLiteral("003");
            gUnifiedLessons(5, i) = teachers;
            gUnifiedLessons(6, i) = QStringLiteral("000");
        }
    }
};

// Fills in the sections that SetUp leaves empty, then compares the body line by line, trailing
// blanks included.
TEST_F(ConditionsReportTest, GoldenTextOfTheFixtureSchool)
{
    // The time is read in groups of four digits, weekday then period: "0101" and "0102" join into
    // "周一第１、２节". A single entry is printed without a number.
    gTeacherBlockCount = 1;
    gTeacherBlocks(1, 1) = QStringLiteral("01010102");
    gTeacherBlocks(2, 1) = QStringLiteral("例会");
    gTeacherBlocks(3, 1) = QStringLiteral("全体教师");
    // Column 0 of a rule row holds the number of items as text, and the items follow from column
    // 1. Row 1 prints each course with its n from gCourseRuleN, giving "语文４，数学４".
    gCourseRuleTable(1, 0) = QStringLiteral("2");
    gCourseRuleTable(1, 1) = QStringLiteral("语文");
    gCourseRuleN(1, 1) = 4;
    gCourseRuleTable(1, 2) = QStringLiteral("数学");
    gCourseRuleN(1, 2) = 4;
    // Row 7 holds a pair of courses in one string, which is printed as it stands and without an n.
    gCourseRuleTable(7, 0) = QStringLiteral("1");
    gCourseRuleTable(7, 1) = QStringLiteral("物理化学");
    // Rule list 3 has two members, teachers 1 and 4. Lists 1 and 2 are not filled here and leave
    // no heading in the expected text.
    gTeacherRuleCounts[3] = 2;
    gTeacherRuleMembers(3, 1) = 1;
    gTeacherRuleMembers(3, 2) = 4;
    // A pair takes one column, with its two teachers in rows 1 and 2: here 2 and 5.
    gTeacherPairsNotMorningLast = 1;
    gTeacherPairsMorningLastTable(1, 1) = 2;
    gTeacherPairsMorningLastTable(2, 1) = 5;
    gUnifiedLessons(6, 1) = QStringLiteral("001");
    const QStringList expected = {
        QStringLiteral("　　学校全称：明德市第一中学"),
        QStringLiteral("　　学校简称：第一中学"),
        QStringLiteral("　　学校类型：初级中学"),
        QStringLiteral("　　小学、初中、高中、大学的学制分别为：6、3、3、4年"),
        QStringLiteral("　　每周排课天数：5（星期一至星期五）"),
        QStringLiteral("　　每天排课节数：8  其中：上午：4　下午：3　"),
        QStringLiteral("　　正课范围:星期一至星期五的第1节至第8节"),
        QStringLiteral("　　课表开始使用日期：２０２３年　９月　４日"),
        QStringLiteral("　　全校班级数：4"),
        QStringLiteral("　　初一年级2个班："),
        QStringLiteral("　　　代码　名称　　　　简称　　　　班主任 　　人数"),
        QStringLiteral("　　　0701　初一１班　　一１班　　　001张　三　45"),
        QStringLiteral("　　　0702　初一２班　　一２班　　　002李小明　46"),
        QStringLiteral("　　初二年级2个班："),
        QStringLiteral("　　　代码　名称　　　　简称　　　　班主任 　　人数"),
        QStringLiteral("　　　0801　初二１班　　二１班　　　003王大力　50"),
        QStringLiteral("　　　0802　初二２班　　二２班　　　004赵晓燕　"),
        QStringLiteral("　　全校课程数：7"),
        QStringLiteral("　　　代码　名称　简称　主副科　尽量不排的节次"),
        QStringLiteral("　　　000　 空课　╳　　副科　　　　　　　　　　"),
        QStringLiteral("　　　001　 语文　语　　主科　　　　　　　　　　"),
        QStringLiteral("　　　002　 数学　数　　主科　　　　　　　　　　"),
        QStringLiteral("　　　003　 英语　英　　主科　　　　　　　　　　"),
        QStringLiteral("　　　004　 物理　物　　普通　　　　　　　　　　"),
        QStringLiteral("　　　005　 体育　体　　副科　　５，６，７　　　"),
        QStringLiteral("　　　006　 班会　班　　副科　　　　　　　　　　"),
        QStringLiteral("　　课程类型（课程后数字为n值）："),
        QStringLiteral("　　　大多数排前n节：语文４，数学４"),
        QStringLiteral("　　　两科尽量排在同天：物理化学"),
        QStringLiteral("　　全校教室数：2"),
        QStringLiteral("　　　代码　教室名称　教室简称　容量"),
        QStringLiteral("　　　001 　实验室　　实　　　　50人"),
        QStringLiteral("　　　002 　体育馆　　体　　　"),
        QStringLiteral("　　不排次数：1"),
        QStringLiteral("　　例会　周一第１、２节"),
        QStringLiteral("　　　　　　全体教师"),
        QStringLiteral("　　全校教师是否只参加一科教研活动？否"),
        QStringLiteral("　　半天内尽量连续排课的教师人数：2"),
        QStringLiteral("　　　001张　三 004赵晓燕 "),
        QStringLiteral("　　不同时排上午末节的教师对数：1"),
        QStringLiteral("　　　002李小明和005欧阳明; "),
        QStringLiteral("　　教师每天排课节数的最大值：6"),
        QStringLiteral("　　语文是否至少1次连排：否"),
        QStringLiteral("　　首日首节一定排班主任课：否"),
        QStringLiteral("　　末日(非双休日)白天末节一定排班主任的课：否"),
        QStringLiteral("　　统一课次数：2"),
        QStringLiteral("　　　（1）时间：周三第８节"),
        QStringLiteral("　　　　　课程：英语　　教师：003王大力 "),
        QStringLiteral("　　　　　班级：初一"),
        QStringLiteral("　　　　　 教室：001实验室"),
        QStringLiteral("　　　（2）时间：周五第８节"),
        QStringLiteral("　　　　　课程：班会　　教师：班主任"),
        QStringLiteral("　　　　　班级：全校"),
    };
    const QStringList lines = report();
    // The helper returns an empty string when both texts agree; otherwise its result shows up in
    // the failure message.
    EXPECT_EQ(testkit::goldenTextDifference(
                  expected.join(QStringLiteral("\r\n")), lines.join(QStringLiteral("\r\n"))),
        QString());
    // The heading: the title indented by four title characters' worth of body blanks, and every line counted.
    EXPECT_EQ(s.TxtBtnr, QStringLiteral("第一中学２３～２４学年度全校排课条件"));
    EXPECT_EQ(v.mLeftMargin, 2);
    // The row counter ends one above the number of lines printed.
    EXPECT_EQ(v.mTableRowCount, outputLines().size() + 1);
    // The preview window must receive the very text kept in the view state, and the progress must
    // have run to its end.
    EXPECT_EQ(window.preview, v.mOutputText);
    EXPECT_EQ(window.progress, 100);
}

TEST_F(ConditionsReportTest, CourseRuleListsLongerThanALine)
{
    const QStringList names = { "语文", "数学", "英语", "物理", "化学", "生物", "历史" };
    // Fills one rule row with count items, starting over after seven names: item 6 and item 13 are
    // both 生物, which is why that name stands alone on the wrapped line in both halves of the test.
    // Every item gets n = 2, but only row 2 prints it; row 8 shows names alone.
    const auto fill = [&](int type, int count) {
        gCourseRuleTable(type, 0) = QString::number(count);
        for (int i = 1; i <= count; ++i) {
            gCourseRuleTable(type, i) = names[(i - 1) % names.size()];
            gCourseRuleN(type, i) = 2;
        }
    };
    // Thirteen items and the count in column 0 need more columns than the fixture's six courses,
    // so both tables are enlarged before fill() writes to them.
    gCourseRuleTable.redim({ { 1, 9 }, { 0, 20 } });
    gCourseRuleN.redim({ { 1, 9 }, { 0, 20 } });
    // Names of three characters: 5 a line; 6 items start on the next line, 5 and 1.
    gCourseNameWidth = 3;
    fill(2, 6);
    fill(8, 5);
    EXPECT_EQ(section(QStringLiteral("课程类型"), 5),
        QStringList({ QStringLiteral("　　课程类型（课程后数字为n值）："),
            QStringLiteral("　　　最多只有一次n节连排："),
            QStringLiteral("　　　　语文２，数学２，英语２，物理２，化学２"),
            QStringLiteral("　　　　生物２"),
            QStringLiteral("　　　两科尽量不排同天：语文，数学，英语，物理，化学") }));

    // Names of two characters: 12 a line; 13 items start on the next line, 12 and 1; exactly 12 stay.
    gCourseNameWidth = 2;
    fill(2, 13);
    fill(8, 12);
    const QStringList lines = section(QStringLiteral("课程类型"), 5);
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[1], QStringLiteral("　　　最多只有一次n节连排："));
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("　　　　语文２，"))) << lines[2].toStdString();
    // Twelve items have eleven separators between them. The comma that would join item 12 to item
    // 13 is dropped at the line break.
    EXPECT_EQ(lines[2].count(u'，'), 11);
    EXPECT_FALSE(lines[2].endsWith(u'，'));
    EXPECT_EQ(lines[3], QStringLiteral("　　　　生物２"));
    EXPECT_EQ(lines[4].count(u'，'), 11);
    EXPECT_TRUE(lines[4].startsWith(QStringLiteral("　　　两科尽量不排同天：语文，")));
}

TEST_F(ConditionsReportTest, DoNotScheduleEntries)
{
    // None: no entries and no research question.
    EXPECT_FALSE(report().join(u'\n').contains(QStringLiteral("不排次数")));
    EXPECT_FALSE(report().join(u'\n').contains(QStringLiteral("教研活动？")));

    // Eight teachers, so the seven listed in the first entry are not the whole staff.
    manyTeachers(8);
    gTeacherBlockCount = 2;
    gTeacherBlocks(1, 1) = QStringLiteral("0101");
    gTeacherBlocks(2, 1) = QStringLiteral("学习");
    gTeacherBlocks(3, 1) = QStringLiteral("其他");
    // Three digits per teacher, six teachers to a line: the seventh moves to a second line with
    // the same indent. The word "其他" in row 3 is not printed, only the names.
    gTeacherBlocks(4, 1) = QStringLiteral("001002003004005006007");
    gTeacherBlocks(1, 2) = QStringLiteral("0205");
    gTeacherBlocks(2, 2) = QStringLiteral("教研");
    gTeacherBlocks(3, 2) = QStringLiteral("全体班主任");
    // Grades and courses are given as codes between the two labels: 07 and 08 become 初一初二, 001 and
    // 002 become 语文数学, and 教师 closes the phrase. It follows 全体班主任 from row 3 on the same line.
    gTeacherBlocks(4, 2) = QStringLiteral("年级0708课程001002");
    gOneSubjectResearch = 1;
    EXPECT_EQ(section(QStringLiteral("不排次数"), 7),
        QStringList({ QStringLiteral("　　不排次数：2"), QStringLiteral("　　　（ 1）学习　周一第１节"),
            QStringLiteral("　　　　　　001") + name(1) + QStringLiteral("　002") + name(2)
                + QStringLiteral("　003") + name(3) + QStringLiteral("　004") + name(4)
                + QStringLiteral("　005") + name(5) + QStringLiteral("　006") + name(6)
                + QStringLiteral("　"),
            QStringLiteral("　　　　　　007") + name(7) + QStringLiteral("　"),
            QStringLiteral("　　　（ 2）教研　周二第５节"),
            QStringLiteral("　　　　　　全体班主任　初一初二语文数学教师"),
            QStringLiteral("　　全校教师是否只参加一科教研活动？是") }));

    // Exactly one: no number; stage words and "全部" as they are; nothing said: an empty second line.
    gTeacherBlockCount = 1;
    gTeacherBlocks(3, 1) = QString();
    // With row 3 empty the line consists of row 4 alone. 初中 and 全部 are not codes and pass through
    // unchanged.
    gTeacherBlocks(4, 1) = QStringLiteral("年级初中课程全部");
    EXPECT_EQ(section(QStringLiteral("不排次数"), 3),
        QStringList({ QStringLiteral("　　不排次数：1"), QStringLiteral("　　学习　周一第１节"),
            QStringLiteral("　　　　　　初中全部教师") }));
    gTeacherBlocks(4, 1) = QString();
    // Index 2 is the line after the entry's time. It is still printed when there is nothing to
    // say, so the number of lines per entry does not change.
    EXPECT_EQ(section(QStringLiteral("不排次数"), 4)[2], QString());
}

TEST_F(ConditionsReportTest, ResearchScopeWords)
{
    // Span 0 gives 全校 whatever the rest says. With span 1 the school type chooses the pair of
    // words, 小学/中学 for types 8 to 10 and 初中/高中 for 2 and 12, and the two flags choose one word,
    // both joined by 和, or none.
    struct Case {
        int span, type, first, second;
        QString word;
    } cases[] = {
        { 0, 4, 1, 1, QStringLiteral("全校") },
        { 1, 8, 1, 1, QStringLiteral("小学和中学") },
        { 1, 9, 1, 0, QStringLiteral("小学") },
        { 1, 10, 0, 1, QStringLiteral("中学") },
        { 1, 2, 1, 1, QStringLiteral("初中和高中") },
        { 1, 2, 1, 0, QStringLiteral("初中") },
        { 1, 12, 0, 1, QStringLiteral("高中") },
        { 1, 2, 0, 0, QString() },
    };
    for (const Case& c : cases) {
        gBlockStageSpan = c.span;
        gSchoolType = c.type;
        gCourseBlockStageUsed[1] = c.first;
        gCourseBlockStageUsed[2] = c.second;
        EXPECT_EQ(HJyfwbt(programTableSource()), c.word)
            << c.span << " " << c.type << " " << c.first << c.second;
    }
}

TEST_F(ConditionsReportTest, UnifiedLessonNumbersIndentsAndTeacherTexts)
{
    gRoomCount = 0;
    // A single lesson gets neither a number nor the deeper indent, and with no rooms in the school
    // it takes three lines.
    unifiedLessons(1, QStringLiteral("003"));
    EXPECT_EQ(section(QStringLiteral("统一课次数"), 4),
        QStringList({ QStringLiteral("　　统一课次数：1"), QStringLiteral("　　时间：周三第８节"),
            QStringLiteral("　　课程：英语　　教师：003王大力 "),
            QStringLiteral("　　班级：初一１班／２班") }));

    // With ten lessons the numbers are padded to two places and the labels move in to match.
    // Teacher code "000" is shown as 无.
    unifiedLessons(10, QStringLiteral("000"));
    gUnifiedLessons(4, 2) = QStringLiteral("006"); // 班会
    // Five codes cover the fixture's whole staff, so the names give way to 全体.
    gUnifiedLessons(5, 3) = QStringLiteral("001002003004005"); // every teacher
    // One digit is too short for a teacher code and is shown as 无.
    gUnifiedLessons(5, 4) = QStringLiteral("0");
    const QStringList lines = section(QStringLiteral("统一课次数"), 31);
    ASSERT_EQ(lines.size(), 31);
    EXPECT_EQ(lines[1], QStringLiteral("　　　（ 1）时间：周三第８节"));
    EXPECT_EQ(lines[2], QStringLiteral("　　　　　　课程：英语　　　教师：无"));
    EXPECT_EQ(lines[3], QStringLiteral("　　　　　　班级：初一１班／２班"));
    EXPECT_EQ(lines[5], QStringLiteral("　　　　　　课程：班会　　　教师：班主任"));
    EXPECT_EQ(lines[8], QStringLiteral("　　　　　　课程：英语　　　教师：全体"));
    EXPECT_EQ(lines[11], QStringLiteral("　　　　　　课程：英语　　　教师：无"));
    EXPECT_EQ(lines[28], QStringLiteral("　　　（10）时间：周三第８节"));
    EXPECT_FALSE(lines.join(u'\n').contains(QStringLiteral("教室：")));

    // Two lessons: the plain number, "　　　" before the labels; more than three teachers on a line of
    // their own.
    gRoomCount = 2;
    // Ten characters hold three full codes and one loose digit. The text is long enough to move
    // the teachers to their own line, yet three names are printed and the digit appears nowhere.
    unifiedLessons(2, QStringLiteral("0010020034"));
    gUnifiedLessons(6, 2) = QStringLiteral("001002");
    EXPECT_EQ(section(QStringLiteral("统一课次数"), 9),
        QStringList({ QStringLiteral("　　统一课次数：2"), QStringLiteral("　　　（1）时间：周三第８节"),
            QStringLiteral("　　　　　课程：英语"),
            QStringLiteral("　　　　　教师：001张　三 002李小明 003王大力 "),
            QStringLiteral("　　　　　班级：初一１班／２班"), QStringLiteral("　　　（2）时间：周三第８节"),
            QStringLiteral("　　　　　课程：英语"),
            QStringLiteral("　　　　　教师：001张　三 002李小明 003王大力 "),
            QStringLiteral("　　　　　班级：初一１班／２班") }));
    // The nine lines compared above end with the classes of lesson 2, so its room line is looked
    // up in the whole report.
    EXPECT_TRUE(report().contains(QStringLiteral("　　　　　 教室：001实验室 002体育馆")));
}

TEST_F(ConditionsReportTest, TeacherRequirementListsOfTenAndOfEveryone)
{
    manyTeachers(12);
    // A count equal to the number of teachers prints 全部教师 in place of a figure and no names, so
    // list 1 needs no members.
    gTeacherRuleCounts[1] = 12; // every teacher
    gTeacherRuleCounts[2] = 10;
    gTeacherRuleCounts[3] = 10;
    for (int k = 2; k <= 3; ++k)
        for (int j = 1; j <= 10; ++j)
            gTeacherRuleMembers(k, j) = j;
    const QStringList lines = section(QStringLiteral("同一天上午末节"), 6);
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[0], QStringLiteral("　　同一天上午末节下午首节不都排课的教师人数：全部教师"));
    EXPECT_EQ(lines[1], QStringLiteral("　　同一天下午末节晚上首节不都排课的教师人数：10"));
    EXPECT_TRUE(
        lines[2].startsWith(QStringLiteral("　　　001") + name(1) + QStringLiteral(" 002") + name(2) + u' '));
    EXPECT_EQ(lines[3], QString()); // list 2 closes the line once more
    EXPECT_EQ(lines[4], QStringLiteral("　　半天内尽量连续排课的教师人数：10"));
    EXPECT_TRUE(lines[5].endsWith(QStringLiteral("010") + name(10) + u' ')) << lines[5].toStdString();
    // List 3 also has ten names but no empty line after them: the next section follows at once,
    // unlike list 2.
    EXPECT_EQ(section(QStringLiteral("半天内"), 3)[2], QStringLiteral("　　教师每天排课节数的最大值：6"));
}

TEST_F(ConditionsReportTest, CoursesAvoidedAndResearchPeriods)
{
    // Ten periods a day: two places a number, padded to ten.
    gCoursePeriodMask[5] = QStringLiteral("01111111101111111111");
    // Set directly in v, and Ckqxpktj is called without report(), whose reset would put the period
    // count back. With ten periods the avoided ones, places 1 and 10 of the mask, print as "１，１０".
    v.mSelectedPeriodCount = 10;
    gBlockStageSpan = 1;
    gCourseBlockStageUsed[1] = 1;
    // The first index picks the block, the second is 1 for the weekday and 2 for the starting
    // period, the third is the course; gCourseBlockCount holds the length. Block 1 is thus 星期二,
    // from period 5, for 2 periods.
    gCourseBlockPeriods(1, 1, 1) = 2;
    gCourseBlockPeriods(1, 2, 1) = 5;
    gCourseBlockCount(1, 1) = 2;
    gCourseBlockPeriods(2, 1, 1) = 4;
    gCourseBlockPeriods(2, 2, 1) = 10;
    gCourseBlockCount(2, 1) = 3;
    Ckqxpktj(output::programTableSource(), s, v, window);
    const QStringList lines = outputLines();
    EXPECT_TRUE(
        lines.contains(QStringLiteral("　　　代码　名称　简称　主副科　尽量不排的节次　　　　教研活动")));
    EXPECT_TRUE(lines.contains(QStringLiteral(
        "　　　001　 语文　语　　主科　　　　　　　　　　　　星期二第 5节开始 2节，星期四第10节开始 3节")));
    EXPECT_TRUE(lines.contains(QStringLiteral("　　　005　 体育　体　　副科　　　１，１０　　　　　")));
}

TEST_F(ConditionsReportTest, ClassesWithoutHeadTeacherOrFirstHeadCount)
{
    // Without a head teacher the column is filled with blanks, so the head count 46 keeps its
    // place.
    gHeadTeacher(7, 2) = 0;
    // A zero for the first class of a grade removes the 人数 title from that grade's heading, while
    // the second class still prints its 40.
    gClassStudentCount(8, 1) = 0;
    gClassStudentCount(8, 2) = 40;
    const QStringList lines = section(QStringLiteral("初一年级"), 8);
    ASSERT_EQ(lines.size(), 8);
    EXPECT_EQ(lines[3], QStringLiteral("　　　0702　初一２班　　一２班　　　　   　　　46"));
    EXPECT_EQ(lines[5], QStringLiteral("　　　代码　名称　　　　简称　　　　班主任"));
    EXPECT_EQ(lines[7], QStringLiteral("　　　0802　初二２班　　二２班　　　004赵晓燕　40"));
}

TEST_F(ConditionsReportTest, DayLines)
{
    // The range line stays at period 8 in all three cases although 4, 7 or 3 periods are selected,
    // so it does not follow the selection. In the last case the periods picked as morning are
    // reported under 下午 and the morning figure is left out.
    struct Case {
        const char* what;
        int firstWeekday, afternoonAsMorning, early;
        std::initializer_list<int> morning, afternoon;
        QString dayLine, rangeLine;
    } cases[] = {
        { "only morning periods", 1, 0, 0, { 1, 2, 3, 4 }, {},
            QStringLiteral("　　每天排课节数：4  其中：上午：4"),
            QStringLiteral("　　正课范围:星期一至星期五的第1节至第8节") },
        { "early study, first weekday 0", 0, 0, 1, { 1, 2, 3, 4 }, { 5, 6, 7 },
            QStringLiteral("　　每天排课节数：7  其中：上午：4（上午首节是早自习）　下午：3　"),
            QStringLiteral("　　正课范围:星期一至星期五的第1节至第8节") },
        { "afternoon counted as morning", 1, 1, 0, { 1, 2, 3 }, {},
            QStringLiteral("　　每天排课节数：3  其中：　下午：3　"),
            QStringLiteral("　　正课范围:星期一至星期五的第1节至第8节") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All three flags are assigned on each pass, so that no case inherits a setting from the
        // one before.
        gFirstWeekday = c.firstWeekday;
        gAfternoonAsMorning = c.afternoonAsMorning;
        gEarlyStudyFirstPeriod = c.early;
        v = output::PrintViewState {};
        v.mPaperWidthChars = 200;
        selectPeriods(c.morning, c.afternoon, {});
        Ckqxpktj(output::programTableSource(), s, v, window);
        const QStringList lines = outputLines();
        const qsizetype day = lines.indexOf(c.dayLine);
        // Stops here if the day line is missing, as the next check would otherwise read from index
        // -1 + 1.
        ASSERT_GE(day, 0);
        EXPECT_EQ(lines[day + 1], c.rangeLine);
    }
}

TEST_F(ConditionsReportTest, ViewingLeavesTheDaySplitAsItWas)
{
    gAfternoonAsMorning = 1;
    gMorningPeriods = 4;
    selectPeriods({ 1, 2, 3, 4 }, {}, {});
    // The copy is taken after the periods are selected, so it holds the counts the report has to
    // give back.
    const output::PrintViewState before = v;
    Ckqxpktj(output::programTableSource(), s, v, window);
    const QString first = v.mOutputText;
    EXPECT_TRUE(first.contains(QStringLiteral("其中：　下午：4　")));
    EXPECT_EQ(gAfternoonAsMorning, 1);
    EXPECT_EQ(gEveningAsMorning, 0);
    EXPECT_EQ(gMorningPeriods, 4);
    EXPECT_EQ(v.mMorningCount, before.mMorningCount);
    EXPECT_EQ(v.mAfternoonCount, before.mAfternoonCount);
    EXPECT_EQ(v.mEveningCount, before.mEveningCount);
    // The second run must give the same text: counts left shifted by the first would change the
    // day line, and text appended to the old would double it.
    Ckqxpktj(output::programTableSource(), s, v, window);
    EXPECT_EQ(v.mOutputText, first);
}

TEST_F(ConditionsReportTest, SchoolTypeNames)
{
    // Only type 10 is tested with two lengths of university: 4 years give 十六年制学校 and 5 give
    // 十七年制学校, twelve school years plus the argument. Type 14 has no name and gives an empty
    // string.
    struct Case {
        int type, universityYears;
        QString name;
    } cases[] = {
        { 0, 4, QStringLiteral("大学中专职校") },
        { 7, 4, QStringLiteral("小学") },
        { 10, 4, QStringLiteral("十六年制学校") },
        { 10, 5, QStringLiteral("十七年制学校") },
        { 12, 4, QStringLiteral("预备班和初级中学") },
        { 13, 4, QStringLiteral("预备班和完全中学") },
        { 14, 4, QString() },
    };
    for (const Case& c : cases)
        EXPECT_EQ(SchoolTypeName(c.type, c.universityYears), c.name) << c.type;
    gSchoolType = 13;
    EXPECT_EQ(section(QStringLiteral("学校类型"), 1),
        QStringList({ QStringLiteral("　　学校类型：预备班和完全中学") }));
}

// Course 099 lies beyond the last course code, 6. The error must leave Ckqxpktj and reach the
// caller, not end in a report with a blank name.
TEST_F(ConditionsReportTest, ACodeOutsideItsTableIsARunTimeError)
{
    gUnifiedLessons(4, 1) = QStringLiteral("099");
    EXPECT_THROW(Ckqxpktj(output::programTableSource(), s, v, window), platform::RuntimeError);
}

} // namespace
