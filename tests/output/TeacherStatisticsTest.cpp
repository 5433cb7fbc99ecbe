// The two lesson statistics of the teacher overview: what counts, the options they set with their
// messages, the text tables with their widths and the head-teacher column, the worksheets with numbers,
// and that no timetable is written.
#include "output/reports/TeacherStatistics.h"

#include "core/CellCoding.h"
#include "core/Labels.h"
#include "core/Model.h"
#include "output/SavedPageSetup.h"
#include "output/TeacherRoomOverviewFixture.h"
#include "platform/VbString.h"
#include "platform/Workbook.h"
#include "schedule/TimetableRebuild.h"
#include "support/GoldenText.h"

#include <QTemporaryDir>

using namespace output;
using namespace Module1;

namespace {

// Checks the two statistics of the teacher overview: how many lessons a teacher has on each day,
// and on how many days a teacher has a lesson in each period. ChkGtykjstj selects the first table
// and ChkGjyktstj the second; SetUp turns the first on, so a test of the second sets it back to 0.
// Most tests change the options in s, the state in v or the global timetable, call build() and
// then read the text table, the worksheet or the recorded dialogs. The counting test instead calls
// the two counters directly and reads their arrays in v.
class TeacherStatisticsTest : public testkit::TeacherRoomOverviewFixture {
protected:
    // The base set-up runs first, so the two choices made here stand whatever it sets.
    // chooseTeachers takes zero-based list positions, while timetable and count arrays use the
    // teacher number: { 0, 1 } means teachers 1 and 2, and { 4 } means teacher 5.
    void SetUp() override
    {
        TeacherRoomOverviewFixture::SetUp();
        s.ChkGtykjstj.value = 1;
        chooseTeachers({ 0, 1 });
    }

