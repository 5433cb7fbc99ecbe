/*
 * Writes the score workbook: one sheet per class and a grade summary on the last sheet. Formula
 * cells get a value worked out here along with the formula text, so a change to one side needs the
 * same change to the other. writeScoreSheets turns the typed scores into blocks (one per subject,
 * one for the total), ranks the grade over all classes, then fills and formats sheet by sheet. The
 * summary comes last because it reads its figures back from the finished class sheets. The book
 * must already hold classCount + 1 sheets, which buildScoreWorkbook arranges for a workbook
 * without scores.
 */
#include "students/ScoreWorkbook.h"

#include "core/Formatting.h"
#include "core/Messages.h"
#include "platform/Clock.h"
#include "platform/VbString.h"

#include <QDate>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace students {

using platform::CellRange;
using platform::CellValue;
using platform::Worksheet;

namespace {

using Values = std::vector<CellValue>;
using L = ScoreLayout;

// The error values a spreadsheet would show for the same formulas. They travel through the
// calculations as ordinary cell values, so a class without participants shows #DIV/0! as its
// average instead of a made-up number.
const CellValue kDivZero = CellValue::ofError(QStringLiteral("#DIV/0!"));
const CellValue kNotAvailable = CellValue::ofError(QStringLiteral("#N/A"));
const CellValue kValueError = CellValue::ofError(QStringLiteral("#VALUE!"));

QString col(int column)
{
    return platform::columnLetters(column);
}
QString cell(int column, int row)
{
    return col(column) + QString::number(row);
}
QString numberText(double n)
{
    return CellValue::ofNumber(n).displayText();
}
bool isError(const CellValue& v)
{
    return v.type == CellValue::Type::Error;
}
// A value in arithmetic: empty is 0, a number itself, a text that reads as a number that number.
std::optional<double> arithmetic(const CellValue& v, CellValue& error)
{
    // On failure the result is nullopt and error holds the cause: an error value is passed on as
    // it is, a text that is no number becomes #VALUE!. On success error is left untouched, so
    // callers must test the result, not error.
    switch (v.type) {
    case CellValue::Type::Empty:
        return 0.0;
    case CellValue::Type::Number:
    case CellValue::Type::Boolean:
        return v.number;
    case CellValue::Type::Error:
        error = v;
        return std::nullopt;
    case CellValue::Type::Text: {
        if (v.text.isEmpty())
            return 0.0;
        bool ok = false;
        const double d = platform::Trim(v.text).toDouble(&ok);
        if (ok)
            return d;
        error = kValueError;
        return std::nullopt;
    }
    }
    return std::nullopt;
}

// Follows SUM over a range: texts and empty cells add nothing, and the first error found becomes
// the whole result.
CellValue totalOf(const Values& values)
{
    double s = 0;
    for (const CellValue& v : values) {
        if (isError(v))
            return v;
        if (v.type == CellValue::Type::Number)
            s += v.number;
    }
    return CellValue::ofNumber(s);
}

// COUNTA over the cells: values count, empty cells do not.
int countA(const Values& values)
{
    return int(std::count_if(values.begin(), values.end(), [](const CellValue& v) { return !v.isEmpty(); }));
}

// MAX / MIN: only numbers take part (texts and empty cells not); no number gives 0.
CellValue extremeOfNumbers(const Values& values, bool highest)
{
    std::optional<double> best;
    for (const CellValue& v : values) {
        if (isError(v))
            return v;
        if (v.type != CellValue::Type::Number)
            continue;
        if (!best || (highest ? v.number > *best : v.number < *best))
            best = v.number;
    }
    return CellValue::ofNumber(best.value_or(0));
}

// COUNTIF with a numeric condition: only numbers take part.
int countIf(const Values& values, const QString& op, double limit)
{
    int n = 0;
    for (const CellValue& v : values) {
        if (v.type != CellValue::Type::Number)
            continue;
        // The comparison is exact and ignores the display format: 89.99 does not reach a bound of
        // 90, although a cell with one decimal shows it as 90.0.
        const double d = v.number;
        if ((op == QLatin1String("=") && d == limit) || (op == QLatin1String(">=") && d >= limit)
            || (op == QLatin1String("<=") && d <= limit))
            ++n;
    }
    return n;
}

// RANK over one range of numbers in its default order: 1 + the numbers above; #N/A when the value is not
// among the numbers. The numbers are sorted once, so that each rank is a binary search.
class Ranking {
public:
    explicit Ranking(std::vector<double> numbers)
        : m_sorted(std::move(numbers))
    {
        // No number equals NaN nor lies above or below it: it takes no part.
        std::erase_if(m_sorted, [](double d) { return std::isnan(d); });
        // rankOf searches with the same descending comparison; changing the order here alone would
        // break its binary search. The NaN values have to be gone first, because sorting needs a
        // consistent order.
        std::sort(m_sorted.begin(), m_sorted.end(), std::greater<>());
    }

