// Timetables on worksheets, formatted: the fill colour and where it goes, borders and merged cells of
// both layouts, the rows after periods between half-days, heading fonts, row heights, half-day labels
// and the left margin, block rows after the first, and whole exports saved and read back.
#include "output/sheets/SheetFormatting.h"
#include "core/CellCoding.h"
#include "core/ExcelHelpers.h"
#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Model.h"
#include "output/TimetableSheetFixture.h"
#include "output/layout/PageGeometry.h"
#include "output/reports/ClassTimetableSheets.h"
#include "output/reports/TeacherRoomTimetableSheets.h"
#include "output/sheets/FootnoteRows.h"
#include "output/sheets/SheetBlockRows.h"
#include "output/sheets/SheetCellWriters.h"
#include "output/sheets/SheetColumns.h"
#include "output/sheets/SheetTitleFonts.h"
#include "output/sheets/WorksheetTitleRows.h"
#include "platform/Workbook.h"
#include "platform/XlsxReader.h"
#include "platform/XlsxWriter.h"

#include <QTemporaryDir>

using namespace Module1;
using namespace output;
using platform::Border;
using platform::BorderIndex;
using platform::BorderWeight;
using platform::CellRange;
using platform::LineStyle;

namespace {

class SheetFormattingTest : public testkit::TimetableSheetTest {
protected:
    void SetUp() override
    {
        TimetableSheetTest::SetUp();
        gPrintCourseNameWidth = 2;
        gPrintTeacherNameWidth = 3;
        gPrintRoomNameWidth = 3;
        gPrintClassNameWidth = 5;
        s.OptZwlk = 1;
        s.TxtZwlk = QStringLiteral("4");
        v.mColumnWidthChars = 4;
        v.mCourseNameStyle = 1;
        v.mSelectedClasses = QStringLiteral("0701070208010802");
        v.mClassTableCount = 4;
        v.mSelectedTeacherRoomCodes = QStringLiteral("001002003004");
        v.mTablesPerRow = 2;
        s.CmbDise.items
            = { QStringLiteral("白"), QStringLiteral("黄"), QStringLiteral("绿"), QStringLiteral("橙"),
                  QStringLiteral("红"), QStringLiteral("蓝"), QStringLiteral("紫"), QStringLiteral("灰") };
        s.CmbDswz.items = { QStringLiteral("整个课表"), QStringLiteral("隔行"), QStringLiteral("隔列"),
            QStringLiteral("首行首列"), QStringLiteral("非首行列"), QStringLiteral("正课"),
            QStringLiteral("补课") };
        s.CmbDqfs[0].choose(1);
        s.CmbDqfs[1].choose(0);
        s.ChkJbt.value = 0;
        newSheet();
        gOutputToExcel = 1;
    }

    void newSheet()
    {
        book = std::make_shared<platform::Workbook>();
        gExcelSheet = book->sheetRef(1);
    }

    // Block rows 1 to `rows` written as the view dispatcher calls them, each from its first row; the
    // builders format each block row once it is written.
    void buildBlockRows(int rows)
    {
        for (int r = 1; r <= rows; ++r)
            buildBlockRow(r);
    }
    void buildBlockRow(int r) { writeBlockRow(r); }
    void writeBlockRow(int r)
    {
        v.mTableRowCount = (r - 1) * sheetBlockHeight(s, v) + 1;
        if (s.Kbzl == 1 || s.Kbzl == 2)
            XsYpjsjshizb(programTableSource(), s, v, window, r);
        else
            Xsbjzb(programTableSource(), s, v, window, r);
    }

    void chooseFill(int colour, int place)
    {
        s.CmbDise.choose(colour);
        s.CmbDswz.choose(place);
    }
    // A row after a period of vertical class timetables: list row k after period `after`.
    void addRowAfter(std::size_t k, int after, const QString& text)
    {
        s.Jhjjc[k] = after;
        s.Jhjnr[k] = 1;
        s.afterPeriodText[k] = text;
    }

    static Border edge(int row, int column, BorderIndex side)
    {
        return gExcelSheet->format(row, column).border(side);
    }
    static bool filled(int row, int column)
    {
        return gExcelSheet->format(row, column).fill != platform::kAutomaticColor;
    }
    static QString cellText(int row, int column) { return gExcelSheet->text(row, column); }

