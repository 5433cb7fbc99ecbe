#include "platform/TextFile.h"

#include "platform/Gbk.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <fcntl.h>
#include <mutex>
#include <optional>
#include <thread>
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

namespace {

// Writes the bytes of the pieces from `from` to `to` (offsets in the content the pieces make together).
bool writePieceRange(QFileDevice& f, const QList<QByteArray>& pieces, qsizetype from, qsizetype to)
{
    qsizetype start = 0;
    for (const QByteArray& piece : pieces) {
        const qsizetype end = start + piece.size();
        const qsizetype a = std::max(from, start), b = std::min(to, end);
        if (a < b && f.write(piece.constData() + (a - start), b - a) != b - a)
            return false;
        start = end;
    }
    return true;
}

SaveResult savePiecesAtomicallyUnforced(const QString& path, const QList<QByteArray>& pieces)
{
    SaveResult r;
    QTemporaryFile f(path + QStringLiteral(".XXXXXX"));
    if (!f.open()) {
        r.errorText = QStringLiteral("文件“%1”无法写入：%2").arg(path, f.errorString());
        return r;
    }
    qsizetype total = 0;
    for (const QByteArray& piece : pieces)
        total += piece.size();
    const qsizetype half = total / 2;
    bool failed = !writePieceRange(f, pieces, 0, half);
    if (!failed && writeFault() && writeFault()())
        failed = true;
    if (!failed)
        failed = !writePieceRange(f, pieces, half, total);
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

} // namespace

SaveResult saveBytesAtomicallyUnforced(const QString& path, const QByteArray& bytes)
{
    return savePiecesAtomicallyUnforced(path, QList<QByteArray> { bytes });
}

namespace {

bool syncFile(const QByteArray& encodedPath)
{
    const int fd = ::open(encodedPath.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// One thread that writes the saves handed to it, and then puts files on the disk when asked; started with
// the first job, it lives until the program ends (which waits for its last job).
class BackgroundWriter {
public:
    ~BackgroundWriter()
    {
        std::unique_lock lock(m_mutex);
        if (!m_thread.joinable())
            return;
        m_stop = true;
        m_wake.notify_one();
        lock.unlock();
        m_thread.join();
    }

    void submitWrite(const QString& path, const QList<QByteArray>& pieces)
    {
        std::unique_lock lock(m_mutex);
        // A write still waiting at the end of the queue is replaced by the newer content of its file.
        if (!m_queue.empty() && !m_queue.back().sync && m_queue.back().path == path)
            m_queue.back().pieces = pieces;
        else
            m_queue.push_back({ false, path, pieces, {} });
        ++m_writesPending;
        start();
    }

    void submitSync(const QString& path)
    {
        std::unique_lock lock(m_mutex);
        m_queue.push_back({ true, path, {}, QFile::encodeName(path) });
        start();
    }

    SaveResult finishWrites()
    {
        std::unique_lock lock(m_mutex);
        m_done.wait(lock, [this] { return m_writesPending == 0; });
        SaveResult r;
        r.ok = true;
        if (m_failure) {
            r = *m_failure;
            m_failure.reset();
        }
        return r;
    }

private:
    struct Job {
        bool sync;
        QString path;
        QList<QByteArray> pieces; // what a write writes, one piece after the other
        QByteArray encodedPath; // the file a sync puts on the disk
    };

    void start()
    {
        if (!m_thread.joinable())
            m_thread = std::thread([this] { run(); });
        m_wake.notify_one();
    }

    void run()
    {
        std::unique_lock lock(m_mutex);
        while (true) {
            m_wake.wait(lock, [this] { return m_stop || !m_queue.empty(); });
            if (m_queue.empty())
                return; // stopped with nothing left to do
            Job job = std::move(m_queue.front());
            m_queue.pop_front();
            lock.unlock();
            std::optional<SaveResult> failed;
            if (job.sync) {
                syncFile(job.encodedPath);
            } else if (SaveResult r = savePiecesAtomicallyUnforced(job.path, job.pieces); !r.ok) {
                failed = std::move(r);
            }
            lock.lock();
            if (failed && !m_failure)
                m_failure = std::move(failed);
            if (!job.sync) {
                // A replaced write counted once for each time it was handed over.
                m_writesPending = 0;
                for (const Job& waiting : m_queue)
                    m_writesPending += waiting.sync ? 0 : 1;
                m_done.notify_all();
            }
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake, m_done;
    std::deque<Job> m_queue;
    int m_writesPending = 0;
    std::thread m_thread;
    bool m_stop = false;
    std::optional<SaveResult> m_failure;
};

BackgroundWriter& backgroundWriter()
{
    static BackgroundWriter writer;
    return writer;
}

} // namespace

void saveInBackground(const QString& path, const QByteArray& bytes)
{
    backgroundWriter().submitWrite(path, QList<QByteArray> { bytes });
}

void saveInBackground(const QString& path, const QList<QByteArray>& pieces)
{
    backgroundWriter().submitWrite(path, pieces);
}

SaveResult finishBackgroundSaves()
{
    return backgroundWriter().finishWrites();
}

void forceToDiskInBackground(const QString& path)
{
    backgroundWriter().submitSync(path);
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
