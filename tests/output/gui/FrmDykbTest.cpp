// The print-and-export window driven offscreen on the demonstration school: opened through the registered
// hooks in each caller's mode, its pages, the level switch, the answers, folding the pages away, and where
// closing it takes the user.
#include "output/gui/FrmDykb.h"

#include "SchoolFiles.h"
#include "core/Model.h"
#include "output/state/PrintFormatSettings.h"
#include "output/state/PrintWindowLink.h"
#include "output/state/TableRegistration.h"
#include "platform/Gbk.h"
#include "platform/Settings.h"
#include "platform/TextFile.h"
#include "platform/gui/Forms.h"
#include "platform/gui/PreviewBox.h"
#include "shell/gui/FrmPkb.h"
#include "support/ShellWindowTest.h"
#include "windows/MainMenuWindows.h"
#include "windows/gui/FrmXd.h"
#include "windows/gui/WindowKit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabBar>
#include <QToolBar>
#include <vector>

using namespace Module1;

namespace {

// What closing the window called, in order.
struct Returns {
    // Each recorder installed in SetUp appends one name, so comparing the whole list also catches
    // a window asked for twice or in the wrong order.
    QStringList calls;
    // Kept apart from calls, so a test can tell ending the program from showing a window: after a
    // merge this is 1, after a comparison it stays 0.
    int ended = 0;
    int schedulingLayouts = 0;
    // Starts at -1, which is neither interface level (0 basic, 1 advanced), so a layout call that
    // never came cannot pass for a switch to basic.
    int lastLevel = -1;
};

// Fixture that loads the demonstration school into the Module1 globals and replaces the link's
// outgoing hooks with recorders. Tests adjust globals first, then open the window with openIn,
// work its controls, and read the returns member after closing it.
class FrmDykbTest : public shelltest::ShellWindowTest {
protected:
    void SetUp() override
    {
        // The base goes first because the lines below already use its temporary folder.
        ShellWindowTest::SetUp();
        const schoolgen::LoadOutcome loaded
            = schoolgen::LoadSchoolFiles(QStringLiteral(KELVORA_DEMO_DIR "/demo"));
        // A fatal failure here leaves SetUp at once, and the test framework then skips the test
        // body, so no test runs on a half-loaded school.
        ASSERT_TRUE(loaded.ok) << loaded.error.toStdString();
        gSideFileRoot = tempDir.path() + QLatin1Char('/');
        // Screen size in twips. At 24000 wide the window takes 94 %, which is 22560, and is
        // centred with (24000 - 22560) / 2 = 720 on the left; the opening test checks both
        // numbers.
        gScreenWidth = 24000;
        gScreenHeight = 15000;
        gInterfaceLevel = 1;
        // Both record files are only named here, not created. A test that wants records writes the
        // file before opening the window; otherwise the window finds none.
        gTempChangeRecordsPath = path(QStringLiteral("demo_Dk.txt"));
        gSubstitutionRecordsPath = path(QStringLiteral("demo_Daik.txt"));
        // Registration must come before the recorders: it fills the link with the program's own
        // hooks, and the assignments below then replace those that would show other windows or end
        // the program. In the opposite order the recorders would be lost.
        output::registerPrintWindow();
        output::PrintWindowCalls& link = output::printWindowLink();
        link.showSchedulingWindow = [this] { returns.calls << QStringLiteral("FrmKb"); };
        link.showConditionsWindow = [this] { returns.calls << QStringLiteral("FrmQxsz"); };
        link.showClassDataWindow = [this] { returns.calls << QStringLiteral("FrmBjsz"); };
        link.showMainWindow = [this] { returns.calls << QStringLiteral("FrmPkb"); };
        link.endProgram = [this] { ++returns.ended; };
        // Records the level handed to the scheduling window when the user switches levels, without
        // needing that window to exist.
        link.layoutSchedulingWindow = [this](int level) {
            ++returns.schedulingLayouts;
            returns.lastLevel = level;
        };
    }
    void TearDown() override
    {
        ShellWindowTest::TearDown();
        // The recorders capture this fixture by pointer, so the link is emptied before the fixture
        // is destroyed; otherwise a later call would reach a dead object.
        output::printWindowLink() = {};
    }

    // Opens the window as a caller in that mode does, through the link.
    FrmDykb& openIn(const QString& mode, const QString& callerMode = QStringLiteral("查班"), int request = 0)
    {
        // These three globals are the caller's whole message to the window, so they have to be set
        // before open() runs the load: the mode to open in, the mode to give back on closing, and
        // the item asked for.
        gOperationMode = mode;
        gSavedOperationMode = callerMode;
        gPrintRequest = request;
        output::printWindowLink().open();
        FrmDykb* w = platform::Forms::find<FrmDykb>();
        EXPECT_NE(w, nullptr);
        // Lets events queued during opening run, so that a test sees the settled window.
        QCoreApplication::processEvents();
        return *w;
    }
    // Unloading runs the window's closing steps, which fill the returns member and give the mode
    // back. The deferred deletions are then carried out, so a reference obtained from openIn must
    // not be used after this call.
    void close()
    {
        platform::Forms::unload<FrmDykb>();
        finishDeletions();
        QCoreApplication::processEvents();
    }
    // The bold line at the top of the window, as the user reads it.
    static QLabel* topLine(const FrmDykb& w)
    {
        // Found by its Qt object name, so renaming that object makes this lookup return null even
        // if the label still exists.
        auto* line = w.findChild<QLabel*>(QStringLiteral("Text1"));
        EXPECT_NE(line, nullptr);
        return line;
    }
    static QStringList entries(const QComboBox* c)
    {
        QStringList out;
        for (int i = 0; i < c->count(); ++i)
            out << c->itemText(i);
        return out;
    }
    static QStringList entries(const QListWidget* l)
    {
        QStringList out;
        for (int i = 0; i < l->count(); ++i)
            out << l->item(i)->text();
        return out;
    }

