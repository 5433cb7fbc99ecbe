/*
 * Works out which extension a saved file gets from the dialog's filter string, and whether two
 * paths lead to one file. The filter lookups all go through filterExtensions, so they share its
 * counting of kinds from 1. Nothing is kept between calls, and only comparablePath and its caller
 * look at the disk.
 */
#include "platform/SaveNames.h"

#include <QDir>
#include <QFileInfo>

namespace platform {

QStringList filterExtensions(const QString& pipeFilter, int filterIndex)
{
    const QStringList parts = pipeFilter.split(QLatin1Char('|'));
    // Labels and patterns alternate, so kind 2 has its patterns at part 3; an index of 0 would
    // give -1, hence the check below.
    const qsizetype at = 2 * qsizetype(filterIndex - 1) + 1;
    if (filterIndex < 1 || at >= parts.size())
        return {};
    QStringList extensions;
    for (const QString& pattern : parts.at(at).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString p = pattern.trimmed();
        if (p.startsWith(QLatin1String("*.")) && p.size() > 2 && !p.mid(2).contains(QLatin1Char('*')))
            extensions << p.mid(2);
    }
    return extensions;
}

namespace {

bool endsInOneOf(const QString& name, const QStringList& extensions)
{
    // The name must be longer than dot plus extension: ".txt" alone does not count as ending in
    // "txt".
    for (const QString& e : extensions)
        if (name.size() > e.size() + 1 && name.endsWith(QLatin1Char('.') + e, Qt::CaseInsensitive))
            return true;
    return false;
}

} // namespace

int filterIndexOf(const QString& pipeFilter, const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    // Three bars make four parts, thus two kinds.
    const qsizetype kinds = (pipeFilter.count(QLatin1Char('|')) + 1) / 2;
    for (int i = 1; i <= kinds; ++i)
        if (endsInOneOf(name, filterExtensions(pipeFilter, i)))
            return i;
    return 1;
}

QString withChosenExtension(const QString& path, const QString& pipeFilter, int filterIndex)
{
    const QStringList extensions = filterExtensions(pipeFilter, filterIndex);
    if (extensions.isEmpty() || path.isEmpty() || endsInOneOf(QFileInfo(path).fileName(), extensions))
        return path;
    return path + QLatin1Char('.') + extensions.first();
}

QString comparablePath(const QString& path)
{
    // canonicalFilePath is empty for a missing file, so existing files, missing files in an
    // existing folder and missing folders are handled apart.
    const QFileInfo info(path);
    if (info.exists())
        return info.canonicalFilePath();
    // A file not there yet: its folder, where that exists, with links followed.
    const QFileInfo folder(info.absolutePath());
    if (folder.exists())
        return QDir(folder.canonicalFilePath()).filePath(info.fileName());
    return QDir::cleanPath(info.absoluteFilePath());
}

bool sameFileName(const QString& a, const QString& b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    return comparablePath(a).compare(comparablePath(b), Qt::CaseInsensitive) == 0;
}

} // namespace platform
