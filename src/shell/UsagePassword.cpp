/*
 * Hashes, stores and checks the usage password. Storing derives a hash from the password and a
 * random salt and saves it as one text with the iteration count. Checking takes that text apart,
 * repeats the derivation with the stored salt and count, and compares the two hashes. The global
 * gUsagePasswordHash holds the text, and saving writes it to the settings.
 */
#include "shell/UsagePassword.h"

#include "core/Model.h"
#include "platform/Settings.h"

#include <QCryptographicHash>
#include <QList>
#include <QRandomGenerator>
#include <array>

namespace shell {
namespace {

const QString kPrefix = QStringLiteral("pbkdf2-sha256$");
constexpr int kSaltBytes = 16;
constexpr int kHashBytes = 32;
// A stored count above this is a damaged value, not a setting worth waiting minutes for.
constexpr int kMaxIterations = 10'000'000;

struct ParsedHash {
    int iterations = 0;
    QByteArray salt;
    QByteArray hash;
};

// The caller must have checked the prefix, which is cut off here by length alone. On failure out
// may already hold an iteration count, so it is usable only after true.
bool parse(const QString& stored, ParsedHash* out)
{
    const QStringList parts = stored.mid(kPrefix.size()).split(QLatin1Char('$'));
    if (parts.size() != 3)
        return false;
    bool ok = false;
    out->iterations = parts[0].toInt(&ok);
    if (!ok || out->iterations < 1 || out->iterations > kMaxIterations)
        return false;
    const auto salt
        = QByteArray::fromBase64Encoding(parts[1].toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    const auto hash
        = QByteArray::fromBase64Encoding(parts[2].toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // The derivation always gives kHashBytes bytes, so a stored hash of another length could never
    // match and counts as damaged.
    if (!salt || !hash || salt.decoded.isEmpty() || hash.decoded.size() != kHashBytes)
        return false;
    out->salt = salt.decoded;
    out->hash = hash.decoded;
    return true;
}

} // namespace

QByteArray pbkdf2Sha256(const QByteArray& password, const QByteArray& salt, int iterations)
{
    // HMAC-SHA256 with the padded keys prepared once: each iteration is then two hashes and no
    // allocation, which keeps the slow derivation as cheap as it can be for the user who waits.
    constexpr int kBlock = 64;
    // HMAC wants a key of exactly one block: a longer password is replaced by its hash, and a
    // shorter one is filled up with zero bytes.
    QByteArray key = password.size() > kBlock ? QCryptographicHash::hash(password, QCryptographicHash::Sha256)
                                              : password;
    key.resize(kBlock, '\0');
    QByteArray innerPad(kBlock, Qt::Uninitialized);
    QByteArray outerPad(kBlock, Qt::Uninitialized);
    for (int i = 0; i < kBlock; ++i) {
        innerPad[i] = char(key[i] ^ 0x36);
        outerPad[i] = char(key[i] ^ 0x5c);
    }
    key.fill('\0');

    QCryptographicHash inner(QCryptographicHash::Sha256);
    QCryptographicHash outer(QCryptographicHash::Sha256);
    std::array<char, kHashBytes> u {};
    // The message may be a view of u itself, as in the loop below. That works because u is
    // overwritten only after both hashes have finished reading.
    auto hmac = [&](QByteArrayView message) {
        inner.reset();
        inner.addData(innerPad);
        inner.addData(message);
        outer.reset();
        outer.addData(outerPad);
        outer.addData(inner.resultView());
        const QByteArrayView r = outer.resultView();
        std::copy(r.begin(), r.end(), u.begin());
    };

    hmac(salt + QByteArray("\x00\x00\x00\x01", 4)); // block index 1: one block gives the 32 bytes we keep
    std::array<char, kHashBytes> t = u;
    // Starts at 1 because the salted HMAC above was the first iteration; a count of 100000 runs
    // this loop 99999 times. Each result is the next message and is also XORed into t.
    for (int i = 1; i < iterations; ++i) {
        hmac(QByteArrayView(u.data(), u.size()));
        for (int k = 0; k < kHashBytes; ++k)
            t[k] = char(t[k] ^ u[k]);
    }
    innerPad.fill('\0');
    outerPad.fill('\0');
    return QByteArray(t.data(), t.size());
}

bool constantTimeEquals(const QByteArray& a, const QByteArray& b)
{
    const qsizetype n = std::max(a.size(), b.size());
    // A length difference is recorded at once, because the missing bytes are read as 0 below and
    // "a" would otherwise equal "a" followed by a zero byte. The loop has no early exit, so its
    // duration does not show where the first difference lies.
    unsigned diff = a.size() == b.size() ? 0u : 1u;
    for (qsizetype i = 0; i < n; ++i) {
        const unsigned char x = i < a.size() ? static_cast<unsigned char>(a[i]) : 0;
        const unsigned char y = i < b.size() ? static_cast<unsigned char>(b[i]) : 0;
        diff |= unsigned(x ^ y);
    }
    return diff == 0;
}

QString makePasswordHash(const QString& password, int iterations)
{
    QByteArray salt(kSaltBytes, Qt::Uninitialized);
    // Fills the salt as 32-bit words, so kSaltBytes must stay a multiple of 4.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()), kSaltBytes / 4);
    const QByteArray hash = pbkdf2Sha256(password.toUtf8(), salt, iterations);
    // Base64 text has no '$', which lets parse split the stored form at that character.
    return kPrefix + QString::number(iterations) + QLatin1Char('$') + QString::fromLatin1(salt.toBase64())
        + QLatin1Char('$') + QString::fromLatin1(hash.toBase64());
}

PasswordCheck checkPassword(const QString& typed, const QString& stored)
{
    if (!stored.startsWith(kPrefix))
        return constantTimeEquals(typed.toUtf8(), stored.toUtf8()) ? PasswordCheck::LegacyMatch
                                                                   : PasswordCheck::Mismatch;
    ParsedHash parsed;
    if (!parse(stored, &parsed))
        return PasswordCheck::Damaged;
    // Uses the stored iteration count, not kPasswordIterations, so hashes stay valid when the
    // constant changes.
    const QByteArray hash = pbkdf2Sha256(typed.toUtf8(), parsed.salt, parsed.iterations);
    return constantTimeEquals(hash, parsed.hash) ? PasswordCheck::Match : PasswordCheck::Mismatch;
}

QString damagedPasswordText()
{
    // The arg call belongs to the last literal only, so the %1 must stay in that one.
    return QStringLiteral("　　保存的“使用密码”已损坏，无法核对，本软件不能进入主菜单。")
        + QStringLiteral("\r\n")
        + QStringLiteral("　　取消这个使用密码的方法：按“退出”按钮退出本软件，用文本编辑器打开设置文件“%1”，"
                         "在“[ini]”一节中删除以“e=”开头的那一行（只删这一行，其他内容不要改动），保存后"
                         "重新运行本软件，就不再需要输入使用密码。然后可以在“设置”模块重新设定使用密码。")
              .arg(platform::settingsFilePath());
}

void storeUsagePassword(const QString& password)
{
    Module1::gUsagePasswordHash = password.isEmpty() ? QString() : makePasswordHash(password);
    saveUsagePasswordHash();
}

void saveUsagePasswordHash()
{
    platform::saveSetting(QStringLiteral("e"), Module1::gUsagePasswordHash);
}

} // namespace shell
