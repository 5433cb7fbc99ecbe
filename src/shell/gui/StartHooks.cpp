/*
 * Holds the program's single hook set, created empty on first use.
 */
#include "shell/gui/StartHooks.h"

namespace shell {

StartHooks& startHooks()
{
    static StartHooks hooks;
    return hooks;
}

} // namespace shell
