#include "platform/TextFile.h"
#include "platform/Gbk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform;

TEST(Gbk, RoundTripOfTheSpecialCharacters)
{
    ASSERT_TRUE(gbk::available());
    const QString s = QStringLiteral("空课　╳■◆●㈠Ｘ＊△①│┃─");
    bool lossy = true;
    const QByteArray b = gbk::encode(s, &lossy);
    EXPECT_FALSE(lossy);
    EXPECT_EQ(b.size(), 2 * s.size());
    EXPECT_EQ(gbk::decode(b), s);
    EXPECT_EQ(gbk::byteLength(QStringLiteral("a中─")), 5);
    EXPECT_EQ(gbk::charCode(QChar(0x554A)), 0xB0A1); // 啊
}

TEST(Gbk, CharacterOutsideGbkIsReplacedAndReported)
{
    const QString s
        = QStringLiteral("A") + QChar(0xD55C /* a Hangul syllable has no GBK form */) + QStringLiteral("中");
    bool lossy = false;
    const QByteArray b = gbk::encode(s, &lossy);
    EXPECT_TRUE(lossy);
    EXPECT_EQ(gbk::decode(b), QStringLiteral("A?中"));
    EXPECT_FALSE(gbk::canEncode(s));
    EXPECT_EQ(gbk::charCode(QChar(0xD55C)), 0);
}

TEST(TextFile, WritesCrlfGbkAndReadsBothLineEnds)
{
    QTemporaryDir dir;
    const QString p = dir.filePath(QStringLiteral("a.txt"));
    GbkTextWriter w;
    w.writeLine(QStringLiteral("'Kelvora29.95版课表文件"));
    w.writeNumberLine(5);
    w.writeNumberLine(-5);
    const SaveResult r = w.commit(p);
    ASSERT_TRUE(r.ok) << r.errorText.toStdString();
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.endsWith("\r\n 5 \r\n-5 \r\n"));
    QStringList lines;
    ASSERT_TRUE(readGbkLines(p, lines));
    EXPECT_EQ(lines,
        (QStringList {
            QStringLiteral("'Kelvora29.95版课表文件"), QStringLiteral(" 5 "), QStringLiteral("-5 ") }));

    const QString lf = dir.filePath(QStringLiteral("lf.txt"));
    QFile g(lf);
    ASSERT_TRUE(g.open(QIODevice::WriteOnly));
    g.write(gbk::encode(QStringLiteral("甲\n乙\n")));
    g.close();
    ASSERT_TRUE(readGbkLines(lf, lines));
    EXPECT_EQ(lines, (QStringList { QStringLiteral("甲"), QStringLiteral("乙") }));
}

TEST(TextFile, MissingFileIsReportedNotThrown)
{
    QStringList lines { QStringLiteral("old") };
    QString why;
    EXPECT_FALSE(readGbkLines(QStringLiteral("/nonexistent/x.txt"), lines, &why));
    EXPECT_TRUE(lines.isEmpty());
    EXPECT_FALSE(why.isEmpty());
}

TEST(TextFile, FailedSaveLeavesTheOldFileWhole)
{
    QTemporaryDir dir;
    const QString p = dir.filePath(QStringLiteral("data.txt"));
    GbkTextWriter first;
    first.writeLine(QStringLiteral("旧内容"));
    ASSERT_TRUE(first.commit(p).ok);
    GbkTextWriter second;
    for (int i = 0; i < 100; ++i)
        second.writeLine(QStringLiteral("新内容，很长的一行"));
    setWriteFaultForTests([] { return true; });
    const SaveResult r = second.commit(p);
    setWriteFaultForTests({});
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.errorText.contains(QStringLiteral("data.txt")));
    QStringList lines;
    ASSERT_TRUE(readGbkLines(p, lines));
    EXPECT_EQ(lines, QStringList { QStringLiteral("旧内容") });
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList { QStringLiteral("data.txt") })
        << "no temporary file is left behind";
}

TEST(TextFile, SaveIntoAMissingFolderFails)
{
    GbkTextWriter w;
    w.writeLine(QStringLiteral("x"));
    const SaveResult r = w.commit(QStringLiteral("/nonexistent-folder/x.txt"));
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.errorText.isEmpty());
}

TEST(Gbk, Utf8TextIsToldFromGbk)
{
    using platform::gbk::isUtf8Text;
    const QString chinese = QStringLiteral("'Kelvora29.95版监考表文件，初一(1)班 张三");
    struct {
        const char* what;
        QByteArray bytes;
        bool utf8;
    } cases[] = {
        { "Chinese in UTF-8", chinese.toUtf8(), true },
        { "with a byte-order mark", QByteArray("\xEF\xBB\xBF") + "abc", true },
        { "four-byte character", QStringLiteral("表\U0001F600").toUtf8(), true },
        { "Chinese in GBK", platform::gbk::encode(chinese), false },
        { "a GBK pair that looks like UTF-8 then is not", QByteArray("\xC4\xE3\xBA\xC3"), false },
        { "ASCII only", QByteArray("001,abc,12\r\n"), false },
        { "empty", QByteArray(), false },
        { "cut short", chinese.toUtf8().chopped(1), false },
        { "overlong slash", QByteArray("\xC0\xAF"), false },
        { "surrogate", QByteArray("\xED\xA0\x80"), false },
        { "beyond U+10FFFF", QByteArray("\xF4\x90\x80\x80"), false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(isUtf8Text(c.bytes), c.utf8) << c.what;
    EXPECT_FALSE(platform::gbk::isUtf8File(QStringLiteral("/nonexistent/file.txt")));
}

// A save of newer content made by the caller after handing older content of the same file to the writer: the
// file ends with the caller's content, however far the writer got with the older saves, and the writes of
// another file are not dropped.
TEST(TextFile, SaveAfterBackgroundSavesOfTheSameFileKeepsTheNewestContent)
{
    QTemporaryDir dir;
    const QString p = dir.filePath(QStringLiteral("kb.txt"));
    const QString other = dir.filePath(QStringLiteral("other.txt"));
    auto read = [](const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    for (int round = 0; round < 20; ++round) {
        const QByteArray big(200000 + round, char('a' + round % 26)); // long enough to be caught mid-write
        saveInBackground(other, QByteArray("other ") + QByteArray::number(round));
        for (int i = 0; i < 5; ++i)
            saveInBackground(p, big + QByteArray::number(i));
        EXPECT_TRUE(supersedeBackgroundSaves(p).ok);
        const QByteArray newest = "newest " + QByteArray::number(round);
        ASSERT_TRUE(saveBytesAtomically(p, newest).ok);
        EXPECT_TRUE(finishBackgroundSaves().ok);
        EXPECT_EQ(read(p), newest) << round;
        EXPECT_EQ(read(other), QByteArray("other ") + QByteArray::number(round)) << round;
    }
}
