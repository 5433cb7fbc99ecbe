/*
 * Turns the stored temporary changes and substitutions into list lines and confirmation texts, and
 * works out which records survive a deletion. ListRecords splits a file into displayed lines and
 * unreadable records; RecordFormatErrorText reports the latter, and RecordsKept maps selected
 * lines back to records. Both need the listing made from the same, unchanged record file, since it
 * holds positions and not copies. NewestSwapRecordOf is separate and compares records with the
 * timetable as it stands. Nothing here writes a file.
 */
#include "adjust/KbRecords.h"

#include "core/Backups.h"
#include "core/CellCoding.h"
#include "core/Formatting.h"
#include "core/Lookups.h"
#include "core/Model.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace adjust {

using namespace Module1;
using changes::RecordFileKind;

namespace {

const QString kLineEnd = QStringLiteral("\r\n");

// "2026年09月01日": the slashed date's year, month and day as they are written.
QString dateText(const QString& slashed)
{
    // Cuts at fixed positions, so month and day must have two digits: "2026/09/01" gives 2026, 09
    // and 01.
    return slashed.left(4) + QStringLiteral("年") + slashed.mid(5, 2) + QStringLiteral("月")
        + slashed.right(2) + QStringLiteral("日");
}

QString weekdayLabel(int weekday)
{
    return gDayLabels.inBounds({ 2, weekday }) ? gDayLabels(2, weekday) : QString();
}

// "星期一第1节张三　的数学": the lesson as it was.
QString lessonText(const changes::RecordedLesson& lesson)
{
    return weekdayLabel(lesson.weekday) + RecordPeriodText(lesson.period) + lesson.oldTeacherName
        + QStringLiteral("的") + lesson.oldCourseName;
}

// What follows the teacher in a replacement line: the course and, when the lesson has one, "在(007)实验室".
QString replacementTail(const QString& line)
{
    // Finds the three-digit course code after the teacher and keeps what follows: from
    // "老师的(012)数学在(007)实验室" the tail is "数学在(007)实验室". Without the mark the tail is empty and the
    // list line ends with the new teacher.
    static const QRegularExpression mark(QStringLiteral("老师的\\(\\d{3}\\)"));
    const QRegularExpressionMatch m = mark.match(line);
    if (!m.hasMatch())
        return {};
    QString tail = line.mid(m.capturedEnd());
    while (tail.endsWith(QLatin1Char(' ')))
        tail.chop(1);
    return tail;
}

QString kindWord(RecordFileKind kind)
{
    return kind == RecordFileKind::TemporaryChanges ? QStringLiteral("调") : QStringLiteral("代");
}

} // namespace

QString RecordPeriodText(int period)
{
    // When early self-study is period 1, the lessons are numbered from period 2 on, so period 4
    // reads "第3节"; otherwise the period keeps its own number in two digits, "第04节".
    if (gEarlyStudyFirstPeriod == 1) {
        if (period == 1)
            return QStringLiteral("早自习");
        return QStringLiteral("第") + NumberText(period - 1) + QStringLiteral("节");
    }
    return QStringLiteral("第") + QStringLiteral("%1").arg(period, 2, 10, QLatin1Char('0'))
        + QStringLiteral("节");
}

QString RecordListLine(const changes::ChangeRecord& record)
{
    // Class names usually end in "班" already ("初一１班"); the word is not doubled.
    const QString cls
        = record.classLine.endsWith(QChar(0x73ED)) ? record.classLine : record.classLine + QChar(0x73ED);
    QString line = cls + QStringLiteral("在") + dateText(record.startDate) + QStringLiteral("至")
        + dateText(record.endDate) + QStringLiteral("的范围内");
    const std::vector<changes::RecordedLesson>& lessons = record.lessons;
    // The number of lessons alone picks the wording: one is a replacement, more are joined as a
    // swap. The replacement's course and room come from the record's twelfth line, and value()
    // gives an empty text when the record is shorter.
    if (lessons.size() == 1) {
        // One lesson changed (a forced change or a substitution): what it became.
        line += lessonText(lessons[0]) + QStringLiteral("改") + lessons[0].newTeacherName
            + replacementTail(record.lines.value(11));
        return line;
    }
    for (std::size_t j = 0; j < lessons.size(); ++j)
        line += (j > 0 ? QStringLiteral("和") : QString()) + lessonText(lessons[j]);
    return line + QStringLiteral("对调");
}

RecordListing ListRecords(const changes::RecordFile& file)
{
    RecordListing listing;
    for (std::size_t i = 0; i < file.records.size(); ++i) {
        const changes::ChangeRecord& record = file.records[i];
        // A record that was read but has no lessons is treated as unreadable too, because
        // RecordListLine would have nothing to show for it but "对调".
        if (!record.readable || record.lessons.empty()) {
            listing.unreadable.push_back(int(i));
            continue;
        }
        // The line and its record position are added together; RecordsKept relies on both lists
        // having the same length and order.
        listing.lines << RecordListLine(record);
        listing.recordIndex.push_back(int(i));
    }
    return listing;
}

QString RecordFormatErrorText(
    const changes::RecordFile& file, const RecordListing& listing, changes::RecordFileKind kind)
{
    QString text;
    for (int i : listing.unreadable) {
        const changes::ChangeRecord& record = file.records[std::size_t(i)];
        text += QStringLiteral("　　第") + NumberText(record.number) + QStringLiteral("个")
            + changes::RecordWord(kind) + QStringLiteral("（从第") + NumberText(record.firstLine)
            + QStringLiteral("行开始）格式错误：") + record.problem + QStringLiteral("。") + kLineEnd;
    }
    const QFileInfo base(gFileBasePath);
    QStringList names;
    for (const char* suffix :
        { ".dat", "_Rm.txt", "_Qxsz.txt", "_Bjsz.txt", "_Kb.txt", "_Dk.txt", "_Daik.txt" })
        names << base.fileName() + QString::fromLatin1(suffix);
    return text + QStringLiteral("　　列表中没有这些记录；删除其他记录时，这些记录原样留在文件中。")
        + kLineEnd + QStringLiteral("　　如果找不到原因，请把文件夹“")
        + QDir::toNativeSeparators(base.absolutePath()) + QStringLiteral("”中本排课文件的数据文件")
        + names.join(QStringLiteral("、")) + QStringLiteral("用电子邮件发给技术支持。");
}

