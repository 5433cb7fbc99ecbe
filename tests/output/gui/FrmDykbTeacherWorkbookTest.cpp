// The teacher-timetable workbook as a school exports it from the print window: every block of the
// workbook, read back from the saved file, holds the same teacher and the same lessons, blocked periods and
// labels as the text table of that teacher, and the workbook prints one timetable a page wide.
#include "output/gui/FrmDykb.h"

#include "SchoolFiles.h"
#include "adjust/KbLoad.h"
#include "core/Model.h"
#include "output/gui/FrmDykb_attachments.h"
#include "output/gui/FrmDykb_format.h"
#include "output/gui/FrmDykb_paper.h"
#include "output/state/PrintWindowLink.h"
#include "platform/FileOpener.h"
#include "platform/VbString.h"
#include "platform/Workbook.h"
#include "platform/XlsxReader.h"
#include "platform/gui/CommonDialogs.h"
#include "platform/gui/Forms.h"
#include "platform/gui/PreviewBox.h"
#include "schedule/SchedulingSession.h"
#include "schedule/TimetableStore.h"
#include "schedule/TimetableView.h"
#include "support/ShellWindowTest.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QRadioButton>
#include <QRegularExpression>
#include <tuple>

using namespace Module1;

namespace {

class WorkbookDialogs final : public platform::CommonDialogs {
public:
    QString openFile(const QString&, const QString&, const QString&, int) override { return {}; }
    bool choosePrinter(QPrinter&) override { return true; }
    std::optional<platform::FontChoice> chooseFont(const platform::FontChoice&) override { return {}; }
    std::optional<int> chooseColor(int) override { return {}; }
};

class FrmDykbTeacherWorkbookTest : public shelltest::ShellWindowTest {
protected:
    void SetUp() override
    {
        ShellWindowTest::SetUp();
        const schoolgen::LoadOutcome loaded
            = schoolgen::LoadSchoolFiles(QStringLiteral(KELVORA_DEMO_DIR "/demo"));
        ASSERT_TRUE(loaded.ok) << loaded.error.toStdString();
        adjust::LoadWithoutWindow(store);
        gSideFileRoot = tempDir.path() + QLatin1Char('/');
        gFileBasePath = tempDir.path() + QStringLiteral("/demo");
        gFileFolder = tempDir.path() + QLatin1Char('/');
        gUsagePasswordState = 2;
        gScreenWidth = 24000;
        gScreenHeight = 15000;
        gInterfaceLevel = 1;
        auto owned = std::make_unique<WorkbookDialogs>();
        files = owned.get();
        platform::installCommonDialogs(std::move(owned));
        platform::setFileOpener([this](const QString& p) {
            opened << p;
            return true;
        });
        output::registerPrintWindow();
    }
    void TearDown() override
    {
        platform::Forms::unload<FrmDykb>();
        finishDeletions();
        platform::setFileOpener({});
        platform::installCommonDialogs(nullptr);
        ShellWindowTest::TearDown();
        output::printWindowLink() = {};
    }

    FrmDykb& openForTeachers()
    {
        gOperationMode = QStringLiteral("查班");
        EXPECT_TRUE(output::openPrintWindowForTimetables());
        FrmDykb& w = *platform::Forms::find<FrmDykb>();
        QCoreApplication::processEvents();
        w.itemLists().cmbKbzl()->setCurrentIndex(1);
        QCoreApplication::processEvents();
        return w;
    }

    schedule::SchedulingSession session;
    schedule::NullTimetableView nullView;
    schedule::TimetableStore store { session, nullView };
    WorkbookDialogs* files = nullptr;
    QStringList opened;
};

// Without blanks, line breaks and box-drawing lines, full-width digits and signs half-width: what a cell
// says, in either output.
QString said(const QString& text)
{
    QString out;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (c.isSpace() || u == 0x3000 || (u >= 0x2500 && u <= 0x257F))
            continue;
        out += u >= 0xFF01 && u <= 0xFF5E && !c.isLetter() ? QChar(char16_t(u - 0xFEE0)) : c;
    }
    return out;
}

// One text table: its lines from the top rule to the bottom rule; each row of cells (the header row, then
// one per period) holds the cells' texts, one per column, their lines joined.
struct TextTable {
    QString heading; // the lines above the table's top rule, back to the previous table
    std::vector<QStringList> rows;
};

