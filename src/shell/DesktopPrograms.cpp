/*
 * Finds and starts the desktop's own programs through one replaceable launcher. Each lookup tries
 * a list of executable names in order and takes the first one found; the start then runs it
 * detached from this process. A folder goes to xdg-open first, but only when a scan of the
 * desktop's MIME configuration files finds a handler for folders.
 */
#include "shell/DesktopPrograms.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <algorithm>

namespace shell {
namespace {

ProgramLauncher defaultLauncher()
{
    // The three functions fill ProgramLauncher's fields by position, so their order must follow
    // the struct's.
    return { [](const QString& name) { return QStandardPaths::findExecutable(name); },
        [](const QString& program, const QStringList& arguments) {
            return QProcess::startDetached(program, arguments);
        },
        [] { return folderHandlerInstalled(); } };
}

// True when the file has a line "inode/directory=<desktop files>" with at least one desktop file.
bool namesFolderHandler(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    const QByteArray key = "inode/directory=";
    while (!f.atEnd()) {
        const QByteArray line = f.readLine().trimmed();
        // "inode/directory=nautilus.desktop;" counts, while "inode/directory=;" does not: nothing
        // is left once the semicolons are gone.
        if (line.startsWith(key) && !line.mid(key.size()).replace(';', "").trimmed().isEmpty())
            return true;
    }
    return false;
}

// The order of the names is the order of preference. A launcher without a find function counts as
// nothing installed.
std::optional<DesktopProgram> firstInstalled(
    std::initializer_list<const char*> names, const QStringList& arguments)
{
    const ProgramLauncher& launcher = programLauncher();
    if (!launcher.find)
        return std::nullopt;
    for (const char* name : names) {
        const QString path = launcher.find(QString::fromLatin1(name));
        if (!path.isEmpty())
            return DesktopProgram { path, arguments };
    }
    return std::nullopt;
}

} // namespace

ProgramLauncher& programLauncher()
{
    static ProgramLauncher launcher = defaultLauncher();
    return launcher;
}

void resetProgramLauncher()
{
    programLauncher() = defaultLauncher();
}

bool folderHandlerInstalled()
{
    QStringList files;
    for (const QString& dir : QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation))
        files << dir + QStringLiteral("/mimeapps.list");
    for (const QString& dir : QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation))
        files << dir + QStringLiteral("/mimeapps.list") << dir + QStringLiteral("/mimeinfo.cache");
    return std::any_of(files.cbegin(), files.cend(), namesFolderHandler);
}

std::optional<DesktopProgram> fileManagerProgram(const QString& folder)
{
    // xdg-open hands the folder to the file manager the user chose for the desktop, when the desktop
    // has chosen one; else a known file manager opens it.
    const ProgramLauncher& launcher = programLauncher();
    // When a handler exists but xdg-open is not installed, the search goes on with the list below.
    if (launcher.folderHandlerExists && launcher.folderHandlerExists())
        if (auto opener = firstInstalled({ "xdg-open" }, { folder }))
            return opener;
    return firstInstalled(
        { "nautilus", "dolphin", "nemo", "caja", "thunar", "pcmanfm-qt", "pcmanfm" }, { folder });
}

std::optional<DesktopProgram> systemInformationProgram()
{
    return firstInstalled({ "kinfocenter", "hardinfo2", "hardinfo", "gnome-system-monitor" }, {});
}

std::optional<DesktopProgram> calculatorProgram()
{
    return firstInstalled(
        { "gnome-calculator", "kcalc", "mate-calc", "galculator", "qalculate-qt", "qalculate-gtk", "xcalc" },
        {});
}

bool startDesktopProgram(const DesktopProgram& program)
{
    const ProgramLauncher& launcher = programLauncher();
    // An unset start function gives false here; calling it would throw.
    return launcher.start && launcher.start(program.program, program.arguments);
}

} // namespace shell
