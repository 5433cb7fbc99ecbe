#pragma once
// Scheduling files for the tests of the file dialog and its commit: the demonstration school of the
// checkout, copies of it, and byte comparisons of file sets.
#include "support/TestEnv.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <ostream>

// Readable texts in failure messages.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace shelltest {

// data/demo of the checkout (read only).
inline QString demoSchoolDir()
{
    return QStringLiteral(KELVORA_DEMO_DIR);
}

inline const QStringList kDemoSuffixes { QStringLiteral(".dat"), QStringLiteral("_Rm.txt"),
    QStringLiteral("_Qxsz.txt"), QStringLiteral("_Bjsz.txt"), QStringLiteral("_Kb.txt") };

inline QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Copies the demonstration school's files into folder under the base name; returns the base path.
inline QString copyDemoSchool(
    const QString& folder, const QString& baseName, const QStringList& suffixes = kDemoSuffixes)
{
    QDir().mkpath(folder);
    const QString base = QDir(folder).filePath(baseName);
    for (const QString& s : suffixes)
        QFile::copy(demoSchoolDir() + QStringLiteral("/demo") + s, base + s);
    return base;
}

// A weekend timetable file made of a timetable file's lines (`days` days of `periods` periods a class): the
// header with two days, then the first two days of every class.
inline QStringList weekendTimetable(const QStringList& lines, int days, int periods)
{
    QStringList weekend = lines.mid(0, 6);
    weekend[2] = QStringLiteral(" 2 ");
    const int perDay = periods + 1;
    const int perClass = 2 + days * perDay;
    for (qsizetype at = 6; at + perClass <= lines.size(); at += perClass)
        weekend << lines.mid(at, 2 + 2 * perDay);
    return weekend;
}

} // namespace shelltest
