/*
 * Reads a grade student table from a workbook, deals its students into classes, and swaps students
 * between classes until their score averages lie close together. The Placement methods share the
 * in-memory rows and mClassRows, which holds the first and last sheet row of each class block, so
 * a change of class must be followed by a new sort and new blocks. takeUsableRows fills the rows,
 * countGenders and computeTargets then set the counts and may reorder the rows, and placeStudents
 * deals from that order. Balancing, renumbering and numbering within classes all work on the
 * blocks that placeStudents leaves behind.
 */
#include "students/Placement.h"

#include "core/Messages.h"
#include "platform/VbString.h"
#include "platform/Workbook.h"
#include "platform/XlsxReader.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace students {

using platform::CellValue;

namespace {

// Formats a number the way a cell shows it, so that messages and grid rows match the sheet.
QString num(double n)
{
    return CellValue::ofNumber(n).displayText();
}

// A whole number, halves to even; beyond the range of int it stays at the nearest end (the checks of the
// table keep the scores well inside, so that only a value no table reaches is held so).
int wholeNumber(double v)
{
    const double r = std::nearbyint(v);
    // The comparisons are negated so that a NaN, for which each comparison is false, is caught
    // here and gives the lowest int instead of reaching the cast, which would be undefined.
    if (!(r > double(std::numeric_limits<int>::min())))
        return std::numeric_limits<int>::min();
    if (!(r < double(std::numeric_limits<int>::max())))
        return std::numeric_limits<int>::max();
    return int(r);
}

// A score total is held as a whole number: after each score the sum is rounded, halves to even.
int addScore(int total, double score)
{
    // Rounding at each step can differ from rounding the exact sum: 80.5 + 80.5 gives 80 after the
    // first score and 160 after the second (160.5 goes to the even number), not 161. The order of
    // the scores can therefore change the total.
    return wholeNumber(double(total) + score);
}

} // namespace

// The 1-based place, in a block sorted from the highest score down, of the student the lowest
// class gives away: three quarters down the block. 40 students give 30; a class of 1 gives 0,
// which is raised to 1.
int positionFromLowestClass(int size)
{
    return std::max(1, int(std::floor(0.75 * size)));
}

// Finds the student whose score comes near the target. The narrow tolerance is tried on the whole
// block before a wider one, and within a tolerance the first match wins. With scores 520, 512, 498
// and target 505, nothing lies within 5, then 512 differs by 7 and gives position 2.
int positionFromHighestClass(const std::vector<int>& blockScores, int target)
{
    for (int tolerance : { 5, 10, 15 })
        for (size_t i = 0; i < blockScores.size(); ++i)
            if (std::abs(blockScores[i] - target) < tolerance)
                return int(i) + 1;
    const int size = int(blockScores.size());
    // With no score within 15 of the target, a place just below the top quarter is taken: 40
    // students give 10 + 2 = 12. The minimum keeps small blocks in range, as a block of 1 would
    // otherwise give 2.
    return std::min(size, int(std::floor(0.25 * size)) + 2);
}

// Halves go up here and in whole(), unlike wholeNumber, which sends them to the even neighbour:
// whole(2.5) is 3, wholeNumber(2.5) is 2.
double tenth(double v)
{
    return std::floor(v * 10 + 0.5) / 10;
}
double whole(double v)
{
    return std::floor(v + 0.5);
}

// ---- Opening the table ----------------------------------------------------------------------------------

std::optional<OpenedGradeTable> openGradeTable(const QString& path)
{
    QString error;
    std::shared_ptr<platform::Workbook> book = platform::readXlsx(path, &error);
    if (!book) {
        Module1::ShowInfo(QStringLiteral("　　") + error);
        return std::nullopt;
    }
    OpenedGradeTable t;
    t.book = book;
    t.path = QFileInfo(path).absoluteFilePath();
    const platform::Worksheet& s = book->sheet(1);
    // The counts come from B3 and F3 and the title from D1. They are stored here without a check;
    // checkGradeTable does the refusing, so it has to pass before the counts are used.
    t.classCount = countInCell(s.text(3, 2));
    t.studentCount = countInCell(s.text(3, 6));
    t.title = s.text(1, 4);
    // The grade's name is what stands before the first "年": "高一年级学生表" gives "高一". A title without
    // that character leaves the name empty, and checkGradeTable refuses such a table.
    const int year = t.title.indexOf(QStringLiteral("年"));
    t.gradeName = year < 0 ? QString() : t.title.left(year);
    return t;
}

int countInCell(const QString& text)
{
    return wholeNumber(platform::Val(text));
}

