// The print-and-export window with the real scheduling window on a copy of the demonstration school: the
// file dialog's "打印导出" enters the scheduling window (hidden) and opens this window, and closing it after
// printing shows the scheduling window again.
#include "output/gui/FrmDykb.h"

#include "SchoolFiles.h"
#include "adjust/gui/FrmKb.h"
#include "adjust/gui/FrmKb_menu.h"
#include "core/Model.h"
#include "output/state/PrintWindowLink.h"
#include "platform/gui/Forms.h"
#include "support/ShellWindowTest.h"
#include "windows/MainMenuWindows.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>

using namespace Module1;

namespace {

class FrmDykbSchedulingTest : public shelltest::ShellWindowTest {
protected:
    void SetUp() override
    {
        ShellWindowTest::SetUp();
        for (const QString& name : QDir(QStringLiteral(KELVORA_DEMO_DIR)).entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(QStringLiteral(KELVORA_DEMO_DIR "/") + name, path(name)));
        schoolgen::SetFilePaths(path(QStringLiteral("demo")));
        gSideFileRoot = tempDir.path() + QLatin1Char('/');
        gUsagePasswordState = 2;
        gScreenWidth = 24000;
        gScreenHeight = 15000;
        gInterfaceLevel = 1;
        windows::mainMenuWindows() = {};
        output::registerPrintWindow();
        // As the program's start fills them.
        output::printWindowLink().showSchedulingWindow = [] {
            if (FrmKb* kb = platform::Forms::find<FrmKb>())
                kb->show();
        };
    }
    void TearDown() override
    {
        ShellWindowTest::TearDown();
        output::printWindowLink() = {};
        windows::mainMenuWindows() = {};
    }
};

TEST_F(FrmDykbSchedulingTest, TheFileDialogsPrintAndExportOpensBothWindows)
{
    // What the file dialog's "打印导出" runs through its hooks.
    gOperationMode = QStringLiteral("打开");
    gSchedulingWindowHidden = 1;
    ASSERT_TRUE(EnterSchedulingWindow());
    FrmKb* kb = platform::Forms::find<FrmKb>();
    ASSERT_NE(kb, nullptr);
    EXPECT_FALSE(kb->isVisible());
    const QString schedulingMode = gOperationMode;
    ASSERT_TRUE(output::openPrintWindowForTimetables());
    FrmDykb* w = platform::Forms::find<FrmDykb>();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->objectSelection().lstJs()->count(), gTeacherCount);
    EXPECT_EQ(w->itemLists().cmbKbzl()->currentText(), QStringLiteral("班级课表"));

    // Printed, then closed: the scheduling window comes forward with its mode word.
    w->lastAction = QStringLiteral("打印");
    gOperationMode = QStringLiteral("打印");
    platform::Forms::unload<FrmDykb>();
    finishDeletions();
    EXPECT_TRUE(kb->isVisible());
    EXPECT_EQ(gOperationMode, schedulingMode);
    EXPECT_FALSE(platform::Forms::isLoaded<FrmDykb>());
}

TEST_F(FrmDykbSchedulingTest, TheSchedulingWindowsNextStepOpensItAndGetsItsWordBack)
{
    ASSERT_TRUE(EnterSchedulingWindow());
    FrmKb* kb = platform::Forms::find<FrmKb>();
    ASSERT_NE(kb, nullptr);
    QAction* next = kb->commands().menuEntry(QStringLiteral("MnuXb"));
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->text(), QStringLiteral("下步（打印导出表格）..."));
    ASSERT_TRUE(next->isEnabled());
    next->trigger();
    FrmDykb* w = platform::Forms::find<FrmDykb>();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->itemLists().cmbKbzl()->currentIndex(), 0);
    EXPECT_TRUE(platform::Forms::isLoaded<FrmKb>());
    gOperationMode = QStringLiteral("查看"); // a view changes the word meanwhile
    platform::Forms::unload<FrmDykb>();
    finishDeletions();
    EXPECT_EQ(gOperationMode, QStringLiteral("查班"));

    // Again, a second time.
    next->trigger();
    EXPECT_TRUE(platform::Forms::isLoaded<FrmDykb>());
}

} // namespace
