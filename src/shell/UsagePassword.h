#pragma once
// The user's usage password (setting "e"): kept only as a salted PBKDF2-HMAC-SHA256 hash and compared
// in constant time. A deterrent only: whoever can write the settings can remove it.
#include <QByteArray>
#include <QString>

namespace shell {

// Iterations of a newly stored hash.
inline constexpr int kPasswordIterations = 100000;

// The stored form of a password: "pbkdf2-sha256$<iterations>$<salt>$<hash>", salt and hash in base64,
// with a fresh random salt each time.
QString makePasswordHash(const QString& password, int iterations = kPasswordIterations);

enum class PasswordCheck {
    Match, // the typed password is the stored one
    LegacyMatch, // it matches a value stored in plain text by an earlier version: store it hashed now
    Mismatch,
    Damaged, // the stored value is in the hashed form but cannot be read
};
// Compares a typed password with the stored value of setting "e" (not empty).
PasswordCheck checkPassword(const QString& typed, const QString& stored);

// Stores the password in its hashed form as setting "e" and in gUsagePasswordHash; an empty password
// removes it (no password).
void storeUsagePassword(const QString& password);
// Stores gUsagePasswordHash (already hashed, or empty for none) as setting "e".
void saveUsagePasswordHash();

// The message for a stored password that cannot be read: the program cannot check it, so it does not
// start; the user removes the one entry "e" from the settings file (named by its full path) by hand,
// which is the same as having no password, and sets a new one in the settings window.
QString damagedPasswordText();

// PBKDF2-HMAC-SHA256 (RFC 8018), one 32-byte block.
QByteArray pbkdf2Sha256(const QByteArray& password, const QByteArray& salt, int iterations);
// True when both arrays are equal, in a time that depends on their lengths only.
bool constantTimeEquals(const QByteArray& a, const QByteArray& b);

} // namespace shell
