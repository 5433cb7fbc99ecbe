/*
 * Puts a test into a known world and takes it down again: SetUp fakes the volumes and the
 * demonstration source, and TearDown clears those hooks. In between, a test may remember a file,
 * record hand-overs and load the dialog, in that order, since loading may read what was prepared.
 */
#include "FrmXjdkwjTestBase.h"

#include "../SchedulingFileFixture.h"
#include "core/Model.h"
#include "platform/Settings.h"
#include "platform/gui/Forms.h"
#include "shell/SchedulingFiles.h"
#include "shell/gui/FileLists.h"
#include "shell/gui/FrmXjdkwj.h"

#include <QDir>

using namespace Module1;

namespace shelltest {

void FrmXjdkwjTestBase::SetUp()
{
    FrmPkbTestBase::SetUp();
    // The whole temporary folder is the data volume, so that every folder of a test lies on it.
    dataVolume = tempDir.path() + '/';
    usbVolume = path(QStringLiteral("usb")) + '/';
    QDir().mkpath(usbVolume);
    // The lambda captures local copies, so the installed source does not depend on the fixture's
    // members.
    const QString data = dataVolume;
    const QString usb = usbVolume;
    shell::setVolumeSourceForTests([data, usb] {
        return QList<shell::Volume> { { QStringLiteral("/"), QStringLiteral("系统"), false },
            { data, QStringLiteral("数据"), false }, { usb, QStringLiteral("移动盘"), true } };
    });
    shell::setDemoSchoolSource(demoSchoolDir());
    shell::fileDialogHooks() = {};
    shell::registerFileDialog();
}

void FrmXjdkwjTestBase::TearDown()
{
    // Windows go first, while the hooks they may call are still in place.
    unloadAllWindows();
    shell::setVolumeSourceForTests({});
    shell::setDemoSchoolSource({});
    shell::fileDialogHooks() = {};
    FrmPkbTestBase::TearDown();
}

FrmXjdkwj& FrmXjdkwjTestBase::loadDialog(const QString& mode, bool openExisting)
{
    // Both globals are set before the dialog is fetched, so one created by this call already finds
    // them.
    gOperationMode = mode;
    gOpenExistingFile = openExisting;
    return platform::Forms::get<FrmXjdkwj>();
}

QString FrmXjdkwjTestBase::rememberDemoCopy(const QString& folder)
{
    copyDemoSchool(path(folder), QStringLiteral("demo"));
    platform::saveSetting(QStringLiteral("g"), path(folder) + '/');
    platform::saveSetting(QStringLiteral("h"), QStringLiteral("demo"));
    return path(folder) + '/';
}

void FrmXjdkwjTestBase::recordHandOvers(bool schedulingOpens)
{
    // Whether the dialog is loaded is asked when the hook runs, not when it is installed.
    auto note = [this](const QString& what) {
        handOvers << what + (platform::Forms::isLoaded<FrmXjdkwj>() ? QStringLiteral(":open") : QString());
    };
    windows::mainMenuWindows().showTeacherNamesWindow = [note] { note(QStringLiteral("FrmXm")); };
    shell::fileDialogHooks().enterSchedulingWindow = [note, schedulingOpens] {
        note(QStringLiteral("FrmKb"));
        return schedulingOpens;
    };
    shell::fileDialogHooks().showPrintWindow = [note] { note(QStringLiteral("FrmDykb")); };
}

} // namespace shelltest
