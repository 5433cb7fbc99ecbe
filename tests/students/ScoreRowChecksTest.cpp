// The scores of a filled score workbook that the statistics cannot use: named by sheet, row and subject,
// numbers typed as text taken as numbers.
#include "StudentsTest.h"

#include "students/ScoreRowChecks.h"

using namespace students;
using platform::CellValue;

namespace {

class ScoreRowChecksTest : public studentstest::StudentsTest { };

// Two classes, subjects 语文 and 数学, each class's rows as given (one list of two scores a row).
FilledScoreWorkbook filledWith(const std::vector<std::vector<std::vector<CellValue>>>& classes)
{
    FilledScoreWorkbook f;
    f.request.subjects = { QStringLiteral("语文"), QStringLiteral("数学") };
    f.request.classCount = int(classes.size());
    for (const auto& rows : classes) {
        ClassScores c;
        for (const auto& scores : rows) {
            c.names.push_back(CellValue::ofText(QStringLiteral("某")));
            c.numbers.push_back(CellValue());
            c.scores.push_back(scores);
        }
        f.classes.push_back(c);
    }
    return f;
}

} // namespace

TEST_F(ScoreRowChecksTest, ScoresThatAreNoNumberAreNamedByRowAndSubject)
{
    const CellValue none;
    FilledScoreWorkbook f = filledWith({
        { { CellValue::ofNumber(90), CellValue::ofText(QStringLiteral("缺考")) }, // sheet 1 row 24
            { CellValue::ofText(QStringLiteral(" 85 ")), none }, // row 25: a number typed as text
            { none, none } }, // row 26: no score, no fault
        { { CellValue::ofError(QStringLiteral("#N/A")),
            CellValue::ofText(QStringLiteral("八十")) } }, // sheet 2
    });
    const std::vector<UnusableScoreRow> rows = takeScoreNumbers(f);
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows[0].sheet, 1);
    EXPECT_EQ(rows[0].row, 24);
    EXPECT_EQ(rows[0].faults, QStringList { QStringLiteral("数学成绩“缺考”") });
    EXPECT_EQ(rows[1].sheet, 2);
    EXPECT_EQ(rows[1].row, 24);
    EXPECT_EQ(
        rows[1].faults, (QStringList { QStringLiteral("语文成绩“#N/A”"), QStringLiteral("数学成绩“八十”") }));
    EXPECT_EQ(f.classes[0].scores[1][0], CellValue::ofNumber(85));
    EXPECT_EQ(f.classes[0].scores[0][1], CellValue::ofText(QStringLiteral("缺考"))) << "kept as typed";

    const QString q = unusableScoresQuestion(rows);
    EXPECT_EQ(q,
        QStringLiteral(
            "　　成绩表中有2行的成绩不能参加统计：\r\n第1个工作表第24行：数学成绩“缺考”\r\n"
            "第2个工作表第24行：语文成绩“#N/A”，数学成绩“八十”\r\n"
            "　　这些成绩不计入参加考试人数、总分、均分和名次，如同没有填写。不计这些成绩，继续计算吗？"));

    // Beyond the listed rows the question says how many more and where they end.
    std::vector<UnusableScoreRow> many;
    for (int r = 24; r < 24 + kListedUnusableScoreRows + 2; ++r)
        many.push_back({ 3, r, { QStringLiteral("语文成绩“缺考”") } });
    const QString long_ = unusableScoresQuestion(many);
    EXPECT_TRUE(long_.contains(
        QStringLiteral("第3个工作表第53行：语文成绩“缺考”\r\n……还有2行（到第3个工作表第55行）。")))
        << long_.toStdString();
    EXPECT_FALSE(long_.contains(QStringLiteral("第54行")));
}

// 人数 counts the name cells; a row with scores but no name is named, and once the user agrees its scores
// are dropped so that no statistic counts what 人数 leaves out.
TEST_F(ScoreRowChecksTest, RowsWithScoresButNoNameAreNamedAndDropped)
{
    const CellValue none;
    const CellValue n90 = CellValue::ofNumber(90), absent = CellValue::ofText(QStringLiteral("缺考"));
    struct Row {
        const char* what;
        CellValue name;
        std::vector<CellValue> scores; // 语文, 数学
        QStringList faults;
        bool dropped;
    };
    const Row table[] = {
        { "named with scores", CellValue::ofText(QStringLiteral("甲")), { n90, n90 }, {}, false },
        { "named, a text score", CellValue::ofText(QStringLiteral("乙")), { n90, absent },
            { QStringLiteral("数学成绩“缺考”") }, false },
        { "no name, numbers", none, { n90, CellValue::ofNumber(0) }, { QStringLiteral("姓名为空") }, true },
        { "empty text as name, one number", CellValue::ofText(QString()), { none, n90 },
            { QStringLiteral("姓名为空") }, true },
        { "no name, a number typed as text", none, { CellValue::ofText(QStringLiteral("85")), none },
            { QStringLiteral("姓名为空") }, true },
        { "no name, a text score too", none, { absent, n90 },
            { QStringLiteral("姓名为空"), QStringLiteral("语文成绩“缺考”") }, true },
        { "no name, no score", none, { none, none }, {}, false },
        { "a name of spaces counts in 人数", CellValue::ofText(QStringLiteral("  ")), { n90, n90 }, {},
            false },
    };
    FilledScoreWorkbook f = filledWith(std::vector<std::vector<std::vector<CellValue>>>(1)); // one class
    ClassScores& c = f.classes[0];
    for (const Row& row : table) {
        c.names.push_back(row.name);
        c.numbers.push_back(CellValue::ofNumber(double(c.numbers.size() + 1)));
        c.scores.push_back(row.scores);
    }
    const std::vector<UnusableScoreRow> rows = takeScoreNumbers(f);
    dropScoresWithoutName(f);
    size_t next = 0;
    for (size_t i = 0; i < std::size(table); ++i) {
        const Row& row = table[i];
        SCOPED_TRACE(row.what);
        const int sheetRow = ScoreLayout::kFirstStudentRow + int(i);
        if (row.faults.isEmpty()) {
            EXPECT_TRUE(next == rows.size() || rows[next].row != sheetRow);
        } else {
            ASSERT_LT(next, rows.size());
            EXPECT_EQ(rows[next].sheet, 1);
            EXPECT_EQ(rows[next].row, sheetRow);
            EXPECT_EQ(rows[next].faults, row.faults);
            ++next;
        }
        for (size_t j = 0; j < row.scores.size(); ++j)
            EXPECT_EQ(c.scores[i][j].isEmpty(), row.dropped || row.scores[j].isEmpty()) << j;
        EXPECT_EQ(c.numbers[i], CellValue::ofNumber(double(i + 1))) << "the rest of the row stays";
    }
    EXPECT_EQ(next, rows.size());
    EXPECT_TRUE(unusableScoresQuestion(rows).contains(QStringLiteral("第1个工作表第26行：姓名为空\r\n")));
}
