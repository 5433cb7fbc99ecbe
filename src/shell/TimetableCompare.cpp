/*
 * Compares the class timetables in memory with those of another timetable file and lists the cells
 * that differ. compareTimetables checks the size of its own table, reads only the head of the file
 * to compare days and periods, and then reads as many class blocks as there are classes in memory.
 * Both sides are walked in the same order, grade by grade. Format errors travel as Damaged
 * exceptions from the line reader to readOtherTimetable, which turns them into a status and a line
 * number.
 */
#include "shell/TimetableCompare.h"

#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Model.h"
#include "platform/FieldReader.h"
#include "platform/TextFile.h"
#include "platform/VbString.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

using namespace Module1;

namespace shell {

namespace {

using platform::kCrLf;

// The bounds of the comparison's table: days 0..14, periods 0..20, grade codes 0..17, classes 0..72.
constexpr int kCompareMaxDay = 14;
constexpr int kCompareMaxPeriod = 20;
constexpr int kCompareMaxGrade = 17;
constexpr int kCompareMaxClass = 72;

// Carries the 1-based number of the offending line. It is caught inside readOtherTimetable and
// does not reach callers.
struct Damaged {
    int line;
};

// Hands out lines in order. It keeps a reference to the list, which must outlive it.
class Lines {
public:
    explicit Lines(const QStringList& lines)
        : m_lines(lines)
    {
    }
    QString take()
    {
        // Running out of lines counts as damage, reported one past the last line: a file of 40
        // lines gives 41.
        if (m_next >= m_lines.size())
            throw Damaged { int(m_next) + 1 };
        return m_lines.at(m_next++);
    }
    // The count of lines taken, which is also the 1-based number of the line taken last; errors
    // found after take() use it.
    int line() const { return int(m_next); }
    // Blank lines at the end of the file count as the end, not as the start of another class.
    bool atEnd() const
    {
        for (qsizetype i = m_next; i < m_lines.size(); ++i)
            if (!m_lines.at(i).trimmed().isEmpty())
                return false;
        return true;
    }
    void label()
    {
        if (!take().startsWith(QLatin1Char('\'')))
            throw Damaged { line() };
    }
    // Only the first field of the line is read. The range test comes before int(v), so a huge
    // number never reaches the conversion; the last test rejects fractions such as 3.5.
    int number(int lo, int hi)
    {
        double v = 0;
        if (!platform::FieldReader::parseNumber(platform::FieldReader::splitFields(take()).value(0), v)
            || v < lo || v > hi || v != int(v))
            throw Damaged { line() };
        return int(v);
    }

private:
    const QStringList& m_lines;
    qsizetype m_next = 0;
};

// A cell as the comparison sees it: its code without the "*" marks that join consecutive periods.
QString cellCode(const QString& cell)
{
    QString code = platform::TrimRight(cell);
    code.remove(QLatin1Char('*'));
    return code.left(10);
}

QString nameAt(const TextArray1& names, int index)
{
    return index >= 0 && index <= names.ubound() ? platform::TrimRight(names[index]) : QString();
}

} // namespace

// The file starts with two label lines, the number of days, a label, the number of periods and
// another label; class blocks follow. With headerOnly the reading stops there. On damage the part
// of the table read so far stays in the result, so the status must be tested first.
OtherTimetableRead readOtherTimetable(const QString& path, int maxClasses, bool headerOnly)
{
    OtherTimetableRead result;
    QStringList lines;
    if (!QFile::exists(path) || !platform::readGbkLines(path, lines))
        return result;
    Lines in(lines);
    try {
        if (!in.take().startsWith(QLatin1Char('\'')))
            throw Damaged { 1 };
        in.label();
        result.table.days = in.number(1, kMaxDayIndex);
        in.label();
        result.table.periods = in.number(1, kMaxPeriodIndex);
        in.label();
        static const QRegularExpression labelForm(QStringLiteral("^\\d\\d年级\\d\\d班$"));
        // Classes beyond maxClasses are left unread. A file that ends early between two blocks is
        // no damage here; the caller has to compare the number of classes.
        while (!headerOnly && result.table.classes.size() < maxClasses && !in.atEnd()) {
            OtherTimetable::ClassBlock block;
            const QStringList fields = platform::FieldReader::splitFields(in.take());
            const QString label = fields.value(0);
            if (!labelForm.match(label).hasMatch())
                throw Damaged { in.line() };
            // For "01年级02班" the grade is taken from positions 0 and 1, the class number from 4 and
            // 5.
            block.grade = label.left(2).toInt();
            block.classNo = label.mid(4, 2).toInt();
            block.name = fields.value(1);
            block.scheduled = in.number(0, 1);
            // Each day is a heading line beginning with 星期 and then one line per period. With 5
            // days and 8 periods a block has 2 + 5 x 9 = 47 lines.
            for (int d = 0; d < result.table.days; ++d) {
                if (!in.take().startsWith(QStringLiteral("星期")))
                    throw Damaged { in.line() };
                QStringList cells;
                for (int p = 0; p < result.table.periods; ++p)
                    cells << platform::TrimRight(in.take()).trimmed();
                block.days << cells;
            }
            result.table.classes << block;
        }
    } catch (const Damaged& d) {
        result.status = OtherTimetableStatus::Damaged;
        result.line = d.line;
        return result;
    }
    result.status = OtherTimetableStatus::Read;
    return result;
}

QString comparedCellText(const QString& cell)
{
    const QString code = cellCode(cell);
    if (code.isEmpty())
        return {};
    // Three digits each for course, teacher and room: "001002003" is course 1, teacher 2, room 3.
    // An index outside a name table adds no text.
    const int course = platform::ValInt(code.mid(0, 3));
    const int teacher = platform::ValInt(code.mid(3, 3));
    QString text = nameAt(gCourseNames, course);
    if (teacher >= 0 && teacher <= gTeacherNames.ubound(2))
        text += platform::TrimRight(gTeacherNames(0, teacher));
    if (gRoomCount > 0)
        text += nameAt(gRoomNames, platform::ValInt(code.mid(6, 3)));
    return text;
}

// The outcome is one of three: damage for unusable data, refusal for timetables that cannot be
// compared, or ok with the text.
TimetableComparison compareTimetables(const QString& nameA, const QString& nameB, const QString& pathB)
{
    TimetableComparison result;
    const QString damaged = QStringLiteral("课表文件没有内容或内容有错！");
    int classCount = 0;
    for (int g = std::max(1, gFirstGrade); g <= gLastGrade; ++g) {
        // Grades without classes are skipped here and add nothing in the loops below, so
        // classCount equals the number of blocks those loops use.
        if (gClassesPerGrade[g] < 1)
            continue;
        if (g > kCompareMaxGrade || gClassesPerGrade[g] > kCompareMaxClass) {
            result.damage = damaged;
            return result;
        }
        classCount += gClassesPerGrade[g];
    }
    if (gLastWeekday > kCompareMaxDay || gPeriodsPerDay > kCompareMaxPeriod) {
        result.damage = damaged;
        return result;
    }

    // Days and periods first: another shape is refused before any class is read.
    const OtherTimetableRead head = readOtherTimetable(pathB, 0, true);
    if (head.status == OtherTimetableStatus::Missing) {
        result.refusal = QStringLiteral("　　课表文件“") + pathB + QStringLiteral("”不存在，不能比较！");
        return result;
    }
    if (head.status == OtherTimetableStatus::Damaged) {
        result.damage = damaged;
        return result;
    }
    if (head.table.days != gDaysPerWeek) {
        result.refusal = QStringLiteral("两课表的每周天数不同，不能比较！");
        return result;
    }
    if (head.table.periods != gPeriodsPerDay) {
        result.refusal = QStringLiteral("两课表的每天节数不同，不能比较！");
        return result;
    }
    const OtherTimetableRead b = readOtherTimetable(pathB, classCount);
    // Fewer blocks than classes must stop here, because the loops below take one block per class
    // without testing the index.
    if (b.status != OtherTimetableStatus::Read || b.table.classes.size() < classCount) {
        result.damage = damaged;
        return result;
    }

    // Two files of one name (a copy in another folder, a backup of the same school) are told apart by
    // their paths.
    const bool sameName = nameA == nameB;
    const QString shownA = sameName ? QDir::toNativeSeparators(gTimetablePath) : nameA;
    const QString shownB = sameName ? QDir::toNativeSeparators(pathB) : nameB;
    QString text = QStringLiteral("课表文件“") + shownA + QStringLiteral("（／前）”和“") + shownB
        + QStringLiteral("（／后）”比较，不同的班级课表：") + kCrLf;
    int block = 0;
    for (int g = std::max(1, gFirstGrade); g <= gLastGrade; ++g) {
        for (int c = 1; c <= gClassesPerGrade[g]; ++c) {
            // Classes are paired by position, not by the label or name in the file, so the index
            // runs on across grades.
            const OtherTimetable::ClassBlock& other = b.table.classes[block++];
            text += PadToClassNameWidth(QString(gClassNames(g, c))) + QLatin1Char(':');
            int count = 0;
            for (int d = gFirstWeekday; d <= gLastWeekday; ++d) {
                for (int p = 1; p <= gPeriodsPerDay; ++p) {
                    const QString a = cellCode(gClassTimetable(1, d, p, g, c));
                    // The file's days and periods count from 0: the first weekday's period 1 is
                    // days[0][0]. This relies on gDaysPerWeek covering gFirstWeekday to
                    // gLastWeekday.
                    const QString bCell = cellCode(other.days[d - gFirstWeekday][p - 1]);
                    if (a == bCell)
                        continue;
                    // A free cell against a lesson is a difference; two lessons of other shapes are not
                    // comparable.
                    if (!a.isEmpty() && !bCell.isEmpty() && a.size() != bCell.size()) {
                        // "001002" against "001002003" ends here, with 6 and 9 characters. The
                        // differences gathered so far are dropped.
                        result.refusal = QStringLiteral("两课表文件的数据格式不同，不能比较！");
                        return result;
                    }
                    ++count;
                    text += kCrLf + DayPeriodText(d, p) + QStringLiteral("：") + comparedCellText(a)
                        + QStringLiteral("／") + comparedCellText(bCell);
                }
            }
            if (count == 0)
                text += QStringLiteral("无");
            text += kCrLf;
        }
    }
    // Set only after the last class, so no early return above reports success.
    result.ok = true;
    result.text = text;
    return result;
}

} // namespace shell
