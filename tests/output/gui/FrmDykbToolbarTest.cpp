// The print-and-export window's toolbar on the demonstration school: class timetables viewed, then
// printed into a PDF whose characters are the preview's, page by page; copies; the printer dialog
// cancelled; the preview saved as text and opened again; a data file opened with its warning; the
// worksheet exported beside the scheduling file and read back; the proposed names and the export's page.
#include "output/gui/FrmDykb.h"

#include "SchoolFiles.h"
#include "core/ClassIndexes.h"
#include "core/Model.h"
#include "output/state/PrintViewState.h"
#include "output/state/PrintWindowLink.h"
#include "output/view/PrintLayout.h"
#include "platform/FileOpener.h"
#include "platform/Workbook.h"
#include "platform/XlsxReader.h"
#include "platform/gui/CommonDialogs.h"
#include "platform/gui/Fonts.h"
#include "platform/gui/Forms.h"
#include "platform/gui/PreviewBox.h"
#include "platform/gui/Printer.h"
#include "support/ShellWindowTest.h"
#include "windows/gui/PrintJob.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTextBlock>
#include <QTextDocument>
#include <map>

using namespace Module1;

namespace {

// Stands in for the dialogs that would stop a test run: opening a file answers with openPath
// whatever filter is asked for, choosing a printer answers with printerChosen, and fonts and
// colours come back empty as if cancelled.
class ToolbarDialogs final : public platform::CommonDialogs {
public:
    QString openFile(const QString&, const QString&, const QString&, int) override { return openPath; }
    bool choosePrinter(QPrinter&) override { return printerChosen; }
    std::optional<platform::FontChoice> chooseFont(const platform::FontChoice&) override { return {}; }
    std::optional<int> chooseColor(int) override { return {}; }

    // Starts empty, which counts as a cancelled dialog; a test sets it just before it triggers the
    // open button.
    QString openPath;
    bool printerChosen = true;
};

// Gives each test the loaded demonstration school, a temporary folder for its files and recorded
// answers in place of dialogs and launched programs. Much of this is global state, so what SetUp
// installs, TearDown has to take back.
class FrmDykbToolbarTest : public shelltest::ShellWindowTest {
protected:
    void SetUp() override
    {
        ShellWindowTest::SetUp();
        const schoolgen::LoadOutcome loaded
            = schoolgen::LoadSchoolFiles(QStringLiteral(KELVORA_DEMO_DIR "/demo"));
        // A failed load ends SetUp here, before the arrays below are sized from grade and course
        // counts that were never read.
        ASSERT_TRUE(loaded.ok) << loaded.error.toStdString();
        // The bounds come from the loaded school, so the sizing follows the load; it also precedes
        // RebuildClassIndexes, which needs the arrays at their full size.
        gClassCourseTeacherIndex.redimPreserve(
            { { gFirstGrade, gLastGrade }, { 0, 92 }, { 0, gCourseCount } });
        gClassTeacherCourseIndex.redimPreserve({ { gFirstGrade, gLastGrade }, { 0, 92 } });
        gGradeCourseTeachers.redimPreserve({ { gFirstGrade, gLastGrade }, { 0, gCourseCount } });
        RebuildClassIndexes();
        // The root and the folder end in a slash, while the base path is a file name without
        // extension that proposed names are built on. All three point into the temporary folder,
        // so saving and exporting leave the demonstration data alone.
        gSideFileRoot = tempDir.path() + QLatin1Char('/');
        gFileBasePath = tempDir.path() + QStringLiteral("/demo");
        gFileFolder = tempDir.path() + QLatin1Char('/');
        gScreenWidth = 24000;
        gScreenHeight = 15000;
        gInterfaceLevel = 1;
        auto owned = std::make_unique<ToolbarDialogs>();
        // The plain pointer is taken before the move, which leaves owned empty. The installed
        // dialogs belong to the platform from then on, and files only borrows them.
        files = owned.get();
        platform::installCommonDialogs(std::move(owned));
        // Records the path and reports success without starting a program. The lambda holds this
        // fixture, so TearDown must replace it before the fixture goes.
        platform::setFileOpener([this](const QString& path) {
            opened << path;
            return true;
        });
        output::registerPrintWindow();
    }
    void TearDown() override
    {
        windows::printerHooks() = {};
        // The window is unloaded and its pending deletions finished while the dialogs, the opener
        // and the base fixture are still in place, so closing it can still reach them.
        platform::Forms::unload<FrmDykb>();
        finishDeletions();
        platform::setFileOpener({});
        platform::installCommonDialogs(nullptr);
        ShellWindowTest::TearDown();
        output::printWindowLink() = {};
    }

