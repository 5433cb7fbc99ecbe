// The workload window's worksheets saved and read back from their files: the course-score table, the
// workload table, the formula list in its one-line and two-line layouts, the summary line, the title of
// the workload table, and exports that fail part-way or cannot be written.
#include "workload/WorkloadExports.h"

#include "WorkloadFixture.h"
#include "core/Model.h"
#include "platform/Errors.h"
#include "platform/FileOpener.h"
#include "platform/Workbook.h"
#include "platform/XlsxReader.h"

#include <QDir>

using namespace Module1;
using platform::BorderIndex;
using platform::BorderWeight;
using platform::CellRange;
using platform::LineStyle;

namespace {

class WorkloadExportsTest : public workloadtest::WorkloadModelTest {
protected:
    void SetUp() override
    {
        WorkloadModelTest::SetUp();
        // The trailing slash is needed because file names are appended to the folder as they are.
        gFileFolder = tempDir.path() + QLatin1Char('/');
        platform::setFileOpener([this](const QString& path) {
            opened << path;
            return true;
        });
    }
    void TearDown() override
    {
        // The opener holds a pointer to this fixture and is set for the whole program, so it must
        // be removed before the fixture is gone.
        platform::setFileOpener({});
        WorkloadModelTest::TearDown();
    }
    // Runs one complete export: the file must be saved, opened exactly once, and the busy counter
    // back at zero. The sheet returned belongs to book, which the next call replaces, so a
    // reference from an earlier call must not be used after that.
    const platform::Worksheet& exported(
        const QString& title, const std::function<void(const workload::SheetProgress&)>& write)
    {
        progress.clear();
        const QString saved = workload::ExportWorkloadSheet(title, write, [this](int v) { progress << v; });
        EXPECT_FALSE(saved.isEmpty());
        EXPECT_EQ(opened, QStringList { saved });
        EXPECT_EQ(gExcelBusy, 0);
        // Cleared so that a second export in the same test again finds exactly one opened path.
        opened.clear();
        QString error;
        book = platform::readXlsx(saved, &error);
        EXPECT_TRUE(book) << error.toStdString();
        return book->sheet(1);
    }
    // Rows and columns count from 1, as in the sheet.
    static QStringList rowTexts(const platform::Worksheet& sheet, int row, int columns)
    {
        QStringList out;
        for (int c = 1; c <= columns; ++c)
            out << sheet.text(row, c);
        return out;
    }
    static BorderWeight rightWeight(const platform::Worksheet& sheet, int row, int column)
    {
        return sheet.format(row, column).border(BorderIndex::Right).weight;
    }
    static LineStyle rightStyle(const platform::Worksheet& sheet, int row, int column)
    {
        return sheet.format(row, column).border(BorderIndex::Right).style;
    }
    QStringList savedFiles() const
    {
        return QDir(tempDir.path()).entryList({ QStringLiteral("*.xlsx") }, QDir::Files);
    }

