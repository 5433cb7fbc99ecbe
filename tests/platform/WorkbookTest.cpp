// The in-memory workbook: addressing, values, layered formats, borders, runs, merges, format copies,
// inserted and deleted lines with their formulas, size estimates and the sheets of a workbook.
#include "platform/Workbook.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Runs f and turns a RuntimeError into its code, so a test can ask for one exact error; 0 means
// that nothing was thrown. Exceptions of other types pass through.
int errorCode(const std::function<void()>& f)
{
    try {
        f();
    } catch (const RuntimeError& e) {
        return e.code;
    }
    return 0;
}

// A bad reference throws out of this helper, which the parsing test below relies on.
CellRange A1(const char* ref)
{
    return CellRange::parse(QString::fromLatin1(ref));
}

} // namespace

TEST(WorkbookAddressing, ColumnLettersBothWays)
{
    // The pairs stand on both sides of each change in length: 26 is Z and 27 is AA; 702 is ZZ (26
    // * 26 + 26) and 703 is AAA. The last column is 16384, XFD.
    const std::pair<int, const char*> cases[] = { { 1, "A" }, { 26, "Z" }, { 27, "AA" }, { 52, "AZ" },
        { 53, "BA" }, { 702, "ZZ" }, { 703, "AAA" }, { 16384, "XFD" } };
    for (const auto& [n, letters] : cases) {
        EXPECT_EQ(columnLetters(n), QLatin1String(letters)) << n;
        EXPECT_EQ(columnNumber(QLatin1String(letters)), n) << letters;
    }
    // The two directions answer bad input differently. columnNumber ignores case and gives 0 for
    // letters past XFD or for text that is not all letters, while columnLetters throws.
    EXPECT_EQ(columnNumber(QStringLiteral("xfd")), 16384);
    EXPECT_EQ(columnNumber(QStringLiteral("XFE")), 0);
    EXPECT_EQ(columnNumber(QStringLiteral("A1")), 0);
    EXPECT_EQ(errorCode([] { columnLetters(0); }), kInvalidCall);
    EXPECT_EQ(errorCode([] { columnLetters(16385); }), kInvalidCall);
}

TEST(WorkbookAddressing, RangesParseAndPrint)
{
    // Printing gives one form for equal ranges: dollar signs go and the corners are put in order,
    // so c3:a1 prints as A1:C3. Whole columns and whole rows keep their short form.
    struct Case {
        const char* text;
        CellRange range;
        const char* printed;
    } cases[] = {
        { "B2", CellRange::cell(2, 2), "B2" },
        { "A1:C3", CellRange(1, 1, 3, 3), "A1:C3" },
        { "$A$1:$C$3", CellRange(1, 1, 3, 3), "A1:C3" },
        { "c3:a1", CellRange(1, 1, 3, 3), "A1:C3" },
        { "A:C", CellRange::columns(1, 3), "A:C" },
        { "3:5", CellRange::rows(3, 5), "3:5" },
        { "AA10:AB12", CellRange(10, 27, 12, 28), "AA10:AB12" },
    };
    for (const Case& c : cases) {
        const CellRange r = A1(c.text);
        EXPECT_EQ(r, c.range) << c.text;
        EXPECT_EQ(r.toA1(), QLatin1String(c.printed)) << c.text;
    }
    // The texts break different rules: row 0, a column past XFD, a second corner without a row,
    // digits before letters, a third corner, letters alone, and a row past 1048576.
    for (const char* bad : { "", "A0", "XFE1", "A1:B", "1A", "A1:B2:C3", "A", "A1048577" })
        EXPECT_EQ(errorCode([&] { A1(bad); }), kInvalidCall) << bad;
}

