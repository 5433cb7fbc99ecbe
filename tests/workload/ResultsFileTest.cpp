// The workload and allowance file: round trips for any number of course-head columns, the older method
// word, files cut short and values holding commas.
#include "WorkloadFixture.h"

#include "core/Model.h"
#include "platform/TextFile.h"
#include "workload/ResultsFile.h"

using namespace Module1;
using workload::WorkloadResults;

namespace {

// Carries one results record through the writer and the reader and compares the two ends. Messages
// raised on the way are collected in the fixture's dialogs, so a test can also check that nothing
// was reported.
class ResultsFileTest : public workloadtest::WorkloadModelTest {
protected:
    // A row holds heads + 7 values: code and name, the course heads, then five closing columns.
    // With 0, 3 and 12 heads that makes 7, 10 and 19 values. The commas in 李,四 and 1,5 are there
    // to need quoting in the file.
    static WorkloadResults sample(int heads)
    {
        WorkloadResults r;
        r.date = QStringLiteral("2026/09/01");
        r.maxCourseHeads = heads;
        for (int i = 1; i <= 2; ++i) {
            QStringList row { QStringLiteral("00%1").arg(i),
                i == 1 ? QStringLiteral("张三") : QStringLiteral("李,四") };
            // Row i fills its first i + 5 heads and leaves the rest empty: with 12 heads, row 1
            // has six filled and six empty, row 2 seven and five. Empty heads in mid-row must keep
            // their place, or the closing columns would shift.
            for (int k = 0; k < heads; ++k)
                row << (k <= i + 4 ? QStringLiteral("语文初一 %1").arg(k + 10) : QString());
            row << (i == 1 ? QStringLiteral("初一(1)") : QString()) << QStringLiteral("1,5")
                << QStringLiteral("27.00") << QStringLiteral("1.667") << QStringLiteral("45.01");
            r.rows.push_back(row);
        }
        r.schoolPoints = QStringLiteral("54");
        r.decimals = QStringLiteral("1");
        r.plannedTotal = false;
        r.valuePerPoint = QStringLiteral("1.667");
        r.actualTotal = QStringLiteral("90.02");
        return r;
    }
    // Reads into a fresh record, so values that match the original come from the file and not from
    // what the record held before. The checks are EXPECT because ASSERT cannot be used in a
    // function that returns a value.
    WorkloadResults roundTrip(const WorkloadResults& r)
    {
        platform::GbkTextWriter w;
        for (const QString& line : workload::ResultsFileLines(r))
            w.writeLine(line);
        EXPECT_TRUE(w.commit(path(QStringLiteral("校_Gzljt.txt"))));
        WorkloadResults back;
        EXPECT_EQ(workload::ReadResultsFile(path(QStringLiteral("校_Gzljt.txt")), back),
            workload::ResultsRead::Read);
        return back;
    }
    static void expectSame(const WorkloadResults& a, const WorkloadResults& b)
    {
        EXPECT_EQ(a.date, b.date);
        EXPECT_EQ(a.maxCourseHeads, b.maxCourseHeads);
        EXPECT_EQ(a.rows, b.rows);
        EXPECT_EQ(a.schoolPoints, b.schoolPoints);
        EXPECT_EQ(a.decimals, b.decimals);
        EXPECT_EQ(a.plannedTotal, b.plannedTotal);
        EXPECT_EQ(a.plannedTotalText, b.plannedTotalText);
        EXPECT_EQ(a.actualTotal, b.actualTotal);
        EXPECT_EQ(a.valuePerPoint, b.valuePerPoint);
    }
};

TEST_F(ResultsFileTest, RowsTotalsAndSettingsComeBackForAnyNumberOfHeads)
{
    for (int heads : { 0, 3, 12 }) {
        const WorkloadResults r = sample(heads);
        // Index 6 falls in a different column each time: the last value for 0 heads, 1,5 for 3
        // heads and a course head for 12.
        ASSERT_FALSE(r.rows[0].value(6).isEmpty());
        expectSame(roundTrip(r), r);
    }
    // With no rows the count is zero while maxCourseHeads stays 3, so the reader must go straight
    // from the row label to the totals.
    WorkloadResults planned = sample(3);
    planned.plannedTotal = true;
    planned.plannedTotalText = QStringLiteral("10000");
    planned.rows.clear();
    expectSame(roundTrip(planned), planned);
    EXPECT_TRUE(dialogs->prompts.empty());
}

TEST_F(ResultsFileTest, TheFileHoldsItsLinesAsWritten)
{
    WorkloadResults r = sample(1);
    r.rows.resize(1);
    EXPECT_EQ(workload::ResultsFileLines(r),
        (QStringList {
            "'Kelvora29.95版工作量及津贴文件（用户不能修改、删除、隐藏、改名！否则可能运行出错！）",
            "2026/09/01", "'参与统计的人数：", " 1 ", "'课头最大值：", " 1 ", "'各教师的工作量分和津贴：",
            "001,张三,语文初一 10,初一(1),\"1,5\",27.00,1.667班主任,45.01", "'全校分：", "54",
            "'津贴保留小数位数：", "1", "每一分津贴", "1.667", "全校实际总津贴", "90.02", "'每分津贴：",
            "1.667" }));
}

TEST_F(ResultsFileTest, OlderWordsShortFilesAndBadDecimals)
{
    // Stops right after the label for the decimals, so each block below adds its own ending. With
    // zero heads the row has seven values, which puts 12.00 at index 4.
    const QStringList head { "'Kelvora29.95版工作量及津贴文件（用户不能修改）", "2025/01/01",
        "'参与统计的人数：", " 1 ", "'课头最大值：", " 0 ", "'各教师的工作量分和津贴：",
        "001,张三,,3,12.00,2,24.00", "'全校分：", "12", "'津贴保留小数位数：" };
    {
        WorkloadResults r;
        // The word 全校津贴 sets plannedTotal and sends the 24 after it to plannedTotalText;
        // valuePerPoint then comes from the last line.
        EXPECT_EQ(
            workload::ReadResultsLines(
                head + QStringList { "0", "全校津贴", "24", "全校实际总津贴", "24.00", "'每分津贴：", "2" },
                r),
            workload::ResultsRead::Read);
        EXPECT_TRUE(r.plannedTotal);
        EXPECT_EQ(r.plannedTotalText, QStringLiteral("24"));
        EXPECT_EQ(r.valuePerPoint, QStringLiteral("2"));
        EXPECT_EQ(r.decimals, QStringLiteral("0"));
    }
    {
        WorkloadResults r;
        // The lines end before the decimals value. The result is Damaged, yet the row and the
        // school points read up to there stay in the record.
        EXPECT_EQ(workload::ReadResultsLines(head, r), workload::ResultsRead::Damaged);
        ASSERT_EQ(r.rows.size(), 1u);
        EXPECT_EQ(r.rows[0].value(4), QStringLiteral("12.00"));
        EXPECT_EQ(r.schoolPoints, QStringLiteral("12"));
        EXPECT_EQ(dialogs->texts().last(), QStringLiteral("工作量及津贴文件没有内容或内容有错！"));
    }
    {
        WorkloadResults r;
        // The short file above has already raised a message, which would spoil the count of one
        // below.
        dialogs->prompts.clear();
        EXPECT_EQ(
            workload::ReadResultsLines(
                head + QStringList { "5", "每一分津贴", "2", "全校实际总津贴", "24.00", "'每分津贴：", "2" },
                r),
            workload::ResultsRead::Damaged);
        // Decimals of 5 are not accepted and end as 2, but reading goes on: the actual total
        // further down is still filled in.
        EXPECT_EQ(r.decimals, QStringLiteral("2"));
        EXPECT_EQ(r.actualTotal, QStringLiteral("24.00"));
        EXPECT_EQ(dialogs->prompts.size(), 1u);
    }
    WorkloadResults untouched = sample(2);
    EXPECT_EQ(workload::ReadResultsFile(path(QStringLiteral("无_Gzljt.txt")), untouched),
        workload::ResultsRead::Missing);
    EXPECT_EQ(untouched.rows.size(), 2u);
}

TEST_F(ResultsFileTest, TooManyRowsAndUtf8FilesAreRefusedAndChangeNothing)
{
    WorkloadResults r = sample(1);
    const WorkloadResults before = r;
    QStringList lines = workload::ResultsFileLines(sample(1));
    // Index 3 is the line with the number of teachers. A count above 998 is refused before the
    // record is touched, unlike the short file in the test before, which leaves a partly filled
    // one.
    lines[3] = QStringLiteral(" 100000000 ");
    dialogs->prompts.clear();
    EXPECT_EQ(workload::ReadResultsLines(lines, r), workload::ResultsRead::Damaged);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("参与统计的人数为100000000，最多998人。")));
    expectSame(r, before);

    // The same file saved as UTF-8 is not read as garbled GBK.
    QFile f(path(QStringLiteral("校_Gzljt.txt")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(workload::ResultsFileLines(sample(1)).join(QStringLiteral("\r\n")).toUtf8());
    f.close();
    dialogs->prompts.clear();
    EXPECT_EQ(workload::ReadResultsFile(f.fileName(), r), workload::ResultsRead::Damaged);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("工作量及津贴文件“校_Gzljt.txt”是UTF-8编码的文本")));
    expectSame(r, before);
}

} // namespace
