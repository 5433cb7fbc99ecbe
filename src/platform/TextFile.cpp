#include "platform/TextFile.h"

#include "platform/Gbk.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <sys/stat.h>
#include <sys/uio.h>
#include <thread>
#include <unistd.h>

namespace platform {

QStringList splitTextLines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        lines << text.mid(start, i - start);
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    // A final line end does not start another line.
    if (start < text.size())
        lines << text.mid(start);
    return lines;
}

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
    lines = splitTextLines(gbk::decode(f.readAll()));
    return true;
}

void GbkTextWriter::writeLine(const QString& line)
{
    m_text += line;
    m_text += QStringLiteral("\r\n");
}

void GbkTextWriter::write(const QString& text)
{
    m_text += text;
}

QString GbkTextWriter::numberField(long long n)
{
    return (n < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + QString::number(n < 0 ? -n : n)
        + QLatin1Char(' ');
}

QString GbkTextWriter::textField(const QString& value)
{
    QString v = value;
    v.replace(QLatin1Char('"'), QChar(0xFF02));
    return v.contains(QLatin1Char(',')) ? QLatin1Char('"') + v + QLatin1Char('"') : v;
}

SaveResult GbkTextWriter::commit(const QString& path) const
{
    QByteArray bytes;
    if (SaveResult refused = encodeForFile(path, m_text, bytes); !refused.ok)
        return refused;
    return saveBytesAtomically(path, bytes);
}

QString unencodableTextProblem(const QString& text)
{
    const gbk::Unencodable first = gbk::firstUnencodable(text);
    if (!first)
        return {};
    const qsizetype lineStart = text.lastIndexOf(QLatin1Char('\n'), first.position) + 1;
    qsizetype lineEnd = text.indexOf(QLatin1Char('\n'), first.position);
    if (lineEnd < 0)
        lineEnd = text.size();
    QString line = text.mid(lineStart, lineEnd - lineStart);
    if (line.endsWith(QLatin1Char('\r')))
        line.chop(1);
    // A long line is shown around the character.
    constexpr qsizetype kShown = 40;
    if (line.size() > kShown) {
        const qsizetype from
            = std::clamp(first.position - lineStart - kShown / 2, qsizetype(0), line.size() - kShown);
        line = (from > 0 ? QStringLiteral("…") : QString()) + line.mid(from, kShown)
            + (from + kShown < line.size() ? QStringLiteral("…") : QString());
    }
    const qsizetype lineNumber = QStringView(text).left(lineStart).count(QLatin1Char('\n')) + 1;
    QString problem = QStringLiteral("要写入的第%1行“%2”中的%3是GBK编码没有的字，保存会把它变成“?”")
                          .arg(QString::number(lineNumber), line, gbk::characterName(first.character));
    const QString all = gbk::unencodableCharacters(text);
    if (all.size() > first.character.size())
        problem += QStringLiteral("（GBK编码没有的字还有：“") + QString(all).remove(first.character)
            + QStringLiteral("”）");
    return problem;
}

SaveResult encodeForFile(const QString& path, const QString& text, QByteArray& bytes)
{
    SaveResult r;
    bool lossy = false;
    bytes = gbk::encode(text, &lossy);
    if (!lossy) {
        r.ok = true;
        return r;
    }
    bytes.clear();
    r.lostCharacters = gbk::unencodableCharacters(text);
    r.errorText = QStringLiteral("文件“") + path + QStringLiteral("”没有保存：")
        + unencodableTextProblem(text) + QStringLiteral("。请把它改成别的字后再保存。");
    return r;
}

namespace {

std::function<bool()>& writeFault()
{
    static std::function<bool()> f;
    return f;
}

// The write that a test makes fail, counted down with every write (0: none), and the error it fails with.
std::atomic<int> failingWrite { 0 };
std::atomic<int> failingWriteError { ENOSPC };

// One write(2) of a save's bytes, gathered from several pieces, or the failure a test has asked for.
ssize_t writeOnce(int fd, const struct iovec* pieces, int count)
{
    int n = failingWrite.load();
    while (n > 0 && !failingWrite.compare_exchange_weak(n, n - 1)) { }
    if (n == 1) {
        errno = failingWriteError.load();
        return -1;
    }
    return ::writev(fd, pieces, count);
}

// At most this much goes out in one write.
constexpr qsizetype kWriteChunk = 16 * 1024;

// Writes the bytes of the pieces from `from` to `to` (offsets in the content the pieces make together);
// 0, or the error number of the write that failed. Each write gathers up to kWriteChunk bytes from as many
// pieces as they take: a file of many small pieces (a timetable's classes) goes out in a few calls.
int writePieceRange(int fd, const QList<QByteArray>& pieces, qsizetype from, qsizetype to)
{
    constexpr int kMaxGathered = 64;
    struct iovec gathered[kMaxGathered];
    qsizetype at = from; // the next byte to write
    qsizetype first = 0, firstStart = 0; // the piece that holds `at`, and where it starts
    while (at < to) {
        while (first < pieces.size() && firstStart + pieces[first].size() <= at)
            firstStart += pieces[first++].size();
        int count = 0;
        qsizetype bytes = 0;
        qsizetype start = firstStart;
        for (qsizetype i = first; i < pieces.size() && count < kMaxGathered && bytes < kWriteChunk; ++i) {
            const qsizetype end = start + pieces[i].size();
            const qsizetype a = std::max(at + bytes, start);
            const qsizetype b = std::min({ to, end, at + kWriteChunk });
            if (a < b) {
                gathered[count].iov_base = const_cast<char*>(pieces[i].constData() + (a - start));
                gathered[count].iov_len = size_t(b - a);
                bytes += b - a;
                ++count;
            }
            if (end >= to)
                break;
            start = end;
        }
        if (count == 0)
            return EIO; // the pieces end before `to`
        const ssize_t written = writeOnce(fd, gathered, count);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (written == 0)
            return EIO;
        at += written; // a short write goes on where it stopped; a full disk then fails with ENOSPC
    }
    return 0;
}

// The file that a save to path replaces: the file a symbolic link leads to (through every link on the
// way), else path itself.
QString saveTarget(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isSymLink())
        return path;
    return info.exists() ? info.canonicalFilePath() : info.symLinkTarget();
}

constexpr char kTemporaryLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr int kTemporaryLetterCount = int(sizeof kTemporaryLetters) - 1;
constexpr int kTemporaryRandomLetters = 6;
// What stands between the target's name and the random letters of a temporary name.
constexpr QLatin1String kTemporaryMarker(".kelvora-tmp-");

// The target's name in a temporary name ".<target>.kelvora-tmp-XXXXXX", or "" when name is not of that
// form: a hidden name, the program's own marker and exactly six letters or digits. No name a user gives
// a file of their own is of this form by chance.
QString temporaryTargetOf(const QString& name)
{
    const qsizetype markerAt = name.size() - kTemporaryRandomLetters - kTemporaryMarker.size();
    if (markerAt < 2 || name.at(0) != QLatin1Char('.')
        || QStringView(name).mid(markerAt, kTemporaryMarker.size()) != kTemporaryMarker)
        return {};
    for (const QChar c : QStringView(name).right(kTemporaryRandomLetters))
        if (c.unicode() > 127 || !std::strchr(kTemporaryLetters, char(c.unicode())) || c.unicode() == 0)
            return {};
    return name.mid(1, markerAt - 1);
}

// True when name (of a file in the target's folder) is the name createTemporary gives for target.
bool isTemporaryName(const QString& name, const QString& targetName)
{
    return !targetName.isEmpty() && temporaryTargetOf(name) == targetName;
}

// The temporary files the saves of this run are writing now: never taken for left ones.
std::mutex& liveTemporariesMutex()
{
    static std::mutex m;
    return m;
}
std::set<QByteArray>& liveTemporaries()
{
    static std::set<QByteArray> s;
    return s;
}

// A fresh temporary name for target (an encoded path): ".<target's name>.kelvora-tmp-" + six random
// letters or digits, in target's folder.
QByteArray randomTemporaryName(const QByteArray& target)
{
    const qsizetype slash = target.lastIndexOf('/');
    char letters[kTemporaryRandomLetters];
    for (char& c : letters)
        c = kTemporaryLetters[QRandomGenerator::global()->bounded(kTemporaryLetterCount)];
    return target.left(slash + 1) + '.' + target.mid(slash + 1)
        + QByteArray(kTemporaryMarker.data(), kTemporaryMarker.size())
        + QByteArray(letters, kTemporaryRandomLetters);
}

// Opens a new file beside target under a fresh temporary name; -1 with errno set when none can be made.
// The name counts as live until endTemporary.
int createTemporary(const QByteArray& target, QByteArray& temporary)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = randomTemporaryName(target);
        {
            const std::lock_guard lock(liveTemporariesMutex());
            liveTemporaries().insert(temporary);
        }
        const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0)
            return fd;
        const int error = errno;
        {
            const std::lock_guard lock(liveTemporariesMutex());
            liveTemporaries().erase(temporary);
        }
        if (error != EEXIST) {
            errno = error;
            return -1;
        }
    }
    errno = EEXIST;
    return -1;
}

