// Line style 9, values under merged areas through save and reload, and moving or copying a rectangle of
// cells to another sheet or workbook.
#include "platform/WorkbookTransfer.h"
#include "platform/Workbook.h"
#include "platform/XlsxReader.h"
#include "platform/XlsxWriter.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// Returns null when reading fails, so callers must stop on the pointer before using it. The checks
// in here are EXPECT because an ASSERT can only stand in a function returning void; a failed save
// is therefore recorded and the read is still tried.
std::shared_ptr<Workbook> saveAndReload(const Workbook& book, const QString& path)
{
    const SaveResult saved = saveXlsx(book, path);
    EXPECT_TRUE(saved.ok) << saved.errorText.toStdString();
    QString error;
    auto reloaded = readXlsx(path, &error);
    EXPECT_TRUE(reloaded) << error.toStdString();
    return reloaded;
}

// Rows 13-24 of a sheet as an exported timetable has them: a merged title with a value under it, font
// runs, borders, fills and row heights.
void fillBlock(Worksheet& s)
{
    // The block always stands in A13:F24. expectBlockAt and the copy tests compute their positions
    // from that, so a change to a row or column here has to be followed there.
    s.setText(13, 1, QStringLiteral("初一１班课表"));
    s.merge(CellRange(13, 1, 13, 6));
    // D13 is written after the merge of A13:F13, so the title's area holds a second value of its
    // own beside the one in A13.
    s.setText(13, 4, QStringLiteral("时间"));
    s.setRowHeight(13, 13, 30.75);
    for (int r = 14; r <= 24; ++r) {
        // Row 14 gives number 1 and row 24 gives number 11, so the rows can be told apart.
        s.setText(r, 1, QStringLiteral("第%1节").arg(r - 13));
        s.setText(r, 2, QStringLiteral("语文\r\n张三"));
        // The font run starts at character 4 and takes the rest of the text. expectBlockAt asks
        // for characters 4 and 1 to see both sides of where it begins.
        s.setCharactersFont(CellRange::cell(r, 2), 4, -1, { .name = QStringLiteral("楷体"), .size = 9 });
        s.setBorder(CellRange(r, 1, r, 6), BorderIndex::Bottom, LineStyle::Continuous, BorderWeight::Thin);
        s.setRowHeight(r, r, 25.5);
    }
    s.setFillColor(CellRange(14, 1, 14, 6), excelPaletteColor(6));
    // Merged after the loop filled column A, so A16:A18 keep texts under the area that A15 shows.
    s.merge(CellRange(15, 1, 18, 1));
}

// Here top is the row where row 13 landed, and the columns must still start at A. Row 24 is then
// top + 11, and the merge A15:A18 runs from top + 2 to top + 5.
void expectBlockAt(const Worksheet& s, int top)
{
    EXPECT_EQ(s.text(top, 1), QStringLiteral("初一１班课表"));
    EXPECT_EQ(s.text(top, 4), QStringLiteral("时间")) << "the value under the merged title";
    EXPECT_TRUE(s.merges().contains(CellRange(top, 1, top, 6)));
    EXPECT_TRUE(s.merges().contains(CellRange(top + 2, 1, top + 5, 1)));
    EXPECT_DOUBLE_EQ(s.rowHeight(top), 30.75);
    EXPECT_DOUBLE_EQ(s.rowHeight(top + 11), 25.5);
    // fillBlock writes a carriage return before the line feed, and a reloaded file holds the line
    // feed alone. Dropping the carriage return lets one check serve sheets in memory and reloaded
    // ones.
    EXPECT_EQ(s.text(top + 11, 2).remove(QLatin1Char('\r')), QStringLiteral("语文\n张三"));
    // On failure this leaves only the helper, skipping the checks below it; the calling test goes
    // on.
    ASSERT_EQ(s.fontRuns(top + 11, 2).size(), 1);
    EXPECT_EQ(s.characterFont(top + 11, 2, 4).name, QStringLiteral("楷体"));
    EXPECT_EQ(s.characterFont(top + 11, 2, 1).name, QStringLiteral("宋体"));
    // Column 6 is the last filled one, so a block that lost its right edge fails here.
    EXPECT_EQ(s.format(top + 1, 6).fill, excelPaletteColor(6));
    EXPECT_EQ(s.format(top + 11, 3).border(BorderIndex::Bottom).style, LineStyle::Continuous);
}

} // namespace

