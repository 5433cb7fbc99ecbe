/*
 * Sets worksheets up to print one page wide. Before saving, an export calls prepareForPrinting,
 * which leaves sheets with their own scale alone and passes the others to fitToPageWidth; that
 * compares the column width in points with the paper's usable width to choose the orientation.
 */
#include "platform/PageFit.h"

#include "platform/Workbook.h"

#include <QRegularExpression>
#include <algorithm>

namespace platform {

namespace {

// Half an inch: the side margins of a sheet fit to the page width.
constexpr double kSideMargin = 36;

} // namespace

QSizeF paperPoints(int paperCode)
{
    switch (paperCode) {
    case 8:
        return { 841.89, 1190.55 }; // A3
    case 11:
        return { 419.53, 595.28 }; // A5
    case 12:
        return { 728.5, 1031.81 }; // B4, 257 × 364 mm
    case 13:
        return { 515.91, 728.5 }; // B5, 182 × 257 mm
    default:
        return { 595.28, 841.89 }; // A4
    }
}

double printedWidth(const Worksheet& sheet)
{
    // A column of width w (characters of the standard font's digits, 7 pixels each) takes w × 7 + 5 pixels
    // of 0.75 points.
    double width = 0;
    // A column of width 10 adds (10 × 7 + 5) × 0.75 = 56.25 points.
    for (int c = 1; c <= sheet.usedRange().lastColumn; ++c)
        if (const double w = sheet.columnWidth(c); w > 0)
            width += (w * 7 + 5) * 0.75;
    return width;
}

void repeatHeadingRows(Worksheet& sheet, int firstRow, int lastRow)
{
    PageSetup& page = sheet.pageSetup();
    const bool rows = firstRow > 0 && lastRow >= firstRow;
    page.printTitleFirstRow = rows ? firstRow : 0;
    page.printTitleLastRow = rows ? lastRow : 0;
}

bool hasOwnScale(const PageSetup& page)
{
    return page.zoom != 100 || page.fitToPagesWide > 1 || page.fitToPagesTall > 0;
}

void fitToPageWidth(Worksheet& sheet)
{
    PageSetup& page = sheet.pageSetup();
    page.leftMargin = std::min(page.leftMargin, kSideMargin);
    page.rightMargin = std::min(page.rightMargin, kSideMargin);
    page.centerHorizontally = true;
    // The margins must be reduced before this: A4 with two margins of 36 leaves 595.28 - 72 =
    // 523.28 points, so ten columns of width 10, 562.5 points, turn the page to landscape.
    const double upright = paperPoints(page.paperSize).width() - page.leftMargin - page.rightMargin;
    page.landscape = printedWidth(sheet) > upright;
    // These three values are the ones hasOwnScale reads as no scale of its own, so a sheet fitted
    // here is fitted afresh on a later call.
    page.zoom = 100;
    page.fitToPagesWide = 1;
    page.fitToPagesTall = 0;
}

void prepareForPrinting(Workbook& book, const QString& title)
{
    static const QRegularExpression newSheetName(QStringLiteral("^Sheet\\d+$"));
    const QString name = title.trimmed();
    for (int i = 1; i <= book.sheetCount(); ++i) {
        Worksheet& sheet = book.sheet(i);
        if (!hasOwnScale(sheet.pageSetup()))
            fitToPageWidth(sheet);
        if (!name.isEmpty() && newSheetName.match(sheet.name()).hasMatch())
            book.renameSheet(i, name);
    }
}

} // namespace platform
