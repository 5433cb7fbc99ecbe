#include "output/reports/ClassCourseRows.h"

#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Model.h"
#include "output/layout/NameHelpers.h"
#include "output/layout/PageGeometry.h"
#include "platform/VbNumbers.h"
#include "platform/VbString.h"

#include <algorithm>
#include <optional>

using namespace Module1;
using platform::FullBlanks;
using platform::Left;
using platform::Mid;
using platform::Right;
using platform::TrimHalfWidthLeft;
using platform::TrimHalfWidthRight;

namespace output {

namespace {

// Item 1 course, 2 teacher, 3 weekly periods, 4 make-up periods, 5 room of row r of class (g, c); 0 for a
// row the class data does not hold.
int classData(const TableSource& src, int r, int item, int g, int c)
{
    const ModelValues& m = src.model;
    return m.gClassCourseData.inBounds({ r, item, g, c }) ? m.gClassCourseData(r, item, g, c) : 0;
}

int classCourseCount(const TableSource& src, int g, int c)
{
    const ModelValues& m = src.model;
    return m.gClassCourseCount.inBounds({ g, c }) ? m.gClassCourseCount(g, c) : 0;
}

// The joint teacher of course c in class (g, c): the teacher of the first joint-teaching row of the class
// and course; nothing when no row matches.
std::optional<int> jointTeacher(const TableSource& src, int g, int cls, int course)
{
    const ModelValues& m = src.model;
    for (int r = 1; r <= m.gJointTeachingCount; ++r)
        if (m.gJointTeaching(1, r) == g && m.gJointTeaching(2, r) == cls && m.gJointTeaching(3, r) == course)
            return m.gJointTeaching(4, r);
    return std::nullopt;
}

// The 4-digit entries of a unified lesson's class list that name class (g, c).
int entriesNaming(const QString& classes, int g, int c)
{
    int n = 0;
    for (const QString& entry : PackedItems(classes, 4))
        if (platform::ValInt(entry.left(2)) == g && platform::ValInt(entry.mid(2, 2)) == c)
            ++n;
    return n;
}

// Grade (kind 7) and class (kind 8) lessons: their kind compares above "6" as text.
bool gradeOrClassLesson(const QString& kind)
{
    return kind > QStringLiteral("6");
}

// Calls f(lesson) once for every time the class list of a unified lesson (whole-school lessons left out)
// names class (g, c), in table order.
template <typename F> void forEachUnifiedSlot(const ModelValues& m, int g, int c, F f)
{
    for (int n = 1; n <= m.gUnifiedLessonCount; ++n) {
        const QString& classes = m.gUnifiedLessons(2, n);
        if (classes == QStringLiteral("0000"))
            continue;
        for (int k = entriesNaming(classes, g, c); k > 0; --k)
            f(n);
    }
}

CourseSlot& slotAt(std::vector<CourseSlot>& content, int j)
{
    if (static_cast<int>(content.size()) < j)
        content.resize(static_cast<std::size_t>(j));
    return content[static_cast<std::size_t>(j - 1)];
}

QString emptyCourseText(const TableSource& src, bool allCourses)
{
    const ModelValues& m = src.model;
    return allCourses ? QStringLiteral("空课") + FullBlanks(m.gCourseNameWidth - 2) : QStringLiteral("╳　");
}

// Part 1 of a course row.
QString courseRowText(
    const TableSource& src, const PrintViewState& v, int course, bool joint, bool allCourses)
{
    const ModelValues& m = src.model;
    if (!joint)
        return course >= 1 ? TrimHalfWidthRight(m.gCourseNames[course]) : emptyCourseText(src, allCourses);
    if (allCourses || v.mCourseNameStyle == 1)
        return course >= 1 ? m.gCourseNames[course] : emptyCourseText(src, true);
    return course >= 1 ? TrimHalfWidthRight(m.gCourseShortNames[course]) : QStringLiteral("╳　　");
}

// Part 2 of a course row without its count pieces.
QString courseRowTeacher(
    const TableSource& src, const PrintViewState& v, int teacher, std::optional<int> joint)
{
    const ModelValues& m = src.model;
    const int n = m.gPrintTeacherNameWidth;
    if (!joint) {
        if (teacher < 1)
            return noTeacherField(src, v);
        QString name = HJsm(m, v, teacher);
        if (name.size() < n)
            name += FullBlanks(n - static_cast<int>(name.size()));
        return v.mAppendHeadOrCode == 1 ? teacherCodePiece(src, teacher) + name : name;
    }
    QString text;
    if (teacher >= 1)
        text = m.gTeacherNames(1, teacher) + (v.mTeacherNameStyle == 0 ? QStringLiteral("＆") : QString());
    text += m.gTeacherNames(1, *joint);
    // Two teachers under the one-character option are written as the digit 2, full-width: a half-width 2
    // would read back as teacher 2, or run into the code before it.
    if (v.mTeacherNameStyle == 1 && text.size() > 1)
        text = FullWidthNumberZeroPadded(1, 2);
    // The field is as wide as that of any other row, so that the count cells are cut at the same place,
    // and with codes it begins with the teacher's code: an import then reads the teacher back by it.
    if (text.size() < n)
        text += FullBlanks(n - static_cast<int>(text.size()));
    if (v.mAppendHeadOrCode == 1)
        text.prepend(teacher >= 1 ? teacherCodePiece(src, teacher) : QString(teacherCodeWidth(src), u' '));
    return text;
}

// The teacher text of a unified lesson of class (g, c) from its teacher column.
QString unifiedTeacherText(
    const TableSource& src, const PrintViewState& v, const QString& teachers, int g, int c)
{
    const ModelValues& m = src.model;
    const bool codes = v.mAppendHeadOrCode == 1;
    if (teachers == QStringLiteral("000"))
        return {};
    if (teachers == QStringLiteral("班主任")) {
        const int head = m.gHeadTeacher(g, c);
        return (codes ? teacherCodePiece(src, head) : QString()) + HJsm(m, v, head);
    }
    const QStringList list = PackedItems(teachers, 3);
    const int style = v.mTeacherNameStyle;
    const int length = static_cast<int>(teachers.size());
    if (length == 3)
        return (codes ? teachers : QString()) + m.gTeacherNames(style, platform::ValInt(teachers));
    if (length == 6) {
        const int field = style == 0 ? 0 : style + 1;
        return m.gTeacherNames(field, platform::ValInt(list[0]))
            + m.gTeacherNames(field, platform::ValInt(list[1]));
    }
    if (length <= 18) {
        QString text;
        for (const QString& code : list)
            text += m.gTeacherNames(1, platform::ValInt(code));
        return text;
    }
    QString count = FullWidthNumberZeroPadded(2, length / 3) + QStringLiteral("人");
    const int width = teacherCodeWidth(src) + m.gPrintTeacherNameWidth;
    if (count.size() < width)
        count.prepend(FullBlanks(width - static_cast<int>(count.size())));
    return count;
}

// The text between the first "(" of t and the first ")" after it; nothing without both.
std::optional<QString> bracketed(const QString& t)
{
    const qsizetype open = t.indexOf(u'(');
    if (open < 0)
        return std::nullopt;
    const qsizetype close = t.indexOf(u')', open + 1);
    if (close < 0)
        return std::nullopt;
    return t.mid(open + 1, close - open - 1);
}

int courseSum(const TableSource& src, int course, int item)
{
    const ModelValues& m = src.model;
    int sum = 0;
    for (int g = m.gFirstGrade; g <= m.gLastGrade; ++g) {
        if (m.gClassesPerGrade[g] <= 0)
            continue;
        for (int c = 1; c <= m.gClassesPerGrade[g]; ++c)
            for (int r = 1; r <= classCourseCount(src, g, c); ++r)
                if (classData(src, r, 1, g, c) == course)
                    sum += classData(src, r, item, g, c);
    }
    return sum;
}

} // namespace

int teacherCodeWidth(const TableSource& src)
{
    const ModelValues& m = src.model;
    return static_cast<int>(NumberText(m.gTeacherCount).size());
}

QString teacherCodePiece(const TableSource& src, int teacher)
{
    return NumberZeroPadded(teacherCodeWidth(src), teacher);
}

QString noTeacherField(const TableSource& src, const PrintViewState& v)
{
    const ModelValues& m = src.model;
    return (v.mAppendHeadOrCode == 1 ? QString(teacherCodeWidth(src), u' ') : QString())
        + FullBlanks(m.gPrintTeacherNameWidth);
}

QString weeklyPiece(int count)
{
    return NumberBlankPadded(kWeeklyPieceWidth, count);
}

QString makeUpPiece(const TableSource& src, int count)
{
    const ModelValues& m = src.model;
    return QStringLiteral("(") + NumberBlankPadded(m.gMaxCourseMakeUpLessons > 9 ? 2 : 1, count)
        + QStringLiteral(")");
}

void Jsbjkcqknr(const TableSource& src, const PrintWindowState& s, PrintViewState& v, int nj, int bj)
{
    const ModelValues& m = src.model;
    const bool allCourses = bool(s.ChkBwzfbfjs);
    const bool counts = bool(s.ChkBhjm);
    const bool makeUpApart = m.gMakeUpSeparate == 1;
    std::vector<CourseSlot>& content = v.mRowContent[{ nj, bj }];
    content.clear();

    for (int i = 1; i <= m.gCourseCount; ++i) {
        const int course = classData(src, i, 1, nj, bj);
        const int teacher = classData(src, i, 2, nj, bj);
        const int weekly = classData(src, i, 3, nj, bj);
        const int makeUp = classData(src, i, 4, nj, bj);
        const std::optional<int> joint = jointTeacher(src, nj, bj, course);
        CourseSlot& slot = slotAt(content, i);
        slot.courseCode = course;
        slot.course = courseRowText(src, v, course, joint.has_value(), allCourses);
        slot.teacher = courseRowTeacher(src, v, teacher, joint);
        if (counts) {
            QString& part = allCourses ? slot.teacher : slot.course;
            part += weeklyPiece(weekly);
            // A row without joint teaching keeps the make-up piece's place in the all-courses layouts even
            // for 0, so that every teacher text of a column is cut at the same places.
            if (makeUpApart && (makeUp > 0 || (allCourses && !joint)))
                part += makeUpPiece(src, makeUp);
        }
        if (!joint && v.mAppendTeacherList == 1) {
            const int fill = HLk(s, v) + (allCourses ? 5 : 3) - m.gPrintTeacherNameWidth;
            if (fill > 0)
                slot.course += FullBlanks(fill);
        }
    }

    if (m.gUnifiedLessonCount > 0) {
        int g = 0;
        forEachUnifiedSlot(m, nj, bj, [&](int n) {
            CourseSlot& slot = slotAt(content, m.gMaxClassCourseCount + ++g);
            const QString& courseColumn = m.gUnifiedLessons(4, n);
            const int course = platform::ValInt(courseColumn);
            slot.courseCode = course;
            if (courseColumn != QStringLiteral("000") && !courseColumn.isEmpty())
                slot.course = allCourses ? m.gCourseNames[course] : HKcm(m, v, course);
            else
                slot.course
                    = QStringLiteral("╳") + FullBlanks(v.mAppendTeacherList * m.gPrintCourseNameWidth);
            const QString teachers = unifiedTeacherText(src, v, m.gUnifiedLessons(5, n), nj, bj);
            const int weekly = static_cast<int>(m.gUnifiedLessons(3, n).size() / 4);
            if (allCourses) {
                slot.teacher = teachers + (counts ? weeklyPiece(weekly) : QString());
            } else {
                if (counts)
                    slot.course += weeklyPiece(weekly);
                slot.teacher = teachers;
            }
        });
    }

    if (m.gRoomCount > 0) {
        for (int i = 1; i <= m.gMaxClassCourseCount; ++i) {
            const int room = classData(src, i, 5, nj, bj);
            slotAt(content, i).room = room > 0 ? HJshim(m, v, room) : QString();
        }
        int g = 0;
        forEachUnifiedSlot(m, nj, bj, [&](int n) {
            CourseSlot& slot = slotAt(content, m.gMaxClassCourseCount + ++g);
            for (const QString& code : PackedItems(m.gUnifiedLessons(6, n), 3)) {
                const int room = platform::ValInt(code);
                // "000" stands for no room.
                if (room <= 0)
                    continue;
                if (!slot.room.isEmpty())
                    slot.room += u' ';
                slot.room += m.gRoomNames[room];
            }
        });
    }
}

int courseSlotCount(const PrintViewState& v, int nj, int bj)
{
    const auto it = v.mRowContent.find({ nj, bj });
    return it == v.mRowContent.end() ? 0 : static_cast<int>(it->second.size());
}

const CourseSlot& courseSlot(const PrintViewState& v, int nj, int bj, int j)
{
    static const CourseSlot none;
    const auto it = v.mRowContent.find({ nj, bj });
    if (it == v.mRowContent.end() || j < 1 || j > static_cast<int>(it->second.size()))
        return none;
    return it->second[static_cast<std::size_t>(j - 1)];
}

int findCourseSlot(const PrintViewState& v, int nj, int bj, int course)
{
    const int n = courseSlotCount(v, nj, bj);
    for (int j = 1; j <= n; ++j)
        if (courseSlot(v, nj, bj, j).courseCode == course)
            return j;
    return 0;
}

void Xsjsjs(const TableSource& src, const PrintWindowState& s, PrintViewState& v, int nj, int bj, int j)
{
    const ModelValues& m = src.model;
    const QString t = courseSlot(v, nj, bj, j).teacher;
    const int length = static_cast<int>(t.size());
    const int n = m.gPrintTeacherNameWidth;
    const int k = teacherCodeWidth(src);
    const bool codes = v.mAppendHeadOrCode == 1;
    const bool makeUpApart = m.gMakeUpSeparate == 1;
    const int row = v.mTableRowCount;
    int column = v.mExcelColumn;
    const auto write = [&](const QString& text) { src.sheet->setText(row, column, text); };

    if (!s.ChkBhjm) {
        write(TrimHalfWidthRight(t));
        return;
    }
    // A text of at most the weekly piece and one character has no teacher field, unless it is a
    // one-character field (the digit 2 of joint teaching) followed by the weekly piece.
    const bool shortText = length <= kWeeklyPieceWidth + 1 && !(length == kWeeklyPieceWidth + 1 && n == 1);
    if (shortText) {
        // No teacher field: the placeholder, then the counts from the text's start.
        write(noTeacherField(src, v));
        ++column;
        if (!makeUpApart) {
            write(t);
        } else {
            write(TrimHalfWidthLeft(Left(t, kWeeklyPieceWidth)));
            if (const auto makeUp = bracketed(t))
                src.sheet->setText(row, column + 1, TrimHalfWidthLeft(*makeUp));
        }
        v.mExcelColumn = column;
        return;
    }
    const int field = codes ? k + n : n;
    if (!makeUpApart) {
        write(TrimHalfWidthRight(codes ? Left(t, field) : Left(t, length - kWeeklyPieceWidth)));
        ++column;
        write(TrimHalfWidthLeft(codes ? Mid(t, field + 1) : Right(t, kWeeklyPieceWidth)));
    } else {
        write(Left(t, field));
        ++column;
        write(TrimHalfWidthLeft(Mid(t, field + 1, kWeeklyPieceWidth)));
        ++column;
        if (const auto makeUp = bracketed(t))
            write(TrimHalfWidthLeft(*makeUp));
        else if (codes)
            write(QStringLiteral(" "));
    }
    v.mExcelColumn = column;
}

int HJsgkzjs1(const TableSource& src, int course)
{
    return courseSum(src, course, 3);
}

int HJsgkbkjs(const TableSource& src, int course)
{
    return courseSum(src, course, 4);
}

void Jsbjtykzdznr(const TableSource& src, PrintViewState& v, int nj, int bj)
{
    const ModelValues& m = src.model;
    int count = 0;
    for (int n = 1; n <= m.gUnifiedLessonCount; ++n) {
        if (!gradeOrClassLesson(m.gUnifiedLessons(1, n)))
            continue;
        count += entriesNaming(m.gUnifiedLessons(2, n), nj, bj);
        v.mMaxUnifiedPeriods
            = std::max(v.mMaxUnifiedPeriods, static_cast<int>(m.gUnifiedLessons(3, n).size() / 4));
    }
    v.mUnifiedLessonSlots = std::max(v.mUnifiedLessonSlots, count);
}

void Jsbjtykzdznr1(const TableSource& src, PrintViewState& v, int nj, int bj)
{
    const ModelValues& m = src.model;
    int count = 0;
    for (int n = 1; n <= m.gUnifiedLessonCount; ++n) {
        const QString& kind = m.gUnifiedLessons(1, n);
        if (m.gUnifiedLessons(5, n) != QStringLiteral("000")) {
            if (kind == QStringLiteral("5") || kind == QStringLiteral("6"))
                count += static_cast<int>(PackedItems(m.gUnifiedLessons(2, n), 4).size());
            else if (gradeOrClassLesson(kind))
                count += entriesNaming(m.gUnifiedLessons(2, n), nj, bj);
        }
        v.mMaxUnifiedPeriods
            = std::max(v.mMaxUnifiedPeriods, static_cast<int>(m.gUnifiedLessons(3, n).size() / 4));
    }
    v.mUnifiedLessonSlots = std::max(v.mUnifiedLessonSlots, count);
}

} // namespace output
