/*
 * Pins down how the usage password is derived, compared, stored and checked. makePasswordHash
 * builds a text of four fields separated by '$': scheme, iteration count, salt and hash.
 * checkPassword takes the count and salt back out of that text, so a stored value can be checked
 * without other state. A value without the scheme prefix is compared as plain text, while one with
 * the prefix and a broken field is reported as damaged. storeUsagePassword keeps the text in the
 * settings and in a Module1 global alike.
 */
#include "shell/UsagePassword.h"
#include "core/Model.h"
#include "platform/Settings.h"
#include "support/TestEnv.h"

using namespace shell;

namespace {

class UsagePasswordTest : public testkit::ModelTest { };

// A few iterations keep the tests quick; the count travels in the stored form.
constexpr int kFewIterations = 50;

} // namespace

TEST(Pbkdf2, MatchesPublishedVectors)
{
    // PBKDF2-HMAC-SHA256 test vectors (P = "password", S = "salt", 32 bytes).
    EXPECT_EQ(pbkdf2Sha256("password", "salt", 1).toHex(),
        "120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b");
    // Two iterations are the smallest count that XORs one round into another; with one, the result
    // is simply the first HMAC.
    EXPECT_EQ(pbkdf2Sha256("password", "salt", 2).toHex(),
        "ae4d0c95af6b46d32d0adff928f06dd02a303f8ef3c251dfd6e2d85a95474c43");
    EXPECT_EQ(pbkdf2Sha256("password", "salt", 4096).toHex(),
        "c5e478d59288c841aa530db6845c4c8d962893a001ce4e11a4963873aa98134a");
}

TEST(Pbkdf2, ConstantTimeEqualsComparesWholeArrays)
{
    EXPECT_TRUE(constantTimeEquals("abc", "abc"));
    EXPECT_FALSE(constantTimeEquals("abc", "abd"));
    // A comparison that stopped at the shorter length would take these two for equal.
    EXPECT_FALSE(constantTimeEquals("abc", "abcd"));
    EXPECT_FALSE(constantTimeEquals("", "a"));
    EXPECT_TRUE(constantTimeEquals("", ""));
}

TEST_F(UsagePasswordTest, StoredFormIsSaltedAndNeverHoldsThePassword)
{
    const QString a = makePasswordHash(QStringLiteral("教务处2024"), kFewIterations);
    const QString b = makePasswordHash(QStringLiteral("教务处2024"), kFewIterations);
    EXPECT_TRUE(a.startsWith(QStringLiteral("pbkdf2-sha256$50$")));
    EXPECT_NE(a, b); // a fresh salt each time
    EXPECT_FALSE(a.contains(QStringLiteral("教务处2024")));

    EXPECT_EQ(checkPassword(QStringLiteral("教务处2024"), a), PasswordCheck::Match);
    EXPECT_EQ(checkPassword(QStringLiteral("教务处2024"), b), PasswordCheck::Match);
    EXPECT_EQ(checkPassword(QStringLiteral("教务处2025"), a), PasswordCheck::Mismatch);
    // With a hash stored, a null password is an ordinary wrong one.
    EXPECT_EQ(checkPassword(QString(), a), PasswordCheck::Mismatch);
}

TEST_F(UsagePasswordTest, ANewHashUsesTheDefaultIterations)
{
    const QString stored = makePasswordHash(QStringLiteral("x"));
    // The closing '$' ends the count field, so a longer number that merely begins with the same
    // digits fails.
    EXPECT_TRUE(
        stored.startsWith(QStringLiteral("pbkdf2-sha256$") + QString::number(kPasswordIterations) + '$'));
    EXPECT_EQ(checkPassword(QStringLiteral("x"), stored), PasswordCheck::Match);
}

TEST_F(UsagePasswordTest, PlainTextOfAnEarlierVersionMatchesOnlyExactly)
{
    // LegacyMatch instead of Match lets a caller see that the entry is still plain text and
    // replace it.
    EXPECT_EQ(checkPassword(QStringLiteral("1234"), QStringLiteral("1234")), PasswordCheck::LegacyMatch);
    EXPECT_EQ(checkPassword(QStringLiteral("123"), QStringLiteral("1234")), PasswordCheck::Mismatch);
    EXPECT_EQ(checkPassword(QStringLiteral("12345"), QStringLiteral("1234")), PasswordCheck::Mismatch);
}

TEST_F(UsagePasswordTest, ADamagedHashIsReportedAsDamaged)
{
    const QString good = makePasswordHash(QStringLiteral("x"), kFewIterations);
    // Base64 has no '$', so the split is unambiguous: parts[2] is the salt and parts[3] the hash.
    const QStringList parts = good.split('$');
    // The values all keep the scheme prefix; without it they would be compared as plain text and
    // give Mismatch.
    const QString damaged[] = {
        QStringLiteral("pbkdf2-sha256$"),
        QStringLiteral("pbkdf2-sha256$50$") + parts[2], // hash missing
        QStringLiteral("pbkdf2-sha256$0$") + parts[2] + '$' + parts[3], // no iterations
        QStringLiteral("pbkdf2-sha256$99999999999$") + parts[2] + '$' + parts[3], // absurd count
        QStringLiteral("pbkdf2-sha256$50$") + parts[2] + QStringLiteral("$AAAA"), // short hash
        QStringLiteral("pbkdf2-sha256$50$!!$") + parts[3], // salt not base64
    };
    for (const QString& d : damaged)
        EXPECT_EQ(checkPassword(QStringLiteral("x"), d), PasswordCheck::Damaged) << d.toStdString();
}

TEST_F(UsagePasswordTest, StoringWritesTheHashAndAnEmptyPasswordRemovesIt)
{
    storeUsagePassword(QStringLiteral("secret"));
    const QString stored = platform::getSetting(QStringLiteral("e"));
    // The global must follow at once, or the running program would go on with the old password.
    EXPECT_EQ(stored, Module1::gUsagePasswordHash);
    EXPECT_FALSE(stored.contains(QStringLiteral("secret")));
    EXPECT_EQ(checkPassword(QStringLiteral("secret"), stored), PasswordCheck::Match);

    storeUsagePassword(QString());
    EXPECT_TRUE(platform::getSetting(QStringLiteral("e")).isEmpty());
    EXPECT_TRUE(Module1::gUsagePasswordHash.isEmpty());
}
