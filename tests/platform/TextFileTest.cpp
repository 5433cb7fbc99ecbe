/*
 * Checks how text passes between Unicode strings and GBK files, and what a save leaves on disk.
 * The GBK cases go from string to bytes and back, and look at what is reported for characters GBK
 * lacks. The file cases write through GbkTextWriter, saveBytesAtomically or the background writer,
 * then read the file back or list its folder. The cases about leftovers plant temporary files by
 * hand, with chosen names and ages, because both decide what is removed.
 */
#include "platform/TextFile.h"
#include "platform/Gbk.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform;

TEST(Gbk, RoundTripOfTheSpecialCharacters)
{
    ASSERT_TRUE(gbk::available());
    const QString s = QStringLiteral("空课　╳■◆●㈠Ｘ＊△①│┃─");
    // Starts as true so that the check below fails if encode does not write the flag for a clean
    // text.
    bool lossy = true;
    const QByteArray b = gbk::encode(s, &lossy);
    EXPECT_FALSE(lossy);
    // Each character here is one UTF-16 unit and two GBK bytes, so the byte count is exactly twice
    // the string length.
    EXPECT_EQ(b.size(), 2 * s.size());
    EXPECT_EQ(gbk::decode(b), s);
    // One byte for the ASCII letter and two for each of the others: 1 + 2 + 2 = 5.
    EXPECT_EQ(gbk::byteLength(QStringLiteral("a中─")), 5);
    // The lead byte goes in the high half: the bytes B0 A1 give 0xB0A1.
    EXPECT_EQ(gbk::charCode(QChar(0x554A)), 0xB0A1); // 啊
}

TEST(Gbk, CharacterOutsideGbkIsReplacedAndReported)
{
    const QString s
        = QStringLiteral("A") + QChar(0xD55C /* a Hangul syllable has no GBK form */) + QStringLiteral("中");
    bool lossy = false;
    const QByteArray b = gbk::encode(s, &lossy);
    EXPECT_TRUE(lossy);
    // One question mark stands in for the lost character and its neighbours survive, so the result
    // looks like ordinary text; only the flag tells that something was lost.
    EXPECT_EQ(gbk::decode(b), QStringLiteral("A?中"));
    EXPECT_FALSE(gbk::canEncode(s));
    // 0 is the answer for a character with no GBK code.
    EXPECT_EQ(gbk::charCode(QChar(0xD55C)), 0);
}

TEST(Gbk, TextGbkCannotHoldIsRefusedNamingTheCharacterAndItsPlace)
{
    // Places are counted from 1 in characters, and the first offender is the one named: 王𠀀䶮
    // reports its second character although the third cannot be stored either. The refusals are
    // fragments, so a row holds only the part it is about.
    const struct {
        const char16_t* text;
        const char16_t* refusal; // "" when GBK holds the text
    } cases[] = {
        { u"王小一", u"" }, { u"王䶮一", u"教师姓名“王䶮一”中的第2个字“䶮”（U+4DAE）不能存入数据文件" },
        { u"김철수", u"教师姓名“김철수”中的第1个字“김”（U+AE40）" },
        { u"王𠀀䶮", u"教师姓名“王𠀀䶮”中的第2个字“𠀀”（U+20000）" },
        { u"王一𠀀", u"中的第3个字“𠀀”（U+20000）" }, // a surrogate pair is one character
        { u"王\xFFFD", u"第2个字“\xFFFD”（U+FFFD）" }, // what an undecodable byte became
    };
    for (const auto& k : cases) {
        const QString text = QString::fromUtf16(k.text);
        const QString refusal = gbk::refusalOfText(QStringLiteral("教师姓名"), text);
        // Empty expectations need their own check: every string contains the empty string, so the
        // test with contains would accept any refusal.
        if (QString::fromUtf16(k.refusal).isEmpty())
            EXPECT_TRUE(refusal.isEmpty()) << refusal.toStdString();
        else
            EXPECT_TRUE(refusal.contains(QString::fromUtf16(k.refusal))) << refusal.toStdString();
    }
    // Each character is listed once, in order of first appearance: the second 䶮 adds nothing, and
    // a and b can be encoded.
    EXPECT_EQ(gbk::unencodableCharacters(QStringLiteral("䶮a김䶮b")), QStringLiteral("䶮김"));
    EXPECT_FALSE(gbk::firstUnencodable(QString(600, QChar(0x4E2D))));
    const QString late = QString(600, QChar(0x4E2D)) + QStringLiteral("䶮");
    // position counts from 0, so the character after 600 good ones is at 600; the refusal text
    // above counts from 1.
    EXPECT_EQ(gbk::firstUnencodable(late).position, 600);
}