    Returns returns;
};

// ---- Closing ----------------------------------------------------------------------------------------------

TEST(PrintWindowReturnTest, ClosingGoesBackToTheCaller)
{
    using R = output::PrintWindowReturn;
    struct Case {
        // What the user did last in the window; an empty string means neither viewing nor
        // printing.
        const char16_t* lastAction;
        const char16_t* mode;
        R expected;
    };
    // The first row and the later 年历 row differ only in the last action: after 打印 the answer is
    // the scheduling window, with no action it is the main window. The pair pins down that the
    // action is weighed before the mode.
    const Case cases[] = {
        { u"打印", u"年历", R::SchedulingWindow }, // printing wins over the calendar's main window
        { u"查看", u"查调", R::SchedulingWindow },
        { u"", u"查代", R::SchedulingWindow },
        { u"", u"全校设置", R::ConditionsWindow },
        { u"查看", u"班级设置", R::ClassDataWindow },
        { u"", u"行事历", R::MainWindow },
        { u"", u"校历", R::MainWindow },
        { u"查看", u"进度表", R::MainWindow },
        { u"", u"年历", R::MainWindow },
        { u"", u"比较课表", R::SchedulingWindow }, // the open school is as it was
        { u"查看", u"合并正课补课课表", R::EndOfProgram },
        { u"", u"查班", R::Nowhere },
        { u"查看", u"调课", R::Nowhere },
    };
    // EXPECT rather than ASSERT, with the mode streamed in, so one wrong row is named and the
    // remaining rows are still checked.
    for (const Case& c : cases)
        EXPECT_EQ(output::returnAfterClosing(QString::fromUtf16(c.lastAction), QString::fromUtf16(c.mode)),
            c.expected)
            << QString::fromUtf16(c.mode).toStdString();
}

// Arguments are screen width, screen height and the window's own height, in twips. The function is
// tested directly, without a window.
TEST(PrintWindowReturnTest, WindowSizeFollowsTheScreen)
{
    // Widths of 20490 and 21600 are used in full, whereas 19200 below and the fixture's 24000 give
    // 94 % of the screen.
    EXPECT_EQ(output::printWindowGeometry(20490, 15000, 0).width, 20490);
    EXPECT_EQ(output::printWindowGeometry(21600, 15000, 0).width, 21600);
    const output::PrintWindowGeometry g = output::printWindowGeometry(19200, 14400, 0);
    // 94 % of 19200 is 18048; the remaining 1152 is split evenly, which gives the left edge of
    // 576. The height is the whole screen's.
    EXPECT_EQ(g.width, 18048);
    EXPECT_EQ(g.height, 14400);
    EXPECT_EQ(g.left, 576);
    EXPECT_EQ(g.top, 0);
    // An unknown screen height keeps the window's own.
    EXPECT_EQ(output::printWindowGeometry(19200, 0, 9000).height, 9000);
}

// Runs the closing rules through a real window: the hook that gets called, the mode that is left
// behind and the cleared request are checked together for several caller modes.
TEST_F(FrmDykbTest, ClosingReturnsToTheCallerAndGivesItsModeBack)
{
    struct Case {
        const char16_t* mode;
        int request;
        // The name the recorder is expected to log; empty stands for a mode after which no other
        // window is shown.
        const char16_t* shown;
        const char16_t* modeAfter;
    };
    // Every row opens with 查班 as the saved mode, so a row whose modeAfter is 查班 proves the mode
    // was given back, and the 调课 row is the exception that keeps its own.
    const Case cases[] = {
        { u"全校设置", 4, u"FrmQxsz", u"查班" },
        { u"班级设置", 5, u"FrmBjsz", u"查班" },
        { u"校历", 0, u"FrmPkb", u"查班" },
        { u"", 0, u"", u"查班" },
        { u"查班", 0, u"", u"查班" },
        { u"代课", 0, u"", u"查班" },
        // A temporary change keeps its mode for the scheduling window's notices.
        { u"调课", 0, u"", u"调课" },
    };
    for (const Case& c : cases) {
        // All rows share one fixture, so the record is cleared first; otherwise the names logged
        // for earlier rows would be compared again.
        returns = {};
        openIn(QString::fromUtf16(c.mode), QStringLiteral("查班"), c.request);
        close();
        const QString shown = QString::fromUtf16(c.shown);
        // An empty name must become an empty list, not a list holding one empty string, which
        // would never equal a record without calls.
        EXPECT_EQ(returns.calls, shown.isEmpty() ? QStringList() : QStringList { shown })
            << QString::fromUtf16(c.mode).toStdString();
        EXPECT_EQ(gOperationMode, QString::fromUtf16(c.modeAfter))
            << QString::fromUtf16(c.mode).toStdString();
        // The request is used up by closing, so the next opening does not start on the item asked
        // for by an earlier caller.
        EXPECT_EQ(gPrintRequest, 0);
        EXPECT_FALSE(platform::Forms::isLoaded<FrmDykb>());
    }
}

TEST_F(FrmDykbTest, AfterPrintingClosingShowsTheSchedulingWindow)
{
    // Without printing, this mode returns to the main window, so the expected FrmKb below can only
    // result from the last action.
    FrmDykb& w = openIn(QStringLiteral("年历"));
    // Set directly instead of pressing the print button, which keeps the test free of a printer.
    w.lastAction = QStringLiteral("打印");
    // The close box of the title bar.
    w.close();
    // The window itself was closed here, not through the fixture's close(), so its pending
    // deletion has to be run before Forms is asked about it.
    finishDeletions();
    EXPECT_EQ(returns.calls, QStringList { QStringLiteral("FrmKb") });
    EXPECT_FALSE(platform::Forms::isLoaded<FrmDykb>());
}

TEST_F(FrmDykbTest, ExitButtonEndsTheProgramTheOrderlyWay)
{
    // The recorder for endProgram is in place here, so the click can be tested without ending
    // anything.
    FrmDykb& w = openIn(QStringLiteral("查班"));
    EXPECT_EQ(w.cmdTC()->text(), QStringLiteral("退出Kelvora"));
    w.cmdTC()->click();
    EXPECT_EQ(returns.ended, 1);
    // The window's own closing does not run first.
    EXPECT_TRUE(returns.calls.isEmpty());
    // The recorder only counts and unloads nothing, so the window is still there. The next test
    // uses the registered ending to check that windows really close.
    EXPECT_TRUE(platform::Forms::isLoaded<FrmDykb>());
}

TEST_F(FrmDykbTest, ExitAfterAComparisonClosesEveryWindowThroughTheMainWindow)
{
    // The registered ending: the main window's exit, which closes every other window first.
    output::registerPrintWindow();
    // The registered ending goes through the main window, so that window has to be loaded; it is
    // also one of the two windows whose closing is checked.
    platform::Forms::show<FrmPkb>();
    gOperationMode = QStringLiteral("比较课表");
    // Opens the print window itself, which is why openIn is not used here.
    output::printWindowLink().showTimetableResult(QStringLiteral("比较"), QStringLiteral("相同"), false);
    ASSERT_TRUE(platform::Forms::isLoaded<FrmDykb>());
    platform::Forms::find<FrmDykb>()->cmdTC()->click();
    // Deferred deletions and queued events both have to run before isLoaded gives the final answer
    // for the two windows.
    finishDeletions();
    QCoreApplication::processEvents();
    EXPECT_TRUE(windows::programEndRequested());
    EXPECT_FALSE(platform::Forms::isLoaded<FrmDykb>());
    EXPECT_FALSE(platform::Forms::isLoaded<FrmPkb>());
}

// ---- Opening in each mode ---------------------------------------------------------------------------------

// Page ①'s columns as the user reads them from left to right, each column top-down: every frame of the four
// parts in its place, however the parts place their own frames.
TEST_F(FrmDykbTest, TheContentsPageStandsItsFramesInTheirColumns)
{
    FrmDykb& w = openIn(QStringLiteral("查班"));
    auto* body = w.picDykb()[0]->findChild<QScrollArea*>(QStringLiteral("PageBody"));
    ASSERT_NE(body, nullptr);
    // The walk below needs a horizontal box layout for its stretch factors; the cast gives null
    // for any other layout, and the assertion then stops the test before it is used.
    auto* columns = qobject_cast<QHBoxLayout*>(body->widget()->layout());
    ASSERT_NE(columns, nullptr);
    // Widgets without an object name read as "row", so an unnamed container still shows its place
    // in the expected text.
    const auto name = [](const QWidget* c) {
        if (!c->objectName().isEmpty())
            return c->objectName();
        return QStringLiteral("row");
    };
    QStringList read;
    // Turns the layout into one line of text. A widget standing directly in the row gives its
    // name, with its stretch if that is not zero, as in FraNjbj:3. A nested layout gives its
    // widgets top-down in brackets, and anything else, such as a spacer, reads as "stretch".
    for (int i = 0; i < columns->count(); ++i) {
        QLayoutItem* item = columns->itemAt(i);
        const QString stretch
            = columns->stretch(i) ? QStringLiteral(":") + QString::number(columns->stretch(i)) : QString();
        if (QWidget* c = item->widget())
            read << name(c) + stretch;
        else if (QLayout* column = item->layout()) {
            QStringList down;
            // Items of a column that are not widgets are skipped, so spacing inside a column does
            // not affect the expected text. A column's own stretch factor is not written out
            // either.
            for (int j = 0; j < column->count(); ++j)
                if (QWidget* c = column->itemAt(j)->widget())
                    down << name(c);
            read << QStringLiteral("[") + down.join(u' ') + QStringLiteral("]");
        } else
            read << QStringLiteral("stretch");
    }
    // Compared as std::string so that a failure prints both layouts as readable text.
    EXPECT_EQ(read.join(u' ').toStdString(),
        "[FraXiangmu FraKb row] [FraQx FraXzjsfs ChkHwkkb] [FraYktj FraKkbzs FraKszc] [FraXzjlfs] "
        "[FraBtqxjl CmdScgqjl] [FraRqfw] FraXq FraJc FraNjbj:3 FraKc:2 FraJs:3 FraJshi:2 "
        "stretch");
}

TEST_F(FrmDykbTest, OpensOnTimetablesWithTheTimetableCaption)
{
    FrmDykb& w = openIn(QStringLiteral("查班"));
    // The caption is assembled from the level, the school's trimmed short name and the timetable
    // path; the wide gaps are full-width spaces, which must match exactly.
    EXPECT_EQ(w.windowTitle(),
        QStringLiteral("Kelvora") + gVersionText + QStringLiteral("版 高级界面 打印导出表格模块　")
            + gSchoolShortName.trimmed() + QStringLiteral("　课表文件名：") + gTimetablePath);
    // No page count before a table is shown.
    EXPECT_EQ(topLine(w)->text(), gVersionEditionText.left(5) + QStringLiteral("版打印导出模块"));
    // Every listed table in its row's place.
    const std::vector<output::ViewRegistration> listed = output::listedItems();
    // A fatal check, because the loop below indexes the list box by the positions of the
    // registered items.
    ASSERT_EQ(entries(w.itemLists().cmbXiangmu()).size(), static_cast<int>(listed.size()));
    for (std::size_t i = 0; i < listed.size(); ++i)
        EXPECT_EQ(
            w.itemLists().cmbXiangmu()->itemText(static_cast<int>(i)), QString::fromUtf16(listed[i].caption));
    EXPECT_EQ(w.itemLists().cmbXiangmu()->currentIndex(), 0);
    EXPECT_EQ(w.Xiangmu, 0);
    EXPECT_EQ(w.Kbzl, 0);
    // Zero means the load ran to its end. Modes that stop early leave 25 here, as the notices and
    // calendar tests show.
    EXPECT_EQ(w.loadStoppedAfter, 0);
    EXPECT_EQ(w.cmdJm()->text(), QStringLiteral("改为初级界面"));
    EXPECT_TRUE(w.cmdJm()->isEnabled());
    // Follows from the fixture's screen: 24000 * 0.94 = 22560, leaving 720 on either side.
    EXPECT_EQ(w.placement().widthTwips, 22560);
    EXPECT_EQ(w.placement().leftTwips, 720);
    // Lists from the school's data.
    EXPECT_EQ(w.dayPeriods().lstXq()->count(), gLastWeekday - gFirstWeekday + 1);
    // These lists are filled late in the load, so their counts also prove that it was not cut
    // short.
    EXPECT_EQ(w.objectSelection().lstJs()->count(), gTeacherCount);
    EXPECT_EQ(w.objectSelection().lstBj()->count(), gTotalClassCount);
    EXPECT_TRUE(w.objectSelection().lstKc()->item(0)->text().startsWith(QStringLiteral("000")));
    // The count of the chosen class timetables shows at once.
    EXPECT_EQ(w.itemLists().lblBxkbzs()[1]->text(), QString::number(gTotalClassCount));
    // Toolbar: six keyed buttons; printing waits for a view.
    QStringList keys;
    // The actions are read by their data keys rather than their texts, because the text of a
    // button can change: the third one reads 保存 or 导出 depending on the level.
    for (QAction* a : w.toolbar1()->actions())
        keys << a->data().toString();
    EXPECT_EQ(keys,
        (QStringList { QStringLiteral("查看"), QStringLiteral("打印"), QStringLiteral("保存"),
            QStringLiteral("打开"), QStringLiteral("帮助"), QStringLiteral("关闭") }));
    // toolbarButton counts from one, in the order of the keys above, so 2 is 打印.
    EXPECT_FALSE(w.toolbarButton(2)->isEnabled());
    // The guide names no office product.
    EXPECT_TRUE(w.lblSm()[0]->text().contains(QStringLiteral("打印到文件（PDF）的打印机")));
    EXPECT_FALSE(w.lblSm()[0]->text().contains(QStringLiteral("Microsoft")));
}

TEST_F(FrmDykbTest, ReportsOfTheConditionsWindowOpenOnTheAskedItem)
{
    // The request of 4 is what selects the item; the mode alone does not name one.
    FrmDykb& w = openIn(QStringLiteral("全校设置"), QStringLiteral("查班"), 4);
    EXPECT_EQ(w.itemLists().cmbXiangmu()->currentIndex(), 4);
    EXPECT_EQ(w.itemLists().cmbXiangmu()->currentText(), QStringLiteral("班主任和人数"));
    EXPECT_EQ(w.Xiangmu, 4);
    EXPECT_TRUE(w.objectSelection().optQx()->isChecked());
    // For these reports the caption ends in the path of the conditions file, where the timetable
    // mode shows the timetable path.
    EXPECT_TRUE(w.windowTitle().endsWith(QStringLiteral("各班班主任 数据文件名：") + gConditionsPath));
}

TEST_F(FrmDykbTest, NoticesAddTheirItemAndLockTheList)
{
    // The notices come after every listed table.
    const int notices = static_cast<int>(output::listedItems().size());
    // The notice is appended, so with n listed tables it sits at index n and the list holds n + 1
    // entries. The list is then locked on it.
    FrmDykb& change = openIn(QStringLiteral("调课"));
    EXPECT_EQ(change.itemLists().cmbXiangmu()->count(), notices + 1);
    EXPECT_EQ(change.itemLists().cmbXiangmu()->itemText(notices), QStringLiteral("临时调课通知"));
    EXPECT_EQ(change.itemLists().cmbXiangmu()->currentIndex(), notices);
    EXPECT_EQ(change.item(), output::PrintItem::Notices);
    EXPECT_FALSE(change.itemLists().cmbXiangmu()->isEnabled());
    // Viewing has to work although the load stopped early, since the notice is the reason the
    // window was opened.
    EXPECT_TRUE(change.toolbarButton(1)->isEnabled());
    EXPECT_EQ(change.loadStoppedAfter, 25);
    EXPECT_EQ(change.objectSelection().lstJs()->count(), 0); // the load stopped before the lists
    // Unloads the first window, so that the second opening runs a fresh load in the other mode.
    close();
    FrmDykb& substitution = openIn(QStringLiteral("代课"));
    EXPECT_EQ(substitution.itemLists().cmbXiangmu()->itemText(notices), QStringLiteral("临时代课通知"));
    // Unlike the temporary change, a substitution lets the load run to its end, so the teacher
    // list is filled as well.
    EXPECT_EQ(substitution.loadStoppedAfter, 0);
    EXPECT_EQ(substitution.objectSelection().lstJs()->count(), gTeacherCount);
}

TEST_F(FrmDykbTest, TheSchedulingWindowsNoticesOpenWithTheirCaption)
{
    // A temporary change: the load stops early, so the link reads the print formats itself.
    output::printSetting(0, 26) = QStringLiteral("7");
    // The value is saved to the file and then blanked in memory, so the 7 found at the end can
    // only have been read back from the file.
    ASSERT_TRUE(output::savePrintSettingsFile(output::PrintSettingsWriter::PrintWindow));
    output::printSetting(0, 26) = QString();
    // The modes are set by hand because this test enters through openWithCaption, while openIn
    // goes through open.
    gOperationMode = QStringLiteral("调课");
    gSavedOperationMode = QStringLiteral("查班");
    output::printWindowLink().openWithCaption(QStringLiteral("城东  打印临时改课通知"));
    FrmDykb* w = platform::Forms::find<FrmDykb>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("城东  打印临时改课通知"));
    EXPECT_EQ(w->loadStoppedAfter, 25);
    EXPECT_EQ(output::printSetting(0, 26), QStringLiteral("7"));
}