    // Equal values share a rank and the next value skips ahead: among 95, 90, 90, 80 the value 90
    // is first found at index 1 and gets rank 2, and 80 at index 3 gets rank 4. An error value is
    // returned unchanged.
    CellValue rankOf(const CellValue& value) const
    {
        if (isError(value))
            return value;
        CellValue error;
        // A text is refused here even when it reads as a number, since numbersOf leaves texts out
        // of the ranked numbers too.
        const std::optional<double> x
            = value.type == CellValue::Type::Text ? std::nullopt : arithmetic(value, error);
        if (!x)
            return kValueError;
        // The first number not above the value: the numbers before it are those above.
        const auto notAbove = std::lower_bound(m_sorted.begin(), m_sorted.end(), *x, std::greater<>());
        if (notAbove == m_sorted.end() || *notAbove != *x)
            return kNotAvailable;
        return CellValue::ofNumber(1 + double(notAbove - m_sorted.begin()));
    }

private:
    std::vector<double> m_sorted; // descending
};

// Divides a by b, with an error in a taking precedence over one in b. The factor is applied before
// the division, as in the percentage formula score*100/full marks: 57 of 100 gives exactly 57,
// whereas dividing first could leave a value just under a band's bound. A divisor of 0, or an
// empty one, gives #DIV/0!.
CellValue quotientOf(const CellValue& a, const CellValue& b, double factor = 1)
{
    CellValue error;
    const auto x = arithmetic(a, error);
    if (!x)
        return error;
    const auto y = arithmetic(b, error);
    if (!y)
        return error;
    if (*y == 0)
        return kDivZero;
    return CellValue::ofNumber(*x * factor / *y);
}

std::vector<double> numbersOf(const Values& values)
{
    std::vector<double> d;
    for (const CellValue& v : values)
        if (v.type == CellValue::Type::Number)
            d.push_back(v.number);
    return d;
}

// The score column of one block on one sheet, rows 24 to last, and its full marks.
struct Block {
    // Index r stands for sheet row 24 + r. Subject blocks hold the cells as typed; the total block
    // holds numbers, or an empty text where the total is left blank.
    Values scores;
    std::vector<bool> cleared; // per row: no percentage and class rank
    bool formulas = false; // the total block: every row holds a formula
    CellValue fullMarks;
};

// Whether a score takes part in its block's statistics: a number, and not 0 when zeros are left out.
// (A total never holds a 0: its formula leaves the cell empty instead.)
bool takesPart(const CellValue& v, bool zerosOut)
{
    // Only an exact 0 is left out: a negative score still takes part, which is why writeBlock
    // treats the lowest score separately.
    return v.type == CellValue::Type::Number && !(zerosOut && v.number == 0);
}

// Accepts rows 20 to 22 only, as the row picks the head. All three heads are nine characters long,
// so the threshold starts at the tenth, where the MID(...,10,2) of writeBlock's rate formulas
// reads it. A head of another length or a threshold without exactly two digits would break those
// formulas.
QString rateLabel(int row, int threshold)
{
    static const char16_t* heads[] = { u"优分率（>=百分制", u"及格率（>=百分制", u"差分率（<=百分制" };
    return QString::fromUtf16(heads[row - 20]) + QString::number(threshold) + QStringLiteral("）");
}

// The blocks of a class (subjects, then the total) from what was typed.
std::vector<Block> blocksOf(const ScoreLayout& layout, const ClassScores& scores, int zeroScoreMode)
{
    const int k = layout.subjectCount;
    // The number of student rows, the same for every class: a last row of 73 gives 73 - 24 + 1 =
    // 50. A smaller class is padded with empty cells, and typed rows beyond this number are
    // ignored.
    const int rows = layout.lastStudentRow - L::kFirstStudentRow + 1;
    std::vector<Block> blocks(size_t(k + 1));
    for (int j = 0; j < k; ++j) {
        Block& b = blocks[size_t(j)];
        // Full marks that were not typed count as 100, so that a percentage can be computed for
        // the subject.
        b.fullMarks = size_t(j) < scores.fullMarks.size() && !scores.fullMarks[size_t(j)].isEmpty()
            ? scores.fullMarks[size_t(j)]
            : CellValue::ofNumber(100);
        b.scores.resize(size_t(rows));
        for (int r = 0; r < rows && size_t(r) < scores.scores.size(); ++r)
            if (size_t(j) < scores.scores[size_t(r)].size())
                b.scores[size_t(r)] = scores.scores[size_t(r)][size_t(j)];
    }
    // Runs to k inclusive because the total has a mark of its own. A missing mark counts as false,
    // so scores without any marks keep all their percentage and rank cells.
    for (int j = 0; j <= k; ++j) {
        Block& b = blocks[size_t(j)];
        b.cleared.assign(size_t(rows), false);
        for (int r = 0; r < rows && size_t(r) < scores.cleared.size(); ++r)
            b.cleared[size_t(r)]
                = size_t(j) < scores.cleared[size_t(r)].size() && scores.cleared[size_t(r)][size_t(j)];
    }
    // The total block is built after the subject blocks because it is summed from them.
    Block& total = blocks[size_t(k)];
    total.formulas = true;
    // Adds up one value of every subject block and stops at the first that fails, returning its
    // error. Three subjects with the default full marks give a total of 300.
    auto add = [k, &blocks](const std::function<CellValue(const Block&)>& part) {
        double s = 0;
        for (int j = 0; j < k; ++j) {
            CellValue error;
            const auto x = arithmetic(part(blocks[size_t(j)]), error);
            if (!x)
                return error;
            s += *x;
        }
        return CellValue::ofNumber(s);
    };
    total.fullMarks = add([](const Block& b) { return b.fullMarks; });
    total.scores.resize(size_t(rows));
    // The total of a row: the sum of its numbers, empty ("") when it is 0 (an empty row, or a student
    // without any score) and, in mode 3, when some subject is 0 or missing.
    for (int r = 0; r < rows; ++r) {
        // Scores of 80, 0 and 70 total 150, but leave the total blank in mode 3. A text adds
        // nothing to the sum and does not count as zero or missing, just as a comparison of a text
        // cell with 0 is false in the sheet's formula.
        double sum = 0;
        bool anyZero = false;
        for (int j = 0; j < k; ++j) {
            const CellValue& v = blocks[size_t(j)].scores[size_t(r)];
            if (v.type == CellValue::Type::Number)
                sum += v.number;
            anyZero = anyZero || v.isEmpty() || (v.type == CellValue::Type::Number && v.number == 0);
        }
        total.scores[size_t(r)] = sum == 0 || (zeroScoreMode == 3 && anyZero) ? CellValue::ofText(QString())
                                                                              : CellValue::ofNumber(sum);
    }
    return blocks;
}

// The labels, headings and per-sheet cells of columns A and B.
void writeLabels(
    Worksheet& s, const ScoreLayout& layout, const ScoreBuildRequest& request, const ClassScores& scores)
{
    s.setText(2, 1, QStringLiteral("说明：黄色部分可以编辑，白色部分不可以编辑。最多输入2000名学生的成绩。"));
    s.setText(3, 1, QStringLiteral("人数："));
    s.setText(4, 1, QStringLiteral("项目"));
    const QStringList labels = { QStringLiteral("满分"), QStringLiteral("班级参加考试人数"),
        QStringLiteral("班级总分"), QStringLiteral("班级均分"), QStringLiteral("班级百分制均分"),
        QStringLiteral("班级最高分"), QStringLiteral("班级最低分"), QStringLiteral("百分制　 100分人数"),
        QStringLiteral("百分制90～99分人数"), QStringLiteral("百分制80～89分人数"),
        QStringLiteral("百分制70～79分人数"), QStringLiteral("百分制60～69分人数"),
        QStringLiteral("百分制50～59分人数"), QStringLiteral("百分制40～49分人数"),
        QStringLiteral("百分制 1～39分人数") };
    // The fifteen labels fill rows 5 to 19 in order; writeBlock writes its figures to these rows
    // by number, so inserting or moving a label would put it beside the wrong figure.
    for (int i = 0; i < labels.size(); ++i)
        s.setText(5 + i, 1, labels.at(i));
    for (int row = 20; row <= 22; ++row)
        s.setText(row, 1, rateLabel(row, request.thresholds[size_t(row - 20)]));
    const QStringList headings = { QStringLiteral("学号"), QStringLiteral("姓名") };
    s.setText(23, 1, headings.at(0));
    s.setText(23, 2, headings.at(1));
    for (size_t r = 0; r < scores.numbers.size(); ++r)
        s.setValue(L::kFirstStudentRow + int(r), 1, scores.numbers[r]);
    // Sized to the sheet's student rows, so that the head count covers exactly the names written.
    // The formula itself reaches down to row 2033, which lets names typed further down count as
    // well.
    Values names(size_t(layout.lastStudentRow - L::kFirstStudentRow + 1));
    for (size_t r = 0; r < scores.names.size() && r < names.size(); ++r) {
        names[r] = scores.names[r];
        s.setValue(L::kFirstStudentRow + int(r), 2, scores.names[r]);
    }
    s.setFormula(3, 2, QStringLiteral("=COUNTA(B24:B2033)"), CellValue::ofNumber(countA(names)));
    s.setText(3, 3, QStringLiteral("科目数："));
    s.setNumber(3, 4, layout.subjectCount);
}

// One block's cells with their formulas and values. Only the rows whose score takes part count: an empty
// row, a text and (as the zero-score mode says) a 0 are no participant, no 0 in the sums and averages, no
// minimum and no rank; the formulas say so themselves, so that the workbook recomputes when edited.
void writeBlock(Worksheet& s, const ScoreLayout& layout, int j, const Block& b, const Ranking& grade,
    const ScoreBuildRequest& request)
{
    // j counts from 1: blocks 1 to k are the subjects and k + 1 is the total. The vectors below
    // count from 0, hence the j - 1 and r - first.
    const int S = L::scoreColumn(j), P = L::percentColumn(j), R1 = L::classRankColumn(j),
              R2 = L::gradeRankColumn(j);
    const QString sc = col(S), pc = col(P);
    const QString scores = sc + QStringLiteral("24:") + sc + QStringLiteral("2033");
    const QString percents = pc + QStringLiteral("24:") + pc + QStringLiteral("2033");
    const int k = layout.subjectCount;
    const bool total = j == k + 1;
    const bool zerosOut = request.zeroScoreMode != 0;
    const int first = L::kFirstStudentRow, last = layout.lastStudentRow;
    // The empty text that a formula's "" yields. It is not an empty cell, but the number-only
    // counts and extremes skip it in the same way.
    const CellValue none = CellValue::ofText(QString());

    s.setText(23, S, QStringLiteral("成绩"));
    s.setText(23, P, QStringLiteral("百分制成绩"));
    s.setText(23, R1, QStringLiteral("班内名次"));
    s.setText(23, R2, QStringLiteral("级内名次"));
    s.setText(4, S, total ? QStringLiteral("总分") : request.subjects.value(j - 1));
    if (total) {
        QStringList terms;
        for (int i = 1; i <= k; ++i)
            terms << cell(L::scoreColumn(i), 5);
        // The total's full marks are the sum of the subjects' cells in row 5, so editing one
        // subject's full marks carries through to the total's percentages.
        s.setFormula(5, S, QLatin1Char('=') + terms.join(QLatin1Char('+')), b.fullMarks);
    } else {
        s.setValue(5, S, b.fullMarks);
    }
    // A cleared row leaves its entry here empty, so the bands and rates skip it, while the
    // participants and sums further down work from the scores and can still include it.
    Values percent(b.scores.size());
    // Ranks among all numbers of the column, zeros included, as RANK over the range does. A zero
    // that is left out lies below the positive scores and so does not shift their ranks.
    const Ranking own(numbersOf(b.scores));
    for (int r = first; r <= last; ++r) {
        const CellValue& v = b.scores[size_t(r - first)];
        const QString score = cell(S, r);
        if (total) {
            QStringList terms;
            for (int i = 1; i <= k; ++i)
                terms << cell(L::scoreColumn(i), r);
            const QString sum = QStringLiteral("SUM(") + terms.join(QLatin1Char(',')) + QLatin1Char(')');
            // For two subjects in columns X and Y, row 24 tests SUM(X24,Y24)=0, and in mode 3
            // OR(SUM(X24,Y24)=0,X24=0,Y24=0). A blank cell equals 0 in a formula, so a missing
            // subject blanks the total just as blocksOf does.
            QString empty = sum + QStringLiteral("=0");
            if (request.zeroScoreMode == 3)
                empty = QStringLiteral("OR(") + empty + QLatin1Char(',') + terms.join(QStringLiteral("=0,"))
                    + QStringLiteral("=0)");
            s.setFormula(r, S, QStringLiteral("=IF(%1,\"\",%2)").arg(empty, sum), v);
        } else if (!v.isEmpty()) {
            s.setValue(r, S, v);
        }
        const bool part = takesPart(v, zerosOut);
        // The formula text of the test that takesPart has just made on the value. The two have to
        // agree, or a cell would change as soon as the workbook recalculates.
        const QString when = zerosOut ? QStringLiteral("AND(ISNUMBER(%1),%1<>0)").arg(score)
                                      : QStringLiteral("ISNUMBER(%1)").arg(score);
        // A row left out of the percentage statistics keeps its percentage and class-rank cells empty.
        if (!b.cleared.empty() && b.cleared[size_t(r - first)]) {
            s.clearContents(CellRange(r, P, r, R1));
        } else {
            percent[size_t(r - first)] = part ? quotientOf(v, b.fullMarks, 100) : none;
            s.setFormula(r, P, QStringLiteral("=IF(%1,%2*100/%3$5,\"\")").arg(when, score, sc),
                percent[size_t(r - first)]);
            s.setFormula(r, R1, QStringLiteral("=IF(%1,RANK(%2,%3$24:%3$2033),\"\")").arg(when, score, sc),
                part ? own.rankOf(v) : none);
        }
        // The grade rank is written for cleared rows too. Its range spans the class sheets: with 4
        // classes it refers to '1:4'!, which relies on those sheets standing side by side in
        // order.
        s.setFormula(r, R2,
            QStringLiteral("=IF(%1,RANK(%2,'1:%4'!%3$24:%3$2033),\"\")")
                .arg(when, score, sc, numberText(layout.classCount)),
            part ? grade.rankOf(v) : none);
    }
    // Participants: the numbers, less the zeros when they are left out.
    std::vector<double> taking;
    // Both counts include the zeros that are left out, because the formula for the lowest score
    // finds its position by counting all values up to 0.
    int numbers = 0, notPositive = 0;
    for (const CellValue& v : b.scores) {
        if (v.type != CellValue::Type::Number)
            continue;
        ++numbers;
        notPositive += v.number <= 0 ? 1 : 0;
        if (takesPart(v, zerosOut))
            taking.push_back(v.number);
    }
    const CellValue count = CellValue::ofNumber(double(taking.size()));
    // Adding zeros changes nothing, so one sum serves all modes; only the divisor differs. Scores
    // of 80, 0 and 70 average 150/2 = 75 when zeros are left out and 150/3 = 50 when they count.
    const CellValue sum = totalOf(b.scores);
    const CellValue average = quotientOf(sum, count);
    const QString c6 = cell(S, 6);
    s.setFormula(6, S,
        zerosOut ? QStringLiteral("=COUNT(%1)-COUNTIF(%1,0)").arg(scores)
                 : QStringLiteral("=COUNT(%1)").arg(scores),
        count);
    s.setFormula(7, S, QStringLiteral("=SUM(%1)").arg(scores), sum);
    s.setFormula(8, S, QStringLiteral("=%1/%2").arg(cell(S, 7), c6), average);
    // The average on the percentage scale: an average of 90 with full marks of 120 gives 75.
    s.setFormula(9, S, QStringLiteral("=%1/%2*100").arg(cell(S, 8), cell(S, 5)),
        quotientOf(average, b.fullMarks, 100));
    // Highest and lowest of the participants; empty when there is none, so that the grade's extremes
    // skip the class.
    CellValue highest = none, lowest = none;
    if (!taking.empty()) {
        highest = CellValue::ofNumber(*std::max_element(taking.begin(), taking.end()));
        if (!zerosOut) {
            lowest = CellValue::ofNumber(*std::min_element(taking.begin(), taking.end()));
        } else if (notPositive < numbers) {
            // The lowest score above 0, as SMALL gives it from the position after all values up to
            // 0. For -5, 0 and 60 that is position 3, so the result is 60 although -5 takes part
            // in the average.
            double least = std::numeric_limits<double>::max();
            for (const CellValue& v : b.scores)
                if (v.type == CellValue::Type::Number && v.number > 0)
                    least = std::min(least, v.number);
            lowest = CellValue::ofNumber(least);
        } else {
            // With participants but no positive score, SMALL is asked for a position past the last
            // number, which a spreadsheet answers with #NUM!.
            lowest = CellValue::ofError(QStringLiteral("#NUM!"));
        }
    }
    s.setFormula(10, S, QStringLiteral("=IF(%1=0,\"\",MAX(%2))").arg(c6, scores), highest);
    s.setFormula(11, S,
        zerosOut ? QStringLiteral("=IF(%1=0,\"\",SMALL(%2,COUNTIF(%2,\"<=0\")+1))").arg(c6, scores)
                 : QStringLiteral("=IF(%1=0,\"\",MIN(%2))").arg(c6, scores),
        lowest);
    // The bands of the percentage scale: each row counts from its lower bound, less the rows above.
    const int bounds[] = { 100, 90, 80, 70, 60, 50, 40, 1 };
    // The running total of the rows above, with minus as its counterpart in the formula. For
    // percentages 100, 95, 92 and 85, row 12 gets 1, row 13 gets 3 - 1 = 2 and row 14 gets 4 - 3 =
    // 1. A percentage below 1 falls in no band.
    int above = 0;
    QString minus;
    for (int i = 0; i < 8; ++i) {
        const int row = 12 + i;
        const int n
            = countIf(percent, i == 0 ? QStringLiteral("=") : QStringLiteral(">="), bounds[i]) - above;
        s.setFormula(row, S,
            QStringLiteral("=COUNTIF(%1,\"%2%3\")")
                    .arg(percents, i == 0 ? QStringLiteral("=") : QStringLiteral(">="), numberText(bounds[i]))
                + minus,
            CellValue::ofNumber(n));
        above += n;
        minus += QLatin1Char('-') + cell(S, row);
    }
    // The count goes into the class-rank column and the rate, count over participants, into the
    // score column: 9 of 45 participants give 20.0%. The formula takes its limit from the label in
    // column A, so an edited label moves the limit. Row 22 counts downwards from its limit, the
    // other two upwards.
    for (int row = 20; row <= 22; ++row) {
        const QString op = row == 22 ? QStringLiteral("<=") : QStringLiteral(">=");
        const int n = countIf(percent, op, request.thresholds[size_t(row - 20)]);
        s.setFormula(row, R1,
            QStringLiteral("=COUNTIF(%1,\"%2\" & VALUE(MID($A%3,10,2)))").arg(percents, op, numberText(row)),
            CellValue::ofNumber(n));
        s.setFormula(row, S, QStringLiteral("=%1/%2").arg(cell(R1, row), c6),
            quotientOf(CellValue::ofNumber(n), count));
    }
}

void formatSheet(Worksheet& s, const ScoreLayout& layout, const ScoreBuildRequest& request)
{
    using platform::BorderIndex;
    using platform::HAlign;
    const int last = layout.lastStudentRow, lastColumn = layout.lastColumn();
    const CellRange all(1, 1, last, lastColumn);
    s.setFont(
        CellRange::cell(1, 1), { .name = request.titleFontName, .size = double(request.titleFontSize) });
    s.setFont(CellRange(2, 1, last, lastColumn),
        { .name = request.bodyFontName, .size = double(int(std::nearbyint(request.bodyFontSize))) });
    // A default for the whole sheet; the calls below override it for single rows, columns and
    // cells, so it has to come first.
    s.setHorizontalAlignment(all, HAlign::Right);
    for (int row : { 1, 4, 5, 23 })
        s.setHorizontalAlignment(CellRange(row, 1, row, lastColumn), HAlign::Center);
    s.setHorizontalAlignment(CellRange(1, 2, last, 2), HAlign::Center);
    s.setHorizontalAlignment(CellRange::cell(2, 1), HAlign::Left);
    s.setHorizontalAlignment(CellRange(5, 1, 22, 1), HAlign::Left);
    s.setHorizontalAlignment(CellRange::cell(3, 3), HAlign::Left);
    s.setRowHeight(23, 23, 27.75);
    s.setWrapText(CellRange(23, 1, 23, lastColumn), true);
    s.setColumnWidth(1, 1, columnWidthForCharacters(6, request.bodyFontSize));
    s.setColumnWidth(2, 2, columnWidthForCharacters(3, request.bodyFontSize));
    // The fills go from general to particular: everything gets the plain colour, then the cells
    // open to input turn yellow, which is how the note in A2 tells the user where to type.
    // Painting the whole sheet later would wipe out that marking.
    s.setFillColor(all, platform::excelPaletteColor(2));
    const int yellow = platform::excelPaletteColor(36);
    s.setFillColor(CellRange(24, 1, last, 2), yellow);
    for (int j = 1; j <= layout.blockCount(); ++j) {
        const int S = L::scoreColumn(j);
        s.setColumnWidth(S, S + 1, columnWidthForCharacters(3, request.bodyFontSize));
        s.setColumnWidth(S + 2, S + 3, columnWidthForCharacters(2, request.bodyFontSize));
        s.setNumberFormat(CellRange(24, S + 1, last, S + 1), QStringLiteral("0.0_ "));
        s.setNumberFormat(CellRange(8, S, 9, S), QStringLiteral("0.0_ "));
        s.setNumberFormat(CellRange(20, S, 22, S), QStringLiteral("0.0%"));
        s.merge(CellRange(4, S, 4, S + 3));
        s.setFillColor(CellRange(5, S, 5, S), yellow);
        s.setFillColor(CellRange(24, S, last, S), yellow);
        // The yellow part of row 4 grows with the rank columns shown: it ends at S + 2 for one
        // kind and at S + 3 for two.
        if (request.rankKindsShown > 0)
            s.setFillColor(CellRange(4, S + 1, 4, S + request.rankKindsShown + 1), yellow);
        if (j == layout.blockCount()) {
            // The total is computed: its percentage and class-rank columns take no input.
            s.setFillColor(CellRange(4, S + 1, 5, S + 2), platform::excelPaletteColor(2));
            s.setFillColor(CellRange(24, S + 1, last, S + 2), platform::excelPaletteColor(2));
        }
        s.setBorder(CellRange(4, S, last, S), BorderIndex::Left, platform::LineStyle::Continuous,
            platform::BorderWeight::Medium);
        for (int c = S; c <= S + 2; ++c)
            s.setBorderLineStyle(
                CellRange(5, c, last, c), BorderIndex::Right, platform::LineStyle::Continuous);
    }
    s.setBorderLineStyle(
        CellRange(3, 1, last, lastColumn), BorderIndex::Bottom, platform::LineStyle::Continuous);
    s.setBorderLineStyle(CellRange(4, 1, 4, lastColumn), BorderIndex::Top, platform::lineStyleFromExcel(9));
    s.setBorder(CellRange(4, 1, 4, lastColumn), BorderIndex::Bottom, platform::LineStyle::Continuous,
        platform::BorderWeight::Thick);
    for (int row : { 11, 19 })
        s.setBorder(CellRange(row, 1, row, lastColumn), BorderIndex::Bottom, platform::LineStyle::Continuous,
            platform::BorderWeight::Medium);
    for (auto side : { BorderIndex::Top, BorderIndex::Bottom })
        s.setBorder(CellRange(23, 1, 23, lastColumn), side, platform::LineStyle::Continuous,
            platform::BorderWeight::Medium);
    s.setBorderLineStyle(CellRange(23, 1, last, 1), BorderIndex::Right, platform::LineStyle::Continuous);
    s.merge(CellRange(1, 1, 1, lastColumn));
}

// The statistics items the window hides, on a class sheet.
void hideItems(Worksheet& s, const ScoreLayout& layout, const ScoreBuildRequest& request)
{
    // Hiding sets a width or height of 0 and leaves formulas and values in place.
    // readFilledScoreWorkbook recognises the hidden items by exactly these zeros, so another way
    // of hiding would lose the settings when the workbook is read back.
    for (int j = 1; j <= layout.blockCount(); ++j) {
        if (request.hidePercent)
            s.setColumnWidth(L::percentColumn(j), L::percentColumn(j), 0);
        // With one kind of rank shown, hideClassRank decides which: true hides the class rank and
        // keeps the grade rank, false the reverse. With 0 kinds both go, and with 2 both stay.
        const bool hideR1
            = request.rankKindsShown == 0 || (request.rankKindsShown == 1 && request.hideClassRank);
        const bool hideR2
            = request.rankKindsShown == 0 || (request.rankKindsShown == 1 && !request.hideClassRank);
        if (hideR1)
            s.setColumnWidth(L::classRankColumn(j), L::classRankColumn(j), 0);
        if (hideR2)
            s.setColumnWidth(L::gradeRankColumn(j), L::gradeRankColumn(j), 0);
    }
    if (request.hideBands)
        s.setRowHeight(12, 19, 0);
    if (request.hideRates)
        s.setRowHeight(20, 22, 0);
}

// The sum over the class sheets of one cell: "='1'!C6+'2'!C6+…", with its value.
void gradeSumOverClasses(Worksheet& g, const platform::Workbook& book, int classCount, int row, int column)
{
    // Reads the values stored on the class sheets, so these must be complete before the call.
    // Class counts of 45, 43 and 44 give 132; a single class with an error turns the whole sum
    // into an error.
    QStringList terms;
    CellValue error;
    double sum = 0;
    bool failed = false;
    for (int c = 1; c <= classCount; ++c) {
        terms << QStringLiteral("'%1'!%2").arg(numberText(c), cell(column, row));
        const auto x = arithmetic(book.sheet(c).value(row, column), error);
        if (!x)
            failed = true;
        else
            sum += *x;
    }
    g.setFormula(row, column, QLatin1Char('=') + terms.join(QLatin1Char('+')),
        failed ? error : CellValue::ofNumber(sum));
}

// The grade summary on the last sheet, over the class sheets 1 .. n already written: the grade's counts,
// totals, averages, extremes, bands and rates, and one row per class with its averages and their ranks.
void writeScoreGradeSummary(
    platform::Workbook& book, const ScoreLayout& layout, const ScoreBuildRequest& request)
{
    using platform::HAlign;
    const int n = layout.classCount, last = layout.lastStudentRow;
    const int lastColumn = layout.lastColumn();
    // The class rows can reach below the student rows: 60 classes end at row 83, while a largest
    // class of 50 ends at row 73. The clearing, formatting and filling below therefore run to the
    // larger of the two.
    const int lastClassRow = L::kFirstStudentRow + n - 1;
    Worksheet& g = book.sheet(n + 1);
    g.setText(1, 1,
        request.gradeName + QStringLiteral("年级") + request.examName + QStringLiteral("成绩统计表　　　"));
    gradeSumOverClasses(g, book, n, 3, 2);
    g.setText(3, 3, QStringLiteral("班级数："));
    g.setNumber(3, 4, n);
    const QStringList labels
        = { QStringLiteral("年级参加考试人数"), QStringLiteral("年级总分"), QStringLiteral("年级均分"),
              QStringLiteral("年级百分制均分"), QStringLiteral("年级最高分"), QStringLiteral("年级最低分") };
    for (int i = 0; i < labels.size(); ++i)
        g.setText(6 + i, 1, labels.at(i));

    // The rows below the headings: the template's student rows give way to one row per class.
    g.clearContents(CellRange(L::kFirstStudentRow, 1, std::max(last, lastClassRow), lastColumn));
    const QStringList headings = { QStringLiteral("年级"), QStringLiteral("班级") };
    g.setText(23, 1, headings.at(0));
    g.setText(23, 2, headings.at(1));
    for (int c = 1; c <= n; ++c) {
        // readFilledScoreWorkbook takes the grade's name from the first of these cells, A24.
        g.setText(23 + c, 1, request.gradeName);
        g.setNumber(23 + c, 2, c);
    }
    for (int j = 1; j <= layout.blockCount(); ++j) {
        const int S = L::scoreColumn(j), P = L::percentColumn(j), R1 = L::classRankColumn(j),
                  R2 = L::gradeRankColumn(j);
        const QString sc = col(S);
        // The grade takes its full marks from the first class sheet alone; the percentages in rows
        // 9 and below all rest on that value.
        g.setFormula(5, S, QStringLiteral("='1'!%1").arg(cell(S, 5)), book.sheet(1).value(5, S));
        gradeSumOverClasses(g, book, n, 6, S);
        gradeSumOverClasses(g, book, n, 7, S);
        // Dividing the summed totals by the summed participants weights the classes by size: 40
        // participants averaging 70 and 10 averaging 90 give 3700/50 = 74, not 80. Rows 5 to 7
        // must be filled before, since their values are read back here.
        g.setFormula(8, S, QStringLiteral("=%1/%2").arg(cell(S, 7), cell(S, 6)),
            quotientOf(g.value(7, S), g.value(6, S)));
        g.setFormula(9, S, QStringLiteral("=%1/%2*100").arg(cell(S, 8), cell(S, 5)),
            quotientOf(g.value(8, S), g.value(5, S), 100));
        for (const int row : { 10, 11 }) {
            // A class without participants holds an empty text in these rows and is passed over.
            // When no class has any, the result is 0.
            Values extremes;
            for (int c = 1; c <= n; ++c)
                extremes.push_back(book.sheet(c).value(row, S));
            g.setFormula(row, S,
                QStringLiteral("=%1('1:%2'!%3)")
                    .arg(row == 10 ? QStringLiteral("MAX") : QStringLiteral("MIN"), numberText(n),
                        cell(S, row)),
                extremeOfNumbers(extremes, row == 10));
        }
        for (int row = 12; row <= 19; ++row)
            gradeSumOverClasses(g, book, n, row, S);
        for (int row = 20; row <= 22; ++row) {
            // The counts come first because the rate in the next statement reads them back. Both
            // stay in the columns the class sheets use for them.
            gradeSumOverClasses(g, book, n, row, R1);
            g.setFormula(row, S, QStringLiteral("=%1/%2").arg(cell(R1, row), cell(S, 6)),
                quotientOf(g.value(row, R1), g.value(6, S)));
        }
        g.setText(23, S, j == layout.blockCount() ? QStringLiteral("总均分") : QStringLiteral("均分"));
        g.setText(23, P, QStringLiteral("百分制均分"));
        g.setText(23, R1, QStringLiteral("名次"));
        g.setText(23, R2, QString());
        Values averages;
        for (int c = 1; c <= n; ++c)
            averages.push_back(book.sheet(c).value(8, S));
        // Only averages that are numbers are ranked. A class without participants has #DIV/0! as
        // its average; it takes no place among the others, and rankOf hands the error on as its
        // rank.
        const Ranking ranked(numbersOf(averages));
        for (int c = 1; c <= n; ++c) {
            const int r = 23 + c;
            const CellValue& average = averages[size_t(c - 1)];
            g.setFormula(r, S, QStringLiteral("='%1'!%2").arg(numberText(c), cell(S, 8)), average);
            g.setFormula(r, P, QStringLiteral("=%1*100/%2$5").arg(cell(S, r), sc),
                quotientOf(average, g.value(5, S), 100));
            g.setFormula(
                r, R1, QStringLiteral("=RANK(%1,%2$24:%2$2033)").arg(cell(S, r), sc), ranked.rankOf(average));
        }
        g.setNumberFormat(
            CellRange(L::kFirstStudentRow, S, std::max(last, lastClassRow), S), QStringLiteral("0.0_ "));
        // The class rows need one rank only, kept in the class-rank column, so the block's second
        // rank column is hidden here.
        g.setColumnWidth(R2, R2, 0);
    }
    // No input cells on this sheet.
    g.setFillColor(CellRange(1, 1, std::max(last, lastClassRow), lastColumn), platform::excelPaletteColor(2));
    g.setHorizontalAlignment(CellRange::cell(3, 3), HAlign::Left);
    g.select(CellRange::cell(3, 3));
}

} // namespace

