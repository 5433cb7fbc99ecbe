// The calendar tables: the school and year calendar with their week rows, the activity calendar and the
// progress table with their week blocks, their widths, refusals, remarks, blank lines and worksheets.
#include "output/reports/Calendars.h"
#include "core/Model.h"
#include "output/TimetableSheetFixture.h"
#include "output/view/ViewRegistry.h"
#include "platform/Workbook.h"

#include <QRegularExpression>

using namespace output;
using namespace Module1;

namespace {

// Drives the calendar builders from one shared set of inputs. SetUp puts the print settings into a
// known calendar state, choose() picks a table and its date range, build() runs the matching
// builder, and the tests then read the result from v, window, dialogs or gExcelSheet. Settings a
// test changes in s or v stay in force for its later builds.
class CalendarsTest : public testkit::TimetableSheetTest {
protected:
    void SetUp() override
    {
        // Runs first so that nothing the base class sets can overwrite the calendar values below.
        TimetableSheetTest::SetUp();
        gSchoolYearStartDate = QStringLiteral("2025/09/01");
        gOperationMode = QStringLiteral("打印");
        v.mBodyToTitleRatio = 10.5f / 16;
        s.LstYrgs.current = 0;
        s.CmbMzksxq.choose(-1);
        s.CmbMzksxq.index = 1; // weeks start on Monday
        s.CmbZjmgkd.text = QStringLiteral("0");
        // Leaves a complete selection behind, so build() has an item, both dates and a remarks
        // width to work from even before a test makes its own choice.
        choose(11, "2025/09/01", "2025/09/01", 6);
    }

    // Stores the selection without building, so build() must follow. The items used here are 11
    // for the school calendar, 12 for the activity calendar, 13 for the progress table and 14 for
    // the year calendar. The remarks argument is the width of the remarks column in characters; 0
    // leaves the column out.
    void choose(int item, const char* start, const char* end, int remarks)
    {
        s.Xiangmu = item;
        s.DTPicker1 = QString::fromLatin1(start);
        s.DTPicker2 = QString::fromLatin1(end);
        s.CmbMlzs.text = QString::number(remarks);
    }

    // Starts from empty output and no recorded prompts, so that a test which builds in a loop
    // judges one run at a time. The choices in s and the week blank lines in v are not reset; a
    // test has to set those again itself.
    void build()
    {
        v.mOutputText.clear();
        v.mTableRowCount = 0;
        dialogs->prompts.clear();
        // The school and year calendars share one builder. The other two items, 12 and 13, go to
        // the second one.
        if (s.Xiangmu == 11 || s.Xiangmu == 14)
            Ckxlnl(output::programTableSource(), s, v, window);
        else
            Ckxsljdb(output::programTableSource(), s, v, window);
    }