    // The window on the class timetables, one table a row, viewed.
    FrmDykb& viewClassTimetables()
    {
        gOperationMode = QStringLiteral("查班");
        EXPECT_TRUE(output::openPrintWindowForTimetables());
        // EXPECT is used here because the ASSERT macros need a function returning void, and this
        // one returns the window.
        FrmDykb& w = *platform::Forms::find<FrmDykb>();
        QCoreApplication::processEvents();
        // The first entry of both boxes gives one table a row and one row a page, the layout on
        // which the print test's page count equals the class count.
        w.paper().cmbMpzs()->setCurrentIndex(0);
        w.paper().cmbMyps()->setCurrentIndex(0);
        // Toolbar buttons go by number: 1 views, 2 prints, 3 saves or exports, 4 opens.
        w.toolbarButton(1)->trigger();
        QCoreApplication::processEvents();
        EXPECT_FALSE(w.richTextBoxZb()->isEmpty());
        return w;
    }

    // Prints with the toolbar into a PDF; the printer's layout and the number of pages.
    std::vector<platform::Printer::Placed> print(FrmDykb& w, int* pages)
    {
        // An empty layout and a page count of -1 mean that nothing was printed, since only the
        // onPrinted hook overwrites them.
        std::vector<platform::Printer::Placed> placed;
        *pages = -1;
        // Both hooks are set anew for each call because they write to this call's own results.
        // This one runs once the printer is chosen, sending the pages to a PDF and keeping the
        // layout that onPrinted reads.
        windows::printerHooks().onPrinterChosen = [this](platform::Printer& p) {
            p.setPdfFile(path(QStringLiteral("print.pdf")));
            p.setKeepLayout(true);
        };
        windows::printerHooks().onPrinted = [&](const platform::Printer& p) {
            placed = p.layout();
            *pages = p.pageCount();
        };
        // A finished print leaves the button disabled, so it is enabled again to let one test
        // print several times.
        w.toolbarButton(2)->setEnabled(true);
        w.toolbarButton(2)->trigger();
        QCoreApplication::processEvents();
        return placed;
    }

    // The visible characters of a text in reading order (blanks and line ends left out).
    static QString visible(const QString& text)
    {
        QString out;
        for (QChar ch : text)
            if (!ch.isSpace() && ch != u'　')
                out += ch;
        return out;
    }
    // Takes its own copy to sort, so the caller's layout keeps its order. Pieces go by page, then
    // height, then from left to right.
    static QString visible(std::vector<platform::Printer::Placed> placed)
    {
        std::stable_sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) {
            if (a.page != b.page)
                return a.page < b.page;
            // Heights at most 0.5 apart count as the same line: pieces at 100.0 and 100.3 are
            // ordered by x, those at 100.0 and 101.0 by height.
            if (std::abs(a.pos.y() - b.pos.y()) > 0.5)
                return a.pos.y() < b.pos.y();
            return a.pos.x() < b.pos.x();
        });
        QString out;
        for (const auto& p : placed)
            out += visible(p.text);
        return out;
    }

    ToolbarDialogs* files = nullptr;
    QStringList opened;
};

