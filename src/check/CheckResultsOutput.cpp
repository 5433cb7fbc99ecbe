// The findings of the checking window given out: the printed lines, the exported worksheet and the
// copied text.
#include "check/CheckResultsOutput.h"

#include "check/CheckDef.h"
#include "core/ExcelHelpers.h"
#include "core/Formatting.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "platform/Clock.h"
#include "platform/Errors.h"
#include "platform/Workbook.h"

#include <new>

using namespace Module1;
using platform::CellRange;

namespace check {

namespace {

// The line styles ExcelRowBorders and ExcelColumnRightBorders take: 3 thick, 9 the table's top line.
constexpr int kThickRule = 3;
constexpr int kTopRule = 9;
// The side of the row a line is drawn on. These are not line styles, although kTopBorder and
// kThickRule are both 3.
constexpr int kTopBorder = 3;
constexpr int kBottomBorder = 4;

// An item without a row is treated as a teacher check, as in the other lookups by item.
ExportStyle exportStyleOf(int item)
{
    const CheckDef* def = checkDef(item);
    return def ? def->exportStyle : ExportStyle::Teachers;
}

} // namespace

bool copiesText(int item)
{
    return exportStyleOf(item) == ExportStyle::TextToClipboard;
}

QStringList resultPrintLines(const QString& heading, const QStringList& findingLines)
{
    QStringList lines { QString(), QString(), QString(), heading };
    lines += findingLines;
    return lines;
}

QStringList resultPrintLines(const QString& heading, const QString& text)
{
    // CR LF has to be replaced before a lone CR. The other way round, "a\r\nb" would turn into
    // "a\n\nb" and print an empty line between the two.
    QString body = text;
    body.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    body.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // Splitting an empty text would give one empty line, so an empty text is passed on as no lines
    // at all.
    return resultPrintLines(heading, body.isEmpty() ? QStringList() : body.split(QLatin1Char('\n')));
}

// Whole-school checks get the class headings through their export style. Every style other than
// classes and rooms ends at the teacher headings.
QStringList resultColumnHeadings(int item)
{
    const QString result = QStringLiteral("本项检查的结果");
    const ExportStyle style = exportStyleOf(item);
    if (style == ExportStyle::Classes)
        return { QStringLiteral("班级代码"), QStringLiteral("班级名称"), result };
    if (style == ExportStyle::Rooms)
        return { QStringLiteral("教室代码"), QStringLiteral("教室名称"), result };
    return { QStringLiteral("教师代码"), QStringLiteral("教师姓名"), result };
}

void writeResultSheet(
    int item, const QString& heading, const std::vector<Finding>& findings, const QString& date)
{
    // gExcelSheet must already be set; exportResults calls StartExcel before it comes here.
    platform::Worksheet& sheet = *gExcelSheet;
    // Text format on columns A to C keeps the codes' leading zeros.
    sheet.select(CellRange::columns(1, 3));
    sheet.setNumberFormat(CellRange::columns(1, 3), QStringLiteral("@"));
    sheet.setText(1, 2, heading);
    const ExportStyle style = exportStyleOf(item);
    const QStringList headings = resultColumnHeadings(item);
    for (int c = 0; c < 3; ++c)
        sheet.setText(3, c + 1, headings[c]);
    int row = 4;
    for (const Finding& f : findings) {
        if (f.code.isEmpty()) {
            // A line without a code (a note of the check) keeps its text together.
            sheet.setText(row, 3, f.name + f.result);
        } else {
            sheet.setText(row, 1, f.code);
            sheet.setText(row, 2, f.name);
            // Some checks part the name and the list by one blank that is no part of the result.
            const bool separated
                = style == ExportStyle::TeachersSeparated && f.result.startsWith(QChar(0x3000));
            sheet.setText(row, 3, separated ? f.result.mid(1) : f.result);
        }
        ++row;
    }
    // Rows 1 to 3 hold the title, the date and the headings, so two findings end at row 5. Without
    // findings this is 3, and the column rule covers the heading row alone.
    const int lastRow = 3 + int(findings.size());
    ExcelRowBorders(3, 1, 3, kTopBorder, kTopRule);
    ExcelRowBorders(3, 1, 3, kBottomBorder, kThickRule);
    ExcelColumnRightBorders(3, lastRow, 2, kThickRule);
    sheet.setHorizontalAlignment(CellRange::rows(1, 3), platform::HAlign::Center);
    // For class findings the title block spans only the code and name columns; otherwise it spans
    // the result column too.
    const int titleColumns = style == ExportStyle::Classes ? 2 : 3;
    sheet.merge(CellRange(1, 1, 1, titleColumns));
    sheet.merge(CellRange(2, 1, 2, titleColumns));
    sheet.setFillColor(CellRange(1, 1, 2, titleColumns), platform::excelPaletteColor(2));
    ExcelAutoFitColumns();
    // Written after the columns are fitted, so the length of the date has no part in the width of
    // column A.
    sheet.setText(2, 1, date);
    sheet.select(CellRange::cell(3, 1));
    sheet.pageSetup().printGridlines = true;
    sheet.pageSetup().centerHorizontally = true;
}

// If StartExcel fails, this returns an empty path without a message of its own. After that, every
// early return first calls EndFailedExcelExport, so that no half-made workbook stays open.
QString exportResults(int item, const QString& heading, const std::vector<Finding>& findings)
{
    if (!StartExcel())
        return {};
    // Stays true until the sheet is completely written. The two caught exception types therefore
    // share the clean-up and the message below; other exceptions pass on to the caller.
    bool failed = true;
    try {
        writeResultSheet(item, heading, findings, DateText(platform::today()));
        failed = false;
    } catch (const platform::RuntimeError&) {
    } catch (const std::bad_alloc&) {
    }
    if (failed) {
        EndFailedExcelExport();
        ShowError(resultOutputErrorText());
        return {};
    }
    const QString title = heading.trimmed().isEmpty() ? QStringLiteral("检查结果") : heading.trimmed();
    const QString saved = ShowExcelWorkbook(title);
    // An empty path means that no file was saved. The workbook is dropped, and neither a message
    // nor the beep comes from here.
    if (saved.isEmpty()) {
        EndFailedExcelExport();
        return {};
    }
    CompletionBeep();
    return saved;
}

QString resultOutputErrorText()
{
    return gVersionEditionText + QStringLiteral("检查模块的Toolbar1_ButtonClick'工具条1")
        + gErrorReportSuffix;
}

QString copiedResultsText()
{
    return QStringLiteral("已将检查结果复制到剪贴板，可以在文字处理软件等粘贴。");
}

} // namespace check
