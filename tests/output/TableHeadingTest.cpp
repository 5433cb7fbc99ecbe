// The heading that opens a table view and the footers that close it: calendar titles from the date range,
// the blank line under the title, footnote, stamp and link lines in the text and on the worksheet, the
// notices without stamp, and the title font of the row titles of a timetable view.
#include "output/layout/TableHeading.h"
#include "core/Model.h"
#include "output/TimetableSheetFixture.h"
#include "platform/Settings.h"
#include "platform/Workbook.h"

using namespace output;
using namespace Module1;

namespace {

class TableHeadingTest : public testkit::TimetableSheetTest {
protected:
    void SetUp() override
    {
        TimetableSheetTest::SetUp();
        gVersionText = QStringLiteral("29.95");
        v.mTablesPerRow = 1;
        v.mTableWidthChars = 40;
    }

    // The stamp of the fixed clock's day (2026/9/1, a Tuesday).
    static QString stamp()
    {
        return QStringLiteral("本表使用《Kelvora》软件29.95版编排打印，2026年9月1日星期二");
    }
};

struct CalendarTitleCase {
    int item;
    int titleMode; // OptQdbtnrfs
    int excel;
    int fullWidth; // OptSzbqj
    const char16_t* rangeStart;
    const char16_t* expected; // the title box after the heading
};

TEST_F(TableHeadingTest, CalendarTitlesComeFromTheRangeStartItsSchoolYearAndTerm)
{
    const CalendarTitleCase cases[] = {
        { 13, 0, 0, 1, u"2021/09/01", u"明德市第一中学２１～２２学年度第１学期进度表" },
        { 13, 0, 1, 0, u"2022/02/20", u"明德市第一中学21～22学年度第2学期进度表" },
        // Digits follow "全角" on worksheets in both terms.
        { 13, 0, 1, 1, u"2022/02/20", u"明德市第一中学２１～２２学年度第２学期进度表" },
        { 13, 0, 1, 0, u"2021/09/01", u"明德市第一中学21～22学年度第1学期进度表" },
        // A start in October is still the first term of the school year that began that autumn.
        { 13, 0, 0, 1, u"2021/10/08", u"明德市第一中学２１～２２学年度第１学期进度表" },
        { 11, 1, 0, 1, u"2023/09/01", u"明德市第一中学２３～２４学年度第１学期校历" },
        { 12, 0, 0, 1, u"2024/03/04", u"明德市第一中学２３～２４学年度第２学期行事历" },
        // The activity calendar with the stored or typed title keeps the user's text.
        { 12, 1, 0, 1, u"2024/03/04", u"我们的行事历" },
        // The year calendar's title is composed but the box keeps its text.
        { 14, 0, 0, 1, u"2024/01/01", u"我们的行事历" },
        { 5, 0, 0, 1, u"2024/03/04", u"我们的行事历" },
    };
    for (const CalendarTitleCase& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.expected).toStdString());
        s.Xiangmu = c.item;
        s.OptQdbtnrfs = c.titleMode;
        gOutputToExcel = c.excel;
        s.OptSzbqj = c.fullWidth;
        gRangeStartDate = QString::fromUtf16(c.rangeStart);
        s.TxtBtnr = QStringLiteral("我们的行事历");
        Bgkt(s, v, window);
        EXPECT_EQ(s.TxtBtnr, QString::fromUtf16(c.expected));
    }
    s.Xiangmu = 14;
    gRangeStartDate = QStringLiteral("2024/01/01");
    EXPECT_EQ(calendarTableTitle(s), QStringLiteral("明德市第一中学２０２４年年历"));
}

TEST_F(TableHeadingTest, TeacherOverviewStatisticsNameTheirTables)
{
    s.Xiangmu = 0;
    s.Kbzl = 4;
    s.ChkGtykjstj.value = 1;
    Bgkt(s, v, window);
    EXPECT_EQ(s.TxtBtnr, QStringLiteral("各天有课节数统计表"));
    s.ChkGtykjstj.value = 0;
    s.ChkGjyktstj.value = 1;
    Bgkt(s, v, window);
    EXPECT_EQ(s.TxtBtnr, QStringLiteral("各节有课天数统计表"));
}

