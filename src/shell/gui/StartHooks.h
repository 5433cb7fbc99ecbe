#pragma once
// Where the welcome window hands over to windows built elsewhere: the main window and the support web
// page. Their code sets these hooks at start; while a hook is empty the welcome window does without it.
#include <QString>
#include <functional>

class QWidget;

namespace shell {

struct StartHooks {
    // Shows the main window FrmPkb (modeless) and returns it. The welcome window's next step calls it
    // once the password and the options are through; while it is empty the next step stops there and
    // the welcome window stays open.
    std::function<QWidget*()> showMainWindow;
    // The support web page: its address for the welcome window's button (empty: the button is disabled)
    // and the command that opens it.
    std::function<QString()> supportPageAddress;
    std::function<void()> openSupportWebPage;
};

StartHooks& startHooks();

} // namespace shell