TEST(TextFile, ASaveThatWouldChangeACharacterIsNotMadeAndNamesIt)
{
    QTemporaryDir dir;
    const QString p = dir.filePath(QStringLiteral("names.txt"));
    // A good save comes first, so that the refused one has an older content it could damage.
    GbkTextWriter first;
    first.writeLine(QStringLiteral("旧内容"));
    ASSERT_TRUE(first.commit(p).ok);
    GbkTextWriter second;
    second.writeLine(QStringLiteral("'Kelvora教师姓名文件"));
    second.writeLine(QStringLiteral("001,王䶮一,一,王一"));
    second.writeLine(QStringLiteral("002,김철수,수,철수"));
    const SaveResult r = second.commit(p);
    EXPECT_FALSE(r.ok);
    // The characters are gathered over all lines: 䶮 from the second, then 김철수 from the third,
    // where the repeated 철 and 수 are not listed again.
    EXPECT_EQ(r.lostCharacters, QStringLiteral("䶮김철수"));
    // The message quotes the first line at fault in full, with its number counted from 1, and adds
    // the characters of later lines at the end.
    for (const char16_t* fragment : { u"names.txt", u"没有保存",
             u"第2行“001,王䶮一,一,王一”中的“䶮”（U+4DAE）", u"变成“?”", u"还有：“김철수”" })
        EXPECT_TRUE(r.errorText.contains(QString::fromUtf16(fragment))) << r.errorText.toStdString();
    QStringList lines;
    ASSERT_TRUE(readGbkLines(p, lines));
    EXPECT_EQ(lines, QStringList { QStringLiteral("旧内容") });
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList { QStringLiteral("names.txt") });

    // The same rule for a writer that encodes by itself; a whole text passes.
    QByteArray bytes = "x";
    EXPECT_FALSE(encodeForFile(p, QStringLiteral("甲\r\n乙䶮"), bytes).ok);
    // bytes held "x" before the call, so an empty array shows that a refusal clears the output and
    // leaves no stale bytes to be written by mistake.
    EXPECT_TRUE(bytes.isEmpty());
    ASSERT_TRUE(encodeForFile(p, QStringLiteral("甲\r\n乙"), bytes).ok);
    EXPECT_EQ(gbk::decode(bytes), QStringLiteral("甲\r\n乙"));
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
    // The raw bytes are read here because readGbkLines takes the line ends off and could not show
    // that they are CR LF.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // A number line has a place for the sign, blank for 5 and a minus for -5, and a blank after
    // the digits.
    EXPECT_TRUE(bytes.endsWith("\r\n 5 \r\n-5 \r\n"));
    QStringList lines;
    ASSERT_TRUE(readGbkLines(p, lines));
    // The blanks around the numbers stay, and the last CR LF does not add an empty line at the
    // end.
    EXPECT_EQ(lines,
        (QStringList {
            QStringLiteral("'Kelvora29.95版课表文件"), QStringLiteral(" 5 "), QStringLiteral("-5 ") }));

    const QString lf = dir.filePath(QStringLiteral("lf.txt"));
    // Written through QFile, since GbkTextWriter would end the lines with CR LF.
    QFile g(lf);
    ASSERT_TRUE(g.open(QIODevice::WriteOnly));
    g.write(gbk::encode(QStringLiteral("甲\n乙\n")));
    g.close();
    // lines still holds the three lines of the first file, so getting exactly two shows that a
    // read replaces the list and does not append to it.
    ASSERT_TRUE(readGbkLines(lf, lines));
    EXPECT_EQ(lines, (QStringList { QStringLiteral("甲"), QStringLiteral("乙") }));
}

namespace {

// The name a save of target gives its new file, with the six letters given.
QString saveTemporaryName(const QString& target, const QString& six)
{
    // This has to follow the pattern the save code itself uses: a dot, the target's name, the
    // marker, six letters or digits. If the two differed, the tests below would plant files that
    // no removal looks for.
    return QLatin1Char('.') + target + QStringLiteral(".kelvora-tmp-") + six;
}

// Sets the modification time back by secondsOld, so removal by age can be tested without waiting;
// 0 makes the file look just written. A failed ASSERT leaves only this helper, and the calling
// test goes on.
void writeAgedFile(const QString& path, const QByteArray& bytes, int secondsOld)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    // The bytes must reach the file before the time is set; a buffered write at closing would move
    // the time to now again.
    ASSERT_TRUE(f.flush());
    ASSERT_TRUE(
        f.setFileTime(QDateTime::currentDateTime().addSecs(-secondsOld), QFileDevice::FileModificationTime));
}

