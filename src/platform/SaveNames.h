#pragma once
// The name a save dialog gives, made whole before anything is asked or written: the extension of the
// chosen kind of file added, and two names compared as the disk may take them.
#include <QString>
#include <QStringList>

namespace platform {

// The extensions of the filterIndex-th kind (from 1) of a filter given as pairs split by "|"
// ("txt文件(*.txt)|*.txt|rtf文件(*.rtf)|*.rtf", 2: {"rtf"}); "*" and "*.*" give none.
QStringList filterExtensions(const QString& pipeFilter, int filterIndex);

// The kind (from 1) of the filter whose extension the path's name ends in, any case; 1 when none fits.
int filterIndexOf(const QString& pipeFilter, const QString& path);

// The path with the first extension of the chosen kind added when the name does not end in one of that
// kind's extensions (any case): "课表" and "课表.v2" become "课表.txt" and "课表.v2.txt", "课表.TXT" stays;
// so the file always has the extension of what is written into it. A kind without extensions adds none.
QString withChosenExtension(const QString& path, const QString& pipeFilter, int filterIndex);

// True when the two paths name the same file, or would on a disk that does not tell capital from small
// letters (a USB stick): each made absolute and clean, symbolic links followed where they exist, and
// compared without regard to case.
bool sameFileName(const QString& a, const QString& b);

// The absolute, clean form of path with its symbolic links followed as far as they exist: what
// sameFileName compares.
QString comparablePath(const QString& path);

} // namespace platform