// Checks the count first, since it bounds the loop over the score cells. The messages quote F3 as
// typed, because the count itself may have been rounded or held at the end of the int range.
bool studentRowsUsable(const platform::Worksheet& sheet, int studentCount, const QString& notDone)
{
    const QString typed = sheet.text(3, 6);
    if (studentCount == 0) {
        Module1::ShowInfo(QStringLiteral("　　年级学生表的人数（F3格）为0，表中没有学生，") + notDone);
        return false;
    }
    if (studentCount < 0 || studentCount > kMaxGradeStudents) {
        Module1::ShowInfo(QStringLiteral("　　年级学生表的人数（F3格）为") + typed
            + QStringLiteral("，一个年级的学生数只能是1到") + num(kMaxGradeStudents) + QStringLiteral("，")
            + notDone);
        return false;
    }
    // The totals of the placement are whole numbers: the scores together must fit in one.
    double total = 0;
    for (int r = kFirstStudentRow; r < kFirstStudentRow + studentCount; ++r) {
        // A record with just the score cell filled is enough to read the score by the same rule
        // the placement uses later, without reading the other six columns.
        StudentRecord rec;
        rec.cell(kScoreColumn) = sheet.value(r, kScoreColumn);
        const double score = rec.score();
        // Absolute values are added so that negative scores cannot cancel large ones and hide a
        // partial sum that would not fit in an int.
        total += std::abs(score);
        // The finite test stands on its own because a NaN score would make the total NaN, and a
        // NaN is never >= the limit.
        if (!std::isfinite(score) || total >= double(std::numeric_limits<int>::max())) {
            Module1::ShowInfo(QStringLiteral("　　年级学生表G") + QString::number(r)
                + QStringLiteral("格的成绩") + sheet.text(r, kScoreColumn)
                + QStringLiteral("太大，全年级的成绩总和不能超过") + num(std::numeric_limits<int>::max())
                + QStringLiteral("（是否把学号填进了成绩列？），") + notDone);
            return false;
        }
    }
    return true;
}

bool checkGradeTable(const OpenedGradeTable& t)
{
    const QString notPlaced = QStringLiteral("没有分班。");
    if (t.classCount < 0) {
        Module1::ShowInfo(QStringLiteral("　　年级学生表的班数（B3格）为") + t.book->sheet(1).text(3, 2)
            + QStringLiteral("，班数不能是负数，") + notPlaced);
        return false;
    }
    if (t.classCount > kMaxClasses) {
        Module1::ShowInfo(QStringLiteral("　　年级学生表的班数为") + num(t.classCount)
            + QStringLiteral("，一个年级最多只能分") + num(kMaxClasses) + QStringLiteral("个班，")
            + notPlaced);
        return false;
    }
    if (!t.title.contains(QStringLiteral("年"))) {
        Module1::ShowInfo(QStringLiteral("　　打开的表格的D1格里没有“×××年级学生表”这样的标题，")
            + QStringLiteral("可能不是本软件产生的年级学生表，") + notPlaced);
        return false;
    }
    if (!studentRowsUsable(t.book->sheet(1), t.studentCount, notPlaced))
        return false;
    // With at least as many students as classes, setTargets gives each class one student or more.
    // Rows left out later can lower the number, so takeUsableRows repeats this comparison with the
    // rows that remain.
    if (t.studentCount < t.classCount) {
        Module1::ShowInfo(QStringLiteral("　　年级学生数") + num(t.studentCount) + QStringLiteral("少于班数")
            + num(t.classCount) + QStringLiteral("，无法分班！"));
        return false;
    }
    return true;
}

// ---- Rows the placement cannot use ----------------------------------------------------------------------

std::vector<UnusableRow> findUnusableRows(std::vector<StudentRecord>& rows, int mode, int classCount)
{
    const bool genders = mode == GenderMode || mode == ScoreGenderMode || mode == KeyClassMode;
    // Relies on the order of PlacementMode: score, score with gender, and key classes are 2, 3 and
    // 4.
    const bool scores = mode >= ScoreMode;
    auto quoted = [](const QString& what, const QString& text) {
        return what + QStringLiteral("“") + text + QStringLiteral("”");
    };
    std::vector<UnusableRow> out;
    for (size_t i = 0; i < rows.size(); ++i) {
        StudentRecord& rec = rows[i];
        UnusableRow bad;
        bad.sheetRow = int(i) + kFirstStudentRow;
        if (platform::Trim(rec.cell(kNameColumn).displayText()).isEmpty())
            bad.faults << QStringLiteral("姓名为空");
        if (genders) {
            const QString g = rec.gender();
            if (g.isEmpty())
                bad.faults << QStringLiteral("性别为空");
            else if (g != boyText() && g != girlText())
                bad.faults << quoted(QStringLiteral("性别"), g);
        }
        if (scores) {
            CellValue& score = rec.cell(kScoreColumn);
            // A score such as "85" stored as text is turned into a number in the caller's record,
            // because statistics() counts number cells alone. The flag is set when the complete
            // text is a number, so "85分" stays text and is reported below; the finite test keeps
            // out texts such as "inf".
            if (score.type == CellValue::Type::Text) {
                bool whole = false;
                const double d = platform::Trim(score.text).toDouble(&whole);
                if (whole && std::isfinite(d))
                    score = CellValue::ofNumber(d);
            }
            if (score.type != CellValue::Type::Number) {
                const QString text = platform::Trim(score.displayText());
                bad.faults << (text.isEmpty() ? QStringLiteral("成绩为空")
                                              : quoted(QStringLiteral("成绩"), text));
            }
        }
        if (classCount > 0) {
            // The text is looked at as well as the number because an empty cell also reads as
            // class 0. So an empty cell is reported as empty, while a typed 0, or 13 in a grade of
            // 12 classes, is quoted as out of range.
            const QString text = platform::Trim(rec.cell(kClassColumn).displayText());
            const int k = rec.classNumber();
            if (text.isEmpty())
                bad.faults << QStringLiteral("班级为空");
            else if (k < 1 || k > classCount)
                bad.faults << quoted(QStringLiteral("班级"), text) + QStringLiteral("不在1到")
                        + num(classCount) + QStringLiteral("之间");
        }
        if (!bad.faults.isEmpty())
            out.push_back(bad);
    }
    return out;
}

