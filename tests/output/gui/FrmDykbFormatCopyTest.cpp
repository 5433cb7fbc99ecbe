// "复制格式" in the print window on the demonstration school: shown only for class, teacher and room
// timetables on worksheets in the advanced level; after an export, a row of tables the user formatted in
// the saved workbook passes its formats and row heights to every row of tables (or, with one table per
// sheet, the table of one sheet to every sheet), values unchanged, the old file kept beside it.
#include "output/gui/FrmDykb.h"

#include "SchoolFiles.h"
#include "core/Model.h"
#include "output/gui/FrmDykb_format.h"
#include "output/gui/FrmDykb_itemlists.h"
#include "output/gui/FrmDykb_paper.h"
#include "output/state/PrintWindowLink.h"
#include "output/view/SheetDistribution.h"
#include "platform/FileOpener.h"
#include "platform/Workbook.h"
#include "platform/XlsxReader.h"
#include "platform/XlsxWriter.h"
#include "platform/gui/Forms.h"
#include "support/ShellWindowTest.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

using namespace Module1;

namespace {

QByteArray savedBytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class FrmDykbFormatCopyTest : public shelltest::ShellWindowTest {
protected:
    void SetUp() override
    {
        ShellWindowTest::SetUp();
        const schoolgen::LoadOutcome loaded
            = schoolgen::LoadSchoolFiles(QStringLiteral(KELVORA_DEMO_DIR "/demo"));
        ASSERT_TRUE(loaded.ok) << loaded.error.toStdString();
        gSideFileRoot = tempDir.path() + QLatin1Char('/');
        gFileBasePath = tempDir.path() + QStringLiteral("/demo");
        gFileFolder = tempDir.path() + QLatin1Char('/');
        gScreenWidth = 24000;
        gScreenHeight = 15000;
        gInterfaceLevel = 1;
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
        ShellWindowTest::TearDown();
        output::printWindowLink() = {};
    }

    FrmDykb& openWindow()
    {
        gOperationMode = QStringLiteral("查班");
        EXPECT_TRUE(output::openPrintWindowForTimetables());
        FrmDykb* w = platform::Forms::find<FrmDykb>();
        EXPECT_NE(w, nullptr);
        QCoreApplication::processEvents();
        return *w;
    }

    static void chooseKind(FrmDykb& w, int kind)
    {
        w.itemLists().cmbKbzl()->setCurrentIndex(kind);
        w.CmbKbzl_Click();
        QCoreApplication::processEvents();
    }

    // Exports with "导出" and returns the saved workbook.
    QString exportTimetables(FrmDykb& w)
    {
        opened.clear();
        w.toolbarButton(3)->trigger();
        QCoreApplication::processEvents();
        EXPECT_EQ(opened.size(), 1) << dialogs->texts().join(u'\n').toStdString();
        return opened.value(0);
    }

    // "复制格式" pressed as a user presses it, on page ③ in front.
    static void pressFormatCopy(FrmDykb& w)
    {
        w.tabDykb()->setCurrentIndex(2);
        QCoreApplication::processEvents();
        w.format().cmdFzgs()->click();
        QCoreApplication::processEvents();
    }

    QStringList opened;
};

// The formats the user gives a block of rows in the spreadsheet program: a fill, a font and a bottom line on
// every cell of its columns, the rows higher.
void formatByHand(platform::Worksheet& sheet, int top, int height, int lastColumn)
{
    const platform::CellRange block(top, 1, top + height - 1, lastColumn);
    sheet.setFillColor(block, 0xCCE8FF);
    sheet.setFont(block, { .name = QStringLiteral("楷体"), .italic = true });
    sheet.setBorder(
        block, platform::BorderIndex::EdgeBottom, platform::LineStyle::Dash, platform::BorderWeight::Thin);
    sheet.setRowHeight(top, top + height - 1, 27);
}

TEST_F(FrmDykbFormatCopyTest, ShownForWeekTimetablesOnWorksheetsInTheAdvancedLevel)
{
    FrmDykb& w = openWindow();
    QPushButton* button = w.format().cmdFzgs();
    w.optDyfs()[1]->click();
    for (int kind = 0; kind <= 7; ++kind) {
        chooseKind(w, kind);
        EXPECT_EQ(!button->isHidden(), kind <= 2) << kind;
    }
    chooseKind(w, 1);
    w.optDyfs()[0]->click(); // own printing
    EXPECT_TRUE(button->isHidden());
    w.optDyfs()[1]->click();
    EXPECT_FALSE(button->isHidden());
    w.cmdJm()->click(); // the basic level
    EXPECT_TRUE(button->isHidden());
    w.cmdJm()->click();
    EXPECT_FALSE(button->isHidden());
    EXPECT_EQ(button->text(), QStringLiteral("复制格式"));
    // Page ③ at the smallest window size, the button shown, for a look by eye.
    w.resize(1000, 700);
    w.show();
    w.tabDykb()->setCurrentIndex(2);
    EXPECT_TRUE(w.picDykb()[2]->isAncestorOf(button));
    EXPECT_FALSE(saveScreenshot(w, QStringLiteral("FrmDykb_format_copy.png")).isNull());
    EXPECT_TRUE(button->isVisible());
    EXPECT_GE(button->width(), button->sizeHint().width());

    w.itemLists().cmbXiangmu()->setCurrentIndex(5);
    w.CmbXiangmu_Click();
    EXPECT_TRUE(button->isHidden());
}

TEST_F(FrmDykbFormatCopyTest, TheRowOfTablesTheUserFormattedReachesEveryRowOfTables)
{
    FrmDykb& w = openWindow();
    w.optDyfs()[1]->click();
    chooseKind(w, 0);
    // Two class timetables side by side, so that a row of tables holds more than one table.
    w.paper().cmbMpzs()->setCurrentIndex(w.paper().cmbMpzs()->findText(QStringLiteral("2")));
    QCoreApplication::processEvents();
    ASSERT_FALSE(w.format().cmdFzgs()->isHidden());
    dialogs->answerYes(); // the two tables are wider than the paper: the export goes on
    const QString file = exportTimetables(w);
    ASSERT_FALSE(file.isEmpty());

    // The rows of tables the window counts are the rows the export wrote.
    const output::SavedTimetableExport& e = w.view().mSavedTimetableExport;
    EXPECT_EQ(e.path, file);
    const int h = e.rowHeight;
    const int n = e.rowsOfTables;
    ASSERT_GE(n, 3);
    ASSERT_EQ(static_cast<int>(output::sheetBlocks().starts.size()), n);
    for (int i = 0; i < n; ++i)
        EXPECT_EQ(output::sheetBlocks().starts[static_cast<std::size_t>(i)], i * h + 1) << i;

    // The user formats the second row of tables and saves.
    std::shared_ptr<platform::Workbook> book = platform::readXlsx(file);
    ASSERT_TRUE(book);
    const int lastColumn = book->sheet(1).usedRange().lastColumn;
    formatByHand(book->sheet(1), h + 1, h, lastColumn);
    ASSERT_TRUE(platform::saveXlsx(*book, file));
    const QByteArray saved = savedBytesOf(file);
    const auto before = platform::readXlsx(file);
    ASSERT_TRUE(before);
    const platform::Worksheet& b = before->sheet(1);

    dialogs->prompts.clear();
    dialogs->answerInput(QStringLiteral("2"));
    pressFormatCopy(w);
    QCoreApplication::processEvents();
    ASSERT_EQ(dialogs->prompts.size(), 2u) << dialogs->texts().join(u'\n').toStdString();
    EXPECT_EQ(dialogs->prompts[0].text, QStringLiteral("把第几排的格式复制到全部表格？"));
    EXPECT_EQ(dialogs->prompts[0].title, QStringLiteral("请回答"));
    EXPECT_TRUE(dialogs->prompts[1].text.startsWith(QStringLiteral("已经把第2排课表的格式复制到所有课表。")));

    const auto after = platform::readXlsx(file);
    ASSERT_TRUE(after);
    const platform::Worksheet& a = after->sheet(1);
    for (int i = 0; i < n; ++i)
        for (int j = 1; j <= h; ++j) {
            const int row = i * h + j;
            SCOPED_TRACE(QStringLiteral("row of tables %1, row %2").arg(i + 1).arg(j).toStdString());
            EXPECT_EQ(a.rowHeight(row), 27);
            EXPECT_TRUE(a.hasCustomRowHeight(row));
            for (int c = 1; c <= lastColumn; ++c) {
                EXPECT_EQ(a.format(row, c), b.format(h + j, c)) << "column " << c;
                EXPECT_EQ(a.value(row, c), b.value(row, c)) << "column " << c;
            }
        }
    for (int c = 1; c <= lastColumn; ++c)
        EXPECT_EQ(a.columnWidth(c), b.columnWidth(c)) << c;
    EXPECT_EQ(a.merges(), b.merges());
    const QString backup = QFileInfo(file).absolutePath() + QLatin1Char('/')
        + QFileInfo(file).completeBaseName() + QStringLiteral("_复制格式前.xlsx");
    EXPECT_EQ(savedBytesOf(backup), saved);
    EXPECT_TRUE(dialogs->prompts[1].text.contains(QDir::toNativeSeparators(backup)));

    // Gone from its place: the copy says so and asks nothing.
    QFile::rename(file, file + QStringLiteral(".moved"));
    dialogs->prompts.clear();
    pressFormatCopy(w);
    ASSERT_EQ(dialogs->prompts.size(), 1u);
    EXPECT_TRUE(dialogs->prompts[0].text.contains(QStringLiteral("已经不在了")));
}

TEST_F(FrmDykbFormatCopyTest, OneTablePerSheetPassesTheChosenSheetsFormatsToEverySheet)
{
    FrmDykb& w = openWindow();
    w.optDyfs()[1]->click();
    chooseKind(w, 2); // room timetables
    w.format().cmbKbfbfs()->setCurrentIndex(1);
    const QString file = exportTimetables(w);
    ASSERT_FALSE(file.isEmpty());
    const output::SavedTimetableExport& e = w.view().mSavedTimetableExport;
    EXPECT_EQ(e.distribution, 1);
    std::shared_ptr<platform::Workbook> book = platform::readXlsx(file);
    ASSERT_TRUE(book);
    ASSERT_GE(book->sheetCount(), 2);
    ASSERT_EQ(book->sheetCount(), e.rowsOfTables);
    const int lastColumn = book->sheet(1).usedRange().lastColumn;
    formatByHand(book->sheet(2), 1, e.rowHeight, lastColumn);
    ASSERT_TRUE(platform::saveXlsx(*book, file));
    const auto before = platform::readXlsx(file);
    ASSERT_TRUE(before);

    dialogs->answerInput(QStringLiteral("2"));
    pressFormatCopy(w);
    ASSERT_TRUE(dialogs->saw(QStringLiteral("已经把第2排课表的格式复制到所有课表。")))
        << dialogs->texts().join(u'\n').toStdString();
    const auto after = platform::readXlsx(file);
    ASSERT_TRUE(after);
    for (int s = 1; s <= after->sheetCount(); ++s)
        for (int r = 1; r <= e.rowHeight; ++r) {
            SCOPED_TRACE(QStringLiteral("sheet %1 row %2").arg(s).arg(r).toStdString());
            EXPECT_EQ(after->sheet(s).rowHeight(r), 27);
            for (int c = 1; c <= lastColumn; ++c) {
                EXPECT_EQ(after->sheet(s).format(r, c), before->sheet(2).format(r, c)) << "column " << c;
                EXPECT_EQ(after->sheet(s).value(r, c), before->sheet(s).value(r, c)) << "column " << c;
            }
        }

    // One workbook per table: the copy works in the workbook of all tables, where they stand one under
    // another on the one sheet.
    w.format().cmbKbfbfs()->setCurrentIndex(2);
    dialogs->answerYes(); // the folder is made
    w.toolbarButton(3)->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(e.distribution, 2);
    EXPECT_EQ(QFileInfo(e.path).fileName(), QStringLiteral("各教室课表.xlsx"));
    EXPECT_EQ(e.rowsOfTables, book->sheetCount());
    dialogs->prompts.clear();
    dialogs->answerInput(QStringLiteral("1"));
    pressFormatCopy(w);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("已经把第1排课表的格式复制到所有课表。")))
        << dialogs->texts().join(u'\n').toStdString();
    EXPECT_TRUE(
        QFileInfo::exists(QFileInfo(e.path).absolutePath() + QStringLiteral("/各教室课表_复制格式前.xlsx")));
}

