// The temporary change table: the text table in its layouts, the date states and the filter, the notices
// with their copies and wordings, and the worksheet table and notice blocks.
#include "output/reports/TempChangeTable.h"
#include "core/Labels.h"
#include "output/RecordTableFixture.h"
#include "output/reports/RecordTables.h"
#include "platform/Workbook.h"
#include "platform/XlsxReader.h"
#include "platform/XlsxWriter.h"
#include "support/GoldenText.h"

using namespace output;
using namespace Module1;
using platform::BorderIndex;
using platform::BorderWeight;
using platform::CellRange;

namespace {

// Each test appends records to the change file, sets the form state s, runs CkLstk and compares
// what that call leaves in v, in the preview window, in the dialogs or on the worksheet. The
// wording test is the exception: it reads the records back and calls tempChangeNoticeBody
// directly. The expected texts take 2026/09/01, a Tuesday, as today, so record dates have to be
// chosen around that day.
class TempChangeTableTest : public testkit::RecordTableTest {
protected:
    void SetUp() override
    {
        RecordTableTest::SetUp();
        s.Xiangmu = 1;
    }

    // A swap in 初一１班 of 数学 (李小明) Monday 1 and 语文 (张三, room 1) Wednesday 3 over 08/31..09/06,
    // and a forced change in 初二２班 on Tuesday 4 of 物理 (赵晓燕, room 1) to 体育 (欧阳明, room 2) today.
    static void appendSwapAndChange()
    {
        // After the dates come the record's own weekday and period, then course, teacher and room
        // of the lesson that falls out, then the same three for the lesson that replaces it. The
        // last pair, 3 and 3, is the slot of the partner lesson and makes the record a swap. The
        // second record has no such pair and is a forced change. Room 0 means no room and is shown
        // as an empty cell.
        append(7, 1, "2026/08/31", "2026/09/06", 1, 1, 2, 2, 0, 1, 1, 1, 3, 3);
        append(8, 2, "2026/09/01", "2026/09/01", 2, 4, 4, 4, 1, 5, 5, 2);
    }

    // Every line of the box table has the width of the heading line (all its characters are full-width).
    void expectEqualLineWidths()
    {
        // The other lines are measured against table[1], the heading, so the size is asserted
        // before that index is used. A heading, its top rule and one more line are the least a
        // table can have.
        const QStringList table = boxTableLines();
        ASSERT_GE(table.size(), 3);
        for (const QString& line : table)
            EXPECT_EQ(line.size(), table[1].size()) << line.toStdString();
        // The width that CkLstk stores has to be the width it really drew. Comparing the lines
        // only with each other would miss a wrong stored number.
        EXPECT_EQ(table[1].size(), v.mTableWidthChars);
    }
};

} // namespace