QString unusableRowsQuestion(const std::vector<UnusableRow>& rows, bool placing)
{
    const QString crlf = QStringLiteral("\r\n");
    QString m = QStringLiteral("　　年级学生表中有") + num(double(rows.size()))
        + (placing ? QStringLiteral("行学生不能分班：") : QStringLiteral("行学生不能统计：")) + crlf;
    const size_t listed = std::min(rows.size(), size_t(kListedUnusableRows));
    for (size_t i = 0; i < listed; ++i)
        m += QStringLiteral("第") + num(rows[i].sheetRow) + QStringLiteral("行：")
            + rows[i].faults.join(QStringLiteral("，")) + crlf;
    // Beyond the listed rows the question gives just how many more there are and the sheet row of
    // the last one, which is back() because the rows are in ascending order.
    if (rows.size() > listed)
        m += QStringLiteral("……还有") + num(double(rows.size() - listed)) + QStringLiteral("行（到第")
            + num(rows.back().sheetRow) + QStringLiteral("行）。") + crlf;
    m += placing
        ? QStringLiteral(
            "　　这些学生不分进任何班级，留在年级表的最后，“班级”列为空。不分这些学生，继续分班吗？")
        : QStringLiteral(
            "　　这些学生不计入任何班级，留在年级表的最后，“班级”列为空。不计这些学生，继续统计吗？");
    return m;
}

// ---- Targets --------------------------------------------------------------------------------------------

Placement::Placement(PlacementValues& values, platform::RandomGenerator& random)
    : v(values)
    , random(random)
{
}

void Placement::report(int value, const QString& text) const
{
    if (progress)
        progress(value, text);
}

// Splits the sheet's students into rows, which take part, and leftOut, which get no class. Both
// members are left as they were until the refusals and the question are past, so a false return
// changes neither. With recount the classes already in the table are checked and kept as the
// basis; otherwise they do not matter.
bool Placement::takeUsableRows(
    const platform::Worksheet& sheet, int studentCount, int classCount, bool recount)
{
    // The last row is the count plus the header row: 600 students are rows 5 to 604. The clamp
    // keeps a count outside the permitted range from reading rows without end.
    std::vector<StudentRecord> all = readStudentRows(
        sheet, kFirstStudentRow, std::clamp(studentCount, 0, kMaxGradeStudents) + kHeaderRow);
    // A table without any gender (or score) the mode needs is refused as a whole, not row by row.
    const int mode = v.mPlacementMode;
    auto none = [&all](auto&& has) { return std::none_of(all.begin(), all.end(), has); };
    if ((mode == GenderMode || mode == ScoreGenderMode)
        && none([](const StudentRecord& r) { return !r.cell(kGenderColumn).isEmpty(); })) {
        Module1::ShowInfo(QStringLiteral("打开的年级学生表里没有性别，无法按性别平均分班！"));
        return false;
    }
    if (mode >= ScoreMode && none([](const StudentRecord& r) { return r.hasScore(); })) {
        Module1::ShowInfo(QStringLiteral("打开的年级学生表里没有成绩，无法按成绩平均分班！"));
        return false;
    }
    const std::vector<UnusableRow> unusable = findUnusableRows(all, mode, recount ? classCount : 0);
    if (!unusable.empty() && !Module1::AskYesNo(unusableRowsQuestion(unusable, !recount)))
        return false;
    if (!recount && int(all.size() - unusable.size()) < classCount) {
        Module1::ShowInfo(QStringLiteral("　　年级学生表中能分班的学生数")
            + num(double(all.size() - unusable.size())) + QStringLiteral("少于班数") + num(classCount)
            + QStringLiteral("，无法分班！"));
        return false;
    }
    rows.clear();
    leftOut.clear();
    size_t next = 0;
    for (size_t i = 0; i < all.size(); ++i) {
        // The unusable rows are in sheet order, so one cursor that moves forward on each match is
        // enough to separate them in a single pass.
        if (next < unusable.size() && unusable[next].sheetRow == int(i) + kFirstStudentRow) {
            ++next;
            StudentRecord rec = all[i];
            // A left-out student must not keep an old class or number, which would look like a
            // result of this placement.
            rec.cell(kClassColumn) = CellValue();
            rec.cell(kNumberInClassColumn) = CellValue();
            leftOut.push_back(rec);
        } else {
            rows.push_back(all[i]);
        }
    }
    sortByClassThenScore(rows);
    return true;
}

