#include "students/ScoreComputation.h"

#include "platform/VbString.h"
#include "students/PlacementValues.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace students {

using platform::CellRange;
using platform::CellValue;
using platform::Worksheet;

namespace {

const QString kForeignScoreWorkbook
    = QStringLiteral("　　所选的文件不是本软件生成的成绩表（或其格式已被改动），无法计算！");

// "The number in a cell": its value as text and the number at the start of that text; an empty cell, a
// text without a number and an error are 0.
double leadingNumberOfCell(const CellValue& v)
{
    switch (v.type) {
    case CellValue::Type::Number:
    case CellValue::Type::Boolean:
        return v.number;
    case CellValue::Type::Text:
        return platform::Val(v.text);
    default:
        return 0;
    }
}

// The value a score takes in a sum: a number, a text that reads as one; anything else none.
std::optional<double> scoreInSum(const CellValue& v)
{
    if (v.type == CellValue::Type::Number)
        return v.number;
    if (v.isEmpty())
        return 0.0;
    if (v.type == CellValue::Type::Text) {
        bool ok = false;
        const double d = platform::Trim(v.text).toDouble(&ok);
        if (ok)
            return d;
    }
    return std::nullopt;
}

// D3 as a whole number of at least 1; the bound is checked apart so that its message can name it.
std::optional<int> wholeNumberOfCell(const CellValue& v)
{
    double d = 0;
    if (v.type == CellValue::Type::Number) {
        d = v.number;
    } else if (v.type == CellValue::Type::Text) {
        bool ok = false;
        d = platform::Trim(v.text).toDouble(&ok);
        if (!ok)
            return std::nullopt;
    } else {
        return std::nullopt;
    }
    if (d < 1 || d != std::floor(d))
        return std::nullopt;
    return int(std::min(d, double(kMaxScoreSubjects) + 1));
}

// The threshold in a rate label "优分率（>=百分制80）": -1 without one; a number the window would not take
// (outside 10 to 99) is 0.
int thresholdOfLabel(const QString& label)
{
    static const QRegularExpression number(QStringLiteral("百分制(\\d+)"));
    const QRegularExpressionMatch m = number.match(label);
    if (!m.hasMatch())
        return -1;
    bool ok = false;
    const int t = m.captured(1).toInt(&ok);
    return ok && t >= 10 && t <= 99 ? t : 0;
}

// The grade-rank formulas of a class sheet run from row 24 down, one a student row; the rows end at the
// first row without one (a formula further down is no student row of the sheet).
int lastFormulaRow(const Worksheet& s, int column)
{
    const int used = std::min(s.usedRange().lastRow, ScoreLayout::kLastFormulaRow);
    int row = ScoreLayout::kFirstStudentRow - 1;
    while (row < used && !s.formula(row + 1, column).isEmpty())
        ++row;
    return row;
}

// A workbook read without its formulas (an .xls: its reader gives the cells' values only): the student rows
// run as far as the last row from row 24 of a class sheet that holds a value.
int lastValueRow(const Worksheet& s)
{
    const platform::CellRange used = s.usedRange();
    for (int row = std::min(used.lastRow, ScoreLayout::kLastFormulaRow); row >= ScoreLayout::kFirstStudentRow;
         --row)
        for (int column = 1; column <= used.lastColumn; ++column)
            if (!s.isEmpty(row, column))
                return row;
    return ScoreLayout::kFirstStudentRow - 1;
}

// The percentage and class-rank cells of the row's blocks that the marks say to leave empty, on a sheet
// already written (the grade sheet's class rows).
void clearGradeRow(Worksheet& g, int row, int subjects, int zeroScoreMode)
{
    const int total = ScoreLayout::scoreColumn(subjects + 1);
    const bool noTotal = leadingNumberOfCell(g.value(row, total)) == 0;
    bool anyZero = false;
    for (int j = 1; j <= subjects; ++j) {
        const bool zero = leadingNumberOfCell(g.value(row, ScoreLayout::percentColumn(j))) == 0;
        anyZero = anyZero || zero;
        if (noTotal || (zeroScoreMode != 0 && zero))
            g.clearContents(
                CellRange(row, ScoreLayout::percentColumn(j), row, ScoreLayout::classRankColumn(j)));
    }
    if (zeroScoreMode == 3 && anyZero)
        g.clearContents(CellRange(
            row, ScoreLayout::percentColumn(subjects + 1), row, ScoreLayout::classRankColumn(subjects + 1)));
}

} // namespace

