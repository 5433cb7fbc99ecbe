#pragma once
// The placement of a grade's students into classes, in memory over the student rows of the grade
// student table: reading the table, the target sizes and ideal averages, the five modes, the serpentine
// dealing, the random renumbering, the class statistics and the balancing of class averages.
#include "platform/Random.h"
#include "students/GradeTable.h"
#include "students/PlacementValues.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace platform {
class Workbook;
}

namespace students {

// A grade holds at most this many students: the random mode's working lists hold no more.
inline constexpr int kMaxGradeStudents = 99999;

// The grade student table as opened: its workbook, counts and title, and the student rows.
struct OpenedGradeTable {
    std::shared_ptr<platform::Workbook> book;
    QString path;
    int classCount = 0; // B3; 0 marks a placement result
    int studentCount = 0; // F3
    QString title; // D1
    QString gradeName; // D1 before its first "年"
};

// Opens the .xlsx file; an unreadable file is reported (ShowInfo) and gives nothing.
std::optional<OpenedGradeTable> openGradeTable(const QString& path);
// The checks of a fresh table before anything is placed; each refusal is reported (ShowInfo) and gives
// false: a class count below 0 or above 98, a title without "年", a student count of 0, below 0 or above
// 99999, fewer students than classes, scores whose total no whole number holds.
bool checkGradeTable(const OpenedGradeTable& table);
// The student count F3 and the scores of rows 5 to that count + 4 of a sheet, checked as the placement and
// the recomputation need them; a refusal is reported (ShowInfo, ending with notDone) and gives false.
bool studentRowsUsable(const platform::Worksheet& sheet, int studentCount, const QString& notDone);
// A count in a cell (the number at the start of its text), whole, held within the range of int.
int countInCell(const QString& text);

// A student row the placement cannot use: its sheet row and what is wrong with it, each fault in the
// window's words ("性别“未知”", "成绩“缺考”", "姓名为空").
struct UnusableRow {
    int sheetRow = 0;
    QStringList faults;
};
// The rows of the student table (rows[0] on sheet row 5) that the mode cannot use: an empty name in every
// mode; a gender other than "男" and "女" where the mode counts genders (modes 1, 3 and 4); a score that is
// no number where it uses scores (modes 2 to 4). With classCount above 0 (a result workbook counted
// again) a row must also name a class of 1 to classCount. A score typed as a text that reads wholly as a
// number is taken as that number (so written back).
std::vector<UnusableRow> findUnusableRows(std::vector<StudentRecord>& rows, int mode, int classCount = 0);
// The question that lists the rows (at most kListedUnusableRows of them, then how many more) and asks
// whether to go on without them; placing is true for a placement, false for a recount.
QString unusableRowsQuestion(const std::vector<UnusableRow>& rows, bool placing);
inline constexpr int kListedUnusableRows = 30;

// What the key-class boxes hold when the placement starts (mode 4).
struct KeyClassRequest {
    bool sizeOption = true; // "定每个重点班的人数", else "定重点班的最低分"
    int keyClassCount = 0;
    int boxNumber = 0; // the number in the size / minimum-score box
    QString boxText; // as typed, for the tie message
};

// The statistics of one class as the result workbook's formulas give them.
struct ClassStatistics {
    int students = 0;
    int boys = 0;
    int girls = 0;
    double total = 0;
    int scoredStudents = 0; // the cells AVERAGE counts
    bool hasAverage() const { return scoredStudents > 0; }
    double average() const { return scoredStudents > 0 ? total / scoredStudents : 0; }
};

class Placement {
public:
    Placement(PlacementValues& values, platform::RandomGenerator& random);

    PlacementValues& v;
    platform::RandomGenerator& random;
    // The student rows in sheet order: index 0 is sheet row 5.
    std::vector<StudentRecord> rows;

