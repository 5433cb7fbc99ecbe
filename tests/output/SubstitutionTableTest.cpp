// The substitution table: the text table with its columns, rooms, reasons and counts, the date states and
// the filter, damaged records, the notices with their sentences and wrapping, and the worksheet table,
// notices and counts.
#include "output/reports/SubstitutionTable.h"
#include "core/Labels.h"
#include "output/RecordTableFixture.h"
#include "output/reports/RecordTables.h"
#include "platform/TextFile.h"
#include "platform/VbString.h"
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

// Tests here set the settings s, the globals and the records file first, then call build() and
// read back the text lines, the worksheet or the dialogs. The values count as of that call, so a
// change made afterwards shows only after another build().
class SubstitutionTableTest : public testkit::RecordTableTest {
protected:
    void SetUp() override
    {
        // The base set-up runs before the assignment below, so nothing it puts into s can replace
        // the 2 these tests start from.
        RecordTableTest::SetUp();
        s.Xiangmu = 2;
    }

    // 赵晓燕 (4, 物理 in 实验室 on Monday 1) away ill, 李小明 (2) gives 数学; and a unified lesson of 王大力
    // (3) on Wednesday 8 today, taken by 欧阳明 (5) with the same course.
    static void appendTwo()
    {
        // The arguments are positional: grade and class, first and last date, weekday, period,
        // absent teacher and old course; the last two numbers are the substitute and the new
        // course, with the reason as an optional text after them. Teacher comes before course,
        // which is easy to miss where both are 4.
        appendSubstitution(8, 2, "2026/08/31", "2026/09/06", 1, 1, 4, 4, 1, 2, 2, QStringLiteral("病　"));
        // Grade 0 marks the unified lesson, which prints 多班 in place of a class name. No reason is
        // passed, so its reason cell stays blank.
        appendSubstitution(0, 1, "2026/09/01", "2026/09/01", 3, 8, 3, 3, 0, 5, 3);
    }
    void build()
    {
        // Several tests build more than once and then compare the whole text and the line count.
        // Both start from nothing here, so lines of an earlier run cannot enter the comparison.
        v.mOutputText.clear();
        v.mTableRowCount = 0;
        CkLsdaik(output::programTableSource(), s, v, window);
    }
    void expectEqualLineWidths()
    {
        // The sizes are counts of UTF-16 units. Frame signs, full-width digits and Chinese
        // characters are one unit each, so equal sizes mean aligned columns as long as no
        // half-width character slips into a cell. A single narrow digit would keep the count but
        // shift the frame.
        const QStringList table = boxTableLines();
        // Guards table[1] below. A failed ASSERT leaves just this helper and the calling test goes
        // on, so callers that index rows check the size themselves.
        ASSERT_GE(table.size(), 3);
        for (const QString& line : table)
            EXPECT_EQ(line.size(), table[1].size()) << line.toStdString();
        EXPECT_EQ(table[1].size(), v.mTableWidthChars);
    }
    // The lines after the table's bottom rule, up to the stamp line.
    QStringList countLines() const
    {
        const QStringList lines = outputLines();
        QStringList after;
        bool below = false;
        for (const QString& line : lines) {
            if (line.contains(QStringLiteral("本表使用")))
                break;
            if (below)
                after << line;
            // The flag is raised after the append above, so the bottom rule itself stays out of
            // the result. Without a bottom rule the list is empty, which means a non-empty result
            // also shows that the table was closed.
            below = below || line.contains(u'┗');
        }
        return after;
    }
};

} // namespace