TEST_F(FrmDykbTest, TheYearCalendarChoosesItsItemAndTheWholeYear)
{
    FrmDykb& w = openIn(QStringLiteral("年历"));
    // The calendar is chosen by its index in the item list, so inserting a table before it would
    // shift this number.
    EXPECT_EQ(w.Xiangmu, 14);
    EXPECT_EQ(w.itemLists().cmbXiangmu()->currentIndex(), 14);
    EXPECT_EQ(w.loadStoppedAfter, 25);
    // Only month and day are compared, which leaves the year open and keeps the test independent
    // of the day it runs on.
    EXPECT_TRUE(gRangeStartDate.endsWith(QStringLiteral("/01/01")));
    EXPECT_TRUE(gRangeEndDate.endsWith(QStringLiteral("/12/31")));
}

TEST_F(FrmDykbTest, RecordFilesShowInThePreviewWithThePagesFolded)
{
    // The records have to be on disk, encoded in GBK, before the window opens, because the load
    // puts them straight into the preview.
    ASSERT_TRUE(platform::saveBytesAtomically(gTempChangeRecordsPath,
        platform::gbk::encode(QStringLiteral("'Kelvora临时调课纪录\r\n2026/09/01,一班\r\n"))));
    FrmDykb& w = openIn(QStringLiteral("查调"));
    EXPECT_TRUE(w.richTextBoxZb()->text().contains(QStringLiteral("一班")));
    EXPECT_TRUE(w.windowTitle().contains(QStringLiteral("　临时调课纪录 文件名：") + gTempChangeRecordsPath));
    // The item list shows the record list, locked.
    EXPECT_EQ(w.Xiangmu, 1);
    EXPECT_EQ(w.itemLists().cmbXiangmu()->currentIndex(), 1);
    EXPECT_FALSE(w.itemLists().cmbXiangmu()->isEnabled());
    EXPECT_EQ(w.cmdYcxx()->text(), QStringLiteral("显示选项↓"));
    // With the pages folded away the preview starts at 540 twips instead of 3330, and the controls
    // checked below give up their space to it.
    EXPECT_EQ(w.placement().previewTopTwips, 540);
    EXPECT_TRUE(w.tabDykb()->isHidden());
    EXPECT_TRUE(w.txtFz()->isHidden());
    EXPECT_TRUE(w.lstWjzl()->isHidden());
    w.show();
    saveScreenshot(w, QStringLiteral("FrmDykb_records.png"));
    close();
    EXPECT_EQ(returns.calls, QStringList { QStringLiteral("FrmKb") });
}

