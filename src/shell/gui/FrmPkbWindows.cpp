/*
 * Holds the one table of window callbacks that its callers share.
 */
#include "shell/gui/FrmPkbWindows.h"

namespace shell {

MainMenuWindows& mainMenuWindows()
{
    static MainMenuWindows windows;
    return windows;
}

} // namespace shell