    // The teacher's cells of the layer, all emptied.
    static void clearTeacher(int layer, int teacher)
    {
        // Both loops run from index 0 to the highest index, not just over the days in use, so a
        // test that lengthens the cycle to 14 days finds no leftovers in the later days.
        for (int d = 0; d <= kMaxDayIndex; ++d)
            for (int p = 0; p <= kMaxPeriodIndex; ++p)
                gTeacherTimetable(layer, d, p, teacher).clear();
    }
};

// ---- Counting ------------------------------------------------------------------------------------------

TEST_F(TeacherStatisticsTest, WhatCountsAsALesson)
{
    EXPECT_FALSE(statisticsCellIsLesson(QString()));
    // A cell holding a single digit is an entry without a lesson, so it must not count. A lesson
    // code has ten characters, and an eleventh character or a trailing asterisk does not stop it
    // from counting.
    for (int code = 2; code <= 9; ++code)
        EXPECT_FALSE(statisticsCellIsLesson(QString::number(code))) << code;
    EXPECT_TRUE(statisticsCellIsLesson(QStringLiteral("0010701000")));
    EXPECT_TRUE(statisticsCellIsLesson(QStringLiteral("00107010002")));
    EXPECT_TRUE(statisticsCellIsLesson(QStringLiteral("0010701000*")));

    // Both layers are emptied, so the expected counts come from the cells written below and from
    // nothing the fixture put there.
    clearTeacher(1, 5);
    clearTeacher(2, 5);
    gTeacherTimetable(1, 1, 1, 5) = QStringLiteral("0050701002");
    gTeacherTimetable(1, 1, 2, 5) = QStringLiteral("00507010021"); // the first cell of a marked run
    gTeacherTimetable(1, 1, 3, 5) = QStringLiteral("0050701002*");
    gTeacherTimetable(1, 1, 4, 5) = QStringLiteral("3");
    gTeacherTimetable(1, 2, 1, 5) = QStringLiteral("9");
    gTeacherTimetable(2, 3, 1, 5) = QStringLiteral("0050701002");
    countDayLessons(gModel, v);
    countPeriodDays(gModel, v);
    // Day 1 has lessons in periods 1 to 3, and the "3" in period 4 is skipped, which gives 3.
    // Index 16 of the same row holds the teacher's total.
    EXPECT_EQ(v.mDayLessonCounts(5, 1), 3);
    EXPECT_EQ(v.mDayLessonCounts(5, 2), 0);
    EXPECT_EQ(v.mDayLessonCounts(5, 3), 0);
    EXPECT_EQ(v.mDayLessonCounts(5, 16), 3);
    // Period 1 is filled on days 1 and 2, but day 2 holds "9", so only day 1 counts.
    EXPECT_EQ(v.mPeriodDayCounts(5, 1), 1);
    EXPECT_EQ(v.mPeriodDayCounts(5, 4), 0);
    // The temporary layer counts its own cells.
    gTimetableLayer = 2;
    // The arrays still hold the counts of layer 1 here. Day 1 must fall from 3 to 0, so a count
    // has to replace the old figures and not add to them.
    countDayLessons(gModel, v);
    countPeriodDays(gModel, v);
    EXPECT_EQ(v.mDayLessonCounts(5, 1), 0);
    EXPECT_EQ(v.mDayLessonCounts(5, 3), 1);
    EXPECT_EQ(v.mDayLessonCounts(5, 16), 1);
    EXPECT_EQ(v.mPeriodDayCounts(5, 1), 1);
}

// The longest cycle used here: 14 day columns next to the total at index 16. Period 1 is filled on
// each of the 14 days and period 2 on day 14 alone, so day 14 counts 2 and the total is 14 + 1 =
// 15.
TEST_F(TeacherStatisticsTest, TwoWeekCycle)
{
    gLastWeekday = 14;
    gDaysPerWeek = 14;
    BuildWeekdayNames();
    clearTeacher(1, 5);
    for (int d = 1; d <= 14; ++d)
        gTeacherTimetable(1, d, 1, 5) = QStringLiteral("0050701002");
    gTeacherTimetable(1, 14, 2, 5) = QStringLiteral("0050701002");
    chooseTeachers({ 4 });
    build();
    EXPECT_EQ(v.mSelectedWeekdayCount, 14);
    EXPECT_EQ(v.mDayLessonCounts(5, 14), 2);
    EXPECT_EQ(v.mDayLessonCounts(5, 16), 15);
    const QStringList lines = boxTableLines();
    ASSERT_GE(lines.size(), 4);
    // The heading has one bar at the left edge, one after the first column, one after each of the
    // 14 days and one after the total: 1 + 1 + 14 + 1 = 17.
    EXPECT_EQ(lines[1].count(u'┃'), 14 + 3);
    EXPECT_TRUE(lines[3].endsWith(QStringLiteral("┃　２┃１５┃"))) << lines[3].toStdString();
    expectOneWidth();
    s.ChkGtykjstj.value = 0;
    s.ChkGjyktstj.value = 1;
    build();
    // The second lesson on day 14 lies in period 2, so period 1 stays at 14 days although the
    // teacher has 15 lessons.
    EXPECT_EQ(v.mPeriodDayCounts(5, 1), 14);
    EXPECT_TRUE(tableText().contains(QStringLiteral("┃欧阳明┃１４│")));
}

// ---- Options and messages ------------------------------------------------------------------------------

TEST_F(TeacherStatisticsTest, OptionsTheTablesNeedAreSetWithTheirMessages)
{
    // Three options are set against the table and just day 2 is chosen. build() is expected to
    // report each one in this order, correct it and carry on with the table.
    s.ChkQz.value = 0;
    s.ChkQt.value = 0;
    s.Pl = 0;
    chosenDays = { 2 };
    build();
    EXPECT_EQ(dialogs->texts(),
        (QStringList { QStringLiteral("“各天有课节数统计”只能在“内容”页“星期”框选择“全周”！"),
            QStringLiteral("“各天有课节数统计”只能在“内容”页“节次”框选择“全天”！"),
            QStringLiteral("　　“各天有课节数统计”只能在“格式”页的“课表排列方式”框选择“横”！") }));
    EXPECT_TRUE(window.calls.contains(QStringLiteral("ChkQz on")));
    EXPECT_TRUE(window.calls.contains(QStringLiteral("ChkQt on")));
    EXPECT_TRUE(window.calls.contains(QStringLiteral("OptPl 1")));
    EXPECT_TRUE(s.ChkQz);
    EXPECT_TRUE(s.ChkQt);
    EXPECT_EQ(s.Pl, 1);
    // The chosen days are stored as two digits each, so five days give ten characters. The single
    // day 2 has been replaced by the whole week.
    EXPECT_EQ(v.mSelectedWeekdays, QStringLiteral("0102030405"));
    EXPECT_TRUE(tableText().contains(QStringLiteral("┃一　┃二　┃三　┃四　┃五　┃全周┃")));
    EXPECT_TRUE(s.TxtBtnr.endsWith(QStringLiteral("各天有课节数统计表")));

    // Days per period: "全周" and "横" only; the afternoon alone gives its columns and one label.
    s.ChkGtykjstj.value = 0;
    s.ChkGjyktstj.value = 1;
    s.ChkQz.value = 0;
    s.ChkQt.value = 0;
    s.Pl = 0;
    selectPeriods({}, { 5, 6, 7 }, {});
    // The next check compares the complete list of texts, so the three messages of the first build
    // have to go first.
    dialogs->prompts.clear();
    build();
    EXPECT_EQ(dialogs->texts(),
        (QStringList { QStringLiteral("“各节有课天数统计”只能在“内容”页的“星期”框选择“全周”！"),
            QStringLiteral("　　“各节有课天数统计”只能在“格式”页的“课表排列方式”框选择“横”！") }));
    // Days per period can be counted for part of the day, so this option stays off and no message
    // about it appears.
    EXPECT_FALSE(s.ChkQt);
    const QStringList lines = boxTableLines();
    ASSERT_GE(lines.size(), 4);
    // The label spans the three period columns: 3 × 2 characters plus 2 separators make 8, the
    // length of the padded label.
    EXPECT_EQ(lines[1], QStringLiteral("┃午　别┃　　下　　午　　┃"));
    EXPECT_EQ(lines[3], QStringLiteral("┃节　次┃５　│６　│７　┃"));
    EXPECT_TRUE(s.TxtBtnr.endsWith(QStringLiteral("各节有课天数统计表")));
    // The first build has already corrected the options, so a second one with the same choices
    // must stay silent.
    dialogs->prompts.clear();
    build();
    EXPECT_TRUE(dialogs->prompts.empty());
}

// Each statistic words its "no teacher chosen" message differently. The texts differ, so a message
// left from an earlier build cannot satisfy a later check.
TEST_F(TeacherStatisticsTest, SelectionMessagesBuildNothing)
{
    chooseTeachers({});
    build();
    EXPECT_TRUE(dialogs->saw(QStringLiteral("请在教师框里选择“全部”或选择部分教师！")));
    EXPECT_TRUE(v.mOutputText.isEmpty());
    s.ChkGtykjstj.value = 0;
    s.ChkGjyktstj.value = 1;
    build();
    EXPECT_TRUE(dialogs->saw(QStringLiteral("请选择“全部”或在教师框里选择教师！")));
    EXPECT_TRUE(v.mOutputText.isEmpty());
    chooseTeachers({ 0, 1 });
    // Only the lesson totals are set to 0 and the timetable cells are left alone; that is enough
    // for the chosen teachers to drop out and the "none found" message to appear.
    for (int t = 1; t <= kTeachers; ++t)
        gTeacherLessonCount[t] = 0;
    build();
    EXPECT_TRUE(dialogs->saw(QStringLiteral("没有符合要求的！")));
    EXPECT_TRUE(v.mOutputText.isEmpty());
}

// ---- Text tables ---------------------------------------------------------------------------------------

const char* const kLessonsPerDay = R"(
┏━━━┳━━┳━━┳━━┳━━┳━━┳━━┓
┃星期　┃一　┃二　┃三　┃四　┃五　┃全周┃
┠───╂──┼──┼──┼──┼──┼──┨
┃张　三┃　６┃　７┃　６┃　６┃　７┃３２┃
┠───╂──┼──┼──┼──┼──┼──┨
┃李小明┃　８┃　８┃　８┃　８┃　８┃４０┃
┗━━━┻━━┷━━┷━━┷━━┷━━┷━━┛
)";