TEST_F(SubstitutionTableTest, TextTableWithRoomsReasonsAndAUnifiedLessonThenTheCounts)
{
    appendTwo();
    gRangeStartDate = QStringLiteral("2026/08/31");
    gRangeEndDate = QStringLiteral("2026/09/06");
    build();
    const QString expected = QStringLiteral("┏━━━━━┳━━━━━━━━┯━━━━━━━━┳━━┯━━┳━━━┯━━━┯━━━┳━━━┯━━━┯━━━┳━━━━┓\n"
                                            "┃班　　　级┃开　始　日　期　│结　束　日　期　┃星期│节次┃原课程│"
                                            "原教师│原教室┃新课程│新教师│新教室┃请假原因┃\n"
                                            "┣━━━━━╋━━━━━━━━┿━━━━━━━━╋━━┿━━╋━━━┿━━━┿━━━╋━━━┿━━━┿━━━╋━━━━┫\n"
                                            "┃初二２班　┃２６／０８／３１│２６／０９／０６┃周一│　１┃物理　│"
                                            "赵晓燕│实验室┃数学　│李小明│实验室┃病　　　┃\n"
                                            "┣━━━━━╋━━━━━━━━┿━━━━━━━━╋━━┿━━╋━━━┿━━━┿━━━╋━━━┿━━━┿━━━╋━━━━┫\n"
                                            "┃多班　　　┃２６／０９／０１│２６／０９／０１┃周三│　８┃英语　│"
                                            "王大力│　　　┃英语　│欧阳明│　　　┃　　　　┃\n"
                                            "┗━━━━━┻━━━━━━━━┷━━━━━━━━┻━━┷━━┻━━━┷━━━┷━━━┻━━━┷━━━┷━━━┻━━━━┛");
    // The difference is an empty text when both agree; otherwise it goes into the failure message,
    // which is easier to read than two whole tables.
    EXPECT_EQ(testkit::goldenTextDifference(expected, boxTableLines().join(u'\n')), QString());
    expectEqualLineWidths();
    // Absent teachers are counted in the first list and substitutes in the second, in order of
    // teacher number and not of the records: 003 stands before 004 although the record of 004 was
    // written first.
    EXPECT_EQ(countLines(),
        QStringList({ QStringLiteral("　从2026年8月31日到2026年9月6日请假节数："),
            QStringLiteral("　003王大力老师：1节　　　　004赵晓燕老师：1节"),
            QStringLiteral("　从2026年8月31日到2026年9月6日代课节数："),
            QStringLiteral("　002李小明老师：1节　　　　005欧阳明老师：1节") }));
    // Both ends of the range count: 31 August to 6 September is 1 + 6 = 7 days.
    EXPECT_EQ(gDateRangeDays, 7);
    EXPECT_EQ(window.preview, v.mOutputText);
    EXPECT_TRUE(v.mOutputText.contains(QStringLiteral("第一中学２６～２７学年度临时代课表\r\n\r\n┏")));
    EXPECT_TRUE(dialogs->texts().isEmpty());
}

TEST_F(SubstitutionTableTest, WithoutRoomsMonthDayDatesTheWrittenDateAndTwoCharacterNames)
{
    appendTwo();
    // With no rooms both room columns disappear, the old one and the new one, which takes the text
    // table from twelve columns to ten before the written date is added.
    gRoomCount = 0;
    gTeacherNameWidth = 2;
    v.mTeacherNameStyle = 1;
    // This adds the 安排日期 column, and the dates shrink to month and day, five characters in place
    // of eight. Both rows show ０９／０１ there, the day of writing, although the first record starts
    // on ０８／３１.
    s.ChkBwzfbfjs.value = 1;
    build();
    // The teacher columns keep the three characters of their headings, so 赵晓燕 and the others print
    // whole even with a name width of 2.
    const QString expected = QStringLiteral(
        "┏━━━━━┳━━━━━┳━━━━━┯━━━━━┳━━┯━━┳━━━┯━━━┳━━━┯━━━┳━━━━┓\n"
        "┃班　　　级┃安排日期　┃开始日期　│结束日期　┃星期│节次┃原课程│原教师┃新课程│新教师┃请假原因┃\n"
        "┣━━━━━╋━━━━━╋━━━━━┿━━━━━╋━━┿━━╋━━━┿━━━╋━━━┿━━━╋━━━━┫\n"
        "┃初二２班　┃０９／０１┃０８／３１│０９／０６┃周一│　１┃物理　│赵晓燕┃数学　│李小明┃病　　　┃\n"
        "┣━━━━━╋━━━━━╋━━━━━┿━━━━━╋━━┿━━╋━━━┿━━━╋━━━┿━━━╋━━━━┫\n"
        "┃多班　　　┃０９／０１┃０９／０１│０９／０１┃周三│　８┃英语　│王大力┃英语　│欧阳明┃　　　　┃\n"
        "┗━━━━━┻━━━━━┻━━━━━┷━━━━━┻━━┷━━┻━━━┷━━━┻━━━┷━━━┻━━━━┛");
    EXPECT_EQ(testkit::goldenTextDifference(expected, boxTableLines().join(u'\n')), QString());
    expectEqualLineWidths();
}

