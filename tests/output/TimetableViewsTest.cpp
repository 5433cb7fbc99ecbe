// The timetable views: rows of tables and pages of class and blank timetables, their width and title line,
// the lists under them, the worksheet pages, no table at all, the teacher and room views' refusals and
// table counts, the rows of unified lessons over several classes, and the merge of consecutive lessons.
#include "output/view/TimetableViews.h"
#include "core/Backups.h"
#include "core/ExcelHelpers.h"
#include "core/Model.h"
#include "output/TimetableSheetFixture.h"
#include "output/reports/ClassTimetableSheets.h"
#include "output/reports/SchoolOverview.h"
#include "output/view/SheetDistribution.h"
#include "output/view/ViewChoices.h"
#include "output/view/ViewDispatcher.h"
#include "output/view/ViewRegistry.h"
#include "platform/VbString.h"
#include "platform/Workbook.h"
#include "shell/DesktopPrograms.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace output;
using namespace Module1;
using platform::CellRange;

namespace {

class TimetableViewsTest : public testkit::TimetableSheetTest {
protected:
    void SetUp() override
    {
        TimetableSheetTest::SetUp();
        gOperationMode = QStringLiteral("查班");
        gOutputToExcel = 0;
        s.TxtZk = QStringLiteral("90");
        s.TxtSpjj = QStringLiteral("2");
        s.TxtSzjj = QStringLiteral("1");
        s.CmbMpzs.items = QStringList { QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
            QStringLiteral("4") };
        s.CmbMyps.items = QStringList { QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
            QStringLiteral("4"), QStringLiteral("5") };
        s.CmbMpzs.choose(2);
        s.CmbMyps.choose(0);
        s.ChkZdjz[1].value = 1;
    }

    // The view as "查看" runs it: the dispatcher with the choice of the window.
    void runView(int kind)
    {
        s.Xiangmu = 0;
        s.Kbzl = kind;
        Ck(s, v, window);
    }

