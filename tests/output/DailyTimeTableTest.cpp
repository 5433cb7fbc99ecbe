// The daily time table: the text table with its half-day column and rules for several day structures, the
// bell-time texts of the text and the worksheet, the message without a bell schedule, the notice for a
// paper narrower than the table, and the worksheet with its merged half-day labels and borders.
#include "output/reports/DailyTimeTable.h"
#include "core/Model.h"
#include "output/TimetableSheetFixture.h"
#include "output/layout/BellTimes.h"
#include "output/layout/PageGeometry.h"
#include "platform/Workbook.h"

using namespace output;
using namespace Module1;

namespace {

// The tests drive CkZxsjb through the fixture's s, v and window and read the result from
// v.mOutputText or, with gOutputToExcel set, from gExcelSheet. The day structure and the bell
// times are globals, so a test changes them before the call and the next call picks them up. One
// bell-time filler serves all day lengths: period p starts at hour 7 + p and ends 45 minutes
// later, so period 8 runs from 15:00 to 15:45.
class DailyTimeTableTest : public testkit::TimetableSheetTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first, so that the values below are laid over it and not the other
        // way round.
        TimetableSheetTest::SetUp();
        gSchoolYearStartDate = QStringLiteral("2023/09/01");
        gOperationMode = QStringLiteral("打印");
        s.Xiangmu = 16;
        // Body size over title size. The same 10.5 and 16 come back as the title indent of the
        // text and as the font sizes of the worksheet.
        v.mBodyToTitleRatio = 10.5f / 16;
        gHasBellSchedule = 1;
        fillBellSchedule(8);
    }

    // Sets the three half-day counts together with their sum and refills the bell times for that
    // many periods. A test that changed one count alone would leave gPeriodsPerDay out of step
    // with the structure.
    static void setDay(int morning, int afternoon, int evening)
    {
        gMorningPeriods = morning;
        gAfternoonPeriods = afternoon;
        gEveningPeriods = evening;
        gPeriodsPerDay = morning + afternoon + evening;
        fillBellSchedule(gPeriodsPerDay);
    }
};

TEST_F(DailyTimeTableTest, TextTableOfADayWithMorningAfternoonAndOneEveningPeriod)
{
    gBellSchedule(1, 1) = QStringLiteral("07:30"); // a leading zero shows as a blank
    CkZxsjb(output::programTableSource(), s, v, window);
    // This rule leaves the first column open, because the letters of a half-day label are spread
    // over several rows. The half-day rule crosses that column and so closes the label.
    const QString between = QStringLiteral("┃　├──╂──────┼──────┨");
    const QString halfDay = QStringLiteral("┣━┿━━╋━━━━━━┿━━━━━━┫");
    const QStringList expected = {
        QStringLiteral("┏━┯━━┳━━━━━━┯━━━━━━┓"),
        QStringLiteral("┃午│节次┃　开始时间　│　结束时间　┃"),
        halfDay,
        QStringLiteral("┃上│　１┃　７：３０　│　８：４５　┃"),
        between,
        QStringLiteral("┃　│　２┃　９：００　│　９：４５　┃"),
        between,
        QStringLiteral("┃　│　３┃１０：００　│１０：４５　┃"),
        between,
        QStringLiteral("┃午│　４┃１１：００　│１１：４５　┃"),
        halfDay,
        QStringLiteral("┃下│　５┃１２：００　│１２：４５　┃"),
        between,
        QStringLiteral("┃　│　６┃１３：００　│１３：４５　┃"),
        between,
        QStringLiteral("┃午│　７┃１４：００　│１４：４５　┃"),
        halfDay,
        QStringLiteral("┃晚│　８┃１５：００　│１５：４５　┃"),
        QStringLiteral("┗━┷━━┻━━━━━━┷━━━━━━┛"),
    };
    // Nineteen lines: top edge, heading and first rule, then a row and a rule for each of the 8
    // periods.
    EXPECT_EQ(boxTableLines(), expected);
    for (const QString& line : expected)
        EXPECT_EQ(line.size(), 20) << line.toStdString();
    EXPECT_EQ(s.TxtBtnr, QStringLiteral("第一中学２３～２４学年度作息时间表"));
    // (200 × 10.5 / 16 − 17) / 2 + 0.5 rounded down
    EXPECT_EQ(v.mTitleIndent, 57);
    EXPECT_EQ(window.preview, v.mOutputText);
    EXPECT_TRUE(window.previewVisible);
    // Every line written counts; the count runs, as the common heading's does, to the row below the last.
    EXPECT_EQ(v.mTableRowCount, outputLines().size() + 1);
    EXPECT_TRUE(dialogs->texts().isEmpty());
}

