// The teacher and room overviews as text: the selection and its messages, the blocks of weekdays with the
// days that only fill the last block left empty, the two layouts with their header rows, head-teacher
// column and empty rows, the legend of the unified lessons and the width messages, on the print fixture
// school.
#include "output/reports/TeacherRoomOverview.h"

#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Model.h"
#include "output/TeacherRoomOverviewFixture.h"
#include "support/GoldenText.h"

using namespace output;
using namespace Module1;

namespace {

using TeacherRoomOverviewTest = testkit::TeacherRoomOverviewFixture;

// ---- Selection
// ---------------------------------------------------------------------------------------------

TEST_F(TeacherRoomOverviewTest, SelectionMessagesStopTheBuild)
{
    // Nothing chosen without "全部": teachers by code or name, then rooms.
    chooseTeachers({});
    build();
    EXPECT_TRUE(dialogs->saw(QStringLiteral("请选择“全部”或在教师框里选择教师！")));
    EXPECT_TRUE(v.mOutputText.isEmpty());
    s.Kbzl = 5;
    s.ChkQbjshi.value = 0;
    build();
    EXPECT_TRUE(dialogs->saw(QStringLiteral("请选择“全部”或在教室框里选择教室！")));
    EXPECT_TRUE(v.mOutputText.isEmpty());

    // Every chosen room without lessons.
    s.ChkQbjshi.value = 1;
    gRoomLessonCount[1] = 0;
    gRoomLessonCount[2] = 0;
    build();
    EXPECT_TRUE(dialogs->saw(QStringLiteral("没有符合要求的教室或被选的教室无课！")));
    EXPECT_TRUE(v.mOutputText.isEmpty());

    // Teachers chosen by class and course skip the list check; none is left here either.
    s.Kbzl = 4;
    s.OptXzjsfs = 1;
    dialogs->prompts.clear();
    build();
    EXPECT_FALSE(dialogs->saw(QStringLiteral("请选择“全部”或在教师框里选择教师！")));
    EXPECT_TRUE(dialogs->saw(QStringLiteral("没有符合要求的教师或被选的教师无课！")));

    // The chosen teachers in list order.
    s.OptXzjsfs = 0;
    chooseTeachers({ 3, 1 });
    build();
    EXPECT_EQ(v.mSelectedTeacherRoomCodes, QStringLiteral("002004"));
    EXPECT_EQ(v.mSelectedTeacherRoomCount, 2);
}

// ---- Layout "横"
// ---------------------------------------------------------------------------------------------

// Five weekdays, three a block: the second block ends with day 6, labelled and empty.
const char* const kTwoBlocks = R"(
┏━━━┳━━━━━━━━┳━━━━━━━━┳━━━━━━━━┓
┃星　期┃　　　一　　　　┃　　　二　　　　┃　　　三　　　　┃
┠───╂─────┰──╂─────┰──╂─────┰──┨
┃午　别┃　上　午　┃下午┃　上　午　┃下午┃　上　午　┃下午┃
┠───╂──┬──╂──╂──┬──╂──╂──┬──╂──┨
┃节　次┃１　│２　┃５　┃１　│２　┃５　┃１　│２　┃５　┃
┣━━━╋━━┿━━╋━━╋━━┿━━╋━━╋━━┿━━╋━━┫
┃张　三┃语　│　　┃语　┃语　│语　┃语　┃　　│语　┃语　┃
┃　　　┃１班│　　┃２班┃１班│２班┃２班┃　　│２班┃１班┃
┠───╂──┼──╂──╂──┼──╂──╂──┼──╂──┨
┃李小明┃数　│数　┃数　┃数　│数　┃英　┃数　│英　┃数　┃
┃　　　┃２班│１班┃１班┃２班│１班┃１班┃１班│１班┃２班┃
┗━━━┻━━┷━━┻━━┻━━┷━━┻━━┻━━┷━━┻━━┛
┏━━━┳━━━━━━━━┳━━━━━━━━┳━━━━━━━━┓
┃星　期┃　　　四　　　　┃　　　五　　　　┃　　　六　　　　┃
┠───╂─────┰──╂─────┰──╂─────┰──┨
┃午　别┃　上　午　┃下午┃　上　午　┃下午┃　上　午　┃下午┃
┠───╂──┬──╂──╂──┬──╂──╂──┬──╂──┨
┃节　次┃１　│２　┃５　┃１　│２　┃５　┃１　│２　┃５　┃
┣━━━╋━━┿━━╋━━╋━━┿━━╋━━╋━━┿━━╋━━┫
┃张　三┃语　│语　┃语　┃语　│语　┃　　┃　　│　　┃　　┃
┃　　　┃２班│１班┃１班┃２班│１班┃　　┃　　│　　┃　　┃
┠───╂──┼──╂──╂──┼──╂──╂──┼──╂──┨
┃李小明┃数　│数　┃数　┃英　│数　┃数　┃　　│　　┃　　┃
┃　　　┃１班│２班┃２班┃１班│２班┃１班┃　　│　　┃　　┃
┗━━━┻━━┷━━┻━━┻━━┷━━┻━━┻━━┷━━┻━━┛
)";

