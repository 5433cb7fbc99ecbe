// The class-data window on a copy of the demonstration school: a class's unified lessons, the teacher and
// room tables exported to a workbook and read back, another grade's class-data file merged in, and a
// damaged timetable moved aside.
#include "BjszWindowTest.h"

#include "core/Backups.h"
#include "core/Formatting.h"
#include "platform/FileOpener.h"
#include "platform/VbString.h"
#include "platform/Workbook.h"
#include "platform/XlsxReader.h"
#include "setup/classdata/ClassDataRows.h"
#include "shell/gui/ScriptedFileChooser.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <deque>

using namespace Module1;
using platform::BorderIndex;
using platform::CellRange;
using platform::LineStyle;

namespace {

// Takes over the two places where the window would turn to the desktop: file choosers are answered
// from a script, and files handed over for opening are only noted in `opened`. A test can then
// count the exports and read each workbook back from the noted path.
class FrmBjszTablesTest : public setuptest::BjszWindowTest {
protected:
    void SetUp() override
    {
        BjszWindowTest::SetUp();
        chooser = std::make_unique<shelltest::FileChooserGuard>(script);
        // Returning true reports a successful opening although nothing is launched. The replaced
        // opener is kept so that TearDown can put it back.
        previousOpener = platform::setFileOpener([this](const QString& p) {
            opened << p;
            return true;
        });
    }
    void TearDown() override
    {
        // The installed opener captures this fixture, so it has to go before the fixture does;
        // otherwise a later test could call into a destroyed object.
        platform::setFileOpener(previousOpener);
        chooser.reset();
        BjszWindowTest::TearDown();
    }
    // The texts of a grid's rows 0..last.
    static std::vector<QStringList> gridRows(const platform::TimetableGrid& grid, int last)
    {
        std::vector<QStringList> rows;
        for (int i = 0; i <= last; ++i) {
            QStringList cells;
            // Rows beyond the grid's end become empty cells instead of being read. If a filter
            // leaves 3 rows and last is 10, rows 3 to 10 come back blank, and the result still has
            // 11 rows to compare with a sheet.
            for (int j = 0; j < grid.cols(); ++j)
                cells << (i < grid.rows() ? grid.textMatrix(i, j) : QString());
            rows.push_back(cells);
        }
        return rows;
    }
    // Gives the sheet's cells the same shape as gridRows so that the two compare with ==. Sheet
    // rows and columns count from 1, and both first and last are included.
    static std::vector<QStringList> sheetRows(
        const platform::Worksheet& sheet, int first, int last, int columns)
    {
        std::vector<QStringList> rows;
        for (int r = first; r <= last; ++r) {
            QStringList cells;
            for (int c = 1; c <= columns; ++c)
                cells << sheet.text(r, c);
            rows.push_back(cells);
        }
        return rows;
    }

