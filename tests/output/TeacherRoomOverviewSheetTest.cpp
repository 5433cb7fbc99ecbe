// The teacher and room overviews on a worksheet, read back from the model: the blocks of layout "横" with
// their header cells, the empty filling days, row heights and the formats of block 1 carried to the
// others; fills; layout "竖" with its header cells, merges, widths and the first weekday's formats on the
// others; the unified-lesson lines between their borders.
#include "core/Labels.h"
#include "core/Model.h"
#include "output/SavedPageSetup.h"
#include "output/TeacherRoomOverviewFixture.h"
#include "output/sheets/SheetColumns.h"
#include "platform/Workbook.h"
#include "platform/XlsxReader.h"
#include "platform/XlsxWriter.h"

#include <QTemporaryDir>

using namespace output;
using namespace Module1;
using platform::BorderIndex;
using platform::CellRange;

namespace {

class TeacherRoomOverviewSheetTest : public testkit::TeacherRoomOverviewFixture {
protected:
    void SetUp() override
    {
        TeacherRoomOverviewFixture::SetUp();
        gOutputToExcel = 1;
        s.CmbDise.items = QStringList { "白", "黄", "绿", "橙", "红", "蓝", "紫", "灰" };
        s.CmbDise.choose(0);
        s.CmbDswz.items = QStringList { "整个课表", "隔行", "隔列", "首行首列", "非首行列", "正课", "补课" };
        s.CmbDswz.choose(0);
        narrow();
    }

    platform::Worksheet& sheet() const { return *gExcelSheet; }
    int ovFillAt(int row, int column) const { return sheet().format(row, column).fill; }