    void blankTimetables(int count)
    {
        s.CmbKkbzs.text = QString::number(count);
        runView(static_cast<int>(TimetableKind::Blank));
    }
};

TEST_F(TimetableViewsTest, BlankTimetablesInRowsOfTables)
{
    struct Case {
        int tables, perRowChosen, perRow, rows;
    };
    const Case cases[] = {
        { 5, 3, 3, 2 }, { 7, 3, 3, 3 },
        { 2, 4, 2, 1 }, // fewer tables than a row holds: the row holds them all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tables);
        s.CmbMpzs.choose(c.perRowChosen - 1);
        v.mViewCancelled = 0;
        blankTimetables(c.tables);
        ASSERT_EQ(v.mViewCancelled, 0) << dialogs->texts().join(u'\n').toStdString();
        ASSERT_TRUE(dialogs->prompts.empty()) << dialogs->texts().join(u'\n').toStdString();
        EXPECT_EQ(v.mClassTableCount, c.tables);
        EXPECT_EQ(v.mTablesPerRow, c.perRow);
        EXPECT_EQ(v.mRowsOfTables, c.rows);
        EXPECT_EQ(v.mTablesDone, c.tables);
        EXPECT_EQ(window.progress, 100);
    }
}

TEST_F(TimetableViewsTest, NoTableEndsWithTheAdviceInBothOutputs)
{
    const QString advice
        = QStringLiteral("　　请在“内容”页的“班级”框里选择若干个班级，选择的班级数等于一张纸能容纳的课表数"
                         "（按“查看”按钮后在“格式”页见“每页张数”）。");
    for (int sheet : { 0, 1 }) {
        gOutputToExcel = sheet;
        dialogs->prompts.clear();
        blankTimetables(0);
        EXPECT_EQ(dialogs->texts(), QStringList { advice });
        EXPECT_EQ(v.mRowsOfTables, 0);
        EXPECT_FALSE(gExcelWorkbook);
    }
}

// The periods as the view reads them from the boxes: the blank periods added after the day ("下午增加空课
// 节数") make rows of their own at the end of the timetable.
TEST_F(TimetableViewsTest, TheViewReadsThePeriodBoxesWithTheirAddedBlankPeriods)
{
    s.CmbMpzs.choose(0);
    s.ChkQt.value = 1;
    const auto view = [&](const QString& added) {
        s.CmbZjkkjs.text = added;
        collectPeriods(s, v);
        blankTimetables(1);
        return outputLines();
    };
    const QStringList day = view(QStringLiteral("0"));
    const QStringList longer = view(QStringLiteral("2"));
    EXPECT_EQ(v.mSelectedPeriods, QStringLiteral("01020304050607080910"));
    ASSERT_EQ(longer.size(), day.size() + 4); // two rows, each with its rule line
    EXPECT_TRUE(longer[longer.size() - 4].contains(QStringLiteral("│　９┃")))
        << longer.join(u'\n').toStdString();
    EXPECT_TRUE(longer[longer.size() - 2].contains(QStringLiteral("│１０┃")))
        << longer.join(u'\n').toStdString();
    EXPECT_TRUE(day[day.size() - 2].contains(QStringLiteral("│８┃"))) << day.join(u'\n').toStdString();
}

TEST_F(TimetableViewsTest, TableWidthAndTitleLine)
{
    v.mBodyColumnCount = 5;
    v.mColumnWidthChars = 4;
    v.mFirstColumnWidth = 3;
    EXPECT_EQ(classTableWidth(programTableSource(), s, v), 30);
    // Worksheets without teacher or room: half a character between columns.
    gOutputToExcel = 1;
    EXPECT_EQ(
        classTableWidth(programTableSource(), s, v), 28); // round(4.5 × 5 + 5) = round(27.5), halves to even
    // A teacher name wider than the course, in a smaller attached font: the width shrinks with the font.
    v.mCellShowsTeacher = 1;
    gPrintCourseNameWidth = 2;
    gPrintTeacherNameWidth = 3;
    v.mBodyFontSize = 12;
    v.mExtraFontSize = 9;
    EXPECT_EQ(classTableWidth(programTableSource(), s, v), 22); // round(9 × 30 / 12) = round(22.5)
    gOutputToExcel = 0;

    // Two tables 30 wide with a gap of 2 at a ratio of 0.75: the second title starts at 24.
    s.TxtBtnr = QStringLiteral("课表");
    v.mTablesPerRow = 2;
    v.mTableWidthChars = 30;
    v.mTableGapChars = 2;
    v.mBodyToTitleRatio = 0.75f;
    v.mTitleIndent = 3;
    EXPECT_EQ(titleRowText(s, v).indexOf(QStringLiteral("课表"), 5), 24 + 3);
    // A first title reaching past that place pushes the second along, without blanks between.
    s.TxtBtnr = QString(26, u'题');
    const QString line = titleRowText(s, v);
    EXPECT_EQ(line, platform::FullBlanks(3) + s.TxtBtnr + platform::FullBlanks(3) + s.TxtBtnr);
    // Seven tables three a row: the last row's title line still holds three titles.
    v.mTablesPerRow = 3;
    s.TxtBtnr = QStringLiteral("课表");
    EXPECT_EQ(titleRowText(s, v).count(QStringLiteral("课表")), 3);
}

TEST_F(TimetableViewsTest, TeacherListEntriesALine)
{
    gPrintCourseNameWidth = 2;
    gPrintTeacherNameWidth = 3;
    gJointTeachingCount = 0;
    v.mTableWidthChars = 30;
    struct Case {
        const char* what;
        int columns;
        QString more;
        int joint;
        int expected;
    };
    const Case cases[] = {
        { "two less than two columns", 2, QStringLiteral("-2"), 0, 1 },
        { "as wide as the table takes", 3, QStringLiteral("0"), 0, 3 },
        { "four more, but the table takes four", 3, QStringLiteral("4"), 0, 4 },
        { "four more with joint teaching", 2, QStringLiteral("4"), 1, 2 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gJointTeachingCount = c.joint;
        v.mTeacherListColumns = c.columns;
        s.CmbMzksxq.text = c.more;
        const int perLine = teacherListPerLine(programTableSource(), s, v);
        EXPECT_EQ(perLine, c.expected);
        // Every list line fits the table: the entries and the blanks between them.
        const int teacher = c.joint ? 2 * gPrintTeacherNameWidth + 1 : gPrintTeacherNameWidth;
        EXPECT_LE(perLine * (gPrintCourseNameWidth + teacher + 2) - 1, v.mTableWidthChars - 2);
    }
    // 7 courses and 2 unified lessons at 3 and at 4 a line: 3 lines either way.
    for (int perLine : { 3, 4 })
        EXPECT_EQ((7 + 2 + perLine - 1) / perLine, 3);
}

TEST_F(TimetableViewsTest, WorksheetPagesOfRowsOfTables)
{
    gOutputToExcel = 1;
    ASSERT_TRUE(StartExcel(tempDir.path()));
    v.mExcelBodyRowHeight = 20;
    v.mTableGapLines = 1;
    // 2 rows a page, four rows of tables of 10 sheet rows.
    v.mRowsPerPage = 2;
    v.mRowsOfTables = 4;
    layOutSheetPages(programTableSource(), s, v, 10, 82, 3, window);
    EXPECT_TRUE(gExcelSheet->hasCustomRowHeight(10));
    EXPECT_TRUE(gExcelSheet->hasCustomRowHeight(30));
    EXPECT_FALSE(gExcelSheet->hasCustomRowHeight(20));
    EXPECT_EQ(gExcelSheet->pageBreaks(), QList<int> { 21 });
    EXPECT_EQ(window.progress, 85);
    EndFailedExcelExport();

    // 1 row a page: every later row on a new page, no gap row resized.
    ASSERT_TRUE(StartExcel(tempDir.path()));
    v.mRowsPerPage = 1;
    layOutSheetPages(programTableSource(), s, v, 10, 82, 3, window);
    EXPECT_EQ(gExcelSheet->pageBreaks(), (QList<int> { 11, 21, 31 }));
    for (int r : { 10, 20, 30 })
        EXPECT_FALSE(gExcelSheet->hasCustomRowHeight(r));
    EndFailedExcelExport();

    // Teacher tables down, 5 periods and a title (9 rows), 3 rows a page: rows 9 and 18, a break above 28.
    ASSERT_TRUE(StartExcel(tempDir.path()));
    v.mRowsPerPage = 3;
    layOutSheetPages(programTableSource(), s, v, 9, 80, 20, window);
    EXPECT_TRUE(gExcelSheet->hasCustomRowHeight(9));
    EXPECT_TRUE(gExcelSheet->hasCustomRowHeight(18));
    EXPECT_EQ(gExcelSheet->pageBreaks(), QList<int> { 28 });
    EndFailedExcelExport();
}

TEST_F(TimetableViewsTest, WorksheetPageBreaksFollowTheRowsRealHeights)
{
    // Rows of tables of 10 sheet rows, 2 a page asked for: what a page holds decides as soon as two rows of
    // tables do not fit its printable height (A4 upright less the sheet's margins, about 734 points).
    gOutputToExcel = 1;
    s.CmbZx = 0;
    v.mExcelBodyRowHeight = 20;
    v.mTableGapLines = 1;
    v.mRowsPerPage = 2;
    v.mRowsOfTables = 4;
    struct Case {
        const char* what;
        double rowHeight; // of each of the 9 rows of a table
        QList<int> breaks;
    } const cases[] = {
        { "short tables, two a page", 30, { 21 } },
        { "tables of 450 points, one a page", 50, { 11, 21, 31 } },
        { "tables taller than a page stand alone", 90, { 11, 21, 31 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(StartExcel(tempDir.path()));
        const double room = sheetPrintableHeight(*gExcelSheet);
        EXPECT_NEAR(room, 841.89 - 108, 0.01);
        for (int m = 0; m < 4; ++m)
            gExcelSheet->setRowHeight(10 * m + 1, 10 * m + 9, c.rowHeight);
        layOutSheetPages(programTableSource(), s, v, 10, 82, 3, window);
        EXPECT_EQ(gExcelSheet->pageBreaks(), c.breaks);
        // Read back: every page's tables with their gaps fit the page, or a page holds one table.
        QList<int> starts { 1 };
        for (int b : gExcelSheet->pageBreaks())
            starts << b;
        starts << 41;
        for (int p = 0; p + 1 < starts.size(); ++p) {
            double height = 0;
            for (int row = starts[p]; row < starts[p + 1] - 1; ++row)
                height += gExcelSheet->rowHeight(row);
            EXPECT_TRUE(height <= room || starts[p + 1] - starts[p] == 10) << "page " << p + 1;
        }
        EndFailedExcelExport();
    }
}

TEST_F(TimetableViewsTest, TeacherAndRoomViewsRefuseAndCount)
{
    struct Case {
        const char* what;
        int kind;
        std::function<void()> prepare;
        QString message;
    };
    const std::vector<Case> cases = {
        { "class and room without course", 1,
            [this] {
                s.ChkBnfbj.value = 1;
                s.ChkBnfjshi.value = 1;
                s.ChkBnfkc.value = 0;
                v.mCellShowsClass = v.mCellShowsRoom = 1;
                v.mCellShowsCourse = 0;
            },
            QStringLiteral("不允许课表内附班级、课表内附教室、课表内不附课程、不包含级名这样的选择！") },
        { "no course by class and course", 1,
            [this] {
                s.OptXzjsfs = 1;
                s.ChkQbkc.value = 0;
            },
            QStringLiteral("请选择“全部”或在课程框里选择课程！") },
        { "no room", 2,
            [this] {
                s.ChkQbjshi.value = 0;
                s.LstJshi.items = QStringList { QStringLiteral("001物理室") };
            },
            QStringLiteral("请选择“全部”或在教室框里选择教室！") },
        { "rooms without lessons", 2,
            [this] {
                s.LstJshi.items = QStringList { QStringLiteral("001物理室") };
                s.ChkHwkkb.value = 0;
                gRoomLessonCount.redim({ { 0, 3 } });
            },
            QStringLiteral("没有符合要求的教室或者被选教室无课！") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        s = PrintWindowState {};
        v = PrintViewState {};
        SetUp();
        c.prepare();
        runView(c.kind);
        EXPECT_EQ(dialogs->texts(), QStringList { c.message });
        EXPECT_EQ(v.mViewCancelled, 1);
        EXPECT_TRUE(window.toolbar.empty());
        TearDown();
    }
}

TEST_F(TimetableViewsTest, FewTeachersLowerTablesAndRowsPerPage)
{
    s.LstJs.items = QStringList { QStringLiteral("001甲"), QStringLiteral("002乙"), QStringLiteral("003丙"),
        QStringLiteral("004丁"), QStringLiteral("005戊") };
    s.ChkQbjs.value = 0;
    s.ChkHwkkb.value = 1;
    s.TxtZg = QStringLiteral("200");
    for (int i : { 0, 1, 2 })
        s.LstJs.setSelected(i, true);
    s.CmbMpzs.choose(3);
    s.CmbMyps.choose(4);
    runView(static_cast<int>(TimetableKind::Teacher));
    ASSERT_TRUE(dialogs->prompts.empty()) << dialogs->texts().join(u'\n').toStdString();
    EXPECT_EQ(v.mSelectedTeacherRoomCount, 3);
    EXPECT_EQ(v.mTablesPerRow, 3);
    EXPECT_EQ(v.mRowsPerPage, 3);
    EXPECT_EQ(v.mRowsOfTables, 1);
    EXPECT_EQ(v.mTablesDone, 3);
    EXPECT_TRUE(window.toolbar[2]);
}

TEST_F(TimetableViewsTest, UnifiedLessonRowsCountLessonsOverSeveralClasses)
{
    // Teacher 1 holds three unified lessons: two of kind 8 over two classes each, one of kind 7 over one
    // grade; and a head teachers' lesson and a whole-school one that do not count.
    gUnifiedLessonCount = 5;
    gUnifiedLessons.redim({ { 1, 7 }, { 1, 5 } });
    const char16_t* rows[][3] = {
        { u"8", u"07010702", u"001" },
        { u"8", u"08010802", u"001" },
        { u"7", u"07", u"001" },
        { u"8", u"07010801", u"班主任" },
        { u"5", u"0000", u"001" },
    };
    for (int i = 1; i <= 5; ++i) {
        gUnifiedLessons(1, i) = QString::fromUtf16(rows[i - 1][0]);
        gUnifiedLessons(2, i) = QString::fromUtf16(rows[i - 1][1]);
        gUnifiedLessons(5, i) = QString::fromUtf16(rows[i - 1][2]);
        gTeacherTimetable(1, 1, i, 1)
            = QStringLiteral("0009") + NumberZeroPadded(3, i) + QStringLiteral("000");
    }
    s.Kbzl = static_cast<int>(TimetableKind::Teacher);
    v.mSelectedTeacherRoomCodes = QStringLiteral("001");
    EXPECT_EQ(unifiedLessonRows(programTableSource(), s, v, 1), 2);
    // Kind 7 over one grade is a single scope: "07" is no longer than 4 characters.
    gUnifiedLessons(2, 3) = QStringLiteral("0708");
    EXPECT_EQ(unifiedLessonRows(programTableSource(), s, v, 1), 2);
    gUnifiedLessons(2, 3) = QStringLiteral("070108");
    EXPECT_EQ(unifiedLessonRows(programTableSource(), s, v, 1), 3);
}

TEST_F(TimetableViewsTest, MergesFollowTheRecordedRuns)
{
    struct Case {
        int arrangement;
        int sheet;
        int ticked;
        QList<CellRange> merged;
    };
    const Case cases[] = {
        { 1, 1, 1, { CellRange::parse(QStringLiteral("C10:D10")) } },
        { 0, 1, 1, { CellRange::parse(QStringLiteral("C10:C11")) } },
        { 0, 1, 0, {} },
        { 0, 0, 1, {} },
    };
    for (const Case& c : cases) {
        gOutputToExcel = 1;
        ASSERT_TRUE(StartExcel(tempDir.path()));
        gOutputToExcel = c.sheet;
        s.Pl = c.arrangement;
        s.ChkLpkhb.value = c.ticked;
        v.mMergeCells.clear();
        v.mMergeCount = 0;
        v.addMergeCell(3, 10, 1);
        mergeConsecutiveLessons(s, v);
        EXPECT_EQ(gExcelSheet->merges(), c.merged) << c.arrangement << c.sheet << c.ticked;
        EndFailedExcelExport();
    }
    // A run cutting a merged area is left as it is, and the others still merge.
    gOutputToExcel = 1;
    ASSERT_TRUE(StartExcel(tempDir.path()));
    s.Pl = 0;
    s.ChkLpkhb.value = 1;
    gExcelSheet->merge(CellRange::parse(QStringLiteral("C11:D11")));
    v.mMergeCells.clear();
    v.mMergeCount = 0;
    v.addMergeCell(3, 10, 1);
    v.addMergeCell(5, 10, 2);
    mergeConsecutiveLessons(s, v);
    EXPECT_EQ(gExcelSheet->merges(),
        (QList<CellRange> {
            CellRange::parse(QStringLiteral("C11:D11")), CellRange::parse(QStringLiteral("E10:E12")) }));
    EndFailedExcelExport();
}

} // namespace

namespace {

class SheetDistributionTest : public TimetableViewsTest {
protected:
    void SetUp() override
    {
        TimetableViewsTest::SetUp();
        gOutputToExcel = 1;
        gFileBasePath = tempDir.path() + QStringLiteral("/demo");
        gFileFolder = tempDir.path() + QLatin1Char('/');
        s.OptDyfs = 1;
        s.ChkJbt.value = 1;
        shell::programLauncher().find = [](const QString&) { return QStringLiteral("/usr/bin/filer"); };
        shell::programLauncher().folderHandlerExists = [] { return false; };
        shell::programLauncher().start = [this](const QString&, const QStringList& arguments) {
            started << arguments;
            return true;
        };
    }
    void TearDown() override
    {
        shell::resetProgramLauncher();
        EndFailedExcelExport();
        TimetableViewsTest::TearDown();
    }
    QStringList folderFiles(const QString& folder) const
    {
        QStringList names = QDir(folder).entryList(QDir::Files);
        names.sort();
        return names;
    }
    QList<QStringList> started;
};

TEST_F(SheetDistributionTest, OneWorksheetPerTable)
{
    s.CmbKbfbfs = 1;
    runView(static_cast<int>(TimetableKind::Class));
    ASSERT_EQ(v.mViewCancelled, 0) << dialogs->texts().join(u'\n').toStdString();
    ASSERT_TRUE(gExcelWorkbook);
    ASSERT_EQ(gExcelWorkbook->sheetCount(), 4);
    const platform::Worksheet& first = gExcelWorkbook->sheet(1);
    const int height = sheetBlocks().starts[1] - sheetBlocks().starts[0];
    for (int t = 1; t <= 4; ++t) {
        const platform::Worksheet& sheet = gExcelWorkbook->sheet(t);
        // Each table from A1: its title row first, nothing below its block.
        EXPECT_FALSE(sheet.format(1, 1).font.name.isEmpty());
        EXPECT_LE(sheet.usedRange().lastRow, height) << t;
        for (int c = 1; c <= first.usedRange().lastColumn; ++c)
            EXPECT_EQ(sheet.columnWidth(c), first.columnWidth(c)) << t << " " << c;
    }
    // The first sheet keeps only the first table.
    EXPECT_LE(first.usedRange().lastRow, height);
}

TEST_F(SheetDistributionTest, OneWorkbookPerTableInAFolderBesideTheSchedulingFile)
{
    s.CmbKbfbfs = 2;
    // Two classes of one name, one of them a path.
    gClassNames(7, 1) = QStringLiteral("../x");
    gClassNames(7, 2) = QStringLiteral("../x");
    const QString folder = tableFolder(s);
    EXPECT_EQ(QFileInfo(folder).fileName(), QStringLiteral("demo_班级课表（全校）"));

    dialogs->answerNo(); // declined: nothing written
    runView(static_cast<int>(TimetableKind::Class));
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_FALSE(gExcelWorkbook);
    EXPECT_EQ(window.progress, 0);

    v.mViewCancelled = 0;
    dialogs->answerYes();
    runView(static_cast<int>(TimetableKind::Class));
    ASSERT_TRUE(dialogs->allAnswersUsed());
    const QStringList files = folderFiles(folder);
    EXPECT_EQ(files.size(), 5) << files.join(u' ').toStdString();
    EXPECT_TRUE(files.contains(QStringLiteral("各班级课表.xlsx")));
    EXPECT_TRUE(files.contains(QStringLiteral("_._x.xlsx")) || files.contains(QStringLiteral("__x.xlsx")))
        << files.join(u' ').toStdString();
    EXPECT_EQ(QDir(tempDir.path()).entryList(QDir::Files).filter(QStringLiteral(".xlsx")), QStringList());
    EXPECT_EQ(started, (QList<QStringList> { { folder } }));
    EXPECT_EQ(window.progress, 100);

    // Again: the folder exists; both questions, in order; "no" to clearing keeps other files.
    QFile other(folder + QStringLiteral("/说明.txt"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.close();
    v.mViewCancelled = 0;
    dialogs->prompts.clear();
    dialogs->answerYes(); // create
    dialogs->answerYes(); // clear the workbooks
    runView(static_cast<int>(TimetableKind::Class));
    ASSERT_GE(dialogs->prompts.size(), 2u);
    EXPECT_TRUE(dialogs->prompts[0].text.contains(QStringLiteral("本功能将自动创建文件夹")));
    EXPECT_TRUE(dialogs->prompts[1].text.contains(QStringLiteral("导出前先把它清空")));
    EXPECT_TRUE(QFile::exists(other.fileName()));
    EXPECT_EQ(folderFiles(folder).size(), 6);
}

// The user says where the workbooks go: the folder dialog proposes the scheduling file's folder; another
// folder takes the workbooks' folder and nothing is written beside the school's files; a cancelled dialog
// and a folder of the school's backups write nothing.
TEST_F(SheetDistributionTest, TheWorkbooksGoWhereTheUserSays)
{
    s.CmbKbfbfs = 2;
    gFileBaseName = QStringLiteral("demo");
    const QString name = QFileInfo(tableFolder(s)).fileName();
    const QStringList schoolBefore = QDir(tempDir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    dialogs->cancelFolder();
    runView(static_cast<int>(TimetableKind::Class));
    ASSERT_EQ(dialogs->folderDialogs.size(), 1u);
    EXPECT_EQ(QDir::cleanPath(dialogs->folderDialogs[0].proposedFolder), QDir::cleanPath(tempDir.path()));
    EXPECT_TRUE(dialogs->folderDialogs[0].title.contains(name));
    EXPECT_EQ(window.progress, 0);
    EXPECT_TRUE(dialogs->prompts.empty()) << dialogs->texts().join(u'\n').toStdString();

    // A folder of the school's backups is refused and the dialog asked again, there the user goes
    // elsewhere.
    const QString backups = tempDir.path() + QStringLiteral("/demo") + kBackupFolderSuffix;
    ASSERT_TRUE(QDir().mkpath(backups));
    const QString elsewhere = tempDir.path() + QStringLiteral("/下载/课表");
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    v.mViewCancelled = 0;
    dialogs->answerFolder(backups);
    dialogs->answerFolder(elsewhere);
    dialogs->answerYes(); // create the folder
    runView(static_cast<int>(TimetableKind::Class));
    ASSERT_TRUE(dialogs->allAnswersUsed()) << dialogs->texts().join(u'\n').toStdString();
    EXPECT_EQ(dialogs->folderDialogs.size(), 3u);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("不能用来保存别的内容")));
    EXPECT_TRUE(QDir(backups).isEmpty());
    const QString folder = elsewhere + QLatin1Char('/') + name;
    EXPECT_TRUE(dialogs->saw(QDir::toNativeSeparators(folder)));
    const QStringList files = folderFiles(folder);
    EXPECT_EQ(files.size(), 5) << files.join(u' ').toStdString();
    EXPECT_TRUE(files.contains(QStringLiteral("各班级课表.xlsx")));
    EXPECT_EQ(started, (QList<QStringList> { { folder } }));
    EXPECT_EQ(window.progress, 100);
    QStringList schoolAfter = QDir(tempDir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    schoolAfter.removeAll(QStringLiteral("下载"));
    schoolAfter.removeAll(QFileInfo(backups).fileName());
    EXPECT_EQ(schoolAfter, schoolBefore);
}

TEST_F(SheetDistributionTest, TeacherWorkbooksCarryTheCode)
{
    s.CmbKbfbfs = 2;
    s.ChkHwkkb.value = 1;
    s.LstJs.items = QStringList { QStringLiteral("001甲"), QStringLiteral("002乙") };
    dialogs->answerYes();
    runView(static_cast<int>(TimetableKind::Teacher));
    ASSERT_EQ(v.mViewCancelled, 0) << dialogs->texts().join(u'\n').toStdString();
    const QString folder = tableFolder(s);
    EXPECT_TRUE(QFileInfo(folder).fileName().startsWith(QStringLiteral("demo_教师课表（")));
    const QStringList files = folderFiles(folder);
    EXPECT_TRUE(files.contains(QStringLiteral("001") + gTeacherNames(0, 1) + QStringLiteral(".xlsx")))
        << files.join(u' ').toStdString();
    EXPECT_TRUE(files.contains(QStringLiteral("各教师课表.xlsx")));
}

} // namespace

namespace {

TEST_F(TimetableViewsTest, ManyTeachersWithTitleFontsOfTheirOwnAskFirst)
{
    // 121 teachers with a title in fonts of their own: the question; "no" builds nothing.
    s.ChkHwkkb.value = 1;
    s.ChkJbt.value = 1;
    s.CMDialog1[0] = FontChoice { QStringLiteral("黑体"), 16, false };
    gTeacherCount = 121;
    s.LstJs.items.clear();
    for (int t = 1; t <= 121; ++t)
        s.LstJs.items << NumberZeroPadded(3, t) + QStringLiteral("甲");
    gTeacherTimetable.redimPreserve({ { 1, 2 }, { 0, 15 }, { 0, 20 }, { 0, 123 } });
    for (int t = 6; t <= 121; ++t)
        gTeacherTimetable(1, 1, 1, t) = gTeacherTimetable(1, 1, 1, 1);
    dialogs->answerNo();
    runView(static_cast<int>(TimetableKind::Teacher));
    ASSERT_EQ(dialogs->prompts.size(), 1u);
    EXPECT_TRUE(dialogs->prompts[0].text.startsWith(QStringLiteral("　　因为教师人数较多")));
    EXPECT_EQ(v.mTablesDone, 0);
    EXPECT_EQ(v.mViewCancelled, 1);
}

// A row of tables wider than the paper is fitted by the layout itself: fewer tables a row or a smaller body
// font, chosen without a question; every chosen table is built and none is left too wide for printing.
TEST_F(TimetableViewsTest, ARowWiderThanThePaperIsFittedWithoutAQuestion)
{
    s.ChkHwkkb.value = 1;
    s.TxtZg = QStringLiteral("200");
    s.TxtZk = QStringLiteral("12");
    s.LstJs.items = QStringList { QStringLiteral("001甲"), QStringLiteral("002乙"), QStringLiteral("003丙") };
    s.CmbMpzs.choose(1);
    runView(static_cast<int>(TimetableKind::Teacher));
    EXPECT_EQ(v.mTablesDone, 3);
    EXPECT_EQ(v.mTablesTooWide, 0);
    EXPECT_EQ(v.mViewCancelled, 0);
    EXPECT_FALSE(v.mTooBig);
    for (const testkit::Prompt& p : dialogs->prompts)
        EXPECT_NE(p.kind, testkit::Prompt::Question) << p.text.toStdString();
}

} // namespace

namespace {

int gOverviewTableCalls = 0;
void overviewTableStub(const TableSource&, PrintWindowState&, PrintViewState& v, PrintWindow&)
{
    ++gOverviewTableCalls;
    v.mOutputText += QStringLiteral("┃总表┃\r\n");
}

TEST_F(TimetableViewsTest, SchoolOverviewAroundItsTable)
{
    EXPECT_EQ(schoolOverviewTable(), &Xsxxzb);
    const ScopedSchoolOverviewTable table(&overviewTableStub);
    EXPECT_TRUE(timetableKindHasBuilder(TimetableKind::SchoolOverview));
    gOverviewTableCalls = 0;

    // Across with five weekdays: five days a strip, however many tables a row were chosen.
    s.Pl = 1;
    s.CmbMpzs.items = QStringList { QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
        QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7") };
    s.CmbMpzs.choose(6);
    s.TxtZk = QStringLiteral("200");
    s.DTPickerQyrq = QStringLiteral("2026/09/01");
    runView(static_cast<int>(TimetableKind::SchoolOverview));
    EXPECT_EQ(gOverviewTableCalls, 1) << dialogs->texts().join(u'\n').toStdString();
    EXPECT_EQ(v.mTablesPerRow, 5);
    EXPECT_EQ(v.mClassTableCount, 4);
    EXPECT_TRUE(v.mOutputText.contains(QStringLiteral("起使用\r\n┃总表┃")));

    // On a worksheet A1 holds the title box's text, also without "附标题".
    gOutputToExcel = 1;
    s.ChkJbt.value = 0;
    s.OptQdbtnrfs = 2;
    s.TxtBtnr = QStringLiteral("我的总课表");
    runView(static_cast<int>(TimetableKind::SchoolOverview));
    ASSERT_TRUE(gExcelSheet);
    EXPECT_EQ(gExcelSheet->format(1, 1).numberFormat, QStringLiteral("@"));
    EXPECT_EQ(gExcelSheet->cell(1, 1)->value.text, QStringLiteral("我的总课表"));
    EXPECT_TRUE(gExcelSheet->cell(2, 1)->value.text.endsWith(QStringLiteral("起使用")));
    EndFailedExcelExport();
}

} // namespace
