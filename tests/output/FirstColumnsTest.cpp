// The first columns of timetable rows, the date labels and the temporary replacement.
#include "output/layout/FirstColumns.h"

#include "output/TimetableSheetFixture.h"
#include "output/state/PrintFormatSettings.h"
#include "platform/Workbook.h"

using namespace Module1;
using namespace output;

namespace {

class FirstColumnsTest : public testkit::TimetableSheetTest {
protected:
    void SetUp() override
    {
        TimetableSheetTest::SetUp();
        fillBellSchedule(12);
        book = std::make_shared<platform::Workbook>();
        gExcelSheet = book->sheetRef(1);
    }

    QString firstColumns(int jc, int p)
    {
        v.mOutputText.clear();
        Xsq5l(s, v, jc, p);
        return v.mOutputText;
    }

    std::shared_ptr<platform::Workbook> book;
};

TEST_F(FirstColumnsTest, HalfDayAndPeriodColumnsOfTextRows)
{
    struct Case {
        std::initializer_list<int> morning, afternoon, evening;
        int lines;
        int jc, p;
        QString expected;
    };
    const Case cases[] = {
        // Two-line rows, periods 1-4: "上" on line 1 of period 1, "午" on line 2 of period 4.
        { { 1, 2, 3, 4 }, {}, {}, 2, 1, 1, QStringLiteral("┃上│１┃") },
        { { 1, 2, 3, 4 }, {}, {}, 2, 1, 2, QStringLiteral("┃　│　┃") },
        { { 1, 2, 3, 4 }, {}, {}, 2, 4, 1, QStringLiteral("┃　│４┃") },
        { { 1, 2, 3, 4 }, {}, {}, 2, 4, 2, QStringLiteral("┃午│　┃") },
        // Three-line rows, one afternoon period: "下" on line 1, "午" on line 3.
        { { 1, 2 }, { 5 }, {}, 3, 5, 1, QStringLiteral("┃下│　┃") },
        { { 1, 2 }, { 5 }, {}, 3, 5, 2, QStringLiteral("┃　│５┃") },
        { { 1, 2 }, { 5 }, {}, 3, 5, 3, QStringLiteral("┃午│　┃") },
        { { 1, 2, 3 }, { 5 }, {}, 3, 2, 2, QStringLiteral("┃　│２┃") },
        // One-line rows: a one-period half-day shows its first character only.
        { { 1 }, { 5 }, { 8 }, 1, 8, 1, QStringLiteral("┃晚│８┃") },
        { { 1 }, { 5 }, { 8 }, 1, 1, 1, QStringLiteral("┃上│１┃") },
        // Periods 1 to 12: the period column is two characters wide.
        { { 1, 2, 3, 4 }, { 5, 6, 7, 8 }, { 9, 10, 11, 12 }, 1, 9, 1, QStringLiteral("┃晚│　９┃") },
        { { 1, 2, 3, 4 }, { 5, 6, 7, 8 }, { 9, 10, 11, 12 }, 1, 12, 1, QStringLiteral("┃上│１２┃") },
        { { 1, 2, 3, 4 }, { 5, 6, 7, 8 }, { 9, 10, 11, 12 }, 1, 10, 1, QStringLiteral("┃　│１０┃") },
    };
    gPeriodsPerDay = 12;
    for (const Case& c : cases) {
        selectPeriods(c.morning, c.afternoon, c.evening);
        v.mCellLines = c.lines;
        EXPECT_EQ(firstColumns(c.jc, c.p), c.expected) << "period " << c.jc << " line " << c.p;
    }

    // Early self-study: "早" on the middle line of period 1, period 2 numbered 1.
    gEarlyStudyFirstPeriod = 1;
    selectPeriods({ 1, 2, 3 }, { 5 }, {});
    v.mCellLines = 3;
    EXPECT_EQ(firstColumns(1, 2), QStringLiteral("┃上│早┃"));
    EXPECT_EQ(firstColumns(2, 2), QStringLiteral("┃　│１┃"));
    gEarlyStudyFirstPeriod = 0;

    // A row of period 0 is an early morning row when print setting 12 says so.
    selectPeriods({ 0, 1, 2 }, {}, {});
    v.mCellLines = 1;
    EXPECT_EQ(firstColumns(0, 1), QStringLiteral("┃上│０┃"));
    printSetting(0, 12) = QStringLiteral("1");
    EXPECT_EQ(firstColumns(0, 1), QStringLiteral("┃上│早┃"));

    // Afternoon or evening periods standing for the morning.
    selectPeriods({ 5, 6 }, {}, {});
    v.mCellLines = 2;
    gAfternoonAsMorning = 1;
    EXPECT_EQ(firstColumns(5, 1), QStringLiteral("┃下│５┃"));
    EXPECT_EQ(firstColumns(6, 2), QStringLiteral("┃午│　┃"));
    gAfternoonAsMorning = 0;
    gEveningAsMorning = 1;
    EXPECT_EQ(firstColumns(5, 1), QStringLiteral("┃晚│５┃"));
    EXPECT_EQ(firstColumns(6, 2), QStringLiteral("┃上│　┃"));
}

TEST_F(FirstColumnsTest, BellTimesInTextRows)
{
    gAppendBellSchedule = 1;
    selectPeriods({ 1, 2 }, { 5, 9 }, {}); // period 9 is added beyond the day
    v.mCellLines = 3;
    EXPECT_TRUE(firstColumns(1, 1).endsWith(QStringLiteral("┃　８：００┃")));
    EXPECT_TRUE(firstColumns(1, 2).endsWith(QStringLiteral("┃　　～　　┃")));
    EXPECT_TRUE(firstColumns(1, 3).endsWith(QStringLiteral("┃　８：４５┃")));
    EXPECT_TRUE(firstColumns(5, 3).endsWith(QStringLiteral("┃１２：４５┃")));
    v.mCellLines = 2;
    EXPECT_TRUE(firstColumns(2, 2).endsWith(QStringLiteral("┃　９：４５┃")));
    v.mCellLines = 1;
    EXPECT_TRUE(firstColumns(1, 1).endsWith(QStringLiteral("┃　８：００～　８：４５┃")));
    EXPECT_TRUE(firstColumns(9, 1).endsWith(QStringLiteral("┃　　　　　　　　　　　┃")))
        << "no times beyond the day";
    gBellSchedule(1, 1) = QStringLiteral("8:00"); // stored without its leading zero
    EXPECT_TRUE(firstColumns(1, 1).endsWith(QStringLiteral("┃　８：００～　８：４５┃")));
    s.Kbzl = 3;
    v.mCellLines = 3;
    EXPECT_TRUE(firstColumns(1, 2).endsWith(QStringLiteral("┃　８：００～　８：４５┃")));
    EXPECT_TRUE(firstColumns(1, 1).endsWith(QStringLiteral("┃　　　　　　　　　　　┃")));
}

TEST_F(FirstColumnsTest, WorksheetCells)
{
    gOutputToExcel = 1;
    gAppendBellSchedule = 1;
    selectPeriods({ 1, 2 }, { 3, 9 }, {});
    v.mTableRowCount = 2;
    struct Case {
        int jc;
        int sameLine;
        QString halfDay, period, times;
    };
    const Case cases[] = {
        { 1, 0, QStringLiteral("上"), QStringLiteral("1"), QStringLiteral("08:00\r\n08:45") },
        { 2, 1, QStringLiteral("午"), QStringLiteral("2"), QStringLiteral("09:00～09:45") },
        { 3, 0, QStringLiteral("下"), QStringLiteral("3"), QStringLiteral("10:00\r\n10:45") },
        { 9, 0, QStringLiteral("午"), QStringLiteral("9"), QString() }, // added beyond the day: no times
    };
    for (const Case& c : cases) {
        v.mExcelColumn = 1;
        v.mCourseTeacherSameLine = c.sameLine;
        gExcelSheet->clear(platform::CellRange::all());
        Xsq5lE(s, v, c.jc);
        EXPECT_EQ(gExcelSheet->text(2, 1), c.halfDay) << c.jc;
        EXPECT_EQ(gExcelSheet->text(2, 2), c.period) << c.jc;
        EXPECT_EQ(gExcelSheet->text(2, 3), c.times) << c.jc;
        EXPECT_EQ(v.mExcelColumn, 3);
    }

    // Teacher timetables write the first cells through the temporary replacement.
    s.Kbzl = 1;
    s.TxtCz = { QStringLiteral("上"), QStringLiteral("晨") };
    s.ChkTsth.value = 1;
    ASSERT_TRUE(prepareFindAndReplace(s, v));
    v.mExcelColumn = 1;
    Xsq5lE(s, v, 1);
    EXPECT_EQ(gExcelSheet->text(2, 1), QStringLiteral("晨"));
    s.Kbzl = 0;
    v.mExcelColumn = 1;
    Xsq5lE(s, v, 1);
    EXPECT_EQ(gExcelSheet->text(2, 1), QStringLiteral("上")) << "other kinds are written unchanged";
}

TEST_F(FirstColumnsTest, BarsAndWeekdayLabels)
{
    selectPeriods({ 1, 2 }, { 5, 6 }, { 8 });
    QString line;
    for (int jc : { 1, 2, 5, 6, 8 })
        Jjfgx(v, jc, line);
    EXPECT_EQ(line, QStringLiteral("│┃│┃┃"));

    // Weekday names across: on line 1 of a one- or two-line row, on line 2 of a three-line row.
    s.Pl = 1;
    v.mWeekdayNameStyle = 1;
    v.mFirstColumnWidth = 4;
    v.mCellLines = 3;
    for (int l = 1; l <= 3; ++l)
        Xsxqrq(programTableSource(), s, v, 2, l);
    EXPECT_EQ(v.mOutputText, QStringLiteral("　　　　　周二　　　　　"));
    v.mOutputText.clear();
    v.mCellLines = 2;
    Xsxqrq(programTableSource(), s, v, 1, 1);
    Xsxqrq(programTableSource(), s, v, 1, 2);
    EXPECT_EQ(v.mOutputText, QStringLiteral("　周一　　　　　"));

    // Consecutive dates: the label of that weekday in that week.
    gRangeStartDate = QStringLiteral("2024/09/02");
    gRangeEndDate = QStringLiteral("2024/09/20");
    gDaysPerWeek = 7;
    v.mConsecutiveDates = 1;
    v.mDateTextWidth = 6;
    v.mOutputText.clear();
    Xqsrq(v, 3, 2);
    Xsxqrq(programTableSource(), s, v, 3, 2);
    EXPECT_EQ(v.mOutputText, QStringLiteral("　９月１１日"));

    // Worksheets: the name, or the dates of the weekday one per line.
    gOutputToExcel = 1;
    v.mTableRowCount = 1;
    v.mExcelColumn = 1;
    v.mDateRangeWeeks = 3;
    v.mDateTextWidth = 4;
    Xsxqrq(programTableSource(), s, v, 5, 1);
    EXPECT_EQ(gExcelSheet->text(1, 1), QStringLiteral(" 9月 6日\r\n 9月13日\r\n 9月20日"));
    Xsxqrq(programTableSource(), s, v, 6, 1);
    EXPECT_EQ(gExcelSheet->text(1, 1), QStringLiteral(" 9月 7日\r\n 9月14日"))
        << "a day after the range left out";
    v.mConsecutiveDates = 0;
    Xsxqrq(programTableSource(), s, v, 4, 1);
    EXPECT_EQ(gExcelSheet->text(1, 1), QStringLiteral("周四"));
}

TEST_F(FirstColumnsTest, DateLabels)
{
    gRangeStartDate = QStringLiteral("2024/09/02");
    gRangeEndDate = QStringLiteral("2024/09/20");
    gFirstWeekday = 1;
    gDaysPerWeek = 7;
    v.mDateTextWidth = 6;
    struct Case {
        int xq, week;
        QString label;
    };
    const Case cases[] = {
        { 1, 1, QStringLiteral("　９月　２日") }, { 3, 2, QStringLiteral("　９月１１日") },
        { 5, 3, QStringLiteral("　９月２０日") }, // the range's last day
        { 6, 3, QStringLiteral("　　　　　　") }, // after the range
    };
    for (const Case& c : cases) {
        Xqsrq(v, c.xq, c.week);
        EXPECT_EQ((v.mDateLabels[{ c.xq, c.week }]), c.label) << c.xq << " " << c.week;
    }

    // A range longer than fifty weeks, on worksheets.
    gRangeEndDate = QStringLiteral("2026/12/31");
    gOutputToExcel = 1;
    Xqsrq(v, 1, 60);
    EXPECT_EQ((v.mDateLabels[{ 1, 60 }]), QStringLiteral("10月20日")) << "2024/09/02 + 59 weeks";

    // Without a range start the entry keeps what it held.
    gRangeStartDate.clear();
    v.mDateLabels[{ 2, 1 }] = QStringLiteral("旧");
    Xqsrq(v, 2, 1);
    EXPECT_EQ((v.mDateLabels[{ 2, 1 }]), QStringLiteral("旧"));
}

TEST_F(FirstColumnsTest, TemporaryReplacement)
{
    s.TxtCz = { QStringLiteral("张三"), QStringLiteral("李") };
    EXPECT_EQ(HTh(s, v, QStringLiteral("张三王五张三")), QStringLiteral("张三王五张三")) << "replacement off";
    s.ChkTsth.value = 1;
    ASSERT_TRUE(prepareFindAndReplace(s, v));
    EXPECT_EQ(v.mReplaceText, QStringLiteral("李　"));
    EXPECT_EQ(HTh(s, v, QStringLiteral("张三王五张三张")), QStringLiteral("李　王五李　张"));

    // An empty replacement blanks the text out in own printing; a longer one is refused.
    s.TxtCz[1].clear();
    ASSERT_TRUE(prepareFindAndReplace(s, v));
    EXPECT_EQ(HTh(s, v, QStringLiteral("张三")), QStringLiteral("　　"));
    s.TxtCz[1] = QStringLiteral("李四五");
    EXPECT_FALSE(prepareFindAndReplace(s, v));
    EXPECT_EQ(dialogs->prompts.back().text,
        QStringLiteral(
            "　　查找的内容“张三”是2个字，替换的内容“李四五”是3个字，替换的内容多于查找的内容，不能替换！"
            "请注意查找和替换的内容不能添加或遗漏空格！"));
    EXPECT_EQ(HTh(s, v, QStringLiteral("张三")), QStringLiteral("张三"))
        << "a refused replacement replaces nothing";

    // The name of course 1 is sought and replaced as a body cell shows it.
    s.OptZwlk = 1;
    s.TxtZwlk = QStringLiteral("4");
    s.CmbDqfs[0].index = 1;
    s.TxtCz = { QStringLiteral("语文"), QStringLiteral(" 数 学 ") };
    ASSERT_TRUE(prepareFindAndReplace(s, v));
    EXPECT_EQ(v.mFindText, QStringLiteral("　语文　"));
    EXPECT_EQ(v.mReplaceText, QStringLiteral("数　学　"));
}

TEST_F(FirstColumnsTest, FirstColumnWidth)
{
    struct Case {
        int excel, layout, dates, bells, lines, lastPeriod;
        int width;
    };
    const Case cases[] = {
        { 1, 1, 1, 0, 1, 8, 4 }, { 1, 1, 0, 0, 1, 8, 3 }, { 1, 0, 0, 0, 1, 8, 3 }, { 1, 0, 0, 1, 1, 8, 6 },
        { 0, 1, 1, 0, 1, 8, 6 }, // the date label
        { 0, 1, 0, 0, 1, 8, 3 }, // "星期Ｘ"
        { 0, 0, 0, 0, 1, 8, 3 }, { 0, 0, 0, 0, 1, 10, 4 },
        { 0, 0, 0, 1, 2, 8, 9 }, // the time column of 5 and its bar
        { 0, 0, 0, 1, 1, 10, 16 }, // of 11 and its bar
    };
    gPeriodsPerDay = 10;
    v.mDateTextWidth = 6;
    v.mWeekdayNameStyle = 2;
    for (const Case& c : cases) {
        gOutputToExcel = c.excel;
        s.Pl = c.layout;
        v.mConsecutiveDates = c.dates;
        gAppendBellSchedule = c.bells;
        v.mCellLines = c.lines;
        if (c.lastPeriod == 10)
            selectPeriods({ 1, 2, 3, 4 }, { 5, 6, 7, 8 }, { 9, 10 });
        else
            selectPeriods({ 1, 2, 3, 4 }, { 5, 6, 7, 8 }, {});
        Jsslkd(s, v);
        EXPECT_EQ(v.mFirstColumnWidth, c.width) << c.excel << c.layout << c.dates << c.bells << c.lines;
    }
}

} // namespace
