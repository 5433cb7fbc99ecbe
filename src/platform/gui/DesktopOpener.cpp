#include "platform/gui/DesktopOpener.h"

#include "platform/FileOpener.h"

#include <QDesktopServices>
#include <QUrl>

namespace platform {

void installDesktopOpener()
{
    // Only local files go this way, so no text of a table can make it start anything else.
    setFileOpener([](const QString& path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); });
}

} // namespace platform