TEST_F(SubstitutionTableTest, TwoWeekCycleAndEarlySelfStudyWidenTheirColumns)
{
    gLastWeekday = 10;
    gDaysPerWeek = 10;
    // The names are built again once the longer cycle is set, because weekday 9 below lies beyond
    // a single week.
    BuildWeekdayNames();
    gEarlyStudyFirstPeriod = 1;
    // Weekday 9 prints as 双周二, since 9 - 7 = 2 is Tuesday of the second week. Period 3 prints as
    // ２, because the one early self-study period before it is not numbered: 3 - 1 = 2.
    appendSubstitution(7, 1, "2026/08/31", "2026/09/13", 9, 3, 1, 1, 0, 2, 1);
    build();
    const QStringList table = boxTableLines();
    // Three lines open a table (top rule, headings, rule) and a record adds two, its row and the
    // rule below it. One record gives 3 + 2 = 5, and the row of record n, counted from 0, is
    // table[3 + 2n].
    ASSERT_EQ(table.size(), 5);
    EXPECT_TRUE(table[1].contains(QStringLiteral("┃星　期│节　次┃")));
    EXPECT_TRUE(table[3].contains(QStringLiteral("┃双周二│　２　┃"))) << table[3].toStdString();
    expectEqualLineWidths();
}

TEST_F(SubstitutionTableTest, RoomsComeFromTheAbsentTeachersLongTermCell)
{
    // The indexes that vary here are weekday, period and teacher, the last three of the four, and
    // they match the record appended next. The cell ends in 009, the room number that the message
    // quotes against a school with two rooms.
    gTeacherTimetable(1, 2, 1, 4) = QStringLiteral("0040802009"); // a room the school does not have
    appendSubstitution(8, 2, "2026/09/01", "2026/09/01", 2, 1, 4, 4, 1, 2, 4);
    gTeacherTimetable(1, 2, 2, 4).clear(); // an empty cell
    appendSubstitution(8, 2, "2026/09/01", "2026/09/01", 2, 2, 4, 4, 1, 2, 4);
    gTeacherTimetable(1, 2, 3, 4) = QStringLiteral("*"); // a blocked period
    appendSubstitution(8, 2, "2026/09/01", "2026/09/01", 2, 3, 4, 4, 1, 2, 4);
    build();
    EXPECT_TRUE(dialogs->saw(QStringLiteral("原教室号“9”大于全校教室数“2”，错误！取消该教室。")));
    const QStringList table = boxTableLines();
    ASSERT_EQ(table.size(), 9);
    // A room cell has │ on its left and ┃ on its right, while the reason cell has ┃ on both sides,
    // so a blank reason is not counted. Two matches mean that the old and the new room are both
    // blank: without a room in the absent teacher's cell the substitute gets none either.
    for (int row : { 3, 5, 7 })
        EXPECT_EQ(table[row].count(QStringLiteral("│　　　┃")), 2) << table[row].toStdString();
}

TEST_F(SubstitutionTableTest, UnifiedLessonsNeverMatchByClassAndDateStatesChooseRecords)
{
    // Today is 2026/09/01 in these tests. The three class records differ in their period, 1 to 3,
    // so the period in the first row tells which of them was chosen.
    appendSubstitution(7, 1, "2026/08/24", "2026/08/31", 1, 1, 1, 1, 0, 2, 1); // ended yesterday
    appendSubstitution(7, 1, "2026/08/25", "2026/09/01", 1, 2, 1, 1, 0, 2, 1); // ends today
    appendSubstitution(7, 1, "2026/09/02", "2026/09/08", 1, 3, 1, 1, 0, 2, 1); // starts tomorrow
    appendSubstitution(0, 1, "2026/09/01", "2026/09/01", 3, 8, 3, 3, 0, 5, 3); // a unified lesson today
    const struct {
        int state;
        int rows;
        const char* period;
    } cases[] = { { 0, 1, "　１" }, { 1, 2, "　２" }, { 2, 1, "　３" } };
    for (const auto& c : cases) {
        // Exactly one state is switched on per pass, so the choice of the pass before cannot add
        // rows.
        for (int i = 0; i < 3; ++i)
            s.ChkBtqxjl[std::size_t(i)].value = i == c.state ? 1 : 0;
        build();
        const QStringList table = boxTableLines();
        ASSERT_EQ(table.size(), 3 + 2 * c.rows) << c.state;
        EXPECT_TRUE(table[3].contains(QString::fromUtf8(c.period))) << c.state;
    }
    // By class: 初一１班 chosen; the unified lesson of today is not listed.
    s.OptQx = 0;
    s.OptBj = 1;
    s.LstBj.items = QStringList { QStringLiteral("0701初一１班") };
    s.LstBj.setSelected(0, true);
    build();
    // The date state still applies beside the class. The last pass left state 2 on, so of the
    // three records of 初一１班 only the one starting tomorrow is listed: 3 + 2 = 5 lines.
    EXPECT_EQ(boxTableLines().size(), 5);
    EXPECT_FALSE(boxTableLines().join(QString()).contains(QStringLiteral("多班")));
}

