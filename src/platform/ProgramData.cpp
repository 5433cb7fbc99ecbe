/*
 * Finds a data folder at run time by building a short list of candidates from the program's folder
 * and taking the first that contains a given marker file. The installed location is tried before
 * the source tree, which is read out of the CMake cache of an enclosing build folder.
 */
#include "platform/ProgramData.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace platform {

namespace {

// A build folder holds the program a few folders down (build/release/app/kelvora, build/test/tests/...).
constexpr int kBuildFolderDepth = 4;

// The source tree that configured the build folder holding `programDir`, or "" when the program is not
// in a build folder.
QString sourceTreeOf(const QString& programDir)
{
    QDir dir(programDir);
    // Looks in the program's own folder and then in up to three folders above it.
    for (int up = 0; up < kBuildFolderDepth; ++up) {
        QFile cache(dir.filePath(QStringLiteral("CMakeCache.txt")));
        if (cache.open(QIODevice::ReadOnly | QIODevice::Text)) {
            const QByteArray key = QByteArrayLiteral("kelvora_SOURCE_DIR:STATIC=");
            while (!cache.atEnd()) {
                const QByteArray line = cache.readLine().trimmed();
                if (line.startsWith(key))
                    return QString::fromUtf8(line.mid(key.size()));
            }
            // The nearest cache file decides: if it lacks the key, the search ends here and does
            // not climb further.
            return {};
        }
        if (!dir.cdUp())
            break;
    }
    return {};
}

} // namespace

QStringList dataFolderCandidates(const QString& name, const QString& programDir)
{
    QStringList folders;
    if (programDir.isEmpty())
        return folders;
    folders << QDir::cleanPath(programDir + QStringLiteral("/../share/kelvora/") + name);
    const QString source = sourceTreeOf(programDir);
    if (!source.isEmpty())
        folders << QDir::cleanPath(source + QStringLiteral("/data/") + name);
    return folders;
}

QString findDataFolder(const QString& name, const QString& marker, const QString& programDir)
{
    // Testing for the marker rather than the folder lets an empty or unrelated folder fall through
    // to the next candidate.
    for (const QString& folder : dataFolderCandidates(name, programDir))
        if (QFileInfo::exists(QDir(folder).filePath(marker)))
            return folder;
    return {};
}

QString programDataFolder(const QString& name, const QString& marker)
{
    if (!QCoreApplication::instance())
        return {};
    return findDataFolder(name, marker, QCoreApplication::applicationDirPath());
}

} // namespace platform