// Two records give three rows, because a swap is listed once for each of its two slots with old
// and new sides exchanged. That makes nine lines: top rule, heading, a rule and a row for each of
// the three lessons, and the bottom rule. Row one replaces 数学 on Monday 1 by 语文, and row two
// replaces 语文 on Wednesday 3 by 数学.
TEST_F(TempChangeTableTest, TextTableWithRoomsListsEachLessonOfASwapWithThePartnersTeacherAndCourse)
{
    appendSwapAndChange();
    CkLstk(output::programTableSource(), s, v, window);
    const QString expected = QStringLiteral(
        "┏━━━━━┳━━━━━━━━┯━━━━━━━━┳━━┯━━┳━━━┯━━━┯━━━┳━━━┯━━━┯━━━┓\n"
        "┃班　　　级┃开　始　日　期　│结　束　日　期　┃星期│节次┃原课程│原教师│原教室┃新课程│新教师│新教室┃\n"
        "┣━━━━━╋━━━━━━━━┿━━━━━━━━╋━━┿━━╋━━━┿━━━┿━━━╋━━━┿━━━┿━━━┫\n"
        "┃初一１班　┃２６／０８／３１│２６／０９／０６┃　一│　１┃数学　│李小明│　　　┃语文　│张　三│实验室┃\n"
        "┣━━━━━╋━━━━━━━━┿━━━━━━━━╋━━┿━━╋━━━┿━━━┿━━━╋━━━┿━━━┿━━━┫\n"
        "┃初一１班　┃２６／０８／３１│２６／０９／０６┃　三│　３┃语文　│张　三│实验室┃数学　│李小明│　　　┃\n"
        "┣━━━━━╋━━━━━━━━┿━━━━━━━━╋━━┿━━╋━━━┿━━━┿━━━╋━━━┿━━━┿━━━┫\n"
        "┃初二２班　┃２６／０９／０１│２６／０９／０１┃　二│　４┃物理　│赵晓燕│实验室┃体育　│欧阳明│体育馆┃\n"
        "┗━━━━━┻━━━━━━━━┷━━━━━━━━┻━━┷━━┻━━━┷━━━┷━━━┻━━━┷━━━┷━━━┛");
    EXPECT_EQ(testkit::goldenTextDifference(expected, boxTableLines().join(u'\n')), QString());
    expectEqualLineWidths();
    // The preview has to receive the whole text, title and closing line included, while the golden
    // comparison above covers just the box lines.
    EXPECT_EQ(window.preview, v.mOutputText);
    EXPECT_TRUE(window.previewVisible);
    EXPECT_TRUE(v.mOutputText.contains(QStringLiteral("第一中学２６～２７学年度临时调课表")));
    EXPECT_TRUE(v.mOutputText.contains(QStringLiteral("本表使用《Kelvora》软件")));
    EXPECT_TRUE(dialogs->texts().isEmpty());
}

TEST_F(TempChangeTableTest, TextTableWithoutRoomsWithMonthDayDatesAndTheWrittenDate)
{
    appendSwapAndChange();
    // The records still carry their room numbers. The room columns depend on the count of rooms,
    // not on the records, so both disappear here: eleven columns less two, plus the written date,
    // make ten.
    gRoomCount = 0;
    v.mTeacherNameStyle = 1; // "月-日"
    // The written date is the day the record was made, not the day the change begins. All three
    // rows therefore show ０９／０１, although the swap starts on ０８／３１.
    s.ChkBwzfbfjs.value = 1;
    CkLstk(output::programTableSource(), s, v, window);
    const QString expected = QStringLiteral(
        "┏━━━━━┳━━━━━┳━━━━━┯━━━━━┳━━┯━━┳━━━┯━━━┳━━━┯━━━┓\n"
        "┃班　　　级┃安排日期　┃开始日期　│结束日期　┃星期│节次┃原课程│原教师┃新课程│新教师┃\n"
        "┣━━━━━╋━━━━━╋━━━━━┿━━━━━╋━━┿━━╋━━━┿━━━╋━━━┿━━━┫\n"
        "┃初一１班　┃０９／０１┃０８／３１│０９／０６┃　一│　１┃数学　│李小明┃语文　│张　三┃\n"
        "┣━━━━━╋━━━━━╋━━━━━┿━━━━━╋━━┿━━╋━━━┿━━━╋━━━┿━━━┫\n"
        "┃初一１班　┃０９／０１┃０８／３１│０９／０６┃　三│　３┃语文　│张　三┃数学　│李小明┃\n"
        "┣━━━━━╋━━━━━╋━━━━━┿━━━━━╋━━┿━━╋━━━┿━━━╋━━━┿━━━┫\n"
        "┃初二２班　┃０９／０１┃０９／０１│０９／０１┃　二│　４┃物理　│赵晓燕┃体育　│欧阳明┃\n"
        "┗━━━━━┻━━━━━┻━━━━━┷━━━━━┻━━┷━━┻━━━┷━━━┻━━━┷━━━┛");
    EXPECT_EQ(testkit::goldenTextDifference(expected, boxTableLines().join(u'\n')), QString());
    expectEqualLineWidths();
}

