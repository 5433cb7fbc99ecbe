// The four worksheets of an exam, saved and read back from their files: the staff table, the
// invigilation table with its codes dropped, one notice per teacher in blocks of equal height, the
// table of needed and actual invigilations, and the exports that fail or cannot be written.
#include "exams/InvigilationExports.h"

#include "SmallSchool.h"
#include "core/Formatting.h"
#include "core/Model.h"
#include "platform/Clock.h"
#include "platform/FileOpener.h"
#include "platform/Workbook.h"
#include "platform/XlsxReader.h"
#include "support/TestEnv.h"

#include <QDir>

using namespace exams;
using namespace Module1;
using platform::BorderIndex;
using platform::CellRange;
using platform::LineStyle;

namespace {

// The tables are indexed by size_t while the tests count in int. The index must not be negative,
// since it would turn into a huge one.
std::size_t at(int i)
{
    return static_cast<std::size_t>(i);
}

// A test fills the state, has exported() save and reopen the workbook, and compares cells and
// formats with what the file really holds. The file opener is replaced, so a saved file is only
// noted in opened and no program starts.
class InvigilationExportsTest : public testkit::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        examstest::buildSmallSchool(s, 2, 8);
        // The two full-width spaces at the end are padding. The titles expected below have the
        // name without them.
        gSchoolShortNamePadded = QStringLiteral("实验中学　　");
        gSchedulingDepartment = QStringLiteral("教务处");
        s.examName = QStringLiteral("期中考试");
        gFileFolder = tempDir.path() + QLatin1Char('/');
        // The lambda keeps a pointer to this fixture, so it must not outlive it. Returning true
        // reports to the export that the file was opened.
        platform::setFileOpener([this](const QString& path) {
            opened << path;
            return true;
        });
    }
    void TearDown() override
    {
        // Removes the opener that points to this fixture before the fixture goes away; otherwise a
        // later test could call into a destroyed object.
        platform::setFileOpener({});
        ModelTest::TearDown();
    }
    // Three room exams: teacher 1 invigilates rows 1 and 3, teacher 3 row 2, teacher 2 none.
    void fillTable()
    {
        // Row 0 is the heading row, so three room exams need four rows and the loop below writes
        // to r + 1.
        s.MSFG.resize(4);
        const char16_t* rows[3][kInvigilationColumns] = {
            { u"1", u"1", u"24/05/07", u"8:00", u"9:40", u"初一1班", u"30", u"001第一考场", u"240101",
                u"240130", u"001语文", u"001甲", u"003丙" },
            { u"1", u"2", u"24/05/07", u"8:00", u"9:40", u"初一2班", u"120", u"002第二考场", u"240131",
                u"240250", u"001语文", u"003丙", u"" },
            { u"2", u"1", u"24/05/08", u"10:00", u"11:40", u"初一1班", u"30", u"001第一考场", u"001", u"030",
                u"英语", u"001甲", u"" },
        };
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < kInvigilationColumns; ++c)
                s.MSFG[at(r + 1)][at(c)] = QString::fromUtf16(rows[r][c]);
        s.mTableRowCount = 3;
        // The arranged cells are kept equal to the displayed table, so the exports find the same
        // rows in either of them.
        s.mInvigilationCells.assign(s.MSFG.begin(), s.MSFG.end());
        // Each duty takes four digits naming a table row: "00010003" is rows 1 and 3, and "0002"
        // is row 2. These must agree with the names in the last two columns above.
        s.mTeacherDutyRows[1] = QStringLiteral("00010003");
        s.mTeacherDutyRows[3] = QStringLiteral("0002");
        // The largest number of duties of one teacher, here the two of teacher 1. The notices take
        // the height of every block from it.
        s.mMaxActualCount = 2;
        // The star marks a locked count and must not reach the worksheet, where 3 is expected.
        s.MSFGJs[1].needed = QStringLiteral("*3");
        s.MSFGJs[1].actual = QStringLiteral("2");
        s.MSFGJs[3].needed = QStringLiteral("2");
        s.MSFGJs[3].actual = QStringLiteral("1");
    }
    // The first sheet of the file the export saved and opened.
    const platform::Worksheet& exported(ExportKind kind)
    {
        const QString path = exportSheet(kind, s);
        EXPECT_FALSE(path.isEmpty());
        // One export must open exactly one file, and the busy counter must be back at zero
        // afterwards.
        EXPECT_EQ(opened.size(), 1);
        EXPECT_EQ(gExcelBusy, 0);
        QString error;
        // The workbook is kept in a member because the returned sheet is a reference into it. The
        // next call replaces the workbook and ends the life of earlier references, which is why
        // tests that export twice put the first sheet in its own scope.
        book = platform::readXlsx(path, &error);
        EXPECT_TRUE(book) << error.toStdString();
        // Cleared so that the next export in the same test again counts exactly one opened file.
        opened.clear();
        return book->sheet(1);
    }
    static QStringList rowTexts(const platform::Worksheet& sheet, int row, int columns)
    {
        QStringList out;
        for (int c = 1; c <= columns; ++c)
            out << sheet.text(row, c);
        return out;
    }
    QStringList savedFiles() const
    {
        return QDir(tempDir.path()).entryList({ QStringLiteral("*.xlsx") }, QDir::Files);
    }

    InvigilationState s;
    QStringList opened;
    std::shared_ptr<platform::Workbook> book;
};

} // namespace

