#pragma once
// The interface level every window shows, 初级界面 (0, the basic layout) or 高级界面 (1, the advanced one):
// the one switch between them that the windows' "改为初级界面/改为高级界面" commands run, and its setting
// "r".
#include <QString>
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

// The caption of a window's switch command while the window shows a level: "改为初级界面" in the advanced
// layout, "改为高级界面" in the basic one.
QString switchCommandCaption(bool advanced);

// A window's side of the switch: its layout for a level, which also names the other level on the window's
// switch command (a menu entry or a button), and the switch itself. Every window with a level keeps one.
class LevelSwitch {
public:
    // layOut lays the window out for a level; nameCommand gives the switch command its caption.
    LevelSwitch(std::function<void(bool advanced)> layOut, std::function<void(const QString&)> nameCommand);

    // The window laid out for a level, its command naming the other one.
    void layOut(bool advanced) const;
    // The window laid out for the level that holds (gInterfaceLevel), as it opens.
    void layOutAtCurrentLevel() const;
    // The window's "改为初级界面/改为高级界面": switchInterfaceLevel with this window's layout. Returns true
    // when the new level is advanced.
    bool toggle() const;

private:
    std::function<void(bool advanced)> mLayOut;
    std::function<void(const QString&)> mNameCommand;
};

} // namespace windows