// Every name in the folder, sorted.
QStringList namesIn(const QDir& folder)
{
    // Hidden is needed because the temporary names start with a dot, which hides them on Unix;
    // System also lists links that lead nowhere.
    QStringList names
        = folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden);
    // Sorted by QString's own order, as the expected lists are; the order from QDir ignores case
    // by default.
    names.sort();
    return names;
}

} // namespace

TEST(TextFile, WhatASaveCutShortLeftIsRemovedByTheNextSaveAndOnOpening)
{
    QTemporaryDir dir;
    const QDir folder(dir.path());
    const QString kb = QStringLiteral("学校_Kb.txt");
    const QString left = saveTemporaryName(kb, QStringLiteral("Ab3xY9"));
    const QString writing = saveTemporaryName(kb, QStringLiteral("Qq7rT0")); // another run writes it now
    writeAgedFile(folder.filePath(kb), "old", 600);
    writeAgedFile(folder.filePath(left), QByteArray(4096, 'x'), 600);
    writeAgedFile(folder.filePath(writing), "x", 0);
    // A folder and a link that carry matching names must both still be there at the end.
    ASSERT_TRUE(folder.mkdir(saveTemporaryName(kb, QStringLiteral("dir000"))));
    ASSERT_TRUE(
        QFile::link(folder.filePath(kb), folder.filePath(saveTemporaryName(kb, QStringLiteral("lnk000")))));

    // The first save of another file of the folder leaves the timetable's left file alone; the first save
    // of the timetable removes it.
    const QString rm = QStringLiteral("学校_Rm.txt");
    ASSERT_TRUE(saveBytesAtomically(folder.filePath(rm), "rooms").ok);
    EXPECT_TRUE(folder.exists(left));
    GbkTextWriter w;
    w.writeLine(QStringLiteral("新内容"));
    ASSERT_TRUE(w.commit(folder.filePath(kb)).ok);
    EXPECT_FALSE(folder.exists(left));
    // Only the temporary file aged 600 seconds is gone. The one of age 0 has an equally good name
    // and stays, as a running save may still need it.
    QStringList expected { kb, rm, writing, saveTemporaryName(kb, QStringLiteral("dir000")),
        saveTemporaryName(kb, QStringLiteral("lnk000")) };
    expected.sort();
    EXPECT_EQ(namesIn(folder), expected);

    // Opening the school: the left files of all its data files go, those of another school stay.
    const QStringList leftOfSchool { saveTemporaryName(QStringLiteral("学校.dat"), QStringLiteral("m00000")),
        saveTemporaryName(QStringLiteral("学校_Rm.txt"), QStringLiteral("r00000")),
        saveTemporaryName(QStringLiteral("学校_Jkb_期中考试.txt"), QStringLiteral("j00000")) };
    // This school's name begins with 学校 as well, so a match on the bare prefix would wrongly take
    // its file.
    const QString otherSchool = saveTemporaryName(QStringLiteral("学校二_Kb.txt"), QStringLiteral("o00000"));
    for (const QString& name : leftOfSchool + QStringList { otherSchool })
        writeAgedFile(folder.filePath(name), "x", 600);
    // Three is the number of planted files of this school that are old enough; the fresh one
    // called writing is not counted.
    EXPECT_EQ(removeLeftSchoolTemporaries(folder.filePath(QStringLiteral("学校"))), 3);
    for (const QString& name : leftOfSchool)
        EXPECT_FALSE(folder.exists(name)) << name.toStdString();
    EXPECT_TRUE(folder.exists(otherSchool));
    EXPECT_TRUE(folder.exists(writing));
}

