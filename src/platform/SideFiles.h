#pragma once
// The side-file folder: one per-user folder for the history, the last opened file, the print formats and
// the default data folder. KELVORA_SIDE_DIR overrides it (tests). The path always ends in "/".
#include <QString>

namespace platform {

QString sideFileFolder();

// The folder that holds the data folder ("Kelvora数据") and the transfer folder, ending in "/": the
// user's documents folder, the home folder when there is none, so that the file dialogs show it from home.
// While KELVORA_SIDE_DIR is set it is the side-file folder, so that a test never writes into a real home.
QString dataFolderRoot();
// The documents folder for dataFolderRoot(): documents, else home; ends in "/".
QString dataFolderRootFrom(const QString& documents, const QString& home);

// Earlier runs kept the data folders ("Kelvora数据", "Kelvora待传送文件夹") inside the side-file folder,
// hidden from a user browsing the home folder. Each one found there is moved once to newRoot, where no
// folder of that name exists yet, and a link to its new place is left at the old one, so that the
// remembered paths of files in it (history, last opened file) still open. A folder that cannot be moved
// (another disk, no right) stays where it is and is used from there. Gives the root that holds the data
// folder afterwards: newRoot, or oldRoot when the data folder stayed there.
QString moveEarlierDataFolders(const QString& oldRoot, const QString& newRoot);
// True when text can safely become one component of a path: not empty, no separators, not "." or "..",
// no characters that file names cannot hold.
bool isSafeFileNameComponent(const QString& text);

} // namespace platform
