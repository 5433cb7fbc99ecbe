#pragma once
// What the class-data window tells the other windows without widgets: whether it holds class data that
// its file does not (so that no other window reads the file over them).
#include <functional>

namespace windows {

struct ClassDataWindowLinks {
    // The class-data window: true while it is loaded with class data in memory that are not in the class
    // data file (a save refused, failed or not allowed, a change written only by the next save).
    std::function<bool()> unsavedChanges;
};
ClassDataWindowLinks& classDataWindowLinks();

// True while the class-data window is loaded with changes not yet saved (as far as it has said so).
bool classDataWindowHoldsUnsavedChanges();

} // namespace windows
