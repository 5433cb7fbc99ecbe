/*
 * Holds the one table of window openers, created at the first call.
 */
#include "windows/MainMenuWindows.h"

namespace windows {

MainMenuWindows& mainMenuWindows()
{
    static MainMenuWindows windows;
    return windows;
}

} // namespace windows
