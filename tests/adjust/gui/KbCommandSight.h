#pragma once
// What the user sees of the scheduling window's commands: whether a menu entry stands in its menu, and what
// the toolbar's "»" lists when it opens.
#include "adjust/gui/FrmKb_menu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QString>
#include <QStringList>
#include <QToolButton>
#include <algorithm>

namespace adjusttest {

// Whether `entry` stands among `actions` or in one of their menus, however deep.
inline bool standsInMenus(const QList<QAction*>& actions, const QAction* entry)
{
    return std::any_of(actions.begin(), actions.end(), [entry](const QAction* a) {
        return a == entry || (a->menu() && standsInMenus(a->menu()->actions(), entry));
    });
}

// A menu entry (or a menu) shown: its action visible and standing in the menu bar or in one of its menus. A
// hidden entry leaves its menu while its action stays visible for the toolbar's face.
inline bool entryShown(const KbCommandSet& commands, const QString& name)
{
    const QAction* a = commands.entryOrMenuAction(name);
    return a && a->isVisible() && standsInMenus(commands.menuBar()->actions(), a);
}

// The captions of the toolbar's "»" list, opened as a press on the button opens it; none without the button.
inline QStringList overflowCaptions(const KbCommandSet& commands)
{
    QToolButton* more = commands.toolbarOverflow();
    if (!more || !more->menu())
        return {};
    emit more->menu()->aboutToShow();
    QStringList captions;
    for (const QAction* a : more->menu()->actions())
        captions << a->text();
    return captions;
}

} // namespace adjusttest