    // Block b's first row, with n rows of teachers or rooms.
    static int blockRow(int b, int n, int bells) { return 3 + (b - 1) * (n + 3 + bells); }
};

TEST_F(TeacherRoomOverviewSheetTest, BlocksAcrossWithTheirHeadersAndEmptyFillingDays)
{
    perBlock(2);
    build();
    ASSERT_TRUE(gExcelSheet);
    EXPECT_EQ(sheet().text(1, 1), s.TxtBtnr);
    EXPECT_EQ(sheet().text(2, 1), QStringLiteral("２０２４年　９月　１日起使用"));
    EXPECT_EQ(v.mSelectedWeekdays, QStringLiteral("010203040506"));
    const QStringList labels = { QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三"),
        QStringLiteral("四"), QStringLiteral("五"), QStringLiteral("六") };
    // Each block on a sheet of its own, after the title rows, repeating its heading on every page.
    ASSERT_EQ(gExcelWorkbook->sheetCount(), 3);
    for (int b = 1; b <= 3; ++b) {
        SCOPED_TRACE(b);
        const platform::Worksheet& bs = gExcelWorkbook->sheet(b);
        const int r = 3;
        EXPECT_EQ(bs.text(1, 1), s.TxtBtnr);
        EXPECT_EQ(bs.pageSetup().printTitleFirstRow, 1);
        EXPECT_EQ(bs.pageSetup().printTitleLastRow, 5);
        EXPECT_EQ(bs.text(r, 1), QStringLiteral("星期"));
        EXPECT_EQ(bs.text(r, 2), labels[(b - 1) * 2]);
        EXPECT_EQ(bs.text(r, 5), labels[(b - 1) * 2 + 1]);
        EXPECT_EQ(bs.text(r + 2, 2), QStringLiteral("1"));
        EXPECT_EQ(bs.text(r + 3, 1).left(3), QStringLiteral("张　三"));
        EXPECT_EQ(bs.text(r + 4, 1).left(3), QStringLiteral("李小明"));
        // Weekday and half-day labels merged over their columns, in block 1 and by the copy in the others.
        EXPECT_EQ(bs.mergeArea(r, 2), CellRange(r, 2, r, 4));
        EXPECT_EQ(bs.mergeArea(r, 5), CellRange(r, 5, r, 7));
        EXPECT_EQ(bs.mergeArea(r + 1, 2), CellRange(r + 1, 2, r + 1, 3));
        EXPECT_EQ(bs.format(r, 3).border(BorderIndex::Top), sheet().format(3, 3).border(BorderIndex::Top));
        EXPECT_EQ(bs.format(r + 2, 4).border(BorderIndex::Bottom),
            sheet().format(5, 4).border(BorderIndex::Bottom));
        EXPECT_EQ(
            bs.format(r + 3, 1).border(BorderIndex::Right), sheet().format(6, 1).border(BorderIndex::Right));
        EXPECT_EQ(bs.format(r + 3, 2).horizontal, sheet().format(6, 2).horizontal);
        // Teacher rows: class and course on two lines.
        EXPECT_DOUBLE_EQ(bs.rowHeight(r + 3), 2.8 * 10.5);
    }
    EXPECT_DOUBLE_EQ(gExcelWorkbook->sheet(2).rowHeight(3), 2 * 10.5);
    // Day 1 period 1 of 张　三: 语文 for 初一１班; day 6 fills block 3 and stays empty.
    EXPECT_FALSE(sheet().text(6, 2).isEmpty());
    const int third = 3;
    for (int r = third + 3; r <= third + 4; ++r)
        for (int c = 5; c <= 7; ++c)
            EXPECT_TRUE(gExcelWorkbook->sheet(3).isEmpty(r, c)) << r << "," << c;
    EXPECT_FALSE(gExcelWorkbook->sheet(3).isEmpty(third + 4, 2));

    // Days 1-5 of a 7-day cycle with lessons on day 6: the filling day stays empty.
    gLastWeekday = 7;
    gDaysPerWeek = 7;
    BuildWeekdayNames();
    for (int t = 1; t <= 2; ++t)
        for (int p = 1; p <= 8; ++p)
            gTeacherTimetable(1, 6, p, t) = gTeacherTimetable(1, 1, p, t);
    build();
    EXPECT_EQ(gExcelWorkbook->sheet(3).text(third, 5), QStringLiteral("六"));
    for (int r = third + 3; r <= third + 4; ++r)
        for (int c = 5; c <= 7; ++c)
            EXPECT_TRUE(gExcelWorkbook->sheet(3).isEmpty(r, c)) << r << "," << c;
    // The title rows over the whole width, C = 1 + T × P.
    EXPECT_EQ(sheet().mergeArea(1, 1), CellRange(1, 1, 1, 7));
    EXPECT_EQ(sheet().mergeArea(2, 1), CellRange(2, 1, 2, 7));
    EXPECT_EQ(window.progress, 100);
}

TEST_F(TeacherRoomOverviewSheetTest, BellTimesAndBordersOfTheFirstBlock)
{
    fillBellSchedule(8);
    gAppendBellSchedule = 1;
    perBlock(5);
    build();
    EXPECT_EQ(sheet().text(6, 1), QStringLiteral("时间"));
    EXPECT_EQ(sheet().text(3, 1), QStringLiteral("星期"));
    EXPECT_EQ(sheet().text(7, 1).left(3), QStringLiteral("张　三"));
    const int last = 1 + 5 * 3;
    const platform::CellFormat top = sheet().format(3, last);
    EXPECT_EQ(top.border(BorderIndex::Top).style, platform::lineStyleFromExcel(9));
    EXPECT_EQ(sheet().format(6, 2).border(BorderIndex::Bottom).weight, platform::BorderWeight::Thick);
    EXPECT_EQ(sheet().format(8, 1).border(BorderIndex::Right).weight, platform::BorderWeight::Thick);
    // The morning's last column, then the weekday's last (medium after the thick one).
    EXPECT_EQ(sheet().format(7, 3).border(BorderIndex::Right).weight, platform::BorderWeight::Medium);
    EXPECT_EQ(sheet().format(7, 4).border(BorderIndex::Right).weight, platform::BorderWeight::Medium);
    // White cells get no thin lines.
    EXPECT_EQ(sheet().format(7, 2).border(BorderIndex::Right).style, platform::LineStyle::None);
    EXPECT_FALSE(sheet().isMerged(10, 2));
}

TEST_F(TeacherRoomOverviewSheetTest, FillPositionsInBothLayouts)
{
    perBlock(1);
    chosenDays = { 1 };
    const int yellow = platform::excelPaletteColor(6);
    struct Case {
        int place;
        std::vector<std::pair<int, int>> filled, plain;
    };
    // Rows: 3 weekday, 4 half-day, 5 period, 6 and 7 the teachers; columns 2, 3 morning, 4 afternoon.
    const Case cases[] = {
        { 0, { { 3, 1 }, { 7, 4 } }, { { 2, 1 } } },
        { 1, { { 6, 1 }, { 6, 4 } }, { { 7, 2 }, { 5, 2 } } },
        { 2, { { 5, 2 }, { 7, 4 } }, { { 6, 3 }, { 6, 1 } } },
        { 3, { { 3, 4 }, { 7, 1 } }, { { 6, 2 } } },
        { 4, { { 6, 2 }, { 7, 4 } }, { { 5, 2 }, { 6, 1 } } },
        { 5, { { 5, 2 }, { 7, 4 } }, { { 6, 1 } } },
    };
    const Case downCases[] = {
        { 0, { { 3, 1 }, { 7, 5 } }, { { 8, 4 } } },
        { 1, { { 4, 3 }, { 6, 5 } }, { { 5, 4 }, { 4, 2 } } },
        { 2, { { 3, 4 }, { 6, 4 } }, { { 4, 5 } } },
        { 3, { { 3, 5 }, { 6, 3 } }, { { 4, 4 } } },
        { 4, { { 4, 4 }, { 6, 5 } }, { { 3, 4 }, { 4, 3 } } },
        { 5, { { 4, 3 }, { 6, 5 } }, { { 7, 4 } } },
        { 6, { { 7, 3 }, { 7, 5 } }, { { 6, 4 } } },
    };
    s.CmbDise.choose(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        s.CmbDswz.choose(c.place);
        build();
        for (const auto& [r, col] : c.filled)
            EXPECT_EQ(sheet().format(r, col).fill, yellow) << r << "," << col;
        for (const auto& [r, col] : c.plain)
            EXPECT_NE(sheet().format(r, col).fill, yellow) << r << "," << col;
    }
    // Down: rows 4 to 7 the periods of the weekday (the last one in the evening), columns 4 and 5 the
    // teachers.
    s.Pl = 0;
    selectPeriods({ 1, 2 }, { 5 }, { 8 });
    for (const Case& c : downCases) {
        SCOPED_TRACE(testing::Message() << "down " << c.place);
        s.CmbDswz.choose(c.place);
        build();
        for (const auto& [r, col] : c.filled)
            EXPECT_EQ(ovFillAt(r, col), yellow) << r << "," << col;
        for (const auto& [r, col] : c.plain)
            EXPECT_NE(ovFillAt(r, col), yellow) << r << "," << col;
    }
    // Down with bell times: column 4 holds the times and counts with the first columns, the teachers
    // move to columns 5 and 6.
    const Case bellCases[] = {
        { 2, { { 3, 5 }, { 7, 5 } }, { { 3, 4 }, { 5, 6 } } },
        { 3, { { 5, 4 }, { 3, 6 } }, { { 5, 5 } } },
        { 4, { { 4, 5 }, { 7, 6 } }, { { 4, 4 }, { 3, 5 } } },
    };
    fillBellSchedule(8);
    gAppendBellSchedule = 1;
    for (const Case& c : bellCases) {
        SCOPED_TRACE(testing::Message() << "bells " << c.place);
        s.CmbDswz.choose(c.place);
        build();
        ASSERT_EQ(sheet().text(3, 4), QStringLiteral("时间"));
        for (const auto& [r, col] : c.filled)
            EXPECT_EQ(ovFillAt(r, col), yellow) << r << "," << col;
        for (const auto& [r, col] : c.plain)
            EXPECT_NE(ovFillAt(r, col), yellow) << r << "," << col;
    }
    gAppendBellSchedule = 0;
    s.Pl = 1;
    selectPeriods({ 1, 2 }, { 5 }, {});

    // White over the whole table fills nothing; white elsewhere fills white.
    s.CmbDise.choose(0);
    s.CmbDswz.choose(0);
    build();
    EXPECT_NE(sheet().format(6, 2).fill, platform::excelPaletteColor(2));
    s.CmbDswz.choose(4);
    build();
    EXPECT_EQ(sheet().format(6, 2).fill, platform::excelPaletteColor(2));
}

TEST_F(TeacherRoomOverviewSheetTest, WeekdaysDownWithCodesAndTheFirstWeekdaysFormats)
{
    s.Pl = 0;
    perBlock(5);
    chosenDays = { 1, 2, 3, 4 };
    v.mAppendHeadOrCode = 1;
    gTeacherNames(0, 1) = QStringLiteral("张　三");
    v.mDropBlankInTwoCharNames = 1;
    build();
    const int p = 3;
    EXPECT_EQ(sheet().text(3, 1), QStringLiteral("星期"));
    EXPECT_TRUE(sheet().text(3, 4).startsWith(QStringLiteral("１")));
    EXPECT_TRUE(sheet().text(3, 4).endsWith(QStringLiteral("\n张三"))
        || sheet().text(3, 4).endsWith(QStringLiteral("张三")));
    EXPECT_TRUE(sheet().text(3, 5).endsWith(QStringLiteral("李小明")));
    for (int d = 1; d <= 4; ++d) {
        SCOPED_TRACE(d);
        const int r = 4 + (d - 1) * p;
        EXPECT_EQ(sheet().mergeArea(r, 1), CellRange(r, 1, r + p - 1, 1));
        EXPECT_EQ(sheet().mergeArea(r, 2), CellRange(r, 2, r + 1, 2));
        EXPECT_EQ(
            sheet().format(r + p - 1, 4).border(BorderIndex::Bottom).weight, platform::BorderWeight::Thick);
    }
    EXPECT_EQ(sheet().text(4, 1), QStringLiteral("一"));
    EXPECT_EQ(sheet().text(4 + 3 * p, 1), QStringLiteral("四"));
    EXPECT_DOUBLE_EQ(sheet().columnWidth(1), HXzlk(v, 1));
    EXPECT_DOUBLE_EQ(sheet().columnWidth(2), HXzlk(v, 1.6));
    EXPECT_DOUBLE_EQ(sheet().columnWidth(4), HXzlk(v, v.mColumnWidthChars));
    EXPECT_DOUBLE_EQ(sheet().rowHeight(3), 3 * 10.5);
    EXPECT_NE(sheet().rowHeight(4), 2.5 * 10.5);

    // The attached font from the character after the body column on, in body cells only; merged
    // lessons give course, class and room lines of their own height.
    v.mExtraFontName = QStringLiteral("楷体");
    s.ChkLpkhb.value = 1;
    build();
    const QString cell = sheet().text(4, 4);
    ASSERT_GT(cell.size(), v.mColumnWidthChars);
    EXPECT_EQ(sheet().characterFont(4, 4, v.mColumnWidthChars).name, QStringLiteral("楷体"));
    EXPECT_NE(sheet().characterFont(4, 4, 0).name, QStringLiteral("楷体"));
    EXPECT_TRUE(sheet().fontRuns(3, 4).isEmpty());
    EXPECT_DOUBLE_EQ(sheet().rowHeight(4), 2.5 * 10.5);
    EXPECT_DOUBLE_EQ(sheet().rowHeight(4 + 3 * p), 2.5 * 10.5);

    // With bell times "时间" stays in (3, 4) and the names move one column on.
    fillBellSchedule(8);
    gAppendBellSchedule = 1;
    build();
    EXPECT_EQ(sheet().text(3, 4), QStringLiteral("时间"));
    EXPECT_TRUE(sheet().text(3, 5).endsWith(QStringLiteral("张三")));
    EXPECT_DOUBLE_EQ(sheet().columnWidth(4), HXzlk(v, 3));
}

TEST_F(TeacherRoomOverviewSheetTest, UnifiedLessonLinesBetweenTheirBorders)
{
    perBlock(5);
    v.mUnifiedLessonsOutside = 1;
    build();
    // Rows 3-5 the header, 6 and 7 the teachers, 8 the lesson line, 9 the closing line.
    EXPECT_TRUE(sheet().text(8, 1).startsWith(QStringLiteral("多班１：英语")));
    EXPECT_DOUBLE_EQ(sheet().format(8, 1).font.size, 10);
    EXPECT_EQ(sheet().format(8, 2).border(BorderIndex::Top).style, platform::lineStyleFromExcel(9));
    EXPECT_EQ(sheet().format(9, 2).border(BorderIndex::Top).style, platform::lineStyleFromExcel(9));
    // None listed: only the closing line.
    gUnifiedLessons(1, 1) = QStringLiteral("5");
    build();
    EXPECT_TRUE(sheet().isEmpty(8, 1) || !sheet().text(8, 1).startsWith(QStringLiteral("多班")));
    EXPECT_EQ(sheet().format(8, 2).border(BorderIndex::Top).style, platform::lineStyleFromExcel(9));
}

// The saved workbook of both layouts, read back: one row (横) or column (竖) per teacher, and the merges.
TEST_F(TeacherRoomOverviewSheetTest, SavedWorkbookKeepsRowsColumnsAndMerges)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    perBlock(5);
    for (int layout : { 1, 0 }) {
        SCOPED_TRACE(layout);
        s.Pl = layout;
        build();
        ASSERT_TRUE(gExcelWorkbook);
        const QString path = dir.filePath(QStringLiteral("overview%1.xlsx").arg(layout));
        ASSERT_TRUE(platform::saveXlsx(*gExcelWorkbook, path).ok);
        QString error;
        const std::shared_ptr<platform::Workbook> read = platform::readXlsx(path, &error);
        ASSERT_TRUE(read) << error.toStdString();
        const platform::Worksheet& back = *read->sheetRef(1);
        if (layout == 1) {
            EXPECT_EQ(back.text(6, 1).left(3), QStringLiteral("张　三"));
            EXPECT_EQ(back.text(7, 1).left(3), QStringLiteral("李小明"));
            EXPECT_EQ(back.mergeArea(3, 2), CellRange(3, 2, 3, 4));
            EXPECT_EQ(back.mergeArea(4, 2), CellRange(4, 2, 4, 3));
        } else {
            EXPECT_TRUE(back.text(3, 4).contains(QStringLiteral("张　三")));
            EXPECT_TRUE(back.text(3, 5).contains(QStringLiteral("李小明")));
            EXPECT_EQ(back.mergeArea(4, 1), CellRange(4, 1, 6, 1));
        }
        EXPECT_EQ(back.text(1, 1), s.TxtBtnr);
    }
}

// The title and the heading rows above the first teacher or weekday row print on every page, as the saved
// workbook keeps them: one block across with its weekday, half-day and period rows (and the time row with
// bell times); several blocks each on a sheet of its own with its heading; weekdays down the name headings.
TEST_F(TeacherRoomOverviewSheetTest, HeadingRowsRepeatOnEveryPrintedPage)
{
    fillBellSchedule(8);
    struct Case {
        int layout, days, bells;
        std::string rows;
    };
    const Case cases[] = {
        { 1, 5, 0, "1-5" },
        { 1, 5, 1, "1-6" },
        { 1, 2, 0, "1-5" }, // several blocks: each on a sheet of its own with its heading
        { 0, 5, 0, "1-3" },
        { 0, 5, 1, "1-3" },
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.layout << ' ' << c.days << ' ' << c.bells);
        s.Pl = c.layout;
        perBlock(c.days);
        gAppendBellSchedule = c.bells;
        build();
        EXPECT_EQ(testkit::headingRows(testkit::savedPageSetup(dir.path())), c.rows);
    }
}

} // namespace
