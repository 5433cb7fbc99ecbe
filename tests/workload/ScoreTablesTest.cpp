// The score tables: defaults by course and grade, the two units, and the score file in both modes with
// its damaged, older and missing forms.
#include "WorkloadFixture.h"

#include "core/Model.h"
#include "platform/TextFile.h"
#include "workload/ScoreTables.h"

#include <QFile>

using namespace Module1;
using workload::ScoreTables;

namespace {

// Lays out tables from the fixture's courses, grades and teachers and writes them to a file in its
// folder. Tests change a few cells, save, and read into a second laid-out set.
class ScoreTablesTest : public workloadtest::WorkloadModelTest {
protected:
    // The rows come from the model's globals, so a test that changes courses or grade names must
    // do so before calling this. The fixed date lets whole files be compared as text.
    ScoreTables laidOut()
    {
        ScoreTables t;
        workload::LayOutScoreTables(t);
        t.date = QStringLiteral("2026/09/01");
        return t;
    }
    // Saving again under the same name replaces the earlier file, and the path returned before
    // then leads to the new content.
    QString save(const ScoreTables& t, const QString& name = QStringLiteral("校_Kcfz.txt"))
    {
        platform::GbkTextWriter w;
        for (const QString& line : workload::ScoreFileLines(t))
            w.writeLine(line);
        EXPECT_TRUE(w.commit(path(name)));
        return path(name);
    }
};

// Plain TEST without the model fixture, since the default depends on the two names passed in and
// nothing else.
TEST(ScoreDefaultsTest, DefaultsFollowTheCourseNameAndThePrimaryOrSecondaryColumn)
{
    struct Case {
        const char16_t* course;
        const char16_t* grade;
        const char16_t* expected;
    };
    // Grades beginning with 初 or 高 take the secondary score; 小, 幼 and a name of full-width blanks
    // take the primary one. So 语文 gives 10 for 初一 but 12 for 小一 and for the blank name, while 体活
    // gives 20 in both columns.
    const Case cases[] = {
        { u"语文", u"初一", u"10" },
        { u"语文", u"小一", u"12" },
        { u"语文", u"　　", u"12" },
        { u"数学", u"幼大", u"12" },
        { u"英语", u"高一", u"10" },
        { u"英语", u"小三", u"14" },
        { u"外语", u"初一", u"12" },
        { u"外语", u"小一", u"14" },
        { u"自修", u"小一", u"14" },
        { u"自修", u"初一", u"30" },
        { u"体活", u"小一", u"20" },
        { u"体活", u"初一", u"20" },
        { u"生物学", u"初二", u"14" },
        { u"艺术", u"初一", u"16" },
        { u"艺术", u"小一", u"14" },
        { u"课活动", u"初一", u"30" },
        { u"劳动", u"初一", u"12" },
        { u"信息技术", u"小一", u"16" },
        { u"历", u"初一", u"12" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(workload::DefaultCourseScore(QString::fromUtf16(c.course), QString::fromUtf16(c.grade)),
            QString::fromUtf16(c.expected))
            << QString::fromUtf16(c.course).toStdString() << " " << QString::fromUtf16(c.grade).toStdString();
}

// Both conversions divide 10 by the cell and differ in rounding: three decimals for points, a
// whole number for periods. For 1.5 the quotient 6.6667 becomes 6.667 and 7; for 30 it becomes
// 0.333 and 0. Zero, negative, non-numeric and empty cells give an empty text.
TEST(ScoreUnitsTest, ConversionsRoundAndEmptyWhatIsNotAPositiveNumber)
{
    struct Case {
        const char* cell;
        const char* toPoints;
        const char* toPeriods;
    };
    const Case cases[] = {
        { "12", "0.833", "1" },
        { "10", "1", "1" },
        { "30", "0.333", "0" },
        { "0.833", "12.005", "12" },
        { "0.3", "33.333", "33" },
        { "33", "0.303", "0" },
        { "0.4", "25", "25" },
        { "1.5", "6.667", "7" },
        { "0", "", "" },
        { "-5", "", "" },
        { "abc", "", "" },
        { "", "", "" },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(workload::ToPointsPerPeriod(QString::fromLatin1(c.cell)), QString::fromLatin1(c.toPoints))
            << c.cell;
        EXPECT_EQ(
            workload::ToPeriodsPerTenPoints(QString::fromLatin1(c.cell)), QString::fromLatin1(c.toPeriods))
            << c.cell;
    }
    // Whole numbers of periods come back unchanged after a trip through points per period.
    for (int n = 1; n <= 106; ++n)
        EXPECT_EQ(workload::ToPeriodsPerTenPoints(workload::ToPointsPerPeriod(QString::number(n))),
            QString::number(n));
}

TEST_F(ScoreTablesTest, LayoutFillsDefaultsAndAnEmptyGradeNameBecomesPrimary)
{
    gGradeNames[9] = QString();
    ScoreTables t = laidOut();
    // The layout writes the two full-width blanks back into the global name as well as into the
    // heading row.
    EXPECT_EQ(gGradeNames[9], QStringLiteral("　　"));
    // Row 0 is the heading and entry 0 of the course list is no real course, so the table has
    // gCourseCount rows and row k belongs to course k. The teacher table has a heading row too:
    // three teachers make four rows.
    ASSERT_EQ(int(t.course.size()), gCourseCount);
    EXPECT_EQ(t.course[0].join(u'|'), QStringLiteral("代码|课　　　　　　　程|简称|初一|初二|　　"));
    // The third score is 12 because the blank grade name counts as primary; the two 初 grades get
    // 10.
    EXPECT_EQ(t.course[1], (QStringList { "001", "语文", "语", "10", "10", "12" }));
    EXPECT_EQ(t.course[5], (QStringList { "005", "体育", "体", "16", "16", "16" }));
    ASSERT_EQ(int(t.teacher.size()), 4);
    EXPECT_EQ(t.teacher[2], (QStringList { "002", "李四", "10" }));

    // Only the score columns from index 3 on are converted: 10 becomes 1 and 12 becomes 0.833, and
    // the way back gives 10 and 12 again.
    workload::ConvertCourseUnit(t, true);
    EXPECT_EQ(t.course[1].mid(3), (QStringList { "1", "1", "0.833" }));
    workload::ConvertCourseUnit(t, false);
    EXPECT_EQ(t.course[1].mid(3), (QStringList { "10", "10", "12" }));

    // Restoring defaults keeps the unit chosen, and in teacher mode touches only the teacher table.
    t.course[1][3] = QStringLiteral("7");
    workload::ConvertCourseUnit(t, true);
    workload::RestoreDefaults(t);
    EXPECT_TRUE(t.pointsPerPeriod);
    // The 7 typed above had become 1.429. Restoring gives 1, the default of 10 expressed in points
    // per period, and not a bare 10.
    EXPECT_EQ(t.course[1][3], QStringLiteral("1"));
    t.teacherMode = true;
    t.course[1][3] = QStringLiteral("9");
    t.teacher[1][2] = QStringLiteral("3");
    workload::RestoreDefaults(t);
    EXPECT_EQ(t.course[1][3], QStringLiteral("9"));
    EXPECT_EQ(t.teacher[1][2], QStringLiteral("10"));
}

TEST_F(ScoreTablesTest, CourseModeFileIsWrittenAsGbkLinesAndReadBack)
{
    ScoreTables t = laidOut();
    // One cell with a comma and one empty cell: the first must be quoted in the file, and the
    // second leaves a trailing comma so that the row keeps its six values.
    t.course[2][4] = QStringLiteral("1,5");
    t.course[3][5] = QString();
    t.extraPerHead = QStringLiteral("2");
    t.headTeacherExtra = QStringLiteral("8");
    const QString file = save(t);
    // The heading row of the table is not stored; rows begin with course 001 straight after the
    // unit line.
    EXPECT_EQ(readGbkFile(QStringLiteral("校_Kcfz.txt")),
        QStringLiteral(
            "'Kelvora29.95版课程及其分值文件（用户不能修改、删除、隐藏、改名！否则可能运行出错！）\r\n"
            "2026/09/01\r\n"
            "每10分的节数：\r\n"
            "001,语文,语,10,10,10\r\n"
            "002,数学,数,10,\"1,5\",10\r\n"
            "003,英语,英,10,10,\r\n"
            "004,班会,班,12,12,12\r\n"
            "005,体育,体,16,16,16\r\n"
            "'每多一课头增加分：\r\n2\r\n'班主任增加分：\r\n8\r\n"));

    ScoreTables back = laidOut();
    // laidOut gives the same date as the file holds, so without this change a reader that ignored
    // the date would still pass.
    back.date = QStringLiteral("2020/01/01");
    EXPECT_EQ(workload::ReadScoreFile(file, back), workload::ScoreFileRead::Read);
    // Compares the heading row too. It is not in the file, so the reader has to leave the one from
    // the layout in place.
    EXPECT_EQ(back.course, t.course);
    EXPECT_EQ(back.extraPerHead, QStringLiteral("2"));
    EXPECT_EQ(back.headTeacherExtra, QStringLiteral("8"));
    EXPECT_EQ(back.date, QStringLiteral("2026/09/01"));
    EXPECT_FALSE(back.teacherMode);
    EXPECT_TRUE(dialogs->prompts.empty());

    // Points per period are written with their unit line and read back in that unit.
    workload::ConvertCourseUnit(t, true);
    // Overwrites the same file, so the path held in file now leads to the version in points per
    // period.
    save(t);
    ScoreTables points = laidOut();
    EXPECT_EQ(workload::ReadScoreFile(file, points), workload::ScoreFileRead::Read);
    // The laid-out set starts in periods per ten points, so the flag must come from the unit line.
    // The 1 is taken as it stands and not converted again.
    EXPECT_TRUE(points.pointsPerPeriod);
    EXPECT_EQ(points.course[1][3], QStringLiteral("1"));
}

TEST_F(ScoreTablesTest, TeacherModeFileKeepsOnlyTheTeacherTable)
{
    ScoreTables t = laidOut();
    t.teacherMode = true;
    t.teacher[2][2] = QStringLiteral("12.5");
    // A plain double quote in a name is written as the full-width ＂. The name read back therefore
    // differs from the one in memory, as the checks below expect.
    t.teacher[3][1] = QStringLiteral("王\"五");
    t.extraPerHead = QStringLiteral("3");
    save(t);
    EXPECT_EQ(readGbkFile(QStringLiteral("校_Kcfz.txt")),
        QStringLiteral(
            "'Kelvora29.95版教师及其分值文件（用户不能修改、删除、隐藏、改名！否则可能运行出错！）\r\n"
            "2026/09/01\r\n001,张三,10\r\n002,李四,12.5\r\n003,王＂五,10\r\n"));
    ScoreTables back = laidOut();
    EXPECT_EQ(
        workload::ReadScoreFile(path(QStringLiteral("校_Kcfz.txt")), back), workload::ScoreFileRead::Read);
    EXPECT_TRUE(back.teacherMode);
    EXPECT_EQ(back.teacher[2][2], QStringLiteral("12.5"));
    EXPECT_EQ(back.teacher[3][1], QStringLiteral("王＂五"));
    // The 3 set above is not written in teacher mode. The values 0 and 6 are those of the laid-out
    // set, which reading leaves alone.
    EXPECT_EQ(back.extraPerHead, QStringLiteral("0"));
    EXPECT_EQ(back.headTeacherExtra, QStringLiteral("6"));
}

TEST_F(ScoreTablesTest, OlderAndDamagedFilesReadWhatTheyHold)
{
    const QString header = QStringLiteral(
        "'Kelvora29.95版课程及其分值文件（用户不能修改、删除、隐藏、改名！否则可能运行出错！）");
    // Written when the school had one more course: the surplus row is skipped up to the label; the
    // stored date with "-" is shown with "/"; an empty extra-points item reads as "0".
    {
        ScoreTables t = laidOut();
        const QStringList lines { header, "2024-03-01", "每10分的节数：", "001,语文,语,9,9,9",
            "002,数学,数,8,8,8", "003,英语,英,7,7,7", "004,班会,班,6,6,6", "005,体育,体,5,5,5",
            "006,书法,书,4,4,4", "'每多一课头增加分：", "", "'班主任增加分：", "" };
        EXPECT_EQ(workload::ReadScoreLines(lines, t), workload::ScoreFileRead::Read);
        EXPECT_EQ(t.date, QStringLiteral("2024/03/01"));
        EXPECT_EQ(t.course[5].mid(3), (QStringList { "5", "5", "5" }));
        // The two empty extras are treated differently: the one per course head turns into 0, the
        // one for head teachers stays empty.
        EXPECT_EQ(t.extraPerHead, QStringLiteral("0"));
        EXPECT_EQ(t.headTeacherExtra, QString());
        EXPECT_TRUE(dialogs->prompts.empty());
    }
    // Written before 体育 was added: the labels fall into its cells and the reading fails with the message.
    {
        ScoreTables t = laidOut();
        const QStringList lines { header, "2024/03/01", "每10分的节数：", "001,语文,语,9,9,9",
            "002,数学,数,8,8,8", "003,英语,英,7,7,7", "004,班会,班,6,6,6", "'每多一课头增加分：", "1",
            "'班主任增加分：", "5" };
        EXPECT_EQ(workload::ReadScoreLines(lines, t), workload::ScoreFileRead::Damaged);
        EXPECT_EQ(t.course[4].mid(3), (QStringList { "6", "6", "6" }));
        // The reader takes value after value without regard to line ends. Course 5 wants six, but
        // only the two labels and their numbers are left, so they land in cells 0 to 3 and the
        // data runs out at cell 4.
        EXPECT_EQ(
            t.course[5].mid(0, 4), (QStringList { "'每多一课头增加分：", "1", "'班主任增加分：", "5" }));
        ASSERT_EQ(dialogs->prompts.size(), 1u);
        EXPECT_EQ(dialogs->prompts[0].kind, testkit::Prompt::Warning);
        EXPECT_EQ(dialogs->prompts[0].text, QStringLiteral("课程（或教师）及其分值文件没有内容或内容有错！"));
    }
    // A short teacher-mode file names the course table too, since teacher mode comes only at its end.
    {
        ScoreTables t = laidOut();
        dialogs->prompts.clear();
        const QStringList lines { "'Kelvora29.95版教师及其分值文件（用户不能修改）", "2024/03/01",
            "001,张三,9" };
        EXPECT_EQ(workload::ReadScoreLines(lines, t), workload::ScoreFileRead::Damaged);
        // The row that was present has been stored, yet the mode flag is still off. After Damaged,
        // the flag does not tell which table was being filled.
        EXPECT_FALSE(t.teacherMode);
        EXPECT_EQ(t.teacher[1][2], QStringLiteral("9"));
        EXPECT_TRUE(dialogs->saw(QStringLiteral("课程（或教师）及其分值文件没有内容或内容有错！")));
    }
    // An empty file is damaged; a missing one is passed over without a word.
    {
        ScoreTables t = laidOut();
        dialogs->prompts.clear();
        EXPECT_EQ(workload::ReadScoreLines({}, t), workload::ScoreFileRead::Damaged);
        EXPECT_EQ(dialogs->prompts.size(), 1u);
        EXPECT_EQ(
            workload::ReadScoreFile(path(QStringLiteral("无.txt")), t), workload::ScoreFileRead::Missing);
        // Still the one message from the empty list, so the missing file added none.
        EXPECT_EQ(dialogs->prompts.size(), 1u);
    }
}

TEST_F(ScoreTablesTest, OneCharacterShortNamesOfAnOlderFileGiveWayToTheCurrentOnes)
{
    // The courses are replaced before laidOut, which builds the rows and short names from them.
    // Entry 0 is again a placeholder.
    setCourses({ "空课", "语文", "数学学", "英语" }, { "空", "语文", "数学", "英语" });
    gCourseShortNameLength = 2;
    ScoreTables t = laidOut();
    const QStringList lines { "'Kelvora29.95版课程及其分值文件（用户不能修改）", "2024/03/01",
        "每10分的节数：", "001,语文,语,9,9,9", "002,数学学,数,8,8,8", "003,英语,英语,7,7,7",
        "'每多一课头增加分：", "0", "'班主任增加分：", "6" };
    EXPECT_EQ(workload::ReadScoreLines(lines, t), workload::ScoreFileRead::Read);
    // The file holds 语 and 数, shorter than the two characters now in use, so the current short
    // names win. The scores in the same rows are accepted, and the result is Read.
    EXPECT_EQ(t.course[1][2], QStringLiteral("语文"));
    EXPECT_EQ(t.course[2][2], QStringLiteral("数学"));
    EXPECT_EQ(t.course[3][2], QStringLiteral("英语"));
}

} // namespace
