/*
 * Stores two GBK text files in the side-file folder: a history of scheduling-file actions and a
 * record of the last opened file. A history line is built as time stamp, blank, version, action
 * and path; the entry functions take the same text apart again by its separators, so building and
 * parsing must change together. Lines are kept oldest first on disk and reversed only for the
 * list. Functions that write return an error text, empty on success.
 */
#include "shell/FileHistory.h"

#include "core/Formatting.h"
#include "core/Model.h"
#include "platform/Clock.h"
#include "platform/Settings.h"
#include "platform/SideFiles.h"
#include "platform/TextFile.h"
#include "windows/OptionsString.h"

#include <QFile>

using namespace Module1;

namespace shell {

namespace {

constexpr int kMaxHistoryRecords = 10000;

QString sideRoot()
{
    // The file names are appended directly, so a value in gSideFileRoot has to end with its path
    // separator.
    return gSideFileRoot.isEmpty() ? platform::sideFileFolder() : gSideFileRoot;
}

} // namespace

QString historyFilePath()
{
    return sideRoot() + QStringLiteral("Kelvora新建打开排课文件的历史记录.txt");
}

QString lastOpenedRecordPath()
{
    return sideRoot()
        + QStringLiteral("Kelvora上次打开的排课文件路径和文件名（不可删除、隐藏、改名、改路径）.txt");
}

QStringList readHistory()
{
    QStringList lines;
    if (!platform::readGbkLines(historyFilePath(), lines))
        return {};
    QStringList records;
    for (QString line : lines) {
        if (line.isEmpty())
            continue;
        if (line.startsWith(QLatin1String("2020")))
            line.remove(0, 2);
        records << line;
    }
    // Drops from the front, the oldest end: with 10003 records the first 3 go. Only the returned
    // list is shortened, not the file.
    if (records.size() > kMaxHistoryRecords)
        records = records.mid(records.size() - kMaxHistoryRecords);
    return records;
}

QStringList historyListEntries(const QStringList& records)
{
    QStringList entries;
    // The number is the record's position in the oldest-first list, so with 3 records the first
    // entry is number 3 and shows records[2].
    for (int n = int(records.size()); n >= 1; --n)
        entries << QStringLiteral("(") + NumberBlankPadded(4, n) + QStringLiteral(")") + records[n - 1];
    return entries;
}

QString historyEntryLine(const QString& entry)
{
    // The first ")" is the one closing the number prefix; later ones, for example in a folder
    // name, stay in the text.
    const qsizetype close = entry.indexOf(QLatin1Char(')'));
    return close < 0 ? entry : entry.mid(close + 1);
}

QString historyEntryRecord(const QString& entry)
{
    const QString line = historyEntryLine(entry);
    // The prefix is already gone, so its padding cannot be taken for the separator. The first
    // blank must be the one after the time stamp, or the result won't match historyRecord in
    // appendHistory's repeat test.
    const qsizetype blank = line.indexOf(QLatin1Char(' '));
    return blank < 0 ? QString() : line.mid(blank + 1);
}

QString historyRecord(const QString& action, const QString& basePath)
{
    // historyEntryPath searches for "排课文件 " with its blank; changing this wording makes paths in
    // new records unfindable.
    return gVersionText + QStringLiteral("版 ") + action + QStringLiteral("排课文件 ") + basePath;
}

QString historyTimeStamp()
{
    return NowText().mid(2);
}

QString appendHistory(
    const QString& action, const QString& basePath, const QString& newestRecord, bool skipRepeat)
{
    const QString record = historyRecord(action, basePath);
    if (skipRepeat && record == newestRecord)
        return {};
    QStringList lines;
    platform::readGbkLines(historyFilePath(), lines);
    platform::GbkTextWriter out;
    // The whole file is written anew, with empty lines dropped and the new record last, where
    // readHistory expects the newest.
    for (const QString& l : lines)
        if (!l.isEmpty())
            out.writeLine(l);
    out.writeLine(historyTimeStamp() + QLatin1Char(' ') + record);
    const platform::SaveResult r = out.commit(historyFilePath());
    return r ? QString() : r.errorText;
}

QString rewriteHistory(const QStringList& linesOldestFirst)
{
    if (linesOldestFirst.isEmpty()) {
        deleteHistoryFile();
        return {};
    }
    platform::GbkTextWriter out;
    for (const QString& l : linesOldestFirst)
        out.writeLine(l);
    const platform::SaveResult r = out.commit(historyFilePath());
    return r ? QString() : r.errorText;
}

void deleteHistoryFile()
{
    QFile::remove(historyFilePath());
}

QString historyEntryPath(const QString& entry)
{
    // The record is "<version>版 <action>排课文件 <path>": the path follows the first "排课文件 ".
    const QString line = historyEntryLine(entry);
    const QString marker = QStringLiteral("排课文件 ");
    const qsizetype at = line.indexOf(marker);
    if (at < 0)
        return {};
    const QString path = line.mid(at + marker.size());
    return path.contains(QLatin1Char('/')) ? path : QString();
}

QString writeLastOpenedRecord(const QString& folder, const QString& baseName)
{
    const QDateTime now = platform::now();
    platform::GbkTextWriter out;
    out.writeLine(QStringLiteral("'Kelvora") + gVersionText
        + QStringLiteral("版上次打开的排课文件路径和文件名（用户不能修改、删除、隐藏、改名、改路径！）")
        + DateTextSlashed(now.date()) + QLatin1Char(' ') + now.time().toString(QStringLiteral("H:mm:ss")));
    out.writeLine(folder);
    out.writeLine(baseName);
    const platform::SaveResult r = out.commit(lastOpenedRecordPath());
    return r ? QString() : r.errorText;
}

bool readLastOpenedRecord(QString& folder, QString& baseName)
{
    QStringList lines;
    if (!platform::readGbkLines(lastOpenedRecordPath(), lines))
        return false;
    if (lines.size() > 1)
        folder = lines[1];
    if (lines.size() > 2)
        baseName = lines[2];
    return true;
}

QString rememberOpenFile()
{
    // A failed setting returns at once, before the options string and the last-opened record are
    // written.
    if (!platform::saveSetting(QStringLiteral("g"), gFileFolder)
        || !platform::saveSetting(QStringLiteral("h"), gFileBaseName))
        return QStringLiteral("　　不能保存设置“上次打开的排课文件”（设置文件不能写入）。");
    SaveOptionsString();
    const QString error = writeLastOpenedRecord(gFileFolder, gFileBaseName);
    if (!error.isEmpty())
        return QStringLiteral("　　不能写入文件“") + lastOpenedRecordPath() + QStringLiteral("”：") + error;
    return {};
}

bool folderCommaWarning(const QString& path)
{
    // Positions count from 1, and 0 means absent. Only the first occurrence of each character is
    // looked at.
    auto p = [&path](const QString& x) { return path.indexOf(x) + 1; };
    const QString commas[] = { QStringLiteral(","), QStringLiteral("，") };
    const std::pair<QString, QString> brackets[]
        = { { QStringLiteral("("), QStringLiteral(")") }, { QStringLiteral("（"), QStringLiteral("）") } };
    if (p(commas[0]) == 0 && p(commas[1]) == 0)
        return false;
    for (const QString& c : commas)
        for (const auto& [o, k] : brackets)
            if (p(c) > p(o) && p(c) < p(k))
                return false;
    return true;
}

QString folderCommaWarningText(const QString& path)
{
    return QStringLiteral("　　文件夹") + path
        + QStringLiteral(
            "名里有逗号，请在文件管理器里修改文件夹名，去掉里面的逗号（文件夹名里的括号里的逗号可以保留）！");
}

} // namespace shell