TEST_F(TeacherRoomOverviewTest, WeekdaysInBlocksWithEmptyFillingDays)
{
    narrow();
    perBlock(3);
    build();
    EXPECT_EQ(
        testkit::goldenTextDifference(QString::fromUtf8(kTwoBlocks).mid(1), tableText()).toStdString(), "");
    EXPECT_EQ(v.mSelectedWeekdays, QStringLiteral("010203040506"));
    EXPECT_TRUE(v.mOutputText.contains(QStringLiteral("２０２４年　９月　１日起使用\r\n\r\n┏")));
    EXPECT_TRUE(v.mOutputText.contains(QStringLiteral("本表使用")));
    EXPECT_EQ(window.progress, 100);

    // Days 1-5 of a 7-day cycle: day 6 has lessons but only fills the block, so its cells stay empty.
    gLastWeekday = 7;
    gDaysPerWeek = 7;
    BuildWeekdayNames();
    for (int t = 1; t <= 2; ++t)
        for (int p = 1; p <= 8; ++p)
            gTeacherTimetable(1, 6, p, t) = gTeacherTimetable(1, 1, p, t);
    build();
    EXPECT_EQ(
        testkit::goldenTextDifference(QString::fromUtf8(kTwoBlocks).mid(1), tableText()).toStdString(), "");

    // Chosen, day 6 shows its lessons.
    chosenDays = { 1, 2, 3, 4, 5, 6 };
    build();
    EXPECT_TRUE(
        tableText().contains(QStringLiteral("┃李小明┃数　│数　┃数　┃英　│数　┃数　┃数　│数　┃数　┃")));
}

TEST_F(TeacherRoomOverviewTest, NoWeekdaysPerBlockStopsAfterTheStartDate)
{
    narrow();
    perBlock(1);
    v.mTablesPerRow = 0;
    build();
    EXPECT_TRUE(v.mOutputText.endsWith(QStringLiteral("起使用\r\n\r\n")));
    EXPECT_FALSE(v.mOutputText.contains(u'┏'));
    EXPECT_FALSE(v.mOutputText.contains(QStringLiteral("本表使用")));
}

TEST_F(TeacherRoomOverviewTest, EmptyRowsAboveAndBelowEachRow)
{
    narrow();
    perBlock(1);
    chosenDays = { 1 };
    s.ChkJkhfs[1].value = 1;
    s.ChkJkhfs[2].value = 1;
    build();
    const QStringList lines = boxTableLines();
    const QString empty = QStringLiteral("┃　　　┃　　│　　┃　　┃");
    const QStringList expected = { empty, QStringLiteral("┃张　三┃语　│　　┃语　┃"),
        QStringLiteral("┃　　　┃１班│　　┃２班┃"), empty, QStringLiteral("┠───╂──┼──╂──┨"), empty };
    ASSERT_GE(lines.size(), 13);
    EXPECT_EQ(lines.mid(7, 6), expected);
    EXPECT_EQ(lines.size(), 7 + 2 * 5);
    expectOneWidth();
}

TEST_F(TeacherRoomOverviewTest, CodesBesideOrUnderTheName)
{
    narrow();
    perBlock(1);
    chosenDays = { 1 };
    v.mAppendHeadOrCode = 1;
    // One line per cell: the code beside the name.
    v.mCellShowsClass = 0;
    build();
    EXPECT_EQ(v.mFirstColumnWidth, 4);
    EXPECT_TRUE(tableText().contains(QStringLiteral("┃１张　三┃语　│　　┃语　┃")));
    expectOneWidth();
    // Two lines: the code on the second.
    v.mCellShowsClass = 1;
    build();
    EXPECT_EQ(v.mFirstColumnWidth, 3);
    EXPECT_TRUE(tableText().contains(QStringLiteral("┃张　三┃语　│　　┃语　┃\r\n┃１　　┃１班│")));
    expectOneWidth();
}

