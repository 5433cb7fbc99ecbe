// The history of scheduling files, the last-opened record, remembering the open file and the folder
// comma check.
#include "SchedulingFileFixture.h"

#include "core/Model.h"
#include "platform/Gbk.h"
#include "platform/Settings.h"
#include "shell/FileHistory.h"

using namespace Module1;
using namespace shelltest;

namespace {

// The expected time stamps are written out as literals, so these tests rely on the test
// environment holding the clock at 8:30:15 on 1 September 2026.
class FileHistoryTest : public testkit::ModelTest {
protected:
    // Reads the file directly and not through readHistory(), so the tests see what was really
    // written. A missing file gives an empty list.
    QStringList historyLines() const
    {
        QFile f(shell::historyFilePath());
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QString text = platform::gbk::decode(f.readAll());
        // Each record ends in CR LF. Without dropping the last pair, the split would return an
        // additional empty line at the end.
        text.chop(2);
        return text.split(QStringLiteral("\r\n"));
    }
};

TEST_F(FileHistoryTest, ARecordIsTimeStampVersionActionAndBasePath)
{
    // appendHistory returns an error text; empty means that the record was written.
    ASSERT_TRUE(shell::appendHistory(QStringLiteral("打开"), QStringLiteral("/d/x"), {}, false).isEmpty());
    EXPECT_EQ(
        historyLines(), QStringList { QStringLiteral("26年9月1日8时30分15秒 29.95版 打开排课文件 /d/x") });
}

TEST_F(FileHistoryTest, ARepeatIsSkippedOnlyWhenAskedAndOnlyForTheSameAction)
{
    // Reads the history afresh at each call and cuts the number and the time from the top entry.
    // What is left, version, action and path, can equal a later record although the times differ.
    auto newest = [] {
        const QStringList entries = shell::historyListEntries(shell::readHistory());
        return entries.isEmpty() ? QString() : shell::historyEntryRecord(entries.first());
    };
    shell::appendHistory(QStringLiteral("新建"), QStringLiteral("/d/x"), newest(), true);
    shell::appendHistory(QStringLiteral("打开"), QStringLiteral("/d/x"), newest(), true);
    EXPECT_EQ(historyLines().size(), 2); // create then open: two records
    shell::appendHistory(QStringLiteral("打开"), QStringLiteral("/d/x"), newest(), true);
    EXPECT_EQ(historyLines().size(), 2); // open twice: one
    shell::appendHistory(QStringLiteral("打开"), QStringLiteral("/d/x"), newest(), false);
    EXPECT_EQ(historyLines().size(), 3); // the option off records every time
}

TEST_F(FileHistoryTest, TheListShowsNewestFirstNumberedInFileOrder)
{
    // The first record has a four-digit year, which is shortened to two digits on reading: 2020年
    // becomes 20年.
    writeGbkFile(QStringLiteral("side/Kelvora新建打开排课文件的历史记录.txt"),
        { QStringLiteral("2020年1月2日 29.95版 打开排课文件 /a/b"),
            QStringLiteral("26年1月1日8时00分00秒 29.95版 新建排课文件 /a,b/c") });
    const QStringList records = shell::readHistory();
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(records[0], QStringLiteral("20年1月2日 29.95版 打开排课文件 /a/b"));
    const QStringList entries = shell::historyListEntries(records);
    // The number is the place in the file, padded to four, while the order is reversed. The second
    // of two records therefore stands first and carries 2.
    EXPECT_EQ(entries[0], QStringLiteral("(   2)26年1月1日8时00分00秒 29.95版 新建排课文件 /a,b/c"));
    EXPECT_EQ(entries[1], QStringLiteral("(   1)20年1月2日 29.95版 打开排课文件 /a/b"));
    // A comma in a folder does not split the record.
    EXPECT_EQ(shell::historyEntryPath(entries[0]), QStringLiteral("/a,b/c"));
    EXPECT_EQ(shell::historyEntryRecord(entries[0]), QStringLiteral("29.95版 新建排课文件 /a,b/c"));
    EXPECT_EQ(shell::historyEntryPath(QStringLiteral("(   3)没有路径")), QString());
}

TEST_F(FileHistoryTest, AboveTenThousandRecordsTheNewestAreKept)
{
    QStringList lines;
    // Three more than the 10000 kept, so records 1 to 3 fall away and the list starts at /f/4.
    for (int i = 1; i <= 10003; ++i)
        lines << QStringLiteral("t 29.95版 打开排课文件 /f/%1").arg(i);
    writeGbkFile(QStringLiteral("side/Kelvora新建打开排课文件的历史记录.txt"), lines);
    const QStringList records = shell::readHistory();
    ASSERT_EQ(records.size(), 10000);
    EXPECT_TRUE(records.first().endsWith(QStringLiteral("/f/4")));
    EXPECT_TRUE(records.last().endsWith(QStringLiteral("/f/10003")));
}

TEST_F(FileHistoryTest, RewritingKeepsTheGivenLinesAndNoLineRemovesTheFile)
{
    shell::appendHistory(QStringLiteral("打开"), QStringLiteral("/d/x"), {}, false);
    ASSERT_TRUE(shell::rewriteHistory({ QStringLiteral("a /1"), QStringLiteral("b /2") }).isEmpty());
    EXPECT_EQ(historyLines(), (QStringList { QStringLiteral("a /1"), QStringLiteral("b /2") }));
    // An empty list deletes the file; it does not leave an empty one behind.
    EXPECT_TRUE(shell::rewriteHistory({}).isEmpty());
    EXPECT_FALSE(QFile::exists(shell::historyFilePath()));
    shell::deleteHistoryFile(); // twice is no error
    EXPECT_TRUE(shell::readHistory().isEmpty());
}

TEST_F(FileHistoryTest, RememberingWritesSettingsAndARecordThatReadsBackWhole)
{
    // The folder holds a half-width comma, a full-width one and full-width brackets, so a record
    // that split its fields at commas would read back cut short.
    gFileFolder = QStringLiteral("/学校/一,二（三，四）/");
    gFileBaseName = QStringLiteral("课表");
    ASSERT_TRUE(shell::rememberOpenFile().isEmpty());
    EXPECT_EQ(platform::getSetting(QStringLiteral("g")), gFileFolder);
    EXPECT_EQ(platform::getSetting(QStringLiteral("h")), gFileBaseName);
    // The test requires just that something is stored under i.
    EXPECT_FALSE(platform::getSetting(QStringLiteral("i")).isEmpty());
    QString folder;
    QString name;
    ASSERT_TRUE(shell::readLastOpenedRecord(folder, name));
    EXPECT_EQ(folder, gFileFolder);
    EXPECT_EQ(name, gFileBaseName);
    QFile record(shell::lastOpenedRecordPath());
    ASSERT_TRUE(record.open(QIODevice::ReadOnly));
    EXPECT_TRUE(platform::gbk::decode(record.readLine())
                    .startsWith(QStringLiteral(
                        "'Kelvora29.95版上次打开的排课文件路径和文件名（用户不能修改、删除、隐藏、改名、改"
                        "路径！）2026/09/01 8:30:15")));
}

TEST_F(FileHistoryTest, AFailedRememberSaysWhatFailed)
{
    // The record's name taken by a folder: the record cannot be written.
    QDir().mkpath(shell::lastOpenedRecordPath());
    // Both folder and name are given, so the error must come from writing the record and not from
    // the check for a missing name.
    gFileFolder = QStringLiteral("/a/");
    gFileBaseName = QStringLiteral("b");
    const QString error = shell::rememberOpenFile();
    EXPECT_TRUE(error.contains(shell::lastOpenedRecordPath())) << error.toStdString();
    EXPECT_FALSE(error.contains(QStringLiteral("请输入文件名")));
}

TEST_F(FileHistoryTest, FolderCommaCheck)
{
    // A comma of either width warns unless it stands inside brackets, and half-width and
    // full-width brackets both count. In a,b(c) and (c)a,b the brackets do not enclose the comma,
    // so these warn.
    const struct {
        const char* path;
        bool warn;
    } cases[] = {
        { "/学校/课表", false },
        { "/学校/a,b", true },
        { "/学校/a，b", true },
        { "/学校/x(a,b)", false },
        { "/学校/x（a，b）", false },
        { "/学校/x(a，b)", false },
        { "/学校/a,b(c)", true },
        { "/学校/(c)a,b", true },
    };
    for (const auto& c : cases)
        EXPECT_EQ(shell::folderCommaWarning(QString::fromUtf8(c.path)), c.warn) << c.path;
    EXPECT_TRUE(shell::folderCommaWarningText(QStringLiteral("/a,b")).contains(QStringLiteral("/a,b")));
}

} // namespace
