#pragma once
// Menus of the windows: one entry with its caption, shortcut and enabled state, and a whole menu bar built
// from a table in display order, so that a window lists its menus instead of building them by hand.
#include <QHash>
#include <QString>
#include <functional>
#include <span>

class QAction;
class QMenu;
class QMenuBar;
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

} // namespace windows