// Must run before computeTargets in the gender modes, which divides the boys counted here among
// the classes. Girls are the rest, so in a mode that does not check genders an empty or odd gender
// counts among them.
void Placement::countGenders()
{
    const int s = int(rows.size());
    const int boys
        = int(std::count_if(rows.begin(), rows.end(), [](const StudentRecord& r) { return r.isBoy(); }));
    v.mGradeCounts[1] = boys;
    v.mGradeCounts[2] = s - boys;
}

// Element index (0 students, 1 boys) of classes first..last: students \ classes each, one more for the
// first classes until the remainder is used.
void Placement::setTargets(int first, int last, int students, int index)
{
    const int classes = last - first + 1;
    if (classes <= 0)
        return;
    // 50 students in 4 classes give 12 each with 2 over, so the targets are 13, 13, 12, 12. The
    // return above covers an empty range, which would otherwise divide by zero.
    const int each = students / classes;
    const int extra = students - classes * each;
    for (int i = first; i <= last; ++i)
        v.mClassCounts[size_t(i)][size_t(index)] = each + (i - first < extra ? 1 : 0);
}

int Placement::sumScores(int firstIndex, int lastIndex) const
{
    int total = 0;
    for (int i = firstIndex; i <= lastIndex; ++i)
        total = addScore(total, rows[size_t(i)].score());
    return total;
}

// Sets the class sizes, the gender targets and the average each class should reach. In the key
// class mode it also sorts the rows by score and leaves them so, because placeStudents takes the
// first K rows as the key students; nothing may reorder them in between.
bool Placement::computeTargets(const KeyClassRequest& key)
{
    const int c = v.mClassCount;
    const int s = int(rows.size());
    const int mode = v.mPlacementMode;
    v.mGradeCounts[0] = s;
    const bool needsGender = mode == GenderMode || mode == ScoreGenderMode;
    const bool needsScore = mode >= ScoreMode;
    // Looking at the first row is enough, since takeUsableRows has already put rows without a
    // gender aside in these modes. The test for an empty list also protects the division by s
    // below.
    if (needsGender && (rows.empty() || rows.front().cell(kGenderColumn).isEmpty())) {
        Module1::ShowInfo(QStringLiteral("打开的年级学生表里没有性别，无法按性别平均分班！"));
        return false;
    }
    if (needsScore && (rows.empty() || !rows.front().hasScore())) {
        Module1::ShowInfo(QStringLiteral("打开的年级学生表里没有成绩，无法按成绩平均分班！"));
        return false;
    }

    for (auto& counts : v.mClassCounts)
        counts = {};
    setTargets(1, c, s, 0);
    if (mode == GenderMode || mode == ScoreGenderMode) {
        setTargets(1, c, v.mGradeCounts[1], 1);
        // Girls are the class size less the boys, so that the two add up. With 50 students, 26 of
        // them boys, in 4 classes, the sizes are 13, 13, 12, 12, the boys 7, 7, 6, 6 and the girls
        // 6 each.
        for (int i = 1; i <= c; ++i)
            v.mClassCounts[size_t(i)][2] = v.mClassCounts[size_t(i)][0] - v.mClassCounts[size_t(i)][1];
    }
    report(20);
    if (mode == ScoreMode || mode == ScoreGenderMode) {
        mOrdinaryTargetAverage = int(std::floor(double(sumScores(0, s - 1)) / s + 0.5));
        mKeyTargetAverage = mOrdinaryTargetAverage;
    }
    if (mode != KeyClassMode)
        return true;

    // Key classes: the best K students fill classes 1 to k.
    const int k = key.keyClassCount;
    v.mKeyClassCount = k;
    int K = 0;
    if (key.sizeOption) {
        for (int i = 1; i <= k; ++i)
            v.mClassCounts[size_t(i)][0] = key.boxNumber;
        // Multiplied as double and held within int, so that a very large typed size cannot
        // overflow and is still refused by the comparison with s.
        K = wholeNumber(double(k) * key.boxNumber);
        sortByScore(rows);
        if (s < K) {
            Module1::ShowInfo(QStringLiteral("重点班学生数") + num(K) + QStringLiteral("大于年级学生数")
                + num(s) + QStringLiteral("，无法分班！可能是因为设定的重点班数太多和每个重点班人数太多。"));
            return false;
        }
        v.mKeyMinimumScore = K > 0 ? wholeNumber(rows[size_t(K - 1)].score()) : 0;
        int extra = 0;
        // The cut at K may fall among equal scores. Students directly after it whose score equals
        // the minimum join the key classes too, and extra counts them.
        while (K < s && rows[size_t(K)].score() == v.mKeyMinimumScore) {
            ++K;
            ++extra;
        }
        // The added students are spread like a remainder: 5 extra in 2 key classes give 2 each and
        // 1 over, so the first class grows by 3 and the second by 2.
        for (int i = 1; i <= k; ++i)
            v.mClassCounts[size_t(i)][0] += extra / k + (i - 1 < extra - k * (extra / k) ? 1 : 0);
        if (extra / k > 0)
            Module1::ShowInfo(
                QStringLiteral("　　因为有学生成绩并列为重点班的最低分，所以重点班的班级人数必须为每班")
                + num(v.mClassCounts[1][0]) + QStringLiteral("人。超过了您设定的人数") + key.boxText
                + QStringLiteral("。"));
    } else {
        sortByScore(rows);
        // The rows are sorted from the highest score down, so those that reach the minimum form an
        // unbroken run at the start and K is its length.
        while (K < s && rows[size_t(K)].score() >= v.mKeyMinimumScore)
            ++K;
        if (K < k) {
            Module1::ShowInfo(QStringLiteral("　　重点班学生数") + num(K) + QStringLiteral("小于重点班数")
                + num(k) + QStringLiteral("，无法分班！可能是因为设定的重点班数太多或重点班最低分太高。"));
            return false;
        }
        setTargets(1, k, K, 0);
    }
    // The ordinary classes need students: s - K is shared among them and is also the divisor of
    // their average below.
    if (K >= s) {
        Module1::ShowInfo(QStringLiteral("　　全年级") + num(s)
            + QStringLiteral(
                "个学生都进了重点班，普通班没有学生，无法分班！请减少重点班的人数或提高重点班的最低分。"));
        return false;
    }
    v.mKeyCounts[0] = K;
    setTargets(k + 1, c, s - K, 0);
    report(25);
    const int total = sumScores(0, s - 1);
    const int keyTotal = sumScores(0, K - 1);
    mKeyTargetAverage = int(std::floor(double(keyTotal) / K + 0.5));
    mOrdinaryTargetAverage = int(std::floor(double(total - keyTotal) / (s - K) + 0.5));
    return true;
}