TEST_F(InvigilationExportsTest, StaffSheetHoldsTheTitleAndTheStaffRows)
{
    {
        const platform::Worksheet& sheet = exported(ExportKind::Staff);
        EXPECT_EQ(sheet.text(1, 1), QStringLiteral("实验中学期中考试工作人员表"));
        EXPECT_EQ(
            rowTexts(sheet, 2, 2), (QStringList { QStringLiteral("考点主任"), QStringLiteral("副主任　") }));
        EXPECT_EQ(sheet.text(2, 11), QStringLiteral("负责考场"));
        // No staff has been entered yet, so nothing may stand below the title in row 1 and the
        // headings in row 2.
        EXPECT_TRUE(sheet.usedRange().lastRow <= 2) << sheet.usedRange().toA1().toStdString();
        EXPECT_EQ(sheet.mergeArea(1, 1), CellRange(1, 1, 1, 11));
        EXPECT_EQ(sheet.format(1, 1).font.name, QStringLiteral("黑体"));
        EXPECT_EQ(sheet.format(1, 1).font.size, 16);
        EXPECT_DOUBLE_EQ(sheet.rowHeight(1), 30.75);
        EXPECT_EQ(sheet.format(2, 5).border(BorderIndex::Top).style, LineStyle::Double);
        EXPECT_EQ(sheet.format(2, 5).border(BorderIndex::Bottom).style, LineStyle::Continuous);
        EXPECT_TRUE(sheet.pageSetup().printGridlines);
        EXPECT_TRUE(sheet.pageSetup().centerHorizontally);
        // One page wide, the heading row on every page, the sheet named by the title.
        EXPECT_EQ(sheet.pageSetup().fitToPagesWide, 1);
        // Zero leaves the number of pages downwards open, so a long table is narrowed to one page
        // across without being squeezed onto a single sheet of paper.
        EXPECT_EQ(sheet.pageSetup().fitToPagesTall, 0);
        EXPECT_EQ(sheet.pageSetup().printTitleFirstRow, 2);
        EXPECT_EQ(sheet.pageSetup().printTitleLastRow, 2);
        // 36 points are half an inch. The margin is stored in inches in the file, so a little is
        // allowed for rounding.
        EXPECT_LE(sheet.pageSetup().leftMargin, 36.01);
        EXPECT_EQ(sheet.name(), QStringLiteral("实验中学期中考试工作人员表"));
    }
    // Entries in rows 1 and 3 with row 2 empty: both go out, and a name keeps its text format.
    s.MSFG1[1][0] = QStringLiteral("张三");
    // Staff row r goes to sheet row r + 2, so this entry is expected in row 5. The row count set
    // below is 2, and an export that stopped there would lose this row.
    s.MSFG1[3][10] = QStringLiteral("1~3");
    s.gStaffRowCount = 2;
    const platform::Worksheet& sheet = exported(ExportKind::Staff);
    EXPECT_EQ(sheet.text(3, 1), QStringLiteral("张三"));
    EXPECT_EQ(sheet.text(5, 11), QStringLiteral("1~3"));
    // The text format keeps a spreadsheet program from reading an entry such as "1~3" as something
    // other than text.
    EXPECT_EQ(sheet.format(5, 11).numberFormat, QStringLiteral("@"));
}

