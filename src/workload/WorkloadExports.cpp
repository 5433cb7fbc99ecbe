// The workload window's worksheets: the course-score table, the workload table and the formula list, and
// the export around them.
#include "workload/WorkloadExports.h"

#include "core/ExcelHelpers.h"
#include "core/Formatting.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "platform/Errors.h"
#include "platform/PageFit.h"
#include "platform/VbString.h"
#include "platform/Workbook.h"

#include <algorithm>
#include <new>

using namespace Module1;
using platform::CellRange;
using platform::HAlign;

namespace workload {

namespace {

// The spreadsheet's text format, under which a code such as 001 stays text and keeps its zeros.
const QString kWorkloadTextFormat = QStringLiteral("@");
const QString kWorkloadTitleFont = QStringLiteral("黑体");
constexpr double kWorkloadTitleHeight = 30.75;
constexpr int kWorkloadWhite = 2; // palette index

void reportWorkloadProgress(const SheetProgress& progress, int value)
{
    // The callback may be empty. Clamping lets callers compute a share from row counts without
    // guarding against values above 100.
    if (progress)
        progress(std::clamp(value, 0, 100));
}

void workloadBodySize(int firstRow, int lastRow, double size)
{
    // Sets the size alone and leaves the font's name; a range that ends before it starts is
    // skipped.
    if (lastRow >= firstRow)
        gExcelSheet->setFont(CellRange::rows(firstRow, lastRow), { .size = size });
}

void workloadTitleRow(double size)
{
    gExcelSheet->setFont(CellRange::rows(1, 1), { .name = kWorkloadTitleFont, .size = size });
    gExcelSheet->setRowHeight(1, 1, kWorkloadTitleHeight);
}

// Rows 1 and 2 merged across the table's columns.
void workloadTitleMerges(int lastColumn)
{
    gExcelSheet->merge(CellRange(1, 1, 1, lastColumn));
    gExcelSheet->merge(CellRange(2, 1, 2, lastColumn));
}

// The heading row's double top line and its bottom line.
void workloadHeadingLines(int lastColumn, int bottomStyle, const SheetProgress& progress, int afterTop)
{
    ExcelRowBorders(3, 1, lastColumn, 3, 9);
    reportWorkloadProgress(progress, afterTop);
    // afterTop is the progress value reported between the two lines, so callers choose it between
    // their neighbouring steps.
    ExcelRowBorders(3, 1, lastColumn, 4, bottomStyle);
}

} // namespace

QString SummaryLine(int teacherRows, const QString& schoolPoints, const QString& valuePerPoint,
    const QString& actualTotal, const QString& date)
{
    QString line = QStringLiteral("参与统计人数:") + QString::number(teacherRows)
        + QStringLiteral("人　　总工作量分：") + schoolPoints + QStringLiteral("分");
    // actualTotal decides for both figures: when it is empty, the value per point is left out too,
    // even if one was passed.
    if (!actualTotal.isEmpty())
        line += QStringLiteral("　　每一分津贴数：") + valuePerPoint + QStringLiteral("元　　实际总津贴数：")
            + actualTotal + QStringLiteral("元");
    return line + QStringLiteral("　　") + date;
}

QString WorkloadTableTitle(const QString& shortName, const QStringList& chosenDays,
    const std::array<bool, 3>& halfDays, const QList<int>& chosenPeriods)
{
    QString title = platform::TrimRight(shortName);
    // The days follow one another without a separator. With days "一" and "三", the morning and
    // periods 1 and 2, the title after the school's name is "星期一三上午第1、2节教师工作量表".
    if (!chosenDays.isEmpty())
        title += QStringLiteral("星期") + chosenDays.join(QString());
    // The order here fixes the meaning of halfDays: index 0 morning, 1 afternoon, 2 evening.
    const char16_t* parts[] = { u"上午", u"下午", u"晚上" };
    for (size_t i = 0; i < 3; ++i)
        if (halfDays[i])
            title += QString::fromUtf16(parts[i]);
    if (!chosenPeriods.isEmpty()) {
        QStringList numbers;
        for (const int p : chosenPeriods)
            numbers << NumberText(p);
        title += QStringLiteral("第") + numbers.join(QStringLiteral("、")) + QStringLiteral("节");
    }
    return title + QStringLiteral("教师工作量表");
}

QString PointsFormulaPart(const TeacherFormulaTexts& t)
{
    // Skips the code, the name and the "：" that TeacherPoints writes after them. The 4 stands for
    // a three-character code plus the colon, so a two-character name drops 6 characters in all.
    return t.pointsLine.mid(int(t.name.size()) + 4);
}

QString AllowanceFormulaPart(const TeacherFormulaTexts& t)
{
    // Drops the six characters that AllowanceLine puts in front, leaving for example ".250×8.57 =
    // 2.14元". An empty line stays empty.
    return t.allowanceLine.mid(6);
}

// ---- The course-score table ----------------------------------------------------------------------------

void WriteScoreSheet(const ScoreSheetData& d, const SheetProgress& progress)
{
    // Column 1 and the two top rows become text before anything is written into them.
    gExcelSheet->setNumberFormat(CellRange::columns(1, 1), kWorkloadTextFormat);
    gExcelSheet->setNumberFormat(CellRange::rows(1, 2), kWorkloadTextFormat);
    const int n = std::max(1, int(d.grid.size()) - 1);
    gExcelSheet->setText(1, 1,
        platform::TrimRight(d.schoolName) + QStringLiteral("课程分值表（") + d.unitCaption
            + QStringLiteral("）"));
    gExcelSheet->setText(
        2, 1, QStringLiteral("参与统计的课程数：") + QString::number(n) + QStringLiteral("　　") + d.date);
    // Grid row 0 holds the headings and lands on sheet row 3, below title and summary; course i
    // stands on row i + 3. The rows take the progress up to 60.
    for (int i = 0; i < int(d.grid.size()); ++i) {
        const QStringList& cells = d.grid[size_t(i)];
        for (int j = 0; j < cells.size(); ++j)
            gExcelSheet->setText(i + 3, j + 1, cells[j]);
        if (i > 0)
            reportWorkloadProgress(progress, 60 * i / n);
    }
    // Overwrites the heading the grid brought along for this column, so it has to follow the loop.
    gExcelSheet->setText(3, 2, QStringLiteral("课程"));

    const int lastColumn = d.gradeCount + 3;
    // The last grid row, size - 1, stands on sheet row size + 2. The lower bound of 3 keeps the
    // heading row inside the formatted range.
    const int lastRow = std::max(3, int(d.grid.size()) + 2);
    workloadTitleRow(11);
    workloadBodySize(2, lastRow, d.bodySize);
    workloadTitleMerges(lastColumn);
    workloadHeadingLines(lastColumn, 2, progress, 70);
    reportWorkloadProgress(progress, 80);
    ExcelColumnRightBorders(3, lastRow, 3, 2);
    reportWorkloadProgress(progress, 90);
    gExcelSheet->setHorizontalAlignment(CellRange::rows(1, 2), HAlign::Center);
    // Widths are fitted after the texts and font sizes are in place, since both decide how wide a
    // column must be.
    ExcelAutoFitColumns();
    reportWorkloadProgress(progress, 100);
}

// ---- The workload table -------------------------------------------------------------------------------

namespace {

// A figure of the table as a number shown as the window shows it ("18.00" is 18 with two decimals), so
// that the sheet can add the column up; anything else (an empty cell, a text) as text.
void writeFigure(int row, int column, const QString& text)
{
    const QString figure = text.trimmed();
    // An empty cell or a text fails the conversion and is written as it came, untrimmed.
    bool ok = false;
    const double value = figure.toDouble(&ok);
    if (!ok) {
        gExcelSheet->setText(row, column, text);
        return;
    }
    const qsizetype point = figure.indexOf(QLatin1Char('.'));
    // The digits after the point set the format: "18.50" gives "0.00" and "18" gives "0", so the
    // zeros a number would lose stay visible.
    const int decimals = point < 0 ? 0 : int(figure.size() - point - 1);
    gExcelSheet->setNumber(row, column, value);
    gExcelSheet->setNumberFormat(CellRange::cell(row, column),
        decimals == 0 ? QStringLiteral("0") : QStringLiteral("0.") + QString(decimals, QLatin1Char('0')));
}

} // namespace

void WriteWorkloadSheet(const WorkloadSheetData& d, const SheetProgress& progress)
{
    const int h = d.maxCourseHeads;
    // Two leading columns, h course heads, the head-teacher column and four figures. With h = 4
    // and indexes from 0, the heads are 2 to 5, "班主任" is 6 and the figures are 7 to 10.
    const int columns = h + 7;
    const int rows = std::max(0, int(d.table.size()) - 1); // R
    gExcelSheet->setText(1, 1, d.title);
    gExcelSheet->setText(2, 1, d.summary);
    reportWorkloadProgress(progress, 5);
    gExcelSheet->setFillColor(CellRange(2, 1, 2, columns), platform::excelPaletteColor(kWorkloadWhite));
    const QChar fullBlank(0x3000);
    // Row 0 is the heading row and is read even when there are no teachers, so the table passed in
    // must contain at least that row.
    for (int r = 0; r <= rows; ++r) {
        const QStringList& cells = d.table[size_t(r)];
        for (int c = 0; c < columns; ++c) {
            QString text = cells.value(c);
            // Full-width blanks, used to space out headings and names, are taken out before the
            // tests below, so a cell of nothing else counts as empty.
            text.remove(fullBlank);
            // The heading of column h + 2 is set here whatever the table says; below the headings,
            // filled course-head cells get "节" after their text.
            if (r == 0 && c == h + 2)
                text = QStringLiteral("班主任");
            else if (r > 0 && c >= 2 && c <= h + 1 && !text.isEmpty())
                text += QStringLiteral("节");
            // Numbers are written just for the four figure columns of teacher rows; their headings
            // remain text.
            if (r > 0 && c >= h + 3)
                writeFigure(r + 3, c + 1, text);
            else
                gExcelSheet->setText(r + 3, c + 1, text);
        }
        // The test keeps the heading row out and with it a division by zero, because r > 0 means
        // there is at least one row.
        if (r > 0)
            reportWorkloadProgress(progress, 5 + 35 * r / rows);
    }

    workloadTitleRow(16);
    workloadBodySize(2, rows + 3, d.bodySize);
    workloadTitleMerges(columns);
    reportWorkloadProgress(progress, 50);
    gExcelSheet->setHorizontalAlignment(CellRange::rows(1, 3), HAlign::Center);
    workloadHeadingLines(columns, 3, progress, 60);
    ExcelColumnRightBorders(3, rows + 3, 2, 3);
    reportWorkloadProgress(progress, 70);
    // Sheet columns count from 1, so h + 2 is the last course-head column and h + 3 the "班主任"
    // column. The loop after them separates the four figures from one another and draws nothing
    // right of the last.
    ExcelColumnRightBorders(3, rows + 3, h + 2, 1);
    reportWorkloadProgress(progress, 80);
    ExcelColumnRightBorders(3, rows + 3, h + 3, 1);
    reportWorkloadProgress(progress, 90);
    for (int c = h + 4; c <= h + 6; ++c)
        ExcelColumnRightBorders(3, rows + 3, c, 2);
    reportWorkloadProgress(progress, 95);
    gExcelSheet->setHorizontalAlignment(CellRange::rows(1, 1), HAlign::Center);
    gExcelSheet->setHorizontalAlignment(CellRange::rows(3, 3), HAlign::Center);
    // The code column is as wide as the teacher count has digits, with a minimum of 3: 85 teachers
    // give 3. It is left out of the automatic fit below, which would replace this width.
    const int digits = int(QString::number(std::max(0, d.listedTeacherCount)).size());
    gExcelSheet->setColumnWidth(1, 1, std::max(3, digits));
    gExcelSheet->autoFitColumns(CellRange::columns(2, columns));
    reportWorkloadProgress(progress, 100);
}

// ---- The formulas ----------------------------------------------------------------------------------------

void WriteFormulaSheet(const FormulaSheetData& d, const SheetProgress& progress)
{
    gExcelSheet->setNumberFormat(CellRange::columns(1, 1), kWorkloadTextFormat);
    gExcelSheet->setNumberFormat(CellRange::rows(1, 2), kWorkloadTextFormat);
    gExcelSheet->setText(1, 1,
        platform::TrimRight(d.schoolName) + QStringLiteral("各教师的工作量分")
            + (d.allowances ? QStringLiteral("和津贴") : QString()) + QStringLiteral("计算式"));
    gExcelSheet->setText(2, 1, d.summary);
    reportWorkloadProgress(progress, 10);
    // teacherRows is the scale for the progress and written the number of texts there are. The
    // minimum of 1 keeps the divisions below valid when teacherRows is 0.
    const int rows = std::max(1, d.teacherRows);
    const int written = int(d.teachers.size());
    // Without allowances there is no second line to write, so sameLine then has no effect.
    const bool twoLines = d.allowances && !d.sameLine;
    gExcelSheet->setText(3, 1, QStringLiteral("代码"));
    gExcelSheet->setText(3, 2, QStringLiteral("教师"));

    if (!twoLines) {
        // The allowance formula takes a fourth column when it is wanted; title merges, heading
        // lines, fill and fitting all follow this count.
        const int columns = d.allowances ? 4 : 3;
        gExcelSheet->setText(3, 3, QStringLiteral("工作量分计算式[每节分值×节数（课头）]"));
        if (d.allowances)
            gExcelSheet->setText(3, 4, QStringLiteral("津贴计算式[每分值×工作量分]"));
        // One sheet row per teacher: teacher 1 on row 4, directly under the headings.
        for (int n = 1; n <= written; ++n) {
            const TeacherFormulaTexts& t = d.teachers[size_t(n - 1)];
            gExcelSheet->setText(n + 3, 1, t.code);
            gExcelSheet->setText(n + 3, 2, t.name);
            gExcelSheet->setText(n + 3, 3, PointsFormulaPart(t));
            if (d.allowances)
                gExcelSheet->setText(n + 3, 4, AllowanceFormulaPart(t));
            reportWorkloadProgress(progress, 10 + 50 * n / rows);
        }
        workloadBodySize(2, d.teacherRows + 3, d.bodySize);
        workloadTitleMerges(columns);
        reportWorkloadProgress(progress, 70);
        workloadHeadingLines(columns, 2, progress, 75);
        reportWorkloadProgress(progress, 80);
        ExcelColumnRightBorders(3, written + 3, 2, 2);
        reportWorkloadProgress(progress, 90);
        gExcelSheet->setFillColor(CellRange(1, 1, 2, columns), platform::excelPaletteColor(kWorkloadWhite));
        gExcelSheet->autoFitColumns(CellRange::columns(1, columns));
    } else {
        gExcelSheet->setText(
            3, 3, QStringLiteral("第1行：工作量分计算式[每节分值×节数（课头）]；第2行：津贴计算式"));
        // Two sheet rows per teacher: teacher n has the points on row 2n + 2 and the allowance on
        // row 2n + 3, so teacher 1 takes rows 4 and 5 and teacher 3 rows 8 and 9.
        for (int n = 1; n <= written; ++n) {
            const TeacherFormulaTexts& t = d.teachers[size_t(n - 1)];
            gExcelSheet->setText(2 * n + 2, 1, t.code);
            gExcelSheet->setText(2 * n + 2, 2, t.name);
            gExcelSheet->setText(2 * n + 2, 3, PointsFormulaPart(t));
            gExcelSheet->setText(2 * n + 3, 3, AllowanceFormulaPart(t));
            reportWorkloadProgress(progress, 10 + 50 * n / rows);
        }
        workloadBodySize(2, 2 * d.teacherRows + 3, d.bodySize);
        workloadTitleMerges(3);
        // Code and name stand over both lines of their teacher.
        for (int r = 4; r <= 2 * written + 3; r += 2) {
            // The lower cells of these pairs were left empty by the loop above, so merging loses
            // no text. The step of two must match the rows used there.
            gExcelSheet->merge(CellRange(r, 1, r + 1, 1));
            gExcelSheet->merge(CellRange(r, 2, r + 1, 2));
        }
        reportWorkloadProgress(progress, 70);
        workloadHeadingLines(3, 2, progress, 75);
        reportWorkloadProgress(progress, 80);
        ExcelColumnRightBorders(3, 2 * written + 3, 2, 2);
        reportWorkloadProgress(progress, 90);
        gExcelSheet->setFillColor(CellRange(1, 1, 2, 3), platform::excelPaletteColor(kWorkloadWhite));
        gExcelSheet->autoFitColumns(CellRange::columns(1, 3));
    }
    // Shared by both layouts. The body size starts at row 2, so it does not compete with the
    // title's font in row 1.
    workloadTitleRow(16);
    gExcelSheet->setHorizontalAlignment(CellRange::rows(1, 3), HAlign::Center);
    reportWorkloadProgress(progress, 100);
}

// ---- The export -------------------------------------------------------------------------------------------

QString ExportWorkloadSheet(const QString& title, const std::function<void(const SheetProgress&)>& write,
    const SheetProgress& progress)
{
    // The writers draw on gExcelSheet, so nothing is called before the start has succeeded; a
    // failed start returns an empty text with no message from here.
    if (!StartExcel())
        return {};
    int reached = 0;
    // Passes the progress on and remembers the last value for the error message. It refers to
    // local variables, so write must not keep it beyond its own call.
    const SheetProgress track = [&reached, &progress](int value) {
        reached = value;
        if (progress)
            progress(value);
    };
    // Starts as true and is cleared after the last step, so either of the caught exceptions leaves
    // it set without further code.
    bool failed = true;
    try {
        write(track);
        gExcelSheet->select(CellRange::cell(1, 1));
        gExcelSheet->pageSetup().printGridlines = true;
        gExcelSheet->pageSetup().centerHorizontally = true;
        // Every table's heading row (row 3) stands on every printed page.
        platform::repeatHeadingRows(*gExcelSheet, 3, 3);
        failed = false;
    } catch (const platform::RuntimeError&) {
    } catch (const std::bad_alloc&) {
    }
    // A sheet that failed half-way is dropped: nothing is saved or opened.
    if (failed) {
        // The failed export is ended before the message appears; the message then gives the title
        // and the last percentage reported.
        EndFailedExcelExport();
        ShowError(QStringLiteral("　　导出“%1”时出错（已完成%2%），没有保存文件。").arg(title).arg(reached));
        return {};
    }
    const QString saved = ShowExcelWorkbook(title);
    // An empty result also ends the export, this time without a message from here. The caller gets
    // the same empty text as after a failure, and the beep is kept for success.
    if (saved.isEmpty()) {
        EndFailedExcelExport();
        return {};
    }
    CompletionBeep();
    return saved;
}

} // namespace workload