TEST_F(SubstitutionTableTest, ADamagedRecordEndsTheListingAndTheTableIsClosed)
{
    appendSubstitution(7, 1, "2026/09/01", "2026/09/07", 1, 1, 1, 1, 0, 2, 1);
    appendSubstitution(7, 2, "2026/09/01", "2026/09/07", 1, 2, 1, 1, 0, 2, 1);
    appendSubstitution(8, 1, "2026/09/01", "2026/09/07", 1, 3, 1, 1, 0, 2, 1);
    QStringList lines;
    ASSERT_TRUE(platform::readGbkLines(gSubstitutionRecordsPath, lines));
    QStringList spaced = lines.mid(0, 12);
    spaced << QString() << lines.mid(12);
    writeGbkFile(QStringLiteral("school_Daik.txt"), spaced);
    build();
    EXPECT_EQ(boxTableLines().size(), 3 + 2 * 3); // an empty line between records reads the same
    // Index 12 is the inserted empty line and the second record starts at 13, so index 22 is its
    // tenth line. Text there makes the record unreadable.
    spaced[12 + 10] = QStringLiteral(" x ");
    writeGbkFile(QStringLiteral("school_Daik.txt"), spaced);
    build();
    const QStringList table = boxTableLines();
    // The third record is intact but is not listed either, because reading stops at the damaged
    // one. What was read before it is kept, and the table still gets its bottom rule.
    ASSERT_EQ(table.size(), 3 + 2);
    EXPECT_TRUE(table[3].contains(QStringLiteral("初一１班")));
    EXPECT_TRUE(table.last().startsWith(u'┗'));
}

TEST_F(SubstitutionTableTest, NothingMatchingGivesTheMessageAndNoPreview)
{
    // The record ended yesterday, so the date state chosen by default leaves it out and no row
    // remains.
    appendSubstitution(7, 1, "2026/08/24", "2026/08/31", 1, 1, 1, 1, 0, 2, 1);
    window.preview = QStringLiteral("前一个表");
    build();
    EXPECT_TRUE(dialogs->saw(QStringLiteral("没有符合条件的临时代课记录或临时代课记录文件格式错误！")));
    // The earlier preview must survive an empty result: the text is not replaced, not even by an
    // empty one, and the preview is not brought up.
    EXPECT_EQ(window.preview, QStringLiteral("前一个表"));
    EXPECT_FALSE(window.previewVisible);
}

TEST_F(SubstitutionTableTest, TheLineCountIsTheLinesWrittenAlsoUnderATopMargin)
{
    appendTwo();
    s.ChkZdjz[1].value = 0;
    for (const char* top : { "0", "3" }) {
        s.TxtSbj = QString::fromUtf8(top);
        build();
        EXPECT_EQ(v.mTableRowCount, outputLines().size()) << top;
    }
    // This looks at the last pass, with a margin of 3: three empty lines come first, then the text
    // begins with its indent.
    EXPECT_TRUE(v.mOutputText.startsWith(QStringLiteral("\r\n\r\n\r\n　")));
}

// ---- Counts
// ------------------------------------------------------------------------------------------------

