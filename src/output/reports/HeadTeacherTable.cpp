/*
 * Lists the classes of the chosen grades with their head teachers and, when any are stored, the
 * student counts. Ckbzr() collects the grades and totals, derives one set of column widths from
 * them and passes both to the worksheet writer or to one of two text layouts: s.Pl == 1 puts
 * grades in rows, otherwise they stand side by side. The width calculation and the drawing code
 * share those widths and must agree character for character. stackedTableWidth() has to run before
 * the text is written, because it leaves in v.mGradesPerStack the split that writeGradeColumns()
 * follows.
 */
#include "output/reports/HeadTeacherTable.h"

#include "core/ExcelHelpers.h"
#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Messages.h"
#include "core/ModelValues.h"
#include "output/layout/NameHelpers.h"
#include "output/layout/PageGeometry.h"
#include "output/layout/ReportRuleLines.h"
#include "output/layout/TableHeading.h"
#include "output/reports/ReportSteps.h"
#include "output/sheets/WorksheetTitleRows.h"
#include "output/state/SelectionSets.h"
#include "platform/PageFit.h"
#include "platform/VbNumbers.h"
#include "platform/VbString.h"
#include "platform/Workbook.h"

#include <algorithm>

using namespace Module1;
using platform::CellRange;
using platform::FullBlanks;
using platform::kCrLf;

