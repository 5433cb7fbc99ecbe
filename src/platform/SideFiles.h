#pragma once
// The side-file folder: one per-user folder for the history, the last opened file, the print formats and
// the default data folder. KELVORA_SIDE_DIR overrides it (tests). The path always ends in "/".
#include <QString>

namespace platform {

QString sideFileFolder();
// True when text can safely become one component of a path: not empty, no separators, not "." or "..",
// no characters that file names cannot hold.
bool isSafeFileNameComponent(const QString& text);

} // namespace platform