TEST_F(TempChangeTableTest, TwoWeekCycleEarlySelfStudyDeletedClassesAndRemovedTeachers)
{
    // A two-week cycle: day 9 is Tuesday of the second week.
    gLastWeekday = 10;
    gDaysPerWeek = 10;
    // The weekday names are derived from the cycle length, so they are built again after it
    // changes. With the old names, day 9 would not get its 双周二.
    BuildWeekdayNames();
    // Period 1 becomes 早自习 and the later periods count from one again. The swap's partner slot in
    // period 12 is therefore printed as １１.
    gEarlyStudyFirstPeriod = 1;
    // This swap crosses the two weeks: day 9 is seven days after day 2, so the same Tuesday
    // appears once as 双周二 and once as 单周二.
    append(7, 1, "2026/08/31", "2026/09/13", 9, 1, 2, 2, 0, 1, 1, 1, 2, 12);
    append(8, 2, "2026/08/31", "2026/09/13", 2, 4, 5, 4, 1, 3, 5, 2);
    // The class and the teacher are taken away after the records are written, so the file refers
    // to entries that no longer exist. The row has to stay in the table: the class is replaced by
    // 已删班, and teacher 5 by the number padded to three digits.
    gClassesPerGrade[8] = 1; // 初二２班 is gone
    gTeacherCount = 4; // 欧阳明 (5) removed
    CkLstk(output::programTableSource(), s, v, window);
    const QStringList table = boxTableLines();
    ASSERT_EQ(table.size(), 9);
    EXPECT_TRUE(table[1].contains(QStringLiteral("┃星　期│节　次┃")));
    EXPECT_TRUE(table[3].contains(QStringLiteral("┃双周二│早自习┃"))) << table[3].toStdString();
    EXPECT_TRUE(table[5].contains(QStringLiteral("┃单周二│１１　┃"))) << table[5].toStdString();
    EXPECT_TRUE(table[7].startsWith(QStringLiteral("┃已删班　　┃")));
    EXPECT_TRUE(table[7].contains(QStringLiteral("│００５│"))) << table[7].toStdString();
    expectEqualLineWidths();
}

TEST_F(TempChangeTableTest, DateStatesChooseRecordsByTheirEndAndStartAgainstToday)
{
    // The three records sit on the edges of the date test. An end on 08/31 is already past, an end
    // on 09/01 still counts as running, and a start on 09/02 is still to come. An off-by-one in
    // either comparison would move a record to another state.
    append(7, 1, "2026/08/24", "2026/08/31", 1, 1, 2, 2, 0, 1, 1, 0); // ended yesterday
    append(7, 2, "2026/08/25", "2026/09/01", 1, 2, 2, 2, 0, 1, 1, 0); // ends today
    append(8, 1, "2026/09/02", "2026/09/08", 1, 3, 2, 2, 0, 1, 1, 0); // starts tomorrow
    const struct {
        int state;
        const char* listed;
    } cases[] = { { 0, "初一１班" }, { 1, "初一２班" }, { 2, "初二１班" } };
    for (const auto& c : cases) {
        // Exactly one state is ticked in each pass, so a record that is put in two states shows up
        // as an extra row.
        for (int i = 0; i < 3; ++i)
            s.ChkBtqxjl[std::size_t(i)].value = i == c.state ? 1 : 0;
        // Text and row count are emptied because v is kept between the passes. The five lines
        // expected below, two rules around the heading, one row and the bottom rule, have to come
        // from this run alone.
        v.mOutputText.clear();
        v.mTableRowCount = 0;
        CkLstk(output::programTableSource(), s, v, window);
        const QStringList table = boxTableLines();
        ASSERT_EQ(table.size(), 5) << c.state;
        EXPECT_TRUE(table[3].contains(QString::fromUtf8(c.listed))) << c.state;
    }
}

TEST_F(TempChangeTableTest, NothingListedGivesTheMessageAndLeavesThePreview)
{
    window.preview = QStringLiteral("前一个表");
    CkLstk(output::programTableSource(), s, v, window); // no record file
    append(7, 1, "2026/08/24", "2026/08/31", 1, 1, 2, 2, 0, 1, 1, 0);
    CkLstk(output::programTableSource(), s, v, window); // only an expired record
    s.OptXzjlfs = 4; // "按原教师" with teacher 3 only
    s.LstJs.items = QStringList { QStringLiteral("003王大力") };
    s.ChkQbjs.value = 0;
    s.LstJs.setSelected(0, true);
    // The expired state is ticked so that the record passes the date test. The teacher filter is
    // then the only reason left to drop it: its former teacher is number 2, and the list selects
    // number 3.
    s.ChkBtqxjl[0].value = 1;
    CkLstk(output::programTableSource(), s, v, window);
    // One message for each of the three runs: a missing file, a file without a matching date and a
    // filter that matches nobody are all reported in the same way.
    EXPECT_EQ(dialogs->texts().count(noTempChangeRecordsText()), 3);
    EXPECT_EQ(window.preview, QStringLiteral("前一个表"));
}