    QStringList opened;
    QList<int> progress;
    // Keeps the workbook alive for as long as a test uses the sheet reference from exported.
    std::shared_ptr<platform::Workbook> book;
};

TEST_F(WorkloadExportsTest, ScoreSheetOfThreeGradesAndTwelveCourses)
{
    workload::ScoreSheetData d;
    // The trailing blanks must not reach the title, where the name is followed directly by 课程分值表.
    d.schoolName = QStringLiteral("实验中学  ");
    d.unitCaption = QStringLiteral("每10分的节数");
    d.grid.push_back({ "代码", "课　　　　　　　程", "简称", "初一", "初二", "初三" });
    for (int k = 1; k <= 12; ++k)
        d.grid.push_back({ QStringLiteral("%1").arg(k, 3, 10, QLatin1Char('0')),
            QStringLiteral("课程%1").arg(k), QStringLiteral("课"), "12", "11", "10" });
    d.gradeCount = 3;
    d.bodySize = 12;
    d.date = QStringLiteral("2026年9月1日");
    const platform::Worksheet& s = exported(
        QStringLiteral("实验中学课程分值表"), [&d](const auto& p) { workload::WriteScoreSheet(d, p); });

    // Title, summary and headings take rows 1 to 3, so the twelve courses fill rows 4 to 15. Three
    // fixed columns and three grades make six columns, the width of the merged title.
    EXPECT_EQ(s.text(1, 1), QStringLiteral("实验中学课程分值表（每10分的节数）"));
    EXPECT_EQ(s.text(2, 1), QStringLiteral("参与统计的课程数：12　　2026年9月1日"));
    // The full-width blanks that pad the 课程 heading in the window are dropped in the sheet.
    EXPECT_EQ(rowTexts(s, 3, 6), (QStringList { "代码", "课程", "简称", "初一", "初二", "初三" }));
    EXPECT_EQ(rowTexts(s, 4, 6), (QStringList { "001", "课程1", "课", "12", "11", "10" }));
    EXPECT_EQ(s.text(15, 2), QStringLiteral("课程12"));
    EXPECT_TRUE(s.text(16, 1).isEmpty());
    // Asked through a cell inside the merge, so the whole area must come back and not just its
    // first cell.
    EXPECT_EQ(s.mergeArea(1, 3), CellRange(1, 1, 1, 6));
    EXPECT_EQ(s.mergeArea(2, 5), CellRange(2, 1, 2, 6));
    EXPECT_EQ(s.format(1, 1).font.name, QStringLiteral("黑体"));
    EXPECT_EQ(s.format(1, 1).font.size, 11);
    EXPECT_EQ(s.format(15, 4).font.size, 12);
    EXPECT_EQ(s.format(3, 4).border(BorderIndex::Top).style, LineStyle::Double);
    EXPECT_EQ(s.format(3, 4).border(BorderIndex::Bottom).weight, BorderWeight::Medium);
    // The medium rule right of column C runs over rows 3 to 15 only.
    for (int r = 3; r <= 15; ++r)
        EXPECT_EQ(rightWeight(s, r, 3), BorderWeight::Medium) << r;
    EXPECT_EQ(rightStyle(s, 16, 3), LineStyle::None);
    EXPECT_TRUE(s.pageSetup().printGridlines);
    EXPECT_TRUE(s.pageSetup().centerHorizontally);
    // One page wide with the heading row on every page.
    EXPECT_EQ(s.pageSetup().fitToPagesWide, 1);
    // Zero leaves the height open: a long table runs over several pages and is not squeezed onto
    // one.
    EXPECT_EQ(s.pageSetup().fitToPagesTall, 0);
    EXPECT_EQ(s.pageSetup().printTitleFirstRow, 3);
    EXPECT_EQ(s.pageSetup().printTitleLastRow, 3);
    EXPECT_EQ(progress.last(), 100);
}

TEST_F(WorkloadExportsTest, WorkloadSheetDropsFullWidthBlanksAndNamesThePeriods)
{
    workload::WorkloadSheetData d;
    d.title = QStringLiteral("实验中学教师工作量表");
    d.summary = QStringLiteral("参与统计人数:2人");
    d.maxCourseHeads = 2;
    // Two columns, two course heads and five closing columns make the nine that the title is
    // merged across.
    d.table = {
        { "代码", "教　　师", "课头1的节数", "课头2的节数", "班   主   任", "其他分", "工作量分",
            "分津贴(元)", "津 贴(元)" },
        { "001", "张　三", "语文初一 12", "数学初二 6", "初一(1)", "2", "30.00", "1.667", "1800.00" },
        { "002", "李小四", "英语初三 3", "", "", "", "3.00", "", "" },
    };
    d.listedTeacherCount = 1234;
    d.bodySize = 10;
    const platform::Worksheet& s
        = exported(d.title, [&d](const auto& p) { workload::WriteWorkloadSheet(d, p); });

    EXPECT_EQ(s.text(1, 1), d.title);
    EXPECT_EQ(s.text(2, 1), d.summary);
    // The full-width blanks go from headings and names, while 津 贴(元) keeps its ordinary space.
    EXPECT_EQ(rowTexts(s, 3, 9),
        (QStringList { "代码", "教师", "课头1的节数", "课头2的节数", "班主任", "其他分", "工作量分",
            "分津贴(元)", "津 贴(元)" }));
    // 节 is added to course heads that hold something; the empty second head of teacher 002 stays
    // empty and does not become a lone 节.
    EXPECT_EQ(rowTexts(s, 4, 5), (QStringList { "001", "张三", "语文初一 12节", "数学初二 6节", "初一(1)" }));
    EXPECT_EQ(rowTexts(s, 5, 4), (QStringList { "002", "李小四", "英语初三 3节", "" }));
    // The figures are numbers that a sheet can add up, shown with the decimals the window shows.
    const struct {
        int row, column;
        double value;
        // The format follows the decimals of the text: 2 gives 0, 30.00 gives 0.00 and 1.667 gives
        // 0.000. Stored as a plain number, 30.00 would otherwise show as 30.
        const char* format;
    } figures[] = { { 4, 6, 2, "0" }, { 4, 7, 30, "0.00" }, { 4, 8, 1.667, "0.000" }, { 4, 9, 1800, "0.00" },
        { 5, 7, 3, "0.00" } };
    for (const auto& f : figures) {
        EXPECT_EQ(s.value(f.row, f.column), platform::CellValue::ofNumber(f.value))
            << f.row << "," << f.column;
        EXPECT_EQ(s.format(f.row, f.column).numberFormat, QString::fromUtf8(f.format))
            << f.row << "," << f.column;
    }
    // An empty figure leaves the cell empty; a zero there would look like a real result.
    EXPECT_TRUE(s.isEmpty(5, 8));
    // The code has to stay text, or 001 would lose its zeros.
    EXPECT_EQ(s.value(4, 1), platform::CellValue::ofText(QStringLiteral("001")));
    EXPECT_EQ(s.mergeArea(1, 1), CellRange(1, 1, 1, 9));
    EXPECT_EQ(s.mergeArea(2, 1), CellRange(2, 1, 2, 9));
    EXPECT_EQ(s.format(1, 1).font.size, 16);
    EXPECT_EQ(s.format(5, 2).font.size, 10);
    EXPECT_EQ(s.format(3, 1).border(BorderIndex::Bottom).weight, BorderWeight::Thick);
    EXPECT_EQ(rightWeight(s, 5, 2), BorderWeight::Thick);
    EXPECT_EQ(rightWeight(s, 5, 8), BorderWeight::Medium);
    EXPECT_EQ(rightStyle(s, 5, 4), LineStyle::Continuous);
    // The width follows listedTeacherCount and not the rows in the table: 1234 gives four
    // characters although only two teachers are listed here.
    EXPECT_EQ(s.columnWidth(1), 4);

    // A short list keeps column A three characters wide.
    d.listedTeacherCount = 2;
    EXPECT_EQ(
        exported(d.title, [&d](const auto& p) { workload::WriteWorkloadSheet(d, p); }).columnWidth(1), 3);
}

TEST_F(WorkloadExportsTest, FormulaSheetLayouts)
{
    workload::FormulaSheetData d;
    d.schoolName = QStringLiteral("实验中学");
    d.summary = QStringLiteral("参与统计人数:2人");
    d.teacherRows = 2;
    // The third and fourth texts carry the prefixes used in the window, code with name and 津贴. The
    // sheet has the code and name in their own columns, so both prefixes must be cut off.
    d.teachers = {
        { "001", "张　三", "001张　三：2.5×12（语文初一）= 30.00", "　　 津贴：1.50×30.00 = 45.00元" },
        { "003", "欧阳明华", "003欧阳明华：1×3（英语初三）= 3.00", "　　 津贴：1.50×3.00 = 4.50元" },
    };
    struct Case {
        bool allowances, sameLine;
        const char* title;
        int columns; // of the heading row
        bool twoLines;
    };
    // sameLine matters when allowances are shown: it puts them in a fourth column, and without it
    // they go on a second line under the formula. With no allowances there are three columns and
    // one line for each teacher.
    const Case cases[] = {
        { true, true, "实验中学各教师的工作量分和津贴计算式", 4, false },
        { true, false, "实验中学各教师的工作量分和津贴计算式", 3, true },
        { false, false, "实验中学各教师的工作量分计算式", 3, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        d.allowances = c.allowances;
        d.sameLine = c.sameLine;
        const platform::Worksheet& s = exported(
            QString::fromUtf8(c.title), [&d](const auto& p) { workload::WriteFormulaSheet(d, p); });
        EXPECT_EQ(s.text(1, 1), QString::fromUtf8(c.title));
        EXPECT_EQ(s.mergeArea(1, 1), CellRange(1, 1, 1, c.columns));
        EXPECT_EQ(s.text(3, 1), QStringLiteral("代码"));
        EXPECT_EQ(s.text(3, 4).isEmpty(), c.columns == 3);
        if (!c.twoLines) {
            EXPECT_EQ(rowTexts(s, 4, 4),
                (QStringList { "001", "张　三", "2.5×12（语文初一）= 30.00",
                    c.allowances ? "1.50×30.00 = 45.00元" : "" }));
            EXPECT_EQ(s.text(5, 3), QStringLiteral("1×3（英语初三）= 3.00"));
            EXPECT_EQ(s.mergeArea(4, 1), CellRange::cell(4, 1));
            EXPECT_EQ(rightWeight(s, 5, 2), BorderWeight::Medium);
        } else {
            EXPECT_EQ(rowTexts(s, 4, 3), (QStringList { "001", "张　三", "2.5×12（语文初一）= 30.00" }));
            // In the two-line layout teacher k takes rows 2k + 2 and 2k + 3: the first has rows 4
            // and 5, the second 6 and 7.
            EXPECT_EQ(s.text(5, 3), QStringLiteral("1.50×30.00 = 45.00元"));
            EXPECT_EQ(s.text(6, 2), QStringLiteral("欧阳明华"));
            EXPECT_EQ(s.text(7, 3), QStringLiteral("1.50×3.00 = 4.50元"));
            // Code and name are merged over both lines of a teacher, so asking at the lower row
            // must give the area that starts one row higher.
            EXPECT_EQ(s.mergeArea(5, 1), CellRange(4, 1, 5, 1));
            EXPECT_EQ(s.mergeArea(7, 2), CellRange(6, 2, 7, 2));
            EXPECT_EQ(rightWeight(s, 7, 2), BorderWeight::Medium);
        }
        EXPECT_EQ(s.format(1, 1).font.name, QStringLiteral("黑体"));
    }
}

TEST_F(WorkloadExportsTest, SummaryLineAndTableTitle)
{
    // An empty value per point and an empty total drop their parts together with the labels.
    EXPECT_EQ(workload::SummaryLine(12, "345.5", "", "", "2026年9月1日"),
        QStringLiteral("参与统计人数:12人　　总工作量分：345.5分　　2026年9月1日"));
    EXPECT_EQ(workload::SummaryLine(12, "345.5", "1.50", "518.25", "2026年9月1日"),
        QStringLiteral("参与统计人数:12人　　总工作量分：345.5分　　每一分津贴数：1."
                       "50元　　实际总津贴数：518.25元　　2026年9月1日"));

    struct Case {
        QStringList days;
        std::array<bool, 3> halfDays;
        QList<int> periods;
        const char* title;
    };
    // The three flags stand for 上午, 下午 and 晚上 in that order. Days are joined without a separator,
    // periods with 、, and an empty choice adds nothing, not even 星期 or 第…节.
    const Case cases[] = {
        { { "一", "三" }, { true, false, false }, { 1, 2 }, "实验中学星期一三上午第1、2节教师工作量表" },
        { {}, { false, false, false }, {}, "实验中学教师工作量表" },
        { {}, { false, true, true }, { 10 }, "实验中学下午晚上第10节教师工作量表" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(workload::WorkloadTableTitle(QStringLiteral("实验中学  "), c.days, c.halfDays, c.periods),
            QString::fromUtf8(c.title));
}

TEST_F(WorkloadExportsTest, AFailedOrUnwritableExportIsReportedAndLeavesNoFile)
{
    // A sheet that fails part-way: the message names how far it came; nothing is saved or opened.
    const QString none = workload::ExportWorkloadSheet(QStringLiteral("工作量表"),
        [](const workload::SheetProgress& p) {
            // The last progress value before the failure is the percentage in the message. The
            // outer callback is empty here, so reporting progress has to work without one.
            p(40);
            throw platform::RuntimeError(9, QStringLiteral("test"));
        },
        {});
    EXPECT_TRUE(none.isEmpty());
    EXPECT_TRUE(dialogs->saw(QStringLiteral("　　导出“工作量表”时出错（已完成40%），没有保存文件。")));
    // Both globals must be reset after the exception too, or later exports would find the previous
    // one still under way.
    EXPECT_EQ(gExcelBusy, 0);
    EXPECT_FALSE(gExcelWorkbook);
    // A folder that cannot be written.
    gFileFolder = tempDir.path() + QStringLiteral("/missing/");
    workload::WorkloadSheetData d;
    d.table = { { "代码" } };
    EXPECT_TRUE(workload::ExportWorkloadSheet(
        QStringLiteral("工作量表"), [&d](const auto& p) { workload::WriteWorkloadSheet(d, p); }, {})
                    .isEmpty());
    EXPECT_TRUE(dialogs->saw(QStringLiteral("无法创建Excel表格！")));
    EXPECT_EQ(gExcelBusy, 0);
    EXPECT_TRUE(opened.isEmpty());
    // Looks in the temporary folder, where the first export would have left its file; together
    // with the empty opened list this covers both failures.
    EXPECT_TRUE(savedFiles().isEmpty());
}

} // namespace