TEST(WorkbookValues, ValuesAndWhatTheyShow)
{
    Worksheet s;
    s.setText(1, 1, QStringLiteral("初一（1）班"));
    s.setNumber(1, 2, 3);
    s.setNumber(1, 3, 2.5);
    // As a double this sum is slightly more than 0.3, so the shown text must be rounded and not
    // printed to the last digit.
    s.setNumber(1, 4, 0.1 + 0.2);
    s.setValue(1, 5, CellValue::ofBoolean(true));
    // The result is handed in together with the formula, and text() shows it: 3 + 2.5 = 5.5. The
    // equals sign may be left out here; formula() gives the text back with it.
    s.setFormula(1, 6, QStringLiteral("SUM(B1:C1)"), CellValue::ofNumber(5.5));
    s.setText(1, 7, QStringLiteral("007"));

    EXPECT_EQ(s.text(1, 1), QStringLiteral("初一（1）班"));
    EXPECT_EQ(s.text(1, 2), QStringLiteral("3"));
    EXPECT_EQ(s.text(1, 3), QStringLiteral("2.5"));
    EXPECT_EQ(s.text(1, 4), QStringLiteral("0.3"));
    EXPECT_EQ(s.text(1, 5), QStringLiteral("TRUE"));
    EXPECT_EQ(s.formula(1, 6), QStringLiteral("=SUM(B1:C1)"));
    EXPECT_EQ(s.text(1, 6), QStringLiteral("5.5"));
    EXPECT_EQ(s.text(1, 7), QStringLiteral("007")); // text stays text, leading zeros and all
    EXPECT_TRUE(s.isEmpty(9, 9));
    // Asking about (9, 9) has not widened the used range; only the seven written cells count.
    EXPECT_EQ(s.usedRange(), A1("A1:G1"));

    s.clearContents(A1("A1:B1"));
    EXPECT_TRUE(s.isEmpty(1, 1));
    EXPECT_TRUE(s.isEmpty(1, 2));
    EXPECT_EQ(s.text(1, 3), QStringLiteral("2.5"));
    // Rows count from 1, so row 0 is refused.
    EXPECT_EQ(errorCode([&] { s.setText(0, 1, QStringLiteral("x")); }), kInvalidCall);
}

TEST(WorkbookFormats, WholeColumnsRowsAndSheetLieUnderLaterCells)
{
    Worksheet s;
    s.setText(2, 1, QStringLiteral("早已写入"));
    s.setNumberFormat(CellRange::columns(1, 3), QStringLiteral("@"));
    s.setFont(CellRange::rows(5, 5), { .name = QStringLiteral("黑体"), .size = 16 });
    s.setLocked(CellRange::all(), false);

    EXPECT_EQ(s.format(2, 1).numberFormat, QStringLiteral("@")); // a cell written before
    EXPECT_EQ(s.format(40, 3).numberFormat, QStringLiteral("@")); // and cells never written
    // Column 4 is the first one beyond the formatted columns and keeps the default, which is an
    // empty string.
    EXPECT_EQ(s.format(40, 4).numberFormat, QString());
    s.setText(40, 2, QStringLiteral("后写"));
    EXPECT_EQ(s.format(40, 2).numberFormat, QStringLiteral("@"));

    // Where the formatted row crosses the formatted columns, both apply.
    EXPECT_EQ(s.format(5, 2).numberFormat, QStringLiteral("@"));
    EXPECT_EQ(s.format(5, 2).font.name, QStringLiteral("黑体"));
    EXPECT_EQ(s.format(5, 9).font.size, 16);
    // The row below the formatted one still shows the default size.
    EXPECT_EQ(s.format(6, 9).font.size, 11);

    // A cell in a formatted column, the crossing, a cell written late and one that nothing has
    // touched: the setting for the whole sheet must reach all four.
    for (auto [r, c] : { std::pair { 1, 1 }, { 5, 2 }, { 40, 2 }, { 900, 900 } })
        EXPECT_FALSE(s.format(r, c).locked) << r << "," << c;
    // The format of the single cell wins over the @ that its column was given.
    s.setNumberFormat(A1("A1"), QStringLiteral("G/通用格式"));
    EXPECT_EQ(s.format(1, 1).numberFormat, QString()); // the general format by its local name
}

