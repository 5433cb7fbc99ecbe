#include "platform/Settings.h"

#include <QSettings>
#include <memory>

namespace platform {
namespace {

QString& overridePath()
{
    static QString p;
    return p;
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

} // namespace

QString getSetting(const QString& key, const QString& defaultValue)
{
    return open()->value(key, defaultValue).toString();
}

bool saveSetting(const QString& key, const QString& value)
{
    const std::unique_ptr<QSettings> s = open();
    s->setValue(key, value);
    s->sync();
    return s->status() == QSettings::NoError;
}

void deleteSetting(const QString& key) { open()->remove(key); }

void useSettingsFile(const QString& path) { overridePath() = path; }

} // namespace platform
