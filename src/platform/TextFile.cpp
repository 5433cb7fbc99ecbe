#include "platform/TextFile.h"

#include "platform/Gbk.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

bool readGbkLines(const QString& path, QStringList& lines, QString* errorText)
{
    lines.clear();
    QFile f(path);
    if (!f.exists()) {
        if (errorText)
            *errorText = QStringLiteral("文件“%1”不存在。").arg(QFileInfo(path).fileName());
        return false;
    }
    if (!f.open(QIODevice::ReadOnly)) {
        if (errorText)
            *errorText = QStringLiteral("文件“%1”无法读取：%2").arg(path, f.errorString());
        return false;
    }
    const QString text = gbk::decode(f.readAll());
    lines = text.split(QLatin1Char('\n'));
    // A final line end does not start another line.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QString& l : lines)
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    return true;
}

void GbkTextWriter::writeLine(const QString& line)
{
    m_text += line;
    m_text += QStringLiteral("\r\n");
}

void GbkTextWriter::write(const QString& text) { m_text += text; }

QString GbkTextWriter::numberField(long long n)
{
    return (n < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + QString::number(n < 0 ? -n : n) +
           QLatin1Char(' ');
}

QString GbkTextWriter::textField(const QString& value)
{
    QString v = value;
    v.replace(QLatin1Char('"'), QChar(0xFF02));
    return v.contains(QLatin1Char(',')) ? QLatin1Char('"') + v + QLatin1Char('"') : v;
}

SaveResult GbkTextWriter::commit(const QString& path) const
{
    bool lossy = false;
    const QByteArray bytes = gbk::encode(m_text, &lossy);
    SaveResult r = saveBytesAtomically(path, bytes);
    if (lossy) {
        QString lost;
        for (QChar c : m_text)
            if (c.unicode() >= 0x80 && !c.isSurrogate() && !gbk::canEncode(QString(c)) && !lost.contains(c))
                lost += c;
        r.lostCharacters = lost;
    }
    return r;
}

namespace {
std::function<bool()>& writeFault()
{
    static std::function<bool()> f;
    return f;
}
} // namespace

void setWriteFaultForTests(std::function<bool()> fault) { writeFault() = std::move(fault); }

SaveResult saveBytesAtomically(const QString& path, const QByteArray& bytes)
{
    SaveResult r;
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) {
        r.errorText = QStringLiteral("文件“%1”无法写入：%2").arg(path, f.errorString());
        return r;
    }
    // Half of the content goes out first, so that a fault injected by a test strikes in the middle.
    const qsizetype half = bytes.size() / 2;
    bool failed = f.write(bytes.constData(), half) != half;
    if (!failed && writeFault() && writeFault()())
        failed = true;
    if (!failed)
        failed = f.write(bytes.constData() + half, bytes.size() - half) != bytes.size() - half;
    if (failed) {
        r.errorText = QStringLiteral("文件“%1”写入失败：%2").arg(path, f.errorString());
        f.cancelWriting();
        return r;
    }
    if (!f.commit()) {
        r.errorText = QStringLiteral("文件“%1”保存失败：%2").arg(path, f.errorString());
        return r;
    }
    r.ok = true;
    return r;
}

SaveResult saveBytesAtomicallyUnforced(const QString& path, const QByteArray& bytes)
{
    SaveResult r;
    QTemporaryFile f(path + QStringLiteral(".XXXXXX"));
    if (!f.open()) {
        r.errorText = QStringLiteral("文件“%1”无法写入：%2").arg(path, f.errorString());
        return r;
    }
    const qsizetype half = bytes.size() / 2;
    bool failed = f.write(bytes.constData(), half) != half;
    if (!failed && writeFault() && writeFault()())
        failed = true;
    if (!failed)
        failed = f.write(bytes.constData() + half, bytes.size() - half) != bytes.size() - half;
    if (!failed)
        failed = !f.flush();
    if (failed) {
        r.errorText = QStringLiteral("文件“%1”写入失败：%2").arg(path, f.errorString());
        return r; // the temporary file is removed with f
    }
    // The permissions of the file it replaces, or those a new data file gets.
    const QFileInfo old(path);
    f.setPermissions(old.exists() ? old.permissions()
                                  : QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                      | QFileDevice::ReadOther);
    if (std::rename(QFile::encodeName(f.fileName()).constData(), QFile::encodeName(path).constData()) != 0) {
        r.errorText = QStringLiteral("文件“%1”保存失败：无法替换原来的文件。").arg(path);
        return r;
    }
    f.setAutoRemove(false);
    r.ok = true;
    return r;
}

bool forceToDisk(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

} // namespace platform
