/*
 * Turns a finished placement into its result workbook: a grade sheet with students and statistics
 * formulas, one sheet per class, and a closing message. finishPlacement renumbers and balances the
 * classes first, while recomputeResult reads them back from a result workbook and leaves them as
 * they stand; both end in saveResult. The figures come from the Placement, whose sorted rows and
 * mClassRows have to agree, because formulas and class sheets find their students through those
 * blocks. The grade sheet is filled before the class sheets, since each sheet added in front moves
 * its index.
 */
#include "students/PlacementResult.h"

#include "core/ExcelHelpers.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "platform/Workbook.h"

#include <QFileInfo>
#include <algorithm>

namespace students {

using platform::CellRange;
using platform::CellValue;
using platform::Worksheet;

namespace {

QString valueText(double n)
{
    return CellValue::ofNumber(n).displayText();
}
// A value held to single precision, as the window keeps class averages.
QString single(double n)
{
    // Seven digits hide the noise of single precision: 85.3 becomes 85.30000305 as a float and
    // still prints as 85.3.
    return QString::number(double(float(n)), 'g', 7);
}
QString cellName(int row, int column)
{
    return platform::columnLetters(column) + QString::number(row);
}
// The column comes first here but last in cellName: rangeName(7, 5, 49) gives G5:G49.
QString rangeName(int column, int firstRow, int lastRow)
{
    return cellName(firstRow, column) + QLatin1Char(':') + cellName(lastRow, column);
}

// This value is stored beside a formula, so it has to be what Excel computes itself: a count of 0
// gives the error, not a number.
CellValue quotient(double total, double count)
{
    return count == 0 ? CellValue::ofError(QStringLiteral("#DIV/0!")) : CellValue::ofNumber(total / count);
}

bool countsGenders(int mode)
{
    return mode == GenderMode || mode == ScoreGenderMode || mode == KeyClassMode;
}
bool countsScores(int mode)
{
    // Rests on the order of the mode values: the modes that use scores are 2 to 4, the random and
    // the gender mode lie below them.
    return mode >= ScoreMode;
}

// The sums of the statistics columns over classes first..last.
struct Sums {
    double students = 0, boys = 0, girls = 0, total = 0;
};
Sums sumOf(const Placement& p, int first, int last)
{
    // With first above last, as when there are no ordinary classes, the sums stay 0 and quotient
    // turns the average into #DIV/0!.
    Sums s;
    for (int i = first; i <= last; ++i) {
        const ClassStatistics st = p.statistics(i);
        s.students += st.students;
        s.boys += st.boys;
        s.girls += st.girls;
        s.total += st.total;
    }
    return s;
}

// One summary row: J, K, L and N each "=<template>" for its column, M the average of the row.
void writeSummaryRow(Worksheet& sheet, int row, int mode, const Sums& sums,
    const std::function<QString(int column)>& formulaOf)
{
    sheet.setFormula(row, kStatCountColumn, formulaOf(kStatCountColumn), CellValue::ofNumber(sums.students));
    if (countsGenders(mode)) {
        sheet.setFormula(row, kStatBoysColumn, formulaOf(kStatBoysColumn), CellValue::ofNumber(sums.boys));
        sheet.setFormula(row, kStatGirlsColumn, formulaOf(kStatGirlsColumn), CellValue::ofNumber(sums.girls));
    }
    if (countsScores(mode)) {
        sheet.setFormula(row, kStatTotalColumn, formulaOf(kStatTotalColumn), CellValue::ofNumber(sums.total));
        // Dividing the total by the head count weights the classes by size: 40 students averaging
        // 80 and 20 averaging 95 give 5100 / 60 = 85, while the mean of the two averages would be
        // 87.5.
        sheet.setFormula(row, kStatAverageColumn,
            QStringLiteral("=") + cellName(row, kStatTotalColumn) + QLatin1Char('/')
                + cellName(row, kStatCountColumn),
            quotient(sums.total, sums.students));
    }
}

} // namespace

void writeStatisticsHeadings(Worksheet& sheet, int mode, int classCount, const QString& gradeName)
{
    sheet.setText(1, kStatBoysColumn, gradeName + QStringLiteral("年级分班结果统计表"));
    sheet.setText(kHeaderRow, kStatClassColumn, QStringLiteral("班级"));
    sheet.setText(kHeaderRow, kStatCountColumn, QStringLiteral("人数"));
    if (countsGenders(mode)) {
        sheet.setText(kHeaderRow, kStatBoysColumn, QStringLiteral("男"));
        sheet.setText(kHeaderRow, kStatGirlsColumn, QStringLiteral("女"));
    }
    if (countsScores(mode)) {
        sheet.setText(kHeaderRow, kStatAverageColumn, QStringLiteral("均分"));
        sheet.setText(kHeaderRow, kStatTotalColumn, QStringLiteral("总分"));
    }
    // Class i stands on row i + 4 and the summary rows follow directly: with 6 classes, rows 5 to
    // 10 hold the classes, 11 the grade, 12 the key and 13 the ordinary classes. writeStatistics
    // uses the same rows, so both have to change together.
    sheet.setText(classCount + 5, kStatClassColumn, QStringLiteral("年级"));
    if (mode == KeyClassMode) {
        sheet.setText(classCount + 6, kStatClassColumn, QStringLiteral("重点"));
        sheet.setText(classCount + 7, kStatClassColumn, QStringLiteral("普通"));
    }
}

void writeStatistics(Worksheet& sheet, const Placement& p)
{
    const int c = p.v.mClassCount;
    const int k = p.v.mKeyClassCount;
    const int mode = p.v.mPlacementMode;
    for (int i = 1; i <= c; ++i) {
        const int row = i + 4;
        const ClassStatistics st = p.statistics(i);
        const int first = p.mClassRows[size_t(i)][0];
        const int last = std::max(first, p.mClassRows[size_t(i)][1]);
        // The ranges name the sheet rows where writeGradeSheet puts p.rows: a block of rows 5 to
        // 49 gives F5:F49 and G5:G49. If the rows were reordered without recording the blocks
        // again, the formulas would count other students.
        const QString genders = rangeName(kGenderColumn, first, last);
        const QString scores = rangeName(kScoreColumn, first, last);
        sheet.setNumber(row, kStatClassColumn, i);
        sheet.setNumber(row, kStatCountColumn, st.students);
        if (countsGenders(mode)) {
            sheet.setFormula(row, kStatBoysColumn, QStringLiteral("=COUNTIF(%1,\"男\")").arg(genders),
                CellValue::ofNumber(st.boys));
            sheet.setFormula(row, kStatGirlsColumn, QStringLiteral("=COUNTIF(%1,\"女\")").arg(genders),
                CellValue::ofNumber(st.girls));
        }
        if (countsScores(mode)) {
            sheet.setFormula(row, kStatAverageColumn, QStringLiteral("=AVERAGE(%1)").arg(scores),
                st.hasAverage() ? CellValue::ofNumber(st.average())
                                : CellValue::ofError(QStringLiteral("#DIV/0!")));
            sheet.setFormula(
                row, kStatTotalColumn, QStringLiteral("=SUM(%1)").arg(scores), CellValue::ofNumber(st.total));
        }
    }
    const int gradeRow = c + 5;
    auto columnSum = [](int firstRow, int lastRow) {
        // The rows are captured by value because the returned function is used after columnSum has
        // ended.
        return [firstRow, lastRow](int column) {
            return QStringLiteral("=SUM(") + rangeName(column, firstRow, lastRow) + QLatin1Char(')');
        };
    };
    if (mode == RandomMode) {
        sheet.setFormula(gradeRow, kStatCountColumn, columnSum(5, c + 4)(kStatCountColumn),
            CellValue::ofNumber(sumOf(p, 1, c).students));
    } else {
        writeSummaryRow(sheet, gradeRow, mode, sumOf(p, 1, c), columnSum(5, c + 4));
    }
    if (mode == KeyClassMode) {
        writeSummaryRow(sheet, c + 6, mode, sumOf(p, 1, k), columnSum(5, k + 4));
        // The ordinary row is the grade row minus the key row, so with 6 classes J13 is =J11-J12.
        // The stored value is summed over classes k + 1 to c instead, which comes to the same.
        writeSummaryRow(sheet, c + 7, mode, sumOf(p, k + 1, c), [gradeRow](int column) {
            return QStringLiteral("=") + cellName(gradeRow, column) + QLatin1Char('-')
                + cellName(gradeRow + 1, column);
        });
    }
    sheet.setNumberFormat(CellRange(5, kStatAverageColumn, c + 8, kStatTotalColumn), QStringLiteral("0_ "));
    sheet.setNumberFormat(
        CellRange::columns(kStatAverageColumn, kStatTotalColumn), QStringLiteral("0_);(0)"));
    // Has to follow the format of the whole columns, which covers these cells too. Tolerance level
    // 0 shows whole numbers, the others one decimal, as writeClassSheet does.
    sheet.setNumberFormat(CellRange(5, kStatAverageColumn, c + 7, kStatTotalColumn),
        p.v.mToleranceLevel != 0 ? QStringLiteral("0.0_ ") : QStringLiteral("0_ "));
}

void writeGradeSheet(Worksheet& sheet, const Placement& p, const QString& gradeName)
{
    // Rows and statistics of an earlier placement go first, so that nothing stale stays.
    sheet.clearContents(CellRange(kFirstStudentRow, 1, platform::kMaxSheetRows, kStudentTableColumns));
    // Starts at row 1 because the table's heading stands there. The clearing of the student
    // columns starts lower and so spares B3, D1 and F3, which recomputeResult reads when the
    // workbook is opened again.
    sheet.clearContents(CellRange(1, kStatClassColumn, platform::kMaxSheetRows, kStatTotalColumn));
    writeStudentRows(sheet, kFirstStudentRow, p.rows);
    // The students in no class stay below the placed ones, so that the table loses nobody.
    writeStudentRows(sheet, kFirstStudentRow + int(p.rows.size()), p.leftOut);
    writeStatisticsHeadings(sheet, p.v.mPlacementMode, p.v.mClassCount, gradeName);
    writeStatistics(sheet, p);
    formatStudentTable(sheet);
    formatStatisticsTable(sheet, p.v.mPlacementMode, p.v.mClassCount, p.v.mPlacementMode == KeyClassMode);
    // The totals are hidden, not left out: the averages of the summary rows divide the cells of
    // this column.
    sheet.setColumnWidth(kStatTotalColumn, kStatTotalColumn, 0);
    sheet.select(CellRange::cell(kFirstStudentRow, 1));
}

// The figures are plain numbers, not formulas, so a class changed by hand in the grade sheet shows
// here only after recomputeResult has written the sheets anew.
void writeClassSheet(Worksheet& sheet, const Placement& p, int k)
{
    using platform::HAlign;
    const int mode = p.v.mPlacementMode;
    const ClassStatistics st = p.statistics(k);
    sheet.setText(1, 4, valueText(k) + QStringLiteral("班学生表"));
    sheet.setText(2, 1, QStringLiteral("人数"));
    sheet.setNumber(3, 1, st.students);
    // B3 gets a format but no value: a class count of 0 read from B3 of the first sheet marks the
    // workbook as a placement result.
    sheet.setNumberFormat(CellRange::cell(3, 2), QStringLiteral("G/通用格式"));
    if (countsGenders(mode)) {
        sheet.setText(2, 3, QStringLiteral("男生"));
        sheet.setNumber(3, 3, st.boys);
        // The girls as the grade table counts them ("女"), so that both sheets agree on every class.
        sheet.setText(2, 4, QStringLiteral("女生"));
        sheet.setNumber(3, 4, st.girls);
    }
    if (countsScores(mode)) {
        sheet.setText(2, 5, QStringLiteral("均分"));
        // The average to the precision the grade table shows it for the requirement: whole at the low
        // one, one decimal at the others.
        if (st.hasAverage()) {
            const bool tenths = p.v.mToleranceLevel != 0;
            sheet.setNumber(3, 5, tenths ? tenth(st.average()) : whole(st.average()));
            sheet.setNumberFormat(
                CellRange::cell(3, 5), tenths ? QStringLiteral("0.0_ ") : QStringLiteral("0_ "));
        } else
            sheet.setValue(3, 5, CellValue::ofError(QStringLiteral("#DIV/0!")));
    }
    // The student table's columns C to G become A to E.
    const QStringList headings = { QStringLiteral("班内序号"), QStringLiteral("学号"), QStringLiteral("姓名"),
        QStringLiteral("性别"), QStringLiteral("成绩") };
    for (int c = 0; c < headings.size(); ++c)
        sheet.setText(kHeaderRow, c + 1, headings.at(c));
    // As text cells, student numbers typed in later keep their leading zeros and more than 15
    // digits in Excel.
    sheet.setNumberFormat(CellRange::columns(2, 2), QStringLiteral("@"));
    int row = kFirstStudentRow;
    // mClassRows holds sheet rows while rows[0] is sheet row 5, so sheet row 50 is rows[45]. A
    // block whose last row lies before its first writes no student.
    for (int r = p.mClassRows[size_t(k)][0]; r <= p.mClassRows[size_t(k)][1]; ++r, ++row) {
        const StudentRecord& rec = p.rows[size_t(r - kFirstStudentRow)];
        for (int c = kNumberInClassColumn; c <= kScoreColumn; ++c)
            sheet.setValue(row, c - 2, rec.cell(c));
    }
    sheet.setHorizontalAlignment(CellRange::rows(1, 1), HAlign::Center);
    sheet.setHorizontalAlignment(CellRange::rows(2, kHeaderRow), HAlign::Center);
    sheet.setHorizontalAlignment(CellRange::columns(1, 4), HAlign::Center);
    sheet.setWrapText(CellRange::rows(kHeaderRow, kHeaderRow), true);
    sheet.setColumnWidth(1, 1, 5.25);
    sheet.setColumnWidth(2, 2, 16.88);
    sheet.setColumnWidth(3, 5, 6);
    sheet.setFillColor(CellRange(1, 1, 3, 5), platform::excelPaletteColor(2));
    for (auto side : { platform::BorderIndex::Top, platform::BorderIndex::Bottom })
        sheet.setBorderLineStyle(
            CellRange(kHeaderRow, 1, kHeaderRow, 5), side, platform::lineStyleFromExcel(9));
    sheet.select(CellRange::cell(kFirstStudentRow, 1));
}

// gradeSheet is a copy that follows the grade sheet as it moves. With the grade sheet alone at 1
// and three classes, the new sheets go in at 1, 2 and 3 and the grade sheet ends at 4.
void writeClassSheets(platform::Workbook& book, int gradeSheet, const Placement& p)
{
    const int c = p.v.mClassCount;
    for (int k = 1; k <= c; ++k) {
        const QString name = valueText(k) + QStringLiteral("班");
        int index = book.sheetIndex(name);
        if (index == 0) {
            // A new class sheet goes before the grade sheet.
            index = book.addSheet(std::min(k, gradeSheet), name);
            ++gradeSheet;
        } else {
            // An existing sheet keeps its place, so gradeSheet stays. Clearing it removes students
            // who have since left the class.
            book.sheet(index).clear(CellRange::all());
        }
        writeClassSheet(book.sheet(index), p, k);
    }
    // recomputeResult finds the grade sheet by this name.
    if (book.sheet(gradeSheet).name() != QStringLiteral("年级"))
        book.renameSheet(gradeSheet, QStringLiteral("年级"));
    book.setActiveSheet(gradeSheet);
}

QString resultMessage(const Placement& p)
{
    const int mode = p.v.mPlacementMode;
    // Reads the extremes of group g (0 all, 1 key, 2 ordinary classes), so Jsbjjfjz must have run
    // for that group. With mRoundAfterDifference 0 the averages are rounded first: 85.46 and 85.14
    // give tenth(85.46) - tenth(85.14). Otherwise the averages are shown unrounded and the
    // difference is tenth(0.32).
    auto pair = [&p](int g) {
        const double hi = p.mHighestAverage[size_t(g)];
        const double lo = p.mLowestAverage[size_t(g)];
        double a = hi, b = lo, d = 0;
        if (p.v.mToleranceLevel != 0) {
            if (p.v.mRoundAfterDifference == 0) {
                a = tenth(hi);
                b = tenth(lo);
            }
            // Also needed when both are already rounded, since 85.5 - 85.1 leaves
            // 0.4000000000000057 in binary.
            d = tenth(a - b);
        } else if (p.v.mRoundAfterDifference == 0) {
            a = whole(hi);
            b = whole(lo);
            d = a - b;
        } else {
            d = whole(a - b);
        }
        return QStringLiteral("最高") + single(a) + QStringLiteral("和最低") + single(b)
            + QStringLiteral("的差值为") + single(d);
    };
    QString m;
    if (mode > 0)
        m = QStringLiteral("　　已经完成分班。");
    if (mode == ScoreMode || mode == ScoreGenderMode)
        m += QStringLiteral("班级均分") + pair(0) + QStringLiteral("。");
    if (mode == KeyClassMode)
        m += QStringLiteral("重点班班级均分") + pair(1) + QStringLiteral("，普通班班级均分") + pair(2)
            + QStringLiteral("。");
    if (!p.leftOut.empty())
        m += QStringLiteral("有") + valueText(double(p.leftOut.size()))
            + QStringLiteral("名学生没有分进班级，排在“年级”表的最后，“班级”列为空。");
    m += QStringLiteral(
        "如果需要，可以打开保存的Excel表格，修改表格“班级”列里某些学生的“班号”，然后保存表格，"
        "再按“第3步 打开已保存的填写好的年级学生表并分班”按钮，重新进行统计。");
    return m;
}

namespace {

// Writes the result into the opened workbook, saves it beside the opened table and opens it.
QString saveResult(Placement& p, OpenedGradeTable& table, int gradeSheet)
{
    platform::Workbook& book = *table.book;
    writeGradeSheet(book.sheet(gradeSheet), p, table.gradeName);
    // Calling an empty std::function throws, so a placement without a progress display needs this
    // test.
    if (p.progress)
        p.progress(80, {});
    writeClassSheets(book, gradeSheet, p);
    if (p.progress)
        p.progress(100, p.v.mPlacementMode > 0 ? QStringLiteral("已经完成分班") : QString());
    Module1::gExcelApp = table.book;
    Module1::gExcelWorkbook = table.book;
    // gradeSheet may be out of date here, as writeClassSheets moved only its own copy; the sheet
    // it made active is the grade sheet.
    Module1::gExcelSheet = book.sheetRef(book.activeSheet());
    Module1::CompletionBeep();
    const QString saved = Module1::ShowExcelWorkbook(table.title, QFileInfo(table.path).absolutePath());
    // An empty path means that the save failed, so no success is announced.
    if (!saved.isEmpty())
        Module1::ShowInfo(resultMessage(p));
    return saved;
}

} // namespace

// Expects every student in p.rows to have a class already. The steps depend on their order: the
// statistics are read before the balancing, the extremes after it, and the numbering follows the
// last change of classes.
QString finishPlacement(Placement& p, OpenedGradeTable& table)
{
    if (p.progress)
        p.progress(40, QStringLiteral("正在把公式写入统计表"));
    p.Tjfbjg();
    p.renumberClasses();
    if (p.progress)
        p.progress(50, QStringLiteral("正在加格式"));
    p.balance();
    // The extremes the result message reports, also where no balancing ran.
    if (p.v.mPlacementMode == KeyClassMode) {
        p.Jsbjjfjz(1, p.v.mKeyClassCount, 1);
        p.Jsbjjfjz(p.v.mKeyClassCount + 1, p.v.mClassCount, 2);
    } else {
        p.Jsbjjfjz(1, p.v.mClassCount, 0);
    }
    if (p.progress)
        p.progress(70, {});
    // Balancing swaps students between classes, so numbers given any earlier would no longer run
    // 1, 2, ... within a class.
    p.numberWithinClasses();
    if (p.progress)
        p.progress(90, {});
    // In a fresh table the first sheet is the grade sheet.
    return saveResult(p, table, 1);
}

// The mode and the number of key classes come from p.v, not from the workbook, so they have to be
// set before the call. Each refusal returns before anything is written to the workbook.
QString recomputeResult(Placement& p, OpenedGradeTable& table)
{
    platform::Workbook& book = *table.book;
    const int gradeSheet = book.sheetIndex(QStringLiteral("年级"));
    // sheetIndex gives 0 when there is no such sheet; the count then becomes 0 and is refused
    // below without a sheet being read.
    const int c = gradeSheet == 0 ? 0 : countInCell(book.sheet(gradeSheet).text(3, 2));
    // The arrays per class have kMaxClasses + 1 places and are indexed from 1, so a larger count
    // would run past their end.
    if (c <= 0 || c > kMaxClasses) {
        Module1::ShowInfo(
            QStringLiteral("　　打开的表格第一个工作表的B3格里没有班数，也没有写着班数的“年级”工作表，")
            + QStringLiteral("它不是本软件产生的年级学生表或分班结果，无法分班或统计。"));
        return {};
    }
    const Worksheet& grade = book.sheet(gradeSheet);
    const int students = countInCell(grade.text(3, 6));
    if (!studentRowsUsable(grade, students, QStringLiteral("无法统计。")))
        return {};
    if (!p.takeUsableRows(grade, students, c, true))
        return {};
    p.v.mClassCount = c;
    p.v.mGradeCounts[0] = students;
    table.classCount = c;
    table.studentCount = p.v.mGradeCounts[0];
    table.title = grade.text(1, 4);
    // A title starting with 七年级 gives 七, to which writeStatisticsHeadings adds 年级 again. Without 年
    // the name stays empty.
    const int year = table.title.indexOf(QStringLiteral("年"));
    table.gradeName = year < 0 ? QString() : table.title.left(year);
    // The user may have moved students between classes, so the rows are sorted and the blocks
    // recorded anew before statistics reads them.
    p.Bjhcjpx();
    for (int i = 1; i <= c; ++i)
        p.mClassTotals[size_t(i)] = p.statistics(i).total;
    p.Tjfbjg();
    if (p.v.mPlacementMode == KeyClassMode) {
        p.Jsbjjfjz(1, p.v.mKeyClassCount, 1);
        p.Jsbjjfjz(p.v.mKeyClassCount + 1, c, 2);
    } else {
        p.Jsbjjfjz(1, c, 0);
    }
    // Neither renumbering nor balancing runs on this road, as either would undo the classes the
    // user chose; only the numbers within each class are given again.
    p.numberWithinClasses();
    return saveResult(p, table, gradeSheet);
}

} // namespace students
