// The title rows of overview worksheets and the format copy of rows of timetables.
#include "output/sheets/WorksheetTitleRows.h"

#include "core/Model.h"
#include "platform/Workbook.h"
#include "support/TestEnv.h"

using namespace Module1;
using namespace output;
using platform::CellRange;

namespace {

// The functions under test take no sheet argument: they write to the global gExcelSheet. The
// fixture therefore points it at the first sheet of a new workbook before each test, and s and v
// supply the remaining choices and measures.
class WorksheetTitleRowsTest : public testkit::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        book = std::make_shared<platform::Workbook>();
        gExcelSheet = book->sheetRef(1);
        gOutputToExcel = 1;
    }

    std::shared_ptr<platform::Workbook> book;
    PrintWindowState s;
    PrintViewState v;
};

TEST_F(WorksheetTitleRowsTest, FormatsOfTheFirstRowOfTimetablesCopied)
{
    // With the periods across, eight periods and the label column make the 9 columns expected
    // below.
    s.Pl = 1;
    s.ChkJbt.value = 1;
    v.mSelectedWeekdayCount = 5;
    v.mSelectedPeriodCount = 8;
    v.mTablesPerRow = 1;
    EXPECT_EQ(blockHeightRows(s, v), 10);
    EXPECT_EQ(blockWidthColumns(s, v), 9);
    gExcelSheet->setFillColor(CellRange(1, 1, 1, 1), 0xFF0000);
    // Colours I10 and J10 alike, on either side of the block's right edge, so that a copy one
    // column too wide shows up.
    gExcelSheet->setFillColor(CellRange(10, 9, 10, 10), 0x00FF00);
    // Three rows of tables, each 10 rows high, start at rows 1, 11 and 21, so row 30 is the
    // counterpart of row 10.
    v.mRowsOfTables = 3;
    Fzzbge(s, v);
    EXPECT_EQ(gExcelSheet->format(11, 1), gExcelSheet->format(1, 1));
    EXPECT_EQ(gExcelSheet->format(21, 1), gExcelSheet->format(1, 1));
    EXPECT_EQ(gExcelSheet->format(30, 9), gExcelSheet->format(10, 9)) << "A1:I10 pasted at A21";
    EXPECT_NE(gExcelSheet->format(30, 10), gExcelSheet->format(10, 10))
        << "column J is not part of the block";

    // One row of timetables: nothing pasted.
    auto other = std::make_shared<platform::Workbook>();
    // A fresh sheet is needed, since row 11 of the first one already carries the pasted format.
    gExcelSheet = other->sheetRef(1);
    gExcelSheet->setFillColor(CellRange(1, 1, 1, 1), 0xFF0000);
    v.mRowsOfTables = 1;
    Fzzbge(s, v);
    EXPECT_NE(gExcelSheet->format(11, 1), gExcelSheet->format(1, 1));

    // Days across: one day and one table make a block of 4 columns at least.
    s.Pl = 0;
    s.ChkJbt.value = 0;
    v.mSelectedWeekdayCount = 1;
    EXPECT_EQ(blockWidthColumns(s, v), 4);
    v.mFootnoteLineCount = 2;
    v.mAfterPeriodRows = 1;
    // Eight periods, two footnote lines, one row after a period and three further rows: 14.
    EXPECT_EQ(blockHeightRows(s, v), 8 + 2 + 1 + 3);
}

TEST_F(WorksheetTitleRowsTest, TitleRows)
{
    s.CMDialog1[0] = FontChoice { QStringLiteral("黑体"), 18, false };
    s.Kbzl = 6;
    s.ChkBnfjs.value = 1;
    gPrintCourseNameWidth = 2;
    v.mBodyFontName = QStringLiteral("宋体");
    // Body and extra fonts start out equal, so the first call leaves the cell's own font on its
    // characters.
    v.mBodyFontSize = 10.5f;
    v.mExtraFontName = QStringLiteral("宋体");
    v.mExtraFontSize = 10.5f;
    v.mTableRowCount = 8;
    v.mExcelColumn = 4;
    gExcelSheet->setText(1, 1, QStringLiteral("第一中学学校总表"));
    gExcelSheet->setText(5, 2, QStringLiteral("语文\r\n张三"));
    gExcelSheet->setFont(
        CellRange(5, 2, 5, 2), platform::FontChange { .name = QStringLiteral("楷体"), .size = 9.0 });
    Erbzbbt(programTableSource(), s, v);
    EXPECT_EQ(gExcelSheet->format(1, 1).horizontal, platform::HAlign::Center);
    EXPECT_EQ(gExcelSheet->format(2, 3).fill, platform::excelPaletteColor(2));
    EXPECT_EQ(gExcelSheet->format(1, 1).font.name, QStringLiteral("黑体"));
    EXPECT_DOUBLE_EQ(gExcelSheet->rowHeight(1), 30.75);
    EXPECT_EQ(gExcelSheet->characterFont(5, 2, 1).name, QStringLiteral("楷体")) << "equal fonts: no runs";

    // Now the fonts differ: the course, characters 1 and 2, takes the body font, while character
    // 5, past the line break, lies in the teacher's name.
    v.mExtraFontName = QStringLiteral("楷体");
    v.mExtraFontSize = 9;
    Erbzbbt(programTableSource(), s, v);
    EXPECT_EQ(gExcelSheet->characterFont(5, 2, 1).name, QStringLiteral("宋体"));
    EXPECT_EQ(gExcelSheet->characterFont(5, 2, 2).name, QStringLiteral("宋体"));
    EXPECT_EQ(gExcelSheet->characterFont(5, 2, 5).name, QStringLiteral("楷体"))
        << "the teacher keeps its font";
}

} // namespace
