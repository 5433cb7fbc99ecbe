// The cells of the teacher and room grids.
#include "adjust/KbTeacherCells.h"

#include "adjust/KbCells.h"
#include "core/Labels.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "schedule/LessonRemoval.h"

#include <QStringList>
#include <utility>
#include <vector>

namespace adjust {

using namespace Module1;

namespace {

// These two modes, with gClassTimetableTeacherDisplay above 0, make the cell texts longer: the
// class name replaces the short code and the course's short name goes in front.
bool placingByTeacherOrRoom()
{
    return gOperationMode == u"人师" || gOperationMode == u"人室";
}

// The number a text begins with (its leading digits), 0 when it begins with none.
qlonglong leadingNumber(const QString& text)
{
    // The digits of the whole cell form one number, so "0120305" gives 120305 and a block cell "2"
    // gives 2; TeacherCellLook tells empty cells, blocks and lessons apart by this size.
    qlonglong n = 0;
    for (const QChar ch : text) {
        if (ch < u'0' || ch > u'9')
            break;
        n = n * 10 + (ch.unicode() - u'0');
    }
    return n;
}

QString shortNameOf(int course)
{
    return gCourseShortNames.inBounds({ course }) ? platform::TrimRight(gCourseShortNames[course])
                                                  : QString();
}

// The text of a unified lesson's cell in a teacher grid.
QString unifiedText(int n, int owner)
{
    // Checking row 5, the highest row used here, also covers the reads of rows 1 and 2 below.
    if (!gUnifiedLessons.inBounds({ 5, n }))
        return QStringLiteral("统");
    const int kind = platform::ValInt(gUnifiedLessons(1, n));
    if (kind == 5 || kind == 7) {
        // With this text in row 5 the lesson names no single class of its own: the cell shows the
        // class that HeadTeacherClassCode gives for the grid's owner, and stays blank when that
        // code is not four characters long.
        if (gUnifiedLessons(5, n) == u"班主任") {
            const QString code = HeadTeacherClassCode(owner);
            return code.size() == 4
                ? ClassCodeText(platform::ValInt(code.left(2)), platform::ValInt(code.mid(2, 2)))
                : QString();
        }
        const QString scope = gUnifiedLessonScopes.inBounds({ n }) ? gUnifiedLessonScopes[n] : QString();
        // A four-character scope starts with the grade number, and the cell shows the last
        // character of that grade's name. Kind 5, or a scope of another length, falls through to
        // the general grade sign.
        if (kind == 7 && scope.size() == 4) {
            const int g = platform::ValInt(scope.left(2));
            const QString name
                = gGradeNames.inBounds({ g }) ? platform::TrimRight(gGradeNames[g]) : QString();
            return name.isEmpty() ? QString() : name.right(1);
        }
        return QStringLiteral("级");
    }
    if (kind == 6)
        return QStringLiteral("校");
    const QString& classes = gUnifiedLessons(2, n);
    // Only a list of exactly one class (four digits, "0305" for grade 3, class 5) can be shown as
    // a class; a longer list gets the general sign below.
    if (kind == 8 && classes.size() == 4)
        return ClassCodeText(platform::ValInt(classes.left(2)), platform::ValInt(classes.mid(2, 2)));
    return QStringLiteral("统");
}

} // namespace

int SlotColour(int slot, bool roomGrid)
{
    // The values are in blue-green-red order, as in colour::Red (0x0000FF), so slot 1 is pure
    // blue. Index 0 is a filler that keeps slot numbers and indexes equal.
    static const int colours[7] = { 0, 0xFF0000, 0x0040C0, 0x00C000, 0x00C0C0, 0x800080, 0x800000 };
    if (slot < 1 || slot > 6)
        return 0;
    return roomGrid && slot == 4 ? 0 : colours[slot];
}

int TakeCourseColour(CourseSlots& courseSlots, int course, int current, bool roomGrid)
{
    // Slots fill from the lowest up, so a course that already holds one is met before the first
    // free slot and keeps its colour: courses 12, 7, 12 in an empty grid get slots 1, 2, 1. Course
    // 0 matches a free slot but leaves it free, because it only writes 0 back.
    for (int s = 1; s <= 5; ++s)
        if (courseSlots[size_t(s)] == 0 || courseSlots[size_t(s)] == course) {
            courseSlots[size_t(s)] = course;
            return SlotColour(s, roomGrid);
        }
    if (course <= 0)
        return current;
    // Slot 6 is overwritten by each further course, so all courses after the fifth share one
    // colour.
    courseSlots[6] = course;
    return SlotColour(6, roomGrid);
}

bool IsMeetingCourse(int course)
{
    if (!gCourseNames.inBounds({ course }))
        return false;
    const QString& name = gCourseNames[course];
    // "校班会" needs its own entry, since it begins with neither "班会" nor "校会".
    for (const char16_t* start : { u"班会", u"校会", u"晨会", u"校班会" })
        if (name.startsWith(QString::fromUtf16(start)))
            return true;
    return false;
}

QString ClassCodeText(int nj, int bj)
{
    if (placingByTeacherOrRoom() && gClassTimetableTeacherDisplay > 0)
        return gClassNames.inBounds({ nj, bj }) ? gClassNames(nj, bj) : QString();
    return schedule::ClassShortCode(nj, bj);
}

QString BlockSymbol(int value)
{
    static const char16_t* symbols[10] = { u"　", u"╳", u"●", u"■", u"◆", u"", u"会", u"教", u"备", u"他" };
    return value >= 0 && value <= 9 ? QString::fromUtf16(symbols[value]) : QString();
}

CellLook TeacherCellLook(const QString& cell, const QString& otherLayer, int owner, int kch, int shownGrade,
    int shownClass, CourseSlots& courseSlots)
{
    CellLook look;
    look.fore = colour::Blue;
    const qlonglong value = leadingNumber(cell);
    const int course = platform::ValInt(cell.left(3));
    // The fourth character decides how the rest is read. "0120305" is course 12, grade 3, class 5,
    // from code 305; "0129004" is course 12 in unified lesson 4, and its code is set to 0 so that
    // the lesson number is not split into a grade and class.
    const bool unified = cell.size() >= 4 && cell.at(3) == u'9';
    const int code = unified ? 0 : platform::ValInt(cell.mid(3, 4));
    const int grade = code / 100;
    const int cls = code % 100;
    const bool block = value >= 1 && value <= 9 && value != 5;
    if (value == 0) {
        look.text = QStringLiteral("　");
    } else if (block) {
        look.text = BlockSymbol(int(value));
    } else {
        if (unified)
            look.text = unifiedText(platform::ValInt(cell.mid(4, 3)), owner);
        else
            look.text = IsMeetingCourse(course) ? QStringLiteral("班") : ClassCodeText(grade, cls);
        if (placingByTeacherOrRoom() && gClassTimetableTeacherDisplay > 0)
            look.text = shortNameOf(course) + look.text;
        // Meeting courses are grey and take no slot, which leaves the six colours to the other
        // courses.
        look.fore = IsMeetingCourse(course) ? colour::Grey : TakeCourseColour(courseSlots, course, look.fore);
    }
    if (value > 0 && value < 10)
        look.fore = colour::Grey;
    // A difference between the layers wins over the orange mark. Orange needs a lesson of one
    // class that matches course, grade and class, and shownGrade 0 switches it off.
    if (cell != otherLayer)
        look.back = colour::LightCyan;
    else if (gOperationMode != u"代课" && !unified && value >= 10 && course == kch && grade == shownGrade
        && cls == shownClass && shownGrade > 0)
        look.back = colour::LightOrange;
    else
        look.back = colour::White;
    return look;
}

CellLook RoomCellLook(const QString& cell, CourseSlots& courseSlots, int fore)
{
    CellLook look;
    look.fore = fore;
    // An empty cell takes no slot and hands the colour it was given back unchanged.
    if (cell.isEmpty()) {
        look.text = QStringLiteral("　");
        return look;
    }
    const int course = platform::ValInt(cell.left(3));
    if (cell.size() >= 4 && cell.at(3) == u'9') {
        const int n = platform::ValInt(cell.mid(4, 3));
        const int kind = gUnifiedLessons.inBounds({ 1, n }) ? platform::ValInt(gUnifiedLessons(1, n)) : 0;
        look.text = kind == 5 ? QStringLiteral("班")
            : kind == 6       ? QStringLiteral("校")
                              : QStringLiteral("统");
    } else {
        const int code = platform::ValInt(cell.mid(3, 4));
        const int grade = code / 100;
        const int cls = code % 100;
        // Unlike ClassCodeText, any nonzero display setting gives the class name here, whatever
        // the operation mode; only the course prefix below also depends on the mode.
        if (gClassTimetableTeacherDisplay != 0)
            look.text = gClassNames.inBounds({ grade, cls }) ? gClassNames(grade, cls) : QString();
        else
            look.text = schedule::ClassShortCode(grade, cls);
        if (placingByTeacherOrRoom() && gClassTimetableTeacherDisplay > 0)
            look.text = shortNameOf(course) + look.text;
    }
    // The room flag makes slot 4 come out as colour 0 instead of its teacher-grid colour.
    look.fore = IsMeetingCourse(course) ? colour::Grey : TakeCourseColour(courseSlots, course, fore, true);
    return look;
}

} // namespace adjust