    shelltest::FileChooserScript script;
    // Being a reference to the script's own queue, an assignment here sets what the chooser
    // returns next. It has to stay declared after script, which is initialised first.
    std::deque<QString>& files = script.paths;
    std::unique_ptr<shelltest::FileChooserGuard> chooser;
    QStringList opened;
    platform::FileOpener previousOpener;
};

TEST_F(FrmBjszTablesTest, TheUnifiedLessonsOfTheChosenClass)
{
    loadDemo(false);
    ASSERT_GT(gUnifiedLessonCount, 0);
    FrmBjsz& w = openFromMainMenu();
    EXPECT_TRUE(w.CmdTyk->isVisibleTo(&w));
    // chooseClass counts from 1 and DemoClass from 0, so 2 here and 1 below mean the same class.
    chooseClass(w, 2);
    const auto c = setuptest::DemoClass(1);
    dialogs->prompts.clear();
    w.CmdTyk->click();
    ASSERT_EQ(int(dialogs->prompts.size()), 1);
    EXPECT_EQ(dialogs->prompts[0].title,
        platform::TrimRight(gClassNames(c.grade, c.cls)) + QStringLiteral("的统一课"));
    EXPECT_TRUE(dialogs->prompts[0].text.startsWith(QStringLiteral("（一）全校统一课：")));
    EXPECT_TRUE(
        dialogs->prompts[0].text.contains(QStringLiteral("（二）") + platform::Trim(gGradeNames[c.grade])));
}

TEST_F(FrmBjszTablesTest, TheTeacherTableIsExportedAsTheWindowShowsIt)
{
    loadDemo(false);
    FrmBjsz& w = openFromMainMenu();
    // Index of the last teacher's grid row: row 0 is the heading, and teacher t stands in row t +
    // 1.
    const int last = gTeacherCount + 1;

    // No writes nothing.
    dialogs->answerNo();
    w.CmdDcjsjs->click();
    EXPECT_TRUE(opened.isEmpty());

    // Sorted by periods, and then narrowed by the quick find.
    w.OptJspx[2]->setChecked(true);
    const QString name = platform::Trim(gTeacherNames(0, 3));
    // The second pass keeps the sort and adds the filter, so both exports are checked against the
    // same number of rows.
    for (bool narrowed : { false, true }) {
        SCOPED_TRACE(narrowed);
        if (narrowed)
            w.TxtJskz->setText(name.left(1));
        // Taken before the click, so the workbook is compared with what was on screen when the
        // export started.
        const auto shown = gridRows(*w.MSFGJs, last);
        opened.clear();
        dialogs->answerYes();
        w.CmdDcjsjs->click();
        ASSERT_EQ(opened.size(), 1) << dialogs->texts().join('\n').toStdString();
        EXPECT_TRUE(opened[0].startsWith(gFileFolder));
        const auto book = platform::readXlsx(opened[0]);
        ASSERT_TRUE(book);
        const platform::Worksheet& s = book->sheet(1);
        EXPECT_EQ(s.text(1, 1), QStringLiteral("教师任课节数表"));
        EXPECT_TRUE(s.merges().contains(CellRange(1, 1, 1, 3)));
        EXPECT_EQ(s.text(2, 3), QStringLiteral("节数"));
        auto expected = shown;
        // The export has a plain heading in this column whatever the grid shows there, so only
        // this cell is replaced before the comparison.
        expected[0][2] = QStringLiteral("节数");
        // The title takes sheet row 1, which puts grid row i in sheet row i + 2. With 10 teachers
        // last is 11, so grid rows 0 to 11 are compared with sheet rows 2 to 13.
        EXPECT_EQ(sheetRows(s, 2, last + 2, 3), expected);
        EXPECT_EQ(s.text(last + 3, 1), QString()) << "nothing below the table";
        if (narrowed) {
            EXPECT_TRUE(sheetRows(s, last + 2, last + 2, 3)[0].join(QString()).isEmpty())
                << "empty rows stay empty";
        }
        // The frame covers the full teacher count even when the filter leaves rows empty: first
        // and last table rows have the inner line, the row below has none.
        for (int r : { 2, last + 2 })
            EXPECT_EQ(s.format(r, 2).border(BorderIndex::Right).style, LineStyle::Continuous) << r;
        EXPECT_EQ(s.format(last + 3, 2).border(BorderIndex::Right).style, LineStyle::None);
        EXPECT_EQ(s.format(2, 1).border(BorderIndex::Top).style, LineStyle::Double);
        EXPECT_EQ(s.format(1, 1).font.name, QStringLiteral("黑体"));
        EXPECT_EQ(s.format(1, 1).font.size, 16);
        EXPECT_TRUE(s.pageSetup().printGridlines);
    }
    saveScreenshot(w, QStringLiteral("bjsz_tables.png"));
}

TEST_F(FrmBjszTablesTest, TheRoomTableIsExportedWithoutAQuestion)
{
    loadDemo(false);
    ASSERT_GT(gRoomCount, 0);
    FrmBjsz& w = openFromMainMenu();
    dialogs->prompts.clear();
    w.CmdDcjshijs->click();
    ASSERT_EQ(opened.size(), 1);
    // Other messages may appear; only a question is ruled out.
    EXPECT_TRUE(std::none_of(dialogs->prompts.begin(), dialogs->prompts.end(),
        [](const testkit::Prompt& p) { return p.kind == testkit::Prompt::Question; }));
    const auto book = platform::readXlsx(opened[0]);
    ASSERT_TRUE(book);
    const platform::Worksheet& s = book->sheet(1);
    EXPECT_EQ(s.text(1, 1), QStringLiteral("教室上课节数表"));
    EXPECT_TRUE(s.merges().contains(CellRange(1, 1, 1, 4)));
    // The same shift by the title row as in the teacher table: 5 rooms give grid rows 0 to 6 and
    // sheet rows 2 to 8.
    EXPECT_EQ(sheetRows(s, 2, gRoomCount + 3, 4), gridRows(*w.MSFGJshi, gRoomCount + 1));
    EXPECT_EQ(s.format(gRoomCount + 3, 2).border(BorderIndex::Right).style, LineStyle::Continuous);
}

TEST_F(FrmBjszTablesTest, AnotherGradesClassDataFileIsMergedIn)
{
    loadDemo(false);
    // The other file: the last grade's classes with another teacher for their first course.
    const int g = gLastGrade;
    // Picks a number that differs from the present teacher, so that a merge that changed nothing
    // would fail.
    const int teacher = gClassCourseData(1, 2, g, 1) == 1 ? 2 : 1;
    QStringList lines = readGbkFile(QStringLiteral("demo_Bjsz.txt")).split(QStringLiteral("\r\n"));
    QStringList other;
    bool keep = true;
    bool firstRow = false;
    for (const QString& line : lines) {
        const QStringList fields = line.split(QLatin1Char(','));
        // A line of three fields that is not a quoted remark opens a class. Its first field is the
        // grade and decides whether the lines that follow are kept.
        if (fields.size() == 3 && !line.startsWith(QLatin1Char('\''))) {
            keep = platform::ValInt(fields[0]) == g;
            firstRow = keep;
            if (keep)
                other << line;
            continue;
        }
        // Remark lines are always copied; single-field lines only while fewer than four lines are
        // collected, which keeps those at the head of the file.
        if (line.startsWith(QLatin1Char('\'')) || (fields.size() == 1 && other.size() < 4)) {
            other << line;
            continue;
        }
        if (!keep)
            continue;
        // Only the first five-field line of each kept class gets the new teacher, in its second
        // field. Clearing the flag lets the class's other rows pass unchanged.
        if (firstRow && fields.size() == 5) {
            QStringList f = fields;
            f[1] = QStringLiteral(" %1 ").arg(teacher);
            other << f.join(QLatin1Char(','));
            firstRow = false;
            continue;
        }
        other << line;
    }
    QDir().mkpath(path(QStringLiteral("别处")));
    const QString source = writeGbkFile(QStringLiteral("别处/other_Bjsz.txt"), other);
    const int before = gClassCourseData(1, 2, g - 1, 1);

    FrmBjsz& w = openFromMainMenu();
    // Its own file is refused.
    files = { gClassDataPath };
    dialogs->answerYes();
    w.commands->MnuHbnj->trigger();
    EXPECT_TRUE(dialogs->saw(QStringLiteral("不能与自己合并")));
    // The refusal must come before the backup step: either today's folder does not exist or it
    // holds no pre-merge copy.
    EXPECT_FALSE(QDir(BackupFolderForToday()).exists()
        && !QDir(BackupFolderForToday()).entryList({ QStringLiteral("*合并前备份.txt") }).isEmpty());

    files = { source };
    dialogs->answerYes();
    w.commands->MnuHbnj->trigger();
    EXPECT_EQ(gOperationMode, QStringLiteral("班级设置"));
    EXPECT_EQ(QDir(BackupFolderForToday()).entryList({ QStringLiteral("*合并前备份.txt") }).size(), 1);
    for (int c = 1; c <= gClassesPerGrade[g]; ++c)
        EXPECT_EQ(gClassCourseData(1, 2, g, c), teacher) << c;
    EXPECT_EQ(gClassCourseData(1, 2, g - 1, 1), before) << "the other grades stay";
    EXPECT_EQ(loadsInMemory(), loadsReadBack());
    // Reading the file again replaces the merged data in memory, so the last check covers what was
    // saved.
    LoadClassData();
    EXPECT_EQ(gClassCourseData(1, 2, g, 1), teacher) << "in the saved file";
}

TEST_F(FrmBjszTablesTest, ADamagedTimetableIsMovedAsideUnderANewName)
{
    loadDemo(true);
    const QByteArray timetable = bytesOf(gTimetablePath);
    // With an empty original the byte comparisons below would prove little.
    ASSERT_FALSE(timetable.isEmpty());
    FrmBjsz& w = openFromMainMenu();
    dialogs->answerNo();
    w.commands->MnuQckbwj->trigger();
    EXPECT_EQ(bytesOf(gTimetablePath), timetable) << "No leaves it in place";

    dialogs->prompts.clear();
    dialogs->answerYes();
    w.commands->MnuQckbwj->trigger();
    EXPECT_FALSE(QFileInfo::exists(gTimetablePath));
    // The wildcard leaves the ending of the new name open, while the count below demands exactly
    // one moved file.
    const QStringList moved
        = QDir(gFileFolder).entryList({ gFileBaseName + QStringLiteral("_Kb_已损坏*.txt") });
    ASSERT_EQ(moved.size(), 1);
    EXPECT_EQ(bytesOf(gFileFolder + moved[0]), timetable);
    EXPECT_TRUE(dialogs->prompts.back().text.contains(moved[0]));
}

} // namespace