std::optional<std::array<int, 3>> checkThresholds(const QStringList& typed)
{
    static const char16_t* names[] = { u"百分制优分标准", u"百分制及格标准", u"百分制差分标准" };
    // Stops at the first problem, so the user sees one message at a time and the caller gets
    // nothing. The order of typed is that of label rows 20 to 22.
    std::array<int, 3> t {};
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        const int n = platform::Trim(typed.value(i)).toInt(&ok);
        // An entry that is missing, empty or not whole, such as "80.5", fails the conversion. The
        // range also keeps every threshold at two digits, which the rate formulas count on when
        // they cut it out of the label.
        if (!ok || n < 10 || n > 99) {
            Module1::ShowError(QStringLiteral("“") + QString::fromUtf16(names[i])
                + QStringLiteral("”必须是10到99之间的整数，请修改！"));
            return std::nullopt;
        }
        t[size_t(i)] = n;
    }
    // Equal standards pass: 60, 60, 60 is accepted, while 60, 70, 40 is refused here.
    if (t[0] < t[1]) {
        Module1::ShowError(QStringLiteral("优分标准不能小于及格标准，请修改！"));
        return std::nullopt;
    }
    if (t[1] < t[2]) {
        Module1::ShowError(QStringLiteral("及格标准不能小于差分标准，请修改！"));
        return std::nullopt;
    }
    return t;
}