TEST_F(TeacherStatisticsTest, LessonsPerDayTable)
{
    build();
    // The raw string begins with a line break after its opening bracket, and mid(1) drops it
    // before the comparison.
    EXPECT_EQ(
        testkit::goldenTextDifference(QString::fromUtf8(kLessonsPerDay).mid(1), tableText()).toStdString(),
        "");
    EXPECT_EQ(v.mTableWidthChars, boxTableLines().front().size());
    EXPECT_TRUE(v.mOutputText.contains(QStringLiteral("各天有课节数统计表\r\n")));
    // Checked before the paper is narrowed below: a table that fits must not bring up the width
    // message.
    EXPECT_FALSE(dialogs->saw(QStringLiteral("表格宽度")));

    // One character over the paper: the table, then both widths.
    v.mPaperWidthChars = v.mTableWidthChars - 1;
    build();
    EXPECT_TRUE(tableText().contains(QStringLiteral("┃李小明┃")));
    // The width of 23 is the left edge, a first column of 3, its bar, and six columns of 2
    // characters with a bar each: 1 + 3 + 1 + 6 × 3. The paper takes 22, and the table is written
    // all the same.
    EXPECT_TRUE(dialogs->saw(QStringLiteral("　　表格宽度是23个字，纸宽度只有22个字（不含左边距），"
                                            "请减小字号或减少被选的每排天数或减小左边距或选用更宽的纸。")));
}

