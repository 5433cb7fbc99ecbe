// Kelvora: starts the application, installs the Qt message boxes, the font names the tables use and the
// hooks by which the welcome window reaches the main window, opens the welcome window and runs the event
// loop; a requested end of the program or an unhandled run-time failure is caught at the top.
#include "adjust/gui/FrmKb.h"
#include "adjust/gui/FrmKb_menu.h"
#include "adjust/gui/FrmRl.h"
#include "check/FloatingWindowLink.h"
#include "check/gui/FrmJc.h"
#include "check/gui/FrmJdkb.h"
#include "core/Messages.h"
#include "exams/gui/FrmJkb.h"
#include "output/state/PrintWindowLink.h"
#include "output/gui/FrmDykb.h"
#include "core/Model.h"
#include "platform/Clock.h"
#include "platform/Errors.h"
#include "platform/Gbk.h"
#include "platform/Random.h"
#include "platform/gui/Colors.h"
#include "platform/gui/Controls.h"
#include "platform/gui/DesktopOpener.h"
#include "platform/gui/FontNames.h"
#include "platform/gui/Forms.h"
#include "platform/gui/QtDialogs.h"
#include "setup/ConditionsWindow.h"
#include "setup/gui/FrmBjsz.h"
#include "setup/gui/FrmQxsz.h"
#include "setup/gui/FrmXm.h"
#include "shell/FileCommit.h"
#include "shell/SchedulingFiles.h"
#include "shell/SupportPage.h"
#include "shell/gui/FrmMm.h"
#include "shell/gui/FrmPkb.h"
#include "shell/gui/FrmXjdkwj.h"
#include "shell/gui/FrmXtsz.h"
#include "shell/gui/StartHooks.h"
#include "students/gui/StudentWindows.h"
#include "windows/MainMenuWindows.h"
#include "windows/gui/WindowKit.h"
#include "workload/gui/FrmGzl.h"

#include <QApplication>
#include <QDesktopServices>
#include <QUrl>
#include <memory>

namespace {

void showIfLoaded(QWidget* window)
{
    if (window) {
        window->show();
        window->raise();
    }
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kelvora"));

    // The windows, tables and stored settings name Chinese fonts by their usual names (宋体, 楷体, ...); map them
    // to the CJK fonts installed here.
    platform::installFontSubstitutions();
    platform::installReadableDisabledText();

    // Qt's standard dialogs speak Chinese where Qt ships the translation; the program's own boxes always do.
    platform::installQtChineseTranslation();
    platform::installDialogs(std::make_unique<platform::QtDialogs>());
    platform::installDesktopOpener();
    // Only an http or https address ever reaches this (shell::supportPageAddress).
    shell::setWebPageOpener([](const QString& address) { return QDesktopServices::openUrl(QUrl(address)); });
    if (!platform::gbk::available()) {
        Module1::ShowError(QStringLiteral("　　本机的Qt库不支持GBK编码，无法读写排课文件。"));
        return 1;
    }
    Module1::ResetModel();
    platform::seedRandom(static_cast<std::uint32_t>(platform::now().toMSecsSinceEpoch()));

    // The welcome window hands over to the main window and offers the support page.
    shell::StartHooks& hooks = shell::startHooks();
    hooks.showMainWindow = [] { return static_cast<QWidget*>(&platform::Forms::show<FrmPkb>()); };
    hooks.supportPageAddress = [] { return shell::supportPageAddress(); };
    hooks.openSupportWebPage = [] { Module1::OpenSupportWebPage(); };
    // The windows the main menu opens.
    windows::mainMenuWindows().showClassDataWindow = [] { platform::Forms::show<FrmBjsz>(); };
    windows::mainMenuWindows().showTeacherNamesWindow = [] { platform::Forms::show<FrmXm>(); };
    windows::mainMenuWindows().showConditionsWindow = [] { platform::Forms::show<FrmQxsz>(); };
    windows::mainMenuWindows().enterSchedulingWindow = [] { Module1::EnterSchedulingWindow(); };
    windows::mainMenuWindows().showSettingsWindow = [] { platform::Forms::show<FrmXtsz>(); };
    shell::settingsWindowHooks().schedulingWindow = [] {
        FrmKb* kb = platform::Forms::find<FrmKb>();
        return kb ? shell::SchedulingWindowLink { kb, &kb->store() } : shell::SchedulingWindowLink {};
    };
    students::registerStudentWindows();
    exams::registerInvigilationWindow();
    workload::registerWorkloadWindow();
    // The floating timetable window beside the scheduling window; the scheduling window fills in what the
    // floating window asks of it when it is built.
    check::registerFloatingWindow();
    // The calendar window, which the print window opens for the temporary layer and consecutive dates.
    adjust::registerCalendarWindow();
    // The checking window, opened by the scheduling window's "检查课表...".
    check::registerCheckingWindow();
    // The scheduling-file dialog behind the main window's file commands; on first use it opens on a copy
    // of the demonstration school.
    shell::registerFileDialog();
    shell::fileDialogHooks().enterSchedulingWindow = [] {
        Module1::EnterSchedulingWindow();
        return platform::Forms::isLoaded<FrmKb>();
    };
    // The print-and-export window: opened by the scheduling window and the file dialog; closing it returns
    // to the window that opened it.
    output::registerPrintWindow();
    shell::fileDialogHooks().showPrintWindow = [] { output::openPrintWindowForTimetables(); };
    shell::fileDialogHooks().showTimetableResult = [](const shell::TimetableResult& r) {
        output::printWindowLink().showTimetableResult(r.caption, r.previewText, r.merged);
    };
    // Only a window that is still loaded is shown again: closing must not load one anew while the program ends.
    output::printWindowLink().showSchedulingWindow = [] { showIfLoaded(platform::Forms::find<FrmKb>()); };
    output::printWindowLink().showConditionsWindow = [] { showIfLoaded(platform::Forms::find<FrmQxsz>()); };
    output::printWindowLink().showClassDataWindow = [] { showIfLoaded(platform::Forms::find<FrmBjsz>()); };
    output::printWindowLink().layoutSchedulingWindow = [](int level) {
        if (FrmKb* kb = platform::Forms::find<FrmKb>())
            level == 1 ? kb->commands().Gjjm() : kb->commands().Cjjm();
    };
    // A new, opened or imported file starts the conditions window afresh.
    shell::setSchoolDataResetHook([] { setup::resetConditionsForNewFile(); });
#ifdef KELVORA_DEMO_DIR
    shell::setDemoSchoolSource(QStringLiteral(KELVORA_DEMO_DIR));
#endif

    int result = 0;
    try {
        // The welcome window does the start-up work in its load event and hands over to the main window.
        platform::Forms::show<FrmMm>();
        result = app.exec();
    } catch (const platform::ProgramEndRequested&) {
        result = 0;
    } catch (const platform::RuntimeError& e) {
        Module1::ShowRuntimeError(Module1::gVersionEditionText, e.code);
        result = 1;
    } catch (const std::exception& e) {
        Module1::ShowRuntimeError(Module1::gVersionEditionText, windows::errorCodeOf(e));
        result = 1;
    }
    // Ending the program runs no window's unload event.
    platform::Forms::unloadAll();
    return result;
}
