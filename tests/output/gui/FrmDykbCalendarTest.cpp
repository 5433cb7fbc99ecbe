// The main window's calendar entries on the demonstration school: each opens the print-and-export window on
// its calendar with the item list locked and shows the table of the term at once.
#include "output/gui/FrmDykb.h"

#include "SchoolFiles.h"
#include "adjust/KbLoad.h"
#include "core/Model.h"
#include "output/state/PrintWindowLink.h"
#include "platform/FileOpener.h"
#include "platform/Workbook.h"
#include "platform/XlsxReader.h"
#include "platform/gui/Forms.h"
#include "platform/gui/PreviewBox.h"
#include "schedule/SchedulingSession.h"
#include "schedule/TimetableStore.h"
#include "schedule/TimetableView.h"
#include "shell/FileCommit.h"
#include "shell/gui/FrmPkb.h"
#include "support/ShellWindowTest.h"
#include "windows/MainMenuWindows.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <functional>

using namespace Module1;

namespace {

// Runs the print window's calendars on a school loaded into Module1's globals, with file paths in
// a temporary folder and a file opener that only records. The tests open FrmDykb through the main
// window's actions or through mainMenuWindows(), let events run, then read the preview text, the
// window's values or the exported workbook. The globals and links are shared by the whole process,
// so SetUp fills them for each test and TearDown takes down the windows, links and opener.
class FrmDykbCalendarTest : public shelltest::ShellWindowTest {
protected:
    void SetUp() override
    {
        ShellWindowTest::SetUp();
        const schoolgen::LoadOutcome loaded
            = schoolgen::LoadSchoolFiles(QStringLiteral(KELVORA_DEMO_DIR "/demo"));
        // A failure here leaves SetUp at once and the test body is not run, but TearDown still is.
        ASSERT_TRUE(loaded.ok) << loaded.error.toStdString();
        adjust::LoadWithoutWindow(store);
        gSideFileRoot = tempDir.path() + QLatin1Char('/');
        gScreenWidth = 24000;
        gScreenHeight = 15000;
        gInterfaceLevel = 1;
        // A path with a base name and no extension, unlike the two folders, which end in a slash.
        gFileBasePath = tempDir.path() + QStringLiteral("/demo");
        gFileFolder = tempDir.path() + QLatin1Char('/');
        // Records the path and reports success, so an export starts no other program. It captures
        // this fixture, so TearDown has to replace it before the fixture is destroyed.
        platform::setFileOpener([this](const QString& path) {
            opened << path;
            return true;
        });
        output::registerPrintWindow();
    }
    void TearDown() override
    {
        // Needed here too, because a test stopped by an ASSERT never reaches its own unload.
        platform::Forms::unload<FrmDykb>();
        platform::Forms::unload<FrmPkb>();
        finishDeletions();
        ShellWindowTest::TearDown();
        // Emptied after the windows are gone, so no registration passes to the next test; SetUp
        // registers the print window again.
        output::printWindowLink() = {};
        windows::mainMenuWindows() = {};
        platform::setFileOpener({});
    }

    QStringList opened;