TEST_F(FrmDykbToolbarTest, PrintedCharactersAreThePreviewsPageByPage)
{
    FrmDykb& w = viewClassTimetables();
    const QString preview = w.richTextBoxZb()->text();
    const int classes = gTotalClassCount;
    // With a single class, a page count equal to the class count would prove little about page
    // breaks.
    ASSERT_GT(classes, 1);

    // The answer is queued before printing because the question comes up while the button's
    // trigger is still running.
    dialogs->answerYes(); // "现在开始打印吗？"
    int pages = 0;
    const auto placed = print(w, &pages);
    EXPECT_EQ(pages, classes); // one table a row, one row a page
    EXPECT_EQ(visible(placed), visible(preview));
    EXPECT_FALSE(w.toolbarButton(2)->isEnabled());
    // The title line of each row in the title font, the tables in the body font.
    const output::PrintViewState& v = w.view();
    ASSERT_TRUE(w.titles().chkJbt()->isChecked());
    // If the two sizes were equal, the checks below could not tell a title from a table.
    ASSERT_NE(v.mTitleFontSize, v.mBodyFontSize);
    int titles = 0, body = 0;
    for (const auto& p : placed) {
        // One character serves as the marker for each font, and only pieces consisting of exactly
        // that character count. The total at the end expects "度" once for each class title and
        // nowhere else.
        if (p.text == QStringLiteral("度")) {
            EXPECT_DOUBLE_EQ(p.size, v.mTitleFontSize);
            ++titles;
        } else if (p.text == QStringLiteral("星")) {
            EXPECT_DOUBLE_EQ(p.size, v.mBodyFontSize);
            ++body;
        }
    }
    EXPECT_EQ(titles, classes);
    EXPECT_GT(body, 0);

    // Two copies: every page twice.
    w.paper().txtDyfs()->setText(QStringLiteral("2"));
    dialogs->answerYes();
    print(w, &pages);
    // With 12 classes, for example, two copies make 24 pages.
    EXPECT_EQ(pages, 2 * classes);

    // No copy, or the printer dialog closed: nothing printed; no copy is refused with its range first.
    w.paper().txtDyfs()->setText(QStringLiteral("0"));
    // No yes is queued for this print or the next, as both must stop before the question; the
    // final check then confirms that the two earlier answers were used.
    print(w, &pages);
    EXPECT_EQ(pages, -1);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("“打印份数”框里的“0”不对")));
    w.paper().txtDyfs()->setText(QStringLiteral("1"));
    files->printerChosen = false;
    print(w, &pages);
    EXPECT_EQ(pages, -1);
    EXPECT_TRUE(dialogs->allAnswersUsed());
}

// The comparison of two timetables is lines of text: the preview stands its lines as far apart as the
// font needs (as the printer does for plain text), so that no line is cut by the next.
TEST_F(FrmDykbToolbarTest, TheComparisonShowsItsLinesApart)
{
    gOperationMode = QStringLiteral("比较课表");
    gSavedOperationMode = QStringLiteral("查班");
    // The result goes in through the window link, as a caller outside the window would send it, so
    // the window has to be looked up afterwards.
    output::printWindowLink().showTimetableResult(QStringLiteral("比较"),
        QStringLiteral("　　“demo”与“demo2”比较，不同的班级课表：\r\n初一１班:\r\n星期一第1节：语文／数学\r\n"
                       "初一２班:无"),
        false);
    FrmDykb* found = platform::Forms::find<FrmDykb>();
    ASSERT_NE(found, nullptr);
    platform::PreviewBox* box = found->richTextBoxZb();
    ASSERT_TRUE(box->plainLines());
    ASSERT_TRUE(box->isVisible());
    const QTextDocument* doc = box->document();
    // Three line ends in the text make four blocks. Each has text, so the loop can read its font
    // from the first fragment.
    ASSERT_EQ(doc->blockCount(), 4);
    for (QTextBlock b = doc->firstBlock(); b.isValid(); b = b.next()) {
        const QFont font = b.begin().fragment().charFormat().font();
        // The 0.01 allows for rounding in the stored line height.
        EXPECT_GE(b.blockFormat().lineHeight(), platform::plainLine(font.pixelSize()).height - 0.01)
            << b.text().toStdString();
        // A 20 pixel font, for example, needs a line height above 24.
        EXPECT_GT(b.blockFormat().lineHeight(), 1.2 * font.pixelSize()) << "more than a table line's one em";
    }
}

