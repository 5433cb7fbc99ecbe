// The automatic titles, the title box, the folder words of an export and the centring blanks.
#include "output/layout/Titles.h"

#include "core/Model.h"
#include "output/state/PrintFormatSettings.h"
#include "support/PrintSchool.h"
#include "support/RecordingPrintWindow.h"

using namespace Module1;
using namespace output;

namespace {

// Checks the words that title, export-folder and centring functions build from the print settings.
// Each test fills the window state s, the view state v and some Module1 globals, calls one
// function and compares the text it leaves in v, in s.TxtBtnr or in the calls recorded by the
// window. Most title checks go through title(), which runs Xsbt on the same s and v. Settings stay
// in force from one step to the next within a test, so the order of the assignments matters.
class TitlesTest : public testkit::PrintSchoolTest {
protected:
    void SetUp() override
    {
        PrintSchoolTest::SetUp();
        // The start year 2023 gives the prefix ２３～２４学年度 that most expected titles carry.
        gSchoolYearStartDate = QStringLiteral("2023/09/01");
        s.LstNj.items = QStringList { QStringLiteral("07初　一"), QStringLiteral("08初　二") };
        // Course 003 also shows an abbreviation written out: 体活 becomes 体育活动 in a title.
        s.LstKc.items = QStringList { QStringLiteral("001语文　"), QStringLiteral("002数学　"),
            QStringLiteral("003体活　") };
        s.LstXq.items = QStringList { QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三"),
            QStringLiteral("四"), QStringLiteral("五") };
        s.LstJc.items = QStringList { QStringLiteral("1"), QStringLiteral("2") };
    }

    QString title()
    {
        Xsbt(s, v);
        return v.mAutoTitle;
    }