int Placement::idealAverage(int classNumber) const
{
    return v.mPlacementMode == KeyClassMode && classNumber <= v.mKeyClassCount ? mKeyTargetAverage
                                                                               : mOrdinaryTargetAverage;
}

QStringList Placement::gridRow(int i) const
{
    const auto& counts = v.mClassCounts[size_t(i)];
    QStringList row { num(i), num(counts[0]) };
    switch (v.mPlacementMode) {
    case GenderMode:
        row << num(counts[1]) << num(counts[2]);
        break;
    case ScoreMode:
        row << num(idealAverage(i));
        break;
    case ScoreGenderMode:
        row << num(counts[1]) << num(counts[2]) << num(idealAverage(i));
        break;
    case KeyClassMode:
        row << num(idealAverage(i)) << (i <= v.mKeyClassCount ? QStringLiteral("是") : QString());
        break;
    default:
        break;
    }
    return row;
}

// ---- Placing --------------------------------------------------------------------------------------------

bool Placement::placeStudents()
{
    const int c = v.mClassCount;
    const int s = int(rows.size());
    report(30, QStringLiteral("正在分班"));
    switch (v.mPlacementMode) {
    case RandomMode:
        dealRandom();
        break;
    case GenderMode:
        sortByGender(rows);
        Tbj(kFirstStudentRow, 1, c, s, v.mGradeCounts[1], v.mGradeCounts[2], s);
        break;
    case ScoreMode:
        dealByScore();
        break;
    case ScoreGenderMode:
        sortByGenderThenScore(rows);
        Tbj(kFirstStudentRow, 1, c, s, v.mGradeCounts[1], v.mGradeCounts[2], s);
        break;
    case KeyClassMode: {
        const int K = v.mKeyCounts[0];
        const int k = v.mKeyClassCount;
        std::vector<StudentRecord> key(rows.begin(), rows.begin() + K);
        std::vector<StudentRecord> ordinary(rows.begin() + K, rows.end());
        sortByGenderThenScore(key);
        for (int i = 1; i <= c; ++i)
            v.mClassCounts[size_t(i)][1] = v.mClassCounts[size_t(i)][2] = 0;
        v.mKeyCounts[1]
            = int(std::count_if(key.begin(), key.end(), [](const StudentRecord& r) { return r.isBoy(); }));
        v.mKeyCounts[2] = K - v.mKeyCounts[1];
        sortByGenderThenScore(ordinary);
        // The key students go back in front, in sheet rows 5 to K + 4, so that the second deal can
        // start at row K + 5.
        std::copy(key.begin(), key.end(), rows.begin());
        std::copy(ordinary.begin(), ordinary.end(), rows.begin() + K);
        // This deal may run on past row K + 4, because its limit is tested after a full round. The
        // next call starts at K + 5 and writes over those rows, so the two calls must stay in this
        // order.
        Tbj(kFirstStudentRow, 1, k, K, v.mKeyCounts[1], v.mKeyCounts[2], K);
        Tbj(K + kFirstStudentRow, k + 1, c, s, v.mGradeCounts[1], v.mGradeCounts[2], s);
        break;
    }
    default:
        return false;
    }
    Bjhcjpx();
    report(35);
    return true;
}

// Whole students in random order, then cut into blocks of the target sizes.
void Placement::dealRandom()
{
    std::shuffle(rows.begin(), rows.end(), random);
    size_t at = 0;
    for (int i = 1; i <= v.mClassCount; ++i)
        for (int n = 0; n < v.mClassCounts[size_t(i)][0] && at < rows.size(); ++n)
            rows[at++].setClassNumber(i);
}

// By score, highest first: classes c, c - 1, ..., 1, again and again.
void Placement::dealByScore()
{
    sortByScore(rows);
    const int c = v.mClassCount;
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i].setClassNumber(c - int(i % size_t(c)));
}

