// Corner cells, period header cells and bell-time lines of timetable grids.
#include "output/sheets/HeaderCells.h"

#include "output/TimetableSheetFixture.h"
#include "output/state/PrintFormatSettings.h"
#include "platform/Workbook.h"

using namespace Module1;
using namespace output;
using platform::CellRange;

namespace {

// Checks the heading cells that Btxx, Hpwbjcsj and Spwbjc put into a worksheet, and the line of
// bell times that Sjh adds to a text table. The worksheet functions find their place through
// v.mTableRowCount and v.mExcelColumn, so a test sets those before a call. SetUp fills the bell
// schedule and directs output to a new sheet; the last test turns that off again and reads
// v.mOutputText. In the expected values period 1 runs from 08:00 to 08:45 and later periods start
// an hour apart.
class HeaderCellsTest : public testkit::TimetableSheetTest {
protected:
    void SetUp() override
    {
        TimetableSheetTest::SetUp();
        fillBellSchedule(8);
        book = std::make_shared<platform::Workbook>();
        gExcelSheet = book->sheetRef(1);
        gOutputToExcel = 1;
    }

    // A member, so that the workbook lives through the whole test and a case can replace it with
    // an empty one.
    std::shared_ptr<platform::Workbook> book;
};

TEST_F(HeaderCellsTest, CornerCellsByKindLayoutAndBellTimes)
{
    // layout goes into s.Pl: with 1 the corner is merged downwards, with 0 across. The text has
    // two lines, the upper naming what runs across and the lower what runs down. For kind 4 the
    // blanks before 节次 follow the name width: 4 gives two, 2 gives none.
    struct Case {
        int kind, layout, bells, dates, nameWidth;
        QString range;
        QString text;
    };
    const QString crlf = QStringLiteral("\r\n");
    const Case cases[] = {
        // Weekly timetables with bell times: the corner leaves the "时间" cell beside it free.
        { 0, 1, 1, 0, 0, QStringLiteral("B2:B3"), QStringLiteral("　节次") + crlf + QStringLiteral("星期") },
        { 1, 1, 0, 1, 0, QStringLiteral("B2:B3"),
            QStringLiteral("　　节次") + crlf + QStringLiteral("日期") },
        { 0, 0, 0, 0, 0, QStringLiteral("B2:C2"), QStringLiteral("   星期") + crlf + QStringLiteral("节次") },
        { 7, 0, 1, 0, 0, QStringLiteral("B2:C2"), QStringLiteral("   星期") + crlf + QStringLiteral("节次") },
        { 4, 1, 0, 0, 4, QStringLiteral("B2:B3"),
            QStringLiteral("　　节次") + crlf + QStringLiteral("姓名") },
        { 4, 1, 0, 0, 2, QStringLiteral("B2:B3"), QStringLiteral("节次") + crlf + QStringLiteral("姓名") },
        { 5, 0, 1, 0, 3, QStringLiteral("B3:D3"),
            QStringLiteral("　　　　教室") + crlf + QStringLiteral("　节次") },
        { 3, 1, 1, 0, 0, QStringLiteral("A3:A5"),
            QStringLiteral("　　节次") + crlf + QStringLiteral("星期") },
        { 3, 0, 0, 0, 0, QStringLiteral("A3:B3"), QStringLiteral(" 星期") + crlf + QStringLiteral("节次") },
        { 6, 0, 0, 0, 0, QStringLiteral("B3:C3"), QStringLiteral("   班级") + crlf + QStringLiteral("节次") },
    };
    for (const Case& c : cases) {
        // A new workbook for each case, as merges and texts of the previous corner could otherwise
        // satisfy the checks.
        book = std::make_shared<platform::Workbook>();
        gExcelSheet = book->sheetRef(1);
        s.Kbzl = c.kind;
        s.Pl = c.layout;
        gAppendBellSchedule = c.bells;
        v.mConsecutiveDates = c.dates;
        gPrintTeacherNameWidth = gPrintRoomNameWidth = c.nameWidth;
        v.mTableRowCount = 2;
        v.mExcelColumn = 2;
        Btxx(s, v);
        const CellRange range = CellRange::parse(c.range);
        EXPECT_EQ(gExcelSheet->text(range.firstRow, range.firstColumn), c.text) << c.kind << " " << c.layout;
        // Looks at the last cell of the range, which shows that the merge reaches that far.
        EXPECT_TRUE(gExcelSheet->isMerged(range.lastRow, range.lastColumn)) << c.range.toStdString();
        EXPECT_EQ(gExcelSheet->format(range.firstRow, range.firstColumn)
                      .border(platform::BorderIndex::DiagonalDown)
                      .style,
            platform::LineStyle::Continuous);
        // Btxx has to leave both positions as they were, although some corners start in row 3 or
        // column A.
        EXPECT_EQ(v.mTableRowCount, 2);
        EXPECT_EQ(v.mExcelColumn, 2);
    }
}

TEST_F(HeaderCellsTest, PeriodColumnCellsAcross)
{
    v.mTableRowCount = 1;
    v.mExcelColumn = 3;
    v.mColumnWidthChars = 1;
    // The half-day name has as many characters of room as its periods are wide together: one
    // morning period of width 1 leaves only 上, while two afternoon periods hold 下午.
    selectPeriods({ 1 }, { 5, 6 }, {});
    Hpwbjcsj(s, v, 1);
    EXPECT_EQ(gExcelSheet->text(1, 3), QStringLiteral("上"))
        << "one morning period in a one-character column";
    EXPECT_EQ(gExcelSheet->text(2, 3), QStringLiteral("1"));
    v.mExcelColumn = 4;
    Hpwbjcsj(s, v, 5);
    EXPECT_EQ(gExcelSheet->text(1, 4), QStringLiteral("下午"));
    v.mExcelColumn = 5;
    Hpwbjcsj(s, v, 6);
    // The name goes into the column of the half-day's first period, so the column of period 6
    // stays empty in that row.
    EXPECT_EQ(gExcelSheet->text(1, 5), QString());

    selectPeriods({ 1, 2 }, {}, {});
    gExcelSheet->setText(1, 6, QStringLiteral("已有"));
    v.mExcelColumn = 6;
    Hpwbjcsj(s, v, 1);
    EXPECT_EQ(gExcelSheet->text(1, 6), QStringLiteral("已有")) << "a filled half-day cell is left";
    gExcelSheet->clear(CellRange::cell(1, 6));
    Hpwbjcsj(s, v, 1);
    EXPECT_EQ(gExcelSheet->text(1, 6), QStringLiteral("上午"));

    // Early self-study numbers, bell times on two lines or one.
    gEarlyStudyFirstPeriod = 1;
    gAppendBellSchedule = 1;
    v.mExcelColumn = 7;
    Hpwbjcsj(s, v, 1);
    EXPECT_EQ(gExcelSheet->text(2, 7), QStringLiteral("早"));
    EXPECT_EQ(gExcelSheet->text(3, 7), QStringLiteral("08:00\r\n08:45"));
    v.mExcelColumn = 8;
    // With course and teacher on one line, start and end are joined by a hyphen instead of a line
    // break.
    v.mCourseTeacherSameLine = 1;
    Hpwbjcsj(s, v, 2);
    EXPECT_EQ(gExcelSheet->text(2, 8), QStringLiteral("1"));
    EXPECT_EQ(gExcelSheet->text(3, 8), QStringLiteral("09:00-09:45"));
}

TEST_F(HeaderCellsTest, PeriodRowCellsDownInTheOverviews)
{
    gAppendBellSchedule = 1;
    selectPeriods({ 1, 2 }, { 5 }, {});
    v.mTableRowCount = 4;
    // A starting column other than the result: Spwbjc fills columns 2 to 4 and leaves mExcelColumn
    // at 3, whether it was 9 or, further down, 7.
    v.mExcelColumn = 9;
    Spwbjc(programTableSource(), s, v, 1);
    EXPECT_EQ(gExcelSheet->text(4, 2), QStringLiteral("上午"));
    EXPECT_EQ(gExcelSheet->text(4, 3), QStringLiteral("1"));
    EXPECT_EQ(gExcelSheet->text(4, 4), QStringLiteral("08:00-08:45")) << "no teacher in the cells: one line";
    EXPECT_EQ(v.mExcelColumn, 3);

    v.mTableRowCount = 5;
    // Cells that show the teacher make the row tall enough for two lines, so the bell times are
    // split.
    v.mCellShowsTeacher = 1;
    Spwbjc(programTableSource(), s, v, 5);
    EXPECT_EQ(gExcelSheet->text(5, 2), QStringLiteral("下午"));
    EXPECT_EQ(gExcelSheet->text(5, 4), QStringLiteral("12:00\r\n12:45"));

    // Filled period and time cells are left alone.
    v.mTableRowCount = 6;
    gExcelSheet->setText(6, 3, QStringLiteral("甲"));
    gExcelSheet->setText(6, 4, QStringLiteral("乙"));
    v.mExcelColumn = 7;
    Spwbjc(programTableSource(), s, v, 2);
    EXPECT_EQ(gExcelSheet->text(6, 3), QStringLiteral("甲"));
    EXPECT_EQ(gExcelSheet->text(6, 4), QStringLiteral("乙"));
    EXPECT_EQ(v.mExcelColumn, 3);

    // A row of period 0 is "早" when print setting 12 says so.
    v.mTableRowCount = 7;
    printSetting(0, 12) = QStringLiteral("1");
    Spwbjc(programTableSource(), s, v, 0);
    EXPECT_EQ(gExcelSheet->text(7, 3), QStringLiteral("早"));
}

TEST_F(HeaderCellsTest, BellTimeLineOfTextTables)
{
    // SetUp chose the worksheet; Sjh is checked on text output here.
    gOutputToExcel = 0;
    s.Pl = 1;
    v.mFirstColumnWidth = 7;
    v.mColumnWidthChars = 5;
    v.mTablesPerRow = 2;
    v.mTableGapChars = 1;
    selectPeriods({ 1, 2 }, { 5 }, {}); // stops before the last morning period 4
    // The last argument picks the times: 1 writes the start of each period, 2 its end, as in the
    // second call, where period 3 gives １０：４５.
    Sjh(s, v, window, QStringLiteral("时"), 1);
    // The label is centred in the first column's seven characters, and a time is filled from the
    // left to five. The second table repeats label and times after a gap of one blank.
    const QString label = QStringLiteral("　　　时　　　┃");
    const QString times = QStringLiteral("　８：００│　９：００│１２：００┃");
    EXPECT_EQ(v.mOutputText,
        QStringLiteral("┃") + label + times + QStringLiteral("　┃") + label + times + QStringLiteral("\r\n"));

    // A selection that reaches the last morning period draws the heavy bar there.
    v.mOutputText.clear();
    v.mTablesPerRow = 1;
    selectPeriods({ 3, 4 }, { 5 }, {});
    Sjh(s, v, window, QStringLiteral("间"), 2);
    EXPECT_EQ(v.mOutputText, QStringLiteral("┃　　　间　　　┃１０：４５│１１：４５┃１２：４５┃\r\n"));

    // The overviews label only their first day.
    v.mOutputText.clear();
    s.Kbzl = 4;
    v.mTablesPerRow = 2;
    selectPeriods({ 1 }, {}, {});
    Sjh(s, v, window, QStringLiteral("时"), 1);
    // The second day follows directly, without label, gap or opening bar of its own.
    EXPECT_EQ(v.mOutputText, QStringLiteral("┃") + label + QStringLiteral("　８：００┃　８：００┃\r\n"));
}

} // namespace
