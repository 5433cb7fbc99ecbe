/*
 * Holds the one shared links object; with no unsavedChanges callback set, nothing counts as
 * unsaved.
 */
#include "setup/ClassDataWindow.h"

namespace setup {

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

} // namespace setup