// Deals consecutive rows in a snake: up through the classes, then back down. Three classes get 1,
// 2, 3, 3, 2, 1, and then again from 1, so the class that had the first pick of a round also has
// the last. The rows must already be sorted boys first. Whether a visit counts as a boy's or a
// girl's follows from its place in the round, not from the gender in the row.
int Placement::Tbj(
    int row, int firstClass, int lastClass, int students, int boys, int girls, int rowLimitCount)
{
    if (firstClass > lastClass)
        return row;
    const bool byGender = v.mPlacementMode == GenderMode || v.mPlacementMode == ScoreGenderMode
        || v.mPlacementMode == KeyClassMode;
    const int gradeLastRow = v.mGradeCounts[0] + kHeaderRow;
    bool boysDone = false;
    bool girlsDone = false;
    // Writes the class into the row; false when the row lies outside the table (the dealing ends).
    auto write = [this](int r, int a) {
        const int index = r - kFirstStudentRow;
        if (index < 0 || index >= int(rows.size()))
            return false;
        rows[size_t(index)].setClassNumber(a);
        return true;
    };
    for (;;) {
        int c = 0, boysCounted = 0, girlsCounted = 0;
        // After a visit has written: counts, flags and whether the dealing ends here.
        auto afterWrite = [&](bool boyVisit, bool forward) {
            if (byGender) {
                if (boyVisit) {
                    if (++boysCounted == boys)
                        boysDone = true;
                } else if (++girlsCounted == girls) {
                    girlsDone = true;
                }
                const bool otherDone = boyVisit ? (girlsDone || (!forward && girls == 0))
                                                : (boysDone || (!forward && girls == 0));
                if (row == students + kHeaderRow && otherDone)
                    return true;
            }
            // The last student of the grade has been written, so the dealing ends even in the
            // middle of a round.
            if (row >= gradeLastRow)
                return true;
            ++row;
            return false;
        };
        for (int a = firstClass; a <= lastClass; ++a) {
            ++c;
            const bool girlVisit = (c % 2 == 0 && !girlsDone) || boysDone;
            if (girlVisit && girlsDone)
                continue;
            if (!write(row, a) || afterWrite(!girlVisit, true))
                return row;
        }
        for (int a = lastClass; a >= firstClass; --a) {
            ++c;
            const bool boyVisit = !boysDone && (c % 2 == 1 || girlsDone) && boys > 0;
            if (!boyVisit) {
                if (!byGender)
                    continue;
                if (girlsDone)
                    return row;
            }
            if (!write(row, a) || afterWrite(boyVisit, false))
                return row;
        }
        if (row > rowLimitCount + kHeaderRow)
            return row;
    }
}

// Gives the classes of the range a random permutation of their own numbers, so no number is lost
// or used twice. If 1, 2, 3 draw 3, 1, 2, the students of class 1 become class 3. Each row is
// mapped once from its old number, so a new number is not mapped again.
void Placement::Sjjhbh(int firstClass, int lastClass)
{
    if (firstClass > lastClass)
        return;
    std::vector<int> drawn(size_t(lastClass - firstClass + 1));
    std::iota(drawn.begin(), drawn.end(), firstClass);
    std::shuffle(drawn.begin(), drawn.end(), random);
    for (int k = firstClass; k <= lastClass; ++k)
        mRandomClassNumbers[size_t(k)] = drawn[size_t(k - firstClass)];
    for (StudentRecord& r : rows) {
        const int k = r.classNumber();
        if (k >= firstClass && k <= lastClass)
            r.setClassNumber(mRandomClassNumbers[size_t(k)]);
    }
    // Being stable, the sort keeps the order of the students inside each class. The blocks have
    // moved, so they must be recorded anew.
    std::stable_sort(rows.begin(), rows.end(),
        [](const StudentRecord& a, const StudentRecord& b) { return a.classNumber() < b.classNumber(); });
    recordClassBlocks();
}

void Placement::renumberClasses()
{
    // Key and ordinary classes are shuffled apart, so that the key classes keep the numbers 1 to
    // mKeyClassCount, by which other methods recognise them.
    if (v.mPlacementMode == KeyClassMode) {
        Sjjhbh(1, v.mKeyClassCount);
        Sjjhbh(v.mKeyClassCount + 1, v.mClassCount);
    } else {
        Sjjhbh(1, v.mClassCount);
    }
}

// ---- Statistics -----------------------------------------------------------------------------------------

void Placement::Bjhcjpx()
{
    sortByClassThenScore(rows);
    recordClassBlocks();
}

// Needs rows sorted by class. 40 students in class 1 give the block 5 to 44, and class 2 starts at
// 45. A class without students gets a last row one before its first, so loops over its block do
// not run.
void Placement::recordClassBlocks()
{
    mClassRows = {};
    mClassRows[0][1] = kHeaderRow;
    size_t at = 0;
    // Rows before class 1 (no class or class 0) belong to no block.
    while (at < rows.size() && rows[at].classNumber() < 1)
        ++at;
    for (int i = 1; i <= v.mClassCount && i <= kMaxClasses; ++i) {
        const int first = int(at) + kFirstStudentRow;
        while (at < rows.size() && rows[at].classNumber() == i)
            ++at;
        mClassRows[size_t(i)] = { first, int(at) + kHeaderRow };
    }
}

