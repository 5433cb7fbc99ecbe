#pragma once
// Reads of the fixed fields of timetable cells that allocate nothing, for the store's paths that run for
// every lesson placed; they read what Module1's cell decoders read.
#include <QString>

namespace schedule::cells {

// The value of the digits of the field at 0-based position `from`, `len` characters long, up to the first
// character that is not a digit; 0 when there is none.
inline int field(const QString& cell, int from, int len)
{
    int value = 0;
    for (int i = from; i < from + len && i < cell.size(); ++i) {
        const unsigned digit = unsigned(cell.at(i).unicode()) - u'0'; // above 9 for any other character
        if (digit > 9)
            break;
        value = value * 10 + int(digit);
    }
    return value;
}

// The kind digit of a class cell: the tenth character, or the last one of a shorter cell; null when free.
inline QChar classKind(const QString& cell)
{
    if (cell.isEmpty())
        return {};
    if (cell.size() >= 10 && cell.back() == u'*')
        return cell.at(9);
    return cell.back();
}

// A class cell that holds a lesson of the class's own (not free, not a unified lesson of kind "5".."8").
inline bool isClassLesson(const QString& cell)
{
    const QChar kind = classKind(cell);
    return !kind.isNull() && kind < u'5';
}

inline int classCourse(const QString& cell)
{
    return field(cell, 0, 3);
}
inline int classTeacher(const QString& cell)
{
    return field(cell, 3, 3);
}
inline int classRoom(const QString& cell)
{
    return field(cell, 6, 3);
}

// A number's three digits as a class cell's field holds them, for comparing fields in place.
struct FieldDigits {
    explicit FieldDigits(int n)
        : value(n)
        , inRange(n >= 0 && n <= 999)
        , d { char16_t(u'0' + (inRange ? n / 100 : 0)), char16_t(u'0' + (inRange ? n / 10 % 10 : 0)),
            char16_t(u'0' + (inRange ? n % 10 : 0)) }
    {
    }
    int value;
    bool inRange;
    char16_t d[3];
};

// classTeacher(cell) == teacher.value, read from the characters in place: three digits that match are
// that number, three that do not are another; a shorter field is read as classTeacher reads it.
inline bool classTeacherIs(const QString& cell, const FieldDigits& teacher)
{
    if (teacher.inRange && cell.size() >= 6) {
        const QChar* c = cell.constData() + 3;
        const char16_t a = c[0].unicode(), b = c[1].unicode(), e = c[2].unicode();
        if (e == teacher.d[2] && b == teacher.d[1] && a == teacher.d[0])
            return true;
        if (a >= u'0' && a <= u'9' && b >= u'0' && b <= u'9' && e >= u'0' && e <= u'9')
            return false;
    }
    return classTeacher(cell) == teacher.value;
}

// A teacher cell whose numeric value is above 0: a block digit or a lesson. An empty cell is free.
inline bool isTaken(const QString& cell)
{
    for (const QChar c : cell) {
        const char16_t u = c.unicode();
        if (u == u'0' || u == u' ')
            continue;
        return u >= u'1' && u <= u'9'; // the first other character: a digit above 0, or not a number
    }
    return false;
}

// A teacher or room cell in the form of a class lesson: course (3), grade (2), class (2), last field (3).
// Unified lessons carry "9" where the grade begins; block digits are one character long.
inline bool isClassLessonForm(const QString& cell)
{
    return cell.size() >= 7 && cell.at(3) != u'9';
}
inline int lessonGrade(const QString& cell)
{
    return field(cell, 3, 2);
}
inline int lessonClass(const QString& cell)
{
    return field(cell, 5, 2);
}

// The blocks that the store derives from lessons: "3" from a teacher's rule on the last morning and first
// afternoon (or last afternoon and first evening) periods, "4" from a teacher pair.
inline bool isDerivedBlock(const QString& cell)
{
    return cell.size() == 1 && (cell.at(0) == u'3' || cell.at(0) == u'4');
}

// True when the teacher or room cell holds the lesson of that course, grade and class.
[[gnu::always_inline]] inline bool holdsLesson(const QString& cell, int course, int grade, int cls)
{
    return isClassLessonForm(cell) && field(cell, 0, 3) == course && lessonGrade(cell) == grade
        && lessonClass(cell) == cls;
}

} // namespace schedule::cells