TEST_F(DailyTimeTableTest, HalfDayColumnAndRulesFollowTheDayStructure)
{
    // Rules under each period: h half-day rule, b between two periods, e the bottom rule.
    struct Case {
        int morning, afternoon, evening;
        // One character per period, read down the first column. A label's first letter stands at
        // the first period of its half day and the second at the last, with blanks between; a half
        // day of one period shows the first letter only, as in 3, 1, 1.
        QString column;
        // The last period gets e in place of h, whichever half day it closes: 4, 3, 2 has h under
        // periods 4 and 7 and e under 9, while 4, 0, 0 has no h at all.
        QString rules;
    } cases[] = {
        { 4, 4, 0, QStringLiteral("上　　午下　　午"), QStringLiteral("bbbhbbbe") },
        { 4, 3, 2, QStringLiteral("上　　午下　午晚上"), QStringLiteral("bbbhbbhbe") },
        { 3, 1, 1, QStringLiteral("上　午下晚"), QStringLiteral("bbhhe") },
        { 4, 0, 0, QStringLiteral("上　　午"), QStringLiteral("bbbe") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column.toStdString());
        setDay(c.morning, c.afternoon, c.evening);
        CkZxsjb(output::programTableSource(), s, v, window);
        const QStringList lines = boxTableLines();
        // Fatal on a mismatch, since the loop below indexes the lines by period without another
        // check.
        ASSERT_EQ(lines.size(), 3 + 2 * gPeriodsPerDay);
        QString column, rules;
        for (int p = 1; p <= gPeriodsPerDay; ++p) {
            // Three lines stand above the first period, so period p is at index 1 + 2p and its
            // rule at 2 + 2p: period 1 at 3 and 4, period 9 at 19 and 20.
            const QString line = lines[1 + 2 * p];
            column += line.mid(1, 1);
            const QString rule = lines[2 + 2 * p];
            // The left edge tells the rules apart: the rule between two periods starts with the
            // plain side line, and any other start is counted as b too.
            rules += rule.startsWith(u'┗') ? QLatin1Char('e')
                : rule.startsWith(u'┣')    ? QLatin1Char('h')
                                           : QLatin1Char('b');
        }
        EXPECT_EQ(column, c.column);
        EXPECT_EQ(rules, c.rules);
    }
}

TEST_F(DailyTimeTableTest, BellTimeTextsForTheTextAndTheWorksheet)
{
    gBellSchedule(1, 1) = QStringLiteral("07:30");
    gBellSchedule(2, 1) = QStringLiteral("12:45");
    // Only the start of period 2 is emptied; its end stays 09:45, which the table at the end of
    // the test still has to show.
    gBellSchedule(1, 2) = QString();
    // Both forms are five characters long whatever the hour, full-width for the table and
    // half-width for the worksheet, so a one-digit hour gets a blank in front and the times line
    // up.
    EXPECT_EQ(HSj24g12qj(1, 1), QStringLiteral("　７：３０"));
    EXPECT_EQ(HSj24g12bj(1, 1), QStringLiteral(" 7:30"));
    EXPECT_EQ(HSj24g12qj(2, 1), QStringLiteral("１２：４５"));
    EXPECT_EQ(HSj24g12bj(2, 1), QStringLiteral("12:45"));
    EXPECT_EQ(HSj24g12bj(1, 2), QString());
    EXPECT_EQ(HSj24g12qj(1, 9), QString()); // beyond the day
    EXPECT_EQ(HSj24g12bj(1, 99), QString()); // beyond the stored schedule

    // A period without a time keeps its cell's width in the table.
    CkZxsjb(output::programTableSource(), s, v, window);
    EXPECT_EQ(boxTableLines()[5], QStringLiteral("┃　│　２┃　　　　　　│　９：４５　┃"));
}

TEST_F(DailyTimeTableTest, NoBellScheduleOnlyTellsTheUser)
{
    gHasBellSchedule = 0;
    // A marker text: if it is still there after the call, the call neither cleared nor added to
    // the output.
    v.mOutputText = QStringLiteral("kept");
    for (int excel : { 0, 1 }) {
        gOutputToExcel = excel;
        // Cleared in each pass, so that the list compared below holds the message of this pass
        // alone.
        dialogs->prompts.clear();
        CkZxsjb(output::programTableSource(), s, v, window);
        EXPECT_EQ(
            dialogs->texts(), QStringList({ QStringLiteral("在“全校排课条件”模块中没有输入作息时间！") }));
        EXPECT_EQ(v.mOutputText, QStringLiteral("kept"));
        EXPECT_FALSE(gExcelSheet);
        EXPECT_TRUE(window.calls.isEmpty());
    }
}

TEST_F(DailyTimeTableTest, PaperNarrowerThanTheTable)
{
    // A fixed margin: the table is written, then the notice.
    v.mPaperWidthChars = 15;
    v.mBodyFontSize = static_cast<float>(output::kSmallestFittingFontSize); // no smaller font asked for
    CkZxsjb(output::programTableSource(), s, v, window);
    EXPECT_EQ(boxTableLines().size(), 19);
    EXPECT_EQ(dialogs->texts(),
        QStringList({ QStringLiteral(
            "　　表格宽度比纸的宽度多5个字，无法正常地显示和打印。请在“格式”页减小表格宽度（例如减小字号，"
            "用“简称”），或减小左边距，或选择宽度较大的纸型。") }));

    // Centred: the advice, and nothing written.
    s.ChkZdjz[0].value = 1;
    // The first run left its notice and its table behind; both are cleared so that the checks
    // below see the centred run only.
    dialogs->prompts.clear();
    v.mOutputText.clear();
    CkZxsjb(output::programTableSource(), s, v, window);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("表格太大纸太小")));
    EXPECT_TRUE(v.mOutputText.isEmpty());
}

