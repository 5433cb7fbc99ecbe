#include "shell/DesktopPrograms.h"

#include <QProcess>
#include <QStandardPaths>

namespace shell {
namespace {

ProgramLauncher defaultLauncher()
{
    return { [](const QString& name) { return QStandardPaths::findExecutable(name); },
        [](const QString& program, const QStringList& arguments) {
            return QProcess::startDetached(program, arguments);
        } };
}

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

std::optional<DesktopProgram> fileManagerProgram(const QString& folder)
{
    // xdg-open hands the folder to the file manager the user chose for the desktop.
    return firstInstalled(
        { "xdg-open", "nautilus", "dolphin", "nemo", "caja", "thunar", "pcmanfm-qt", "pcmanfm" }, { folder });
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
    return launcher.start && launcher.start(program.program, program.arguments);
}

} // namespace shell