// A user's files beside a school, whatever they are called (a dot and six letters, the temporary names of
// older versions, names that come close to the program's own), survive every save and opening; the
// program's own left file beside them goes.
TEST(TextFile, NoFileOfTheUsersIsTakenForALeftTemporary)
{
    QTemporaryDir dir;
    const QDir folder(dir.path());
    const QStringList targets { QStringLiteral("demo_Kb.txt"), QStringLiteral("demo_Rm.txt"),
        QStringLiteral("demo_Qxsz.txt"), QStringLiteral("demo_Bjsz.txt"), QStringLiteral("demo.dat") };
    // Apart from the plain suffixes, each name misses the temporary pattern in one way: five or
    // seven letters, an underscore among the six, no leading dot or two of them, the marker in
    // capitals, six letters that are not Latin, or nothing after the marker.
    QStringList users { QStringLiteral("demo_Kb.txt.master"), QStringLiteral("demo_Rm.txt.oldver"),
        QStringLiteral("demo_Kb.txt.backup"), QStringLiteral("demo_Kb.txt.k7Qx2a"),
        QStringLiteral("demo_Kb.txt.bak"), QStringLiteral(".demo_Kb.txt.kelvora-tmp-abc12"),
        QStringLiteral(".demo_Kb.txt.kelvora-tmp-abc1234"), QStringLiteral(".demo_Kb.txt.kelvora-tmp-ab_d12"),
        QStringLiteral("demo_Kb.txt.kelvora-tmp-abcdef"), QStringLiteral(".demo_Kb.txt.KELVORA-TMP-abcdef"),
        QStringLiteral(".demo_Kb.txt.kelvora-tmp-中文字母六个"),
        QStringLiteral("..demo_Kb.txt.kelvora-tmp-abcdef"), QStringLiteral(".demo_Kb.txt"),
        QStringLiteral(".demo_Kb.txt.kelvora-tmp-") };
    // Many random suffixes of six letters or digits, as a user's tools make them, beside every data file.
    const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    // The fixed seed gives the same names on each run, so a failure can be repeated.
    QRandomGenerator random(170);
    for (const QString& target : targets)
        for (int i = 0; i < 160; ++i) {
            QString six;
            for (int k = 0; k < 6; ++k)
                six += QLatin1Char(letters[random.bounded(62)]);
            users << target + QLatin1Char('.') + six;
        }
    // A name drawn twice would be one file on disk but two entries in the expected list.
    users.removeDuplicates();
    // Everything is two days old (2 * 86400 seconds), so age protects nothing and the name alone
    // has to decide.
    for (const QString& target : targets)
        writeAgedFile(folder.filePath(target), "school", 2 * 86400);
    for (const QString& name : users)
        writeAgedFile(folder.filePath(name), "mine", 2 * 86400);
    const QString left = saveTemporaryName(QStringLiteral("demo_Kb.txt"), QStringLiteral("Zz09aB"));
    writeAgedFile(folder.filePath(left), "half a timetable", 2 * 86400);

    // The result counts the files removed, so 1 means that the planted temporary went and nothing
    // else did.
    EXPECT_EQ(removeLeftSchoolTemporaries(folder.filePath(QStringLiteral("demo"))), 1);
    // The first save of each data file looks for its left files once more.
    for (const QString& target : targets)
        ASSERT_TRUE(saveBytesAtomically(folder.filePath(target), "saved").ok);
    // The planted file is missing from this list, and so is any temporary of the five saves just
    // made.
    QStringList expected = users + targets;
    expected.sort();
    EXPECT_EQ(namesIn(folder), expected);
}

TEST(TextFile, MissingFileIsReportedNotThrown)
{
    // Starts filled, so that the check for empty shows that a failed read clears the list and old
    // lines cannot pass for the file's content.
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
    // The hook holds for later saves too, so it is taken away right after the commit, before an
    // ASSERT could leave the test with it still set.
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
    // True needs at least one character beyond ASCII, or the byte-order mark, and valid UTF-8 to
    // the very end. Plain ASCII reads the same either way and answers false. C4 opens a two-byte
    // character but E3 cannot continue it; C0 AF would be a slash in two bytes; ED A0 80 would be
    // U+D800; F4 90 80 80 would be U+110000.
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
    // A file that cannot be opened reads as empty, which equals neither expected content, so a
    // missing file fails the comparison.
    auto read = [](const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    for (int round = 0; round < 20; ++round) {
        // Length and letter both change with the round, so content left from an earlier round
        // cannot pass for the present one.
        const QByteArray big(200000 + round, char('a' + round % 26)); // long enough to be caught mid-write
        saveInBackground(other, QByteArray("other ") + QByteArray::number(round));
        for (int i = 0; i < 5; ++i)
            saveInBackground(p, big + QByteArray::number(i));
        // Has to come before the direct save: otherwise an older save still waiting or running
        // could finish later and replace the newest content.
        EXPECT_TRUE(supersedeBackgroundSaves(p).ok);
        const QByteArray newest = "newest " + QByteArray::number(round);
        ASSERT_TRUE(saveBytesAtomically(p, newest).ok);
        // Waits for the writer before reading; without it the other file might not be written yet,
        // and a late write of old content would go unseen.
        EXPECT_TRUE(finishBackgroundSaves().ok);
        EXPECT_EQ(read(p), newest) << round;
        EXPECT_EQ(read(other), QByteArray("other ") + QByteArray::number(round)) << round;
    }
}
