#include "windows/gui/Manual.h"

#include "core/Messages.h"
#include "platform/ProgramData.h"
#include "platform/gui/Forms.h"
#include "windows/gui/FrmSysm.h"
#include "windows/gui/WindowKit.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

namespace windows {

namespace {

const char* const kHelpKeyProperty = "kelvoraHelpKey";

} // namespace

QString manualFolder()
{
    // Installed under share/kelvora/ beside the program's bin/; a program run from its build folder reads
    // the pages of the sources.
    return platform::programDataFolder(QStringLiteral("manual"), QStringLiteral("index.html"));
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
        Module1::ShowInfo(QStringLiteral(
            "　　没有找到使用说明书：程序的“share/kelvora/manual”文件夹不在了。请重新安装《Kelvora》。"));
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

bool isHelpKey(const QKeySequence& key)
{
    return !key.isEmpty() && key == QKeySequence(QKeySequence::HelpContents);
}

void leaveHelpKeyToWindow(QAction& entry)
{
    // A widget shortcut of an entry of a menu is in force only while that menu has the focus: the
    // window's F1 stays the window kit's one shortcut.
    entry.setShortcutContext(Qt::WidgetShortcut);
}

} // namespace windows