// The temporary file is renamed or removed: no longer live.
void endTemporary(const QByteArray& temporary)
{
    const std::lock_guard lock(liveTemporariesMutex());
    liveTemporaries().erase(temporary);
}

// Removes the files of folder whose names `matches` accepts and that a save left: regular files (never a
// link or a folder), not live, and not changed in the last minute (a save of another run of the program
// that is still writing).
int removeLeftFiles(const QString& folder, const std::function<bool(const QString&)>& matches)
{
    int removed = 0;
    const QDir dir(folder);
    const QDateTime recent = QDateTime::currentDateTimeUtc().addSecs(-60);
    for (const QFileInfo& f :
        dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks)) {
        if (!matches(f.fileName()) || f.isSymLink() || !f.isFile() || f.lastModified().toUTC() > recent)
            continue;
        const QByteArray encoded = QFile::encodeName(f.absoluteFilePath());
        {
            const std::lock_guard lock(liveTemporariesMutex());
            if (liveTemporaries().count(encoded))
                continue;
        }
        if (::unlink(encoded.constData()) == 0)
            ++removed;
    }
    return removed;
}

// Each target's left temporaries are looked for at its first save of the run.
bool firstSaveOf(const QByteArray& target)
{
    static std::mutex m;
    static std::set<QByteArray> seen;
    const std::lock_guard lock(m);
    return seen.insert(target).second;
}