TEST_F(FrmDykbTest, AMissingSubstitutionFileIsReportedAndTheCallersModeComesBack)
{
    // Nothing has written the substitution file, so the load meets a missing file. 查师 is used as
    // the caller's mode to tell it from the usual 查班.
    FrmDykb& w = openIn(QStringLiteral("查代"), QStringLiteral("查师"));
    EXPECT_TRUE(dialogs->saw(QStringLiteral("没有临时代课文件！")));
    // The mode is already given back during the load, before anything is closed, and the window
    // stays open.
    EXPECT_EQ(gOperationMode, QStringLiteral("查师"));
    EXPECT_TRUE(platform::Forms::isLoaded<FrmDykb>());
    EXPECT_EQ(w.itemLists().cmbKbzl()->currentIndex(), 0);
}

// ---- The school's day and data ----------------------------------------------------------------------------

TEST_F(FrmDykbTest, ControlsFollowTheSchoolsDay)
{
    // A five-day week without evenings: no places for regular and make-up lessons.
    gDaysPerWeek = 5;
    // The globals are changed after the school is loaded and before the window opens, since the
    // window builds its lists from them while loading.
    gEveningPeriods = 0;
    gEarlyStudyFirstPeriod = 1;
    FrmDykb& w = openIn(QStringLiteral("查班"));
    EXPECT_EQ(entries(w.fillColour().cmbDswz()),
        (QStringList { QStringLiteral("整个课表"), QStringLiteral("隔行"), QStringLiteral("隔列"),
            QStringLiteral("首行首列"), QStringLiteral("非首行列") }));
    // Early self-study first.
    ASSERT_GE(w.dayPeriods().lstJc()->count(), 2);
    EXPECT_EQ(w.dayPeriods().lstJc()->item(0)->text(), QStringLiteral("早"));
    EXPECT_EQ(w.dayPeriods().lstJc()->item(1)->text(), QStringLiteral("1"));
    // The early self-study takes one of the day's periods rather than adding a row, so the list is
    // as long as gPeriodsPerDay and the numbering starts at 1 in the second row.
    EXPECT_EQ(w.dayPeriods().lstJc()->count(), gPeriodsPerDay);
    EXPECT_FALSE(w.dayPeriods().chkWb()[2]->isEnabled());
    // isHidden reads the widget's own state, so the check does not depend on whether its page or
    // the window is on screen.
    EXPECT_TRUE(w.dayPeriods().chkWb()[2]->isHidden());
}

