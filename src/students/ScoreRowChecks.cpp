/*
 * Checks the typed scores of a filled score workbook before the statistics run. takeScoreNumbers
 * goes first: it changes numeric texts into numbers in place and collects the faults row by row.
 * unusableScoresQuestion words that list for the user, and dropScoresWithoutName empties the
 * scores of nameless rows once the user agrees. Index r of a class's scores stands for sheet row
 * ScoreLayout::kFirstStudentRow + r.
 */
#include "students/ScoreRowChecks.h"

#include "platform/VbString.h"

#include <algorithm>
#include <cmath>

namespace students {

using platform::CellValue;

namespace {

// 人数 counts the filled name cells, so a row without a name is no student of the statistics.
bool hasNoName(const ClassScores& c, size_t row)
{
    // The names may be fewer than the score rows; a row past their end counts as nameless.
    return row >= c.names.size() || c.names[row].isEmpty();
}

bool hasScores(const std::vector<CellValue>& scores)
{
    return std::any_of(scores.begin(), scores.end(), [](const CellValue& v) { return !v.isEmpty(); });
}

} // namespace

std::vector<UnusableScoreRow> takeScoreNumbers(FilledScoreWorkbook& filled)
{
    std::vector<UnusableScoreRow> out;
    const QStringList& subjects = filled.request.subjects;
    for (size_t i = 0; i < filled.classes.size(); ++i) {
        ClassScores& c = filled.classes[i];
        for (size_t r = 0; r < c.scores.size(); ++r) {
            UnusableScoreRow bad;
            bad.sheet = int(i) + 1;
            bad.row = ScoreLayout::kFirstStudentRow + int(r);
            // A row with neither a name nor scores is simply unused and gives no fault.
            if (hasNoName(c, r) && hasScores(c.scores[r]))
                bad.faults << QStringLiteral("姓名为空");
            for (size_t j = 0; j < c.scores[r].size(); ++j) {
                CellValue& v = c.scores[r][j];
                if (v.type == CellValue::Type::Text) {
                    bool number = false;
                    const double d = platform::Trim(v.text).toDouble(&number);
                    if (number && std::isfinite(d))
                        v = CellValue::ofNumber(d);
                }
                if (v.isEmpty() || v.type == CellValue::Type::Number)
                    continue;
                bad.faults << subjects.value(int(j)) + QStringLiteral("成绩“")
                        + platform::Trim(v.displayText()) + QStringLiteral("”");
            }
            if (!bad.faults.isEmpty())
                out.push_back(bad);
        }
    }
    return out;
}

void dropScoresWithoutName(FilledScoreWorkbook& filled)
{
    // The cells are blanked, not removed, so that later rows keep their sheet row numbers.
    for (ClassScores& c : filled.classes)
        for (size_t r = 0; r < c.scores.size(); ++r)
            if (hasNoName(c, r))
                std::fill(c.scores[r].begin(), c.scores[r].end(), CellValue());
}

QString unusableScoresQuestion(const std::vector<UnusableScoreRow>& rows)
{
    const QString crlf = QStringLiteral("\r\n");
    QString m = QStringLiteral("　　成绩表中有") + QString::number(rows.size())
        + QStringLiteral("行的成绩不能参加统计：") + crlf;
    // With 35 faulty rows, 30 are listed and the closing line reports 5 more and the position of
    // the last one.
    const size_t listed = std::min(rows.size(), size_t(kListedUnusableScoreRows));
    for (size_t i = 0; i < listed; ++i)
        m += QStringLiteral("第") + QString::number(rows[i].sheet) + QStringLiteral("个工作表第")
            + QString::number(rows[i].row) + QStringLiteral("行：")
            + rows[i].faults.join(QStringLiteral("，")) + crlf;
    if (rows.size() > listed)
        m += QStringLiteral("……还有") + QString::number(rows.size() - listed) + QStringLiteral("行（到第")
            + QString::number(rows.back().sheet) + QStringLiteral("个工作表第")
            + QString::number(rows.back().row) + QStringLiteral("行）。") + crlf;
    return m
        + QStringLiteral(
            "　　这些成绩不计入参加考试人数、总分、均分和名次，如同没有填写。不计这些成绩，继续计算吗？");
}

} // namespace students