// Puts the folder's list of names on the disk, so that a rename in it survives a power cut. A file
// system that cannot do this has nothing to put there; the save has succeeded either way.
void syncFolderOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// Every save of a file's bytes comes here. The content goes into a new file beside the target, every
// write checked; with force it is put on the disk; only then does it replace the target in one rename.
// On any failure the new file is removed and the target stays exactly as it was.
// Held around the rename of a save handed to the writer thread, and by a caller that supersedes that save.
std::mutex& replaceMutex()
{
    static std::mutex m;
    return m;
}

// superseded (a save handed to the writer): when it is set by the time the new file would replace the
// target, the caller has saved newer content itself; the new file is removed and the save counts as done.
SaveResult saveAtomically(const QString& path, const QList<QByteArray>& pieces, bool force,
    const std::atomic<bool>* superseded = nullptr)
{
    SaveResult r;
    auto fail = [&](const char16_t* form, int error) {
        r.errorText = QString::fromUtf16(form).arg(path, fileErrorReason(error));
        return r;
    };
    const QByteArray target = QFile::encodeName(saveTarget(path));
    struct stat old { };
    const bool exists = ::stat(target.constData(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode))
        return fail(u"文件“%1”无法写入：%2。", EISDIR);
    if (firstSaveOf(target)) {
        const QFileInfo info(QFile::decodeName(target));
        removeLeftFiles(info.absolutePath(),
            [name = info.fileName()](const QString& n) { return isTemporaryName(n, name); });
    }
    QByteArray temporary;
    const int fd = createTemporary(target, temporary);
    if (fd < 0)
        return fail(u"文件“%1”无法写入：%2。", errno);
    // The new file keeps the permissions of the one it replaces (a file system without them refuses).
    if (exists)
        (void)::fchmod(fd, old.st_mode & 07777);

    qsizetype total = 0;
    for (const QByteArray& piece : pieces)
        total += piece.size();
    // Half of the content goes out first, so that a fault injected by a test strikes in the middle.
    const qsizetype half = total / 2;
    int error = writePieceRange(fd, pieces, 0, half);
    if (!error && writeFault() && writeFault()())
        error = ENOSPC;
    if (!error)
        error = writePieceRange(fd, pieces, half, total);
    if (!error && force && ::fsync(fd) != 0)
        error = errno;
    // Some file systems (network ones) report a failed write only when the file is closed.
    if (::close(fd) != 0 && !error && errno != EINTR)
        error = errno;
    if (error) {
        ::unlink(temporary.constData());
        endTemporary(temporary);
        return fail(u"文件“%1”写入失败：%2。", error);
    }
    std::unique_lock<std::mutex> replacing;
    if (superseded) {
        replacing = std::unique_lock(replaceMutex());
        if (superseded->load()) {
            ::unlink(temporary.constData());
            endTemporary(temporary);
            r.ok = true;
            return r;
        }
    }
    const bool renamed = ::rename(temporary.constData(), target.constData()) == 0;
    error = renamed ? 0 : errno;
    if (!renamed)
        ::unlink(temporary.constData());
    endTemporary(temporary);
    if (!renamed)
        return fail(u"文件“%1”保存失败：%2。", error);
    if (force)
        syncFolderOf(target);
    r.ok = true;
    return r;
}

} // namespace

