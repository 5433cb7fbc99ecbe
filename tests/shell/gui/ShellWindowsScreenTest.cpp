// The main window's own dialogs as the user meets them: the settings window (every page), the file window
// in each way the main menu opens it (new, open, save as, import) and the about window, opened from their
// menu entries on schools of several shapes, on a screen of 1000 x 700 and on a large one. Each lies inside
// the screen with no control squeezed or covering another, with no internal-error message.
#include "check/gui/ScreenShapes.h"

#include "core/Model.h"
#include "platform/gui/Forms.h"
#include "shell/gui/FileLists.h"
#include "shell/gui/FrmGykvra.h"
#include "shell/gui/FrmPkb.h"
#include "shell/gui/FrmXjdkwj.h"
#include "shell/gui/FrmXtsz.h"
#include "support/ShellWindowTest.h"
#include "windows/MainMenuWindows.h"

#include <QAction>
#include <QTabWidget>

using namespace Module1;
using screenshapes::kScreens;
using screenshapes::kShapes;

namespace {

class ShellWindowsScreenTest : public shelltest::ShellWindowTest {
protected:
    void SetUp() override
    {
        ShellWindowTest::SetUp();
        auto owned = std::make_unique<screenshapes::DefaultAnswers>();
        answers = owned.get();
        platform::installDialogs(std::move(owned));
        dialogs = nullptr;
        windows::mainMenuWindows() = {};
        shell::registerFileDialog();
        windows::mainMenuWindows().showSettingsWindow = [] { platform::Forms::show<FrmXtsz>(); };
    }
    void TearDown() override
    {
        ShellWindowTest::TearDown();
        windows::mainMenuWindows() = {};
    }

    // The shape's school made in a folder of its own (read, when `read`, as after "打开"), the screen set,
    // and the main window shown in the advanced interface.
    FrmPkb& openMain(const screenshapes::SchoolShape& shape, const screenshapes::Screen& screen, bool read)
    {
        unloadAllWindows();
        folder = path(QString::fromLatin1(shape.name) + QString::number(screen.width));
        QDir().mkpath(folder);
        EXPECT_FALSE(screenshapes::makeSchool(shape, folder).isEmpty());
        if (read) {
            gOpenedFileBasePath = gFileBasePath;
        } else {
            ResetModel();
            gFileBasePath.clear();
        }
        screenshapes::setScreen(screen);
        gSideFileRoot = folder + QLatin1Char('/');
        gDataDriveRoot = folder + QLatin1Char('/');
        gInterfaceLevel = 1;
        FrmPkb& main = platform::Forms::show<FrmPkb>();
        main.refreshEntries();
        // The entries of an open file are on, as the file window's "主菜单" leaves them.
        if (read)
            main.Ancdyx(folder, QString::fromLatin1(shape.name));
        QCoreApplication::processEvents();
        return main;
    }
    static void shot(QWidget& w, const screenshapes::SchoolShape& shape, const screenshapes::Screen& screen,
        const QString& what)
    {
        if (screen.width == 1000 && shape.type != 0)
            screenshapes::screenshot(w, QStringLiteral("%1_%2_1000x700.png").arg(what, shape.name));
    }

    screenshapes::DefaultAnswers* answers = nullptr;
    QString folder;
};

TEST_F(ShellWindowsScreenTest, TheSettingsWindowFitsOnEveryPage)
{
    for (const screenshapes::SchoolShape& shape : kShapes)
        for (const screenshapes::Screen& screen : kScreens) {
            SCOPED_TRACE(screenshapes::caseName(shape, screen));
            FrmPkb& main = openMain(shape, screen, true);
            ASSERT_TRUE(main.MnuXtxx->isEnabled());
            main.MnuXtxx->trigger();
            screenshapes::settle();
            FrmXtsz* w = platform::Forms::find<FrmXtsz>();
            ASSERT_NE(w, nullptr);
            ASSERT_TRUE(w->isVisible());
            for (int page = 0; page < w->TabXtsz->count(); ++page) {
                SCOPED_TRACE(page + 1);
                w->TabXtsz->setCurrentIndex(page);
                w->TabXtsz_Click();
                screenshapes::expectFits(*w);
                shot(*w, shape, screen, QStringLiteral("FrmXtsz_page%1").arg(page + 1));
            }
        }
}

TEST_F(ShellWindowsScreenTest, TheFileWindowFitsInEveryWayTheMainMenuOpensIt)
{
    struct Entry {
        const char* name;
        QAction* FrmPkb::*entry;
        bool schoolOpen; // the entry works on the open file
    };
    static const Entry kEntries[] = {
        { "new", &FrmPkb::MnuCgxj, false },
        { "open", &FrmPkb::MnuDk, false },
        { "saveas", &FrmPkb::MnuLc, true },
        { "import", &FrmPkb::MnuDr, true },
    };
    for (const Entry& e : kEntries)
        for (const screenshapes::SchoolShape& shape : kShapes)
            for (const screenshapes::Screen& screen : kScreens) {
                SCOPED_TRACE(e.name + std::string(" ") + screenshapes::caseName(shape, screen));
                FrmPkb& main = openMain(shape, screen, e.schoolOpen);
                QAction* entry = main.*e.entry;
                ASSERT_TRUE(entry->isEnabled());
                entry->trigger();
                screenshapes::settle();
                FrmXjdkwj* w = platform::Forms::find<FrmXjdkwj>();
                ASSERT_NE(w, nullptr) << answers->prompts.join('\n').toStdString();
                ASSERT_TRUE(w->isVisible());
                w->DirMl->setPath(folder);
                screenshapes::expectFits(*w);
                shot(*w, shape, screen, QStringLiteral("FrmXjdkwj_%1").arg(e.name));
            }
}

TEST_F(ShellWindowsScreenTest, TheAboutWindowFits)
{
    for (const screenshapes::SchoolShape& shape : kShapes)
        for (const screenshapes::Screen& screen : kScreens) {
            SCOPED_TRACE(screenshapes::caseName(shape, screen));
            FrmPkb& main = openMain(shape, screen, true);
            main.MnuGykvra->trigger();
            screenshapes::settle();
            FrmGykvra* w = platform::Forms::find<FrmGykvra>();
            ASSERT_NE(w, nullptr);
            ASSERT_TRUE(w->isVisible());
            screenshapes::expectFits(*w);
            shot(*w, shape, screen, QStringLiteral("FrmGykvra"));
        }
}

} // namespace