std::optional<FilledScoreWorkbook> readFilledScoreWorkbook(const platform::Workbook& book, QString* why)
{
    auto refuseWith = [why](const QString& text) {
        if (why)
            *why = text;
        return std::nullopt;
    };
    auto refuse = [&refuseWith] { return refuseWith(kForeignScoreWorkbook); };
    const int sheets = book.sheetCount();
    if (sheets < 2 || book.sheet(sheets).name() != u"年级")
        return refuse();
    const int n = sheets - 1;
    if (n > kMaxClasses)
        return refuseWith(QStringLiteral("　　所选的成绩表有") + QString::number(n)
            + QStringLiteral("个班级工作表，一个年级最多") + QString::number(kMaxClasses)
            + QStringLiteral("个班，无法计算！"));
    for (int i = 1; i <= n; ++i)
        if (book.sheet(i).name() != QString::number(i))
            return refuse();
    const Worksheet& first = book.sheet(1);
    const std::optional<int> k = wholeNumberOfCell(first.value(3, 4));
    if (!k)
        return refuse();
    if (*k > kMaxScoreSubjects)
        return refuseWith(QStringLiteral("　　所选的成绩表的科目数（第1个工作表的D3格）为") + first.text(3, 4)
            + QStringLiteral("，科目数最多") + QString::number(kMaxScoreSubjects)
            + QStringLiteral("个，无法计算！"));

    FilledScoreWorkbook f;
    ScoreBuildRequest& r = f.request;
    r.classCount = n;
    for (int j = 1; j <= *k; ++j) {
        const QString subject = first.text(4, ScoreLayout::scoreColumn(j));
        if (subject.isEmpty())
            return refuse();
        r.subjects << subject;
    }
    if (first.text(4, ScoreLayout::scoreColumn(*k + 1)) != u"总分")
        return refuse();
    for (int row = 20; row <= 22; ++row) {
        const int t = thresholdOfLabel(first.text(row, 1));
        if (t < 0)
            return refuse();
        if (t == 0)
            return refuseWith(QStringLiteral("　　所选的成绩表第1个工作表A") + QString::number(row)
                + QStringLiteral("格“") + first.text(row, 1)
                + QStringLiteral("”里的百分制标准不是10到99之间的整数，无法计算！"));
        r.thresholds[size_t(row - 20)] = t;
    }
    // The student rows run as far as the grade-rank formulas of the first block. A workbook that holds no
    // formula at all (not even the head count of B3) was read from an .xls, whose reader does not keep
    // formulas: its rows are counted by their values.
    const int gradeRank = ScoreLayout::gradeRankColumn(1);
    const bool formulasRead = !first.formula(3, 2).isEmpty() || !first.formula(24, gradeRank).isEmpty();
    int last = 0;
    for (int i = 1; i <= n; ++i)
        last = std::max(
            last, formulasRead ? lastFormulaRow(book.sheet(i), gradeRank) : lastValueRow(book.sheet(i)));
    if (last < ScoreLayout::kFirstStudentRow)
        return refuse();
    r.largestClassSize = last - 23;

    // Fonts and hidden items as the first sheet shows them.
    r.titleFontName = first.format(1, 1).font.name;
    r.titleFontSize = int(first.format(1, 1).font.size);
    r.bodyFontName = first.format(24, 3).font.name;
    r.bodyFontSize = first.format(24, 3).font.size;
    r.hidePercent = first.columnWidth(ScoreLayout::percentColumn(1)) == 0;
    const bool r1Hidden = first.columnWidth(ScoreLayout::classRankColumn(1)) == 0;
    const bool r2Hidden = first.columnWidth(gradeRank) == 0;
    r.rankKindsShown = r1Hidden && r2Hidden ? 0 : (r1Hidden || r2Hidden ? 1 : 2);
    r.hideClassRank = r1Hidden;
    r.hideGradeRank = r2Hidden;
    r.hideBands = first.rowHeight(12) == 0;
    r.hideRates = first.rowHeight(20) == 0;

    for (int i = 1; i <= sheets; ++i)
        f.titles << book.sheet(i).text(1, 1);
    const Worksheet& grade = book.sheet(sheets);
    r.gradeName = grade.text(24, 1);
    if (r.gradeName.isEmpty())
        r.gradeName
            = f.titles.last().left(std::max<qsizetype>(0, f.titles.last().indexOf(QStringLiteral("年级"))));

    for (int i = 1; i <= n; ++i) {
        const Worksheet& s = book.sheet(i);
        ClassScores c;
        for (int j = 1; j <= *k; ++j)
            c.fullMarks.push_back(s.value(5, ScoreLayout::scoreColumn(j)));
        for (int row = ScoreLayout::kFirstStudentRow; row <= last; ++row) {
            c.numbers.push_back(s.value(row, 1));
            c.names.push_back(s.value(row, 2));
            if (!c.names.back().isEmpty())
                ++f.namesEntered;
            std::vector<CellValue> scores;
            for (int j = 1; j <= *k; ++j)
                scores.push_back(s.value(row, ScoreLayout::scoreColumn(j)));
            c.scores.push_back(std::move(scores));
        }
        f.classes.push_back(std::move(c));
    }
    return f;
}