TEST_F(SubstitutionTableTest, CountListsStandFourToALine)
{
    // Five absent teachers, each taken by 李小明; 张三 (1) away three times, once over two weeks.
    for (int t = 1; t <= 5; ++t)
        appendSubstitution(7, 1, "2026/09/01", "2026/09/07", 2, t, t, 1, 0, 2, 1);
    appendSubstitution(7, 1, "2026/09/01", "2026/09/07", 3, 1, 1, 1, 0, 2, 1);
    // This record covers fourteen days and so two weeks of lessons, but the range is seven days
    // long and takes just one of them.
    appendSubstitution(7, 1, "2026/08/28", "2026/09/10", 4, 1, 1, 1, 0, 2, 1);
    gRangeStartDate = QStringLiteral("2026/09/01");
    gRangeEndDate = QStringLiteral("2026/09/07");
    build();
    // 张三 has one lesson from the loop and one from each of the two records after it, 3 in all. 李小明
    // took the five of the loop and these two, 7 in all. The fifth absent teacher opens a second
    // line.
    EXPECT_EQ(countLines(),
        QStringList({
            QStringLiteral("　从2026年9月1日到2026年9月7日请假节数："),
            QStringLiteral("　001张　三老师：3节　　　　002李小明老师：1节　　　　003王大力老师：1节　　　　0"
                           "04赵晓燕老师：1节"),
            QStringLiteral("　005欧阳明老师：1节"),
            QStringLiteral("　从2026年9月1日到2026年9月7日代课节数："),
            QStringLiteral("　002李小明老师：7节"),
        }));

    // Exactly four: a full line, then the empty line that ends the list.
    QFile::remove(gSubstitutionRecordsPath);
    // The old file is removed first, otherwise its seven records would still be counted. Four
    // different absent teachers fill one line exactly, the case where a line break could be lost
    // or doubled.
    for (int t = 1; t <= 4; ++t)
        appendSubstitution(7, 1, "2026/09/01", "2026/09/07", 2, t, t, 1, 0, 5, 1);
    build();
    const QStringList lines = countLines();
    ASSERT_GE(lines.size(), 3);
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral("004赵晓燕老师：1节")));
    EXPECT_EQ(lines[2], QString());
}

TEST_F(SubstitutionTableTest, OneTeacherQueriedGetsASentenceOtherwiseTheLists)
{
    for (int p = 1; p <= 3; ++p)
        appendSubstitution(7, 1, "2026/09/01", "2026/09/07", 2, p, 1, 1, 0, 2, 1);
    // A lesson taken by 赵晓燕 gives the second teacher of the query something to list; it must not
    // enter the 3 counted for 李小明.
    appendSubstitution(7, 1, "2026/09/01", "2026/09/07", 2, 4, 3, 1, 0, 4, 1);
    gRangeStartDate = QStringLiteral("2026/09/01");
    gRangeEndDate = QStringLiteral("2026/09/07");
    s.OptXzjlfs = 7; // "按新教师"
    s.ChkQbjs.value = 0;
    s.LstJs.items = QStringList { QStringLiteral("002李小明"), QStringLiteral("004赵晓燕"),
        QStringLiteral("005欧阳明") };
    s.LstJs.setSelected(0, true);
    build();
    ASSERT_FALSE(countLines().isEmpty());
    // The sentence gives the range dates as they were set, with slashes, while the list headings
    // write them out with 年, 月 and 日.
    EXPECT_EQ(countLines()[0], QStringLiteral("　李小明老师从2026/09/01到2026/09/07代课3节"));
    // Two teachers chosen: the lists.
    s.LstJs.setSelected(1, true);
    build();
    EXPECT_TRUE(countLines()[0].endsWith(QStringLiteral("请假节数：")));
    // One teacher without lessons: nothing listed at all.
    s.LstJs.selected.clear();
    // Selecting adds to what is already chosen, so the selection is cleared first; otherwise three
    // teachers would be queried and the records of the first two would be found.
    s.LstJs.setSelected(2, true);
    build();
    EXPECT_TRUE(dialogs->saw(QStringLiteral("没有符合条件的临时代课记录")));
}

TEST_F(SubstitutionTableTest, WithoutARangeEndTheCountsSayThereAreNone)
{
    appendSubstitution(7, 1, "2026/09/01", "2026/09/07", 2, 1, 1, 1, 0, 2, 1);
    gRangeEndDate.clear();
    build();
    // The table itself is still printed, as countLines() only returns lines found below a bottom
    // rule. Without an end date just the counts are replaced by this one line.
    EXPECT_EQ(countLines(), QStringList { QStringLiteral("　没有符合条件的临时代课记录") });
}

