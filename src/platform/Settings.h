#pragma once
// The per-user settings store: application "t", section "ini", single-letter keys. Tests point it at a
// file of their own.
#include <QString>
#include <QVariant>

namespace platform {

QString getSetting(const QString& key, const QString& defaultValue = {});
void saveSetting(const QString& key, const QString& value);
void deleteSetting(const QString& key);
// Uses the given INI file instead of the user's store (tests); an empty path restores the user's store.
void useSettingsFile(const QString& path);

} // namespace platform