TEST_F(FrmDykbTest, WithoutTeachersOrRoomsTheirChoicesAreOff)
{
    // Only the counts are set to zero; that is enough for the window to treat the school as having
    // no teachers and no rooms.
    gTeacherCount = 0;
    gRoomCount = 0;
    FrmDykb& w = openIn(QStringLiteral("查班"));
    EXPECT_FALSE(w.cmdJm()->isEnabled());
    EXPECT_FALSE(w.attachments().chkBnfjshi()->isChecked());
    EXPECT_FALSE(w.attachments().chkBwfjshi()->isChecked());
    EXPECT_FALSE(w.recordFilters().optXzjlfs()[5]->isEnabled());
    EXPECT_FALSE(w.recordFilters().optXzjlfs()[8]->isEnabled());
    EXPECT_EQ(w.objectSelection().lstJshi()->count(), 0);
}

TEST_F(FrmDykbTest, ANarrowScreenGetsTheHint)
{
    gNarrowScreenHint = QStringLiteral("屏幕太窄");
    gScreenWidth = 16000; // 94 % is 15040 twips
    openIn(QStringLiteral("查班"));
    EXPECT_TRUE(dialogs->saw(QStringLiteral("屏幕太窄")));
    close();
    // Earlier messages stay recorded, so without clearing them the first opening's hint would make
    // the last check fail.
    dialogs->prompts.clear();
    // At this width the window takes the whole screen, not 94 % of it, and no hint is given.
    gScreenWidth = 20490;
    FrmDykb& w = openIn(QStringLiteral("查班"));
    EXPECT_EQ(w.placement().widthTwips, 20490);
    EXPECT_FALSE(dialogs->saw(QStringLiteral("屏幕太窄")));
}

// ---- Levels, answers, pages -------------------------------------------------------------------------------

