#pragma once
// The links between the windows of the program's families, which no family may make itself: the welcome
// window's hand-over, the windows the main menu opens, the scheduling window beside the file dialog, the
// settings, class-data and print-and-export windows, and the registrations of the families' windows.
// app/main.cpp installs them once at start; tests install them to drive the program's roads.

namespace app {

void installWindowLinks();

} // namespace app
