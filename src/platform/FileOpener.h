#pragma once
// Opens a saved file with the desktop's program for its kind (a workbook with the spreadsheet program).
// The program installs the desktop's opener at start; until then, and in tests, nothing opens.
#include <QString>
#include <functional>

namespace platform {

using FileOpener = std::function<bool(const QString& path)>;

// Opens the file; false when it could not be opened or no opener is installed.
bool openFileWithDesktop(const QString& path);
// Installs an opener (an empty one removes it) and returns the one it replaces.
FileOpener setFileOpener(FileOpener opener);

} // namespace platform