// After every export it is offered for, one after another in one window: class, teacher and room
// timetables, all tables on one sheet, a sheet each and a workbook each. The copy asks for the row of
// tables, refuses a row that is not there with the file untouched, and lays the chosen row's formats on
// every table of the workbook the export saved last, saying what it copied and where the old file is.
TEST_F(FrmDykbFormatCopyTest, EveryExportItIsOfferedForTakesTheChosenRowToEveryTable)
{
    struct Export {
        int kind;
        int distribution;
    };
    const Export exports[] = { { 1, 0 }, { 0, 0 }, { 2, 1 }, { 0, 1 }, { 0, 2 }, { 1, 2 }, { 2, 0 } };
    FrmDykb& w = openWindow();
    w.optDyfs()[1]->click();
    bool refusalsTried = false;
    for (const Export& x : exports) {
        SCOPED_TRACE(
            QStringLiteral("kind %1, distribution %2").arg(x.kind).arg(x.distribution).toStdString());
        chooseKind(w, x.kind);
        ASSERT_FALSE(w.format().cmdFzgs()->isHidden());
        w.format().cmbKbfbfs()->setCurrentIndex(x.distribution);
        dialogs->prompts.clear();
        if (x.distribution == 2)
            dialogs->answerYes(); // the folder of the workbooks is made
        w.toolbarButton(3)->trigger();
        QCoreApplication::processEvents();
        ASSERT_TRUE(dialogs->allAnswersUsed()) << dialogs->texts().join(u'\n').toStdString();
        const output::SavedTimetableExport e = w.view().mSavedTimetableExport;
        ASSERT_FALSE(e.path.isEmpty()) << dialogs->texts().join(u'\n').toStdString();
        EXPECT_EQ(e.distribution, x.distribution);
        const int n = e.rowsOfTables;
        const int h = e.rowHeight;
        ASSERT_GE(n, 2);
        const bool perSheet = x.distribution == 1;

        // The user formats the last row of tables and saves.
        std::shared_ptr<platform::Workbook> book = platform::readXlsx(e.path);
        ASSERT_TRUE(book);
        if (perSheet) {
            ASSERT_EQ(book->sheetCount(), n);
        }
        const int lastColumn = book->sheet(1).usedRange().lastColumn;
        formatByHand(book->sheet(perSheet ? n : 1), perSheet ? 1 : (n - 1) * h + 1, h, lastColumn);
        ASSERT_TRUE(platform::saveXlsx(*book, e.path));
        const QByteArray saved = savedBytesOf(e.path);
        const auto before = platform::readXlsx(e.path);
        ASSERT_TRUE(before);
        const QString backup = QFileInfo(e.path).absolutePath() + QLatin1Char('/')
            + QFileInfo(e.path).completeBaseName() + QStringLiteral("_复制格式前.xlsx");
        QFile::remove(backup);

        if (!refusalsTried) {
            refusalsTried = true;
            const QString none = QString::number(n + 1);
            for (const QString& answer : { QStringLiteral("0"), none, QStringLiteral("二") }) {
                SCOPED_TRACE(answer.toStdString());
                dialogs->prompts.clear();
                dialogs->answerInput(answer);
                pressFormatCopy(w);
                ASSERT_EQ(dialogs->prompts.size(), 2u) << dialogs->texts().join(u'\n').toStdString();
                EXPECT_TRUE(dialogs->prompts[1].text.contains(QStringLiteral("没有复制格式")));
                EXPECT_TRUE(dialogs->prompts[1].text.contains(
                    QStringLiteral("请输入1到") + QString::number(n) + QStringLiteral("之间的整数")));
                EXPECT_EQ(savedBytesOf(e.path), saved);
                EXPECT_FALSE(QFileInfo::exists(backup));
            }
            // Cancelled: nothing said, nothing changed.
            dialogs->prompts.clear();
            dialogs->answerInput(QString());
            pressFormatCopy(w);
            EXPECT_EQ(dialogs->prompts.size(), 1u);
            EXPECT_EQ(savedBytesOf(e.path), saved);
        }

        dialogs->prompts.clear();
        dialogs->answerInput(QString::number(n));
        pressFormatCopy(w);
        ASSERT_EQ(dialogs->prompts.size(), 2u) << dialogs->texts().join(u'\n').toStdString();
        EXPECT_EQ(dialogs->prompts[0].text, QStringLiteral("把第几排的格式复制到全部表格？"));
        EXPECT_TRUE(dialogs->prompts[1].text.startsWith(QStringLiteral("已经把第") + QString::number(n)
            + QStringLiteral("排课表的格式复制到所有课表。")));
        EXPECT_TRUE(dialogs->prompts[1].text.contains(QDir::toNativeSeparators(backup)));
        EXPECT_EQ(savedBytesOf(backup), saved);

        const auto after = platform::readXlsx(e.path);
        ASSERT_TRUE(after);
        ASSERT_EQ(after->sheetCount(), before->sheetCount());
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= h; ++j) {
                const int sheet = perSheet ? i : 1;
                const int row = perSheet ? j : (i - 1) * h + j;
                const int from = perSheet ? j : (n - 1) * h + j;
                const platform::Worksheet& a = after->sheet(sheet);
                SCOPED_TRACE(QStringLiteral("table row %1, row %2").arg(i).arg(j).toStdString());
                // A gap row the export hid to fit its pages stays hidden.
                EXPECT_EQ(a.rowHeight(row), before->sheet(sheet).rowHeight(row) == 0 ? 0 : 27);
                for (int c = 1; c <= lastColumn; ++c) {
                    EXPECT_EQ(a.format(row, c), before->sheet(perSheet ? n : 1).format(from, c)) << c;
                    EXPECT_EQ(a.value(row, c), before->sheet(sheet).value(row, c)) << c;
                }
            }
    }
}

} // namespace