QString newTemporaryPath(const QString& path)
{
    const QByteArray target = QFile::encodeName(QFileInfo(path).absoluteFilePath());
    QByteArray temporary = randomTemporaryName(target);
    struct stat taken { };
    for (int attempt = 0; attempt < 100 && ::lstat(temporary.constData(), &taken) == 0; ++attempt)
        temporary = randomTemporaryName(target);
    return QFile::decodeName(temporary);
}

int removeLeftSchoolTemporaries(const QString& basePath)
{
    const QFileInfo info(basePath);
    const QString base = info.fileName();
    if (base.isEmpty())
        return 0;
    // The data files of a school: the marker and every "<base>_....txt" (names, conditions, class data,
    // timetable, records, workload and invigilation files).
    return removeLeftFiles(info.absolutePath(), [&base](const QString& n) {
        const QString file = temporaryTargetOf(n);
        if (!file.startsWith(base))
            return false;
        const QString suffix = file.mid(base.size());
        return suffix == QLatin1String(".dat")
            || (suffix.startsWith(QLatin1Char('_')) && suffix.endsWith(QLatin1String(".txt")));
    });
}

void setWriteFaultForTests(std::function<bool()> fault)
{
    writeFault() = std::move(fault);
}

void failNthWriteForTests(int n, int errorNumber)
{
    failingWriteError = errorNumber;
    failingWrite = std::max(n, 0);
}

QString fileErrorReason(int errorNumber)
{
    switch (errorNumber) {
    case ENOSPC:
        return QStringLiteral("磁盘已满，请清理磁盘或换一个磁盘后再保存");
    case EDQUOT:
        return QStringLiteral("已用完允许使用的磁盘空间");
    case EFBIG:
        return QStringLiteral("文件太大，这个磁盘存不下");
    case EACCES:
    case EPERM:
        return QStringLiteral("没有在这里写入文件的权限");
    case EROFS:
        return QStringLiteral("这个磁盘只能读、不能写入");
    case EISDIR:
        return QStringLiteral("这个名字已经是一个文件夹");
    case ENOENT:
        return QStringLiteral("文件夹不存在（U盘或移动硬盘是否已拔出？）");
    case ENOTDIR:
        return QStringLiteral("路径中有一部分不是文件夹");
    case ENAMETOOLONG:
        return QStringLiteral("文件名或路径太长");
    case EIO:
        return QStringLiteral("读写磁盘时出错（U盘或移动硬盘是否已拔出？）");
    case ENODEV:
    case ENXIO:
        return QStringLiteral("磁盘已不能使用（U盘或移动硬盘是否已拔出？）");
    case EBUSY:
    case ETXTBSY:
        return QStringLiteral("文件正被其他程序使用");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("同时打开的文件太多");
    case EEXIST:
        return QStringLiteral("无法在文件夹里建立新文件");
    default:
        return QStringLiteral("系统错误（代码%1）").arg(errorNumber);
    }
}