TEST_F(TeacherStatisticsTest, FirstColumnCodesAndTheWholeWeekHeading)
{
    // One-character names: the first column is widened to 2.
    gPrintTeacherNameWidth = 1;
    v.mTeacherNameStyle = 1;
    build();
    EXPECT_EQ(v.mFirstColumnWidth, 2);
    EXPECT_TRUE(tableText().contains(QStringLiteral("┃张　┃")));
    expectOneWidth();

    // 120 teachers with codes: three full-width digits before the name; "全　周" in three characters.
    gPrintTeacherNameWidth = 3;
    v.mTeacherNameStyle = 0;
    gTeacherCount = 120;
    v.mAppendHeadOrCode = 1;
    s.OptXqm = 2;
    v.mWeekdayNameStyle = 2;
    build();
    // Three digits of code and a name width of 3 make 6.
    EXPECT_EQ(v.mFirstColumnWidth, 6);
    EXPECT_TRUE(tableText().contains(QStringLiteral("┃００１张　三┃")));
    EXPECT_TRUE(tableText().contains(QStringLiteral("┃全　周┃")));
    expectOneWidth();
}

// The table must not be split by perBlock(3), and its shape must be the same for each weekday name
// style, as its headings show half-days and periods.
TEST_F(TeacherStatisticsTest, DaysPerPeriodEmptyRowsAndOneGroupOfPeriods)
{
    s.ChkGtykjstj.value = 0;
    s.ChkGjyktstj.value = 1;
    s.ChkJkhfs[1].value = 1;
    perBlock(3);
    for (int style : { 0, 1, 2 }) {
        SCOPED_TRACE(style);
        s.OptXqm = style;
        v.mWeekdayNameStyle = style;
        build();
        const QStringList lines = boxTableLines();
        ASSERT_EQ(lines.size(), 1 + 4 + 2 * 3);
        EXPECT_TRUE(lines[6].startsWith(QStringLiteral("┃　　　┃")));
        // The empty row keeps its column bars: the left edge, one after the name column and one
        // after each of the eight periods.
        EXPECT_EQ(lines[6].count(u'┃') + lines[6].count(u'│'), 2 + 8);
        EXPECT_EQ(v.mTableWidthChars, lines.front().size());
        expectOneWidth();
    }
}

TEST_F(TeacherStatisticsTest, HeadTeacherColumnInBothTables)
{
    // Adds the column with the head teacher's class. The class name is longer with its grade
    // prefix, so the width check runs for both forms in both tables.
    v.mAppendTeacherList = 1;
    for (int fullNames : { 0, 1 })
        for (int perDay : { 1, 0 }) {
            SCOPED_TRACE(testing::Message() << "full names " << fullNames << " per day " << perDay);
            s.OptBjm = fullNames;
            s.ChkGtykjstj.value = perDay;
            s.ChkGjyktstj.value = 1 - perDay;
            build();
            EXPECT_TRUE(tableText().contains(
                fullNames == 0 ? QStringLiteral("┃一１班┃") : QStringLiteral("┃初一１班┃")));
            expectOneWidth();
        }
}