TEST_F(FrmDykbToolbarTest, SavedTextOpensAgainAndDataFilesAreNamed)
{
    FrmDykb& w = viewClassTimetables();
    const QString preview = w.richTextBoxZb()->text();
    dialogs->answerSave(path(QStringLiteral("saved.txt")));
    // Row 0 of the list saves plain text and row 1 rich text, as the endings of the proposed names
    // show.
    w.lstWjzl()->setCurrentRow(0);
    w.toolbarButton(3)->trigger();
    ASSERT_TRUE(QFile::exists(path(QStringLiteral("saved.txt"))));
    ASSERT_EQ(dialogs->saveDialogs.size(), 1u);
    const QString proposed = dialogs->saveDialogs[0].proposedPath;
    EXPECT_TRUE(proposed.startsWith(gFileBasePath + QStringLiteral("_")));
    EXPECT_TRUE(proposed.endsWith(QStringLiteral("（有表格线）.txt"))) << proposed.toStdString();
    // The part after the underscore must not begin with a full-width blank.
    EXPECT_FALSE(proposed.contains(QStringLiteral("_　")));

    dialogs->answerSave(path(QStringLiteral("saved.rtf")));
    w.lstWjzl()->setCurrentRow(1);
    w.toolbarButton(3)->trigger();
    ASSERT_TRUE(QFile::exists(path(QStringLiteral("saved.rtf"))));
    EXPECT_TRUE(dialogs->saveDialogs.back().proposedPath.endsWith(QStringLiteral("（有表格线）.rtf")));

    // The preview is emptied first, so matching text afterwards can only have come from the file.
    w.richTextBoxZb()->setText(QString());
    files->openPath = path(QStringLiteral("saved.txt"));
    dialogs->prompts.clear();
    w.toolbarButton(4)->trigger();
    EXPECT_EQ(w.richTextBoxZb()->text(), preview);
    EXPECT_TRUE(dialogs->prompts.empty());

    // Rich text keeps the text too.
    w.richTextBoxZb()->setText(QString());
    files->openPath = path(QStringLiteral("saved.rtf"));
    w.toolbarButton(4)->trigger();
    EXPECT_EQ(w.richTextBoxZb()->text(), preview);

    // A scheduling data file: opened, with the warning.
    const QString data = path(QStringLiteral("demo_Kb.txt"));
    // The copy has the same content as the file opened before without a warning, so only its name
    // can cause the warning.
    QFile::copy(path(QStringLiteral("saved.txt")), data);
    files->openPath = data;
    w.toolbarButton(4)->trigger();
    // The prompts were last cleared before the first opening, so this exact list also shows that
    // the rich text file raised none.
    EXPECT_EQ(dialogs->texts(), QStringList { output::dataFileWarning() });

    // Cancelled: the output method comes back.
    w.optDyfs()[1]->setChecked(true);
    // Setting the button by code does not send a click, so the handler is called by hand.
    w.OptDyfs_Click(1);
    // An empty path plays the cancelled dialog; the worksheet output chosen above must still be in
    // force afterwards.
    files->openPath.clear();
    w.toolbarButton(4)->trigger();
    EXPECT_EQ(gOutputToExcel, 1);
}

TEST_F(FrmDykbToolbarTest, ExportSavesTheWorkbookBesideTheSchedulingFile)
{
    gOperationMode = QStringLiteral("查班");
    ASSERT_TRUE(output::openPrintWindowForTimetables());
    FrmDykb& w = *platform::Forms::find<FrmDykb>();
    QCoreApplication::processEvents();
    w.optDyfs()[1]->setChecked(true);
    w.OptDyfs_Click(1);
    w.paper().cmbMpzs()->setCurrentIndex(0);
    w.paper().chkZdjz()[0]->setChecked(true);
    w.attachments().chkLpkhb()->setChecked(true); // "连排课合并"
    ASSERT_TRUE(w.toolbarButton(3)->isEnabled());
    // With worksheet output chosen, the save button exports, and no answer for a save dialog is
    // queued because the path is derived from the scheduling file.
    w.toolbarButton(3)->trigger();
    QCoreApplication::processEvents();
    // On failure the dialog texts are shown, as a refused export would explain itself there.
    ASSERT_EQ(opened.size(), 1) << dialogs->texts().join(u'\n').toStdString();
    EXPECT_TRUE(opened[0].endsWith(QStringLiteral(".xlsx")));
    EXPECT_EQ(QFileInfo(opened[0]).absolutePath(), QFileInfo(gFileBasePath).absolutePath());
    EXPECT_EQ(gExcelBusy, 0);
    QString error;
    // Reading the file back checks what reached the disk, not what the window holds in memory.
    const std::shared_ptr<platform::Workbook> book = platform::readXlsx(opened[0], &error);
    ASSERT_TRUE(book) << error.toStdString();
    const platform::Worksheet& sheet = *book->sheetRef(1);
    EXPECT_EQ(sheet.pageSetup().paperSize, 9);
    EXPECT_TRUE(sheet.pageSetup().centerHorizontally);
    EXPECT_FALSE(w.findReplace().chkTsth()->isChecked());
    // Runs of equal consecutive lessons merged on the sheet; the timetables themselves unmarked.
    EXPECT_GT(w.view().mMergeCount, 0);
    EXPECT_FALSE(sheet.merges().isEmpty());
    EXPECT_TRUE(w.view().mLessonRuns.empty());
    // The class names of the tables are on the sheet.
    bool found = false;
    sheet.forEachCell([&](int, int, const platform::Cell& c) {
        // The class number may be written with a full-width or an ordinary digit.
        if (c.value.text.contains(QStringLiteral("初一１班"))
            || c.value.text.contains(QStringLiteral("初一1班")))
            found = true;
    });
    EXPECT_TRUE(found);
}

