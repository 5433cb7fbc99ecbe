#include "windows/gui/Manual.h"

#include "core/Messages.h"
#include "platform/gui/Forms.h"
#include "windows/gui/FrmSysm.h"
#include "windows/gui/WindowKit.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QShortcut>
#include <QWidget>

namespace windows {

namespace {

const char* const kHelpKeyProperty = "kelvoraHelpKey";

bool holdsManual(const QString& folder)
{
    return !folder.isEmpty() && QFileInfo::exists(QDir(folder).filePath(QStringLiteral("index.html")));
}

} // namespace

QString manualFolder()
{
    // Installed beside the program; a program run from its build folder reads the pages of the sources.
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("manual"));
    if (holdsManual(beside))
        return beside;
#ifdef KELVORA_MANUAL_DIR
    if (holdsManual(QStringLiteral(KELVORA_MANUAL_DIR)))
        return QStringLiteral(KELVORA_MANUAL_DIR);
#endif
    return {};
}

QString manualPageOf(const QWidget* window)
{
    const QWidget* top = window ? window->window() : nullptr;
    if (top) {
        const QString page
            = QString::fromLatin1(top->metaObject()->className()).section(u':', -1) + QStringLiteral(".html");
        const QString folder = manualFolder();
        if (!folder.isEmpty() && QFileInfo::exists(QDir(folder).filePath(page)))
            return page;
    }
    return QStringLiteral("index.html");
}

void showManualPage(const QString& page)
{
    if (manualFolder().isEmpty()) {
        Module1::ShowInfo(
            QStringLiteral("　　没有找到使用说明书：程序旁边应有“manual”文件夹。请重新安装《Kelvora》。"));
        return;
    }
    FrmSysm& help = platform::Forms::get<FrmSysm>();
    if (!help.showPage(page))
        help.showPage(QStringLiteral("index.html"));
    platform::Forms::show<FrmSysm>();
    help.raise();
    help.activateWindow();
}

void showManualFor(const QWidget* window)
{
    showManualPage(manualPageOf(window));
}

void installHelpKey(QWidget& window)
{
    if (window.property(kHelpKeyProperty).toBool())
        return;
    window.setProperty(kHelpKeyProperty, true);
    auto* key = new QShortcut(QKeySequence::HelpContents, &window);
    key->setContext(Qt::WindowShortcut);
    QWidget* w = &window;
    Guard::forControl(key).connect(key, &QShortcut::activated, [w] { showManualFor(w); });
}

} // namespace windows
