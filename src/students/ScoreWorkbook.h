#pragma once
// The score workbook of one exam of a grade: its layout (class sheets "1" ... n and "年级", blocks of four
// columns per subject and one for the total, students from row 24, statistics over rows 24 to 2033), the
// statistics our code computes for every formula, and the build of the workbook.
#include "platform/Workbook.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace students {

// Where everything of a score sheet stands.
struct ScoreLayout {
    static constexpr int kFirstStudentRow = 24;
    static constexpr int kLastFormulaRow = 2033;
    static constexpr int kMaxClassSize = 2010;
    int classCount = 1; // n
    int subjectCount = 1; // k
    int lastStudentRow = 24; // largest class size + 23

    int lastColumn() const { return 4 * subjectCount + 6; }
    int blockCount() const { return subjectCount + 1; } // the subjects, then the total
    // Columns of block j (1 .. k + 1): score, percentage, class rank, grade rank.
    static int scoreColumn(int block) { return 4 * block - 1; }
    static int percentColumn(int block) { return 4 * block; }
    static int classRankColumn(int block) { return 4 * block + 1; }
    static int gradeRankColumn(int block) { return 4 * block + 2; }
};

// The subjects one score workbook holds at most (the window's subject list takes no more).
inline constexpr int kMaxScoreSubjects = 30;

// What the window gives the build.
struct ScoreBuildRequest {
    QString gradeName;
    QString examName;
    QStringList subjects;
    int classCount = 0;
    int largestClassSize = 0;
    std::array<int, 3> thresholds { 80, 60, 39 }; // excellent, pass, poor
    bool hidePercent = false;
    bool hideClassRank = false;
    bool hideGradeRank = false;
    bool hideBands = false;
    bool hideRates = false;
    int rankKindsShown = 2;
    // How a score of 0 takes part (the window's options): 1 "0分都作为缺考，不参加统计" and 3
    // "如果某科为0分则不计该科及总分" leave a 0 out of a subject's statistics, 0
    // "如果总分不为0则单科0分参加统计" keeps it. A total of 0 (no score entered) never takes part, and in
    // mode 3 neither does the total of a student with a 0.
    int zeroScoreMode = 1;
    QString titleFontName = QStringLiteral("黑体");
    int titleFontSize = 16;
    QString bodyFontName = QStringLiteral("宋体");
    double bodyFontSize = 9;
};

// The thresholds as typed: whole numbers 10 to 99, excellent >= pass >= poor. Refused with a message (the
// box named, or the order) and nothing; otherwise the three numbers.
std::optional<std::array<int, 3>> checkThresholds(const QStringList& typed);

// HXzlk: the column width for a number of characters in the body font size.
double columnWidthForCharacters(int characters, double bodyFontSize);

// What a class sheet holds that the user typed: full marks per subject, and per student the number,
// name and the score of each subject (empty cells as empty values).
struct ClassScores {
    std::vector<platform::CellValue> fullMarks; // per subject; empty means the template's 100
    std::vector<platform::CellValue> numbers;
    std::vector<platform::CellValue> names;
    std::vector<std::vector<platform::CellValue>> scores; // [student][subject]
    // Rows that take no part in the percentage statistics: [student][block 0 .. k] true when that block's
    // percentage and class-rank cells stay empty (missing entries: the row takes part).
    std::vector<std::vector<bool>> cleared;
};

// Writes the class sheets of the workbook (its sheets 1 .. n, already named) and the grade summary on
// sheet n + 1, every formula with the value computed from the scores. progress (when given) receives 0 to
// 95 as the sheets are written.
void writeScoreSheets(platform::Workbook& book, const ScoreBuildRequest& request,
    const std::vector<ClassScores>& classes, const std::function<void(int)>& progress = {});

// The build of step 1: a new workbook with the sheets "1" ... n and "年级".
void buildScoreWorkbook(platform::Workbook& book, const ScoreBuildRequest& request,
    const std::function<void(int)>& progress = {});

} // namespace students