void markRowsLeftOut(FilledScoreWorkbook& filled, int zeroScoreMode)
{
    const int k = int(filled.request.subjects.size());
    for (ClassScores& c : filled.classes) {
        c.cleared.assign(c.scores.size(), std::vector<bool>(size_t(k + 1), false));
        for (size_t r = 0; r < c.scores.size(); ++r) {
            double total = 0;
            bool totalFails = false;
            bool anyZero = false;
            std::vector<bool> zero(size_t(k), false);
            for (int j = 0; j < k; ++j) {
                const CellValue& v = c.scores[r][size_t(j)];
                const std::optional<double> x = scoreInSum(v);
                if (!x)
                    totalFails = true;
                else
                    total += *x;
                // The percentage the sheet shows: score × 100 / full marks; an error or no number is 0.
                const CellValue full = size_t(j) < c.fullMarks.size() && !c.fullMarks[size_t(j)].isEmpty()
                    ? c.fullMarks[size_t(j)]
                    : CellValue::ofNumber(100);
                const std::optional<double> f = scoreInSum(full);
                zero[size_t(j)] = !x || !f || *f == 0 || *x * 100 / *f == 0;
                anyZero = anyZero || zero[size_t(j)];
            }
            const bool noTotal = totalFails || total == 0;
            for (int j = 0; j < k; ++j)
                c.cleared[r][size_t(j)] = noTotal || (zeroScoreMode != 0 && zero[size_t(j)]);
            c.cleared[r][size_t(k)] = zeroScoreMode == 3 && anyZero;
        }
    }
}

void writeComputedScoreWorkbook(platform::Workbook& book, const FilledScoreWorkbook& filled,
    int zeroScoreMode, const std::function<void(int)>& progress)
{
    ScoreBuildRequest r = filled.request;
    r.zeroScoreMode = zeroScoreMode;
    for (int i = 1; i <= r.classCount; ++i)
        book.addSheet(i, QString::number(i));
    book.renameSheet(r.classCount + 1, QStringLiteral("年级"));
    writeScoreSheets(book, r, filled.classes, progress);
    for (int i = 1; i <= book.sheetCount() && i <= filled.titles.size(); ++i)
        if (!filled.titles.at(i - 1).isEmpty())
            book.sheet(i).setText(1, 1, filled.titles.at(i - 1));
    Worksheet& grade = book.sheet(r.classCount + 1);
    for (int c = 1; c <= r.classCount; ++c)
        clearGradeRow(grade, 23 + c, int(r.subjects.size()), zeroScoreMode);
    book.setActiveSheet(1);
}

} // namespace students
