#pragma once
// A window that can hold changes not yet written to their file says so through this interface (it
// derives from it beside QWidget), so that ending the program from the main window asks about them
// instead of dropping them.

namespace windows {

class UnsavedChanges {
public:
    virtual ~UnsavedChanges() = default;
    // True while the window holds changes that are not in their file yet.
    virtual bool hasUnsavedChanges() const = 0;
    // Saves them; false when the save was refused or failed (the window has said why).
    virtual bool saveUnsavedChanges() = 0;
    // The user chose to drop them: the window forgets them, so that closing it asks nothing more.
    virtual void discardUnsavedChanges() = 0;
};

} // namespace windows