TEST(WorkbookFormats, BorderStyleAndWeightAreKeptApart)
{
    Worksheet s;
    const CellRange b2 = A1("B2");
    // A weight set on a side without a line also brings a continuous line, as the next check
    // shows.
    s.setBorderWeight(b2, BorderIndex::Bottom, BorderWeight::Thick);
    EXPECT_EQ(
        s.format(2, 2).border(BorderIndex::Bottom), (Border { LineStyle::Continuous, BorderWeight::Thick }));
    // A style set afterwards keeps the thick weight.
    s.setBorderLineStyle(b2, BorderIndex::Bottom, LineStyle::Continuous);
    EXPECT_EQ(s.format(2, 2).border(BorderIndex::Bottom).weight, BorderWeight::Thick);
    s.setBorderLineStyle(b2, BorderIndex::Bottom, LineStyle::Dash);
    EXPECT_EQ(s.format(2, 2).border(BorderIndex::Bottom), (Border { LineStyle::Dash, BorderWeight::Thick }));
    // No line forgets the weight; the next style starts thin.
    s.setBorderLineStyle(b2, BorderIndex::Bottom, LineStyle::None);
    s.setBorderLineStyle(b2, BorderIndex::Bottom, LineStyle::Continuous);
    EXPECT_EQ(
        s.format(2, 2).border(BorderIndex::Bottom), (Border { LineStyle::Continuous, BorderWeight::Thin }));
    // Only the side asked for changes, on that cell only.
    EXPECT_EQ(s.format(2, 2).border(BorderIndex::Top), Border {});
    // The bottom of B2 and the top of B3 lie on the same edge but are held as separate sides;
    // setting one does not write the other.
    EXPECT_EQ(s.format(3, 2).border(BorderIndex::Top), Border {});
}

TEST(WorkbookFormats, RangeEdgesAndInsideLines)
{
    Worksheet s;
    const CellRange box = A1("B2:D4");
    s.setBorder(box, BorderIndex::EdgeTop, LineStyle::Continuous, BorderWeight::Medium);
    s.setBorder(box, BorderIndex::EdgeRight, LineStyle::Continuous, BorderWeight::Thick);
    // Inside lines are stored as the bottom side of each row but the last: rows 2 and 3 get one,
    // row 4 does not, and the top of row 3 stays empty. So an inner line is held once, not twice.
    s.setBorder(box, BorderIndex::InsideHorizontal, LineStyle::Continuous, BorderWeight::Thin);
    for (int c = 2; c <= 4; ++c) {
        EXPECT_EQ(s.format(2, c).border(BorderIndex::Top).weight, BorderWeight::Medium);
        EXPECT_EQ(s.format(3, c).border(BorderIndex::Top).style, LineStyle::None);
        EXPECT_EQ(s.format(2, c).border(BorderIndex::Bottom).style, LineStyle::Continuous);
        EXPECT_EQ(s.format(3, c).border(BorderIndex::Bottom).style, LineStyle::Continuous);
        EXPECT_EQ(s.format(4, c).border(BorderIndex::Bottom).style,
            LineStyle::None); // the outer edge is not inside
    }
    for (int r = 2; r <= 4; ++r) {
        EXPECT_EQ(s.format(r, 4).border(BorderIndex::Right).weight, BorderWeight::Thick);
        // An edge touches only the outermost column: D has the thick line and C, inside the box,
        // has none.
        EXPECT_EQ(s.format(r, 3).border(BorderIndex::Right).style, LineStyle::None);
    }
    // A cast can carry any number into setBorder, so a value that is not accepted must end in an
    // error.
    EXPECT_EQ(
        errorCode([&] { s.setBorder(box, BorderIndex(13), LineStyle::Continuous, BorderWeight::Thin); }),
        kInvalidCall);
}

TEST(WorkbookFormats, SpreadsheetCodes)
{
    // Two numberings are accepted for the same alignment: 3 and -4108 both give the centre.
    EXPECT_EQ(hAlignFromExcel(3), HAlign::Center);
    EXPECT_EQ(hAlignFromExcel(-4108), HAlign::Center);
    EXPECT_EQ(hAlignFromExcel(8), HAlign::Distributed);
    EXPECT_EQ(hAlignFromExcel(1), HAlign::General);
    EXPECT_EQ(vAlignFromExcel(2), VAlign::Center); // the raw 2 some tables pass
    EXPECT_EQ(vAlignFromExcel(-4108), VAlign::Center);
    EXPECT_EQ(vAlignFromExcel(-4107), VAlign::Bottom);
    EXPECT_EQ(lineStyleFromExcel(1), LineStyle::Continuous);
    EXPECT_EQ(lineStyleFromExcel(-4142), LineStyle::None);
    EXPECT_EQ(excelPaletteColor(2), 0xFFFFFF);
    EXPECT_EQ(excelPaletteColor(15), 0xC0C0C0);
    // Unknown alignments and line styles are invalid calls, while a colour index past the end of
    // the palette is a subscript error.
    EXPECT_EQ(errorCode([] { hAlignFromExcel(0); }), kInvalidCall);
    EXPECT_EQ(errorCode([] { lineStyleFromExcel(7); }), kInvalidCall);
    EXPECT_EQ(errorCode([] { excelPaletteColor(57); }), kSubscriptRange);
}

