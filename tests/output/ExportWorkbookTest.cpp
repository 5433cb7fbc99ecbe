// What the exports of the print-and-export window rely on beyond the worksheet itself: the tables' top
// line drawn the same way by the border helpers and by direct calls, and the end of a failed export.
#include "core/ExcelHelpers.h"
#include "core/Model.h"
#include "platform/Workbook.h"
#include "support/TestEnv.h"

using namespace Module1;
using platform::Border;
using platform::BorderIndex;
using platform::BorderWeight;
using platform::CellRange;
using platform::LineStyle;

namespace {

class ExportWorkbookTest : public testkit::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        gFileFolder = tempDir.path() + QLatin1Char('/');
    }
    Border bottom(int row, int column) const
    {
        return gExcelSheet->format(row, column).border(BorderIndex::Bottom);
    }
};

// An export that stops half-way, as a builder does when the user declines to go on.
bool exportThatFails()
{
    if (!StartExcel())
        return false;
    gExcelSheet->setText(1, 1, QStringLiteral("初一１班"));
    EndFailedExcelExport();
    return false;
}

} // namespace

TEST_F(ExportWorkbookTest, TopLineNineIsTheSameDoubleLineDirectlyAndThroughTheHelpers)
{
    ASSERT_TRUE(StartExcel());
    // Thick bottom edges, then code 9: directly on A1, through the row helper on B1:C1.
    ExcelRowBorders(1, 1, 3, 4, 3);
    gExcelSheet->setBorderLineStyle(
        CellRange::cell(1, 1), BorderIndex::Bottom, platform::lineStyleFromExcel(9));
    ExcelRowBorders(1, 2, 3, 4, 9);
    for (int column = 1; column <= 3; ++column)
        EXPECT_EQ(bottom(1, column), (Border { LineStyle::Double, BorderWeight::Thick })) << column;
    // Code 1 after it: a continuous thick edge again, both ways.
    gExcelSheet->setBorderLineStyle(
        CellRange::cell(1, 1), BorderIndex::Bottom, platform::lineStyleFromExcel(1));
    ExcelRowBorders(1, 2, 3, 4, 1);
    for (int column = 1; column <= 3; ++column)
        EXPECT_EQ(bottom(1, column), (Border { LineStyle::Continuous, BorderWeight::Thick })) << column;
    // The column helper draws 9 the same way.
    ExcelColumnRightBorders(2, 3, 1, 9);
    EXPECT_EQ(gExcelSheet->format(3, 1).border(BorderIndex::Right).style, LineStyle::Double);
    EndFailedExcelExport();
}

TEST_F(ExportWorkbookTest, AFailedExportLeavesNothingBehind)
{
    EXPECT_FALSE(exportThatFails());
    EXPECT_EQ(gExcelBusy, 0);
    EXPECT_FALSE(gExcelApp);
    EXPECT_FALSE(gExcelWorkbook);
    EXPECT_FALSE(gExcelSheet);
    // A new export starts afresh.
    ASSERT_TRUE(StartExcel());
    EXPECT_TRUE(gExcelSheet->isEmpty(1, 1));
    EndFailedExcelExport();
}

TEST_F(ExportWorkbookTest, AnExportThatCannotStartLeavesNothingEither)
{
    gFileFolder = tempDir.path() + QStringLiteral("/missing/");
    EXPECT_FALSE(exportThatFails());
    EXPECT_EQ(dialogs->prompts.size(), 1u) << "the reason is shown once";
    EXPECT_EQ(gExcelBusy, 0);
    EXPECT_FALSE(gExcelApp);
    EXPECT_FALSE(gExcelSheet);
}
