#include "shell/gui/FileWindows.h"

#include "core/Messages.h"
#include "core/Model.h"
#include "platform/gui/Forms.h"
#include "shell/gui/FrmGykvra.h"
#include "shell/gui/FrmMm.h"
#include "shell/gui/FrmPkb.h"
#include "shell/gui/FrmXjdkwj.h"
#include "shell/gui/FrmXtsz.h"
#include "windows/gui/FrmXd.h"
#include "windows/gui/UnsavedChanges.h"

#include <QPointer>
#include <QWidget>
#include <algorithm>

using namespace Module1;

namespace shell {

ClosingWords exitWords()
{
    return { QStringLiteral("退出前保存这些修改吗？"), QStringLiteral("退出") };
}

ClosingWords fileCommandWords()
{
    return { QStringLiteral("关闭以前保存这些修改吗？"), QStringLiteral("关闭") };
}

namespace {

// Asks about the window's unsaved changes; true when they were saved, or given up, or there were none.
bool changesSettled(QWidget* w, const ClosingWords& words)
{
    auto* unsaved = dynamic_cast<windows::UnsavedChanges*>(w);
    if (!unsaved || !unsaved->hasUnsavedChanges())
        return true;
    const QString name = QStringLiteral("“") + w->windowTitle() + QStringLiteral("”");
    if (AskYesNo(QStringLiteral("　　") + name + QStringLiteral("中有尚未保存的修改。") + words.saveQuestion))
        return unsaved->saveUnsavedChanges();
    if (!AskYesNoDefaultNo(QStringLiteral("　　不保存就") + words.leaving + QStringLiteral("，") + name
            + QStringLiteral("中的修改将全部丢失。确实不保存就") + words.leaving + QStringLiteral("吗？")))
        return false;
    unsaved->discardUnsavedChanges();
    return true;
}

} // namespace

bool closeWindowsAsking(const QList<QWidget*>& windowsToClose, const ClosingWords& words)
{
    QList<QPointer<QWidget>> order;
    for (QWidget* w : windowsToClose)
        order << w;
    // The tip window goes last: it may still be showing advice for one of the others.
    std::stable_partition(order.begin(), order.end(),
        [](const QPointer<QWidget>& w) { return !qobject_cast<FrmXd*>(w.data()); });
    for (const QPointer<QWidget>& w : order) {
        // A window closed by one closed before it (the floating window by the scheduling window).
        if (!w)
            continue;
        if (!changesSettled(w, words)) {
            if (w) {
                w->show();
                w->raise();
                w->activateWindow();
            }
            return false;
        }
        if (w && !w->close())
            return false;
    }
    return true;
}

QList<QWidget*> windowsOfOpenFile(const QList<const QWidget*>& keep)
{
    QList<QWidget*> windows;
    for (QWidget* w : platform::Forms::loaded()) {
        const bool holdsNoFile = qobject_cast<FrmPkb*>(w) || qobject_cast<FrmXjdkwj*>(w)
            || qobject_cast<FrmMm*>(w) || qobject_cast<FrmXd*>(w) || qobject_cast<FrmGykvra*>(w)
            || qobject_cast<FrmXtsz*>(w);
        if (!holdsNoFile && !keep.contains(w))
            windows << w;
    }
    return windows;
}

bool closeWindowsOfOpenFile(const QList<const QWidget*>& keep)
{
    // A closing window sets the mode of the window it hands back to ("查班"): the file command's own
    // operation stays under way.
    const QString mode = gOperationMode;
    const QString savedMode = gSavedOperationMode;
    const bool closed = closeWindowsAsking(windowsOfOpenFile(keep), fileCommandWords());
    gOperationMode = mode;
    gSavedOperationMode = savedMode;
    return closed;
}

} // namespace shell
