#include "platform/Settings.h"

#include "platform/Dialogs.h"

#include <QSettings>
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

std::unique_ptr<QSettings> open()
{
    std::unique_ptr<QSettings> s;
    if (!overridePath().isEmpty())
        s = std::make_unique<QSettings>(overridePath(), QSettings::IniFormat);
    else
        s = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Kelvora"),
                                        QStringLiteral("t"));
    s->beginGroup(QStringLiteral("ini"));
    return s;
}

// Writes the change through at once and reports a file that could not be written: the user learns that
// the names, options or password just set will not be there at the next start.
bool finishWrite(QSettings& s)
{
    s.sync();
    if (s.status() == QSettings::NoError) {
        failureReported() = false;
        return true;
    }
    if (!failureReported()) {
        failureReported() = true;
        dialogs().message(Dialogs::Icon::Warning, QStringLiteral("错误"),
            QStringLiteral("　　设置没有能够保存：设置文件“%1”不能写入。请检查这个文件和它所在的"
                           "文件夹是否存在、是否允许写入，以及磁盘是否已满。")
                .arg(s.fileName()));
    }
    return false;
}

} // namespace

QString getSetting(const QString& key, const QString& defaultValue)
{
    return open()->value(key, defaultValue).toString();
}

bool saveSetting(const QString& key, const QString& value)
{
    const auto s = open();
    s->setValue(key, value);
    return finishWrite(*s);
}

bool deleteSetting(const QString& key)
{
    const auto s = open();
    s->remove(key);
    return finishWrite(*s);
}

void useSettingsFile(const QString& path)
{
    overridePath() = path;
    failureReported() = false;
}

QString settingsFilePath()
{
    return open()->fileName();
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