    std::array<std::array<int, 2>, kMaxClasses + 1> mClassRows {}; // per class: first and last sheet row
    std::array<double, kMaxClasses + 1> mClassAverages {};
    std::array<double, kMaxClasses + 1> mClassTotals {};
    std::array<double, 3> mHighestAverage {};
    std::array<double, 3> mLowestAverage {};
    std::array<int, 3> mHighestAverageClass {};
    std::array<int, 3> mLowestAverageClass {};
    std::array<int, kMaxClasses + 1> mRandomClassNumbers {};
    int mKeyTargetAverage = 0;
    int mOrdinaryTargetAverage = 0;
    int mSwapPassCount = 0;

    // Progress bar value (or -1 to keep it) and progress text (empty to keep it).
    std::function<void(int, const QString&)> progress;
    // Set when the balancing stops on two classes trading places: the message the window's red note
    // shows.
    QString oscillationMessage;

    // Students the placement leaves in no class (rows it cannot use, the user agreeing), in sheet order;
    // the grade sheet keeps them below the placed students, their class empty.
    std::vector<StudentRecord> leftOut;

    // Takes the student rows 5 to students + 4 of the table's first sheet, sorted by class and score; the
    // rows the mode cannot use (findUnusableRows; a recount of a result workbook also needs a class of 1 to
    // classCount) are listed and asked about first: on 否 nothing is taken and false; on 是 they go into
    // leftOut with their class emptied. A placement left with fewer students than
    // classes is refused with its message (false).
    bool takeUsableRows(const platform::Worksheet& sheet, int studentCount, int classCount, bool recount);
    // Counts the grade's boys and girls into mGradeCounts(1) and (2).
    void countGenders();

    // The targets of every class (modes 0 to 3) and the ideal averages; in mode 4 the key students and
    // classes too. False, after the message, when the placement cannot go on.
    bool computeTargets(const KeyClassRequest& key);
    // Deals the class numbers by the mode and records the class blocks. False, after the message, when
    // the table lacks the genders or scores the mode needs.
    bool placeStudents();
    // The grid's texts for class i (columns 0 to 4 by the mode).
    QStringList gridRow(int classNumber) const;
    int idealAverage(int classNumber) const;

    // Serpentine dealing of classes first..last from the sheet row on; returns the row it ended on.
    int Tbj(
        int startRow, int firstClass, int lastClass, int students, int boys, int girls, int rowLimitCount);
    // Gives the classes first..last new numbers, a random permutation; then sorts by class.
    void Sjjhbh(int firstClass, int lastClass);

    // Sorts the rows by class, then score (highest first), and records each class's block of rows.
    void Bjhcjpx();
    void recordClassBlocks(); // the first and last row of each class, in the sorted rows
    // The statistics of a class over the rows of its block.
    ClassStatistics statistics(int classNumber) const;
    // Re-sorts and re-reads boys, girls and averages of every class.
    void Tjfbjg();
    // Reads counts and averages of classes x..y and the extremes of group g.
    void Jsbjjfjz(int x, int y, int g);
    // Balances the class averages of group g (0 all, 1 key, 2 ordinary classes) by swapping students.
    void Tz(int g);
    // The spread of the group's averages and the limit it must stay below, by the tolerance options.
    double spread(int g) const;
    double spreadLimit() const;
    // The balancing of the mode: none, all classes, or the key and the ordinary classes.
    void balance();
    // The random renumbering of the mode.
    void renumberClasses();
    // C: the students of each class numbered 1, 2, ... in their order.
    void numberWithinClasses();

private:
    void report(int value, const QString& text = {}) const;
    void setTargets(int first, int last, int students, int index);
    int sumScores(int firstIndex, int lastIndex) const;
    void dealRandom();
    void dealByScore();
};

// The balancing's choice of students, as 1-based positions within a class block of the given size: the
// student the lowest class gives (three quarters down; a class of one gives its only student), and the
// one the highest class gives back: the first whose score lies within 5, else 10, else 15 of the target,
// else the one a quarter down plus two (kept inside the block).
int positionFromLowestClass(int size);
int positionFromHighestClass(const std::vector<int>& blockScores, int target);

// tenth(v) and whole(v) of the balancing and the result message.
double tenth(double v);
double whole(double v);

} // namespace students