TEST(WorkbookFonts, RunsInsideACell)
{
    Worksheet s;
    s.setText(1, 1, QStringLiteral("第1节\r\n语文"));
    // Character places count from 1 here and in characterFont, but a run's start counts from 0, so
    // 6 becomes 5. CR LF takes two places: 第1节 is 1 to 3, the line end 4 and 5, 语文 6 and 7. The
    // length -1 means up to the end, which gives a run of 2.
    s.setCharactersFont(A1("A1"), 6, -1, { .name = QStringLiteral("楷体"), .bold = true });
    ASSERT_EQ(s.fontRuns(1, 1).size(), 1);
    EXPECT_EQ(s.fontRuns(1, 1)[0].start, 5);
    EXPECT_EQ(s.fontRuns(1, 1)[0].length, 2);
    EXPECT_EQ(s.characterFont(1, 1, 6).name, QStringLiteral("楷体"));
    EXPECT_TRUE(s.characterFont(1, 1, 7).bold);
    EXPECT_EQ(s.characterFont(1, 1, 1).name, QStringLiteral("宋体"));

    // A font set on the cell reaches its runs too; a run equal to the cell's font is no run.
    s.setFont(A1("A1"), { .size = 14 });
    EXPECT_EQ(s.characterFont(1, 1, 6).size, 14);
    // Cell and run now agree in name, size and bold, so nothing is left to tell them apart and the
    // run is dropped.
    s.setFont(A1("A1"), { .name = QStringLiteral("楷体"), .bold = true });
    EXPECT_TRUE(s.fontRuns(1, 1).isEmpty());

    // Runs over a whole range; a start past a text changes nothing; a new value drops the runs.
    s.setText(2, 1, QStringLiteral("甲乙"));
    s.setText(2, 2, QStringLiteral("丙"));
    // B2 holds a single character, so a start of 2 lies past its text and only A2 gets a run.
    s.setCharactersFont(A1("A2:B2"), 2, 1, { .size = 20 });
    EXPECT_EQ(s.characterFont(2, 1, 2).size, 20);
    EXPECT_TRUE(s.fontRuns(2, 2).isEmpty());
    s.setText(2, 1, QStringLiteral("丁"));
    EXPECT_TRUE(s.fontRuns(2, 1).isEmpty());
}

TEST(WorkbookMerges, KeepTheFirstValueAndRefuseCrossings)
{
    Worksheet s;
    s.setText(1, 2, QStringLiteral("标题"));
    s.setText(1, 3, QStringLiteral("多余"));
    // The corner A1 is empty, so the merge has to look further for a value: it finds the one in B1
    // and drops the one in C1.
    ASSERT_TRUE(s.merge(A1("A1:C1")));
    EXPECT_EQ(s.text(1, 1), QStringLiteral("标题")); // the first value in reading order moves to the corner
    EXPECT_TRUE(s.isEmpty(1, 2));
    EXPECT_TRUE(s.isEmpty(1, 3));
    EXPECT_EQ(s.mergeArea(1, 3), A1("A1:C1"));
    // A cell outside any merge is its own area, so a caller need not ask first whether it is
    // merged.
    EXPECT_EQ(s.mergeArea(2, 3), A1("C2"));

    // False means refused, with the existing merges untouched. A single cell gives true although
    // no merge is recorded for it, as the list below shows.
    EXPECT_FALSE(s.merge(A1("C1:D1"))); // cuts across A1:C1
    EXPECT_TRUE(s.merge(A1("B1"))); // one cell: nothing to merge
    EXPECT_EQ(s.merges(), QList<CellRange> { A1("A1:C1") });
    EXPECT_TRUE(s.merge(A1("A1:E2"))); // takes A1:C1 into it
    EXPECT_EQ(s.merges(), QList<CellRange> { A1("A1:E2") });
    EXPECT_EQ(s.text(1, 1), QStringLiteral("标题"));

    // Any cell of a merge will do: D2 is not the corner, yet the whole of A1:E2 comes apart.
    s.unmerge(A1("D2"));
    EXPECT_TRUE(s.merges().isEmpty());
    EXPECT_FALSE(s.isMerged(1, 1));
}

