#pragma once
// How the scheduling window opens the checking window without including it: the checking window fills
// in `checkingWindow()` when it registers. An empty member means the window is not part of this program.
#include <functional>

namespace check {

struct CheckingWindowCalls {
    // Opens the checking window FrmJc ("检查课表..." of the scheduling window): gSavedOperationMode :=
    // gOperationMode, gOperationMode := "检查", and the window is shown modeless (already loaded: brought
    // to the front as it is). The scheduling window disables its undo and shows its long-term layer first.
    std::function<void()> open;
    // Whether the window is loaded.
    std::function<bool()> isLoaded;
};
CheckingWindowCalls& checkingWindow();

} // namespace check
