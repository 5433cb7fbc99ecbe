/*
 * Lists the chosen teachers with their full names and two abbreviations, as a ruled text table or
 * as a worksheet. Ckjsjjc collects the codes once and then takes one of the two paths. The text
 * path checks that the table fits, writes the heading, then builds each line from equal groups of
 * cells, filling the last line with blank groups. Header groups, teacher groups and the computed
 * table width rest on the same column widths and must change together, or the bars no longer line
 * up.
 */
#include "output/reports/TeacherNamesTable.h"

#include "core/ExcelHelpers.h"
#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Messages.h"
#include "core/ModelValues.h"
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

using namespace Module1;
using platform::CellRange;

namespace output {

namespace {

// The line style of the top edge of the worksheet's header row: the tables' top line.
constexpr int kTeacherNamesHeaderTopLine = 9;

// The code column has at least two characters, also for a school with fewer than ten teachers.
int teacherNamesCodeWidth(const ModelValues& m)
{
    return m.gTeacherCount >= 100 ? 3 : 2;
}

// `text` filled on the right with full-width blanks to `width` characters.
QString teacherNamesCell(const QString& text, int width)
{
    // A text longer than the width is kept whole, which pushes the bars after it to the right; the
    // lower limit of 0 only prevents a negative fill.
    return text + platform::FullBlanks(std::max(width - static_cast<int>(text.size()), 0));
}

// One teacher's group of cells, or blank cells of the same widths for code 0, each followed by its bar.
QString teacherNamesGroup(const ModelValues& m, const PrintViewState& v, int teacher)
{
    const QString& thin = m.gTableColumnBars[0];
    const int w = m.gTeacherNameWidth;
    QString group;
    // Code 0 stands for an unused place at the end of the last line. Its blanks and bars repeat
    // the widths of a real group, so the right edge stays straight.
    if (teacher == 0) {
        if (v.mAppendHeadOrCode == 1)
            group += platform::FullBlanks(teacherNamesCodeWidth(m)) + thin;
        return group + platform::FullBlanks(w) + thin + platform::FullBlanks(2) + thin
            + platform::FullBlanks(2) + m.gTableColumnBars[1];
    }
    if (v.mAppendHeadOrCode == 1)
        group += FullWidthNumberZeroPadded(teacherNamesCodeWidth(m), teacher) + thin;
    // Rows 0, 1 and 2 of gTeacherNames hold the full name and the one- and two-character forms.
    // The one-character form also gets two places, as its heading "１字" needs them.
    return group + teacherNamesCell(m.gTeacherNames(0, teacher), w) + thin
        + teacherNamesCell(m.gTeacherNames(1, teacher), 2) + thin
        + teacherNamesCell(m.gTeacherNames(2, teacher), 2) + m.gTableColumnBars[1];
}

QString teacherNamesHeaderGroup(const ModelValues& m, const PrintViewState& v)
{
    const QString& thin = m.gTableColumnBars[0];
    QString group;
    // The test for more than 99 matches the one in teacherNamesCodeWidth: a three-character
    // heading over three digits, otherwise two over two.
    if (v.mAppendHeadOrCode == 1)
        group += (m.gTeacherCount > 99 ? QStringLiteral("代　码") : QStringLiteral("代码")) + thin;
    // The two characters of the heading stand at the ends of the name column: with a width of 4,
    // two blanks go between them.
    return group + QStringLiteral("姓") + platform::FullBlanks(m.gTeacherNameWidth - 2) + QStringLiteral("名")
        + thin + QStringLiteral("１字") + thin + QStringLiteral("２字") + m.gTableColumnBars[1];
}

void writeTeacherNamesSheet(
    const TableSource& src, const QStringList& codes, PrintViewState& v, PrintWindow& w)
{
    const ModelValues& m = src.model;
    platform::Worksheet& sheet = *src.sheet;
    // Serves as a column offset too: with codes the names start in column 2, without them in
    // column 1.
    const int code = v.mAppendHeadOrCode == 1 ? 1 : 0;
    sheet.setNumberFormat(CellRange::columns(1, 3 + code), QStringLiteral("@"));
    sheet.setText(1, 1, platform::TrimRight(m.gSchoolShortName) + QStringLiteral("教师姓名及简称"));
    if (code == 1)
        sheet.setText(2, 1, QStringLiteral("代码"));
    sheet.setText(2, code + 1, QStringLiteral("姓名"));
    sheet.setText(2, code + 2, QStringLiteral("１字"));
    sheet.setText(2, code + 3, QStringLiteral("２字"));
    const int n = static_cast<int>(codes.size());
    // The digits follow the teacher count alone, so 8 teachers give one-digit codes here, while
    // the text table uses two.
    const int digits = static_cast<int>(QString::number(m.gTeacherCount).size());
    for (int i = 1; i <= n; ++i) {
        const int teacher = platform::ValInt(codes[i - 1]);
        // Row 1 holds the title and row 2 the column names, so the first teacher goes to row 3.
        const int row = i + 2;
        if (code == 1)
            sheet.setText(row, 1, FullWidthNumberZeroPadded(digits, teacher));
        sheet.setText(row, code + 1, m.gTeacherNames(0, teacher));
        sheet.setText(row, code + 2, m.gTeacherNames(1, teacher));
        sheet.setText(row, code + 3, m.gTeacherNames(2, teacher));
        // Writing the rows takes the progress to 80 and the formatting does the rest. The caller
        // has already turned away an empty list, so n is not 0.
        w.setProgress(i * 80 / n);
    }
    // This is the number of the last used row, which the column borders and the body font below
    // rely on.
    v.mTableRowCount = n + 2;

    // The title spans the four columns of the table with codes, also when the code column is left out.
    sheet.merge(CellRange(1, 1, 1, 4));
    ExcelAutoFitColumns();
    sheet.setRowHeight(1, 1, 30.75);
    sheet.setRowHeight(2, 2, 25);
    sheet.setHorizontalAlignment(CellRange::rows(1, 2), platform::hAlignFromExcel(3));
    w.setProgress(90);
    ExcelRowBorders(2, 1, code + 3, 3, kTeacherNamesHeaderTopLine);
    ExcelRowBorders(2, 1, code + 3, 4, 3);
    ExcelColumnRightBorders(2, v.mTableRowCount, 2, code + 1);
    // The column names head every printed page of a long list.
    platform::repeatHeadingRows(sheet, 2, 2);
    A1ztzhyhzd(v);
    sheet.setFont(CellRange(2, 1, v.mTableRowCount, 5),
        { .name = v.mBodyFontName, .size = static_cast<double>(v.mBodyFontSize) });
    sheet.select(CellRange::cell(3, 1));
    w.setProgress(100);
}

} // namespace

// The 7 is the two abbreviation columns of 2 characters and the three bars after name and
// abbreviations. With 150 teachers, codes shown, name width 4 and 3 groups a line, a group takes 3
// + 1 + 4 + 7 = 15 and the table 15 × 3 + 1 = 46.
int teacherNamesTableWidth(const ModelValues& m, const PrintViewState& v)
{
    const int group = (v.mAppendHeadOrCode == 1 ? teacherNamesCodeWidth(m) + 1 : 0) + m.gTeacherNameWidth + 7;
    return group * std::max(v.mTablesPerRow, 1) + 1;
}

void Ckjsjjc(const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w)
{
    const ModelValues& m = src.model;
    const QStringList codes = PackedItems(HBxjsjh(m, s, v), 3);
    const int n = static_cast<int>(codes.size());
    if (n == 0) {
        ShowInfo(QStringLiteral("没有符合要求的教师！"));
        return;
    }
    const QString word = QStringLiteral("教师姓名及其简称表");
    // Added before the paths part, so the automatic title carries the words for the worksheet as
    // well.
    v.mAutoTitle += word;

    if (src.toSheet) {
        writeReportSheet(QStringLiteral("教师及其简称表"), [&] { writeTeacherNamesSheet(src, codes, v, w); });
        return;
    }

    // At least one group a line, which also keeps the division below from dividing by 0.
    const int k = std::max(v.mTablesPerRow, 1);
    // Rounds up: 10 teachers at 4 a line give 13 / 4 = 3 lines, the last with two teachers and two
    // blank groups.
    const int d = (n + k - 1) / k;
    if (!fitReportTable(s, v, w, teacherNamesTableWidth(m, v)))
        return;
    Jsnjfw(m, s, v);
    // The title stands one character further left over the widest names, so that it looks centred.
    const int indent = reportTitleIndent(src, s, v, w, word);
    // The shift by one applies only at name width 6, and the lower limit keeps an indent of 0 from
    // turning negative.
    v.mTitleIndent = std::max(m.gTeacherNameWidth == 6 ? indent - 1 : indent, 0);

    Bgkt(s, v, w);
    if (v.mViewCancelled == 1)
        return;

    QString& out = v.mOutputText;
    const QString& thick = m.gTableColumnBars[1];
    // The four corner and crossing characters go left end, thin bar, thick bar, right end, so each
    // rule meets the bars of the groups below it.
    Xsljsbbx(m, s, v, w, out, QStringLiteral("┏"), QStringLiteral("┯"), QStringLiteral("┳"),
        QStringLiteral("┓"), QStringLiteral("━"), 0);
    QString header = HZbjkg(s, v, w) + thick;
    for (int j = 1; j <= k; ++j)
        header += teacherNamesHeaderGroup(m, v);
    out += header + platform::kCrLf;
    Xsljsbbx(m, s, v, w, out, QStringLiteral("┣"), QStringLiteral("┿"), QStringLiteral("╋"),
        QStringLiteral("┫"), QStringLiteral("━"), 0);
    for (int r = 0; r < d; ++r) {
        QString line = HZbjkg(s, v, w) + thick;
        for (int j = 1; j <= k; ++j) {
            // Teachers run across the line before going down. With 4 a line, the third place of
            // the third line is 2 × 4 + 3 = 11; with 10 teachers that is past the end and becomes
            // a blank group.
            const int u = r * k + j;
            line += teacherNamesGroup(m, v, u <= n ? platform::ValInt(codes[u - 1]) : 0);
            // Blank groups count as well, so the last place reaches exactly 100.
            w.setProgress(u * 100 / (k * d));
        }
        out += line + platform::kCrLf;
        // Thin rules stand between lines of teachers; the last line gets the heavy bottom rule
        // instead.
        if (r < d - 1)
            Xsljsbbx(m, s, v, w, out, QStringLiteral("┠"), QStringLiteral("┼"), QStringLiteral("╂"),
                QStringLiteral("┨"), QStringLiteral("─"), 0);
        else
            Xsljsbbx(m, s, v, w, out, QStringLiteral("┗"), QStringLiteral("┷"), QStringLiteral("┻"),
                QStringLiteral("┛"), QStringLiteral("━"), 0);
    }
    // The top rule, the header, its rule and two lines per line of teachers.
    v.mTableRowCount += 3 + 2 * d;

    Bgjw(s, v, w);
    // The widths are compared after the table has been finished, and the message is given the
    // number of characters by which it exceeds the paper.
    if (v.mPaperWidthChars < v.mTableWidthChars)
        reportTooBig(v, tableWiderThanPaperMessage(v.mTableWidthChars - v.mPaperWidthChars));
}

} // namespace output