    schedule::SchedulingSession session;
    schedule::NullTimetableView nullView;
    // Built from session and nullView, so it must stay declared after them: members are
    // constructed in order of declaration.
    schedule::TimetableStore store { session, nullView };
};

TEST_F(FrmDykbCalendarTest, MainWindowEntriesOpenTheLockedCalendar)
{
    // A day in 2025 after the term's first: three calendars must still begin on 1 September, and
    // the year calendar must cover 2025.
    fixedNow = QDateTime(QDate(2025, 10, 1), QTime(9, 0));
    FrmPkb& main = platform::Forms::show<FrmPkb>();
    const struct {
        // A pointer to member, applied to the open main window in the loop as main.*(c.entry).
        QAction* FrmPkb::*entry;
        // The index the item list must stand on, also used below to single out the year calendar,
        // 14.
        int item;
        const char16_t* word;
        const char16_t* range; // the start of the range line
        const char16_t* firstRow; // in the first week row
    } cases[] = {
        { &FrmPkb::MnuXl, 11, u"校历", u"２０２５年９月１日～", u"┃第　１周┃" },
        { &FrmPkb::MnuXsl, 12, u"行事历", u"２０２５年９月１日～", u"┃第　１周┃　９月　１日┃" },
        { &FrmPkb::MnuJdb, 13, u"进度表", u"２０２５年９月１日～", u"┃第　１周┃　９月　１日┃" },
        // The year calendar of this year.
        { &FrmPkb::MnuNl, 14, u"年历", u"２０２５年１月１日～２０２５年１２月３１日", u"│　１月　１日│" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        dialogs->prompts.clear();
        QAction* entry = main.*(c.entry);
        // A disabled QAction ignores trigger(), and when the entries are enabled is not tested
        // here.
        entry->setEnabled(true);
        entry->trigger();
        QCoreApplication::processEvents();
        FrmDykb* w = platform::Forms::find<FrmDykb>();
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->windowTitle().endsWith(QStringLiteral("  ") + QString::fromUtf16(c.word)));
        QComboBox* items = w->itemLists().cmbXiangmu();
        EXPECT_EQ(items->currentIndex(), c.item);
        EXPECT_FALSE(items->isEnabled());
        const QString preview = w->richTextBoxZb()->text();
        EXPECT_TRUE(preview.contains(QString::fromUtf16(c.range))) << preview.left(600).toStdString();
        // The first week row holds the first day of the range.
        const QStringList rows = preview.split(QRegularExpression(QStringLiteral("\r?\n")));
        // Finds the first line that starts with ┣ after full-width or ordinary blanks, the rule
        // under the table's heading. The line after it is the first week's row.
        const qsizetype header = rows.indexOf(QRegularExpression(QStringLiteral("^[　 ]*┣.*")));
        // indexOf gives -1 when no line matches; header + 1 would then be 0 and the first line of
        // the text would be taken for the week row.
        ASSERT_GE(header, 0) << preview.left(900).toStdString();
        ASSERT_LT(header + 1, rows.size());
        const QString firstRow = rows[header + 1];
        EXPECT_TRUE(firstRow.contains(QString::fromUtf16(c.firstRow))) << firstRow.toStdString();
        EXPECT_TRUE(
            firstRow.contains(c.item == 14 ? QStringLiteral("１月　１日") : QStringLiteral("９月　１日")))
            << firstRow.toStdString();
        EXPECT_TRUE(preview.contains(QStringLiteral("清河市第七初级中学")));
        // The year calendar's date boxes show the year of its table, not the term's start.
        if (c.item == 14) {
            EXPECT_EQ(w->recordFilters().dtPicker1()->date(), QDate(2025, 1, 1));
            EXPECT_EQ(w->recordFilters().dtPicker2()->date(), QDate(2025, 12, 31));
        }
        // The year's 53 week rows are taller than an A4 page; the window says so and shows the table.
        if (c.item != 14) {
            EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join(' ').toStdString();
        }
        // Each entry has to build its own window, not find the one left on the previous calendar.
        platform::Forms::unload<FrmDykb>();
        finishDeletions();
    }
}

TEST_F(FrmDykbCalendarTest, BlankLinesPickedForAWeekAreKeptForTheNextView)
{
    fixedNow = QDateTime(QDate(2025, 10, 1), QTime(9, 0));
    windows::mainMenuWindows().showCalendarTable(QStringLiteral("第七中学  行事历"), 12);
    FrmDykb& w = *platform::Forms::find<FrmDykb>();
    QCoreApplication::processEvents();
    EXPECT_TRUE(w.view().mWeekBlankLines.isEmpty());
    QComboBox* week = w.format().cmbXslzc();
    QComboBox* lines = w.attachments().cmbZjkkjs();
    week->setCurrentIndex(week->findText(QStringLiteral("1")));
    lines->setCurrentIndex(lines->findText(QStringLiteral("3")));
    // setCurrentIndex does not emit activated, which Qt keeps for a user's choice, so the signal
    // is sent by hand.
    emit lines->activated(lines->currentIndex());
    // Two digits for each pick: week 1 gives 01 and 3 lines give 03.
    EXPECT_EQ(w.view().mWeekBlankLines, QStringLiteral("0103"));
    // Draws the table again, now with the stored blank lines.
    w.toolbarButton(1)->trigger();
    QCoreApplication::processEvents();
    const QString preview = w.richTextBoxZb()->text();
    // One blank line above week 1 and two below it.
    EXPECT_EQ(preview.count(QStringLiteral("┃　　　　┃　　　　　　┃")), 3) << preview.toStdString();
}

TEST_F(FrmDykbCalendarTest, ExportSavesACalendarWorkbookThatOpens)
{
    fixedNow = QDateTime(QDate(2025, 10, 1), QTime(9, 0));
    gTermStartDate = QStringLiteral("2025/09/01");
    const struct {
        int item;
        // Differs by calendar: row 4 for item 11, row 6 for item 13.
        int row; // the row of week 1
    } cases[] = { { 11, 4 }, { 13, 6 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        opened.clear();
        windows::mainMenuWindows().showCalendarTable(QStringLiteral("第七中学  日历"), c.item);
        FrmDykb& w = *platform::Forms::find<FrmDykb>();
        QCoreApplication::processEvents();
        w.optDyfs()[1]->setChecked(true);
        // setChecked emits no clicked signal, so the handler is called directly. Choice 1 is
        // output to worksheets, choice 0 the window's own printing.
        w.OptDyfs_Click(1);
        ASSERT_TRUE(w.toolbarButton(3)->isEnabled());
        w.toolbarButton(3)->trigger();
        QCoreApplication::processEvents();
        // One export must hand over exactly one file; this also guards opened[0] below. On failure
        // the dialogs' texts tell why.
        ASSERT_EQ(opened.size(), 1) << dialogs->texts().join(u'\n').toStdString();
        QString error;
        const std::shared_ptr<platform::Workbook> book = platform::readXlsx(opened[0], &error);
        ASSERT_TRUE(book) << error.toStdString();
        const platform::Worksheet& sheet = *book->sheetRef(1);
        EXPECT_TRUE(sheet.text(c.row, 1).startsWith(QStringLiteral("第")))
            << sheet.text(c.row, 1).toStdString();
        // The week and date may be written in ordinary or full-width digits, so both forms pass.
        EXPECT_TRUE(sheet.text(c.row, 1).endsWith(QStringLiteral("1周"))
            || sheet.text(c.row, 1).endsWith(QStringLiteral("１周")));
        EXPECT_TRUE(sheet.text(2, 1).contains(QStringLiteral("年9月1日"))
            || sheet.text(2, 1).contains(QStringLiteral("年９月１日")));
        platform::Forms::unload<FrmDykb>();
        finishDeletions();
    }
}

// The year calendar open while other windows change the range of dates for their own uses (a new file
// empties it, the scheduling window's calendar sets its own): the main window's "年历" and the window's
// "查看" show the year its date boxes show.
TEST_F(FrmDykbCalendarTest, TheYearCalendarShowsItsOwnDatesWhateverOthersSet)
{
    fixedNow = QDateTime(QDate(2025, 10, 1), QTime(9, 0));
    FrmPkb& main = platform::Forms::show<FrmPkb>();
    main.MnuNl->setEnabled(true);
    main.MnuNl->trigger();
    QCoreApplication::processEvents();
    FrmDykb* w = platform::Forms::find<FrmDykb>();
    ASSERT_NE(w, nullptr);
    const QString range = QStringLiteral("２０２５年１月１日～２０２５年１２月３１日");
    // Shows that the range is right before anything disturbs it.
    ASSERT_TRUE(w->richTextBoxZb()->text().contains(range));
    const struct {
        const char* what;
        std::function<void()> change;
    } cases[] = {
        { "a new file", [] { shell::resetSchoolData(); } },
        { "another window's range",
            [] {
                // A week in another year, so a table drawn from these leftover dates could not
                // contain the expected range.
                gRangeStartDate = QStringLiteral("2024/03/04");
                gRangeEndDate = QStringLiteral("2024/03/08");
            } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const bool fromMainWindow : { true, false }) {
            // Repeated for both ways of redrawing, since the first redraw sets the range back to
            // 2025.
            c.change();
            // Emptied so that the old text cannot satisfy the check if nothing is redrawn.
            w->richTextBoxZb()->setText(QString());
            if (fromMainWindow)
                main.MnuNl->trigger();
            else
                w->toolbarButton(1)->trigger();
            QCoreApplication::processEvents();
            // The entry must reuse the open window; w would otherwise point to the wrong one.
            ASSERT_EQ(platform::Forms::find<FrmDykb>(), w);
            const QString preview = w->richTextBoxZb()->text();
            EXPECT_TRUE(preview.contains(range)) << fromMainWindow << preview.left(600).toStdString();
            // The redraw also writes the window's own dates back to the shared range.
            EXPECT_EQ(gRangeStartDate, QStringLiteral("2025/01/01"));
            EXPECT_EQ(gRangeEndDate, QStringLiteral("2025/12/31"));
        }
    }
}

} // namespace