std::vector<TextTable> textTables(const QString& text)
{
    std::vector<TextTable> tables;
    QString above;
    bool inside = false;
    std::vector<QStringList> lines; // the body lines of the row being read
    const auto endRow = [&] {
        if (lines.empty())
            return;
        QStringList cells = lines.front();
        for (std::size_t i = 1; i < lines.size(); ++i)
            for (int c = 0; c < cells.size() && c < lines[i].size(); ++c)
                cells[c] += lines[i][c];
        for (QString& cell : cells)
            cell = said(cell);
        tables.back().rows.push_back(cells);
        lines.clear();
    };
    for (const QString& line : text.split(QRegularExpression(QStringLiteral("\\r?\\n")))) {
        if (!inside) {
            if (line.contains(u'┏')) {
                inside = true;
                tables.push_back({ said(above), {} });
                above.clear();
            } else {
                above += line;
            }
            continue;
        }
        if (line.contains(u'━') || line.contains(u'─')) {
            endRow();
            if (line.contains(u'┗'))
                inside = false;
            continue;
        }
        QStringList cells = line.split(u'┃');
        // Before the first bar the margin, after the last one nothing.
        cells.removeFirst();
        cells.removeLast();
        lines.push_back(cells);
    }
    return tables;
}

TEST_F(FrmDykbTeacherWorkbookTest, EveryBlockOfTheWorkbookHoldsItsTeachersTimetable)
{
    ASSERT_EQ(gHasBellSchedule, 1);
    ASSERT_GT(gMorningPeriods, 0);
    ASSERT_GT(gAfternoonPeriods, 0);
    // A lesson two classes have together with one teacher: a line of unified lessons under his table.
    int teacher = 0, day = 0, period = 0;
    for (int t = 1; t <= gTeacherCount && teacher == 0; ++t)
        for (int d = gFirstWeekday; d <= gLastWeekday && teacher == 0; ++d)
            for (int p = gMorningPeriods + 1; p <= gPeriodsPerDay && teacher == 0; ++p)
                if (gTeacherLessonCount[t] > 0 && gTeacherTimetable(1, d, p, t).isEmpty())
                    std::tie(teacher, day, period) = std::tuple { t, d, p };
    ASSERT_GT(teacher, 0);
    const int lesson = gUnifiedLessonCount + 1;
    gUnifiedLessonCount = lesson;
    gUnifiedLessons.redimPreserve({ { 1, 7 }, { 1, lesson } });
    gUnifiedLessonScopes.redimPreserve({ { 1, lesson } });
    const QString classes
        = QStringLiteral("%1%2").arg(gFirstGrade, 2, 10, QLatin1Char('0')).arg(QStringLiteral("01"))
        + QStringLiteral("%1%2").arg(gFirstGrade, 2, 10, QLatin1Char('0')).arg(QStringLiteral("02"));
    const QString unified[] = { QStringLiteral("8"), classes,
        QStringLiteral("%1%2").arg(day, 2, 10, QLatin1Char('0')).arg(period, 2, 10, QLatin1Char('0')),
        QStringLiteral("001"), QStringLiteral("%1").arg(teacher, 3, 10, QLatin1Char('0')),
        QStringLiteral("000"), QString() };
    for (int i = 1; i <= 6; ++i)
        gUnifiedLessons(i, lesson) = unified[i - 1];
    gTeacherTimetable(1, day, period, teacher) = QStringLiteral("0019")
        + QStringLiteral("%1").arg(lesson, 3, 10, QLatin1Char('0')) + QStringLiteral("000");

    FrmDykb& w = openForTeachers();
    w.attachments().chkFzxsj()->setChecked(true);
    w.titles().chkJbt()->setChecked(true);
    w.paper().cmbMpzs()->setCurrentIndex(0); // one table a row and a page in the text
    w.paper().cmbMyps()->setCurrentIndex(0);
    // The text table with its time column is a character wider than A4 leaves: it is read on A3.
    const int paper = w.paper().cmbZx()->currentIndex();
    w.paper().cmbZx()->setCurrentIndex(1);
    QCoreApplication::processEvents();
    w.toolbarButton(1)->trigger();
    QCoreApplication::processEvents();
    const std::vector<TextTable> tables = textTables(w.richTextBoxZb()->text());
    w.paper().cmbZx()->setCurrentIndex(paper);
    ASSERT_GE(tables.size(), 30u) << dialogs->texts().join(u'\n').toStdString();

    w.optDyfs()[1]->click();
    QCoreApplication::processEvents();
    w.toolbarButton(3)->trigger();
    QCoreApplication::processEvents();
    ASSERT_EQ(opened.size(), 1) << dialogs->texts().join(u'\n').toStdString();
    QString error;
    const std::shared_ptr<platform::Workbook> book = platform::readXlsx(opened[0], &error);
    ASSERT_TRUE(book) << error.toStdString();
    const platform::Worksheet& sheet = book->sheet(1);
    EXPECT_EQ(sheet.pageSetup().fitToPagesWide, 1);
    const QString kept = QCoreApplication::applicationDirPath() + QStringLiteral("/workbook_teachers.xlsx");
    QFile::remove(kept);
    QFile::copy(opened[0], kept);

    // The blocks: a title row, the heading, the header, the periods, the unified-lesson line, a gap.
    const int periods = gPeriodsPerDay;
    const int days = gLastWeekday - gFirstWeekday + 1;
    const int height = periods + 5;
    const int firstDay = 4; // after the half-day, period and time columns
    const QString title = sheet.text(1, 1);
    ASSERT_FALSE(title.isEmpty());
    for (std::size_t b = 0; b < tables.size(); ++b) {
        SCOPED_TRACE(b + 1);
        const int top = static_cast<int>(b) * height + 1;
        ASSERT_EQ(sheet.text(top, 1), title);
        EXPECT_EQ(sheet.mergeArea(top, 1), platform::CellRange(top, 1, top, firstDay + days - 1));
        const QString name = said(sheet.text(top + 1, 1));
        ASSERT_FALSE(name.isEmpty());
        EXPECT_TRUE(tables[b].heading.contains(name)) << name.toStdString();
        const TextTable& t = tables[b];
        ASSERT_EQ(static_cast<int>(t.rows.size()), periods + 1);
        for (int p = 1; p <= periods; ++p) {
            const QStringList& cells = t.rows[static_cast<std::size_t>(p)];
            ASSERT_GE(cells.size(), days + 2) << p;
            const int row = top + 2 + p;
            // The period number (after a part of the half-day label in the text) and its time.
            EXPECT_TRUE(cells[cells.size() - days - 2].contains(said(sheet.text(row, 2))))
                << p << " " << cells[cells.size() - days - 2].toStdString();
            EXPECT_EQ(said(sheet.text(row, 3)), cells[cells.size() - days - 1]) << p;
            for (int d = 0; d < days; ++d)
                EXPECT_EQ(said(sheet.text(row, firstDay + d)), cells[cells.size() - days + d])
                    << "period " << p << " day " << d + 1;
        }
        // The half-day labels stand beside their periods, never in the heading or another block.
        QString morning, afternoon;
        for (int p = 1; p <= periods; ++p)
            (p <= gMorningPeriods ? morning : afternoon) += said(sheet.text(top + 2 + p, 1));
        EXPECT_EQ(morning, QStringLiteral("上午"));
        EXPECT_EQ(afternoon, QStringLiteral("下午"));
        for (int r = top; r < top + height; ++r) {
            const platform::CellRange area = sheet.mergeArea(r, 1);
            EXPECT_TRUE(area.firstRow >= top && area.lastRow < top + height) << r;
        }
    }
}

