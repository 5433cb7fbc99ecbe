#pragma once
// The parts of a zip package (an .xlsx file) opened with libzip: the size of one part, the part read whole,
// and the part a relationship points at.
#include <QByteArray>
#include <QString>
#include <optional>

struct zip; // libzip's zip_t

namespace platform {

// The unpacked size of the part (its name matched without regard to case); nothing when the package has
// no such part or does not say its size.
std::optional<quint64> zipPartSize(zip* archive, const QString& name);
// The part unpacked whole, of the size zipPartSize gave; nothing when it cannot be unpacked to that size.
std::optional<QByteArray> readZipPart(zip* archive, const QString& name, quint64 size);
// The target of a relationship as a path inside the package: from the package's root when it starts with
// "/", else from base (a folder ending in "/"); "." and ".." are resolved.
QString packagePartPath(const QString& base, const QString& target);

} // namespace platform