    std::shared_ptr<platform::Workbook> book;
};

const Border kThin { LineStyle::Continuous, BorderWeight::Thin };
const Border kMedium { LineStyle::Continuous, BorderWeight::Medium };
const Border kThick { LineStyle::Continuous, BorderWeight::Thick };

TEST_F(SheetFormattingTest, FillColourOfTheChosenEntry)
{
    const int colours[] = { 2, 6, 4, 40, 3, 8, 24, 15 };
    for (int i = 0; i < 8; ++i) {
        s.CmbDise.choose(i);
        EXPECT_EQ(HDise(s), colours[i]) << i;
    }
    // "隔行" takes "白" out of the list: "黄" is still 6.
    s.CmbDise.items.removeFirst();
    s.CmbDise.choose(0);
    EXPECT_EQ(HDise(s), 6);
    s.CmbDise.choose(6);
    EXPECT_EQ(HDise(s), 15);
    // A typed colour has no index: no value, and nothing is filled.
    s.CmbDise.index = -1;
    s.CmbDise.text = QStringLiteral("粉红");
    EXPECT_FALSE(HDise(s));
    s.CmbDswz.choose(0);
    s.Pl = 1;
    buildBlockRows(1);
    gExcelSheet->forEachCell([](int row, int column, const platform::Cell& cell) {
        EXPECT_EQ(cell.format.fill, platform::kAutomaticColor) << row << "," << column;
    });
}

TEST_F(SheetFormattingTest, FillPlaces)
{
    struct Case {
        int layout, title, colour, place;
        QList<std::pair<int, int>> filledCells, emptyCells;
    };
    // Across without a title: heading row 1, half-day row 2, period row 3, weekdays 4-8; tables in
    // columns 1-9 and 11-19. Down: header row 2, periods 3-10; tables in columns 1-7 and 9-15.
    const Case cases[] = {
        { 1, 0, 0, 0, {}, { { 2, 1 }, { 5, 5 }, { 8, 9 } } }, // white over the whole table: no fill
        { 1, 0, 0, 1, { { 4, 1 }, { 6, 9 }, { 8, 12 } },
            { { 5, 1 }, { 7, 2 }, { 3, 2 } } }, // white, every other row
        { 1, 1, 1, 1, { { 5, 1 }, { 7, 2 } }, { { 6, 1 }, { 4, 2 } } }, // the title row moves the parity
        { 1, 0, 1, 2, { { 5, 2 }, { 3, 4 }, { 5, 12 } }, { { 5, 3 }, { 2, 2 }, { 5, 13 } } }, // even columns
        { 0, 0, 1, 1, { { 3, 2 }, { 5, 7 } }, { { 3, 1 }, { 4, 2 } } }, // first period row, then every other
        { 0, 0, 1, 2, { { 2, 3 }, { 5, 5 }, { 5, 11 } }, { { 5, 4 }, { 5, 2 }, { 5, 10 } } }, // odd columns
        { 1, 0, 3, 3, { { 2, 5 }, { 3, 9 }, { 7, 1 } }, { { 4, 2 }, { 8, 9 } } }, // first rows and column
        { 1, 0, 4, 4, { { 4, 2 }, { 8, 9 } }, { { 3, 2 }, { 4, 1 } } }, // all but the first rows and column
    };
    for (const Case& c : cases) {
        newSheet();
        s.Pl = c.layout;
        s.ChkJbt.value = c.title;
        chooseFill(c.colour, c.place);
        buildBlockRows(1);
        for (const auto& [row, column] : c.filledCells)
            EXPECT_EQ(gExcelSheet->format(row, column).fill, platform::excelPaletteColor(*HDise(s)))
                << c.layout << c.place << " at " << row << "," << column;
        for (const auto& [row, column] : c.emptyCells)
            EXPECT_FALSE(filled(row, column)) << c.layout << c.place << " at " << row << "," << column;
    }
}

TEST_F(SheetFormattingTest, BellTimesAndTheWeekend)
{
    gLastWeekday = gRegularLastWeekday = gDaysPerWeek = 7;
    BuildWeekdayNames();
    selectWeekdays({ 1, 2, 3, 4, 5, 6, 7 });
    gAppendBellSchedule = 1;
    fillBellSchedule(8);
    s.CmbDqfs[1].choose(0);

    // Across: half-day row 2, period row 3, bell row 4, weekdays 5-11.
    s.Pl = 1;
    chooseFill(1, 6); // "补课"
    buildBlockRows(1);
    for (int column = 2; column <= 9; ++column)
        EXPECT_EQ(gExcelSheet->format(4, column).horizontal, platform::HAlign::Center) << column;
    EXPECT_EQ(edge(4, 3, BorderIndex::Bottom), kThick) << "thick under the bell row, thin style after it";
    EXPECT_EQ(edge(3, 3, BorderIndex::Bottom), kThin);
    EXPECT_EQ(gExcelSheet->format(2, 1).vertical, platform::VAlign::Justify);
    EXPECT_EQ(gExcelSheet->format(3, 1).vertical, platform::VAlign::Justify);
    EXPECT_EQ(gExcelSheet->format(2, 3).vertical, platform::VAlign::Center) << "row 1 + 1 without a title";
    EXPECT_TRUE(filled(10, 2)) << "the sixth weekday";
    EXPECT_FALSE(filled(9, 2));
    EXPECT_TRUE(filled(5, 9)) << "the evening period";
    EXPECT_FALSE(filled(5, 8));

    // Down: header row 2; half-day, period and time columns 1-3, weekdays 4-10.
    newSheet();
    s.Pl = 0;
    chooseFill(1, 3); // "首行首列"
    buildBlockRows(1);
    EXPECT_EQ(cellText(2, 3), QStringLiteral("时间"));
    EXPECT_EQ(cellText(2, 4), gDayLabels(0, 1));
    EXPECT_TRUE(filled(10, 3));
    EXPECT_FALSE(filled(10, 4));
    EXPECT_TRUE(filled(2, 10));
    newSheet();
    chooseFill(1, 6);
    buildBlockRows(1);
    EXPECT_TRUE(filled(3, 9)) << "the sixth weekday";
    EXPECT_FALSE(filled(3, 8));
    EXPECT_TRUE(filled(10, 5)) << "the evening period";
    EXPECT_FALSE(filled(9, 5));
}

TEST_F(SheetFormattingTest, BordersAndMergedCellsAcross)
{
    // Title row 1, heading row 2, half-day row 3, period row 4, weekdays 5-9; table 1 in columns 1-9.
    s.Pl = 1;
    s.ChkJbt.value = 1;
    s.TxtBtnr = QStringLiteral("课程表");
    buildBlockRows(1);
    for (int column = 1; column <= 9; ++column) {
        EXPECT_EQ(edge(3, column, BorderIndex::Top).style, LineStyle::Double) << column;
        EXPECT_EQ(edge(9, column, BorderIndex::Bottom).style, LineStyle::Double) << column;
        EXPECT_EQ(edge(4, column, BorderIndex::Bottom), kThick) << column;
        EXPECT_EQ(edge(6, column, BorderIndex::Bottom), kThin) << column;
    }
    for (int row = 3; row <= 9; ++row) {
        EXPECT_EQ(edge(row, 1, BorderIndex::Left).style, LineStyle::Double) << row;
        EXPECT_EQ(edge(row, 1, BorderIndex::Right), kThick) << row;
        EXPECT_EQ(edge(row, 5, BorderIndex::Right), kMedium) << row << ": the morning ends";
        EXPECT_EQ(edge(row, 8, BorderIndex::Right), kMedium) << row << ": the afternoon ends";
        EXPECT_EQ(edge(row, 9, BorderIndex::Right).style, LineStyle::Double) << row;
    }
    EXPECT_EQ(edge(5, 2, BorderIndex::Right), kThin);
    EXPECT_EQ(edge(3, 2, BorderIndex::Right).style, LineStyle::None) << "within the morning label";
    EXPECT_EQ(gExcelSheet->mergeArea(1, 1).toA1(), QStringLiteral("A1:I1"));
    EXPECT_EQ(gExcelSheet->mergeArea(1, 11).toA1(), QStringLiteral("K1:S1"));
    EXPECT_EQ(gExcelSheet->mergeArea(3, 2).toA1(), QStringLiteral("B3:E3"));
    EXPECT_EQ(gExcelSheet->mergeArea(3, 6).toA1(), QStringLiteral("F3:H3"));
    EXPECT_EQ(cellText(3, 2), QStringLiteral("上午"));
    EXPECT_EQ(gExcelSheet->format(2, 1).horizontal, platform::HAlign::General) << "the heading";
    EXPECT_EQ(gExcelSheet->format(1, 1).horizontal, platform::HAlign::Center) << "the title";
    EXPECT_EQ(gExcelSheet->format(7, 3).horizontal, platform::HAlign::Center) << "the cells by 格内水平对齐";
    EXPECT_TRUE(gExcelSheet->format(7, 3).wrap);
    EXPECT_NEAR(gExcelSheet->columnWidth(3), HXzlk(v, v.mColumnWidthChars), 1e-9);
    EXPECT_EQ(gExcelSheet->selection(), CellRange::cell(5, 1));

    // No morning period: the afternoon line falls on the first column's right edge and ends medium;
    // no morning label is merged.
    newSheet();
    s.ChkJbt.value = 0;
    selectPeriods({}, { 5, 6, 7 }, { 8 });
    buildBlockRows(1);
    EXPECT_EQ(edge(4, 1, BorderIndex::Right), kMedium);
    EXPECT_EQ(gExcelSheet->mergeArea(2, 2).toA1(), QStringLiteral("B2:D2"));
    EXPECT_EQ(cellText(2, 2), QStringLiteral("下午"));
}

TEST_F(SheetFormattingTest, RowsAfterPeriodsBetweenHalfDaysDown)
{
    // Header row 2, periods from row 3; the table in columns 1-7.
    s.Pl = 0;
    struct Case {
        int kind;
        QList<int> morning;
        int after; // the row after this period
        int mediumAbove, mediumBelow, thinAbove; // rows whose bottom line is checked; 0 none
    };
    const Case cases[] = {
        { 0, { 1, 2, 3, 4 }, 4, 6, 7, 0 }, // noon after four morning periods: medium above and below
        { 0, { 1 }, 1, 0, 4, 3 }, // after one morning period the line above stays thin
        { 1, { 1, 2, 3, 4 }, 2, 6, 0, 0 }, // a teacher timetable has no rows after periods
    };
    for (const Case& c : cases) {
        newSheet();
        s.Kbzl = c.kind;
        s.Jhjnr = { 0, 0, 0 };
        addRowAfter(0, c.after, QStringLiteral("加午休"));
        if (c.morning.size() == 1)
            selectPeriods({ 1 }, { 5, 6, 7 }, { 8 });
        else
            selectPeriods({ 1, 2, 3, 4 }, { 5, 6, 7 }, { 8 });
        buildBlockRows(1);
        if (c.mediumAbove > 0) {
            EXPECT_EQ(edge(c.mediumAbove, 4, BorderIndex::Bottom), kMedium) << c.kind << c.after;
        }
        if (c.mediumBelow > 0) {
            EXPECT_EQ(edge(c.mediumBelow, 4, BorderIndex::Bottom), kMedium) << c.kind << c.after;
            EXPECT_EQ(
                gExcelSheet->mergeArea(c.mediumBelow, 1), CellRange(c.mediumBelow, 1, c.mediumBelow, 7));
            EXPECT_EQ(cellText(c.mediumBelow, 1), QStringLiteral("午休")) << "the half-day labels leave it";
        }
        if (c.thinAbove > 0) {
            EXPECT_EQ(edge(c.thinAbove, 4, BorderIndex::Bottom), kThin) << c.kind << c.after;
        }
        if (c.kind == 1) {
            EXPECT_TRUE(sheetBlockGeometry(s, v, 1).extraRows.isEmpty());
            EXPECT_EQ(sheetBlockGeometry(s, v, 1).tableBottom, 10);
            EXPECT_EQ(edge(9, 4, BorderIndex::Bottom), kMedium) << "evening line under the afternoon";
        }
        for (int row = 2; row <= sheetBlockGeometry(s, v, 1).tableBottom; ++row)
            EXPECT_EQ(edge(row, 1, BorderIndex::Left).style, LineStyle::Double) << row;
        EXPECT_EQ(edge(5, 2, BorderIndex::Right), kMedium);
    }
}

TEST_F(SheetFormattingTest, HeadingFontSize)
{
    s.Pl = 1;
    // The heading of a class table: "第一中学", a blank, class and teacher widths 5 and 3 and one more:
    // 14 characters.
    struct Case {
        int columnWidth, periods;
        float body;
        int shrink, plusOne, minusOne;
        float size;
    };
    const Case cases[] = {
        { 4, 8, 10.5f, 1, 0, 0, 10.5f }, // the table is wide enough
        { 1, 1, 10.5f, 0, 0, 0, 10.5f }, // not asked to shrink
        { 1, 1, 10.5f, 1, 0, 0, 6.f }, // 4 of 14 characters: never below 6
        { 1, 1, 10.5f, 1, 0, 1, 6.f },
        { 1, 1, 24.f, 1, 0, 0, 4.f / 14.f * 24.f },
        { 1, 1, 24.f, 1, 1, 1, 4.f / 14.f * 24.f + 1 }, // both boxes: only one point more
        { 1, 1, 24.f, 1, 0, 1, 6.f },
    };
    for (const Case& c : cases) {
        v.mColumnWidthChars = c.columnWidth;
        if (c.periods == 1)
            selectPeriods({ 1 }, {}, {});
        else
            selectPeriods({ 1, 2, 3, 4 }, { 5, 6, 7 }, { 8 });
        v.mBodyFontSize = c.body;
        s.ChkZdabksx.value = c.shrink;
        s.ChkZhzj[0].value = c.plusOne;
        s.ChkZhzj[1].value = c.minusOne;
        EXPECT_NEAR(sheetHeadingFontSize(s, v, sheetBlockGeometry(s, v, 1)), c.size, 1e-5)
            << c.columnWidth << " " << c.body << c.shrink << c.plusOne << c.minusOne;
    }

    // A body font above 24 points: only the corner of the last table of the row is held at 24.
    selectPeriods({ 1, 2, 3, 4 }, { 5, 6, 7 }, { 8 });
    v.mColumnWidthChars = 4;
    v.mBodyFontSize = 26;
    s.ChkZdabksx.value = 0;
    buildBlockRows(1);
    EXPECT_EQ(gExcelSheet->format(2, 11).font.size, 24);
    EXPECT_EQ(gExcelSheet->format(2, 1).font.size, 26);
    EXPECT_EQ(gExcelSheet->format(1, 2).font.size, 26) << "the heading row";
}

TEST_F(SheetFormattingTest, RowHeights)
{
    s.Pl = 1;
    s.ChkJbt.value = 1;
    s.TxtBtnr = QStringLiteral("课程表");
    v.mTitleFontSize = 16;
    v.mBodyFontSize = 10.5f;
    v.mCellShowsTeacher = 1;
    buildBlockRows(1);
    const double h = HHg(s, v);
    EXPECT_EQ(s.TxtZwhg, NumberText(h));
    EXPECT_DOUBLE_EQ(v.mLineHeight, h / 2);
    for (int row = 5; row <= 9; ++row)
        EXPECT_DOUBLE_EQ(gExcelSheet->rowHeight(row), h) << row;
    EXPECT_DOUBLE_EQ(gExcelSheet->rowHeight(1), 24) << "the title";
    EXPECT_DOUBLE_EQ(gExcelSheet->rowHeight(2), h / 2 * 1.2) << "the heading";
    EXPECT_FALSE(gExcelSheet->hasCustomRowHeight(3)) << "the header rows keep their own height";

    // Consecutive dates across: the weekday rows fit their dates, the line height follows the body
    // size and "正文行高" is left as it was.
    newSheet();
    gRangeStartDate = QStringLiteral("2024/09/02");
    gRangeEndDate = QStringLiteral("2024/09/20");
    v.mDateRangeWeeks = 3;
    s.OptXqrq = 1;
    s.TxtZwhg = QStringLiteral("30");
    window.calls.clear();
    buildBlockRows(1);
    for (int row = 5; row <= 9; ++row)
        EXPECT_FALSE(gExcelSheet->hasCustomRowHeight(row)) << row;
    EXPECT_GT(gExcelSheet->rowHeight(5), gExcelSheet->rowHeight(3)) << "three dates in a cell";
    EXPECT_DOUBLE_EQ(v.mLineHeight, 10.5 * 1.5);
    EXPECT_EQ(s.TxtZwhg, QStringLiteral("30"));
    EXPECT_FALSE(window.calls.join(u'|').contains(QStringLiteral("TxtZwhg")));

    // Block row 3 of a class export with teacher lists: its list rows take the height measured on block
    // row 1.
    newSheet();
    s.OptXqrq = 0;
    s.ChkJbt.value = 0;
    v.mTablesPerRow = 1;
    v.mAppendTeacherList = 1;
    v.mOutsideTeacherRows = 2;
    v.mTeacherListColumns = 2;
    buildBlockRows(3);
    const SheetBlockGeometry first = sheetBlockGeometry(s, v, 1);
    const SheetBlockGeometry third = sheetBlockGeometry(s, v, 3);
    EXPECT_FALSE(cellText(first.tableBottom + 1, 1).isEmpty()) << "the teacher list";
    EXPECT_FALSE(gExcelSheet->hasCustomRowHeight(first.tableBottom + 1)) << "fitted";
    EXPECT_DOUBLE_EQ(v.mListRowHeight, gExcelSheet->rowHeight(first.tableBottom + 1));
    for (int row = third.tableBottom + 1; row <= third.tableBottom + 2; ++row) {
        EXPECT_TRUE(gExcelSheet->hasCustomRowHeight(row)) << row;
        EXPECT_DOUBLE_EQ(gExcelSheet->rowHeight(row), v.mListRowHeight) << row;
    }
}

TEST_F(SheetFormattingTest, HalfDayLabelsDown)
{
    s.Pl = 0;
    struct Case {
        QList<int> morning, afternoon, evening;
        int after; // a row after this period; -1 none
        int schoolAfternoon;
        QStringList labels; // the first column from the first period row down
    };
    const QString blank = QStringLiteral("　");
    const Case cases[] = {
        { { 1, 2, 3, 4 }, { 5, 6, 7 }, { 8 }, -1, 3,
            { QStringLiteral("上"), blank, blank, QStringLiteral("午"), QStringLiteral("下"), blank,
                QStringLiteral("午"), QStringLiteral("上") } }, // one evening period: "上"
        { { 1 }, { 5, 6, 7 }, { 8 }, 0, 3,
            { QStringLiteral("上"), QStringLiteral("午"), QStringLiteral("下"), {}, QStringLiteral("午"),
                QStringLiteral("上") } }, // a row before
        { { 1 }, { 5, 6, 7 }, { 8 }, 1, 3,
            { QStringLiteral("上"), QStringLiteral("午休"), QStringLiteral("下"), {}, QStringLiteral("午"),
                QStringLiteral("上") } }, // noon row kept
        { { 1, 2, 3, 4 }, { 5, 6, 7 }, { 8 }, 8, 3,
            { QStringLiteral("上"), blank, blank, QStringLiteral("午"), QStringLiteral("下"), blank,
                QStringLiteral("午"), QStringLiteral("晚"), QStringLiteral("上") } }, // evening over two rows
        { { 1, 2, 3, 4 }, {}, { 8 }, -1, 0,
            { QStringLiteral("上"), blank, blank, QStringLiteral("午"),
                QStringLiteral("晚") } }, // no afternoon at school
    };
    for (const Case& c : cases) {
        newSheet();
        gAfternoonPeriods = c.schoolAfternoon;
        v.mSelectedPeriods.clear();
        for (const QList<int>& half : { c.morning, c.afternoon, c.evening })
            for (int p : half)
                v.mSelectedPeriods += NumberZeroPadded(2, p);
        v.mMorningCount = static_cast<int>(c.morning.size());
        v.mAfternoonCount = static_cast<int>(c.afternoon.size());
        v.mEveningCount = static_cast<int>(c.evening.size());
        v.mSelectedPeriodCount = v.mMorningCount + v.mAfternoonCount + v.mEveningCount;
        v.mHalfDayCountsText = QString::number(v.mMorningCount) + QString::number(v.mAfternoonCount)
            + QString::number(v.mEveningCount);
        v.mLastSelectedPeriod = v.mSelectedPeriods.right(2).toInt();
        s.Jhjnr = { 0, 0, 0 };
        if (c.after >= 0)
            addRowAfter(1, c.after, c.after == 1 ? QStringLiteral("加午休") : QStringLiteral("加早操"));
        buildBlockRows(1);
        QStringList labels;
        for (int row = 3; row <= sheetBlockGeometry(s, v, 1).tableBottom; ++row)
            labels << cellText(row, 1);
        EXPECT_EQ(labels, c.labels) << c.after << " " << labels.join(u'|').toStdString();
        QStringList second; // the second table of the row gets the same
        for (int row = 3; row <= sheetBlockGeometry(s, v, 1).tableBottom; ++row)
            second << cellText(row, sheetBlockGeometry(s, v, 1).firstColumn(2));
        EXPECT_EQ(second, c.labels) << c.after;
    }
}

TEST_F(SheetFormattingTest, LeftMarginDownOnly)
{
    v.mBodyFontSize = 13;
    s.TxtZbj = QStringLiteral("2");
    s.Pl = 1;
    buildBlockRows(1);
    EXPECT_DOUBLE_EQ(gExcelSheet->pageSetup().leftMargin, platform::PageSetup().leftMargin);
    s.Pl = 0;
    buildBlockRows(2);
    EXPECT_NEAR(gExcelSheet->pageSetup().leftMargin, 2 * 13 / 26.0 / 0.035, 1e-9);
    s.TxtZbj = QStringLiteral("左");
    buildBlockRows(1);
    EXPECT_EQ(gExcelSheet->pageSetup().leftMargin, 0);
}

// Block rows after the first get only heights (and down labels and margin); the format copy then gives
// every block row the formats of the first; the block's rows are those written, for every user of them.
TEST_F(SheetFormattingTest, LaterBlockRowsAndTheFormatCopy)
{
    s.ChkJbt.value = 1;
    s.TxtBtnr = QStringLiteral("课程表");
    s.TxtFz = QStringLiteral("注：单周上机");
    v.mPrintFootnote = 1;
    v.mTableWidthChars = 30;
    chooseFill(1, 1);
    for (int kind : { 0, 1 })
        for (int layout : { 0, 1 }) {
            newSheet();
            s.Kbzl = kind;
            s.Pl = layout;
            s.Jhjnr = { 0, 0, 0 };
            if (kind == 0 && layout == 0) {
                addRowAfter(0, 0, QStringLiteral("加早操"));
                addRowAfter(1, 4, QStringLiteral("加午休"));
            }
            v.mAppendTeacherList = kind == 0 ? 1 : 0;
            v.mOutsideTeacherRows = 1;
            v.mUnifiedLessonsOutside = 1;
            v.mUnifiedLessonRows = 1;
            Jsfz(s, v);
            buildBlockRow(1);
            writeBlockRow(2);
            const SheetBlockGeometry g = sheetBlockGeometry(s, v, 2);
            const int width = blockWidthColumns(s, v);
            std::vector<platform::CellFormat> before;
            for (int row = g.firstRow; row < g.firstRow + g.height; ++row)
                for (int column = 1; column <= width; ++column)
                    before.push_back(gExcelSheet->format(row, column));
            // The builder formatted block row 2 as it wrote it: no wrap or fill there (those come with the
            // format copy), and formatting it again changes nothing.
            for (int row = g.firstRow; row < g.firstRow + g.height; ++row)
                for (int column = 1; column <= width; ++column) {
                    const platform::CellFormat& f = gExcelSheet->format(row, column);
                    EXPECT_FALSE(f.wrap) << kind << layout << " at " << row << "," << column;
                    EXPECT_EQ(f.fill, platform::kAutomaticColor)
                        << kind << layout << " at " << row << "," << column;
                }
            const QList<CellRange> merges = gExcelSheet->merges();
            Zbdcjgs(s, v, window, 2);
            std::size_t i = 0;
            for (int row = g.firstRow; row < g.firstRow + g.height; ++row)
                for (int column = 1; column <= width; ++column)
                    EXPECT_EQ(gExcelSheet->format(row, column), before[i++])
                        << kind << layout << " at " << row << "," << column;
            EXPECT_EQ(gExcelSheet->merges(), merges) << kind << layout;
            EXPECT_TRUE(gExcelSheet->hasCustomRowHeight(g.tableBottom)) << kind << layout;
            if (layout == 0) {
                EXPECT_EQ(cellText(g.tableBottom, 1), QStringLiteral("上")) << kind;
            }

            // The format copy uses the rows the builders wrote.
            EXPECT_EQ(blockHeightRows(s, v), g.height) << kind << layout;
            v.mRowsOfTables = 2;
            Fzzbge(s, v);
            for (int row = 1; row <= g.height; ++row)
                for (int column = 1; column <= width; ++column)
                    EXPECT_EQ(gExcelSheet->format(row + g.height, column), gExcelSheet->format(row, column))
                        << kind << layout << " at " << row << "," << column;
            for (const CellRange& m : gExcelSheet->merges())
                if (m.lastRow <= g.height) {
                    EXPECT_EQ(gExcelSheet->mergeArea(m.firstRow + g.height, m.firstColumn),
                        CellRange(m.firstRow + g.height, m.firstColumn, m.lastRow + g.height, m.lastColumn));
                }
        }
}

// Over kind × layout × lists × footnote × rows after periods × title × bell times: the format copy counts
// the rows the builders wrote, the table's last row is where the formatting draws its bottom line, and
// block row 2 ends where its height says.
TEST_F(SheetFormattingTest, BlockGeometryOverTheCombinations)
{
    v.mTableWidthChars = 20;
    s.TxtBtnr = QStringLiteral("课程表");
    for (int kind : { 0, 1, 2, 7 })
        for (int layout : { 0, 1 })
            for (int lists : { 0, 1 })
                for (int footnote : { 0, 1 })
                    for (int extra : { 0, 1 })
                        for (int title : { 0, 1 })
                            for (int bells : { 0, 1 }) {
                                newSheet();
                                s.Kbzl = kind;
                                s.Pl = layout;
                                s.TxtFz = footnote ? QStringLiteral("注一&注二") : QString();
                                v.mPrintFootnote = footnote;
                                Jsfz(s, v);
                                v.mAppendTeacherList = v.mAppendRoomList = v.mUnifiedLessonsOutside = lists;
                                v.mOutsideTeacherRows = 2;
                                v.mOutsideRoomRows = 1;
                                v.mUnifiedLessonRows = 2;
                                s.Jhjnr = { 0, 0, 0 };
                                if (extra) {
                                    addRowAfter(0, 0, QStringLiteral("加早操"));
                                    addRowAfter(1, 4, QStringLiteral("加午休"));
                                    addRowAfter(2, 2, QStringLiteral("加眼保健操"));
                                }
                                s.ChkJbt.value = title;
                                gAppendBellSchedule = bells;
                                if (bells)
                                    fillBellSchedule(8);
                                const std::string at = QStringLiteral(
                                    "kind %1 layout %2 lists %3 footnote %4 extra %5 title %6 bells %7")
                                                           .arg(kind)
                                                           .arg(layout)
                                                           .arg(lists)
                                                           .arg(footnote)
                                                           .arg(extra)
                                                           .arg(title)
                                                           .arg(bells)
                                                           .toStdString();
                                writeBlockRow(1);
                                const int height = v.mTableRowCount;
                                Zbdcjgs(s, v, window, 1);
                                EXPECT_EQ(sheetBlockHeight(s, v), height) << at;
                                EXPECT_EQ(blockHeightRows(s, v), height) << at;
                                const SheetBlockGeometry g = sheetBlockGeometry(s, v, 1);
                                EXPECT_EQ(
                                    edge(g.tableBottom, 2, BorderIndex::Bottom).style, LineStyle::Double)
                                    << at;
                                EXPECT_EQ(edge(g.tableTop, 2, BorderIndex::Top).style, LineStyle::Double)
                                    << at;
                                EXPECT_EQ(g.tableBottom + g.listRows + 1, height) << at;
                                writeBlockRow(2);
                                EXPECT_EQ(v.mTableRowCount, 2 * height) << at;
                                s.Pl = layout; // the guard of the rows after periods may have changed it
                            }
}

// What a worksheet export of the dispatcher does around the builders: the run map, the block rows
// written and formatted, the format copy, the gap rows, the runs merged.
class TimetableWorkbookExportTest : public SheetFormattingTest {
protected:
    void exportTimetables()
    {
        ASSERT_TRUE(StartExcel());
        gExcelSheet->setNumberFormat(CellRange::all(), QStringLiteral("@"));
        v.mLessonRuns.clear();
        v.mMergeCount = 0;
        if (s.Kbzl == 0)
            Xgbjlpkdm(s, v);
        else if (s.Kbzl == 1)
            Xgjslpkdm(s, v);
        else
            Xgjshilpkdm(s, v);
        const int tables
            = s.Kbzl == 0 ? v.mClassTableCount : static_cast<int>(v.mSelectedTeacherRoomCodes.size() / 3);
        const int rows = (tables + v.mTablesPerRow - 1) / v.mTablesPerRow;
        buildBlockRows(rows);
        v.mRowsOfTables = rows;
        Fzzbge(s, v);
        const int height = sheetBlockHeight(s, v);
        for (int r = 1; r < rows; ++r)
            gExcelSheet->setRowHeight(r * height, r * height, v.mLineHeight * v.mTableGapLines);
        for (int k = 0; k < v.mMergeCount; ++k) {
            const MergeCell& m = v.mMergeCells[static_cast<std::size_t>(k)];
            gExcelSheet->merge(s.Pl == 1 ? CellRange(m.row, m.column, m.row, m.column + m.extraCells)
                                         : CellRange(m.row, m.column, m.row + m.extraCells, m.column));
        }
    }
};

TEST_F(TimetableWorkbookExportTest, ClassTeacherAndRoomTimetablesSavedAndReadBack)
{
    QTemporaryDir folder;
    gFileFolder = folder.path();
    s.ChkJbt.value = 1;
    s.TxtBtnr = QStringLiteral("第一中学课程表");
    s.ChkLpkhb.value = 1;
    s.TxtFz = QStringLiteral("注：体育课在体育馆");
    v.mPrintFootnote = 1;
    v.mTableWidthChars = 30;
    v.mTableGapLines = 2;
    v.mCellShowsTeacher = 1;
    v.mUnifiedLessonsOutside = 1;
    v.mUnifiedLessonRows = 1;
    s.TxtZbj = QStringLiteral("1");
    chooseFill(1, 1);
    // Equal lessons in a row: 语文 of teacher 1 in periods 1-2 of day 1 of 初一１班 (teacher 2 had period 2).
    gTeacherTimetable(1, 1, 2, 2).clear();
    for (int period = 1; period <= 2; ++period) {
        gClassTimetable(1, 1, period, 7, 1) = ClassCellText(1, 1, 0, kKindOrdinary);
        gTeacherTimetable(1, 1, period, 1) = QStringLiteral("0010701000");
    }
    const auto classes = gClassTimetable;
    const auto teachers = gTeacherTimetable;
    const auto rooms = gRoomTimetable;
    int files = 0;
    for (int kind : { 0, 1, 2 })
        for (int layout : { 0, 1 }) {
            s.Kbzl = kind;
            s.Pl = layout;
            v.mSelectedTeacherRoomCodes
                = kind == 2 ? QStringLiteral("001002") : QStringLiteral("001002003004");
            v.mUnifiedLessonRows = 1; // the class export counts none
            Jsfz(s, v);
            exportTimetables();
            const QString path = folder.filePath(QStringLiteral("课表%1%2.xlsx").arg(kind).arg(layout));
            const platform::SaveResult saved = platform::saveXlsx(*gExcelWorkbook, path);
            ASSERT_TRUE(saved) << saved.errorText.toStdString();
            ++files;
            QString error;
            const std::shared_ptr<platform::Workbook> back = platform::readXlsx(path, &error);
            ASSERT_TRUE(back) << error.toStdString();
            const platform::Worksheet& r = back->sheet(1);
            const platform::Worksheet& w = *gExcelSheet;
            w.forEachCell([&](int row, int column, const platform::Cell& cell) {
                const std::string at = QStringLiteral("%1%2 %3")
                                           .arg(kind)
                                           .arg(layout)
                                           .arg(CellRange::cell(row, column).toA1())
                                           .toStdString();
                EXPECT_EQ(r.text(row, column),
                    QString(cell.value.displayText()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")))
                    << at;
                EXPECT_EQ(r.format(row, column), cell.format) << at;
            });
            EXPECT_EQ(r.merges(), w.merges());
            for (int row = 1; row <= w.usedRange().lastRow; ++row)
                if (w.hasCustomRowHeight(row)) {
                    EXPECT_NEAR(r.rowHeight(row), w.rowHeight(row), 0.01) << row;
                }
            for (int column = 1; column <= w.usedRange().lastColumn; ++column)
                EXPECT_NEAR(r.columnWidth(column), w.columnWidth(column), 0.15) << column;
            EXPECT_NEAR(r.pageSetup().leftMargin, w.pageSetup().leftMargin, 0.01);
            // The run of 数学 is one merged cell in class and teacher timetables.
            if (kind < 2) {
                const SheetBlockGeometry g = sheetBlockGeometry(s, v, 1);
                const int row = layout == 1 ? g.tableTop + g.bells + 2 : g.tableTop + 1;
                const int column = layout == 1 ? 2 : 3;
                EXPECT_EQ(r.mergeArea(row, column),
                    layout == 1 ? CellRange(row, 2, row, 3) : CellRange(row, 3, row + 1, 3))
                    << kind << layout;
            }
            EndFailedExcelExport();
        }
    EXPECT_EQ(files, 6);
    // Nothing is written into the timetables.
    EXPECT_TRUE(gClassTimetable == classes);
    EXPECT_TRUE(gTeacherTimetable == teachers);
    EXPECT_TRUE(gRoomTimetable == rooms);
}

} // namespace