TEST_F(FrmDykbTest, SwitchingToBasicSetsFullNamesAndWhiteAndBackRestoresNone)
{
    // The main window is loaded so that its own caption can be checked after each switch of the
    // level.
    FrmPkb& main = platform::Forms::get<FrmPkb>();
    FrmDykb& w = openIn(QStringLiteral("查班"));
    // The controls are first put on values other than those the basic level sets; otherwise the
    // checks after the switch would pass even if it changed nothing.
    w.format().optBjm()[0]->setChecked(true);
    w.format().optKcm()[0]->setChecked(true);
    w.format().optJsm()[2]->setChecked(true);
    w.format().optJshim()[0]->setChecked(true);
    // Shown on purpose, so that finding the frame hidden further down is the work of the switch.
    w.fillColour().fraDise()->show();
    w.fillColour().cmbDswz()->setCurrentIndex(2);
    w.fillColour().cmbDise()->setCurrentIndex(3);
    w.attachments().chkBwftyk()->setChecked(false);

    w.cmdJm()->click();
    EXPECT_EQ(gInterfaceLevel, 0);
    // The level is also written to the settings under this key, not just kept in the global.
    EXPECT_EQ(platform::getSetting(QStringLiteral("r")), QStringLiteral("0"));
    EXPECT_EQ(returns.schedulingLayouts, 1);
    EXPECT_EQ(returns.lastLevel, 0);
    EXPECT_TRUE(main.windowTitle().contains(QStringLiteral("主菜单 初级界面")))
        << main.windowTitle().toStdString();
    EXPECT_EQ(w.cmdJm()->text(), QStringLiteral("改为高级界面"));
    EXPECT_TRUE(w.windowTitle().contains(QStringLiteral("版 初级界面 打印导出表格模块　")));
    EXPECT_TRUE(w.format().optBjm()[1]->isChecked());
    EXPECT_TRUE(w.format().optKcm()[1]->isChecked());
    EXPECT_TRUE(w.format().optJsm()[0]->isChecked());
    EXPECT_TRUE(w.format().optJshim()[1]->isChecked());
    EXPECT_EQ(w.fillColour().cmbDswz()->currentText(), QStringLiteral("整个课表"));
    EXPECT_EQ(w.fillColour().cmbDise()->currentText(), QStringLiteral("白"));
    // The box is ticked and then hidden: in the basic level the user cannot change it, but its
    // value still counts, as Bwftyk shows.
    EXPECT_TRUE(w.attachments().chkBwftyk()->isChecked());
    EXPECT_TRUE(w.attachments().chkBwftyk()->isHidden());
    EXPECT_EQ(w.Bwftyk, 1);
    // The element type is spelled out because the accessors return different widget classes, from
    // which a braced list could not deduce one common type.
    for (QWidget* hidden : std::initializer_list<QWidget*> { w.format().fraBjm(), w.format().fraKcm(),
             w.format().fraJsm(), w.format().fraJshim(), w.format().fraXqm(), w.dayPeriods().fraXq(),
             w.dayPeriods().fraJc(), w.fillColour().fraDise(), w.txtFz(), w.label6(), w.lstWjzl() })
        EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
    // Page ② keeps only what the basic level offers: no added periods or widths, no widening of the
    // footnote's lines, no name row above each table.
    const DykbAttachmentsPage& a = w.attachments();
    for (QWidget* hidden : std::initializer_list<QWidget*> {
             a.lblZjkk(), a.cmbZjkkjs(), a.cmbZjmgkd(), a.lblFzmhzs(), a.cmbfzmhzszj(), a.fraBgsfyhzh() })
        EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
    EXPECT_EQ(w.toolbarButton(3)->text(), QStringLiteral("导出"));
    // This is an action, not a widget, so isVisible reads its own setting and is meaningful
    // without the window on screen.
    EXPECT_FALSE(w.toolbarButton(4)->isVisible());

    // Folding the pages away and back in the basic level keeps the footnote hidden.
    w.cmdYcxx()->click();
    // The second click brings the pages back, and that step must respect the level instead of
    // showing everything it had hidden.
    w.cmdYcxx()->click();
    EXPECT_TRUE(w.txtFz()->isHidden());

    w.cmdJm()->click();
    EXPECT_EQ(gInterfaceLevel, 1);
    EXPECT_EQ(platform::getSetting(QStringLiteral("r")), QStringLiteral("1"));
    EXPECT_EQ(returns.lastLevel, 1);
    EXPECT_TRUE(main.windowTitle().contains(QStringLiteral("主菜单 高级界面")))
        << main.windowTitle().toStdString();
    EXPECT_EQ(w.cmdJm()->text(), QStringLiteral("改为初级界面"));
    // Going back to advanced shows the choices again but leaves them at the basic level's values:
    // class names were on option 0 before the switch and remain on option 1.
    EXPECT_TRUE(w.format().optBjm()[1]->isChecked());
    EXPECT_TRUE(w.format().optJsm()[0]->isChecked());
    EXPECT_EQ(w.fillColour().cmbDise()->currentText(), QStringLiteral("白"));
    EXPECT_FALSE(w.format().fraBjm()->isHidden());
    EXPECT_FALSE(w.txtFz()->isHidden());
    EXPECT_EQ(w.toolbarButton(3)->text(), QStringLiteral("保存"));
    // The class timetables' added periods, the unified lessons' box, the widening's caption and the name
    // row come back.
    for (QWidget* shown : std::initializer_list<QWidget*> {
             a.lblZjkk(), a.cmbZjkkjs(), a.chkBwftyk(), a.lblFzmhzs(), a.fraBgsfyhzh() })
        EXPECT_FALSE(shown->isHidden()) << shown->objectName().toStdString();
}

TEST_F(FrmDykbTest, AnswersShowWithoutTheSwitchOffBox)
{
    FrmDykb& w = openIn(QStringLiteral("查班"));
    w.cmdCjwtjd()->click();
    FrmXd* xd = platform::Forms::find<FrmXd>();
    ASSERT_NE(xd, nullptr);
    EXPECT_TRUE(xd->isVisible());
    // The same tip window can offer a box for switching tips off, which makes no sense for answers
    // the user has asked for.
    EXPECT_TRUE(xd->ChkTsbxs->isHidden());
    const QString text = xd->LblTs->text();
    // The text is checked at its source with its line break, while the label is checked for its
    // wording alone.
    EXPECT_TRUE(FrmDykb::faqText().startsWith(QStringLiteral("　　（1）怎样改变课表的横竖？\r\n　　答：")));
    EXPECT_TRUE(text.startsWith(QStringLiteral("　　（1）怎样改变课表的横竖？")));
    EXPECT_TRUE(text.contains(QStringLiteral("　　（6）怎样减少班级课表和学校总表导出到Excel的时间？")));
    EXPECT_FALSE(text.contains(QStringLiteral("用户手册")));
    EXPECT_FALSE(text.contains(QStringLiteral("Microsoft")));
    // Closing the window unloads the tip window.
    close();
    EXPECT_FALSE(platform::Forms::isLoaded<FrmXd>());
}