// ---- Notices
// ------------------------------------------------------------------------------------------------

TEST_F(SubstitutionTableTest, NoticeSentencesInBothForms)
{
    gCourseNames[1] = QStringLiteral("语文　");
    // The three records cover the cases of the sentence: a single day with a reason, a range of
    // days without one, and a unified lesson. A single day reads 这一天, a range 这期间 with the
    // weekday.
    appendSubstitution(7, 1, "2024/03/01", "2024/03/01", 5, 2, 1, 1, 0, 2, 2, QStringLiteral("病　"));
    appendSubstitution(7, 1, "2024/03/01", "2024/03/08", 5, 2, 1, 1, 0, 2, 1);
    appendSubstitution(0, 2, "2024/03/01", "2024/03/01", 5, 2, 1, 1, 0, 2, 1);
    const std::vector<changes::ChangeRecord> r
        = recordsToList(gSubstitutionRecordsPath, changes::RecordFileKind::Substitutions);
    // The checks below index r[0] to r[2], so a wrong number of records has to end the test here.
    ASSERT_EQ(r.size(), 3u);
    // The substitute gives 数学 (K2) in both forms.
    EXPECT_EQ(substitutionNoticeSentence(gModel, r[0], r[0].lessons[0], QStringLiteral("小三１"), false),
        QStringLiteral(
            "　　２０２４年３月１日 张　三老师因病　请假，请您代上 这一天  第２节 的 三１班 数学。"));
    EXPECT_EQ(substitutionNoticeSentence(gModel, r[0], r[0].lessons[0], QStringLiteral("小三１"), true),
        QStringLiteral("　　2024年3月1日星期五张　三老师因病　请假，请您代上这一天第２节的三１班数学。"));
    // The last argument chooses the form. False gives full-width digits with spaces between the
    // parts; true gives half-width digits, no spaces and the weekday after the date, and in a
    // range the years shrink to two digits. The class text is tidied in both: a leading blank
    // goes, 小三１ loses its 小, and 班 is added.
    EXPECT_EQ(substitutionNoticeSentence(gModel, r[1], r[1].lessons[0], QStringLiteral("　高一１"), false),
        QStringLiteral("　　２０２４年３月１日 至 ２０２４年３月８日 张　三老师请假，请您代上这期间 星期五 "
                       "第２节 的 高一１班 语文。"));
    EXPECT_EQ(substitutionNoticeSentence(gModel, r[1], r[1].lessons[0], QStringLiteral("高一１"), true),
        QStringLiteral("　　24年3月1日星期五至24年3月8日星期五张　三老师请假，请您代上这期间星期五第２节的高"
                       "一１班语文。"));
    // A class text that already ends in "班" keeps its one "班".
    EXPECT_TRUE(substitutionNoticeSentence(gModel, r[2], r[2].lessons[0], QStringLiteral("多班"), false)
                    .contains(QStringLiteral(" 的 多班 ")));
    EXPECT_TRUE(substitutionNoticeSentence(gModel, r[0], r[0].lessons[0], QStringLiteral("初一２班"), true)
                    .contains(QStringLiteral("的初一２班")));
    EXPECT_FALSE(substitutionNoticeSentence(gModel, r[0], r[0].lessons[0], QStringLiteral("初一２班"), false)
                     .contains(QStringLiteral("班班")));
}

