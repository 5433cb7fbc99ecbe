/*
 * Looks up and unpacks entries of a zip archive that the caller opened and keeps open; the size is
 * fetched first and then passed to the read, which needs it as both buffer length and check.
 */
#include "platform/ZipParts.h"

#include <QStringList>
#include <zip.h>

namespace platform {

std::optional<quint64> zipPartSize(zip* archive, const QString& name)
{
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat(archive, name.toUtf8().constData(), ZIP_FL_NOCASE, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
        return std::nullopt;
    return quint64(st.size);
}

std::optional<QByteArray> readZipPart(zip* archive, const QString& name, quint64 size)
{
    zip_file_t* f = zip_fopen(archive, name.toUtf8().constData(), ZIP_FL_NOCASE);
    if (!f)
        return std::nullopt;
    // The buffer starts uninitialised, so a short or failed read must not get out; the comparison
    // below rejects both. A size of 0 skips the read and gives an empty array, not nullopt.
    QByteArray data(qsizetype(size), Qt::Uninitialized);
    const zip_int64_t got = size ? zip_fread(f, data.data(), size) : 0;
    zip_fclose(f);
    if (got != zip_int64_t(size))
        return std::nullopt;
    return data;
}

QString packagePartPath(const QString& base, const QString& target)
{
    const QString path = target.startsWith(QLatin1Char('/')) ? target.mid(1) : base + target;
    // Base "xl/worksheets/" with target "../media/a.png" drops "worksheets" and gives
    // "xl/media/a.png". A ".." at the root is ignored.
    QStringList parts;
    for (const QString& p : path.split(QLatin1Char('/'))) {
        if (p == QStringLiteral(".."))
            parts.isEmpty() ? void() : parts.removeLast();
        else if (!p.isEmpty() && p != QStringLiteral("."))
            parts << p;
    }
    return parts.join(QLatin1Char('/'));
}

} // namespace platform
