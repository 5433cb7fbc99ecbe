// The header rows and rule lines the overview tables share.
#include "output/sheets/OverviewHeader.h"

#include "output/TimetableSheetFixture.h"
#include "platform/Workbook.h"

using namespace Module1;
using namespace output;

namespace {

// Checks the headers and rule lines of the overview tables against exact expected text, mostly as
// box-drawing text and once as worksheet cells. SetUp gives the tests a common layout in the
// settings s and v, and a test then changes the fields and globals its case needs before it draws.
// Text collects in v.mOutputText, so a test that draws again clears it first or expects the pieces
// joined. Drawing can also change v, as when a column is widened, so later steps may depend on
// earlier calls.
class OverviewHeaderTest : public testkit::TimetableSheetTest {
protected:
    void SetUp() override
    {
        TimetableSheetTest::SetUp();
        s.Pl = 1;
        s.Kbzl = 6;
        v.mFirstColumnWidth = 3;
        v.mColumnWidthChars = 2;
        v.mWeekdayNameStyle = 2;
        v.mTablesPerRow = 2;
        // Two morning and two afternoon periods, with the third group empty.
        selectPeriods({ 1, 2 }, { 3, 4 }, {});
    }
};

// With columns of 2, a half day is 2+1+2 = 5 characters and a day 5+1+5 = 11, which leaves 4
// blanks on either side of the three-character day name.
TEST_F(OverviewHeaderTest, HeaderAcrossAsInTheExample)
{
    Jsxxzbhp27h(s, v, window, QStringLiteral("0102"), 4, 4);
    EXPECT_EQ(outputLines(),
        QStringList({ QStringLiteral("┃星　期┃　　　　星期一　　　　┃　　　　星期二　　　　┃"),
            QStringLiteral("┠───╂─────┰─────╂─────┰─────┨"),
            QStringLiteral("┃午　别┃　上　午　┃　下　午　┃　上　午　┃　下　午　┃"),
            QStringLiteral("┠───╂──┬──╂──┬──╂──┬──╂──┬──┨"),
            QStringLiteral("┃节　次┃１　│２　┃３　│４　┃１　│２　┃３　│４　┃"),
            QStringLiteral("┣━━━╋━━┿━━╋━━┿━━╋━━┿━━╋━━┿━━┫") }));
}

TEST_F(OverviewHeaderTest, DateRowsAndTheHeadTeacherColumn)
{
    s.Kbzl = 4;
    v.mAppendTeacherList = 1;
    s.OptBjm = 0; // short class names: a column of 3
    v.mConsecutiveDates = 1;
    v.mDateTextWidth = 6;
    v.mDateRangeWeeks = 3;
    v.mColumnWidthChars = 3;
    gRangeStartDate = QStringLiteral("2024/09/02");
    // The range runs from a Monday to a Wednesday, so day 3 falls on 4, 11 and 18 September; the
    // last row shows that the end date counts.
    gRangeEndDate = QStringLiteral("2024/09/18");
    gDaysPerWeek = 7;
    // Four periods of 3 make a day block of 15: the date label of 6 gets 4 blanks before and 5 after.
    Jsxxzbhp27h(s, v, window, QStringLiteral("0306"), 4, 5); // day 6 lies beyond the five-day week
    const QStringList lines = outputLines();
    // Three date rows stand where the single day row would be, followed by a rule, the half days,
    // a rule, the periods and the closing rule.
    ASSERT_EQ(lines.size(), 8);
    const auto b = [](int n) { return QString(n, QChar(0x3000)); };
    // Day 6 keeps a blank block of 15 in the date rows, although 7 and 14 September lie inside the
    // range.
    const auto dayRow = [&](const QString& first, const QString& date, const QString& mark) {
        return QStringLiteral("┃") + first + QStringLiteral("┃") + b(4) + date + b(5) + QStringLiteral("┃")
            + b(15) + QStringLiteral("┃") + b(1) + mark + b(1) + QStringLiteral("┃");
    };
    EXPECT_EQ(lines[0], dayRow(b(3), QStringLiteral("　９月　４日"), b(1)));
    EXPECT_EQ(lines[1], dayRow(QStringLiteral("日　期"), QStringLiteral("　９月１１日"), b(1)));
    EXPECT_EQ(lines[2], dayRow(b(3), QStringLiteral("　９月１８日"), QStringLiteral("班")));
    EXPECT_EQ(lines[3], QStringLiteral("┠───╂───────┰───────╂───────┰───────┨　　　┃"));
    EXPECT_TRUE(lines[4].endsWith(QStringLiteral("┃　主　┃")));
    EXPECT_TRUE(lines[6].endsWith(QStringLiteral("┃　任　┃")));
    EXPECT_TRUE(lines[7].endsWith(QStringLiteral("╋━━━┿━━━╋━━━┫")));
    for (const QString& l : lines)
        EXPECT_EQ(l.size(), lines[0].size()) << l.toStdString();

    // Four weeks: the label on row 2.
    v.mOutputText.clear();
    v.mDateRangeWeeks = 4;
    // A fourth Wednesday, 25 September, now fits, so index 3 is a date row with a blank first
    // column instead of a rule.
    gRangeEndDate = QStringLiteral("2024/09/30");
    Jsxxzbhp27h(s, v, window, QStringLiteral("0306"), 4, 5);
    EXPECT_TRUE(outputLines()[1].startsWith(QStringLiteral("┃日　期┃")));
    EXPECT_TRUE(outputLines()[3].startsWith(QStringLiteral("┃　　　┃")));
}

TEST_F(OverviewHeaderTest, StatisticsHeaders)
{
    // Lessons per day: one row of day names, the column widened to the names, and the whole week.
    s.Kbzl = 4;
    s.ChkGtykjstj.value = 1;
    v.mFirstColumnWidth = 4;
    Jsxxzbhp27h(s, v, window, QString(), 0, 0);
    // The call itself widens the column from 2 to 3 to hold 星期一, and the rule line below relies on
    // that stored width.
    EXPECT_EQ(v.mColumnWidthChars, 3);
    EXPECT_EQ(outputLines(),
        QStringList({ QStringLiteral("┃　星期　┃星期一┃星期二┃星期三┃星期四┃星期五┃全　周┃") }));
    // Five days and the whole-week column make six segments; the first column is not part of this
    // string.
    EXPECT_EQ(HZkbH(s, v, window, QStringLiteral("┣"), QStringLiteral("━"), QStringLiteral("┿"),
                  QStringLiteral("╋"), QStringLiteral("╋"), QStringLiteral("┫"), 1),
        QStringLiteral("┣━━━┿━━━┿━━━┿━━━┿━━━┿━━━┫\r\n"));
    v.mOutputText.clear();
    // Undoes the widening from the first call, so the one-character day names are tested at width
    // 2.
    v.mColumnWidthChars = 2;
    v.mWeekdayNameStyle = 0;
    Jsxxzbhp27h(s, v, window, QString(), 0, 0);
    EXPECT_TRUE(v.mOutputText.contains(QStringLiteral("┃一　┃二　┃")));
    EXPECT_TRUE(v.mOutputText.contains(QStringLiteral("┃全周┃")));

    // Days per period: no day row.
    v.mOutputText.clear();
    s.ChkGtykjstj.value = 0;
    s.ChkGjyktstj.value = 1;
    Jsxxzbhp27h(s, v, window, QStringLiteral("0102"), 0, 0);
    // Two lines fewer than the full header of six: the day row and the rule under it are gone.
    EXPECT_EQ(outputLines().size(), 4);
    EXPECT_TRUE(outputLines()[0].startsWith(QStringLiteral("┃午　　别┃")));
}

TEST_F(OverviewHeaderTest, WorksheetHeaderCells)
{
    auto book = std::make_shared<platform::Workbook>();
    gExcelSheet = book->sheetRef(1);
    gOutputToExcel = 1;
    gAppendBellSchedule = 1;
    gBellSchedule.redim({ { 1, 2 }, { 0, 8 } });
    gBellSchedule(1, 1) = QStringLiteral("08:00");
    gBellSchedule(2, 1) = QStringLiteral("08:45");
    v.mSelectedPeriodCount = 4;
    // The header starts at this row: days in row 3, half days in 4, periods in 5 and bell times in
    // 6.
    v.mTableRowCount = 3;
    Jsxxzbhp27h(s, v, window, QStringLiteral("0102"), 0, 0);
    EXPECT_EQ(gExcelSheet->text(3, 1), QStringLiteral("星期"));
    EXPECT_EQ(gExcelSheet->text(3, 2), QStringLiteral("星期一"));
    // Column 1 holds the labels and a day takes four columns, so day 2 starts at 1 + 4 + 1 = 6,
    // its afternoon at 8 and its period 4 at 9.
    EXPECT_EQ(gExcelSheet->text(3, 6), QStringLiteral("星期二"));
    EXPECT_EQ(gExcelSheet->text(4, 2), QStringLiteral("上午"));
    EXPECT_EQ(gExcelSheet->text(4, 8), QStringLiteral("下午"));
    EXPECT_EQ(gExcelSheet->text(5, 9), QStringLiteral("4"));
    EXPECT_EQ(gExcelSheet->text(6, 1), QStringLiteral("时间"));
    EXPECT_EQ(gExcelSheet->text(6, 2), QStringLiteral("08:00\r\n08:45"));
    EXPECT_EQ(v.mTableRowCount, 5);
    EXPECT_EQ(v.mExcelColumn, 1);

    // Days per period: the day row left empty.
    auto other = std::make_shared<platform::Workbook>();
    // A new workbook, because the day names from the first call would still fill row 3 of the old
    // one.
    gExcelSheet = other->sheetRef(1);
    s.ChkGjyktstj.value = 1;
    v.mTableRowCount = 3;
    Jsxxzbhp27h(s, v, window, QStringLiteral("0102"), 0, 0);
    EXPECT_TRUE(gExcelSheet->isEmpty(3, 1));
    // Unlike the text form, the worksheet keeps the place of the day row, so the half days stay in
    // row 4.
    EXPECT_EQ(gExcelSheet->text(4, 2), QStringLiteral("上午"));
}

TEST_F(OverviewHeaderTest, RuleLines)
{
    // A single period has no neighbour, so none of the crossing characters passed in may appear.
    selectPeriods({ 1 }, {}, {});
    v.mColumnWidthChars = 3;
    EXPECT_EQ(HZkbH(s, v, window, QStringLiteral("┣"), QStringLiteral("━"), QStringLiteral("┿"),
                  QStringLiteral("╋"), QStringLiteral("╋"), QStringLiteral("┫"), 1),
        QStringLiteral("┣━━━┫\r\n"));

    // Down: the time column with one-line or three-line cells, then one column per teacher.
    v.mSelectedTeacherRoomCount = 2;
    gAppendBellSchedule = 1;
    EXPECT_EQ(Hjsszkbs(s, v, window, QStringLiteral("┃"), QStringLiteral("─"), QStringLiteral("┼"),
                  QStringLiteral("╂"), QStringLiteral("┨")),
        QStringLiteral("┃───────────╂───┼───┨\r\n"));
    // Three-line cells make the time column narrower, while the two teacher columns keep their
    // width of 3.
    v.mCellLines = 3;
    EXPECT_EQ(Hjsszkbs(s, v, window, QStringLiteral("┃"), QStringLiteral("─"), QStringLiteral("┼"),
                  QStringLiteral("╂"), QStringLiteral("┨")),
        QStringLiteral("┃─────╂───┼───┨\r\n"));

    // The first columns of a line down: the day's name on the middle line of its block.
    s.Pl = 0;
    gAppendBellSchedule = 0;
    v.mCellLines = 1;
    v.mWeekdayNameStyle = 1;
    v.mDayBlockLines = 6;
    selectPeriods({ 1, 2, 3 }, { 5 }, {});
    v.mOutputText.clear();
    Zbspq7l(s, v, window, 3, 1, 2, 2);
    Zbspq7l(s, v, window, 2, 1, 2, 1);
    // Neither call adds a line break, so the two pieces stand side by side in the order of the
    // calls.
    EXPECT_EQ(v.mOutputText, QStringLiteral("┃周二┃　│２┃┃　　┃上│１┃"));
}

} // namespace
