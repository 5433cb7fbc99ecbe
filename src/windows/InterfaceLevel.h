#pragma once
// The interface level every window shows, 初级界面 (0, the basic layout) or 高级界面 (1, the advanced one):
// the one switch between them that the windows' "改为初级界面/改为高级界面" commands run, and its setting
// "r".
#include <functional>

namespace windows {

// What lives above the kit: the main window lays itself out for a level (shell fills this while the main
// window exists; while it is empty only the calling window changes).
struct InterfaceLevelHooks {
    std::function<void(bool advanced)> layOutMainWindow;
};
InterfaceLevelHooks& interfaceLevelHooks();

// Lays the main window out for a level (a window that closes hands the main window back in the level
// that holds); nothing while the main window is not there.
void layOutMainWindow(bool advanced);

// Writes the level to setting "r" ("1" advanced, anything else "0").
void saveInterfaceLevel(int level);

// Switches gInterfaceLevel to the other level: the calling window lays itself out for it first (layOut may
// be empty, as for the main window itself), then the main window does, and the new level is stored. Both
// layouts run while gInterfaceLevel still holds the old level. Returns true when the new level is advanced.
bool switchInterfaceLevel(const std::function<void(bool advanced)>& layOut);

} // namespace windows
