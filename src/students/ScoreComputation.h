#pragma once
// Step 3 of the score statistics: a score workbook of this program, filled with scores by the user, read
// back by its layout, the rows that take no part in the statistics marked by the zero-score mode, and the
// workbook written anew with every statistic computed.
#include "students/ScoreWorkbook.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

namespace students {

// What a filled score workbook holds: the build's settings as far as the sheets show them, the titles of
// its sheets and what was typed into each class sheet.
struct FilledScoreWorkbook {
    ScoreBuildRequest request;
    QStringList titles; // A1 of every sheet, the grade sheet last
    std::vector<ClassScores> classes;
    int namesEntered = 0;
};

// Reads a workbook by the layout of the score workbook. A workbook of another layout (no last sheet
// "年级", a D3 that is not a whole number of at least 1, a row 4 without the subjects) gives nothing and
// why in the program's words; so do more class sheets than a grade has classes (98), more subjects than
// the window takes (kMaxScoreSubjects) and a rate standard outside 10 to 99, each with its bound. The
// student rows end at the first row of every class sheet without its grade-rank formula; in a workbook
// read without formulas (an .xls) at the last row of the class sheets that holds a value.
std::optional<FilledScoreWorkbook> readFilledScoreWorkbook(const platform::Workbook& book, QString* why);

// The zero-score modes of the window: 1 "0分都作为缺考，不参加统计" (a subject score of 0 loses its
// percentage and class rank), 0 "如果总分不为0则单科0分参加统计" (no extra rule), 3
// "如果某科为0分则不计该科及总分" (as 1, and the total's percentage and class rank go too). In every mode a
// row whose total is 0 loses the percentage and class rank of every subject.
void markRowsLeftOut(FilledScoreWorkbook& filled, int zeroScoreMode);

// The workbook written anew into book (empty): the class sheets and the grade summary with every value,
// the titles as read, and on the grade sheet the class rows of a total average 0 (and by the mode, of a
// subject average 0) without their percentage and rank cells.
void writeComputedScoreWorkbook(platform::Workbook& book, const FilledScoreWorkbook& filled,
    int zeroScoreMode, const std::function<void(int)>& progress = {});

} // namespace students
