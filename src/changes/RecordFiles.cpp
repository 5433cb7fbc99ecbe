/*
 * Turns lesson changes into text records and reads such records back. The writing side builds a
 * ten-line head and one or two line pairs from the model's globals and the change passed in, then
 * appends them to the file's existing bytes. The reading side cuts the file at its header lines
 * and parses each piece, but also keeps the raw lines, and a rewrite uses those raw lines instead
 * of the parsed fields. Both sides depend on the same labels and line order, so a change to the
 * format has to be made in both.
 */
#include "changes/RecordFiles.h"

#include "core/Formatting.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "platform/Clock.h"
#include "platform/Errors.h"
#include "platform/Gbk.h"
#include "platform/TextFile.h"
#include "platform/VbString.h"

#include <QFile>
#include <QRegularExpression>

#include <cmath>
#include <limits>
#include <optional>

namespace changes {

using namespace Module1;
using platform::Code;
using platform::kFullBlank;

namespace {

// These texts are both written and searched for, so changing one makes records already stored
// unreadable. The patterns in readLessonLine and splitRoomPart repeat some of the marks literally
// and must be changed together with the writers.
const QString kUnifiedLessonPrefix = QStringLiteral("统一课序号");
const QString kWrittenLabel = QStringLiteral("安排日期：");
const QString kStartLabel = QStringLiteral("改课开始日期：");
const QString kEndLabel = QStringLiteral("改课结束日期：");
const QString kCountLabel = QStringLiteral("改课节数：");
const QString kChangedTo = QStringLiteral("临时改为：");

// ---- Writing
// ------------------------------------------------------------------------------------------------

// Only ASCII blanks: a class or course name keeps its full-width blanks.
QString trimAscii(const QString& s)
{
    qsizetype from = 0, to = s.size();
    while (from < to && s.at(from) == QLatin1Char(' '))
        ++from;
    while (to > from && s.at(to - 1) == QLatin1Char(' '))
        --to;
    return s.mid(from, to - from);
}

// Width is counted in QChars, not bytes: "张三" at width 3 gets one full-width blank.
QString padded(const QString& s, int width)
{
    return s + platform::Repeat(kFullBlank, width - int(s.size()));
}

QString teacherName(int teacher)
{
    // A code without a teacher gives an empty name, which the caller still pads, so the line keeps
    // its form.
    if (teacher < 1 || teacher > gTeacherCount || !gTeacherNames.inBounds({ 0, teacher }))
        return {};
    return gTeacherNames(0, teacher);
}

QString courseName(int course)
{
    return gCourseNames.inBounds({ course }) ? trimAscii(gCourseNames[course]) : QString();
}

// "在(007)实验室" when the lesson has a room, else "".
QString roomPart(int room)
{
    // Leaving the part out is how "no room" is stored: splitRoomPart returns room 0 when it finds
    // no mark.
    if (gRoomCount <= 0 || room <= 0)
        return {};
    return QStringLiteral("在(") + Code(room, 3) + QLatin1Char(')')
        + (gRoomNames.inBounds({ room }) ? gRoomNames[room] : QString());
}

// "(005)张三　老师的(002)数学": the part that lesson and replacement lines share.
QString teacherAndCourse(int teacher, int course)
{
    return QLatin1Char('(') + Code(teacher, 3) + QLatin1Char(')')
        + padded(teacherName(teacher), gTeacherNameWidth) + QStringLiteral("老师的(") + Code(course, 3)
        + QLatin1Char(')') + padded(courseName(course), gCourseNameWidth);
}

QString lessonLine(int day, int period, int teacher, int course, int room, const QString& reason = {})
{
    QString line = QStringLiteral("星期") + Code(day, 2) + QStringLiteral("第") + Code(period, 2)
        + QStringLiteral("节") + teacherAndCourse(teacher, course);
    // The reason must stand between the course and the room. The reader cuts the room off first
    // and then expects the reason at the very end of what remains.
    if (!reason.isEmpty())
        line += QStringLiteral("因") + reason;
    return line + roomPart(room) + kChangedTo;
}

QString replacementLine(int teacher, int course, int room)
{
    return teacherAndCourse(teacher, course) + roomPart(room);
}

// The leave reason takes exactly two characters in a record; a one-character reason gets "　" in front
// of it ("因　病"), as the date-range window writes it, so that the fields after it keep their places.
QString twoCharacterReason(const QString& reason)
{
    if (platform::Trim(reason).isEmpty())
        return {};
    if (reason.size() == 1)
        return kFullBlank + reason;
    // A longer reason is cut to its first two characters, because splitReason looks for "因"
    // exactly three characters from the end.
    return reason.left(2);
}

// Gives the ten lines that readRecord later addresses by index: header, class, then four pairs of
// label and value. lessonCount must equal the number of line pairs the caller adds, or the record
// is rejected when read. The leading apostrophe marks the start of a record, so no other line of a
// record may begin with one.
QStringList recordHead(RecordFileKind kind, const QString& classLine, int lessonCount)
{
    const QString title = kind == RecordFileKind::TemporaryChanges
        ? QStringLiteral("临时调课记录（不能随便修改，不能删除空格）")
        : QStringLiteral("临时代课记录");
    return { QLatin1Char('\'') + QString::fromUtf16(kProductName) + gTimetablePath + title, classLine,
        kWrittenLabel, DateTextSlashed(platform::today()), kStartLabel, gRangeStartDate, kEndLabel,
        gRangeEndDate, kCountLabel, platform::GbkTextWriter::numberField(lessonCount) };
}

QString noPermissionText(RecordFileKind kind)
{
    return QStringLiteral("　　因用户自定的使用密码输入错误，没有保存文件的权限，不能保存") + RecordWord(kind)
        + QStringLiteral("！");
}

RecordWriteResult refuseWithoutPermission(RecordFileKind kind)
{
    // The message is shown here, so a caller that gets NoPermission has nothing more to tell the
    // user. The same holds for the merged timetable and for failed writes below.
    ShowInfo(noPermissionText(kind));
    return { RecordWriteStatus::NoPermission, {} };
}

RecordWriteResult refuseMergedTimetable()
{
    ShowInfo(kMergedTimetableReadOnlyText);
    return { RecordWriteStatus::NoPermission, {} };
}

RecordWriteResult writeFailed(RecordFileKind kind, const QString& errorText)
{
    ShowError(QStringLiteral("　　") + RecordWord(kind) + QStringLiteral("没有保存！") + errorText
        + QStringLiteral("原来的记录文件没有改变。"));
    return { RecordWriteStatus::Failed, errorText };
}

// Appends through a whole new copy of the file, so that a failed write leaves the records stored before.
// The caller has checked the usage password.
RecordWriteResult appendRecord(RecordFileKind kind, const QString& path, const QStringList& lines)
{
    QByteArray bytes;
    QFile old(path);
    // A file that does not exist yet is no error; the bytes stay empty and the record becomes the
    // first one.
    if (old.exists()) {
        if (!old.open(QIODevice::ReadOnly))
            return writeFailed(kind, QStringLiteral("文件“%1”无法读取：%2").arg(path, old.errorString()));
        bytes = old.readAll();
        old.close();
        // A last line without its line end (an edited file) must not run into the new header line.
        if (!bytes.isEmpty() && !bytes.endsWith('\n'))
            bytes += "\r\n";
    }
    // Only the new record is encoded. The older bytes are carried over without being decoded, so
    // appending cannot alter records already stored, whatever they contain.
    platform::GbkTextWriter text;
    for (const QString& line : lines)
        text.writeLine(line);
    QByteArray record;
    // A record that cannot be encoded ends the append here, before anything is saved.
    if (const platform::SaveResult refused = platform::encodeForFile(path, text.text(), record); !refused)
        return writeFailed(kind, refused.errorText);
    bytes += record;
    if (const platform::SaveResult r = platform::saveBytesAtomically(path, bytes); !r)
        return writeFailed(kind, r.errorText);
    return { RecordWriteStatus::Written, {} };
}

// ---- Reading
// ------------------------------------------------------------------------------------------------

bool failRecord(ChangeRecord& record, const QString& problem)
{
    // Returns false so that each check in readRecord can record its problem and leave in a single
    // statement.
    record.readable = false;
    record.problem = problem;
    return false;
}

// A stored date as "YYYY/MM/DD"; "" stays "" (a record written before any range was chosen).
bool readDate(const QString& text, QString& date)
{
    // Text that is no date makes the conversion throw; this is turned into a plain false so that
    // one bad record does not stop the reading of the file.
    try {
        date = DateTextSlashed(text);
        return true;
    } catch (const platform::RuntimeError&) {
        return false;
    }
}

// Splits what follows a course code into the course name (with the leave reason, if any) and the room
// part "在(007)实验室".
void splitRoomPart(const QString& tail, QString& beforeRoom, int& room, QString& roomName)
{
    static const QRegularExpression roomMark(QStringLiteral("在\\((\\d{3})\\)"));
    const QRegularExpressionMatch m = roomMark.match(tail);
    if (!m.hasMatch()) {
        beforeRoom = tail;
        room = 0;
        roomName.clear();
        return;
    }
    beforeRoom = tail.left(m.capturedStart());
    room = m.captured(1).toInt();
    roomName = tail.mid(m.capturedEnd());
}

// In a substitution the course name (c characters) may be followed by "因" and the 2-character reason.
// Without the record's own c this is read from the end: "因" third from the end, at least the two
// characters of a course name before it, a reason that is not blank, and a text that is not simply the
// course's own name (a course named "生物基因学" ends in "因学" by itself).
void splitReason(const QString& text, int course, QString& name, QString& reason)
{
    name = text;
    reason.clear();
    const qsizetype n = text.size();
    if (n < 5 || text.at(n - 3) != QChar(0x56E0)) // "因"
        return;
    const QString candidate = text.right(2);
    if (platform::Trim(candidate).isEmpty())
        return;
    if (gCourseNames.inBounds({ course }) && !platform::Trim(gCourseNames[course]).isEmpty()
        && platform::Trim(gCourseNames[course]) == platform::Trim(text))
        return;
    name = text.left(n - 3);
    reason = candidate;
}

bool readLessonLine(const QString& line, RecordFileKind kind, RecordedLesson& lesson)
{
    // The teacher's name ends at the first "老师的(" followed by a three-digit code and a bracket,
    // whatever its padding. Only the form is checked: weekday 99 would match, so these numbers
    // need a bounds test before they index a timetable.
    static const QRegularExpression form(QStringLiteral(
        "^星期(\\d\\d)第(\\d\\d)节\\((\\d{3})\\)(.*?)老师的\\((\\d{3})\\)(.*)临时改为：[ ]*$"));
    const QRegularExpressionMatch m = form.match(line);
    if (!m.hasMatch())
        return false;
    lesson.weekday = m.captured(1).toInt();
    lesson.period = m.captured(2).toInt();
    lesson.oldTeacher = m.captured(3).toInt();
    lesson.oldTeacherName = m.captured(4);
    lesson.oldCourse = m.captured(5).toInt();
    QString courseAndReason;
    // The room has to come off first, since splitReason counts from the end of the text.
    splitRoomPart(m.captured(6), courseAndReason, lesson.oldRoom, lesson.oldRoomName);
    // Temporary changes are written without a reason, so there the whole text is the course name,
    // even if it contains "因".
    if (kind == RecordFileKind::Substitutions)
        splitReason(courseAndReason, lesson.oldCourse, lesson.oldCourseName, lesson.leaveReason);
    else
        lesson.oldCourseName = courseAndReason;
    return true;
}

bool readReplacementLine(const QString& line, RecordedLesson& lesson)
{
    // No closing mark follows here, so the room name, or the course name when there is no room,
    // runs to the end of the line. The last group is lazy to leave trailing ASCII blanks out of
    // it.
    static const QRegularExpression form(
        QStringLiteral("^\\((\\d{3})\\)(.*?)老师的\\((\\d{3})\\)(.*?)[ ]*$"));
    const QRegularExpressionMatch m = form.match(line);
    if (!m.hasMatch())
        return false;
    lesson.newTeacher = m.captured(1).toInt();
    lesson.newTeacherName = m.captured(2);
    lesson.newCourse = m.captured(3).toInt();
    splitRoomPart(m.captured(4), lesson.newCourseName, lesson.newRoom, lesson.newRoomName);
    return true;
}

QString lineText(const QString& line)
{
    return QStringLiteral("“") + line + QStringLiteral("”");
}

// The number of a unified lesson's class line ("统一课序号" + digits), or nothing when what follows the
// prefix is no whole number a code can hold (a damaged "统一课序号1e30").
std::optional<int> unifiedNumberOf(const QString& classLine)
{
    // The range is tested while the value is still a double, because converting one that does not
    // fit into an int is undefined. The negated test also turns away NaN, for which both
    // comparisons are false.
    const double v = std::nearbyint(platform::Val(classLine.mid(kUnifiedLessonPrefix.size())));
    if (!(v >= 0 && v <= double(std::numeric_limits<int>::max())))
        return std::nullopt;
    return int(v);
}

bool readRecord(ChangeRecord& record, RecordFileKind kind)
{
    const QStringList& l = record.lines;
    // Text standing before the first header reaches this function as a record of its own and is
    // rejected here.
    if (!l.value(0).startsWith(QLatin1Char('\'')))
        return failRecord(record,
            QStringLiteral("记录不是以“'") + QString::fromUtf16(kProductName)
                + QStringLiteral("”开头的标题行开始的"));
    // Indexes 1 to 9 are read below, so ten lines must be certain first. The message says twelve
    // because a valid record has at least one lesson pair.
    if (l.size() < 10)
        return failRecord(record,
            QStringLiteral("记录不完整，只有") + NumberText(l.size()) + QStringLiteral("行（至少应有12行）"));
    // Must be set before isUnifiedLesson() is asked, which looks at this field.
    record.classLine = l[1];
    if (platform::Trim(record.classLine).isEmpty())
        return failRecord(record, QStringLiteral("记录的第2行应当是班级名称，却是空行"));
    if (record.isUnifiedLesson() && !unifiedNumberOf(record.classLine))
        return failRecord(record,
            QStringLiteral("记录的第2行") + lineText(record.classLine)
                + QStringLiteral("中的统一课序号不是0到2147483647之间的整数"));
    const struct {
        int index;
        const QString& label;
    } labels[] = { { 2, kWrittenLabel }, { 4, kStartLabel }, { 6, kEndLabel }, { 8, kCountLabel } };
    for (const auto& label : labels)
        if (platform::Trim(l[label.index]) != label.label)
            return failRecord(record,
                QStringLiteral("记录的第") + NumberText(label.index + 1) + QStringLiteral("行应当是“")
                    + label.label + QStringLiteral("”，却是") + lineText(l[label.index]));
    // The entries refer to the record's own fields, so readDate fills them directly. When a later
    // date fails, the earlier ones stay filled in a record that is not readable.
    const struct {
        int index;
        QString& date;
    } dates[] = { { 3, record.writtenDate }, { 5, record.startDate }, { 7, record.endDate } };
    for (const auto& d : dates)
        if (!readDate(l[d.index], d.date))
            return failRecord(record, lineText(l[d.index]) + QStringLiteral("不是日期"));
    // A change ends on or after the day it starts: a record whose dates run backwards holds no day.
    if (!record.startDate.isEmpty() && !record.endDate.isEmpty()
        && DateFromText(record.endDate) < DateFromText(record.startDate))
        return failRecord(record,
            QStringLiteral("记录的结束日期") + lineText(l[7]) + QStringLiteral("在开始日期") + lineText(l[5])
                + QStringLiteral("以前"));

    // At most three digits, so the conversion cannot overflow. A text of another form gives 0 and
    // is refused together with a written zero.
    static const QRegularExpression countForm(QStringLiteral("^\\s*(\\d{1,3})\\s*$"));
    const QRegularExpressionMatch count = countForm.match(l[9]);
    const int n = count.hasMatch() ? count.captured(1).toInt() : 0;
    if (n < 1)
        return failRecord(record, QStringLiteral("改课节数") + lineText(l[9]) + QStringLiteral("不对"));
    // The exact length makes the indexing in the loop valid: with n = 2 there must be 14 lines,
    // and the last index used is 11 + 2 = 13.
    if (l.size() != 10 + 2 * n)
        return failRecord(record,
            QStringLiteral("改课节数是") + NumberText(n) + QStringLiteral("，记录却有")
                + NumberText(l.size() - 10) + QStringLiteral("行改课内容（应有") + NumberText(2 * n)
                + QStringLiteral("行）"));
    for (int j = 0; j < n; ++j) {
        RecordedLesson lesson;
        const QString& first = l[10 + 2 * j];
        const QString& second = l[11 + 2 * j];
        if (!readLessonLine(first, kind, lesson))
            return failRecord(record, lineText(first) + QStringLiteral("不是原来的课的格式"));
        if (!readReplacementLine(second, lesson))
            return failRecord(record, lineText(second) + QStringLiteral("不是改后的课的格式"));
        // Added only when both lines of the pair were read. If a later pair fails, the earlier
        // lessons remain in the record, so readable has to be checked before lessons is used.
        record.lessons.push_back(lesson);
    }
    // Set only after every check has passed; until then the record keeps its default of false.
    record.readable = true;
    return true;
}

} // namespace

QString RecordWord(RecordFileKind kind)
{
    return kind == RecordFileKind::TemporaryChanges ? QStringLiteral("临时调课记录")
                                                    : QStringLiteral("临时代课记录");
}

bool ChangeRecord::isUnifiedLesson() const
{
    return classLine.startsWith(kUnifiedLessonPrefix);
}

int ChangeRecord::unifiedLessonNumber() const
{
    // Returns 0 for an ordinary class too, so 0 alone does not tell a unified lesson apart; ask
    // isUnifiedLesson() for that.
    return isUnifiedLesson() ? unifiedNumberOf(classLine).value_or(0) : 0;
}

RecordFile ReadRecordFile(const QString& path, RecordFileKind kind)
{
    RecordFile file;
    if (path.isEmpty() || !QFile::exists(path))
        return file;
    // Set before the reading, so a caller can tell a file that cannot be read (found, with
    // readError) from one that does not exist.
    file.found = true;
    QStringList lines;
    if (!platform::readGbkLines(path, lines, &file.readError))
        return file;

    // Every record begins with its own header line; empty lines between records are passed over.
    qsizetype i = 0;
    // Skipped lines still count: with two empty lines in front, the first record gets firstLine 3,
    // as an editor would show it.
    while (i < lines.size() && lines[i].isEmpty())
        ++i;
    while (i < lines.size()) {
        ChangeRecord record;
        record.number = int(file.records.size()) + 1;
        record.firstLine = int(i) + 1;
        const qsizetype start = i++;
        while (i < lines.size() && !lines[i].startsWith(QLatin1Char('\'')))
            ++i;
        record.lines = lines.mid(start, i - start);
        // Empty lines at the end would break the exact line count in readRecord. Empty lines
        // inside a record stay and are counted.
        while (!record.lines.isEmpty() && record.lines.last().isEmpty())
            record.lines.removeLast();
        // The return value is not needed, as the record carries its own readable flag and problem.
        // It is stored either way, so that numbering and rewriting cover the unreadable ones too.
        readRecord(record, kind);
        file.records.push_back(std::move(record));
    }
    return file;
}

QStringList TempChangeRecordLines(const CurrentChange& c, int grade, int cls, TempChangeKind kind)
{
    const bool swap = kind == TempChangeKind::Swap;
    QStringList lines
        = recordHead(RecordFileKind::TemporaryChanges, trimAscii(gClassNames(grade, cls)), swap ? 2 : 1);
    lines << lessonLine(c.changeDay1, c.changePeriod1, c.changeTeacher1, c.changeCourse1, c.changeRoom1)
          << replacementLine(c.changeTeacher2, c.changeCourse2, c.changeRoom2);
    // The second pair is the first one mirrored: at slot 2 the lesson of teacher 2 gives way to
    // that of teacher 1. A swap thus has 14 lines and a forced change 12, where day 2 and period 2
    // are not written at all.
    if (swap)
        lines << lessonLine(c.changeDay2, c.changePeriod2, c.changeTeacher2, c.changeCourse2, c.changeRoom2)
              << replacementLine(c.changeTeacher1, c.changeCourse1, c.changeRoom1);
    return lines;
}

QStringList SubstitutionRecordLines(const CurrentChange& c, int grade, int cls)
{
    // Below grade 1 there is no class to name, and cls is used as the unified lesson's number
    // instead of an index into gClassNames.
    const QString classLine
        = grade < 1 ? kUnifiedLessonPrefix + Code(cls, 3) : trimAscii(gClassNames(grade, cls));
    QStringList lines = recordHead(RecordFileKind::Substitutions, classLine, 1);
    lines << lessonLine(c.changeDay1, c.changePeriod1, c.changeTeacher1, c.changeCourse1, c.changeRoom1,
        twoCharacterReason(gLeaveReason))
          << replacementLine(c.changeTeacher2, c.changeCourse2, c.changeRoom2);
    return lines;
}

RecordWriteResult AppendTempChangeRecord(const CurrentChange& change, int grade, int cls, TempChangeKind kind)
{
    // Asked before the password, so a merged timetable gets its own message whatever the password
    // state.
    if (gMergedTimetable)
        return refuseMergedTimetable();
    if (gUsagePasswordState != 2)
        return refuseWithoutPermission(RecordFileKind::TemporaryChanges);
    // The lines are built only once saving is allowed. They take the names, widths and date range
    // from the model at this moment, so the range must already be set.
    return appendRecord(RecordFileKind::TemporaryChanges, gTempChangeRecordsPath,
        TempChangeRecordLines(change, grade, cls, kind));
}

RecordWriteResult AppendSubstitutionRecord(const CurrentChange& change, int grade, int cls)
{
    if (gMergedTimetable)
        return refuseMergedTimetable();
    if (gUsagePasswordState != 2)
        return refuseWithoutPermission(RecordFileKind::Substitutions);
    return appendRecord(
        RecordFileKind::Substitutions, gSubstitutionRecordsPath, SubstitutionRecordLines(change, grade, cls));
}

RecordWriteResult SaveRecordFile(
    const QString& path, RecordFileKind kind, const std::vector<ChangeRecord>& records)
{
    if (gMergedTimetable)
        return refuseMergedTimetable();
    if (gUsagePasswordState != 2)
        return refuseWithoutPermission(kind);
    // Writes the raw lines and not the parsed fields, so a record the reader could not understand
    // survives as well. Empty lines between records were dropped in reading and do not come back.
    // An empty list is not refused; it commits a text without lines.
    platform::GbkTextWriter text;
    for (const ChangeRecord& record : records)
        for (const QString& line : record.lines)
            text.writeLine(line);
    if (const platform::SaveResult r = text.commit(path); !r)
        return writeFailed(kind, r.errorText);
    return { RecordWriteStatus::Written, {} };
}

} // namespace changes