// Looks up a base width for the font size and scales it by the number of characters: at size 9 the
// base is 9.5, so six characters give 9.5 and three give 4.75. A size missing from the table, such
// as 13, uses 13 * 1.15 = 14.95. A single character is divided by 5 instead of 6 and so gets a
// little more room.
double columnWidthForCharacters(int characters, double s)
{
    static const std::pair<double, float> table[]
        = { { 9, 9.5f }, { 10, 10.5f }, { 10.5, 11.3f }, { 11, 12.1f }, { 12, 12.7f }, { 14, 16 },
              { 15, 16.3f }, { 16, 17.25f }, { 18, 19.5f }, { 20, 22.4f }, { 22, 24 }, { 24, 26.5f },
              { 26, 29.2f }, { 28, 32 }, { 36, 40 }, { 42, 44 }, { 48, 54 }, { 72, 84 } };
    double w = s * 1.15;
    for (const auto& [size, width] : table)
        if (s == size)
            w = width;
    return characters * w / (characters == 1 ? 5 : 6);
}

void writeScoreSheets(platform::Workbook& book, const ScoreBuildRequest& request,
    const std::vector<ClassScores>& classes, const std::function<void(int)>& progress)
{
    if (progress)
        progress(0);
    ScoreLayout layout;
    layout.classCount = request.classCount;
    layout.subjectCount = int(request.subjects.size());
    // Row 24 is the first student, so a largest class of 45 ends at row 68. All sheets share this
    // last row, however many students each class has.
    layout.lastStudentRow = request.largestClassSize + 23;
    std::vector<std::vector<Block>> blocks;
    // Runs one past the classes: the extra entry, built without scores, serves the grade sheet. A
    // class for which nothing was passed also gets empty blocks.
    for (int i = 0; i <= layout.classCount; ++i)
        blocks.push_back(blocksOf(layout,
            i < int(classes.size()) && i < layout.classCount ? classes[size_t(i)] : ClassScores {},
            request.zeroScoreMode));
    // The grade rank of every block ranks among the scores of all classes.
    std::vector<Ranking> gradeRankings;
    // The rankings must be complete before the first sheet is written, since a student of class 1
    // is ranked against all later classes as well. The grade sheet's own blocks are not included.
    for (int j = 1; j <= layout.blockCount(); ++j) {
        std::vector<double> grade;
        for (int c = 0; c < layout.classCount; ++c) {
            const std::vector<double> n = numbersOf(blocks[size_t(c)][size_t(j - 1)].scores);
            grade.insert(grade.end(), n.begin(), n.end());
        }
        gradeRankings.emplace_back(std::move(grade));
    }
    const QString date = Module1::DateText(platform::now().date());
    for (int i = 1; i <= layout.classCount + 1; ++i) {
        Worksheet& s = book.sheet(i);
        // A named object rather than a temporary, so that typed can refer to it or to the class's
        // scores without copying either.
        const ClassScores empty;
        const ClassScores& typed
            = i <= int(classes.size()) && i <= layout.classCount ? classes[size_t(i - 1)] : empty;
        // The grade sheet starts as a copy of sheet "1", title included.
        s.setText(1, 1,
            request.gradeName + QStringLiteral("（") + numberText(i <= layout.classCount ? i : 1)
                + QStringLiteral(")班") + request.examName + QStringLiteral("成绩统计表　　　"));
        writeLabels(s, layout, request, typed);
        for (int j = 1; j <= layout.blockCount(); ++j)
            writeBlock(
                s, layout, j, blocks[size_t(i - 1)][size_t(j - 1)], gradeRankings[size_t(j - 1)], request);
        s.setText(3, layout.lastColumn(), date);
        formatSheet(s, layout, request);
        // Has to follow formatSheet, whose column widths would make the hidden columns visible
        // again. The grade sheet is passed over and keeps all its rows.
        if (i <= layout.classCount)
            hideItems(s, layout, request);
        s.select(CellRange::cell(L::kFirstStudentRow, 1));
        // With 4 classes the five sheets report 18, 36, 54, 72 and 90, and the summary brings it
        // to 95. The value 100 is not reported here.
        if (progress)
            progress(90 * i / (layout.classCount + 1));
    }
    writeScoreGradeSummary(book, layout, request);
    if (progress)
        progress(95);
}

void buildScoreWorkbook(
    platform::Workbook& book, const ScoreBuildRequest& request, const std::function<void(int)>& progress)
{
    // The names are part of the calculation: the formulas refer to the sheets as '1'!, '2'! and so
    // on, and readFilledScoreWorkbook accepts only class sheets named by their position, followed
    // by a last sheet "年级".
    for (int i = 1; i <= request.classCount; ++i)
        book.addSheet(i, numberText(i));
    book.renameSheet(request.classCount + 1, QStringLiteral("年级"));
    // Without class data the sheets hold their labels, default full marks and formulas over blank
    // score cells, ready to be filled in.
    writeScoreSheets(book, request, {}, progress);
    book.setActiveSheet(1);
}

} // namespace students