TEST(WorkbookLineStyle9, DrawsTheDoubleLineAndKeepsTheWeight)
{
    EXPECT_EQ(lineStyleFromExcel(9), LineStyle::Double);
    EXPECT_EQ(lineStyleFromExcel(-4119), LineStyle::Double);
    Worksheet s;
    // The weight goes in before the style, so the test shows that setting only the style leaves a
    // Thick edge Thick, through Double and back.
    s.setBorderWeight(CellRange::cell(1, 1), BorderIndex::Bottom, BorderWeight::Thick);
    s.setBorderLineStyle(CellRange::cell(1, 1), BorderIndex::Bottom, lineStyleFromExcel(9));
    EXPECT_EQ(s.format(1, 1).border(BorderIndex::Bottom).style, LineStyle::Double);
    s.setBorderLineStyle(CellRange::cell(1, 1), BorderIndex::Bottom, lineStyleFromExcel(1));
    // Comparing the whole Border covers the weight as well as the style.
    EXPECT_EQ(
        s.format(1, 1).border(BorderIndex::Bottom), (Border { LineStyle::Continuous, BorderWeight::Thick }))
        << "a continuous thick edge again";
}

TEST(WorkbookMergedValues, ValuesUnderAMergedAreaSurviveSaveAndReload)
{
    QTemporaryDir dir;
    Workbook book;
    Worksheet& s = book.sheet(1);
    // A school-overview corner: "时间" written into D3 and A6 inside merged corners.
    s.setText(1, 1, QStringLiteral("全校总课表"));
    // The first area is merged after its first cell was written, the second before either of its
    // texts, so both orders are covered.
    s.merge(CellRange(1, 1, 3, 4));
    // D3 is the last cell of A1:D3, the one farthest from the cell that is shown.
    s.setText(3, 4, QStringLiteral("时间"));
    s.merge(CellRange(4, 1, 6, 1));
    s.setText(4, 1, QStringLiteral("星期一"));
    s.setText(6, 1, QStringLiteral("时间"));
    // A merged area whose first cell is empty stays empty.
    s.merge(CellRange(8, 1, 8, 3));
    s.setText(8, 2, QStringLiteral("下面"));

    auto reloaded = saveAndReload(book, dir.filePath(QStringLiteral("corner.xlsx")));
    ASSERT_TRUE(reloaded);
    const Worksheet& r = reloaded->sheet(1);
    EXPECT_EQ(r.text(3, 4), QStringLiteral("时间"));
    EXPECT_EQ(r.text(1, 1), QStringLiteral("全校总课表")) << "the merged area shows the first cell";
    EXPECT_EQ(r.mergeArea(3, 4), CellRange(1, 1, 3, 4));
    EXPECT_EQ(r.text(6, 1), QStringLiteral("时间"));
    EXPECT_EQ(r.text(4, 1), QStringLiteral("星期一"));
    // The text in B8 must not move up into the empty A8 when the file is written or read.
    EXPECT_EQ(r.text(8, 1), QString());
    EXPECT_EQ(r.text(8, 2), QStringLiteral("下面"));
}

TEST(WorkbookTransfer, MovingRowsToAnotherSheetTakesEverythingAlong)
{
    Workbook book;
    book.addSheet(2, QStringLiteral("班级2"));
    Worksheet& first = book.sheet(1);
    Worksheet& second = book.sheet(2);
    first.setText(12, 1, QStringLiteral("上面"));
    fillBlock(first);

    // Twelve whole rows land in rows 1 to 12 of the second sheet, so every row number drops by 12.
    moveRange(first, CellRange::rows(13, 24), second, 1, 1);

    expectBlockAt(second, 1);
    EXPECT_EQ(first.text(12, 1), QStringLiteral("上面")) << "outside the rectangle";
    // A move has to leave the source as if it had not been used: no value, default format, no
    // merge. Each cell is checked because any of the three could stay behind alone.
    for (int r = 13; r <= 24; ++r)
        for (int c = 1; c <= 6; ++c) {
            EXPECT_TRUE(first.isEmpty(r, c)) << r << "," << c;
            EXPECT_EQ(first.format(r, c), CellFormat {}) << r << "," << c;
            EXPECT_FALSE(first.isMerged(r, c)) << r << "," << c;
        }
}

