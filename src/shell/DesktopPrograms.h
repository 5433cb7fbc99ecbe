#pragma once
// The desktop's own programs that the main window and the workload window start: the file manager on a
// folder, the system information program and the calculator. Each is started by its program name with
// a fixed argument list, never through a shell command line; a command whose program is not installed
// is not offered.
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace shell {

struct DesktopProgram {
    QString program; // full path of the executable
    QStringList arguments;
};

// How programs are found (full path or "") and started (true when it started), and whether the desktop
// has a program for folders; tests replace them.
struct ProgramLauncher {
    std::function<QString(const QString& name)> find;
    std::function<bool(const QString& program, const QStringList& arguments)> start;
    std::function<bool()> folderHandlerExists;
};
// The launcher in use: the executable search path and a detached process by default.
ProgramLauncher& programLauncher();
// Restores the default launcher.
void resetProgramLauncher();

// True when the desktop names a program for folders (MIME type inode/directory) in a mimeapps.list or a
// mimeinfo.cache of its XDG folders. Without one, xdg-open has nothing to open a folder with.
bool folderHandlerInstalled();

// The first installed program of its kind, or nothing. The file manager is the desktop's opener for
// folders when the desktop has a program for them, else a known file manager; the folder is its only
// argument.
std::optional<DesktopProgram> fileManagerProgram(const QString& folder);
std::optional<DesktopProgram> systemInformationProgram();
std::optional<DesktopProgram> calculatorProgram();

// Starts the program without waiting for it; false when it could not be started.
bool startDesktopProgram(const DesktopProgram& program);

} // namespace shell
