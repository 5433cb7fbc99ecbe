#pragma once
// The per-user settings store: application "t", section "ini", single-letter keys. Tests point it at a
// file of their own.
#include <QString>
#include <QVariant>

namespace platform {

QString getSetting(const QString& key, const QString& defaultValue = {});
// False when the store could not be written (its file is read-only, for instance).
bool saveSetting(const QString& key, const QString& value);
void deleteSetting(const QString& key);
// Uses the given INI file instead of the user's store (tests); an empty path restores the user's store.
void useSettingsFile(const QString& path);

} // namespace platform