TEST(WorkbookFormats, CopyFormatsTilesAndCarriesMerges)
{
    Worksheet s;
    s.setText(1, 1, QStringLiteral("表头"));
    s.setFont(A1("A1:B1"), { .bold = true });
    s.setBorder(A1("A2:B2"), BorderIndex::Bottom, LineStyle::Continuous, BorderWeight::Medium);
    s.merge(A1("A1:B1"));
    s.setText(5, 1, QStringLiteral("保留"));
    s.setColumnWidth(1, 1, 20);

    // The source has two rows and the target four, so the pattern is laid at rows 5 and 7, and the
    // merge A1:B1 turns up again as A5:B5 and A7:B7.
    s.copyFormats(A1("A1:B2"), A1("A5:B8")); // twice the source's height: two copies
    for (int top : { 5, 7 }) {
        EXPECT_TRUE(s.format(top, 2).font.bold) << top;
        EXPECT_EQ(s.format(top + 1, 1).border(BorderIndex::Bottom).weight, BorderWeight::Medium) << top;
        EXPECT_EQ(s.mergeArea(top, 1), CellRange(top, 1, top, 2)) << top;
    }
    EXPECT_EQ(s.text(5, 1), QStringLiteral("保留")); // values stay
    EXPECT_EQ(s.text(7, 1), QString());
    EXPECT_EQ(s.columnWidth(1), 20);

    // The source is 2 by 2 and the target 1 by 3, so one copy lands on D10:E11. It goes below the
    // row asked for and leaves F10 alone.
    s.copyFormats(A1("A1:B2"), A1("D10:F10")); // not a multiple: the source's size at the corner
    EXPECT_TRUE(s.format(10, 5).font.bold);
    EXPECT_FALSE(s.format(10, 6).font.bold);
    EXPECT_EQ(s.format(11, 4).border(BorderIndex::Bottom).weight, BorderWeight::Medium);
}

TEST(WorkbookLines, DeletingRowsShrinksOrDropsWhatTheyHeld)
{
    Worksheet s;
    // Each cell holds its own row number, so the value shows where a row went after the deletion.
    for (int r = 1; r <= 6; ++r)
        s.setNumber(r, 1, r);
    s.setFormula(8, 1, QStringLiteral("=SUM(A1:A6)"), CellValue::ofNumber(21));
    s.setFormula(8, 2, QStringLiteral("=A3+A6"), CellValue::ofNumber(9));
    s.setFormula(8, 3, QStringLiteral("=SUM(A3:A4)"), CellValue::ofNumber(7));
    s.merge(A1("B2:B5"));
    s.merge(A1("C3:C4"));
    s.setRowHeight(6, 6, 30);

    // Rows 3 and 4 go, and everything below moves up by two: row 5 becomes 3, row 6 becomes 4, and
    // the formulas of row 8 are found in row 6.
    s.deleteRows(3, 2);
    EXPECT_EQ(s.text(3, 1), QStringLiteral("5"));
    // A range that loses rows from its middle shrinks with them: A1:A6 had six rows and keeps
    // four.
    EXPECT_EQ(s.formula(6, 1), QStringLiteral("=SUM(A1:A4)"));
    // A3 was deleted and becomes #REF!, while A6 follows its cell to A4. In the next check both
    // ends of the range are gone, so the whole range is lost.
    EXPECT_EQ(s.formula(6, 2), QStringLiteral("=#REF!+A4"));
    EXPECT_EQ(s.formula(6, 3), QStringLiteral("=SUM(#REF!)"));
    EXPECT_EQ(s.merges(), QList<CellRange> { A1("B2:B3") }); // C3:C4 went with its rows
    // The height set for row 6 travels with the row to its new place.
    EXPECT_EQ(s.rowHeight(4), 30);
}