// ---- Layout "竖"
// ---------------------------------------------------------------------------------------------

const char* const kDownWithHeadTeachers = R"(
┏━┳━┯━┳━━━┯━━━┓
┃星┃午│节┃　１　│　２　┃
┃期┃别│次┃张　三│李小明┃
┣━┻━┷━╋━━━┿━━━┫
┃班　主　任┃一１班│一２班┃
┣━┳━┯━╋━━━┿━━━┫
┃　┃上│１┃语　　│数　　┃
┃　┃　│　┃１班　│２班　┃
┃　┃　├─╂───┼───┨
┃一┃　│２┃　　　│数　　┃
┃　┃午│　┃　　　│１班　┃
┃　┣━┿━╋━━━┿━━━┫
┃　┃下│５┃语　　│数　　┃
┃　┃午│　┃２班　│１班　┃
┣━╋━┿━╋━━━┿━━━┫
┃　┃上│１┃语　　│数　　┃
┃　┃　│　┃１班　│２班　┃
┃　┃　├─╂───┼───┨
┃二┃　│２┃语　　│数　　┃
┃　┃午│　┃２班　│１班　┃
┃　┣━┿━╋━━━┿━━━┫
┃　┃下│５┃语　　│英　　┃
┃　┃午│　┃２班　│１班　┃
┗━┻━┷━┻━━━┷━━━┛
)";

TEST_F(TeacherRoomOverviewTest, DownWithCodesAndHeadTeachers)
{
    narrow();
    s.Pl = 0;
    v.mAppendHeadOrCode = 1;
    v.mAppendTeacherList = 1;
    chosenDays = { 1, 2 };
    build();
    EXPECT_EQ(testkit::goldenTextDifference(QString::fromUtf8(kDownWithHeadTeachers).mid(1), tableText())
                  .toStdString(),
        "");
    EXPECT_EQ(v.mTableWidthChars, boxTableLines().front().size());

    // Without codes the name row carries the headings alone; without the head teachers one heavy rule.
    v.mAppendHeadOrCode = 0;
    v.mAppendTeacherList = 0;
    v.mWeekdayNameStyle = 2;
    build();
    const QStringList lines = boxTableLines();
    EXPECT_EQ(lines[1], QStringLiteral("┃星　期┃午│节┃张　三│李小明┃"));
    EXPECT_EQ(lines[2], QStringLiteral("┣━━━╋━┿━╋━━━┿━━━┫"));
    EXPECT_EQ(v.mTableWidthChars, lines.front().size());
    expectOneWidth();
}

// Where the weekday's label stands in its block: on the noon rule when the day has as many afternoon as
// morning periods and no evening, on the rule in the middle for an even count, else on the middle line.
TEST_F(TeacherRoomOverviewTest, WeekdayLabelInTheMiddleOfItsBlock)
{
    struct Case {
        const char* name;
        std::initializer_list<int> morning, afternoon, evening;
        int lines; // cell lines (class on its own line or not)
        int expectedLine; // index in the table of the line with the label
        bool onRule;
    };
    const Case cases[] = {
        { "two and two: the noon rule", { 1, 2 }, { 5, 6 }, {}, 1, 6, true },
        { "three and one, even: the rule after the second", { 1, 2, 3 }, { 5 }, {}, 1, 6, true },
        { "three periods: the middle body line", { 1, 2 }, { 5 }, {}, 1, 5, false },
        { "three periods of two lines", { 1, 2 }, { 5 }, {}, 2, 6, false },
        { "two, one and one: the noon rule is the middle", { 1, 2 }, { 5 }, { 8 }, 1, 6, true },
    };
    chooseTeachers({ 0 });
    s.Pl = 0;
    chosenDays = { 3 };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        selectPeriods(c.morning, c.afternoon, c.evening);
        v.mCellShowsClass = c.lines == 2 ? 1 : 0;
        build();
        const QStringList lines = boxTableLines();
        int found = -1, count = 0;
        for (int i = 0; i < lines.size(); ++i)
            if (lines[i].mid(1, 1) == QStringLiteral("三")) {
                found = i;
                ++count;
            }
        EXPECT_EQ(count, 1);
        EXPECT_EQ(found, c.expectedLine);
        ASSERT_GE(found, 0);
        EXPECT_EQ(lines[found].contains(u'─') || lines[found].contains(u'━'), c.onRule)
            << lines[found].toStdString();
        expectOneWidth();
    }
}