TEST_F(FrmDykbTest, TabsFoldingAndThePreviewsTwoPlaces)
{
    FrmDykb& w = openIn(QStringLiteral("查班"));
    EXPECT_EQ(w.tabDykb()->count(), 4);
    EXPECT_EQ(w.tabDykb()->tabText(0), QStringLiteral("①内容"));
    EXPECT_EQ(w.tabDykb()->tabText(3), QStringLiteral("④页面"));
    // At the start only the first page is enabled, so the controls on the other three cannot be
    // reached.
    for (int page = 0; page < 4; ++page)
        EXPECT_EQ(w.picDykb()[static_cast<std::size_t>(page)]->isEnabled(), page == 0);
    // Visits every tab, returns to the first and then jumps over two pages. It ends on the last
    // tab because the checks after folding expect that choice to survive.
    for (int tab : { 1, 2, 3, 0, 3 }) {
        w.tabDykb()->setCurrentIndex(tab);
        for (int page = 0; page < 4; ++page) {
            // A page that is not chosen is moved far to the left and disabled, not hidden. With
            // tab 2 chosen, page 2 stands at 30 twips and the others at -20000.
            EXPECT_EQ(w.placement().pageLeftTwips[static_cast<std::size_t>(page)], page == tab ? 30 : -20000);
            EXPECT_EQ(w.picDykb()[static_cast<std::size_t>(page)]->isEnabled(), page == tab);
        }
        EXPECT_EQ(w.placement().previewTopTwips, 3330);
        // A window 15000 twips high leaves 11820 for the preview while the pages show, and 14400
        // once they are folded.
        EXPECT_EQ(w.placement().previewHeightTwips, w.placement().heightTwips - 3180);
    }
    w.cmdYcxx()->click();
    EXPECT_EQ(w.cmdYcxx()->text(), QStringLiteral("显示选项↓"));
    EXPECT_EQ(w.placement().previewTopTwips, 540);
    EXPECT_EQ(w.placement().previewHeightTwips, w.placement().heightTwips - 600);
    // Folding really hides all the pages, in contrast to changing tabs, which only moves them.
    for (QWidget* p : w.picDykb())
        EXPECT_TRUE(p->isHidden());
    EXPECT_TRUE(w.tabDykb()->isHidden());
    EXPECT_TRUE(w.frame1()->isHidden());
    w.cmdYcxx()->click();
    EXPECT_EQ(w.cmdYcxx()->text(), QStringLiteral("隐藏选项↑"));
    EXPECT_EQ(w.placement().previewTopTwips, 3330);
    EXPECT_FALSE(w.tabDykb()->isHidden());
    EXPECT_FALSE(w.picDykb()[3]->isHidden());
    EXPECT_TRUE(w.picDykb()[3]->isEnabled()); // the last tab chosen stays chosen
    EXPECT_FALSE(w.lstWjzl()->isHidden()); // own printing, advanced
}

TEST_F(FrmDykbTest, ScreenshotsOfEachPageInBothLevels)
{
    for (int level : { 1, 0 }) {
        // Set before opening, because the window arranges itself for the level it finds while
        // loading.
        gInterfaceLevel = level;
        FrmDykb& w = openIn(QStringLiteral("查班"));
        w.show();
        for (int tab = 0; tab < 4; ++tab) {
            w.tabDykb()->setCurrentIndex(tab);
            // Level and page go into the name, so the basic level's last page becomes
            // FrmDykb_basic_page4.png and no picture overwrites another.
            const QImage shot = saveScreenshot(w,
                QStringLiteral("FrmDykb_%1_page%2.png").arg(level == 1 ? "advanced" : "basic").arg(tab + 1));
            EXPECT_FALSE(shot.isNull());
        }
        if (level == 1) {
            // The course, teacher and room lists as the kinds that choose by them show them.
            w.tabDykb()->setCurrentIndex(0);
            // The frames are swapped directly, without choosing a kind of timetable, so that one
            // picture shows all three lists.
            w.objectSelection().fraNjbj()->hide();
            for (QWidget* f : std::initializer_list<QWidget*> { w.objectSelection().fraKc(),
                     w.objectSelection().fraJs(), w.objectSelection().fraJshi() })
                f->show();
            saveScreenshot(w, QStringLiteral("FrmDykb_advanced_lists.png"));
        }
        // Each level gets a newly loaded window instead of one that was switched.
        close();
    }
}

TEST_F(FrmDykbTest, TablesPerRowOnWorksheetsTickTheSpacingBox)
{
    FrmDykb& w = openIn(QStringLiteral("查班"));
    w.optDyfs()[1]->setChecked(true);
    // Fatal, because the captions and the automatic tick checked below depend on worksheet output
    // being chosen.
    ASSERT_EQ(gOutputToExcel, 1);
    // Cleared first, so that the tick found afterwards must come from the change to three tables.
    w.paper().chkZdjz()[0]->setChecked(false);
    w.paper().cmbMpzs()->setCurrentIndex(2); // three tables per row
    EXPECT_TRUE(w.paper().chkZdjz()[0]->isChecked());
    EXPECT_EQ(w.paper().chkZdjz()[0]->text(), QStringLiteral("水平自动间距"));
    // The combo box counts from zero, so index 2 means three tables a row; index 0 gives one at
    // the end of the test.
    EXPECT_EQ(w.view().mTablesPerRow, 3);
    // Printing needs a current view, and changing the layout does not provide one.
    EXPECT_FALSE(w.toolbarButton(2)->isEnabled());
    // The snapshot follows the controls.
    EXPECT_EQ(w.options().CmbMpzs.index, 2);
    EXPECT_EQ(w.options().ChkZdjz[0].value, 1);
    w.optDyfs()[0]->setChecked(true);
    w.paper().cmbMpzs()->setCurrentIndex(0);
    EXPECT_EQ(w.paper().chkZdjz()[0]->text(), QStringLiteral("水平自动居中"));
    EXPECT_EQ(w.view().mTablesPerRow, 1);
}