// ---- Notices
// ------------------------------------------------------------------------------------------------

TEST_F(TempChangeTableTest, ThreeCopiesOfASwapGiveSixNoticesToTheNewTeachersInOrder)
{
    append(7, 1, "2026/08/31", "2026/09/06", 1, 1, 2, 2, 0, 1, 1, 1, 3, 3);
    s.ChkZhlsdktz.value = 1;
    // The answer has to be queued before CkLstk runs, since the number of copies is asked for
    // inside that call.
    dialogs->answerInput(QStringLiteral("3"));
    CkLstk(output::programTableSource(), s, v, window);
    ASSERT_EQ(dialogs->prompts.size(), 1u);
    EXPECT_EQ(dialogs->prompts[0].text, QStringLiteral("班级临时调课通知一式几份？"));
    QStringList greetings;
    for (const QString& line : outputLines())
        if (line.endsWith(QStringLiteral("老师：您好！")))
            greetings << line.trimmed();
    // The swap makes two notices, one for each teacher who takes over a slot, and three copies
    // make six. The copies of one notice stay together, so the order is 张三 three times and then
    // 李小明 three times, not alternating.
    EXPECT_EQ(greetings,
        QStringList({ QStringLiteral("张　三老师：您好！"), QStringLiteral("张　三老师：您好！"),
            QStringLiteral("张　三老师：您好！"), QStringLiteral("李小明老师：您好！"),
            QStringLiteral("李小明老师：您好！"), QStringLiteral("李小明老师：您好！") }));
    // One notice: title, greeting, body and closing; no stamp line.
    const QString notice = QStringLiteral(
        "　　　　　　　　　　　　第一中学　临时调课通知\r\n\r\n"
        "张　三老师：您好！\r\n"
        "　　初一１班 ２６年９月２日星期三 第３节 语文 临时调到 ２６年８月３１日星期一 第１节。\r\n"
        "　　特此通知。谢谢！\r\n"
        "　　　　　　　　　　　　　　　教务处　２０２６年９月１日星期二\r\n\r\n\r\n\r\n\r\n\r\n");
    // The dates in the notice are worked out from the range and the weekday. The week starts on
    // Monday 08/31, so Wednesday is two days later, ９月２日. The output opens with two line breaks of
    // its own before the first notice.
    EXPECT_TRUE(v.mOutputText.startsWith(QStringLiteral("\r\n\r\n") + notice))
        << v.mOutputText.left(400).toStdString();
    EXPECT_FALSE(v.mOutputText.contains(QStringLiteral("本表使用")));
    EXPECT_EQ(window.preview, v.mOutputText);
}