namespace output {

namespace {

// The top edge of the worksheet's heading row: the tables' top line.
constexpr int kHeadTeacherTopLine = 9;

// The widths of the text table's columns.
struct HeadTeacherWidths {
    int code = 0; // k: digits of a teacher code with "附教师代码", else 0
    int cls = 0; // C
    int teacher = 0; // T: the name and the code
    int count = 0; // W
    int cell = 0; // the class column of the grade-row layout: the larger of C and T
    bool counts = false; // the table has head counts
};

// The code width comes from the teacher count, so all codes are equally long: 120 teachers need 3
// digits, and with names 4 wide the teacher column is 7. A grand total of zero drops the head
// counts from the table.
HeadTeacherWidths headTeacherWidths(
    const ModelValues& model, const PrintViewState& v, const HeadTeacherGrades& g)
{
    HeadTeacherWidths w;
    w.code = v.mAppendHeadOrCode == 1 ? reportDigitCount(model.gTeacherCount) : 0;
    w.cls = model.gPrintClassNameWidth;
    w.teacher = model.gTeacherNameWidth + w.code;
    w.count = g.countWidth;
    w.cell = std::max(w.cls, w.teacher);
    w.counts = g.total > 0;
    return w;
}

// Width is counted in QString units, one per character cell. Text longer than the width is not cut
// and pushes the bars after it to the right.
QString padded(const QString& text, int width)
{
    return text + FullBlanks(std::max(width - static_cast<int>(text.size()), 0));
}

// A slot without a class name counts as no class. The text layouts fill it with blanks to keep the
// bars aligned, and the worksheet leaves its cells empty.
bool namedSlot(const ModelValues& model, int grade, int cls)
{
    return !model.gClassNames(grade, cls).isEmpty();
}

// The head teacher with "附教师代码": the code zero-padded to `codeWidth` full-width digits, then the name.
QString headTeacherCode(int codeWidth, int teacher)
{
    // Teacher 7 at width 3 gives ００７; width 0 gives no code, so callers can prepend the result
    // without a test.
    return codeWidth > 0 ? FullWidthNumberZeroPadded(codeWidth, teacher) : QString();
}

int headCount(const ModelValues& model, int grade, int cls)
{
    return model.gClassStudentCount(grade, cls);
}

// A count of zero shows as blanks of the same width rather than as a digit.
QString countCell(int width, int count)
{
    return count > 0 ? FullWidthNumberBlankPadded(width, count) : FullBlanks(width);
}

// Strips only the half-width blank, so full-width blanks stay. A text of nothing but half-width
// blanks ends with first == last and comes back empty.
QString trimHalfBlanks(const QString& text)
{
    qsizetype first = 0, last = text.size();
    while (first < last && text[first] == u' ')
        ++first;
    while (last > first && text[last - 1] == u' ')
        --last;
    return text.mid(first, last - first);
}

// The grade's name and "年级", without doubling a word: a name that ends with 级 stands alone and one
// that ends with 年 takes only 级 ("一年" reads 一年级, not 一年年级).
QString gradeHeading(const ModelValues& model, int grade)
{
    // Trimming comes first, since a trailing blank would hide the last character from the
    // endsWith() tests below.
    const QString name = trimHalfBlanks(HNjm(model, grade));
    if (name.endsWith(u'级'))
        return name;
    return name + (name.endsWith(u'年') ? QStringLiteral("级") : QStringLiteral("年级"));
}

// Bzrbx: one rule line. Grade-column layout: `n` grade blocks; grade-row layout: the label column after
// the left part, then `n` class slotCells.
QString headTeacherRule(const PrintWindowState& s, const HeadTeacherWidths& w, const QString& left,
    const QString& gradeJoint, const QString& fill, const QString& inner, const QString& end, int n)
{
    QString line = left;
    // Two grades with class width 3, teacher width 4 and no counts give ┣━━━┯━━━━╋━━━┯━━━━┫: 19
    // characters, the same as 1 + 2 * gradeColumnsWidth().
    if (s.Pl == 0) {
        for (int i = 1; i <= n; ++i) {
            line += fill.repeated(w.cls) + inner + fill.repeated(w.teacher);
            if (w.counts)
                line += inner + fill.repeated(w.count);
            line += i < n ? gradeJoint : end;
        }
    } else {
        // Here `left` already carries the fill of the grade column. The fixed three characters fit
        // the row labels, such as 班主任.
        line += gradeJoint + fill.repeated(3) + gradeJoint;
        for (int j = 1; j <= n; ++j)
            line += fill.repeated(w.cell) + (j < n ? inner : end);
    }
    return line;
}

// The characters one grade takes in the grade-column layout, its closing bar included.
int gradeColumnsWidth(const HeadTeacherWidths& k)
{
    // The 2 stands for the bar between class and teacher and the closing bar. Widths 5, 7 and 3
    // with counts give 5 + 7 + 2 + 4 = 18. The table's left edge is not included; callers add 1
    // for it.
    return k.cls + k.teacher + 2 + (k.counts ? k.count + 1 : 0);
}

// One stack of the grade-column layout: the grades `grades` side by side, the classes down the rows. The
// grade and column headings head every printed page of the stack; a page breaks between classes.
void writeGradeColumnStack(const ModelValues& model, PrintWindowState& s, PrintViewState& v, PrintWindow& w,
    const HeadTeacherGrades& g, const HeadTeacherWidths& k, const QList<int>& grades, int progressFrom,
    int progressTo)
{
    const QString thin = model.gTableColumnBars[0];
    const QString thick = model.gTableColumnBars[1];
    const QString margin = HZbjkg(s, v, w);
    const int n = static_cast<int>(grades.size());
    // The row count is the maximum for any grade, not that of the grades in this stack, so the
    // blocks side by side are equally high and shorter grades end in blank rows.
    const int m = model.gMaxClassesPerGrade;
    QString& out = v.mOutputText;
    // Table lines go out only through put(), which keeps mTableRowCount in step with the text.
    const auto put = [&](const QString& line) {
        out += margin + line + kCrLf;
        ++v.mTableRowCount;
    };
    const auto rule = [&](const char16_t* left, const char16_t* joint, const char16_t* fill,
                          const char16_t* inner, const char16_t* end) {
        put(headTeacherRule(s, k, QString::fromUtf16(left), QString::fromUtf16(joint),
            QString::fromUtf16(fill), QString::fromUtf16(inner), QString::fromUtf16(end), n));
    };

    v.markHeadingStart();
    rule(u"┏", u"┳", u"━", u"━", u"┓");
    // One grade's block without its closing bar, that is gradeColumnsWidth(k) - 1; the two must
    // stay in step.
    const int inside = k.cls + 1 + k.teacher + (k.counts ? k.count + 1 : 0);
    QString line = thick;
    for (int grade : grades) {
        const QString heading = gradeHeading(model, grade);
        const int free = inside - static_cast<int>(heading.size());
        // An odd remainder goes to the right: 14 characters inside and a heading of 3 leave 11,
        // split into 5 before and 6 after. A heading that is too long is written whole.
        line += free > 0 ? FullBlanks(free / 2) + heading + FullBlanks(free - free / 2) : heading;
        line += thick;
    }
    put(line);
    rule(u"┣", u"╋", u"━", u"┯", u"┫");

    line = thick;
    for (int i = 0; i < n; ++i) {
        // The two characters sit at the edges of the class column, which therefore has to be at
        // least 2 wide.
        line += QStringLiteral("班") + FullBlanks(k.cls - 2) + QStringLiteral("级") + thin;
        // Centres the three-character word: a teacher column of 7 gets 2 blanks on each side. A
        // column of 3 or less gets none in front.
        const int before = k.teacher > 3 ? (k.teacher - 3) / 2 : 0;
        line += FullBlanks(before) + QStringLiteral("班主任") + FullBlanks(k.teacher - before - 3);
        if (k.counts)
            line += thin + QStringLiteral("人　数") + FullBlanks(k.count - 3);
        line += thick;
    }
    put(line);
    rule(u"┣", u"╋", u"━", u"┿", u"┫");
    v.markHeadingEnd();

    for (int c = 1; c <= m; ++c) {
        v.markBlockStart();
        line = thick;
        for (int grade : grades) {
            if (namedSlot(model, grade, c)) {
                const int t = model.gHeadTeacher(grade, c);
                line += padded(HBjm(model, v, grade, c), k.cls) + thin + headTeacherCode(k.code, t)
                    + padded(model.gTeacherNames(0, t), model.gTeacherNameWidth);
                if (k.counts)
                    line += thin + countCell(k.count, headCount(model, grade, c));
            } else {
                line += FullBlanks(k.cls) + thin + FullBlanks(k.teacher);
                if (k.counts)
                    line += thin + FullBlanks(k.count);
            }
            line += thick;
        }
        put(line);
        // After the last class the heavier rule sets off the total row. Without counts nothing is
        // drawn here, because the bottom edge follows at once.
        if (c < m)
            rule(u"┠", u"╂", u"─", u"┼", u"┨");
        else if (k.counts)
            rule(u"┣", u"╋", u"━", u"┿", u"┫");
        // Maps the class rows onto this stack's share of the progress bar: from 50 to 100 with 10
        // rows, row 3 reports 65 and the last row 100.
        w.setProgress(progressFrom + c * (progressTo - progressFrom) / m);
    }
    if (k.counts) {
        line = thick;
        // The blanks after the grade name bring it to the class column's width on the footing that
        // the name has two characters. No markBlockStart() precedes this row, so it belongs to the
        // last class's block.
        for (int grade : grades)
            line += model.gGradeNames[grade] + FullBlanks(k.cls - 2) + thin + FullBlanks(k.teacher) + thin
                + countCell(k.count, g.totals.at(grade)) + thick;
        put(line);
    }
    rule(u"┗", u"┻", u"━", u"┷", u"┛");
    v.markSectionEnd();
}

// The grade-column layout: every chosen grade side by side, or, when they are wider than the paper, in
// stacks of mGradesPerStack grades one under another with a blank line between them.
void writeGradeColumns(const ModelValues& model, PrintWindowState& s, PrintViewState& v, PrintWindow& w,
    const HeadTeacherGrades& g, const HeadTeacherWidths& k)
{
    const int n = static_cast<int>(g.grades.size());
    // A value of 0 means that no split was asked for and puts all grades into one stack.
    const int per = v.mGradesPerStack > 0 ? std::min(v.mGradesPerStack, n) : n;
    // Rounds up: 7 grades at 3 per stack make 3 stacks of 3, 3 and 1. With no grades the count is
    // 0, and the loop, with its divisions by stacks, is skipped.
    const int stacks = per > 0 ? (n + per - 1) / per : 0;
    for (int i = 0; i < stacks; ++i) {
        if (i > 0) {
            // This blank line bypasses put(), so it has to be counted by hand.
            v.mOutputText += kCrLf;
            ++v.mTableRowCount;
        }
        writeGradeColumnStack(
            model, s, v, w, g, k, g.grades.mid(i * per, per), i * 100 / stacks, (i + 1) * 100 / stacks);
    }
}

// Each grade takes a line of class names, a line of head teachers and, with counts, a line of
// numbers. All cells are k.cell wide, because names of both kinds share a column.
void writeGradeRows(const ModelValues& model, PrintWindowState& s, PrintViewState& v, PrintWindow& w,
    const HeadTeacherGrades& g, const HeadTeacherWidths& k)
{
    const QString thin = model.gTableColumnBars[0];
    const QString thick = model.gTableColumnBars[1];
    const QString margin = HZbjkg(s, v, w);
    const int n = static_cast<int>(g.grades.size());
    const int m = model.gMaxClassesPerGrade;
    QString& out = v.mOutputText;
    const auto put = [&](const QString& line) {
        out += margin + line + kCrLf;
        ++v.mTableRowCount;
    };
    // With the two fill characters added in rule(), the grade column comes to k.count; max()
    // guards against a negative repeat count.
    const QString firstFill = QStringLiteral("━").repeated(std::max(k.count - 2, 0));
    const auto rule
        = [&](const QString& corner, const char16_t* joint, const char16_t* inner, const char16_t* end) {
              put(headTeacherRule(s, k, corner + QStringLiteral("━━") + firstFill, QString::fromUtf16(joint),
                  QStringLiteral("━"), QString::fromUtf16(inner), QString::fromUtf16(end), m));
          };
    // A row of class slotCells: the cell of each named slot or blanks, with the bars between them.
    const auto slotCells = [&](int grade, const auto& cellOf) {
        // cellOf is called for named slots only, so the callbacks need no check of their own for
        // an absent class.
        QString text;
        for (int c = 1; c <= m; ++c) {
            text += namedSlot(model, grade, c) ? padded(cellOf(c), k.cell) : FullBlanks(k.cell);
            text += c < m ? thin : thick;
        }
        return text;
    };

    rule(QStringLiteral("┏"), u"┳", u"┯", u"┓");
    for (int i = 0; i < n; ++i) {
        const int grade = g.grades[i];
        // The joint is drawn before each grade but the first, so the last grade is followed
        // directly by the bottom edge.
        if (i > 0)
            rule(QStringLiteral("┣"), u"╋", u"┿", u"┫");
        // Dropping the first character and adding one full-width blank leaves the label's length
        // unchanged, which the padding below relies on: it reckons with two characters.
        const QString label = model.gSchoolType == 7 ? model.gGradeNames[grade].mid(1) + QStringLiteral("　")
                                                     : model.gGradeNames[grade];
        put(thick + label + FullBlanks(k.count - 2) + thick + QStringLiteral("班　级") + thick
            + slotCells(grade, [&](int c) { return HBjm(model, v, grade, c); }));
        put(thick + FullBlanks(k.count) + thick + QStringLiteral("班主任") + thick
            + slotCells(grade, [&](int c) {
                  const int t = model.gHeadTeacher(grade, c);
                  return headTeacherCode(k.code, t) + model.gTeacherNames(0, t);
              }));
        // The grade's total stands in the first column under its label, and the class counts use
        // the full cell width, not k.count.
        if (k.counts)
            put(thick + countCell(k.count, g.totals.at(grade)) + thick + QStringLiteral("人　数") + thick
                + slotCells(grade, [&](int c) { return countCell(k.cell, headCount(model, grade, c)); }));
        w.setProgress((i + 1) * 100 / n);
    }
    rule(QStringLiteral("┗"), u"┻", u"┷", u"┛");
}

QString headTeacherSheetText(const ModelValues& model, const HeadTeacherWidths& k, int grade, int cls)
{
    const int t = model.gHeadTeacher(grade, cls);
    return headTeacherCode(k.code, t) + model.gTeacherNames(0, t);
}

// Scxx: the right edges of every cell of columns first to last, rows top to bottom.
void headTeacherRightEdges(int top, int bottom, int first, int last, int style)
{
    for (int c = first; c <= last; ++c)
        ExcelColumnRightBorders(top, bottom, c, style);
}

void writeHeadTeacherSheet(const TableSource& src, PrintViewState& v, PrintWindow& w,
    const PrintWindowState& s, const HeadTeacherGrades& g, const HeadTeacherWidths& k)
{
    const ModelValues& model = src.model;
    platform::Worksheet& sheet = *src.sheet;
    const int n = static_cast<int>(g.grades.size());
    const int m = model.gMaxClassesPerGrade;
    // One number for two uses: rows per grade when the grades run down, columns per grade when
    // they stand side by side.
    const int cpg = k.counts ? 3 : 2;
    sheet.setText(1, 1, platform::TrimRight(model.gSchoolShortName) + v.mAutoTitle);
    int lastColumn = 0;
    if (s.Pl == 1) {
        lastColumn = m + 1;
        sheet.setNumberFormat(CellRange::columns(1, 1), QStringLiteral("@"));
        sheet.setText(2, 1, QStringLiteral("年级"));
        for (int j = 1; j <= m; ++j)
            sheet.setText(2, j + 1, FullWidthNumberBlankPadded(2, j));
        for (int i = 0; i < n; ++i) {
            const int grade = g.grades[i];
            // Title and heading take rows 1 and 2. With counts the first grade fills rows 3 to 5
            // and the second rows 6 to 8.
            const int r = i * cpg + 3;
            sheet.setText(r, 1, model.gGradeNames[grade]);
            for (int c = 1; c <= m; ++c) {
                if (!namedSlot(model, grade, c))
                    continue;
                // The text format is set before the name is written, so a name made of digits is
                // entered as text. The counts below go in as numbers.
                sheet.setNumberFormat(CellRange::cell(r, c + 1), QStringLiteral("@"));
                sheet.setText(r, c + 1, HBjm(model, v, grade, c));
                sheet.setText(r + 1, c + 1, headTeacherSheetText(model, k, grade, c));
                if (k.counts && headCount(model, grade, c) > 0)
                    sheet.setNumber(r + 2, c + 1, headCount(model, grade, c));
            }
            // As long as no count is negative, a total above zero means that k.counts is set and
            // cpg is 3, so row r + 2 still belongs to this grade.
            if (g.totals.at(grade) > 0)
                sheet.setNumber(r + 2, 1, g.totals.at(grade));
            w.setProgress((i + 1) * 80 / n);
        }
        v.mTableRowCount = n * cpg + 2;
        ExcelRowBorders(2, 1, m + 1, 3, kHeadTeacherTopLine);
        // Draws the bottom edge of the heading row and of each grade but the last: two grades of 3
        // rows give rows 2 and 5, while the table ends at row 8.
        for (int r = 2; r <= n * cpg + 1; r += cpg)
            ExcelRowBorders(r, 1, m + 1, 4, 2);
        headTeacherRightEdges(2, n * cpg + 2, 1, 1, 2);
        headTeacherRightEdges(2, n * cpg + 2, 1, m, 1);
        sheet.merge(CellRange(1, 1, 1, m + 1));
        // The label spans only the name and teacher rows; the third row stays separate for the
        // total.
        for (int i = 0; i < n; ++i)
            sheet.merge(CellRange(i * cpg + 3, 1, i * cpg + 4, 1));
    } else {
        lastColumn = n * cpg;
        sheet.setNumberFormat(CellRange::rows(1, 2), QStringLiteral("@"));
        for (int i = 0; i < n; ++i) {
            const int grade = g.grades[i];
            // First column of the grade's block: with counts the blocks start at columns 1, 4, 7
            // and so on. Class c stands in row c + 3, below the title and two heading rows.
            const int q = i * cpg + 1;
            const int total = g.totals.at(grade);
            sheet.setText(2, q,
                gradeHeading(model, grade) + (total > 0 ? u' ' + NumberText(total) + u'人' : QString()));
            sheet.setText(3, q, QStringLiteral("班级"));
            sheet.setText(3, q + 1, QStringLiteral("班主任"));
            if (k.counts)
                sheet.setText(3, q + 2, QStringLiteral("人数"));
            for (int c = 1; c <= m; ++c) {
                if (!namedSlot(model, grade, c))
                    continue;
                sheet.setNumberFormat(CellRange::cell(c + 3, q), QStringLiteral("@"));
                sheet.setText(c + 3, q, HBjm(model, v, grade, c));
                sheet.setText(c + 3, q + 1, headTeacherSheetText(model, k, grade, c));
                if (k.counts && headCount(model, grade, c) > 0)
                    sheet.setNumber(c + 3, q + 2, headCount(model, grade, c));
            }
            w.setProgress((i + 1) * 80 / n);
        }
        v.mTableRowCount = m + 3;
        ExcelRowBorders(2, 1, lastColumn, 3, kHeadTeacherTopLine);
        ExcelRowBorders(3, 1, lastColumn, 4, 2);
        ExcelRowsBottomBorders(3, m + 2, lastColumn, 1);
        // Parts neighbouring grades only: 3 grades of 3 columns get edges after columns 3 and 6,
        // and the last block gets none here.
        for (int p = cpg; p <= (n - 1) * cpg; p += cpg)
            headTeacherRightEdges(1, m + 3, p, p, 2);
        sheet.merge(CellRange(1, 1, 1, lastColumn));
        for (int i = 0; i < n; ++i)
            sheet.merge(CellRange(2, i * cpg + 1, 2, (i + 1) * cpg));
    }
    // Needs mTableRowCount and lastColumn from the branch above. The title row is left out and
    // does not get the body font.
    sheet.setFont(CellRange(2, 1, v.mTableRowCount, lastColumn),
        { .name = v.mBodyFontName, .size = static_cast<double>(v.mBodyFontSize) });
    // The class numbers (across) or the grades with their column names (down) head every printed page.
    platform::repeatHeadingRows(sheet, 2, s.Pl == 1 ? 2 : 3);
    sheet.setHorizontalAlignment(CellRange::rows(1, s.Pl == 1 ? 2 : 3), platform::hAlignFromExcel(3));
    ExcelAutoFitColumns();
    A1ztzhyhzd(v);
    sheet.setRowHeight(1, 1, 30.75);
    sheet.select(CellRange::cell(2, 1));
    w.setProgress(100);
}

// Choosing less is suggested for grade columns only, since that layout widens with each grade. In
// the other one the width follows from gMaxClassesPerGrade, not from the number of chosen grades.
QString headTeacherWidthMessage(const PrintWindowState& s, int excess)
{
    return QStringLiteral("　　表格宽度比纸的宽度多") + NumberText(excess)
        + QStringLiteral("个字，无法正常地显示和打印。")
        + (s.Pl == 0 ? QStringLiteral("请在“内容”页减少被选班级数或在“格式”页")
                     : QStringLiteral("请在“格式”页"))
        + QStringLiteral("减小表格宽度（例如减小字号，用“简称”），或减小左边距，或选择宽度较大的纸型。"
                         "还可以改变表格排列方式试一试，或者选择“打印方式”为“导出Excel”，按“导出”按钮。");
}

// The width the text table is laid out in. Once the dispatcher lets a table be cut, grade columns wider
// than the paper (beside a typed left margin) go in stacks of as many grades as fit (mGradesPerStack, said
// in the hint), the widest stack's width.
int stackedTableWidth(const TableSource& src, const PrintWindowState& s, PrintViewState& v,
    const HeadTeacherGrades& g, const HeadTeacherWidths& k)
{
    const int whole = headTeacherTableWidth(src.model, s, v, g);
    const int n = static_cast<int>(g.grades.size());
    if (s.Pl != 0 || !v.mMayCutTables || src.toSheet || n < 2)
        return whole;
    // With ChkZdjz[0] set no margin is reserved; otherwise the typed value counts, a negative one
    // as 0.
    const int margin = s.ChkZdjz[0] ? 0 : std::max(platform::ValInt(s.TxtZbj), 0);
    const int room = v.mPaperWidthChars - margin;
    // One character goes to the left edge first. Paper of 80 and a margin of 5 leave 75; blocks of
    // 18 then give 74 / 18 = 4 grades per stack, so 6 grades make 2 stacks, each at most 73 wide.
    const int per = (room - 1) / gradeColumnsWidth(k);
    // When not even one grade fits, the full width is returned unsplit and Ckbzr() can report the
    // excess at the end.
    if (whole <= room || per < 1)
        return whole;
    v.mGradesPerStack = per;
    const int stacks = (n + per - 1) / per;
    v.mFitNotes << QStringLiteral("各年级已自动分成") + NumberText(stacks) + QStringLiteral("排，上下排列");
    return 1 + per * gradeColumnsWidth(k);
}

} // namespace

HeadTeacherGrades headTeacherGrades(const ModelValues& model, const PrintWindowState& s, PrintViewState& v)
{
    HeadTeacherGrades g;
    Jsnjfw(model, s, v);
    v.mSelectedGradeCodes = HBxnjjh(model, s, v);
    // The codes are packed two characters to a grade, so "0103" yields grades 1 and 3 in that
    // order, which is also the order of printing.
    for (const QString& code : PackedItems(v.mSelectedGradeCodes, 2))
        g.grades << code.toInt();
    for (int grade : g.grades) {
        int total = 0;
        for (int c = 1; c <= model.gMaxClassesPerGrade; ++c)
            total += headCount(model, grade, c);
        g.totals[grade] = total;
        // A total of 1000 or more needs four digits. One such grade widens the count column for
        // all, since they share one width.
        if (total > 999)
            g.countWidth = 4;
        g.total += total;
    }
    return g;
}

int headTeacherTableWidth(
    const ModelValues& model, const PrintWindowState& s, const PrintViewState& v, const HeadTeacherGrades& g)
{
    const HeadTeacherWidths k = headTeacherWidths(model, v, g);
    // The 6 covers the left edge, the three-character label column and the bars on both sides of
    // it. With count 3, cell 7 and 10 classes the width is 9 + 80 = 89.
    if (s.Pl == 1)
        return k.count + 6 + (k.cell + 1) * model.gMaxClassesPerGrade;
    return 1 + static_cast<int>(g.grades.size()) * gradeColumnsWidth(k);
}

void Ckbzr(const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w)
{
    const ModelValues& model = src.model;
    const HeadTeacherGrades g = headTeacherGrades(model, s, v);
    if (g.grades.isEmpty()) {
        ShowInfo(QStringLiteral("请在年级框里选择年级！"));
        // Besides the message, the flag tells the caller that no view was made.
        v.mViewCancelled = 1;
        return;
    }
    const HeadTeacherWidths k = headTeacherWidths(model, v, g);

    // The automatic title ends in "班主任"; the worksheet's title says "和人数表" when there are counts,
    // and a kept or typed title loses its "和人数…" when there are none.
    reportTitleIndent(src, s, v, w, QStringLiteral("班主任"));
    if (k.counts)
        v.mAutoTitle += QStringLiteral("和人数表");
    // 班主任和人数表 becomes 班主任表; whatever follows the cut is dropped. A title without these words is
    // left alone.
    const qsizetype cut = s.TxtBtnr.indexOf(QStringLiteral("和人数"));
    if (!k.counts && cut >= 0)
        w.setTxtBtnr(s.TxtBtnr.left(cut) + QStringLiteral("表"));

    if (src.toSheet) {
        writeReportSheet(
            QStringLiteral("班主任和人数表"), [&] { writeHeadTeacherSheet(src, v, w, s, g, k); });
        return;
    }

    // stackedTableWidth() is evaluated first, so the fit works with the width of the widest stack
    // rather than of the uncut table.
    if (!fitReportTable(s, v, w, stackedTableWidth(src, s, v, g, k)))
        return;
    // Half the room beside the title, in title characters; the added 0.5 makes Int() round to the
    // nearest. A ratio of 0.5, paper of 80 and a title of 9 give (40 - 9) / 2 + 0.5 = 16. A title
    // wider than the paper is held at indent 0.
    const double free
        = (v.mBodyToTitleRatio * v.mPaperWidthChars - static_cast<double>(s.TxtBtnr.size())) / 2 + 0.5;
    v.mTitleIndent = std::max(static_cast<int>(platform::Int(free)), 0);
    Bgkt(s, v, w);
    if (v.mViewCancelled == 1)
        return;
    if (s.Pl == 1)
        writeGradeRows(model, s, v, w, g, k);
    else
        writeGradeColumns(model, s, v, w, g, k);
    Bgjw(s, v, w);
    // Checked after the footer, so the message comes when the whole table has already been
    // written.
    if (v.mPaperWidthChars < v.mTableWidthChars)
        reportTooBig(v, headTeacherWidthMessage(s, v.mTableWidthChars - v.mPaperWidthChars));
}

} // namespace output
