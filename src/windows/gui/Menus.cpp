/*
 * Turns tables of rows into menu bars and toolbars made of QActions. Rows are handled in one pass,
 * and menus already built are looked up by name to place later rows. The caller's callback sees
 * each action once it is in place, and the returned hashes let a window find its actions
 * afterwards.
 */
#include "windows/gui/Menus.h"
#include "windows/gui/Manual.h"

#include <QAction>
#include <QIcon>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

namespace windows {

QAction* addMenuEntry(QWidget* menu, const QString& caption, const char* shortcut, bool enabled)
{
    auto* a = new QAction(caption, menu);
    if (shortcut) {
        a->setShortcut(QKeySequence(QString::fromLatin1(shortcut)));
        a->setShortcutContext(Qt::WindowShortcut);
        // F1 is every window's own key (the window kit's): an entry only names it.
        if (isHelpKey(a->shortcut()))
            leaveHelpKeyToWindow(*a);
    }
    if (!enabled)
        a->setEnabled(false);
    menu->addAction(a);
    return a;
}

BuiltMenus buildMenus(QMenuBar* bar, std::span<const MenuDef> rows,
    const std::function<void(const MenuDef& row, QAction* action, QWidget* holder)>& each)
{
    BuiltMenus built;
    for (const MenuDef& d : rows) {
        const QString parent = QString::fromUtf16(d.parent), name = QString::fromUtf16(d.name),
                      caption = QString::fromUtf16(d.caption);
        // A parent is found only when its row came earlier in the table; an empty or unknown name
        // gives nullptr, and the entry then goes on the bar.
        QMenu* parentMenu = parent.isEmpty() ? nullptr : built.menus.value(parent);
        QWidget* holder = parentMenu ? static_cast<QWidget*>(parentMenu) : bar;
        QAction* a = nullptr;
        if (d.isMenu) {
            QMenu* m = parentMenu ? parentMenu->addMenu(caption) : bar->addMenu(caption);
            built.menus.insert(name, m);
            a = m->menuAction();
        } else if (caption.isEmpty()) {
            a = parentMenu->addSeparator();
        } else {
            a = addMenuEntry(holder, caption, d.shortcut);
        }
        a->setObjectName(name);
        // Of two rows with one name, the hash keeps the later; the earlier action stays in its
        // menu but can't be looked up.
        built.entries.insert(name, a);
        if (each)
            each(d, a, holder);
    }
    return built;
}

void disableOffRow(const MenuDef& row, QAction* action, QWidget*)
{
    if (row.off)
        action->setEnabled(false);
}

QList<QAction*> addToolbarButtons(QToolBar* bar, std::span<const ButtonDef> buttons, const Guard& guard,
    const std::function<void(const QString& key)>& pressed)
{
    QList<QAction*> added;
    for (const ButtonDef& b : buttons) {
        // A null key alone makes a separator; the row's other fields are not read.
        if (!b.key) {
            bar->addSeparator();
            continue;
        }
        const QString caption = QString::fromUtf16(b.caption);
        QAction* a = b.icon ? bar->addAction(QIcon::fromTheme(QString::fromLatin1(b.icon)), caption)
                            : bar->addAction(caption);
        const QString key = QString::fromUtf16(b.key);
        a->setData(key);
        a->setToolTip(QString::fromUtf16(b.tip));
        // The lambda holds copies of pressed and key, because both the caller's function and this
        // loop's string may be gone when the button is pressed.
        guard.connect(a, &QAction::triggered, [pressed, key] { pressed(key); });
        added << a;
    }
    return added;
}

} // namespace windows