TEST_F(TableHeadingTest, HeadingHasTheTitleLineABlankLineUnlessOwnLayoutAndAMarginLine)
{
    s.TxtBtnr = QStringLiteral("标题");
    v.mTitleIndent = 2;
    v.mOutputText = QStringLiteral("earlier text");
    s.Xiangmu = 6;
    Bgkt(s, v, window);
    EXPECT_EQ(v.mOutputText, QStringLiteral("　　标题\r\n\r\n　\r\n"));
    EXPECT_EQ(v.mTableRowCount, 4);

    s.Xiangmu = 13; // the progress table has its own layout
    s.TxtBtnr = QStringLiteral("标题");
    gRangeStartDate = QStringLiteral("2021/09/01");
    Bgkt(s, v, window);
    EXPECT_EQ(v.mOutputText, QStringLiteral("　　明德市第一中学２１～２２学年度第１学期进度表\r\n　\r\n"));
    EXPECT_EQ(v.mTableRowCount, 3);

    s.Xiangmu = 4;
    gOperationMode = QStringLiteral("查班");
    Bgkt(s, v, window);
    EXPECT_EQ(v.mTableRowCount, 3);
}

// The link line names the support page the installation keeps, and greets when there is none.
TEST_F(TableHeadingTest, LinkLineNamesTheSupportPageAddress)
{
    EXPECT_EQ(footerLinkLine(), QStringLiteral("欢迎使用Kelvora排课软件"));
    platform::saveSetting(QStringLiteral("u"), QStringLiteral(" https://support.example.org/kelvora "));
    EXPECT_EQ(footerLinkLine(), QStringLiteral("Kelvora网址：https://support.example.org/kelvora"));
}

TEST_F(TableHeadingTest, TextFooterPlacesTheLinkLineByTableWidth)
{
    s.Xiangmu = 6;
    const QString link = footerLinkLine();
    struct {
        int width;
        QString footer;
        int lines;
    } cases[] = {
        { 62, QStringLiteral("　") + stamp() + QStringLiteral("\r\n　") + link, 2 },
        { 63, QStringLiteral("　") + stamp() + QStringLiteral("。") + link, 1 },
    };
    for (const auto& c : cases) {
        v.mTableWidthChars = c.width;
        v.mOutputText = QStringLiteral("表\r\n");
        v.mTableRowCount = 5;
        Bgjw(s, v, window);
        EXPECT_EQ(v.mOutputText, QStringLiteral("表\r\n") + c.footer);
        EXPECT_EQ(v.mTableRowCount, 5 + c.lines);
        EXPECT_EQ(window.preview, v.mOutputText);
        EXPECT_EQ(window.progress, 100);
        EXPECT_TRUE(window.previewVisible);
        EXPECT_EQ(window.previewWidthTwips, 21 * 567);
    }
}

TEST_F(TableHeadingTest, TextFooterWritesTheFootnoteAsTypedAndSundayInTheStamp)
{
    fixedNow = QDateTime(QDate(2026, 9, 6), QTime(9, 0));
    s.Xiangmu = 10; // the unified lessons: one blank of margin
    s.TxtFz = QStringLiteral("注：甲&乙");
    v.mTableWidthChars = 70;
    v.mOutputText.clear();
    v.mTableRowCount = 0;
    Bgjw(s, v, window);
    const QStringList lines = v.mOutputText.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], QStringLiteral("　　注：甲&乙"));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("　　本表使用")));
    EXPECT_TRUE(lines[1].contains(QStringLiteral("2026年9月6日星期日。")));
    EXPECT_EQ(v.mTableRowCount, 2);
}

