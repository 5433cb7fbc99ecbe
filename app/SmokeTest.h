#pragma once
// `kelvora --smoke-test`: the check that an installed program runs, offscreen and without a user (CI runs
// it on the staged install; a packager may run it too). Prints what it found and returns the exit code.

namespace app {

// The manual and the demonstration school are found where the program is installed and the .xls reader
// beside it; a copy of the demonstration school in a temporary data folder is read as "打开" reads a
// school (teacher names, conditions, class data, timetable); the help window shows the manual's contents
// page. Every message box the program would show is printed and fails the check. 0 when all holds, else 1.
int runSmokeTest();

} // namespace app