std::vector<changes::ChangeRecord> RecordsKept(
    const changes::RecordFile& file, const RecordListing& listing, const QSet<int>& selectedLines)
{
    QSet<int> dropped;
    for (int line : selectedLines)
        if (line >= 0 && line < int(listing.recordIndex.size()))
            dropped.insert(listing.recordIndex[std::size_t(line)]);
    std::vector<changes::ChangeRecord> kept;
    for (std::size_t i = 0; i < file.records.size(); ++i) {
        if (dropped.contains(int(i)))
            continue;
        changes::ChangeRecord record = file.records[i];
        // Works on a copy, so the file passed in keeps its lines. Only the tenth line, the lesson
        // count, is rewritten from the lessons read; unreadable or shorter records pass through
        // untouched.
        if (record.readable && record.lines.size() > 9)
            record.lines[9] = platform::GbkTextWriter::numberField(qsizetype(record.lessons.size()));
        kept.push_back(std::move(record));
    }
    return kept;
}

int NewestSwapRecordOf(
    const changes::RecordFile& file, int grade, int cls, int day1, int period1, int day2, int period2)
{
    // True when the recorded lesson lies at one of the two places and layer 2 of the class holds
    // the recorded new course and teacher there. A swap that a later change has overwritten fails
    // this test.
    const auto swapped = [&](const changes::RecordedLesson& l) {
        if (!((l.weekday == day1 && l.period == period1) || (l.weekday == day2 && l.period == period2)))
            return false;
        if (!gClassTimetable.inBounds({ 2, l.weekday, l.period, grade, cls }))
            return false;
        const ClassCell now = ParseClassCell(gClassTimetable(2, l.weekday, l.period, grade, cls));
        return now.course == l.newCourse && now.teacher == l.newTeacher;
    };
    // Runs from the end of the file, so the first match is the one stored last.
    for (int i = int(file.records.size()) - 1; i >= 0; --i) {
        const changes::ChangeRecord& r = file.records[std::size_t(i)];
        if (!r.readable || r.isUnifiedLesson() || r.lessons.size() != 2)
            continue;
        const changes::RecordedLesson& a = r.lessons[0];
        const changes::RecordedLesson& b = r.lessons[1];
        // Both lessons could match the same place, which would not be a swap between the two, so
        // equal places are ruled out before the timetable is compared.
        if ((a.weekday == b.weekday && a.period == b.period) || !swapped(a) || !swapped(b))
            continue;
        int g = 0, c = 0;
        // The record stores the class as text; it counts only when that name leads back to the
        // grade and class asked for.
        FindClassByName(r.classLine, g, c);
        if (g == grade && c == cls)
            return i;
    }
    return -1;
}

QString RecordDeletionQuestion(
    changes::RecordFileKind kind, const QString& recordPath, const QString& backupPath, int selectedCount)
{
    const QString word = kindWord(kind);
    const QString fileWord = QStringLiteral("临时") + word + QStringLiteral("课记录文件");
    // The text tells the user that the backup has been made, so the copy must exist at backupPath
    // before this question is shown.
    return QStringLiteral("　　系统已把") + fileWord + QStringLiteral("备份为“")
        + QDir::toNativeSeparators(backupPath) + QStringLiteral("”，然后将在") + fileWord
        + QStringLiteral("中删除被选的") + NumberText(selectedCount) + QStringLiteral("个")
        + changes::RecordWord(kind) + QStringLiteral("。") + kLineEnd
        + QStringLiteral("　　如果需要恢复原来的") + word + QStringLiteral("课文件，就在文件管理器中删除")
        + fileWord + QStringLiteral("“") + QDir::toNativeSeparators(recordPath)
        + QStringLiteral("”，再把备份文件复制到该文件夹，用“重命名”方法把它的文件名改为“")
        + QFileInfo(recordPath).fileName() + QStringLiteral("”。") + kLineEnd
        + QStringLiteral("　　现在删除被选的") + changes::RecordWord(kind) + QStringLiteral("吗？");
}

QString FreshDeletionBackupLabel(const QString& recordPath, changes::RecordFileKind kind)
{
    const QString label = QStringLiteral("删除") + kindWord(kind) + QStringLiteral("课记录前");
    // The folder and name that BackupDataFile gives the copy.
    const QFileInfo source(recordPath);
    QString folder = BackupFolderForToday();
    // Without a file folder the copy goes beside the record file, in a subfolder that takes just
    // the last part of the backup folder's name.
    if (gFileFolder.isEmpty())
        folder = source.absolutePath() + QLatin1Char('/') + QFileInfo(folder).fileName();
    const QString stem
        = folder + QLatin1Char('/') + source.completeBaseName() + QLatin1Char('_') + NowTextShortYear();
    QString fresh = label;
    // Tries the plain label, then numbers from 2: if the plain copy and "（2）" exist, the result
    // ends in "（3）". Only the label is returned, not the path that was tested.
    for (int k = 2; QFileInfo::exists(stem + fresh + QStringLiteral("备份.txt")); ++k)
        fresh = label + QStringLiteral("（") + NumberText(k) + QStringLiteral("）");
    return fresh;
}

} // namespace adjust