TEST_F(TempChangeTableTest, NoticeWordingsByRangeCycleAndLessonCount)
{
    const QString line = QStringLiteral("\r\n");
    // Same weekday: the date is named once.
    append(7, 1, "2026/08/31", "2026/09/06", 3, 1, 2, 2, 0, 1, 1, 0, 3, 3);
    // Eight days: the range wording, the course the addressee now gives first.
    append(7, 2, "2026/08/31", "2026/09/07", 1, 1, 2, 2, 0, 1, 1, 0, 3, 3);
    // A forced change: what the lesson becomes.
    append(8, 1, "2026/09/01", "2026/09/03", 2, 4, 4, 4, 0, 5, 5, 0);
    // The records are read back from the file in the order they were appended, so the indexes 0 to
    // 2 below follow the three calls above.
    const std::vector<changes::ChangeRecord> records
        = recordsToList(gTempChangeRecordsPath, changes::RecordFileKind::TemporaryChanges);
    ASSERT_EQ(records.size(), 3u);
    // The third argument picks the side of the swap. Side 1 is the notice for the partner's slot:
    // 数学 leaves period 1 and goes to period 3, both on Wednesday. The marker ＃ does not appear
    // because this wording has just one line.
    EXPECT_EQ(tempChangeNoticeBody(gModel, records[0], 1, QStringLiteral("＃"), line),
        QStringLiteral("　　初一１班 ２６年９月２日星期三 第１节 数学 临时调到 第３节。") + line);
    // From 08/31 to 09/07 a Monday occurs twice, so a weekday no longer names a single date and
    // the range is written out instead. The marker is put in front of the second line. Side 0
    // describes 语文 coming to the record's own slot.
    EXPECT_EQ(tempChangeNoticeBody(gModel, records[1], 0, QStringLiteral("＃"), line),
        QStringLiteral("　　２０２６年８月３１日 至 ２０２６年９月７日期间 临时调课：") + line
            + QStringLiteral("＃　　初一２班 星期三 第３节 语文 临时调到 星期一 第１节。") + line);
    // Each notice follows its own record's range: the week's record after the eight days is dated again.
    EXPECT_EQ(tempChangeNoticeBody(gModel, records[0], 1, QStringLiteral("＃"), line),
        QStringLiteral("　　初一１班 ２６年９月２日星期三 第１节 数学 临时调到 第３节。") + line);
    // A forced change has no partner slot and names its range even when it covers just three days.
    // It tells which course the lesson becomes, not where a lesson has moved.
    EXPECT_EQ(tempChangeNoticeBody(gModel, records[2], 0, QStringLiteral("＃"), line),
        QStringLiteral(
            "　　２０２６年９月１日 至 ２０２６年９月３日期间 初二１班 星期二 第４节 临时改上 体育。")
            + line);

    // A two-week cycle always takes the range wording.
    gDaysPerWeek = 10;
    EXPECT_TRUE(tempChangeNoticeBody(gModel, records[0], 0, {}, line).contains(QStringLiteral("临时调课：")));
    // A leading 小 or full-width space is dropped from the class name, and the rest is kept as it
    // is.
    EXPECT_EQ(noticeClassText(QStringLiteral("小三１班")), QStringLiteral("三１班"));
    EXPECT_EQ(noticeClassText(QStringLiteral("　高一１")), QStringLiteral("高一１"));
}

TEST_F(TempChangeTableTest, NoCopiesOrAnAnswerThatIsNoNumberWritesNothing)
{
    append(7, 1, "2026/08/31", "2026/09/06", 1, 1, 2, 2, 0, 1, 1, 1, 3, 3);
    s.ChkZhlsdktz.value = 1;
    window.preview = QStringLiteral("前一个表");
    // Zero is a number but asks for no copies, 三 is not read as a number, and the empty text
    // stands for no answer. All three have to end like a table without records, with the old
    // preview kept.
    for (const char* answer : { "0", "三", "" }) {
        dialogs->answerInput(QString::fromUtf8(answer));
        CkLstk(output::programTableSource(), s, v, window);
    }
    EXPECT_EQ(dialogs->texts().count(noTempChangeRecordsText()), 3);
    EXPECT_EQ(window.preview, QStringLiteral("前一个表"));
}

// ---- Worksheet ------------------------------------------------------------------------------------------

