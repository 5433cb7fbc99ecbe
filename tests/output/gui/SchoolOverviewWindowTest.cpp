// The school overview in the print-and-export window on the demonstration school: "课表" / "学校总表",
// scope "全校", "查看" in both arrangements shows the table the view makes of the same choice, every class
// of the school in it and every line of a table one width; the lines of the table as wide as its top.
#include "output/gui/FrmDykb.h"

#include "SchoolFiles.h"
#include "adjust/KbImport.h"
#include "adjust/KbLoad.h"
#include "core/Model.h"
#include "output/layout/NameHelpers.h"
#include "output/state/PrintWindowLink.h"
#include "output/view/TimetableViews.h"
#include "output/view/ViewChoices.h"
#include "output/view/ViewDispatcher.h"
#include "platform/FileOpener.h"
#include "platform/TextGrid.h"
#include "platform/Workbook.h"
#include "platform/XlsxReader.h"
#include "platform/gui/Forms.h"
#include "platform/gui/PreviewBox.h"
#include "schedule/SchedulingSession.h"
#include "schedule/TimetableStore.h"
#include "schedule/TimetableView.h"
#include "support/RecordingPrintWindow.h"
#include "support/ShellWindowTest.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

using namespace Module1;

namespace {

// Drives the real print window on the demonstration school and checks what it shows or exports
// against a second source. The fixture loads the school into the Module1 globals, which the
// window, the views and the tests all read, so the load has to come before the window opens.
// Viewing is checked by building the same text with coreView and comparing line by line. Exporting
// is checked by catching the path handed to the file opener and reading that workbook back.
class SchoolOverviewWindowTest : public shelltest::ShellWindowTest {
protected:
    void SetUp() override
    {
        ShellWindowTest::SetUp();
        const schoolgen::LoadOutcome loaded
            = schoolgen::LoadSchoolFiles(QStringLiteral(KELVORA_DEMO_DIR "/demo"));
        ASSERT_TRUE(loaded.ok) << loaded.error.toStdString();
        adjust::LoadWithoutWindow(store);
        gSideFileRoot = tempDir.path() + QLatin1Char('/');
        gScreenWidth = 24000;
        gScreenHeight = 15000;
        gInterfaceLevel = 1;
        // The window is opened through the link that this call sets up, so it has to run before
        // openOnTheSchoolOverview. TearDown empties the link again, because it is global and would
        // outlive the test.
        output::registerPrintWindow();
    }
    void TearDown() override
    {
        // The window goes first and its pending deletions are run while the base fixture still
        // stands.
        platform::Forms::unload<FrmDykb>();
        finishDeletions();
        ShellWindowTest::TearDown();
        output::printWindowLink() = {};
    }

    FrmDykb& openOnTheSchoolOverview()
    {
        gOperationMode = QStringLiteral("查班");
        EXPECT_TRUE(output::openPrintWindowForTimetables());
        FrmDykb* w = platform::Forms::find<FrmDykb>();
        EXPECT_NE(w, nullptr);
        QCoreApplication::processEvents();
        // Row 6 is the school overview. Events are processed before and after the change, so that
        // the window has settled before a caller reads its state.
        w->itemLists().cmbKbzl()->setCurrentIndex(6);
        QCoreApplication::processEvents();
        return *w;
    }

    // The same view made on copies of the window's state, without the window.
    static QString coreView(FrmDykb& w)
    {
        // Both are copies, and the recording is bound to these copies, so whatever the view writes
        // while it runs leaves the window's own state as it was.
        output::PrintWindowState s = w.options();
        output::PrintViewState v = w.view();
        testkit::RecordingPrintWindow recording(s, v);
        // The mode word is global and not part of the copied state. It is put back at the end, so
        // that a change made here cannot alter the window's own view, which the tests run next.
        const QString mode = gOperationMode;
        output::Bxxq(s, v);
        output::collectPeriods(s, v);
        output::readCellChoices(s, v);
        output::Ck(s, v, recording);
        gOperationMode = mode;
        return recording.preview;
    }

    // Line ends are unified first, so that texts differing only in them compare equal: "a\r\nb"
    // and "a\nb" both give a and b. A line end at the close of the text leaves one empty last
    // entry.
    static QStringList lines(const QString& text)
    {
        QString t = text;
        t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        return t.split(u'\n');
    }