// ---- Worksheets ----------------------------------------------------------------------------------------

TEST_F(TeacherStatisticsTest, LessonsPerDayWorksheet)
{
    gOutputToExcel = 1;
    clearTeacher(1, 5);
    gTeacherTimetable(1, 2, 1, 5) = QStringLiteral("0050701002");
    chooseTeachers({ 0, 4 });
    v.mAppendHeadOrCode = 1;
    fillBellSchedule(8);
    // Bell times add no row to this table, as its columns are days: the heading is row 3 and the
    // first teacher follows in row 4.
    gAppendBellSchedule = 1;
    build();
    const platform::Worksheet& sheet = *gExcelSheet;
    EXPECT_EQ(sheet.text(3, 1), QStringLiteral("星期"));
    EXPECT_EQ(sheet.text(3, 2), QStringLiteral("一"));
    EXPECT_EQ(sheet.text(3, 7), QStringLiteral("全周"));
    EXPECT_EQ(sheet.text(4, 1), QStringLiteral("001张　三"));
    // The figures are stored as numbers, not as the full-width digits of the text table.
    EXPECT_EQ(sheet.value(4, 2).type, platform::CellValue::Type::Number);
    EXPECT_EQ(sheet.value(4, 7), platform::CellValue::ofNumber(32));
    // Teacher 5: a lesson on day 2 only; the other days empty, the total written.
    EXPECT_EQ(sheet.text(5, 1), QStringLiteral("005欧阳明"));
    EXPECT_TRUE(sheet.isEmpty(5, 2));
    // Column 1 holds the name, so day d stands in column d + 1: day 2 is column 3, and the total
    // follows day 5 in column 7.
    EXPECT_EQ(sheet.value(5, 3), platform::CellValue::ofNumber(1));
    EXPECT_EQ(sheet.value(5, 7), platform::CellValue::ofNumber(1));
    EXPECT_EQ(sheet.format(3, 4).border(platform::BorderIndex::Top).style, platform::lineStyleFromExcel(9));
    EXPECT_EQ(
        sheet.format(3, 4).border(platform::BorderIndex::Bottom).weight, platform::BorderWeight::Medium);
    EXPECT_EQ(sheet.format(5, 6).border(platform::BorderIndex::Right).weight, platform::BorderWeight::Thick);
    EXPECT_EQ(sheet.mergeArea(1, 1), platform::CellRange(1, 1, 1, 7));
    EXPECT_EQ(sheet.mergeArea(2, 1), platform::CellRange(2, 1, 2, 7));
}

TEST_F(TeacherStatisticsTest, DaysPerPeriodWorksheet)
{
    gOutputToExcel = 1;
    s.ChkGtykjstj.value = 0;
    s.ChkGjyktstj.value = 1;
    // Period 8 is emptied for teacher 1 on the five days, so that a count of 0 can be checked in
    // column 9.
    for (int d = 1; d <= 5; ++d)
        gTeacherTimetable(1, d, 8, 1).clear();
    fillBellSchedule(8);
    gAppendBellSchedule = 1;
    build();
    const platform::Worksheet& sheet = *gExcelSheet;
    EXPECT_EQ(sheet.text(3, 2), QStringLiteral("上午"));
    EXPECT_EQ(sheet.text(4, 2), QStringLiteral("1"));
    // Row 5 is the row of bell times, which moves the first teacher down to row 6.
    EXPECT_FALSE(sheet.isEmpty(5, 2));
    EXPECT_EQ(sheet.text(6, 1), QStringLiteral("张　三"));
    EXPECT_EQ(sheet.value(6, 2), platform::CellValue::ofNumber(4));
    // A period without lessons is written as 0 here, whereas the lessons per day leave a day
    // without lessons empty.
    EXPECT_EQ(sheet.value(6, 9), platform::CellValue::ofNumber(0));
    // Periods 1 to 4 stand in columns 2 to 5 under the morning label, and periods 5 to 7 in
    // columns 6 to 8 under the next one.
    EXPECT_EQ(sheet.mergeArea(3, 2), platform::CellRange(3, 2, 3, 5));
    EXPECT_EQ(sheet.mergeArea(3, 6), platform::CellRange(3, 6, 3, 8));
    EXPECT_EQ(sheet.format(5, 4).border(platform::BorderIndex::Bottom).weight, platform::BorderWeight::Thick);
    EXPECT_EQ(sheet.format(6, 5).border(platform::BorderIndex::Right).weight, platform::BorderWeight::Medium);
    EXPECT_EQ(sheet.format(7, 1).border(platform::BorderIndex::Right).weight, platform::BorderWeight::Thick);
}

