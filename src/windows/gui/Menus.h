#pragma once
// Menus of the windows: one entry with its caption, shortcut and enabled state, and a whole menu bar built
// from a table in display order, so that a window lists its menus instead of building them by hand.
#include "windows/gui/WindowKit.h"

#include <QAction>
#include <QHash>
#include <QString>
#include <functional>
#include <span>
#include <type_traits>
#include <vector>

class QMenu;
class QMenuBar;
class QToolBar;
class QWidget;

namespace windows {

// An entry of a menu (or of the menu bar itself): caption, shortcut ("Ctrl+S", none when null) for the
// whole window, enabled at start or not.
QAction* addMenuEntry(
    QWidget* menu, const QString& caption, const char* shortcut = nullptr, bool enabled = true);

// One row of a menu table.
struct MenuDef {
    const char16_t* parent; // the menu's name; "" the menu bar
    const char16_t* name; // the control name the window finds the entry by
    const char16_t* caption; // "" a separator
    const char* shortcut; // none when null
    bool isMenu; // a menu that holds the rows naming it as their parent
    bool off; // disabled at start (the table does not disable it: the window decides what that means)
};

// What a table built: every row's action (a menu by its menu action, a separator too) and every menu, by
// name; each action carries its name as its object name.
struct BuiltMenus {
    QHash<QString, QAction*> entries;
    QHash<QString, QMenu*> menus;
};

// Builds the rows in order on the menu bar; `each` sees every row's action and what holds it (its menu or
// the menu bar) once it is in place.
BuiltMenus buildMenus(QMenuBar* bar, std::span<const MenuDef> rows,
    const std::function<void(const MenuDef& row, QAction* action, QWidget* holder)>& each = {});

// An `each` for buildMenus and buildWindowMenus: the rows marked off start disabled (a menu by its action
// in the menu bar or in its parent menu, so that enabling that action opens it again).
void disableOffRow(const MenuDef& row, QAction* action, QWidget* holder);

// One toolbar button: the key it is known by (kept in its data; null for a separator), caption, tip and the
// name of a desktop theme icon (null for text only).
struct ButtonDef {
    const char16_t* key;
    const char16_t* caption;
    const char16_t* tip;
    const char* icon = nullptr;
};

// Adds the buttons to the toolbar in order; a press runs pressed(key) through the guard. Returns the
// buttons, separators left out.
QList<QAction*> addToolbarButtons(QToolBar* bar, std::span<const ButtonDef> buttons, const Guard& guard,
    const std::function<void(const QString& key)>& pressed);

// A row of a window's own table: the menu row, the member of W (the window, or the part of it that keeps
// its menus) that keeps what the row builds (the entry's action, or the menu; none where W names neither)
// and the handler of H (the window) that the entry runs.
template <class W, class H = W> struct WindowMenuDef {
    MenuDef row;
    QAction* W::*entry = nullptr;
    QMenu* W::*menu = nullptr;
    void (H::*click)() = nullptr;
};

// Builds a window's menu bar from its table (buildMenus), fills the members of holder that the rows name
// and connects each row's handler through the guard of the window whose handlers they are.
template <class W, class H = W>
BuiltMenus buildWindowMenus(W* holder, const Guard& guard, QMenuBar* bar,
    std::span<const std::type_identity_t<WindowMenuDef<W, H>>> rows,
    const std::function<void(const MenuDef& row, QAction* action, QWidget* holder)>& each = {})
{
    std::vector<MenuDef> defs;
    defs.reserve(rows.size());
    for (const WindowMenuDef<W, H>& r : rows)
        defs.push_back(r.row);
    BuiltMenus built = buildMenus(bar, defs, each);
    for (const WindowMenuDef<W, H>& r : rows) {
        const QString name = QString::fromUtf16(r.row.name);
        if (r.entry)
            holder->*r.entry = built.entries.value(name);
        if (r.menu)
            holder->*r.menu = built.menus.value(name);
        if (r.click)
            guard.connect(built.entries.value(name), &QAction::triggered, r.click);
    }
    return built;
}

} // namespace windows