SaveResult saveBytesAtomically(const QString& path, const QByteArray& bytes)
{
    return saveAtomically(path, QList<QByteArray> { bytes }, true);
}

namespace {

SaveResult copyFile(const QString& source, const QString& target, bool force)
{
    SaveResult r;
    QByteArray bytes;
    const int fd = ::open(QFile::encodeName(source).constData(), O_RDONLY | O_CLOEXEC);
    int error = fd < 0 ? errno : 0;
    char block[kWriteChunk];
    while (!error) {
        const ssize_t n = ::read(fd, block, sizeof block);
        if (n > 0)
            bytes.append(block, n);
        else if (n == 0)
            break;
        else if (errno != EINTR)
            error = errno;
    }
    if (fd >= 0)
        ::close(fd);
    if (error) {
        r.errorText
            = QStringLiteral("文件“%1”无法读取：%2。")
                  .arg(source, error == ENOENT ? QStringLiteral("文件不存在") : fileErrorReason(error));
        return r;
    }
    return saveAtomically(target, QList<QByteArray> { bytes }, force);
}

} // namespace

SaveResult copyFileAtomically(const QString& source, const QString& target)
{
    return copyFile(source, target, true);
}

SaveResult copyFileAtomicallyInBackground(const QString& source, const QString& target)
{
    const SaveResult r = copyFile(source, target, false);
    if (r)
        forceToDiskInBackground(target);
    return r;
}

SaveResult saveBytesAtomicallyUnforced(const QString& path, const QByteArray& bytes)
{
    return saveAtomically(path, QList<QByteArray> { bytes }, false);
}

SaveResult saveBytesAtomicallyUnforced(const QString& path, const QList<QByteArray>& pieces)
{
    return saveAtomically(path, pieces, false);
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
        return finish(lock);
    }

    SaveResult supersedeWrites(const QString& path)
    {
        std::unique_lock lock(m_mutex);
        // The caller writes newer content of the path itself: what waits for the writer is dropped, and a
        // write of the path already begun is marked, so that it does not replace the file any more (once the
        // mark is set under the rename's lock, its rename has either been made or will not be). Nothing of
        // the path is waited for; writes of other paths are.
        std::erase_if(m_queue, [&path](const Job& job) { return !job.sync && job.path == path; });
        if (m_writing && m_writingPath == path) {
            const std::lock_guard replacing(replaceMutex());
            m_writingSuperseded->store(true);
        }
        m_writesPending = m_writing && m_writingPath != path ? 1 : 0;
        for (const Job& waiting : m_queue)
            m_writesPending += waiting.sync ? 0 : 1;
        return finish(lock);
    }

private:
    SaveResult finish(std::unique_lock<std::mutex>& lock)
    {
        m_done.wait(lock, [this] { return m_writesPending == 0; });
        SaveResult r;
        r.ok = true;
        if (m_failure) {
            r = *m_failure;
            m_failure.reset();
        }
        return r;
    }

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
            m_writing = !job.sync;
            m_writingPath = job.path;
            auto superseded = std::make_shared<std::atomic<bool>>(false);
            m_writingSuperseded = superseded;
            lock.unlock();
            // A write's pieces are copied out at once into one block, so that the caller holds its pieces
            // alone again while the write goes on (it changes them in place for its next save).
            if (!job.sync && job.pieces.size() > 1)
                job.pieces = QList<QByteArray> { job.pieces.join() };
            std::optional<SaveResult> failed;
            if (job.sync) {
                syncFile(job.encodedPath);
            } else if (SaveResult r = saveAtomically(job.path, job.pieces, false, superseded.get());
                       !r.ok && !superseded->load()) {
                failed = std::move(r);
            }
            lock.lock();
            m_writing = false;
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
    bool m_writing = false; // a write job is being written
    QString m_writingPath; // its file
    std::shared_ptr<std::atomic<bool>> m_writingSuperseded; // set when the caller saved newer content of it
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

SaveResult supersedeBackgroundSaves(const QString& path)
{
    return backgroundWriter().supersedeWrites(path);
}

void forceToDiskInBackground(const QString& path)
{
    backgroundWriter().submitSync(path);
}

} // namespace platform
