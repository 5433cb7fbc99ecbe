#pragma once
// The links between the windows of the program's families, which no family may make itself: the welcome
// window's hand-over, the windows the main menu opens, the scheduling window beside the file dialog, the
// settings, class-data and print-and-export windows, and the registrations of the families' windows.
// app/main.cpp installs them once at start; tests install them to drive the program's roads.

namespace app {

void installWindowLinks();

// What the families' windows keep for one scheduling file outside the model, set back to its start: the
// scheduling session, the conditions window's run-long values, the teacher list's state (unless the
// teacher-names window is open for the new file), the class-data window's last capacity warnings and the
// print window's worksheet blocks. shell::resetSchoolData calls it through its hook.
void resetWindowsForAnotherFile();

} // namespace app