    // Members are built in the order they are declared, and the store takes the other two in its
    // constructor, so it has to stay last.
    schedule::SchedulingSession session;
    schedule::NullTimetableView nullView;
    schedule::TimetableStore store { session, nullView };
};

TEST_F(SchoolOverviewWindowTest, BothArrangementsOfTheWholeSchool)
{
    FrmDykb& w = openOnTheSchoolOverview();
    ASSERT_EQ(w.itemLists().cmbKbzl()->currentIndex(), 6);
    // Cells five wide: the school's bell times ("８：００") fill five characters of the time rows.
    w.textSizes().optZwlk()[1]->setChecked(true);
    w.textSizes().txtZwlk()->setText(QStringLiteral("5"));
    QCoreApplication::processEvents();
    for (int arrangement : { 0, 1 }) {
        SCOPED_TRACE(arrangement);
        w.format().optPl()[static_cast<std::size_t>(arrangement)]->setChecked(true);
        w.Pl = arrangement;
        w.paper().txtZk()->setText(QStringLiteral("200"));
        QCoreApplication::processEvents();
        // Clears earlier messages, so that the failure text below tells only of this arrangement.
        dialogs->prompts.clear();
        // Taken before the button is pressed, with no choice changed in between, so both texts
        // come from the same settings.
        const QString core = coreView(w);
        w.toolbarButton(1)->trigger();
        QCoreApplication::processEvents();
        const QString preview = w.richTextBoxZb()->text();
        ASSERT_FALSE(preview.isEmpty()) << dialogs->texts().join(u'\n').toStdString();
        EXPECT_EQ(lines(preview), lines(core));
        int classes = 0;
        for (int g = gFirstGrade; g <= gLastGrade; ++g)
            for (int k = 1; k <= gClassesPerGrade[g]; ++k, ++classes)
                EXPECT_TRUE(preview.contains(output::HBjm(w.view(), g, k))) << g << " " << k;
        // Without this count a school that failed to load its classes would pass the loop above
        // with nothing checked.
        EXPECT_EQ(classes, 18);
        // The width is -1 outside a table, which leaves titles and gaps unchecked. A line with ┏
        // sets it, and each line after that must match: a top of 90 columns demands 90 down to the
        // line with ┗. That bottom line is still compared, because the reset comes after the
        // check.
        int width = -1;
        for (const QString& line : lines(preview)) {
            if (line.contains(u'┏'))
                width = platform::textgrid::columns(line);
            if (width > 0) {
                EXPECT_EQ(platform::textgrid::columns(line), width) << line.toStdString();
            }
            if (line.contains(u'┗'))
                width = -1;
        }
        saveScreenshot(w, QStringLiteral("FrmDykb_school_overview_%1.png").arg(arrangement));
    }
}

// "导出到Excel再打印" and "导出": the workbook saved beside the scheduling file and opened; the scheduling
// window's import of it gives every class its lessons back, merged runs included.
TEST_F(SchoolOverviewWindowTest, TheExportedSheetImportsBack)
{
    // The export takes its place from these globals, so they point into the temporary folder.
    gFileBasePath = tempDir.path() + QStringLiteral("/demo");
    gFileFolder = tempDir.path() + QLatin1Char('/');
    QStringList opened;
    // Stands in for the system's opener: it notes the path and reports success, so no spreadsheet
    // program starts.
    platform::setFileOpener([&opened](const QString& path) {
        opened << path;
        return true;
    });
    // Walks grade, class, weekday and period in a fixed order, so the same index means the same
    // lesson in both snapshots.
    const auto snapshot = [] {
        QStringList cells;
        for (int g = gFirstGrade; g <= gLastGrade; ++g)
            for (int k = 1; k <= gClassesPerGrade[g]; ++k)
                for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
                    for (int p = 1; p <= gPeriodsPerDay; ++p) {
                        // Works on a copy, so the timetable itself stays unchanged. A tenth
                        // character below '5' is written as '0', so '3' and '0' count as equal,
                        // while a '7' must come back as '7'. Cells shorter than ten characters are
                        // compared as they are.
                        QString cell = gClassTimetable(1, d, p, g, k);
                        if (cell.size() >= 10 && cell[9] < u'5')
                            cell[9] = u'0';
                        cells << cell;
                    }
        return cells;
    };
    const QStringList before = snapshot();

    FrmDykb& w = openOnTheSchoolOverview();
    w.optDyfs()[1]->setChecked(true);
    // setChecked does not emit clicked, so the click handler is called directly.
    w.OptDyfs_Click(1);
    QCoreApplication::processEvents();
    // Triggering a disabled action does nothing, so this check fails here rather than later at the
    // missing file.
    ASSERT_TRUE(w.toolbarButton(3)->isEnabled());
    w.toolbarButton(3)->trigger();
    QCoreApplication::processEvents();
    // The opener holds a reference to the local list, so it is removed before the checks below can
    // leave the test.
    platform::setFileOpener({});
    ASSERT_EQ(opened.size(), 1) << dialogs->texts().join(u'\n').toStdString();
    QString error;
    const std::shared_ptr<platform::Workbook> book = platform::readXlsx(opened[0], &error);
    ASSERT_TRUE(book) << error.toStdString();

    // Empties every class's cells, so that the second snapshot can match only through what the
    // import writes.
    for (int g = gFirstGrade; g <= gLastGrade; ++g)
        for (int k = 1; k <= gClassesPerGrade[g]; ++k)
            for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
                for (int p = 1; p <= gPeriodsPerDay; ++p)
                    gClassTimetable(1, d, p, g, k).clear();
    ASSERT_EQ(adjust::ImportWholeSchoolSheet(book->sheet(1), 2, store), adjust::ImportOutcome::Imported)
        << dialogs->texts().join(u'\n').toStdString();
    const QStringList after = snapshot();
    // Equal sizes are required first, because the loop indexes both lists with one counter.
    ASSERT_EQ(after.size(), before.size());
    for (int i = 0; i < after.size(); ++i)
        EXPECT_EQ(after[i], before[i]) << i;
}

// The subject overview ("学科总表") of 语文 and 数学: "查看" shows the text table the view makes, and
// "导出" a workbook with a cell per weekday and period that holds the entries of both courses.
TEST_F(SchoolOverviewWindowTest, SubjectOverviewViewedAndExported)
{
    gFileBasePath = tempDir.path() + QStringLiteral("/demo");
    gFileFolder = tempDir.path() + QLatin1Char('/');
    QStringList opened;
    platform::setFileOpener([&opened](const QString& path) {
        opened << path;
        return true;
    });
    FrmDykb& w = openOnTheSchoolOverview();
    w.itemLists().cmbKbzl()->setCurrentIndex(3);
    QCoreApplication::processEvents();
    w.objectSelection().chkQbkc()->setChecked(false);
    QListWidget* courses = w.objectSelection().lstKc();
    int chosen = 0;
    for (int i = 0; i < courses->count(); ++i) {
        // Every row is set, either selected or not, so an earlier selection cannot remain. The
        // match is by part of the name, and the total of two below catches a further course whose
        // name contains either word.
        const bool pick = courses->item(i)->text().contains(QStringLiteral("语文"))
            || courses->item(i)->text().contains(QStringLiteral("数学"));
        courses->item(i)->setSelected(pick);
        chosen += pick ? 1 : 0;
    }
    ASSERT_EQ(chosen, 2);
    QCoreApplication::processEvents();
    const QString core = coreView(w);
    w.toolbarButton(1)->trigger();
    QCoreApplication::processEvents();
    const QString preview = w.richTextBoxZb()->text();
    ASSERT_FALSE(preview.isEmpty()) << dialogs->texts().join(u'\n').toStdString();
    EXPECT_EQ(lines(preview), lines(core));
    // Single characters are sought, so a course name shortened to its first character is found as
    // well.
    EXPECT_TRUE(preview.contains(QStringLiteral("语")) && preview.contains(QStringLiteral("数")));

    w.optDyfs()[1]->setChecked(true);
    w.OptDyfs_Click(1);
    QCoreApplication::processEvents();
    ASSERT_TRUE(w.toolbarButton(3)->isEnabled());
    w.toolbarButton(3)->trigger();
    QCoreApplication::processEvents();
    platform::setFileOpener({});
    ASSERT_EQ(opened.size(), 1) << dialogs->texts().join(u'\n').toStdString();
    const std::shared_ptr<platform::Workbook> book = platform::readXlsx(opened[0]);
    ASSERT_TRUE(book);
    const platform::Worksheet& sheet = book->sheet(1);
    bool both = false;
    // Rows 1 to 3 and column 1 are passed over, so a title or label naming both courses does not
    // count; row 4, column 2 is the first cell that can. One cell holding both courses is enough.
    sheet.forEachCell([&](int row, int column, const platform::Cell& c) {
        if (row > 3 && column > 1 && c.value.text.contains(QStringLiteral("语"))
            && c.value.text.contains(QStringLiteral("数")))
            both = true;
    });
    EXPECT_TRUE(both);
}

} // namespace
