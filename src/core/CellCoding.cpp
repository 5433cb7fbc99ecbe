#include "core/CellCoding.h"

#include "core/Model.h"
#include "platform/VbString.h"

namespace Module1 {

using platform::Code;
using platform::Mid;

namespace {

// The numeric value of a field of a cell, 0 when it holds no number.
int field(const QString& cell, int start, int len)
{
    return int(platform::Val(Mid(cell, start, len)));
}

// Teacher and room cells share one layout: course (3), then grade (2) and class (2) of a class lesson or
// "9" and the number (3) of a unified lesson, then the room (teacher cells) or the teacher (room cells).
struct LessonFields {
    bool unified = false;
    int course = 0;
    int grade = 0;
    int classNo = 0;
    int unifiedLesson = 0;
    int last = 0;
};

LessonFields splitLessonCell(const QString& cell)
{
    LessonFields f;
    f.course = field(cell, 1, 3);
    f.last = field(cell, 8, 3);
    f.unified = Mid(cell, 4, 1) == QLatin1String("9"); // grade codes never reach 90
    if (f.unified) {
        f.unifiedLesson = field(cell, 5, 3);
    } else {
        f.grade = field(cell, 4, 2);
        f.classNo = field(cell, 6, 2);
    }
    return f;
}

// Cell texts of up to four codes, written into one buffer of characters and made a text once: the
// timetable store builds them for every lesson it places. A negative code is written as Code() writes it.
class CellTextBuffer {
public:
    void append(int n, int width)
    {
        if (n < 0) {
            for (const QChar ch : Code(n, width))
                put(ch.unicode());
            return;
        }
        char16_t digits[10];
        int count = 0;
        do {
            digits[count++] = char16_t(u'0' + n % 10);
            n /= 10;
        } while (n > 0);
        for (int i = count; i < width; ++i)
            put(u'0');
        while (count > 0)
            put(digits[--count]);
    }
    void append(QChar ch) { put(ch.unicode()); }
    QString text() const
    {
        return m_spill.isEmpty() ? QString(reinterpret_cast<const QChar*>(m_chars), m_size) : m_spill;
    }

private:
    static constexpr int kCapacity = 48;
    void put(char16_t ch)
    {
        if (m_spill.isEmpty() && m_size < kCapacity) {
            m_chars[m_size++] = ch;
            return;
        }
        if (m_spill.isEmpty())
            m_spill = QString(reinterpret_cast<const QChar*>(m_chars), m_size);
        m_spill += QChar(ch);
    }
    char16_t m_chars[kCapacity]; // the first m_size are written
    int m_size = 0;
    QString m_spill; // the text once it outgrows the buffer
};

// True when the code is written in exactly `width` digits (3 or 2): not negative, not too long.
bool fitsCodeWidth(int n, int width)
{
    return n >= 0 && n < (width == 2 ? 100 : 1000);
}

// Writes a code that fits its width as that many digits, from `at` on.
void putFixedDigits(QChar* at, int n, int width)
{
    for (int i = width - 1; i >= 0; --i) {
        at[i] = QChar(char16_t(u'0' + n % 10));
        n /= 10;
    }
}

// The ten characters of a cell whose codes each fit their widths, written straight into the new text:
// the common case, which the timetable store builds for every lesson it writes. The caller has checked
// the widths. A class cell: course, teacher (or unified lesson) and room, then the kind.
QString fixedClassText(int course, int teacherOrLesson, int room, QChar kind)
{
    QString text(10, Qt::Uninitialized);
    QChar* at = text.data();
    putFixedDigits(at, course, 3);
    putFixedDigits(at + 3, teacherOrLesson, 3);
    putFixedDigits(at + 6, room, 3);
    at[9] = kind;
    return text;
}

// A teacher or room cell of a class lesson: course, grade, class and the last code.
QString fixedLessonText(int course, int grade, int cls, int last)
{
    QString text(10, Qt::Uninitialized);
    QChar* at = text.data();
    putFixedDigits(at, course, 3);
    putFixedDigits(at + 3, grade, 2);
    putFixedDigits(at + 5, cls, 2);
    putFixedDigits(at + 7, last, 3);
    return text;
}

QString lessonCellText(int course, int grade, int cls, int last)
{
    if (fitsCodeWidth(course, 3) && fitsCodeWidth(grade, 2) && fitsCodeWidth(cls, 2)
        && fitsCodeWidth(last, 3))
        return fixedLessonText(course, grade, cls, last);
    CellTextBuffer text;
    text.append(course, 3);
    text.append(grade, 2);
    text.append(cls, 2);
    text.append(last, 3);
    return text.text();
}

QString unifiedCellText(int course, int unifiedLesson, int last)
{
    return Code(course, 3) + QLatin1Char('9') + Code(unifiedLesson, 3) + Code(last, 3);
}

} // namespace

// ---- Class cells ----------------------------------------------------------------------------------------

QString StripJoinMarks(const QString& cell)
{
    return cell.endsWith(kJoinMark) ? cell.left(kCellCodeLength) : cell;
}

int JoinMarkCount(const QString& cell)
{
    int n = 0;
    for (qsizetype i = cell.size() - 1; i >= kCellCodeLength && cell.at(i) == kJoinMark; --i)
        ++n;
    return n;
}

ClassCell ParseClassCell(const QString& cell)
{
    ClassCell c;
    const QString text = StripJoinMarks(cell);
    if (text.isEmpty())
        return c;
    c.joinMarks = JoinMarkCount(cell);
    c.kind = text.back();
    c.course = field(text, 1, 3);
    c.room = field(text, 7, 3);
    // A unified lesson carries its number where a lesson carries its teacher.
    if (platform::Val(QString(c.kind)) < 5)
        c.teacher = field(text, 4, 3);
    else
        c.unifiedLesson = field(text, 4, 3);
    return c;
}

QString ClassCell::text() const
{
    if (isFree())
        return {};
    return ClassCellText(course, isUnified() ? unifiedLesson : teacher, room, kind);
}

QString ClassCellText(int course, int teacherOrLesson, int room, QChar kind)
{
    if (fitsCodeWidth(course, 3) && fitsCodeWidth(teacherOrLesson, 3) && fitsCodeWidth(room, 3)
        && !kind.isNull())
        return fixedClassText(course, teacherOrLesson, room, kind);
    CellTextBuffer text;
    text.append(course, 3);
    text.append(teacherOrLesson, 3);
    text.append(room, 3);
    text.append(kind);
    return text.text();
}

void DecodeClassCell(
    int grade, int cls, int day, int period, int& course, int& teacher, int& room, QString& kind)
{
    const ClassCell c = ParseClassCell(gClassTimetable(gTimetableLayer, day, period, grade, cls));
    course = c.course;
    teacher = c.teacher;
    room = c.room;
    kind = c.isFree() ? QString() : QString(c.kind);
}

// ---- Teacher cells --------------------------------------------------------------------------------------

bool IsTeacherBlock(const QString& cell)
{
    return !cell.isEmpty() && platform::Val(cell) <= 9;
}

TeacherCell ParseTeacherCell(const QString& cell)
{
    TeacherCell t;
    if (cell.isEmpty())
        return t;
    if (IsTeacherBlock(cell)) {
        t.form = TeacherCell::Form::Block;
        t.block = int(platform::Val(cell));
        return t;
    }
    const LessonFields f = splitLessonCell(cell);
    t.form = f.unified ? TeacherCell::Form::Unified : TeacherCell::Form::Lesson;
    t.course = f.course;
    t.grade = f.grade;
    t.classNo = f.classNo;
    t.unifiedLesson = f.unifiedLesson;
    t.room = f.last;
    return t;
}

QString TeacherLessonCellText(int course, int grade, int cls, int room)
{
    return lessonCellText(course, grade, cls, room);
}

QString TeacherUnifiedCellText(int course, int unifiedLesson, int room)
{
    return unifiedCellText(course, unifiedLesson, room);
}

const std::vector<TeacherBlockReasonRow>& TeacherBlockReasons()
{
    static const std::vector<TeacherBlockReasonRow> rows { { kBlockTeacherRequest, u"教师要求",
                                                               u"教师要求不排" },
        { kBlockEdgePeriods, u"下午首节和上午末节不都排", u"" },
        { kBlockTeacherPair, u"两人不同时排某节", u"" }, { kBlockMeeting, u"会议", u"会议" },
        { kBlockResearch, u"教研活动", u"教研活动" }, { kBlockPreparation, u"备课活动", u"备课活动" },
        { kBlockOther, u"其他原因", u"其他原因" } };
    return rows;
}

QStringList TeacherBlockEntryReasons()
{
    QStringList words;
    for (const TeacherBlockReasonRow& row : TeacherBlockReasons())
        if (*row.entry)
            words << QString::fromUtf16(row.entry);
    return words;
}

QString TeacherBlockReason(const QString& cell)
{
    if (!IsTeacherBlock(cell))
        return {};
    const int digit = cell.toInt();
    for (const TeacherBlockReasonRow& row : TeacherBlockReasons())
        if (row.block == digit)
            return QString::fromUtf16(row.report);
    return QStringLiteral("学校要求");
}

QString TeacherBlockGlyph(const QString& cell)
{
    if (cell == QLatin1String("3"))
        return QStringLiteral("■");
    if (cell == QLatin1String("4"))
        return QStringLiteral("◆");
    return cell;
}

// ---- Room cells -----------------------------------------------------------------------------------------

RoomCell ParseRoomCell(const QString& cell)
{
    RoomCell r;
    if (cell.isEmpty())
        return r;
    const LessonFields f = splitLessonCell(cell);
    r.form = f.unified ? RoomCell::Form::Unified : RoomCell::Form::Lesson;
    r.course = f.course;
    r.grade = f.grade;
    r.classNo = f.classNo;
    r.unifiedLesson = f.unifiedLesson;
    r.teacher = f.last;
    return r;
}

QString RoomLessonCellText(int course, int grade, int cls, int teacher)
{
    return lessonCellText(course, grade, cls, teacher);
}

QString RoomUnifiedCellText(int course, int unifiedLesson, int teacher)
{
    return unifiedCellText(course, unifiedLesson, teacher);
}

} // namespace Module1
