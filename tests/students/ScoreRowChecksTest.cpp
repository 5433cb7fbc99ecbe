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
            "　　成绩表中有2行的成绩不是数值，不能参加统计：\r\n第1个工作表第24行：数学成绩“缺考”\r\n"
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