TEST_F(TempChangeTableTest, WorksheetTableHasItsColumnsTitleAndLinesAndReadsBack)
{
    appendSwapAndChange();
    gOutputToExcel = 1;
    const struct {
        int rooms;
        int writtenDate;
        int cols;
    } cases[] = { { 0, 0, 9 }, { 0, 1, 10 }, { 2, 0, 11 }, { 2, 1, 12 } };
    // Nine columns are the base; the written date adds one and the rooms add two. The written date
    // is inserted as column 2, so later columns are addressed with c.writtenDate added. A merge or
    // cell left from a previous, different case would fail the checks on the title and on row 6.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cols);
        gRoomCount = c.rooms;
        s.ChkBwzfbfjs.value = c.writtenDate;
        v.mTableRowCount = 0;
        CkLstk(output::programTableSource(), s, v, window);
        ASSERT_TRUE(gExcelSheet);
        const platform::Worksheet& sheet = *gExcelSheet;
        EXPECT_EQ(sheet.merges(), QList<CellRange> { CellRange(1, 1, 1, c.cols) });
        EXPECT_EQ(sheet.text(1, 1), QStringLiteral("第一中学２６～２７学年度临时调课表"));
        EXPECT_EQ(sheet.text(2, 1), QStringLiteral("班级"));
        EXPECT_EQ(sheet.text(2, c.cols), c.rooms ? QStringLiteral("新教室") : QStringLiteral("新教师"));
        EXPECT_EQ(sheet.text(3, 1), QStringLiteral("初一１班　"));
        EXPECT_EQ(sheet.text(3, 2 + c.writtenDate), QStringLiteral("26/08/31"));
        EXPECT_EQ(sheet.text(5, 4 + c.writtenDate), QStringLiteral("　二"));
        EXPECT_EQ(sheet.text(5, 5 + c.writtenDate), QStringLiteral("4"));
        EXPECT_TRUE(sheet.text(6, 1).isEmpty());
        // Row 2 is the heading and row 4 the second lesson of the swap, so both end with a medium
        // line. Row 3 has none because the swap goes on below it.
        for (int row : { 2, 4 })
            EXPECT_EQ(sheet.format(row, c.cols).border(BorderIndex::Bottom).weight, BorderWeight::Medium)
                << row;
        EXPECT_EQ(sheet.format(3, c.cols).border(BorderIndex::Bottom).style, platform::LineStyle::None);
        EXPECT_DOUBLE_EQ(sheet.rowHeight(1), 30.75);
        EXPECT_DOUBLE_EQ(sheet.rowHeight(2), 22.5);
        if (c.rooms) {
            EXPECT_TRUE(sheet.text(3, 8 + c.writtenDate).isEmpty()); // no former room
        }
    }
    const QString path = tempDir.filePath(QStringLiteral("临时调课表.xlsx"));
    // The workbook saved here is the one from the last case, with rooms and written date. That is
    // why the new room is read back from column 12.
    ASSERT_TRUE(platform::saveXlsx(*gExcelWorkbook, path));
    QString error;
    const std::shared_ptr<platform::Workbook> back = platform::readXlsx(path, &error);
    ASSERT_TRUE(back) << error.toStdString();
    EXPECT_EQ(back->sheet(1).text(5, 1), QStringLiteral("初二２班　"));
    EXPECT_EQ(back->sheet(1).text(5, 12), QStringLiteral("体育馆"));
    EXPECT_EQ(back->sheet(1).merges(), gExcelSheet->merges());
    // The column names head every printed page.
    EXPECT_EQ(back->sheet(1).pageSetup().printTitleFirstRow, 2);
    EXPECT_EQ(back->sheet(1).pageSetup().printTitleLastRow, 2);
}

TEST_F(TempChangeTableTest, WorksheetNoticeBlocksTakeThreeRowsEach)
{
    appendSwapAndChange();
    gOutputToExcel = 1;
    s.ChkZhlsdktz.value = 1;
    CkLstk(output::programTableSource(), s, v, window);
    const platform::Worksheet& sheet = *gExcelSheet;
    // The three lessons take rows 1 to 3, 4 to 6 and 7 to 9: a heading, the lesson itself and a
    // tall row that separates it from the next block. No answer is queued for this run, and it has
    // to finish without any dialog text.
    for (int block = 0; block < 3; ++block) {
        const int top = 1 + 3 * block;
        EXPECT_EQ(sheet.text(top, 1), QStringLiteral("班级")) << block;
        EXPECT_FALSE(sheet.text(top + 1, 1).isEmpty()) << block;
        EXPECT_DOUBLE_EQ(sheet.rowHeight(top + 2), 50) << block;
        EXPECT_EQ(sheet.format(top, 1).border(BorderIndex::Right).weight, BorderWeight::Medium);
    }
    EXPECT_TRUE(sheet.merges().isEmpty());
    // Each notice has its own heading: none repeats on the pages.
    EXPECT_EQ(sheet.pageSetup().printTitleFirstRow, 0);
    EXPECT_TRUE(dialogs->texts().isEmpty());
}
