#pragma once
// The scores of a filled score workbook that the statistics cannot use (a text such as "缺考", an error
// value, the scores of a row without a name), named by sheet, row and subject so that the user can decide
// before the computation.
#include "students/ScoreComputation.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace students {

// A student row of a class sheet with scores the statistics cannot use: the sheet's position (1 for the
// first class sheet), its row and what is wrong: "姓名为空" for scores in a row without a name, then per
// score the subject and the cell as typed ("语文成绩“缺考”").
struct UnusableScoreRow {
    int sheet = 0;
    int row = 0;
    QStringList faults;
};

// Scores typed as a text that reads wholly as a number become that number; every other score that is
// no number (a text, an error, a true or false) is named, row by row in sheet order; so is a row with
// scores and an empty name cell, since 人数 counts the names and would leave it out.
std::vector<UnusableScoreRow> takeScoreNumbers(FilledScoreWorkbook& filled);
// Empties the scores of every row without a name, so that no statistic counts them (after the user has
// agreed to compute without them).
void dropScoresWithoutName(FilledScoreWorkbook& filled);
// The question that lists the rows (at most kListedUnusableScoreRows, then how many more) and asks whether
// to compute without those scores.
QString unusableScoresQuestion(const std::vector<UnusableScoreRow>& rows);
inline constexpr int kListedUnusableScoreRows = 30;

} // namespace students