// The class timetables, one workbook a class and one with them all: every workbook prints one page wide
// with side margins of at most half an inch, its sheet named by its table. The workbooks are kept beside
// the test program too, for a spreadsheet program's look.
TEST_F(FrmDykbTeacherWorkbookTest, PerClassWorkbooksPrintOnePageWide)
{
    gOperationMode = QStringLiteral("查班");
    ASSERT_TRUE(output::openPrintWindowForTimetables());
    FrmDykb& w = *platform::Forms::find<FrmDykb>();
    QCoreApplication::processEvents();
    w.optDyfs()[1]->click();
    w.attachments().chkFzxsj()->setChecked(true);
    w.format().cmbKbfbfs()->setCurrentIndex(2);
    dialogs->answerYes(); // the folder is made
    w.toolbarButton(3)->trigger();
    QCoreApplication::processEvents();
    QStringList books;
    for (const QFileInfo& d : QDir(tempDir.path()).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot))
        for (const QFileInfo& f : QDir(d.absoluteFilePath()).entryInfoList({ QStringLiteral("*.xlsx") }))
            books << f.absoluteFilePath();
    ASSERT_EQ(books.size(), gTotalClassCount + 1) << dialogs->texts().join(u'\n').toStdString();
    for (const QString& file : books) {
        SCOPED_TRACE(file.toStdString());
        QString error;
        const std::shared_ptr<platform::Workbook> book = platform::readXlsx(file, &error);
        ASSERT_TRUE(book) << error.toStdString();
        const platform::Worksheet& sheet = book->sheet(1);
        const platform::PageSetup& page = sheet.pageSetup();
        EXPECT_EQ(page.fitToPagesWide, 1);
        EXPECT_EQ(page.fitToPagesTall, 0);
        EXPECT_LE(page.leftMargin, 36.01);
        EXPECT_LE(page.rightMargin, 36.01);
        EXPECT_TRUE(page.centerHorizontally);
        EXPECT_EQ(sheet.name(), QFileInfo(file).completeBaseName().left(31));
        const QString kept = QCoreApplication::applicationDirPath() + QStringLiteral("/workbook_")
            + QFileInfo(file).fileName();
        QFile::remove(kept);
        QFile::copy(file, kept);
    }
}

} // namespace