TEST_F(FrmDykbToolbarTest, ReplacedTextReachesThePreviewAndThePrint)
{
    FrmDykb& w = viewClassTimetables();
    // Without the word in the preview to begin with, its absence after the replacement would prove
    // nothing.
    ASSERT_TRUE(w.richTextBoxZb()->text().contains(QStringLiteral("数学")));
    // The "③格式" page holds the find frame.
    w.tabDykb()->setCurrentIndex(2);
    w.TabDykb_Click();
    DykbReplacePart& f = w.findReplace();
    ASSERT_TRUE(f.cmdCz()->isEnabled());
    f.txtCz()[0]->setText(QStringLiteral("数学"));
    f.TxtCz_Change(0);
    // isEnabledTo looks only as far up as the frame, so a disabled frame would not hide that the
    // check box itself has become available.
    ASSERT_TRUE(f.chkTsth()->isEnabledTo(f.fraTh()));
    f.chkTsth()->setChecked(true);
    f.ChkTsth_Click();
    // The first box holds the text to find and the second its replacement.
    f.txtCz()[1]->setText(QStringLiteral("数"));
    dialogs->prompts.clear();
    f.cmdCz()->click();
    const QString preview = w.richTextBoxZb()->text();
    EXPECT_FALSE(preview.contains(QStringLiteral("数学")));
    // The replacement is one character shorter than "数学", so a full-width blank fills the gap and
    // the two-character width of the table cell is kept.
    EXPECT_TRUE(preview.contains(QStringLiteral("数　")));
    ASSERT_EQ(dialogs->prompts.size(), 1u);
    EXPECT_TRUE(dialogs->prompts[0].text.startsWith(QStringLiteral("　　替换完毕！一共查找到")));
    EXPECT_EQ(w.richTextBoxZb()->colorAt(preview.indexOf(QStringLiteral("数　"))), 255);

    dialogs->answerYes();
    int pages = 0;
    const auto placed = print(w, &pages);
    // Both sides lose their blanks here, so this compares the replaced characters but not the
    // filling blank.
    EXPECT_EQ(visible(placed), visible(preview));
    EXPECT_FALSE(visible(placed).contains(QStringLiteral("数学")));
}

// These functions work on text alone, so the test needs neither the school nor a window.
TEST(PrintLayoutTest, CopiesAndProposedNames)
{
    EXPECT_EQ(output::printCopies(QStringLiteral("2")), 2);
    EXPECT_EQ(output::printCopies(QStringLiteral("0.5")), 0);
    // Fractions are cut off, not rounded: 2.5 gives 2 and 0.5 gives 0. Negative and empty input
    // also give 0, which prints nothing.
    EXPECT_EQ(output::printCopies(QStringLiteral("2.5")), 2);
    EXPECT_EQ(output::printCopies(QStringLiteral("-3")), 0);
    EXPECT_EQ(output::printCopies(QStringLiteral("")), 0);
    EXPECT_TRUE(output::looksLikeDataFile(QStringLiteral("/x/demo_Kb.txt")));
    // The ending is matched with its case, so "_kb" is not taken for a data file even though "_Kb"
    // is.
    EXPECT_FALSE(output::looksLikeDataFile(QStringLiteral("/x/demo_kb.txt")));
}

} // namespace