TEST(WorkbookTransfer, ACopyIntoANewWorkbookSavesAndReloadsTheSame)
{
    QTemporaryDir dir;
    Workbook source;
    fillBlock(source.sheet(1));
    Workbook target;
    // A13 lands on B3, so rows drop by 10 and columns rise by 1: D13 becomes E3, the merge A15:A18
    // becomes B5:B8, and F14 becomes G4.
    copyRange(source.sheet(1), CellRange(13, 1, 24, 6), target.sheet(1), 3, 2);
    EXPECT_EQ(source.sheet(1).text(13, 1), QStringLiteral("初一１班课表")) << "a copy leaves the source";

    auto reloaded = saveAndReload(target, dir.filePath(QStringLiteral("copy.xlsx")));
    ASSERT_TRUE(reloaded);
    const Worksheet& r = reloaded->sheet(1);
    EXPECT_EQ(r.text(3, 2), QStringLiteral("初一１班课表"));
    EXPECT_EQ(r.text(3, 5), QStringLiteral("时间"));
    EXPECT_TRUE(r.merges().contains(CellRange(3, 2, 3, 7)));
    EXPECT_TRUE(r.merges().contains(CellRange(5, 2, 8, 2)));
    // Row heights come along although the source is a rectangle of six columns and not whole rows.
    EXPECT_DOUBLE_EQ(r.rowHeight(3), 30.75);
    EXPECT_DOUBLE_EQ(r.rowHeight(14), 25.5);
    EXPECT_EQ(r.text(14, 3), QStringLiteral("语文\n张三"));
    EXPECT_EQ(r.characterFont(14, 3, 4).name, QStringLiteral("楷体"));
    EXPECT_EQ(r.format(4, 7).fill, excelPaletteColor(6));
    EXPECT_EQ(r.format(14, 4).border(BorderIndex::Bottom).style, LineStyle::Continuous);
}

TEST(WorkbookTransfer, PastingOverAMergedAreaEndsIt)
{
    Workbook book;
    Worksheet& s = book.sheet(1);
    s.setText(1, 1, QStringLiteral("甲"));
    s.merge(CellRange(5, 1, 5, 4));
    s.setText(5, 1, QStringLiteral("旧"));
    // The single cell lands on B5, inside the merge A5:D5. The whole merge must go, while A5 lies
    // outside the pasted cell and keeps its text.
    copyRange(s, CellRange::cell(1, 1), s, 5, 2);
    EXPECT_FALSE(s.isMerged(5, 1));
    EXPECT_EQ(s.text(5, 2), QStringLiteral("甲"));
    EXPECT_EQ(s.text(5, 1), QStringLiteral("旧"));
}

// One workbook with all of the above, read back by our reader; with KELVORA_XLSX_OUT set the file is also
// kept there for a check with another reader.
TEST(WorkbookTransfer, AWorkbookWithEverythingReadsBack)
{
    QTemporaryDir dir;
    Workbook book;
    book.addSheet(2, QStringLiteral("初一２班"));
    fillBlock(book.sheet(1));
    // Set before the move, so the double edge has to survive a move, a copy and a reload to be
    // found on both sheets.
    book.sheet(1).setBorderLineStyle(CellRange(13, 1, 13, 6), BorderIndex::Top, lineStyleFromExcel(9));
    // The order matters: the move empties rows 13 to 24 of sheet 1 and fills rows 1 to 12 of sheet
    // 2, and the copy then brings the block back to the top of sheet 1. Both sheets end with it at
    // row 1.
    moveRange(book.sheet(1), CellRange::rows(13, 24), book.sheet(2), 1, 1);
    copyRange(book.sheet(2), CellRange(1, 1, 12, 6), book.sheet(1), 1, 1);
    const QString kept = qEnvironmentVariable("KELVORA_XLSX_OUT");
    if (!kept.isEmpty()) {
        ASSERT_TRUE(saveXlsx(book, kept).ok);
    }
    auto reloaded = saveAndReload(book, dir.filePath(QStringLiteral("all.xlsx")));
    ASSERT_TRUE(reloaded);
    for (int sheet = 1; sheet <= 2; ++sheet) {
        const Worksheet& s = reloaded->sheet(sheet);
        expectBlockAt(s, 1);
        // C1 lies inside the merged title, so the edge must be kept on covered cells too.
        EXPECT_EQ(s.format(1, 3).border(BorderIndex::Top).style, LineStyle::Double) << sheet;
    }
}