TEST_F(SubstitutionTableTest, TextNoticesWrapAtTheNoticeWidthWithoutFootnoteOrStamp)
{
    appendSubstitution(7, 1, "2026/09/01", "2026/09/01", 2, 1, 1, 1, 0, 2, 1);
    const std::vector<changes::ChangeRecord> r
        = recordsToList(gSubstitutionRecordsPath, changes::RecordFileKind::Substitutions);
    const QString sentence = substitutionNoticeSentence(gModel, r[0], r[0].lessons[0], r[0].classLine, false);
    // The width is set to half the sentence below. With an odd length the division would drop a
    // character and the sentence would need a third line, which would shift the line numbers
    // checked further down.
    ASSERT_EQ(sentence.size() % 2, 0) << sentence.size();
    s.ChkZhlsdktz.value = 1;
    s.TxtFz = QStringLiteral("附注");
    v.mPaperWidthChars = static_cast<int>(sentence.size() / 2);
    build();
    const QStringList lines = outputLines();
    ASSERT_GE(lines.size(), 7);
    // The title is indented by half of what the width leaves beyond six characters; a width of 22
    // would give (22 - 6) / 2 = 8 full-width blanks.
    EXPECT_EQ(lines[0],
        platform::FullBlanks((v.mPaperWidthChars - 6) / 2) + QStringLiteral("第一中学　临时代课通知"));
    EXPECT_EQ(lines[1], QString());
    EXPECT_EQ(lines[2], QStringLiteral("李小明老师：您好！"));
    // Joining the two lines must give back the sentence exactly, so wrapping neither drops nor
    // adds a character at the break.
    EXPECT_EQ(lines[3] + lines[4], sentence);
    EXPECT_EQ(lines[5], QString());
    EXPECT_EQ(lines[6], QStringLiteral("　　特此通知。谢谢！"));
    EXPECT_FALSE(v.mOutputText.contains(QStringLiteral("本表使用")));
    EXPECT_FALSE(v.mOutputText.contains(QStringLiteral("附注")));
    EXPECT_EQ(window.preview, v.mOutputText);
    EXPECT_TRUE(window.previewVisible);
    EXPECT_EQ(v.mTableRowCount, lines.size());

    // A notice no wider than six characters has no title indent.
    v.mPaperWidthChars = 6;
    build();
    // Here (6 - 6) / 2 = 0. The title has eleven characters and still stands on one line, so only
    // the sentence is wrapped to the width, not the title.
    EXPECT_EQ(outputLines()[0], QStringLiteral("第一中学　临时代课通知"));
}

TEST_F(SubstitutionTableTest, WorksheetNoticesTakeSixRowsEach)
{
    appendTwo();
    gOutputToExcel = 1;
    s.ChkZhlsdktz.value = 1;
    build();
    // The reference is taken after build(), so it names the sheet which that run filled.
    const platform::Worksheet& sheet = *gExcelSheet;
    // From its top row a notice holds title, greeting, sentence, closing, signature and a spacing
    // row 50 high. The second therefore starts at 1 + 6 = 7, and its greeting is in row 8.
    for (int top : { 1, 7 }) {
        EXPECT_EQ(sheet.text(top, 5), QStringLiteral("第一中学　临时代课通知")) << top;
        EXPECT_TRUE(sheet.text(top + 1, 1).endsWith(QStringLiteral("老师："))) << top;
        EXPECT_TRUE(sheet.text(top + 2, 1).startsWith(QStringLiteral("　　"))) << top;
        EXPECT_EQ(sheet.text(top + 3, 1), QStringLiteral("　　特此通知。谢谢！")) << top;
        EXPECT_TRUE(sheet.text(top + 4, 5).startsWith(QStringLiteral("教务处　2026年9月1日星期二"))) << top;
        EXPECT_DOUBLE_EQ(sheet.rowHeight(top + 5), 50) << top;
    }
    EXPECT_EQ(sheet.text(8, 1), QStringLiteral("欧阳明老师："));
    EXPECT_TRUE(sheet.text(3, 1).endsWith(QStringLiteral("初二２班数学。")))
        << sheet.text(3, 1).toStdString();
    EXPECT_EQ(sheet.selection(), CellRange::cell(3, 1));
    EXPECT_EQ(sheet.pageSetup().printTitleFirstRow, 0); // each notice is headed by itself
}

// ---- Worksheet table
// ----------------------------------------------------------------------------------------