TEST_F(FrmDykbTest, HandedOverNoticesAreTitledWithTheInvigilationWindowsExam)
{
    // The exam name is fetched through a hook, so the invigilation window itself is not needed
    // here.
    windows::mainMenuWindows().invigilationExamName = [] { return QStringLiteral("期末考试"); };
    gSchoolFullName = QStringLiteral("青石市城东实验学校");
    gSchoolShortName = QStringLiteral("城东实验学校");
    FrmDykb& w = openIn(QStringLiteral("修改"));
    EXPECT_EQ(w.surface().examName(), QStringLiteral("期末考试"));
    // The title is rebuilt so that it takes up the exam name; it then ends with that name followed
    // by the mode word, 期末考试 and 修改.
    w.itemLists().refreshTitle();
    EXPECT_TRUE(w.titles().txtBtnr()->text().endsWith(QStringLiteral("期末考试修改")))
        << w.titles().txtBtnr()->text().toStdString();
    // Without the invigilation window the title has no exam in it.
    windows::mainMenuWindows().invigilationExamName = {};
    // The same open window now gives an empty name, so the hook is asked at each call and the name
    // is not kept from opening. Clearing it also keeps it from later tests.
    EXPECT_EQ(w.surface().examName(), QString());
}

// ---- The file dialog's merged and compared timetables -----------------------------------------------------

TEST_F(FrmDykbTest, ComparisonShowsInThePreviewAndClosingGoesBackToTheSchedulingWindow)
{
    // The file dialog leaves "比较课表" for this window and "查班" for the scheduling window.
    gOperationMode = QStringLiteral("比较课表");
    // Set apart from the current mode, so the last check can tell that closing gives back 查班 and
    // does not leave 比较课表 behind.
    gSavedOperationMode = QStringLiteral("查班");
    output::printWindowLink().showTimetableResult(
        QStringLiteral("比较"), QStringLiteral("两个课表相同"), false);
    FrmDykb* w = platform::Forms::find<FrmDykb>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("比较"));
    // After a comparison the sixth button closes and returns to scheduling; after a merge the same
    // button reads 退出 and leaves the program.
    EXPECT_EQ(w->toolbarButton(6)->text(), QStringLiteral("关闭"));
    EXPECT_EQ(w->toolbarButton(6)->toolTip(), QStringLiteral("退回排课调课模块"));
    // A comparison is plain text, so the choice of worksheet output is not offered.
    EXPECT_TRUE(w->optDyfs()[1]->isHidden());
    EXPECT_EQ(w->richTextBoxZb()->text(), QStringLiteral("两个课表相同"));
    close();
    // The open school is unchanged by a comparison, so closing must not end the program, as it
    // does after a merge.
    EXPECT_EQ(returns.ended, 0);
    EXPECT_EQ(returns.calls, QStringList { QStringLiteral("FrmKb") });
    EXPECT_EQ(gOperationMode, QStringLiteral("查班"));
}

TEST_F(FrmDykbTest, AfterAMergeEndingLeavesEveryDataFileUnchanged)
{
    // The school's files in a folder of their own, with their bytes remembered.
    const QString folder = path(QStringLiteral("school"));
    QDir().mkpath(folder);
    // Maps each file name to the SHA-256 of its bytes, taken before the merged timetable is shown.
    QMap<QString, QByteArray> before;
    for (const QString& name : QDir(QStringLiteral(KELVORA_DEMO_DIR)).entryList(QDir::Files)) {
        // The test works on copies, so even a failing run cannot alter the demonstration files
        // that the other tests load.
        QFile::copy(QStringLiteral(KELVORA_DEMO_DIR "/") + name, folder + QLatin1Char('/') + name);
        QFile f(folder + QLatin1Char('/') + name);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        before[name] = QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
    }
    // Loads the school a second time, now from the copies, so anything written back to its own
    // files would land in the folder being watched.
    const schoolgen::LoadOutcome loaded = schoolgen::LoadSchoolFiles(folder + QStringLiteral("/demo"));
    ASSERT_TRUE(loaded.ok);
    // Together with the mode below this puts the globals in the state of a finished merge, without
    // performing one.
    gMergedTimetable = true;
    gOperationMode = QStringLiteral("合并正课补课课表");
    output::printWindowLink().showTimetableResult(QStringLiteral("合并"), QString(), true);
    FrmDykb* w = platform::Forms::find<FrmDykb>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->itemLists().cmbXiangmu()->currentIndex(), 0);
    EXPECT_EQ(w->itemLists().cmbKbzl()->currentIndex(), 0);
    EXPECT_TRUE(w->toolbarButton(1)->isEnabled());
    // A merged timetable can be exported to a worksheet, so this choice stays available, unlike
    // after a comparison.
    EXPECT_FALSE(w->optDyfs()[1]->isHidden());
    EXPECT_EQ(w->toolbarButton(6)->text(), QStringLiteral("退出"));
    EXPECT_EQ(w->toolbarButton(6)->toolTip(), QStringLiteral("退出《Kelvora》"));
    close();
    // Ending is merely counted by the recorder, so the test goes on and can inspect the files
    // afterwards.
    EXPECT_EQ(returns.ended, 1);
    // A deleted file fails to open and a rewritten one differs in its hash; the count after the
    // loop catches files that were added.
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        QFile f(folder + QLatin1Char('/') + it.key());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256), it.value())
            << it.key().toStdString();
    }
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), before.size());
}

// ---- The scheduling window's next step --------------------------------------------------------------------

TEST_F(FrmDykbTest, TheNextStepOfTheSchedulingWindowOpensItForItsModeWord)
{
    // The saved mode is left alone here, because the function under test is expected to store the
    // current mode there itself.
    gOperationMode = QStringLiteral("人班");
    ASSERT_TRUE(output::openPrintWindowForTimetables());
    ASSERT_TRUE(output::printWindowLink().isLoaded());
    // This saved word is what closing gives back, even though the mode is overwritten while the
    // window is open.
    EXPECT_EQ(gSavedOperationMode, QStringLiteral("人班"));
    gOperationMode = QStringLiteral("查看"); // a view changes the mode meanwhile
    close();
    EXPECT_EQ(gOperationMode, QStringLiteral("人班"));
    output::printWindowLink().open = nullptr;
    // With no opening hook the function reports false, so a caller can tell that no print window
    // was opened.
    EXPECT_FALSE(output::openPrintWindowForTimetables());
}

} // namespace