    PrintWindowState s;
    PrintViewState v;
    // Declared after s and v because members are initialised in declaration order and the window
    // is built from both.
    testkit::RecordingPrintWindow window { s, v };
};

TEST_F(TitlesTest, SchoolYear)
{
    s.Kbzl = 0;
    s.ChkQt.value = 1;
    EXPECT_EQ(title(), QStringLiteral("２３～２４学年度班级"));
    EXPECT_EQ(v.mTitleIndentCorrection, 0);
    s.OptSzbqj = 0; // "半角" counts on worksheets only
    // A leftover 1 is planted to show that full-width output resets the correction to 0 and does
    // not merely leave it alone.
    v.mTitleIndentCorrection = 1;
    EXPECT_EQ(title(), QStringLiteral("２３～２４学年度班级"));
    EXPECT_EQ(v.mTitleIndentCorrection, 0);
    // With worksheet output the same option takes effect: half-width digits, a hyphen for the wave
    // dash, and a correction of 1.
    gOutputToExcel = 1;
    EXPECT_EQ(title(), QStringLiteral("23-24学年度班级"));
    EXPECT_EQ(v.mTitleIndentCorrection, 1);
    gOutputToExcel = 0;

    // Only two digits of each year are shown, so 1999 and 2000 give ９９～００. A start date that is
    // empty or has no readable year counts as year 0 and gives ００～０１.
    const std::pair<QString, QString> years[] = {
        { QStringLiteral("1999/09/01"), QStringLiteral("９９～００学年度") },
        { QString(), QStringLiteral("００～０１学年度") },
        { QStringLiteral("第一学年"), QStringLiteral("００～０１学年度") },
    };
    for (const auto& [start, expected] : years) {
        gSchoolYearStartDate = start;
        EXPECT_TRUE(title().startsWith(expected)) << start.toStdString();
    }

    s.Xiangmu = 14; // the year calendar: the calendar year, the correction left
    // The year comes from this date and not from gSchoolYearStartDate, which still holds the last
    // text of the loop above.
    gRangeStartDate = QStringLiteral("2024/01/01");
    v.mTitleIndentCorrection = 1;
    EXPECT_EQ(title(), QStringLiteral("2024年"));
    EXPECT_EQ(v.mTitleIndentCorrection, 1);
}

TEST_F(TitlesTest, ScopeCourseKindDaysAndPeriods)
{
    struct Case {
        int item, kind;
        int scope; // 0 全校, 1 初中, 2 高中, 3 年级, 4 班级
        QString words; // after the school year
    };
    const Case cases[] = {
        { 0, 0, 0, QStringLiteral("班级") }, // class timetables: no scope word
        { 0, 6, 0, QStringLiteral("全校") }, { 0, 6, 1, QStringLiteral("初中") },
        { 0, 6, 2, QStringLiteral("高中") }, { 0, 6, 4, QStringLiteral("部分班级") },
        { 0, 6, 3, QStringLiteral("年级") }, // no grade selected
        { 0, 5, 0, QStringLiteral("部分教室") }, { 0, 3, 0, QStringLiteral("全校各科") },
        { 4, 0, 0, QStringLiteral("全校") },
        { 8, 0, 0, QStringLiteral("各科") }, // no "全校" for teachers by subject
        { 9, 0, 1, QStringLiteral("初中") }, // no "各科" for teachers by grade
        { 3, 0, 0, QString() }, { 6, 0, 0, QStringLiteral("部分") }, // teachers chosen by name, not all
    };
    // These ticks decide the words for courses, teachers and rooms: all courses give 各科, while
    // teachers and rooms not taken as a whole give 部分.
    s.ChkQbkc.value = 1;
    s.ChkQbjs.value = 0;
    s.ChkQbjshi.value = 0;
    for (const Case& c : cases) {
        s.Xiangmu = c.item;
        s.Kbzl = c.kind;
        // Exactly one of the five scope options is set on each pass, so no choice survives from
        // the case before.
        s.OptQx = c.scope == 0;
        s.OptFw2 = c.scope == 1;
        s.OptFw3 = c.scope == 2;
        s.OptNj = c.scope == 3;
        s.OptBj = c.scope == 4;
        EXPECT_EQ(title(), QStringLiteral("２３～２４学年度") + c.words)
            << "item " << c.item << " kind " << c.kind;
    }

    // Stage words of nine-year schools; chosen grades and courses lose their blanks.
    s.Xiangmu = 0;
    s.Kbzl = 6;
    s.OptFw2 = 1;
    s.OptQx = 0;
    // School type 8 changes the word for the same option OptFw2 from 初中 to 小学.
    gSchoolType = 8;
    EXPECT_EQ(title(), QStringLiteral("２３～２４学年度小学"));
    s.OptFw2 = 0;
    s.OptNj = 1;
    // The selected grades are joined and 年级 follows once: 初一 and 初二 give 初一初二年级.
    s.LstNj.setSelected(0, true);
    s.LstNj.setSelected(1, true);
    EXPECT_EQ(title(), QStringLiteral("２３～２４学年度初一初二年级"));
    s.Kbzl = 3;
    s.ChkQbkc.value = 0;
    s.LstKc.setSelected(0, true);
    s.LstKc.setSelected(2, true);
    EXPECT_EQ(title(), QStringLiteral("２３～２４学年度初一初二年级语文体育活动"));
}

TEST_F(TitlesTest, DaysAndPeriodsOfTimetables)
{
    s.Kbzl = 1;
    // Without the whole-week tick the title names the weekdays selected in the list: rows 0 and 2
    // give 星期一星期三.
    s.ChkQz.value = 0;
    s.LstXq.setSelected(0, true);
    s.LstXq.setSelected(2, true);
    EXPECT_EQ(title(), QStringLiteral("２３～２４学年度教师星期一星期三"));

    // In a cycle of two weeks the first or second week by name; in a one-week cycle day by day.
    gDaysPerWeek = 14;
    gLastWeekday = 14;
    // Two digits a day: 01 to 07 are the first week of the fourteen-day cycle.
    v.mSelectedWeekdays = QStringLiteral("01020304050607");
    EXPECT_EQ(title(), QStringLiteral("２３～２４学年度教师单周"));
    // Days 08 to 13 are enough for 双周, although day 14 is not among them.
    v.mSelectedWeekdays = QStringLiteral("080910111213");
    EXPECT_EQ(title(), QStringLiteral("２３～２４学年度教师双周"));
    gDaysPerWeek = 7;
    gLastWeekday = 7;
    // The same codes that gave 单周 above name no week here, and the days selected in the list are
    // used again.
    v.mSelectedWeekdays = QStringLiteral("01020304050607");
    EXPECT_EQ(title(), QStringLiteral("２３～２４学年度教师星期一星期三"));
    // Takes the weekday words out of the title, so the cases below see the period words alone.
    s.ChkQz.value = 1;

    struct Case {
        bool morning, afternoon, evening;
        int eveningPeriods;
        // One period selected in the list outweighs the three ticked parts of the day and gives
        // 部分节次.
        int selectedPeriods;
        QString words;
    };
    const Case cases[] = {
        { true, true, true, 1, 0, QStringLiteral("白天晚上") },
        { true, true, true, 0, 0, QStringLiteral("白天") }, // no evening periods: never "晚上"
        { true, false, false, 1, 0, QStringLiteral("上午") },
        { false, true, true, 1, 0, QStringLiteral("下午晚上") },
        { false, false, true, 1, 0, QStringLiteral("晚上") },
        { true, true, true, 1, 1, QStringLiteral("部分节次") },
    };
    for (const Case& c : cases) {
        s.ChkWb[0].value = c.morning;
        s.ChkWb[1].value = c.afternoon;
        s.ChkWb[2].value = c.evening;
        gEveningPeriods = c.eveningPeriods;
        // The selection is emptied first, since a period left from an earlier case would turn the
        // title into 部分节次.
        s.LstJc.selected.clear();
        for (int i = 0; i < c.selectedPeriods; ++i)
            s.LstJc.setSelected(i, true);
        EXPECT_EQ(title(), QStringLiteral("２３～２４学年度教师") + c.words) << c.words.toStdString();
    }
}

TEST_F(TitlesTest, TermOfADate)
{
    // The cases place the change of school year between 31 May and 1 June: the first is still term
    // 2 of 2021, the second already term 1 of 2022. 10 January already counts as term 2.
    struct Case {
        QDate date;
        int firstYear, term;
    };
    const Case cases[] = {
        { QDate(2021, 9, 1), 2021, 1 },
        { QDate(2021, 10, 5), 2021, 1 },
        { QDate(2022, 1, 10), 2021, 2 },
        { QDate(2022, 2, 20), 2021, 2 },
        { QDate(2022, 5, 31), 2021, 2 },
        { QDate(2022, 6, 1), 2022, 1 },
    };
    for (const Case& c : cases) {
        const SchoolTerm t = schoolTermOf(c.date);
        EXPECT_EQ(t.firstYear, c.firstYear) << c.date.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(t.term, c.term) << c.date.toString(Qt::ISODate).toStdString();
    }
}

TEST_F(TitlesTest, TitleBoxByItemAndMode)
{
    // The box joins the school name, the automatic title and a closing word such as 课表. For item
    // 17 the operation mode chooses the words and no school year appears. The range start 2024/ 3/
    // 4, padded with blanks, is still read as a date, in term 2.
    struct Case {
        int item;
        QString rangeStart;
        QString mode;
        QString box;
    };
    const Case cases[] = {
        { 0, QString(), QStringLiteral("打印"), QStringLiteral("第一中学２３～２４学年度班级白天晚上课表") },
        { 1, QString(), QStringLiteral("打印"), QStringLiteral("第一中学２３～２４学年度临时调课表") },
        { 11, QStringLiteral("2024/ 3/ 4"), QStringLiteral("打印"),
            QStringLiteral("第一中学２３～２４学年度第２学期校历") },
        { 13, QStringLiteral("2023/10/08"), QStringLiteral("打印"),
            QStringLiteral("第一中学２３～２４学年度第１学期教学进度表") },
        { 14, QStringLiteral("2024/01/01"), QStringLiteral("打印"), QStringLiteral("第一中学2024年年历") },
        { 17, QString(), QStringLiteral("调课"), QStringLiteral("第一中学调课") },
        { 17, QString(), QStringLiteral("代课"), QStringLiteral("第一中学临时代课通知") },
        { 17, QString(), QStringLiteral("监考表"), QStringLiteral("第一中学期中考试监考表") },
    };
    for (int i = 0; i < 3; ++i)
        s.ChkWb[static_cast<std::size_t>(i)].value = 1;
    // Used by the 监考表 case alone, where the exam name stands between the school name and the
    // closing word.
    window.exam = QStringLiteral("期中考试");
    for (const Case& c : cases) {
        s.Xiangmu = c.item;
        gRangeStartDate = c.rangeStart;
        gOperationMode = c.mode;
        Xsbtnr(s, v, window);
        EXPECT_EQ(s.TxtBtnr, c.box) << "item " << c.item;
    }

    // The stored title of the kind in the other two modes; the full school name by option.
    s.Xiangmu = 4;
    printSetting(14, 14) = QStringLiteral("各班班主任");
    // The box now takes the stored title, without the school name, while v.mAutoTitle is still
    // built beside it.
    s.OptQdbtnrfs = 1;
    Xsbtnr(s, v, window);
    EXPECT_EQ(s.TxtBtnr, QStringLiteral("各班班主任"));
    EXPECT_EQ(v.mAutoTitle, QStringLiteral("２３～２４学年度全校班主任和人数表"));
    s.OptQdbtnrfs = 0;
    s.OptXxm = 1;
    Xsbtnr(s, v, window);
    EXPECT_EQ(
        window.calls.back(), QStringLiteral("TxtBtnr 明德市第一中学２３～２４学年度全校班主任和人数表"));
}

TEST_F(TitlesTest, FolderWordsOfAnExport)
{
    struct Case {
        int kind;
        // With 1 the teacher export is named by scope and courses, 全校各科, instead of by teachers.
        int byClassAndCourse;
        bool all;
        QString words;
    };
    const Case cases[] = {
        { 0, 0, true, QStringLiteral("全校") },
        { 2, 0, true, QStringLiteral("全部教室") },
        { 2, 0, false, QStringLiteral("部分教室") },
        { 1, 0, true, QStringLiteral("全部教师") },
        { 1, 0, false, QStringLiteral("部分教师") },
        { 1, 1, true, QStringLiteral("全校各科") },
    };
    for (const Case& c : cases) {
        s.Kbzl = c.kind;
        s.OptXzjsfs = c.byClassAndCourse;
        s.ChkQbjs.value = s.ChkQbjshi.value = s.ChkQbkc.value = c.all;
        EXPECT_EQ(HWjjm(s), c.words) << c.kind;
    }
    s.Kbzl = 1;
    s.OptXzjsfs = 1;
    s.ChkQbkc.value = 0;
    s.OptQx = 0;
    s.OptNj = 1;
    // Row 1 of each list is chosen, so the folder words are 初二年级 followed by 数学.
    s.LstNj.setSelected(1, true);
    s.LstKc.setSelected(1, true);
    EXPECT_EQ(HWjjm(s), QStringLiteral("初二年级数学"));
}

TEST_F(TitlesTest, CentringBlanksAndScrollRange)
{
    v.mTableWidthChars = 14;
    BtqkXxzb(v, 14);
    EXPECT_EQ(v.mOutputText, QString());
    // One character is free, and its half is rounded up to one blank.
    v.mTableWidthChars = 15;
    BtqkXxzb(v, 14);
    EXPECT_EQ(v.mOutputText, QStringLiteral("　"));

    v.mOutputText.clear();
    // BtqkXkzb centres on the paper width, so the table width of 15 set above plays no part.
    v.mPaperWidthChars = 65;
    BtqkXkzb(v, 14, 1); // (65 - 14) / 2 = 25.5 -> 26
    EXPECT_EQ(v.mOutputText.size(), 26);
    v.mOutputText.clear();
    v.mTableWidthChars = 40;
    // The last argument divides the table width of 40 into two parts of 20, and the text of 14 is
    // centred in one part.
    Btqkjsrb(v, 14, 2); // 20 - 14 = 6 -> 3
    EXPECT_EQ(v.mOutputText, QStringLiteral("　　　"));
    v.mOutputText.clear();
    Btqkjsrb(v, 40, 1); // nothing free
    EXPECT_EQ(v.mOutputText, QString());

    window.setPreviewWidth(9000);
    // The preview width is divided by the factor, 9000 / 1.5 = 6000, and the second number is a
    // third of that.
    Hgdt(window, 1.5);
    EXPECT_EQ(window.calls.back(), QStringLiteral("HScroll1 6000 2000"));
    window.setPreviewWidth(50000);
    // The cap comes before the division: 32767 / 2 rounds to 16384, where 50000 / 2 would give
    // 25000.
    Hgdt(window, 2);
    EXPECT_EQ(window.calls.back(), QStringLiteral("HScroll1 16384 5461")) << "the width is capped at 32767";
}

} // namespace