TEST_F(TeacherRoomOverviewTest, PeriodsBeyondTheDayAreBlankInATwoWideColumn)
{
    chooseTeachers({ 0, 1 });
    s.Pl = 0;
    chosenDays = { 1 };
    selectPeriods({ 1 }, {}, { 10 });
    build();
    const QStringList lines = boxTableLines();
    EXPECT_EQ(lines.front(), QStringLiteral("┏━┳━┯━━┳━━━┯━━━┓"));
    EXPECT_TRUE(tableText().contains(QStringLiteral("┃　┃晚│１０┃　　　│　　　┃")));
    EXPECT_EQ(v.mTableWidthChars, lines.front().size());
    expectOneWidth();
}

TEST_F(TeacherRoomOverviewTest, RoomCodesTakeTheDigitsOfTheTeacherCount)
{
    s.Kbzl = 5;
    s.Pl = 0;
    chosenDays = { 1 };
    selectPeriods({ 1 }, {}, {});
    v.mAppendHeadOrCode = 1;
    v.mCellShowsTeacher = 1;
    gTeacherCount = 12;
    build();
    const QStringList lines = boxTableLines();
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[1], QStringLiteral("┃星┃午│节┃０１　│０２　┃"));
    EXPECT_EQ(lines[2], QStringLiteral("┃期┃别│次┃实验室│体育馆┃"));
    expectOneWidth();
}

// ---- Both layouts
// --------------------------------------------------------------------------------------------

TEST_F(TeacherRoomOverviewTest, LegendOfUnifiedLessonsWithATeacher)
{
    narrow();
    v.mUnifiedLessonsOutside = 1;
    build();
    EXPECT_TRUE(v.mOutputText.contains(QStringLiteral("┛\r\n　多班１：英语　初一１班／２班\r\n")));
    // The room overview names the teachers; a lesson without a teacher is left out and the numbers stay.
    s.Kbzl = 5;
    gUnifiedLessons(1, 1) = QStringLiteral("5");
    gUnifiedLessons(1, 2) = QStringLiteral("8");
    gUnifiedLessons(5, 2) = QStringLiteral("003001");
    gUnifiedLessons(2, 2) = QStringLiteral("07010801");
    build();
    EXPECT_FALSE(v.mOutputText.contains(QStringLiteral("多班１")));
    EXPECT_TRUE(
        v.mOutputText.contains(QStringLiteral("　多班２：班会　初一１班　初二１班　王大力　张　三\r\n")));
    // Unticked: no legend.
    v.mUnifiedLessonsOutside = 0;
    build();
    EXPECT_FALSE(v.mOutputText.contains(QStringLiteral("多班")));
}

TEST_F(TeacherRoomOverviewTest, WidthMessagesAfterTheTable)
{
    narrow();
    v.mPaperWidthChars = 30;
    build();
    EXPECT_TRUE(v.mOutputText.contains(QStringLiteral("本表使用")));
    EXPECT_TRUE(dialogs->saw(QStringLiteral("　　表格宽度是") + QString::number(v.mTableWidthChars)
        + QStringLiteral("个字，纸宽度只有30个字（不含左边距），请减小字号或减少被选的每排天数或减小左边距或"
                         "选用更宽的纸。")));
    s.Pl = 0;
    v.mPaperWidthChars = 12;
    build();
    EXPECT_TRUE(dialogs->saw(QStringLiteral(
        "个字，纸宽度只有12个字（不含左边距），请减少被选的教师数或减小字号或减小左边距或选用更宽的纸。")));

    // A page fit that lowers the days a block writes the table without a question.
    s.Pl = 1;
    s.ChkZdjz[0].value = 1;
    v.mPaperWidthChars = 30;
    dialogs->prompts.clear();
    build();
    for (const testkit::Prompt& p : dialogs->prompts)
        EXPECT_NE(p.kind, testkit::Prompt::Question) << p.text.toStdString();
}

