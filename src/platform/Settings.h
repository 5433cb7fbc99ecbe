#pragma once
// The per-user settings store: application "t", section "ini", single-letter keys. Tests point it at a
// file of their own. A write that does not reach the file is reported once, until a write succeeds again.
#include <QString>
#include <QVariant>
#include <optional>

namespace platform {

QString getSetting(const QString& key, const QString& defaultValue = {});
// False when the settings file could not be written; the user has then been told.
bool saveSetting(const QString& key, const QString& value);
// Uses the given INI file instead of the user's store (tests); an empty path restores the user's store.
void useSettingsFile(const QString& path);
// The full path of the file the settings live in, for messages that send the user there.
QString settingsFilePath();

// A whole number stored as text. Absent (or empty): no value and not damaged. A text that is not a whole
// number from lo to hi is damaged; it is checked before any conversion, so no stored text can overflow.
struct IntSetting {
    std::optional<int> value;
    bool damaged = false;
};
IntSetting intSetting(const QString& key, int lo, int hi);

} // namespace platform