    // The lines of the table that hold a week's first line ("第" in the week column) or, for the year
    // calendar, every line between the header rule and the bottom rule that is not a rule.
    QStringList weekRows() const
    {
        QStringList rows;
        for (const QString& line : boxTableLines())
            if (line.contains(QStringLiteral("周┃")) && line.contains(QStringLiteral("第")))
                rows << line;
        return rows;
    }
};

TEST_F(CalendarsTest, OneDaySchoolCalendar)
{
    // 2025/09/03 is a Wednesday, so the date must land in the third day column with the other six
    // cells blank.
    choose(11, "2025/09/03", "2025/09/03", 6);
    build();
    const QStringList expected = {
        QStringLiteral("┏━━━━┳━━━━━━┯━━━━━━┯━━━━━━┯━━━━━━┯━━━━━━┯━━━━━━┯━━━━━━┳━━━━━━┓"),
        QStringLiteral("┃周　　次┃　星期一　　│　星期二　　│　星期三　　│　星期四　　│　星期五　　│　星期六　"
                       "　│　星期日　　┃　　备注　　┃"),
        QStringLiteral("┣━━━━╋━━━━━━┿━━━━━━┿━━━━━━┿━━━━━━┿━━━━━━┿━━━━━━┿━━━━━━╋━━━━━━┫"),
        QStringLiteral("┃第　１周┃　　　　　　│　　　　　　│　９月　３日│　　　　　　│　　　　　　│　　　　　"
                       "　│　　　　　　┃　　　　　　┃"),
        QStringLiteral("┗━━━━┻━━━━━━┷━━━━━━┷━━━━━━┷━━━━━━┷━━━━━━┷━━━━━━┷━━━━━━┻━━━━━━┛"),
    };
    EXPECT_EQ(boxTableLines(), expected);
    // The width adds up as 4 for the week column, 7 × 6 for the days, 6 for the remarks and 10 for
    // the bars, which makes 62. Full-width characters and box lines count as one each in
    // QString::size().
    for (const QString& line : expected)
        EXPECT_EQ(line.size(), 62) << line.toStdString();
    // The day count includes both ends, so equal dates give 1 day. The number is filled with
    // full-width blanks to three places.
    EXPECT_TRUE(
        v.mOutputText.contains(QStringLiteral("２０２５年９月３日～２０２５年９月３日，共　　１天。")));
    EXPECT_TRUE(dialogs->texts().isEmpty());
    EXPECT_EQ(window.preview, v.mOutputText);
}

TEST_F(CalendarsTest, BlankCellsBeforeTheStartInWeekOne)
{
    // 2025/09/01 is a Monday; weeks start on Monday.
    const struct {
        const char* start;
        int blanks;
    } cases[] = { { "2025/09/01", 0 }, { "2025/09/02", 1 }, { "2025/08/31", 6 } };
    // With Monday as the first weekday, a Monday start leaves no blank cell, Tuesday leaves one,
    // and Sunday 2025/08/31 leaves six.
    for (const auto& c : cases) {
        choose(14, c.start, "2025/09/20", 0);
        build();
        const QStringList rows = boxTableLines();
        // Stops the test before rows[3] is read from a table that is too short.
        ASSERT_GE(rows.size(), 4);
        // The first week row of the year calendar follows the top rule, header and header rule.
        const QStringList cells = rows[3].mid(1, rows[3].size() - 2).split(QStringLiteral("│"));
        // The outer bars were cut off and the remarks width is 0, so the split must give exactly
        // the seven day cells. The counting loop below relies on that number.
        ASSERT_EQ(cells.size(), 7) << rows[3].toStdString();
        int blanks = 0;
        // Counting ends at the first cell with a date, so blanks after it do not matter. The limit
        // of 7 is tested first and keeps the index valid when the whole row is blank.
        while (blanks < 7 && cells[blanks].trimmed().remove(QChar(0x3000)).isEmpty())
            ++blanks;
        EXPECT_EQ(blanks, c.blanks) << c.start;
        EXPECT_EQ(weekRows().size(), 0); // no week column in the year calendar
    }
}

TEST_F(CalendarsTest, WeekStartingOnSundayAndItsNote)
{
    // Index 0 makes Sunday the first weekday, where the fixture's index 1 means Monday.
    s.CmbMzksxq.index = 0;
    s.LstYrgs.current = 2;
    choose(14, "2025/09/01", "2025/09/07", 0);
    build();
    EXPECT_TRUE(boxTableLines()[1].startsWith(QStringLiteral("┃星期日│星期一│")));
    EXPECT_TRUE(boxTableLines()[1].endsWith(QStringLiteral("│星期六┃")));

    // The names run from Sunday to Saturday in the order of the index. With index 0 a week starts
    // on 日 and ends on 六, the two days the expected note names.
    s.CmbMzksxq.items = QStringList { QStringLiteral("日"), QStringLiteral("一"), QStringLiteral("二"),
        QStringLiteral("三"), QStringLiteral("四"), QStringLiteral("五"), QStringLiteral("六") };
    choose(12, "2025/09/01", "2025/09/07", 0);
    build();
    EXPECT_TRUE(
        v.mOutputText.contains(QStringLiteral("除第１周和最后１周外的其余各周都是星期日开始，星期六结束。")));
}

// Compares the recorded table width with the real length of the lines. The first two cases differ
// only in the lunar setting, which adds 14 characters. The last two differ only in the remarks: a
// width of 7 adds 8 characters, the column and its bar.
TEST_F(CalendarsTest, TableWidths)
{
    const struct {
        int item, format, lunar, remarks, extra;
        int width;
        int fillBlanks; // progress table: blanks between the words of the fill-in line
    } cases[] = {
        { 11, 0, 0, 6, 0, 62, -1 },
        { 11, 0, 1, 6, 0, 76, -1 },
        { 14, 2, 0, 0, 0, 28, -1 },
        { 12, 0, 0, 7, 0, 53, -1 },
        { 13, 0, 0, 7, 0, 57, 10 },
        { 13, 0, 0, 0, 0, 49, 9 },
    };
    // Each case sets every value it varies, because SetUp runs once for the whole test and not
    // between the cases.
    for (const auto& c : cases) {
        choose(c.item, "2025/09/01", "2025/09/30", c.remarks);
        s.LstYrgs.current = c.format;
        s.ChkBwzfbfjs.value = c.lunar;
        s.CmbZjmgkd.text = QString::number(c.extra);
        build();
        const QStringList table = boxTableLines();
        ASSERT_FALSE(table.isEmpty()) << c.item;
        EXPECT_EQ(v.mTableWidthChars, c.width) << c.item;
        // The year calendar's lines have one character more than the width its margins are taken from.
        const int lineWidth = c.width + (c.item == 14 ? 1 : 0);
        for (const QString& line : table)
            EXPECT_EQ(line.size(), lineWidth) << c.item << " " << line.toStdString();
        // The value -1 marks a table without a fill-in line. For the progress table the three gaps
        // of that line must be equally long.
        if (c.fillBlanks >= 0) {
            const QString b(c.fillBlanks, QChar(0x3000));
            EXPECT_TRUE(v.mOutputText.contains(QStringLiteral("　年级") + b + QStringLiteral("班级") + b
                + QStringLiteral("科目") + b + QStringLiteral("教师\r\n")))
                << c.item;
        }
    }
}

// Tests the limits from both sides. 2024 is a leap year, so 2024/01/01 to 2025/01/01 is 367 days
// and is refused for the year calendar, while the range up to 2024/12/31 is 366 and passes. The
// school calendar accepts 547 days. The extra widths are tried at the last accepted value and one
// below it.
TEST_F(CalendarsTest, RefusedChoicesBuildNothing)
{
    const struct {
        int item;
        const char* start;
        const char* end;
        const char* extra;
        const char16_t* message; // nullptr: accepted
    } cases[] = {
        { 11, "2025/09/02", "2025/09/01", "0", u"结束日期不能在开始日期之前！" },
        { 12, "2025/09/02", "2025/09/01", "0", u"结束日期不能在开始日期之前！" },
        { 14, "2024/01/01", "2025/01/01", "0", u"年历的选择天数不能大于366！" },
        { 14, "2024/01/01", "2024/12/31", "0", nullptr },
        { 11, "2024/01/01", "2025/06/30", "0", nullptr },
        { 12, "2025/09/01", "2025/09/30", "-23", u"“增加工作安排宽度”不能小于-22，请重新选择！" },
        { 12, "2025/09/01", "2025/09/30", "-22", nullptr },
        { 13, "2025/09/01", "2025/09/30", "-29", u"“增加教学内容宽度”不能小于-28，请重新选择！" },
        { 13, "2025/09/01", "2025/09/30", "-28", nullptr },
    };
    for (const auto& c : cases) {
        choose(c.item, c.start, c.end, 0);
        s.CmbZjmgkd.text = QString::fromLatin1(c.extra);
        build();
        // A refusal must show exactly one message and write no text. build() emptied the output
        // beforehand, so text found here would come from this run.
        if (c.message) {
            EXPECT_EQ(dialogs->texts(), QStringList { QString::fromUtf16(c.message) }) << c.item;
            EXPECT_TRUE(v.mOutputText.isEmpty()) << c.item;
        } else {
            EXPECT_TRUE(dialogs->texts().isEmpty())
                << c.item << " " << dialogs->texts().join(' ').toStdString();
            EXPECT_FALSE(boxTableLines().isEmpty()) << c.item;
        }
    }
}

TEST_F(CalendarsTest, SchoolCalendarOfSeventyWeeks)
{
    // From Monday 2025/09/01, 70 whole weeks; 2026/10/01 falls in week 57, 2027/01/01 in week 70.
    choose(11, "2025/09/01", "2027/01/03", 6);
    build();
    const QStringList rows = weekRows();
    // The rows are indexed from 0, so week 57 is rows[56] and week 70 is rows[69]. The assertion
    // makes sure both exist.
    ASSERT_EQ(rows.size(), 70);
    // 2026/10/01 lies 395 days after the start, and 395 / 7 gives index 56. In the same way
    // 2027/01/01 lies 487 days after it, which gives index 69.
    EXPECT_TRUE(rows[56].contains(QStringLiteral("国庆"))) << rows[56].toStdString();
    EXPECT_TRUE(rows[69].startsWith(QStringLiteral("┃第７０周┃")));
    EXPECT_TRUE(rows[69].contains(QStringLiteral("元旦"))) << rows[69].toStdString();
    EXPECT_TRUE(dialogs->texts().isEmpty());
}

TEST_F(CalendarsTest, RemarksHeadingAndRemarkCut)
{
    // The heading is centred in the given width and ends with the closing bar, which remains even
    // at width 0. At width 1 there is room for 注 alone; at width 6 two blanks stand on either side
    // of 备注.
    EXPECT_EQ(Jbz(0), QStringLiteral("┃"));
    EXPECT_EQ(Jbz(1), QStringLiteral("注┃"));
    EXPECT_EQ(Jbz(2), QStringLiteral("备注┃"));
    EXPECT_EQ(Jbz(6), QStringLiteral("　　备注　　┃"));

    // A week with 国庆 in a remarks column of two: the text table shows two characters.
    choose(11, "2025/09/29", "2025/10/05", 2);
    build();
    const QStringList rows = weekRows();
    ASSERT_EQ(rows.size(), 1);
    // The row ends with a bar, so the last section is empty and the remark is the one before it,
    // section -2.
    const QString remark = rows[0].section(QStringLiteral("┃"), -2, -2);
    EXPECT_EQ(remark.size(), 2) << rows[0].toStdString();

    // The activity calendar tells the user the remarks column is too narrow, and builds all the same.
    choose(12, "2025/09/29", "2025/10/05", 2);
    build();
    // Must be an assertion that stops the test, as the next lines read texts()[0].
    ASSERT_EQ(dialogs->texts().size(), 1);
    EXPECT_TRUE(dialogs->texts()[0].startsWith(QStringLiteral("　　表格的备注有")));
    EXPECT_TRUE(dialogs->texts()[0].endsWith(QStringLiteral("”，然后重新按“查看”按钮。")));
    EXPECT_FALSE(boxTableLines().isEmpty());
}

// The expected counts follow from the blank days before the start plus the days of the range,
// divided by 7 and rounded up. For the term this is 1 + 137 = 138 days, so 20 weeks. For the year
// 2026, which starts on a Thursday, it is 4 + 365 = 369 days, so 53 weeks. A weekStart of 0 is
// Sunday and 1 is Monday.
TEST(CalendarWeeksTest, WeeksOfARangeByTheFirstWeekday)
{
    struct Case {
        const char* start;
        const char* end;
        int weekStart;
        int weeks;
    };
    const Case cases[] = {
        { "2025/09/01", "2025/09/01", 0, 1 }, // a Monday alone
        { "2025/09/01", "2025/09/07", 1, 1 }, // Monday to Sunday, weeks from Monday
        { "2025/09/01", "2025/09/07", 0, 2 }, // the Sunday begins a second week
        { "2025/09/01", "2026/01/15", 0, 20 }, // a term: one blank day, then 137 days
        { "2025/09/01", "2026/06/27", 1, 43 }, // longer than the 30 weeks the box first offers
        { "2026/01/01", "2026/12/31", 0, 53 }, { "2025/09/02", "2025/09/01", 0, 0 }, // reversed
    };
    for (const Case& c : cases)
        EXPECT_EQ(
            rangeWeekCount(QString::fromLatin1(c.start), QString::fromLatin1(c.end), c.weekStart), c.weeks)
            << c.start << " " << c.end << " " << c.weekStart;
}

TEST_F(CalendarsTest, WeekBlankLines)
{
    // An entry has four digits, two for the week and two for the number of lines. The pair gives
    // the lines above and below the week's own text; of five lines, two go above and the odd one
    // goes below.
    EXPECT_EQ(weekBlankLines(QStringLiteral("0305"), 3), std::make_pair(2, 3));
    // Two entries for the same week add up: 2 + 1 lines become one above and two below.
    EXPECT_EQ(weekBlankLines(QStringLiteral("03020301"), 3), std::make_pair(1, 2));
    EXPECT_EQ(weekBlankLines(QStringLiteral("0305"), 4), std::make_pair(0, 0));
    // An entry that is cut short counts as no entry.
    EXPECT_EQ(weekBlankLines(QStringLiteral("030"), 3), std::make_pair(0, 0));

    choose(12, "2025/09/01", "2025/09/28", 0);
    build();
    // The table size without blank lines is the base for both comparisons below.
    const int plain = static_cast<int>(boxTableLines().size());
    v.mWeekBlankLines = QStringLiteral("0305");
    build();
    const QStringList table = boxTableLines();
    EXPECT_EQ(table.size(), plain + 5);
    // Qt matches the expression against the whole string here, so the pattern needs .* at its end
    // to accept the rest of the row.
    const int week3 = static_cast<int>(table.indexOf(QRegularExpression(QStringLiteral("^┃第　３周.*"))));
    // Keeps the indexes down to week3 - 3 inside the table, and also catches the -1 of a row that
    // was not found.
    ASSERT_GT(week3, 2);
    const QString blank = QStringLiteral("┃　　　　┃");
    EXPECT_TRUE(table[week3 - 1].startsWith(blank));
    EXPECT_TRUE(table[week3 - 2].startsWith(blank));
    EXPECT_TRUE(table[week3 - 3].startsWith(QStringLiteral("┠")));
    // Starts at 2 because the week has two lines of its own, at week3 and week3 + 1. The three
    // added lines follow, and the rule after them shows that there is no fourth.
    for (int i = 2; i <= 4; ++i)
        EXPECT_TRUE(table[week3 + i].startsWith(blank)) << i;
    EXPECT_TRUE(table[week3 + 5].startsWith(QStringLiteral("┠")));

    v.mWeekBlankLines = QStringLiteral("0905"); // week 9 is outside the range
    build();
    EXPECT_EQ(boxTableLines().size(), plain);
}

TEST_F(CalendarsTest, WeekDatesAndMonthDayTexts)
{
    // 1 selects full-width digits and 0 half-width ones. Month and day are filled to two places in
    // both forms, so a date is always six characters long in these cases.
    s.OptSzbqj = 1;
    EXPECT_EQ(HYr(s, QStringLiteral("2025/09/02")), QStringLiteral("　９月　２日"));
    EXPECT_EQ(HYr(s, QStringLiteral("2025/10/15")), QStringLiteral("１０月１５日"));
    s.OptSzbqj = 0;
    EXPECT_EQ(HYr(s, QStringLiteral("2025/09/02")), QStringLiteral(" 9月 2日"));
    s.OptSzbqj = 1;

    // A last week cut short ends on the end date, in the shorter form.
    s.LstYrgs.current = 1;
    // The range starts on a Monday and has 136 days, that is 19 whole weeks and 3 days. Week 20
    // therefore ends on Wednesday 01/15 and not on a Sunday.
    choose(12, "2024/09/02", "2025/01/15", 0);
    build();
    const QStringList table = boxTableLines();
    ASSERT_GE(table.size(), 3);
    // The last line is the bottom rule, so the one before it is the second line of the last week,
    // the line with the end date. Its week cell is empty.
    const QString last = table[table.size() - 2];
    EXPECT_TRUE(last.startsWith(QStringLiteral("┃　　　　┃　１月１５┃"))) << last.toStdString();
    const QStringList first = weekRows();
    ASSERT_FALSE(first.isEmpty());
    EXPECT_TRUE(first[0].startsWith(QStringLiteral("┃第　１周┃　９月　２┃"))) << first[0].toStdString();
}

TEST_F(CalendarsTest, SchoolCalendarWorksheet)
{
    gOutputToExcel = 1;
    for (int full : { 0, 1 }) {
        s.OptSzbqj = full;
        // These 70 days are ten whole weeks. They fill rows 4 to 13 below the heading in row 3, so
        // row 14 must be empty.
        choose(11, "2025/09/01", "2025/11/09", 6);
        build();
        ASSERT_TRUE(gExcelSheet);
        // Taken after build() and anew in each pass, so that it refers to the sheet of that pass.
        const platform::Worksheet& sheet = *gExcelSheet;
        EXPECT_EQ(sheet.text(3, 1), QStringLiteral("周次"));
        EXPECT_EQ(sheet.text(3, 2), QStringLiteral("星期一"));
        EXPECT_EQ(sheet.text(3, 9), QStringLiteral("备注"));
        EXPECT_EQ(sheet.text(4, 1), full ? QStringLiteral("第　１周") : QStringLiteral("第 1周"));
        EXPECT_EQ(sheet.text(13, 1), full ? QStringLiteral("第１０周") : QStringLiteral("第10周"));
        EXPECT_TRUE(sheet.text(14, 1).isEmpty());
        // Rows 1 to 3, down to the column headings, are repeated on each printed page.
        EXPECT_EQ(sheet.pageSetup().printTitleFirstRow, 1);
        EXPECT_EQ(sheet.pageSetup().printTitleLastRow, 3);
        EXPECT_EQ(sheet.pageSetup().fitToPagesWide, 1);
        EXPECT_NE(sheet.format(3, 1).border(platform::BorderIndex::Top).style, platform::LineStyle::None);
        EXPECT_EQ(
            sheet.format(3, 1).border(platform::BorderIndex::Bottom).weight, platform::BorderWeight::Thick);
        EXPECT_EQ(sheet.format(13, 1).border(platform::BorderIndex::Bottom).style, platform::LineStyle::None);
        EXPECT_TRUE(dialogs->texts().isEmpty());
    }
}

TEST_F(CalendarsTest, YearCalendarAndProgressTableWorksheets)
{
    gOutputToExcel = 1;
    choose(14, "2025/01/01", "2025/01/31", 6);
    build();
    ASSERT_TRUE(gExcelSheet);
    // There is no week column here, so the days take columns 1 to 7 and the remarks column 8. In
    // the school calendar they start one column further right.
    EXPECT_EQ(gExcelSheet->text(3, 1), QStringLiteral("星期一"));
    EXPECT_EQ(gExcelSheet->text(3, 8), QStringLiteral("备注"));
    // 2025/01/01 is a Wednesday: the third day column.
    EXPECT_TRUE(gExcelSheet->text(4, 1).isEmpty());
    EXPECT_FALSE(gExcelSheet->text(4, 3).isEmpty());
    EXPECT_TRUE(gExcelSheet->text(4, 8).contains(QStringLiteral("元旦")));

    // Switches to half-width digits, which the expected dates, week numbers and day count below
    // depend on.
    s.OptSzbqj = 0;
    choose(13, "2024/09/02", "2025/01/15", 7);
    build();
    ASSERT_TRUE(gExcelSheet);
    const platform::Worksheet& sheet = *gExcelSheet;
    EXPECT_EQ(sheet.text(2, 1), QStringLiteral("2024年9月2日～2025年1月15日，共136天。"));
    EXPECT_TRUE(sheet.text(4, 1).startsWith(QStringLiteral("年级")));
    // The fill-in line takes row 4 and moves the column headings down to row 5. The weeks
    // therefore start in row 6, and the repeated title rows end at 5.
    EXPECT_EQ(sheet.text(5, 3), QStringLiteral("教学内容"));
    EXPECT_EQ(sheet.text(6, 1), QStringLiteral("第 1周"));
    // One cell holds the first and the last day of the week, separated by a line break.
    EXPECT_EQ(sheet.text(6, 2), QStringLiteral(" 9月 2日\r\n 9月 8日"));
    EXPECT_EQ(sheet.pageSetup().printTitleLastRow, 5);
    EXPECT_EQ(sheet.format(5, 1).border(platform::BorderIndex::Bottom).weight, platform::BorderWeight::Thick);
    // 20 weeks from row 6: no bottom edge under the last week without a footnote, one with it.
    EXPECT_EQ(sheet.text(25, 1), QStringLiteral("第20周"));
    EXPECT_EQ(sheet.format(25, 1).border(platform::BorderIndex::Bottom).style, platform::LineStyle::None);
    // The footnote takes effect with the next build. The checks after it go through gExcelSheet
    // again, because the reference above was bound to the sheet of the earlier build.
    s.TxtFz = QStringLiteral("注：各科自行安排。");
    build();
    ASSERT_TRUE(gExcelSheet);
    EXPECT_NE(
        gExcelSheet->format(25, 1).border(platform::BorderIndex::Bottom).style, platform::LineStyle::None);
    // The footnote stands directly below week 20, and the builder ends it with a line break that
    // the entered text does not have.
    EXPECT_EQ(gExcelSheet->text(26, 1), QStringLiteral("注：各科自行安排。\r\n"));
}

// Looks up a builder for both ways of output but runs none of them, so it fails when a calendar is
// missing from the registry.
TEST_F(CalendarsTest, EveryCalendarHasBothOutputs)
{
    for (PrintItem i : { PrintItem::SchoolCalendar, PrintItem::ActivityCalendar, PrintItem::TeachingProgress,
             PrintItem::YearCalendar }) {
        EXPECT_TRUE(findItemBuilder(i, OutputMethod::OwnPrinting)) << static_cast<int>(i);
        EXPECT_TRUE(findItemBuilder(i, OutputMethod::Worksheet)) << static_cast<int>(i);
    }
}

} // namespace
