#pragma once
// The grade student table of the placement window: its fixed layout, the blank and the simulated table,
// the formats of the student table and of the grade statistics table beside it, and the student rows
// read as records and sorted by class and score.
#include "platform/Random.h"
#include "platform/Workbook.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace students {

// Columns of the student table (A to G) and of the grade statistics table (I to N).
inline constexpr int kSerialColumn = 1; // A 级内序号
inline constexpr int kClassColumn = 2; // B 班级
inline constexpr int kNumberInClassColumn = 3; // C 班内序号
inline constexpr int kStudentNumberColumn = 4; // D 学号, text
inline constexpr int kNameColumn = 5; // E 姓名
inline constexpr int kGenderColumn = 6; // F 性别
inline constexpr int kScoreColumn = 7; // G 成绩
inline constexpr int kStudentTableColumns = 7;
inline constexpr int kStatClassColumn = kStudentTableColumns + 2; // I
inline constexpr int kStatCountColumn = kStatClassColumn + 1; // J
inline constexpr int kStatBoysColumn = kStatClassColumn + 2; // K
inline constexpr int kStatGirlsColumn = kStatClassColumn + 3; // L
inline constexpr int kStatAverageColumn = kStatClassColumn + 4; // M
inline constexpr int kStatTotalColumn = kStatClassColumn + 5; // N
inline constexpr int kHeaderRow = 4;
inline constexpr int kFirstStudentRow = 5;
// The simulated table keeps the names it gave in a list of this many at most.
inline constexpr int kMaxSimulatedStudents = 50000;

// The placement modes, by the index of their option button.
enum PlacementMode { RandomMode = 0, GenderMode = 1, ScoreMode = 2, ScoreGenderMode = 3, KeyClassMode = 4 };

// The texts of the window and its tables.
QString boyText(); // "男"
QString girlText(); // "女"

// The blank table: D1 "<grade>年级学生表", the header block, the headings of row 4 and one row per
// student with its serial number and "男"; then the formats (Njxsbgs).
void writeBlankTable(platform::Worksheet& sheet, const QString& gradeName, int classCount, int studentCount);

// The four answers the simulated table is made from.
struct SimulatedTableAnswers {
    int lowestScore = 300;
    int highestScore = 600;
    int classCount = 12;
    int studentCount = 600;
    QString gradeName; // the grade typed in the window; "" gives the title "模拟年级学生表"
};
// Asks the questions (input boxes titled "请回答"): the score range, and the class and student counts
// unless the window already has them (typed counts above 0 are taken as they are). A cancelled or
// non-numeric answer, a lower bound above the upper or more students than the name list holds is refused
// with a message: nothing.
std::optional<SimulatedTableAnswers> askSimulatedTableAnswers(int typedClasses = 0, int typedStudents = 0);
// The title of a simulated table: the grade's name + "年级模拟学生表", or "模拟年级学生表" without one.
QString simulatedTableTitle(const QString& gradeName);

// The simulated table: generated names (three characters, each unique), genders and scores between the
// bounds, all drawn from the generator; then the formats.
void writeSimulatedTable(
    platform::Worksheet& sheet, const SimulatedTableAnswers& answers, platform::RandomGenerator& random);
// One simulated name: surname, a given-name character or "　", and a given-name character other than the
// list's last.
QString drawSimulatedName(platform::RandomGenerator& random);

// Njxsbgs: alignment, wrapping, widths, the white header block and the lines around row 4.
void formatStudentTable(platform::Worksheet& sheet);
// Njtjbgs: widths, hidden columns and lines of the grade statistics table for the mode; with key classes
// the last line is under the ordinary classes' row.
void formatStatisticsTable(platform::Worksheet& sheet, int mode, int classCount, bool keyClasses);
// The last column of the statistics table in the mode: J (mode 0), L (1) or N (2 to 4).
int lastStatisticsColumn(int mode);

// One student row, its seven cells as they stand.
struct StudentRecord {
    std::array<platform::CellValue, kStudentTableColumns> cells;

    const platform::CellValue& cell(int column) const { return cells[static_cast<size_t>(column - 1)]; }
    platform::CellValue& cell(int column) { return cells[static_cast<size_t>(column - 1)]; }
    // The class number in B (0 when empty) and the score in G, each the number at the start of the cell.
    int classNumber() const;
    void setClassNumber(int classNumber);
    double score() const;
    bool hasScore() const { return !cell(kScoreColumn).isEmpty(); }
    QString gender() const;
    bool isBoy() const { return gender() == boyText(); }
};

// Rows first to last of columns A to G.
std::vector<StudentRecord> readStudentRows(const platform::Worksheet& sheet, int firstRow, int lastRow);
// The records into columns A to G from the row on.
void writeStudentRows(platform::Worksheet& sheet, int firstRow, const std::vector<StudentRecord>& rows);

// Stable sorts of student records: numbers compared as numbers, "男" before "女"; equal keys keep their
// order.
void sortByClassThenScore(std::vector<StudentRecord>& rows); // class ascending, score descending
void sortByScore(std::vector<StudentRecord>& rows); // score descending
void sortByGenderThenScore(std::vector<StudentRecord>& rows); // boys first, score descending
void sortByGender(std::vector<StudentRecord>& rows); // boys first

} // namespace students