TEST_F(DailyTimeTableTest, WorksheetWithMergedHalfDayLabels)
{
    gOutputToExcel = 1;
    gBellSchedule(1, 1) = QStringLiteral("07:30");
    CkZxsjb(output::programTableSource(), s, v, window);
    ASSERT_TRUE(gExcelSheet);
    const platform::Worksheet& sheet = *gExcelSheet;
    EXPECT_EQ(sheet.text(1, 1), QStringLiteral("第一中学作息时间表"));
    const QStringList rows[] = {
        { "午别", "节次", "开始时间", "结束时间" },
        { "上午", "1", " 7:30", " 8:45" },
        { "", "4", "11:00", "11:45" },
        { "下午", "5", "12:00", "12:45" },
        { "", "8", "15:00", "15:45" },
    };
    // Row 1 is the title and row 2 the heading, so period p is in row p + 2; the rows checked are
    // the heading and periods 1, 4, 5 and 8. A merged label has its text in the top cell only,
    // hence the empty first texts of periods 4 and 8.
    const int rowNumbers[] = { 2, 3, 6, 7, 10 };
    for (int i = 0; i < 5; ++i)
        for (int c = 1; c <= 4; ++c)
            EXPECT_EQ(sheet.text(rowNumbers[i], c), rows[i][c - 1])
                << "row " << rowNumbers[i] << " column " << c;
    EXPECT_EQ(v.mTableRowCount, 10);
    EXPECT_EQ(sheet.mergeArea(1, 1), platform::CellRange(1, 1, 1, 4));
    // Asked from a cell inside the label, not its first one: the answer is the whole area, rows 3
    // to 6 for the four morning periods.
    EXPECT_EQ(sheet.mergeArea(4, 1), platform::CellRange(3, 1, 6, 1));
    EXPECT_EQ(sheet.mergeArea(10, 1), platform::CellRange(7, 1, 10, 1));
    // The text format of a worksheet, under which a time such as " 7:30" stays the text that was
    // written.
    EXPECT_EQ(sheet.format(3, 3).numberFormat, QStringLiteral("@"));
    EXPECT_NE(sheet.format(2, 4).border(platform::BorderIndex::Top).style, platform::LineStyle::None);
    EXPECT_NE(sheet.format(2, 4).border(platform::BorderIndex::Bottom).style, platform::LineStyle::None);
    // Row 6 is period 4, the last of the morning, so the thick line is the worksheet's half-day
    // rule.
    EXPECT_EQ(sheet.format(6, 3).border(platform::BorderIndex::Bottom).weight, platform::BorderWeight::Thick);
    EXPECT_EQ(sheet.format(5, 1).border(platform::BorderIndex::Right).weight, platform::BorderWeight::Thin);
    EXPECT_EQ(
        sheet.format(10, 2).border(platform::BorderIndex::Right).weight, platform::BorderWeight::Medium);
    EXPECT_EQ(sheet.format(1, 1).font.size, 16);
    EXPECT_EQ(sheet.format(10, 4).font.size, 10.5);
    EXPECT_DOUBLE_EQ(sheet.rowHeight(1), 30.75);
    EXPECT_DOUBLE_EQ(sheet.rowHeight(2), 25);
    EXPECT_EQ(sheet.selection(), platform::CellRange::cell(2, 1));
    EXPECT_EQ(window.progress, 100);

    // Afternoon and evening under one label; a morning-only day has no afternoon to merge.
    struct Case {
        int morning, afternoon, evening;
        // Two rows above the periods plus their number: 4 + 3 + 2 gives row 11. With 4, 1, 0 the
        // afternoon is the single row 7, which has its label but nothing to merge.
        int lastRow;
        bool afternoonMerged;
    } cases[] = { { 4, 3, 2, 11, true }, { 4, 0, 0, 6, false }, { 4, 1, 0, 7, false } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lastRow);
        setDay(c.morning, c.afternoon, c.evening);
        CkZxsjb(output::programTableSource(), s, v, window);
        const platform::Worksheet& day = *gExcelSheet;
        EXPECT_EQ(v.mTableRowCount, c.lastRow);
        EXPECT_EQ(day.mergeArea(3, 1), platform::CellRange(3, 1, 6, 1));
        EXPECT_EQ(day.isMerged(7, 1), c.afternoonMerged);
        if (c.afternoonMerged) {
            EXPECT_EQ(day.mergeArea(c.lastRow, 1), platform::CellRange(7, 1, c.lastRow, 1));
        }
        EXPECT_EQ(day.text(7, 1), c.lastRow >= 7 ? QStringLiteral("下午") : QString());
    }
}

} // namespace
