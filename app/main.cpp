// Kelvora: starts the application, installs the Qt message boxes, the font names the tables use and the
// hooks by which the welcome window reaches the main window, opens the welcome window and runs the event
// loop; a requested end of the program or an unhandled run-time failure is caught at the top.
// `kelvora --smoke-test` checks an installed program instead, without a user (app/SmokeTest.h).
#include "SmokeTest.h"
#include "WindowLinks.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "platform/Clock.h"
#include "platform/Errors.h"
#include "platform/Gbk.h"
#include "platform/ProgramData.h"
#include "platform/Random.h"
#include "platform/gui/Colors.h"
#include "platform/gui/DesktopOpener.h"
#include "platform/gui/FontNames.h"
#include "platform/gui/Forms.h"
#include "platform/gui/QtDialogs.h"
#include "shell/SchedulingFiles.h"
#include "shell/SupportPage.h"
#include "shell/gui/FrmMm.h"
#include "windows/gui/WindowKit.h"

#include <QApplication>
#include <QDesktopServices>
#include <QUrl>
#include <memory>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kelvora"));
    const bool smokeTest = QApplication::arguments().contains(QStringLiteral("--smoke-test"));

    // The windows, tables and stored settings name Chinese fonts by their usual names (宋体, 楷体, ...); map
    // them to the CJK fonts installed here.
    platform::installFontSubstitutions();
    platform::installReadableDisabledText();

    // Qt's standard dialogs speak Chinese where Qt ships the translation; the program's own boxes always do.
    platform::installQtChineseTranslation();
    // The smoke test prints its boxes: nobody is there to close one.
    if (!smokeTest)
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

    // Every link between the windows of the families.
    app::installWindowLinks();
    // The demonstration school the scheduling-file dialog copies for a newcomer on first use.
    shell::setDemoSchoolSource(
        platform::programDataFolder(QStringLiteral("demo"), shell::kDemoBaseName + shell::kMarkerSuffix));
    if (smokeTest)
        return app::runSmokeTest();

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
