#pragma once
// The folders of the program's own data, the manual's pages ("manual") and the demonstration school
// ("demo"), found from the folder the program runs from. An installed program reads them under
// share/kelvora/ beside its bin/ folder (wherever the package or `cmake --install` put the tree); a program
// run from a build folder reads data/ of the source tree that the build folder's CMakeCache.txt names. No
// path is compiled into the program.
#include <QString>
#include <QStringList>

namespace platform {

// The folders that may hold the data `name` for a program in `programDir`, in the order they are tried:
// <programDir>/../share/kelvora/<name>, then data/<name> of the source tree of the nearest build folder
// above `programDir`.
QStringList dataFolderCandidates(const QString& name, const QString& programDir);
// The first of those folders that holds the file `marker` ("index.html", "demo.dat"), or "" when none does.
QString findDataFolder(const QString& name, const QString& marker, const QString& programDir);
// The same for this program's own folder; "" without an application object.
QString programDataFolder(const QString& name, const QString& marker);

} // namespace platform