// Counts the rows of the recorded block without looking at their class numbers, so it follows
// mClassRows even after a class number has been changed. A gender that is neither text counts as a
// student but as neither boy nor girl, and a score that is not a number stays out of the total.
ClassStatistics Placement::statistics(int classNumber) const
{
    ClassStatistics st;
    const auto& block = mClassRows[size_t(classNumber)];
    for (int r = block[0]; r <= block[1]; ++r) {
        const StudentRecord& rec = rows[size_t(r - kFirstStudentRow)];
        ++st.students;
        const QString g = rec.gender();
        st.boys += g == boyText();
        st.girls += g == girlText();
        const CellValue& score = rec.cell(kScoreColumn);
        if (score.type == CellValue::Type::Number) {
            st.total += score.number;
            ++st.scoredStudents;
        }
    }
    return st;
}

void Placement::Tjfbjg()
{
    report(0, QStringLiteral("正在统计分班结果"));
    Bjhcjpx();
    report(10);
    if (v.mPlacementMode > 0) {
        for (int i = 1; i <= v.mClassCount; ++i) {
            const ClassStatistics st = statistics(i);
            v.mClassCounts[size_t(i)][1] = st.boys;
            v.mClassCounts[size_t(i)][2] = st.girls;
            if (v.mPlacementMode > 1)
                mClassAverages[size_t(i)] = st.average();
        }
    }
    report(85);
}

// Refreshes the counts and averages of classes x to y and notes the highest and lowest average in
// slot g: 0 for the whole grade, 1 for key and 2 for ordinary classes. The comparisons are strict,
// so among equal averages the lower class number is kept.
void Placement::Jsbjjfjz(int x, int y, int g)
{
    mHighestAverage[size_t(g)] = 0;
    mLowestAverage[size_t(g)] = 10000;
    const int mode = v.mPlacementMode;
    for (int k = x; k <= y; ++k) {
        const ClassStatistics st = statistics(k);
        v.mClassCounts[size_t(k)][0] = st.students;
        if (mode == GenderMode || mode == ScoreGenderMode || mode == KeyClassMode) {
            v.mClassCounts[size_t(k)][1] = st.boys;
            v.mClassCounts[size_t(k)][2] = st.girls;
        }
        if (mode >= ScoreMode) {
            const double average = st.average();
            mClassAverages[size_t(k)] = average;
            if (average > mHighestAverage[size_t(g)]) {
                mHighestAverage[size_t(g)] = average;
                mHighestAverageClass[size_t(g)] = k;
            }
            if (average < mLowestAverage[size_t(g)]) {
                mLowestAverage[size_t(g)] = average;
                mLowestAverageClass[size_t(g)] = k;
            }
        }
    }
}

double Placement::spread(int g) const
{
    const double a = mHighestAverage[size_t(g)];
    const double b = mLowestAverage[size_t(g)];
    double d = 0;
    if (v.mToleranceLevel == 0)
        d = v.mRoundAfterDifference == 0 ? whole(a) - whole(b) : whole(a - b);
    else
        d = v.mRoundAfterDifference == 0 ? tenth(a) - tenth(b) : tenth(a - b);
    // A difference of tenths can come out as double slightly under 0.5; in single precision it
    // becomes exactly 0.5 and so does not pass as below the limit.
    return double(float(d)); // held to single precision, as the limit is compared
}

double Placement::spreadLimit() const
{
    return v.mToleranceLevel == 0 ? 2 : v.mToleranceLevel == 1 ? 1 : 0.5;
}

