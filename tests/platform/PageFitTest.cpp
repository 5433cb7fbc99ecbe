// Sheets fit to print one page wide: the orientation by the width of the columns, the margins, the fit and
// the sheet names an export gives, read back from the saved file.
#include "platform/PageFit.h"
#include "platform/Workbook.h"
#include "platform/XlsxReader.h"
#include "platform/XlsxWriter.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// A sheet of `columns` used columns of width `width` each and `rows` rows.
void fillSheet(Worksheet& sheet, int columns, double width, int rows)
{
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= columns; ++c)
            sheet.setText(r, c, QStringLiteral("语文"));
    sheet.setColumnWidth(1, columns, width);
}

TEST(PageFitTest, OrientationFollowsTheWidthOfTheColumns)
{
    struct Case {
        const char* what;
        int paper;
        int columns;
        double width;
        bool landscape;
    } const cases[] = {
        // A4 upright leaves 523 points between half-inch margins: 8 columns of 8 characters take 456.
        { "eight columns on A4", 9, 8, 8, false },
        // 12 columns of 8 characters take 684 points: wider than upright A4, narrower than upright A3.
        { "twelve columns on A4", 9, 12, 8, true },
        { "twelve columns on A3", 8, 12, 8, false },
        { "one very wide column", 9, 1, 120, true },
        { "a narrow B5 page", 13, 8, 8, false },
        { "a wider table on B5", 13, 10, 8, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Workbook book;
        Worksheet& sheet = book.sheet(1);
        fillSheet(sheet, c.columns, c.width, 40);
        sheet.pageSetup().paperSize = c.paper;
        sheet.pageSetup().leftMargin = 123; // a margin too wide for a sheet fit to its paper
        fitToPageWidth(sheet);
        const PageSetup& p = sheet.pageSetup();
        EXPECT_EQ(p.landscape, c.landscape) << printedWidth(sheet);
        EXPECT_EQ(p.paperSize, c.paper);
        EXPECT_EQ(p.leftMargin, 36);
        EXPECT_EQ(p.rightMargin, 36);
        EXPECT_TRUE(p.centerHorizontally);
        EXPECT_EQ(p.fitToPagesWide, 1);
        EXPECT_EQ(p.fitToPagesTall, 0);
        EXPECT_EQ(p.zoom, 100);
    }
}

TEST(PageFitTest, AnExportsSheetsReadBackFitAndNamed)
{
    QTemporaryDir dir;
    Workbook book;
    fillSheet(book.sheet(1), 14, 9, 120);
    book.sheet(1).pageSetup().printTitleFirstRow = 2;
    book.sheet(1).pageSetup().printTitleLastRow = 2;
    book.sheet(1).addPageBreak(60);
    // A second sheet named by its builder, a third as a new workbook names it, a fourth with a scale of
    // its own.
    book.addSheet(2, QStringLiteral("初一(1)"));
    fillSheet(book.sheet(2), 3, 8, 5);
    book.addSheet(3);
    book.addSheet(4, QStringLiteral("日历"));
    book.sheet(4).pageSetup().zoom = 80;
    book.sheet(4).pageSetup().leftMargin = 50;

    prepareForPrinting(book, QStringLiteral("期中考试监考表: 初一/初二"));
    const QString file = dir.filePath(QStringLiteral("表.xlsx"));
    ASSERT_TRUE(saveXlsx(book, file));
    QString error;
    const std::shared_ptr<Workbook> back = readXlsx(file, &error);
    ASSERT_TRUE(back) << error.toStdString();
    ASSERT_EQ(back->sheetCount(), 4);

    EXPECT_EQ(back->sheet(1).name(), QStringLiteral("期中考试监考表_ 初一_初二"));
    const PageSetup& wide = back->sheet(1).pageSetup();
    EXPECT_TRUE(wide.landscape);
    EXPECT_EQ(wide.fitToPagesWide, 1);
    EXPECT_EQ(wide.fitToPagesTall, 0);
    EXPECT_NEAR(wide.leftMargin, 36, 0.01);
    EXPECT_NEAR(wide.rightMargin, 36, 0.01);
    EXPECT_TRUE(wide.centerHorizontally);
    EXPECT_EQ(wide.printTitleFirstRow, 2);
    EXPECT_EQ(wide.printTitleLastRow, 2);
    EXPECT_EQ(back->sheet(1).pageBreaks(), QList<int> { 60 });

    EXPECT_EQ(back->sheet(2).name(), QStringLiteral("初一(1)"));
    EXPECT_FALSE(back->sheet(2).pageSetup().landscape);
    EXPECT_EQ(back->sheet(2).pageSetup().fitToPagesWide, 1);
    EXPECT_EQ(back->sheet(3).name(), QStringLiteral("期中考试监考表_ 初一_初二 (2)"));
    EXPECT_EQ(back->sheet(4).name(), QStringLiteral("日历"));
    EXPECT_EQ(back->sheet(4).pageSetup().zoom, 80);
    EXPECT_EQ(back->sheet(4).pageSetup().fitToPagesWide, 0);
    EXPECT_NEAR(back->sheet(4).pageSetup().leftMargin, 50, 0.01);
}

} // namespace