TEST_F(TableHeadingTest, NoticesCloseWithoutStampLinkOrTitleFont)
{
    s.Xiangmu = 2;
    s.ChkZhlsdktz.value = 1;
    s.ChkJbt.value = 1;
    v.mOutputText = QStringLiteral("通知\r\n");
    Bgjw(s, v, window);
    EXPECT_EQ(v.mOutputText, QStringLiteral("通知\r\n"));
    EXPECT_FALSE(window.calls.join(u'|').contains(QStringLiteral("preview font")));

    s.ChkZhlsdktz.value = 0; // the record table itself gets both, and its title in the title font
    s.TxtBtnr = QStringLiteral("临时代课表");
    v.mTitleIndent = 3;
    Bgjw(s, v, window);
    EXPECT_TRUE(v.mOutputText.contains(QStringLiteral("本表使用")));
    EXPECT_TRUE(window.calls.contains(QStringLiteral("preview font 0 9 宋体 16 0")));
}

TEST_F(TableHeadingTest, WorksheetFooterPutsEachFootnoteLineUnderEveryTableThenTheStamp)
{
    gOutputToExcel = 1;
    gExcelApp = std::make_shared<platform::Workbook>();
    gExcelSheet = gExcelApp->sheetRef(1);
    s.Xiangmu = 0;
    s.Pl = 0;
    v.mTablesPerRow = 2;
    v.mTableWidthChars = 4;
    v.mPrintFootnote = 1;
    s.TxtFz = QStringLiteral("甲&乙&丙");
    v.mTableRowCount = 20;
    Bgjw(s, v, window);
    const int second = v.mSelectedWeekdayCount + 3 + 1; // five weekdays, the first columns and the gap
    const QStringList texts
        = { QStringLiteral("甲　　"), QStringLiteral("乙　　"), QStringLiteral("丙　　") };
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(gExcelSheet->text(20 + i, 1), texts[i]);
        EXPECT_EQ(gExcelSheet->text(20 + i, second), texts[i]);
        EXPECT_EQ(gExcelSheet->format(20 + i, 1).horizontal, platform::HAlign::General);
    }
    EXPECT_EQ(gExcelSheet->text(23, 1), stamp());
    EXPECT_EQ(v.mTableRowCount, 23);
    EXPECT_EQ(window.progress, 100);
    EXPECT_TRUE(window.preview.isEmpty());

    // Without a footnote the stamp lands on the row the builder left.
    s.TxtFz.clear();
    v.mTableRowCount = 30;
    Bgjw(s, v, window);
    EXPECT_EQ(gExcelSheet->text(30, 1), stamp());
    EXPECT_EQ(v.mTableRowCount, 30);
}

TEST_F(TableHeadingTest, TimetableViewEndRestylesRowTitlesOnlyWhenFontsDiffer)
{
    s.ChkJbt.value = 1;
    v.mOutputText = QStringLiteral("ab");
    v.mRowsOfTables = 3;
    v.mFirstRowTextLength = 100;
    v.mTitleRowText = QStringLiteral("初一１班课表");
    v.mTitleFontName = v.mBodyFontName = QStringLiteral("宋体");
    v.mTitleFontSize = v.mBodyFontSize = 12;
    Bgjw1(s, v, window);
    EXPECT_FALSE(window.calls.join(u'|').contains(QStringLiteral("preview font")));
    EXPECT_EQ(window.preview, QStringLiteral("ab"));
    EXPECT_EQ(window.progress, 100);

    v.mTitleFontSize = 18;
    Bgjw1(s, v, window);
    EXPECT_TRUE(window.calls.contains(QStringLiteral("preview font 0 6 宋体 18 0")));
    EXPECT_TRUE(window.calls.contains(QStringLiteral("preview font 100 6 宋体 18 0")));
    EXPECT_TRUE(window.calls.contains(QStringLiteral("preview font 200 6 宋体 18 0")));
    EXPECT_TRUE(window.previewVisible);

    window.calls.clear();
    Bgjw2(s, v, window);
    EXPECT_EQ(
        window.calls, QStringList({ QStringLiteral("preview width 11907"), QStringLiteral("preview on") }));
}

} // namespace