// Each pass finds the classes with the highest and lowest average in group g and exchanges one
// student between them, until the spread is under the limit. It gives up with a message after too
// many role reversals or too many passes; swaps already made stay in the rows.
void Placement::Tz(int g)
{
    const int first = g == 2 ? v.mKeyClassCount + 1 : 1;
    const int last = g == 1 ? v.mKeyClassCount : v.mClassCount;
    QString caption = QStringLiteral("正在调整");
    report(-1, caption);
    mSwapPassCount = 0;
    int reversals = 0;
    auto score = [this](int row) { return rows[size_t(row - kFirstStudentRow)].score(); };
    auto setClass = [this](int row, int k) { rows[size_t(row - kFirstStudentRow)].setClassNumber(k); };
    for (;;) {
        // Taken before Jsbjjfjz overwrites them, so that the pass can see whether the two classes
        // have just changed roles.
        const int previousHighest = mHighestAverageClass[size_t(g)];
        const int previousLowest = mLowestAverageClass[size_t(g)];
        Jsbjjfjz(first, last, g);
        const int h = mHighestAverageClass[size_t(g)];
        const int l = mLowestAverageClass[size_t(g)];
        const int D = wholeNumber(mClassTotals[size_t(h)] - mClassTotals[size_t(l)]);
        const bool balanced = spread(g) < spreadLimit();
        if (!balanced && reversals > 9) {
            const int nh = v.mClassCounts[size_t(h)][0];
            const int nl = v.mClassCounts[size_t(l)][0];
            int adjusted = D;
            if (nh != nl) {
                const double c = mClassAverages[size_t(h)] * std::abs(nh - nl);
                if (nh > nl)
                    adjusted = c >= D ? D - wholeNumber(c) / 2 : wholeNumber(D - c);
                else {
                    adjusted = wholeNumber(D + c);
                    if (adjusted < 0)
                        adjusted += wholeNumber(c) / 2;
                }
            }
            // Exchanging two students whose scores differ by E moves the gap between the totals by
            // twice E, so the advice names half the difference: 24 points give 12.
            const int E = int(std::floor(adjusted / 2.0 + 0.5));
            const QString crlf = QStringLiteral("\r\n");
            QString m = num(h) + QStringLiteral("班和") + num(l)
                + QStringLiteral("班交换学生出现死循环，不能完成自动交换！");
            if (nh == nl)
                m += crlf + num(h) + QStringLiteral("班的总分比") + num(l) + QStringLiteral("班的总分多")
                    + num(D) + QStringLiteral("。");
            m += crlf + QStringLiteral("解决方法一：人工调整（在年级学生表上交换成绩相差") + num(E)
                + QStringLiteral(
                    "左右的两人的班号，然后按“第3步 打开已保存的填写好的年级学生表并分班”按钮。");
            m += crlf
                + QStringLiteral("解决方法二：降低“最大均分与最小均分的差值要求”，把它改为“低（0或1）”");
            if (v.mToleranceLevel == 2)
                m += QStringLiteral("或者“中（<1）”");
            oscillationMessage = m;
            Module1::ShowInfo(m);
            return;
        }
        if (balanced)
            return;
        // The class that was lowest is now highest and the other way round, a sign that the swaps
        // go back and forth. Ten of these end the balancing above.
        if (h == previousLowest && l == previousHighest)
            ++reversals;
        report(-1, num(h) + QStringLiteral("班与") + num(l) + QStringLiteral("班交换学生"));
        const int sizeL = v.mClassCounts[size_t(l)][0];
        const int sizeH = v.mClassCounts[size_t(h)][0];
        if (sizeL < 1 || sizeH < 1)
            return; // an empty class has no student to give
        // The block's first row less 1 plus a 1-based position gives the sheet row: a block
        // starting at 45 with 40 students gives 44 + 30 = 74.
        const int fromLowest = mClassRows[size_t(l)][0] - 1 + positionFromLowestClass(sizeL);
        const int moved = wholeNumber(score(fromLowest));
        setClass(fromLowest, h);
        // The rows have not been sorted since the class was changed and the blocks still stand, so
        // these totals are those from before the swap, as the halving below needs.
        for (int k : { h, l }) {
            const double total = statistics(k).total;
            if (total > 0)
                mClassTotals[size_t(k)] = total;
        }
        // Half the gap is what the student from the highest class should score above the one from
        // the lowest. With totals 21040 and 21000 and a moved score of 500, half is 20 and the
        // target 520; such a swap brings both classes to 21020.
        const int half
            = int(std::floor(std::fabs(mClassTotals[size_t(h)] - mClassTotals[size_t(l)]) * 0.5 + 0.5));
        std::vector<int> blockScores;
        for (int r = mClassRows[size_t(h)][0]; r <= mClassRows[size_t(h)][1]; ++r)
            blockScores.push_back(wholeNumber(score(r)));
        const int fromHighest
            = mClassRows[size_t(h)][0] - 1 + positionFromHighestClass(blockScores, moved + half);
        setClass(fromHighest, l);
        // The sort must wait until both students have their new class, because both row numbers
        // refer to the old order. One student goes each way, so the class sizes stay the same.
        Bjhcjpx();
        Tjfbjg();
        caption = QStringLiteral("正在统计分班结果");
        if (++mSwapPassCount > 20) {
            Module1::ShowInfo(caption + QStringLiteral("，") + num(h) + QStringLiteral("班和") + num(l)
                + QStringLiteral("班交换数据时陷入死循环，请人工交换这两班的学生，然后再用本软件分班。"));
            return;
        }
    }
}

// Random placement is left as dealt. With genders alone no averages are computed, so the starting
// values 0 and 10000 give a negative spread and Tz returns after its first count. Key and ordinary
// classes are balanced apart, so no student crosses between them.
void Placement::balance()
{
    switch (v.mPlacementMode) {
    case GenderMode:
    case ScoreMode:
    case ScoreGenderMode:
        Tz(0);
        break;
    case KeyClassMode:
        Tz(1);
        Tz(2);
        break;
    default:
        break;
    }
}

// Numbers each class from 1 in the current order of its block, replacing earlier numbers. It must
// come after the last sort and renumbering, or the numbers would no longer follow the rows.
void Placement::numberWithinClasses()
{
    for (int i = 1; i <= v.mClassCount; ++i) {
        int n = 0;
        for (int r = mClassRows[size_t(i)][0]; r <= mClassRows[size_t(i)][1]; ++r)
            rows[size_t(r - kFirstStudentRow)].cell(kNumberInClassColumn) = CellValue::ofNumber(++n);
    }
}

} // namespace students