// The title and the heading rows above the first teacher row print on every page, as the saved workbook
// keeps them: the weekday row of the lessons per weekday; the half-day and period rows (and the time row
// with bell times) of the days per period.
TEST_F(TeacherStatisticsTest, HeadingRowsRepeatOnEveryPrintedPage)
{
    gOutputToExcel = 1;
    fillBellSchedule(8);
    struct Case {
        bool perDay;
        int bells;
        std::string rows;
    };
    const Case cases[] = {
        { true, 0, "1-3" },
        { true, 1, "1-3" },
        { false, 0, "1-4" },
        { false, 1, "1-5" },
    };
    // Declared outside the loop because the directory is deleted with this object; the four builds
    // save into it in turn.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.perDay << ' ' << c.bells);
        s.ChkGtykjstj.value = c.perDay ? 1 : 0;
        s.ChkGjyktstj.value = c.perDay ? 0 : 1;
        gAppendBellSchedule = c.bells;
        build();
        EXPECT_EQ(testkit::headingRows(testkit::savedPageSetup(dir.path())), c.rows);
    }
}

TEST_F(TeacherStatisticsTest, NoTimetableIsWritten)
{
    // A copy, not a reference: a reference would compare the timetable with itself at the end.
    const auto before = gTeacherTimetable;
    for (int layer : { 2, 1 }) {
        // The option and the global layer are switched together, so both agree on which layer is
        // counted.
        s.OptCq = layer == 1 ? 1 : 0;
        gTimetableLayer = layer;
        for (int perDay : { 0, 1 }) {
            s.ChkGtykjstj.value = perDay;
            s.ChkGjyktstj.value = 1 - perDay;
            build();
            // Without this check a build that stopped early would also leave the timetable
            // unchanged and pass.
            EXPECT_FALSE(v.mOutputText.isEmpty());
        }
    }
    EXPECT_TRUE(gTeacherTimetable == before);
    EXPECT_EQ(schedule::DifferenceFromRebuild(*store).toStdString(), "");
}

// Centred on the paper, each table is one table whatever the days per row: no question, the margin from
// its own width.
TEST_F(TeacherStatisticsTest, CentredOnThePaperAsOneTable)
{
    s.ChkZdjz[0].value = 1;
    v.mPaperWidthChars = 60;
    perBlock(5);
    for (int perDay : { 1, 0 }) {
        SCOPED_TRACE(perDay);
        s.ChkGtykjstj.value = perDay;
        s.ChkGjyktstj.value = 1 - perDay;
        selectPeriods({ 1, 2 }, { 5 }, {});
        build();
        EXPECT_TRUE(dialogs->prompts.empty());
        // Lessons per day: 1 + 3 + 1 + 6 × 3 = 23, whatever periods are chosen. Days per period:
        // the three chosen periods give 1 + 3 + 1 + 3 × 3 = 14.
        const int width = perDay ? 23 : 14;
        EXPECT_EQ(v.mTableWidthChars, width);
        // Integer division rounds the margin: (60 − 23 + 1) / 2 = 19 and (60 − 14 + 1) / 2 = 23
        // full-width blanks.
        const QString margin = QString(platform::kFullBlank).repeated((60 - width + 1) / 2);
        EXPECT_TRUE(v.mOutputText.contains(QStringLiteral("\r\n") + margin + QStringLiteral("┏")));
        // The number chosen by perBlock(5) must still be there after the build.
        EXPECT_EQ(s.CmbMpzs.text, QStringLiteral("5"));
    }
}

} // namespace