// Once the window lets a table be cut (no layout holds it whole), a day wider than the paper prints its
// periods in parts: each part a block of its own under the day's heading, whole half-days together, every
// line as wide as the longest part, and the hint says so. Without that leave the table is too wide.
TEST_F(TeacherRoomOverviewTest, ADayWiderThanThePaperPrintsItsPeriodsInParts)
{
    chooseTeachers({ 0, 1 });
    selectPeriods({ 1, 2, 3, 4 }, { 5, 6, 7, 8 }, {});
    chosenDays = { 1, 2 };
    s.ChkZdjz[0].value = 1;
    v.mPaperWidthChars = 20;
    v.mMayCutTables = true;
    build();
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join(u'\n').toStdString();
    EXPECT_EQ(v.mPeriodParts, QStringList({ QStringLiteral("01020304"), QStringLiteral("05060708") }));
    EXPECT_EQ(v.mTablesPerRow, 1);
    EXPECT_EQ(v.mFitNotes, QStringList { QStringLiteral("每天的节次已自动分成2段，上下排列") });
    EXPECT_LE(v.mTableWidthChars, v.mPaperWidthChars);
    expectOneWidth();
    EXPECT_EQ(QString(boxTableLines().front()).remove(QChar(0x3000)).size(), v.mTableWidthChars);
    // Day 1 in its two parts, then day 2: each heading names its day over its own periods.
    ASSERT_EQ(v.mPagedSections.size(), 4U);
    for (std::size_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        const PagedSection& sec = v.mPagedSections[k];
        const QString heading = v.mOutputText.mid(sec.headStart, sec.headEnd - sec.headStart);
        const QString block = v.mOutputText.mid(sec.headEnd, sec.end - sec.headEnd);
        EXPECT_TRUE(heading.contains(gDayLabels(v.mWeekdayNameStyle, static_cast<int>(k) / 2 + 1)));
        EXPECT_FALSE(heading.contains(gDayLabels(v.mWeekdayNameStyle, 2 - static_cast<int>(k) / 2)));
        const bool morning = k % 2 == 0;
        EXPECT_EQ(heading.contains(QStringLiteral("上")), morning);
        EXPECT_EQ(heading.contains(QStringLiteral("下")), !morning);
        EXPECT_EQ(heading.contains(QStringLiteral("１")), morning);
        EXPECT_EQ(heading.contains(QStringLiteral("８")), !morning);
        EXPECT_EQ(sec.blockStarts.size(), 2U);
        EXPECT_TRUE(block.contains(QStringLiteral("张　三")));
        EXPECT_TRUE(block.contains(QStringLiteral("李小明")));
    }

    // Beside a typed left margin of 3: the parts fit beside it, the margin stays typed, one day a block.
    v.ResetForView();
    perBlock(2);
    s.ChkZdjz[0].value = 0;
    s.TxtZbj = QStringLiteral("3");
    v.mPaperWidthChars = 21;
    build();
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join(u'\n').toStdString();
    EXPECT_EQ(v.mPeriodParts.size(), 2);
    EXPECT_EQ(s.ChkZdjz[0].value, 0);
    EXPECT_EQ(v.mTablesPerRow, 1);
    EXPECT_EQ(v.mPagedSections.size(), 4U);
    for (const QString& line : boxTableLines()) {
        EXPECT_TRUE(line.startsWith(QStringLiteral("　　　┃")) || line.startsWith(QStringLiteral("　　　┏"))
            || line.startsWith(QStringLiteral("　　　┠")) || line.startsWith(QStringLiteral("　　　┣"))
            || line.startsWith(QStringLiteral("　　　┗")) || line.isEmpty())
            << line.toStdString();
        EXPECT_LE(line.size(), 20) << line.toStdString();
    }

    // The next view starts whole; without the window's leave to cut, the table is too wide.
    v.ResetForView();
    s.ChkZdjz[0].value = 1;
    v.mPaperWidthChars = 20;
    v.mMayCutTables = false;
    build();
    EXPECT_TRUE(v.mPeriodParts.isEmpty());
    EXPECT_TRUE(v.mTooBig);
}