TEST_F(InvigilationExportsTest, InvigilationSheetDropsCodesButKeepsNumbersAndDates)
{
    fillTable();
    const platform::Worksheet& sheet = exported(ExportKind::Invigilation);
    EXPECT_EQ(sheet.text(1, 1), QStringLiteral("实验中学期中考试监考表"));
    EXPECT_EQ(sheet.mergeArea(1, 1), CellRange(1, 1, 1, 13));
    EXPECT_EQ(sheet.text(2, 4), QStringLiteral("开始"));
    EXPECT_EQ(sheet.text(2, 5), QStringLiteral("结束"));
    EXPECT_EQ(sheet.text(2, 6), QStringLiteral("班级"));
    EXPECT_EQ(sheet.text(2, 8), QStringLiteral("考场"));
    EXPECT_EQ(sheet.text(2, 11), QStringLiteral("科目"));
    EXPECT_EQ(rowTexts(sheet, 3, 13),
        (QStringList { "1", "1", "24/05/07", "8:00", "9:40", "初一1班", "30", "第一考场", "240101", "240130",
            "语文", "甲", "丙" }));
    // A count of three digits and exam numbers with leading zeros stay whole; a subject without code too.
    EXPECT_EQ(sheet.text(4, 7), QStringLiteral("120"));
    // "001" consists of three digits like a code, but nothing follows it, so it has to stay.
    // Stored as a number it would lose its zeros, hence the text format checked below.
    EXPECT_EQ(sheet.text(5, 9), QStringLiteral("001"));
    EXPECT_EQ(sheet.text(5, 10), QStringLiteral("030"));
    EXPECT_EQ(sheet.text(5, 11), QStringLiteral("英语"));
    EXPECT_EQ(sheet.format(5, 9).numberFormat, QStringLiteral("@"));
    EXPECT_EQ(sheet.format(5, 2).border(BorderIndex::Right).weight, platform::BorderWeight::Medium);
    EXPECT_EQ(sheet.format(5, 9).border(BorderIndex::Right).style, LineStyle::Continuous);
    EXPECT_EQ(sheet.format(2, 13).border(BorderIndex::Top).style, LineStyle::Double);

    struct Case {
        const char* text;
        const char* written;
    };
    // Three leading digits are dropped only when text follows them, as in "005王五". The date has a
    // slash in third place, "240101" goes on with digits, and "12" is too short, so these stay
    // whole.
    for (const Case& c : { Case { "005王五", "王五" }, Case { "24/05/07", "24/05/07" },
             Case { "240101", "240101" }, Case { "12", "12" }, Case { "", "" } })
        EXPECT_EQ(withoutCode(QString::fromUtf8(c.text)), QString::fromUtf8(c.written)) << c.text;
}

TEST_F(InvigilationExportsTest, NoticesComeInBlocksOfEqualHeightForTeachersWithDuties)
{
    fillTable();
    const QDate today = platform::today();
    const QString signature
        = QString(8, QChar(0x3000)) + QStringLiteral("教务处") + QChar(0x3000) + DateTextSlashed(today);
    // Equal to the mMaxActualCount set in fillTable(). A block is m + 10 = 12 rows high whatever
    // the teacher's own number of duties, so the second one starts at row 13.
    const int m = 2;
    {
        const platform::Worksheet& sheet = exported(ExportKind::Notices);
        // Teacher 1 from row 1, teacher 2 (no duties) left out, teacher 3 from row M + 11.
        for (int start : { 1, m + 11 })
            EXPECT_EQ(sheet.text(start, 1), QStringLiteral("实验中学期中考试监考通知")) << start;
        EXPECT_EQ(sheet.text(3, 1), s.mTeacherNames[1] + QStringLiteral("老师："));
        EXPECT_EQ(sheet.text(m + 13, 1), s.mTeacherNames[3] + QStringLiteral("老师："));
        EXPECT_EQ(rowTexts(sheet, 5, 5), (QStringList { "序号", "日期", "时间", "考场", "科目" }));
        // The first duty is five rows below the start of the block, under the heading row. Start
        // and end are joined into one time, and the codes of room and subject are dropped.
        EXPECT_EQ(rowTexts(sheet, 6, 5), (QStringList { "1", "24/05/07", "8:00—9:40", "第一考场", "语文" }));
        EXPECT_EQ(
            rowTexts(sheet, 7, 5), (QStringList { "2", "24/05/08", "10:00—11:40", "第一考场", "英语" }));
        // The note comes straight after the teacher's last duty, here in row 8, followed by the
        // thanks and the signature.
        EXPECT_EQ(sheet.text(8, 1), QStringLiteral("　　请在开考前15分钟到教务处领试卷。"));
        EXPECT_EQ(sheet.text(9, 1), QStringLiteral("谢谢！"));
        EXPECT_EQ(sheet.text(10, 1), signature);
        // Row 18 is the first duty row of the block that starts at 13, so teacher 3 is matched
        // with table row 2.
        EXPECT_EQ(sheet.text(m + 16, 4), QStringLiteral("第二考场"));
        // A third block would start at 13 + 12 = 25. The row is empty because teacher 2 has no
        // duties and leaves no gap or blank notice.
        EXPECT_TRUE(sheet.isEmpty(2 * m + 21, 1));
        // Each block has the title merged in 14-point 黑体, the header line and its own bottom line.
        for (int start : { 1, m + 11 }) {
            EXPECT_EQ(sheet.mergeArea(start, 1), CellRange(start, 1, start, 5)) << start;
            EXPECT_EQ(sheet.format(start, 1).font.size, 14) << start;
            EXPECT_EQ(sheet.format(start + 4, 3).border(BorderIndex::Top).style, LineStyle::Double) << start;
            EXPECT_EQ(sheet.format(start + 2, 2).fill, 0xFFFFFF) << start;
        }
        // The closing line sits under the teacher's own last duty: row 7 for the two duties of
        // teacher 1, and row 18 for the single duty of teacher 3, not a row further down where a
        // second duty would be.
        EXPECT_EQ(sheet.format(7, 3).border(BorderIndex::Bottom).style, LineStyle::Double);
        EXPECT_EQ(sheet.format(m + 16, 3).border(BorderIndex::Bottom).style, LineStyle::Double);
        EXPECT_EQ(sheet.format(m + 16, 5).border(BorderIndex::Right).weight, platform::BorderWeight::Medium);
        EXPECT_DOUBLE_EQ(sheet.columnWidth(1), 4);
    }
    // "无" leaves the note out: the thanks follow the last invigilation.
    s.postscript = QStringLiteral("无");
    const platform::Worksheet& sheet = exported(ExportKind::Notices);
    // With the note gone, the thanks and the signature both move up one row.
    EXPECT_EQ(sheet.text(8, 1), QStringLiteral("谢谢！"));
    EXPECT_EQ(sheet.text(9, 1), signature);
}

