#include "platform/Settings.h"

#include "platform/Dialogs.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSettings>
#include <QTemporaryDir>
#include <functional>
#include <memory>

namespace platform {
namespace {

QString& overridePath()
{
    static QString p;
    return p;
}

// True while the last failed write has been reported and no write has succeeded since.
bool& failureReported()
{
    static bool reported = false;
    return reported;
}

// The file the settings live in.
QString settingsFile()
{
    if (!overridePath().isEmpty())
        return overridePath();
    return QSettings(
        QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Kelvora"), QStringLiteral("t"))
        .fileName();
}

// The settings file, changed through a copy in a folder of its own. QSettings writes its file itself and does
// not see a write that fails as its buffer is emptied (on a full disk the file is then replaced by an
// empty one); and it keeps what it has read of a file, read again only when the file's size or time has
// changed. So a change is made on the copy, the copy is read back to see that it is whole, and only then
// does saveBytesAtomically put it in place; and every read sees the file as it is now.
class SettingsCopy {
public:
    SettingsCopy()
        : m_file(settingsFile())
        , m_copy(m_scratch.filePath(QStringLiteral("settings.ini")))
    {
        if (!m_scratch.isValid())
            m_result.errorText = QStringLiteral("临时文件夹无法建立：%1。").arg(m_scratch.errorString());
        else if (QFile old(m_file); old.open(QIODevice::ReadOnly))
            m_result
                = saveBytesAtomicallyUnforced(m_copy, old.readAll()); // a scratch file need not be synced
        else if (old.exists())
            m_result.errorText = QStringLiteral("设置文件“%1”无法读取。").arg(m_file);
        else
            m_result.ok = true;
        m_settings = std::make_unique<QSettings>(m_copy, QSettings::IniFormat);
        m_settings->beginGroup(QStringLiteral("ini"));
    }

    QSettings& settings() { return *m_settings; }
    const QString& file() const { return m_file; }

    // Writes the change made on settings() to the settings file; ok, or why not. Called once, at the end.
    SaveResult save()
    {
        if (!m_result.ok)
            return m_result;
        QSettings& edited = *m_settings;
        edited.endGroup();
        edited.sync();
        const QSettings reread(m_copy, QSettings::IniFormat);
        bool whole = edited.status() == QSettings::NoError && reread.status() == QSettings::NoError
            && reread.allKeys() == edited.allKeys();
        for (const QString& key : reread.allKeys())
            whole = whole && reread.value(key) == edited.value(key);
        QFile written(m_copy);
        if (!whole || !written.open(QIODevice::ReadOnly))
            return { false, QStringLiteral("临时文件“%1”写入失败。").arg(m_copy), {} };
        QDir().mkpath(QFileInfo(m_file).absolutePath());
        return saveBytesAtomically(m_file, written.readAll());
    }

private:
    QString m_file;
    QTemporaryDir m_scratch;
    QString m_copy;
    SaveResult m_result;
    std::unique_ptr<QSettings> m_settings;
};

// Makes the change and writes it through at once, and reports a file that could not be written: the user
// learns that the names, options or password just set will not be there at the next start.
bool writeChange(const std::function<void(QSettings&)>& change)
{
    SettingsCopy copy;
    change(copy.settings());
    const SaveResult saved = copy.save();
    if (saved.ok) {
        failureReported() = false;
        return true;
    }
    if (!failureReported()) {
        failureReported() = true;
        dialogs().message(Dialogs::Icon::Warning, QStringLiteral("错误"),
            QStringLiteral("　　设置没有能够保存：设置文件“%1”不能写入。%2请检查这个文件和它所在的"
                           "文件夹是否存在、是否允许写入，以及磁盘是否已满。")
                .arg(copy.file(), saved.errorText));
    }
    return false;
}

} // namespace

// What was last read of the settings file: its bytes and the values of section "ini". A read compares the
// file's bytes with these (the file is small) and parses it again only when they differ, so every read still
// sees the file as it is now, without a scratch copy per read.
struct ReadCache {
    QString file;
    QByteArray bytes;
    bool valid = false;
    QHash<QString, QString> values;
};

ReadCache& readCache()
{
    static ReadCache cache;
    return cache;
}

QString getSetting(const QString& key, const QString& defaultValue)
{
    ReadCache& cache = readCache();
    const QString file = settingsFile();
    QFile current(file);
    QByteArray bytes;
    if (current.open(QIODevice::ReadOnly))
        bytes = current.readAll();
    else if (current.exists())
        return defaultValue; // unreadable: nothing is known of it, and nothing is cached
    if (!cache.valid || cache.file != file || cache.bytes != bytes) {
        SettingsCopy copy;
        cache.values.clear();
        for (const QString& k : copy.settings().allKeys())
            cache.values.insert(k, copy.settings().value(k).toString());
        cache.file = file;
        cache.bytes = bytes;
        cache.valid = true;
    }
    const auto found = cache.values.constFind(key);
    return found == cache.values.cend() ? defaultValue : *found;
}

bool saveSetting(const QString& key, const QString& value)
{
    return writeChange([&](QSettings& s) { s.setValue(key, value); });
}

void useSettingsFile(const QString& path)
{
    overridePath() = path;
    failureReported() = false;
}

QString settingsFilePath()
{
    return settingsFile();
}

IntSetting intSetting(const QString& key, int lo, int hi)
{
    const QString text = getSetting(key).trimmed();
    if (text.isEmpty())
        return {};
    bool ok = false;
    const qlonglong n = text.toLongLong(&ok); // fails on any text too long for 64 bits
    if (!ok || n < lo || n > hi)
        return { std::nullopt, true };
    return { int(n), false };
}

} // namespace platform