TEST(WorkbookSizes, AutoFitCountsFullWidthTwice)
{
    Worksheet s;
    s.setText(1, 1, QStringLiteral("ABCD"));
    s.setText(1, 2, QStringLiteral("语文数学"));
    s.setText(1, 3, QStringLiteral("ABCD"));
    s.setFont(A1("C1"), { .size = 22 });
    // This text is longer than the others, so column D would come out wide if merged cells were
    // counted.
    s.setText(2, 4, QStringLiteral("很长很长的标题不算列宽"));
    s.merge(A1("D2:F2"));
    s.setText(3, 5, QStringLiteral("短\r\n第二行更长一些"));
    s.setColumnWidth(7, 7, 3);
    s.autoFitColumns();

    const double ascii = s.columnWidth(1);
    EXPECT_GT(ascii, 4);
    // Every fitted width includes a fixed 0.75, which has to come off before two widths are
    // compared. Four full-width characters then need twice the room of four ASCII ones.
    EXPECT_NEAR(s.columnWidth(2) - 0.75, 2 * (ascii - 0.75), 0.02);
    EXPECT_NEAR(s.columnWidth(3) - 0.75, 2 * (ascii - 0.75), 0.02); // twice the size, twice the width
    EXPECT_EQ(s.columnWidth(4), 8.43); // merged across columns: not counted
    // The second line has seven full-width characters, which take 14 columns; the short first line
    // does not matter.
    EXPECT_NEAR(s.columnWidth(5), 14 + 0.75, 0.02); // the longest line counts
    // A width set by hand is left alone when the column holds no text.
    EXPECT_EQ(s.columnWidth(7), 3); // nothing written there
}

TEST(WorkbookSizes, RowHeightsFitTheirContentsUnlessSet)
{
    Worksheet s;
    EXPECT_EQ(s.rowHeight(1), 14.25);
    s.setText(1, 1, QStringLiteral("一\r\n二\r\n三"));
    EXPECT_EQ(s.rowHeight(1), 3 * 14.25);
    s.setText(2, 1, QStringLiteral("一二三四五六七八九十"));
    s.setColumnWidth(1, 1, 10);
    // Ten full-width characters need 20 columns and the width is 10, but without wrapping the text
    // stays on one line. With wrapping it takes 20 / 10 = 2 lines.
    EXPECT_EQ(s.rowHeight(2), 14.25);
    s.setWrapText(A1("A2"), true);
    EXPECT_EQ(s.rowHeight(2), 2 * 14.25);
    s.setRowHeight(2, 2, 30.75);
    EXPECT_EQ(s.rowHeight(2), 30.75);
    // Gives up the height set by hand, so the row follows its contents again.
    s.autoFitRows(CellRange::rows(2, 2));
    EXPECT_EQ(s.rowHeight(2), 2 * 14.25);
    EXPECT_EQ(errorCode([&] { s.setRowHeight(1, 1, 500); }), kInvalidCall);
}

TEST(WorkbookSheets, AddNameMoveCopyAndDelete)
{
    Workbook book;
    ASSERT_EQ(book.sheetCount(), 1);
    EXPECT_EQ(book.sheet(1).name(), QStringLiteral("Sheet1"));
    // The new sheet takes place 1 and pushes Sheet1 to 2; the active number moves along with its
    // sheet.
    book.addSheet(1, QStringLiteral("各班各科任课教师表"));
    EXPECT_EQ(book.sheet(1).name(), QStringLiteral("各班各科任课教师表"));
    EXPECT_EQ(book.activeSheet(), 2); // still Sheet1

    // The result is the name really given, which may differ from the one asked for: the slash, the
    // colon and both brackets each become an underscore.
    EXPECT_EQ(book.renameSheet(2, QStringLiteral("初一/1班:[甲]")), QStringLiteral("初一_1班__甲_"));
    EXPECT_EQ(
        book.renameSheet(2, QStringLiteral("各班各科任课教师表")), QStringLiteral("各班各科任课教师表 (2)"));
    // A name of 40 characters is cut to 31.
    EXPECT_EQ(book.renameSheet(2, QString(40, QChar(0x7532))).size(), 31);
    // The name Sheet1 has been free since the first rename, so the default name is given again.
    book.addSheet(3);
    EXPECT_EQ(book.sheet(3).name(), QStringLiteral("Sheet1"));

    book.sheet(1).setText(1, 1, QStringLiteral("原表"));
    const int copy = book.copySheet(1, 4);
    EXPECT_EQ(book.sheet(copy).name(), QStringLiteral("各班各科任课教师表 (2)"));
    // Writing to the copy must leave the original as it was, so the two may not share cells.
    book.sheet(copy).setText(1, 1, QStringLiteral("副本"));
    EXPECT_EQ(book.sheet(1).text(1, 1), QStringLiteral("原表"));

    book.setActiveSheet(2);
    // Taken while the sheet is number 2. The deletion makes it number 1, and the handle must still
    // lead to the same object.
    SheetRef active = book.sheetRef(2);
    book.deleteSheet(1);
    EXPECT_EQ(book.activeSheet(), 1);
    EXPECT_EQ(&book.sheet(1), &*active); // a handle follows its sheet
    // The lookup ignores case, and 0 means that there is no such sheet.
    EXPECT_EQ(book.sheetIndex(QStringLiteral("sheet1")), 2);
    EXPECT_EQ(book.sheetIndex(QStringLiteral("没有")), 0);

    while (book.sheetCount() > 1)
        book.deleteSheet(1);
    // A workbook keeps at least one sheet, so deleting the last one is an error.
    EXPECT_EQ(errorCode([&] { book.deleteSheet(1); }), kInvalidCall);
    EXPECT_EQ(errorCode([&] { book.sheet(2); }), kSubscriptRange);
}