TEST_F(InvigilationExportsTest, CountTableListsTeachersWithDutiesInGridOrder)
{
    fillTable();
    QStringList unsorted, sorted;
    {
        const platform::Worksheet& sheet = exported(ExportKind::Counts);
        EXPECT_EQ(sheet.text(1, 1), QStringLiteral("实验中学期中考试监考场次表"));
        EXPECT_EQ(rowTexts(sheet, 2, 4), (QStringList { "序号", "教师", "需要监考场次", "实际监考场次" }));
        EXPECT_EQ(rowTexts(sheet, 3, 4), (QStringList { "1", s.mTeacherNames[1], "3", "2" }));
        // The count is stored as a number, although the grid holds it as the text "*3", so it can
        // be added up in the sheet.
        EXPECT_EQ(sheet.value(3, 3), platform::CellValue::ofNumber(3));
        // The first column shows the teacher's number in the grid, not a running count: teacher 2
        // is left out, and the second line still says 3.
        EXPECT_EQ(rowTexts(sheet, 4, 4), (QStringList { "3", s.mTeacherNames[3], "2", "1" }));
        EXPECT_TRUE(sheet.isEmpty(5, 2));
        EXPECT_EQ(sheet.mergeArea(1, 1), CellRange(1, 1, 1, 4));
        EXPECT_EQ(sheet.format(4, 2).border(BorderIndex::Right).weight, platform::BorderWeight::Medium);
        unsorted << sheet.text(3, 2) << sheet.text(4, 2);
    }
    // Shown in reverse order: the same two teachers, in the order shown.
    s.mTeacherViewOrder.clear();
    // Entry 0 stands for the heading row and has to be there, because the entries for the teachers
    // start at index 1.
    s.mTeacherViewOrder.push_back(0);
    for (int r = static_cast<int>(s.MSFGJs.size()) - 1; r >= 1; --r)
        s.mTeacherViewOrder.push_back(r);
    const platform::Worksheet& sheet = exported(ExportKind::Counts);
    // The rows are read from the bottom up, so equal lists prove that the sheet itself is in
    // reverse order.
    sorted << sheet.text(4, 2) << sheet.text(3, 2);
    EXPECT_EQ(sorted, unsorted);
}

TEST_F(InvigilationExportsTest, AFailedOrUnwritableExportIsReportedAndLeavesNoFile)
{
    fillTable();
    // These two texts are placed before and after the failure message, so setting them allows the
    // whole sentence to be compared.
    gVersionEditionText = QStringLiteral("版本1.0");
    gErrorReportSuffix = QStringLiteral("请告诉我们。");
    // Blocks too tall for the sheet: the notices stop part-way.
    s.mMaxActualCount = 600000;
    EXPECT_TRUE(exportSheet(ExportKind::Notices, s).isEmpty());
    EXPECT_TRUE(dialogs->saw(QStringLiteral("版本1.0监考表模块的Dcjktz'导出监考通知到Excel请告诉我们。")));
    // A failure half-way must still bring the busy counter back to zero and let go of the
    // unfinished workbook, otherwise the next export would start from a wrong state.
    EXPECT_EQ(gExcelBusy, 0);
    EXPECT_FALSE(gExcelWorkbook);
    // A folder that cannot be written.
    gFileFolder = tempDir.path() + QStringLiteral("/missing/");
    EXPECT_TRUE(exportSheet(ExportKind::Staff, s).isEmpty());
    EXPECT_TRUE(dialogs->saw(QStringLiteral("无法创建Excel表格！")));
    EXPECT_EQ(gExcelBusy, 0);
    // Covers both failures: neither attempt may open a file or leave a partly written one in the
    // folder.
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(savedFiles().isEmpty());
}
