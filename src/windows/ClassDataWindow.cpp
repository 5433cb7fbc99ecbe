/*
 * Keeps one shared set of links and reports no unsaved changes while the callback is empty.
 */
#include "windows/ClassDataWindow.h"

namespace windows {

ClassDataWindowLinks& classDataWindowLinks()
{
    static ClassDataWindowLinks links;
    return links;
}

bool classDataWindowHoldsUnsavedChanges()
{
    const auto& unsaved = classDataWindowLinks().unsavedChanges;
    return unsaved && unsaved();
}

} // namespace windows