// Every line of a block has one width, over the layouts, codes, the head-teacher column with full and
// short class names, bell times and empty rows.
TEST_F(TeacherRoomOverviewTest, EveryLineOfABlockHasOneWidth)
{
    fillBellSchedule(8);
    narrow();
    perBlock(2);
    chosenDays = { 1, 2, 3 };
    // Columns wide enough for the bell times.
    s.OptZwlk = 1;
    s.TxtZwlk = QStringLiteral("5");
    for (int layout : { 0, 1 })
        for (int codes : { 0, 1 })
            for (int head : { 0, 1 })
                for (int fullNames : { 0, 1 })
                    for (int bells : { 0, 1 })
                        for (int empty : { 0, 1 }) {
                            SCOPED_TRACE(testing::Message()
                                << "layout " << layout << " codes " << codes << " head " << head << " full "
                                << fullNames << " bells " << bells << " empty " << empty);
                            s.Pl = layout;
                            v.mAppendHeadOrCode = codes;
                            v.mAppendTeacherList = head;
                            s.OptBjm = fullNames;
                            gAppendBellSchedule = bells;
                            s.ChkJkhfs[1].value = empty;
                            build();
                            expectOneWidth();
                        }
}

TEST_F(TeacherRoomOverviewTest, RoomNameStyleChangedBeforeTheFirstView)
{
    s.Kbzl = 5;
    chosenDays = { 1 };
    perBlock(1);
    selectPeriods({ 1, 2 }, {}, {});
    gPrintRoomNameWidth = 1; // the width of the short names the last view used
    v.mRoomNameStyle = 1;
    build();
    EXPECT_EQ(gPrintRoomNameWidth, 3);
    EXPECT_TRUE(tableText().contains(QStringLiteral("┃实验室┃")));
    expectOneWidth();
}

// The statistics boxes act for the teacher overview only: the room overview is built as it is, and the
// boxes keep their ticks.
TEST_F(TeacherRoomOverviewTest, RoomOverviewWhateverTheStatisticsBoxesHold)
{
    s.Kbzl = 5;
    chosenDays = { 1 };
    perBlock(1);
    selectPeriods({ 1, 2 }, {}, {});
    build();
    const QString plain = tableText();
    s.ChkGtykjstj.value = 1;
    build();
    EXPECT_EQ(tableText(), plain);
    EXPECT_TRUE(s.ChkGtykjstj);
    s.ChkGtykjstj.value = 0;
    s.ChkGjyktstj.value = 1;
    build();
    EXPECT_EQ(tableText(), plain);
    EXPECT_TRUE(s.ChkGjyktstj);
    EXPECT_TRUE(plain.contains(QStringLiteral("┃体育馆┃")));
}

// Consecutive dates: the date column of layout "竖" carries one date per week on the first body lines of
// each weekday; both layouts keep one width.
TEST_F(TeacherRoomOverviewTest, ConsecutiveDatesInBothLayouts)
{
    gRangeStartDate = QStringLiteral("2024/07/15");
    gRangeEndDate = QStringLiteral("2024/07/26");
    gDateRangeDays = 12;
    v.mRangeStartText = QStringLiteral("２０２４年　７月１５日");
    v.mDateRangeWeeks = 2;
    v.mDateTextWidth = 6;
    v.mConsecutiveDates = 1;
    narrow();
    chosenDays = { 1, 2 };
    s.Pl = 0;
    build();
    EXPECT_TRUE(v.mOutputText.contains(QStringLiteral("２０２４年　７月１５日起使用")));
    const QStringList lines = boxTableLines();
    ASSERT_GE(lines.size(), 6);
    EXPECT_EQ(lines[1], QStringLiteral("┃　日　　期　┃午│节┃张　三│李小明┃"));
    EXPECT_TRUE(lines[3].startsWith(QStringLiteral("┃　７月１５日┃"))) << lines[3].toStdString();
    EXPECT_TRUE(lines[4].startsWith(QStringLiteral("┃　７月２０日┃"))) << lines[4].toStdString();
    EXPECT_TRUE(lines[6].startsWith(QStringLiteral("┃　　　　　　┃"))) << lines[6].toStdString();
    EXPECT_EQ(v.mTableWidthChars, lines.front().size());
    expectOneWidth();
    s.Pl = 1;
    build();
    EXPECT_TRUE(tableText().contains(QStringLiteral("７月２０日")));
    expectOneWidth();
}

} // namespace
