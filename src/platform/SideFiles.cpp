#include "platform/SideFiles.h"

#include <QDir>
#include <QStandardPaths>

namespace platform {

QString sideFileFolder()
{
    QString dir = qEnvironmentVariable("KELVORA_SIDE_DIR");
    if (dir.isEmpty())
        dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (dir.isEmpty())
        dir = QDir::homePath() + QStringLiteral("/.kelvora");
    QDir().mkpath(dir);
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    return dir;
}

bool isSafeFileNameComponent(const QString& text)
{
    if (text.isEmpty() || text == QLatin1String(".") || text == QLatin1String("..") || text.contains(QLatin1String("..")))
        return false;
    static const QString bad = QStringLiteral("/\\:*?\"<>|");
    for (QChar c : text)
        if (bad.contains(c) || c.unicode() < 0x20)
            return false;
    return true;
}

} // namespace platform