TEST_F(SubstitutionTableTest, WorksheetTableColumnsBordersAndCountsReadBack)
{
    appendTwo();
    gRangeStartDate = QStringLiteral("2026/08/31");
    gRangeEndDate = QStringLiteral("2026/09/06");
    gOutputToExcel = 1;
    v.mWeekdayNameStyle = 2; // "星期Ｘ"
    // Ten columns are the base. The written date adds one and rooms add two, the old and the new,
    // so both together make 13.
    const struct {
        int rooms;
        int writtenDate;
        int cols;
    } cases[] = { { 0, 0, 10 }, { 0, 1, 11 }, { 2, 0, 12 }, { 2, 1, 13 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cols);
        gRoomCount = c.rooms;
        s.ChkBwzfbfjs.value = c.writtenDate;
        build();
        const platform::Worksheet& sheet = *gExcelSheet;
        EXPECT_EQ(sheet.merges(), QList<CellRange> { CellRange(1, 1, 1, c.cols) });
        EXPECT_EQ(sheet.text(2, 1), QStringLiteral("班级"));
        EXPECT_EQ(sheet.text(2, c.cols), QStringLiteral("请假原因"));
        EXPECT_EQ(sheet.text(3, 1), QStringLiteral("初二２班"));
        EXPECT_EQ(sheet.text(3, c.cols), QStringLiteral("病"));
        EXPECT_TRUE(sheet.isEmpty(4, c.cols));
        EXPECT_EQ(sheet.text(4, 1), QStringLiteral("多班"));
        // Class, start date and end date come before the weekday, which puts it in column 4, or 5
        // when the written date is inserted.
        EXPECT_EQ(sheet.text(3, 4 + c.writtenDate), QStringLiteral("　星期一"));
        const int period = 5 + c.writtenDate;
        // A lesson group is course and teacher, plus the room if there are rooms. The old group
        // ends at period + step and the new one at period + 2 * step, with the reason right after
        // it: with rooms and written date 6 + 2 * 3 + 1 = 13, the last column.
        const int step = c.rooms ? 3 : 2;
        EXPECT_EQ(sheet.format(3, 1).border(BorderIndex::Right).weight, BorderWeight::Medium);
        EXPECT_EQ(sheet.format(3, period).border(BorderIndex::Right).weight, BorderWeight::Medium);
        EXPECT_EQ(sheet.format(3, period + step).border(BorderIndex::Right).weight, BorderWeight::Thin);
        EXPECT_EQ(sheet.format(3, period + 2 * step).border(BorderIndex::Right).weight, BorderWeight::Medium);
        EXPECT_EQ(sheet.format(4, 1).border(BorderIndex::Bottom).weight, BorderWeight::Medium);
        if (c.rooms) {
            EXPECT_EQ(sheet.text(3, 8 + c.writtenDate), QStringLiteral("实验室"));
        }
        // The counts follow the last lesson.
        EXPECT_EQ(sheet.text(5, 1), QStringLiteral("从2026年8月31日到2026年9月6日请假节数："));
        EXPECT_EQ(sheet.text(6, 1), QStringLiteral("003"));
        EXPECT_EQ(sheet.text(6, 2), QStringLiteral("王大力"));
        EXPECT_EQ(sheet.text(6, 3), QStringLiteral("1"));
        EXPECT_EQ(sheet.text(8, 1), QStringLiteral("从2026年8月31日到2026年9月6日代课节数："));
    }
    const QString path = tempDir.filePath(QStringLiteral("临时代课表.xlsx"));
    ASSERT_TRUE(platform::saveXlsx(*gExcelWorkbook, path));
    QString error;
    const std::shared_ptr<platform::Workbook> back = platform::readXlsx(path, &error);
    ASSERT_TRUE(back) << error.toStdString();
    // The loop ended with the 13-column layout, so that is what was saved and column 13 holds the
    // reasons. The empty reason has to come back as empty text.
    EXPECT_EQ(back->sheet(1).text(4, 13), QString());
    EXPECT_EQ(back->sheet(1).text(3, 13), QStringLiteral("病"));
    EXPECT_EQ(back->sheet(1).merges(), gExcelSheet->merges());
    // The column names head every printed page.
    EXPECT_EQ(back->sheet(1).pageSetup().printTitleFirstRow, 2);
    EXPECT_EQ(back->sheet(1).pageSetup().printTitleLastRow, 2);

    // Without a range end: the message, and no counts.
    gRangeEndDate.clear();
    build();
    EXPECT_TRUE(dialogs->saw(QStringLiteral("没有临时代课记录或该文件格式错误！")));
    // The sheet is reached through gExcelSheet again, because the references in the loop belong to
    // earlier runs. Row 5 is where the counts would start below the two lessons.
    EXPECT_TRUE(gExcelSheet->isEmpty(5, 1));
}
