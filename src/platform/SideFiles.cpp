/*
 * Chooses the per-user folders the program keeps its files in, moves data folders from an old root
 * to a new one, and checks text meant as a file name. Folder paths are built by plain joining, so
 * the roots passed around must end in "/".
 */
#include "platform/SideFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace platform {

QString sideFileFolder()
{
    QString dir = qEnvironmentVariable("KELVORA_SIDE_DIR");
    if (dir.isEmpty())
        dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (dir.isEmpty())
        dir = QDir::homePath() + QStringLiteral("/.kelvora");
    // The result is not checked: the path is returned even when the folder could not be made.
    QDir().mkpath(dir);
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    return dir;
}

QString dataFolderRootFrom(const QString& documents, const QString& home)
{
    QString dir = documents.isEmpty() ? home : documents;
    if (dir.isEmpty())
        dir = QDir::homePath();
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    return dir;
}

QString dataFolderRoot()
{
    if (!qEnvironmentVariableIsEmpty("KELVORA_SIDE_DIR"))
        return sideFileFolder();
    return dataFolderRootFrom(
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), QDir::homePath());
}

QString moveEarlierDataFolders(const QString& oldRoot, const QString& newRoot)
{
    // Absolute paths are compared, so a missing final "/" or a relative spelling does not make one
    // folder look like two.
    if (QDir(oldRoot).absolutePath() == QDir(newRoot).absolutePath())
        return newRoot;
    QString dataRoot = newRoot;
    for (const QString& name : { QStringLiteral("Kelvora数据"), QStringLiteral("Kelvora待传送文件夹") }) {
        const QString from = oldRoot + name;
        const QString to = newRoot + name;
        const QFileInfo old(from);
        // isDir follows links, so the link left by an earlier move needs its own test.
        if (!old.isDir() || old.isSymLink())
            continue; // nothing there, or already moved (the link left behind)
        // An existing target is never merged or replaced; then both folders stay and newRoot is
        // still the answer. Only a data folder missing from newRoot changes the result, a transfer
        // folder left behind does not.
        const bool moved = !QFileInfo::exists(to) && QDir().mkpath(newRoot) && QDir().rename(from, to);
        if (moved)
            QFile::link(to, from);
        else if (name == QStringLiteral("Kelvora数据") && !QFileInfo::exists(to))
            dataRoot = oldRoot; // could not move: keep using it where it is
    }
    return dataRoot;
}

bool isSafeFileNameComponent(const QString& text)
{
    // Two dots in a row are refused anywhere, so "a..b" fails too.
    if (text.isEmpty() || text == QLatin1String(".") || text == QLatin1String("..")
        || text.contains(QLatin1String("..")))
        return false;
    static const QString bad = QStringLiteral("/\\:*?\"<>|");
    for (QChar c : text)
        if (bad.contains(c) || c.unicode() < 0x20)
            return false;
    return true;
}

} // namespace platform
