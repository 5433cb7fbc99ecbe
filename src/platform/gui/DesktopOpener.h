#pragma once
// The desktop's file opener: a saved workbook opens in the program the desktop associates with it.
// The program installs it once at start; tests never do.
namespace platform {

void installDesktopOpener();

} // namespace platform
