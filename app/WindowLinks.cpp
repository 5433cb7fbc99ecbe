#include "WindowLinks.h"

#include "adjust/KbLoad.h"
#include "adjust/gui/FrmKb.h"
#include "adjust/gui/FrmKb_menu.h"
#include "adjust/gui/FrmRl.h"
#include "check/gui/FrmJc.h"
#include "check/gui/FrmJdkb.h"
#include "exams/gui/FrmJkb.h"
#include "output/gui/FrmDykb.h"
#include "output/state/PrintWindowLink.h"
#include "output/view/SheetDistribution.h"
#include "platform/gui/Forms.h"
#include "setup/ConditionsWindow.h"
#include "setup/TeacherList.h"
#include "setup/gui/FrmBjsz.h"
#include "setup/gui/FrmQxsz.h"
#include "setup/gui/FrmXm.h"
#include "shell/FileCommit.h"
#include "shell/SupportPage.h"
#include "shell/gui/FrmPkb.h"
#include "shell/gui/FrmXjdkwj.h"
#include "shell/gui/FrmXtsz.h"
#include "shell/gui/StartHooks.h"
#include "students/gui/StudentWindows.h"
#include "windows/MainMenuWindows.h"
#include "workload/gui/FrmGzl.h"

#include <QWidget>

namespace {

void showIfLoaded(QWidget* window)
{
    if (window) {
        window->show();
        window->raise();
    }
}

} // namespace

namespace app {

void resetWindowsForAnotherFile()
{
    setup::resetConditionsForNewFile();
    setup::conditionsWindowState() = {};
    adjust::kbSession() = {};
    // The teacher-names window the file dialog showed for the new file keeps its own.
    if (!platform::Forms::isLoaded<FrmXm>())
        setup::resetTeacherListState();
    FrmBjsz::lastCapacityWarnings().clear();
    output::sheetBlocks() = {};
}

void installWindowLinks()
{
    // The welcome window hands over to the main window and offers the support page.
    shell::StartHooks& hooks = shell::startHooks();
    hooks.showMainWindow = [] { return static_cast<QWidget*>(&platform::Forms::show<FrmPkb>()); };
    hooks.supportPageAddress = [] { return shell::supportPageAddress(); };
    hooks.openSupportWebPage = [] { Module1::OpenSupportWebPage(); };
    // The windows the main menu opens.
    windows::MainMenuWindows& menu = windows::mainMenuWindows();
    menu.showClassDataWindow = [] { platform::Forms::show<FrmBjsz>(); };
    menu.showTeacherNamesWindow = [] { platform::Forms::show<FrmXm>(); };
    menu.showConditionsWindow = [] { platform::Forms::show<FrmQxsz>(); };
    menu.enterSchedulingWindow = [] { Module1::EnterSchedulingWindow(); };
    menu.showSettingsWindow = [] { platform::Forms::show<FrmXtsz>(); };
    menu.minimiseMainWindow = [] {
        if (FrmPkb* main = platform::Forms::find<FrmPkb>())
            main->showMinimized();
    };
    shell::settingsWindowHooks().schedulingWindow = [] {
        FrmKb* kb = platform::Forms::find<FrmKb>();
        return kb ? shell::SchedulingWindowLink { kb, &kb->store() } : shell::SchedulingWindowLink {};
    };
    // A class-data commit that takes lessons out of the timetable: an open scheduling window saves first
    // (its changes reach the file the commit reads), and closes afterwards (it reads the timetable again
    // when it next opens, so it never writes back the lessons the commit took out).
    setup::CommitHooks& commit = FrmBjsz::commitHooks();
    commit.saveSchedulingWindow = [] {
        FrmKb* kb = platform::Forms::find<FrmKb>();
        return !kb || kb->saveUnsavedChanges();
    };
    commit.closeSchedulingWindow = [] {
        if (FrmKb* kb = platform::Forms::find<FrmKb>())
            kb->closeByProgram();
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
    shell::fileDialogHooks().windowsOfTheMerge = [] {
        return QList<const QWidget*> { platform::Forms::find<FrmDykb>(), platform::Forms::find<FrmKb>() };
    };
    shell::fileDialogHooks().mergeRefused = [] {
        if (const auto& refused = output::printWindowLink().mergeRefused)
            refused();
    };
    // Only a window that is still loaded is shown again: closing must not load one anew while the program
    // ends.
    output::PrintWindowCalls& print = output::printWindowLink();
    print.showSchedulingWindow = [] { showIfLoaded(platform::Forms::find<FrmKb>()); };
    print.showConditionsWindow = [] { showIfLoaded(platform::Forms::find<FrmQxsz>()); };
    print.showClassDataWindow = [] { showIfLoaded(platform::Forms::find<FrmBjsz>()); };
    print.layoutSchedulingWindow = [](int level) {
        if (FrmKb* kb = platform::Forms::find<FrmKb>())
            level == 1 ? kb->commands().Gjjm() : kb->commands().Cjjm();
    };
    // A new, opened, imported or upgraded file: what the windows keep for one file starts afresh with
    // the model (shell::resetSchoolData; their windows were closed before).
    shell::setSchoolDataResetHook([] { resetWindowsForAnotherFile(); });
}

} // namespace app
