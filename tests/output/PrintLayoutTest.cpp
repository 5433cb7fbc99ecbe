// What the toolbar does with a finished view, without the window: the printed documents of a report and of
// rows of timetables, the names proposed for saving, and the page set-up of an exported worksheet.
#include "output/view/PrintLayout.h"
#include "core/Model.h"
#include "output/TimetableSheetFixture.h"
#include "output/layout/PageGeometry.h"
#include "platform/Workbook.h"

using namespace output;
using namespace Module1;

namespace {

class PrintLayoutCoreTest : public testkit::TimetableSheetTest {
protected:
    void SetUp() override
    {
        TimetableSheetTest::SetUp();
        gOperationMode = QStringLiteral("查班");
        gFileBasePath = QStringLiteral("/home/x/demo");
        s.ChkZdjz[1].value = 1;
    }
};

TEST_F(PrintLayoutCoreTest, TimetablesPrintAPageADocument)
{
    // Three tables, 2 a row, 1 row a page: two pages a copy; the title line in the title font.
    s.Xiangmu = 0;
    s.Kbzl = static_cast<int>(TimetableKind::Teacher);
    s.ChkJbt.value = 1;
    v.mSelectedTeacherRoomCount = 3;
    v.mTablesPerRow = 2;
    v.mRowsPerPage = 1;
    v.mTitleIndent = 2;
    v.mTitleRowText = QStringLiteral("　　课表　　　课表");
    const QString row1 = v.mTitleRowText + QStringLiteral("\r\n\r\n┃甲┃\r\n");
    const QString row2 = v.mTitleRowText + QStringLiteral("\r\n\r\n┃乙┃\r\n");
    v.mFirstRowTextLength = static_cast<int>(row1.size());
    const std::vector<PrintDocument> one = printDocuments(s, v, window, row1 + row2, 1);
    ASSERT_EQ(one.size(), 2u);
    const int title = static_cast<int>(QStringLiteral("课表　　　课表").size()) + 2;
    EXPECT_EQ(one[0][1], (PrintPiece { true, row1.left(title), false }));
    EXPECT_EQ(one[0][2], (PrintPiece { false, row1.mid(title), true }));
    EXPECT_EQ(one[1][1].text, row2.left(title));
    EXPECT_EQ(printDocuments(s, v, window, row1 + row2, 2).size(), 4u);
    EXPECT_TRUE(printDocuments(s, v, window, row1 + row2, 0).empty());
}

TEST_F(PrintLayoutCoreTest, ReportsPrintACopyADocumentWithTheTitleFirst)
{
    s.Xiangmu = static_cast<int>(PrintItem::TeacherNames);
    s.TxtBtnr = QStringLiteral("标题");
    s.TxtZbj = QStringLiteral("0");
    v.mTitleIndent = 3;
    const QString text = QStringLiteral("　　　标题\r\n┃表┃\r\n");
    const std::vector<PrintDocument> docs = printDocuments(s, v, window, text, 2);
    ASSERT_EQ(docs.size(), 2u);
    ASSERT_EQ(docs[0].size(), 3u);
    EXPECT_EQ(docs[0][1], (PrintPiece { true, QStringLiteral("　　　标题"), false }));
    EXPECT_EQ(docs[0][2], (PrintPiece { false, QStringLiteral("\r\n┃表┃\r\n"), false }));
}

TEST_F(PrintLayoutCoreTest, TheTitleFontEndsWithTheTitleLine)
{
    // The title line has no left margin, the lines under it have: the title font covers the title line
    // alone, so the blank line under it prints in the body font, as the preview shows it.
    s.Xiangmu = static_cast<int>(PrintItem::UnifiedLessons);
    s.TxtBtnr = QStringLiteral("标题");
    s.TxtZbj = QStringLiteral("1.5");
    v.mTitleIndent = 3;
    const QString margin = HZbjkg(s, v, window);
    ASSERT_FALSE(margin.isEmpty());
    const QString title = QStringLiteral("　　　标题");
    const QString text = title + QStringLiteral("\r\n") + margin + QStringLiteral("　\r\n┃表┃\r\n");
    const std::vector<PrintDocument> docs = printDocuments(s, v, window, text, 1);
    ASSERT_EQ(docs.size(), 1u);
    ASSERT_EQ(docs[0].size(), 3u);
    EXPECT_EQ(docs[0][1], (PrintPiece { true, title, false }));
    EXPECT_EQ(docs[0][2], (PrintPiece { false, text.mid(title.size()), false }));
}

TEST_F(PrintLayoutCoreTest, ProposedNames)
{
    s.Xiangmu = static_cast<int>(PrintItem::TeachingProgress);
    v.mAutoTitle = QStringLiteral("２０２６学年度第一学期教学进度表");
    EXPECT_EQ(proposedSaveName(s, v), QStringLiteral("/home/x/demo_") + v.mAutoTitle.right(9));
    s.Xiangmu = static_cast<int>(PrintItem::TeacherNames);
    v.mAutoTitle = QStringLiteral("　教师/简称表");
    EXPECT_EQ(proposedSaveName(s, v), QStringLiteral("/home/x/demo_　教师_简称表"));

    // Timetables: the title composed again, no leading blank, "（有表格线）".
    s.Xiangmu = 0;
    s.Kbzl = 0;
    const QString name = proposedSaveName(s, v);
    EXPECT_TRUE(name.startsWith(QStringLiteral("/home/x/demo_"))) << name.toStdString();
    EXPECT_FALSE(name.contains(QStringLiteral("_　")));
    EXPECT_TRUE(name.endsWith(QStringLiteral("课表（有表格线）"))) << name.toStdString();

    // A merged timetable names both files; the base path stays as it was.
    gOperationMode = QStringLiteral("合并正课补课课表");
    gChosenFilePath = QStringLiteral("/home/x/holiday.dat");
    EXPECT_TRUE(proposedSaveName(s, v).startsWith(QStringLiteral("/home/x/demo&holiday_")));
    EXPECT_EQ(gFileBasePath, QStringLiteral("/home/x/demo"));
}

TEST_F(PrintLayoutCoreTest, ExportPageSetUp)
{
    struct Case {
        int paper;
        int code;
    };
    for (const Case& c : { Case { 0, 9 }, Case { 1, 8 }, Case { 2, 12 }, Case { 3, 13 } }) {
        platform::Worksheet sheet;
        s.CmbZx = c.paper;
        s.ChkZdjz[0].value = 1;
        s.ChkZdjz[1].value = 0;
        setUpExportPage(s, sheet);
        EXPECT_EQ(sheet.pageSetup().paperSize, c.code);
        EXPECT_TRUE(sheet.pageSetup().centerHorizontally);
        EXPECT_FALSE(sheet.pageSetup().centerVertically);
        EXPECT_EQ(sheet.pageSetup().leftMargin, 0);
        EXPECT_GT(sheet.pageSetup().topMargin, 0);
        EXPECT_EQ(sheet.pageSetup().headerMargin, 0);
    }
    // Gridlines for reports, not for class timetables; one workbook a table keeps the sheet's page.
    platform::Worksheet report, timetable, perTable;
    s.Xiangmu = static_cast<int>(PrintItem::TeacherNames);
    setUpExportPage(s, report);
    EXPECT_TRUE(report.pageSetup().printGridlines);
    s.Xiangmu = 0;
    s.Kbzl = 0;
    setUpExportPage(s, timetable);
    EXPECT_FALSE(timetable.pageSetup().printGridlines);
    s.CmbKbfbfs = 2;
    s.CmbZx = 1;
    setUpExportPage(s, perTable);
    EXPECT_EQ(perTable.pageSetup(), platform::PageSetup {});
}

} // namespace
