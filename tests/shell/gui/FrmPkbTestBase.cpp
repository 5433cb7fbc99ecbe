/*
 * Gives the main window's tests a fixed environment: globals, folders and hooks are set before
 * each test, and the hooks are cleared after it. Instead of opening real windows,
 * registerAllWindows installs recorders that append to opened and modes. makeSchedulingFile writes
 * a file set to disk, and openFile then points the globals at it.
 */
#include "FrmPkbTestBase.h"

#include "core/Model.h"
#include "core/TeacherNamesFile.h"
#include "platform/gui/Forms.h"
#include "shell/DesktopPrograms.h"
#include "shell/SupportPage.h"
#include "shell/gui/FrmPkb.h"

#include <QDir>

using namespace Module1;

namespace shelltest {

void FrmPkbTestBase::SetUp()
{
    ShellWindowTest::SetUp();
    windows::mainMenuWindows() = {};
    // No desktop program is installed, and none is ever started by a test.
    shell::programLauncher() = { [](const QString&) { return QString(); },
        [](const QString&, const QStringList&) { return false; }, [] { return false; } };
    shell::setWebPageOpener({});
    // Well above the height of 10000 below which loading the main window shows a warning, so
    // prompts stay empty unless a test lowers it.
    gScreenWidth = 19200;
    gScreenHeight = 14400;
    // Both roots end in a separator because names are appended to them directly.
    gSideFileRoot = path(QStringLiteral("side")) + '/';
    gDataDriveRoot = path(QStringLiteral("data")) + '/';
    QDir().mkpath(gDataDriveRoot);
    gSchoolFullName = QStringLiteral("青石市城东实验学校");
    gSchoolShortName = QStringLiteral("城东实验学校");
    gUsagePasswordState = 2;
}

void FrmPkbTestBase::TearDown()
{
    unloadAllWindows();
    // The window has no parent, so the fixture owns it; deleting null is harmless when no test
    // opened it.
    delete invigilationWindow;
    windows::mainMenuWindows() = {};
    shell::resetProgramLauncher();
    shell::setWebPageOpener({});
    ShellWindowTest::TearDown();
}

FrmPkb& FrmPkbTestBase::load(int level)
{
    // Set before the window is fetched, since loading lays it out for this level.
    gInterfaceLevel = level;
    return platform::Forms::get<FrmPkb>();
}

void FrmPkbTestBase::registerAllWindows()
{
    windows::MainMenuWindows& w = windows::mainMenuWindows();
    // Each call adds one item to both lists, so modes holds the operation mode at the moment of
    // opening, even if it changes later. The recorders capture this and must be removed before the
    // fixture goes, which TearDown does.
    auto record = [this](const QString& what) {
        opened << what;
        modes << gOperationMode;
    };
    w.showFileDialog = [record](const QString& hint) { record(QStringLiteral("FrmXjdkwj:") + hint); };
    w.showSettingsWindow = [record] { record(QStringLiteral("FrmXtsz")); };
    w.showTeacherNamesWindow = [record] { record(QStringLiteral("FrmXm")); };
    w.showConditionsWindow = [record] { record(QStringLiteral("FrmQxsz")); };
    w.showClassDataWindow = [record] { record(QStringLiteral("FrmBjsz")); };
    w.enterSchedulingWindow = [record] { record(QStringLiteral("FrmKb")); };
    w.showCalendarTable = [record](const QString& caption, int item) {
        record(QStringLiteral("FrmDykb:%1:").arg(item) + caption);
    };
    w.showInvigilationWindow = [this, record] {
        record(QStringLiteral("FrmJkb"));
        // Created on first use and then reused, at a known position that the tip beside it can be
        // compared with.
        if (!invigilationWindow) {
            invigilationWindow = new QWidget;
            invigilationWindow->setGeometry(100, 150, 400, 300);
        }
        return invigilationWindow;
    };
    w.showScoreWindow = [record] { record(QStringLiteral("FrmJf")); };
    w.showPlacementWindow = [record] { record(QStringLiteral("FrmFb")); };
    // A main window loaded earlier has already set its entries, so it must look at the hooks
    // again.
    if (FrmPkb* main = platform::Forms::find<FrmPkb>())
        main->refreshEntries();
}

QString FrmPkbTestBase::makeSchedulingFile(const QString& baseName, bool withTeachers)
{
    const QString folder = path(QStringLiteral("school")) + '/';
    QDir().mkpath(folder);
    QStringList lines = TeacherNamesFileLines(); // the header and the closing "#" of an empty list
    if (withTeachers) {
        // Inserting at 1 and 2 keeps the header first and the closing "#" last.
        lines.insert(1, QStringLiteral("张　三,张,张三"));
        lines.insert(2, QStringLiteral("李　四,李,李四"));
    }
    writeGbkFile(QStringLiteral("school/") + baseName + QStringLiteral("_Rm.txt"), lines);
    writeGbkFile(QStringLiteral("school/") + baseName + QStringLiteral(".dat"),
        { QStringLiteral("自动产生的说明文件") });
    return folder;
}

void FrmPkbTestBase::openFile(const QString& folder, const QString& baseName)
{
    // Only sets globals and reads nothing. The folder must end in a separator: "school/" and "a"
    // give "school/a_Rm.txt".
    gFileFolder = folder;
    gFileBaseName = baseName;
    gFileBasePath = folder + baseName;
    gOpenedFileBasePath = gFileBasePath;
    gTeacherNamesPath = gFileBasePath + QStringLiteral("_Rm.txt");
    gConditionsPath = gFileBasePath + QStringLiteral("_Qxsz.txt");
    gClassDataPath = gFileBasePath + QStringLiteral("_Bjsz.txt");
    gTimetablePath = gFileBasePath + QStringLiteral("_Kb.txt");
}

} // namespace shelltest