TEST(WorkbookSheets, NumberedNamesTakeTheLowestFreeNumberInLinearTime)
{
    // Two thousand sheets of one name (a file can hold them) are numbered at once: each name is found
    // taken without a scan of the sheets, and the numbering goes on from the last number given.
    Workbook book;
    book.renameSheet(1, QStringLiteral("课表"));
    // The sheet added at place i gets the number i in its name, which the checks on 2, 1234 and
    // 2000 rely on.
    for (int i = 2; i <= 2000; ++i)
        book.addSheet(i, QStringLiteral("课表"));
    EXPECT_EQ(book.sheet(2).name(), QStringLiteral("课表 (2)"));
    EXPECT_EQ(book.sheet(2000).name(), QStringLiteral("课表 (2000)"));
    EXPECT_EQ(book.sheetIndex(QStringLiteral("课表 (1234)")), 1234);

    // A name given up (deleted, renamed away, in any case) is free again, and the lowest free one is given.
    book.deleteSheet(5); // "课表 (5)"
    // Deleting sheet 5 moved the later ones down by one, so the old sheet 10 is now at 9.
    EXPECT_EQ(book.renameSheet(9, QStringLiteral("别的")), QStringLiteral("别的")); // was "课表 (10)"
    EXPECT_EQ(book.sheet(book.addSheet(1, QStringLiteral("课表"))).name(), QStringLiteral("课表 (5)"));
    EXPECT_EQ(book.sheet(book.addSheet(1, QStringLiteral("课表"))).name(), QStringLiteral("课表 (10)"));
    // The gaps at 5 and 10 are filled by now, so the numbering goes on after 2000.
    EXPECT_EQ(book.sheet(book.addSheet(1, QStringLiteral("课表"))).name(), QStringLiteral("课表 (2001)"));
    // The sheet renamed above already holds this name, so the second one gets a number.
    EXPECT_EQ(book.renameSheet(1, QStringLiteral("别的")), QStringLiteral("别的 (2)"));
    // Renaming a sheet to its own name in other letters keeps it.
    EXPECT_EQ(book.renameSheet(2, QStringLiteral("课表 (10)")), QStringLiteral("课表 (10)"));
    const int s = book.addSheet(1, QStringLiteral("sheet1"));
    EXPECT_EQ(book.renameSheet(s, QStringLiteral("SHEET1")), QStringLiteral("SHEET1"));
    // The default name Sheet1 is taken by SHEET1, since case does not count. Default names move on
    // to the next number and get no number in brackets.
    EXPECT_EQ(book.sheet(book.addSheet(1)).name(), QStringLiteral("Sheet2"));
}

TEST(WorkbookSheets, AnEmptyHandleIsAnErrorNotACrash)
{
    SheetRef none;
    EXPECT_FALSE(none);
    // The arrow checks the handle before it gives out a sheet, so an empty one throws an error
    // that can be caught; the test for false above lets a caller ask first.
    EXPECT_EQ(errorCode([&] { none->setText(1, 1, QStringLiteral("x")); }), kObjectNotSet);
}
